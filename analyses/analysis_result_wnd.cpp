/*
 * Builds the common frame of an analysis window: it places the pane and buttons, paints the
 * captions and runs the report command. What is shown and written comes from the derived class
 * through virtual calls, so the painting and report code here holds no result of its own.
 */
#include "analyses/analysis_result_wnd.h"

#include "analyses/title_file_index.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/info_messages.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <string>

BEGIN_MESSAGE_MAP(CAnalysisResultWnd, CSimpleWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_ANALYSIS_REPORT, OnReport)
END_MESSAGE_MAP()

CAnalysisResultWnd::CAnalysisResultWnd(HWND* opener) : opener_(opener) {
    // The same 46 pixels are the top of the pane in OnSize; the two must change together.
    CaptionBandHeight = 46;
}

CAnalysisResultWnd::~CAnalysisResultWnd() = default;

void CAnalysisResultWnd::CreateResultWindow(LPCSTR title, CWnd* owner) {
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 600, 450),
           owner, 0);
}

int CAnalysisResultWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CSimpleWnd::OnCreate(cs) == -1) return -1;
    VERIFY(ReportButton.Create("Report", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24),
                               this, IDC_ANALYSIS_REPORT));
    return 0;
}

// WM_SIZE can arrive before the controls exist, hence the handle tests. The two 80-pixel buttons
// and the 20 between them are centred as one block of 180: a width of 560 puts OK at 190 and
// Report at 290.
void CAnalysisResultWnd::OnSize(UINT, int cx, int cy) {
    if (Pane.m_hWnd) Pane.MoveWindow(10, 46, cx - 20, cy - 46 - 44, TRUE);
    const int okX = 10 + (cx - 20 - 180) / 2;
    if (OkButton.m_hWnd) OkButton.MoveWindow(okX, cy - 34, 80, 24, TRUE);
    if (ReportButton.m_hWnd) ReportButton.MoveWindow(okX + 100, cy - 34, 80, 24, TRUE);
    Invalidate(TRUE);
}

void CAnalysisResultWnd::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    DrawResStringAt(dc, 10, 4, IDS_SHOP_TITLE, TA_LEFT);
    DrawTextAt(dc, 90, 4, ShownTitle().c_str(), TA_LEFT);
    DrawResStringAt(dc, 10, 20, IDS_SHOP_RESULTS, TA_LEFT);
    COLORREF color = 0;
    if (ResultColor(&color))
        DrawResStringAtColored(dc, 90, 20, ResultTextId(), color, TA_LEFT);
    else
        DrawResStringAt(dc, 90, 20, ResultTextId(), TA_LEFT);
}

void CAnalysisResultWnd::OnSetFocus(CWnd*) {
    if (OkButton.m_hWnd) OkButton.SetFocus();
}

void CAnalysisResultWnd::OnDestroy() {
    // The opener is told while this window still exists. Its handle is read again through opener_
    // afterwards, because handling the message may have changed it.
    if (opener_ && *opener_) ::SendMessage(*opener_, WM_ANALYSISCLOSED, 0, 0);
    CSimpleWnd::OnDestroy();
    if (opener_ && *opener_ && ::IsWindow(*opener_)) ::BringWindowToTop(*opener_);
}

void CAnalysisResultWnd::WarningBox(UINT id) {
    MessageBoxWithTitle(*this, id, MB_OK | MB_ICONEXCLAMATION);
}

void CAnalysisResultWnd::OnReport() {
    // An open viewer is only raised; the report is not written again.
    if (RaiseReportViewer()) return;
    char directory[115] = "";
    GetPrivateProfileString("Directories", "Reports", "", directory, sizeof directory,
                            SettingsFileName);
    if (!directory[0]) {
        WarningBox(IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY);
    } else {
        const std::string path = std::string(directory) + "\\" + ReportName();
        if (WriteReport(path.c_str()) != 0) WarningBox(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED);
    }
    // The viewer opens in any case, on whatever the file holds.
    OpenReportViewer(ReportName());
}
