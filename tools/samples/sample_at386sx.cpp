// A 386SX/16 with DOS 5, one MFM disk typed from the CMOS drive table, no expanded memory and no
#include "sample_systems.h"
// Windows; collected from DOS.
#include <memory>

#include "sysdata/data_file_builder.h"
#include "sample_parts.h"

using namespace samples;
using tqdata::SetText;

namespace {

// The usual AT fixed-disk parameter table: cylinders, heads, write precompensation, landing zone,
// sectors per track. Entry 15 is reserved; 47 is the user-defined type.
struct DriveType {
    // The rows below fill these fields by position, so reordering them would shift values without
    // a compile error. The row {977, 5, 300, 977, 17} reads as 977 cylinders, 5 heads,
    // precompensation 300, landing zone 977 and 17 sectors.
    int cylinders, heads, precomp, landing, sectors;
};
// The index is the drive type number itself; row 0 is a filler that lets type n be read as
// kDriveTypes[n] without subtracting one. Dropping or inserting a row renumbers the types after
// it. Types 45 and 46 are all zero like the reserved 15, and the last row is index 47.
const DriveType kDriveTypes[48] = {
    {0, 0, 0, 0, 0},        {306, 4, 128, 305, 17},   {615, 4, 300, 615, 17},
    {615, 6, 300, 615, 17}, {940, 8, 512, 940, 17},   {940, 6, 512, 940, 17},
    {615, 4, 0, 615, 17},   {462, 8, 256, 511, 17},   {733, 5, 0, 733, 17},
    {900, 15, 0, 901, 17},  {820, 3, 0, 820, 17},     {855, 5, 0, 855, 17},
    {855, 7, 0, 855, 17},   {306, 8, 128, 319, 17},   {733, 7, 0, 733, 17},
    {0, 0, 0, 0, 0},        {612, 4, 0, 663, 17},     {977, 5, 300, 977, 17},
    {977, 7, 0, 977, 17},   {1024, 7, 512, 1023, 17}, {733, 5, 300, 732, 17},
    {733, 7, 300, 732, 17}, {733, 5, 300, 733, 17},   {306, 4, 0, 336, 17},
    {612, 4, 305, 663, 17}, {306, 4, 0, 340, 17},     {612, 4, 0, 670, 17},
    {698, 7, 300, 732, 17}, {976, 5, 488, 977, 17},   {306, 4, 0, 340, 17},
    {611, 4, 306, 663, 17}, {732, 7, 300, 732, 17},   {1023, 5, 0, 1023, 17},
    {614, 4, 0, 663, 25},   {775, 2, 0, 775, 17},     {921, 2, 0, 921, 17},
    {402, 4, 0, 402, 17},   {580, 6, 0, 580, 17},     {845, 2, 0, 845, 17},
    {769, 3, 0, 769, 17},   {531, 4, 0, 532, 17},     {577, 2, 0, 577, 17},
    {654, 2, 0, 654, 17},   {923, 5, 0, 923, 17},     {531, 8, 0, 532, 17},
    {0, 0, 0, 0, 0},        {0, 0, 0, 0, 0},          {820, 6, 0, 821, 26},
};

} // namespace

// Fills the fixed-size records in memory, hands them to the builder, then appends the
// variable-length sections one at a time. Many facts appear more than once (memory sizes, port
// addresses, resident programs, the disk) and nothing derives one copy from another, so a changed
// value has to be changed in each place for the sample to stay believable.
bool WriteAt386sx(const char* path) {
    // make_unique value-initialises the object, which zeroes a class that has no constructor of
    // its own; the fields not assigned below keep whatever that leaves. The object lives on the
    // heap until the function returns.
    auto sys = std::make_unique<SystemData>();
    SystemRecord& r = sys->record;

    SetText(r.UserInformationRecord.description, "Warehouse 386SX - shipping desk");
    r.UserInformationRecord.pictureIndex = 51;
    r.UserInformationRecord.platform = 0;

    auto& m = r.MachineSummaryRecord;
    m.machineClass = 1;
    m.modelCode = 1;
    m.makerCode = 0; // generic: shown by its performance class
    m.idBytes[0] = 0xFC;
    m.idBytes[1] = 0x00;
    m.biosMakerCode = 3; // AMI
    // The day comes first, then month and year: 15 can only be a day, so this is 15 April 1990.
    m.biosDate = {15, 4, 1990, 0};
    m.biosSizeK = 64;

    auto& dos = r.DosMiscRecord;
    dos.dosMajor = 5;
    dos.dosMinor = 0;
    dos.publisherCode = 1;
    dos.loadPlaceCode = 2;
    dos.bootDrive = 2;
    SetText(dos.comspec, "C:\\DOS\\COMMAND.COM");
    SetText(dos.comspecDate, "04-09-91");
    SetText(dos.comspecTime, "5:00a");
    dos.comspecSize = 47845;
    dos.lastDrive = 5;
    // The same numbers stand in FILES=30 and BUFFERS=15 of the CONFIG.SYS text at the end, and the
    // 15 again in the "Buffers" detail of the memory map.
    dos.files = 30;
    dos.buffers = 15;
    dos.printInstalled = 1;

    auto& b = r.SystemBoardRecord;
    b.cpuType = 10;
    b.cpuVendor = 4; // AMD
    b.cpuMhz = 16.0;
    b.cpuMode = 1;
    b.a20Enabled = 1;
    // No coprocessor. The rest of the sample follows from it: npuUnits is 0.0, IRQ 13 has no
    // hardware name, and ports 0F0h to 0FFh are listed as unknown.
    b.npuType = 0;
    b.busType = 1;
    b.busWidth = 16;
    b.clockType = 3;
    b.configSource = 2;

    auto& v = r.VideoAdapterRecord[0];
    v.adapterType = 8;
    v.chipSetCode = 4; // Paradise
    v.biosMakerCode = 35;
    v.videoRamK = 256;
    SetText(v.modeTexts[1], "640 x 480");
    SetText(v.modeTexts[2], "80 x 25");
    SetText(v.modeTexts[3], "16");
    v.monitorType = 4; // VGA mono
    r.VideoAdapterRecord[1].adapterType = 0;
    r.VideoAdapterRecord[1].monitorType = 0;

    // The sizes are in K and add up: of 1408 K extended memory the high memory area takes 64,
    // leaving the 1344 K of XMS. XMS total and free are equal because no handle is taken; the XMS
    // map below is empty and reports 32 of 32 handles available.
    auto& mem = r.BaseMemoryRecord;
    mem.baseK[0] = 640;
    mem.baseK[1] = 598;
    mem.extendedK[0] = 1408;
    mem.extendedK[1] = 0;
    mem.xmsK[0] = 1344;
    mem.xmsK[1] = 1344;
    mem.hmaK[0] = 64;
    mem.hmaK[2] = 64;
    mem.hasExtended = mem.hasXms = mem.hasHma = 1;
    // Versions are packed with two decimal digits per byte, major in the high byte: 0x0200 is the
    // "2.00" and 0x0277 the "2.77" written as text in XmsMapInfoRecord and in the HIMEM.SYS driver
    // entry.
    r.ExtendedMemoryRecord.xmsVersion = 0x0200;
    r.ExtendedMemoryRecord.xmsDriverRevision = 0x0277;

    // 80 tracks x 2 heads x 18 sectors x 512 bytes is 1440 K, the 1.4 shown for drive A in the
    // logical drives. The code 4 is repeated in cmos.floppyTypes[0].
    auto& fa = r.FloppyDriveRecord[0];
    fa.driveType = 4;
    SetText(fa.dosNames, "A");
    fa.tracks = 80;
    fa.heads = 2;
    fa.sectors = 18;
    r.FloppyDriveRecord[1].driveType = 0;
    // A zero first character makes the name an empty string, in step with drive type 0 for a drive
    // that is not there.
    r.FloppyDriveRecord[1].dosNames[0] = 0;

    auto& d0 = r.HardDiskRecord[0];
    d0.interfaceType = 1; // ST-506 MFM
    d0.encoding = 1;
    d0.sizeK[0] = 42567;
    d0.sizeK[1] = 42496;
    SetText(d0.dosNames, "C:");
    // This geometry is row 17 of kDriveTypes, the type that cmos.hardDiskTypes[0] names. Choosing
    // another type means changing the type number and both geometry entries together.
    d0.geometry[0] = {977, 5, 17, {0, 0, 0}};
    d0.geometry[1] = {977, 5, 17, {0, 0, 0}};
    // 42496 K is also sizeK[1], and divided by 1024 it gives the 41.5 that the logical drive list
    // shows for C.
    d0.partitions[0] = {4, {0, 0}, 42496, {}};
    SetText(d0.partitions[0].name, "DOS (FAT-16)");
    r.HardDiskRecord[1].interfaceType = 0;
    r.HardDiskRecord[1].dosNames[0] = 0;

    for (int i = 0; i < 4; ++i) {
        auto& c = r.ComPortRecord[i];
        c.portNumber = static_cast<int16_t>(i + 1);
        // COM3 and COM4 get a number and a UART type of 0, then the loop moves on, so their
        // address and line settings are not written here. The BIOS table shows the matching "03F8
        // 02F8 0000 0000".
        if (i > 1) {
            c.uartType = 0;
            continue;
        }
        c.ioAddress = static_cast<int16_t>(i == 0 ? 0x3F8 : 0x2F8);
        c.uartType = 2;
        c.baudRate = i == 0 ? 1200 : 9600;
        c.parity = i == 0 ? 3 : 0;
        c.stopBits = 1;
        c.dataBits = i == 0 ? 7 : 8;
    }
    for (int i = 0; i < 3; ++i) {
        r.LptPortRecord[i].portNumber = static_cast<int16_t>(i + 1);
        // With a port at 3BCh that one becomes LPT1 and 378h moves to LPT2; the I/O map and the
        // BIOS table use the same assignment. An address of 0 stands for the absent third port.
        r.LptPortRecord[i].ioAddress = static_cast<int16_t>(i == 0 ? 0x3BC : i == 1 ? 0x378 : 0);
    }

    r.SoundCardRecord.soundDevice = 1;
    r.KeyboardRecord.keyboardType = 3;
    SetText(r.KeyboardRecord.scrollLockText, "Off");
    SetText(r.KeyboardRecord.numLockText, "Off");
    SetText(r.KeyboardRecord.capsLockText, "Off");
    r.MouseRecord.mouseType = 2;
    r.MouseRecord.buttons = 2;
    r.MouseRecord.driverVersion[0] = 8;
    r.MouseRecord.driverVersion[1] = 20;

    auto& bm = r.BenchmarkRecord;
    bm.benchmarkValid = 1;
    bm.npuUnits = 0.0;
    bm.cpuUnits = 11.46;
    // The order is direct writes first, then BIOS output, as SampleBenchmarkSystem fills it. The
    // drive entry holds throughput, average seek and track seek after its leading 1.
    bm.video[0] = {1, 18700.0, 6200.0};
    bm.drives[0] = {1, 318.0, 28.4, 8.3};

    auto& irq = r.IrqUsageRecord;
    irq.entryCount = 16;
    // The row number is the IRQ number: row 4 is COM1 with the mouse driver on it, row 14 the
    // fixed disk. Rows must therefore stay in order, and a free line still needs its row.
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
        {6, "COM1:", "MOUSE.COM", "COM1:"},
        {7, "LPT2:", "", "LPT2:"},
        {4, "Floppy Disk", "BIOS", "Floppy"},
        {4, "LPT1:", "PRINT", "LPT1:"},
        {4, "Real-Time Clock", "BIOS", "RT Clock"},
        {2, "", "", "Redirect"},
        {2, "", "", "Unused"},
        {2, "", "", "Unused"},
        {2, "", "", "Unused"},
        {1, "", "", "NPU"},
        {4, "Fixed Disk", "BIOS", "Hard Disk"},
        {2, "", "", "Unused"},
    };
    // IRQ n goes to slot n + 3, so IRQ 0 lands in entries[3] and IRQ 15 in entries[18]; the array
    // must hold at least 19. entryCount is 16 and does not count the three leading slots, which
    // are left alone here.
    for (int i = 0; i < 16; ++i)
        irq.entries[3 + i] =
            Irq(irqs[i].status, irqs[i].hardware, irqs[i].software, irqs[i].standard);

    auto& cmos = r.CmosSettingsRecord;
    SetText(cmos.cmosTypeText, "AMI 386SX CMOS (64 bytes)");
    SetText(cmos.clockDate, "11/19/1993");
    SetText(cmos.clockTime, "09:31:44");
    const uint8_t cmosBytes[64] = {0x44, 0x00, 0x31, 0x00, 0x09, 0x00, 0x05, 0x19, 0x11, 0x93, 0x26,
                                   0x02, 0x50, 0x80, 0x00, 0x00, 0x40, 0x00, 0xF0, 0x00, 0x0D, 0x80,
                                   0x02, 0x80, 0x05, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x03, 0x61, 0x80, 0x05, 0x19, 0x80, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The length comes from the source array, so cmosBytes in the record must have room for 64
    // bytes. The separate fields around this copy are set by hand and not computed from the bytes;
    // edit both when a setting changes.
    std::memcpy(cmos.cmosBytes, cmosBytes, sizeof cmosBytes);
    cmos.cmosByteCount = 64;
    cmos.floppyTypes[0] = 4;
    cmos.floppyTypes[1] = 0;
    cmos.hardDiskTypes[0] = 17;
    cmos.hardDiskTypes[1] = 0;
    cmos.baseMemoryK = 640;
    cmos.extendedMemoryK = 1408;
    cmos.videoCode = 3;
    cmos.batteryBad = 1;
    cmos.checksum = 0x0361;

    auto& table = r.CmosDriveTableRecord;
    table.entryCount = 47;
    // Types are stored at their own number, so slot 0 stays as it was and the table needs 48 slots
    // although entryCount is 47.
    for (int n = 1; n <= 47; ++n) {
        const DriveType& t = kDriveTypes[n];
        auto& e = table.entries[n];
        e.cylinders = static_cast<uint16_t>(t.cylinders);
        e.heads = static_cast<uint8_t>(t.heads);
        // Depends on whether the type exists: type 17 with 977 cylinders gets 0xFFFF, while the
        // empty types 15, 45 and 46 get 0.
        e.reducedWriteCylinder = static_cast<uint16_t>(t.cylinders ? 0xFFFF : 0);
        e.writePrecomp = static_cast<int16_t>(t.precomp);
        // The bit is set for more than eight heads. Type 9 with 15 heads gets 0x08; type 4 with
        // exactly 8 heads gets 0.
        e.controlByte = static_cast<uint8_t>(t.heads > 8 ? 0x08 : 0x00);
        e.parkZone = static_cast<uint16_t>(t.landing);
        e.sectorsPerTrack = static_cast<uint8_t>(t.sectors);
    }

    auto& xms = r.XmsMapInfoRecord;
    xms.totalK = 1344;
    xms.availableK = 1344;
    xms.handles = 32;
    xms.handlesAvailable = 32;
    SetText(xms.hmaText, "In use by DOS");
    SetText(xms.versionText, "2.00");
    SetText(xms.driverRevisionText, "2.77");

    tqdata::DataFileBuilder f(path);
    // The records must be complete by now, because this call passes them on; what follows adds
    // separate sections and no longer touches them.
    f.Records(*sys);

    // Both ends of a range belong to it, and the list runs upward by address. The COM and LPT
    // ranges start at the ioAddress values given to the port records above.
    std::vector<sysrec::IoMapEntry> io{IoRange(0x000, 0x01F, "DMA Controller 1"),
                                       IoRange(0x020, 0x03F, "Interrupt Controller 1"),
                                       IoRange(0x040, 0x05F, "Timer"),
                                       IoRange(0x060, 0x06F, "Keyboard Controller"),
                                       IoRange(0x070, 0x07F, "CMOS / Real-Time Clock"),
                                       IoRange(0x080, 0x09F, "DMA Page Registers"),
                                       IoRange(0x0A0, 0x0BF, "Interrupt Controller 2"),
                                       IoRange(0x0C0, 0x0DF, "DMA Controller 2"),
                                       IoRange(0x0F0, 0x0FF, "<unknown>"),
                                       IoRange(0x100, 0x1EF, "<unknown>"),
                                       IoRange(0x1F0, 0x1F8, "Fixed Disk Controller"),
                                       IoRange(0x200, 0x277, "<unknown>"),
                                       IoRange(0x278, 0x27F, "<unknown>"),
                                       IoRange(0x2F8, 0x2FF, "COM2:"),
                                       IoRange(0x300, 0x377, "<unknown>"),
                                       IoRange(0x378, 0x37F, "LPT2:"),
                                       IoRange(0x3BC, 0x3BF, "LPT1:"),
                                       IoRange(0x3C0, 0x3DF, "VGA Registers"),
                                       IoRange(0x3F0, 0x3F7, "Floppy Disk Controller"),
                                       IoRange(0x3F8, 0x3FF, "COM1:")};
    f.List(SECTION_IO_MAP, io);
    // The end address is the last byte in use. PRINT runs from paragraph 0A21h to 0B71h, which is
    // 337 paragraphs of 16 bytes, or 5392. The start times 16 is the block's address in the memory
    // map, 0x0A210.
    f.List(SECTION_TSR_LIST,
           std::vector<sysrec::TsrEntry>{Tsr(1, "0A03:0000", "0A1F:000F", 464, "COMMAND"),
                                         Tsr(1, "0A21:0000", "0B71:000F", 5392, "PRINT"),
                                         Tsr(1, "0B73:0000", "0CE9:000F", 5984, "MOUSE"),
                                         Tsr(1, "0CEB:0000", "0D3B:000F", 1296, "DOSKEY"),
                                         Tsr(1, "0D3D:0000", "0E82:000F", 5200, "GRAPHICS")});
    f.Text(SECTION_ENVIRONMENT, EnvironmentBlock({"COMSPEC=C:\\DOS\\COMMAND.COM", "PROMPT=$P$G",
                                                  "PATH=C:\\DOS;C:\\SHIP;C:\\UTIL", "TEMP=C:\\TEMP",
                                                  "SHIPDATA=C:\\SHIP\\DATA"}));
    // Each handler's segment is the start segment of the named program in the TSR list, for
    // example 0B73 for MOUSE. Moving a program there means moving its vectors too.
    f.List(SECTION_INTERRUPT_VECTORS, InterruptVectors({{0x05, "0D3D:0220", "GRAPHICS"},
                                                        {0x08, "0A21:0B14", "PRINT"},
                                                        {0x16, "0CEB:0190", "DOSKEY"},
                                                        {0x2F, "0A21:0A7C", "PRINT"},
                                                        {0x33, "0B73:0128", "MOUSE"}},
                                                       true));
    f.List(SECTION_DEVICE_DRIVERS,
           std::vector<sysrec::DeviceDriverEntry>{
               Driver("0070:0023", "8013", 0, "CON", "Console (keyboard and screen)"),
               Driver("0070:0035", "A0C0", 0, "AUX", "First serial port"),
               Driver("0070:0047", "A0C0", 0, "PRN", "First parallel port"),
               Driver("0070:0059", "8008", 0, "CLOCK$", "System clock"),
               Driver("0070:006B", "08C2", 0, "A: - C:", "Floppy and fixed disks"),
               Driver("0070:007D", "8000", 0, "COM1", "Serial port"),
               Driver("0070:0089", "A0C0", 0, "LPT1", "Parallel port"),
               Driver("0070:009B", "A0C0", 0, "LPT2", "Parallel port"),
               Driver("FFFF:0010", "A000", 1184, "XMSXXXX0", "HIMEM.SYS Extended Memory Manager",
                      "XMS 2.00 driver, revision 2.77"),
               Driver("0255:0000", "8000", 2048, "SETVERXX", "SETVER.EXE version table")});
    f.List(SECTION_BIOS_TABLE,
           std::vector<sysrec::BiosTableEntry>{
               BiosValue(1, 0x0000, "03F8 02F8 0000 0000"), BiosValue(2, 0x0008, "03BC 0378 0000"),
               BiosValue(5, 0x0010, "4063h: 1 floppy, 80x25 color, 2 serial ports, 2 printers"),
               BiosValue(6, 0x0013, "640"), BiosValue(7, 0x0017, "00h 00h"),
               BiosValue(17, 0x0049, "03h (80x25 16 colour text)"), BiosValue(18, 0x004A, "80"),
               BiosValue(24, 0x0063, "03D4h"), BiosValue(29, 0x006C, "000A2F11h (09:31:40)"),
               BiosValue(34, 0x0075, "1"), BiosValue(43, 0x0084, "24 (25 rows)"),
               BiosValue(44, 0x0085, "16")});
    std::vector<int> noteAt;
    // Fills noteAt with one position per note, so it has to run before the memory map below
    // indexes noteAt[0] and noteAt[1]; on an empty vector those reads would be out of bounds.
    std::string notes =
        NotesBlock({"Interrupt vectors and BIOS data area.", "Free conventional memory."}, &noteAt);
    // The two numbers before the note are a count of details and the index of the first: the DOS
    // area owns 1 detail from index 0, the "Buffers" row. The free block ends exactly where video
    // memory starts: 0x0E830 + 595920 = 0xA0000.
    f.List(SECTION_BASE_MEMORY_MAP,
           std::vector<sysrec::MemoryBlockEntry>{
               MemoryBlock(0x00000, 1280, 1, "Interrupt Vectors / BIOS Data", 0, 0, noteAt[0]),
               MemoryBlock(0x00500, 40240, 1, "DOS System Area", 1, 0, 0),
               MemoryBlock(0x0A030, 464, 1, "COMMAND", 0, 0, 0),
               MemoryBlock(0x0A210, 5392, 1, "PRINT", 0, 0, 0),
               MemoryBlock(0x0B730, 5984, 1, "MOUSE", 0, 0, 0),
               MemoryBlock(0x0CEB0, 1296, 1, "DOSKEY", 0, 0, 0),
               MemoryBlock(0x0D3D0, 5200, 1, "GRAPHICS", 0, 0, 0),
               MemoryBlock(0x0E830, 595920, 0, "Free", 0, 0, noteAt[1]),
               MemoryBlock(0xA0000, 131072, 1, "Video Memory (VGA)", 0, 0, 0),
               MemoryBlock(0xC0000, 32768, 1, "Video BIOS", 0, 0, 0),
               MemoryBlock(0xF0000, 65536, 1, "System BIOS", 0, 0, 0)});
    f.List(SECTION_BASE_MEMORY_MAP_DETAILS,
           std::vector<sysrec::MemoryMapDetail>{Detail("Buffers", 15, "DOS disk buffers")});
    f.Add(SECTION_BASE_MEMORY_MAP_NOTES, notes.data(), notes.size());
    f.List(SECTION_XMS_MAP, std::vector<sysrec::XmsHandleEntry>{});
    // Drives count from 1 for A. B is the same physical drive as A, which is why it repeats
    // "Floppy drive 0" and carries the extra 1 at the end.
    f.List(SECTION_LOGICAL_DRIVES,
           std::vector<sysrec::LogicalDriveEntry>{
               Drive(1, 7, 1.4, 0.0, "Floppy drive 0", "\\"),
               Drive(2, 7, 1.4, 0.0, "Floppy drive 0", "\\", 1),
               Drive(3, 5, 41.5, 12.9, "Hard disk 0, partition 1", "\\SHIP")});
    // The resident programs load in the order in which their segments rise in the TSR list: PRINT,
    // MOUSE, DOSKEY, GRAPHICS. None uses LH, in keeping with a map that has no upper memory
    // blocks.
    f.File(SECTION_AUTOEXEC_BAT,
           DosText({"@ECHO OFF", "PROMPT $P$G", "PATH C:\\DOS;C:\\SHIP;C:\\UTIL",
                    "SET TEMP=C:\\TEMP", "C:\\DOS\\PRINT /D:LPT1 /Q:32", "C:\\MOUSE\\MOUSE.COM",
                    "C:\\DOS\\DOSKEY", "C:\\DOS\\GRAPHICS", "CD \\SHIP", "SHIPMENU"}));
    f.File(SECTION_CONFIG_SYS, DosText({"DEVICE=C:\\DOS\\SETVER.EXE", "DEVICE=C:\\DOS\\HIMEM.SYS",
                                        "DOS=HIGH", "FILES=30", "BUFFERS=15", "STACKS=9,256",
                                        "SHELL=C:\\DOS\\COMMAND.COM C:\\DOS\\ /P"}));
    // No call above has its result checked here; the builder's final state is the one answer the
    // caller gets.
    return f.Ok();
}
