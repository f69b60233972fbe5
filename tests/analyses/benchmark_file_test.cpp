// Benchmark files: the writer's bytes at a fixed clock, the reader's forward searches and its
// refusals, and the description reader.
#include "analyses/benchmark_file.h"

#include "sysdata/system_record.h"

#include "temp_machine.h"
#include "tq/kernel.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Tests write this one path again and again, so each write replaces the file the step before it
// left.
constexpr const char* kPath = "C:\\TQORVANE\\PRF\\TEST.PRF";

// Puts a CR before each LF, so expected texts can be written with plain \n and still match the
// bytes of a DOS file. Text that already holds CR LF would get a second CR, which is why the cases
// that write CR LF themselves do not go through here.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The office PC: one adapter, one disk of 65536 K holding C and D.
SystemRecord OfficePc() {
    SystemRecord r;
    // Everything not set below must be zero: adapter 1 and disk 1 stay empty, and the expected
    // file therefore has no lines or sections for them.
    std::memset(&r, 0, sizeof r);
    r.SystemBoardRecord.cpuType = 19;
    r.SystemBoardRecord.npuType = 8;
    r.VideoAdapterRecord[0].adapterType = 8;
    r.HardDiskRecord[0].interfaceType = 1;
    r.HardDiskRecord[0].sizeK[0] = 65536;
    // Two letters are copied without a terminator; the NUL after them is the zero left by the
    // memset.
    std::memcpy(r.HardDiskRecord[0].dosNames, "CD", 2);
    auto& bm = r.BenchmarkRecord;
    bm.benchmarkValid = 1;
    bm.cpuUnits = 123.456;
    bm.npuUnits = 45.6;
    // The order is flag, direct speed, BIOS speed, the reverse of the file, where BIOS = 1234
    // comes before Direct = 5678.
    bm.video[0] = {1, 5678.0, 1234.0};
    // Flag, throughput, average seek and track seek, in the order of the file's keys.
    bm.drives[0] = {1, 512.0, 15.2, 3.1};
    return r;
}

// The exact text for OfficePc() at the clock of SetUp. Measured values carry eleven decimals, and
// two empty lines part the last video section from the first drive section.
const char kOfficePcFile[] = "# Tarquel Pro 2.0 data file\n"
                             "# December 21, 2025\n"
                             "\n"
                             "[BENCHMARKS]\n"
                             "Description = WIN: office PC\n"
                             "CPU type = 19\n"
                             "NPU type = 8\n"
                             "Video Adapter 0 type = 8\n"
                             "Hard Drive 0 type = 65536, CD\n"
                             "\n"
                             "[Mainboard]\n"
                             "CPU units = 123.45600000000\n"
                             "NPU units = 45.60000000000\n"
                             "\n"
                             "[Video 0]\n"
                             "BIOS = 1234.00000000000\n"
                             "Direct = 5678.00000000000\n"
                             "\n"
                             "\n"
                             "[Drive 0]\n"
                             "Throughput = 512.00000000000\n"
                             "AverageSeek = 15.20000000000\n"
                             "TrackSeek = 3.10000000000\n"
                             "\n";

class BenchmarkFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        tq::UseProgramResources();
        // The second line of a written file is this date, so the byte comparisons hold only while
        // the clock is fixed.
        tq::SetClock({2025, 12, 21, 0, 14, 30, 0, 0});
    }
    // The clock is set outside the fixture object, so without this later tests of the same program
    // would keep the fixed time.
    void TearDown() override { tq::UseHostClock(); }

    // Writes the text with CR LF line ends and reads it into a new record. The reader's return
    // code is handed over only when a caller passes result.
    PrfRecord Read(const std::string& text, int* result = nullptr) {
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns a record.
        EXPECT_TRUE(machine_.WriteDosFile(kPath, Crlf(text)));
        PrfRecord record;
        int rc = ReadPrfFile(kPath, &record);
        if (result) *result = rc;
        return record;
    }

    // gtest builds a new fixture for each test, so each test has a TempMachine of its own.
    TempMachine machine_;
};

// Compares whole files byte for byte, so a change of spacing, key order or line ends fails here.
// The second file is also read back, to show that keys without values leave the flags at 0.
TEST_F(BenchmarkFileTest, WriterStoresTheLayoutWithAFourDigitYearAndCrLf) {
    SystemRecord pc = OfficePc();
    ASSERT_EQ(WritePrfFile(pc, kPath, "WIN: office PC"), 0);
    EXPECT_EQ(machine_.ReadDosFile(kPath), Crlf(kOfficePcFile));

    // Two disks and two adapters, nothing measured: the keys stand alone, one empty line
    // between the drive sections and one at the end.
    SystemRecord bare = pc;
    // Clears values and flags together; the writer still puts out the keys, with nothing after the
    // equals sign.
    bare.BenchmarkRecord = {};
    bare.VideoAdapterRecord[1].adapterType = 3;
    bare.HardDiskRecord[1].interfaceType = 2;
    bare.HardDiskRecord[1].sizeK[0] = 40000;
    std::memcpy(bare.HardDiskRecord[1].dosNames, "EFG", 3);
    ASSERT_EQ(WritePrfFile(bare, kPath, ""), 0);
    EXPECT_EQ(machine_.ReadDosFile(kPath), Crlf("# Tarquel Pro 2.0 data file\n"
                                                "# December 21, 2025\n"
                                                "\n"
                                                "[BENCHMARKS]\n"
                                                "Description = \n"
                                                "CPU type = 19\n"
                                                "NPU type = 8\n"
                                                "Video Adapter 0 type = 8\n"
                                                "Video Adapter 1 type = 3\n"
                                                "Hard Drive 0 type = 65536, CD\n"
                                                "Hard Drive 1 type = 40000, EFG\n"
                                                "\n"
                                                "[Mainboard]\n"
                                                "CPU units = \n"
                                                "NPU units = \n"
                                                "\n"
                                                "[Video 0]\n"
                                                "BIOS = \n"
                                                "Direct = \n"
                                                "\n"
                                                "[Video 1]\n"
                                                "BIOS = \n"
                                                "Direct = \n"
                                                "\n"
                                                "\n"
                                                "[Drive 0]\n"
                                                "Throughput = \n"
                                                "AverageSeek = \n"
                                                "TrackSeek = \n"
                                                "\n"
                                                "[Drive 1]\n"
                                                "Throughput = \n"
                                                "AverageSeek = \n"
                                                "TrackSeek = \n"
                                                "\n"));
    PrfRecord record;
    // Both adapter lines are present this time, so the header search stops at each of them and
    // still reaches the disk lines.
    ASSERT_EQ(ReadPrfFile(kPath, &record), 0);
    EXPECT_EQ(record.adapterType[1], 3);
    EXPECT_EQ(record.disks[1].sizeK, 40000);
    EXPECT_EQ(record.disks[1].letter, ','); // the first non-blank after the number
    EXPECT_EQ(record.benchmark.benchmarkValid, 0);
    EXPECT_EQ(record.benchmark.video[1].measured, 0);
    EXPECT_EQ(record.benchmark.drives[1].measured, 0);
}

TEST_F(BenchmarkFileTest, WriterBoundsAnUnterminatedDriveNameFieldAndFailsOnABadPath) {
    SystemRecord pc = OfficePc();
    // Leaves no NUL anywhere in the field, so only its size can end the copy.
    std::memset(pc.HardDiskRecord[0].dosNames, 'C', sizeof pc.HardDiskRecord[0].dosNames);
    ASSERT_EQ(WritePrfFile(pc, kPath, "x"), 0);
    std::string text = machine_.ReadDosFile(kPath);
    // The CR LF in the searched text shows that nothing from beyond the field follows the 35th
    // letter.
    EXPECT_NE(text.find("65536, " + std::string(35, 'C') + "\r\n"), std::string::npos);
    EXPECT_EQ(WritePrfFile(pc, "C:\\NOWHERE\\DEEPER\\X.PRF", "x"), -1);
}

TEST_F(BenchmarkFileTest, RoundTripGivesBackTheRecord) {
    SystemRecord pc = OfficePc();
    ASSERT_EQ(WritePrfFile(pc, kPath, "WIN: office PC"), 0);
    PrfRecord r;
    ASSERT_EQ(ReadPrfFile(kPath, &r), 0);
    EXPECT_EQ(r.cpuType, 19);
    EXPECT_EQ(r.npuType, 8);
    EXPECT_EQ(r.adapterType[0], 8);
    // The writer made no line for adapter 1, whose type is 0, and 13 is what the reader leaves in
    // that case.
    EXPECT_EQ(r.adapterType[1], 13);
    // Without a line for adapter 1 the forward search has passed the disk lines.
    EXPECT_EQ(r.disks[0].sizeK, 0);
    const auto& bm = r.benchmark;
    EXPECT_EQ(bm.benchmarkValid, 1);
    // 123.45600000000 is the same decimal number as 123.456, so the eleven written decimals lose
    // nothing here.
    EXPECT_DOUBLE_EQ(bm.cpuUnits, 123.456);
    EXPECT_DOUBLE_EQ(bm.npuUnits, 45.6);
    EXPECT_EQ(bm.video[0].measured, 1);
    EXPECT_DOUBLE_EQ(bm.video[0].biosSpeed, 1234.0);
    EXPECT_DOUBLE_EQ(bm.video[0].directSpeed, 5678.0);
    EXPECT_EQ(bm.video[1].measured, 0);
    EXPECT_EQ(bm.drives[0].measured, 1);
    EXPECT_DOUBLE_EQ(bm.drives[0].averageSeek, 15.2);
    EXPECT_DOUBLE_EQ(bm.drives[0].trackSeek, 3.1);
    char description[128];
    ASSERT_EQ(ReadPrfDescription(kPath, description, sizeof description), 0);
    EXPECT_STREQ(description, "WIN: office PC");
}

TEST_F(BenchmarkFileTest, ForwardSearchQuirks) {
    // Adapter 0's Direct line is missing: the search finds adapter 1's.
    PrfRecord r = Read("[Video 0]\nBIOS = 10\n[Video 1]\nBIOS = 20\nDirect = 30\n");
    EXPECT_EQ(r.benchmark.video[0].measured, 1);
    EXPECT_DOUBLE_EQ(r.benchmark.video[0].directSpeed, 30.0);
    // Adapter 1 gets the same line that adapter 0 already used, so its search does not go on from
    // where the other one ended.
    EXPECT_DOUBLE_EQ(r.benchmark.video[1].directSpeed, 30.0);

    // Adapter 0 missing from the header: adapter 1 and the disks are passed by, while the
    // sections below are read from the top again.
    r = Read("[BENCHMARKS]\nCPU type = 17\nNPU type = 3\nVideo Adapter 1 type = 9\n"
             "Hard Drive 0 type = 2000 C\n[Mainboard]\nCPU units = 5\nNPU units = 2\n"
             "[Drive 0]\nThroughput = 400\nAverageSeek = 20\nTrackSeek = 6\n");
    EXPECT_EQ(r.cpuType, 17);
    EXPECT_EQ(r.npuType, 3);
    // The file says 9, but that line was passed while looking for adapter 0. The disk line behind
    // it is lost the same way, so its size is 0 and not 2000.
    EXPECT_EQ(r.adapterType[1], 13);
    EXPECT_EQ(r.disks[0].sizeK, 0);
    EXPECT_EQ(r.benchmark.benchmarkValid, 1);
    EXPECT_EQ(r.benchmark.drives[0].measured, 1);
    EXPECT_DOUBLE_EQ(r.benchmark.drives[0].trackSeek, 6.0);

    // Keys are case-sensitive; a CPU value before a missing NPU line stays, flag 0.
    r = Read("[Mainboard]\ncpu units = 5\nNPU units = 2\n");
    // The lower-case key is not matched, so the CPU value stays 0 and the NPU line alone does not
    // set the flag.
    EXPECT_EQ(r.benchmark.benchmarkValid, 0);
    EXPECT_DOUBLE_EQ(r.benchmark.cpuUnits, 0.0);
    r = Read("[Mainboard]\nCPU units = 5\n");
    EXPECT_EQ(r.benchmark.benchmarkValid, 0);
    EXPECT_DOUBLE_EQ(r.benchmark.cpuUnits, 5.0);

    // A line over 255 characters is read as pieces: the second piece is a key line of its own.
    r = Read("[Mainboard]\n" + std::string(255, 'x') + "CPU units = 7\nNPU units = 1\n");
    EXPECT_EQ(r.benchmark.benchmarkValid, 1);
    EXPECT_DOUBLE_EQ(r.benchmark.cpuUnits, 7.0);
}

TEST_F(BenchmarkFileTest, ValuesArePlainDecimals) {
    // A number of 400 digits is past the largest double, about 1.8e308, and is refused instead of
    // becoming infinity. The string must outlive the table, which holds only its c_str() pointer.
    const std::string tooLong(400, '9');
    // Reading ends at the first character that cannot belong to a plain decimal: "1,5" gives 1,
    // and "1e400" gives 1 because exponents are not known. "0x1p3" is refused as a whole, not read
    // as 0, and "." is refused because it has no digit.
    struct Case {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"12.5", true, 12.5},  {"  +3.", true, 3.0},
        {"-.25", true, -0.25}, {"7 units", true, 7.0},
        {"1,5", true, 1.0},    {"inf", false, 0},
        {"nan", false, 0},     {"-INF", false, 0},
        {"0x1p3", false, 0},   {"", false, 0},
        {".", false, 0},       {"1e400", true, 1.0},
        {"abc", false, 0},     {tooLong.c_str(), false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a parser that reports success without storing a value is caught.
        double value = -99;
        EXPECT_EQ(ParsePrfDecimal(c.text, &value), c.read) << c.text;
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    // A refused value is no value: the part's flag stays 0.
    PrfRecord r = Read("[Mainboard]\nCPU units = inf\nNPU units = 2\n[Drive 0]\n"
                       "Throughput = nan\nAverageSeek = 1\nTrackSeek = 1\n");
    // One refused value is enough: the NPU line is good, yet the flag, which stands for both,
    // stays 0.
    EXPECT_EQ(r.benchmark.benchmarkValid, 0);
    EXPECT_EQ(r.benchmark.drives[0].measured, 0);
}

TEST_F(BenchmarkFileTest, EmptyMissingAndDescriptionOnly) {
    PrfRecord r;
    // Fills the record with a known pattern, so that any write by a failing read shows; a 16-bit
    // field then reads 0x5A5A.
    std::memset(&r, 0x5A, sizeof r);
    ASSERT_TRUE(machine_.WriteDosFile(kPath, ""));
    // An empty file fails just like a missing one.
    EXPECT_EQ(ReadPrfFile(kPath, &r), -1);
    EXPECT_EQ(ReadPrfFile("C:\\TQORVANE\\PRF\\NONE.PRF", &r), -1);
    EXPECT_EQ(r.cpuType, 0x5A5A); // not touched

    char text[8];
    std::strcpy(text, "old");
    EXPECT_EQ(ReadPrfDescription("C:\\TQORVANE\\PRF\\NONE.PRF", text, sizeof text), -1);
    // The key stands outside a [BENCHMARKS] section, so it does not count as the description.
    ASSERT_TRUE(machine_.WriteDosFile(kPath, "Description = x\r\n"));
    EXPECT_EQ(ReadPrfDescription(kPath, text, sizeof text), -1);
    // An empty description is a success with an empty text, unlike a missing one, which gives -1.
    ASSERT_TRUE(machine_.WriteDosFile(kPath, "[BENCHMARKS]\r\nDescription = \r\n"));
    EXPECT_EQ(ReadPrfDescription(kPath, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    // The text is cut to the caller's buffer.
    ASSERT_TRUE(machine_.WriteDosFile(kPath, "[BENCHMARKS]\r\nDescription = DOS: a long one\r\n"));
    // Eight bytes hold seven characters and the NUL, so the text ends after "DOS: a " and the
    // result is still 0.
    EXPECT_EQ(ReadPrfDescription(kPath, text, sizeof text), 0);
    EXPECT_STREQ(text, "DOS: a ");
}

} // namespace
