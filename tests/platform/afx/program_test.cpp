// A small framework program, headless: a frame with a menu, a tool bar and a status bar, message
// maps with chaining, update handlers, a file failure ending a command, self-deleting frames.
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include <afxext.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small framework programs and drives them with sent messages, injected mouse input and
// direct idle calls, then checks what the framework did. Handlers in the frames, the view and the
// application append to one shared log, which the tests compare with the wanted order of calls.
// The fixture creates an application object first, and MakeFrame then gives it a main window;
// frames are allocated with new and delete themselves with their windows. Tests that need another
// application class delete the fixture's object first and leave a usable one in app, because
// TearDown reads it.
enum { ID_OPEN = 100, ID_SAVE = 101, ID_PLAIN = 102, ID_CHECKED = 103, ID_CLOSE_NOW = 104 };

// The log lives in a function-local static, so it outlasts a single test; SetUp empties it, and
// tests empty it again once creating the frame has logged its own sizes.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class CBaseFrame : public CFrameWnd {
public:
    // Passing the message on matters beyond the log: the framework's OnSize is what lays out the
    // bars and the view.
    afx_msg void OnSize(UINT type, int cx, int cy) {
        Calls().push_back("base size");
        CFrameWnd::OnSize(type, cx, cy);
    }
    afx_msg void OnOpen() { Calls().push_back("base open"); }
    afx_msg void OnTimer(UINT id) { Calls().push_back("base timer " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseFrame, CFrameWnd)
ON_WM_SIZE()
ON_WM_TIMER()
ON_COMMAND(ID_OPEN, OnOpen)
END_MESSAGE_MAP()

class CTestFrame : public CBaseFrame {
public:
    CToolBar toolBar;
    CStatusBar statusBar;
    BOOL saveEnabled = FALSE;
    // Counts WM_COMMAND messages as they arrive, whether or not a handler exists or is enabled. An
    // unchanged count therefore shows that no command was sent, not merely that one was dropped.
    int commandsSeen = 0;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        ++commandsSeen; // before any routing
        return CBaseFrame::OnCommand(wParam, lParam);
    }
    // The base class goes first, because the bars need a frame that is already set up. A result of
    // -1 makes the creation of the window fail, so a missing bar shows up as a failed Create.
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CBaseFrame::OnCreate(cs) == -1) return -1;
        // The separator takes an index of its own: ID_OPEN is button 0, the separator 1 and
        // ID_SAVE 2.
        static const UINT buttons[] = {ID_OPEN, ID_SEPARATOR, ID_SAVE};
        static const UINT panes[] = {ID_SEPARATOR};
        if (!toolBar.Create(this) || !toolBar.SetButtons(buttons, 3)) return -1;
        if (!statusBar.Create(this) || !statusBar.SetIndicators(panes, 1)) return -1;
        return 0;
    }
    afx_msg void OnSize(UINT type, int cx, int cy) {
        Calls().push_back("derived size");
        CBaseFrame::OnSize(type, cx, cy);
    }
    // Relies on C:\NODIR not existing. The exception leaves the function from the constructor, so
    // the log entry after it is skipped.
    afx_msg void OnSave() {
        // The framework's file class throws; the command ends in the framework's handler.
        CFile f("C:\\NODIR\\OUT.DAT", CFile::modeRead);
        Calls().push_back("not reached");
    }
    // This does more than gray the button and the menu item: the framework also asks it before it
    // routes ID_SAVE, and drops the command while saveEnabled is FALSE.
    afx_msg void OnUpdateSave(CCmdUI* ui) { ui->Enable(saveEnabled); }
    afx_msg void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    // The return value becomes the result of SendMessage, so sending 41 must give 42.
    afx_msg LRESULT OnPing(WPARAM w, LPARAM) { return (LRESULT)w + 1; }
    afx_msg void OnCloseNow() { DestroyWindow(); } // the object is gone when this returns
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CBaseFrame)
ON_WM_CREATE()
ON_WM_SIZE()
ON_COMMAND(ID_SAVE, OnSave)
ON_UPDATE_COMMAND_UI(ID_SAVE, OnUpdateSave)
ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
ON_MESSAGE(WM_USER + 5, OnPing)
ON_COMMAND(ID_CLOSE_NOW, OnCloseNow)
END_MESSAGE_MAP()

enum { ID_FIRST = 300, ID_LAST = 309 };
// Stays 0 until the parameter test registers the message name, which it must do before it builds
// its table of rows.
UINT RegisteredPing = 0;

// Used for the wanted text as well as the recorded one, so the exact form that %p produces does
// not matter.
std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// Every handler writes its name and arguments; pointers to objects by their handles.
class CRecordingFrame : public CFrameWnd {
public:
    std::string got;
    // Must be FALSE while the frame is created and true only while the rows are sent. It switches
    // OnCreate alone; the remaining handlers record at once.
    bool recording = false;

    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        // If the real creation message were only recorded, the base class would not get to set up
        // its frame.
        if (!recording) return CFrameWnd::OnCreate(cs);
        got = "OnCreate " + Hex(cs);
        return 0;
    }
    afx_msg void OnClose() { got = "OnClose"; }
    afx_msg void OnSize(UINT type, int cx, int cy) { Note("OnSize", type, cx, cy); }
    // Both coordinates are signed halves of lParam: a low word of 0xFFFB arrives as -5.
    afx_msg void OnMove(int x, int y) { Note("OnMove", x, y); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) { got = "OnGetMinMaxInfo " + Hex(info); }
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) { Note("OnChar", ch, repeat, flags); }
    afx_msg void OnSetFocus(CWnd* old) { got = "OnSetFocus " + Of(old); }
    afx_msg void OnTimer(UINT id) { Note("OnTimer", id); }
    // The framework may pass temporary wrappers for the device context and the window, so the text
    // holds their handles, which the test knows beforehand. A null wrapper is also accepted.
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        got = "OnCtlColor " + Hex(dc ? dc->m_hDC : nullptr) + " " + Of(wnd) + " " +
              std::to_string(kind);
        return HBRUSH(GetStockObject(GRAY_BRUSH));
    }
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) {
        got = "OnSetCursor " + Of(wnd) + " " + std::to_string(hit) + " " + std::to_string(message);
        return TRUE;
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
        // The point is unpacked from lParam with signed halves, so a click left of the client area
        // keeps its negative x, as in "-7 45".
        Note("OnLButtonDown", int(flags), point.x, point.y);
    }
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
        got = "OnVScroll " + std::to_string(code) + " " + std::to_string(pos) + " " + Of(bar);
    }
    afx_msg BOOL OnEraseBkgnd(CDC* dc) {
        got = "OnEraseBkgnd " + Hex(dc ? dc->m_hDC : nullptr);
        return TRUE;
    }
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
        got = "OnDrawItem " + std::to_string(id) + " " + Hex(item);
    }
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
        got = "OnMeasureItem " + std::to_string(id) + " " + Hex(item);
    }
    afx_msg void OnMenuSelect(UINT item, UINT flags, HMENU menu) {
        got =
            "OnMenuSelect " + std::to_string(item) + " " + std::to_string(flags) + " " + Hex(menu);
    }
    // lParam is split here: MAKELONG(2, TRUE) must arrive as index 2 and system 1.
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL system) {
        got = "OnInitMenuPopup " + Hex(menu ? menu->m_hMenu : nullptr) + " " +
              std::to_string(index) + " " + std::to_string(system);
    }
    // lParam comes through whole rather than split: MAKELONG(14, 15) is 15 * 65536 + 14, recorded
    // as 983054.
    afx_msg void OnSysCommand(UINT id, LPARAM lParam) { Note("OnSysCommand", id, int(lParam)); }
    afx_msg void OnShowWindow(BOOL show, UINT status) { Note("OnShowWindow", show, status); }
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized) {
        got = "OnActivate " + std::to_string(state) + " " + Of(other) + " " +
              std::to_string(minimized);
    }
    afx_msg BOOL OnQueryEndSession() {
        got = "OnQueryEndSession";
        // Refuses the end of the session, whereas default processing would agree with TRUE; the
        // wanted result FALSE can thus be told from the default.
        return FALSE;
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) {
        Note("OnPing", int(wParam), int(lParam));
        // Differs from the 78 of OnRegisteredPing, so a mix-up of the two entries would show in
        // the result as well as in the text.
        return 77;
    }
    afx_msg LRESULT OnRegisteredPing(WPARAM wParam, LPARAM lParam) {
        Note("OnRegisteredPing", int(wParam), int(lParam));
        return 78;
    }
    // One handler serves the ids 300 to 309 and receives the id that was sent; the test uses 304,
    // inside the range rather than at its edge.
    afx_msg void OnRange(UINT id) { Note("OnRange", id); }
    DECLARE_MESSAGE_MAP()

private:
    // std::to_string is chosen by the type of each value, so a handler's signed or unsigned
    // argument decides how it is written. Values follow the name, each after one space.
    template <class... Values> void Note(const char* name, Values... values) {
        got = name;
        ((got += " " + std::to_string(values)), ...);
    }
    // Gives the text "null" for a missing window, so a handler can record that case without
    // dereferencing the pointer.
    static std::string Of(CWnd* wnd) { return wnd ? Hex(wnd->m_hWnd) : "null"; }
};

BEGIN_MESSAGE_MAP(CRecordingFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_GETMINMAXINFO()
ON_WM_CHAR()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_WM_CTLCOLOR()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_VSCROLL()
ON_WM_ERASEBKGND()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_MENUSELECT()
ON_WM_INITMENUPOPUP()
ON_WM_SYSCOMMAND()
ON_WM_SHOWWINDOW()
ON_WM_ACTIVATE()
ON_WM_QUERYENDSESSION()
ON_MESSAGE(WM_USER + 7, OnPing)
ON_REGISTERED_MESSAGE(RegisteredPing, OnRegisteredPing)
ON_COMMAND_RANGE(ID_FIRST, ID_LAST, OnRange)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Framework Test") {}
};

class AfxProgram : public ::testing::Test {
protected:
    // Message boxes, answers and the log are shared between tests and must be emptied here. The
    // application is constructed before AfxWinInit, which works on the current application object.
    void SetUp() override {
        tq::host::StartForTest();
        tq::afx::ResetForTest();
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::ClearAnswers();
        Calls().clear();
        app = new CTestApp;
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    }
    void TearDown() override {
        // Destroying the main window also deletes its frame object. A test that has already closed
        // it finds m_pMainWnd null here.
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        // Wrappers made by FromHandle are normally dropped at idle time; no loop runs here, so
        // they are removed by hand.
        tq::afx::DeleteTempMaps();
        delete app;
        tq::host::StartForTest();
        tq::afx::ResetForTest();
    }
    // Makes the frame the main window, so TearDown will destroy it, and drains the messages that
    // creation left behind. The caller must not delete the result. The check is EXPECT_TRUE
    // because the ASSERT macros cannot be used in a function that returns a value.
    CTestFrame* MakeFrame() {
        auto* f = new CTestFrame;
        EXPECT_TRUE(
            f->Create(nullptr, "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
        app->m_pMainWnd = f;
        tq::host::RunUntilIdle();
        return f;
    }
    CTestApp* app = nullptr;
};

TEST_F(AfxProgram, MessageMapsDispatchAndChainToTheBase) {
    CTestFrame* f = MakeFrame();
    Calls().clear();
    f->MoveWindow(0, 0, 500, 350);
    // Moving the window may log more than one round of sizes, so the test asks for at least two
    // entries and looks at the first two only.
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0], "derived size");
    EXPECT_EQ(Calls()[1], "base size");

    Calls().clear();
    f->SendMessage(WM_TIMER, 7);                    // only the base map has it
    f->SendMessage(WM_COMMAND, ID_OPEN, 0);         // a base command through the derived frame
    EXPECT_EQ(f->SendMessage(WM_USER + 5, 41), 42); // ON_MESSAGE
    EXPECT_EQ(Calls(), (std::vector<std::string>{"base timer 7", "base open"}));
    // Only ID_OPEN came as a WM_COMMAND; the timer and the user message do not pass through
    // OnCommand.
    EXPECT_EQ(f->commandsSeen, 1);

    // A command whose update handler disables it does nothing.
    f->saveEnabled = FALSE;
    f->SendMessage(WM_COMMAND, ID_SAVE, 0);
    // Had OnSave run, its failed open would have put up a message box, so an empty list shows that
    // the handler was not reached.
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
}

TEST_F(AfxProgram, UpdateHandlersSetPopupItemsAndAutoEnable) {
    CTestFrame* f = MakeFrame();
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_OPEN, "&Open"); // handler, no update handler
    popup.AppendMenu(MF_STRING, ID_SAVE, "&Save");             // update handler disables it
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_PLAIN, "&Plain");     // no handler at all
    popup.AppendMenu(MF_STRING, ID_CHECKED, "&Checked"); // update handler checks it
    struct Case {
        BOOL autoEnable;
        UINT open, save, plain, checked; // wanted MF_GRAYED / MF_CHECKED bits
    };
    // In the first row Open starts gray but has a handler and becomes enabled, while Plain starts
    // enabled without one and becomes gray. In the second row both stay as they started. Save and
    // Checked have update handlers, which run in both rows.
    const Case cases[] = {
        {TRUE, 0, MF_GRAYED, MF_GRAYED, MF_CHECKED},
        // Without automatic enabling, items without a handler keep the state they have.
        {FALSE, MF_GRAYED, MF_GRAYED, 0, MF_CHECKED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoEnable);
        // The first row leaves Open enabled and Plain gray, the reverse of the starting state, so
        // both are set again for each row.
        popup.EnableMenuItem(ID_OPEN, MF_GRAYED);
        popup.EnableMenuItem(ID_PLAIN, MF_ENABLED);
        f->m_bAutoMenuEnable = c.autoEnable;
        // The low word is the popup's index and the high word 0 says it is not the system menu,
        // whose items the frame would leave alone.
        f->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, MAKELPARAM(0, 0));
        // The state holds other flags too, so each check masks out the one bit it is about.
        EXPECT_EQ(popup.GetMenuState(ID_OPEN, MF_BYCOMMAND) & MF_GRAYED, c.open);
        EXPECT_EQ(popup.GetMenuState(ID_SAVE, MF_BYCOMMAND) & MF_GRAYED, c.save);
        EXPECT_EQ(popup.GetMenuState(ID_PLAIN, MF_BYCOMMAND) & MF_GRAYED, c.plain);
        EXPECT_EQ(popup.GetMenuState(ID_CHECKED, MF_BYCOMMAND) & MF_CHECKED, c.checked);
    }
}

TEST_F(AfxProgram, ToolBarButtonsFollowUpdateHandlersAtIdle) {
    CTestFrame* f = MakeFrame();
    // The index counts the separator, so ID_SAVE is at 2.
    int save = f->toolBar.CommandToIndex(ID_SAVE);
    EXPECT_EQ(save, 2);
    EXPECT_EQ(f->toolBar.CommandToIndex(ID_PLAIN), -1);
    f->saveEnabled = FALSE;
    // No message loop runs in this test, so the idle pass that asks the update handlers is called
    // directly. Changing saveEnabled alone would leave the button as it was.
    app->OnIdle(0);
    EXPECT_TRUE(f->toolBar.GetButtonStyle(save) & TBBS_DISABLED);
    EXPECT_FALSE(f->toolBar.GetButtonStyle(0) & TBBS_DISABLED); // ID_OPEN has a handler
    f->saveEnabled = TRUE;
    app->OnIdle(0);
    EXPECT_FALSE(f->toolBar.GetButtonStyle(save) & TBBS_DISABLED);

    // A click on a button sends its command to the frame; a disabled button does nothing.
    Calls().clear();
    CRect open;
    // The rectangle comes in the tool bar's client coordinates, while the injected click needs
    // screen coordinates. The offset of 4 pixels lands on the button's face, inside its edge.
    f->toolBar.GetItemRect(0, &open);
    f->toolBar.ClientToScreen(&open);
    tq::host::Click(open.left + 4, open.top + 4);
    tq::host::RunUntilIdle();
    EXPECT_EQ(Calls(), std::vector<std::string>{"base open"});
    EXPECT_FALSE(f->toolBar.GetButtonStyle(0) & TBBS_PRESSED);
    // Held down, a button looks pressed: its top-left edge turns from highlight to shadow.
    auto edge = [&] {
        // Pending paint messages have to be handled before the pixel is read, or the colour would
        // be that of the previous state.
        tq::host::RunUntilIdle();
        CClientDC dc(&f->toolBar);
        return dc.GetPixel(open.left + 1, open.top + 1);
    };
    // The edge lambda captures open by reference and reads it in client coordinates, so the
    // earlier conversion to the screen must be undone before the first call.
    f->toolBar.ScreenToClient(&open);
    EXPECT_EQ(edge(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPoint inside(open.left + 4, open.top + 4);
    f->toolBar.ClientToScreen(&inside);
    // The pointer is moved onto the button first, so that the press that follows finds it there.
    tq::InjectMouseMove(inside.x, inside.y);
    tq::InjectMouseButton(0, true, inside.x, inside.y);
    EXPECT_EQ(edge(), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_TRUE(f->toolBar.GetButtonStyle(0) & TBBS_PRESSED);
    tq::InjectMouseButton(0, false, inside.x, inside.y);
    EXPECT_EQ(edge(), ::GetSysColor(COLOR_BTNHIGHLIGHT));

    // Disables the button again through its update handler; the idle pass must come before the
    // click.
    f->saveEnabled = FALSE;
    app->OnIdle(0);
    CRect saveRect;
    f->toolBar.GetItemRect(save, &saveRect);
    f->toolBar.ClientToScreen(&saveRect);
    // Earlier clicks have already raised the counter, so the check compares against its present
    // value instead of zero.
    int before = f->commandsSeen;
    tq::host::Click(saveRect.left + 4, saveRect.top + 4);
    tq::host::RunUntilIdle();
    EXPECT_EQ(f->commandsSeen, before);

    // Bars sit at the edges: the tool bar on top, the status bar at the bottom.
    CRect client, tool, status;
    f->GetClientRect(&client);
    f->toolBar.GetWindowRect(&tool);
    f->statusBar.GetWindowRect(&status);
    // Window rectangles are in screen coordinates; both are brought into the frame's client area,
    // where the top edge is 0.
    f->ScreenToClient(&tool);
    f->ScreenToClient(&status);
    EXPECT_EQ(tool.top, 0);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
}

TEST_F(AfxProgram, MenuPromptsGoToTheStatusBar) {
    CTestFrame* f = MakeFrame();
    // Puts a text in the pane first, so that the empty text checked below must come from the menu
    // message.
    f->statusBar.SetPaneText(0, "before");
    // No string resource for the id: the pane is cleared, nothing else shown.
    f->SendMessage(WM_MENUSELECT, ID_OPEN, MAKELPARAM(MF_STRING, 0));
    EXPECT_STREQ(f->statusBar.GetPaneText(0), "");
    // Goes through the frame rather than the bar, which shows that the frame finds its own status
    // bar.
    f->SetMessageText("Ready");
    EXPECT_STREQ(f->statusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(f->GetMessageBar(), &f->statusBar);
}

TEST_F(AfxProgram, FileFailureEndsTheCommandWithAMessageNamingTheFile) {
    CTestFrame* f = MakeFrame();
    // With the command disabled the handler would not run, and there would be no failure to
    // report.
    f->saveEnabled = TRUE;
    f->SendMessage(WM_COMMAND, ID_SAVE, 0);
    // Exactly one box is wanted: the framework catches the exception around the command and
    // reports it once. The next line reads element 0, so a wrong count must stop the test.
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find("C:\\NODIR\\OUT.DAT"), std::string::npos);
    EXPECT_EQ(std::find(Calls().begin(), Calls().end(), "not reached"), Calls().end());
    EXPECT_TRUE(::IsWindow(f->m_hWnd)); // the program goes on
}

TEST_F(AfxProgram, ClosedFramesDeleteThemselvesAndLeaveNoObject) {
    // Taken before the frames exist, so the last check can compare with a count that includes none
    // of them.
    int before = tq::afx::LiveWindowObjects();
    CTestFrame* main = MakeFrame();
    auto* second = new CTestFrame;
    ASSERT_TRUE(second->Create(nullptr, "Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(20, 20, 300, 200)));
    // The handle is kept because second points to a deleted object once the window has been
    // closed.
    HWND secondWnd = second->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(secondWnd), second);
    EXPECT_GT(tq::afx::LiveWindowObjects(), before);

    // A posted message waits in the queue, so the window is still there until RunUntilIdle handles
    // it. The frame's default close handling then destroys the window, and with it the object.
    second->PostMessage(WM_CLOSE);
    tq::host::RunUntilIdle();
    EXPECT_FALSE(::IsWindow(secondWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(secondWnd), nullptr);
    EXPECT_FALSE(tq::QuitRequested()); // not the main window

    // A frame that destroys itself inside one of its own commands.
    auto* third = new CTestFrame;
    ASSERT_TRUE(
        third->Create(nullptr, "Third", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 300, 200)));
    HWND thirdWnd = third->m_hWnd;
    // Sent by handle, because third is deleted while the command runs. The result 1 must still
    // come back: the framework has to report the command as handled without touching the deleted
    // frame.
    EXPECT_EQ(::SendMessage(thirdWnd, WM_COMMAND, ID_CLOSE_NOW, 0), 1);
    EXPECT_FALSE(::IsWindow(thirdWnd));

    // The main frame's close ends the program.
    HWND mainWnd = main->m_hWnd;
    main->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(mainWnd));
    // The pointer must be cleared along with the frame, or TearDown would call DestroyWindow on a
    // deleted object.
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    MSG msg;
    EXPECT_FALSE(::GetMessage(&msg, nullptr, 0, 0)); // WM_QUIT
    // Temporary wrappers count as live objects as well, so they are removed before the comparison.
    tq::afx::DeleteTempMaps();
    EXPECT_EQ(tq::afx::LiveWindowObjects(), before);
}

TEST_F(AfxProgram, TemporaryObjectsForOtherWindowsGoAtIdle) {
    // Made through the plain Windows call, so the framework has no object for this window until
    // FromHandle asks for one.
    HWND plain =
        ::CreateWindow("STATIC", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    int before = tq::afx::LiveWindowObjects();
    CWnd* temp = CWnd::FromHandle(plain);
    ASSERT_NE(temp, nullptr);
    // Asking again for the same handle gives the same wrapper, so the count below rises by one and
    // not by two.
    EXPECT_EQ(CWnd::FromHandle(plain), temp);
    EXPECT_EQ(temp->m_hWnd, plain);
    CString text;
    temp->GetWindowText(text);
    EXPECT_STREQ(text, "x");
    // The permanent map holds only objects attached to their windows, so a temporary wrapper is
    // not found there.
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_EQ(tq::afx::LiveWindowObjects(), before + 1);
    // The count is 1 here, unlike the 0 passed in the tool bar test, where the update handlers are
    // asked. This later pass drops the temporary wrappers, and temp must not be used after it.
    app->OnIdle(1);
    EXPECT_EQ(tq::afx::LiveWindowObjects(), before);
    EXPECT_TRUE(::IsWindow(plain)); // the window stays
    ::DestroyWindow(plain);
}

TEST_F(AfxProgram, InitInstanceFalseEndsBeforeTheLoop) {
    struct Refusing : CWinApp {
        bool ran = false;
        BOOL InitInstance() override { return FALSE; }
        int Run() override {
            ran = true;
            return 0;
        }
    };
    // The constructor of an application makes it the current one, and the framework expects a
    // single application object, so the old one goes first.
    delete app;
    auto* r = new Refusing;
    AfxWinMain(nullptr, nullptr, nullptr, SW_SHOW);
    // FALSE from InitInstance must make AfxWinMain skip Run, where the message loop would start.
    EXPECT_FALSE(r->ran);
    app = nullptr;
    delete r;
    // TearDown dereferences app without a null check, so the fixture needs an application object
    // again.
    app = new CTestApp;
}

TEST_F(AfxProgram, WinHelpShowsTopicsOrSaysTheFileCannotBeFound) {
    TempMachine m;
    // The file has a header line and two topics, numbered 1 and 7; the calls below open the first
    // through HELP_INDEX and the second by its number.
    m.WriteDosFile("C:\\HELP\\T.HLP",
                   "TQHELP 1\r\n#topic 1 Contents\r\nThe index.\r\n#topic 7 Memory\r\nMem.\r\n");
    EXPECT_FALSE(::WinHelp(nullptr, "C:\\HELP\\MISSING.HLP", HELP_INDEX, 0));
    // The missing file is reported to the user as well as through the FALSE result.
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find("MISSING.HLP"), std::string::npos);

    // WinHelp measures the screen as 1024 units in each direction, so a width of 512 asks for half
    // of it, which the check on the window's width confirms.
    HELPWININFO pos{14, 0, 0, 512, 512, 0, {0, 0}};
    // Sent before a help window exists: the position must be remembered for the window that the
    // next call opens.
    EXPECT_TRUE(::WinHelp(nullptr, nullptr, HELP_SETWINPOS, (UINT_PTR)&pos));
    EXPECT_TRUE(::WinHelp(nullptr, "C:\\HELP\\T.HLP", HELP_INDEX, 0));
    HWND help = tq::help::HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(tq::help::CurrentTopicTitle(), "Contents");
    RECT r;
    ::GetWindowRect(help, &r);
    EXPECT_EQ(r.right - r.left, ::GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_TRUE(::WinHelp(nullptr, "C:\\HELP\\T.HLP", HELP_CONTEXT, 7));
    EXPECT_EQ(tq::help::CurrentTopicTitle(), "Memory");
    // HELP_QUIT needs no file name; it closes the window, so both the helper's pointer and the old
    // handle must be void afterwards.
    EXPECT_TRUE(::WinHelp(nullptr, nullptr, HELP_QUIT, 0));
    EXPECT_EQ(tq::help::HelpWindow(), nullptr);
    EXPECT_FALSE(::IsWindow(help));
}

} // namespace

namespace {

// The program's start: WinMain calls the application in the framework's order and the loop
// idles between messages.
TEST_F(AfxProgram, WinMainRunsTheApplicationInOrder) {
    // Records its start and end steps in a list and closes its own main window from the idle
    // handler, since otherwise the loop would wait for input without end.
    struct OrderedApp : CWinApp {
        std::vector<std::string> steps;
        int idles = 0;
        BOOL InitApplication() override {
            steps.push_back("InitApplication");
            return TRUE;
        }
        BOOL InitInstance() override {
            steps.push_back("InitInstance");
            auto* f = new CTestFrame;
            f->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200));
            // Closing a frame ends the program only if it is the application's main window, so
            // without this line the loop would not stop.
            m_pMainWnd = f;
            return TRUE;
        }
        // The queue ran dry: the user closes the main window now.
        BOOL OnIdle(LONG count) override {
            // The test on count comes first, so idles grows only at the start of an idle period,
            // not on its further passes. The close is posted once, while m_pMainWnd is still set.
            if (count == 0 && ++idles == 1) m_pMainWnd->PostMessage(WM_CLOSE);
            // The base class does the idle work, and its result tells the loop whether to call
            // again with a higher count.
            return CWinApp::OnIdle(count);
        }
        // The value returned here becomes the result of AfxWinMain, hence the 3 wanted below.
        int ExitInstance() override {
            steps.push_back("ExitInstance");
            return 3;
        }
    };
    delete app;
    auto* ordered = new OrderedApp;
    app = nullptr;
    int before = tq::afx::LiveWindowObjects();
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, nullptr, SW_SHOW), 3);
    EXPECT_EQ(ordered->steps,
              (std::vector<std::string>{"InitApplication", "InitInstance", "ExitInstance"}));
    // One idle period is enough: the posted close destroys the frame, and the quit message ends
    // the loop before the queue runs dry again.
    EXPECT_EQ(ordered->idles, 1);
    EXPECT_EQ(ordered->m_pMainWnd, nullptr);
    EXPECT_EQ(tq::afx::LiveWindowObjects(), before); // the frame deleted itself
    delete ordered;
    tq::host::StartForTest();
    // Gives TearDown a live application to work on; ordered was deleted above.
    app = new CTestApp;
}

// A control made through the framework is subclassed: its map sees the messages first, and
// what it passes on reaches the control's own procedure.
class CUpperEdit : public CEdit {
public:
    int chars = 0;
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) {
        ++chars;
        // Lower-case letters lie 32 above the capitals, so 'a', 97, becomes 'A', 65. Characters
        // outside 'a' to 'z' go through unchanged.
        if (ch >= 'a' && ch <= 'z') ch -= 32;
        // The base handler hands on the stored message, not the arguments it is called with.
        // Changing ch alone would still put the small letter into the control.
        m_currentMsg.wParam = ch;
        CEdit::OnChar(ch, repeat, flags);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CUpperEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(AfxProgram, ControlsAreSubclassedAndKeepTheirOwnBehaviour) {
    CTestFrame* f = MakeFrame();
    // The object is on the stack, so it goes away at the end of the test, before TearDown destroys
    // the parent frame.
    CUpperEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 40, 200, 60), f, 55));
    EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
    // Looking the control up by its id must return this very object, not a temporary wrapper for
    // its window.
    EXPECT_EQ(f->GetDlgItem(55), &edit);
    // SendMessage returns after the character has been handled, so the text can be read without
    // running the queue.
    edit.SendMessage(WM_CHAR, 'a', 1);
    edit.SendMessage(WM_CHAR, 'b', 1);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "AB");
    EXPECT_EQ(edit.chars, 2);

    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(10, 70, 200, 150), f, 56));
    list.AddString("one");
    list.AddString("two");
    CString item;
    list.GetText(1, item);
    EXPECT_STREQ(item, "two");
    EXPECT_EQ(list.GetCount(), 2);
    // Destroying the window resets m_hWnd to null, so the handle is saved for the lookup in the
    // permanent map.
    HWND listWnd = list.m_hWnd;
    list.DestroyWindow();
    EXPECT_EQ(list.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(listWnd), nullptr);
}

TEST_F(AfxProgram, SelectObjectGivesBackThePreviousObject) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    // A new device context has the stock black pen selected, and that pen comes back here in a
    // wrapper.
    CPen* old = dc.SelectObject(&pen);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->m_hObject, ::GetStockObject(BLACK_PEN));
    // Selecting the old pen again also frees pen from the device context. That is needed before
    // pen is destroyed, which happens before dc is, as it was declared later.
    EXPECT_EQ(dc.SelectObject(old), &pen); // the attached object itself, not a copy
    CGdiObject* brush = dc.SelectStockObject(GRAY_BRUSH);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->m_hObject, ::GetStockObject(WHITE_BRUSH));
    // Both old and brush may point to deleted wrappers after this call, so the checks that follow
    // use handles only.
    tq::afx::DeleteTempMaps(); // the temporary objects go; the handles stay
    EXPECT_NE(::GetStockObject(BLACK_PEN), nullptr);
    EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc);

    CMetaFileDC mf;
    ASSERT_TRUE(mf.Create());
    mf.TextOut(0, 0, CString("x"));
    // Close ends the recording and detaches the device context, hence the null m_hDC below. The
    // metafile handle now belongs to the caller, who has to delete it.
    HMETAFILE h = mf.Close();
    EXPECT_NE(h, nullptr);
    EXPECT_EQ(mf.m_hDC, nullptr);
    ::DeleteMetaFile(h);
}

TEST(AfxBitmapButton, StateChoosesTheBitmap) {
    struct Case {
        UINT state;
        BOOL down, focus, disabled;
        int want;
    };
    // The results are 0 normal, 1 down, 2 focus and 3 disabled. Down wins over focus when both
    // states are set, and a state whose bitmap is not there falls back to 0.
    const Case cases[] = {
        {0, TRUE, TRUE, TRUE, 0},
        {ODS_SELECTED, TRUE, TRUE, TRUE, 1},
        {ODS_SELECTED, FALSE, TRUE, TRUE, 0},
        {ODS_FOCUS, TRUE, TRUE, TRUE, 2},
        {ODS_SELECTED | ODS_FOCUS, TRUE, TRUE, TRUE, 1},
        {ODS_DISABLED, TRUE, TRUE, TRUE, 3},
        {ODS_DISABLED, TRUE, TRUE, FALSE, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBitmapButton::BitmapForState(c.state, c.down, c.focus, c.disabled), c.want)
            << c.state;
}

} // namespace

namespace {

// Needs nothing of its own except run-time creation, which lets a document template make one from
// its RUNTIME_CLASS.
class CEmptyDoc : public CDocument {
    DECLARE_DYNCREATE(CEmptyDoc)
};
IMPLEMENT_DYNCREATE(CEmptyDoc, CDocument)

class CRoutedView : public CView {
    DECLARE_DYNCREATE(CRoutedView)
public:
    // Handles the same id as CBaseFrame, so the text in the log tells which of the two was asked
    // first.
    afx_msg void OnOpen() { Calls().push_back("view open"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRoutedView, CView)
BEGIN_MESSAGE_MAP(CRoutedView, CView)
ON_COMMAND(ID_OPEN, OnOpen)
END_MESSAGE_MAP()

class CRoutingApp : public CTestApp {
public:
    // Neither the frame nor the view has an entry for ID_PLAIN, so this runs only if the command
    // is passed on to the application.
    afx_msg void OnPlain() { Calls().push_back("app plain"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRoutingApp, CTestApp)
ON_COMMAND(ID_PLAIN, OnPlain)
END_MESSAGE_MAP()

// Commands go to the active view, then the frame, then the application.
TEST_F(AfxProgram, CommandsRouteFromTheViewThroughTheFrameToTheApplication) {
    // The new application takes the place of the fixture's and has to go through AfxWinInit as
    // well, before a frame is made. TearDown deletes it through app.
    delete app;
    app = new CRoutingApp;
    AfxWinInit(nullptr, nullptr, nullptr, SW_SHOW);
    CTestFrame* f = MakeFrame();
    // A view deletes itself with its window, which goes when the frame is destroyed. Its pane id
    // marks it as the child that the frame's layout stretches.
    auto* view = new CRoutedView;
    ASSERT_TRUE(
        view->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), f, AFX_IDW_PANE_FIRST));
    // Being a child of the frame is not enough for routing; only the active view is offered the
    // frame's commands.
    f->SetActiveView(view);
    // The frame was laid out before the view existed, so the layout is run again to give the view
    // its place.
    f->RecalcLayout();
    Calls().clear();
    f->SendMessage(WM_COMMAND, ID_OPEN, 0);  // the view has it before the frame's base map
    f->SendMessage(WM_COMMAND, ID_PLAIN, 0); // only the application has it
    EXPECT_EQ(Calls(), (std::vector<std::string>{"view open", "app plain"}));

    // The view fills what the bars leave.
    CRect client, pane;
    f->GetClientRect(&client);
    view->GetWindowRect(&pane);
    f->ScreenToClient(&pane);
    // The top edge sits right below the tool bar; in width the view takes the whole client area.
    EXPECT_EQ(pane.top, f->toolBar.GetBarHeight());
    EXPECT_EQ(pane.Width(), client.Width());

    // A registered single-document template: its document does nothing, but exists.
    auto* templ = new CSingleDocTemplate(2, RUNTIME_CLASS(CEmptyDoc), RUNTIME_CLASS(CFrameWnd),
                                         RUNTIME_CLASS(CRoutedView));
    // The application takes over the template and deletes it later, so the test does not.
    app->AddDocTemplate(templ);
    // A null path asks for a new, empty document instead of loading a file.
    CDocument* doc = templ->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CEmptyDoc)));
    POSITION pos = templ->GetFirstDocPosition();
    // GetNextDoc moves pos on as it returns the document; null afterwards means that the template
    // has just this one.
    EXPECT_EQ(templ->GetNextDoc(pos), doc);
    EXPECT_EQ(pos, nullptr);
}

// How message-map entries unpack wParam and lParam: one row per handler signature, each message
// with distinct parameters.
TEST_F(AfxProgram, HandlersReceiveTheUnpackedParameters) {
    // The rows below copy the number when the table is built, so it must be registered before
    // that.
    RegisteredPing = RegisterWindowMessage("TqMessageMapPing");
    auto* frame = new CRecordingFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    // Lets TearDown destroy the frame, even if an ASSERT leaves the test early.
    app->m_pMainWnd = frame;
    auto* other = new CFrameWnd; // deletes itself when destroyed
    ASSERT_TRUE(other->Create(nullptr, "Other", WS_OVERLAPPEDWINDOW, CRect(10, 10, 100, 80)));
    const HWND otherWnd = other->m_hWnd;
    CScrollBar bar; // a scroll bar's notifications name it
    ASSERT_TRUE(bar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 16, 80), frame, 77));
    // A handle travels in 16 bits of lParam in several rows; the framework has to turn that word
    // back into the full handle.
    const WORD otherWord = HandleValue(otherWnd);
    const HDC dc = ::GetDC(otherWnd);
    const HMENU menu = CreatePopupMenu();
    CREATESTRUCT cs{};
    MINMAXINFO info{};
    DRAWITEMSTRUCT draw{};
    MEASUREITEMSTRUCT measure{};
    const std::string otherText = Hex(otherWnd);

    // The result column also covers handlers that return nothing: most of those give 0, but
    // WM_DRAWITEM and WM_MEASUREITEM give TRUE and a handled WM_COMMAND gives 1.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string want;
        LRESULT result;
    } cases[] = {
        {WM_CREATE, 0, LPARAM(&cs), "OnCreate " + Hex(&cs), 0},
        {WM_CLOSE, 5, 6, "OnClose", 0},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELONG(640, -10), "OnSize 2 640 -10", 0},
        {WM_MOVE, 3, MAKELONG(-5, 12), "OnMove -5 12", 0},
        {WM_GETMINMAXINFO, 4, LPARAM(&info), "OnGetMinMaxInfo " + Hex(&info), 0},
        {WM_CHAR, 'q', MAKELONG(3, 0x8010), "OnChar 113 3 32784", 0},
        {WM_SETFOCUS, WPARAM(otherWnd), 9, "OnSetFocus " + otherText, 0},
        {WM_TIMER, 11, 12, "OnTimer 11", 0},
        {WM_CTLCOLOR, WPARAM(dc), MAKELONG(otherWord, CTLCOLOR_EDIT),
         "OnCtlColor " + Hex(dc) + " " + otherText + " " + std::to_string(CTLCOLOR_EDIT),
         LRESULT(GetStockObject(GRAY_BRUSH))},
        {WM_SETCURSOR, WPARAM(otherWnd), MAKELONG(HTCLIENT, WM_MOUSEMOVE),
         "OnSetCursor " + otherText + " " + std::to_string(HTCLIENT) + " " +
             std::to_string(WM_MOUSEMOVE),
         TRUE},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELONG(-7, 45),
         "OnLButtonDown " + std::to_string(MK_LBUTTON | MK_SHIFT) + " -7 45", 0},
        {WM_VSCROLL, SB_THUMBTRACK, MAKELONG(33, HandleValue(bar.m_hWnd)),
         "OnVScroll " + std::to_string(SB_THUMBTRACK) + " 33 " + Hex(bar.m_hWnd), 0},
        {WM_ERASEBKGND, WPARAM(dc), 13, "OnEraseBkgnd " + Hex(dc), TRUE},
        {WM_DRAWITEM, 1001, LPARAM(&draw), "OnDrawItem 1001 " + Hex(&draw), TRUE},
        {WM_MEASUREITEM, 1002, LPARAM(&measure), "OnMeasureItem 1002 " + Hex(&measure), TRUE},
        {WM_MENUSELECT, 204, MAKELONG(MF_POPUP, HandleValue(menu)),
         "OnMenuSelect 204 " + std::to_string(MF_POPUP) + " " + Hex(menu), 0},
        {WM_INITMENUPOPUP, WPARAM(menu), MAKELONG(2, TRUE), "OnInitMenuPopup " + Hex(menu) + " 2 1",
         0},
        {WM_SYSCOMMAND, SC_MINIMIZE, MAKELONG(14, 15),
         "OnSysCommand " + std::to_string(SC_MINIMIZE) + " " + std::to_string(MAKELONG(14, 15)), 0},
        {WM_SHOWWINDOW, TRUE, 3, "OnShowWindow 1 3", 0}, // 3: the parent is opening
        {WM_ACTIVATE, WA_CLICKACTIVE, MAKELONG(otherWord, TRUE),
         "OnActivate " + std::to_string(WA_CLICKACTIVE) + " " + otherText + " 1", 0},
        {WM_QUERYENDSESSION, 16, 17, "OnQueryEndSession", FALSE},
        {WM_USER + 7, 18, 19, "OnPing 18 19", 77},
        {RegisteredPing, 20, 21, "OnRegisteredPing 20 21", 78},
        {WM_COMMAND, ID_FIRST + 4, 0, "OnRange " + std::to_string(ID_FIRST + 4), 1},
    };
    frame->recording = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        // Empties the text, so a row whose message found no handler fails instead of matching
        // something left over.
        frame->got.clear();
        EXPECT_EQ(frame->SendMessage(c.message, c.wParam, c.lParam), c.result);
        EXPECT_EQ(frame->got, c.want);
    }
    frame->recording = false;
    ::ReleaseDC(otherWnd, dc);
    DestroyMenu(menu);
    // The scroll bar is a stack object and a child of frame, so its window is destroyed here,
    // while both still exist.
    bar.DestroyWindow();
    other->DestroyWindow();
}

} // namespace
