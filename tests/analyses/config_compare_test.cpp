/*
 * Compares pairs of configuration snapshots and checks the rows written and the numbers of items
 * and differences counted. Snapshots come from sample files, loaded into a system of their own and
 * freed again, or are cleared and then filled by hand with just the fields a test needs. Most
 * tests send the whole comparison to a RecordingOutput through Compare(), while others call one
 * section or one performance item directly. The expanded argument chooses between listing
 * differences only (0) and listing equal items too (1), and the counts must come out the same
 * either way.
 */
#include "analyses/config_compare.h"

#include "analyses/diff_items.h"
#include "recording_output.h"
#include "temp_machine.h"

#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "sysdata/system_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Tests that load these samples create a TempMachine first and keep it alive while they load.
const char kDesk486[] = "C:\\TQORVANE\\DATA\\DESK486.TQD";
const char kAt386sx[] = "C:\\TQORVANE\\DATA\\AT386SX.TQD";

// A snapshot of a sample file, loaded beside the current system.
ConfigSnapshot SnapshotOf(const char* path) {
    auto system = std::make_unique<SystemData>();
    EXPECT_EQ(LoadSystemData(*system, path), 1);
    ConfigSnapshot s;
    // The snapshot is cleared before it is filled, so that nothing the fill leaves alone can hold
    // stray bytes.
    ClearConfigSnapshot(s);
    FillConfigSnapshot(s, *system, path);
    // The snapshot is used after both frees, so it must own its texts and not point into the
    // system.
    FreeWindowsSections(*system);
    FreeSystemData(*system);
    return s;
}

struct Comparison {
    std::string text;
    DiffCounts counts;
};

// Runs one whole comparison. The local counts are passed along with the snapshots and read after
// the call, and the two file names are fixed so that the expected text can name them.
Comparison Compare(const ConfigSnapshot& l, const ConfigSnapshot& r, int16_t expanded,
                   bool isFile = false) {
    RecordingOutput out(isFile);
    DiffCounts counts;
    CompareConfigurations(out, {l, r, "LOADED.TQD", "COMPARED.TQD", counts}, expanded);
    return {out.Text(), counts};
}

TEST(ConfigDifferences, AFileComparedWithItselfHasNoDifferences) {
    TempMachine machine;
    ConfigSnapshot desk = SnapshotOf(kDesk486);
    // Guards against an empty pass: if the sample had not loaded, two blank snapshots would also
    // compare as equal.
    EXPECT_STRNE(desk.processor, "--");
    Comparison compressed = Compare(desk, desk, 0);
    // The two names differ and are printed even in the compressed form, yet the difference count
    // stays 0.
    EXPECT_EQ(compressed.text, "General:\n"
                               "  Filename:           LOADED.TQD              COMPARED.TQD");
    EXPECT_EQ(compressed.counts.differences, 0);
    Comparison expanded = Compare(desk, desk, 1);
    EXPECT_EQ(expanded.counts.differences, 0);
    // Items are counted when they are compared, not when they are printed.
    EXPECT_EQ(expanded.counts.items, compressed.counts.items);
    EXPECT_NE(expanded.text.find("Main System:"), std::string::npos);
    EXPECT_EQ(expanded.text.find("->"), std::string::npos);
}

TEST(ConfigDifferences, TwoSamplesCountTheSameInBothForms) {
    TempMachine machine;
    ConfigSnapshot desk = SnapshotOf(kDesk486);
    ConfigSnapshot at = SnapshotOf(kAt386sx);
    Comparison compressed = Compare(desk, at, 0);
    Comparison expanded = Compare(desk, at, 1);
    Comparison file = Compare(desk, at, 1, true);
    EXPECT_GT(compressed.counts.differences, 0);
    EXPECT_EQ(compressed.counts.differences, expanded.counts.differences);
    EXPECT_EQ(compressed.counts.items, expanded.counts.items);
    EXPECT_EQ(file.counts.differences, expanded.counts.differences);
    EXPECT_LE(SummaryDifferences(expanded.counts), expanded.counts.items);
    // Every differing item of the file begins with its marker.
    size_t marks = 0;
    // Looks for a star at the start of a row. The position named at hides the snapshot of the same
    // name inside the loop. The first row needs no search of its own, since it is the heading
    // checked below.
    for (size_t at = file.text.find("\n*"); at != std::string::npos;
         at = file.text.find("\n*", at + 1))
        ++marks;
    EXPECT_EQ(marks, size_t(file.counts.differences));
    EXPECT_EQ(file.text.rfind("Item", 0), 0u);
}

// Fills both sides alike, then changes one side at a time, so that each step of the counter can be
// put down to a single part.
TEST(ConfigDifferences, ItemCounterFollowsWhatEitherSystemHas) {
    ConfigSnapshot l, r;
    ClearConfigSnapshot(l);
    ClearConfigSnapshot(r);
    for (ConfigSnapshot* s : {&l, &r}) {
        s->video[0].present = s->video[1].present = 1;
        s->hardDisk[0].present = 1;
        s->floppy[0].present = s->floppy[1].present = 1;
        s->serialPort[0].present = s->serialPort[1].present = 1;
        s->parallelPort[0].present = 1;
    }
    r.networkPresent = 1;
    // 0 + 5 + 10 + 8 + 3 + 6 + 6 + 3 + (5 + 4) + 16 + 10: the network group counts all four.
    EXPECT_EQ(Compare(l, r, 0).counts.items, 76);
    // Without a network on either side its four items drop out: 76 - 4 = 72.
    r.networkPresent = 0;
    EXPECT_EQ(Compare(l, r, 0).counts.items, 72);
    r.hardDisk[1].present = 1;
    std::strcpy(r.hardDisk[1].size, "120M");
    Comparison second = Compare(l, r, 0);
    // A drive on one side is enough to add its three items: 72 + 3 = 75. The side without it shows
    // "--".
    EXPECT_EQ(second.counts.items, 75);
    EXPECT_NE(second.text.find("Hard Drive 1:\n  Total Size:         --                      120M"),
              std::string::npos);
}

// The side without a network shows "No Port" here and not the usual "--".
TEST(ConfigDifferences, NetworkOfOneSideAgainstNoPort) {
    ConfigSnapshot l, r;
    ClearConfigSnapshot(l);
    ClearConfigSnapshot(r);
    r.networkPresent = 1;
    std::strcpy(r.networkType, "Novell Netware");
    Comparison run = Compare(l, r, 0);
    EXPECT_NE(run.text.find("Other Devices:\n"
                            "  Network:\n"
                            "    Type:             No Port                 Novell Netware"),
              std::string::npos)
        << run.text;
}

// The text is split behind the comma, cylinders in the first row and heads in the second. Only the
// loaded side has heads, and the two rows still count as one difference.
TEST(ConfigDifferences, SplitGeometryRows) {
    ConfigSnapshot l, r;
    ClearConfigSnapshot(l);
    ClearConfigSnapshot(r);
    l.hardDisk[0].present = r.hardDisk[0].present = 1;
    std::strcpy(l.hardDisk[0].geometry, "820 Cyl, 6 Heads");
    std::strcpy(r.hardDisk[0].geometry, "615 Cyl,");
    RecordingOutput out;
    DiffCounts counts;
    CompareHardDriveSections(out, {l, r, "", "", counts}, 0);
    EXPECT_EQ(out.Text(), "Hard Drive 0:\n"
                          "  BIOS Geometry:      820 Cyl,                615 Cyl,\n"
                          "                        6 Heads");
    EXPECT_EQ(counts.differences, 1);
}

struct PerformanceCase {
    const char* name;
    double loaded, compared;
    // False for seek times, where the smaller number wins.
    bool higherIsBetter;
    int16_t expanded;
    const char* want; // the item's row, empty when nothing is printed
    int16_t differences;
};

TEST(ConfigDifferences, PerformanceRatios) {
    // Percentages are taken from the smaller value and cut, not rounded: 17 against 19 is 2 / 17 =
    // 11.8, shown as 11. The arrow points to the better side. 10.0 against 10.4 is 4 %, under the
    // limit of 5, so it is marked as equal and not counted.
    const PerformanceCase cases[] = {
        {"only one measured: no arrow, no percentage", 0.0, 12.5, true, 0,
         "    Processor:        0.00                    12.50", 1},
        {"4% is not significant", 10.0, 10.4, true, 1,
         "    Processor:        10.00         =         10.40     4 %", 0},
        {"4% compressed: nothing", 10.0, 10.4, true, 0, "", 0},
        {"lower seek is better", 17.0, 19.0, false, 0,
         "    Processor:        17.00        <-         19.00     11 %", 1},
        {"higher is better on the compared side", 100.0, 250.0, true, 0,
         "    Processor:        100.00         ->       250.00    150 %", 1},
        {"a ratio past 32 bits is held", 1e-300, 1e300, true, 0,
         "    Processor:        0.00           ->       "
         "1000000000000000052504760255204  2147483647 %",
         1},
        {"a value that is not a number", std::nan(""), 5.0, true, 0,
         "    Processor:        nan            ->       5.00", 1},
        {"both zero are equal", 0.0, 0.0, true, 1,
         "    Processor:        0.00                    0.00", 0},
    };
    for (const PerformanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOutput out;
        // Zero means that the heads are not yet written, so each case that prints anything starts
        // with both.
        int16_t section = 0, group = 0, differences = 0;
        ComparePerformanceValue(out, c.loaded, c.compared, section, group, IDS_DIFF_PERFORMANCE,
                                IDS_PERF_SYSTEM_PERFORMANCE, IDS_DIFF_PROCESSOR, c.expanded,
                                differences, c.higherIsBetter);
        std::vector<std::string> lines = out.Lines();
        // A case that prints nothing has no rows to index below.
        if (!c.want[0]) {
            EXPECT_EQ(out.Text(), "");
            continue;
        }
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].substr(0, 12), "Performance:");
        EXPECT_EQ(lines[0].substr(56), "% Better");
        EXPECT_EQ(lines[1], "  System Performance");
        std::string row = lines[2];
        // Drops the padding at the end of the row, which the wanted texts leave out.
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row.substr(0, std::strlen(c.want)), c.want);
        EXPECT_EQ(differences, c.differences);
    }
    // The ratio of 1e300 to 1e-300 is beyond even a double, so the percentage is held at the
    // largest signed 32-bit value.
    EXPECT_EQ(PerformancePercent(PerformanceDifference(1e-300, 1e300)), 2147483647);
    EXPECT_EQ(PerformanceDifference(0.0, 12.5), kNoRatio);
    EXPECT_EQ(PerformancePercent(-3.0), 0);
}

TEST(ConfigDifferences, PerformanceNoteFollowsAWrittenSection) {
    ConfigSnapshot l, r;
    ClearConfigSnapshot(l);
    ClearConfigSnapshot(r);
    r.drive1AverageSeek = 19.0;
    l.drive1AverageSeek = 17.0;
    RecordingOutput out;
    DiffCounts counts;
    ComparePerformanceSection(out, {l, r, "", "", counts}, 0);
    EXPECT_EQ(out.Text(), "Performance:                                            % Better\n"
                          "  Hard Drive 1\n"
                          "    Avg Seek (MS):    17.00        <-         19.00     11 %\n"
                          "\n"
                          "Note:  Performance value differences of less than 5% are not "
                          "significant");
    // All ten items of the section are counted though a single row is printed; this is the last 10
    // in the sum of the counter test above.
    EXPECT_EQ(counts.items, 10);
    RecordingOutput none;
    // A snapshot against itself writes no row, and the note is then left out too.
    ComparePerformanceSection(none, {l, l, "", "", counts}, 0);
    EXPECT_EQ(none.Text(), "");
}

TEST(ConfigSnapshotFill, TakesTheGivenSystemAndBoundsItsFields) {
    TempMachine machine;
    // Loads a sample as the current system, so that there is something the snapshot of another
    // system could disturb.
    ASSERT_EQ(LoadSystemData(kDesk486), 1);
    char currentDescription[80];
    std::memcpy(currentDescription, UserInformationRecord.description, 80);

    auto system = std::make_unique<SystemData>();
    SystemRecord& rec = system->record;
    std::memset(rec.UserInformationRecord.description, 'D', 80); // no NUL in the field
    rec.UserInformationRecord.platform = 77;                     // past the platform names
    rec.SystemBoardRecord.cpuMhz = 4.77;
    // More entries than the snapshot has lines for; the count must be held to 16.
    rec.IrqUsageRecord.entryCount = 300;
    rec.IrqUsageRecord.entries[3].status = 999;
    std::memset(rec.IrqUsageRecord.entries[3].texts[0], 'T', 60);
    rec.FaxCardRecord.present = 1;
    std::memset(rec.FaxCardRecord.model, 'F', sizeof rec.FaxCardRecord.model);

    ConfigSnapshot s;
    ClearConfigSnapshot(s);
    FillConfigSnapshot(s, *system, "C:\\NONE.TQD");
    // The field's 80 letters have no end, so 79 are kept and the last byte is the NUL.
    EXPECT_EQ(std::string(s.description), std::string(79, 'D'));
    EXPECT_STREQ(s.platform, "");
    EXPECT_STREQ(s.collectionDate, "--");
    EXPECT_NE(std::string(s.processor).find(", 4.8 MHz"), std::string::npos) << s.processor;
    EXPECT_EQ(s.irqLineCount, 16);
    // Status 999 has no name, so "Unknown" stands in its place before the entry's text.
    EXPECT_EQ(std::string(s.irqLines[0]), "Unknown " + std::string(60, 'T'));
    EXPECT_EQ(std::string(s.fax), std::string(41, 'F'));
    // The current system was swapped out only while the snapshot was taken.
    EXPECT_EQ(std::memcmp(UserInformationRecord.description, currentDescription, 80), 0);

    // A clock of 4.77 is shown with one decimal as 4.8, while 33 gets none and a blank in front,
    // so both fill three places.
    rec.SystemBoardRecord.cpuMhz = 33.0;
    ClearConfigSnapshot(s);
    FillConfigSnapshot(s, *system, "C:\\NONE.TQD");
    EXPECT_NE(std::string(s.processor).find(",  33 MHz"), std::string::npos) << s.processor;
    // Releases the current system loaded at the start of the test.
    FreeSystemData();
}

} // namespace
