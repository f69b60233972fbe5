// The STATIC class: text (left, centred, right, no word wrap, simple), icons, filled
// rectangles and frames.
#include "user/controls_internal.h"

namespace tq::controls {
namespace {

// Paints static controls and keeps the font and icon for them in a per-window map beside the
// window record. StaticProc fetches that state on entry, changes it on the font and icon messages,
// and hands WM_PAINT to Paint, which picks a drawing by the low four style bits. Both handles are
// borrowed: nothing here deletes them. The entry lives until WM_NCDESTROY, the last message a
// window gets.
struct StaticState {
    HFONT font = nullptr;
    HICON icon = nullptr;
};

// The map is built on first use, so it does not depend on the start-up order of other globals.
StateMap<StaticState>& Statics() {
    static StateMap<StaticState> map;
    return map;
}

// Makes the entry on demand, because messages such as WM_NCCREATE reach the procedure before
// WM_CREATE.
StaticState* StateOf(HWND h) {
    StaticState* s = Statics().Get(h);
    return s ? s : Statics().Make(h);
}

// Draws the whole control into hdc. The font is selected before the switch and the old one put
// back after it, so cases leave with break, not return.
void Paint(HWND h, HDC hdc) {
    StaticState* s = StateOf(h);
    DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    DWORD type = style & 0x0F;
    RECT rc;
    GetClientRect(h, &rc);
    HGDIOBJ oldFont = SelectObject(hdc, FontOr(s->font));
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
        int color = type == SS_BLACKRECT  ? COLOR_WINDOWFRAME
                    : type == SS_GRAYRECT ? COLOR_BACKGROUND
                                          : COLOR_WINDOW;
        user::FillSolid(hdc, rc, GetSysColor(color));
        break;
    }
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
        int color = type == SS_BLACKFRAME  ? COLOR_WINDOWFRAME
                    : type == SS_GRAYFRAME ? COLOR_BACKGROUND
                                           : COLOR_WINDOW;
        // This brush is made for one paint and deleted below, unlike the brush CtlColor returns,
        // which is not deleted here.
        HBRUSH b = CreateSolidBrush(GetSysColor(color));
        FrameRect(hdc, &rc, b);
        DeleteObject(b);
        break;
    }
    case SS_ICON: {
        HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_STATIC);
        FillRect(hdc, &rc, bk);
        if (s->icon) DrawIcon(hdc, 0, 0, s->icon);
        break;
    }
    case SS_USERITEM:
        break;
    default: {
        HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_STATIC);
        // SS_SIMPLE skips the fill and relies on the opaque background mode set below, so just the
        // cells behind its text are painted.
        if (type != SS_SIMPLE) FillRect(hdc, &rc, bk);
        char text[1024];
        int n = GetWindowText(h, text, sizeof text);
        UINT fmt = DT_EXPANDTABS;
        if (style & SS_NOPREFIX) fmt |= DT_NOPREFIX;
        if (type == SS_CENTER)
            fmt |= DT_CENTER | DT_WORDBREAK;
        else if (type == SS_RIGHT)
            fmt |= DT_RIGHT | DT_WORDBREAK;
        else if (type == SS_LEFT)
            fmt |= DT_LEFT | DT_WORDBREAK;
        else
            fmt |= DT_LEFT | DT_SINGLELINE; // SS_LEFTNOWORDWRAP, SS_SIMPLE
        // This has to follow CtlColor, where a text colour may already have been set; the grey of
        // a disabled control must win.
        if (!IsWindowEnabled(h)) SetTextColor(hdc, GrayText());
        if (type == SS_SIMPLE)
            SetBkMode(hdc, OPAQUE);
        else
            SetBkMode(hdc, TRANSPARENT);
        DrawText(hdc, text, n, &rc, fmt);
        break;
    }
    }
    SelectObject(hdc, oldFont);
}

} // namespace

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    StaticState* s = StateOf(h);
    DWORD type = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & 0x0F;
    switch (msg) {
    case WM_CREATE:
        if (type == SS_ICON) {
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            if (cs && cs->lpszName && *cs->lpszName) {
                HINSTANCE inst = reinterpret_cast<HINSTANCE>(GetWindowLong(h, GWL_HINSTANCE));
                s->icon = LoadIcon(inst, cs->lpszName);
                // The control takes the icon's size.
                if (s->icon)
                    SetWindowPos(h, nullptr, 0, 0, 32, 32,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Mouse hits fall through to what lies beneath, so a label does not take clicks.
        return HTTRANSPARENT;
    // The previous icon goes back to the caller, who may then free it; the control does not.
    case STM_SETICON: {
        HICON old = s->icon;
        s->icon = reinterpret_cast<HICON>(wParam);
        InvalidateRect(h, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(s->icon);
    case WM_SETTEXT: {
        // An icon control has no text to show, so the new title is reported as accepted without
        // being stored or redrawn.
        if (type == SS_ICON) return TRUE;
        LRESULT r = DefWindowProc(h, msg, wParam, lParam);
        InvalidateRect(h, nullptr, TRUE);
        return r;
    }
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam is the sender's redraw flag; a dialog setting many fonts can pass
        // 0 and paint once later.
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
        // The state fetched on entry must not be used after this.
        Statics().Drop(h);
        return DefWindowProc(h, msg, wParam, lParam);
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

} // namespace tq::controls
