// The Veldrin Reports dialog: which of the sixteen report sections to write. Sections the loaded
// data has nothing for are greyed; OK is enabled only while an enabled box is checked.
#pragma once

#include "render/veldrin_reports.h"

#include <afxwin.h>

class CVeldrinReportsDlg : public CDialog {
public:
    // selection: the choice the dialog starts from and stores on OK (the main frame's).
    CVeldrinReportsDlg(CWnd* parent, VeldrinReportSelection* selection);

    CButton Sections[16];
    CButton AllReports;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    afx_msg void OnAllReports();
    DECLARE_MESSAGE_MAP()

    // OK only while a box that writes something is checked.
    void UpdateOk();

    VeldrinReportSelection* selection_;
    uint8_t savedStates_[16] = {};
};

// True when the loaded data has something for section i (0-15) of the report.
bool VeldrinSectionHasData(int i);
