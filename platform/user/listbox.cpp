// The LISTBOX class: single selection, sorted or in insertion order, tab stops, item data,
// owner-drawn fixed items; notifications only for what the user does.
#include "user/controls_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tq::controls {
namespace {

// A list box's strings share one 64K segment, as in Windows 3.1.
constexpr size_t kTextCapacity = 65000;
// Messages carry item indexes as a signed 16-bit value, so with at most 32767 items the highest
// index, 32766, still reads as positive.
constexpr int kMaxItems = 32767;

// For an owner-drawn list without LBS_HASSTRINGS, text stays empty and data holds the lParam of
// the add. Otherwise data starts at 0 until LB_SETITEMDATA sets it.
struct Item {
    std::string text;
    DWORD data = 0;
};

// State of one list box window. cur is the selected index or -1 for none; top is the index of the
// first visible row.
struct ListState {
    std::vector<Item> items;
    // Sum of text.size() + 1 over the items, so an empty string still costs one byte. Whatever
    // changes items must change this with it.
    size_t textBytes = 0;
    int cur = -1;
    int top = 0;
    HFONT font = nullptr;
    int itemHeight = 0;
    std::vector<int> tabs; // pixels
    bool focus = false;
    // Set from button press to release; mouse moves select only while it is set.
    bool tracking = false;
};

StateMap<ListState>& Lists() {
    static StateMap<ListState> map;
    return map;
}

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}

bool OwnerDraw(HWND h) {
    return (StyleOf(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
// When this is false, the lParam of an add is plain item data and must not be read as a string
// pointer.
bool HasStrings(HWND h) {
    return !OwnerDraw(h) || (StyleOf(h) & LBS_HASSTRINGS);
}

// Creates the state on first request, so a message that comes before WM_CREATE already finds a
// usable item height.
ListState* StateOf(HWND h) {
    ListState* s = Lists().Get(h);
    if (!s) {
        s = Lists().Make(h);
        s->itemHeight = FontHeight(nullptr);
    }
    return s;
}

// Counts whole rows only: a client area 100 high with items of 16 gives 6. The result is at least
// 1, even for a box shorter than one item.
int Visible(HWND h, ListState* s) {
    RECT r;
    GetClientRect(h, &r);
    return std::max(1, static_cast<int>((r.bottom - r.top) / std::max(1, s->itemHeight)));
}

int Count(ListState* s) {
    return static_cast<int>(s->items.size());
}

// The scroll position is the top index, so 20 items with 6 visible give a range of 0 to 14. An
// empty range hides the bar; LBS_DISABLENOSCROLL avoids that by keeping the range at least 0 to 1.
void UpdateScroll(HWND h, ListState* s) {
    if (!(StyleOf(h) & WS_VSCROLL)) return;
    int max = std::max(0, Count(s) - Visible(h, s));
    if (max == 0 && !(StyleOf(h) & LBS_DISABLENOSCROLL)) {
        SetScrollRange(h, SB_VERT, 0, 0, TRUE);
    } else {
        SetScrollRange(h, SB_VERT, 0, std::max(max, 1), FALSE);
        SetScrollPos(h, SB_VERT, s->top, TRUE);
    }
}

// Clamps top so that no blank rows follow the last item while the list could fill the box. The
// scroll bar is updated even when top stays the same, because callers also use this after the
// count or the box size has changed.
void SetTop(HWND h, ListState* s, int top) {
    int max = std::max(0, Count(s) - Visible(h, s));
    top = std::clamp(top, 0, max);
    if (top != s->top) {
        s->top = top;
        InvalidateRect(h, nullptr, TRUE);
    }
    UpdateScroll(h, s);
}

// Scrolls no further than needed. With top 0 and 6 visible rows, index 8 gives top 3, which puts
// it on the last whole row.
void EnsureVisible(HWND h, ListState* s, int index) {
    if (index < 0) return;
    int vis = Visible(h, s);
    if (index < s->top)
        SetTop(h, s, index);
    else if (index >= s->top + vis)
        SetTop(h, s, index - vis + 1);
}

// LBS_NOREDRAW holds back only the repaint; the scroll range still has to follow the item count.
void Changed(HWND h, ListState* s) {
    if (!(StyleOf(h) & LBS_NOREDRAW)) InvalidateRect(h, nullptr, TRUE);
    UpdateScroll(h, s);
}

// Returns the index where the item landed, or LB_ERRSPACE. An index out of range, -1 included,
// appends.
int Insert(HWND h, ListState* s, int index, const char* text, DWORD data) {
    std::string t = text && HasStrings(h) ? text : "";
    // Checked before anything changes, so a refused insert leaves the list as it was. The extra 1
    // is the string's terminator.
    if (Count(s) >= kMaxItems || s->textBytes + t.size() + 1 > kTextCapacity) {
        Notify(h, LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    if (index < 0 || index > Count(s)) index = Count(s);
    s->items.insert(s->items.begin() + index, Item{t, HasStrings(h) ? 0 : data});
    s->textBytes += t.size() + 1;
    // Keeps the selection on the same item: with cur 3, an insert at 3 moves it to 4. With no
    // selection, cur is -1 and stays so, as index is never negative here.
    if (s->cur >= index) ++s->cur;
    Changed(h, s);
    return index;
}

// Linear scan that stops at the first greater string, ignoring case. It gives the sorted place
// only if the items before it are in order, which LB_INSERTSTRING does not enforce.
int SortedIndex(ListState* s, const char* text) {
    int i = 0;
    // After any equal strings, so items added in order stay in that order.
    while (i < Count(s) &&
           strcasecmp(s->items[static_cast<size_t>(i)].text.c_str(), text ? text : "") <= 0)
        ++i;
    return i;
}

// Circular search without regard to case. It starts behind the given index and tries that index
// last: with 4 items and after 2, the order is 3, 0, 1, 2. A negative or too large index starts at
// 0. Without exact, text is a prefix, so an empty one matches the first item tried.
int Find(ListState* s, int after, const char* text, bool exact) {
    int n = Count(s);
    if (n == 0 || !text) return LB_ERR;
    size_t len = strlen(text);
    int start = (after < 0 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        const std::string& t = s->items[static_cast<size_t>(i)].text;
        bool hit =
            exact ? strcasecmp(t.c_str(), text) == 0 : strncasecmp(t.c_str(), text, len) == 0;
        if (hit) return i;
    }
    return LB_ERR;
}

// Draws one row. An owner-drawn row is left wholly to the parent through WM_DRAWITEM, selection
// and focus marks included.
void DrawItem(HWND h, HDC hdc, ListState* s, int i, const RECT& r, UINT action) {
    bool sel = i == s->cur;
    if (OwnerDraw(h)) {
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_LISTBOX;
        d.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        d.itemID = static_cast<UINT>(i);
        d.itemAction = action;
        // Focus is reported only for the selected row, because the list keeps no caret apart from
        // the selection.
        d.itemState = (sel ? ODS_SELECTED : 0) | (s->focus && sel ? ODS_FOCUS : 0) |
                      (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
        d.hwndItem = h;
        d.hDC = hdc;
        d.rcItem = r;
        d.itemData = s->items[static_cast<size_t>(i)].data;
        if (HWND p = NotifyTarget(h))
            SendMessage(p, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
        return;
    }
    // The same device context serves the next row, so the colours are saved here and put back
    // below. Otherwise the highlight text colour would carry over to the rows that follow.
    COLORREF text = GetTextColor(hdc), bk = GetBkColor(hdc);
    if (sel) {
        user::FillSolid(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!IsWindowEnabled(h)) {
        SetTextColor(hdc, GrayText());
    }
    // An opaque background would paint over the highlight fill behind the letters.
    SetBkMode(hdc, TRANSPARENT);
    const std::string& t = s->items[static_cast<size_t>(i)].text;
    // The tab origin equals the text's own start, so stops are measured from the first character
    // and not from the window edge.
    if (StyleOf(h) & LBS_USETABSTOPS)
        TabbedTextOut(hdc, r.left + 1, r.top, t.c_str(), static_cast<int>(t.size()),
                      static_cast<int>(s->tabs.size()), s->tabs.empty() ? nullptr : s->tabs.data(),
                      r.left + 1);
    else
        TextOut(hdc, r.left + 1, r.top, t.c_str(), static_cast<int>(t.size()));
    SetTextColor(hdc, text);
    SetBkColor(hdc, bk);
    if (sel && s->focus) FocusRect(hdc, r);
}

void Paint(HWND h, HDC hdc, ListState* s) {
    RECT client;
    GetClientRect(h, &client);
    HGDIOBJ old = SelectObject(hdc, FontOr(s->font));
    HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &client, bk);
    // One more than the whole rows, so that a row cut off by the bottom edge is painted too.
    int vis = Visible(h, s) + 1;
    for (int i = s->top; i < Count(s) && i < s->top + vis; ++i) {
        RECT r{client.left, client.top + (i - s->top) * s->itemHeight, client.right,
               client.top + (i - s->top + 1) * s->itemHeight};
        DrawItem(h, hdc, s, i, r, ODA_DRAWENTIRE);
    }
    SelectObject(hdc, old);
}

// Central path for selection changes. The clamp lets -1 through as "none", and in an empty list
// every index becomes -1.
void Select(HWND h, ListState* s, int index, bool notify) {
    index = std::clamp(index, -1, Count(s) - 1);
    bool changed = index != s->cur;
    s->cur = index;
    EnsureVisible(h, s, index);
    InvalidateRect(h, nullptr, TRUE);
    // Sent last, when cur and top are already set, so a parent that answers with LB_GETCURSEL
    // reads the new index. User input passes notify as true; the LB_ messages pass false.
    if (notify && changed && (StyleOf(h) & LBS_NOTIFY)) Notify(h, LBN_SELCHANGE);
}

// With top 5 and items of 16, y 40 gives 5 + 2 = 7. The result is -1 below the last item. A small
// negative y would round to the top row, so the mouse tracking tests for y < 0 itself.
int IndexAt(HWND h, ListState* s, int y) {
    int i = s->top + y / std::max(1, s->itemHeight);
    (void)h;
    return i < Count(s) ? i : -1;
}

// Converts tab stops from dialog units to pixels, replacing the old ones.
void SetTabs(HWND h, ListState* s, int count, const int* stops) {
    s->tabs.clear();
    HWND parent = GetParent(h);
    // Four horizontal dialog units make one base width, so mapping a left of 4 yields that width
    // in the dialog's own font. If the parent cannot map it, the system base units serve instead.
    RECT unit{4, 0, 0, 0};
    int bx = parent && MapDialogRect(parent, &unit) ? unit.left : LOWORD(GetDialogBaseUnits());
    // A single stop acts as a repeating interval in TabbedTextOut. With a base width of 8, the
    // default of 32 units becomes 64 pixels.
    if (count == 0 || !stops) {
        s->tabs.push_back(MulDiv(32, bx, 4));
        return;
    }
    for (int i = 0; i < count && i < 256; ++i)
        s->tabs.push_back(MulDiv(stops[i], bx, 4));
}

} // namespace

int ListBoxItemHeight(HWND list) {
    return StateOf(list)->itemHeight;
}

// Indexes in wParam are cast to int16_t throughout, so a 16-bit 0xFFFF arrives as -1.
LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListState* s = StateOf(h);
    switch (msg) {
    case WM_CREATE:
        if (StyleOf(h) & LBS_USETABSTOPS) SetTabs(h, s, 0, nullptr);
        // The parent is offered the font height and may change it; no answer or a zero keeps it.
        // This must come before the trimming below, which divides by the item height.
        if (OwnerDraw(h)) {
            MEASUREITEMSTRUCT m{};
            m.CtlType = ODT_LISTBOX;
            m.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
            m.itemHeight = static_cast<UINT>(s->itemHeight);
            if (HWND p = NotifyTarget(h))
                SendMessage(p, WM_MEASUREITEM, m.CtlID, reinterpret_cast<LPARAM>(&m));
            if (m.itemHeight > 0) s->itemHeight = static_cast<int>(m.itemHeight);
        }
        // Without LBS_NOINTEGRALHEIGHT the box shows whole items only.
        if (!(StyleOf(h) & LBS_NOINTEGRALHEIGHT)) {
            RECT c, w;
            GetClientRect(h, &c);
            GetWindowRect(h, &w);
            // A client height of 100 with items of 16 leaves 4, and the window shrinks by that
            // much. A box no taller than one item is left alone.
            int extra = c.bottom % std::max(1, s->itemHeight);
            if (extra && c.bottom > s->itemHeight)
                SetWindowPos(h, nullptr, 0, 0, w.right - w.left, w.bottom - w.top - extra,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateScroll(h, s);
        return 0;
    case WM_GETDLGCODE:
        // Keeps the dialog manager from taking the arrow keys and typed characters for itself.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // Without strings there is nothing to compare, so LBS_SORT is ignored and the item goes to
        // the end.
        int at = (StyleOf(h) & LBS_SORT) && HasStrings(h) ? SortedIndex(s, text) : Count(s);
        return Insert(h, s, at, text, static_cast<DWORD>(lParam));
    }
    case LB_INSERTSTRING: {
        int at = static_cast<int16_t>(wParam);
        // An index equal to the count is allowed and appends, as does -1 through Insert.
        if (at > Count(s)) return LB_ERR;
        return Insert(h, s, at, reinterpret_cast<const char*>(lParam), static_cast<DWORD>(lParam));
    }
    case LB_DELETESTRING: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s)) return LB_ERR;
        // Sent while the item still exists, so the parent can read its data and release what it
        // refers to.
        if (OwnerDraw(h) && !HasStrings(h)) {
            DELETEITEMSTRUCT d{ODT_LISTBOX, static_cast<UINT>(GetDlgCtrlID(h)),
                               static_cast<UINT>(i), h, s->items[static_cast<size_t>(i)].data};
            if (HWND p = NotifyTarget(h))
                SendMessage(p, WM_DELETEITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
        }
        // Must precede the erase, since it reads the length of the item being removed.
        s->textBytes -= s->items[static_cast<size_t>(i)].text.size() + 1;
        s->items.erase(s->items.begin() + i);
        // Deleting the selected item leaves no selection. Deleting an earlier one shifts the
        // index: cur 5 becomes 4 after item 2 goes.
        if (s->cur == i)
            s->cur = -1;
        else if (s->cur > i)
            --s->cur;
        // One item fewer can put top past its limit: 10 items, 6 visible and top 4 become 9 items
        // with a limit of 3.
        SetTop(h, s, s->top);
        Changed(h, s);
        return Count(s);
    }
    case LB_RESETCONTENT:
        s->items.clear();
        s->textBytes = 0;
        s->cur = -1;
        s->top = 0;
        Changed(h, s);
        return 0;
    // An index of -1 clears the selection and returns LB_ERR, the same value as for an index past
    // the end.
    case LB_SETCURSEL: {
        int i = static_cast<int16_t>(wParam);
        if (i >= Count(s)) {
            Select(h, s, -1, false);
            return LB_ERR;
        }
        Select(h, s, i, false);
        return i < 0 ? LB_ERR : i;
    }
    case LB_GETCURSEL:
        return s->cur >= 0 ? s->cur : LB_ERR;
    case LB_SETSEL:
        Select(h, s, wParam ? static_cast<int16_t>(LOWORD(lParam)) : -1, false);
        return 0;
    case LB_GETSEL: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s)) return LB_ERR;
        return i == s->cur ? 1 : 0;
    }
    case LB_GETSELCOUNT:
        return LB_ERR;
    // The caller's buffer must hold LB_GETTEXTLEN + 1 bytes, since nothing here limits the copy.
    // The returned length leaves out the terminator. Without strings, the item's DWORD is copied
    // instead.
    case LB_GETTEXT: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s) || !lParam) return LB_ERR;
        if (!HasStrings(h)) {
            DWORD d = s->items[static_cast<size_t>(i)].data;
            memcpy(reinterpret_cast<void*>(lParam), &d, sizeof d);
            return sizeof d;
        }
        const std::string& t = s->items[static_cast<size_t>(i)].text;
        memcpy(reinterpret_cast<char*>(lParam), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s)) return LB_ERR;
        // The 4 matches the DWORD that LB_GETTEXT copies for items without strings.
        return HasStrings(h) ? static_cast<LRESULT>(s->items[static_cast<size_t>(i)].text.size())
                             : 4;
    }
    case LB_GETCOUNT:
        return Count(s);
    case LB_FINDSTRING:
        return Find(s, static_cast<int16_t>(wParam), reinterpret_cast<const char*>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return Find(s, static_cast<int16_t>(wParam), reinterpret_cast<const char*>(lParam), true);
    case LB_SELECTSTRING: {
        int i = Find(s, static_cast<int16_t>(wParam), reinterpret_cast<const char*>(lParam), false);
        if (i != LB_ERR) Select(h, s, i, false);
        return i;
    }
    case LB_SETTOPINDEX: {
        int i = static_cast<int16_t>(wParam);
        // The max with 1 lets index 0 succeed in an empty list.
        if (i < 0 || i >= std::max(1, Count(s))) return LB_ERR;
        SetTop(h, s, i);
        return 0;
    }
    case LB_GETTOPINDEX:
        return s->top;
    case LB_SETITEMDATA: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s)) return LB_ERR;
        s->items[static_cast<size_t>(i)].data = static_cast<DWORD>(lParam);
        return 0;
    }
    case LB_GETITEMDATA: {
        int i = static_cast<int16_t>(wParam);
        if (i < 0 || i >= Count(s)) return LB_ERR;
        return s->items[static_cast<size_t>(i)].data;
    }
    case LB_SETTABSTOPS:
        if (!(StyleOf(h) & LBS_USETABSTOPS)) return FALSE;
        SetTabs(h, s, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    // Client coordinates relative to the top row, so rows scrolled off have negative ones: top 5,
    // index 3 and items of 16 give -32 to -16.
    case LB_GETITEMRECT: {
        int i = static_cast<int16_t>(wParam);
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (i < 0 || i >= Count(s) || !r) return LB_ERR;
        RECT c;
        GetClientRect(h, &c);
        *r = RECT{c.left, (i - s->top) * s->itemHeight, c.right, (i - s->top + 1) * s->itemHeight};
        return 0;
    }
    case LB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
        s->itemHeight = LOWORD(lParam);
        Changed(h, s);
        return 0;
    case LB_GETITEMHEIGHT:
        return s->itemHeight;
    case LB_SETCARETINDEX:
        return 0;
    // The entries come back to this window as LB_ADDSTRING, so LBS_SORT applies to them as well.
    case LB_DIR:
        return FillDirectory(h, static_cast<UINT>(wParam), reinterpret_cast<const char*>(lParam),
                             LB_ADDSTRING);
    case LB_GETCARETINDEX:
        return s->cur >= 0 ? s->cur : 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != h) SetFocus(h);
        // SetFocus runs the parent's LBN_SETFOCUS handler, which may destroy this window; s must
        // not be used after that.
        if (!IsWindow(h)) return 0;
        int i = IndexAt(h, s, static_cast<int16_t>(HIWORD(lParam)));
        // A double click only notifies; it neither selects nor starts tracking.
        if (msg == WM_LBUTTONDBLCLK) {
            if (i >= 0 && (StyleOf(h) & LBS_NOTIFY)) Notify(h, LBN_DBLCLK);
            return 0;
        }
        if (i >= 0) Select(h, s, i, true);
        // The LBN_SELCHANGE handler may also have destroyed the window.
        if (!IsWindow(h)) return 0;
        StateOf(h)->tracking = true;
        // With the capture, moves and the button release arrive even when the pointer has left the
        // box.
        SetCapture(h);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s->tracking) {
            int y = static_cast<int16_t>(HIWORD(lParam));
            // Above the box each move selects the row before top, which scrolls up by one until
            // index 0. Below the box IndexAt returns a row further down, and Select scrolls to it.
            // Past the last item the move is ignored.
            int i = y < 0 ? s->top - 1 : IndexAt(h, s, y);
            if (i >= 0 || y < 0) Select(h, s, std::max(0, i), true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->tracking) {
            s->tracking = false;
            ReleaseCapture();
        }
        return 0;
    case WM_KEYDOWN: {
        // The parent sees the key first. -2 means it did everything, an index of 0 or more is
        // selected, and -1 falls through to the default handling. Having no parent counts as -1.
        if (StyleOf(h) & LBS_WANTKEYBOARDINPUT) {
            HWND p = NotifyTarget(h);
            LRESULT r =
                p ? SendMessage(p, WM_VKEYTOITEM, wParam, MAKELPARAM(HandleValue(h), s->cur)) : -1;
            if (r == -2) return 0;
            if (r >= 0) {
                Select(h, s, static_cast<int>(r), true);
                return 0;
            }
        }
        int n = Count(s);
        if (n == 0) return 0;
        int i = s->cur, vis = Visible(h, s);
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            // With no selection the first arrow press picks item 0. Stepping past either end is
            // caught by the clamp after the switch.
            i = i < 0 ? 0 : i - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            i = i < 0 ? 0 : i + 1;
            break;
        case VK_PRIOR:
            // Pages move by one row less than is visible, so one row of context remains: with 6
            // visible, Page Down goes from 8 to 13.
            i = i - (vis - 1);
            break;
        case VK_NEXT:
            i = i < 0 ? vis - 1 : i + (vis - 1);
            break;
        case VK_HOME:
            i = 0;
            break;
        case VK_END:
            i = n - 1;
            break;
        default:
            return 0;
        }
        Select(h, s, std::clamp(i, 0, n - 1), true);
        return 0;
    }
    case WM_CHAR: {
        // A letter selects the next item that starts with it.
        if (wParam < 0x20 || (OwnerDraw(h) && !HasStrings(h))) return 0;
        char prefix[2] = {static_cast<char>(wParam), 0};
        // Searching from behind the selection makes a repeated key cycle: with apple, avocado and
        // banana, pressing "a" three times gives 0, 1, 0.
        int i = Find(s, s->cur, prefix, false);
        if (i >= 0) Select(h, s, i, true);
        return 0;
    }
    case WM_VSCROLL: {
        int top = s->top, vis = Visible(h, s);
        switch (wParam) {
        case SB_LINEUP:
            --top;
            break;
        case SB_LINEDOWN:
            ++top;
            break;
        case SB_PAGEUP:
            top -= vis;
            break;
        case SB_PAGEDOWN:
            top += vis;
            break;
        case SB_TOP:
            top = 0;
            break;
        case SB_BOTTOM:
            // Past the limit on purpose; SetTop clamps it to the last full page.
            top = Count(s);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The scroll code fills wParam and the thumb position is in the low word of lParam, as
            // in 16-bit Windows.
            top = LOWORD(lParam);
            break;
        default:
            return 0;
        }
        SetTop(h, s, top);
        return 0;
    }
    case WM_SETFOCUS:
        s->focus = true;
        InvalidateRect(h, nullptr, FALSE);
        if (StyleOf(h) & LBS_NOTIFY) Notify(h, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        InvalidateRect(h, nullptr, FALSE);
        if (StyleOf(h) & LBS_NOTIFY) Notify(h, LBN_KILLFOCUS);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        // Owner-drawn items keep the height settled by WM_MEASUREITEM or LB_SETITEMHEIGHT.
        if (!OwnerDraw(h)) s->itemHeight = FontHeight(s->font);
        Changed(h, s);
        return 0;
    case WM_SIZE:
        // A taller box shows more rows, which lowers the limit for top.
        SetTop(h, s, s->top);
        return 0;
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    }
    // Reached by messages that no case returned from. The lambda captures locals by reference, so
    // it is valid only during this call.
    return FinishControlMessage(h, msg, wParam, lParam, Lists(), s,
                                [&](HDC hdc) { Paint(h, hdc, s); });
}

} // namespace tq::controls
