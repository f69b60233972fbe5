// Benchmark files (.prf): one system's benchmark results as key = value text, written from a
// loaded system and read back for Rate Performance and the comparison-system dialog. The keys
// are string-table texts; the reader finds each by scanning forward through the file.
#pragma once

#include "sysdata/system_record.h"

#include <cstdint>
#include <string>
#include <vector>

// A hard disk line of the header: total size and the first drive letter after it.
struct PrfDisk {
    int32_t sizeK;
    char letter;
};

// What the reader fills: the header codes and the benchmark section's results (of the
// BenchmarkRecord, only benchmarkValid, the units, video and drives are filled).
struct PrfRecord {
    int16_t cpuType;
    int16_t npuType;
    int16_t adapterType[2];
    PrfDisk disks[2];
    sysrec::BenchmarkRecord benchmark;
};

// The cleared record: codes 0, adapter codes 13, every result 0 and not present.
void ClearPrfRecord(PrfRecord* record);

// Writes path from system (the current one without it): 0, or -1 when it cannot be written.
int WritePrfFile(const SystemRecord& system, const char* path, const char* description);
int WritePrfFile(const char* path, const char* description);
// The text the writer stores, with "\n" line ends (the file has CR LF).
std::string PrfFileText(const SystemRecord& system, const char* description);

// 0 when the file was read into record; -1 when it cannot be opened or is empty (the record is
// then not touched).
int ReadPrfFile(const char* path, PrfRecord* record);
// 0 when the file has its header line; the description (or "") goes into text, cut to size - 1.
int ReadPrfDescription(const char* path, char* text, int size);

// A benchmark value: blanks, an optional sign, decimal digits with an optional point. What
// follows the number ends it; "inf", "nan", hex and a number that does not fit are refused.
bool ParsePrfDecimal(const char* text, double* value);

// The lines of a file as the reader sees them: line ends removed, a line longer than 255
// characters split into pieces of 255, each a line of its own.
class PrfLines {
public:
    explicit PrfLines(const std::string& bytes);
    // From the current line on, the first whose first characters are key (case-sensitive); line
    // gets it (256 bytes) and the search continues after it. 0 at the end, line emptied.
    int FindKeyLine(char* line, const char* key);
    int FindKeyLineById(char* line, unsigned id);
    void Rewind() { next_ = 0; }
    bool Empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};
