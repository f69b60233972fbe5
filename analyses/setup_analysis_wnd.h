// "Setup Advisor: Analysis": the result of one board's analysis against the loaded system, with
// the board and its verdict above the page and a Report button that writes advisor.rpt and shows
// it. The Setup Advisor window creates it, owns it and hands it the board once (ShowContents);
// when it goes it sends WM_ANALYSISCLOSED to SetupAdvisorHwnd.
#pragma once

#include "analyses/board_record.h"
#include "analyses/analysis_result_wnd.h"

#include <cstdint>
#include <string>

#define IDC_SETUP_REPORT IDC_ANALYSIS_REPORT

// The report viewer, set by whoever provides the viewers. RaiseSetupReportViewer brings an open
// "Setup Analysis Report" viewer to the top (true) or finds none (false); OpenSetupReportViewer
// opens one on the report with "Problem" to search for. Null hooks show nothing.
extern bool (*RaiseSetupReportViewer)();
extern void (*OpenSetupReportViewer)(const char* reportName);

class CSetupAnalysisWnd : public CAnalysisResultWnd {
public:
    CSetupAnalysisWnd(LPCSTR title, CWnd* owner);
    ~CSetupAnalysisWnd() override;

    // Runs the analysis of board against the current system once and shows its page.
    virtual void ShowContents(const BoardRecord& board);

    BoardRecord Board;
    int16_t Verdict;

protected:
    std::string ShownTitle() const override;
    UINT ResultTextId() const override;
    bool ResultColor(COLORREF* color) const override;
    const char* ReportName() const override { return "advisor.rpt"; }
    int WriteReport(const char* path) override;
    bool RaiseReportViewer() override;
    void OpenReportViewer(const char* reportName) override;
};
