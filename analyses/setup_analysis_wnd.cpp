#include "analyses/setup_analysis_wnd.h"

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

BEGIN_MESSAGE_MAP(CSetupAnalysisWnd, CSimpleWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_SETUP_REPORT, OnReport)
END_MESSAGE_MAP()

namespace {

const char kReportName[] = "advisor.rpt";

void WarningBox(HWND owner, UINT id) {
    char text[StringBufferSize] = "";
    LoadString(ResourceHandle, id, text, sizeof text);
    ::MessageBox(owner, text, "Setup Advisor: Analysis", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CSetupAnalysisWnd::CSetupAnalysisWnd(LPCSTR title, CWnd* owner) : Verdict(SETUP_VERDICT_OK) {
    std::memset(&Board, 0, sizeof Board);
    CaptionBandHeight = 46;
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 600, 450),
           owner, 0);
}

CSetupAnalysisWnd::~CSetupAnalysisWnd() = default;

int CSetupAnalysisWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CSimpleWnd::OnCreate(cs) == -1) return -1;
    VERIFY(ReportButton.Create("Report", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24),
                               this, IDC_SETUP_REPORT));
    return 0;
}

void CSetupAnalysisWnd::ShowContents(const BoardRecord& board) {
    Board = board;
    char path[128] = "";
    if (GetTempFileName(0, "MF", 0, path) == 0) return;
    HDC dc = CreateMetaFile(path);
    if (!dc) return;
    HFONT font = CreatePageFont();
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    uint32_t extent = 0;
    {
        CScreenOutput out;
        out.AttachDC(dc);
        out.SetRow(0);
        RunSetupAnalysis(Board, out, &Verdict);
        auto clamp = [](int32_t v) { return uint32_t(v < 0 ? 0 : v > 0x7FFF ? 0x7FFF : v); };
        extent = clamp(out.GetExtentX()) | (clamp(out.GetExtentY()) << 16);
    }
    if (font) {
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    if (metafile)
        DeleteMetaFile(metafile);
    else
        extent = 0; // the disk did not take it: an empty page
    Pane.SetMetafile(path, extent);
    Pane.Invalidate(TRUE);
    Invalidate(TRUE);
}

void CSetupAnalysisWnd::OnSize(UINT, int cx, int cy) {
    if (Pane.m_hWnd) Pane.MoveWindow(10, 46, cx - 20, cy - 46 - 44, TRUE);
    const int okX = (cx - 20 - 180) / 2 + 10;
    if (OkButton.m_hWnd) OkButton.MoveWindow(okX, cy - 34, 80, 24, TRUE);
    if (ReportButton.m_hWnd) ReportButton.MoveWindow(okX + 100, cy - 34, 80, 24, TRUE);
    Invalidate(TRUE);
}

void CSetupAnalysisWnd::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    DrawResStringAt(dc, 10, 4, IDS_SHOP_TITLE, TA_LEFT);
    DrawTextAt(dc, 90, 4, FieldText(Board.boardName).c_str(), TA_LEFT);
    DrawResStringAt(dc, 10, 20, IDS_SHOP_RESULTS, TA_LEFT);
    const UINT verdictId = SetupVerdictTextId(Verdict);
    if (Verdict == SETUP_VERDICT_PROBLEM)
        DrawResStringAtColored(dc, 90, 20, verdictId, RGB(255, 0, 0), TA_LEFT);
    else if (Verdict == SETUP_VERDICT_CHECK)
        DrawResStringAtColored(dc, 90, 20, verdictId, RGB(0, 0, 255), TA_LEFT);
    else
        DrawResStringAt(dc, 90, 20, verdictId, TA_LEFT);
}

void CSetupAnalysisWnd::OnSetFocus(CWnd*) {
    if (OkButton.m_hWnd) OkButton.SetFocus();
}

void CSetupAnalysisWnd::OnDestroy() {
    if (SetupAdvisorHwnd) ::SendMessage(SetupAdvisorHwnd, WM_ANALYSISCLOSED, 0, 0);
    CSimpleWnd::OnDestroy();
    if (SetupAdvisorHwnd && ::IsWindow(SetupAdvisorHwnd)) ::BringWindowToTop(SetupAdvisorHwnd);
}

void CSetupAnalysisWnd::OnReport() {
    if (RaiseSetupReportViewer && RaiseSetupReportViewer()) return;
    char directory[115] = "";
    GetPrivateProfileString("Directories", "Reports", "", directory, sizeof directory,
                            SettingsFileName);
    if (!directory[0]) {
        WarningBox(m_hWnd, IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY);
    } else {
        std::string path = std::string(directory) + "\\" + kReportName;
        if (WriteSetupReportFile(path.c_str(), Board, Verdict) != 0)
            WarningBox(m_hWnd, IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED);
    }
    // The viewer opens in any case, on an older report when this one could not be written.
    if (OpenSetupReportViewer) OpenSetupReportViewer(kReportName);
}
