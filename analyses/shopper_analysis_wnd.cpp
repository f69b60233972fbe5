/*
 * Shows the outcome of checking one package: ShowContents copies the record, and RunShopperChecks
 * writes the page and is given Result to fill. The overrides then supply the result's text, colour
 * and report from Package and Result.
 */
#include "analyses/shopper_analysis_wnd.h"

#include "analyses/analysis_page.h"
#include "analyses/sftwrean.h"
#include "analyses/sftwrewn.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "render/voutput.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <cstring>
#include <string>

// Both hooks start null and are tested before each call.
bool (*RaiseShopperReportViewer)() = nullptr;
void (*OpenShopperReportViewer)(const char* reportName) = nullptr;

CShopperAnalysisWnd::CShopperAnalysisWnd(LPCSTR title, CWnd* owner)
    : CAnalysisResultWnd(&SoftwareShopperHwnd), Result(SHOPPER_RESULT_OK) {
    // Until ShowContents runs, ShownTitle gives an empty title and Result stays at OK.
    std::memset(&Package, 0, sizeof Package);
    CreateResultWindow(title, owner);
}

CShopperAnalysisWnd::~CShopperAnalysisWnd() = default;

void CShopperAnalysisWnd::ShowContents(const SoftwareRecord& record) {
    Package = record;
    ShowAnalysisPage(Pane, [this](CTextOutput& out) { RunShopperChecks(Package, out, &Result); });
    Invalidate(TRUE);
}

UINT CShopperAnalysisWnd::ResultTextId() const {
    return ShopperResultTextId(Result);
}

bool CShopperAnalysisWnd::ResultColor(COLORREF* color) const {
    // An OK result leaves *color unwritten, so the caller must look at the return value first.
    if (Result == SHOPPER_RESULT_OK) return false;
    *color = ShopperResultColor(Result, 0);
    return true;
}

int CShopperAnalysisWnd::WriteReport(const char* path) {
    return WriteShopperReportFile(path, Package, Result);
}

bool CShopperAnalysisWnd::RaiseReportViewer() {
    // A null hook counts as no open viewer.
    return RaiseShopperReportViewer && RaiseShopperReportViewer();
}

void CShopperAnalysisWnd::OpenReportViewer(const char* reportName) {
    if (OpenShopperReportViewer) OpenShopperReportViewer(reportName);
}
