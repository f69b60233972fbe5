/*
 * Starts a fresh headless screen and parent window for each test and gathers the notifications
 * that controls send to that parent. Input helpers run the host until it is idle, so their effects
 * are in the log before they return. The log is static because a window procedure has no test
 * object to reach; SetUp empties it, and Take hands it over and empties it again.
 */
#include "controls_fixture.h"

std::vector<Notification> ControlsTest::log;

// Only WM_COMMAND with a nonzero lParam comes from a control. The cast to int16_t keeps negative
// codes negative: 0xFFFE is logged as -2, not 65534.
LRESULT CALLBACK ControlsTest::ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && lParam)
        log.push_back(Notification{static_cast<int>(wParam), static_cast<int16_t>(HIWORD(lParam))});
    return DefWindowProc(h, msg, wParam, lParam);
}

void ControlsTest::SetUp() {
    tq::host::StartForTest(800, 600);
    tq::dialogs::EnsureControls();
    tq::dialogs::ClearAnswers();
    tq::dialogs::ClearMessageBoxes();
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "ControlsTestParent";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClass(&wc);
    parent = CreateWindow("ControlsTestParent", "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                          640, 480, nullptr, nullptr, nullptr, nullptr);
    tq::host::RunUntilIdle();
    // Drops anything logged while the parent was created.
    log.clear();
}

void ControlsTest::TearDown() {
    tq::dialogs::ClearAnswers();
    // A test may already have destroyed the parent.
    if (IsWindow(parent)) DestroyWindow(parent);
}

HWND ControlsTest::Make(const char* cls, const char* text, DWORD style, int id, int x, int y, int w,
                        int h) {
    HWND c = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                          reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
    tq::host::RunUntilIdle();
    return c;
}

std::vector<Notification> ControlsTest::Take() {
    auto out = log;
    log.clear();
    return out;
}

void ControlsTest::ClickAt(HWND ctl, int dx, int dy) {
    RECT r;
    GetWindowRect(ctl, &r);
    // A negative offset means the centre, for each axis on its own. With left 100 and right 250,
    // dx -1 gives 175 and dx 20 gives 120.
    int x = dx < 0 ? (r.left + r.right) / 2 : r.left + dx;
    int y = dy < 0 ? (r.top + r.bottom) / 2 : r.top + dy;
    tq::host::Click(x, y);
    tq::host::RunUntilIdle();
}
