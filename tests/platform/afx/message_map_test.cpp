// How message-map entries unpack a message's wParam and lParam into the handler's arguments: one
// row per handler signature, each message with distinct parameters.
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/host.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends a frame window one message after another and checks that the message map unpacks wParam
// and lParam into the right handler arguments and gives back the right result. CRecordingFrame's
// handlers turn what they receive into a text in got; the table in the test holds the text and the
// result wanted for each message. Creation has to run with recording off, so that the frame is
// really built before the rows are sent. The fixture starts the host, creates the application and
// registers the run-time message number before the test body runs.
enum { ID_FIRST = 300, ID_LAST = 309 };
// Holds 0 until SetUp registers the message name; the number is known only at run time, so the map
// refers to this variable instead of a constant.
UINT RegisteredPing = 0;

// Wanted and recorded texts both go through this function, so they agree however the platform
// prints a pointer.
std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// Every handler writes its name and arguments; pointers to objects by their handles.
class CRecordingFrame : public CFrameWnd {
public:
    std::string got;
    // Looked at by OnCreate alone; the other handlers write to got whenever their message arrives,
    // even while the window is being created.
    bool recording = false;

    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        // The real WM_CREATE must reach the base class, which sets the frame up. The test's own
        // WM_CREATE carries an empty CREATESTRUCT and is only recorded.
        if (!recording) return CFrameWnd::OnCreate(cs);
        got = "OnCreate " + Hex(cs);
        return 0;
    }
    afx_msg void OnClose() { got = "OnClose"; }
    // The sizes are signed: a high word of 0xFFF6 has to arrive as -10, not 65526.
    afx_msg void OnSize(UINT type, int cx, int cy) { Note("OnSize", type, cx, cy); }
    afx_msg void OnMove(int x, int y) { Note("OnMove", x, y); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) { got = "OnGetMinMaxInfo " + Hex(info); }
    // The flags are unsigned, so 0x8010 must come out as 32784 and not as a negative number.
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags) { Note("OnChar", ch, repeat, flags); }
    afx_msg void OnSetFocus(CWnd* old) { got = "OnSetFocus " + Of(old); }
    afx_msg void OnTimer(UINT id) { Note("OnTimer", id); }
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
        got = "OnCtlColor " + Hex(dc ? dc->m_hDC : nullptr) + " " + Of(wnd) + " " +
              std::to_string(kind);
        // A stock brush belongs to the system, so the caller need not free it; the same handle is
        // the row's wanted result.
        return HBRUSH(GetStockObject(GRAY_BRUSH));
    }
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message) {
        got = "OnSetCursor " + Of(wnd) + " " + std::to_string(hit) + " " + std::to_string(message);
        return TRUE;
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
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
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL system) {
        got = "OnInitMenuPopup " + Hex(menu ? menu->m_hMenu : nullptr) + " " +
              std::to_string(index) + " " + std::to_string(system);
    }
    afx_msg void OnSysCommand(UINT id, LPARAM lParam) { Note("OnSysCommand", id, int(lParam)); }
    afx_msg void OnShowWindow(BOOL show, UINT status) { Note("OnShowWindow", show, status); }
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized) {
        got = "OnActivate " + std::to_string(state) + " " + Of(other) + " " +
              std::to_string(minimized);
    }
    afx_msg BOOL OnQueryEndSession() {
        got = "OnQueryEndSession";
        // The opposite of the default answer TRUE, so the result shows that the handler's own
        // value came back.
        return FALSE;
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) {
        Note("OnPing", int(wParam), int(lParam));
        return 77;
    }
    afx_msg LRESULT OnRegisteredPing(WPARAM wParam, LPARAM lParam) {
        Note("OnRegisteredPing", int(wParam), int(lParam));
        return 78;
    }
    afx_msg void OnRange(UINT id) { Note("OnRange", id); }
    DECLARE_MESSAGE_MAP()

private:
    // Appends the values in order through a fold over the comma operator: "OnSize" with 2, 640 and
    // -10 gives "OnSize 2 640 -10".
    template <class... Values> void Note(const char* name, Values... values) {
        got = name;
        ((got += " " + std::to_string(values)), ...);
    }
    // Writes the handle, since the CWnd pointer may be a temporary wrapper whose address the test
    // cannot know in advance.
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
    CTestApp() : CWinApp("Message Map Test") {}
};

class AfxMessageMap : public ::testing::Test {
protected:
    // The application object has to exist before AfxWinInit, which fills in its start-up values.
    void SetUp() override {
        tq::host::StartForTest();
        tq::afx::ResetForTest();
        app = new CTestApp;
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
        RegisteredPing = RegisterWindowMessage("TqMessageMapPing");
    }
    void TearDown() override {
        // A frame deletes itself when its window is destroyed, so the test does not delete it;
        // this must happen while the application still exists.
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        tq::afx::DeleteTempMaps();
        delete app;
        tq::host::StartForTest();
        tq::afx::ResetForTest();
    }
    TempMachine machine{TempMachine::Layout::Drives};
    CTestApp* app = nullptr;
};

TEST_F(AfxMessageMap, HandlersReceiveTheUnpackedParameters) {
    auto* frame = new CRecordingFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    app->m_pMainWnd = frame;
    auto* other = new CFrameWnd; // deletes itself when destroyed
    ASSERT_TRUE(other->Create(nullptr, "Other", WS_OVERLAPPEDWINDOW, CRect(10, 10, 100, 80)));
    const HWND otherWnd = other->m_hWnd;
    // Several messages carry a window handle in one 16-bit half of lParam, so the rows need the
    // handle as a WORD.
    const WORD otherWord = HandleValue(otherWnd);
    const HDC dc = ::GetDC(otherWnd);
    const HMENU menu = CreatePopupMenu();
    CREATESTRUCT cs{};
    MINMAXINFO info{};
    DRAWITEMSTRUCT draw{};
    MEASUREITEMSTRUCT measure{};
    const std::string otherText = Hex(otherWnd);

    // Parameters that a handler does not receive still get a value, such as 3 in WM_MOVE's wParam,
    // so an argument taken from the wrong place would show in the text.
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
        {WM_VSCROLL, SB_THUMBTRACK, MAKELONG(33, otherWord),
         "OnVScroll " + std::to_string(SB_THUMBTRACK) + " 33 " + otherText, 0},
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
        // Without this, a message that reached no handler could leave the previous row's text
        // behind.
        frame->got.clear();
        EXPECT_EQ(frame->SendMessage(c.message, c.wParam, c.lParam), c.result);
        EXPECT_EQ(frame->got, c.want);
    }
    frame->recording = false;
    ::ReleaseDC(otherWnd, dc);
    DestroyMenu(menu);
    // This frame is not the main window, so TearDown would not destroy it.
    other->DestroyWindow();
}

} // namespace
