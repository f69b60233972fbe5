/*
 * Fills one record from the loaded system and one from a compared file, then hands both, with the
 * file names and counts, to the shared comparison that writes the report. Each take clears its
 * record first, so no field survives from an earlier file.
 */
#include "analyses/wnosdiff.h"

#include "analyses/os_compare.h"
#include "render/globals.h"
#include "resources/resource.h"

COsDiffWnd::COsDiffWnd(LPCSTR title, CWnd* parent) {
    // Both records are blank before the window is created.
    ClearOsDiffRecord(LoadedRecord);
    ClearOsDiffRecord(ComparedRecord);
    CreateDiffWindow(title, parent);
}

void COsDiffWnd::TakeLoadedSide() {
    ClearOsDiffRecord(LoadedRecord);
    FillOsDiffRecord(LoadedRecord, CurrentDataFilePath);
}

void COsDiffWnd::TakeComparedSide(SystemData& system, const char* path) {
    ClearOsDiffRecord(ComparedRecord);
    FillOsDiffRecord(ComparedRecord, system, path);
}

void COsDiffWnd::RunSections(CTextOutput& out, int16_t expanded) {
    CompareOperatingSystems(
        out, {LoadedRecord, ComparedRecord, CurrentDataFileName, ComparedFileName, Counts},
        expanded);
}

UINT COsDiffWnd::ReportTitleId() const {
    return IDS_OSDIFF_OS_DIFFERENCE_REPORT;
}

UINT COsDiffWnd::ReportWindowItem() const {
    return ID_WINDOW_OSDIFF_REPORT;
}
