// Framework classes over resources: frames loaded with their menu and title, menu prompts from
// the string table, modal dialogs with data exchange and the dialog colour.
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/resources.h"

#include <afxext.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

enum {
    IDD_OPTIONS = 200,
    IDR_MAIN = 300,
    ID_OPEN = 100,
    IDC_NAME = 10,
    IDC_FLAG = 11,
    IDC_COUNT = 12
};

// The number in each row is the text's length without the terminating null: "Opens a file" is 12,
// the newline 1 and "Open it" 7, which makes 20. It has to change together with the text.
const tq::StringResource kStrings[] = {
    {ID_OPEN, 20, "Opens a file\nOpen it"},
    {IDR_MAIN, 14, "Framework Test"},
};
const tq::MenuItemTemplate kFileItems[] = {
    {0, ID_OPEN, "&Open", nullptr, 0},
    {0, ID_APP_EXIT, "E&xit", nullptr, 0},
};
// The 2 is the length of kFileItems and the 1 in kMenus the length of this array. A new entry
// shows up only if the matching count grows with it.
const tq::MenuItemTemplate kBar[] = {{tq::kMenuItemPopup, 0, "&File", kFileItems, 2}};
const tq::MenuTemplate kMenus[] = {{{IDR_MAIN, nullptr}, kBar, 1}};
const tq::DialogItemTemplate kOptionItems[] = {
    {10, 10, 100, 12, IDC_NAME, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
     "EDIT", "", 0},
    {10, 26, 100, 12, IDC_FLAG, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, "BUTTON",
     "&Flag", 0},
    {10, 42, 40, 12, IDC_COUNT, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, "EDIT", "", 0},
    {10, 60, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "BUTTON", "OK",
     0},
    {60, 60, 40, 14, IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON",
     "Cancel", 0},
};
// The last two members tie the dialog to kOptionItems, and the 5 has to match the number of rows
// there.
const tq::DialogTemplate kDialogs[] = {
    {{IDD_OPTIONS, nullptr},
     WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_MODALFRAME,
     20,
     20,
     120,
     80,
     "Options",
     "",
     nullptr,
     "",
     0,
     kOptionItems,
     5},
};
// Pairs of table and count: two strings, one menu and one dialog. Kinds of resource that are not
// provided stay null with a count of 0.
const tq::ResourceModule kModule = {kStrings, 2,       kMenus, 1,       kDialogs, 1,       nullptr,
                                    0,        nullptr, 0,      nullptr, 0,        nullptr, 0};

// The starting values of the members are what the tests expect to find in the controls once the
// dialog is up. The values read back after OK differ from them, so a copy in either direction that
// did not happen is noticed.
class COptionsDlg : public CDialog {
public:
    explicit COptionsDlg(CWnd* parent) : CDialog(IDD_OPTIONS, parent) {}
    CString m_name = "first";
    int m_flag = 1;
    int m_count = 5;
    bool initialised = false;

    // One list of calls serves both directions, since dx carries whether controls are filled or
    // read. The overload for int also converts the text, and "12x" in IDC_COUNT makes the whole
    // exchange fail.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Check(dx, IDC_FLAG, m_flag);
        DDX_Text(dx, IDC_COUNT, m_count);
    }
    // The base call runs DoDataExchange to fill the controls, so a dialog without it would open
    // with the template's texts. Returning TRUE leaves setting the focus to the dialog manager.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        initialised = true;
        return TRUE;
    }
};

class CMainFrame : public CFrameWnd {
public:
    CStatusBar statusBar;
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        // The base class has to succeed first, and passing on its -1 makes the window creation
        // fail.
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        // Pane 0 is the separator that takes the menu prompts, pane 1 the Caps Lock indicator. The
        // tests address both by these indexes.
        static const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
        statusBar.Create(this);
        statusBar.SetIndicators(panes, 2);
        return 0;
    }
    int opened = 0;
    int updates = 0;
    BOOL openEnabled = TRUE;
    afx_msg void OnOpen() { ++opened; }
    // Runs when the framework asks for the state of the command. Disabling it here both greys the
    // menu item and keeps OnOpen from being called.
    afx_msg void OnUpdateOpen(CCmdUI* ui) {
        ++updates;
        ui->Enable(openEnabled);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_OPEN, OnUpdateOpen)
END_MESSAGE_MAP()

class AfxResources : public ::testing::Test {
protected:
    // The order matters: host and framework are reset before the application object exists, the
    // object exists before AfxWinInit sets it up, and the resources are registered before
    // LoadFrame looks for IDR_MAIN.
    void SetUp() override {
        tq::host::StartForTest();
        tq::afx::ResetForTest();
        tq::RegisterResourceModule(nullptr, &kModule);
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::ClearAnswers();
        app = new CWinApp("Resources Test");
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
        // The frame is made with new and has no matching delete, because a CFrameWnd deletes
        // itself when its window is destroyed.
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAIN));
        app->m_pMainWnd = frame;
        tq::host::RunUntilIdle();
    }
    void TearDown() override {
        // The pointer is still null if the assertion in SetUp ended it early, as TearDown runs in
        // that case too. The window goes before the application object it belongs to.
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        delete app;
        tq::RegisterResourceModule(nullptr, nullptr);
        tq::host::StartForTest();
        tq::afx::ResetForTest();
    }
    CWinApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

TEST_F(AfxResources, LoadFrameTakesTitleAndMenuAndPromptsComeFromStrings) {
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title, "Framework Test");
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    CMenu* file = bar->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemID(0), (UINT)ID_OPEN);

    // The message is packed the 16-bit way: the item in wParam, the flags in the low word of
    // lParam and the menu handle in the high word.
    frame->SendMessage(WM_MENUSELECT, ID_OPEN, MAKELPARAM(MF_STRING, HandleValue(file->m_hMenu)));
    EXPECT_STREQ(frame->statusBar.GetPaneText(0), "Opens a file"); // the part before the newline
    frame->SendMessage(WM_MENUSELECT, 0, MAKELPARAM(MF_POPUP, HandleValue(bar->m_hMenu)));
    EXPECT_STREQ(frame->statusBar.GetPaneText(0), "");
    // The prompt is brought back first, so that the empty pane checked below comes from the
    // closing message and not from the popup before it.
    frame->SendMessage(WM_MENUSELECT, ID_OPEN, MAKELPARAM(MF_STRING, HandleValue(file->m_hMenu)));
    frame->SendMessage(WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)); // the menu closed
    EXPECT_STREQ(frame->statusBar.GetPaneText(0), "");

    CString s;
    EXPECT_TRUE(s.LoadString(IDR_MAIN));
    EXPECT_STREQ(s, "Framework Test");
}

TEST_F(AfxResources, MenuLoopAsksTheUpdateHandlersAndRoutesTheChoice) {
    struct Case {
        BOOL enabled;
        int wantOpened;
    };
    const Case cases[] = {{TRUE, 1}, {FALSE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        frame->opened = frame->updates = 0;
        frame->openEnabled = c.enabled;
        // The answer is queued before the key is pressed, because the menu runs its own loop and
        // takes the answer from there.
        tq::dialogs::QueueAnswer(tq::dialogs::ChooseMenuCommand(ID_OPEN));
        frame->SetFocus();
        tq::host::PressKey("alt+f");
        tq::host::RunUntilIdle();
        // Only a lower bound is checked, since the handler may be asked more than once while the
        // menu is up.
        EXPECT_GE(frame->updates, 1);
        EXPECT_EQ(frame->opened, c.wantOpened);
        UINT state = frame->GetMenu()->GetSubMenu(0)->GetMenuState(ID_OPEN, MF_BYCOMMAND);
        // Both sides are reduced to a truth value: the greyed bit has to be set exactly when the
        // command is disabled.
        EXPECT_EQ((state & MF_GRAYED) != 0, !c.enabled);
    }
}

TEST_F(AfxResources, CapsIndicatorFollowsTheKeyState) {
    UINT id, style;
    int width;
    tq::SetLockKeyState(VK_CAPITAL, true);
    tq::host::RunUntilIdle();
    // The indicators are refreshed in idle processing, so the pane shows the new key state only
    // after this call.
    app->OnIdle(0);
    frame->statusBar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, (UINT)ID_INDICATOR_CAPS);
    EXPECT_FALSE(style & SBPS_DISABLED);
    tq::SetLockKeyState(VK_CAPITAL, false);
    tq::host::RunUntilIdle();
    app->OnIdle(0);
    frame->statusBar.GetPaneInfo(1, id, style, width);
    EXPECT_TRUE(style & SBPS_DISABLED);
}

TEST_F(AfxResources, ModalDialogExchangesDataBothWays) {
    app->SetDialogBkColor();
    COptionsDlg dlg(frame);
    char seenName[32] = {};
    // 9 is no state that a check box reports, so an answer that never ran cannot pass for a real
    // reading.
    UINT seenFlag = 9;
    HBRUSH seenBrush = nullptr;
    // DoModal returns only when the dialog has ended, so what happens inside it is queued
    // beforehand. The function reads and changes the controls, then IDOK ends the dialog.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [&](HWND h) {
            ::GetDlgItemText(h, IDC_NAME, seenName, sizeof seenName);
            seenFlag = ::IsDlgButtonChecked(h, IDC_FLAG);
            HDC dc = ::GetDC(h);
            // There is a single WM_CTLCOLOR message here, with the window in the low word of
            // lParam and the kind of control in the high word. The reply is the background brush.
            seenBrush = (HBRUSH)::SendMessage(h, WM_CTLCOLOR, (WPARAM)dc,
                                              MAKELPARAM(HandleValue(h), CTLCOLOR_DLG));
            ::ReleaseDC(h, dc);
            ::SetDlgItemText(h, IDC_NAME, "second");
            ::CheckDlgButton(h, IDC_FLAG, 0);
            ::SetDlgItemText(h, IDC_COUNT, " 42");
        },
        IDOK));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.initialised);
    EXPECT_STREQ(seenName, "first");
    EXPECT_EQ(seenFlag, 1u);
    EXPECT_EQ(seenBrush, app->m_hDlgBkBrush);
    EXPECT_STREQ(dlg.m_name, "second");
    EXPECT_EQ(dlg.m_flag, 0);
    // The text was " 42", so a leading blank does not spoil the number.
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(AfxResources, ModelessDialogLivesUntilDestroyed) {
    COptionsDlg dlg(frame);
    ASSERT_TRUE(dlg.Create(IDD_OPTIONS, frame));
    EXPECT_TRUE(dlg.initialised);
    // The permanent map has to give back this very object and not a temporary wrapper for the
    // handle.
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    CString name;
    dlg.GetDlgItem(IDC_NAME)->GetWindowText(name);
    EXPECT_STREQ(name, "first");
    // Centred over its owner, the main frame.
    dlg.CenterWindow();
    CRect d, f;
    dlg.GetWindowRect(&d);
    frame->GetWindowRect(&f);
    // The sum of two opposite edges is twice the centre, which avoids a division. A difference of
    // 1 is half a pixel, the most that rounding can cause.
    EXPECT_LE(std::abs((d.left + d.right) - (f.left + f.right)), 1);
    EXPECT_LE(std::abs((d.top + d.bottom) - (f.top + f.bottom)), 1);
    // OK on a modeless dialog exchanges the data and destroys the window.
    ::SetDlgItemText(dlg.m_hWnd, IDC_NAME, "third");
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_STREQ(dlg.m_name, "third");
}

TEST_F(AfxResources, MessageBoxesTakeTheDialogColourFromTheirOwner) {
    // The case without a colour has to come first, because the colour set in the second pass stays
    // with the application object.
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        if (set) app->SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
        HBRUSH seen = nullptr;
        COLORREF bk = 0;
        tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
            HDC dc = ::GetDC(box);
            seen = (HBRUSH)::SendMessage(box, WM_CTLCOLOR, (WPARAM)dc,
                                         MAKELPARAM(HandleValue(box), CTLCOLOR_STATIC));
            // The colour is read while the device context is still held, since whoever replies to
            // WM_CTLCOLOR sets it there.
            bk = ::GetBkColor(dc);
            ::ReleaseDC(box, dc);
            tq::dialogs::PressButton(IDOK)(box, kind);
        });
        EXPECT_EQ(AfxMessageBox("Grey?", MB_OK), IDOK);
        if (set) {
            EXPECT_EQ(seen, app->m_hDlgBkBrush);
            EXPECT_EQ(bk, RGB(192, 192, 192));
        } else {
            EXPECT_NE(seen, nullptr);
            EXPECT_NE(bk, RGB(192, 192, 192));
        }
    }
}

TEST_F(AfxResources, BadNumberKeepsTheDialogOpenWithAMessage) {
    COptionsDlg dlg(frame);
    HWND dialog = nullptr;
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [&](HWND h) {
            dialog = h;
            ::SetDlgItemText(h, IDC_COUNT, "12x");
        },
        IDOK));
    // The message box about the number; then the user cancels the dialog.
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        // The box is closed first. The cancel is posted and not sent, so it waits in the queue
        // instead of running inside this answer; the handle comes from the first answer.
        tq::dialogs::PressButton(IDOK)(box, kind);
        ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "Please enter an integer.");
    // The failed conversion leaves the member at its starting value.
    EXPECT_EQ(dlg.m_count, 5);
}

} // namespace

namespace {

TEST(AfxApplication, StandardProfileSettingsComeFromTheProgramsSettingsFile) {
    TempMachine m;
    m.WriteDosFile("C:\\WINDOWS\\TQTEST.INI",
                   "[Recent File List]\r\nFile1=C:\\A.TQD\r\nFile2=C:\\B.TQD\r\n"
                   "[settings]\r\nPreviewPages=2\r\n");
    CWinApp app("Profile Test");
    // The name is set before AfxWinInit, which derives the settings file from it: TQTEST becomes
    // TQTEST.INI.
    app.m_pszExeName = "TQTEST";
    AfxWinInit(nullptr, nullptr, nullptr, SW_SHOW);
    EXPECT_STREQ(app.m_pszProfileName, "TQTEST.INI");
    app.LoadStdProfileSettings();
    EXPECT_EQ(app.GetRecentFileCount(), 2);
    // The list counts from 0 while the keys in the file count from 1, so index 1 is File2.
    EXPECT_STREQ(app.GetRecentFile(1), "C:\\B.TQD");
    EXPECT_EQ(app.m_nNumPreviewPages, 2u);
    app.AddToRecentFileList("c:\\b.tqd"); // moves to the front, no duplicate
    EXPECT_EQ(app.GetRecentFileCount(), 2);
    // The entry was found although its case differs, and it now has the spelling passed last.
    EXPECT_STREQ(app.GetRecentFile(0), "c:\\b.tqd");
}

TEST(AfxApplication, WaitCursorNestsAndRestores) {
    tq::host::StartForTest();
    CWinApp app("Cursor Test");
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    app.BeginWaitCursor();
    app.BeginWaitCursor();
    EXPECT_EQ(::GetCursor(), wait);
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), wait); // still one to go
    app.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), arrow);
    app.EndWaitCursor(); // one too many changes nothing
    EXPECT_EQ(::GetCursor(), arrow);
}

} // namespace
