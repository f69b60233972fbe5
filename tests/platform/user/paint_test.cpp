/*
 * Checks what windows leave on the screen, and which paint messages they get, as they are
 * uncovered, invalidated, scrolled, activated or given a caret. A test creates windows through the
 * fixture, lets RunUntilIdle deliver pending work, then reads screen pixels or the message log.
 * Where the painted area matters, the test installs a handler that runs before DefWindowProc and
 * records the rectangles. The order counts: initial paints are drained first, so that later counts
 * belong to the step under test.
 */
#include "user_fixture.h"

// The DC of a null window covers the whole screen, so x and y are screen coordinates and the
// result is whatever is visible there, frames and desktop included.
static COLORREF ScreenPixel(int x, int y) {
    HDC dc = GetDC(nullptr);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(nullptr, dc);
    return c;
}

TEST_F(UserTest, UncoveredPartGetsPainted) {
    HWND below = Top("below", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300});
    HWND above = Top("above", WS_POPUP | WS_VISIBLE, RECT{100, 100, 200, 200});
    tq::host::RunUntilIdle();
    std::vector<RECT> painted;
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM, bool& handled) -> LRESULT {
        // BeginPaint empties the update region, and setting handled keeps DefWindowProc from
        // painting the window again. Other messages leave handled false and get default treatment.
        if (msg == WM_PAINT && h == below) {
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            painted.push_back(ps.rcPaint);
            EndPaint(h, &ps);
            handled = true;
        }
        return 0;
    };
    // Moving the popup 50 pixels right uncovers a 50-pixel strip of the window below.
    SetWindowPos(above, nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    tq::host::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    // The popup covered x 100 to 200 and now covers 150 to 250, so the strip runs from 100 to 150
    // over its full height of 100. rcPaint is in client coordinates, hence the conversion of the
    // screen corner.
    POINT tl{100, 100};
    ScreenToClient(below, &tl);
    EXPECT_EQ(painted[0].left, tl.x);
    EXPECT_EQ(painted[0].top, tl.y);
    EXPECT_EQ(painted[0].right - painted[0].left, 50);
    EXPECT_EQ(painted[0].bottom - painted[0].top, 100);
    // Hiding it uncovers the rest; nothing is painted twice without cause.
    painted.clear();
    ShowWindow(above, SW_HIDE);
    tq::host::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].right - painted[0].left, 100);
    tq::host::RunUntilIdle();
    EXPECT_EQ(painted.size(), 1u);
}

TEST_F(UserTest, EraseUsesTheClassBrushAndPaintValidates) {
    HWND h = Top("w", WS_POPUP | WS_VISIBLE, RECT{10, 10, 110, 110});
    tq::host::RunUntilIdle();
    // No handler is set, so default painting erases the client area with the class brush,
    // COLOR_WINDOW.
    EXPECT_EQ(ScreenPixel(50, 50), GetSysColor(COLOR_WINDOW));
    RECT r{0, 0, 10, 10};
    InvalidateRect(h, &r, FALSE);
    RECT u;
    EXPECT_TRUE(GetUpdateRect(h, &u, FALSE));
    EXPECT_EQ(u.right, 10);
    log.clear();
    EXPECT_TRUE(UpdateWindow(h)); // paints at once, synchronously
    EXPECT_EQ(Count(h, WM_PAINT), 1);
    EXPECT_EQ(Count(h, WM_ERASEBKGND), 0); // no erase was asked for
    EXPECT_FALSE(GetUpdateRect(h, &u, FALSE));
    InvalidateRect(h, nullptr, TRUE);
    // Validating before the queue runs cancels the pending paint, because WM_PAINT is produced
    // from the update region and not stored when InvalidateRect is called.
    ValidateRect(h, nullptr);
    log.clear();
    tq::host::RunUntilIdle();
    EXPECT_EQ(Count(h, WM_PAINT), 0);
}

TEST_F(UserTest, ScrollWindowMovesPixelsAndRepaintsOnlyTheStrip) {
    HWND h = Top("scroll", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    // Rows of colour: row y is painted with grey level y.
    handler = [&](HWND w, UINT msg, WPARAM, LPARAM, bool& handled) -> LRESULT {
        if (msg == WM_PAINT && w == h) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            // Drawing just the rows in rcPaint lets the later checks tell moved pixels from
            // repainted ones. The borderless popup sits at 0,0, so client row y is also screen row
            // y.
            for (int y = ps.rcPaint.top; y < ps.rcPaint.bottom; ++y) {
                HBRUSH b = CreateSolidBrush(RGB(y, y, y));
                RECT row{0, y, 100, y + 1};
                FillRect(dc, &row, b);
                DeleteObject(b);
            }
            EndPaint(w, &ps);
            handled = true;
        }
        return 0;
    };
    tq::host::RunUntilIdle();
    ASSERT_EQ(ScreenPixel(5, 30), RGB(30, 30, 30));
    std::vector<RECT> painted;
    // The wrapper needs its own copy of the first handler; calling the member from inside would
    // call the wrapper itself without end.
    auto paint = handler;
    handler = [&](HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& handled) -> LRESULT {
        if (msg == WM_PAINT) {
            RECT u;
            // The update rectangle must be read before the inner handler runs, since its
            // BeginPaint empties it.
            GetUpdateRect(w, &u, FALSE);
            painted.push_back(u);
        }
        return paint(w, msg, wp, lp, handled);
    };
    ScrollWindow(h, 0, -10, nullptr, nullptr);
    // Checked before the queue runs, so the colour can come only from the scroll itself. Rows 10
    // to 99 now lie at 0 to 89, which leaves 90 to 99 to repaint.
    EXPECT_EQ(ScreenPixel(5, 30), RGB(40, 40, 40)); // row 40 moved up to 30
    tq::host::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].top, 90);
    EXPECT_EQ(painted[0].bottom, 100);
    EXPECT_EQ(ScreenPixel(5, 95), RGB(95, 95, 95)); // the strip painted again from the contents
}

TEST_F(UserTest, WindowManagerDrawsTheCaptionInTheActiveColour) {
    HWND a = Top("first", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 200});
    HWND b = Top("second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 0, 700, 200});
    tq::host::RunUntilIdle();
    // Inside the caption band, right of the system-menu box.
    int y = GetSystemMetrics(SM_CYFRAME) + 2;
    int x = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXSIZE) + 4;
    // The second window was created last and is therefore active. Both have their top at 0, so one
    // y serves for both, and x is shifted by 400 for the second.
    EXPECT_EQ(ScreenPixel(400 + x, y), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(ScreenPixel(x, y), GetSysColor(COLOR_INACTIVECAPTION));
    SetActiveWindow(a);
    tq::host::RunUntilIdle();
    EXPECT_EQ(ScreenPixel(x, y), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(ScreenPixel(400 + x, y), GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(ScreenPixel(0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(ScreenPixel(350, 100), GetSysColor(COLOR_BACKGROUND)); // the desktop between them
    (void)b;
}

TEST_F(UserTest, CaretBlinksAndSurvivesPainting) {
    HWND h = Top("caret", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    tq::host::RunUntilIdle();
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    // Placed at 10,10, a caret 2 wide and 10 high covers x 10 to 11 and y 10 to 19, so 11,15 lies
    // inside it and 20,15 outside.
    ASSERT_TRUE(CreateCaret(h, nullptr, 2, 10));
    SetCaretPos(10, 10);
    EXPECT_EQ(ScreenPixel(11, 15), white); // hidden until shown
    ShowCaret(h);
    EXPECT_EQ(ScreenPixel(11, 15), black);
    // One blink period hides the caret and a second one shows it again; the virtual clock makes
    // this exact without waiting.
    tq::host::AdvanceClock(GetCaretBlinkTime());
    EXPECT_EQ(ScreenPixel(11, 15), white);
    tq::host::AdvanceClock(GetCaretBlinkTime());
    EXPECT_EQ(ScreenPixel(11, 15), black);
    // Painting under a shown caret neither leaves it inverted twice nor loses it.
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_EQ(ScreenPixel(11, 15), black);
    EXPECT_EQ(ScreenPixel(20, 15), white);
    HideCaret(h);
    EXPECT_EQ(ScreenPixel(11, 15), white);
    EXPECT_TRUE(DestroyCaret());
    EXPECT_FALSE(ShowCaret(h));
}

TEST_F(UserTest, ChildFramesAreDrawnAfterTheParentPaints) {
    HWND parent = Top("parent", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 200});
    Child(parent, 1, RECT{10, 10, 60, 60}, WS_CHILD | WS_BORDER | WS_VISIBLE);
    tq::host::RunUntilIdle();
    // The child's left edge is at x 10, so this pixel is on its one-pixel border, while 30,30 is
    // well inside it.
    EXPECT_EQ(ScreenPixel(10, 30), GetSysColor(COLOR_WINDOWFRAME)); // the child's border
    EXPECT_EQ(ScreenPixel(30, 30), GetSysColor(COLOR_WINDOW));
    // Repainting the parent repaints the child's frame too.
    InvalidateRect(parent, nullptr, TRUE);
    tq::host::RunUntilIdle();
    EXPECT_EQ(ScreenPixel(10, 30), GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(UserTest, ClassBrushesTellColoursFromStockBrushes) {
    RegisterLogged("GreyClass", 0, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    // A class brush may be a colour index plus one instead of a handle. The added one keeps colour
    // index 0 apart from a null brush.
    RegisterLogged("FaceClass", 0, (HBRUSH)(COLOR_BTNFACE + 1));
    RegisterLogged("CaptionClass", 0, (HBRUSH)(COLOR_ACTIVECAPTION + 1));
    Top("grey", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr, "GreyClass");
    Top("face", WS_POPUP | WS_VISIBLE, RECT{60, 0, 110, 50}, nullptr, "FaceClass");
    Top("caption", WS_POPUP | WS_VISIBLE, RECT{120, 0, 170, 50}, nullptr, "CaptionClass");
    tq::host::RunUntilIdle();
    EXPECT_EQ(ScreenPixel(25, 25), RGB(192, 192, 192));
    EXPECT_EQ(ScreenPixel(85, 25), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ScreenPixel(145, 25), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(UserTest, OwnDCKeepsItsStateBetweenUses) {
    RegisterLogged("OwnDC", CS_OWNDC, (HBRUSH)(COLOR_WINDOW + 1));
    HWND h = Top("own", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, "OwnDC");
    HDC first = GetDC(h);
    SetTextColor(first, RGB(1, 2, 3));
    // With CS_OWNDC the window keeps one DC for its whole life, so releasing it resets nothing and
    // BeginPaint hands out the same one.
    ReleaseDC(h, first);
    HDC second = GetDC(h);
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetTextColor(second), RGB(1, 2, 3));
    ReleaseDC(h, second);
    PAINTSTRUCT ps;
    InvalidateRect(h, nullptr, FALSE);
    HDC painting = BeginPaint(h, &ps);
    EXPECT_EQ(painting, first);
    EXPECT_EQ(GetTextColor(painting), RGB(1, 2, 3));
    EndPaint(h, &ps);
    // A plain window's DC starts with the defaults every time.
    HWND plain = Top("plain", WS_POPUP | WS_VISIBLE, RECT{200, 0, 300, 100});
    HDC p = GetDC(plain);
    SetTextColor(p, RGB(1, 2, 3));
    ReleaseDC(plain, p);
    p = GetDC(plain);
    EXPECT_EQ(GetTextColor(p), RGB(0, 0, 0));
    ReleaseDC(plain, p);
}
