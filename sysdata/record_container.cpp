/*
 * Looks up a section's directory entry and accepts it only if its size and place fit.
 */
#include "sysdata/record_container.h"

#include "sysdata/datafile.h"

bool FindBoundedSection(const char* path, int id, uint32_t maxSize, uint32_t* expandedSize) {
    SectionDirectoryEntry entry;
    if (FindSection(path, id, &entry) < 0) return false;
    if (entry.expandedSize > maxSize) return false;
    uint32_t length = GetFileLength(path);
    // Testing the offset first keeps the unsigned subtraction from wrapping below zero.
    if (entry.offset >= length || entry.storedSize > length - entry.offset) return false;
    *expandedSize = entry.expandedSize;
    return true;
}

bool DataFileHeaderReadable(const char* path) {
    uint8_t header[1826];
    return ReadDataFileHeader(path, header) == 1;
}
