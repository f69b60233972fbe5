#include "report_windows.h"

#include "mainfrm.h"
#include "utility.h"
#include "editwnd.h"
#include "veldrin_dlg.h"

#include "infowindows/report_files.h"
#include "infowindows/slrptwnd.h"
#include "render/veldrin_reports.h"
#include "sysdata/text_helpers.h"

#include "crt/direct.h"

#include "resource.h"

#include <cstring>

const char* TestResultsReportName = "tqsys.rpt";

namespace {

struct ReportEntry {
    const char* label;
    const char* file;
};

const ReportEntry kVeldrinEntries[] = {
    {"Basic", "tqbasic.rpt"}, {"Setup", "tqsetup.rpt"}, {"Detail", "tqdetail.rpt"}};
const ReportEntry kTestResultEntries[] = {
    {"System Board", "tqsys.rpt"},  {"Memory", "tqmem.rpt"},   {"Serial Port", "tqcom.rpt"},
    {"Parallel Port", "tqlpt.rpt"}, {"Hard Disk", "tqhd.rpt"}, {"Floppy Disk", "tqfd.rpt"}};
const ReportEntry kJournalEntries[] = {
    {"System Board", "tqsys.jnl"},  {"Memory", "tqmem.jnl"},   {"Serial Port", "tqcom.jnl"},
    {"Parallel Port", "tqlpt.jnl"}, {"Hard Disk", "tqhd.jnl"}, {"Floppy Disk", "tqfd.jnl"}};

// Adds the entry of each listed file that exists; returns the index of the entry named select
// (ignoring case), 0 when none is, -1 when nothing was added.
template <size_t N>
int AddExistingEntries(CReportListViewerWnd* viewer, const ReportEntry (&entries)[N], int width,
                       const char* select) {
    int chosen = -1, added = 0;
    for (const ReportEntry& e : entries) {
        if (!ReportFileExists(ReportPath(e.file, "").c_str())) continue;
        viewer->AddReportEntry(e.label, width, e.file);
        if (select && lstrcmpi(e.file, select) == 0) chosen = added;
        ++added;
    }
    if (added == 0) return -1;
    return chosen < 0 ? 0 : chosen;
}

// Remembers the current directory and makes it current again at the end.
class KeepDirectory {
public:
    KeepDirectory() {
        if (!crt::_getcwd(saved_, sizeof saved_)) saved_[0] = '\0';
    }
    ~KeepDirectory() {
        if (saved_[0]) ChangeDriveAndDirectory(saved_);
    }

private:
    char saved_[144];
};

void MakeReportsCurrent() {
    char directory[144];
    std::strncpy(directory, ReportsDirectoryOrDefault("").c_str(), sizeof directory - 1);
    directory[sizeof directory - 1] = '\0';
    if (directory[0]) ChangeDriveAndDirectory(directory);
}

CReportListViewerWnd* MakeListViewer(const char* pattern, const char* extension, const char* title,
                                     const RECT& rect) {
    auto* viewer = new CReportListViewerWnd(pattern, extension);
    if (!viewer->CreateViewer(title, rect)) {
        delete viewer;
        return nullptr;
    }
    return viewer;
}

} // namespace

void OpenVeldrinReports(CMainFrame* frame) {
    if (CWnd* open = ChildWindowSlots[SLOT_VELDRIN_REPORTS]) {
        open->BringWindowToTop();
        return;
    }
    CVeldrinReportsDlg dialog(frame, &frame->ReportSelection);
    if (dialog.DoModal() != IDOK) return;
    if (!WriteVeldrinReportsInReportsDirectory(frame)) return;
    KeepDirectory keep;
    MakeReportsCurrent();
    CReportListViewerWnd* viewer =
        MakeListViewer("*.rpt", "rpt", "Veldrin Reports", CRect(30, 120, 610, 450));
    if (!viewer) return;
    ChildWindowSlots[SLOT_VELDRIN_REPORTS] = viewer;
    viewer->OpenReportList(FirstVeldrinReportName);
    // The first report is loaded already: selecting its entry does not load it again.
    if (AddExistingEntries(viewer, kVeldrinEntries, 32, nullptr) >= 0)
        viewer->ReportList()->SetCurSel(0);
    viewer->UpdatePrintAll();
    frame->RegisterChildWindow(viewer, ID_FILE_VELDRIN_REPORTS, "Veldrin Reports");
}

CWnd* MakeTestResultsWindow(const char* title, CMainFrame*) {
    MakeReportsCurrent();
    CReportListViewerWnd* viewer = MakeListViewer("*.rpt", "rpt", title, CRect(30, 120, 610, 450));
    if (!viewer) return nullptr;
    viewer->OpenReportList(TestResultsReportName);
    viewer->SearchEdit()->SetWindowText("Fail");
    MakeReportsCurrent();
    int chosen = AddExistingEntries(viewer, kTestResultEntries, 28, TestResultsReportName);
    if (chosen >= 0) {
        viewer->ReportList()->SetCurSel(chosen);
        viewer->OnReportSelChange();
    }
    viewer->UpdatePrintAll();
    return viewer;
}

CWnd* MakeTestJournalsWindow(const char* title, CMainFrame*) {
    KeepDirectory keep;
    MakeReportsCurrent();
    CReportListViewerWnd* viewer = MakeListViewer("*.jnl", "jnl", title, CRect(50, 120, 590, 400));
    if (!viewer) return nullptr;
    viewer->OpenReportList("tqsys.jnl");
    if (AddExistingEntries(viewer, kJournalEntries, 28, nullptr) >= 0) {
        viewer->ReportList()->SetCurSel(0);
        viewer->OnReportSelChange();
    }
    viewer->UpdatePrintAll();
    return viewer;
}

CWnd* MakeSystemFileEditor(const char*, CMainFrame*) {
    auto* editor = new CEditWnd("*.*", "*");
    if (!editor->CreateEditor()) {
        delete editor;
        return nullptr;
    }
    return editor;
}
