#include "sysdata/datafile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "crt/dos.h"
#include "crt/stdio.h"
#include "crt/string.h"
#include "sysdata/lzss.h"

namespace {

const char kTitle[] = "Tarquel PRO: Configuration Data File";

bool ReadFileStart(const char* path, void* buffer, size_t count) {
    crt::FILE* file = crt::fopen(path, "rb");
    if (!file) return false;
    size_t got = crt::fread(buffer, 1, count, file);
    crt::fclose(file);
    return got == count;
}

bool LoadHeader(const char* path, DataFileHeader* header) {
    uint8_t bytes[DATA_FILE_HEADER_SIZE];
    if (!ReadFileStart(path, bytes, sizeof bytes)) return false;
    std::memcpy(header, bytes, sizeof *header);
    return true;
}

SectionDirectoryEntry EntryAt(const DataFileHeader& header, int slot) {
    SectionDirectoryEntry entry;
    std::memcpy(&entry, &header.directory[slot], sizeof entry);
    return entry;
}

int SlotOf(const DataFileHeader& header, uint16_t id) {
    for (int slot = 0; slot < SECTION_DIRECTORY_SLOTS; ++slot)
        if (EntryAt(header, slot).sectionId == id) return slot;
    return -1;
}

// Writes count bytes at offset of an existing file; false on any failure, a short write or a
// failed close.
bool WriteAt(const char* path, uint32_t offset, const void* bytes, size_t count) {
    crt::FILE* file = crt::fopen(path, "r+b");
    if (!file) return false;
    bool ok = crt::fseek(file, long(offset), SEEK_SET) == 0 &&
              crt::fwrite(bytes, 1, count, file) == count;
    if (crt::fclose(file) != 0) ok = false;
    return ok;
}

// Puts the stored bytes in place and enters them in the directory.
int StoreCompressed(const char* path, uint16_t id, const uint8_t* stored, uint32_t storedSize,
                    uint32_t expandedSize) {
    if (id == SECTION_FREE_SLOT) return 0; // an entry with id 0 would read as a free slot
    DataFileHeader header;
    if (!LoadHeader(path, &header)) return 0;
    int slot = SlotOf(header, id);
    if (slot < 0) slot = SlotOf(header, SECTION_FREE_SLOT);
    if (slot < 0) return 0;

    SectionDirectoryEntry entry{};
    entry.sectionId = id;
    entry.storageKind = SECTION_STORED_LZSS;
    entry.expandedSize = expandedSize;
    entry.reserved = 0;
    entry.storedSize = storedSize;
    crt::_dosdate_t date;
    crt::_dostime_t time;
    crt::GetDosDate(&date);
    crt::GetDosTime(&time);
    entry.day = date.day;
    entry.month = date.month;
    entry.year = uint16_t(date.year);
    entry.weekday = date.dayofweek;
    entry.hour = time.hour;
    entry.minute = time.minute;
    entry.second = time.second;
    entry.hundredths = time.hsecond;
    entry.offset = PlaceSection(path, id, storedSize);

    if (!WriteAt(path, entry.offset, stored, storedSize)) return 0;
    return WriteDirectoryEntry(path, slot, entry);
}

// Compresses size bytes and stores them; the buffer is sized so that any input fits.
int CompressAndStore(const char* path, uint16_t id, const uint8_t* input, uint16_t size) {
    BitStream stream{};
    if (!OpenCompressStream(&stream, input, size)) return 0;
    LzssCompress(&stream);
    uint32_t storedSize = uint32_t(FlushBitStream(&stream));
    int result = 0;
    if (storedSize <= stream.outputCapacity)
        result = StoreCompressed(path, id, stream.outputBase, storedSize, size);
    FreeBitStream(&stream);
    return result;
}

} // namespace

// ---- Reading -----------------------------------------------------------------------------------

int FindSection(const char* path, uint16_t id, SectionDirectoryEntry* entry) {
    if (entry) std::memset(entry, 0, sizeof *entry);
    DataFileHeader header;
    if (!LoadHeader(path, &header)) return -1;
    int slot = SlotOf(header, id);
    if (slot >= 0 && entry) *entry = EntryAt(header, slot);
    return slot;
}

int ReadSection(const char* path, uint16_t id, void* buffer, uint32_t capacity) {
    SectionDirectoryEntry entry;
    if (FindSection(path, id, &entry) < 0) return 0;
    crt::FILE* file = crt::fopen(path, "rb");
    if (!file) return 0;
    // An offset past the end of the file reads as an empty stream.
    if (crt::fseek(file, long(entry.offset), SEEK_SET) == 0) {
        BitStream stream{};
        stream.inputFile = file;
        stream.outputBase = static_cast<uint8_t*>(buffer);
        OpenExpandStreamLarge(&stream, nullptr, 0, std::min(entry.expandedSize, capacity));
        LzssExpand(&stream);
    }
    crt::fclose(file);
    return 1;
}

int ExtractSectionToFile(const char* path, uint16_t id, const char* outputPath) {
    SectionDirectoryEntry entry;
    if (FindSection(path, id, &entry) < 0) return 0;
    crt::FILE* file = crt::fopen(path, "rb");
    if (!file) return 0;
    // No more than the section's expanded size, as ReadSection: a stream without its end token
    // must not run on into the next section. Sections are below the size limit.
    uint32_t capacity = std::min(entry.expandedSize, SECTION_SIZE_LIMIT);
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(capacity ? capacity : 1));
    if (!bytes) {
        crt::fclose(file);
        return 0;
    }
    uint32_t count = 0;
    if (crt::fseek(file, long(entry.offset), SEEK_SET) == 0) {
        BitStream stream{};
        stream.inputFile = file;
        stream.outputBase = bytes;
        OpenExpandStreamLarge(&stream, nullptr, 0, capacity);
        count = std::min(uint32_t(LzssExpand(&stream)), capacity);
    }
    crt::fclose(file);
    crt::FILE* output = crt::fopen(outputPath, "w+b");
    // A copy the disk could not take is not a copy.
    bool written = output && (count == 0 || crt::fwrite(bytes, 1, count, output) == count);
    if (output && crt::fclose(output) != 0) written = false;
    std::free(bytes);
    return written ? 1 : 0;
}

int ReadHeaderStart(const char* path, void* buffer) {
    return ReadFileStart(path, buffer, DATA_FILE_HEADER_START_SIZE) ? 1 : 0;
}

int ReadDataFileHeader(const char* path, void* buffer) {
    return ReadFileStart(path, buffer, DATA_FILE_HEADER_SIZE) ? 1 : 0;
}

int ReadDataFileInfo(const char* path, DataFileInfo* info) {
    uint8_t start[DATA_FILE_HEADER_START_SIZE];
    if (!ReadHeaderStart(path, start)) return 0;
    SectionDirectoryEntry entry;
    if (FindSection(path, 1, &entry) < 0) return 0;
    std::memcpy(info->headerStart, start, sizeof start);
    uint8_t revision = start[offsetof(DataFileHeader, revision)];
    switch (revision) {
    case 'A':
        info->majorVersion = 0, info->minorVersion = 8;
        break;
    case 'B':
        info->majorVersion = 0, info->minorVersion = 9;
        break;
    case 'C':
        info->majorVersion = 1, info->minorVersion = 0;
        break;
    default:
        info->majorVersion = 1, info->minorVersion = int16_t(revision - 67);
    }
    info->collectionDate = {entry.day, entry.month, entry.year, entry.weekday};
    info->collectionTime = {entry.hour, entry.minute, entry.second, entry.hundredths};
    return 1;
}

// ---- Creating ----------------------------------------------------------------------------------

void MakeEmptyDataFileHeader(DataFileHeader* header, char revision) {
    std::memset(header, 0, sizeof *header);
    std::memcpy(header->title, kTitle, sizeof kTitle); // with its NUL
    header->title[sizeof kTitle] = 0x1A;
    std::memcpy(header->signature, "QDX", 4);
    header->revision = revision;
    header->subRevision = '0';
}

int CreateDataFile(const char* path, char revision) {
    DataFileHeader header;
    MakeEmptyDataFileHeader(&header, revision);
    uint8_t bytes[DATA_FILE_HEADER_SIZE];
    std::memcpy(bytes, &header, sizeof bytes);
    crt::FILE* file = crt::fopen(path, "wb");
    if (!file) return 0;
    bool ok = crt::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    if (crt::fclose(file) != 0) ok = false;
    return ok ? 1 : 0;
}

// ---- Storing -----------------------------------------------------------------------------------

int StoreBufferAsSection(const char* path, uint16_t id, const void* buffer, uint16_t size) {
    return CompressAndStore(path, id, static_cast<const uint8_t*>(buffer), size);
}

int StoreFileAsSection(const char* path, uint16_t id, const char* sourcePath) {
    if (GetFileLength(sourcePath) >= SECTION_SIZE_LIMIT) return 0;
    crt::FILE* source = crt::fopen(sourcePath, "rb");
    if (!source) return 0;
    // The whole source, and one byte more to notice a file that grew meanwhile.
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(SECTION_SIZE_LIMIT));
    size_t size = bytes ? crt::fread(bytes, 1, SECTION_SIZE_LIMIT, source) : SECTION_SIZE_LIMIT;
    bool failed = bytes ? crt::ferror(source) != 0 : true;
    crt::fclose(source);
    int result = 0;
    if (!failed && size < SECTION_SIZE_LIMIT)
        result = CompressAndStore(path, id, bytes, uint16_t(size));
    std::free(bytes);
    return result;
}

uint32_t GetFileLength(const char* path) {
    crt::FILE* file = crt::fopen(path, "rb");
    if (!file) return 0;
    long length = 0;
    if (crt::fseek(file, 0, SEEK_END) == 0) length = crt::ftell(file);
    crt::fclose(file);
    return length > 0 ? uint32_t(std::min<long>(length, UINT32_MAX)) : 0;
}

int FindFreeSlot(const char* path) {
    return FindSection(path, SECTION_FREE_SLOT, nullptr);
}

int WriteDirectoryEntry(const char* path, int slot, const SectionDirectoryEntry& entry) {
    if (slot < 0 || slot >= SECTION_DIRECTORY_SLOTS) return 0;
    uint8_t bytes[sizeof entry];
    std::memcpy(bytes, &entry, sizeof bytes);
    return WriteAt(path, uint32_t(SECTION_DIRECTORY_OFFSET + 29 * slot), bytes, sizeof bytes) ? 1
                                                                                              : 0;
}

uint32_t PlaceSection(const char* path, uint16_t id, uint32_t storedSize) {
    uint32_t length = GetFileLength(path);
    SectionDirectoryEntry old;
    uint32_t offset;
    if (FindSection(path, id, &old) < 0)
        offset = length;
    else if (storedSize <= old.storedSize)
        offset = old.offset;
    else
        offset = FindFreeGap(path, storedSize, id);
    // A directory that claims places past the end or inside the header is not followed there.
    if (offset > length || offset < uint32_t(DATA_FILE_HEADER_SIZE)) offset = length;
    return offset;
}

uint32_t FindFreeGap(const char* path, uint32_t storedSize, uint16_t id) {
    uint32_t length = GetFileLength(path);
    DataFileHeader header;
    if (!LoadHeader(path, &header)) return length;
    struct Span {
        int64_t offset;
        int slot;
        int64_t size;
    };
    Span spans[SECTION_DIRECTORY_SLOTS];
    int replaced = SlotOf(header, id);
    for (int slot = 0; slot < SECTION_DIRECTORY_SLOTS; ++slot) {
        SectionDirectoryEntry e = EntryAt(header, slot);
        if (slot == replaced)
            spans[slot] = {0, slot, 0}; // its old place counts as free
        else
            spans[slot] = {e.offset, slot, e.storedSize};
    }
    // By offset, then slot number, as numbers (the order of right-aligned decimal texts).
    std::sort(spans, spans + SECTION_DIRECTORY_SLOTS, [](const Span& a, const Span& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.slot < b.slot;
    });
    // Each gap is measured from the furthest end seen so far: a span inside an earlier one
    // (entries that overlap) does not open a gap inside that section.
    int64_t result = length;
    int64_t end = spans[0].offset + spans[0].size;
    for (int k = 1; k < SECTION_DIRECTORY_SLOTS; ++k) {
        if (spans[k].offset - end >= int64_t(storedSize)) {
            result = end;
            break;
        }
        end = std::max(end, spans[k].offset + spans[k].size);
    }
    // The first fit in front of the first section (the span of the header) means the end.
    if (result == 0) result = length;
    return uint32_t(std::min<int64_t>(result, UINT32_MAX));
}

// ---- Text helpers ------------------------------------------------------------------------------

int GetToken(const char* text, int n, const char* separators, char* token, size_t size) {
    if (size) token[0] = 0;
    size_t limit = strnlen(text, 255);
    size_t i = 0;
    for (int index = 1; i <= limit; ++index) {
        size_t start = i;
        while (i < limit && !std::strchr(separators, text[i]))
            ++i;
        if (index == n) {
            if (size == 0) return 1;
            size_t count = std::min(i - start, size - 1);
            std::memcpy(token, text + start, count);
            token[count] = 0;
            return 1;
        }
        if (i >= limit) break;
        ++i; // past the separator
    }
    return 0;
}

void SortStrings(char* texts, int count, size_t width) {
    char* swap = static_cast<char*>(std::malloc(width ? width : 1));
    if (!swap) return;
    for (int i = 1; i < count; ++i) {
        for (int j = count - 1; j >= i; --j) {
            char* a = texts + size_t(j - 1) * width;
            char* b = texts + size_t(j) * width;
            if (crt::stricmp(a, b) > 0) {
                std::memcpy(swap, a, width);
                std::memcpy(a, b, width);
                std::memcpy(b, swap, width);
            }
        }
    }
    std::free(swap);
}
