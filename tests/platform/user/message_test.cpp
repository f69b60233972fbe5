#include "user_fixture.h"

TEST_F(UserTest, PeekMessageFiltersByRangeAndWindow) {
    HWND a = Top("a");
    HWND b = Top("b");
    HWND bChild = Child(b, 1, RECT{0, 0, 10, 10});
    tq::host::RunUntilIdle();
    SetFocus(bChild);
    PostMessage(a, WM_USER + 1, 1, 0);
    PostMessage(bChild, WM_USER + 2, 2, 0);
    tq::InjectKey('X', true);
    tq::InjectMouseButton(0, true, 120, 150); // over a's client area? no: b is on top of a
    SetTimer(a, 9, 0, nullptr);

    struct Case {
        HWND hwnd;
        UINT first, last;
        UINT want; // 0: nothing
    } cases[] = {
        {nullptr, WM_KEYFIRST, WM_KEYLAST, WM_KEYDOWN},
        {nullptr, WM_LBUTTONDOWN, WM_MOUSELAST, WM_LBUTTONDOWN},
        {nullptr, WM_TIMER, WM_TIMER, WM_TIMER},
        {nullptr, WM_USER, WM_USER + 100, WM_USER + 1}, // first posted in order
        {b, WM_USER, WM_USER + 100, WM_USER + 2},       // a window filter takes its children
        {a, WM_KEYFIRST, WM_KEYLAST, 0},                // the key goes to the focus, in b
        {nullptr, WM_CLOSE, WM_CLOSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        MSG m{};
        // PM_NOREMOVE leaves the message: the same one comes again.
        BOOL got = PeekMessage(&m, c.hwnd, c.first, c.last, PM_NOREMOVE);
        EXPECT_EQ(got != FALSE, c.want != 0);
        if (!got) continue;
        EXPECT_EQ(m.message, c.want);
        MSG again{};
        EXPECT_TRUE(PeekMessage(&again, c.hwnd, c.first, c.last, PM_NOREMOVE));
        EXPECT_EQ(again.message, c.want);
    }
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    EXPECT_EQ(m.hwnd, bChild);
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    // Without a filter the order is posted, input, then timers.
    std::vector<UINT> order;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE) && order.size() < 10) {
        if (m.message == WM_PAINT) {
            DispatchMessage(&m);
            continue;
        }
        order.push_back(m.message);
        if (m.message == WM_TIMER) break;
    }
    EXPECT_TRUE(InOrder(order, {WM_USER + 1, WM_USER + 2, WM_LBUTTONDOWN, WM_TIMER}));
}

TEST_F(UserTest, QuitComesAfterPostedMessages) {
    HWND h = Top("q");
    PostMessage(h, WM_USER, 0, 0);
    PostQuitMessage(3);
    PostMessage(h, WM_USER + 1, 0, 0);
    MSG m;
    std::vector<UINT> got;
    while (GetMessage(&m, nullptr, 0, 0)) {
        got.push_back(m.message);
        DispatchMessage(&m);
    }
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_TRUE(InOrder(got, {WM_USER, WM_USER + 1}));
}

TEST_F(UserTest, TimersRunOnTheVirtualClock) {
    HWND h = Top("t");
    tq::host::RunUntilIdle();
    std::vector<std::pair<UINT_PTR, DWORD>> fired;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM, bool& handled) -> LRESULT {
        if (msg == WM_TIMER) {
            fired.push_back({wParam, GetTickCount()});
            handled = true;
        }
        return 0;
    };
    DWORD t0 = GetTickCount();
    EXPECT_EQ(SetTimer(h, 1, 100, nullptr), 1u);
    EXPECT_EQ(SetTimer(h, 2, 250, nullptr), 2u);
    tq::host::AdvanceClock(99);
    EXPECT_TRUE(fired.empty());
    tq::host::AdvanceClock(1);
    ASSERT_EQ(fired.size(), 1u);
    tq::host::AdvanceClock(300);
    std::vector<std::pair<UINT_PTR, DWORD>> want = {
        {1, t0 + 100}, {1, t0 + 200}, {2, t0 + 250}, {1, t0 + 300}, {1, t0 + 400}};
    EXPECT_EQ(fired, want);
    EXPECT_TRUE(KillTimer(h, 1));
    EXPECT_FALSE(KillTimer(h, 1));
    fired.clear();
    tq::host::AdvanceClock(500);
    EXPECT_EQ(fired.size(), 2u); // only timer 2 is left
    // A timer without a window calls its procedure; a late timer fires once, not once per interval.
    static int calls;
    calls = 0;
    UINT_PTR id = SetTimer(
        nullptr, 0, 50, +[](HWND, UINT, UINT_PTR, DWORD) { ++calls; });
    EXPECT_NE(id, 0u);
    tq::AdvanceClock(1000); // the kernel's clock alone: nothing dispatched on the way
    tq::host::RunUntilIdle();
    EXPECT_EQ(calls, 1);
    KillTimer(nullptr, id);
}

TEST_F(UserTest, TimerWaitsForTheQueueToEmpty) {
    HWND h = Top("t");
    tq::host::RunUntilIdle();
    SetTimer(h, 1, 10, nullptr);
    tq::AdvanceClock(20);
    PostMessage(h, WM_USER, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
}

// A loop that only peeks, as a splash that waits for a key, a click or its timer, gets its timer
// on the virtual clock when nobody attends; queued input or a quit is taken first.
TEST_F(UserTest, PeekOnlyLoopGetsItsTimerOnTheVirtualClock) {
    struct Case {
        const char* name;
        int pending; // 0 nothing, 1 a key, 2 a quit
        UINT ending; // the message that ends the wait
        DWORD waited;
    };
    const Case cases[] = {
        {"unattended: the clock moves to the timer", 0, WM_TIMER, 3000},
        {"a key comes first", 1, WM_KEYDOWN, 0},
        {"a quit comes first", 2, WM_QUIT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = Top("peek");
        tq::host::RunUntilIdle();
        SetTimer(h, 1, 3000, nullptr);
        if (c.pending == 1) tq::InjectKey(VK_SPACE, true);
        if (c.pending == 2) PostQuitMessage(0);
        DWORD start = GetTickCount();
        MSG m{};
        UINT ending = 0;
        for (int n = 0; n < 1000 && !ending; ++n) {
            if (PeekMessage(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
                PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) ||
                PeekMessage(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
                ending = m.message;
        }
        EXPECT_EQ(ending, c.ending);
        EXPECT_EQ(GetTickCount() - start, c.waited);
        KillTimer(h, 1);
        if (c.pending == 1) tq::InjectKey(VK_SPACE, false);
        DestroyWindow(h);
        tq::host::RunUntilIdle();
    }
}

TEST_F(UserTest, TranslateMessageMakesCharacters) {
    HWND h = Top("keys");
    tq::host::RunUntilIdle();
    ASSERT_EQ(GetFocus(), h);
    struct Case {
        const char* keys;
        std::vector<WPARAM> chars;
    } cases[] = {
        {"a", {'a'}},    {"shift+a", {'A'}}, {"tab", {9}},  {"shift+tab", {9}}, {"enter", {13}},
        {"ctrl+c", {3}}, {"shift+1", {'!'}}, {"esc", {27}}, {"left", {}},       {"f1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        log.clear();
        ASSERT_TRUE(tq::host::PressKey(c.keys));
        tq::host::RunUntilIdle();
        std::vector<WPARAM> got;
        for (const auto& m : log)
            if (m.msg == WM_CHAR) got.push_back(m.wParam);
        EXPECT_EQ(got, c.chars);
    }
    log.clear();
    tq::host::TypeText("Hi é");
    tq::host::RunUntilIdle();
    std::string typed;
    for (const auto& m : log)
        if (m.msg == WM_CHAR) typed += static_cast<char>(m.wParam);
    EXPECT_EQ(typed, "Hi \xC3\xA9"); // the source is UTF-8: two cp1252 bytes typed
}

TEST_F(UserTest, AltKeysGoToTheSystem) {
    HWND h = Top("sys");
    tq::host::RunUntilIdle();
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) -> LRESULT {
        if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) != SC_CLOSE) {
            commands.push_back({wParam & 0xFFF0, lParam});
            handled = true;
        }
        return 0;
    };
    tq::host::PressKey("alt+f");
    tq::host::PressKey("alt");
    tq::host::PressKey("f10");
    tq::host::RunUntilIdle();
    std::vector<std::pair<WPARAM, LPARAM>> want = {
        {SC_KEYMENU, 'f'}, {SC_KEYMENU, 0}, {SC_KEYMENU, 0}};
    EXPECT_EQ(commands, want);
    EXPECT_EQ(Count(h, WM_SYSKEYDOWN), 4); // Alt, F with Alt, Alt, F10
    tq::host::PressKey("alt+f4");
    tq::host::RunUntilIdle();
    EXPECT_FALSE(IsWindow(h)); // WM_CLOSE from the system command destroyed it
}

// With nothing focused, keys go to the active window as system keys without the Alt bit; a
// plain letter then opens no menu (it beeps), while Alt+letter still does.
TEST_F(UserTest, KeysWithoutAFocusGoToTheActiveWindow) {
    HWND h = Top("nofocus");
    tq::host::RunUntilIdle();
    SetFocus(nullptr);
    ASSERT_EQ(GetActiveWindow(), h);
    std::vector<WPARAM> menus;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) -> LRESULT {
        if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
            menus.push_back(lParam);
            handled = true;
        }
        return 0;
    };
    log.clear();
    int beeps = tq::BeepCount();
    tq::host::PressKey("a");
    tq::InjectChar('b'); // text input without a key of its own
    tq::host::RunUntilIdle();
    std::vector<std::pair<UINT, WPARAM>> keys;
    for (const auto& m : log)
        if (m.msg >= WM_KEYFIRST && m.msg <= WM_KEYLAST) {
            keys.push_back({m.msg, m.wParam});
            EXPECT_EQ(m.hwnd, h);
            EXPECT_EQ(m.lParam & (1 << 29), 0);
        }
    std::vector<std::pair<UINT, WPARAM>> want = {
        {WM_SYSKEYDOWN, 'A'}, {WM_SYSCHAR, 'a'}, {WM_SYSKEYUP, 'A'}, {WM_SYSCHAR, 'b'}};
    EXPECT_EQ(keys, want);
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(tq::BeepCount(), beeps + 2);
    tq::host::PressKey("alt+f");
    tq::host::RunUntilIdle();
    EXPECT_EQ(menus, std::vector<WPARAM>{'f'});
    DestroyWindow(h);
}

TEST_F(UserTest, KeyStateFollowsRetrievedMessages) {
    HWND h = Top("k");
    tq::host::RunUntilIdle();
    (void)h;
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    tq::host::PressKey("capslock");
    tq::InjectKey(VK_SHIFT, true);
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000); // at once
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);     // only once the message is taken
    tq::host::RunUntilIdle();
    EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    log.clear();
    tq::host::PressKey("a"); // Shift held, Caps Lock on: lower case
    tq::InjectKey(VK_SHIFT, false);
    tq::host::RunUntilIdle();
    EXPECT_EQ(log[Find(h, WM_CHAR)].wParam, static_cast<WPARAM>('a'));
    tq::SetLockKeyState(VK_NUMLOCK, true);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
}

TEST_F(UserTest, DoubleClicksOnlyForClassesThatAskForThem) {
    HWND plain = Top("plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 300, 300});
    HWND dbl =
        Top("dbl", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{400, 0, 700, 300}, nullptr, "LoggedDbl");
    tq::host::RunUntilIdle();
    log.clear();
    tq::host::DoubleClick(150, 150);
    tq::host::DoubleClick(550, 150);
    tq::host::RunUntilIdle();
    EXPECT_EQ(Count(plain, WM_LBUTTONDOWN), 2);
    EXPECT_EQ(Count(plain, WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(Count(dbl, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(dbl, WM_LBUTTONDBLCLK), 1);
    // Far apart in time, two clicks are two clicks.
    log.clear();
    tq::host::Click(550, 150);
    tq::host::AdvanceClock(GetDoubleClickTime() + 1);
    tq::host::Click(550, 150);
    tq::host::RunUntilIdle();
    EXPECT_EQ(Count(dbl, WM_LBUTTONDBLCLK), 0);
    // Client coordinates and MK_ flags.
    int i = Find(dbl, WM_LBUTTONDOWN);
    ASSERT_GE(i, 0);
    POINT p{550, 150};
    ScreenToClient(dbl, &p);
    EXPECT_EQ(LOWORD(log[i].lParam), p.x);
    EXPECT_EQ(HIWORD(log[i].lParam), p.y);
    EXPECT_EQ(log[i].wParam, static_cast<WPARAM>(MK_LBUTTON));
}

TEST_F(UserTest, PeekLoopsDoNotLoseInputOrder) {
    HWND h = Top("order");
    tq::host::RunUntilIdle();
    tq::host::TypeText("ab");
    MSG m;
    std::string got;
    for (int n = 0; n < 50 && got.size() < 2; ++n)
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            if (m.message == WM_CHAR) got += static_cast<char>(m.wParam);
            DispatchMessage(&m);
        }
    EXPECT_EQ(got, "ab");
    (void)h;
}
