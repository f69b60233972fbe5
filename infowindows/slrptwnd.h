// The report viewer with a "Report:" list of files: choosing an entry shows its file, and
// Print All prints every listed file.
#pragma once

#include "infowindows/rptwnd.h"

class CReportListViewerWnd : public CReportViewerWnd {
public:
    CReportListViewerWnd(const char* filePattern, const char* defaultExtension);
    ~CReportListViewerWnd() override;

    // Makes the "Report:" label and list, then shows name as OpenReport does.
    void OpenReportList(const char* name);
    // Adds "label (padded to width) file" to the list.
    void AddReportEntry(const char* label, int width, const char* file);
    // Shows the file of the selected entry.
    afx_msg void OnReportSelChange();
    // Print All only for two entries or more.
    void UpdatePrintAll();

    CComboBox* ReportList() const { return reportList_; }

protected:
    DECLARE_MESSAGE_MAP()

    CStatic* reportLabel_ = nullptr;
    CComboBox* reportList_ = nullptr;
};
