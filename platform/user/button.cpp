// The BUTTON class: push buttons, check boxes, radio buttons, group boxes and owner-drawn
// buttons, in the Windows 3.1 look.
#include "user/controls_internal.h"

namespace tq::controls {
namespace {

// Keeps one ButtonState per window and runs the button from it. ButtonProc turns mouse, keyboard
// and focus messages into changes of that state; SetPushed and BM_SETCHECK ask Redraw to show
// them, and Paint picks the drawing by the type in the window style. A press that ends on the
// button goes through Click, which updates the auto types and then notifies the parent. Messages
// sent on the way can destroy the window, so the state pointer must be fetched again after such
// calls.
struct ButtonState {
    UINT check = 0;
    bool pushed = false;
    bool focus = false;
    bool tracking = false; // mouse captured
    bool spaceDown = false;
    bool defaultLook = false;
    HFONT font = nullptr;
};

StateMap<ButtonState>& Buttons() {
    static StateMap<ButtonState> map;
    return map;
}

// The type is a number in the low four style bits, not a set of flags, so it is compared whole and
// never tested bit by bit.
DWORD TypeOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & 0x0F;
}

bool IsRadio(DWORD t) {
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}
bool IsCheck(DWORD t) {
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool IsPush(DWORD t) {
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_USERBUTTON;
}

// Makes the entry on first use, so no creation message has to be handled; callers use the result
// without testing it.
ButtonState* StateOf(HWND h) {
    ButtonState* s = Buttons().Get(h);
    return s ? s : Buttons().Make(h);
}

// The structure lives on this stack frame, so the parent may use it only while it handles the
// message. Without a parent to notify, nothing is drawn.
void SendDrawItem(HWND h, HDC hdc, UINT action) {
    ButtonState* s = StateOf(h);
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_BUTTON;
    d.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    d.itemAction = action;
    d.itemState = (s->pushed ? ODS_SELECTED : 0) | (s->focus ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
    d.hwndItem = h;
    d.hDC = hdc;
    GetClientRect(h, &d.rcItem);
    HWND parent = NotifyTarget(h);
    if (parent) SendMessage(parent, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

void DrawText3(HDC hdc, HWND h, RECT r, UINT format, bool enabled) {
    char text[256];
    int n = GetWindowText(h, text, sizeof text);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, enabled ? GetSysColor(COLOR_BTNTEXT) : GrayText());
    DrawText(hdc, text, n, &r, format);
}

// Gives the rectangle the caption really covers, for the focus frame. The text is measured first,
// then placed by hand: with an area 20 high and text 13 high, the top lies (20 - 13) / 2 = 3 below
// the area's. An empty caption is measured as one space so that the frame keeps a line's height.
RECT TextRectOf(HDC hdc, HWND h, const RECT& area, UINT format) {
    char text[256];
    int n = GetWindowText(h, text, sizeof text);
    RECT calc = area;
    DrawText(hdc, n ? text : " ", n ? n : 1, &calc, format | DT_CALCRECT);
    int w = calc.right - calc.left, ht = calc.bottom - calc.top;
    RECT r = area;
    if (format & DT_CENTER) {
        r.left = area.left + (area.right - area.left - w) / 2;
    }
    r.right = r.left + w;
    r.top = area.top + (area.bottom - area.top - ht) / 2;
    r.bottom = r.top + ht;
    return r;
}

// Works from the outside in: black outline, a second black frame for the default button, face,
// bevel, caption, focus frame. r shrinks by a pixel after each frame, so the later steps fit
// whichever were drawn.
void PaintPush(HWND h, HDC hdc, ButtonState* s, const RECT& rc) {
    bool enabled = IsWindowEnabled(h) != 0;
    bool def = s->defaultLook || TypeOf(h) == BS_DEFPUSHBUTTON;
    HBRUSH frame = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT r = rc;
    // Rounded corners: the frame leaves the corner pixels out.
    user::FillSolid(hdc, RECT{r.left + 1, r.top, r.right - 1, r.top + 1}, RGB(0, 0, 0));
    user::FillSolid(hdc, RECT{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, RGB(0, 0, 0));
    user::FillSolid(hdc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, RGB(0, 0, 0));
    user::FillSolid(hdc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, RGB(0, 0, 0));
    InflateRect(&r, -1, -1);
    if (def) {
        FrameRect(hdc, &r, frame);
        InflateRect(&r, -1, -1);
    }
    user::FillSolid(hdc, r, GetSysColor(COLOR_BTNFACE));
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
    if (s->pushed) {
        user::FillSolid(hdc, RECT{r.left, r.top, r.right, r.top + 1}, sh);
        user::FillSolid(hdc, RECT{r.left, r.top, r.left + 1, r.bottom}, sh);
    } else {
        // Two rings of bevel. Highlight goes first and shadow over it, so the top right and bottom
        // left corners end up dark; in the second ring the highlight stops a pixel short and the
        // shadow starts a pixel further in, which gives the slanted joint.
        for (int i = 0; i < 2; ++i) {
            user::FillSolid(hdc, RECT{r.left, r.top + i, r.right - i, r.top + i + 1}, hi);
            user::FillSolid(hdc, RECT{r.left + i, r.top, r.left + i + 1, r.bottom - i}, hi);
            user::FillSolid(hdc, RECT{r.left + i, r.bottom - 1 - i, r.right, r.bottom - i}, sh);
            user::FillSolid(hdc, RECT{r.right - 1 - i, r.top + i, r.right - i, r.bottom}, sh);
        }
    }
    RECT tr = r;
    // The caption moves with the face; the focus frame is worked out from the same tr and follows
    // it.
    if (s->pushed) OffsetRect(&tr, 2, 2);
    UINT fmt = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    DrawText3(hdc, h, tr, fmt, enabled);
    if (s->focus) {
        RECT f = TextRectOf(hdc, h, tr, fmt);
        InflateRect(&f, 2, 1);
        FocusRect(hdc, f);
    }
}

// Draws the 13 pixel box or circle, centred in height, then the caption beside it with a gap of 4.
// In a client area 20 high the box starts at 3. With BS_LEFTTEXT the box sits at the right edge
// and the caption keeps the space to its left.
void PaintCheck(HWND h, HDC hdc, ButtonState* s, const RECT& rc, DWORD type) {
    bool enabled = IsWindowEnabled(h) != 0;
    HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_BTN);
    FillRect(hdc, &rc, bk);
    int box = 13;
    int y = rc.top + (rc.bottom - rc.top - box) / 2;
    bool left = (GetWindowLong(h, GWL_STYLE) & BS_LEFTTEXT) != 0;
    int x = left ? rc.right - box : rc.left;
    RECT b{x, y, x + box, y + box};
    if (IsRadio(type)) {
        HGDIOBJ op = SelectObject(hdc, GetStockObject(BLACK_PEN));
        HGDIOBJ ob = SelectObject(hdc, GetStockObject(s->pushed ? GRAY_BRUSH : WHITE_BRUSH));
        Ellipse(hdc, b.left, b.top, b.right - 1, b.bottom - 1);
        if (s->check) {
            SelectObject(hdc, GetStockObject(BLACK_BRUSH));
            // The circle spans 0 to 12 within the box and the dot 3 to 9, so the margin is 3 on
            // every side.
            Ellipse(hdc, b.left + 3, b.top + 3, b.right - 4, b.bottom - 4);
        }
        SelectObject(hdc, ob);
        SelectObject(hdc, op);
    } else {
        user::FillSolid(hdc, b, RGB(0, 0, 0));
        RECT in = b;
        InflateRect(&in, -1, -1);
        user::FillSolid(hdc, in, s->pushed ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255));
        // The third state is a box filled with shadow colour, so it must be tested before the
        // plain nonzero check that draws the cross.
        if (s->check == 2) {
            user::FillSolid(hdc, in, GetSysColor(COLOR_BTNSHADOW));
        } else if (s->check) {
            // The Windows 3.1 check mark is a cross.
            for (int i = 0; i < in.right - in.left; ++i) {
                SetPixel(hdc, in.left + i, in.top + i, RGB(0, 0, 0));
                SetPixel(hdc, in.right - 1 - i, in.top + i, RGB(0, 0, 0));
            }
        }
    }
    RECT tr = rc;
    if (left)
        tr.right = x - 4;
    else
        tr.left = x + box + 4;
    UINT fmt = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    DrawText3(hdc, h, tr, fmt, enabled);
    if (s->focus) {
        RECT f = TextRectOf(hdc, h, tr, fmt);
        InflateRect(&f, 1, 1);
        FocusRect(hdc, f);
    }
}

// The frame starts half a line down so that the caption sits across its top edge. The order
// matters: the frame is drawn whole, then the strip behind the caption is filled to break the
// line, then the text goes on. The inside of the box is not painted, so this leaves controls drawn
// there alone.
void PaintGroup(HWND h, HDC hdc, const RECT& rc) {
    HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_BTN);
    char text[256];
    int n = GetWindowText(h, text, sizeof text);
    SIZE sz{};
    GetTextExtentPoint(hdc, "M", 1, &sz);
    int half = sz.cy / 2;
    RECT frame{rc.left, rc.top + half, rc.right, rc.bottom};
    FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (n > 0) {
        RECT tr{rc.left + 8, rc.top, rc.right - 8, rc.top + sz.cy};
        RECT calc = tr;
        DrawText(hdc, text, n, &calc, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
        calc.left -= 1;
        calc.right += 1;
        FillRect(hdc, &calc, bk);
        DrawText3(hdc, h, tr, DT_SINGLELINE | DT_LEFT, IsWindowEnabled(h) != 0);
    }
}

void Paint(HWND h, HDC hdc) {
    ButtonState* s = StateOf(h);
    RECT rc;
    GetClientRect(h, &rc);
    HGDIOBJ oldFont = SelectObject(hdc, FontOr(s->font));
    DWORD type = TypeOf(h);
    if (type == BS_OWNERDRAW) {
        SendDrawItem(h, hdc, ODA_DRAWENTIRE);
    } else if (IsPush(type)) {
        PaintPush(h, hdc, s, rc);
    } else if (IsCheck(type) || IsRadio(type)) {
        PaintCheck(h, hdc, s, rc, type);
    } else if (type == BS_GROUPBOX) {
        PaintGroup(h, hdc, rc);
    }
    SelectObject(hdc, oldFont);
}

// An owner-drawn button is drawn at once, because the parent must be told which action caused it
// and a later WM_PAINT would only say ODA_DRAWENTIRE. Other types are just invalidated. A hidden
// button needs neither, since its state is kept for the next paint.
void Redraw(HWND h, UINT ownerDrawAction) {
    if (!IsWindowVisible(h)) return;
    if (TypeOf(h) == BS_OWNERDRAW) {
        HDC hdc = GetDC(h);
        SelectObject(hdc, FontOr(StateOf(h)->font));
        SendDrawItem(h, hdc, ownerDrawAction);
        ReleaseDC(h, hdc);
        return;
    }
    InvalidateRect(h, nullptr, FALSE);
}

void SetPushed(HWND h, bool pushed) {
    ButtonState* s = StateOf(h);
    // Mouse moves and key repeats ask for the same state again and again; only a real change
    // redraws.
    if (s->pushed == pushed) return;
    s->pushed = pushed;
    Redraw(h, ODA_SELECT);
}

// Auto radio buttons check themselves and clear the others of their group before the parent
// hears of the click.
void CheckInGroup(HWND h) {
    HWND parent = GetParent(h);
    if (!parent) return;
    // The siblings are collected before any message is sent, so a handler that reorders windows
    // cannot upset the walk.
    std::vector<HWND> list;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        list.push_back(c);
    int at = -1, n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i)
        if (list[i] == h) at = i;
    if (at < 0) return;
    // A group runs from the nearest WS_GROUP at or before the button up to, but not including, the
    // next one after it. With five children and WS_GROUP on 0 and 3, a click on 1 gives start 0
    // and end 3, so 0 and 2 are candidates for clearing. The forward search begins after the
    // button, or its own WS_GROUP would end the group at once.
    auto group = [&](int i) { return (GetWindowLong(list[i], GWL_STYLE) & WS_GROUP) != 0; };
    int start = at;
    while (start > 0 && !group(start))
        --start;
    int end = at + 1;
    while (end < n && !group(end))
        ++end;
    for (int i = start; i < end; ++i) {
        // KindOf is asked before TypeOf, because the low style bits of another control class do
        // not hold a button type.
        if (list[i] == h || KindOf(list[i]) != Kind::Button || !IsRadio(TypeOf(list[i]))) continue;
        SendMessage(list[i], BM_SETCHECK, 0, 0);
    }
    SendMessage(h, BM_SETCHECK, 1, 0);
}

// Raises the button, then updates the auto types, then notifies, so a parent that asks for the
// check state in BN_CLICKED gets the new one. BS_AUTO3STATE goes 0, 1, 2 and back to 0; the types
// that are not automatic keep their check for the program to change.
void Click(HWND h) {
    SetPushed(h, false);
    // Raising an owner-drawn button sends to the parent, which may destroy it; StateOf would then
    // make an entry for a dead window.
    if (!IsWindow(h)) return;
    DWORD type = TypeOf(h);
    ButtonState* s = StateOf(h);
    if (type == BS_AUTOCHECKBOX)
        SendMessage(h, BM_SETCHECK, s->check ? 0 : 1, 0);
    else if (type == BS_AUTO3STATE)
        SendMessage(h, BM_SETCHECK, (s->check + 1) % 3, 0);
    else if (type == BS_AUTORADIOBUTTON)
        CheckInGroup(h);
    if (IsWindow(h)) Notify(h, BN_CLICKED);
}

bool Inside(HWND h, LPARAM lParam) {
    RECT r;
    GetClientRect(h, &r);
    // With the mouse captured, points left of or above the button are negative. The signed cast
    // reads 0xFFFB as -5; unsigned it would be 65531.
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    return PtInRect(&r, p) != 0;
}

} // namespace

// Only push types are switched. The default look is itself a type in the low style bits, so
// setting it on a check box or an owner-drawn button would change what that button is.
void ButtonSetDefault(HWND button, bool isDefault) {
    if (KindOf(button) != Kind::Button) return;
    DWORD type = TypeOf(button);
    if (!IsPush(type)) return;
    DWORD want = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (type != want) SendMessage(button, BM_SETSTYLE, want, TRUE);
}

LRESULT CALLBACK ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = StateOf(h);
    DWORD type = TypeOf(h);
    switch (msg) {
    case WM_GETDLGCODE:
        if (IsRadio(type)) return DLGC_RADIOBUTTON | DLGC_BUTTON;
        if (type == BS_GROUPBOX) return DLGC_STATIC;
        // Must come before the IsPush test, which is true for the default type as well.
        if (type == BS_DEFPUSHBUTTON) return DLGC_DEFPUSHBUTTON | DLGC_BUTTON;
        if (IsPush(type)) return DLGC_UNDEFPUSHBUTTON | DLGC_BUTTON;
        return DLGC_BUTTON;
    case BM_GETCHECK:
        return IsCheck(type) || IsRadio(type) ? s->check : 0;
    case BM_SETCHECK: {
        if (!IsCheck(type) && !IsRadio(type)) return 0;
        UINT c = static_cast<UINT>(wParam);
        // Only three-state types accept 2. Other nonzero values count as checked: 2 on a plain
        // check box becomes 1, and so does 5 on a three-state one. No BN_CLICKED is sent from
        // here, so a program can set the check without hearing of it as a click.
        if (c > 2 || (c == 2 && type != BS_3STATE && type != BS_AUTO3STATE)) c = c ? 1 : 0;
        if (c != s->check) {
            s->check = c;
            Redraw(h, ODA_SELECT);
        }
        // A checked radio button takes the group's tab stop, an unchecked one gives it up.
        if (IsRadio(type)) {
            LONG_PTR st = GetWindowLong(h, GWL_STYLE);
            SetWindowLong(h, GWL_STYLE,
                          c ? (st | WS_TABSTOP) : (st & ~static_cast<LONG_PTR>(WS_TABSTOP)));
        }
        return 0;
    }
    case BM_GETSTATE:
        return static_cast<LRESULT>(s->check | (s->pushed ? BST_PUSHED : 0) |
                                    (s->focus ? BST_FOCUS : 0));
    case BM_SETSTATE:
        SetPushed(h, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        LONG_PTR st = GetWindowLong(h, GWL_STYLE);
        // Only the type bits are replaced; WS_GROUP, WS_TABSTOP, BS_LEFTTEXT and the rest stay.
        SetWindowLong(h, GWL_STYLE, (st & ~0x0FL) | static_cast<LONG_PTR>(wParam & 0x0F));
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, FALSE);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (type == BS_GROUPBOX) return 0;
        // For these types the second press is reported and starts no tracking, so the button-up
        // after it is ignored. For the others it is an ordinary press, and two quick clicks toggle
        // an auto check box twice.
        if (msg == WM_LBUTTONDBLCLK &&
            (IsRadio(type) || type == BS_OWNERDRAW || type == BS_USERBUTTON)) {
            Notify(h, BN_DOUBLECLICKED);
            return 0;
        }
        SetCapture(h);
        if (GetFocus() != h) SetFocus(h);
        // SetFocus runs other handlers, which may destroy the button, so the window is tested and
        // its state fetched afresh before use.
        if (!IsWindow(h)) return 0;
        s = StateOf(h);
        s->tracking = true;
        SetPushed(h, true);
        return 0;
    case WM_MOUSEMOVE:
        // Dragging off the button raises it and dragging back presses it again; releasing outside
        // gives no click.
        if (s->tracking) SetPushed(h, Inside(h, lParam));
        return 0;
    case WM_LBUTTONUP:
        if (!s->tracking) return 0;
        // Cleared before the capture goes, so a message handled during ReleaseCapture finds the
        // press already over.
        s->tracking = false;
        ReleaseCapture();
        if (Inside(h, lParam) && s->pushed)
            Click(h);
        else
            SetPushed(h, false);
        return 0;
    case WM_CANCELMODE:
        if (s->tracking) {
            s->tracking = false;
            ReleaseCapture();
            SetPushed(h, false);
        }
        return 0;
    case WM_KEYDOWN:
        // Space does nothing while the mouse holds the button, so one press cannot end in two
        // clicks.
        if (wParam == VK_SPACE && type != BS_GROUPBOX && !s->tracking) {
            s->spaceDown = true;
            SetPushed(h, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            if (s->pushed) Click(h);
        }
        return 0;
    case WM_CHAR:
        return 0;
    case WM_SETFOCUS:
        s->focus = true;
        Redraw(h, ODA_FOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        if (s->spaceDown) {
            s->spaceDown = false;
            SetPushed(h, false);
        }
        if (s->tracking) {
            s->tracking = false;
            ReleaseCapture();
            SetPushed(h, false);
        }
        if (IsWindow(h)) Redraw(h, ODA_FOCUS);
        return 0;
    case WM_ENABLE:
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_SETTEXT: {
        // The new text must be stored first, as painting reads it back from the window.
        LRESULT r = DefWindowProc(h, msg, wParam, lParam);
        InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case WM_SETFONT:
        // The handle is only kept, never deleted here, so the font must outlive its use by the
        // button.
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        Paint(h, hdc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        // The state goes with the last message of the window; s must not be used after this.
        Buttons().Drop(h);
        return DefWindowProc(h, msg, wParam, lParam);
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

} // namespace tq::controls
