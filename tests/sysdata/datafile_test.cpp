/*
 * Tests the data file container: creating it, placing, replacing and reading sections, the clock
 * stamp and version fields, and the text helpers. Files come about in two ways: through
 * CreateDataFile and the store calls, or byte by byte through RawFile, which can hold directories
 * the store calls would not write. Literals gives inputs whose stored size is known beforehand, so
 * offsets and file lengths can be checked as exact numbers. Each test makes its own temporary
 * machine before it touches a DOS path.
 */
#include "sysdata/datafile.h"

#include "sysdata/lzss.h"
#include "data_file_builder.h"
#include "temp_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using tqtest::ReadDosBytes;
using tqtest::WriteDosBytes;

const char kPath[] = "C:\\T.TQD";

// The value of a packed record field: the test macros take references, which such fields cannot
// give.
template <class T> T Copy(T value) {
    return value;
}

// n bytes in which no two-byte string repeats: the codec stores them as n literals, so the
// stored size is ceil((9n + 13) / 8).
Bytes Literals(size_t n, uint8_t seed) {
    // One flag for each pair of neighbouring bytes, at first * 256 + second. From seed 0 the
    // output runs 0, 255, 255, 254, 255, 253: each step takes the highest successor not yet used
    // after the last byte.
    std::vector<bool> used(65536);
    Bytes out;
    uint8_t last = seed;
    out.push_back(last);
    while (out.size() < n) {
        int c = 255;
        // Ends at 0 or above only while the last byte still has an unused successor among its 256.
        while (used[last * 256 + c])
            --c;
        used[last * 256 + c] = true;
        last = uint8_t(c);
        out.push_back(last);
    }
    // Matters for n = 0, where the seed byte is already in the output.
    out.resize(n);
    return out;
}

Bytes Random(size_t n, uint32_t seed) {
    // mt19937 gives the same sequence for a seed on every platform, so a failure repeats with the
    // same bytes.
    std::mt19937 random(seed);
    Bytes out(n);
    for (auto& b : out)
        b = uint8_t(random());
    return out;
}

// What the codec makes of the input, as a reference for stored sizes and as the stream RawFile
// plants. The size is passed as 16 bits, so an input may have at most 65535 bytes.
Bytes Packed(const Bytes& in) {
    BitStream s{};
    OpenCompressStream(&s, in.data(), uint16_t(in.size()));
    LzssCompress(&s);
    // The flush gives the number of output bytes, and they are copied out before FreeBitStream
    // ends the stream's hold on them.
    int32_t n = FlushBitStream(&s);
    Bytes out(s.outputBase, s.outputBase + n);
    FreeBitStream(&s);
    return out;
}

// A failed read gives an empty vector. A capacity above the section's size would leave zeros at
// the end, so callers pass the exact size they expect.
Bytes ReadBack(const char* path, uint16_t id, uint32_t capacity) {
    Bytes out(capacity);
    if (!ReadSection(path, id, out.data(), capacity)) return {};
    return out;
}

// A data file laid out by hand: the empty header, then entries and bytes where a test wants them.
struct RawFile {
    Bytes bytes;
    RawFile() : bytes(DATA_FILE_HEADER_SIZE) {
        DataFileHeader header;
        MakeEmptyDataFileHeader(&header);
        std::memcpy(bytes.data(), &header, sizeof header);
    }
    // Writes the directory entry alone: the file does not grow and nothing checks the numbers,
    // which lets a test claim places past the end. The date and time stay zero. The slot must be
    // below SECTION_DIRECTORY_SLOTS, or the copy runs past the directory.
    void Entry(int slot, uint16_t id, uint32_t offset, uint32_t expanded, uint32_t stored) {
        SectionDirectoryEntry e{};
        e.sectionId = id;
        e.storageKind = SECTION_STORED_LZSS;
        e.offset = offset;
        e.expandedSize = expanded;
        e.storedSize = stored;
        std::memcpy(bytes.data() + SECTION_DIRECTORY_OFFSET + 29 * slot, &e, sizeof e);
    }
    // A section's stream at offset, with its entry.
    void Section(int slot, uint16_t id, uint32_t offset, const Bytes& data) {
        Bytes packed = Packed(data);
        // Grows the file only when the stream ends past it, filling any space between with zeros,
        // so sections can be laid down in any order. A later stream overwrites an earlier one
        // where they overlap.
        if (bytes.size() < offset + packed.size()) bytes.resize(offset + packed.size());
        std::memcpy(bytes.data() + offset, packed.data(), packed.size());
        Entry(slot, id, offset, uint32_t(data.size()), uint32_t(packed.size()));
    }
    bool Write(const char* path) const { return WriteDosBytes(path, bytes); }
};

TEST(DataFile, NewContainerIsTheBareHeader) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    Bytes file = ReadDosBytes(kPath);
    ASSERT_EQ(file.size(), size_t(DATA_FILE_HEADER_SIZE));
    const char title[] = "Tarquel PRO: Configuration Data File";
    // sizeof counts the terminating NUL, so the 0x1A checked next comes right after that NUL.
    EXPECT_EQ(std::memcmp(file.data(), title, sizeof title), 0);
    EXPECT_EQ(file[sizeof title], 0x1A);
    // Bytes 80 to 85, the last before the directory at 86. The 'E' falls on byte 84, the revision
    // letter that ReadDataFileInfo turns into a version.
    EXPECT_EQ(std::memcmp(file.data() + 80, "QDX\0E0", 6), 0);
    for (size_t i = SECTION_DIRECTORY_OFFSET; i < file.size(); ++i)
        ASSERT_EQ(file[i], 0) << i;
    EXPECT_EQ(FindFreeSlot(kPath), 0);
    EXPECT_EQ(FindSection(kPath, 1, nullptr), -1);
    // Id 0 marks a free slot: storing it would lose the data in a slot that reads as free.
    EXPECT_EQ(StoreBufferAsSection(kPath, 0, "x", 1), 0);
    EXPECT_EQ(ReadDosBytes(kPath), file);
}

// Each row stores one section and says where it went; after every row each stored section
// reads back as last stored.
TEST(DataFile, PlacementOfStores) {
    struct Row {
        const char* what;
        uint16_t id;
        size_t size; // of a literal-only input
        uint32_t wantStored, wantOffset;
        int wantSlot;
        uint32_t wantLength;
    };
    // Sizes follow from the literal formula: 100 bytes give 913 bits, stored as 115 bytes, so the
    // first section takes 1826 up to 1941. When a section outgrows its place, its own entry is
    // left out of the search and only space between two others counts as a gap. In row 5 the bytes
    // after 1952 are therefore no gap, since nothing else follows id 2. In row 6 id 3 has moved to
    // 4308, and 1952 up to 4308 holds the 2196 needed.
    const Row rows[] = {
        {"a new id appends, first free slot", 1, 100, 115, 1826, 0, 1941},
        {"another new id appends", 2, 2000, 2252, 1941, 1, 4193},
        {"and a third", 3, 100, 115, 4193, 2, 4308},
        {"fewer stored bytes reuse the place and slot", 2, 8, 11, 1941, 1, 4308},
        {"no gap between sections fits: the end", 3, 1900, 2140, 4308, 2, 6448},
        {"the first gap that fits, in offset order", 1, 1950, 2196, 1952, 0, 6448},
        {"a gap that takes in the old place", 1, 2060, 2320, 1952, 0, 6448},
        {"fits in front of the first section: the end", 2, 1600, 1802, 6448, 1, 8250},
        {"the same size again stays", 2, 1600, 1802, 6448, 1, 8250},
        {"a gap of exactly the size needed", 3, 1932, 2176, 4272, 2, 8250},
    };
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    // Indexed by section id, so element 0 stays unused; an empty element means that id is not
    // stored yet.
    std::vector<Bytes> current(4);
    uint8_t seed = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A new seed for each row gives each store different contents, so stale bytes would not
        // pass for the new ones.
        Bytes data = Literals(r.size, seed++);
        ASSERT_EQ(StoreBufferAsSection(kPath, r.id, data.data(), uint16_t(data.size())), 1);
        current[r.id] = data;
        SectionDirectoryEntry e;
        EXPECT_EQ(FindSection(kPath, r.id, &e), r.wantSlot);
        EXPECT_EQ(Copy(e.storedSize), r.wantStored);
        EXPECT_EQ(Copy(e.offset), r.wantOffset);
        EXPECT_EQ(Copy(e.expandedSize), r.size);
        EXPECT_EQ(Copy(e.storageKind), SECTION_STORED_LZSS);
        EXPECT_EQ(GetFileLength(kPath), r.wantLength);
        // Reading back all the ids, not just the one stored, catches a store that lands on a
        // neighbour.
        for (uint16_t id = 1; id <= 3; ++id) {
            if (!current[id].empty()) {
                EXPECT_EQ(ReadBack(kPath, id, uint32_t(current[id].size())), current[id]) << id;
            }
        }
    }
}

TEST(DataFile, FullDirectoryRefusesANewIdAndChangesNothing) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    // Fills the slots from 0 upward, so id n sits in slot n - 1, as the check on id 7 in slot 6
    // relies on. Each section holds the two bytes of its own id.
    for (uint16_t id = 1; id <= SECTION_DIRECTORY_SLOTS; ++id)
        ASSERT_EQ(StoreBufferAsSection(kPath, id, &id, 2), 1);
    EXPECT_EQ(FindFreeSlot(kPath), -1);
    const Bytes before = ReadDosBytes(kPath);
    const char data[] = "new";
    EXPECT_EQ(StoreBufferAsSection(kPath, 61, data, 3), 0);
    EXPECT_EQ(ReadDosBytes(kPath), before);
    // Replacing a section still works, in its own slot.
    EXPECT_EQ(StoreBufferAsSection(kPath, 7, data, 3), 1);
    EXPECT_EQ(FindSection(kPath, 7, nullptr), 6);
    EXPECT_EQ(ReadBack(kPath, 7, 3), Bytes(data, data + 3));
}

// What the store's buffer sizing must allow: the empty and one-byte inputs, and incompressible
// inputs up to the largest size.
TEST(DataFile, StoresEveryInputSize) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    const Bytes inputs[] = {{}, {'x'}, Random(511, 1), Random(512, 2), Random(65535, 3)};
    uint16_t id = 1;
    for (const Bytes& in : inputs) {
        SCOPED_TRACE(in.size());
        // The empty input may pass a null pointer here, as data() of an empty vector is allowed to
        // be null.
        ASSERT_EQ(StoreBufferAsSection(kPath, id, in.data(), uint16_t(in.size())), 1);
        SectionDirectoryEntry e;
        ASSERT_GE(FindSection(kPath, id, &e), 0);
        EXPECT_EQ(Copy(e.storedSize), Packed(in).size());
        // One byte more than the section holds, and the capacity passed includes it: the read has
        // to stop at the expanded size, leaving the 0xEE.
        Bytes out(in.size() + 1, 0xEE);
        EXPECT_EQ(ReadSection(kPath, id, out.data(), uint32_t(out.size())), 1);
        EXPECT_EQ(Bytes(out.begin(), out.end() - 1), in);
        EXPECT_EQ(out.back(), 0xEE);
        ++id;
    }
}

TEST(DataFile, StoreFileAsSection) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    // 65535 bytes is the most a section takes; the file of 65536 below must be refused, not cut or
    // wrapped to 0.
    Bytes largest = Random(65535, 4);
    ASSERT_TRUE(WriteDosBytes("C:\\BIG.DAT", largest));
    ASSERT_TRUE(WriteDosBytes("C:\\TOOBIG.DAT", Random(65536, 5)));
    EXPECT_EQ(StoreFileAsSection(kPath, 54, "C:\\BIG.DAT"), 1);
    EXPECT_EQ(ReadBack(kPath, 54, 65535), largest);
    const Bytes before = ReadDosBytes(kPath);
    EXPECT_EQ(StoreFileAsSection(kPath, 55, "C:\\TOOBIG.DAT"), 0);
    EXPECT_EQ(StoreFileAsSection(kPath, 55, "C:\\MISSING.DAT"), 0);
    EXPECT_EQ(StoreFileAsSection("C:\\NOFILE.TQD", 55, "C:\\BIG.DAT"), 0);
    // None of the three refused stores above may have changed the container, not even by an entry
    // without data.
    EXPECT_EQ(ReadDosBytes(kPath), before);

    EXPECT_EQ(ExtractSectionToFile(kPath, 54, "C:\\OUT.INI"), 1);
    EXPECT_EQ(ReadDosBytes("C:\\OUT.INI"), largest);
    // A section that is not there must not leave an empty output file behind.
    EXPECT_EQ(ExtractSectionToFile(kPath, 55, "C:\\OUT2.INI"), 0);
    EXPECT_FALSE(m.DosFileExists("C:\\OUT2.INI"));
    EXPECT_EQ(ExtractSectionToFile(kPath, 54, "C:\\NODIR\\OUT.INI"), 0);
}

TEST(DataFile, StoresTakeTheClock) {
    TempMachine m(TempMachine::Layout::Drives);
    tq::ClockTime t;
    t.year = 1993, t.month = 8, t.day = 3, t.hour = 14, t.minute = 5, t.second = 9;
    t.hundredths = 27;
    // Set before the store, which stamps the entry from this clock. The test gives no weekday; the
    // 2 expected below fits the date, counting from Sunday as 0.
    tq::SetClock(t);
    ASSERT_EQ(CreateDataFile(kPath), 1);
    ASSERT_EQ(StoreBufferAsSection(kPath, 1, "user", 4), 1);
    SectionDirectoryEntry e;
    ASSERT_EQ(FindSection(kPath, 1, &e), 0);
    EXPECT_EQ(Copy(e.day), 3);
    EXPECT_EQ(Copy(e.month), 8);
    EXPECT_EQ(Copy(e.year), 1993);
    EXPECT_EQ(Copy(e.weekday), 2); // a Tuesday
    EXPECT_EQ(Copy(e.hour), 14);
    EXPECT_EQ(Copy(e.minute), 5);
    EXPECT_EQ(Copy(e.second), 9);
    EXPECT_EQ(Copy(e.hundredths), 27);
    EXPECT_EQ(Copy(e.reserved), 0u);
}

TEST(DataFile, ReadDataFileInfo) {
    struct Case {
        char revision;
        int16_t major, minor;
    };
    // 'A' and 'B' stand for 0.8 and 0.9; any other letter gives major 1 and its distance from 'C'
    // as minor. 'F' gives 1.3, and '0', code 48 against 67, gives -19: the value is not limited to
    // known letters.
    const Case cases[] = {{'A', 0, 8}, {'B', 0, 9}, {'C', 1, 0},  {'D', 1, 1},
                          {'E', 1, 2}, {'F', 1, 3}, {'0', 1, -19}};
    TempMachine m(TempMachine::Layout::Drives);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revision);
        RawFile f;
        f.bytes[84] = uint8_t(c.revision);
        // Section 1 supplies the collection date, and slot 4 shows it is found by id, not by
        // position. This must come before the bytes below, because writing the entry clears its
        // date and time.
        f.Section(4, 1, 1826, Bytes(84, 1));
        // Slot 4 starts at 86 + 29 * 4 = 202, so the day is at 218. The year is stored low byte
        // first: C9 07 is 0x07C9 = 1993.
        f.bytes[86 + 29 * 4 + 16] = 3;    // day
        f.bytes[86 + 29 * 4 + 17] = 8;    // month
        f.bytes[86 + 29 * 4 + 18] = 0xC9; // 1993
        f.bytes[86 + 29 * 4 + 19] = 0x07;
        f.bytes[86 + 29 * 4 + 20] = 2;  // weekday
        f.bytes[86 + 29 * 4 + 21] = 14; // 14:05:30.50
        f.bytes[86 + 29 * 4 + 22] = 5;
        f.bytes[86 + 29 * 4 + 23] = 30;
        f.bytes[86 + 29 * 4 + 24] = 50;
        ASSERT_TRUE(f.Write(kPath));
        DataFileInfo info{};
        ASSERT_EQ(ReadDataFileInfo(kPath, &info), 1);
        EXPECT_EQ(Copy(info.majorVersion), c.major);
        EXPECT_EQ(Copy(info.minorVersion), c.minor);
        EXPECT_EQ(std::memcmp(info.headerStart, f.bytes.data(), 86), 0);
        EXPECT_EQ(Copy(info.collectionDate.day), 3);
        EXPECT_EQ(Copy(info.collectionDate.month), 8);
        EXPECT_EQ(Copy(info.collectionDate.year), 1993);
        EXPECT_EQ(Copy(info.collectionDate.weekday), 2);
        EXPECT_EQ(Copy(info.collectionTime.hour), 14);
        EXPECT_EQ(Copy(info.collectionTime.minute), 5);
        EXPECT_EQ(Copy(info.collectionTime.second), 30);
        EXPECT_EQ(Copy(info.collectionTime.hundredths), 50);
    }
    // A sound container without section 1 has no collection date to give, so the call fails just
    // as for a missing file.
    RawFile noUser;
    noUser.Section(0, 2, 1826, Bytes(10, 1));
    ASSERT_TRUE(noUser.Write(kPath));
    DataFileInfo info{};
    EXPECT_EQ(ReadDataFileInfo(kPath, &info), 0);
    EXPECT_EQ(ReadDataFileInfo("C:\\MISSING.TQD", &info), 0);
}

TEST(DataFile, HeaderReads) {
    TempMachine m(TempMachine::Layout::Drives);
    RawFile f;
    f.Section(0, 1, 1826, Bytes(10, 1));
    ASSERT_TRUE(f.Write(kPath));
    uint8_t header[DATA_FILE_HEADER_SIZE];
    EXPECT_EQ(ReadDataFileHeader(kPath, header), 1);
    EXPECT_EQ(std::memcmp(header, f.bytes.data(), sizeof header), 0);
    uint8_t start[DATA_FILE_HEADER_START_SIZE];
    EXPECT_EQ(ReadHeaderStart(kPath, start), 1);
    EXPECT_EQ(std::memcmp(start, f.bytes.data(), sizeof start), 0);

    // Shorter than the header: nothing is a container, though the start is still there.
    ASSERT_TRUE(WriteDosBytes(kPath, Bytes(f.bytes.begin(), f.bytes.begin() + 1825)));
    // The file is 1825 bytes long, one short of the header, and the calls that need the directory
    // refuse it. The start needs only its first 86 bytes, so it is still read here, but not from
    // the 85 bytes at the end of the test.
    EXPECT_EQ(ReadDataFileHeader(kPath, header), 0);
    EXPECT_EQ(ReadHeaderStart(kPath, start), 1);
    EXPECT_EQ(FindSection(kPath, SECTION_FREE_SLOT, nullptr), -1);
    EXPECT_EQ(FindFreeSlot(kPath), -1);
    uint8_t buffer[16];
    EXPECT_EQ(ReadSection(kPath, 1, buffer, sizeof buffer), 0);
    // A store does not mend a short header; it refuses the file.
    EXPECT_EQ(StoreBufferAsSection(kPath, 1, buffer, sizeof buffer), 0);
    ASSERT_TRUE(WriteDosBytes(kPath, Bytes(85)));
    EXPECT_EQ(ReadHeaderStart(kPath, start), 0);
}

TEST(DataFile, FindSectionTakesTheLowerSlot) {
    TempMachine m(TempMachine::Layout::Drives);
    RawFile f;
    // The section in the higher slot is written first and lies earlier in the file, so neither
    // writing order nor offset can pass for slot order.
    f.Section(9, 7, 1826, Bytes(20, 'b'));
    f.Section(3, 7, 2000, Bytes(20, 'a'));
    ASSERT_TRUE(f.Write(kPath));
    SectionDirectoryEntry e;
    std::memset(&e, 0xFF, sizeof e);
    EXPECT_EQ(FindSection(kPath, 7, &e), 3);
    EXPECT_EQ(Copy(e.offset), 2000u);
    EXPECT_EQ(ReadBack(kPath, 7, 20), Bytes(20, 'a'));
    // Filled again so that the all-zero entry after a miss is known to come from FindSection.
    std::memset(&e, 0xFF, sizeof e);
    EXPECT_EQ(FindSection(kPath, 8, &e), -1);
    const SectionDirectoryEntry zero{};
    EXPECT_EQ(std::memcmp(&e, &zero, sizeof e), 0);
    // A store replaces the lower one.
    ASSERT_EQ(StoreBufferAsSection(kPath, 7, "c", 1), 1);
    EXPECT_EQ(FindSection(kPath, 7, &e), 3);
    EXPECT_EQ(ReadBack(kPath, 7, 1), Bytes(1, 'c'));
}

TEST(DataFile, ReadSectionStoresNoMoreThanItsBound) {
    TempMachine m(TempMachine::Layout::Drives);
    const Bytes data = Random(1000, 6);
    RawFile f;
    f.Section(0, 1, 1826, data);
    f.Section(1, 2, 4000, data);
    // Has to follow Section, which writes the same entry. The stored size of 0 does not limit the
    // read: 300 bytes are still expected from this stream.
    f.Entry(1, 2, 4000, 300, 0); // the directory claims less than the stream holds
    ASSERT_TRUE(f.Write(kPath));
    struct Case {
        uint16_t id;
        uint32_t capacity, wantStored;
    };
    // The bytes written are the least of the capacity, the expanded size and what the stream
    // yields: 100 of 1000 for a small buffer, 1000 for one of 2000, 300 where the entry says so. A
    // shortened read still returns 1.
    for (const Case& c : {Case{1, 100, 100}, Case{1, 1000, 1000}, Case{1, 2000, 1000},
                          Case{2, 2000, 300}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.capacity);
        Bytes out(2100, 0xEE);
        EXPECT_EQ(ReadSection(kPath, c.id, out.data(), c.capacity), 1);
        EXPECT_TRUE(std::equal(data.begin(), data.begin() + c.wantStored, out.begin()));
        for (size_t k = c.wantStored; k < out.size(); ++k)
            ASSERT_EQ(out[k], 0xEE) << k;
    }
}

// Directories that lie: nothing is read or written outside the buffer or past the end of the
// file, the calls end, and stores still land inside the file.
TEST(DataFile, HostileDirectories) {
    TempMachine m(TempMachine::Layout::Drives);
    const Bytes data = Literals(50, 9);
    const Bytes packed = Packed(data);
    RawFile f;
    f.Section(0, 1, 1826, data);
    // Taken before the bad entries, which do not change the length: 1826 + 58 = 1884, so the
    // stream at end - 5 has five bytes left.
    uint32_t end = uint32_t(f.bytes.size());
    f.Entry(1, 2, 0xFFFFFFF0u, 0xFFFFFFFFu, 0xFFFFFFFFu); // far past the end, huge sizes
    f.Entry(2, 3, end - 5, 0xFFFFFFFFu, 40);              // a stream cut off by the end
    f.Entry(3, 4, 10, 64, 3);                             // inside the header
    ASSERT_TRUE(f.Write(kPath));

    Bytes out(64, 0xEE);
    // Data that lies wholly past the end still reads as success, with nothing written. A caller
    // cannot tell from the 1 alone that bytes arrived.
    EXPECT_EQ(ReadSection(kPath, 2, out.data(), 64), 1);
    EXPECT_EQ(out, Bytes(64, 0xEE));
    EXPECT_EQ(ReadSection(kPath, 3, out.data(), 64), 1);
    EXPECT_EQ(ExtractSectionToFile(kPath, 2, "C:\\X.OUT"), 1);
    EXPECT_EQ(ReadDosBytes("C:\\X.OUT"), Bytes());
    EXPECT_EQ(ReadSection(kPath, 4, out.data(), 64), 1);

    // In place would mean past the end or into the header: both go to the end instead.
    for (uint16_t id : {2, 4}) {
        SCOPED_TRACE(id);
        // Taken anew for each id, since the store before it has made the file longer.
        uint32_t length = GetFileLength(kPath);
        // Id 2 claims 0xFFFFFFFF stored bytes, so a test of size alone would find room in its old
        // place; its offset has to be checked against the file as well.
        ASSERT_EQ(StoreBufferAsSection(kPath, id, data.data(), 2), 1);
        SectionDirectoryEntry e;
        FindSection(kPath, id, &e);
        EXPECT_EQ(Copy(e.offset), length);
        EXPECT_EQ(GetFileLength(kPath), length + e.storedSize);
        EXPECT_EQ(ReadBack(kPath, id, 2), Bytes(data.begin(), data.begin() + 2));
    }
    EXPECT_EQ(ReadBack(kPath, 1, 50), data);
    EXPECT_EQ(packed.size(), 58u);
}

// Entries that overlap: a section inside another opens no gap in the middle of the outer one.
TEST(DataFile, OverlappingEntriesOpenNoGap) {
    TempMachine m(TempMachine::Layout::Drives);
    const Bytes outer = Literals(6000, 1), grown = Literals(2600, 2);
    RawFile f;
    f.Section(0, 1, 1826, outer); // 1826 up to 8604
    f.Entry(1, 2, 2000, 10, 100); // inside the first
    f.Section(2, 3, 9000, Bytes(10, 'y'));
    f.Section(3, 4, 9100, Bytes(10, 'z'));
    ASSERT_TRUE(f.Write(kPath));
    const uint32_t length = GetFileLength(kPath);
    // The last argument is the id whose own entry is left out. Measured from the end of the inner
    // entry, 2100, up to 9000 there would seem to be 6900 free bytes, but they lie mostly in the
    // outer section. The space really free before 9000 is under 500 bytes, so the answer is the
    // end of the file.
    EXPECT_EQ(FindFreeGap(kPath, 3000, 4), length);
    ASSERT_EQ(StoreBufferAsSection(kPath, 4, grown.data(), uint16_t(grown.size())), 1);
    SectionDirectoryEntry e;
    FindSection(kPath, 4, &e);
    EXPECT_EQ(Copy(e.offset), length);
    // The outer section read back whole shows that the store did not write into it.
    EXPECT_EQ(ReadBack(kPath, 1, uint32_t(outer.size())), outer);
    EXPECT_EQ(ReadBack(kPath, 4, uint32_t(grown.size())), grown);
}

// Extraction stops at the section's expanded size, as a read does, whatever the stream holds.
TEST(DataFile, ExtractionStopsAtTheExpandedSize) {
    TempMachine m(TempMachine::Layout::Drives);
    const Bytes data = Literals(300, 4);
    RawFile f;
    f.Section(0, 1, 1826, data);
    // Replaces the entry Section just wrote, so that it claims 200 bytes for a stream of 300.
    f.Entry(0, 1, 1826, 200, uint32_t(Packed(data).size()));
    ASSERT_TRUE(f.Write(kPath));
    EXPECT_EQ(ExtractSectionToFile(kPath, 1, "C:\\OUT.BIN"), 1);
    EXPECT_EQ(ReadDosBytes("C:\\OUT.BIN"), Bytes(data.begin(), data.begin() + 200));
}

// Slots ordered by offset as numbers: a section at 1,000,000 comes after one at 100,000, so the
// gap found is behind the later of them.
TEST(DataFile, FreeGapOrdersLargeOffsetsAsNumbers) {
    TempMachine m(TempMachine::Layout::Drives);
    const Bytes a = Literals(100, 1);
    RawFile f;
    f.Entry(0, 1, 1826, 0, 98174); // fills the file up to 100,000
    f.Section(1, 2, 100000, a);
    f.Section(2, 3, 1000000, Bytes(10, 'b'));
    f.Section(5, 4, 1000100, Bytes(4, 'c'));
    ASSERT_TRUE(f.Write(kPath));
    // The 100 literals take 115 stored bytes, so this is 100115 and the gap runs up to 1000000.
    const uint32_t aEnd = 100000 + uint32_t(Packed(a).size());
    EXPECT_EQ(FindFreeGap(kPath, 3000, 4), aEnd);
    // The gap behind a would hold 1000 bytes too, but a size no larger than the first section's
    // offset, 1826 here, is sent to the end of the file. That is why the other searches ask for
    // more than 1826.
    EXPECT_EQ(FindFreeGap(kPath, 1000, 4), GetFileLength(kPath)); // fits in front of the first
    EXPECT_EQ(FindFreeGap(kPath, 2000000, 4), GetFileLength(kPath));
    const Bytes big = Literals(2700, 3);
    // 2700 literals need 3040 stored bytes, far more than id 4 has now, so the store must look for
    // a gap and should find the one just checked.
    ASSERT_EQ(StoreBufferAsSection(kPath, 4, big.data(), uint16_t(big.size())), 1);
    SectionDirectoryEntry e;
    FindSection(kPath, 4, &e);
    EXPECT_EQ(Copy(e.offset), aEnd);
    EXPECT_EQ(ReadBack(kPath, 2, 100), a);
    EXPECT_EQ(ReadBack(kPath, 4, 2700), big);
    EXPECT_EQ(ReadBack(kPath, 3, 10), Bytes(10, 'b'));
}

TEST(DataFile, TextHelpers) {
    struct Case {
        const char* text;
        int n;
        const char* want;
        int result;
    };
    // Tokens count from 1 and neighbouring separators enclose an empty token, so "a;;b" has three.
    // An empty token that exists returns 1, one past the last returns 0, and both leave an empty
    // string.
    const Case cases[] = {
        {"  1826;  0;   115", 1, "  1826", 1},
        {"  1826;  0;   115", 3, "   115", 1},
        {"  1826;  0;   115", 4, "", 0},
        {"a;;b", 2, "", 1},
        {"a;;b", 3, "b", 1},
        {"", 1, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
        // Starts as "x" so that an empty result shows the function cleared it.
        char token[16] = "x";
        EXPECT_EQ(GetToken(c.text, c.n, ";", token, sizeof token), c.result);
        EXPECT_STREQ(token, c.want);
    }
    char small[4];
    // A token too long for the buffer is cut to fit with its NUL, three characters in four bytes,
    // and still counts as found.
    EXPECT_EQ(GetToken("abcdef;g", 1, ";", small, sizeof small), 1);
    EXPECT_STREQ(small, "abc");
    std::string longText(300, 'a');
    // The separator lies past the part of the text that is searched, so there is no second token.
    longText[260] = ';';
    char token[8] = "x";
    EXPECT_EQ(GetToken(longText.c_str(), 2, ";", token, sizeof token), 0); // past 255 characters

    char texts[4][8] = {"beta", "Alpha", "gamma", "ALPHA"};
    // Four rows of eight bytes each: the width is the full row, NUL and padding included, as whole
    // rows change places.
    SortStrings(&texts[0][0], 4, 8);
    EXPECT_STREQ(texts[0], "Alpha"); // equal ignoring case: the earlier stays first
    EXPECT_STREQ(texts[1], "ALPHA");
    EXPECT_STREQ(texts[2], "beta");
    EXPECT_STREQ(texts[3], "gamma");
}

} // namespace
