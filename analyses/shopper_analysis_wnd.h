// "Software Shopper: Analysis": one package checked against the loaded system, with its title
// and result above the page and a Report button that writes shopper.rpt and shows it. The
// Software Shopper window creates it, owns it and hands it the package once (ShowContents); the
// window keeps its own copy. When it goes it sends WM_ANALYSISCLOSED to SoftwareShopperHwnd.
#pragma once

#include "analyses/software_record.h"
#include "infowindows/simplewn.h"

#include <cstdint>

#define IDC_SHOP_REPORT 2212

// The report viewer. RaiseShopperReportViewer brings an open "Software Shopper Report" viewer
// to the top (true) or finds none (false); OpenShopperReportViewer opens one on the report with
// "Upgrade" to search for. Both default to a viewer of this module's own; the main frame may
// put its slot's in their place.
extern bool (*RaiseShopperReportViewer)();
extern void (*OpenShopperReportViewer)(const char* reportName);

class CShopperAnalysisWnd : public CSimpleWnd {
public:
    CShopperAnalysisWnd(LPCSTR title, CWnd* owner);
    ~CShopperAnalysisWnd() override;

    // Copies the package, runs the checks against the current system once and shows the page.
    virtual void ShowContents(const SoftwareRecord& record);
    virtual void AddCaptions() {}

    CTabButton ReportButton;
    SoftwareRecord Package;
    int16_t Result;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnDestroy();
    afx_msg void OnReport();

protected:
    DECLARE_MESSAGE_MAP()
};
