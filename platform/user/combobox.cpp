// The COMBOBOX class: simple (edit over a list), drop-down (edit and a dropped list) and
// drop-down list (a static selection and a dropped list). The dropped list is a popup over
// other windows; the list and the edit are ordinary controls that report to the combo box.
#include "user/controls_internal.h"

#include <algorithm>
#include <cstring>

namespace tq::controls {
namespace {

// Builds a combo box from a list box, an optional edit control and a painted field and button, and
// keeps the visible text in step with the list's selection. ComboBoxProc is the hub: it creates
// the parts, passes CB_ messages on to the list as LB_ messages, and turns the parts'
// notifications into CBN_ codes for the parent. ShowDropped opens and closes the popup and holds
// the mouse capture meanwhile, so clicks on the list are worked out in ComboBoxProc. Per-window
// state lives from WM_NCCREATE to WM_NCDESTROY, and a second map leads from a list back to its
// combo box.
constexpr int kEditId = 1001;
constexpr int kListId = 1000;

struct ComboState {
    // Null for a drop-down list. Code throughout tests this pointer to tell whether the text lives
    // in an edit or in the combo box's own window.
    HWND edit = nullptr;
    // A child window for the simple type, otherwise a popup that has to be destroyed explicitly.
    HWND list = nullptr;
    bool dropped = false;
    // True while the edit, or the box itself when there is no edit, has the focus.
    bool focus = false;
    bool settingText = false; // the combo box writes the edit: no CBN_EDITCHANGE
    bool tracking = false;    // the mouse went down on the box while the list was shown
    HFONT font = nullptr;
    int droppedHeight = 0; // the list's height when dropped (from the creation height)
    // The edit's procedure from before it was subclassed; ComboEditProc ends by calling it.
    WNDPROC editProc = nullptr;
    DWORD listStyleExtra = 0;
};

// Each state sits behind its own unique_ptr, so a ComboState pointer stays good while other combo
// boxes are added or removed. It dies when its own window's entry is dropped or made anew.
StateMap<ComboState>& Combos() {
    static StateMap<ComboState> map;
    return map;
}
// Maps a list's handle to its combo box. A dropped list is owned by the top-level window, so its
// parent or owner would not lead back to the combo box.
std::unordered_map<HWND, HWND>& ListOwners() {
    static std::unordered_map<HWND, HWND> map;
    return map;
}
// Set just around the list's creation, because the list already gets messages before CreateWindow
// has returned its handle. It is null at other times, so ComboListProc then records nothing.
HWND creatingCombo = nullptr; // the combo box whose list is being created

// The three types are values in the low two style bits, not separate flags, so they must be
// compared after masking and not tested bit by bit.
DWORD TypeOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & 3;
}

// Three pixels above and below the text: a font 16 high gives a field of 22. Button, layout and
// drop position build on this, so they follow a font change.
int FieldHeight(ComboState* s) {
    return FontHeight(s->font) + 6;
}
int ButtonWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

// In client coordinates, flush with the right edge and as tall as the field. A simple combo box
// has no button and gets an empty rectangle.
RECT ButtonRect(HWND h, ComboState* s) {
    RECT c;
    GetClientRect(h, &c);
    if (TypeOf(h) == CBS_SIMPLE) return RECT{0, 0, 0, 0};
    return RECT{c.right - ButtonWidth(), 0, c.right, FieldHeight(s)};
}

// Copies the selected item's text to where the combo box shows it; with no selection the text
// becomes empty. It sends the parent no CBN_SELCHANGE, so it also serves changes made by the
// program.
void SyncEditFromList(HWND h, ComboState* s) {
    int i = static_cast<int>(SendMessage(s->list, LB_GETCURSEL, 0, 0));
    std::string text;
    if (i >= 0) {
        int n = static_cast<int>(SendMessage(s->list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        // One byte more for the terminator LB_GETTEXT writes. A negative length, which signals an
        // error, counts as 0. The string is then cut back to its real length.
        text.resize(static_cast<size_t>(std::max(0, n)) + 1);
        SendMessage(s->list, LB_GETTEXT, static_cast<WPARAM>(i),
                    reinterpret_cast<LPARAM>(text.data()));
        text.resize(strlen(text.c_str()));
    }
    if (s->edit) {
        // The edit reports its change while SetWindowText is still running, so the flag has to
        // surround the call; WM_COMMAND checks it.
        s->settingText = true;
        SetWindowText(s->edit, text.c_str());
        s->settingText = false;
        if (s->focus) SendMessage(s->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    } else {
        // The text is written straight into the window. SetWindowText would come back as
        // WM_SETTEXT, which looks up the item and calls this function again, without end.
        if (user::Window* w = user::GetWindowPtr(h)) w->text = text;
        InvalidateRect(h, nullptr, FALSE);
    }
}

// Opens or closes the dropped list; does nothing for a simple combo box or when the list is
// already in the wanted state. Opening sends CBN_DROPDOWN first and closing sends CBN_CLOSEUP
// last.
void ShowDropped(HWND h, ComboState* s, bool show) {
    if (TypeOf(h) == CBS_SIMPLE || s->dropped == show) return;
    if (show) {
        Notify(h, CBN_DROPDOWN);
        // The parent may fill the list during CBN_DROPDOWN, so sizes are taken after it. It may
        // also destroy the combo box, and then s is gone as well.
        if (!IsWindow(h)) return;
        RECT wr;
        GetWindowRect(h, &wr);
        // At least one item plus a pixel of border at top and bottom, even if the combo box was
        // created no taller than its field.
        int height = std::max(s->droppedHeight, ListBoxItemHeight(s->list) + 2);
        int y = wr.top + FieldHeight(s);
        // On a screen 480 high, a box at 400 with a field of 22 and a list of 100 would end at
        // 522, so the list goes to 300, ending where the box begins.
        if (y + height > GetSystemMetrics(SM_CYSCREEN)) y = wr.top - height; // no room below
        SetWindowPos(s->list, HWND_TOPMOST, wr.left, y, wr.right - wr.left, height,
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
        s->dropped = true;
        int i = static_cast<int>(SendMessage(s->list, LB_GETCURSEL, 0, 0));
        if (i >= 0) SendMessage(s->list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
        // With the capture, a click anywhere reaches ComboBoxProc, which either picks an item or
        // closes the list.
        SetCapture(h);
        UpdateWindow(s->list);
    } else {
        // Cleared before anything that sends messages. If hiding the list or CBN_CLOSEUP leads
        // back here, for instance through a lost focus, the nested call finds the list closed and
        // returns.
        s->dropped = false;
        s->tracking = false;
        ShowWindow(s->list, SW_HIDE);
        if (GetCapture() == h) ReleaseCapture();
        Notify(h, CBN_CLOSEUP);
    }
    InvalidateRect(h, nullptr, FALSE);
}

// The user chose in the list: the text follows and the parent hears of it.
void UserSelected(HWND h, ComboState* s) {
    // The text is updated before the notification, so a parent that reads it while handling
    // CBN_SELCHANGE gets the new choice.
    SyncEditFromList(h, s);
    Notify(h, CBN_SELCHANGE);
}

// Draws the field and the button. For the drop-down type only the button is drawn, since the edit
// covers the field, and a simple combo box draws nothing because its parts fill it.
void Paint(HWND h, HDC hdc, ComboState* s) {
    RECT c;
    GetClientRect(h, &c);
    if (TypeOf(h) == CBS_SIMPLE) return;
    HGDIOBJ old = SelectObject(hdc, FontOr(s->font));
    RECT field{0, 0, c.right, FieldHeight(s)};
    RECT b = ButtonRect(h, s);
    bool ownerDraw =
        (GetWindowLong(h, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    if (TypeOf(h) == CBS_DROPDOWNLIST && ownerDraw) {
        FrameRect(hdc, &field, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_COMBOBOX;
        d.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        // With no selection this is -1: the parent still gets WM_DRAWITEM, with that value as the
        // item id and 0 as the item data, so it can draw an empty field.
        int cur = static_cast<int>(SendMessage(s->list, LB_GETCURSEL, 0, 0));
        d.itemID = static_cast<UINT>(cur);
        d.itemAction = ODA_DRAWENTIRE;
        // The field looks selected only while the list is closed; once dropped, the list carries
        // the highlight.
        d.itemState = (s->focus && !s->dropped ? ODS_SELECTED | ODS_FOCUS : 0) |
                      (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
        d.hwndItem = h;
        d.hDC = hdc;
        // Inside the one-pixel frame and left of the button, so the parent's drawing need not
        // touch either.
        d.rcItem = RECT{1, 1, b.left, field.bottom - 1};
        d.itemData = cur >= 0 ? static_cast<DWORD>(SendMessage(s->list, LB_GETITEMDATA,
                                                               static_cast<WPARAM>(cur), 0))
                              : 0;
        if (HWND parent = NotifyTarget(h))
            SendMessage(parent, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
    } else if (TypeOf(h) == CBS_DROPDOWNLIST) {
        HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_EDIT);
        RECT in{1, 1, b.left, field.bottom - 1};
        FillRect(hdc, &in, bk);
        FrameRect(hdc, &field, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        char text[256];
        GetWindowText(h, text, sizeof text);
        RECT tr{in.left + 2, in.top + 1, in.right - 1, in.bottom - 1};
        COLORREF oldText = GetTextColor(hdc);
        if (s->focus && !s->dropped) {
            user::FillSolid(hdc, tr, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else if (!IsWindowEnabled(h)) {
            SetTextColor(hdc, GrayText());
        }
        SetBkMode(hdc, TRANSPARENT);
        RECT textRect{tr.left + 1, tr.top, tr.right, tr.bottom};
        DrawText(hdc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetTextColor(hdc, oldText);
        if (s->focus) FocusRect(hdc, tr);
    }
    // The button: a raised box with a down arrow over a bar.
    user::Draw3dBox(hdc, b, s->tracking);
    RECT arrow{b.left, b.top, b.right, b.bottom - 3};
    user::DrawArrow(hdc, arrow, 1, IsWindowEnabled(h) ? RGB(0, 0, 0) : GrayText());
    // The bar is seven pixels wide and one high, centred under the arrow: for a button from 100 to
    // 117, mid is 108 and the bar covers 105 to 111.
    int mid = (b.left + b.right) / 2;
    user::FillSolid(hdc, RECT{mid - 3, b.bottom - 5, mid + 4, b.bottom - 4}, RGB(0, 0, 0));
    SelectObject(hdc, old);
}

// Places the child parts within the client area. A dropped list is not touched here, because
// ShowDropped positions it in screen coordinates on each opening.
void Layout(HWND h, ComboState* s) {
    RECT c;
    GetClientRect(h, &c);
    int fh = FieldHeight(s);
    if (s->edit) {
        // The edit ends two pixels before the button: a box 120 wide with a button of 17 leaves it
        // 101.
        int right = TypeOf(h) == CBS_SIMPLE ? c.right : c.right - ButtonWidth() - 2;
        MoveWindow(s->edit, 0, 0, right, fh, TRUE);
    }
    if (TypeOf(h) == CBS_SIMPLE)
        MoveWindow(s->list, 0, fh, c.right, std::max(0, static_cast<int>(c.bottom) - fh), TRUE);
}

// Subclass procedure of the edit. It passes list keys to the combo box and reports focus changes
// in its name, then lets the edit's own procedure handle what is left.
LRESULT CALLBACK ComboEditProc(HWND e, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND combo = GetParent(e);
    ComboState* s = Combos().Get(combo);
    if (!s) return DefWindowProc(e, msg, wParam, lParam);
    // Read before the switch, since a parent may destroy the combo box during a notification; the
    // final call then does not need s.
    WNDPROC base = s->editProc;
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // These keys belong to the list and do not reach the edit. Enter and Escape are taken only
        // while the list is dropped; otherwise the edit gets them as usual.
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_F4 || wParam == VK_PRIOR ||
            wParam == VK_NEXT || ((wParam == VK_RETURN || wParam == VK_ESCAPE) && s->dropped))
            return SendMessage(combo, msg, wParam, lParam);
        break;
    case WM_CHAR:
        if ((wParam == '\r' || wParam == 27) && s->dropped) return 0;
        break;
    case WM_SETFOCUS:
        s->focus = true;
        SendMessage(e, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        Notify(combo, CBN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        s->focus = false;
        // The list closes before CBN_KILLFOCUS goes out, so the parent hears CBN_CLOSEUP first.
        if (s->dropped) ShowDropped(combo, s, false);
        Notify(combo, CBN_KILLFOCUS);
        break;
    }
    return CallWindowProc(base, e, msg, wParam, lParam);
}

// Takes screen coordinates and compares them with the list's whole window, border included. A
// closed list never matches, although its old rectangle is still there.
bool DroppedListAt(ComboState* s, POINT screen) {
    RECT r;
    GetWindowRect(s->list, &r);
    return s->dropped && user::PointIn(r, screen);
}

} // namespace

// Returns null for a list box that stands alone; NotifyTarget depends on that to choose between
// the combo box and the ordinary parent.
HWND ComboOfList(HWND list) {
    auto it = ListOwners().find(list);
    return it == ListOwners().end() ? nullptr : it->second;
}

// A list box that knows its combo box and never takes activation from a click, so the window being
// worked in stays active while the list is down.
LRESULT CALLBACK ComboListProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The list reports to its combo box from its first message on.
    if (msg == WM_NCCREATE && creatingCombo) ListOwners()[h] = creatingCombo;
    if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    if (msg == WM_NCDESTROY) ListOwners().erase(h);
    return ListBoxProc(h, msg, wParam, lParam);
}

LRESULT CALLBACK ComboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComboState* s = Combos().Get(h);
    // Some messages arrive before WM_NCCREATE, so state is made on demand. WM_NCDESTROY is left
    // out, as state made there would be dropped at once; s can therefore be null in that case.
    if (!s && msg != WM_NCCREATE && msg != WM_NCDESTROY) s = Combos().Make(h);
    switch (msg) {
    case WM_NCCREATE:
        // Scroll bars and the border belong to the parts, not to the combo box's own frame.
        if (user::Window* w = user::GetWindowPtr(h)) {
            // Make replaces whatever state an earlier message created, so s is stale from here on
            // and this case returns without using it.
            Combos().Make(h)->listStyleExtra = w->style & WS_VSCROLL;
            w->style &= ~(WS_VSCROLL | WS_HSCROLL | WS_BORDER);
        }
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
        DWORD type = style & 3;
        int fh = FieldHeight(s);
        HINSTANCE inst = reinterpret_cast<HINSTANCE>(GetWindowLong(h, GWL_HINSTANCE));
        DWORD listStyle =
            LBS_NOTIFY | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | s->listStyleExtra;
        if (style & CBS_SORT) listStyle |= LBS_SORT;
        if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
        if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
        // Must be set before either creation call and cleared after it, or the list's first
        // notifications would not find the combo box.
        creatingCombo = h;
        if (type == CBS_SIMPLE) {
            s->list = CreateWindow("COMBOLBOX", "", WS_CHILD | WS_VISIBLE | listStyle, 0, fh,
                                   cs->cx, std::max(0, cs->cy - fh), h,
                                   reinterpret_cast<HMENU>(static_cast<uintptr_t>(kListId)), inst,
                                   nullptr);
        } else {
            HWND top = h;
            // The combo box is often a child in a dialog, so the climb goes up to the first window
            // that is not a child, which then owns the popup.
            while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD))
                top = GetParent(top);
            // The creation height covers field and list together: 120 with a field of 22 leaves 98
            // for the list.
            s->droppedHeight = std::max(cs->cy - fh, 0);
            s->list = CreateWindowEx(WS_EX_TOPMOST, "COMBOLBOX", "", WS_POPUP | listStyle, 0, 0,
                                     cs->cx, s->droppedHeight, top, nullptr, inst, nullptr);
        }
        creatingCombo = nullptr;
        // Returning -1 from WM_CREATE makes the window's creation fail; the rest of the procedure
        // counts on having a list.
        if (!s->list) return -1;
        ListOwners()[s->list] = h;
        if (type != CBS_DROPDOWNLIST) {
            DWORD es = WS_CHILD | WS_VISIBLE | ES_LEFT |
                       ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) | WS_BORDER;
            s->edit = CreateWindow("EDIT", cs->lpszName ? cs->lpszName : "", es, 0, 0, cs->cx, fh,
                                   h, reinterpret_cast<HMENU>(static_cast<uintptr_t>(kEditId)),
                                   inst, nullptr);
            s->editProc = reinterpret_cast<WNDPROC>(
                SetWindowLong(s->edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(ComboEditProc)));
        }
        // The combo box itself is as tall as its field unless it is simple.
        if (type != CBS_SIMPLE)
            SetWindowPos(h, nullptr, 0, 0, cs->cx, fh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Needed for the simple type, which is not resized above and so gets no layout from that
        // step.
        Layout(h, s);
        return 0;
    }
    case WM_SIZE:
        Layout(h, s);
        return 0;
    case WM_COMMAND: {
        // Notify packs the sender's handle in the low word of lParam and the code in the high
        // word; this is the reverse.
        HWND from = HandleFromValue<HWND>(LOWORD(lParam));
        int code = HIWORD(lParam);
        if (from == s->edit) {
            if (code == EN_CHANGE && !s->settingText) {
                Notify(h, CBN_EDITCHANGE);
                // Typing moves the list to the first item that starts with the text.
                char text[256];
                GetWindowText(s->edit, text, sizeof text);
                int i =
                    static_cast<int>(SendMessage(s->list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(text)));
                // An empty text would match the first item as a prefix, so it does not scroll the
                // list. A match only scrolls; the selection stays as it was.
                if (i >= 0 && *text)
                    SendMessage(s->list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
            } else if (code == EN_UPDATE && !s->settingText) {
                Notify(h, CBN_EDITUPDATE);
            }
        } else if (from == s->list) {
            if (code == LBN_SELCHANGE) {
                // This is the path for keys passed to the list. LB_SETCURSEL raises no
                // LBN_SELCHANGE, which is why the mouse code calls UserSelected itself.
                UserSelected(h, s);
            } else if (code == LBN_DBLCLK) {
                Notify(h, CBN_DBLCLK);
            }
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        HWND parent = NotifyTarget(h);
        if (!m || !parent) return 0;
        // The parent knows the combo box and not its list, so control type and id are rewritten
        // before the request goes on. The parent's answer comes back through the same structure.
        m->CtlType = ODT_COMBOBOX;
        m->CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        return SendMessage(parent, WM_MEASUREITEM, m->CtlID, lParam);
    }
    case WM_DRAWITEM: {
        auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        HWND parent = NotifyTarget(h);
        if (!d || !parent) return 0;
        d->CtlType = ODT_COMBOBOX;
        d->CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        // The window handle is replaced too, so a parent that sends CB_ messages to hwndItem
        // reaches the combo box.
        d->hwndItem = h;
        return SendMessage(parent, WM_DRAWITEM, d->CtlID, lParam);
    }
    case WM_DELETEITEM: {
        auto* d = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
        HWND parent = NotifyTarget(h);
        if (!d || !parent) return 0;
        d->CtlType = ODT_COMBOBOX;
        d->CtlID = static_cast<UINT>(GetDlgCtrlID(h));
        d->hwndItem = h;
        return SendMessage(parent, WM_DELETEITEM, d->CtlID, lParam);
    }
    case WM_CTLCOLOR: {
        // The parts' colours come from the combo box's parent.
        HWND parent = NotifyTarget(h);
        LRESULT r = parent ? SendMessage(parent, WM_CTLCOLOR, wParam, lParam) : 0;
        return r ? r : DefWindowProc(h, msg, wParam, lParam);
    }
    case WM_GETDLGCODE:
        // Keeps the dialog manager from using arrow keys and characters for its own navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        if (s->edit) {
            // The edit does the typing, and ComboEditProc then records the focus and sends
            // CBN_SETFOCUS, so nothing is reported here.
            SetFocus(s->edit);
            return 0;
        }
        s->focus = true;
        InvalidateRect(h, nullptr, FALSE);
        Notify(h, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // With an edit, this is just the focus moving on to it; reporting it would tell the parent
        // the combo box had been left.
        if (s->edit) return 0;
        s->focus = false;
        if (s->dropped) ShowDropped(h, s, false);
        InvalidateRect(h, nullptr, FALSE);
        Notify(h, CBN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        bool alt = msg == WM_SYSKEYDOWN;
        if (wParam == VK_F4 || (alt && (wParam == VK_DOWN || wParam == VK_UP))) {
            ShowDropped(h, s, !s->dropped);
            return 0;
        }
        if (alt) return DefWindowProc(h, msg, wParam, lParam);
        if ((wParam == VK_RETURN || wParam == VK_ESCAPE) && s->dropped) {
            ShowDropped(h, s, false);
            return 0;
        }
        // Home and End move the caret when there is an edit, so they reach the list only without
        // one.
        if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT ||
            ((wParam == VK_HOME || wParam == VK_END) && !s->edit)) {
            // The list moves its selection and tells the combo box.
            SendMessage(s->list, WM_KEYDOWN, wParam, lParam);
            return 0;
        }
        return 0;
    }
    case WM_CHAR:
        // Lets the list search by typed characters. Codes below 0x20, such as Enter, Tab and
        // Escape, are dropped.
        if (!s->edit && wParam >= 0x20) SendMessage(s->list, WM_CHAR, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Under capture the mouse can be left of or above the box, so the words are read as
        // signed: 0xFFF6 is -10, not 65526.
        POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        POINT screen = p;
        ClientToScreen(h, &screen);
        if (s->dropped) {
            if (DroppedListAt(s, screen)) {
                POINT lp = screen;
                ScreenToClient(s->list, &lp);
                s->tracking = true;
                int ih = std::max(1, ListBoxItemHeight(s->list));
                // Counts rows from the first visible item: top index 4, y of 35 and items 16 high
                // give 4 + 2 = 6. An index past the last item means the empty space below and
                // selects nothing.
                int i = static_cast<int>(SendMessage(s->list, LB_GETTOPINDEX, 0, 0)) + lp.y / ih;
                if (i < SendMessage(s->list, LB_GETCOUNT, 0, 0))
                    SendMessage(s->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
                SetCapture(h);
                return 0;
            }
            // A press outside the list only closes it, so a second click on the box acts as a
            // toggle.
            ShowDropped(h, s, false);
            return 0;
        }
        if (GetFocus() != h && !(s->edit && GetFocus() == s->edit)) SetFocus(s->edit ? s->edit : h);
        RECT b = ButtonRect(h, s);
        // A drop-down list opens from anywhere on the box, a drop-down only from its button,
        // because the rest is the edit.
        if (TypeOf(h) == CBS_DROPDOWNLIST || user::PointIn(b, p)) ShowDropped(h, s, true);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s->dropped) {
            POINT screen{static_cast<int16_t>(LOWORD(lParam)),
                         static_cast<int16_t>(HIWORD(lParam))};
            ClientToScreen(h, &screen);
            if (DroppedListAt(s, screen)) {
                POINT lp = screen;
                ScreenToClient(s->list, &lp);
                int ih = std::max(1, ListBoxItemHeight(s->list));
                int top = static_cast<int>(SendMessage(s->list, LB_GETTOPINDEX, 0, 0));
                int i = top + lp.y / ih;
                // Dragging moves the highlight and nothing else: the text is not updated here. The
                // index is compared with the current one so that small movements within an item
                // send no needless LB_SETCURSEL.
                if (i < SendMessage(s->list, LB_GETCOUNT, 0, 0) &&
                    i != SendMessage(s->list, LB_GETCURSEL, 0, 0) && (wParam & MK_LBUTTON))
                    SendMessage(s->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->dropped) {
            POINT screen{static_cast<int16_t>(LOWORD(lParam)),
                         static_cast<int16_t>(HIWORD(lParam))};
            ClientToScreen(h, &screen);
            if (DroppedListAt(s, screen)) {
                POINT lp = screen;
                ScreenToClient(s->list, &lp);
                int ih = std::max(1, ListBoxItemHeight(s->list));
                int i = static_cast<int>(SendMessage(s->list, LB_GETTOPINDEX, 0, 0)) + lp.y / ih;
                int before = static_cast<int>(SendMessage(s->list, LB_GETCURSEL, 0, 0));
                if (i < SendMessage(s->list, LB_GETCOUNT, 0, 0)) {
                    bool pressedInList = s->tracking;
                    SendMessage(s->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
                    if (i != before || pressedInList) UserSelected(h, s);
                    // The parent may have destroyed the combo box while handling CBN_SELCHANGE,
                    // and s with it. For a surviving box, CBN_CLOSEUP follows the selection
                    // notice.
                    if (IsWindow(h)) ShowDropped(h, s, false);
                    return 0;
                }
            }
            // Released on the box itself: the list stays down for the keyboard or a click.
            if (GetCapture() != h) SetCapture(h);
        }
        return 0;
    // From here on the items live in the list alone. CB_ERR and CB_ERRSPACE have the same values
    // as LB_ERR and LB_ERRSPACE, so results are returned unchanged.
    case CB_ADDSTRING:
        return SendMessage(s->list, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
        return SendMessage(s->list, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING:
        return SendMessage(s->list, LB_DELETESTRING, wParam, lParam);
    case CB_GETCOUNT:
        return SendMessage(s->list, LB_GETCOUNT, wParam, lParam);
    case CB_GETCURSEL:
        return SendMessage(s->list, LB_GETCURSEL, wParam, lParam);
    case CB_GETLBTEXT:
        return SendMessage(s->list, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
        return SendMessage(s->list, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING:
        return SendMessage(s->list, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
        return SendMessage(s->list, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_GETITEMDATA:
        return SendMessage(s->list, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
        return SendMessage(s->list, LB_SETITEMDATA, wParam, lParam);
    case CB_DIR:
        return FillDirectory(s->list, static_cast<UINT>(wParam),
                             reinterpret_cast<const char*>(lParam), LB_ADDSTRING);
    case CB_RESETCONTENT:
        SendMessage(s->list, LB_RESETCONTENT, 0, 0);
        // The emptied list has no selection, so this clears the shown text too.
        SyncEditFromList(h, s);
        return CB_OKAY;
    case CB_SETCURSEL: {
        LRESULT r = SendMessage(s->list, LB_SETCURSEL, wParam, lParam);
        // Syncs without UserSelected: a selection set by the program sends no CBN_SELCHANGE. An
        // index of -1 removes the selection and empties the text.
        SyncEditFromList(h, s);
        return r;
    }
    case CB_SELECTSTRING: {
        LRESULT r = SendMessage(s->list, LB_SELECTSTRING, wParam, lParam);
        // When nothing matches, the shown text stays as it is.
        if (r >= 0) SyncEditFromList(h, s);
        return r;
    }
    case CB_SHOWDROPDOWN:
        ShowDropped(h, s, wParam != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return CB_ERR;
        GetWindowRect(h, r);
        // Gives box and list as one rectangle, whether or not the list is down: top 50, a field of
        // 22 and a list of 98 give a bottom of 170.
        r->bottom = r->top + FieldHeight(s) + s->droppedHeight;
        return CB_OKAY;
    }
    case CB_LIMITTEXT:
        if (!s->edit) return FALSE;
        SendMessage(s->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_GETSEL, 0, 0) : CB_ERR;
    case CB_SETEDITSEL:
        if (!s->edit) return CB_ERR;
        // Start and end are packed in lParam for both messages, so it goes through as it came.
        SendMessage(s->edit, EM_SETSEL, 0, lParam);
        return TRUE;
    case WM_SETTEXT:
        if (s->edit) {
            // Text set by the program must not look like typing, so CBN_EDITCHANGE and
            // CBN_EDITUPDATE are held back.
            s->settingText = true;
            SetWindowText(s->edit, reinterpret_cast<const char*>(lParam));
            s->settingText = false;
            return TRUE;
        }
        // A drop-down list shows the item that matches, if any.
        {
            // Starting from -1 searches the whole list from its first item. Without an exact match
            // the call fails and both selection and text are kept.
            int i = static_cast<int>(
                SendMessage(s->list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam));
            if (i < 0) return CB_ERR;
            SendMessage(s->list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
            SyncEditFromList(h, s);
            return TRUE;
        }
    case WM_GETTEXT:
        if (s->edit) return SendMessage(s->edit, WM_GETTEXT, wParam, lParam);
        // Without an edit the default handling answers from the window's own text, which
        // SyncEditFromList maintains.
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_GETTEXTLENGTH:
        if (s->edit) return SendMessage(s->edit, WM_GETTEXTLENGTH, wParam, lParam);
        return DefWindowProc(h, msg, wParam, lParam);
    case WM_SETFONT:
        // Stored before the resize below, because FieldHeight measures with it.
        s->font = reinterpret_cast<HFONT>(wParam);
        if (s->edit) SendMessage(s->edit, WM_SETFONT, wParam, lParam);
        SendMessage(s->list, WM_SETFONT, wParam, lParam);
        if (TypeOf(h) != CBS_SIMPLE) {
            RECT r;
            GetWindowRect(h, &r);
            SetWindowPos(h, nullptr, 0, 0, r.right - r.left, FieldHeight(s),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // A simple combo box keeps its size, so this call is what moves the edge between edit and
        // list to the new field height.
        Layout(h, s);
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_ENABLE:
        if (s->edit) EnableWindow(s->edit, static_cast<BOOL>(wParam));
        EnableWindow(s->list, static_cast<BOOL>(wParam));
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_DESTROY:
        // The popup is not a child of the combo box and would outlive it. A simple list is a child
        // and goes with its parent.
        if (s->list && IsWindow(s->list) && TypeOf(h) != CBS_SIMPLE) DestroyWindow(s->list);
        return 0;
    case WM_NCDESTROY:
        // Clears the list's entry while s still holds its handle; the break then leads to
        // FinishControlMessage, which drops the state.
        if (s) ListOwners().erase(s->list);
        break;
    }
    // Unanswered messages end here. The lambda uses s only for WM_PAINT, and by then the check at
    // the top has made sure there is state.
    return FinishControlMessage(h, msg, wParam, lParam, Combos(), s,
                                [&](HDC hdc) { Paint(h, hdc, s); });
}

} // namespace tq::controls
