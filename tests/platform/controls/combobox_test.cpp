/*
 * Checks the combo box and the list directory listings as a program sees them: what each message
 * returns, what the field shows and which notifications reach the parent. A test creates the
 * control with Make, drives it by messages or by simulated keys and clicks, then compares the log
 * that Take returns and empties. Because Take empties the log, each exact comparison covers only
 * what happened since the previous Take. Tests that need more than WM_COMMAND replace the parent's
 * window procedure with a local Probe that records the message and passes the rest on to
 * ParentProc.
 */
#include "controls_fixture.h"

#include "tq/kernel.h"

#include <memory>
#include "temp_machine.h"

using ComboBoxTest = ControlsTest;

namespace {
// GetWindowText ends the text with a NUL and cuts it to the buffer, so at most 127 characters come
// back.
std::string Text(HWND h) {
    char buf[128];
    GetWindowText(h, buf, sizeof buf);
    return buf;
}
// The order matters to the callers. An unsorted box keeps Red 0, Green 1, Blue 2, Black 3; with
// CBS_SORT the same calls give Black 0, Blue 1, Green 2, Red 3.
void Fill(HWND c) {
    for (const char* t : {"Red", "Green", "Blue", "Black"})
        SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
}
} // namespace

TEST_F(ComboBoxTest, ProgrammaticCallsAreSilent) {
    // The three styles must agree on every result below, so one body serves them all and the trace
    // tells which one failed.
    for (DWORD type : {CBS_DROPDOWNLIST, CBS_DROPDOWN, CBS_SIMPLE}) {
        SCOPED_TRACE(type);
        HWND c = Make("COMBOBOX", "", type | CBS_SORT | WS_VSCROLL, 50, 10, 10, 150, 120);
        Fill(c);
        EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 4);
        // A start of -1 searches from the first item. The match is by prefix and ignores case, so
        // "bl" finds Black at 0 before Blue at 1.
        EXPECT_EQ(
            SendMessage(c, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("bl")),
            0);
        EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(SendMessage(c, CB_SETCURSEL, 2, 0), 2);
        EXPECT_EQ(Text(c), "Green");
        char buf[16];
        // The return value is the length of the text, which for "Red" happens to equal the index
        // asked for.
        EXPECT_EQ(SendMessage(c, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buf)), 3);
        EXPECT_STREQ(buf, "Red");
        EXPECT_EQ(SendMessage(c, CB_GETLBTEXTLEN, 1, 0), 4);
        // CB_INSERTSTRING ignores CBS_SORT: White lands at 0, although sorting would put it last.
        // Deleting it returns the number of items left, 4.
        EXPECT_EQ(SendMessage(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("White")), 0);
        EXPECT_EQ(SendMessage(c, CB_DELETESTRING, 0, 0), 4);
        // Nothing has emptied the log since Make, so this covers creation, filling, selecting,
        // inserting and deleting together.
        EXPECT_TRUE(Take().empty());
        SendMessage(c, CB_RESETCONTENT, 0, 0);
        EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(Text(c), "");
        DestroyWindow(c);
        // The log outlives the window, so whatever destruction sends is dropped before the next
        // style starts.
        Take();
    }
}

TEST_F(ComboBoxTest, DropDownListByKeyboardAndMouse) {
    // Without CBS_SORT the items stay in the order of Fill, which the indexes below rely on. The
    // height of 120 includes the dropped list.
    HWND c = Make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 51, 10, 10, 150, 120);
    Fill(c);
    RECT r;
    GetWindowRect(c, &r);
    EXPECT_LT(r.bottom - r.top, 40); // only the field shows until it drops
    SetFocus(c);
    // Discards what taking the focus sent, so that the next Take holds the key's effect alone.
    Take();
    // With nothing selected, the down key goes to item 0 rather than skipping past it.
    Key("down");
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Text(c), "Red");
    EXPECT_EQ(Take(), (std::vector<Notification>{{51, CBN_SELCHANGE}}));
    Key("f4");
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Take(), (std::vector<Notification>{{51, CBN_DROPDOWN}}));
    // With the list dropped, down moves from Red to Green and reports it at once. Enter then only
    // closes the list, hence one CBN_SELCHANGE, before CBN_CLOSEUP.
    Key("down");
    Key("enter");
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Text(c), "Green");
    EXPECT_EQ(Take(), (std::vector<Notification>{{51, CBN_SELCHANGE}, {51, CBN_CLOSEUP}}));
    // A click on the field drops the list; a click on an item chooses it.
    ClickAt(c);
    ASSERT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    RECT list;
    SendMessage(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
    int ih = static_cast<int>((r.bottom - r.top) - 6);
    (void)ih;
    Take();
    HWND popup = nullptr;
    // The dropped list is a window of its own under the desktop, not a child of the combo box, so
    // it is looked up by class among the top-level windows. The visibility test passes over lists
    // that are not dropped.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char cls[32];
        GetClassName(w, cls, sizeof cls);
        if (strcmp(cls, "COMBOLBOX") == 0 && IsWindowVisible(w)) popup = w;
    }
    ASSERT_TRUE(popup);
    RECT pr;
    GetWindowRect(popup, &pr);
    EXPECT_GE(pr.top, r.bottom - 1); // below the field, over other windows
    int h = static_cast<int>(SendMessage(popup, LB_GETITEMHEIGHT, 0, 0));
    // Aims at the middle of the third row: 1 pixel for the border, two whole rows, then half a
    // row. With rows of 16 pixels that is 1 + 32 + 8 = 41 below the top, which is item 2, Blue.
    tq::host::Click(pr.left + 10, pr.top + 1 + h * 2 + h / 2);
    tq::host::RunUntilIdle();
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Text(c), "Blue");
    auto n = Take();
    // Only the presence of both notifications is checked here, not their order or what else came
    // with the click.
    EXPECT_NE(std::find(n.begin(), n.end(), Notification{51, CBN_SELCHANGE}), n.end());
    EXPECT_NE(std::find(n.begin(), n.end(), Notification{51, CBN_CLOSEUP}), n.end());
}

TEST_F(ComboBoxTest, DropDownEditChange) {
    HWND c = Make("COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL, 52, 10, 10, 150, 120);
    Fill(c);
    SetFocus(c);
    Take();
    Type("Gr");
    // The field keeps just what was typed; it is not completed to "Green".
    EXPECT_EQ(Text(c), "Gr");
    auto n = Take();
    EXPECT_NE(std::find(n.begin(), n.end(), Notification{52, CBN_EDITCHANGE}), n.end());
    SendMessage(c, CB_SETCURSEL, 0, 0); // the combo box writes the edit: no CBN_EDITCHANGE
    SetWindowText(c, "Other");
    for (auto& x : Take())
        EXPECT_NE(x.code, CBN_EDITCHANGE);
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    SendMessage(c, CB_SHOWDROPDOWN, FALSE, 0);
    // The loop above drained the log, so this sees the two CB_SHOWDROPDOWN calls alone. Closing
    // without a choice sends no CBN_SELCHANGE.
    EXPECT_EQ(Take(), (std::vector<Notification>{{52, CBN_DROPDOWN}, {52, CBN_CLOSEUP}}));
}

TEST_F(ComboBoxTest, CtlColorReachesTheParentForTheDroppedList) {
    // Static because a window procedure carries no captured state and a local class can't use the
    // function's automatic variables. It therefore outlives the test and must be cleared at the
    // start.
    static std::vector<int> kinds;
    kinds.clear();
    struct Probe {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_CTLCOLOR) kinds.push_back(HIWORD(l));
            return ParentProc(h, m, w, l);
        }
    };
    // Must come before Make and the drop, or the colour requests sent while the control first
    // paints would be missed.
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    HWND c = Make("COMBOBOX", "", CBS_DROPDOWNLIST, 53, 10, 10, 150, 120);
    Fill(c);
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    // Painting happens while the queue is run, so the kinds are complete only after this.
    tq::host::RunUntilIdle();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CTLCOLOR_LISTBOX), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), CTLCOLOR_EDIT), kinds.end());
}

class DirectoryTest : public ControlsTest {
protected:
    void SetUp() override {
        // The temporary drives have to exist before the base class starts the host. As a member,
        // the machine also outlives TearDown, which still destroys the parent window.
        machine_ = std::make_unique<TempMachine>(TempMachine::Layout::Drives);
        ControlsTest::SetUp();
    }
    std::unique_ptr<TempMachine> machine_;
};

TEST_F(DirectoryTest, ListAndComboListings) {
    TempMachine& machine = *machine_;
    machine.WriteDosFile("C:\\LIST\\B.TQD", "x");
    machine.WriteDosFile("C:\\LIST\\A.TQD", "x");
    machine.WriteDosFile("C:\\LIST\\NOTE.TXT", "x");
    machine.WriteDosFile("C:\\LIST\\SUB\\X.TQD", "x");
    HWND l = Make("LISTBOX", "", LBS_SORT, 60, 10, 10, 150, 120);
    // Files must match the pattern, so NOTE.TXT is left out, while directories are added whatever
    // their name. The result 1 is the sorted place of [sub]; X.TQD inside it is not listed.
    EXPECT_EQ(SendMessage(l, LB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>("C:\\LIST\\*.TQD")),
              1); // the last added
    std::vector<std::string> items;
    for (int i = 0; i < SendMessage(l, LB_GETCOUNT, 0, 0); ++i) {
        char buf[32];
        SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        items.push_back(buf);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"[..]", "[sub]", "a.tqd", "b.tqd"}));
    HWND c = Make("COMBOBOX", "", CBS_DROPDOWNLIST, 61, 200, 10, 150, 120);
    // DDL_EXCLUSIVE leaves out ordinary files, so no path is needed and entry 0 is a drive.
    SendMessage(c, CB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, 0);
    char buf[16];
    ASSERT_GT(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
    SendMessage(c, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buf));
    // Drives are written like [-c-]. Only the opening is compared, so the test doesn't depend on
    // which letter comes first.
    EXPECT_EQ(std::string(buf).substr(0, 2), "[-");
}

TEST_F(ComboBoxTest, OwnerDrawnItemsReachTheParent) {
    static std::vector<std::pair<UINT, UINT>> drawn; // CtlType, itemID
    static int measured = 0;
    drawn.clear();
    measured = 0;
    struct Probe {
        // Both owner-draw messages are answered here with TRUE and go no further; the rest reaches
        // ParentProc, so notifications are still logged.
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
            if (m == WM_MEASUREITEM) {
                auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
                EXPECT_EQ(mi->CtlType, static_cast<UINT>(ODT_COMBOBOX));
                mi->itemHeight = 20;
                ++measured;
                return TRUE;
            }
            if (m == WM_DRAWITEM) {
                auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(l);
                drawn.push_back({d->CtlType, d->itemID});
                return TRUE;
            }
            return ParentProc(h, m, w, l);
        }
    };
    SetWindowLong(parent, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Probe::Proc));
    HWND c = Make("COMBOBOX", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 54, 10,
                  10, 150, 120);
    // The height is asked for while the control is being created, so the Probe has to be in place
    // before Make.
    EXPECT_GT(measured, 0);
    Fill(c);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    tq::host::RunUntilIdle();
    ASSERT_FALSE(drawn.empty());
    // The last drawing after the selection is the field showing item 1. Earlier entries may come
    // from the first paint.
    EXPECT_EQ(drawn.back(), (std::pair<UINT, UINT>{ODT_COMBOBOX, 1}));
    drawn.clear();
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    tq::host::RunUntilIdle();
    // At least one drawing for each of the four items; the field may add its own. They all carry
    // ODT_COMBOBOX, even those from the dropped list.
    EXPECT_GE(drawn.size(), 4u); // the dropped list's items
    for (auto& d : drawn)
        EXPECT_EQ(d.first, static_cast<UINT>(ODT_COMBOBOX));
}
