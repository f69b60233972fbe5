/*
 * Pins down how buttons, edits, list boxes, scroll bars and statics behave towards their parent:
 * message results, notifications and their order, painting and colour requests. The pattern is to
 * create a control with Make, act on it by message or by simulated input, and compare what Take
 * returns. Calls made by the program and actions of the user are kept apart by a Take between
 * them, since many controls report only the latter. Where the parent's own view matters, a Probe
 * procedure replaces ParentProc on the window and forwards to it, which keeps the log working.
 */
#include "controls_fixture.h"

#include <cstring>

using ButtonTest = ControlsTest;
using EditTest = ControlsTest;
using ListBoxTest = ControlsTest;

TEST_F(ButtonTest, WhichCallsNotify) {
    HWND check = Make("BUTTON", "&Check", BS_AUTOCHECKBOX | WS_TABSTOP, 10);
    SendMessage(check, BM_SETCHECK, 1, 0);
    EXPECT_TRUE(Take().empty()); // setting the check is silent
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1);
    // The click toggles the box from the 1 set above to 0, and the space key below brings it back
    // to 1. Each sends exactly one BN_CLICKED.
    ClickAt(check);
    EXPECT_EQ(Take(), (std::vector<Notification>{{10, BN_CLICKED}}));
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 0);
    // Taking the focus adds nothing to the log; the next Take expects the key's click alone.
    SetFocus(check);
    Key("space");
    EXPECT_EQ(Take(), (std::vector<Notification>{{10, BN_CLICKED}}));
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), 1);
    Key("enter"); // Enter is no click outside a dialog
    EXPECT_TRUE(Take().empty());
    // A press released outside the button is no click.
    RECT r;
    GetWindowRect(check, &r);
    // The press starts inside the button and ends 50 pixels beyond its corner.
    tq::host::Drag(r.left + 5, r.top + 5, r.right + 50, r.bottom + 50);
    tq::host::RunUntilIdle();
    EXPECT_TRUE(Take().empty());
    // A disabled button gets no click, though the mouse hits its centre.
    EnableWindow(check, FALSE);
    ClickAt(check);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonTest, AutoRadioGroupChecksBeforeTheParentHears) {
    // WS_GROUP starts a group that lasts until the next control with WS_GROUP, so A, B and C
    // belong together and Other stands alone.
    HWND a = Make("BUTTON", "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 1, 10, 10);
    HWND b = Make("BUTTON", "B", BS_AUTORADIOBUTTON, 2, 10, 40);
    HWND c = Make("BUTTON", "C", BS_AUTORADIOBUTTON, 3, 10, 70);
    HWND other = Make("BUTTON", "Other", BS_AUTORADIOBUTTON | WS_GROUP, 4, 10, 100);
    SendMessage(a, BM_SETCHECK, 1, 0);
    // Other is checked so that the test can tell a click in the first group from one that clears
    // every radio button of the parent.
    SendMessage(other, BM_SETCHECK, 1, 0);
    static std::vector<int> seenChecks;
    seenChecks.clear();
    // The parent reads the states when BN_CLICKED arrives.
    struct Probe {
        // Reads all four states inside the notification itself. Reading them after ClickAt would
        // not show whether the group was updated before or after the parent was told.
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_COMMAND && HIWORD(l) == BN_CLICKED)
                for (int id = 1; id <= 4; ++id)
                    seenChecks.push_back(
                        static_cast<int>(SendDlgItemMessage(h, id, BM_GETCHECK, 0, 0)));
            return ParentProc(h, m, w, l);
        }
    };
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    ClickAt(c);
    // A has been cleared, C is set and Other kept its check, all by the time BN_CLICKED arrived.
    EXPECT_EQ(seenChecks, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Take(), (std::vector<Notification>{{3, BN_CLICKED}}));
    (void)b;
}

TEST_F(ButtonTest, OwnerDrawGetsActionsAndStates) {
    struct Draw {
        UINT action, state;
    };
    // Outlives the test because the static Proc writes to it, so it is emptied first.
    static std::vector<Draw> draws;
    draws.clear();
    struct Probe {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_DRAWITEM) {
                auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(l);
                draws.push_back({d->itemAction, d->itemState});
                return TRUE;
            }
            return ParentProc(h, m, w, l);
        }
    };
    // Installed before the button exists, since its first paint already asks the parent to draw.
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    HWND b = Make("BUTTON", "", BS_OWNERDRAW, 7);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().action, static_cast<UINT>(ODA_DRAWENTIRE));
    draws.clear();
    SetFocus(b);
    // Nothing runs the queue between SetFocus and this check: the focus drawing has to reach the
    // parent before SetFocus returns. The same holds for BM_SETSTATE below.
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].action, static_cast<UINT>(ODA_FOCUS));
    EXPECT_TRUE(draws[0].state & ODS_FOCUS);
    draws.clear();
    // Sets the pushed look without a click. The state shows both in the drawing request and in
    // BM_GETSTATE.
    SendMessage(b, BM_SETSTATE, 1, 0);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].action, static_cast<UINT>(ODA_SELECT));
    EXPECT_TRUE(draws[0].state & ODS_SELECTED);
    EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

TEST_F(EditTest, TypingKeysAndNotifications) {
    HWND e = Make("EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER, 20);
    SetFocus(e);
    EXPECT_EQ(Take(), (std::vector<Notification>{{20, EN_SETFOCUS}}));
    Type("hello world");
    char buf[64];
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "hello world");
    auto n = Take();
    // 11 characters with two notifications each give 22, EN_UPDATE before EN_CHANGE.
    ASSERT_EQ(n.size(), 22u); // EN_UPDATE and EN_CHANGE per character
    EXPECT_EQ(n[0].code, EN_UPDATE);
    EXPECT_EQ(n[1].code, EN_CHANGE);
    EXPECT_TRUE(SendMessage(e, EM_GETMODIFY, 0, 0));
    // Home goes to 0, ctrl+right to the start of "world" at 6, and shift+end extends the selection
    // to 11.
    Key("home");
    Key("ctrl+right");
    Key("shift+end");
    // The start is in the low word and the end in the high word.
    EXPECT_EQ(SendMessage(e, EM_GETSEL, 0, 0), MAKELONG(6, 11));
    // Typing replaces the selection, so "world" becomes "W". One undo brings the whole word back.
    Type("W");
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "hello W");
    EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
    SendMessage(e, EM_UNDO, 0, 0);
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "hello world");
    // Drops what the typing and the undo sent, so the next check sees SetWindowText alone.
    Take();
    // WM_SETTEXT notifies EN_CHANGE, clears the modified flag; EM_SETSEL is silent.
    SetWindowText(e, "abc");
    EXPECT_EQ(Take(), (std::vector<Notification>{{20, EN_UPDATE}, {20, EN_CHANGE}}));
    EXPECT_FALSE(SendMessage(e, EM_GETMODIFY, 0, 0));
    // An end of 0xFFFF reaches past the text and is cut to its length, so the selection reads back
    // as 0 to 3.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    EXPECT_EQ(SendMessage(e, EM_GETSEL, 0, 0), MAKELONG(0, 3));
    EXPECT_TRUE(Take().empty());
    // All of "abc" is selected, so it is replaced as a whole. That counts as one change with one
    // pair of notifications, however many characters are involved.
    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("xy"));
    EXPECT_EQ(GetWindowTextLength(e), 2);
    EXPECT_EQ(Take(), (std::vector<Notification>{{20, EN_UPDATE}, {20, EN_CHANGE}}));
}

TEST_F(EditTest, LimitUppercaseReadOnlyClipboard) {
    HWND e = Make("EDIT", "", ES_UPPERCASE | ES_AUTOHSCROLL, 21);
    // The limit holds for typing: "abcd" is taken and made upper case, "e" and "f" are refused,
    // each attempt past the limit leading to EN_MAXTEXT.
    SendMessage(e, EM_LIMITTEXT, 4, 0);
    SetFocus(e);
    Take();
    Type("abcdef");
    char buf[64];
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "ABCD");
    auto n = Take();
    EXPECT_EQ(n.back(), (Notification{21, EN_MAXTEXT}));
    // Positions 1 to 3 of "ABCD" are "BC". Cutting leaves "AD", and pasting at 2 gives "ADBC",
    // which just fills the limit of 4 again.
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(1, 3));
    SendMessage(e, WM_CUT, 0, 0);
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "AD");
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 2));
    SendMessage(e, WM_PASTE, 0, 0);
    GetWindowText(e, buf, sizeof buf);
    EXPECT_STREQ(buf, "ADBC");
    HWND ro = Make("EDIT", "fixed", ES_READONLY, 22, 10, 50);
    SetFocus(ro);
    // ES_READONLY stops the user's typing, though the control can still take the focus.
    Type("zz");
    GetWindowText(ro, buf, sizeof buf);
    EXPECT_STREQ(buf, "fixed");
}

TEST_F(EditTest, MultiLineLinesAndCapacity) {
    HWND e = Make("EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL, 30, 10,
                  10, 300, 100);
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 1); // an empty text has one line
    // The line starts are 0, 7, 20 and 22, because CR and LF count as characters: "first" is 5
    // long, plus 2. The third line is empty and holds only its line end at 20 and 21.
    SetWindowText(e, "first\r\nsecond line\r\n\r\nlast");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 7);
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 9, 0), -1);
    // EM_LINELENGTH takes a character position, not a line number. Position 8 lies in "second
    // line", which has 11 characters without its line end.
    EXPECT_EQ(SendMessage(e, EM_LINELENGTH, 8, 0), 11);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 21, 0), 2);
    EXPECT_EQ(SendMessage(e, EM_LINEFROMCHAR, 22, 0), 3);
    char buf[16];
    // The filler shows how far the control writes: any byte beyond the four copied would replace a
    // '#'.
    memset(buf, '#', sizeof buf);
    WORD size = 4;
    // EM_GETLINE reads the room available from the first word of the buffer, then overwrites it
    // with text. It must be set again before another call.
    memcpy(buf, &size, sizeof size);
    EXPECT_EQ(SendMessage(e, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buf)), 4);
    EXPECT_EQ(std::string(buf, 6), "seco##"); // no NUL added
    // Many lines scroll; EM_SETSEL brings the caret into view.
    std::string big;
    for (int i = 0; i < 100; ++i)
        big += "line\r\n";
    SetWindowText(e, big.c_str());
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(590, 590));
    EXPECT_GT(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 90);
    SendMessage(e, EM_LINESCROLL, 0, MAKELPARAM(static_cast<WORD>(-200), 0));
    EXPECT_EQ(SendMessage(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // Too large a text is refused: the control is empty afterwards.
    std::string huge(30001, 'x');
    SetWindowText(e, huge.c_str());
    EXPECT_EQ(GetWindowTextLength(e), 0);
    std::string fits(30000, 'x');
    SetWindowText(e, fits.c_str());
    EXPECT_EQ(GetWindowTextLength(e), 30000);
}

TEST_F(EditTest, MultiLineTypingAndWrap) {
    HWND e = Make("EDIT", "", ES_MULTILINE, 31, 10, 10, 120, 100);
    SetFocus(e);
    // Too wide for a box of 120 pixels, so the text breaks into several lines though no Enter was
    // typed.
    Type("aaa bbb ccc ddd eee fff ggg hhh");
    EXPECT_GT(SendMessage(e, EM_GETLINECOUNT, 0, 0), 1); // wraps without ES_AUTOHSCROLL
    HWND f = Make("EDIT", "", ES_MULTILINE | ES_AUTOHSCROLL, 32, 10, 120, 120, 100);
    SetFocus(f);
    Type("aaa bbb ccc ddd eee fff ggg hhh");
    EXPECT_EQ(SendMessage(f, EM_GETLINECOUNT, 0, 0), 1);
    // Enter stores CR LF, so with the "x" the text grows from 31 to 34 characters.
    Key("enter");
    Type("x");
    char buf[64];
    GetWindowText(f, buf, sizeof buf);
    EXPECT_STREQ(buf, "aaa bbb ccc ddd eee fff ggg hhh\r\nx");
    Key("backspace");
    Key("backspace"); // removes the CR LF as one
    // The first backspace removes "x", leaving 33. The second takes both characters of the line
    // end, which leaves 31.
    EXPECT_EQ(GetWindowTextLength(f), 31);
}

TEST_F(ListBoxTest, SortedAddIndexesAndFinding) {
    HWND l = Make("LISTBOX", "", LBS_SORT | LBS_NOTIFY | WS_VSCROLL, 40, 10, 10, 150, 100);
    struct Add {
        const char* text;
        int index;
    };
    // Each index is the place at the moment of adding. Sorting ignores case, and an equal text
    // goes after the one already there: "ALPHA" lands at 1, behind "Alpha". The final order is
    // Alpha, ALPHA, bravo, charlie, delta, zulu.
    const Add adds[] = {{"delta", 0}, {"Alpha", 0}, {"charlie", 1},
                        {"bravo", 1}, {"ALPHA", 1}, {"zulu", 5}};
    for (const auto& a : adds)
        EXPECT_EQ(SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(a.text)), a.index)
            << a.text;
    EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 6);
    // A prefix is enough here and case is ignored, so "CH" finds charlie. The exact search below
    // also ignores case but needs the whole text, so "brav" fails.
    EXPECT_EQ(
        SendMessage(l, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CH")), 3);
    EXPECT_EQ(SendMessage(l, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")),
              LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("BRAVO")),
              2);
    EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("brav")),
              LB_ERR);
    char buf[32];
    // The return value is the length of the text, 5 for "delta", without the NUL.
    EXPECT_EQ(SendMessage(l, LB_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)), 5);
    EXPECT_STREQ(buf, "delta");
    EXPECT_EQ(SendMessage(l, LB_GETTEXTLEN, 5, 0), 4);
    // With six items the last index is 5; one past it is an error, not a length of 0.
    EXPECT_EQ(SendMessage(l, LB_GETTEXTLEN, 6, 0), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first")),
              0); // no sorting
    // Item data belongs to the item, not to the index: when "first" is deleted from 0, the value
    // set at 2 is found at 1. The delete returns the 6 items left.
    SendMessage(l, LB_SETITEMDATA, 2, 1234);
    EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 2, 0), 1234);
    EXPECT_EQ(SendMessage(l, LB_DELETESTRING, 0, 0), 6);
    EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 1, 0), 1234);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ListBoxTest, SelectionNotifiesOnlyForTheUser) {
    HWND l = Make("LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 41, 10, 10, 150, 200);
    for (const char* t : {"one", "two", "three", "four"})
        SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2);
    // An index of -1 clears the selection, after which LB_GETCURSEL gives LB_ERR.
    SendMessage(l, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(Take().empty());
    int h = static_cast<int>(SendMessage(l, LB_GETITEMHEIGHT, 0, 0));
    // One and a half rows down is the middle of the second row, index 1. The click also gives the
    // list the focus, which is reported before the selection.
    ClickAt(l, 20, h + h / 2);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Take(), (std::vector<Notification>{{41, LBN_SETFOCUS}, {41, LBN_SELCHANGE}}));
    Key("down");
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2);
    Key("end");
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3);
    Key("end"); // no change, no notification
    // Three keys but two notifications: 1 to 2, 2 to 3, and the second End stays on 3.
    EXPECT_EQ(Take(), (std::vector<Notification>{{41, LBN_SELCHANGE}, {41, LBN_SELCHANGE}}));
    RECT r;
    GetWindowRect(l, &r);
    // Half a row down hits item 0. Only the last notification is checked, since the clicks that
    // make up the double click may send their own first.
    tq::host::DoubleClick(r.left + 20, r.top + h / 2);
    tq::host::RunUntilIdle();
    auto n = Take();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back(), (Notification{41, LBN_DBLCLK}));
    SendMessage(l, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 0);
    // Emptying the list also drops the selection.
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, TopIndexAndIntegralHeight) {
    // Without LBS_NOINTEGRALHEIGHT the list adjusts its height to whole rows, so the client height
    // divides evenly whatever the row height is.
    HWND l = Make("LISTBOX", "", WS_VSCROLL, 42, 10, 10, 150, 105);
    int h = static_cast<int>(SendMessage(l, LB_GETITEMHEIGHT, 0, 0));
    RECT c;
    GetClientRect(l, &c);
    EXPECT_EQ(c.bottom % h, 0);
    for (int i = 0; i < 30; ++i)
        SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    SendMessage(l, LB_SETTOPINDEX, 10, 0);
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 10);
    // Selecting the last of 30 items must scroll it into view, which moves the top well past the
    // 10 set before.
    SendMessage(l, LB_SETCURSEL, 29, 0);
    EXPECT_GT(SendMessage(l, LB_GETTOPINDEX, 0, 0), 20);
}

TEST_F(EditTest, TabStops) {
    HDC screen = GetDC(nullptr);
    // The expected positions are worked out from character widths, so the measurement has to use
    // the font that the edit draws with.
    SelectObject(screen, GetStockObject(SYSTEM_FONT));
    int w[256];
    GetCharWidth(screen, 0, 255, w);
    ReleaseDC(nullptr, screen);
    int bx = LOWORD(GetDialogBaseUnits());
    // Tab stops are given in dialog units, a quarter of the base width each. With a base width of
    // 8, 40 units are 80 pixels.
    auto px = [&](int dlu) { return MulDiv(dlu, bx, 4); };
    struct Case {
        std::vector<int> stops;
        std::string before; // the text before the tab
        int want;           // where the text after the tab starts (pixels from the line start)
    };
    // Twelve wide letters are meant to run past every stop in the cases that use them.
    const int wide = w['W'] * 12;
    // Past the stops, tabs repeat at the last interval and go to the next multiple beyond the
    // text. With a base width of 8, stops 8 and 16 are 16 and 32 pixels; text 180 wide gives (180
    // / 16 + 1) * 16 = 192. For 40 and 20, which are not in ascending order, the step is the 20
    // units of the last stop.
    const Case cases[] = {
        {{40}, "a", px(40)},
        {{8, 16}, "a", px(8)},
        {{8, 16},
         std::string(12, 'W'),
         (wide / (px(16) - px(8)) + 1) * (px(16) - px(8))}, // past the stops
        {{40, 20}, "a", px(40)},                            // kept as given
        {{40, 20}, std::string(12, 'W'), (wide / px(20) + 1) * px(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        HWND e = Make("EDIT", "", ES_MULTILINE | ES_AUTOHSCROLL, 70, 10, 10, 600, 60);
        SendMessage(e, EM_SETTABSTOPS, c.stops.size(), reinterpret_cast<LPARAM>(c.stops.data()));
        SetWindowText(e, (c.before + "\tb").c_str());
        SetFocus(e);
        // The caret ends up behind the "b", so taking off that letter's width and the 1 pixel
        // before the line start leaves the place where the tab ended.
        Key("end");
        POINT caret;
        GetCaretPos(&caret);
        EXPECT_EQ(caret.x - 1 - w['b'], c.want);
        DestroyWindow(e);
    }
}

TEST_F(ControlsTest, CtlColorForEveryKind) {
    static std::vector<int> kinds;
    kinds.clear();
    struct Probe {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_CTLCOLOR) {
                kinds.push_back(HIWORD(l));
                // Only statics get a brush from here. The other kinds fall through to
                // DefWindowProc by way of ParentProc.
                if (HIWORD(l) == CTLCOLOR_STATIC)
                    return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
            }
            return ParentProc(h, m, w, l);
        }
    };
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    Make("BUTTON", "Check", BS_CHECKBOX, 1, 10, 10);
    Make("EDIT", "e", 0, 2, 10, 40);
    Make("LISTBOX", "", 0, 3, 10, 70, 100, 40);
    HWND st = Make("STATIC", "", SS_LEFT, 4, 10, 120, 40, 20);
    Make("SCROLLBAR", "", SBS_HORZ, 5, 10, 150, 100, 16);
    // The controls ask for their colours when they paint, so the list of kinds is complete only
    // once the queue has run.
    tq::host::RunUntilIdle();
    for (int k :
         {CTLCOLOR_BTN, CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_STATIC, CTLCOLOR_SCROLLBAR})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), k), kinds.end()) << k;
    // The brush the parent gave is the one the static fills with.
    RECT r;
    GetWindowRect(st, &r);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, r.left + 5, r.top + 5), RGB(0, 0, 0));
    ReleaseDC(nullptr, screen);
    // Emptied so that the kind found below can come only from the message box.
    kinds.clear();
    // Has to be queued before MessageBox, which doesn't return until a button is chosen.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    MessageBox(parent, "Colours", "T", MB_OK);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CTLCOLOR_MSGBOX), kinds.end());
}

TEST_F(ControlsTest, ScrollBarControl) {
    static std::vector<std::pair<int, HWND>> scrolls;
    scrolls.clear();
    struct Probe {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_HSCROLL || m == WM_VSCROLL)
                scrolls.push_back({static_cast<int>(w), HandleFromValue<HWND>(HIWORD(l))});
            return ParentProc(h, m, w, l);
        }
    };
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    HWND sb = Make("SCROLLBAR", "", SBS_VERT | WS_TABSTOP, 80, 10, 10, 16, 150);
    SetScrollRange(sb, SB_CTL, 0, 10, TRUE);
    // The position lies inside the range set just before. Both calls act on the control itself,
    // hence SB_CTL.
    SetScrollPos(sb, SB_CTL, 4, TRUE);
    EXPECT_EQ(GetScrollPos(sb, SB_CTL), 4);
    int lo, hi;
    GetScrollRange(sb, SB_CTL, &lo, &hi);
    EXPECT_EQ(hi, 10);
    SetFocus(sb);
    // One key press sends the step and then SB_ENDSCROLL, which is why at least two entries are
    // needed before indexing.
    Key("down");
    ASSERT_GE(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0], (std::pair<int, HWND>{SB_LINEDOWN, sb}));
    EXPECT_EQ(scrolls[1].first, SB_ENDSCROLL);
    scrolls.clear();
    // The bar is 150 high, so 146 falls in the arrow at its lower end; 8 is half its width.
    ClickAt(sb, 8, 150 - 4); // the bottom arrow
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(scrolls[0], (std::pair<int, HWND>{SB_LINEDOWN, sb}));
}

TEST_F(ControlsTest, StaticStyles) {
    struct Case {
        DWORD style;
        COLORREF inside;
    };
    const Case cases[] = {
        {SS_BLACKRECT, RGB(0, 0, 0)},
        {SS_WHITERECT, GetSysColor(COLOR_WINDOW)},
        {SS_GRAYRECT, GetSysColor(COLOR_BACKGROUND)},
        {SS_BLACKFRAME, GetSysColor(COLOR_WINDOW)}, // a frame leaves the inside to the parent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        HWND s = Make("STATIC", "", c.style, 90, 100, 100, 40, 40);
        tq::host::RunUntilIdle();
        RECT r;
        GetWindowRect(s, &r);
        HDC screen = GetDC(nullptr);
        // The centre of the 40 by 40 control tells a filled rectangle from a frame. For the frame,
        // the left edge is checked as well, or a control that drew nothing would pass.
        EXPECT_EQ(GetPixel(screen, r.left + 20, r.top + 20), c.inside);
        if (c.style == SS_BLACKFRAME) {
            EXPECT_EQ(GetPixel(screen, r.left, r.top + 20), RGB(0, 0, 0));
        }
        ReleaseDC(nullptr, screen);
        DestroyWindow(s);
        // Each case uses the same place, so the parent repaints it before the next control is
        // created there.
        tq::host::RunUntilIdle();
    }
    HWND t = Make("STATIC", "A & B", SS_CENTER | SS_NOPREFIX, 91);
    char buf[16];
    GetWindowText(t, buf, sizeof buf);
    EXPECT_STREQ(buf, "A & B");
    EXPECT_EQ(SendMessage(t, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(ListBoxTest, FullListRefusesWithErrSpace) {
    HWND l = Make("LISTBOX", "", LBS_NOTIFY, 43, 10, 10, 150, 100);
    // 65 texts of 999 characters come to 64935, still below 65536, while 66 would come to 65934.
    // That is why the 66th add is refused.
    std::string item(999, 'x');
    int added = 0;
    LRESULT r = 0;
    // The bound on added ends the loop even if the list never refuses.
    while ((r = SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()))) >= 0 &&
           added < 1000)
        ++added;
    EXPECT_EQ(r, LB_ERRSPACE);
    EXPECT_EQ(added, 65); // the strings share about 64K
    EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), added);
    // The adds that worked are silent, and the refused one notifies once. The code is negative and
    // arrives intact through the signed cast in ParentProc.
    EXPECT_EQ(Take(), (std::vector<Notification>{{43, LBN_ERRSPACE}}));
}

TEST_F(EditTest, WithoutAutoHScrollOnlyWhatFitsIsTaken) {
    HWND e = Make("EDIT", "", ES_LEFT, 24, 10, 10, 60, 24);
    SetFocus(e);
    Take();
    Type("abcdefghijklmnopqrstuvwxyz");
    int n = GetWindowTextLength(e);
    // The exact number depends on the font, so the test asks only that some letters fit in 60
    // pixels and that not all 26 do.
    EXPECT_GT(n, 2);
    EXPECT_LT(n, 26);
    auto notes = Take();
    EXPECT_EQ(notes.back(), (Notification{24, EN_MAXTEXT}));
    // WM_SETTEXT is not cut to the width.
    SetWindowText(e, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(GetWindowTextLength(e), 26);
}

TEST_F(EditTest, CentredAndRightTextPlaceTheCaret) {
    for (DWORD align : {ES_CENTER, ES_RIGHT}) {
        SCOPED_TRACE(align);
        HWND e = Make("EDIT", "ab", align, 25, 10, 10, 200, 24);
        SetFocus(e);
        Key("end");
        POINT caret;
        GetCaretPos(&caret);
        // The bounds are loose on purpose. In a box 200 wide, right-aligned text ends close to the
        // edge and centred text just past the middle, while left-aligned "ab" would stay far below
        // both.
        EXPECT_GT(caret.x, align == ES_RIGHT ? 180 : 90);
        // A click left of the text puts the caret at its start.
        ClickAt(e, 1, 12);
        EXPECT_EQ(SendMessage(e, EM_GETSEL, 0, 0), MAKELONG(0, 0));
        DestroyWindow(e);
    }
}
