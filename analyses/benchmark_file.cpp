/*
 * Turns a system record into key = value text and reads such text back into a PrfRecord. Both
 * directions build their keys from the same string-table entries, so a changed string changes what
 * is written and what is recognised. Reading splits the bytes into PrfLines, whose position moves
 * forward with every search; the reader therefore depends on line order within a part and rewinds
 * between parts. A result that was not measured is written as a key without a number, which the
 * reader takes as not present.
 */
#include "analyses/benchmark_file.h"

#include "resources/resource.h"
#include "sysdata/text_helpers.h"

#include "crt/time.h"
#include "tq/kernel.h"

#include <windows.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// A string that cannot be loaded comes back empty; FindKeyLineById treats such a key as not found.
std::string Text(UINT id) {
    char buffer[StringBufferSize] = "";
    LoadString(nullptr, id, buffer, sizeof buffer);
    return buffer;
}

// A string-table format filled with one integer (the adapter and drive keys).
std::string TextInt(UINT id, int value) {
    char buffer[StringBufferSize] = "";
    std::snprintf(buffer, sizeof buffer, Text(id).c_str(), value);
    return buffer;
}

std::string Value(double value) {
    char buffer[400] = "";
    std::snprintf(buffer, sizeof buffer, Text(IDS_PRF_VALUE_FORMAT).c_str(), value);
    return buffer;
}

// The record's character arrays may be full to the last byte, without a NUL, so the length is
// bounded by the array.
std::string Bounded(const char* text, size_t size) {
    return std::string(text, strnlen(text, size));
}

// Everything from the file, or false when it cannot be opened.
bool ReadBytes(const char* path, std::string* bytes) {
    OFSTRUCT of;
    HFILE file = OpenFile(path ? path : "", &of, OF_READ);
    if (file == HFILE_ERROR) return false;
    char chunk[4096];
    // _lread gives 0 at the end of the file and HFILE_ERROR on failure; either one ends the loop.
    for (UINT n; (n = _lread(file, chunk, sizeof chunk)) > 0 && n != UINT(HFILE_ERROR);)
        bytes->append(chunk, n);
    _lclose(file);
    return true;
}

// The line must already be known to begin with key; nothing is checked here.
const char* ValueOf(const char* line, const char* key) {
    return line + std::strlen(key);
}

// The leading decimal integer of a value, as the C run-time reads one, kept to 16 bits.
int16_t LeadingInt(const char* text) {
    // Text without leading digits gives 0, and a number out of range stops at the limit instead of
    // wrapping: 70000 becomes 32767.
    long v = std::strtol(text, nullptr, 10);
    return int16_t(v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
}

} // namespace

void ClearPrfRecord(PrfRecord* record) {
    std::memset(record, 0, sizeof *record);
    // The adapter codes keep this value when the file has no line for them.
    record->adapterType[0] = record->adapterType[1] = 13;
}

// First finds the end of the number by hand, then converts exactly that span, so " +12.5 MB" gives
// 12.5 and "1e5" gives 1. A point needs a digit on at least one side. On false, value is left as
// it was.
bool ParsePrfDecimal(const char* text, double* value) {
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    bool whole = p != digits;
    if (*p == '.') {
        const char* fraction = ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        whole = whole || p != fraction;
    }
    // "0x1p3" would read as 0 followed by text: a hex number is refused, not read as zero.
    if (!whole || *p == 'x' || *p == 'X') return false;
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over. It also ignores
    // the locale: the decimal separator is a point everywhere.
    const char* from = *start == '+' ? start + 1 : start;
    double v = 0.0;
    auto [end, error] = std::from_chars(from, p, v, std::chars_format::fixed);
    if (error != std::errc() || end != p || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

// A line end closes a line and does not start another, so a final CR LF adds no empty line, while
// a blank line inside the file is kept as one.
PrfLines::PrfLines(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        size_t stop = end == std::string::npos ? bytes.size() : end;
        std::string line = bytes.substr(at, stop - at);
        if (!line.empty() && line.back() == '\r') line.pop_back(); // text mode
        // Testing after the push keeps blank lines. A line of 600 characters becomes pieces of
        // 255, 255 and 90; with its NUL a piece just fits the 256-byte buffers of the callers.
        do {
            lines_.push_back(line.substr(0, 255));
            line.erase(0, 255);
        } while (!line.empty());
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
}

// Every line tested is used up, whether it matches or not. After a failed search the position is
// at the end, and later searches find nothing until Rewind.
int PrfLines::FindKeyLine(char* line, const char* key) {
    size_t n = std::strlen(key);
    while (next_ < lines_.size()) {
        const std::string& candidate = lines_[next_++];
        if (candidate.compare(0, n, key) == 0 && candidate.size() >= n) {
            std::memcpy(line, candidate.c_str(), candidate.size() + 1);
            return 1;
        }
    }
    line[0] = 0;
    return 0;
}

int PrfLines::FindKeyLineById(char* line, unsigned id) {
    std::string key = Text(id);
    // An empty key would match any line, so it counts as not found.
    if (key.empty()) {
        line[0] = 0;
        return 0;
    }
    return FindKeyLine(line, key.c_str());
}

// Writes the parts in the order in which ReadPrfFile searches within them; moving a header line
// here can make it unreachable for the reader.
std::string PrfFileText(const SystemRecord& system, const char* description) {
    const sysrec::BenchmarkRecord& bm = system.BenchmarkRecord;
    std::string text = Text(IDS_PRF_TARQUEL_PRO_2_0_DATA);

    time_t now = crt::time(nullptr);
    char date[80] = "";
    // When the time cannot be converted, date stays empty and the text goes on without it.
    if (const std::tm* local = crt::localtime(&now))
        std::strftime(date, sizeof date, Text(IDS_PRF_DATE_LINE).c_str(), local);
    text += date;

    text += Text(IDS_PRF_BENCHMARKS) + "\n";
    text += Text(IDS_PRF_DESCRIPTION) + (description ? description : "") + "\n";
    text += Text(IDS_PRF_CPU_TYPE) + std::to_string(system.SystemBoardRecord.cpuType) + "\n";
    text += Text(IDS_PRF_NPU_TYPE) + std::to_string(system.SystemBoardRecord.npuType) + "\n";
    for (int a = 0; a < 2; ++a)
        if (int type = system.VideoAdapterRecord[a].adapterType)
            text += TextInt(IDS_PRF_VIDEO_ADAPTER_TYPE, a) + std::to_string(type) + "\n";
    for (int d = 0; d < 2; ++d) {
        const sysrec::HardDiskRecord& disk = system.HardDiskRecord[d];
        if (!disk.interfaceType) continue;
        // This key is filled with the character code '0' or '1', the adapter keys and section
        // titles with the plain index. ReadPrfFile builds its keys the same way, and both sides
        // must agree.
        text += TextInt(IDS_PRF_HARD_DRIVE_TYPE, '0' + d) + std::to_string(disk.sizeK[0]) + ", " +
                Bounded(disk.dosNames, sizeof disk.dosNames) + "\n";
    }
    text += "\n";

    text += Text(IDS_PRF_MAINBOARD) + "\n";
    // Without valid results the key stands alone, so that a reader can tell "not measured" from a
    // measured 0.
    text += Text(IDS_PRF_CPU_UNITS) + (bm.benchmarkValid ? Value(bm.cpuUnits) : "") + "\n";
    text += Text(IDS_PRF_NPU_UNITS) + (bm.benchmarkValid ? Value(bm.npuUnits) : "") + "\n";

    for (int a = 0; a < 2; ++a) {
        if (!system.VideoAdapterRecord[a].adapterType) continue;
        const sysrec::BenchmarkVideo& v = bm.video[a];
        text += "\n" + TextInt(IDS_PRF_VIDEO, a) + "\n";
        text += Text(IDS_PRF_BIOS) + (v.measured ? Value(v.biosSpeed) : "") + "\n";
        text += Text(IDS_PRF_DIRECT) + (v.measured ? Value(v.directSpeed) : "") + "\n";
    }
    bool lineOpen = false; // the last track seek line still needs its end
    for (int d = 0; d < 2; ++d) {
        if (!system.HardDiskRecord[d].interfaceType) continue;
        const sysrec::BenchmarkDrive& dr = bm.drives[d];
        // The first line feed ends the track seek line of the drive before, which is written
        // without one. For the first drive it gives one more blank line instead.
        text += "\n\n" + TextInt(IDS_PRF_DRIVE, d) + "\n";
        text += Text(IDS_PRF_THROUGHPUT) + (dr.measured ? Value(dr.throughput) : "") + "\n";
        text += Text(IDS_PRF_AVERAGESEEK) + (dr.measured ? Value(dr.averageSeek) : "") + "\n";
        text += Text(IDS_PRF_TRACKSEEK) + (dr.measured ? Value(dr.trackSeek) : "");
        lineOpen = true;
    }
    text += lineOpen ? "\n\n" : "\n";
    return text;
}

int WritePrfFile(const SystemRecord& system, const char* path, const char* description) {
    std::string text = PrfFileText(system, description);
    std::string bytes;
    bytes.reserve(text.size() + 64);
    // The text has bare line feeds; the carriage returns are put in here because the bytes are
    // stored as they are. The 64 extra bytes reserved are a starting size, not a limit.
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return tq::WriteWholeFile(path ? path : "", bytes) ? 0 : -1;
}

int WritePrfFile(const char* path, const char* description) {
    return WritePrfFile(CurrentSystem.record, path, description);
}

// Returns 0 for any file that has bytes, even when no key in it is known. Whether results were
// found is told by benchmarkValid and the measured flags, not by the return value.
int ReadPrfFile(const char* path, PrfRecord* record) {
    std::string bytes;
    if (!ReadBytes(path, &bytes) || bytes.empty()) return -1;
    PrfLines lines(bytes);
    ClearPrfRecord(record);
    char line[256];
    sysrec::BenchmarkRecord& bm = record->benchmark;

    // The header: one forward search, so a missing line also hides the lines after it.
    auto found = [&](UINT id) { return lines.FindKeyLineById(line, id) && line[Text(id).size()]; };
    auto foundKey = [&](const std::string& key) {
        return lines.FindKeyLine(line, key.c_str()) && line[key.size()];
    };
    if (lines.FindKeyLineById(line, IDS_PRF_BENCHMARKS) && found(IDS_PRF_CPU_TYPE)) {
        record->cpuType = LeadingInt(ValueOf(line, Text(IDS_PRF_CPU_TYPE).c_str()));
        if (found(IDS_PRF_NPU_TYPE)) {
            record->npuType = LeadingInt(ValueOf(line, Text(IDS_PRF_NPU_TYPE).c_str()));
            for (int a = 0; a < 2; ++a) {
                std::string key = TextInt(IDS_PRF_VIDEO_ADAPTER_TYPE, a);
                if (foundKey(key)) record->adapterType[a] = LeadingInt(line + key.size());
            }
            for (int d = 0; d < 2; ++d) {
                std::string key = TextInt(IDS_PRF_HARD_DRIVE_TYPE, '0' + d);
                // A drive without a header line is stored with size 0 and letter 0.
                PrfDisk disk = {0, 0};
                if (foundKey(key)) {
                    char* rest = nullptr;
                    long size = std::strtol(line + key.size(), &rest, 10);
                    disk.sizeK = int32_t(size < INT32_MIN   ? INT32_MIN
                                         : size > INT32_MAX ? INT32_MAX
                                                            : size);
                    while (*rest == ' ' || *rest == '\t')
                        ++rest;
                    disk.letter = *rest;
                }
                record->disks[d] = disk;
            }
        }
    }

    // A value key found with a number; the record's doubles are packed, so each is assigned.
    auto value = [&](UINT id, double* out) {
        return found(id) && ParsePrfDecimal(ValueOf(line, Text(id).c_str()), out);
    };
    double x = 0.0;

    // Each part below starts again at the top of the file.
    lines.Rewind();
    // The CPU and NPU units are looked for independently, yet the result is valid only with both.
    // One of them may thus be filled while benchmarkValid is false.
    if (lines.FindKeyLineById(line, IDS_PRF_MAINBOARD)) {
        bool cpu = value(IDS_PRF_CPU_UNITS, &x);
        if (cpu) bm.cpuUnits = x;
        bool npu = value(IDS_PRF_NPU_UNITS, &x);
        if (npu) bm.npuUnits = x;
        bm.benchmarkValid = cpu && npu;
    }
    for (int a = 0; a < 2; ++a) {
        lines.Rewind();
        sysrec::BenchmarkVideo& v = bm.video[a];
        std::string section = TextInt(IDS_PRF_VIDEO, a);
        // The chain stops at the first value that fails. A BIOS speed already read stays in the
        // record, but measured is then false, so the flag must be tested before the speeds are
        // used.
        bool ok = lines.FindKeyLine(line, section.c_str()) && value(IDS_PRF_BIOS, &x);
        if (ok) v.biosSpeed = x;
        ok = ok && value(IDS_PRF_DIRECT, &x);
        if (ok) v.directSpeed = x;
        v.measured = ok;
    }
    for (int d = 0; d < 2; ++d) {
        lines.Rewind();
        sysrec::BenchmarkDrive& dr = bm.drives[d];
        std::string section = TextInt(IDS_PRF_DRIVE, d);
        // An unmeasured drive still has its throughput line, only empty. The search stops on that
        // line and the chain ends, so drive 0 does not pick up the numbers of drive 1.
        bool ok = lines.FindKeyLine(line, section.c_str()) && value(IDS_PRF_THROUGHPUT, &x);
        if (ok) dr.throughput = x;
        ok = ok && value(IDS_PRF_AVERAGESEEK, &x);
        if (ok) dr.averageSeek = x;
        ok = ok && value(IDS_PRF_TRACKSEEK, &x);
        if (ok) dr.trackSeek = x;
        dr.measured = ok;
    }
    return 0;
}

int ReadPrfDescription(const char* path, char* text, int size) {
    std::string bytes;
    // Cleared before the file is opened, so text is a valid string on every failure; with a size
    // of 0 or less it is not touched.
    if (size > 0) text[0] = 0;
    if (!ReadBytes(path, &bytes)) return -1;
    PrfLines lines(bytes);
    char line[256];
    if (!lines.FindKeyLineById(line, IDS_PRF_BENCHMARKS)) return -1;
    std::string key = Text(IDS_PRF_DESCRIPTION);
    if (size > 0 && lines.FindKeyLine(line, key.c_str())) {
        // One byte is kept for the NUL: a size of 128 takes at most 127 characters.
        size_t n = std::min(std::strlen(line + key.size()), size_t(size - 1));
        std::memcpy(text, line + key.size(), n);
        text[n] = 0;
    }
    return 0;
}
