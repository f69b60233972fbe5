// The report viewer: a frame of its own showing one text file of the Reports directory read-only,
// with a search line, Open, Save As, Print and Copy.
#pragma once

#include "infowindows/report_print.h"

#include <afxwin.h>

#include <string>

// What a viewer shows at most of a file when it opens one.
constexpr long kReportViewLimit = 31000;

class CReportViewerWnd : public CFrameWnd {
public:
    CReportViewerWnd(const char* filePattern, const char* defaultExtension);
    ~CReportViewerWnd() override;

    // Creates the frame: the caller's title and rectangle, menu 123, no parent.
    BOOL CreateViewer(const char* title, const RECT& rect);
    // Shows name, a file of the Reports directory, and makes the search line.
    void OpenReport(const char* name);
    // Loads a file (a path) into the text area as Open and a list selection do; false when the
    // file could not be read.
    bool LoadReportFile(const char* path);
    // Prints one file in a job of its own (Print All).
    void PrintReportFile(const char* path);

    HWND ReportEdit() const { return reportEdit_; }
    CEdit* SearchEdit() const { return searchEdit_; }
    CButton* FindButton() const { return findButton_; }
    // The file shown and whether only its first part is (the file was larger than the viewer).
    const std::string& ShownPath() const { return shownPath_; }
    bool ShownTextIsCut() const { return shownTextCut_; }

    afx_msg void OnFileOpen();
    afx_msg void OnFileSaveAs();
    afx_msg void OnFilePrint();
    afx_msg void OnPrintAll();
    afx_msg void OnFileClose();
    afx_msg void OnEditCopy();
    afx_msg void OnFind();

protected:
    CReportViewerWnd();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnSearchTextChange();
    DECLARE_MESSAGE_MAP()

    // The "Save changes?" question of Open and Close; the report edit is read-only, so it is
    // asked only when a program changed the text.
    void AskToSaveChanges();
    void SetFindCaption(const char* caption);
    // Sets text as the report edit's; shownPath_ and shownTextCut_ follow.
    void ShowText(const char* text, const std::string& path, bool cut);

    char filePattern_[13] = "";
    char defaultExtension_[4] = "";
    CStatic* searchLabel_ = nullptr;
    CEdit* searchEdit_ = nullptr;
    CButton* findButton_ = nullptr;
    HGLOBAL editData_ = nullptr;
    HWND reportEdit_ = nullptr;
    uint32_t searchPosition_ = 0;
    char searchText_[64] = "";
    char controlsReady_ = 'N';
    std::string shownPath_;
    bool shownTextCut_ = false;
};

// The Reports directory of the settings file (its Reports key, or def when it has none),
// without a trailing backslash.
std::string ReportsDirectoryOrDefault(const char* def);
// The file name of a report-list entry: the text after its last blank (all of it without one).
std::string ReportListFileName(HWND list, int index);
// The DOS path of a report in the Reports directory.
std::string ReportPath(const char* name, const char* def);
