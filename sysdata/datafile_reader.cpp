/*
 * Reads a container file once and answers section lookups and reads from memory. The constructor
 * fills the byte buffer and header, and later calls only consult them. FindSection scans the
 * directory, and both FindBoundedSection and ReadSection start from its entry. When the file was
 * not held whole, lengths and section data come from the path again.
 */
#include "sysdata/datafile_reader.h"

#include <algorithm>
#include <cstring>

#include "crt/stdio.h"
#include "sysdata/lzss.h"

namespace {

// The largest file a collector writes: the header and every slot's section at its largest.
constexpr size_t kLargestDataFile =
    DATA_FILE_HEADER_SIZE + size_t(SECTION_DIRECTORY_SLOTS) * LzssCompressBound(SECTION_SIZE_LIMIT);

} // namespace

DataFileReader::DataFileReader(const char* path) : path_(path ? path : "") {
    crt::FILE* file = crt::fopen(path_.c_str(), "rb");
    if (!file) return;
    long length = -1;
    if (crt::fseek(file, 0, SEEK_END) == 0) length = crt::ftell(file);
    // Also puts the position back at the start, without which the read below would begin at the
    // end of the file.
    held_ = length >= 0 && size_t(length) <= kLargestDataFile && crt::fseek(file, 0, SEEK_SET) == 0;
    bytes_.resize(held_ ? size_t(length) : size_t(DATA_FILE_HEADER_SIZE));
    if (!held_) crt::fseek(file, 0, SEEK_SET);
    size_t got = crt::fread(bytes_.data(), 1, bytes_.size(), file);
    crt::fclose(file);
    // A short read shrinks the buffer to what arrived; with less than a full header, FindSection
    // then finds nothing.
    bytes_.resize(got);
    headerRead_ = got >= size_t(DATA_FILE_HEADER_SIZE);
    if (headerRead_) std::memcpy(&header_, bytes_.data(), sizeof header_);
}

int DataFileReader::FindSection(uint16_t id, SectionDirectoryEntry* entry) const {
    if (entry) std::memset(entry, 0, sizeof *entry);
    if (!headerRead_) return -1;
    for (int slot = 0; slot < SECTION_DIRECTORY_SLOTS; ++slot) {
        SectionDirectoryEntry found;
        std::memcpy(&found, &header_.directory[slot], sizeof found);
        if (found.sectionId != id) continue;
        if (entry) *entry = found;
        return slot;
    }
    return -1;
}

bool DataFileReader::FindBoundedSection(uint16_t id, uint32_t maxSize,
                                        uint32_t* expandedSize) const {
    SectionDirectoryEntry entry;
    if (FindSection(id, &entry) < 0) return false;
    if (entry.expandedSize > maxSize) return false;
    uint32_t length = held_ ? uint32_t(bytes_.size()) : GetFileLength(path_.c_str());
    // The offset is tested first so that the subtraction cannot wrap: with length 1000 and offset
    // 900, a stored size of 100 passes and 101 fails.
    if (entry.offset >= length || entry.storedSize > length - entry.offset) return false;
    *expandedSize = entry.expandedSize;
    return true;
}

int DataFileReader::ReadSection(uint16_t id, void* buffer, uint32_t capacity) const {
    if (!held_) return ::ReadSection(path_.c_str(), id, buffer, capacity);
    SectionDirectoryEntry entry;
    if (FindSection(id, &entry) < 0) return 0;
    // The stream runs from the section's offset to the end of the file, as a file read does; an
    // offset past the end reads as an empty stream.
    const size_t offset = std::min<size_t>(entry.offset, bytes_.size());
    BitStream stream{};
    stream.outputBase = static_cast<uint8_t*>(buffer);
    // The smaller of the two sizes is the output limit, so a directory entry claiming more than
    // the buffer holds cannot raise it.
    OpenExpandStreamLarge(&stream, bytes_.data() + offset, uint32_t(bytes_.size() - offset),
                          std::min(entry.expandedSize, capacity));
    LzssExpand(&stream);
    FreeBitStream(&stream);
    return 1;
}
