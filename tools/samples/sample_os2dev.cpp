// A 486SX/25 running OS/2 2.1, collected in one of its DOS sessions: SVGA, a SCSI disk with an
// HPFS partition, a NetBIOS network and a PS/2 mouse.
#include "sample_systems.h"

#include <memory>

#include "sysdata/data_file_builder.h"
#include "sample_parts.h"

using namespace samples;
using tqdata::SetText;

// Fills the fixed record in memory first, then passes it and the variable-length sections to one
// DataFileBuilder. Many facts appear twice, once as a number in the record and once in a list or
// text section, so a change in one place has to be carried to its partner. The only result is what
// the builder's Ok() returns at the end.
bool WriteOs2Dev(const char* path) {
    // make_unique value-initialises the object and frees it on return. Fields not assigned below
    // keep their initial values.
    auto sys = std::make_unique<SystemData>();
    SystemRecord& r = sys->record;

    SetText(r.UserInformationRecord.description, "Development 486SX - OS/2 2.1");
    r.UserInformationRecord.pictureIndex = 55;
    r.UserInformationRecord.platform = 3;

    auto& m = r.MachineSummaryRecord;
    m.machineClass = 1;
    m.modelCode = 2;  // "%s Micro Channel Compatible"
    m.makerCode = 12; // IBM
    m.idBytes[0] = 0xF8;
    m.idBytes[1] = 0x2B;
    m.biosMakerCode = 18;
    m.biosDate = {2, 3, 1992, 0};
    m.biosSizeK = 128;

    auto& dos = r.DosMiscRecord;
    dos.dosMajor = 5;
    dos.dosMinor = 0;
    dos.publisherCode = 2;
    dos.loadPlaceCode = 2;
    dos.bootDrive = 2;
    SetText(dos.comspec, "C:\\OS2\\MDOS\\COMMAND.COM");
    SetText(dos.comspecDate, "03-01-93");
    SetText(dos.comspecTime, "12:00p");
    dos.comspecSize = 48006;
    dos.lastDrive = 26;
    dos.files = 20;
    dos.buffers = 90;
    dos.shareInstalled = 1;
    // The minor number is a two-digit decimal, so OS/2 2.1 is stored as 2 and 10.
    r.Os2MiscRecord.os2Major = 2;
    r.Os2MiscRecord.os2Minor = 10;

    auto& b = r.SystemBoardRecord;
    b.cpuType = 17;
    b.cpuVendor = 1;
    b.cpuMhz = 25.0;
    b.cpuMode = 3;
    b.a20Enabled = 1;
    b.npuType = 0;
    b.busType = 3;
    b.busWidth = 32;
    b.clockType = 3;
    b.configSource = 2;

    auto& v = r.VideoAdapterRecord[0];
    v.adapterType = 9;
    v.chipSetCode = 11; // Cirrus
    v.biosMakerCode = 8;
    v.videoRamK = 1024;
    // The texts start at index 1; entry 0 keeps its initial value.
    SetText(v.modeTexts[1], "1024 x 768");
    SetText(v.modeTexts[2], "80 x 50");
    SetText(v.modeTexts[3], "256");
    v.monitorType = 5;
    r.VideoAdapterRecord[1].adapterType = 0;
    r.VideoAdapterRecord[1].monitorType = 0;

    auto& mem = r.BaseMemoryRecord;
    mem.baseK[0] = 640;
    mem.baseK[1] = 621;
    mem.extendedK[0] = 15360;
    mem.emsK[0] = 2048;
    mem.emsK[1] = 2048;
    mem.xmsK[0] = 2048;
    mem.xmsK[1] = 2048;
    mem.hmaK[2] = 64;
    mem.hasExtended = mem.hasEms = mem.hasXms = mem.hasHma = 1;
    // 0xD000 (53248) does not fit a signed 16-bit field, so it is stored as -12288 with the same
    // bits. Code that reads it has to treat it as unsigned to get the segment back.
    r.ExpandedMemoryRecord.pageFrameSegment = static_cast<int16_t>(0xD000);
    r.ExpandedMemoryRecord.pageFrameK = 64;
    // The version is held in hex digits: 0x40 is 4.0, and 0x0200 below is 2.00. The EMS and XMS
    // map records spell out the same versions as text and must agree.
    r.ExpandedMemoryRecord.emsVersion = 0x40;
    r.ExtendedMemoryRecord.xmsVersion = 0x0200;
    r.ExtendedMemoryRecord.xmsDriverRevision = 0x0200;

    auto& fa = r.FloppyDriveRecord[0];
    fa.driveType = 4;
    SetText(fa.dosNames, "A");
    // 80 tracks x 2 heads x 18 sectors x 512 bytes is 1474560 bytes, the 1.4 MB shown for the
    // floppy in the logical drive list.
    fa.tracks = 80;
    fa.heads = 2;
    fa.sectors = 18;
    r.FloppyDriveRecord[1].driveType = 0;
    // A terminator in the first byte makes the name an empty string.
    r.FloppyDriveRecord[1].dosNames[0] = 0;

    auto& d0 = r.HardDiskRecord[0];
    d0.interfaceType = 6; // SCSI
    d0.encoding = 0;
    // The two partitions below add up to 61440 + 278528 = 339968 K, which has to stay within this
    // size. The second value equals the first partition, the one that carries the letter C:.
    d0.sizeK[0] = 340000;
    d0.sizeK[1] = 61440;
    SetText(d0.dosNames, "C:");
    d0.geometry[0] = {1024, 64, 32, {0, 0, 0}};
    // 1631 x 13 x 32 sectors of 512 bytes make 339248 K, close to the disk size above.
    d0.geometry[1] = {1631, 13, 32, {0, 0, 0}};
    // This assignment replaces the whole entry, name included, so SetText has to come after it.
    // The sizes are in K: 61440 is the 60.0 MB listed for drive 3.
    d0.partitions[0] = {6, {0, 0}, 61440, {}};
    SetText(d0.partitions[0].name, "Big DOS");
    d0.partitions[1] = {7, {0, 0}, 278528, {}};
    SetText(d0.partitions[1].name, "HPFS");
    SetText(d0.driverName, "ASPI4DOS");
    r.HardDiskRecord[1].interfaceType = 0;
    r.HardDiskRecord[1].dosNames[0] = 0;

    r.ComPortRecord[0].portNumber = 1;
    r.ComPortRecord[0].ioAddress = 0x3F8;
    r.ComPortRecord[0].uartType = 3;
    r.ComPortRecord[0].fifoEnabled = 1;
    r.ComPortRecord[0].baudRate = 38400;
    r.ComPortRecord[0].stopBits = 1;
    r.ComPortRecord[0].dataBits = 8;
    // The remaining ports get a number but no address, which matches the single non-zero COM
    // address in the BIOS table. Index i holds port i + 1.
    for (int i = 1; i < 4; ++i) {
        r.ComPortRecord[i].portNumber = static_cast<int16_t>(i + 1);
        r.ComPortRecord[i].uartType = 0;
    }
    for (int i = 0; i < 3; ++i)
        r.LptPortRecord[i].portNumber = static_cast<int16_t>(i + 1);
    // Only LPT1 has an address. It appears again in the I/O map and in the BIOS table.
    r.LptPortRecord[0].ioAddress = 0x3BC;
    r.LptPortRecord[0].bidirectional = 1;

    r.SoundCardRecord.soundDevice = 10;
    r.SoundCardRecord.interfaceCode = 2;
    r.SoundCardRecord.featureFlags = 0x0D;
    r.SoundCardRecord.ioAddress = 0x388;
    r.SoundCardRecord.version = 0x0150;
    r.KeyboardRecord.keyboardType = 3;
    SetText(r.KeyboardRecord.scrollLockText, "Off");
    SetText(r.KeyboardRecord.numLockText, "On");
    SetText(r.KeyboardRecord.capsLockText, "Off");
    r.MouseRecord.mouseType = 4;
    r.MouseRecord.buttons = 2;
    r.MouseRecord.driverVersion[0] = 2;
    r.MouseRecord.driverVersion[1] = 10;

    r.BenchmarkRecord.benchmarkValid = 1;
    r.BenchmarkRecord.cpuUnits = 24.9;
    r.BenchmarkRecord.video[0] = {1, 31000.0, 9500.0};
    r.BenchmarkRecord.drives[0] = {1, 1180.0, 12.1, 3.0};

    auto& net = r.NetworkInfoRecord;
    net.networkKind = 4;
    net.netbiosLoaded = 1;

    auto& ems = r.EmsMapInfoRecord;
    ems.totalK = 2048;
    ems.availableK = 2048;
    ems.handles = 255;
    // One of 255 handles is taken. It is the "System" handle in the EMS list, which owns 0 pages,
    // so available memory still equals the total.
    ems.handlesAvailable = 254;
    SetText(ems.pageFrameText, "Segment D000h (64 K)");
    SetText(ems.versionText, "4.0");
    auto& xms = r.XmsMapInfoRecord;
    xms.totalK = 2048;
    // Nothing is allocated, so the free amount equals the total, the free handles equal the handle
    // count, and the XMS handle list is empty.
    xms.availableK = 2048;
    xms.handles = 32;
    xms.handlesAvailable = 32;
    SetText(xms.hmaText, "In use by DOS");
    SetText(xms.versionText, "2.00");
    SetText(xms.driverRevisionText, "2.00");

    tqdata::DataFileBuilder f(path);
    // The record has to be complete by this point; nothing below changes it.
    f.Records(*sys);
    // Both ends of a range are inclusive, and the rows run in ascending port order without
    // overlap. The serial, parallel and sound addresses repeat those in the record.
    f.List(
        SECTION_IO_MAP,
        std::vector<sysrec::IoMapEntry>{
            IoRange(0x000, 0x01F, "DMA Controller 1"),
            IoRange(0x020, 0x03F, "Interrupt Controller 1"), IoRange(0x040, 0x05F, "Timer"),
            IoRange(0x060, 0x06F, "Keyboard Controller"),
            IoRange(0x070, 0x07F, "CMOS / Real-Time Clock"), IoRange(0x090, 0x097, "POS Registers"),
            IoRange(0x0A0, 0x0BF, "Interrupt Controller 2"),
            IoRange(0x0C0, 0x0DF, "DMA Controller 2"), IoRange(0x100, 0x107, "POS Adapter Setup"),
            IoRange(0x330, 0x333, "SCSI Adapter", true),
            IoRange(0x388, 0x38B, "Pro Audio Spectrum 16"), IoRange(0x3BC, 0x3BF, "LPT1:"),
            IoRange(0x3C0, 0x3DF, "VGA Registers"), IoRange(0x3F0, 0x3F7, "Floppy Disk Controller"),
            IoRange(0x3F8, 0x3FF, "COM1:")});
    // Sizes must match the addresses: 0102:0000 to 0118:000F is 0x1020 to 0x118F, or 368 bytes.
    // The memory map lists the same two blocks by linear address.
    f.List(SECTION_TSR_LIST,
           std::vector<sysrec::TsrEntry>{Tsr(1, "0102:0000", "0118:000F", 368, "COMMAND"),
                                         Tsr(1, "011A:0000", "016A:000F", 1296, "DOSKEY")});
    // COMSPEC repeats the path in the DOS record, while PROMPT, PATH and TEMP repeat what
    // AUTOEXEC.BAT sets.
    f.Text(SECTION_ENVIRONMENT,
           EnvironmentBlock({"COMSPEC=C:\\OS2\\MDOS\\COMMAND.COM", "PROMPT=$i[$p]",
                             "PATH=C:\\OS2;C:\\OS2\\MDOS;C:\\;C:\\DEV\\BIN", "TEMP=C:\\TEMP",
                             "INCLUDE=C:\\DEV\\INCLUDE", "LIB=C:\\DEV\\LIB"}));
    // The DOSKEY hook is linear 0x1330, inside the DOSKEY block at 0x11A0 to 0x16AF. Moving that
    // block means moving this address too.
    f.List(SECTION_INTERRUPT_VECTORS,
           InterruptVectors({{0x16, "011A:0190", "DOSKEY"}, {0x5C, "F000:2A10", "NETBIOS"}}, true));
    // The attribute is the device header word in hex. Its top bit marks a character device, so
    // 8013 is one and 08C2, for the disks, is a block device.
    f.List(SECTION_DEVICE_DRIVERS,
           std::vector<sysrec::DeviceDriverEntry>{
               Driver("0070:0023", "8013", 0, "CON", "Console (keyboard and screen)"),
               Driver("0070:0035", "A0C0", 0, "AUX", "First serial port"),
               Driver("0070:0047", "A0C0", 0, "PRN", "First parallel port"),
               Driver("0070:0059", "8008", 0, "CLOCK$", "System clock"),
               Driver("0070:006B", "08C2", 0, "A: - C:", "Floppy and fixed disks"),
               Driver("0070:007D", "A000", 0, "EMMXXXX0", "OS/2 virtual expanded memory"),
               Driver("0070:0089", "A000", 0, "XMSXXXX0", "OS/2 virtual extended memory")});
    // The byte at 0x0084 holds the row count minus one, so 49 means 50 rows, in line with the 80 x
    // 50 text in the video record.
    f.List(SECTION_BIOS_TABLE,
           std::vector<sysrec::BiosTableEntry>{
               BiosValue(1, 0x0000, "03F8 0000 0000 0000"), BiosValue(2, 0x0008, "03BC 0000 0000"),
               BiosValue(6, 0x0013, "640"), BiosValue(17, 0x0049, "03h (80x25 16 colour text)"),
               BiosValue(43, 0x0084, "49 (50 rows)"), BiosValue(44, 0x0085, "8")});
    // Rows ascend by address but need not touch. The free block must end where video memory
    // starts: 0x016B0 + 649552 = 0xA0000.
    f.List(SECTION_BASE_MEMORY_MAP,
           std::vector<sysrec::MemoryBlockEntry>{
               MemoryBlock(0x00000, 1280, 1, "Interrupt Vectors / BIOS Data", 0, 0, 0),
               MemoryBlock(0x00500, 2768, 1, "DOS System Area", 0, 0, 0),
               MemoryBlock(0x01020, 368, 1, "COMMAND", 0, 0, 0),
               MemoryBlock(0x011A0, 1296, 1, "DOSKEY", 0, 0, 0),
               MemoryBlock(0x016B0, 649552, 0, "Free", 0, 0, 0),
               MemoryBlock(0xA0000, 131072, 1, "Video Memory (SVGA)", 0, 0, 0),
               MemoryBlock(0xD0000, 65536, 1, "EMS Page Frame", 0, 0, 0),
               MemoryBlock(0xE0000, 131072, 1, "System BIOS (ABIOS)", 0, 0, 0)});
    // The blocks above have a detail count of 0, so there are no details to list.
    f.List(SECTION_BASE_MEMORY_MAP_DETAILS, std::vector<sysrec::MemoryMapDetail>{});
    f.Add(SECTION_BASE_MEMORY_MAP_NOTES, "", 1);
    f.List(SECTION_XMS_MAP, std::vector<sysrec::XmsHandleEntry>{});
    f.List(SECTION_EMS_MAP, std::vector<sysrec::EmsHandleEntry>{EmsHandle("0000h", 0, "System")});
    // Four 16 K pages from D000h fill the 64 K page frame given in the record.
    f.List(SECTION_EMS_MAPPINGS,
           std::vector<sysrec::EmsMappingEntry>{EmsMapping(static_cast<int>(0xD000), 0, 4)});
    // The machine has one floppy drive, which DOS also answers for as B:. Drive 2 therefore
    // repeats drive 1 and sets the phantom flag.
    f.List(SECTION_LOGICAL_DRIVES,
           std::vector<sysrec::LogicalDriveEntry>{
               Drive(1, 7, 1.4, 0.0, "Floppy drive 0", "\\"),
               Drive(2, 7, 1.4, 0.0, "Floppy drive 0", "\\", 1),
               Drive(3, 5, 60.0, 18.2, "Hard disk 0, partition 1", "\\DEV\\PROJECTS"),
               Drive(4, 12, 272.0, 140.5, "\\\\DEVSRV\\SOURCE", "\\")});
    f.File(SECTION_AUTOEXEC_BAT,
           DosText({"@ECHO OFF", "PROMPT $i[$p]", "PATH C:\\OS2;C:\\OS2\\MDOS;C:\\;C:\\DEV\\BIN",
                    "SET TEMP=C:\\TEMP", "LOADHIGH DOSKEY"}));
    // BUFFERS matches the count in the DOS record. VEMM.SYS and VXMS.SYS provide the EMS and XMS
    // memory that the records and the driver list describe.
    f.File(SECTION_CONFIG_SYS,
           DosText({"IFS=C:\\OS2\\HPFS.IFS /CACHE:2048 /CRECL:4 /AUTOCHECK:C",
                    "PROTSHELL=C:\\OS2\\PMSHELL.EXE", "SET USER_INI=C:\\OS2\\OS2.INI",
                    "LIBPATH=.;C:\\OS2\\DLL;C:\\OS2\\MDOS;C:\\;", "BUFFERS=90", "IOPL=YES",
                    "DISKCACHE=1024,LW", "MAXWAIT=3", "MEMMAN=SWAP,PROTECT",
                    "SWAPPATH=C:\\OS2\\SYSTEM 2048 4096", "THREADS=256", "BASEDEV=IBM2SCSI.ADD",
                    "BASEDEV=OS2DASD.DMD", "DEVICE=C:\\OS2\\MDOS\\VEMM.SYS",
                    "DEVICE=C:\\OS2\\MDOS\\VXMS.SYS /UMB", "DOS=LOW,NOUMB",
                    "DEVICE=C:\\OS2\\POINTDD.SYS", "DEVICE=C:\\OS2\\MOUSE.SYS"}));
    return f.Ok();
}
