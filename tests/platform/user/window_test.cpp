/*
 * Exercises window creation, destruction, lookup, text, properties and subclassing through the
 * Windows API itself. The fixture's Top and Child make windows, its log collects the messages they
 * receive, and its handler lets a test answer a message in its own way. Messages, Find and Count
 * then read the log for one window. Tests that look at a single phase clear the log first, because
 * creation alone already fills it.
 */
#include "user_fixture.h"

TEST_F(UserTest, CreationMessagesComeInWindowsOrder) {
    struct Case {
        const char* name;
        DWORD style;
        bool child;
        std::vector<UINT> want;
    };
    const Case cases[] = {
        {"overlapped",
         WS_OVERLAPPEDWINDOW | WS_VISIBLE,
         false,
         {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
          WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_NCPAINT, WM_PAINT, WM_ERASEBKGND}},
        {"hidden popup",
         WS_POPUP,
         false,
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}},
        {"child",
         WS_CHILD | WS_VISIBLE | WS_BORDER,
         true,
         {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_PAINT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        HWND parent = c.child ? Top("parent") : nullptr;
        // Creating the parent causes messages of its own, so they are drained before the second
        // clear and only what follows from creating h is left to check.
        tq::host::RunUntilIdle();
        log.clear();
        HWND h = c.child ? Child(parent, 7, RECT{10, 10, 60, 60}, c.style) : Top(c.name, c.style);
        ASSERT_TRUE(h);
        tq::host::RunUntilIdle();
        std::vector<UINT> got = Messages(h);
        EXPECT_TRUE(InOrder(got, c.want));
        // A child gets no WM_GETMINMAXINFO; every window gets its first WM_SIZE before any paint.
        EXPECT_EQ(Find(h, WM_GETMINMAXINFO) >= 0, !c.child && (c.style & WS_THICKFRAME));
        // Find gives a position in the log, or -1. A window without WS_VISIBLE need not paint, so
        // the order is checked only where a WM_PAINT was seen.
        int paint = Find(h, WM_PAINT);
        if (paint >= 0) {
            EXPECT_LT(Find(h, WM_SIZE), paint);
        }
        // Destroying the parent takes the child with it, so one call cleans up after either kind
        // of case.
        DestroyWindow(parent ? parent : h);
    }
}

TEST_F(UserTest, CreateReturningMinusOneDestroysTheWindow) {
    // Top returns null when creation is refused, so the handle has to be caught while WM_CREATE
    // runs.
    HWND seen = nullptr;
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM, bool& handled) -> LRESULT {
        if (msg == WM_CREATE) {
            seen = h;
            handled = true;
            return -1;
        }
        return 0;
    };
    HWND h = Top("refuses");
    EXPECT_EQ(h, nullptr);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(IsWindow(seen));
    // The window already existed when WM_CREATE refused, so it is torn down with the usual two
    // messages. The first WM_SIZE would have come after WM_CREATE and is not sent.
    EXPECT_TRUE(InOrder(Messages(seen), {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(Find(seen, WM_SIZE), -1);
    EXPECT_EQ(FindWindow(nullptr, "refuses"), nullptr);
}

TEST_F(UserTest, DestroyGoesOwnedFirstThenParentBeforeChildren) {
    HWND main = Top("main");
    HWND owned = Top("owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{150, 150, 300, 300}, main);
    HWND child = Child(main, 1, RECT{0, 0, 50, 50});
    HWND grandchild = Child(child, 2, RECT{0, 0, 20, 20});
    log.clear();
    EXPECT_TRUE(DestroyWindow(main));
    // Handles are kept with the messages because the order between windows is what counts here.
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& m : log)
        if (m.msg == WM_DESTROY || m.msg == WM_NCDESTROY) order.push_back({m.hwnd, m.msg});
    // The owned window is finished completely before main starts. Within main's tree WM_DESTROY
    // runs from the top down and WM_NCDESTROY from the bottom up, so a parent outlasts its
    // children.
    std::vector<std::pair<HWND, UINT>> want = {{owned, WM_DESTROY},      {owned, WM_NCDESTROY},
                                               {main, WM_DESTROY},       {child, WM_DESTROY},
                                               {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
                                               {child, WM_NCDESTROY},    {main, WM_NCDESTROY}};
    EXPECT_EQ(order, want);
    for (HWND h : {main, owned, child, grandchild})
        EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    // A stale handle stays stale: a new window does not get it back at once.
    HWND next = Top("next");
    for (HWND h : {main, owned, child, grandchild})
        EXPECT_NE(next, h);
}

TEST_F(UserTest, SendMessageIsReentrantInsideDestroy) {
    const UINT kPing = WM_USER + 1;
    int pings = 0, destroys = 0;
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM, bool& handled) -> LRESULT {
        // This runs nested in the outer DestroyWindow. The inner call reports success without
        // sending WM_DESTROY again; otherwise this branch would recurse and destroys would pass 1.
        if (msg == WM_DESTROY) {
            ++destroys;
            EXPECT_TRUE(IsWindow(h));
            EXPECT_EQ(SendMessage(h, kPing, 0, 0), 42); // still answers while going
            EXPECT_TRUE(DestroyWindow(h));              // a second destroy is a no-op
        }
        if (msg == kPing) {
            ++pings;
            handled = true;
            return 42;
        }
        return 0;
    };
    HWND h = Top("going");
    DestroyWindow(h);
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(Count(h, WM_NCDESTROY), 1);
    // With the window gone the handler no longer answers: the send gives 0 instead of 42, and the
    // post is refused.
    EXPECT_EQ(SendMessage(h, kPing, 0, 0), 0);
    EXPECT_FALSE(PostMessage(h, kPing, 0, 0));
}

TEST_F(UserTest, FindWindowMatchesWholeTitlesIgnoringCase) {
    HWND a = Top("Collect System Data");
    HWND child = Child(a, 5, RECT{0, 0, 10, 10});
    SetWindowText(child, "Inner");
    // A null class matches windows of any class, and class names ignore case as titles do. A title
    // must match to its end, so "Collect System" does not find the longer one.
    struct Case {
        const char* cls;
        const char* title;
        HWND want;
    } cases[] = {
        {nullptr, "Collect System Data", a},
        {nullptr, "COLLECT system data", a},
        {"logged", "collect system data", a},
        {nullptr, "Collect System", nullptr},
        {"Other", "Collect System Data", nullptr},
        {nullptr, "Inner", nullptr}, // children are not top level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(FindWindow(c.cls, c.title), c.want);
    }
    DestroyWindow(a);
    EXPECT_EQ(FindWindow(nullptr, "Collect System Data"), nullptr);
}

TEST_F(UserTest, TreeQueriesFollowCreationOrderAndOwnership) {
    HWND main = Top("main");
    HWND c1 = Child(main, 101, RECT{0, 0, 10, 10});
    HWND c2 = Child(main, 102, RECT{20, 0, 30, 10});
    // The owner given is the child c2, but ownership moves up to its top-level window, main, as
    // the queries below confirm.
    HWND owned = Top("owned", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 200, 200}, c2);
    EXPECT_EQ(GetWindow(main, GW_CHILD), c1); // children in creation order: tab order
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetDlgItem(main, 102), c2);
    EXPECT_EQ(GetDlgCtrlID(c2), 102);
    EXPECT_EQ(GetParent(c2), main);
    EXPECT_EQ(GetParent(owned), main); // the owner is always a top-level window
    EXPECT_EQ(GetWindow(owned, GW_OWNER), main);
    EXPECT_TRUE(IsChild(main, c1));
    // Ownership is not parentage, even though GetParent answers with the owner.
    EXPECT_FALSE(IsChild(main, owned));
    EXPECT_EQ(GetWindowLong(c2, GWL_ID), 102);
    EXPECT_TRUE(GetWindowLong(main, GWL_STYLE) & WS_CAPTION);
    char cls[32];
    // The returned length, 6 for "Logged", leaves out the terminating null.
    EXPECT_EQ(GetClassName(main, cls, sizeof cls), 6);
    EXPECT_STREQ(cls, "Logged");
}

TEST_F(UserTest, SubclassingThroughGwlWndproc) {
    // A lambda converts to a plain WNDPROC only if it captures nothing, so its state lives in
    // statics. The count is reset because statics outlive one run of the test.
    static WNDPROC previous;
    static int seen;
    seen = 0;
    HWND h = Top("sub");
    previous = reinterpret_cast<WNDPROC>(SetWindowLong(
        h, GWL_WNDPROC,
        reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            if (m == WM_USER + 5) ++seen;
            return CallWindowProc(previous, w, m, wp, lp);
        })));
    ASSERT_TRUE(previous);
    log.clear();
    SendMessage(h, WM_USER + 5, 0, 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Count(h, WM_USER + 5), 1); // the original procedure still gets it
}

TEST_F(UserTest, WindowTextAndProperties) {
    HWND h = Top("Title");
    // Four bytes hold three characters and the null, so "Title" reads back as "Tit"; the length
    // query still gives the full 5.
    char buf[4];
    EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 3); // truncated to the buffer
    EXPECT_STREQ(buf, "Tit");
    EXPECT_EQ(GetWindowTextLength(h), 5);
    SetWindowText(h, "New");
    EXPECT_EQ(FindWindow(nullptr, "new"), h);
    int data = 0;
    EXPECT_TRUE(SetProp(h, "Obj", &data));
    // Property names ignore case: one entry stored as "Obj" is read as "OBJ" and removed as "obj".
    EXPECT_EQ(GetProp(h, "OBJ"), &data);
    EXPECT_EQ(RemoveProp(h, "obj"), &data);
    EXPECT_EQ(GetProp(h, "Obj"), nullptr);
}

TEST_F(UserTest, FreeSystemResourcesArePercentages) {
    // No fixed percentage is expected, only that 200 more windows lower it.
    UINT before = GetFreeSystemResources(GFSR_USERRESOURCES);
    for (int i = 0; i < 200; ++i)
        Top("many", WS_POPUP);
    UINT after = GetFreeSystemResources(GFSR_USERRESOURCES);
    EXPECT_LE(after, 100u);
    EXPECT_LT(after, before);
    // The system figure may not exceed the tighter of the GDI and user figures.
    EXPECT_LE(GetFreeSystemResources(GFSR_SYSTEMRESOURCES),
              std::min(GetFreeSystemResources(GFSR_GDIRESOURCES), after));
}
