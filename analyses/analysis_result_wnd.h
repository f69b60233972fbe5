// The window an analysis shows its run in: the title and the result above the page, OK and
// Report below it. Report writes the report file into the Reports directory and shows it in a
// viewer; on destruction the window tells its opener (WM_ANALYSISCLOSED) and brings it to the top.
// Setup Advisor: Analysis and Software Shopper: Analysis are made of it.
#pragma once

#include "infowindows/simplewn.h"

#include <string>

// The Report button of an analysis window.
#define IDC_ANALYSIS_REPORT 2212

class CAnalysisResultWnd : public CSimpleWnd {
public:
    ~CAnalysisResultWnd() override;

    virtual void AddCaptions() {}

    CTabButton ReportButton;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnDestroy();
    afx_msg void OnReport();

protected:
    // opener: where the opening window keeps its handle while it exists.
    explicit CAnalysisResultWnd(HWND* opener);
    // Creates the window (40, 110)-(600, 450), owned by owner.
    void CreateResultWindow(LPCSTR title, CWnd* owner);

    virtual std::string ShownTitle() const = 0;
    virtual UINT ResultTextId() const = 0;
    // The result's colour; false for the default text colour.
    virtual bool ResultColor(COLORREF* color) const = 0;
    virtual const char* ReportName() const = 0;
    // Writes the report to path; 0 when written, else the errno of the failure.
    virtual int WriteReport(const char* path) = 0;
    // True when an open viewer of the report was brought to the top.
    virtual bool RaiseReportViewer() = 0;
    virtual void OpenReportViewer(const char* reportName) = 0;

private:
    void WarningBox(UINT id);
    HWND* opener_;

    DECLARE_MESSAGE_MAP()
};
