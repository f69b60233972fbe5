// A 486DX/33 office desktop: VGA, two IDE disks, EMS and XMS, a NetWare client, a CD-ROM, a
#include "sample_systems.h"
// sound card, a fax modem, and Windows 3.1 in 386 enhanced mode.
#include <memory>

#include "sysdata/data_file_builder.h"
#include "sample_parts.h"

using namespace samples;
using tqdata::SetText;

// Builds the sample in three stages: the fixed-size records, the sections for the DOS side, and
// the sections a collection from Windows adds. The stages repeat many of the same facts as
// separate literals (port addresses, memory sizes, driver names, the swap file), so a change to
// the imagined machine usually has to be made in several of them.
bool WriteDesk486(const char* path) {
    auto sys = std::make_unique<SystemData>();
    // A reference into the heap object, not a copy: what is written through r is what f.Records
    // later receives.
    SystemRecord& r = sys->record;

    SetText(r.UserInformationRecord.description, "Accounts 486/33 - front office");
    r.UserInformationRecord.pictureIndex = 52;
    r.UserInformationRecord.platform = 4;

    auto& m = r.MachineSummaryRecord;
    m.machineClass = 1;
    m.modelCode = 1; // "%s AT Compatible"
    m.makerCode = 7; // Dell
    m.idBytes[0] = 0xFC;
    m.idBytes[1] = 0x01;
    m.biosMakerCode = 24; // Phoenix
    // Day, month, year: 25 July 1992.
    m.biosDate = {25, 7, 1992, 0};
    m.biosSizeK = 64;

    auto& dos = r.DosMiscRecord;
    dos.dosMajor = 5;
    dos.dosMinor = 0;
    dos.publisherCode = 1;
    dos.loadPlaceCode = 2;
    dos.bootDrive = 2;
    SetText(dos.comspec, "C:\\COMMAND.COM");
    SetText(dos.comspecDate, "04-09-91");
    SetText(dos.comspecTime, "5:00a");
    dos.comspecSize = 47845;
    // Z is the 26th letter, and CONFIG.SYS below has LASTDRIVE=Z. The 40 files and 20 buffers that
    // follow also repeat its FILES and BUFFERS lines and the first two rows of the memory map
    // details.
    dos.lastDrive = 26;
    dos.files = 40;
    dos.buffers = 20;
    dos.printInstalled = 0;
    // SHARE.EXE is started in the AUTOEXEC.BAT text and appears in the TSR list, so this flag goes
    // with those two entries.
    dos.shareInstalled = 1;

    auto& b = r.SystemBoardRecord;
    // The same pair of codes, 19 for the processor and 8 for the coprocessor, describes the 33 MHz
    // 486DX row of the sample benchmarks. The 486DX has its coprocessor on the chip, hence the IRQ
    // 13 and 0F0h port entries for it further down.
    b.cpuType = 19;
    b.cpuVendor = 1;
    b.cpuMhz = 33.0;
    b.cpuMode = 3;
    b.a20Enabled = 1;
    b.npuType = 8;
    b.npuVendor = 1;
    b.busType = 1;
    b.busWidth = 16;
    b.clockType = 3;
    b.configSource = 2;

    auto& v = r.VideoAdapterRecord[0];
    v.adapterType = 8;
    v.chipSetCode = 1;
    v.biosMakerCode = 31;
    v.videoRamK = 1024;
    SetText(v.modeTexts[0], "Tseng ET4000");
    // The video memory has to be able to hold this mode: 1024 x 768 with 256 colours takes one
    // byte a pixel, 768 K of the 1024 K given above.
    SetText(v.modeTexts[1], "1024 x 768");
    SetText(v.modeTexts[2], "132 x 44");
    SetText(v.modeTexts[3], "256");
    v.monitorType = 5;
    r.VideoAdapterRecord[1].adapterType = 0;
    r.VideoAdapterRecord[1].monitorType = 0;

    auto& mem = r.BaseMemoryRecord;
    mem.baseK[0] = 640;
    mem.baseK[1] = 583;
    // The 7168 K are fully shared out: 64 K for the high memory area, 2048 K for expanded memory
    // and 5056 K for XMS. Changing one of these figures breaks the sum unless another one follows.
    mem.extendedK[0] = 7168;
    mem.extendedK[1] = 0;
    mem.upperK[0] = 155;
    mem.upperK[1] = 37;
    mem.upperK[3] = 29;
    mem.emsK[0] = 2048;
    // 448 K of the 2048 K are taken. That is what the EMS handle list accounts for: 16 + 12 = 28
    // pages of 16 K.
    mem.emsK[1] = 1600;
    mem.xmsK[0] = 5056;
    // The free amount equals the two "Free" rows of the XMS map, 1024 + 1984 = 3008 K.
    mem.xmsK[1] = 3008;
    mem.hmaK[0] = 64;
    mem.hmaK[2] = 64;
    mem.hasExtended = mem.hasUpper = mem.hasEms = mem.hasXms = mem.hasHma = 1;

    // 0xE000 does not fit a signed 16-bit field as a positive number and is stored as -8192. Code
    // that reads it must convert it back to unsigned before it computes an address or prints the
    // segment.
    r.ExpandedMemoryRecord.pageFrameSegment = static_cast<int16_t>(0xE000);
    r.ExpandedMemoryRecord.pageFrameK = 64;
    // One decimal digit per half byte, so 0x40 is version 4.0. The XMS version below uses two
    // bytes instead, where 0x0300 is 3.00 and 0x0303 is 3.03; the two formats must not be mixed
    // up.
    r.ExpandedMemoryRecord.emsVersion = 0x40;
    r.ExtendedMemoryRecord.xmsVersion = 0x0300;
    r.ExtendedMemoryRecord.xmsDriverRevision = 0x0303;

    auto& fa = r.FloppyDriveRecord[0];
    // 80 x 2 x 15 sectors of 512 bytes make 1200 K, and the 18 sectors of the second drive make
    // 1440 K. These type codes, 2 and 4, recur in cmos.floppyTypes, but the logical drive list has
    // its own codes for the same drives, 1 and 7.
    fa.driveType = 2;
    SetText(fa.dosNames, "A");
    fa.tracks = 80;
    fa.heads = 2;
    fa.sectors = 15;
    auto& fb = r.FloppyDriveRecord[1];
    fb.driveType = 4;
    SetText(fb.dosNames, "B");
    fb.tracks = 80;
    fb.heads = 2;
    fb.sectors = 18;

    auto& d0 = r.HardDiskRecord[0];
    d0.interfaceType = 3;
    d0.encoding = 4;
    d0.sizeK[0] = 208845;
    d0.sizeK[1] = 208640;
    // One physical disk can carry several DOS drives, so the field holds a list separated by
    // spaces. The two letters belong to the two partitions below.
    SetText(d0.dosNames, "C: D:");
    d0.geometry[0] = {683, 16, 38, {0, 0, 0}};
    d0.geometry[1] = {683, 16, 38, {0, 0, 0}};
    // The two partitions fill the usable size: 104320 + 104320 = 208640 K, the value in sizeK[1].
    // Divided by 1024, each gives the 101.9 shown for C and D in the logical drive list.
    d0.partitions[0] = {6, {0, 0}, 104320, {}};
    SetText(d0.partitions[0].name, "Big DOS");
    d0.partitions[1] = {5, {0, 0}, 104320, {}};
    SetText(d0.partitions[1].name, "DOS Extended");
    auto& d1 = r.HardDiskRecord[1];
    d1.interfaceType = 3;
    d1.encoding = 4;
    d1.sizeK[0] = 121600;
    d1.sizeK[1] = 121472;
    SetText(d1.dosNames, "E:");
    // Here size and geometry agree exactly: 950 x 8 x 32 is 243200 sectors of 512 bytes, which is
    // the 121600 K in sizeK[0].
    d1.geometry[0] = {950, 8, 32, {0, 0, 0}};
    d1.geometry[1] = {950, 8, 32, {0, 0, 0}};
    d1.partitions[0] = {6, {0, 0}, 121472, {}};
    SetText(d1.partitions[0].name, "Big DOS");

    // An address of 0 marks a port that is absent. The loop below stores the address for all four
    // ports before it tests for 0, then skips the line settings of COM3 and COM4.
    const int comAddress[4] = {0x3F8, 0x2F8, 0, 0};
    for (int i = 0; i < 4; ++i) {
        auto& c = r.ComPortRecord[i];
        c.portNumber = static_cast<int16_t>(i + 1);
        c.ioAddress = static_cast<int16_t>(comAddress[i]);
        if (!comAddress[i]) {
            c.uartType = 0;
            continue;
        }
        // The first port has the newer UART type, and the FIFO flag goes with it. COM2 has the
        // older type and runs at 2400 baud, the speed that the [ports] part of WIN.INI also gives
        // it.
        c.uartType = i == 0 ? 3 : 2;
        c.fifoEnabled = i == 0 ? 1 : 0;
        c.baudRate = i == 0 ? 57600 : 2400;
        c.parity = 0;
        c.stopBits = 1;
        c.dataBits = 8;
    }
    for (int i = 0; i < 3; ++i) {
        r.LptPortRecord[i].portNumber = static_cast<int16_t>(i + 1);
        r.LptPortRecord[i].ioAddress = static_cast<int16_t>(i == 0 ? 0x378 : 0);
        r.LptPortRecord[i].bidirectional = static_cast<int16_t>(i == 0 ? 1 : 0);
    }

    auto& snd = r.SoundCardRecord;
    snd.soundDevice = 5;
    snd.interfaceCode = 2;
    snd.featureFlags = 0x0C;
    // The address must agree with A220 in the BLASTER variable, which is set in both the
    // environment and AUTOEXEC.BAT, and with the 220h range in the I/O map. The I5 there is the
    // card's row 5 in the IRQ table.
    snd.ioAddress = 0x220;
    snd.version = 0x0200;

    r.KeyboardRecord.keyboardType = 3;
    SetText(r.KeyboardRecord.scrollLockText, "Off");
    SetText(r.KeyboardRecord.numLockText, "On");
    SetText(r.KeyboardRecord.capsLockText, "Off");

    r.MouseRecord.mouseType = 6;
    r.MouseRecord.buttons = 3;
    r.MouseRecord.driverVersion[0] = 6;
    r.MouseRecord.driverVersion[1] = 24;

    auto& bm = r.BenchmarkRecord;
    bm.benchmarkValid = 1;
    bm.npuUnits = 18.37;
    bm.cpuUnits = 41.72;
    // Direct writes come first and BIOS output second. The drive results use the same index as
    // HardDiskRecord, so drives[1] belongs to the disk with E.
    bm.video[0] = {1, 42100.0, 13200.0};
    bm.drives[0] = {1, 842.5, 16.8, 4.1};
    bm.drives[1] = {1, 611.0, 19.4, 5.2};

    auto& irq = r.IrqUsageRecord;
    // Counts the sixteen IRQ lines. The first three slots lie outside that count and are written
    // separately; the game port sits there because it has a device to show but no interrupt line.
    irq.entryCount = 16;
    irq.entries[0] = Irq(0, "", "", "");
    irq.entries[1] = Irq(0, "Game Port", "", "");
    // Has to follow the assignment above, which replaces the whole entry and would wipe a count
    // set earlier.
    irq.entries[1].deviceCount = 1;
    irq.entries[2] = Irq(0, "", "", "");
    // The row number is the IRQ number, and the last column is the usual owner of the line. Row 5
    // shows the two differing: the sound card holds a line whose standard owner is LPT2. Rows 10
    // and 15 are the network card and the CD-ROM interface.
    const struct {
        int status;
        const char* hardware;
        const char* software;
        const char* standard;
    } irqs[16] = {
        {4, "Timer", "BIOS", "Timer"},
        {4, "Keyboard", "BIOS", "Keyboard"},
        {9, "Cascade", "", "Cascade"},
        {4, "COM2:", "", "COM2:"},
        {4, "COM1:", "MOUSE.COM", "COM1:"},
        {6, "Sound Blaster", "SBSIM", "LPT2:"},
        {4, "Floppy Disk", "BIOS", "Floppy"},
        {4, "LPT1:", "", "LPT1:"},
        {4, "Real-Time Clock", "BIOS", "RT Clock"},
        {2, "", "", "Redirect"},
        {4, "NE2000 Adapter", "NE2000.COM", "Unused"},
        {2, "", "", "Unused"},
        {2, "", "", "PS/2 Mouse"},
        {4, "Math Coprocessor", "BIOS", "NPU"},
        {4, "Fixed Disk", "BIOS", "Hard Disk"},
        {8, "Mitsumi CD-ROM", "MTMCDE.SYS", "Unused"},
    };
    // The offset of 3 steps over the slots filled above: IRQ 0 goes to entries[3] and IRQ 15 to
    // entries[18]. Starting at i instead would overwrite the game port.
    for (int i = 0; i < 16; ++i)
        irq.entries[3 + i] =
            Irq(irqs[i].status, irqs[i].hardware, irqs[i].software, irqs[i].standard);

    auto& cmos = r.CmosSettingsRecord;
    SetText(cmos.cmosTypeText, "AT Compatible (64 bytes)");
    SetText(cmos.clockDate, "08/03/1993");
    SetText(cmos.clockTime, "14:05:10");
    const uint8_t cmosBytes[64] = {0x10, 0x00, 0x05, 0x00, 0x14, 0x00, 0x03, 0x03, 0x08, 0x93, 0x26,
                                   0x02, 0x50, 0x80, 0x00, 0x00, 0x24, 0x00, 0xFF, 0x00, 0x4F, 0x80,
                                   0x02, 0x00, 0x1C, 0x2F, 0x2F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x05, 0x9C, 0x00, 0x1C, 0x19, 0x80, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Copies as many bytes as the local array has, so the record's array must be at least 64 long.
    // The byte count, the types, the memory sizes and the checksum after it are separate literals;
    // nothing here recomputes them from the bytes.
    std::memcpy(cmos.cmosBytes, cmosBytes, sizeof cmosBytes);
    cmos.cmosByteCount = 64;
    cmos.floppyTypes[0] = 2;
    cmos.floppyTypes[1] = 4;
    // Type 47 is the user-defined one, which fits disks whose geometry is not a row of the usual
    // table. The real numbers are in HardDiskRecord, and this sample fills no drive type table.
    cmos.hardDiskTypes[0] = 47;
    cmos.hardDiskTypes[1] = 47;
    cmos.baseMemoryK = 640;
    cmos.extendedMemoryK = 7168;
    cmos.videoCode = 3;
    cmos.checksum = 0x059C;

    SetText(r.CdRomRecord.interfaceText, "Mitsumi proprietary interface");
    // MSCD001 is the name that ties the CD-ROM parts together. It is the driver's name in the
    // device list, the /D: switch on both the MTMCDE.SYS and the MSCDEX lines, and the source
    // shown for logical drive 6, which is F.
    SetText(r.CdRomRecord.driverText, "MTMCDE.SYS (MSCD001)");
    SetText(r.CdRomRecord.versionText, "MSCDEX 2.21");
    r.CdRomRecord.present = 1;
    SetText(r.CdRomRecord.dosNames, "F:");

    auto& fax = r.FaxCardRecord;
    fax.casMux = 0xCB00;
    fax.present = 1;
    SetText(fax.model, "SatisFAXtion Modem/400");
    SetText(fax.casRevision, "1.2");
    SetText(fax.software, "FAXPOP resident fax manager");
    SetText(fax.casPath, "C:\\FAX");
    SetText(fax.phonebook, "PHONE.DIR");
    SetText(fax.logo, "LOGO.PCX");
    SetText(fax.sender, "Accounts, Front Office");
    fax.speedMask = 0x000F;

    auto& net = r.NetworkInfoRecord;
    SetText(net.defaultServer, "ACCOUNTS_1");
    // The server block is filled by raw byte offset, and the lines are not in offset order. The
    // counts take two bytes with the high one first: users are 0, 50 for 50, and 300 would be 1,
    // 44.
    net.serverInfo[13] = 3;  // major version
    net.serverInfo[14] = 11; // minor version
    net.serverInfo[21] = 0;  // revision
    net.serverInfo[15] = 0;
    net.serverInfo[16] = 50; // users
    net.serverInfo[17] = 0;
    // The connection figures have to stay plausible together: this station is number 12, 17 are in
    // use, the peak is 31 and the limit is 50.
    net.serverInfo[18] = 17; // connections in use
    net.serverInfo[23] = 1;  // TTS level
    net.serverInfo[24] = 0;
    net.serverInfo[25] = 31; // peak connections
    const uint8_t serial[4] = {0x00, 0x14, 0x2A, 0x77};
    // The length is a literal here and in the three copies below. It must match the source array
    // and fit the destination, so a resized array needs its number changed too.
    std::memcpy(net.serialNumber, serial, 4);
    net.applicationNumber[0] = 0x00;
    net.applicationNumber[1] = 0x01;
    SetText(net.osTexts[0], "MS-DOS");
    SetText(net.osTexts[1], "V5.00");
    SetText(net.osTexts[2], "IBM_PC");
    net.shellVersion[0] = 3;
    net.shellVersion[1] = 32;
    net.shellVersion[2] = 1;
    net.shellVersion[3] = 0;
    net.connectionLength = 62;
    net.objectType = 0x0100;
    SetText(net.userName, "JHARTLEY");
    const uint8_t login[7] = {93, 8, 3, 8, 42, 17, 2};
    std::memcpy(net.loginTime, login, 7);
    const uint8_t netNumber[4] = {0x00, 0x00, 0xBE, 0xEF};
    std::memcpy(net.networkNumber, netNumber, 4);
    const uint8_t node[6] = {0x00, 0x00, 0x1B, 0x2C, 0x4D, 0x11};
    std::memcpy(net.nodeAddress, node, 6);
    net.networkKind = 1;
    // These flags cover the groups of network data set above. They are independent of the data, so
    // a group that is removed needs its flag cleared as well.
    net.hasServerInfo = net.hasServerSerial = net.hasShellInfo = 1;
    net.hasLoginInfo = net.hasConnectionInfo = 1;
    net.ipxLoaded = net.spxLoaded = 1;
    net.spxVersion[0] = 3;
    net.spxVersion[1] = 10;
    net.odiLoaded = 0;
    net.netbiosLoaded = 0;
    net.connectionNumber = 12;

    // Repeats the XMS figures of BaseMemoryRecord, and the block after it does the same for EMS.
    // With 61 of 64 EMS handles free, three are in use, which is the length of the EMS handle
    // list.
    auto& xms = r.XmsMapInfoRecord;
    xms.totalK = 5056;
    xms.availableK = 3008;
    xms.handles = 32;
    xms.handlesAvailable = 28;
    SetText(xms.hmaText, "In use by DOS");
    SetText(xms.versionText, "3.00");
    SetText(xms.driverRevisionText, "3.03");
    auto& ems = r.EmsMapInfoRecord;
    ems.totalK = 2048;
    ems.availableK = 1600;
    ems.handles = 64;
    ems.handlesAvailable = 61;
    SetText(ems.pageFrameText, "Segment E000h (64 K)");
    SetText(ems.versionText, "4.0");

    tqdata::DataFileBuilder f(path);
    // Passes on the finished records, so assignments through r belong above this line. The Windows
    // details come later because they use a record of their own.
    f.Records(*sys);

    // The ranges include both ends and rise without overlapping. The extra true is given for three
    // plug-in cards: the sound card, the network card and the CD-ROM interface. The last of these
    // starts at 340h, the address in the /P:340 switch of its driver line.
    f.List(SECTION_IO_MAP,
           std::vector<sysrec::IoMapEntry>{IoRange(0x000, 0x01F, "DMA Controller 1"),
                                           IoRange(0x020, 0x03F, "Interrupt Controller 1"),
                                           IoRange(0x040, 0x05F, "Timer"),
                                           IoRange(0x060, 0x06F, "Keyboard Controller"),
                                           IoRange(0x070, 0x07F, "CMOS / Real-Time Clock"),
                                           IoRange(0x080, 0x09F, "DMA Page Registers"),
                                           IoRange(0x0A0, 0x0BF, "Interrupt Controller 2"),
                                           IoRange(0x0C0, 0x0DF, "DMA Controller 2"),
                                           IoRange(0x0F0, 0x0FF, "Math Coprocessor"),
                                           IoRange(0x100, 0x1EF, "<unknown>"),
                                           IoRange(0x1F0, 0x1F8, "Fixed Disk Controller"),
                                           IoRange(0x200, 0x207, "Game Port"),
                                           IoRange(0x208, 0x21F, "<unknown>"),
                                           IoRange(0x220, 0x22F, "Sound Blaster", true),
                                           IoRange(0x230, 0x2F7, "<unknown>"),
                                           IoRange(0x2F8, 0x2FF, "COM2:"),
                                           IoRange(0x300, 0x31F, "NE2000 Network Adapter", true),
                                           IoRange(0x320, 0x33F, "<unknown>"),
                                           IoRange(0x340, 0x343, "Mitsumi CD-ROM Interface", true),
                                           IoRange(0x344, 0x377, "<unknown>"),
                                           IoRange(0x378, 0x37F, "LPT1:"),
                                           IoRange(0x380, 0x387, "SatisFAXtion Modem"),
                                           IoRange(0x388, 0x389, "FM Synthesizer"),
                                           IoRange(0x38A, 0x3AF, "<unknown>"),
                                           IoRange(0x3B0, 0x3BB, "MDA Registers (VGA)"),
                                           IoRange(0x3C0, 0x3DF, "VGA Registers"),
                                           IoRange(0x3E0, 0x3EF, "<unknown>"),
                                           IoRange(0x3F0, 0x3F7, "Floppy Disk Controller"),
                                           IoRange(0x3F8, 0x3FF, "COM1:")});

    // Start and end are both inside the block: LSL runs from paragraph 0287h to 02E0h, which is 90
    // paragraphs or 1440 bytes. The leading number goes with the region: 1 for the low segments, 2
    // for those from C801h and 3 for the one at D801h.
    f.List(SECTION_TSR_LIST,
           std::vector<sysrec::TsrEntry>{Tsr(1, "0253:0000", "0277:000F", 592, "COMMAND"),
                                         Tsr(1, "0279:0000", "0285:000F", 208, "SHARE"),
                                         Tsr(1, "0287:0000", "02E0:000F", 1440, "LSL"),
                                         Tsr(1, "02E2:0000", "0359:000F", 1920, "NE2000"),
                                         Tsr(1, "035B:0000", "046E:000F", 4416, "IPXODI"),
                                         Tsr(1, "0470:0000", "0B55:000F", 28256, "NETX"),
                                         Tsr(1, "0B57:0000", "0DF1:000F", 10672, "FAXPOP"),
                                         Tsr(2, "C801:0000", "C9C4:000F", 7232, "MOUSE"),
                                         Tsr(2, "C9C6:0000", "CDE0:000F", 16800, "MSCDEX"),
                                         Tsr(2, "CDE2:0000", "CE32:000F", 1296, "DOSKEY"),
                                         Tsr(2, "CE34:0000", "D012:000F", 7664, "SBSIM"),
                                         Tsr(3, "D801:0000", "DC1A:000F", 16800, "SMARTDRV")});

    // PATH, TEMP, BLASTER and SOUND are the results of the lines in the AUTOEXEC.BAT text below
    // and must be edited along with it.
    f.Text(SECTION_ENVIRONMENT,
           EnvironmentBlock({"COMSPEC=C:\\COMMAND.COM", "PROMPT=$P$G",
                             "PATH=C:\\WINDOWS;C:\\DOS;C:\\UTIL;C:\\NWCLIENT;C:\\FAX",
                             "TEMP=C:\\WINDOWS\\TEMP", "TMP=C:\\WINDOWS\\TEMP",
                             "BLASTER=A220 I5 D1 T3", "SOUND=C:\\SB", "NWLANGUAGE=ENGLISH",
                             "DIRCMD=/O/P", "MOUSE=C:\\MOUSE", "WINDIR=C:\\WINDOWS"}));

    // Interrupt 72h belongs to IRQ 10, since the second controller of an AT maps IRQ 8 to 15 onto
    // 70h to 77h; this is the network card's line in the IRQ table. Its row comes after 7Ah, so
    // the input is not sorted by number.
    f.List(SECTION_INTERRUPT_VECTORS, InterruptVectors({{0x08, "DC1B:0120", "SMARTDRV"},
                                                        {0x09, "C801:05E2", "MOUSE"},
                                                        {0x13, "DC1B:0356", "SMARTDRV"},
                                                        {0x15, "C801:0612", "MOUSE"},
                                                        {0x16, "CE33:0190", "DOSKEY"},
                                                        {0x1C, "0B57:0418", "FAXPOP"},
                                                        {0x21, "0470:03A4", "NETX"},
                                                        {0x28, "0B57:0440", "FAXPOP"},
                                                        {0x2F, "C9C6:0B20", "MSCDEX"},
                                                        {0x33, "C801:0140", "MOUSE"},
                                                        {0x67, "0AB2:0140", "EMM386"},
                                                        {0x6F, "0470:0CC0", "NETX"},
                                                        {0x7A, "035B:0802", "IPXODI"},
                                                        {0x72, "02E2:0210", "NE2000"}},
                                                       true));

    // The entries in segment 0070h are the ones built into DOS and show a size of 0. The drivers
    // after them come from CONFIG.SYS lines and carry a size, and two of them a note that repeats
    // the XMS version and the EMS page frame.
    f.List(SECTION_DEVICE_DRIVERS,
           std::vector<sysrec::DeviceDriverEntry>{
               Driver("0070:0023", "8013", 0, "CON", "Console (keyboard and screen)"),
               Driver("0070:0035", "A0C0", 0, "AUX", "First serial port"),
               Driver("0070:0047", "A0C0", 0, "PRN", "First parallel port"),
               Driver("0070:0059", "8008", 0, "CLOCK$", "System clock"),
               Driver("0070:006B", "08C2", 0, "A: - E:", "Floppy and fixed disks"),
               Driver("0070:007D", "8000", 0, "COM1", "Serial port"),
               Driver("0070:0089", "A0C0", 0, "LPT1", "Parallel port"),
               Driver("0070:009B", "A0C0", 0, "LPT2", "Parallel port"),
               Driver("0070:00AD", "A0C0", 0, "LPT3", "Parallel port"),
               Driver("0070:00BF", "8000", 0, "COM2", "Serial port"),
               Driver("0070:00CB", "8000", 0, "COM3", "Serial port"),
               Driver("0070:00D7", "8000", 0, "COM4", "Serial port"),
               Driver("FFFF:0010", "A000", 1104, "XMSXXXX0", "HIMEM.SYS Extended Memory Manager",
                      "XMS 3.00 driver, revision 3.03"),
               Driver("0AB2:0000", "C000", 3184, "EMMXXXX0", "EMM386.EXE Expanded Memory Manager",
                      "Page frame at E000h, 2048 K"),
               Driver("C801:0000", "C800", 12368, "MSCD001", "MTMCDE.SYS Mitsumi CD-ROM driver"),
               Driver("CB03:0000", "8000", 2048, "SETVERXX", "SETVER.EXE version table"),
               Driver("CB84:0000", "8004", 3072, "ANSI$", "ANSI.SYS console driver")});

    // The second argument is the offset in the BIOS data area at segment 40h, and the value is
    // text ready for display. The equal entries at 1Ah and 1Ch, the head and tail of the keyboard
    // buffer, mean that it is empty; both lie between its start 1Eh and end 3Eh. The row at 17h
    // agrees with the "On" set for Num Lock.
    f.List(
        SECTION_BIOS_TABLE,
        std::vector<sysrec::BiosTableEntry>{
            BiosValue(1, 0x0000, "03F8 02F8 0000 0000"),
            BiosValue(2, 0x0008, "0378 0000 0000"),
            BiosValue(5, 0x0010, "4226h: 2 floppies, 80x25 color, NPU, 2 serial ports, 1 printer"),
            BiosValue(6, 0x0013, "640"),
            BiosValue(7, 0x0017, "20h 00h (Num Lock on)"),
            BiosValue(9, 0x001A, "003Ch"),
            BiosValue(10, 0x001C, "003Ch"),
            BiosValue(12, 0x003E, "00h"),
            BiosValue(13, 0x003F, "00h"),
            BiosValue(14, 0x0040, "25"),
            BiosValue(15, 0x0041, "00h"),
            BiosValue(17, 0x0049, "03h (80x25 16 colour text)"),
            BiosValue(18, 0x004A, "80"),
            BiosValue(19, 0x004C, "4096"),
            BiosValue(20, 0x004E, "0000h"),
            BiosValue(21, 0x0050, "00 18  00 00  00 00  00 00  00 00  00 00  00 00  00 00"),
            BiosValue(22, 0x0060, "0607h"),
            BiosValue(23, 0x0062, "0"),
            BiosValue(24, 0x0063, "03D4h"),
            BiosValue(25, 0x0065, "29h"),
            BiosValue(26, 0x0066, "30h"),
            BiosValue(29, 0x006C, "000F3A21h (13:52:05)"),
            BiosValue(30, 0x0070, "00h"),
            BiosValue(31, 0x0071, "00h"),
            BiosValue(32, 0x0072, "1234h (warm boot)"),
            BiosValue(33, 0x0074, "00h"),
            BiosValue(34, 0x0075, "2"),
            BiosValue(35, 0x0076, "08h"),
            BiosValue(38, 0x0078, "14 14 14"),
            BiosValue(40, 0x007C, "01 01 00 00"),
            BiosValue(41, 0x0080, "001Eh"),
            BiosValue(42, 0x0082, "003Eh"),
            BiosValue(43, 0x0084, "24 (25 rows)"),
            BiosValue(44, 0x0085, "16"),
            BiosValue(45, 0x0087, "60h"),
            BiosValue(46, 0x0088, "09h"),
            BiosValue(47, 0x0089, "11h"),
            BiosValue(48, 0x008A, "0Bh")});

    std::vector<int> noteAt;
    // Produces the notes block and, through noteAt, one position per note in the order given. The
    // memory map below indexes these positions, so this call has to come first. A "\r\n" inside a
    // string is a line break within one note and does not start another.
    std::string notes =
        NotesBlock({"Interrupt vectors, BIOS and DOS data areas.\r\nNot available to programs.",
                    "DOS kernel and buffers, loaded low;\r\nDOS itself is in the HMA.",
                    "Largest free block of conventional memory.\r\nAvailable to DOS programs.",
                    "Video memory of the VGA adapter.", "EMS page frame (EMM386), 64 K.",
                    "Upper memory block used by loaded-high drivers and TSRs."},
                   &noteAt);
    // The blocks join without a gap up to 1 MB: 0x00500 + 9520 = 0x02A30, where COMMAND begins,
    // and the free block ends at 0xA0000. Changing one size moves the address of each block after
    // it. The rows do not take the notes in sequence: upper memory uses noteAt[5] and the page
    // frame noteAt[4].
    f.List(SECTION_BASE_MEMORY_MAP,
           std::vector<sysrec::MemoryBlockEntry>{
               MemoryBlock(0x00000, 1280, 1, "Interrupt Vectors / BIOS Data", 0, 0, noteAt[0]),
               MemoryBlock(0x00500, 9520, 1, "DOS System Area", 2, 0, noteAt[1]),
               MemoryBlock(0x02A30, 592, 1, "COMMAND", 1, 2, 0),
               MemoryBlock(0x02C80, 7232, 1, "SHARE", 0, 0, 0),
               MemoryBlock(0x048C0, 1440, 1, "LSL", 0, 0, 0),
               MemoryBlock(0x04E60, 1920, 1, "NE2000", 0, 0, 0),
               MemoryBlock(0x055E0, 4416, 1, "IPXODI", 0, 0, 0),
               MemoryBlock(0x06720, 28256, 1, "NETX", 1, 3, 0),
               MemoryBlock(0x0D580, 10672, 1, "FAXPOP", 0, 0, 0),
               MemoryBlock(0x0FF30, 590032, 0, "Free", 0, 0, noteAt[2]),
               MemoryBlock(0xA0000, 131072, 1, "Video Memory (VGA)", 0, 0, noteAt[3]),
               MemoryBlock(0xC0000, 32768, 1, "Video BIOS", 0, 0, 0),
               MemoryBlock(0xC8000, 65536, 1, "Upper Memory Block", 4, 4, noteAt[5]),
               MemoryBlock(0xD8000, 32768, 1, "SMARTDRV (UMB)", 0, 0, 0),
               MemoryBlock(0xE0000, 65536, 1, "EMS Page Frame", 0, 0, noteAt[4]),
               MemoryBlock(0xF0000, 65536, 1, "System BIOS", 0, 0, 0)});
    // Memory blocks refer to these rows by count and first index, so the order matters. The DOS
    // area takes 2 from index 0, COMMAND 1 from 2, NETX 1 from 3 and the upper memory block 4 from
    // 4, which uses up the eight rows. Inserting a row means raising the later first indexes.
    f.List(
        SECTION_BASE_MEMORY_MAP_DETAILS,
        std::vector<sysrec::MemoryMapDetail>{Detail("Buffers", 20, "DOS disk buffers (in HMA)"),
                                             Detail("Files", 40, "DOS file handles"),
                                             Detail("Env", 512, "Environment of COMMAND.COM"),
                                             Detail("Env", 160, "Environment of NETX"),
                                             Detail("MOUSE", 12368, "Logitech mouse driver 6.24"),
                                             Detail("MSCDEX", 16800, "CD-ROM extensions"),
                                             Detail("DOSKEY", 1296, "Command line editor"),
                                             Detail("SBSIM", 7664, "Sound Blaster interface")});
    // Stores the block as it came from NotesBlock with its full length. The positions in noteAt
    // refer to this text, so it must not be altered after the map was built.
    f.Add(SECTION_BASE_MEMORY_MAP_NOTES, notes.data(), notes.size());

    // The four rows sum to 7104 K, which is the 5056 K of XMS plus the 2048 K that EMM386 holds;
    // the remaining 64 K of extended memory are the high memory area.
    f.List(SECTION_XMS_MAP,
           std::vector<sysrec::XmsHandleEntry>{
               XmsHandle("0A34h", "0", 2048, "SMARTDRV"), XmsHandle("0A3Ch", "1", 2048, "EMM386"),
               XmsHandle("0A44h", "0", 1024, "Free"), XmsHandle("0A4Ch", "0", 1984, "Free")});
    f.List(SECTION_EMS_MAP, std::vector<sysrec::EmsHandleEntry>{EmsHandle("0000h", 0, "System"),
                                                                EmsHandle("0001h", 16, "SMARTDRV"),
                                                                EmsHandle("0002h", 12, "FAXPOP")});
    // Each row is a segment, a first page and a number of 16 K pages. Four pages at E000h are the
    // 64 K page frame. The 24 pages from 4000h span 384 K and end at A000h, where video memory
    // starts.
    f.List(SECTION_EMS_MAPPINGS, std::vector<sysrec::EmsMappingEntry>{EmsMapping(0xE000, 0, 4),
                                                                      EmsMapping(0x4000, 4, 24)});

    // Drive numbers count from 1 for A, so C is 3 and the CD-ROM on F is 6. Sizes and free space
    // are in megabytes. The two network drives show equal figures and differ in their volume and
    // directory.
    f.List(SECTION_LOGICAL_DRIVES,
           std::vector<sysrec::LogicalDriveEntry>{
               Drive(1, 1, 1.2, 0.0, "Floppy drive 0", "\\"),
               Drive(2, 7, 1.4, 0.0, "Floppy drive 1", "\\"),
               Drive(3, 5, 101.9, 23.4, "Hard disk 0, partition 1", "\\WINDOWS"),
               Drive(4, 5, 101.9, 61.0, "Hard disk 0, partition 2", "\\DATA\\LEDGER"),
               Drive(5, 5, 118.6, 44.8, "Hard disk 1, partition 1", "\\"),
               Drive(6, 18, 540.0, 0.0, "MSCD001 unit 0", "\\"),
               Drive(7, 12, 980.0, 212.5, "\\\\ACCOUNTS_1\\SYS", "\\PUBLIC"),
               Drive(8, 12, 980.0, 212.5, "\\\\ACCOUNTS_1\\DATA", "\\LEDGER\\1993")});

    // Sections no page reads, present as a collector writes them.
    f.Add(SECTION_SYSTEM_SUMMARY, "486DX/33 ISA", 13);
    // The length leaves out the zero that the compiler adds to the literal: four data bytes are
    // stored, not five. The text sections around this one count their closing zero.
    f.Add(SECTION_JOYSTICK, "\0\0\0\0", 4);
    // 21 characters and the closing zero make 22. The length is typed by hand, and one larger than
    // the literal would read past its end, so text and number have to change together.
    f.Add(SECTION_PRINTER, "LPT1: HP LaserJet III", 22);
    f.Add(SECTION_WINDOWS_SUMMARY, "3.10 enhanced", 14);
    f.Add(SECTION_WINDOWS_ENHANCED, "WIN386.SWP 10240 K", 19);

    // The Windows side, as the program stores it after a collection from Windows.
    std::vector<sysrec::DeviceCapsRecord> devices{
        Device("", "Display", 1, 208, 156, 640, 480, 1, 4, 16, 96, 0x7E99),
        Device("HPPCL5A", "HP LaserJet III", 2, 203, 266, 2400, 3150, 1, 1, 2, 300, 0x0681),
        Device("PSCRIPT", "Apple LaserWriter II NTX", 2, 203, 266, 2400, 3150, 1, 1, 2, 300,
               0x0681)};
    // The device figures hang together. The display has 4 planes of 1 bit, hence 16 colours. The
    // printers have 2400 dots at 300 to the inch, which is 8 inches or the 203 mm given as width.
    // Their driver names are the ones WIN.INI lists under [devices].
    f.List(SECTION_DEVICE_CAPS, devices);

    sysrec::WindowsInfoRecord info;
    // A local record starts with indeterminate contents. Clearing it first keeps stray stack bytes
    // out of the section and leaves the fields not set below at zero.
    std::memset(&info, 0, sizeof info);
    SetText(info.windowsDirectory, "C:\\WINDOWS");
    SetText(info.winComPath, "C:\\WINDOWS\\WIN.COM");
    info.windowsMajor = 3;
    info.windowsMinor = 10;
    info.winComSize = 50904;
    SetText(info.winComTime, "Tue Mar 10 03:10:00 1992");
    info.freeBelow1MK = 212;
    // The same 10240 K stand in the WIN386.SWP text above and in PermSwapSizeK of SYSTEM.INI
    // below.
    info.swapFileK = 10240;
    info.swapFileType = 1;
    info.freeResources = 71;
    info.availableK = 14688;
    info.largestFreeK = 6912;
    // Comes after the last assignment to info, which is a separate record and not part of what
    // f.Records was given.
    f.Record_(SECTION_WINDOWS_MISC, info);

    // One line per block with a tab between the hexadecimal address and the decimal size. The
    // first free block fills a hole between locked ones: 0047C0h + 1344 bytes is 004D00h, where
    // the SYSTEM code begins in the next list.
    f.HeapLines(SECTION_WIN_FREE_BLOCKS,
                {"0047C0\t1344 bytes", "01A2E0\t8192 bytes", "02B900\t22464 bytes",
                 "05C4A0\t65536 bytes", "07F3C0\t119872 bytes"});
    // A third tab field names the owner and the kind of block. Where the owner is empty, as in "(
    // DATA)", the space before the kind remains, so code that splits the field at the space gets
    // an empty owner.
    f.HeapLines(SECTION_WIN_LOCKED_BLOCKS,
                {"000600\t16384 bytes\t(KERNEL CODE)", "004600\t448 bytes\t(KERNEL DGROUP)",
                 "004D00\t3264 bytes\t(SYSTEM CODE)", "0059C0\t2144 bytes\t(KEYBOARD CODE)",
                 "006220\t5440 bytes\t(MOUSE CODE)", "007760\t37056 bytes\t(DISPLAY CODE)",
                 "010820\t7616 bytes\t(SOUND CODE)", "0125E0\t4096 bytes\t(COMM DATA)",
                 "0135E0\t28928 bytes\t(GDI DGROUP)", "01C2E0\t512 bytes\t(PROGMAN TDB)",
                 "01C4E0\t8192 bytes\t(USER DGROUP)", "01E4E0\t2048 bytes\t(WINOLDAP TDB)",
                 "01ECE0\t39936 bytes\t(NETWARE CODE)", "0288E0\t12288 bytes\t(TQORVANE DGROUP)",
                 "02B8E0\t32 bytes\t(TQORVANE TDB)", "0312A0\t65536 bytes\t( DATA)",
                 "06C4A0\t8192 bytes\t(PROGMAN DGROUP)", "09F000\t4096 bytes\t( SENTINEL)"});

    // The printer on the device= line must also appear under [devices], where the driver and port
    // are the same: HPPCL5A on LPT1.
    f.File(SECTION_WIN_INI, DosText({"[windows]",
                                     "spooler=yes",
                                     "load=",
                                     "run=",
                                     "Beep=yes",
                                     "NullPort=None",
                                     "device=HP LaserJet III,HPPCL5A,LPT1:",
                                     "DoubleClickSpeed=452",
                                     "Programs=com exe bat pif",
                                     "",
                                     "[Desktop]",
                                     "Pattern=(None)",
                                     "Wallpaper=(None)",
                                     "GridGranularity=0",
                                     "",
                                     "[intl]",
                                     "iCountry=1",
                                     "sCountry=United States",
                                     "",
                                     "[ports]",
                                     "LPT1:=",
                                     "LPT2:=",
                                     "COM1:=9600,n,8,1,x",
                                     "COM2:=2400,n,8,1,x",
                                     "FILE:=",
                                     "",
                                     "[devices]",
                                     "HP LaserJet III=HPPCL5A,LPT1:",
                                     "Apple LaserWriter II NTX=PSCRIPT,LPT1:",
                                     "",
                                     "[PrinterPorts]",
                                     "HP LaserJet III=HPPCL5A,LPT1:,15,45",
                                     "Apple LaserWriter II NTX=PSCRIPT,LPT1:,15,45",
                                     "",
                                     "[fonts]",
                                     "Arial (TrueType)=ARIAL.FOT",
                                     "Courier New (TrueType)=COUR.FOT",
                                     "Times New Roman (TrueType)=TIMES.FOT"}));
    // The display driver is plain VGA, which is why the display device above reports 640 x 480 in
    // 16 colours although the adapter record names a larger mode.
    f.File(SECTION_SYSTEM_INI, DosText({"[boot]",
                                        "shell=progman.exe",
                                        "network.drv=netware.drv",
                                        "mouse.drv=mouse.drv",
                                        "display.drv=vga.drv",
                                        "sound.drv=sndblst.drv",
                                        "comm.drv=comm.drv",
                                        "keyboard.drv=keyboard.drv",
                                        "system.drv=system.drv",
                                        "",
                                        "[boot.description]",
                                        "display.drv=VGA",
                                        "mouse.drv=Logitech serial mouse",
                                        "network.drv=Novell NetWare (v3.21)",
                                        "",
                                        "[386Enh]",
                                        "32BitDiskAccess=off",
                                        "device=*vpicd",
                                        "device=*vtd",
                                        "device=vnetware.386",
                                        "device=vipx.386",
                                        "device=vsbd.386",
                                        "EMMExclude=C800-CFFF",
                                        "PermSwapDOSDrive=C",
                                        "PermSwapSizeK=10240",
                                        "MinTimeslice=20",
                                        "WinTimeslice=100,50",
                                        "",
                                        "[drivers]",
                                        "timer=timer.drv",
                                        "midimapper=midimap.drv",
                                        "Wave=sndblst.drv",
                                        "MIDI=sndblst.drv"}));
    // The network lines depend on their order: LSL first, then the card driver, then IPXODI, which
    // binds to both, and NETX last. Their segments in the TSR list rise in the same sequence.
    // MSCDEX can attach because the driver named by /D: was already loaded from CONFIG.SYS.
    f.File(SECTION_AUTOEXEC_BAT, DosText({"@ECHO OFF",
                                          "PROMPT $P$G",
                                          "PATH C:\\WINDOWS;C:\\DOS;C:\\UTIL;C:\\NWCLIENT;C:\\FAX",
                                          "SET TEMP=C:\\WINDOWS\\TEMP",
                                          "SET BLASTER=A220 I5 D1 T3",
                                          "SET SOUND=C:\\SB",
                                          "LH C:\\MOUSE\\MOUSE.COM",
                                          "LH C:\\DOS\\MSCDEX.EXE /D:MSCD001 /M:10",
                                          "LH C:\\DOS\\DOSKEY",
                                          "C:\\SB\\SBSIM",
                                          "C:\\DOS\\SHARE.EXE",
                                          "C:\\WINDOWS\\SMARTDRV.EXE 2048 1024",
                                          "CD \\NWCLIENT",
                                          "LSL",
                                          "NE2000",
                                          "IPXODI",
                                          "NETX",
                                          "F:",
                                          "LOGIN JHARTLEY",
                                          "C:",
                                          "CD \\",
                                          "C:\\FAX\\FAXPOP",
                                          "WIN"}));
    // HIMEM.SYS has to precede EMM386.EXE, which needs its extended memory, and both must be
    // loaded before the DEVICEHIGH lines can find upper memory. The 2048 is the EMS total used
    // above, /I:15 is the CD-ROM row of the IRQ table, and /E:512 is the environment size in the
    // details.
    f.File(SECTION_CONFIG_SYS,
           DosText({"DEVICE=C:\\DOS\\SETVER.EXE", "DEVICE=C:\\DOS\\HIMEM.SYS",
                    "DEVICE=C:\\DOS\\EMM386.EXE 2048 RAM X=C800-CFFF", "DOS=HIGH,UMB", "BUFFERS=20",
                    "FILES=40", "LASTDRIVE=Z", "STACKS=9,256", "DEVICEHIGH=C:\\DOS\\ANSI.SYS",
                    "DEVICEHIGH=C:\\DRIVERS\\MTMCDE.SYS /D:MSCD001 /P:340 /A:0 /M:20 /I:15",
                    "SHELL=C:\\COMMAND.COM C:\\ /E:512 /P"}));
    // The results of the individual calls are not looked at; success or failure reaches the caller
    // through this value alone.
    return f.Ok();
}
