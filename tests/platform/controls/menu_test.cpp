/*
 * Exercises menus loaded from resource tables: state queries, editing, layout, keyboard and mouse
 * selection, the system menu, accelerators and a few pixels of the drawn result. The fixture
 * registers the tables, loads the menu into a frame window and records the frame's menu messages
 * through a file-level pointer to its own record. An open menu runs its own loop, so a test either
 * queues the keys that loop will read or queues an answer that runs while the menu is up. Both
 * must be queued before the menu opens. Tests that try several inputs reset the record between
 * them.
 */
#include "controls_fixture.h"

#include <cstring>

namespace {

enum {
    kOpen = 100,
    kSave = 101,
    kExit = 102,
    kWide = 103,
    kNarrow = 104,
    kAbout = 200,
    kRight = 300
};

// The separator takes up a position: Exit is at 3 and the popup has 4 items.
const tq::MenuItemTemplate kFile[] = {
    {0, kOpen, "&Open...\tCtrl+O", nullptr, 0},
    {MF_GRAYED, kSave, "&Save", nullptr, 0},
    {MF_SEPARATOR, 0, "", nullptr, 0},
    {0, kExit, "E&xit", nullptr, 0},
};
// MF_MENUBARBREAK starts a new column at Narrow, so Wide stands alone in the first and Right
// follows Narrow in the second. The keyboard and layout tests depend on this shape.
const tq::MenuItemTemplate kView[] = {
    {MF_CHECKED, kWide, "&Wide", nullptr, 0},
    {MF_MENUBARBREAK, kNarrow, "&Narrow", nullptr, 0},
    {0, kRight, "&Right", nullptr, 0},
};
const tq::MenuItemTemplate kHelp[] = {{0, kAbout, "&About", nullptr, 0}};
// The last number is the length of the popup's array and is written by hand, so it must change
// together with the table it describes.
const tq::MenuItemTemplate kBar[] = {
    {MF_POPUP, 0, "&File", kFile, 4},
    {MF_POPUP, 0, "&View", kView, 3},
    {MF_POPUP, 0, "&Help", kHelp, 1},
};
const tq::MenuTemplate kMenus[] = {{{1, nullptr}, kBar, 3}};
// The modifiers must match exactly: F1 is listed without any, so Shift+F1 does not trigger it.
// Ctrl+S leads to Save, which starts out grayed.
const tq::AcceleratorEntry kAccel[] = {
    {FVIRTKEY | FCONTROL, 'O', kOpen},
    {FVIRTKEY | FCONTROL, 'S', kSave},
    {FVIRTKEY, VK_F1, kAbout},
};
const tq::AcceleratorTemplate kAccels[] = {{{0, "KEYS"}, kAccel, 3}};

// The module only points at the static tables above, so returning it by value is fine; each count
// must match its table.
tq::ResourceModule Module() {
    tq::ResourceModule m{};
    m.menus = kMenus;
    m.menuCount = 1;
    m.accelerators = kAccels;
    m.acceleratorCount = 1;
    return m;
}

// What the frame received since the last reset. Tests assign a fresh Seen to start over, which
// leaves the pointer used by FrameProc valid.
struct Seen {
    std::vector<UINT> commands;
    std::vector<UINT> sysCommands;
    std::vector<UINT> selects; // WM_MENUSELECT wParam, 0xFFFF for the close
    int initMenu = 0;
    std::vector<int> initPopups; // index of each WM_INITMENUPOPUP
};
// FrameProc writes through this from the frame's creation on, so SetUp sets it before
// CreateWindow.
Seen* seen = nullptr;

// Records menu messages in their 16-bit layout, in which lParam of WM_MENUSELECT carries the flags
// in its low word and lParam of WM_INITMENUPOPUP the popup's index.
LRESULT CALLBACK FrameProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        seen->commands.push_back(static_cast<UINT>(wParam));
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself, so they are masked off before
        // comparing or recording.
        seen->sysCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        // Close is swallowed, so the frame survives a test that chooses it; the other system
        // commands go on to DefWindowProc.
        if ((wParam & 0xFFF0) == SC_CLOSE) return 0;
        break;
    case WM_INITMENU:
        ++seen->initMenu;
        return 0;
    case WM_INITMENUPOPUP:
        seen->initPopups.push_back(LOWORD(lParam));
        return 0;
    case WM_MENUSELECT:
        // Flags of 0xFFFF mean the menu has closed. No item belongs to that message, so the marker
        // is stored in place of wParam.
        seen->selects.push_back(LOWORD(lParam) == 0xFFFF ? 0xFFFF : static_cast<UINT>(wParam));
        return 0;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

} // namespace

// Gives each test a visible, active frame with the loaded menu and an empty record.
class MenuTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        module = Module();
        // Must come before LoadMenu, which finds menu 1 through the registered module.
        tq::RegisterResourceModule(nullptr, &module);
        seen = &s;
        WNDCLASS wc{};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "MenuTestFrame";
        RegisterClass(&wc);
        menu = LoadMenu(nullptr, MAKEINTRESOURCE(1));
        frame = CreateWindow("MenuTestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                             500, 300, nullptr, menu, nullptr, nullptr);
        tq::host::RunUntilIdle();
        SetActiveWindow(frame);
        tq::host::RunUntilIdle();
        // Drops what creating and activating the frame recorded, so tests see only their own
        // messages.
        s = Seen{};
    }
    void TearDown() override {
        // A test may have destroyed the frame itself. Destroying it also destroys the menu
        // attached to it, so the menu is not freed separately.
        if (IsWindow(frame)) DestroyWindow(frame);
        // Withdraws the module while the member it points to still exists.
        tq::RegisterResourceModule(nullptr, nullptr);
        ControlsTest::TearDown();
    }
    // Queues all the keys before running anything: the first one opens the menu, and the menu's
    // own loop then reads the rest.
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            tq::host::PressKey(k);
        tq::host::RunUntilIdle();
    }
    tq::ResourceModule module{};
    HMENU menu = nullptr;
    HWND frame = nullptr;
    Seen s;
};

TEST_F(MenuTest, LoadedStatesAndQueries) {
    ASSERT_TRUE(menu);
    EXPECT_EQ(GetMenu(frame), menu);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    HMENU file = GetSubMenu(menu, 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(-1)); // a popup
    EXPECT_EQ(GetMenuItemID(file, 3), static_cast<UINT>(kExit));
    EXPECT_EQ(GetMenuState(file, kSave, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // For a popup the high byte holds the item count: File has 4 items, so the state is 0x0400
    // with MF_POPUP in the low byte.
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), (4u << 8) | MF_POPUP);
    // An unknown item gives -1, which differs from 0, the state of a plain enabled item.
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), static_cast<UINT>(-1));
    // By command the search reaches into the popups.
    EXPECT_EQ(GetMenuState(menu, kWide, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    char buf[32];
    // The length is that of the raw text, with the ampersand and the tab counted: 8 characters,
    // the tab, then 6, in all 15.
    EXPECT_EQ(GetMenuString(menu, kOpen, buf, sizeof buf, MF_BYCOMMAND), 15);
    EXPECT_STREQ(buf, "&Open...\tCtrl+O");
    // A buffer of 4 holds 3 characters and the terminator, and the returned length is that of the
    // shortened text.
    EXPECT_EQ(GetMenuString(file, 0, buf, 4, MF_BYPOSITION), 3);
    EXPECT_STREQ(buf, "&Op");
    // The menu system changes no state by itself; the calls return the old state.
    EXPECT_EQ(EnableMenuItem(menu, kSave, MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    // Puts the gray state back; the old state it returns also proves that the call before it took
    // effect.
    EXPECT_EQ(EnableMenuItem(menu, kSave, MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(CheckMenuItem(menu, kWide, MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_EQ(GetMenuState(GetSubMenu(menu, 1), 1, MF_BYPOSITION),
              static_cast<UINT>(MF_MENUBARBREAK));
}

TEST_F(MenuTest, EditingByCommandAndPosition) {
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, 1, "One");
    AppendMenu(m, MF_STRING, 2, "Two");
    AppendMenu(m, MF_STRING | MF_CHECKED, 2, "Two again"); // the same command twice
    InsertMenu(m, 0, MF_BYPOSITION | MF_STRING, 9, "Nine");
    InsertMenu(m, 2, MF_BYCOMMAND | MF_STRING, 8, "Eight"); // before the item with id 2
    // Reads the ids afresh on each call, so one lambda serves before and after the edits.
    auto ids = [&] {
        std::vector<UINT> v;
        for (int i = 0; i < GetMenuItemCount(m); ++i)
            v.push_back(GetMenuItemID(m, i));
        return v;
    };
    // Traced: appending gives 1, 2, 2; inserting at position 0 gives 9, 1, 2, 2; inserting 8 by
    // command goes before the first 2.
    EXPECT_EQ(ids(), (std::vector<UINT>{9, 1, 8, 2, 2}));
    ModifyMenu(m, 1, MF_BYPOSITION | MF_STRING | MF_GRAYED, 7, "Seven");
    EXPECT_EQ(GetMenuState(m, 7, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    // By command only the first match is deleted. The check mark tested below proves that "Two
    // again" is the one left.
    EXPECT_TRUE(DeleteMenu(m, 2, MF_BYCOMMAND));
    EXPECT_EQ(ids(), (std::vector<UINT>{9, 7, 8, 2}));
    EXPECT_EQ(GetMenuState(m, 2, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    HMENU sub = CreatePopupMenu();
    AppendMenu(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
    // Position 4 is the new popup, behind 9, 7, 8 and 2. RemoveMenu only detaches it, so the same
    // handle can be appended again; DeleteMenu then destroys it along with the item.
    EXPECT_TRUE(RemoveMenu(m, 4, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(sub)); // removed, not destroyed
    AppendMenu(m, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
    EXPECT_TRUE(DeleteMenu(m, 4, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_FALSE(DeleteMenu(m, 40, MF_BYPOSITION));
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(IsMenu(m));
}

TEST_F(MenuTest, HelpItemSitsAtTheRightEnd) {
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&One");
    AppendMenu(bar, MF_STRING | MF_HELP, 2, "&Help");
    SetMenu(frame, bar);
    tq::host::RunUntilIdle();
    RECT client;
    GetClientRect(frame, &client);
    // The bar lies above the client area, so its client y is negative; half the menu height up is
    // about its middle. The x is 10 pixels from the right edge, where only a right-aligned item
    // can be hit.
    POINT p{client.right - 10, -GetSystemMetrics(SM_CYMENU) / 2};
    ClientToScreen(frame, &p);
    tq::host::Click(p.x, p.y); // an item without a popup runs at once
    tq::host::RunUntilIdle();
    EXPECT_EQ(s.commands, (std::vector<UINT>{2}));
    // SetMenu does not destroy the menu it replaces, so the temporary bar is detached first and
    // then freed here.
    SetMenu(frame, menu);
    DestroyMenu(bar);
}

TEST_F(MenuTest, BarTakesItsPlaceInTheFrame) {
    RECT with, without;
    GetClientRect(frame, &with);
    SetMenu(frame, nullptr);
    GetClientRect(frame, &without);
    // The bar takes one pixel more than SM_CYMENU, and the client area grows by exactly that when
    // the bar goes.
    EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU) + 1);
    SetMenu(frame, menu);
    // Reuses the variable for a third measurement, now with the menu back in place.
    GetClientRect(frame, &without);
    EXPECT_EQ(without.bottom, with.bottom);
}

TEST_F(MenuTest, KeyboardChoosesAndNotifies) {
    Keys({"alt+f", "down", "enter"}); // Save is grayed: Enter does nothing; then no answer
    EXPECT_TRUE(s.commands.empty());
    EXPECT_EQ(s.initMenu, 1);
    // Popups are reported by their index on the bar; File is 0.
    EXPECT_EQ(s.initPopups, (std::vector<int>{0}));
    ASSERT_FALSE(s.selects.empty());
    EXPECT_EQ(s.selects.back(), 0xFFFFu); // the close
    s = Seen{};
    Keys({"alt+f", "down", "down", "enter"}); // Open, Save, (separator skipped) Exit
    EXPECT_EQ(s.commands, (std::vector<UINT>{kExit}));
    EXPECT_NE(std::find(s.selects.begin(), s.selects.end(), static_cast<UINT>(kExit)),
              s.selects.end());
    s = Seen{};
    // Alt alone highlights File without opening it, and Right moves to View. The first Enter opens
    // the popup, the second runs its first item.
    Keys({"alt", "right", "enter", "enter"}); // View opens on Wide
    EXPECT_EQ(s.commands, (std::vector<UINT>{kWide}));
    s = Seen{};
    Keys({"alt+v", "n"}); // a mnemonic inside the popup
    EXPECT_EQ(s.commands, (std::vector<UINT>{kNarrow}));
    s = Seen{};
    Keys({"alt+v", "right", "enter"}); // across the popup's columns before the bar
    EXPECT_EQ(s.commands, (std::vector<UINT>{kNarrow}));
    s = Seen{};
    Keys({"alt+v", "right", "right", "enter", "enter"}); // then on to Help
    EXPECT_EQ(s.commands, (std::vector<UINT>{kAbout}));
    s = Seen{};
    // The first Esc closes the popup, the second leaves the bar.
    Keys({"alt+h", "esc", "esc"});
    EXPECT_TRUE(s.commands.empty());
}

TEST_F(MenuTest, AnswersChooseInTheLoop) {
    // Queued before the key, since the menu's loop asks for an answer while it is open.
    tq::dialogs::QueueAnswer(tq::dialogs::ChooseMenuCommand(kAbout));
    Keys({"alt+h"});
    EXPECT_EQ(s.commands, (std::vector<UINT>{kAbout}));
    s = Seen{};
    tq::dialogs::QueueAnswer(tq::dialogs::CancelMenu());
    Keys({"alt+h"});
    EXPECT_TRUE(s.commands.empty());
}

TEST_F(MenuTest, SystemMenu) {
    HMENU sys = GetSystemMenu(frame, FALSE);
    ASSERT_TRUE(sys);
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(sys); ++i)
        ids.push_back(GetMenuItemID(sys, i));
    // The 0 before SC_CLOSE is the separator's id.
    EXPECT_EQ(ids, (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0,
                                      SC_CLOSE}));
    // Restore is grayed because the frame is neither minimized nor maximized.
    EXPECT_EQ(GetMenuState(sys, SC_RESTORE, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    Keys({"alt+space", "up", "enter"}); // up from Restore wraps to Close
    // Only the last entry is compared, as opening the menu can itself come through as a system
    // command. FrameProc swallows the close, so TearDown still finds the frame.
    EXPECT_EQ(s.sysCommands.back(), static_cast<UINT>(SC_CLOSE));
    EXPECT_TRUE(s.commands.empty());
}

TEST_F(MenuTest, Accelerators) {
    HACCEL accel = LoadAccelerators(nullptr, "KEYS");
    ASSERT_TRUE(accel);
    struct Case {
        const char* key;
        // An empty list means that the key must send no command at all.
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"ctrl+o", {kOpen}}, {"ctrl+s", {}}, // Save is grayed in the menu
        {"f1", {kAbout}},    {"o", {}},      {"shift+f1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        s = Seen{};
        tq::host::PressKey(c.key);
        // Written out instead of RunUntilIdle because TranslateAccelerator has to see each message
        // before it is dispatched. The bound stops a queue that never empties.
        for (int guard = 0; guard < 100; ++guard) {
            MSG m;
            if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) break;
            // A translated key has already become a command, so it must not be dispatched again as
            // a key.
            if (!TranslateAccelerator(frame, accel, &m)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
        EXPECT_EQ(s.commands, c.commands);
    }
}

TEST_F(MenuTest, PopupColumnsAfterBarBreak) {
    auto r = tq::dialogs::PopupItemRects(GetSubMenu(menu, 1));
    // Has to stop the test on failure, since the lines below index the result.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_GT(r[1].left, r[0].right); // a new column, past the dividing line
    EXPECT_EQ(r[1].top, r[0].top);
    EXPECT_EQ(r[2].left, r[1].left); // the next item stays in that column
    EXPECT_EQ(r[2].top, r[1].bottom);
    auto file = tq::dialogs::PopupItemRects(GetSubMenu(menu, 0));
    ASSERT_EQ(file.size(), 4u);
    EXPECT_LT(file[2].bottom - file[2].top, file[0].bottom - file[0].top); // the separator is thin
}

TEST_F(MenuTest, MouseOnTheBarAndThePopup) {
    RECT wr;
    GetWindowRect(frame, &wr);
    RECT client;
    GetClientRect(frame, &client);
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    // The bar is SM_CYMENU + 1 pixels high and ends at the client origin, so half of that above
    // the origin is its middle. With a menu height of 19 the click lands 10 pixels up.
    int barY = origin.y - (GetSystemMetrics(SM_CYMENU) + 1) / 2; // the middle of the bar
    RECT popupRect{}, exitRect{};
    // Runs while the menu is open, the only time the popup window exists. The rectangles are kept
    // in outer variables for the checks after it has closed.
    tq::dialogs::QueueAnswer([&](HWND, tq::ModalKind kind) {
        EXPECT_EQ(kind, tq::ModalKind::Menu);
        HWND popup = tq::dialogs::OpenPopupWindow();
        // Inside a lambda a failed assertion leaves only the lambda, not the whole test.
        ASSERT_TRUE(popup);
        GetWindowRect(popup, &popupRect);
        // Index 3 is Exit. Item rectangles are relative to the popup window, so its screen
        // position is added for the click.
        exitRect = tq::dialogs::PopupItemRects(GetSubMenu(menu, 0))[3];
        tq::host::Click(popupRect.left + (exitRect.left + exitRect.right) / 2,
                        popupRect.top + (exitRect.top + exitRect.bottom) / 2);
    });
    tq::host::Click(origin.x + 12, barY);
    tq::host::RunUntilIdle();
    EXPECT_EQ(s.commands, (std::vector<UINT>{kExit}));
    EXPECT_EQ(s.initPopups, (std::vector<int>{0}));
    EXPECT_GE(popupRect.top, barY); // the popup drops below the bar
    // The popup must be gone once its command has run.
    EXPECT_FALSE(tq::dialogs::OpenPopupWindow());
    // A click outside closes the menu without a command.
    s = Seen{};
    // Clicks near the frame's lower right corner, well away from the popup that hangs below File.
    tq::dialogs::QueueAnswer(
        [&](HWND, tq::ModalKind) { tq::host::Click(wr.right - 20, wr.bottom - 20); });
    tq::host::Click(origin.x + 12, barY);
    tq::host::RunUntilIdle();
    EXPECT_TRUE(s.commands.empty());
}

TEST_F(MenuTest, TheLookOnScreen) {
    // Coarse checks of the Windows 3.1 look: the highlighted bar item and popup item, the popup's
    // black frame, the message box's yellow warning sign.
    std::string dir = ::testing::TempDir();
    // The colors are read while the menu is up and compared after it has closed, so a failed check
    // cannot leave the menu open.
    COLORREF bar = 0, item = 0, frameLine = 0;
    tq::dialogs::QueueAnswer([&](HWND, tq::ModalKind) {
        HWND popup = tq::dialogs::OpenPopupWindow();
        ASSERT_TRUE(popup);
        RECT pr;
        GetWindowRect(popup, &pr);
        auto items = tq::dialogs::PopupItemRects(GetSubMenu(menu, 1));
        HDC screen = GetDC(nullptr);
        tq::host::Screenshot(dir + "/menu.png");
        // Samples near the item's upper right corner, away from its text, so the pixel shows the
        // background.
        item = GetPixel(screen, pr.left + items[0].right - 3, pr.top + items[0].top + 2);
        frameLine = GetPixel(screen, pr.left, pr.top + 5);
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        // The sample is one pixel below SM_CYMENU above the client origin, near the top of the
        // bar, and 70 pixels to the right, where the View item lies.
        bar = GetPixel(screen, origin.x + 70, origin.y - GetSystemMetrics(SM_CYMENU) + 1);
        ReleaseDC(nullptr, screen);
        // CancelMenu returns an answer. It is called directly because this lambda is already the
        // answer in use.
        tq::dialogs::CancelMenu()(nullptr, tq::ModalKind::Menu);
    });
    Keys({"alt+v"});
    EXPECT_EQ(item, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(bar, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(frameLine, RGB(0, 0, 0));
    COLORREF sign = 0, background = 0;
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind) {
        // Lets the box finish painting before its pixels are read.
        tq::host::RunUntilIdle();
        tq::host::Screenshot(dir + "/box.png");
        POINT p{0, 0};
        ClientToScreen(box, &p);
        RECT unit{4, 8, 0, 0};
        MapDialogRect(box, &unit);
        // Four horizontal units map to unit.left, so this is 8 units in pixels, and it serves as
        // the offset in both directions. With a base width of 8 the icon starts at 16, 16 and the
        // sign is sampled at 25, 43.
        int icon = unit.left * 2; // where the icon sits
        HDC screen = GetDC(nullptr);
        sign = GetPixel(screen, p.x + icon + 9, p.y + icon + 27);
        background = GetPixel(screen, p.x + 2, p.y + 2);
        ReleaseDC(nullptr, screen);
        // Closes the box; without it the MessageBox call below would not return.
        tq::host::PressKey("esc");
    });
    MessageBox(frame, "The file could not be found.\nCheck the name and try again.", "Open",
               MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(sign, RGB(255, 255, 0));
    EXPECT_EQ(background, GetSysColor(COLOR_WINDOW));
}
