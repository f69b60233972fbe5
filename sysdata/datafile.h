// The collected-data file (.TQD): a fixed header whose directory names up to 60 sections, each
// stored LZSS-compressed somewhere behind it. Every operation opens the file by its DOS path and
// closes it again before returning; nothing is kept between calls.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int DATA_FILE_HEADER_SIZE = 1826;
constexpr int DATA_FILE_HEADER_START_SIZE = 86; // title, signature, revision, sub-revision
constexpr int SECTION_DIRECTORY_SLOTS = 60;
constexpr int SECTION_DIRECTORY_OFFSET = 86;
constexpr uint16_t SECTION_FREE_SLOT = 0;
constexpr uint16_t SECTION_STORED_LZSS = 0x0031; // '1' and a zero byte
constexpr uint32_t SECTION_SIZE_LIMIT = 65536;   // sections are below this size

#pragma pack(push, 1)
struct SectionDirectoryEntry {
    uint16_t sectionId; // SECTION_FREE_SLOT for a slot never used
    uint16_t storageKind;
    uint32_t offset;       // of the first stored byte
    uint32_t expandedSize; // before compression
    uint32_t reserved;
    uint8_t day;     // date stored: 1..31
    uint8_t month;   // 1..12
    uint16_t year;   // full year
    uint8_t weekday; // 0 = Sunday
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t hundredths;
    uint32_t storedSize; // compressed bytes at offset
};

struct DataFileHeader {
    char title[80];    // "Tarquel PRO: Configuration Data File", NUL, 0x1A, zeros
    char signature[4]; // "QDX" and a NUL
    char revision;     // 'E' now; older collectors wrote 'A' to 'D'
    char subRevision;  // '0'
    SectionDirectoryEntry directory[SECTION_DIRECTORY_SLOTS];
};

struct DataFileDate {
    uint8_t day;
    uint8_t month;
    uint16_t year;
    uint8_t weekday;
};

struct DataFileTime {
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t hundredths;
};
#pragma pack(pop)

static_assert(sizeof(SectionDirectoryEntry) == 29);
static_assert(offsetof(SectionDirectoryEntry, storageKind) == 2);
static_assert(offsetof(SectionDirectoryEntry, offset) == 4);
static_assert(offsetof(SectionDirectoryEntry, expandedSize) == 8);
static_assert(offsetof(SectionDirectoryEntry, reserved) == 12);
static_assert(offsetof(SectionDirectoryEntry, day) == 16);
static_assert(offsetof(SectionDirectoryEntry, month) == 17);
static_assert(offsetof(SectionDirectoryEntry, year) == 18);
static_assert(offsetof(SectionDirectoryEntry, weekday) == 20);
static_assert(offsetof(SectionDirectoryEntry, hour) == 21);
static_assert(offsetof(SectionDirectoryEntry, minute) == 22);
static_assert(offsetof(SectionDirectoryEntry, second) == 23);
static_assert(offsetof(SectionDirectoryEntry, hundredths) == 24);
static_assert(offsetof(SectionDirectoryEntry, storedSize) == 25);
static_assert(sizeof(DataFileHeader) == DATA_FILE_HEADER_SIZE);
static_assert(offsetof(DataFileHeader, signature) == 80);
static_assert(offsetof(DataFileHeader, revision) == 84);
static_assert(offsetof(DataFileHeader, subRevision) == 85);
static_assert(offsetof(DataFileHeader, directory) == SECTION_DIRECTORY_OFFSET);
static_assert(sizeof(DataFileDate) == 5);
static_assert(offsetof(DataFileDate, year) == 2);
static_assert(offsetof(DataFileDate, weekday) == 4);
static_assert(sizeof(DataFileTime) == 4);

// The version and collection date of a data file: the date and time section 1 was stored.
struct DataFileInfo {
    uint8_t headerStart[DATA_FILE_HEADER_START_SIZE];
    int16_t majorVersion;
    int16_t minorVersion;
    DataFileDate collectionDate;
    DataFileTime collectionTime;
};

// The slot (0..59) of the first entry with id, copied to entry when given (zero-filled first);
// -1 when the id is absent or the header cannot be read in full.
int FindSection(const char* path, uint16_t id, SectionDirectoryEntry* entry);
// Expands the section into buffer, storing at most min(expanded size, capacity) bytes. 1 also
// for a stream that ends early (the rest of the buffer stays as it was).
int ReadSection(const char* path, uint16_t id, void* buffer, uint32_t capacity);
// Expands the section into a file created or truncated at outputPath.
int ExtractSectionToFile(const char* path, uint16_t id, const char* outputPath);
int StoreBufferAsSection(const char* path, uint16_t id, const void* buffer, uint16_t size);
// Sources of SECTION_SIZE_LIMIT bytes and more are refused before anything is read.
int StoreFileAsSection(const char* path, uint16_t id, const char* sourcePath);
int ReadDataFileInfo(const char* path, DataFileInfo* info);
int ReadHeaderStart(const char* path, void* buffer);    // DATA_FILE_HEADER_START_SIZE bytes
int ReadDataFileHeader(const char* path, void* buffer); // DATA_FILE_HEADER_SIZE bytes

// Creates (or truncates to) an empty container: the header with every slot free.
int CreateDataFile(const char* path, char revision = 'E');
// The bytes of an empty container's header.
void MakeEmptyDataFileHeader(DataFileHeader* header, char revision = 'E');

// ---- Steps of the store ----
// Where stored bytes of storedSize go: appended for a new id, in place when they fit the old
// place, else FindFreeGap. Never beyond the end of the file nor inside the header.
uint32_t PlaceSection(const char* path, uint16_t id, uint32_t storedSize);
// The end of the first section, in offset order, followed by a gap of at least storedSize; the
// place of the section being replaced counts as free. The file's length when the first fit is
// in front of the first section, or when nothing fits.
uint32_t FindFreeGap(const char* path, uint32_t storedSize, uint16_t id);
int WriteDirectoryEntry(const char* path, int slot, const SectionDirectoryEntry& entry);
// The first slot whose id is SECTION_FREE_SLOT; -1 when none or the header cannot be read.
int FindFreeSlot(const char* path);
// 0 when the file cannot be opened.
uint32_t GetFileLength(const char* path);

// ---- Text helpers ----
// The n-th (from 1) token of text separated by any of separators, copied into token (size
// bytes, cut to fit); only the first 255 characters of text take part. 0 when there is none.
int GetToken(const char* text, int n, const char* separators, char* token, size_t size);
// Ascending bubble sort of texts, ignoring case, exchanging the texts themselves (each is a
// buffer of width bytes).
void SortStrings(char* texts, int count, size_t width);
