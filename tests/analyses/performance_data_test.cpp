// Rate Performance without its window: the rankings, the scale, the bars, the comparison-file
// list in the settings file and the report.
#include "analyses/benchmark_file.h"
#include "analyses/performance_data.h"

#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/system_record.h"

#include "crt/direct.h"
#include "temp_machine.h"
#include "tq/kernel.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Slot 0 of every set is the loaded system and slots 1 to 10 are the comparison files, so N is 11.
constexpr int N = kPerformanceSystems;
constexpr double X = kNoValue;

// Replaces the values of an array that already holds N entries. SetAt does nothing beyond the
// count, so each caller first adds N times X. Slots past the end of the list become X, so {200.0,
// 12.0} leaves slots 2 to 10 without a value.
void Fill(CDoubleArray& a, std::vector<double> values) {
    values.resize(N, X);
    for (int i = 0; i < N; ++i)
        a.SetAt(i, values[i]);
}

// Cuts the ranks to the slots a case lists, so that a failed comparison prints both lists whole.
std::vector<int> Ranks(const int16_t (&ranks)[N], size_t count) {
    return std::vector<int>(ranks, ranks + count);
}

// The expected ranks amount to one plus the number of better values, except in the report when
// lower is better: there a value counts all that are equal or lower, itself included. So {5, 5, 7}
// with lower better gives 1, 1, 3 on the screen but 2, 2, 3 in the report. With higher better both
// give 2, 2, 1, since only the 7 beats a 5.
TEST(PerformanceRanking, ScreenAndReportRanksAsTables) {
    struct Case {
        std::vector<double> values;
        bool higher;
        std::vector<int> screen, report;
        int valid;
    } cases[] = {
        // Within 0.01 shares a rank on the screen; the report compares exactly.
        {{10.0, 10.009}, true, {1, 1}, {2, 1}, 2},
        {{10.0, 10.02}, true, {2, 1}, {2, 1}, 2},
        // Lower is better: equal values take the larger number in the report.
        {{5.0, 5.0, 7.0}, false, {1, 1, 3}, {2, 2, 3}, 3},
        {{5.0, 5.0, 7.0}, true, {2, 2, 1}, {2, 2, 1}, 3},
        // Zero is a value but not a valid one; -1 is none.
        {{0.0, 3.0, X, 4.0}, true, {-1, 2, -1, 1}, {-1, 2, -1, 1}, 2},
        {{X, X}, true, {-1, -1}, {-1, -1}, 0},
        {{2.0, 1.0, 3.0}, false, {2, 1, 3}, {2, 1, 3}, 3},
    };
    for (const Case& c : cases) {
        // The number given is a capacity and the array starts empty. Without the Adds the SetAt
        // calls in Fill would be dropped.
        CDoubleArray values(N);
        for (int i = 0; i < N; ++i)
            values.Add(X);
        Fill(values, c.values);
        int16_t screen[N], report[N];
        // The count returned leaves out zeros as well as empty slots: {0, 3, X, 4} has two valid
        // values, ranked 2 and 1.
        EXPECT_EQ(RankForScreen(values, c.higher, screen), c.valid);
        RankValuesForReport(values, c.higher, report);
        EXPECT_EQ(Ranks(screen, c.screen.size()), c.screen) << c.values[0] << " " << c.higher;
        EXPECT_EQ(Ranks(report, c.report.size()), c.report) << c.values[0] << " " << c.higher;
        // Slots the case doesn't list hold X and must come back as -1, not as whatever the
        // uninitialised array held.
        for (size_t i = c.values.size(); i < N; ++i)
            EXPECT_EQ(screen[i], -1);
    }
}

// A test has a value set only under its own category: 0 takes tests 0 and 1, categories 1 and 2
// take the drive tests 2 to 4, and 3 takes tests 5 and 6. Any other pair in the table gives -1.
// The direction hangs on the test alone, so test 4 stays lower-is-better even under category 3,
// where it has no set.
TEST(PerformanceRanking, TestsMapToTheirValueSets) {
    struct Case {
        int category, test, set;
        bool higher;
    } cases[] = {
        {0, 0, PERF_SET_CPU, true},
        {0, 1, PERF_SET_NPU, true},
        {1, 2, PERF_SET_DRIVE0_THROUGHPUT, true},
        {1, 3, PERF_SET_DRIVE0_AVERAGE_SEEK, false},
        {2, 4, PERF_SET_DRIVE1_TRACK_SEEK, false},
        {3, 5, PERF_SET_BIOS, true},
        {3, 6, PERF_SET_DIRECT, true},
        {0, 2, -1, true},
        {3, 4, -1, false},
        {4, 0, -1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerformanceValueSetOf(c.category, c.test), c.set) << c.category << c.test;
        EXPECT_EQ(PerformanceHigherIsBetter(c.test), c.higher) << c.test;
    }
}

// The top is the largest value plus one per cent plus 5: 200 + 2 + 5 = 207. With no values at all
// the largest is the -1 of an empty slot, and -1 - 0.01 + 5 gives 3.99, so the scale still has a
// height above zero.
TEST(PerformanceGraph, ScaleTopAndTickLabels) {
    struct Case {
        std::vector<double> values;
        double top;
        std::vector<std::string> ticks;
    } cases[] = {
        {{200.0, 12.0}, 207.0, {"     0", "    41", "    83", "   124", "   166", "   207"}},
        {{0.0}, 5.0, {"     0", "     1", "     2", "     3", "     4", "     5"}},
        {{}, 3.99, {"     0", "     1", "     2", "     2", "     3", "     4"}},
    };
    for (const Case& c : cases) {
        CDoubleArray values(N);
        for (int i = 0; i < N; ++i)
            values.Add(X);
        Fill(values, c.values);
        double top = PerformanceScaleTop(values);
        EXPECT_DOUBLE_EQ(top, c.top);
        // Six labels bound five equal steps, each rounded to a whole number and set right in six
        // columns. For 207, label 2 is 82.8 and reads 83; for 3.99, labels 2 and 3 are 1.596 and
        // 2.394, so both read 2.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(PerformanceTickLabel(0.0, top, k), c.ticks[k]) << c.top << " " << k;
    }
}

// A bar is 13 wide, and its top is the pane height less the value's share of it: 50 of 100 in a
// height of 200 gives 200 - 100 = 100. The bottom is 202 throughout, so a zero value still has a
// bar two units high. The share is held between nothing and the full height, which matters for
// 1e300 over 1e-300: that quotient overflows a double and has no integer value. A range of zero or
// less counts as no height.
TEST(PerformanceGraph, BarsStandOnTheBottomAndStayInThePane) {
    // Pane 430 x 200: spacing (430 - 330) / 10 = 10, bar k at 40 k + 4.
    struct Case {
        int system;
        double value, range;
        RECT bar;
    } cases[] = {
        {0, 50.0, 100.0, {4, 100, 17, 202}},
        {3, 100.0, 100.0, {124, 0, 137, 202}},
        {10, 0.0, 100.0, {404, 200, 417, 202}},
        {1, 1e300, 1e-300, {44, 0, 57, 202}},  // far above the scale
        {2, -50.0, 100.0, {84, 200, 97, 202}}, // below zero
        {2, 5.0, 0.0, {84, 200, 97, 202}},     // no range
        {2, 5.0, -1e308, {84, 200, 97, 202}},
    };
    for (const Case& c : cases) {
        RECT r = PerformanceBarRect(c.system, c.value, c.range, 430, 200);
        EXPECT_EQ(r.left, c.bar.left);
        EXPECT_EQ(r.top, c.bar.top) << c.value;
        EXPECT_EQ(r.right, c.bar.right);
        EXPECT_EQ(r.bottom, c.bar.bottom) << c.value;
    }
}

// The array never grows: the twelfth Add is dropped, which is why the maximum is 10.5 and not
// 11.5. Reads outside the count give 0.0 instead of failing.
TEST(PerformanceArrays, DoubleArrayKeepsItsCapacity) {
    CDoubleArray a(11);
    for (int i = 0; i < 12; ++i)
        a.Add(i + 0.5);
    EXPECT_EQ(a.GetSize(), 11);
    EXPECT_EQ(a.GetAt(11), 0.0);
    EXPECT_EQ(a.GetAt(-1), 0.0);
    EXPECT_EQ(a.GetMax(), 10.5);
    EXPECT_EQ(a.GetMin(), 0.5);
    a.SetAt(11, 3.0); // beyond the count: nothing
    // Release gives up the capacity together with the values, so the Add that follows finds no
    // room and the size stays 0.
    a.Release();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.GetMax(), 0.0);
    a.Add(1.0);
    EXPECT_EQ(a.GetSize(), 0);
}

// A description that already starts with a platform's letters, in either case, is kept whatever
// the platform number says. Only the letters count, not the colon, so "winbox" stays as typed,
// while "do" is too short to match and becomes "DOS: do". Platforms 1 and 4 share the WIN prefix,
// and numbers without a prefix, such as 2 and -7, leave the text alone.
TEST(PerformanceSave, DescriptionsGetTheirPlatformPrefix) {
    struct Case {
        const char* typed;
        int16_t platform;
        const char* stored;
    } cases[] = {
        {"winbox", 0, "winbox"},           {"WIN: mine", 1, "WIN: mine"},
        {"Os/2 server", 0, "Os/2 server"}, {"office", 1, "WIN: office"},
        {"office", 4, "WIN: office"},      {"office", 3, "OS/2: office"},
        {"office", 0, "DOS: office"},      {"office", 2, "office"},
        {"office", -7, "office"},          {"do", 0, "DOS: do"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveDescription(c.typed, c.platform), c.stored) << c.typed << c.platform;
}

// Gives each test its own machine with an empty benchmark directory, so the files a test writes
// with Prf are the only ones the program can list there.
class ComparisonFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tq::UseProgramResources();
        // The clock is set for the whole process and not for this fixture, so TearDown has to hand
        // it back before other tests run.
        tq::SetClock({2025, 6, 2, 1, 9, 0, 0, 0});
        // A directory of the test's own files, whatever the first run put in its PRF directory.
        ASSERT_EQ(crt::_mkdir("C:\\PRFTEST"), 0);
        WritePrivateProfileString("Directories", "PRF", "C:\\PRFTEST", SettingsFileName);
    }
    void TearDown() override { tq::UseHostClock(); }

    // A benchmark file with CPU units only.
    void Prf(const std::string& name, const std::string& description, double cpu) {
        SystemRecord r;
        // The zeroed record marks no drive and no video result as measured, so those sets load as
        // X. The NPU figure is different: its 0.0 is read back as a value.
        std::memset(&r, 0, sizeof r);
        r.BenchmarkRecord.benchmarkValid = 1;
        r.BenchmarkRecord.cpuUnits = cpu;
        r.BenchmarkRecord.npuUnits = 0.0;
        // A failed ASSERT leaves only this helper. The test itself goes on, and its later checks
        // fail as well.
        ASSERT_EQ(WritePrfFile(r, ("C:\\PRFTEST\\" + name).c_str(), description.c_str()), 0);
    }
    // A missing key and an empty one both read as "".
    std::string Key() {
        char key[400] = "";
        GetPrivateProfileString("settings", "prf", "", key, sizeof key, SettingsFileName);
        return key;
    }
    // A null text removes the key, while an empty string would leave it in the file with no value.
    void SetKey(const char* text) {
        WritePrivateProfileString("settings", "prf", text, SettingsFileName);
    }

    TempMachine machine_{TempMachine::Layout::Full};
};

// Two-digit numbers make the order of names the order of creation, SYS10 to SYS21. The ten
// comparison slots take SYS10 to SYS19, and the last two files are left out.
TEST_F(ComparisonFilesTest, AnEmptyKeyTakesTheFirstTenFilesAndStoresThem) {
    for (int i = 0; i < 12; ++i)
        Prf("SYS" + std::to_string(10 + i) + ".PRF", "DOS: system", i + 1.0);
    SetKey(nullptr);
    PerformanceData data;
    ASSERT_EQ(InitComparisonFileList(data), PERF_OK);
    EXPECT_EQ(Key(), "SYS10.PRF,SYS11.PRF,SYS12.PRF,SYS13.PRF,SYS14.PRF,SYS15.PRF,SYS16.PRF,"
                     "SYS17.PRF,SYS18.PRF,SYS19.PRF");
    EXPECT_EQ(data.fileNames[0], "");
    EXPECT_EQ(data.fileNames[1], "SYS10.PRF");
    EXPECT_EQ(data.fileNames[10], "SYS19.PRF");
}

TEST_F(ComparisonFilesTest, TheSelectionFlowsThroughTheSettingsKey) {
    Prf("A.PRF", "DOS: first", 10.0);
    Prf("C.PRF", "WIN: third", 30.0);
    Prf("A_VERY_LONG_NAME.PRF", "DOS: long", 40.0);

    // What the dialog stores for slots 1 and 3: empty pieces keep their commas.
    std::string names[N];
    // Slot 2 is left empty on purpose: the key keeps the gap, but reading it back packs the names,
    // so C.PRF moves from slot 3 to slot 2.
    names[1] = "A.PRF";
    names[3] = "C.PRF";
    // Eleven pieces need ten commas. The first piece belongs to the loaded system, which has no
    // file, so the text starts with a comma.
    EXPECT_EQ(ComparisonKeyText(names), ",A.PRF,,C.PRF,,,,,,,");
    SetKey(ComparisonKeyText(names).c_str());

    PerformanceData data;
    ASSERT_EQ(InitComparisonFileList(data), PERF_OK);
    EXPECT_EQ(data.fileNames[1], "A.PRF");
    EXPECT_EQ(data.fileNames[2], "C.PRF");
    EXPECT_EQ(data.fileNames[3], "");
    ASSERT_EQ(LoadComparisonSystems(data), PERF_OK);
    EXPECT_EQ(data.descriptions[2], "WIN: third");
    EXPECT_EQ(data.Value(PERF_SET_CPU, 2), 30.0);
    // NPU is 0.0 and BIOS is X for the same file: a stored zero stays apart from a result that was
    // not measured.
    EXPECT_EQ(data.Value(PERF_SET_NPU, 2), 0.0);
    EXPECT_EQ(data.Value(PERF_SET_BIOS, 2), X);
    EXPECT_EQ(data.Value(PERF_SET_CPU, 3), X);

    // Blanks around pieces go; names of missing files are dropped; a long name is kept whole.
    SetKey(" c.prf , GONE.PRF,,A_VERY_LONG_NAME.PRF");
    PerformanceData again;
    ASSERT_EQ(InitComparisonFileList(again), PERF_OK);
    EXPECT_EQ(again.fileNames[1], "c.prf");
    EXPECT_EQ(again.fileNames[2], "A_VERY_LONG_NAME.PRF");
    ASSERT_EQ(LoadComparisonSystems(again), PERF_OK);
    // The 40.0 shows that the long name reached its own file, not just that it was listed.
    EXPECT_EQ(again.Value(PERF_SET_CPU, 2), 40.0);
    // The first blank is missing because reading a profile value strips it, not because the
    // program stored the key again.
    EXPECT_EQ(Key(), "c.prf , GONE.PRF,,A_VERY_LONG_NAME.PRF"); // a listed key is not rewritten
}

// An existing but empty directory has a result of its own, and nothing is stored in the key. A
// removed entry and a path that isn't there share the other result.
TEST_F(ComparisonFilesTest, NoDirectoryOrNoFiles) {
    SetKey(nullptr);
    PerformanceData data;
    EXPECT_EQ(InitComparisonFileList(data), PERF_NO_FILES);
    EXPECT_EQ(Key(), "");
    WritePrivateProfileString("Directories", "PRF", nullptr, SettingsFileName);
    EXPECT_EQ(InitComparisonFileList(data), PERF_NO_PRF_DIRECTORY);
    EXPECT_EQ(LoadComparisonSystems(data), PERF_NO_PRF_DIRECTORY);
    WritePrivateProfileString("Directories", "PRF", "C:\\NOT\\THERE", SettingsFileName);
    EXPECT_EQ(InitComparisonFileList(data), PERF_NO_PRF_DIRECTORY);
}

// The data is set by hand, so no file is read and each printed rank can be traced to the values
// below. 10.0 and 10.009 both print as 10 but rank 2 and 1, because the report compares exactly.
TEST_F(ComparisonFilesTest, ReportListsTheSystemsAndRanksExactly) {
    PerformanceData data;
    data.descriptions[0] = "DOS: this one";
    data.platform = 9; // out of the name table: no name
    data.fileNames[1] = "A.PRF";
    data.descriptions[1] = "DOS: first";
    data.SetValue(PERF_SET_CPU, 0, 10.0);
    data.SetValue(PERF_SET_CPU, 1, 10.009);
    data.SetValue(PERF_SET_DRIVE0_AVERAGE_SEEK, 0, 5.0);
    data.SetValue(PERF_SET_DRIVE0_AVERAGE_SEEK, 1, 5.0);
    // Slot 2 has a value but no file name. It is listed as "Not Selected" and is still ranked,
    // third behind the two equal seeks, which both take 2.
    data.SetValue(PERF_SET_DRIVE0_AVERAGE_SEEK, 2, 7.0);
    // Zero is not a valid result, so the BIOS column prints N/A for both value and rank.
    data.SetValue(PERF_SET_BIOS, 0, 0.0);
    // Returns 0 when the report is written, otherwise the string id of the message to show.
    ASSERT_EQ(WritePerformanceReportFile(data), 0u);
    std::string text = machine_.ReadDosFile("C:\\TQORVANE\\Reports\\perform.rpt");
    std::vector<std::string> lines;
    // Splits at each CR LF. A last line without an ending is kept, and an ending at the very end
    // adds no empty line.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // Compares whole lines, so a shifted column or a lost trailing blank fails too. The Platform
    // line ends in a blank because platform 9 has no name.
    auto has = [&](const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    };
    EXPECT_TRUE(has("Current System:"));
    EXPECT_TRUE(has("     DOS: this one                                          Platform: "));
    EXPECT_TRUE(has("  1  DOS: first                                             A.PRF"));
    EXPECT_TRUE(has("  2  Not Selected                                           N/A"));
    EXPECT_TRUE(has("  10 Not Selected                                           N/A"));
    // Values end at columns 20, 38 and 56, ranks start three further on.
    EXPECT_TRUE(has("                  CPU  Rank         NPU  Rank"));
    EXPECT_TRUE(has("  Current          10  2            N/A  N/A"));
    EXPECT_TRUE(has("  1                10  1            N/A  N/A"));
    EXPECT_TRUE(has("           Throughput  Rank    Avg Seek  Rank  Track Seek  Rank"));
    EXPECT_TRUE(has("  Current         N/A  N/A         5.00  2            N/A  N/A"));
    EXPECT_TRUE(has("  1               N/A  N/A         5.00  2            N/A  N/A"));
    EXPECT_TRUE(has("  2               N/A  N/A         7.00  3            N/A  N/A"));
    EXPECT_TRUE(has("                 BIOS  Rank      Direct  Rank"));
    EXPECT_TRUE(has("  Current         N/A  N/A          N/A  N/A")) << text;
    EXPECT_TRUE(has("Hard Drive 1"));

    // A missing entry and a directory that can't take the file must give different messages.
    WritePrivateProfileString("Directories", "Reports", nullptr, SettingsFileName);
    EXPECT_EQ(WritePerformanceReportFile(data), UINT(IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY));
    WritePrivateProfileString("Directories", "Reports", "C:\\NO\\SUCH", SettingsFileName);
    EXPECT_EQ(WritePerformanceReportFile(data), UINT(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED));
}

} // namespace
