// "Software Shopper: Analysis": one package checked against the loaded system, with its title
// and result above the page and a Report button that writes shopper.rpt and shows it. The
// Software Shopper window creates it, owns it and hands it the package once (ShowContents); the
// window keeps its own copy. When it goes it sends WM_ANALYSISCLOSED to SoftwareShopperHwnd.
#pragma once

#include "analyses/software_record.h"
#include "analyses/analysis_result_wnd.h"

#include <cstdint>
#include <string>

#define IDC_SHOP_REPORT IDC_ANALYSIS_REPORT

// The report viewer, set by whoever provides the viewers. RaiseShopperReportViewer brings an
// open "Software Shopper Report" viewer to the top (true) or finds none (false);
// OpenShopperReportViewer opens one on the report with "Upgrade" to search for. Null hooks show
// nothing.
extern bool (*RaiseShopperReportViewer)();
extern void (*OpenShopperReportViewer)(const char* reportName);

class CShopperAnalysisWnd : public CAnalysisResultWnd {
public:
    CShopperAnalysisWnd(LPCSTR title, CWnd* owner);
    ~CShopperAnalysisWnd() override;

    // Copies the package, runs the checks against the current system once and shows the page.
    virtual void ShowContents(const SoftwareRecord& record);

    SoftwareRecord Package;
    int16_t Result;

protected:
    std::string ShownTitle() const override { return BoundedText(Package.title); }
    UINT ResultTextId() const override;
    bool ResultColor(COLORREF* color) const override;
    const char* ReportName() const override { return "shopper.rpt"; }
    int WriteReport(const char* path) override;
    bool RaiseReportViewer() override;
    void OpenReportViewer(const char* reportName) override;
};
