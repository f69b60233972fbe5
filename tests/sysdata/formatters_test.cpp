/*
 * Runs the text formatters over tables of cases, each of which sets a few fields of the global
 * system records and names the exact text expected. RunCases resets those records before each
 * case, lets the case change them, then calls the formatter on a guarded buffer. Since the records
 * are shared state, a case has to set whatever it depends on beyond the defaults. Many cases sit
 * on the edge of a code list or range, where the formatters switch to a fallback text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "sysdata/formatters.h"
#include "sysdata/system_record.h"

namespace {

// One table row. Formatters that take just a buffer are named directly; those that also need an
// index or a flag are wrapped in a lambda that supplies it.
struct FormatterCase {
    const char* name;
    std::function<void()> set;          // fields of the current record, after the defaults
    std::function<char*(char*)> format; // the formatter under test
    const char* want;
};

// Checks three things per case: the formatter returns the buffer it was given, the text matches,
// and nothing is written at offset FormatBufferSize.
void RunCases(const FormatterCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FormatterCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // Comes before set, so values left by the previous case cannot leak into this one.
        ResetSystemData();
        c.set();
        // Four bytes longer than a formatter may use. The '#' fill makes a missing terminator or
        // an overrun visible.
        char buffer[FormatBufferSize + 4];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(c.format(buffer), buffer);
        EXPECT_STREQ(buffer, c.want);
        EXPECT_EQ(buffer[FormatBufferSize], '#');
    }
}

// Deduces the length from the array, so adding a row needs no count to be updated.
template <size_t N> void RunCases(const FormatterCase (&cases)[N]) {
    RunCases(cases, N);
}

// Changes just the number and address; the other port fields keep their reset values.
void SetComPort(int i, int16_t number, int16_t address) {
    ComPortRecord[i].portNumber = number;
    ComPortRecord[i].ioAddress = address;
}

TEST(Formatters, MachineAndBoard) {
    // The lambdas write through these references after each reset, so they depend on
    // ResetSystemData refilling the records in place.
    auto& m = MachineSummaryRecord;
    auto& b = SystemBoardRecord;
    // A code just past a list is not refused: model 88 gives "Generic" and CPU type 21 gives
    // "Real". An index far outside, such as -200, gives "Unknown".
    const FormatterCase cases[] = {
        {"generic model with maker",
         [&] {
             // For a generic model the maker's name is put in front of the model text.
             m.modelCode = 1;
             m.makerCode = 12;
         },
         FormatMachineModel, "IBM AT Compatible"},
        {"named model",
         [&] {
             m.modelCode = 4;
             m.makerCode = 4;
         },
         FormatMachineModel, "AST Bravo/286"},
        {"last model", [&] { m.modelCode = 87; }, FormatMachineModel, "?"},
        {"model past its run", [&] { m.modelCode = 88; }, FormatMachineModel, "Generic"},
        {"model outside the table", [&] { m.modelCode = -200; }, FormatMachineModel, "Unknown"},
        {"maker outside the table",
         [&] {
             // A maker that cannot be looked up becomes "Unknown", but the model part is still
             // shown after it.
             m.modelCode = 0;
             m.makerCode = 400;
         },
         FormatMachineModel, "Unknown XT Compatible"},
        {"BIOS maker", [&] { m.biosMakerCode = 3; }, FormatBiosMaker, "AMI"},
        {"BIOS size", [&] { m.biosSizeK = 64; }, FormatBiosSize, "64K"},
        {"no BIOS size", [&] { m.biosSizeK = 0; }, FormatBiosSize, "Unknown"},
        {"BIOS date",
         [&] {
             // Month and day are padded to two digits and the year keeps its last two: 4, 9, 1992
             // becomes 04/09/92. A month of 0 marks the whole date as unknown.
             m.biosDate.month = 4;
             m.biosDate.day = 9;
             m.biosDate.year = 1992;
         },
         FormatBiosDate, "04/09/92"},
        {"no BIOS date", [&] { m.biosDate.month = 0; }, FormatBiosDate, "Unknown"},
        {"processor with vendor",
         [&] {
             // The flag passed to FormatProcessor decides whether the vendor is shown. The next
             // case has the same fields and false, and yields the bare type.
             b.cpuType = 19;
             b.cpuVendor = 1;
         },
         [](char* s) { return FormatProcessor(true, s); }, "Intel 80486DX"},
        {"processor without vendor",
         [&] {
             b.cpuType = 19;
             b.cpuVendor = 1;
         },
         [](char* s) { return FormatProcessor(false, s); }, "80486DX"},
        {"vendor 10 is not named",
         [&] {
             b.cpuType = 12;
             b.cpuVendor = 10;
         },
         [](char* s) { return FormatProcessor(true, s); }, "80386DX"},
        {"vendor with an empty name",
         [&] {
             // An empty vendor name must not leave a leading space before the type.
             b.cpuType = 12;
             b.cpuVendor = 9;
         },
         [](char* s) { return FormatProcessor(true, s); }, "80386DX"},
        {"last CPU type", [&] { b.cpuType = 20; }, [](char* s) { return FormatProcessor(0, s); },
         "Unknown"},
        {"CPU type past its run", [&] { b.cpuType = 21; },
         [](char* s) { return FormatProcessor(false, s); }, "Real"},
        {"coprocessor",
         [&] {
             b.npuType = 6;
             b.npuVendor = 5;
         },
         [](char* s) { return FormatCoprocessor(true, s); }, "Cyrix 80387"},
        {"8086 state",
         [&] {
             // CPU type 8 shows no A20 part, while type 9 in the next case does, so the boundary
             // lies between these two.
             b.cpuType = 8;
             b.cpuMode = 1;
         },
         FormatCpuState, "Real Mode"},
        {"286 state",
         [&] {
             b.cpuType = 9;
             b.cpuMode = 2;
             b.a20Enabled = 1;
         },
         FormatCpuState, "Protected Mode, A20 On"},
        {"A20 off",
         [&] {
             // The A20 state is spelled out when it is off as well, rather than dropped.
             b.cpuType = 12;
             b.cpuMode = 3;
             b.a20Enabled = 0;
         },
         FormatCpuState, "V8086 Mode, A20 Off"},
        {"bus with width",
         [&] {
             b.busType = 1;
             b.busWidth = 16;
         },
         [](char* s) { return FormatBusType(true, s); }, "ISA (16 bit)"},
        {"unknown bus has no width",
         [&] {
             // The width is set on purpose: with bus type 0 it must be left out even though 16 is
             // available and the flag asks for it.
             b.busType = 0;
             b.busWidth = 16;
         },
         [](char* s) { return FormatBusType(true, s); }, "Unknown"},
        {"setup type", [&] { b.configSource = 2; }, FormatSetupType, "CMOS RAM"},
        {"clock", [&] { b.clockType = 4; }, FormatClockType, "BIOS Compatible"},
        {"DOS version",
         [] {
             DosMiscRecord.dosMajor = 6;
             DosMiscRecord.dosMinor = 20;
         },
         FormatDosVersion, "6.20"},
    };
    RunCases(cases);
}

TEST(Formatters, VideoAndMemory) {
    auto& v = VideoAdapterRecord;
    auto& mem = BaseMemoryRecord;
    // Versions are packed differently. EMS uses one byte with a digit in each half, so 0x40 is
    // 4.0. XMS uses a byte for each part and prints the minor one as two hex digits, so 0x0210 is
    // 2.10 and not 2.16.
    const FormatterCase cases[] = {
        {"adapter", [&] { v[1].adapterType = 8; }, [](char* s) { return FormatVideoAdapter(1, s); },
         "VGA"},
        {"adapter out of range", [] {}, [](char* s) { return FormatVideoAdapter(2, s); },
         "Unknown"},
        {"video memory", [&] { v[0].videoRamK = 512; },
         [](char* s) { return FormatVideoMemory(0, s); }, "512K"},
        {"no video memory", [&] { v[0].videoRamK = 0; },
         [](char* s) { return FormatVideoMemory(0, s); }, "Unknown"},
        {"monitor", [&] { v[0].monitorType = 5; }, [](char* s) { return FormatMonitor(0, s); },
         "VGA Color"},
        {"chip set", [&] { v[0].chipSetCode = 17; },
         [](char* s) { return FormatVideoChipSet(0, s); }, "N/A"},
        {"video BIOS", [&] { v[0].biosMakerCode = 31; },
         [](char* s) { return FormatVideoBiosMaker(0, s); }, "Tseng Labs"},
        {"one adapter",
         [&] {
             // A second adapter of type 0 is left out, along with the comma that would introduce
             // it.
             v[0].adapterType = 8;
             v[0].videoRamK = 256;
             v[1].adapterType = 0;
         },
         FormatVideoSummary, "VGA (256K)"},
        {"two adapters",
         [&] {
             v[0].adapterType = 8;
             v[0].videoRamK = 256;
             v[1].adapterType = 1;
             v[1].videoRamK = 4;
         },
         FormatVideoSummary, "VGA (256K), MDA (4K)"},
        {"no adapter",
         [&] {
             // The first adapter decides: when its type is 0 the summary is "None", although the
             // second one is set here.
             v[0].adapterType = 0;
             v[1].adapterType = 8;
         },
         FormatVideoSummary, "None"},
        {"base memory", [&] { mem.baseK[1] = 0; }, [](char* s) { return FormatBaseMemory(1, s); },
         "0K"},
        {"no upper memory", [&] { mem.hasUpper = 0; },
         [](char* s) { return FormatUpperMemory(0, s); }, "None"},
        {"no upper block", [&] { mem.hasUpper = 0; },
         [](char* s) { return FormatUpperMemory(3, s); }, "N/A"},
        {"upper block",
         [&] {
             // Without upper memory, index 0 reads "None" and index 3 reads "N/A". The block size
             // counts once hasUpper is set.
             mem.hasUpper = 1;
             mem.upperK[3] = 96;
         },
         [](char* s) { return FormatUpperMemory(3, s); }, "96K"},
        {"extended",
         [&] {
             mem.hasExtended = 1;
             mem.extendedK[0] = 7168;
         },
         [](char* s) { return FormatExtendedMemory(0, s); }, "7168K"},
        {"extended all used",
         [&] {
             // Zero with extended memory present means "None"; the same index without extended
             // memory gives "N/A". Base memory differs again and prints a zero as "0K".
             mem.hasExtended = 1;
             mem.extendedK[1] = 0;
         },
         [](char* s) { return FormatExtendedMemory(1, s); }, "None"},
        {"no extended", [&] { mem.hasExtended = 0; },
         [](char* s) { return FormatExtendedMemory(1, s); }, "N/A"},
        {"expanded", [&] { mem.emsK[0] = 0; }, [](char* s) { return FormatExpandedMemory(0, s); },
         "None"},
        {"XMS", [&] { mem.xmsK[1] = 3072; }, [](char* s) { return FormatXmsMemory(1, s); },
         "3072K"},
        {"memory kind out of range", [] {}, [](char* s) { return FormatXmsMemory(4, s); },
         "Unknown"},
        {"backfill", [] { ExpandedMemoryRecord.backfillK = 256; }, FormatEmsBackfill,
         "(256K used as Base Memory)"},
        {"page frame",
         [] {
             ExpandedMemoryRecord.pageFrameK = 64;
             // 0xE000 does not fit a signed 16-bit field and is stored as -8192. The formatter has
             // to print it as unsigned to get E000h without sign-extension digits.
             ExpandedMemoryRecord.pageFrameSegment = static_cast<int16_t>(0xE000);
         },
         FormatEmsPageFrame, "64K at segment E000h"},
        {"EMS version", [] { ExpandedMemoryRecord.emsVersion = 0x40; }, FormatEmsVersion, "4.0"},
        {"XMS version", [] { ExtendedMemoryRecord.xmsVersion = 0x0300; }, FormatXmsVersion, "3.00"},
        {"XMS revision", [] { ExtendedMemoryRecord.xmsDriverRevision = 0x0210; },
         FormatXmsDriverRevision, "2.10"},
        {"HMA in use",
         [&] {
             // The 45 only marks the area as used; the text still says 64K.
             mem.hasHma = 1;
             mem.hmaK[2] = 45;
         },
         FormatHmaState, "64K (In-use)"},
        {"HMA free",
         [&] {
             mem.hasHma = 1;
             mem.hmaK[2] = 0;
         },
         FormatHmaState, "64K (Available)"},
        {"no HMA", [&] { mem.hasHma = 0; }, FormatHmaState, "None"},
    };
    RunCases(cases);
}

TEST(Formatters, Drives) {
    auto& f = FloppyDriveRecord;
    auto& d = HardDiskRecord;
    // Sizes below 2048K stay in K. From there on they are divided by 1000 and cut: 65536 gives
    // 65M, where 1024 would give 64M.
    const FormatterCase cases[] = {
        {"floppy type", [&] { f[0].driveType = 4; }, [](char* s) { return FormatFloppyType(0, s); },
         "1.44M(3 1/2\")"},
        {"floppy A", [&] { std::strcpy(f[0].dosNames, "A"); },
         [](char* s) { return FormatFloppyDriveLetters(0, s); }, "A:"},
        {"floppy AB", [&] { std::strcpy(f[1].dosNames, "AB"); },
         [](char* s) { return FormatFloppyDriveLetters(1, s); }, "A:-B:"},
        {"floppy without names", [&] { f[0].dosNames[0] = 0; },
         [](char* s) { return FormatFloppyDriveLetters(0, s); }, "Non-DOS"},
        {"names filling the field",
         [&] {
             // Fills the field without a closing NUL, so the formatter must stop at the field's
             // length. Floppy letters are shown as first to last, here D from the start and Z from
             // index 34.
             std::memset(f[0].dosNames, 'D', sizeof f[0].dosNames);
             f[0].dosNames[34] = 'Z';
         },
         [](char* s) { return FormatFloppyDriveLetters(0, s); }, "D:-Z:"},
        {"floppy 2 is not shown", [] {}, [](char* s) { return FormatFloppyType(2, s); }, "Unknown"},
        {"floppy geometry",
         [&] {
             f[0].tracks = 80;
             f[0].heads = 2;
             f[0].sectors = 18;
         },
         [](char* s) { return FormatFloppyGeometry(0, s); }, "80 Tracks, 2 Heads, 18 Sectors"},
        {"2047K", [&] { d[0].sizeK[0] = 2047; },
         [](char* s) { return FormatHardDiskSize(0, 0, s); }, "2047K"},
        {"2048K", [&] { d[0].sizeK[0] = 2048; },
         [](char* s) { return FormatHardDiskSize(0, 0, s); }, "2M"},
        {"65536K", [&] { d[1].sizeK[0] = 65536; },
         [](char* s) { return FormatHardDiskSize(1, 0, s); }, "65M"},
        {"DOS size without DOS drives",
         [&] {
             // The size is valid, but with no drive letters the DOS view of the disk, index 1,
             // reads "Unknown".
             d[0].sizeK[1] = 40000;
             d[0].dosNames[0] = 0;
         },
         [](char* s) { return FormatHardDiskSize(0, 1, s); }, "Unknown"},
        {"DOS size",
         [&] {
             // 40000 / 1000 = 40; with 1024 it would come out as 39M.
             d[0].sizeK[1] = 40000;
             std::strcpy(d[0].dosNames, "C");
         },
         [](char* s) { return FormatHardDiskSize(0, 1, s); }, "40M"},
        {"geometry",
         [&] {
             // The second argument of FormatHardDiskGeometry picks the geometry entry, so index 1
             // is filled here and index 0 in the next case.
             d[0].geometry[1].cylinders = 1024;
             d[0].geometry[1].heads = 16;
             d[0].geometry[1].sectors = 63;
         },
         [](char* s) { return FormatHardDiskGeometry(0, 1, s); },
         "1024 Cyls, 16 Heads, 63 Sectors"},
        {"geometry above 32767 cylinders",
         [&] {
             // Read as signed 16-bit, 40000 would turn into -25536, so the count must be treated
             // as unsigned.
             d[0].geometry[0].cylinders = 40000;
             d[0].geometry[0].heads = 15;
             d[0].geometry[0].sectors = 17;
         },
         [](char* s) { return FormatHardDiskGeometry(0, 0, s); },
         "40000 Cyls, 15 Heads, 17 Sectors"},
        {"no geometry", [&] { d[0].geometry[0].cylinders = 0; },
         [](char* s) { return FormatHardDiskGeometry(0, 0, s); }, "Unknown"},
        {"hard-disk letters", [&] { std::strcpy(d[0].dosNames, "CD"); },
         [](char* s) { return FormatHardDiskLetters(0, s); }, "CD"},
    };
    RunCases(cases);
}

TEST(Formatters, Ports) {
    // The fourth port has a number but address 0, which makes it absent: index -1, the request for
    // a count, gives 3, and asking for that port itself gives an empty text. An index outside the
    // table gives "Unknown" instead.
    auto threeComPorts = [] {
        SetComPort(0, 1, 0x3F8);
        SetComPort(1, 2, 0x2F8);
        SetComPort(2, 3, 0x3E8);
        SetComPort(3, 4, 0);
    };
    auto& c0 = ComPortRecord[0];
    const FormatterCase cases[] = {
        {"three of four", threeComPorts, [](char* s) { return FormatComPort(-1, false, s); }, "3"},
        {"no COM port",
         [] {
             // With no port left, the count is written as "None" rather than 0.
             for (int i = 0; i < 4; ++i)
                 SetComPort(i, 0, 0);
         },
         [](char* s) { return FormatComPort(-1, false, s); }, "None"},
        {"COM1 with address", threeComPorts, [](char* s) { return FormatComPort(0, true, s); },
         "COM1:(3F8h)"},
        {"COM1", threeComPorts, [](char* s) { return FormatComPort(0, false, s); }, "COM1:"},
        {"absent port", threeComPorts, [](char* s) { return FormatComPort(3, true, s); }, ""},
        {"port out of range", threeComPorts, [](char* s) { return FormatComPort(4, true, s); },
         "Unknown"},
        {"address", threeComPorts, [](char* s) { return FormatComAddress(0, s); }, "3F8h"},
        {"UART", [&] { c0.uartType = 3; }, [](char* s) { return FormatUartType(0, s); }, "16550A"},
        {"FIFO", [&] { c0.fifoEnabled = 1; }, [](char* s) { return FormatComFifo(0, s); }, "Yes"},
        {"38400 baud",
         [&] {
             // High rates are shortened to thousands with one decimal, 38400 becoming 38.4K.
             c0.baudRate = 38400;
             c0.parity = 0;
             c0.dataBits = 8;
             c0.stopBits = 1;
         },
         [](char* s) { return FormatComSettings(0, s); }, "38.4K Baud, None, 8, 1"},
        {"9600 baud",
         [&] {
             // Still printed in full, so the short form begins somewhere above 9600 and applies by
             // 19200.
             c0.baudRate = 9600;
             c0.parity = 0;
             c0.dataBits = 8;
             c0.stopBits = 1;
         },
         [](char* s) { return FormatComSettings(0, s); }, "9600 Baud, None, 8, 1"},
        {"19200 baud, even",
         [&] {
             c0.baudRate = 19200;
             c0.parity = 3;
             c0.dataBits = 7;
             c0.stopBits = 2;
         },
         [](char* s) { return FormatComSettings(0, s); }, "19.2K Baud, Even, 7, 2"},
        {"parity past its run",
         [&] {
             // Parity 7 is outside the list and falls back to "None", the same text as parity 0.
             c0.baudRate = 1200;
             c0.parity = 7;
             c0.dataBits = 8;
             c0.stopBits = 1;
         },
         [](char* s) { return FormatComSettings(0, s); }, "1200 Baud, None, 8, 1"},
        {"two LPT ports",
         [] {
             // Ports are counted by nonzero address, which gives two here; port numbers are not
             // set in this case.
             LptPortRecord[0].ioAddress = 0x378;
             LptPortRecord[1].ioAddress = 0x278;
             LptPortRecord[2].ioAddress = 0;
         },
         [](char* s) { return FormatLptPort(-1, s); }, "2"},
        {"LPT1",
         [] {
             // The port number makes the name and the address makes the port count as present.
             LptPortRecord[0].portNumber = 1;
             LptPortRecord[0].ioAddress = 0x378;
         },
         [](char* s) { return FormatLptPort(0, s); }, "LPT1:"},
        {"LPT out of range", [] {}, [](char* s) { return FormatLptPort(3, s); }, "Unknown"},
        {"LPT address", [] { LptPortRecord[0].ioAddress = 0x3BC; },
         [](char* s) { return FormatLptAddress(0, s); }, "3BCh"},
        {"bidirectional", [] { LptPortRecord[1].bidirectional = 0; },
         [](char* s) { return FormatLptBidirectional(1, s); }, "No"},
    };
    RunCases(cases);
}

TEST(Formatters, KeyboardAndMouse) {
    const FormatterCase cases[] = {
        {"keyboard", [] { KeyboardRecord.keyboardType = 3; }, FormatKeyboardType,
         "101-key Enhanced"},
        {"keyboard past its run", [] { KeyboardRecord.keyboardType = 5; }, FormatKeyboardType,
         "None"},
        {"no mouse",
         [] {
             // With mouse type 0 the button count is ignored, though it is set to 2.
             MouseRecord.mouseType = 0;
             MouseRecord.buttons = 2;
         },
         FormatMouse, "None"},
        {"serial mouse",
         [] {
             MouseRecord.mouseType = 2;
             MouseRecord.buttons = 2;
         },
         FormatMouse, "Serial (2 button)"},
        {"last mouse type",
         [] {
             // The last type has the name "Unknown", yet it still counts as a mouse and keeps its
             // button count.
             MouseRecord.mouseType = 8;
             MouseRecord.buttons = 3;
         },
         FormatMouse, "Unknown (3 button)"},
        {"mouse driver",
         [] {
             // Major and minor are separate numbers here, not packed into one value as in the XMS
             // version.
             MouseRecord.driverVersion[0] = 8;
             MouseRecord.driverVersion[1] = 20;
         },
         FormatMouseDriverVersion, "8.20"},
    };
    RunCases(cases);
}

} // namespace
