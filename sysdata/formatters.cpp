/*
 * Turns the numeric fields of the current system's records into display text. A formatter checks
 * its selector where it has one, reads the global record, and writes through the small helpers at
 * the top, which limit output to FormatBufferSize and hand the same buffer back. Codes become
 * words through DecodeNameTable, while sizes, addresses and versions are printed as numbers. The
 * records are only read here, so they must be loaded before the text means anything, and a
 * caller's buffer must hold the full FormatBufferSize bytes.
 */
#include "sysdata/formatters.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

namespace {

// Text longer than 255 characters is cut and still ends in a NUL. The attribute has the compiler
// check the arguments, from the third on, against the format in the second.
__attribute__((format(printf, 2, 3))) char* Print(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, FormatBufferSize, format, args);
    va_end(args);
    return buffer;
}

char* Put(char* buffer, const char* text) {
    return CopyString(buffer, text, FormatBufferSize);
}

// Needs a terminated string already in the buffer, since strlen finds where to continue; callers
// that build text from nothing set buffer[0] to 0 first. The copy is given only the room left:
// after 200 characters, 56 bytes including the NUL. Returning the buffer lets calls nest, the
// innermost piece being written first.
char* Append(char* buffer, const char* text) {
    size_t used = std::strlen(buffer);
    CopyString(buffer + used, text, FormatBufferSize - used);
    return buffer;
}

// The run picks a group of names in the table and the code picks the name within it.
char* PutRun(char* buffer, int run, long code) {
    return Put(buffer, DecodeNameTable.Run(run, code));
}

char* Unknown(char* buffer) {
    return Put(buffer, DecodeNameTable[RunUnknownWord]);
}

// Tests the sign as well as the upper limit because selectors are signed; for a count of 2, only 0
// and 1 pass.
bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

// A DOS names field of a record; stored texts need not hold their NUL.
template <size_t N> void NamesOf(const char (&field)[N], char (&names)[N + 1]) {
    // N comes from the field itself, and names must be exactly one byte longer or the call does
    // not compile. That extra byte ends the text even when the field is filled to its last
    // character.
    std::memcpy(names, field, N);
    names[N] = 0;
}

char* PutKilobytes(char* buffer, int32_t k) {
    return Print(buffer, "%ldK", static_cast<long>(k));
}

char* PutVersion(char* buffer, uint16_t bcd, int digits) {
    return Put(buffer, FormatBcdVersion(bcd, digits));
}

} // namespace

// ---- Machine and BIOS --------------------------------------------------------------------------

char* FormatMachineModel(char* buffer) {
    // The model text is a format for the maker name; only its %s is filled, every other character
    // is copied as it stands.
    const char* model = DecodeNameTable.Run(RunMachineModels, MachineSummaryRecord.modelCode);
    const char* maker = DecodeNameTable.Run(RunMachineMakers, MachineSummaryRecord.makerCode);
    // Append measures what is already there, so the buffer must be an empty string before the
    // first piece goes in.
    buffer[0] = 0;
    // For a model text "%s Model 5" and the maker "Acme", head is empty, the maker follows, and
    // the tail after the two characters of %s gives "Acme Model 5". The model never reaches printf
    // as a format, so another percent sign in it is harmless and a second %s stays as text.
    if (const char* slot = std::strstr(model, "%s")) {
        char head[FormatBufferSize];
        size_t n = static_cast<size_t>(slot - model);
        if (n > sizeof head - 1) n = sizeof head - 1;
        std::memcpy(head, model, n);
        head[n] = 0;
        Append(Append(Append(buffer, head), maker), slot + 2);
    } else {
        Put(buffer, model);
    }
    return buffer;
}

char* FormatBiosMaker(char* buffer) {
    return PutRun(buffer, RunBiosMakers, MachineSummaryRecord.biosMakerCode);
}

char* FormatBiosSize(char* buffer) {
    // Zero or a negative size counts as not known, so "0K" is never shown here.
    int32_t k = MachineSummaryRecord.biosSizeK;
    return k > 0 ? PutKilobytes(buffer, k) : Unknown(buffer);
}

char* FormatBiosDate(char* buffer) {
    // Works on a copy, so the record itself is not handed out by pointer.
    sysrec::BiosDate date = MachineSummaryRecord.biosDate;
    return FormatShortDate(&date, buffer);
}

// ---- System board ------------------------------------------------------------------------------

namespace {

// Vendor codes 0 and 10 add no prefix, nor does a vendor whose name is empty; the separating space
// is written only together with a name, so the type never starts with a stray blank.
char* PutTypeWithVendor(char* buffer, bool withVendor, int16_t vendor, int typeRun, int16_t type) {
    buffer[0] = 0;
    if (withVendor && vendor != 0 && vendor != 10) {
        const char* name = DecodeNameTable.Run(RunVendors, vendor);
        if (*name) Append(Append(buffer, name), " ");
    }
    return Append(buffer, DecodeNameTable.Run(typeRun, type));
}

} // namespace

char* FormatProcessor(bool withVendor, char* buffer) {
    return PutTypeWithVendor(buffer, withVendor, SystemBoardRecord.cpuVendor, RunCpuTypes,
                             SystemBoardRecord.cpuType);
}

char* FormatCoprocessor(bool withVendor, char* buffer) {
    return PutTypeWithVendor(buffer, withVendor, SystemBoardRecord.npuVendor, RunCoprocessorTypes,
                             SystemBoardRecord.npuType);
}

char* FormatCpuState(char* buffer) {
    Print(buffer, "%s Mode", DecodeNameTable.Run(RunCpuModes, SystemBoardRecord.cpuMode));
    if (SystemBoardRecord.cpuType > 8) // the 286 and later have an A20 gate
        Append(Append(buffer, ", "), SystemBoardRecord.a20Enabled ? "A20 On" : "A20 Off");
    return buffer;
}

char* FormatBusType(bool withWidth, char* buffer) {
    PutRun(buffer, RunBusTypes, SystemBoardRecord.busType);
    // Bus type 0 gets no width, whatever busWidth holds; a width of 16 adds " (16 bit)".
    if (withWidth && SystemBoardRecord.busType != 0) {
        char width[32];
        std::snprintf(width, sizeof width, " (%d bit)", SystemBoardRecord.busWidth);
        Append(buffer, width);
    }
    return buffer;
}

char* FormatSetupType(char* buffer) {
    return PutRun(buffer, RunConfigSources, SystemBoardRecord.configSource);
}

char* FormatClockType(char* buffer) {
    return PutRun(buffer, RunClockKinds, SystemBoardRecord.clockType);
}

char* FormatDosVersion(char* buffer) {
    // The minor number is padded to two digits, so 5 and 0 read "5.00" and 6 and 22 read "6.22".
    return Print(buffer, "%d.%02d", DosMiscRecord.dosMajor, DosMiscRecord.dosMinor);
}

// ---- Video -------------------------------------------------------------------------------------

char* FormatVideoAdapter(int adapter, char* buffer) {
    if (!InRange(adapter, 2)) return Unknown(buffer);
    return PutRun(buffer, RunVideoAdapters, VideoAdapterRecord[adapter].adapterType);
}

char* FormatVideoMemory(int adapter, char* buffer) {
    // The range test comes first, so the record is not indexed with a bad adapter number; a size
    // of zero or less also reads as unknown.
    if (!InRange(adapter, 2) || VideoAdapterRecord[adapter].videoRamK <= 0) return Unknown(buffer);
    return PutKilobytes(buffer, VideoAdapterRecord[adapter].videoRamK);
}

char* FormatMonitor(int adapter, char* buffer) {
    if (!InRange(adapter, 2)) return Unknown(buffer);
    return PutRun(buffer, RunMonitors, VideoAdapterRecord[adapter].monitorType);
}

char* FormatVideoBiosMaker(int adapter, char* buffer) {
    if (!InRange(adapter, 2)) return Unknown(buffer);
    return PutRun(buffer, RunBiosMakers, VideoAdapterRecord[adapter].biosMakerCode);
}

char* FormatVideoChipSet(int adapter, char* buffer) {
    if (!InRange(adapter, 2)) return Unknown(buffer);
    return PutRun(buffer, RunVideoChips, VideoAdapterRecord[adapter].chipSetCode);
}

char* FormatVideoSummary(char* buffer) {
    buffer[0] = 0;
    // Stops at the first adapter of type 0, so the second is listed only after a present first
    // one. Two adapters with 1024K and 64K give two parts joined by a comma, each with its size in
    // parentheses.
    for (int a = 0; a < 2 && VideoAdapterRecord[a].adapterType != 0; ++a) {
        char part[FormatBufferSize];
        std::snprintf(part, sizeof part, "%s (%ldK)",
                      DecodeNameTable.Run(RunVideoAdapters, VideoAdapterRecord[a].adapterType),
                      static_cast<long>(VideoAdapterRecord[a].videoRamK));
        if (a > 0) Append(buffer, ", ");
        Append(buffer, part);
    }
    // Still empty means that no adapter was listed, and the table's word for none is shown
    // instead.
    if (!buffer[0]) Put(buffer, DecodeNameTable[RunNoneWord]);
    return buffer;
}

// ---- Memory ------------------------------------------------------------------------------------

char* FormatBaseMemory(int n, char* buffer) {
    if (!InRange(n, 4)) return Unknown(buffer);
    // Unlike the extended, expanded and XMS formatters, this prints a zero amount as "0K".
    return PutKilobytes(buffer, BaseMemoryRecord.baseK[n]);
}

char* FormatUpperMemory(int n, char* buffer) {
    if (!InRange(n, 4)) return Unknown(buffer);
    if (BaseMemoryRecord.hasUpper) return PutKilobytes(buffer, BaseMemoryRecord.upperK[n]);
    // Without upper memory only the total says "None"; the other selectors say "N/A", as there is
    // nothing for them to measure.
    return Put(buffer, n == 0 ? "None" : "N/A");
}

char* FormatExtendedMemory(int n, char* buffer) {
    if (!InRange(n, 4)) return Unknown(buffer);
    if (!BaseMemoryRecord.hasExtended) return Put(buffer, n == 0 ? "None" : "N/A");
    // Extended memory can be flagged as present and still have a zero amount for this selector,
    // which also reads "None".
    int32_t k = BaseMemoryRecord.extendedK[n];
    return k > 0 ? PutKilobytes(buffer, k) : Put(buffer, "None");
}

char* FormatExpandedMemory(int n, char* buffer) {
    if (!InRange(n, 4)) return Unknown(buffer);
    int32_t k = BaseMemoryRecord.emsK[n];
    return k > 0 ? PutKilobytes(buffer, k) : Put(buffer, "None");
}

char* FormatXmsMemory(int n, char* buffer) {
    if (!InRange(n, 4)) return Unknown(buffer);
    int32_t k = BaseMemoryRecord.xmsK[n];
    return k > 0 ? PutKilobytes(buffer, k) : Put(buffer, "None");
}

char* FormatEmsBackfill(char* buffer) {
    return Print(buffer, "(%ldK used as Base Memory)",
                 static_cast<long>(ExpandedMemoryRecord.backfillK));
}

char* FormatEmsPageFrame(char* buffer) {
    // Going through uint16_t keeps a segment with its top bit set to four digits: E000 prints as
    // "E000h" and is not widened by a sign to FFFFE000.
    return Print(
        buffer, "%ldK at segment %04Xh", static_cast<long>(ExpandedMemoryRecord.pageFrameK),
        static_cast<unsigned>(static_cast<uint16_t>(ExpandedMemoryRecord.pageFrameSegment)));
}

char* FormatEmsVersion(char* buffer) {
    return PutVersion(buffer, ExpandedMemoryRecord.emsVersion, 1);
}

char* FormatXmsVersion(char* buffer) {
    return PutVersion(buffer, ExtendedMemoryRecord.xmsVersion, 2);
}

char* FormatXmsDriverRevision(char* buffer) {
    return PutVersion(buffer, ExtendedMemoryRecord.xmsDriverRevision, 2);
}

char* FormatHmaState(char* buffer) {
    if (!BaseMemoryRecord.hasHma) return Put(buffer, "None");
    // Presence is settled by hasHma above; element 2 only chooses between the two wordings, and
    // the 64K is fixed text.
    return Put(buffer, BaseMemoryRecord.hmaK[2] > 0 ? "64K (In-use)" : "64K (Available)");
}

// ---- Floppy drives and hard disks --------------------------------------------------------------

char* FormatFloppyType(int drive, char* buffer) {
    if (!InRange(drive, 2)) return Unknown(buffer);
    return PutRun(buffer, RunFloppyTypes, FloppyDriveRecord[drive].driveType);
}

char* FormatFloppyDriveLetters(int drive, char* buffer) {
    if (!InRange(drive, 2)) return Unknown(buffer);
    // The sizeof only takes the field's size and reads no record; the added byte is the one
    // NamesOf needs for its NUL.
    char names[sizeof FloppyDriveRecord[0].dosNames + 1];
    NamesOf(FloppyDriveRecord[drive].dosNames, names);
    return Put(buffer, FormatDriveRange(names));
}

char* FormatFloppyGeometry(int drive, char* buffer) {
    if (!InRange(drive, 2)) return Unknown(buffer);
    const sysrec::FloppyDriveRecord& f = FloppyDriveRecord[drive];
    return Print(buffer, "%d Tracks, %d Heads, %d Sectors", f.tracks, f.heads, f.sectors);
}

char* FormatHardDiskSize(int disk, int n, char* buffer) {
    if (!InRange(disk, 2) || !InRange(n, 2)) return Unknown(buffer);
    const sysrec::HardDiskRecord& d = HardDiskRecord[disk];
    // A disk with no DOS names has no DOS size to report, so selector 1 reads "Unknown" there,
    // while the total is still shown.
    if (n == 1 && d.dosNames[0] == 0) return Unknown(buffer);
    int32_t k = d.sizeK[n];
    // From 2048K up the size is shown in units of 1000K with the rest dropped: 42800 gives "42M",
    // 2048 gives "2M", but 2047 stays "2047K".
    if (k >= 2048) return Print(buffer, "%ldM", static_cast<long>(k / 1000));
    return PutKilobytes(buffer, k);
}

char* FormatHardDiskGeometry(int disk, int set, char* buffer) {
    if (!InRange(disk, 2) || !InRange(set, 2)) return Unknown(buffer);
    const sysrec::DiskGeometry& g = HardDiskRecord[disk].geometry[set];
    // Zero cylinders marks a geometry set that was not filled in, so its heads and sectors are not
    // shown.
    if (g.cylinders == 0) return Unknown(buffer);
    return Print(buffer, "%u Cyls, %d Heads, %d Sectors", static_cast<unsigned>(g.cylinders),
                 g.heads, g.sectors);
}

char* FormatHardDiskLetters(int disk, char* buffer) {
    if (!InRange(disk, 2)) return Unknown(buffer);
    char names[sizeof HardDiskRecord[0].dosNames + 1];
    NamesOf(HardDiskRecord[disk].dosNames, names);
    return Put(buffer, names);
}

// ---- Ports -------------------------------------------------------------------------------------

namespace {

// Addresses are stored signed; without this cast one of 8000h or above would print with leading F
// digits.
unsigned Address(int16_t ioAddress) {
    return static_cast<uint16_t>(ioAddress);
}

// Taking the array by reference makes the loop cover the whole table, whatever its length. An I/O
// address of zero means that the port is absent.
template <class Port, size_t N> char* PutPresentCount(const Port (&ports)[N], char* buffer) {
    int present = 0;
    for (const Port& p : ports)
        if (p.ioAddress != 0) ++present;
    return present ? Print(buffer, "%d", present) : Put(buffer, "None");
}

} // namespace

char* FormatComPort(int port, bool withAddress, char* buffer) {
    // Must come before the range test, which would turn -1 into "Unknown".
    if (port == -1) return PutPresentCount(ComPortRecord, buffer);
    if (!InRange(port, 4)) return Unknown(buffer);
    const sysrec::ComPortRecord& p = ComPortRecord[port];
    // An absent port gives empty text, which differs from "Unknown" for a selector outside the
    // table.
    if (p.ioAddress == 0) return Put(buffer, "");
    // The number shown is the one in the record, not the table index. Port number 1 at 3F8h gives
    // "COM1:(3F8h)".
    if (withAddress) return Print(buffer, "COM%d:(%03Xh)", p.portNumber, Address(p.ioAddress));
    return Print(buffer, "COM%d:", p.portNumber);
}

char* FormatLptPort(int port, char* buffer) {
    if (port == -1) return PutPresentCount(LptPortRecord, buffer);
    if (!InRange(port, 3)) return Unknown(buffer);
    const sysrec::LptPortRecord& p = LptPortRecord[port];
    if (p.ioAddress == 0) return Put(buffer, "");
    return Print(buffer, "LPT%d:", p.portNumber);
}

char* FormatComAddress(int port, char* buffer) {
    if (!InRange(port, 4)) return Unknown(buffer);
    // Two digits are only the minimum: 3F8h prints in full, and an absent port's zero address
    // prints as "00h".
    return Print(buffer, "%02Xh", Address(ComPortRecord[port].ioAddress));
}

char* FormatUartType(int port, char* buffer) {
    if (!InRange(port, 4)) return Unknown(buffer);
    return PutRun(buffer, RunUartTypes, ComPortRecord[port].uartType);
}

char* FormatComFifo(int port, char* buffer) {
    if (!InRange(port, 4)) return Unknown(buffer);
    return PutRun(buffer, RunNoYes, ComPortRecord[port].fifoEnabled);
}

char* FormatComSettings(int port, char* buffer) {
    if (!InRange(port, 4)) return Unknown(buffer);
    const sysrec::ComPortRecord& p = ComPortRecord[port];
    char baud[64];
    // Below 19200 the rate is written out, as in "9600 Baud"; from there on it is shown in
    // thousands, where %g drops trailing zeros: 19200 gives "19.2K Baud" and 38400 gives "38.4K
    // Baud".
    if (p.baudRate < 19200)
        std::snprintf(baud, sizeof baud, "%ld Baud", static_cast<long>(p.baudRate));
    else
        std::snprintf(baud, sizeof baud, "%gK Baud", p.baudRate / 1000.0);
    return Print(buffer, "%s, %s, %d, %d", baud, DecodeNameTable.Run(RunParities, p.parity),
                 p.dataBits, p.stopBits);
}

char* FormatLptAddress(int port, char* buffer) {
    if (!InRange(port, 3)) return Unknown(buffer);
    return Print(buffer, "%02Xh", Address(LptPortRecord[port].ioAddress));
}

char* FormatLptBidirectional(int port, char* buffer) {
    if (!InRange(port, 3)) return Unknown(buffer);
    // The stored flag serves directly as the code within the no/yes run.
    return PutRun(buffer, RunNoYes, LptPortRecord[port].bidirectional);
}

// ---- Keyboard and mouse ------------------------------------------------------------------------

char* FormatKeyboardType(char* buffer) {
    return PutRun(buffer, RunKeyboardTypes, KeyboardRecord.keyboardType);
}

char* FormatMouse(char* buffer) {
    // Type 0 means no mouse, so the button count is left out.
    if (MouseRecord.mouseType == 0) return Put(buffer, "None");
    return Print(buffer, "%s (%d button)",
                 DecodeNameTable.Run(RunMouseTypes, MouseRecord.mouseType), MouseRecord.buttons);
}

char* FormatMouseDriverVersion(char* buffer) {
    // Element 0 goes before the point and element 1 after it, padded to two digits: 8 and 2 give
    // "8.02".
    return Print(buffer, "%d.%02d", MouseRecord.driverVersion[0], MouseRecord.driverVersion[1]);
}
