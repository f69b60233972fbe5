/*
 * Adds a drop-down list of reports to the viewer. OpenReportList makes the controls,
 * AddReportEntry fills the list, and a selection is turned back into a file name and path whose
 * text is then loaded.
 */
#include "infowindows/slrptwnd.h"

#include "infowindows/report_files.h"

#include "resource.h"

#include <cstdio>
#include <cstring>

BEGIN_MESSAGE_MAP(CReportListViewerWnd, CReportViewerWnd)
    ON_CBN_SELCHANGE(IDC_REPORT_LIST, OnReportSelChange)
END_MESSAGE_MAP()

CReportListViewerWnd::CReportListViewerWnd(const char* filePattern, const char* defaultExtension) {
    // Longer arguments are cut to fit: 12 characters for the pattern and 3 for the extension, plus
    // the terminating null.
    std::snprintf(filePattern_, sizeof filePattern_, "%s", filePattern);
    std::snprintf(defaultExtension_, sizeof defaultExtension_, "%s", defaultExtension);
}

CReportListViewerWnd::~CReportListViewerWnd() {
    delete reportLabel_;
    delete reportList_;
}

void CReportListViewerWnd::OpenReportList(const char* name) {
    // The frame must already exist, as it becomes the parent of both controls.
    reportLabel_ = new CStatic;
    reportLabel_->Create("Report:", WS_CHILD | WS_VISIBLE, CRect(10, 12, 60, 36), this,
                         IDC_REPORT_LABEL);
    reportList_ = new CComboBox;
    reportList_->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                        CRect(65, 10, 190, 110), this, IDC_REPORT_LIST);
    OpenReport(name);
}

void CReportListViewerWnd::AddReportEntry(const char* label, int width, const char* file) {
    char entry[96];
    // Label "SETUP", width 8 and file "A.TXT" give "SETUP   A.TXT", from which ReportListFileName
    // takes the text after the last blank. So width must exceed the label's length and the file
    // name must hold no blank.
    std::snprintf(entry, sizeof entry, "%-*s%s", width, label, file);
    if (reportList_) reportList_->AddString(entry);
}

void CReportListViewerWnd::OnReportSelChange() {
    if (!reportList_) return;
    int sel = reportList_->GetCurSel();
    if (sel < 0) return;
    std::string name = ReportListFileName(reportList_->m_hWnd, sel);
    std::string path = ReportPath(name.c_str(), "");
    if (!ReportFileExists(path.c_str())) {
        MessageBox("Unable to open file.", AfxGetAppName(), MB_OK | MB_ICONSTOP);
        // Empties the text area, so that the previous report does not stay visible under the new
        // selection.
        ShowText("", path, false);
        std::snprintf(CurrentReportName, sizeof CurrentReportName, "%s", name.c_str());
        return;
    }
    if (!LoadReportFile(path.c_str())) {
        MessageBox("Not enough memory to load file.", AfxGetAppName(), MB_OK | MB_ICONSTOP);
        ShowText("", path, false);
    }
}

void CReportListViewerWnd::UpdatePrintAll() {
    CMenu* menu = GetMenu();
    CMenu* file = menu ? menu->GetSubMenu(0) : nullptr;
    if (!file) return;
    // Counted only at this moment; AddReportEntry does not call this, so it has to run again after
    // entries are added.
    bool many = reportList_ && reportList_->GetCount() >= 2;
    file->EnableMenuItem(ID_FILE_PRINT_ALL,
                         MF_BYCOMMAND | (many ? MF_ENABLED : (MF_GRAYED | MF_DISABLED)));
}
