/*
 * Holds DataFileReader to the results of the functions that take a path, on whole, missing, cut,
 * misdirected and oversized files. Each file is written first, then one reader is built on it and
 * asked for every id from 0 to 61 beside FindSection and ReadSection. The free functions thus
 * serve as the reference, except for the bounded search, whose answer the test works out from the
 * directory entry and the file length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sysdata/datafile.h"
#include "sysdata/datafile_reader.h"
#include "temp_machine.h"

namespace {

const char kSample[] = "C:\\TQORVANE\\DATA\\DESK486.TQD";

// A slot's stored offset, rewritten in a copy of a file.
std::string WithOffset(std::string bytes, int slot, uint32_t offset) {
    // The bytes come in by value, so the caller's sample stays whole and calls can be nested to
    // change several slots. The offset goes in as it lies in memory, in the machine's byte order.
    const size_t at = SECTION_DIRECTORY_OFFSET + size_t(slot) * sizeof(SectionDirectoryEntry) +
                      offsetof(SectionDirectoryEntry, offset);
    bytes.replace(at, sizeof offset, reinterpret_cast<const char*>(&offset), sizeof offset);
    return bytes;
}

// The reader gives, for every id, what the single-section operations give on the same file.
TEST(DataFileReader, AnswersAsTheSingleSectionOperations) {
    TempMachine machine;
    const std::string sample = machine.ReadDosFile(kSample);
    ASSERT_GT(sample.size(), size_t(DATA_FILE_HEADER_SIZE));
    const struct {
        const char* name;
        std::string bytes; // empty: no file
    } files[] = {
        {"C:\\WHOLE.TQD", sample},
        {"C:\\NOFILE.TQD", ""},
        {"C:\\HEADER.TQD", sample.substr(0, DATA_FILE_HEADER_SIZE - 1)},
        {"C:\\CUT.TQD", sample.substr(0, sample.size() / 2)},
        {"C:\\PAST.TQD", WithOffset(WithOffset(sample, 3, uint32_t(sample.size()) + 40), 5,
                                    uint32_t(sample.size()) - 3)},
        // Larger than any data file: only its header is held, its sections read from the file.
        {"C:\\HUGE.TQD", sample + std::string(5 << 20, '\0')},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        if (!f.bytes.empty()) {
            ASSERT_TRUE(machine.WriteDosFile(f.name, f.bytes));
        }
        const DataFileReader reader(f.name);
        EXPECT_EQ(reader.HeaderReadable(),
                  ReadDataFileHeader(f.name, std::vector<uint8_t>(DATA_FILE_HEADER_SIZE).data()) ==
                      1);
        const uint32_t length = GetFileLength(f.name);
        for (int id = 0; id <= 61; ++id) {
            SCOPED_TRACE(id);
            SectionDirectoryEntry want, got;
            // The fill makes an entry the reader leaves partly unwritten show up in the
            // comparison, also for an id that is not found.
            std::memset(&got, 0xAA, sizeof got);
            const int slot = FindSection(f.name, uint16_t(id), &want);
            ASSERT_EQ(reader.FindSection(uint16_t(id), &got), slot);
            EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0);

            uint32_t size = 0xDEAD;
            // The offset is tested first so that length - offset cannot wrap; adding offset and
            // size instead could wrap for huge values. In PAST.TQD slot 5 starts 3 bytes before
            // the end, so it is inside only with a stored size of 3 or less.
            const bool inside =
                slot >= 0 && want.offset < length && want.storedSize <= length - want.offset;
            EXPECT_EQ(reader.FindBoundedSection(uint16_t(id), 65535, &size),
                      inside && want.expandedSize <= 65535);
            // A limit one below the expanded size must refuse the section. An expanded size of 0
            // is left out, as 0 - 1 would wrap to the largest limit.
            if (inside && want.expandedSize > 0) {
                EXPECT_FALSE(reader.FindBoundedSection(uint16_t(id), want.expandedSize - 1, &size));
            }

            for (uint32_t capacity : {0u, 7u, want.expandedSize, want.expandedSize + 9}) {
                // The 16 spare bytes are compared as well, so a write past the capacity by one
                // side alone is seen.
                std::vector<uint8_t> a(capacity + 16, 0x5A), b(capacity + 16, 0x5A);
                EXPECT_EQ(reader.ReadSection(uint16_t(id), b.data(), capacity),
                          ReadSection(f.name, uint16_t(id), a.data(), capacity));
                EXPECT_EQ(a, b) << "capacity " << capacity;
            }
        }
    }
}

} // namespace
