// The Rate Performance report: the systems, then one table per category with exact ranks.
#include "analyses/performance_data.h"

#include "render/globals.h"
#include "render/voutput.h"
#include "resources/resource.h"

#include "crt/direct.h"
#include "tq/kernel.h"

#include <windows.h>

#include <cstdio>

namespace {

// The ranking direction is held here separately from PerformanceHigherIsBetter, so a change to one
// needs the same change in the other.
struct ReportColumn {
    UINT headingId;
    int set;
    bool higherIsBetter;
};

// Entries of columns from columnCount on are blank fillers and are not read.
struct ReportTable {
    UINT titleId;
    int titleNumber; // -1: the title has no number
    int precision;
    ReportColumn columns[3];
    int columnCount;
};

// Tables print in this order. Both drive tables share one title text, and titleNumber is formatted
// into it to tell them apart. Drive values keep two decimals, the others none.
const ReportTable kTables[] = {
    {IDS_PERF_SYSTEM_PERFORMANCE,
     -1,
     0,
     {{IDS_PERF_CPU, PERF_SET_CPU, true}, {IDS_PERF_NPU, PERF_SET_NPU, true}, {}},
     2},
    {IDS_PERF_HARD_DRIVE,
     0,
     2,
     {{IDS_PERF_THROUGHPUT, PERF_SET_DRIVE0_THROUGHPUT, true},
      {IDS_PERF_AVG_SEEK, PERF_SET_DRIVE0_AVERAGE_SEEK, false},
      {IDS_PERF_TRACK_SEEK, PERF_SET_DRIVE0_TRACK_SEEK, false}},
     3},
    {IDS_PERF_HARD_DRIVE,
     1,
     2,
     {{IDS_PERF_THROUGHPUT, PERF_SET_DRIVE1_THROUGHPUT, true},
      {IDS_PERF_AVG_SEEK, PERF_SET_DRIVE1_AVERAGE_SEEK, false},
      {IDS_PERF_TRACK_SEEK, PERF_SET_DRIVE1_TRACK_SEEK, false}},
     3},
    {IDS_PERF_VIDEO,
     -1,
     0,
     {{IDS_PERF_BIOS, PERF_SET_BIOS, true}, {IDS_PERF_DIRECT, PERF_SET_DIRECT, true}, {}},
     2},
};

// Values are right-aligned at these columns and their ranks left-aligned three further on, at 23,
// 41 and 59.
constexpr int16_t kValueColumns[3] = {20, 38, 56};

void WriteTable(const PerformanceData& data, const ReportTable& table, CTextOutput& out) {
    if (table.titleNumber >= 0)
        out.PutFormatInt(0, table.titleId, int16_t(table.titleNumber), OUT_ALIGN_LEFT);
    else
        out.PutString(0, table.titleId, OUT_ALIGN_LEFT);
    out.NewLine();
    int16_t ranks[3][kPerformanceSystems];
    for (int c = 0; c < table.columnCount; ++c) {
        const ReportColumn& column = table.columns[c];
        out.PutString(kValueColumns[c], column.headingId, OUT_ALIGN_RIGHT);
        out.PutString(int16_t(kValueColumns[c] + 3), IDS_PERF_RANK, OUT_ALIGN_LEFT);
        // A rank needs the whole column, so all ranks are worked out during the heading pass,
        // before the rows are written across the columns. Only the first columnCount rows of ranks
        // are set.
        RankValuesForReport(data.sets[column.set], column.higherIsBetter, ranks[c]);
    }
    out.NewLine();
    for (int i = 0; i < kPerformanceSystems; ++i) {
        if (i == 0)
            out.PutString(2, IDS_PERF_CURRENT, OUT_ALIGN_LEFT);
        else
            out.PutInt(2, int16_t(i), OUT_ALIGN_LEFT);
        for (int c = 0; c < table.columnCount; ++c) {
            double value = data.Value(table.columns[c].set, i);
            int16_t column = kValueColumns[c];
            // The same test by which RankValuesForReport assigns -1, so a rank of -1 does not
            // reach the page.
            if (value > 0.0) {
                out.PutDouble(column, value, OUT_ALIGN_RIGHT, int16_t(table.precision));
                out.PutInt(int16_t(column + 3), ranks[c][i], OUT_ALIGN_LEFT);
            } else {
                out.PutString(column, IDS_PERF_N_A, OUT_ALIGN_RIGHT);
                out.PutString(int16_t(column + 3), IDS_PERF_N_A, OUT_ALIGN_LEFT);
            }
        }
        out.NewLine();
    }
    out.AdvanceRows(2);
}

} // namespace

// Systems are listed first with their numbers, because the table rows below identify them by
// number only.
void WritePerformanceReport(const PerformanceData& data, CTextOutput& out) {
    out.PutReportHeader(IDS_PERF_RANK_PERFORMANCE_REPORT);
    out.PutString(0, IDS_PERF_CURRENT_SYSTEM, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutText(5, data.descriptions[0].c_str(), OUT_ALIGN_LEFT);
    std::string platform = std::string("Platform: ") + PlatformName(data.platform);
    out.PutText(60, platform.c_str(), OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
    out.PutString(0, IDS_PERF_COMPARED_SYSTEMS, OUT_ALIGN_LEFT);
    out.NewLine();
    for (int i = 1; i <= kComparisonSlots; ++i) {
        out.PutInt(2, int16_t(i), OUT_ALIGN_LEFT);
        // The file name, not the description, tells whether a slot is in use. A selected file with
        // an unreadable description still gets its line, with the name at column 60.
        if (data.fileNames[i].empty()) {
            out.PutString(5, IDS_PERF_NOT_SELECTED, OUT_ALIGN_LEFT);
            out.PutString(60, IDS_PERF_N_A, OUT_ALIGN_LEFT);
        } else {
            out.PutText(5, data.descriptions[i].c_str(), OUT_ALIGN_LEFT);
            out.PutText(60, data.fileNames[i].c_str(), OUT_ALIGN_LEFT);
        }
        out.NewLine();
    }
    out.AdvanceRows(2);
    for (const ReportTable& table : kTables)
        WriteTable(data, table, out);
}

// The result doubles as the message to show: 0 for success, otherwise a string id the caller can
// pass on.
UINT WritePerformanceReportFile(const PerformanceData& data) {
    // A directory longer than 114 characters is cut by the API.
    char directory[115] = "";
    GetPrivateProfileString("Directories", "Reports", "", directory, sizeof directory,
                            SettingsFileName);
    if (!directory[0]) return IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY;
    std::string path = std::string(directory) + "\\perform.rpt";
    tq::WholeFileWriter writer(path);
    if (writer.Handle() == HFILE_ERROR) return IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED;
    {
        // The block makes sure the output object is flushed and destroyed before Commit finishes
        // the file it writes to.
        CFileOutput out;
        out.AttachFile(writer.Handle());
        WritePerformanceReport(data, out);
        out.Flush();
    }
    // A report counts as written only when Commit succeeds; errors up to that point end in the
    // same message as a file that could not be created.
    return writer.Commit() ? 0 : IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED;
}
