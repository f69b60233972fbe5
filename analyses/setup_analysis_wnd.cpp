/*
 * Runs one board's analysis and presents it in a result window. ShowContents keeps a copy of the
 * board and has the page filled by RunSetupAnalysis, which leaves its verdict in Verdict. The
 * overrides for the title, result text, colour and report then draw on those two members, so they
 * describe the board only after ShowContents.
 */
#include "analyses/setup_analysis_wnd.h"

#include "analyses/analysis_page.h"
#include "analyses/setadvan.h"
#include "analyses/setadvwn.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "render/voutput.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <cerrno>
#include <cstring>
#include <string>

bool (*RaiseSetupReportViewer)() = nullptr;
void (*OpenSetupReportViewer)(const char* reportName) = nullptr;

CSetupAnalysisWnd::CSetupAnalysisWnd(LPCSTR title, CWnd* owner)
    : CAnalysisResultWnd(&SetupAdvisorHwnd), Verdict(SETUP_VERDICT_OK) {
    // Board is zeroed before the window is created, because messages sent during creation can
    // already lead to code that reads it.
    std::memset(&Board, 0, sizeof Board);
    CreateResultWindow(title, owner);
}

CSetupAnalysisWnd::~CSetupAnalysisWnd() = default;

void CSetupAnalysisWnd::ShowContents(const BoardRecord& board) {
    Board = board;
    ShowAnalysisPage(Pane, [this](CTextOutput& out) { RunSetupAnalysis(Board, out, &Verdict); });
    Invalidate(TRUE);
}

std::string CSetupAnalysisWnd::ShownTitle() const {
    return BoundedText(Board.boardName);
}

UINT CSetupAnalysisWnd::ResultTextId() const {
    return SetupVerdictTextId(Verdict);
}

bool CSetupAnalysisWnd::ResultColor(COLORREF* color) const {
    // OK leaves *color untouched and returns false, so the caller has to supply its own colour.
    if (Verdict == SETUP_VERDICT_PROBLEM)
        *color = RGB(255, 0, 0);
    else if (Verdict == SETUP_VERDICT_CHECK)
        *color = RGB(0, 0, 255);
    else
        return false;
    return true;
}

int CSetupAnalysisWnd::WriteReport(const char* path) {
    return WriteSetupReportFile(path, Board, Verdict);
}

bool CSetupAnalysisWnd::RaiseReportViewer() {
    return RaiseSetupReportViewer && RaiseSetupReportViewer();
}

void CSetupAnalysisWnd::OpenReportViewer(const char* reportName) {
    if (OpenSetupReportViewer) OpenSetupReportViewer(reportName);
}
