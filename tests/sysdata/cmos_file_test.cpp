/*
 * Checks the text WriteCmosDataFile makes from CmosSettingsRecord, down to its line ends, and the
 * 0 it returns when the file cannot be written. Before each test the fixture refills the shared
 * record with known texts and bytes; the byte count is left to the test, which sets it before the
 * write. The layout tests get the finished file back as one string through Write, while the
 * failure tests call the writer themselves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "sysdata/cmos_file.h"
#include "file_size_limit.h"
#include "sysdata/system_record.h"
#include "temp_machine.h"

namespace {

class CmosFile : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemData();
        std::strcpy(CmosSettingsRecord.cmosTypeText, "AT Compatible CMOS");
        std::strcpy(CmosSettingsRecord.clockDate, "04/09/93");
        std::strcpy(CmosSettingsRecord.clockTime, "10:22:05");
        // The cast keeps the low eight bits: byte 15 is 255, shown as FF, and byte 16 is 272 - 256
        // = 16, shown as 10, so the second line of a dump differs from the first.
        for (int i = 0; i < 128; ++i)
            CmosSettingsRecord.cmosBytes[i] = static_cast<uint8_t>(i * 17);
    }
    // A failed write is recorded without ending the test, and a second call in the same test
    // writes over the first file.
    std::string Write(int16_t count, const char* description) {
        CmosSettingsRecord.cmosByteCount = count;
        EXPECT_EQ(WriteCmosDataFile("C:\\SYS.CMO", description), 1);
        return machine.ReadDosFile("C:\\SYS.CMO");
    }
    TempMachine machine{TempMachine::Layout::Drives};
};

const char Head[] = "# Tarquel PRO CMOS Data File\r\n"
                    "# 04/09/93 10:22:05\r\n"
                    "\r\n"
                    "[CMOS]\r\n"
                    "revision=080893\r\n";

TEST_F(CmosFile, NoBytes) {
    EXPECT_EQ(Write(0, "Office PC"), std::string(Head) + "description=Office PC\r\n"
                                                         "size=0\r\n"
                                                         "\r\n"
                                                         "\r\n");
}

TEST_F(CmosFile, TwentyBytesWithTheTypeTextAsDescription) {
    EXPECT_EQ(Write(20, nullptr), std::string(Head) +
                                      "description=AT Compatible CMOS\r\n"
                                      "size=20\r\n"
                                      "\r\n"
                                      "bytes0=00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF \r\n"
                                      "bytes1=10 21 32 43 \r\n"
                                      "\r\n");
}

// getline drops the LF but keeps the CR, hence the "\r" in the expected lines; the LF that ends
// the text adds no empty line after it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(CmosFile, SixtyFourBytesMakeFourLines) {
    const std::vector<std::string> lines = Lines(Write(64, "x"));
    // Seven lines up to size=, a blank one, 64 / 16 = 4 of bytes and the closing blank one.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[6], "size=64\r");
    EXPECT_EQ(lines[7], "\r");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::string& line = lines[8 + k];
        const std::string label = "bytes" + std::to_string(k) + "=";
        EXPECT_EQ(line.substr(0, label.size()), label);
        EXPECT_EQ(line.size(), label.size() + 16 * 3 + 1); // 16 groups "XX " and the CR
    }
    EXPECT_EQ(lines[12], "\r");
}

TEST_F(CmosFile, NeverMoreThanTheRecordHolds) {
    const std::vector<std::string> lines = Lines(Write(300, "x"));
    // 300 is cut to the record's 128 bytes, which make eight lines, bytes0 to bytes7; a negative
    // count is written as 0.
    ASSERT_EQ(lines.size(), 7u + 1 + 8 + 1);
    EXPECT_EQ(lines[6], "size=128\r");
    EXPECT_EQ(lines[15].substr(0, 7), "bytes7=");
    EXPECT_EQ(Lines(Write(-5, "x"))[6], "size=0\r");
}

TEST_F(CmosFile, MissingDirectory) {
    CmosSettingsRecord.cmosByteCount = 20;
    EXPECT_EQ(WriteCmosDataFile("C:\\NODIR\\SYS.CMO", nullptr), 0);
    EXPECT_FALSE(machine.DosFileExists("C:\\NODIR\\SYS.CMO"));
}

TEST_F(CmosFile, AFullDiskIsAFailure) {
    // A file name that leads to a device with no space left.
    const std::string host = machine.HostPath("C:\\FULL.CMO");
    // /dev/full opens normally and fails each write with ENOSPC, so the 0 below needs the write
    // error, not just a failed open, to reach the result.
    ASSERT_EQ(symlink("/dev/full", host.c_str()), 0);
    CmosSettingsRecord.cmosByteCount = 64;
    EXPECT_EQ(WriteCmosDataFile("C:\\FULL.CMO", nullptr), 0);
}

TEST_F(CmosFile, AFileTheDiskCannotTakeLeavesTheOldOne) {
    ASSERT_TRUE(machine.WriteDosFile("C:\\SYS.CMO", "old"));
    CmosSettingsRecord.cmosByteCount = 128;
    // The bytes lines alone take 8 * (7 + 48 + 2) = 456 characters, so the output cannot fit in
    // the 200 allowed.
    EXPECT_EQ(RunWithFileSizeLimit(200, [] { return WriteCmosDataFile("C:\\SYS.CMO", nullptr); }),
              0);
    EXPECT_EQ(machine.ReadDosFile("C:\\SYS.CMO"), "old");
}

} // namespace
