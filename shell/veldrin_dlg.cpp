#include "veldrin_dlg.h"

#include "render/globals.h"
#include "sysdata/datafile.h"
#include "sysdata/system_record.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CVeldrinReportsDlg, CDialog)
    ON_BN_CLICKED(IDC_VR_ALL_REPORTS, OnAllReports)
END_MESSAGE_MAP()

bool VeldrinSectionHasData(int i) {
    switch (IDC_VR_FIRST_SECTION + i) {
    case IDC_VR_NETWORK:
        return NetworkInfoRecord.networkKind != 0;
    case IDC_VR_CMOS:
    case IDC_VR_HARD_DRIVE_TABLE:
        return SystemBoardRecord.configSource == 2;
    case IDC_VR_IRQ:
        return IrqUsageRecord.entryCount > 0;
    case IDC_VR_IO_MAP:
        return CurrentLists.ioMap.count > 0;
    case IDC_VR_DEVICE_CAPS:
        return CurrentWindowsBlocks.deviceCaps.Present();
    default:
        return true;
    }
}

CVeldrinReportsDlg::CVeldrinReportsDlg(CWnd* parent, VeldrinReportSelection* selection)
    : CDialog(IDD_VELDRIN_REPORTS, parent), selection_(selection) {}

BOOL CVeldrinReportsDlg::OnInitDialog() {
    for (int i = 0; i < 16; ++i)
        Sections[i].SubclassDlgItem(IDC_VR_FIRST_SECTION + i, this);
    AllReports.SubclassDlgItem(IDC_VR_ALL_REPORTS, this);
    for (int i = 0; i < 16; ++i)
        if (!VeldrinSectionHasData(i)) Sections[i].EnableWindow(FALSE);
    if (selection_) {
        // A greyed box keeps the earlier choice shown; it writes nothing.
        for (int i = 0; i < 16; ++i)
            Sections[i].SetCheck(selection_->flag[i] ? 1 : 0);
    }
    UpdateOk();
    return CDialog::OnInitDialog();
}

void CVeldrinReportsDlg::UpdateOk() {
    bool any = false;
    for (int i = 0; i < 16 && !any; ++i)
        any = Sections[i].GetCheck() == 1 && Sections[i].IsWindowEnabled();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(any);
}

BOOL CVeldrinReportsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    CDialog::OnCommand(wParam, lParam);
    UINT id = LOWORD(wParam);
    bool fromControl = LOWORD(lParam) != 0;
    int code = HIWORD(lParam);
    if (fromControl && code == BN_CLICKED) {
        if (id >= IDC_VR_FIRST_SECTION && id <= IDC_VR_LAST_SECTION) AllReports.SetCheck(0);
        if (id >= IDC_VR_FIRST_SECTION && id <= IDC_VR_ALL_REPORTS) UpdateOk();
    }
    return TRUE;
}

void CVeldrinReportsDlg::OnAllReports() {
    if (AllReports.GetCheck() == 1) {
        for (int i = 0; i < 16; ++i) {
            savedStates_[i] = static_cast<uint8_t>(Sections[i].GetCheck() == 1);
            if (Sections[i].IsWindowEnabled()) Sections[i].SetCheck(1);
        }
    } else {
        for (int i = 0; i < 16; ++i)
            Sections[i].SetCheck(savedStates_[i]);
    }
}

void CVeldrinReportsDlg::OnOK() {
    if (selection_)
        for (int i = 0; i < 16; ++i)
            selection_->flag[i] = static_cast<uint8_t>(Sections[i].GetCheck() == 1);
    CDialog::OnOK();
}
