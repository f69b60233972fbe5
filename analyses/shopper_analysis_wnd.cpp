#include "analyses/shopper_analysis_wnd.h"

#include "analyses/analysis_page.h"
#include "analyses/sftwrean.h"
#include "analyses/sftwrewn.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/info_window_class.h"
#include "infowindows/rptwnd.h"
#include "render/globals.h"
#include "render/voutput.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <cstring>
#include <string>

namespace {

const char kReportName[] = "shopper.rpt";
const char kReportTitle[] = "Software Shopper Report";
HWND OwnViewer = nullptr;

bool RaiseOwnViewer() {
    if (!OwnViewer || !::IsWindow(OwnViewer)) return false;
    ::BringWindowToTop(OwnViewer);
    return true;
}

void OpenOwnViewer(const char* reportName) {
    auto* viewer = new CReportViewerWnd("*.rpt", "rpt");
    if (!viewer->CreateViewer(kReportTitle, CRect(30, 120, 610, 450))) {
        delete viewer;
        return;
    }
    OwnViewer = viewer->m_hWnd;
    viewer->OpenReport(reportName);
    if (CEdit* search = viewer->SearchEdit()) search->SetWindowText("Upgrade");
}

void WarningBox(HWND owner, UINT id) {
    char text[StringBufferSize] = "";
    LoadString(ResourceHandle, id, text, sizeof text);
    ::MessageBox(owner, text, "Software Shopper: Analysis", MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

bool (*RaiseShopperReportViewer)() = RaiseOwnViewer;
void (*OpenShopperReportViewer)(const char* reportName) = OpenOwnViewer;

BEGIN_MESSAGE_MAP(CShopperAnalysisWnd, CSimpleWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_SHOP_REPORT, OnReport)
END_MESSAGE_MAP()

CShopperAnalysisWnd::CShopperAnalysisWnd(LPCSTR title, CWnd* owner) : Result(SHOPPER_RESULT_OK) {
    std::memset(&Package, 0, sizeof Package);
    CaptionBandHeight = 46;
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 600, 450),
           owner, 0);
}

CShopperAnalysisWnd::~CShopperAnalysisWnd() = default;

int CShopperAnalysisWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CSimpleWnd::OnCreate(cs) == -1) return -1;
    VERIFY(ReportButton.Create("Report", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24),
                               this, IDC_SHOP_REPORT));
    return 0;
}

void CShopperAnalysisWnd::ShowContents(const SoftwareRecord& record) {
    Package = record;
    ShowAnalysisPage(Pane, [this](CTextOutput& out) { RunShopperChecks(Package, out, &Result); });
    Invalidate(TRUE);
}

void CShopperAnalysisWnd::OnSize(UINT, int cx, int cy) {
    if (Pane.m_hWnd) Pane.MoveWindow(10, 46, cx - 20, cy - 46 - 44, TRUE);
    const int okX = 10 + (cx - 20 - 180) / 2;
    const int y = cy - 44 + 10;
    if (OkButton.m_hWnd) OkButton.MoveWindow(okX, y, 80, 24, TRUE);
    if (ReportButton.m_hWnd) ReportButton.MoveWindow(okX + 100, y, 80, 24, TRUE);
    Invalidate(TRUE);
}

void CShopperAnalysisWnd::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    DrawResStringAt(dc, 10, 4, IDS_SHOP_TITLE, TA_LEFT);
    DrawTextAt(dc, 90, 4, BoundedText(Package.title).c_str(), TA_LEFT);
    DrawResStringAt(dc, 10, 20, IDS_SHOP_RESULTS, TA_LEFT);
    const UINT resultId = ShopperResultTextId(Result);
    if (Result == SHOPPER_RESULT_OK)
        DrawResStringAt(dc, 90, 20, resultId, TA_LEFT);
    else
        DrawResStringAtColored(dc, 90, 20, resultId, ShopperResultColor(Result, 0), TA_LEFT);
}

void CShopperAnalysisWnd::OnSetFocus(CWnd*) {
    if (OkButton.m_hWnd) OkButton.SetFocus();
}

void CShopperAnalysisWnd::OnDestroy() {
    if (SoftwareShopperHwnd) ::SendMessage(SoftwareShopperHwnd, WM_ANALYSISCLOSED, 0, 0);
    CSimpleWnd::OnDestroy();
    if (SoftwareShopperHwnd && ::IsWindow(SoftwareShopperHwnd))
        ::BringWindowToTop(SoftwareShopperHwnd);
}

void CShopperAnalysisWnd::OnReport() {
    if (RaiseShopperReportViewer && RaiseShopperReportViewer()) return;
    char directory[115] = "";
    GetPrivateProfileString("Directories", "Reports", "", directory, sizeof directory,
                            SettingsFileName);
    if (!directory[0]) {
        WarningBox(m_hWnd, IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY);
    } else {
        std::string path = std::string(directory) + "\\" + kReportName;
        if (WriteShopperReportFile(path.c_str(), Package, Result) != 0)
            WarningBox(m_hWnd, IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED);
    }
    // The viewer opens in any case, on whatever the file holds.
    if (OpenShopperReportViewer) OpenShopperReportViewer(kReportName);
}
