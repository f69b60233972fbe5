// CFileDialog's overridables through a scripted file dialog.
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include <afxdlgs.h>

#include <gtest/gtest.h>

namespace {

class CCheckingFileDlg : public CFileDialog {
public:
    CCheckingFileDlg(BOOL accept)
        : CFileDialog(TRUE, "TQD", "*.TQD", OFN_HIDEREADONLY,
                      "Config Files (*.tqd)|*.tqd|All Files (*.*)|*.*||"),
          accept(accept) {}
    BOOL accept;
    int inits = 0;
    int checks = 0;
    CString checkedName;
    BOOL OnInitDialog() override {
        ++inits;
        return CFileDialog::OnInitDialog();
    }
    BOOL OnFileNameOK() override {
        ++checks;
        checkedName = GetPathName();
        return !accept;
    }
};

class AfxFileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        tq::host::StartForTest();
        tq::afx::ResetForTest();
        tq::dialogs::ClearAnswers();
        machine.WriteDosFile("C:\\DATA\\ONE.TQD", "x");
        app = new CWinApp("File Dialog Test");
    }
    void TearDown() override {
        delete app;
        tq::host::StartForTest();
        tq::afx::ResetForTest();
    }
    TempMachine machine;
    CWinApp* app = nullptr;
};

TEST_F(AfxFileDialog, AcceptedNameGivesThePathAndItsParts) {
    CCheckingFileDlg dlg(TRUE);
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND h) { ::SetDlgItemText(h, edt1, "C:\\DATA\\ONE.TQD"); }, IDOK));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.checks, 1);
    EXPECT_STREQ(dlg.GetPathName(), "C:\\DATA\\ONE.TQD");
    EXPECT_STREQ(dlg.GetFileName(), "ONE.TQD");
    EXPECT_STREQ(dlg.GetFileExt(), "TQD");
    EXPECT_STREQ(dlg.GetFileTitle(), "ONE");
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(AfxFileDialog, RejectedNameKeepsTheDialogOpen) {
    CCheckingFileDlg dlg(FALSE);
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND h) { ::SetDlgItemText(h, edt1, "C:\\DATA\\ONE.TQD"); }, IDOK));
    // Nothing more comes: the dialog, still open, ends unattended with Cancel.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.checks, 1);
}

} // namespace
