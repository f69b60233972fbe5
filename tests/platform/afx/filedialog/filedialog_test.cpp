// CFileDialog's overridables through a scripted file dialog.
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include <afxdlgs.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Runs a framework file dialog without a user and checks what its overridables see and what it
// returns. The dialog subclass counts the calls it gets and can refuse the chosen name. A test
// queues an answer, which types a name or picks a list entry and then presses OK, before it calls
// DoModal, because DoModal does not return until the dialog has ended. The fixture provides a disk
// with one file and an application object for the dialog to run under.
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
    std::vector<std::array<UINT, 3>> selections;
    void OnLBSelChangedNotify(UINT box, UINT selection, UINT code) override {
        selections.push_back({box, selection, code});
    }
    BOOL OnInitDialog() override {
        ++inits;
        return CFileDialog::OnInitDialog();
    }
    // Returning nonzero tells the framework that the name is refused, so accept has to be
    // inverted: TRUE gives 0 and the dialog closes.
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
    tq::dialogs::QueueAnswer(
        tq::dialogs::Then([](HWND h) { ::SetDlgItemText(h, edt1, "C:\\DATA\\ONE.TQD"); }, IDOK));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.checks, 1);
    // The dialog gives names in lower case, as it lists them.
    EXPECT_STREQ(dlg.GetPathName(), "c:\\data\\one.tqd");
    EXPECT_STREQ(dlg.GetFileName(), "one.tqd");
    EXPECT_STREQ(dlg.GetFileExt(), "tqd");
    EXPECT_STREQ(dlg.GetFileTitle(), "one");
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(AfxFileDialog, RejectedNameKeepsTheDialogOpen) {
    CCheckingFileDlg dlg(FALSE);
    tq::dialogs::QueueAnswer(
        tq::dialogs::Then([](HWND h) { ::SetDlgItemText(h, edt1, "C:\\DATA\\ONE.TQD"); }, IDOK));
    // Nothing more comes: the dialog, still open, ends unattended with Cancel.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The name was checked once, for the OK; the Cancel that ends the dialog does not ask again.
    EXPECT_EQ(dlg.checks, 1);
}

TEST_F(AfxFileDialog, FileListSelectionReachesTheOverridable) {
    CCheckingFileDlg dlg(TRUE);
    dlg.m_ofn.lpstrInitialDir = "C:\\DATA";
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND h) {
            // LB_SETCURSEL does not notify the parent, so the lambda sends LBN_SELCHANGE itself,
            // with the list's id in wParam and its handle and the code packed in lParam.
            HWND list = ::GetDlgItem(h, lst1);
            ::SendMessage(list, LB_SETCURSEL, 0, 0);
            ::SendMessage(h, WM_COMMAND, lst1, MAKELPARAM(HandleValue(list), LBN_SELCHANGE));
        },
        IDOK));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Stops here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(dlg.selections.size(), 1u);
    EXPECT_EQ(dlg.selections[0], (std::array<UINT, 3>{lst1, 0, CD_LBSELCHANGE}));
    EXPECT_STREQ(dlg.GetFileName(), "one.tqd");
}

} // namespace
