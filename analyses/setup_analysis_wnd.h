// "Setup Advisor: Analysis": the result of one board's analysis against the loaded system, with
// the board and its verdict above the page and a Report button that writes advisor.rpt and shows
// it. The Setup Advisor window creates it, owns it and hands it the board once (ShowContents);
// when it goes it sends WM_ANALYSISCLOSED to SetupAdvisorHwnd.
#pragma once

#include "analyses/board_record.h"
#include "infowindows/simplewn.h"

#include <cstdint>

#define IDC_SETUP_REPORT 2212

// The report viewer, set by whoever provides the viewers. RaiseSetupReportViewer brings an open
// "Setup Analysis Report" viewer to the top (true) or finds none (false); OpenSetupReportViewer
// opens one on the report with "Problem" to search for. Null hooks show nothing.
extern bool (*RaiseSetupReportViewer)();
extern void (*OpenSetupReportViewer)(const char* reportName);

class CSetupAnalysisWnd : public CSimpleWnd {
public:
    CSetupAnalysisWnd(LPCSTR title, CWnd* owner);
    ~CSetupAnalysisWnd() override;

    // Runs the analysis of board against the current system once and shows its page.
    virtual void ShowContents(const BoardRecord& board);
    virtual void AddCaptions() {}

    CTabButton ReportButton;
    BoardRecord Board;
    int16_t Verdict;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnDestroy();
    afx_msg void OnReport();

protected:
    DECLARE_MESSAGE_MAP()
};
