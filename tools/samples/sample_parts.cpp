/*
 * Turns short, readable arguments into the records, tables and text blocks that a sample data file
 * is made of. The row builders start from a zeroed record, copy strings in with SetText, narrow
 * the integers to the 16-bit or 32-bit fields and return the record by value. Arguments are mostly
 * stored as given, so consistency between related values is up to the caller. InterruptVectors is
 * the exception in scale: it generates a full table and then lays the caller's hooks over it. The
 * functions share no state, but NotesBlock has to run before any memory block that refers to one
 * of its offsets.
 */
#include "sample_parts.h"

#include <cstring>

#include "sysdata/data_file_builder.h"

using tqdata::SetText;

namespace samples {

namespace {

// Clears the raw bytes, including any padding between members, so a field that a builder skips
// reads as zero. T has to be a trivially copyable record; a member such as std::string would be
// corrupted by the memset.
template <class T> T Zeroed() {
    T t;
    std::memset(&t, 0, sizeof t);
    return t;
}

// Gives the conventional purpose of a vector, whatever currently handles it. The strings are
// literals, so the returned pointer stays valid for the life of the program. IRQ 0 to 7 sit at
// 0x08 to 0x0F and IRQ 8 to 15 at 0x70 to 0x77, so IRQ 12 is 0x74.
const char* UsualFunction(int v) {
    switch (v) {
    case 0x00:
        return "Divide by Zero";
    case 0x01:
        return "Single Step";
    case 0x02:
        return "Non-Maskable Interrupt";
    case 0x03:
        return "Breakpoint";
    case 0x04:
        return "Overflow";
    case 0x05:
        return "Print Screen";
    case 0x08:
        return "Timer (IRQ 0)";
    case 0x09:
        return "Keyboard (IRQ 1)";
    case 0x0A:
        return "Cascade / EGA (IRQ 2)";
    case 0x0B:
        return "COM2 (IRQ 3)";
    case 0x0C:
        return "COM1 (IRQ 4)";
    case 0x0D:
        return "Fixed Disk / LPT2 (IRQ 5)";
    case 0x0E:
        return "Floppy Disk (IRQ 6)";
    case 0x0F:
        return "LPT1 (IRQ 7)";
    case 0x10:
        return "Video Services";
    case 0x11:
        return "Equipment List";
    case 0x12:
        return "Memory Size";
    case 0x13:
        return "Disk Services";
    case 0x14:
        return "Serial Port Services";
    case 0x15:
        return "System Services";
    case 0x16:
        return "Keyboard Services";
    case 0x17:
        return "Printer Services";
    case 0x18:
        return "ROM BASIC";
    case 0x19:
        return "Bootstrap Loader";
    case 0x1A:
        return "Time of Day";
    case 0x1B:
        return "Ctrl-Break Handler";
    case 0x1C:
        return "User Timer Tick";
    case 0x1D:
        return "Video Parameters";
    case 0x1E:
        return "Diskette Parameters";
    case 0x1F:
        return "Graphics Characters";
    case 0x20:
        return "DOS Terminate";
    case 0x21:
        return "DOS Function Call";
    case 0x22:
        return "Terminate Address";
    case 0x23:
        return "Ctrl-C Handler";
    case 0x24:
        return "Critical Error Handler";
    case 0x25:
        return "Absolute Disk Read";
    case 0x26:
        return "Absolute Disk Write";
    case 0x27:
        return "Terminate and Stay Resident";
    case 0x28:
        return "DOS Idle";
    case 0x29:
        return "Fast Console Output";
    case 0x2A:
        return "Network / Critical Section";
    case 0x2E:
        return "Execute Command";
    case 0x2F:
        return "Multiplex";
    case 0x33:
        return "Mouse Driver";
    case 0x41:
        return "Fixed Disk 0 Parameters";
    case 0x43:
        return "EGA/VGA Character Table";
    case 0x46:
        return "Fixed Disk 1 Parameters";
    case 0x4A:
        return "User Alarm";
    case 0x5C:
        return "NETBIOS";
    case 0x67:
        return "Expanded Memory Manager";
    case 0x70:
        return "Real-Time Clock (IRQ 8)";
    case 0x71:
        return "Redirected IRQ 2 (IRQ 9)";
    case 0x72:
        return "IRQ 10";
    case 0x73:
        return "IRQ 11";
    case 0x74:
        return "PS/2 Mouse (IRQ 12)";
    case 0x75:
        return "Coprocessor (IRQ 13)";
    case 0x76:
        return "Fixed Disk (IRQ 14)";
    case 0x77:
        return "IRQ 15";
    default:
        // User interrupts are a range, so they are handled here instead of by seven cases. Other
        // numbers without a case, such as 0x06 or 0x2B, come out as "Unused".
        return v >= 0x60 && v <= 0x66 ? "User Program Interrupt" : "Unused";
    }
}

} // namespace

// Returns exactly 256 entries, with the index equal to the vector number. Defaults are written
// first and hooks second, so a hook replaces the default owner. With atClass set, 0x74 points to
// F000:FF53 in the system BIOS; without it, the same entry is 0000:0000 and "Unused", though its
// usual function still names the mouse.
std::vector<sysrec::InterruptVectorEntry> InterruptVectors(const std::vector<VectorHook>& hooks,
                                                           bool atClass) {
    std::vector<sysrec::InterruptVectorEntry> v(256);
    for (int n = 0; n < 256; ++n) {
        auto& e = v[n];
        e = Zeroed<sysrec::InterruptVectorEntry>();
        e.vectorNumber = static_cast<int16_t>(n);
        const char* address = "0000:0000";
        const char* pointsTo = "Unused";
        // Picks the vectors the BIOS fills in. 0x70 to 0x77 belong to the second interrupt
        // controller, so they count only for an AT class machine. 0x41 and 0x46 enter in either
        // case and are sorted out below.
        if (n < 0x20 || (atClass && n >= 0x70 && n <= 0x77) || n == 0x41 || n == 0x46) {
            // Vectors with an address of their own are matched one by one; the rest share a single
            // system BIOS address.
            address = n == 0x1D   ? "F000:F0A4"
                      : n == 0x1E ? "0000:0522"
                      : n == 0x1F ? "C000:3A6E"
                      : n == 0x10 ? "C000:0B4A"
                      : n == 0x41 ? "F000:E401"
                      : n == 0x46 ? "F000:E411"
                                  : "F000:FF53";
            pointsTo = n == 0x10 || n == 0x1F ? "Video BIOS" : "System BIOS";
            // Has to follow the line above: 0x1F is first labelled "Video BIOS" and then becomes
            // "Data Table". 0x1D to 0x1F hold pointers to tables, not to code that can be called.
            if (n >= 0x1D && n <= 0x1F) pointsTo = "Data Table";
            // Without an AT class BIOS there are no fixed disk parameter tables at these two
            // vectors, so the values just chosen are taken back.
            if (!atClass && (n == 0x41 || n == 0x46)) {
                address = "0000:0000";
                pointsTo = "Unused";
            }
        } else if (n >= 0x20 && n <= 0x2F) {
            // The sixteen DOS vectors share one address, including those whose usual function is
            // "Unused".
            address = "0116:1094";
            pointsTo = "DOS Kernel";
        } else if (n >= 0x60 && n <= 0x66) {
            // User vectors have no owner until a hook supplies one, even though their usual
            // function is named.
            address = "0000:0000";
            pointsTo = "Unused";
        }
        SetText(e.addressText, address);
        SetText(e.pointsToText, pointsTo);
        SetText(e.usualFunction, UsualFunction(n));
    }
    // Hooks are applied in list order, so the last one for a vector wins. Only the address and
    // owner change: a hook on 0x16 by DOSKEY still shows "Keyboard Services" as the usual
    // function.
    for (const auto& h : hooks) {
        // A number outside the table is dropped silently, which keeps the indexing below in
        // bounds.
        if (h.vector < 0 || h.vector > 255) continue;
        SetText(v[h.vector].addressText, h.address);
        SetText(v[h.vector].pointsToText, h.pointsTo);
    }
    return v;
}

// Both ports belong to the range, hence the + 1: 0x330 to 0x333 is 4 ports. The order of the ends
// is not checked, and a last port below the first gives a size of zero or less.
sysrec::IoMapEntry IoRange(int first, int last, const char* user, bool marked) {
    auto e = Zeroed<sysrec::IoMapEntry>();
    e.marker = marked ? 1 : 0;
    e.firstPort = static_cast<int16_t>(first);
    e.lastPort = static_cast<int16_t>(last);
    e.size = static_cast<int16_t>(last - first + 1);
    SetText(e.userName, user);
    return e;
}

// The size is stored as passed, not worked out from the two address texts, so the caller has to
// keep the three in step.
sysrec::TsrEntry Tsr(int area, const char* start, const char* end, long size, const char* name) {
    auto e = Zeroed<sysrec::TsrEntry>();
    e.areaNumber = static_cast<int16_t>(area);
    SetText(e.startText, start);
    SetText(e.endText, end);
    e.sizeBytes = static_cast<int32_t>(size);
    SetText(e.programName, name);
    return e;
}

sysrec::DeviceDriverEntry Driver(const char* address, const char* attribute, long size,
                                 const char* name, const char* description,
                                 const char* description2) {
    auto e = Zeroed<sysrec::DeviceDriverEntry>();
    SetText(e.addressText, address);
    SetText(e.attributeText, attribute);
    e.sizeBytes = static_cast<int32_t>(size);
    SetText(e.deviceName, name);
    SetText(e.description, description);
    // The flag and the second text are set together. With a null pointer both stay zero from
    // Zeroed.
    if (description2) {
        SetText(e.description2, description2);
        e.showDescription2 = 1;
    }
    return e;
}

// The value arrives already formatted, so one table can mix hex words, decimals and explanatory
// text. The offset counts from the start of the BIOS data area.
sysrec::BiosTableEntry BiosValue(int label, int offset, const char* value) {
    auto e = Zeroed<sysrec::BiosTableEntry>();
    e.labelIndex = static_cast<int16_t>(label);
    e.offset = static_cast<int16_t>(offset);
    SetText(e.valueText, value);
    return e;
}

sysrec::MemoryBlockEntry MemoryBlock(long start, long size, int use, const char* owner,
                                     int detailCount, int firstDetail, int noteOffset) {
    auto e = Zeroed<sysrec::MemoryBlockEntry>();
    e.sizeBytes = static_cast<int32_t>(size);
    e.startAddress = static_cast<int32_t>(start);
    // The end address is inclusive: start 0x01020 with 368 bytes ends at 0x0118F. A size of 0
    // would put the end one below the start.
    e.endAddress = static_cast<int32_t>(start + size - 1);
    e.useWord = static_cast<int16_t>(use);
    SetText(e.owner, owner);
    e.detailCount = static_cast<int16_t>(detailCount);
    e.firstDetail = static_cast<int16_t>(firstDetail);
    // This is an offset as returned by NotesBlock, with 0 for no note. The field is 16 bits and
    // signed, so offsets above 32767 do not fit.
    e.noteOffset = static_cast<int16_t>(noteOffset);
    return e;
}

sysrec::MemoryMapDetail Detail(const char* label, long value, const char* text) {
    auto e = Zeroed<sysrec::MemoryMapDetail>();
    SetText(e.label, label);
    e.value = static_cast<int32_t>(value);
    SetText(e.text, text);
    return e;
}

// Handle and lock count are display texts, while the size is a number in K.
sysrec::XmsHandleEntry XmsHandle(const char* handle, const char* locks, long sizeK,
                                 const char* owner) {
    auto e = Zeroed<sysrec::XmsHandleEntry>();
    SetText(e.handleText, handle);
    SetText(e.lockCountText, locks);
    e.sizeK = static_cast<int32_t>(sizeK);
    SetText(e.owner, owner);
    return e;
}

// Pages are EMS pages of 16 K, and 0 is a valid count for a handle that owns no memory.
sysrec::EmsHandleEntry EmsHandle(const char* handle, int pages, const char* name) {
    auto e = Zeroed<sysrec::EmsHandleEntry>();
    SetText(e.handleText, handle);
    e.pageCount = static_cast<int16_t>(pages);
    SetText(e.handleName, name);
    return e;
}

sysrec::EmsMappingEntry EmsMapping(int segment, int firstPage, int pages) {
    auto e = Zeroed<sysrec::EmsMappingEntry>();
    // Segments from 0x8000 up turn negative here but keep their bits.
    e.segment = static_cast<int16_t>(segment);
    e.firstPage = static_cast<int16_t>(firstPage);
    e.pageCount = static_cast<int16_t>(pages);
    return e;
}

// Sizes are in megabytes and are kept as doubles, so fractions such as 1.4 survive. Numbers start
// at 1 for A:, which makes C: drive 3.
sysrec::LogicalDriveEntry Drive(int number, int kind, double totalMB, double freeMB,
                                const char* location, const char* directory, int phantom,
                                int compression) {
    auto e = Zeroed<sysrec::LogicalDriveEntry>();
    e.phantom = static_cast<int16_t>(phantom);
    e.driveNumber = static_cast<int16_t>(number);
    e.driveKind = static_cast<int16_t>(kind);
    e.totalSize = totalMB;
    e.freeSize = freeMB;
    SetText(e.location, location);
    SetText(e.currentDirectory, directory);
    e.compressionKind = static_cast<int16_t>(compression);
    return e;
}

sysrec::IrqUsageEntry Irq(int status, const char* hardware, const char* software,
                          const char* standard) {
    auto e = Zeroed<sysrec::IrqUsageEntry>();
    e.status = static_cast<int16_t>(status);
    // The position in the array is what tells the texts apart: hardware, software, then standard
    // use.
    SetText(e.texts[0], hardware);
    SetText(e.texts[1], software);
    SetText(e.texts[2], standard);
    return e;
}

// Fills a Windows device capabilities record from a few arguments and derives the rest. Technology
// 1 is a raster display, and any other value takes the second choice in each display test below.
sysrec::DeviceCapsRecord Device(const char* driver, const char* name, int technology, int horzSize,
                                int vertSize, int horzRes, int vertRes, int bitsPixel, int planes,
                                int numColors, int logPixels, int rasterCaps) {
    auto r = Zeroed<sysrec::DeviceCapsRecord>();
    SetText(r.driverName, driver);
    SetText(r.deviceName, name);
    bool display = technology == 1;
    r.driverVersion = 0x030A;
    r.technology = static_cast<int16_t>(technology);
    r.horzSize = static_cast<int16_t>(horzSize);
    r.vertSize = static_cast<int16_t>(vertSize);
    r.horzRes = static_cast<int16_t>(horzRes);
    r.vertRes = static_cast<int16_t>(vertRes);
    r.bitsPixel = static_cast<int16_t>(bitsPixel);
    r.planes = static_cast<int16_t>(planes);
    r.numBrushes = static_cast<int16_t>(display ? -1 : 0);
    r.numPens = static_cast<int16_t>(display ? 100 : 0);
    r.numMarkers = 0;
    r.numFonts = static_cast<int16_t>(display ? 0 : 35);
    r.numColors = static_cast<int16_t>(numColors);
    r.pdeviceSize = static_cast<int16_t>(display ? 35 : 1600);
    r.aspectX = static_cast<int16_t>(logPixels);
    r.aspectY = static_cast<int16_t>(logPixels);
    // The diagonal is the side times the square root of 2, in integers. Multiplying first matters,
    // since 1414 / 1000 alone would be 1; with 96 the result is 135.
    r.aspectXY = static_cast<int16_t>(logPixels * 1414 / 1000);
    r.logPixelsX = static_cast<int16_t>(logPixels);
    r.logPixelsY = static_cast<int16_t>(logPixels);
    // Palette values depend on the 8 bits per pixel alone, not on the display flag. Such a device
    // has 256 entries, 20 of them reserved for the system, and other depths report no palette.
    r.sizePalette = static_cast<int16_t>(bitsPixel == 8 ? 256 : 0);
    r.numReserved = static_cast<int16_t>(bitsPixel == 8 ? 20 : 0);
    r.colorRes = static_cast<int16_t>(bitsPixel == 8 ? 18 : 0);
    r.clipCaps = 1;
    r.rasterCaps = static_cast<int16_t>(rasterCaps);
    r.curveCaps = static_cast<int16_t>(display ? 0 : 0x00FF);
    r.lineCaps = static_cast<int16_t>(display ? 0x0022 : 0x00FE);
    r.polygonalCaps = static_cast<int16_t>(display ? 0x0008 : 0x00FF);
    r.textCaps = static_cast<int16_t>(display ? 0x2004 : 0x7FFF);
    return r;
}

// The last variable also gets its newline, and an empty list gives an empty block.
std::string EnvironmentBlock(const std::vector<std::string>& strings) {
    std::string block;
    for (const auto& s : strings) {
        block += s;
        block.push_back('\n');   // one variable a line, as the collector stores them
    }
    return block;
}

// Joins the notes into one block of zero-terminated strings and appends the start of each to
// offsets. Notes "ab" and "c" give offsets 1 and 4 in a block of 6 bytes. The vector is not
// cleared first, so entries already in it stay in front.
std::string NotesBlock(const std::vector<std::string>& notes, std::vector<int>* offsets) {
    // Offset 0 means "no note", so the block begins with one unused byte.
    std::string block(1, '\0');
    for (const auto& n : notes) {
        // The offset has to be taken before the note is appended, or it would point past the text.
        offsets->push_back(static_cast<int>(block.size()));
        block += n;
        block.push_back('\0');
    }
    return block;
}

// Ends each line with the carriage return and line feed that DOS text files use, the last line
// included.
std::string DosText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

} // namespace samples
