// The main frame's commands: the creators of the information windows, the tests, Close All,
// the help files and About.
#include "aboutdlg.h"
#include "creators.h"
#include "mainfrm.h"
#include "report_windows.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "resource.h"

#include "crt/direct.h"
#include "crt/io.h"

#include <cstdio>
#include <cstring>

void CMainFrame::ShowNotAvailable(const char* what) {
    char format[256];
    LoadString(ResourceHandle, IDS_SHELL_NOT_AVAILABLE, format, sizeof format);
    char text[320];
    std::snprintf(text, sizeof text, format, what);
    ShowStatus(text);
}

BOOL WriteVeldrinReportsInReportsDirectory(CMainFrame* frame) {
    char remembered[144] = "";
    // The current directory belongs to the whole program, so it is remembered here and restored
    // after the reports are written. It is also the default when the settings name no Reports
    // directory.
    crt::_getcwd(remembered, sizeof remembered);
    char reports[144];
    GetPrivateProfileString("Directories", "Reports", remembered, reports, sizeof reports,
                            SettingsFileName);
    // Old reports are deleted only where the new ones go: a Reports directory that cannot be
    // made current stops the command before anything is deleted or written.
    char directory[144];
    // The call works on a copy, so the message below can still show the directory as it was
    // configured.
    lstrcpyn(directory, reports, sizeof directory);
    if (!ChangeDriveAndDirectory(directory)) {
        FormattedMessageBox(frame ? frame->m_hWnd : nullptr, IDS_SHELL_NO_REPORTS_DIRECTORY,
                            reports, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Names without a path: they resolve against the directory just made current.
    for (const char* name : {"tqbasic.rpt", "tqsetup.rpt", "tqdetail.rpt"})
        crt::_unlink(name);
    WriteVeldrinReports(frame ? frame->ReportSelection : VeldrinReportSelection{});
    ChangeDriveAndDirectory(remembered);
    return TRUE;
}

void CMainFrame::OnVeldrinReports() {
    WaitCursor wait;
    OpenVeldrinReports(this);
}

void CMainFrame::OnExit() {
    OnClose();
}

void CMainFrame::OnChildWindowCommand(UINT id) {
    WaitCursor wait;
    // One handler serves several menu commands; the id picks the table entry, and an id outside
    // the table does nothing.
    const ChildWindowKind* kind = FindChildWindowKind(id);
    if (!kind) return;
    // Device Capabilities opens only on a file with device records.
    if (id == ID_WINOS_DEVICE_CAPABILITIES && CurrentWindowsBlocks.deviceCapsCount <= 0) return;
    OpenChildWindow(*kind, this);
}

void ShowTestResults(const char* reportName, CMainFrame* frame) {
    // Stored before the window is made, because a make function receives just a title and the
    // frame and cannot be handed a report name.
    TestResultsReportName = reportName;
    if (CWnd* open = ChildWindowSlots[SLOT_TEST_RESULTS]) {
        open->BringWindowToTop();
        return;
    }
    if (const ChildWindowKind* kind = FindChildWindowKind(ID_TESTS_TEST_RESULTS))
        OpenChildWindow(*kind, frame);
}

void CMainFrame::OnTestResults() {
    WaitCursor wait;
    ShowTestResults("tqsys.rpt", this);
}

void CMainFrame::OnTestJournals() {
    WaitCursor wait;
    if (const ChildWindowKind* kind = FindChildWindowKind(ID_TESTS_TEST_JOURNALS))
        OpenChildWindow(*kind, this);
}

void CMainFrame::OnCloseAll() {
    WaitCursor wait;
    if (!CloseAllChildWindows()) return; // the window that stayed keeps its item
    if (CMenu* popup = WindowPopup(this)) {
        // Keeps the first two items. Deleting at position 2 moves the rest up, so the position
        // stays the same: with 5 items the loop runs 3 times.
        while (popup->GetMenuItemCount() > 2)
            popup->DeleteMenu(2, MF_BYPOSITION);
        DrawMenuBar();
    }
}

void CMainFrame::OpenHelpFile(const char* fileName) {
    WaitCursor wait;
    char directory[144];
    GetPrivateProfileString("Directories", "Help", "c:\\", directory, sizeof directory,
                            SettingsFileName);
    char path[160];
    std::snprintf(path, sizeof path, "%s\\%s", directory, fileName);
    HELPWININFO position{};
    position.wStructSize = sizeof position;
    position.x = 0;
    position.y = 0;
    // WinHelp measures the screen as 1024 by 1024 units, so 768 is three quarters of each side.
    // The position is sent before the index is opened.
    position.dx = 768;
    position.dy = 768;
    position.wMax = 0;
    ::WinHelp(m_hWnd, path, HELP_SETWINPOS, (UINT_PTR)&position);
    ::WinHelp(m_hWnd, path, HELP_INDEX, 0);
    // Set whatever WinHelp returned, so it records a request for help, not an open window.
    HelpOpened = 1;
}

void CMainFrame::OnHelpIndex() {
    OpenHelpFile("tqorvane.hlp");
}

void CMainFrame::OnReferenceLibrary() {
    OpenHelpFile("techref.hlp");
}

void CMainFrame::OnAbout() {
    CAboutDlg about;
    about.DoModal();
}

void CMainFrame::OnRaiseDifferencesReport(UINT id) {
    // Any id but ID_WINDOW_FIND_DIFFERENCES_REPORT is taken for the Win/OS report, so the message
    // map may send just these two here. An empty slot is ignored.
    int slot = id == ID_WINDOW_FIND_DIFFERENCES_REPORT ? SLOT_CONFIG_DIFFERENCES_REPORT
                                                       : SLOT_WINOS_DIFFERENCES_REPORT;
    if (CWnd* report = ChildWindowSlots[slot]) report->BringWindowToTop();
}

// This handler and the next five each copy one flag to the menu item; the flags have to be set
// elsewhere before the menu opens.
void CMainFrame::OnUpdateOs2Summary(CCmdUI* ui) {
    ui->Enable(Os2SummaryEnabled);
}
void CMainFrame::OnUpdateWindowsSummary(CCmdUI* ui) {
    ui->Enable(WindowsSummaryEnabled);
}
void CMainFrame::OnUpdateCmosData(CCmdUI* ui) {
    ui->Enable(CmosDataEnabled);
}
void CMainFrame::OnUpdateNetworkInfo(CCmdUI* ui) {
    ui->Enable(NetworkInfoEnabled);
}
void CMainFrame::OnUpdateIrqAnalysis(CCmdUI* ui) {
    ui->Enable(IrqAnalysisEnabled);
}
void CMainFrame::OnUpdateHardDriveTable(CCmdUI* ui) {
    ui->Enable(HardDriveTableEnabled);
}
// Handling the update without calling Enable leaves the item in the state it has.
void CMainFrame::OnUpdateUnchanged(CCmdUI*) {}
