// One data file as a load reads it: opened once, its header and directory held, and each section
// expanded from the file's bytes in memory. Its answers are those of the container's
// single-section operations (FindSection, ReadSection) on the file as it was when read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sysdata/datafile.h"

class DataFileReader {
public:
    // Reads the file whole; a file larger than any data file can be keeps only its header, and
    // its sections are then read from the file one at a time.
    explicit DataFileReader(const char* path);
    DataFileReader(const DataFileReader&) = delete;
    DataFileReader& operator=(const DataFileReader&) = delete;

    // True when the file's container header could be read in full.
    bool HeaderReadable() const { return headerRead_; }
    // As FindSection: the slot of the first entry with id (its entry copied when wanted), or -1.
    int FindSection(uint16_t id, SectionDirectoryEntry* entry) const;
    // Where a present section lies, for outside input: false when it is absent, claims more than
    // maxSize bytes, or its stored bytes lie outside the file.
    bool FindBoundedSection(uint16_t id, uint32_t maxSize, uint32_t* expandedSize) const;
    // As ReadSection: expands at most min(expanded size, capacity) bytes into buffer.
    int ReadSection(uint16_t id, void* buffer, uint32_t capacity) const;

private:
    std::string path_;
    DataFileHeader header_{};
    bool headerRead_ = false;
    bool held_ = false; // bytes_ holds the whole file
    std::vector<uint8_t> bytes_;
};
