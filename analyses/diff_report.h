// The report file of a Differences window: the report header, the Loaded, Compared and Summary
// lines, then every section in its expanded form with "*" before each differing item.
#pragma once

#include "analyses/diff_general.h"
#include "render/voutput.h"

#include <functional>

struct DiffReportSides {
    const char* loadedDescription;
    const char* loadedFileName;
    const char* comparedDescription;
    const char* comparedFileName;
};

// Writes reportName into the Reports directory of the settings file, beside the old report and
// renamed over it once every byte is written. The Summary line shows counts as the last display
// left them; the sections then run on counts afresh. A missing Reports key
// (IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY) or a file that cannot be written
// (IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED) is reported in a box; false then.
bool WriteDiffReportFile(const char* reportName, UINT titleId, const DiffReportSides& sides,
                         DiffCounts& counts, const std::function<void(CTextOutput&)>& sections);
