/*
 * Writes a comparison to a report file through the same output interface the sections use on
 * screen. The target directory comes from the settings, the header and summary go out first, then
 * the caller's sections, and the file takes its final place only at Commit.
 */
#include "analyses/diff_report.h"

#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/text_helpers.h"

#include "tq/kernel.h"

#include <cstdio>
#include <string>

bool WriteDiffReportFile(const char* reportName, UINT titleId, const DiffReportSides& sides,
                         DiffCounts& counts, const std::function<void(CTextOutput&)>& sections) {
    char directory[116] = "";
    GetPrivateProfileString("Directories", "reports", "", directory, sizeof directory,
                            SettingsFileName);
    // The default is empty, so a missing key and an empty value both end here, with counts
    // untouched.
    if (!directory[0]) {
        MessageBoxById(IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY, MB_ICONWARNING, nullptr);
        return false;
    }
    std::string path = std::string(directory) + "\\" + reportName;
    tq::WholeFileWriter writer(path);
    HFILE file = writer.Handle();
    if (file == HFILE_ERROR) {
        MessageBoxById(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED, MB_ICONWARNING, nullptr);
        return false;
    }
    {
        // The output has a scope of its own, so it is flushed and gone before Commit completes the
        // file.
        CFileOutput out;
        out.AttachFile(file);
        out.SetRow(0);
        out.PutReportHeader(titleId);
        out.PutString(0, IDS_DIFF_LOADED, OUT_ALIGN_LEFT);
        out.PutText(10, sides.loadedDescription, OUT_ALIGN_LEFT);
        out.PutText(50, sides.loadedFileName, OUT_ALIGN_LEFT);
        out.NewLine();
        out.PutString(0, IDS_DIFF_COMPARED, OUT_ALIGN_LEFT);
        out.PutText(10, sides.comparedDescription, OUT_ALIGN_LEFT);
        out.PutText(50, sides.comparedFileName, OUT_ALIGN_LEFT);
        out.NewLine();
        char summary[96];
        std::snprintf(summary, sizeof summary, "Summary:  %d out of %d configuration items",
                      int(SummaryDifferences(counts)), int(counts.items));
        out.PutText(0, summary, OUT_ALIGN_LEFT);
        out.AdvanceRows(2);
        // Reset only after the Summary line has used the figures; without it a rerun would turn 12
        // of 80 into 24 of 160.
        counts = DiffCounts{};
        sections(out);
        out.Flush();
    }
    if (!writer.Commit()) {
        MessageBoxById(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED, MB_ICONWARNING, nullptr);
        return false;
    }
    return true;
}
