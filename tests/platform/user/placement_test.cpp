/*
 * Checks where windows and their parts lie, and which window gets activation, focus, mouse and
 * scroll messages. A test places windows at known coordinates, drives them by API calls or
 * simulated mouse input, and compares rectangles, z-order or the logged messages with worked-out
 * values. Direct calls such as ShowWindow take effect before they return, whereas simulated input
 * is followed by RunUntilIdle before its results are read. The clipboard test stands apart and
 * checks a round trip of text.
 */
#include "user_fixture.h"

TEST_F(UserTest, ClientAreaFollowsTheFixedMetrics) {
    // Differences for a window of 400 by 300. A thin border takes 1 pixel a side and a sizing
    // frame 4, and a caption adds 19: 8 + 19 gives 27, 2 + 19 gives 21. A scroll bar is 17 thick
    // but shares one line with the frame, so it costs 16 there and the full 17 on a bare popup.
    struct Case {
        const char* name;
        DWORD style;
        int dx, dy; // window size minus client size
    } cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 8, 27},
        {"caption only", WS_POPUP | WS_CAPTION, 2, 21},
        {"border", WS_POPUP | WS_BORDER, 2, 2},
        {"bare popup", WS_POPUP, 0, 0},
        {"with scroll bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 8 + 16, 27 + 16},
        {"bare with scroll bar", WS_POPUP | WS_VSCROLL, 17, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = Top(c.name, c.style | WS_VISIBLE, RECT{0, 0, 400, 300});
        RECT r;
        GetClientRect(h, &r);
        EXPECT_EQ(400 - r.right, c.dx);
        EXPECT_EQ(300 - r.bottom, c.dy);
        RECT adjusted{0, 0, r.right, r.bottom};
        // AdjustWindowRect goes the other way, from client to window size: 392 by 273 must give
        // 400 by 300 for the overlapped style. It takes no account of scroll bars, so those styles
        // are left out.
        if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
            AdjustWindowRect(&adjusted, c.style, FALSE);
            EXPECT_EQ(adjusted.right - adjusted.left, 400);
            EXPECT_EQ(adjusted.bottom - adjusted.top, 300);
        }
        DestroyWindow(h);
    }
}

TEST_F(UserTest, ScrollRangeShowsAndHidesTheBarWithWmSize) {
    HWND h = Top("pane");
    tq::host::RunUntilIdle();
    RECT before;
    GetClientRect(h, &before);
    std::vector<std::pair<int, int>> sizes;
    handler = [&](HWND w, UINT msg, WPARAM, LPARAM lParam, bool&) -> LRESULT {
        // The low word of lParam is the new client width and the high word its height. Leaving
        // handled false lets default processing continue.
        if (msg == WM_SIZE && w == h) sizes.push_back({LOWORD(lParam), HIWORD(lParam)});
        return 0;
    };
    SetScrollRange(h, SB_VERT, 0, 50, TRUE);
    ASSERT_EQ(sizes.size(), 1u); // at once, inside the call
    // The window has a frame, so the bar shares a line with it and the client loses one pixel less
    // than the bar's width.
    EXPECT_EQ(sizes[0].first, before.right - (GetSystemMetrics(SM_CXVSCROLL) - 1));
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
    int lo, hi;
    GetScrollRange(h, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 50);
    // The return value is the previous position, here 0, not the one just set.
    EXPECT_EQ(SetScrollPos(h, SB_VERT, 80, TRUE), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 50); // kept inside the range
    SetScrollRange(h, SB_VERT, 0, 50, TRUE);
    EXPECT_EQ(sizes.size(), 1u); // no change, no WM_SIZE
    // A range whose ends are equal has nothing to scroll, so the bar goes away and the client gets
    // its old width back.
    SetScrollRange(h, SB_VERT, 0, 0, TRUE);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].first, before.right);
    EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
    // ShowScrollBar shows a bar without needing a range; this time the height shrinks.
    ShowScrollBar(h, SB_HORZ, TRUE);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[2].second, before.bottom - (GetSystemMetrics(SM_CYHSCROLL) - 1));
}

TEST_F(UserTest, ScrollBarClicksSendScrollCodes) {
    HWND h = Top("bar", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, RECT{0, 0, 300, 300});
    SetScrollRange(h, SB_VERT, 0, 10, FALSE);
    tq::host::RunUntilIdle();
    std::vector<WPARAM> codes;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, bool&) -> LRESULT {
        if (msg == WM_VSCROLL) {
            codes.push_back(wParam);
            EXPECT_EQ(HIWORD(lParam), 0); // a window's own bar: no control
        }
        return 0;
    };
    RECT wr, cr;
    GetWindowRect(h, &wr);
    GetClientRect(h, &cr);
    // All three points are 5 pixels right of the client area, inside the bar: near its top for the
    // up arrow, near its bottom for the down arrow and halfway for the shaft. The handler never
    // moves the thumb, so it stays at the top and the middle click lands below it, which means
    // page down.
    POINT top{cr.right + 5, 5}, bottom{cr.right + 5, cr.bottom - 5},
        page{cr.right + 5, cr.bottom / 2};
    for (POINT* p : {&top, &bottom, &page})
        ClientToScreen(h, p);
    tq::host::Click(top.x, top.y);
    // Running the queue after each click finishes one scroll action, with its SB_ENDSCROLL, before
    // the next begins.
    tq::host::RunUntilIdle();
    tq::host::Click(bottom.x, bottom.y);
    tq::host::RunUntilIdle();
    tq::host::Click(page.x, page.y);
    tq::host::RunUntilIdle();
    std::vector<WPARAM> want = {SB_LINEUP,    SB_ENDSCROLL, SB_LINEDOWN,
                                SB_ENDSCROLL, SB_PAGEDOWN,  SB_ENDSCROLL};
    EXPECT_EQ(codes, want);
    // Dragging the thumb to the bottom tracks, then gives the last position on release.
    std::vector<std::pair<WPARAM, int>> drag;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, bool&) -> LRESULT {
        // The scroll code is the whole of wParam here and the thumb position travels in the low
        // word of lParam.
        if (msg == WM_VSCROLL) drag.push_back({wParam, LOWORD(lParam)});
        return 0;
    };
    // The up arrow is 17 pixels high, so 5 more reaches the thumb at position 0.
    POINT thumb{cr.right + 5, 17 + 5};
    ClientToScreen(h, &thumb);
    tq::host::Drag(thumb.x, thumb.y, thumb.x, bottom.y + 50);
    tq::host::RunUntilIdle();
    // How many track messages a drag yields is left open, so just the last three are compared. The
    // drag ends below the bar, and the position must still stop at the range's end, 10.
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag[drag.size() - 3], (std::pair<WPARAM, int>{SB_THUMBTRACK, 10}));
    EXPECT_EQ(drag[drag.size() - 2], (std::pair<WPARAM, int>{SB_THUMBPOSITION, 10}));
    EXPECT_EQ(drag.back().first, static_cast<WPARAM>(SB_ENDSCROLL));
}

TEST_F(UserTest, FocusAndActivationMessages) {
    HWND a = Top("a");
    HWND a1 = Child(a, 1, RECT{0, 0, 20, 20});
    HWND b = Top("b", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{600, 100, 900, 400});
    tq::host::RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b);
    log.clear();
    // SetFocus returns the window that had the focus before, and it first activates the top-level
    // window that holds the new one.
    EXPECT_EQ(SetFocus(a1), b);
    std::vector<std::pair<HWND, UINT>> got;
    for (const auto& m : log)
        if (m.msg == WM_NCACTIVATE || m.msg == WM_ACTIVATE || m.msg == WM_SETFOCUS ||
            m.msg == WM_KILLFOCUS)
            got.push_back({m.hwnd, m.msg});
    // a itself takes the focus on activation, then passes it to the child.
    std::vector<std::pair<HWND, UINT>> want = {
        {b, WM_NCACTIVATE}, {b, WM_ACTIVATE}, {a, WM_NCACTIVATE}, {a, WM_ACTIVATE},
        {b, WM_KILLFOCUS},  {a, WM_SETFOCUS}, {a, WM_KILLFOCUS},  {a1, WM_SETFOCUS}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a1);
    // WA_ACTIVE marks activation by a call; a mouse click gives WA_CLICKACTIVE instead.
    EXPECT_EQ(log[Find(a, WM_ACTIVATE)].wParam, static_cast<WPARAM>(WA_ACTIVE));
    // A disabled window loses the focus and takes no clicks.
    EnableWindow(a1, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(a1));
    EnableWindow(a, FALSE);
    log.clear();
    // The counter may already be above zero, so the test compares with a starting value.
    int beeps = tq::BeepCount();
    RECT r;
    GetWindowRect(a, &r);
    // With b active first, the click shows that a disabled window is not activated either. The
    // clicked point, 150,150, is clear of both b and the child.
    SetActiveWindow(b);
    tq::host::Click(r.left + 50, r.top + 50);
    tq::host::RunUntilIdle();
    EXPECT_EQ(Count(a, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(tq::BeepCount(), beeps + 1);
}

TEST_F(UserTest, ClickActivatesAndDestroyingTheActiveWindowActivatesItsOwner) {
    HWND main = Top("main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 400});
    HWND other = Top("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{500, 0, 800, 300});
    HWND info = Top("info", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 300, 300}, main);
    tq::host::RunUntilIdle();
    tq::host::Click(600, 100);
    tq::host::RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), other);
    // The activation comes before the button message, so the search starts ten entries ahead of
    // it. Starting at index 0 would find the activation from when the window was created.
    EXPECT_EQ(log[Find(other, WM_ACTIVATE, Find(other, WM_LBUTTONDOWN) - 10)].wParam,
              static_cast<WPARAM>(WA_CLICKACTIVE));
    SetActiveWindow(info);
    DestroyWindow(info);
    // The owner is chosen even though another window was active more recently.
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(UserTest, OwnedWindowsStayAboveTheirOwner) {
    HWND main = Top("main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 600, 500});
    HWND info1 = Top("info1", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 300, 300}, main);
    HWND info2 = Top("info2", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{80, 80, 300, 300}, main);
    HWND lone = Top("lone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{700, 0, 900, 200});
    // Lists top-level windows from front to back, the order in which EnumWindows visits them. The
    // callback must be a plain function, which the unary plus makes of the lambda, so the vector
    // is passed through LPARAM instead of being captured.
    auto order = [] {
        std::vector<HWND> z;
        EnumWindows(
            +[](HWND h, LPARAM p) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&z));
        return z;
    };
    BringWindowToTop(main);
    // Raising the owner carries its owned windows along above it in their existing order; info2 is
    // in front because it was created later.
    EXPECT_EQ(order(), (std::vector<HWND>{info2, info1, main, lone}));
    BringWindowToTop(info1);
    EXPECT_EQ(order(), (std::vector<HWND>{info1, info2, main, lone}));
    SetWindowPos(main, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    std::vector<HWND> z = order();
    EXPECT_EQ(z.back(), main);
    // z is captured by reference, so pos sees the new order after z is assigned again below.
    auto pos = [&](HWND h) { return std::find(z.begin(), z.end(), h) - z.begin(); };
    EXPECT_LT(pos(info1), pos(main));
    EXPECT_LT(pos(info2), pos(main));
    // The second argument is the window to be placed behind, so lone goes directly under info1.
    // Being neither owner nor owned there, it may sit between them.
    SetWindowPos(lone, info1, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    z = order();
    EXPECT_EQ(pos(lone), pos(info1) + 1);
}

TEST_F(UserTest, MaximiseMinimiseAndRestore) {
    HWND h = Top("frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
    std::vector<WPARAM> types;
    handler = [&](HWND w, UINT msg, WPARAM wParam, LPARAM, bool&) -> LRESULT {
        if (msg == WM_SIZE && w == h) types.push_back(wParam);
        return 0;
    };
    ShowWindow(h, SW_SHOWMAXIMIZED);
    RECT r;
    GetWindowRect(h, &r);
    int f = GetSystemMetrics(SM_CXFRAME);
    // A maximised window is larger than the screen by one frame width on each side, which pushes
    // its frame out of view.
    EXPECT_EQ(r.left, -f);
    EXPECT_EQ(r.top, -f);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN) + f);
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN) + f);
    EXPECT_TRUE(IsZoomed(h));
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(h));
    EXPECT_FALSE(IsZoomed(h));
    GetWindowRect(h, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
    // Restoring the icon brings back the placement from before maximising, left 100 and bottom
    // 400, and not the maximised one.
    ShowWindow(h, SW_RESTORE);
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.bottom, 400);
    EXPECT_EQ(types, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_RESTORED}));
    // Owned windows hide while their owner is an icon and come back with it.
    HWND owned = Top("owned", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 100, 100}, h);
    ShowWindow(h, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(owned));
    ShowWindow(h, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(owned));
}

TEST_F(UserTest, CaptionDragMovesAndBorderDragHonoursMinMaxInfo) {
    HWND h = Top("drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
    handler = [&](HWND, UINT msg, WPARAM, LPARAM lParam, bool& handled) -> LRESULT {
        if (msg == WM_GETMINMAXINFO) {
            // lParam points to the structure to fill in. Setting handled makes the handler's
            // answer final.
            auto* mm = reinterpret_cast<MINMAXINFO*>(lParam);
            mm->ptMinTrackSize = POINT{300, 200};
            handled = true;
        }
        return 0;
    };
    tq::host::RunUntilIdle();
    // The drag covers 50 pixels right and 30 down, so the corner goes from 100,100 to 150,130
    // while the size stays.
    tq::host::Drag(300, 110, 350, 140); // on the caption
    tq::host::RunUntilIdle();
    RECT r;
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 130);
    EXPECT_EQ(r.right - r.left, 400);
    // Pull the right border far to the left: the width stops at the minimum.
    tq::host::Drag(r.right - 2, r.top + 150, r.left + 10, r.top + 150);
    tq::host::RunUntilIdle();
    GetWindowRect(h, &r);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.left, 150);
}

TEST_F(UserTest, CaptureSendsTheMouseToOneWindow) {
    HWND a = Top("a", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    HWND b = Top("b", WS_POPUP | WS_VISIBLE, RECT{200, 0, 300, 100});
    tq::host::RunUntilIdle();
    SetCapture(a);
    log.clear();
    tq::host::Click(250, 50);
    tq::host::RunUntilIdle();
    EXPECT_EQ(Count(b, WM_LBUTTONDOWN), 0);
    int i = Find(a, WM_LBUTTONDOWN);
    ASSERT_GE(i, 0);
    // The point lies over b, but the coordinates are relative to a, whose origin is 0,0, so x is
    // 250, outside a's own width of 100. The signed cast matters because captured coordinates can
    // be negative.
    EXPECT_EQ(static_cast<int16_t>(LOWORD(log[i].lParam)), 250);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(UserTest, ClipboardRoundTripsText) {
    HWND h = Top("clip");
    ASSERT_TRUE(OpenClipboard(h));
    EXPECT_FALSE(OpenClipboard(h)); // already open
    EmptyClipboard();
    // The text needs 9 bytes with its two line-end characters and the final zero, so 16 are
    // enough.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 16);
    strcpy(static_cast<char*>(GlobalLock(mem)), "one\r\ntwo");
    GlobalUnlock(mem);
    // From here the clipboard owns the memory, so the test must not free it. The same holds for
    // the handle read back later, which is just locked and unlocked.
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    ASSERT_TRUE(OpenClipboard(h));
    HANDLE got = GetClipboardData(CF_TEXT);
    ASSERT_TRUE(got);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "one\r\ntwo");
    GlobalUnlock(got);
    CloseClipboard();
}

TEST_F(UserTest, MenuBarTakesItsPlaceInTheNonClientArea) {
    // Any menu handle makes room for the bar; drawing and tracking belong to the menus.
    HWND h =
        CreateWindow("Logged", "menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(1)), nullptr, nullptr);
    RECT r;
    GetClientRect(h, &r);
    // 27 is the frame and caption without a menu; the bar adds its height and one separating line.
    EXPECT_EQ(300 - r.bottom, 27 + GetSystemMetrics(SM_CYMENU) + 1);
    int menuY = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + 5;
    EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(100, menuY)), HTMENU);
    // The window lies at 0,0, so the screen coordinates WM_NCHITTEST expects equal offsets into
    // it. Its last column is 399: 10 pixels in from there is the maximise button, and 25 is the
    // minimise button to its left. Points close to two edges at once must report a corner, as 2,2
    // does.
    struct Case {
        int x, y;
        LRESULT hit;
    } cases[] = {
        {10, 10, HTSYSMENU},
        {200, 10, HTCAPTION},
        {399 - 10, 10, HTMAXBUTTON},
        {399 - 25, 10, HTMINBUTTON},
        {1, 150, HTLEFT},
        {398, 150, HTRIGHT},
        {200, 1, HTTOP},
        {2, 2, HTTOPLEFT},
        {397, 297, HTBOTTOMRIGHT},
        {200, 150, HTCLIENT},
        {500, 150, HTNOWHERE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit);
    }
}

TEST_F(UserTest, FocusFallsBackToTheParent) {
    HWND top = Top("top");
    HWND a = Child(top, 1, RECT{0, 0, 20, 20});
    HWND b = Child(top, 2, RECT{30, 0, 50, 20});
    SetFocus(a);
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetFocus(), top);
    SetFocus(b);
    log.clear();
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), top);
    // The window must lose the focus while it still exists, before its own WM_DESTROY.
    EXPECT_LT(Find(b, WM_KILLFOCUS), Find(b, WM_DESTROY));
    // With no parent left to take the focus, it goes to no window.
    DestroyWindow(top);
    EXPECT_EQ(GetFocus(), nullptr);
}
