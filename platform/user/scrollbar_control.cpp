// The SCROLLBAR control: a horizontal or vertical bar that reports to its parent with
// WM_HSCROLL/WM_VSCROLL, as a window's own bars do; SetScrollPos and friends take SB_CTL.
#include "user/controls_internal.h"

namespace tq::controls {

// Runs the scroll bar control's window procedure. Mouse presses go to the shared tracking loop and
// keys become scroll codes sent to the parent, while painting draws from the range and position in
// the window record. That state lives in the record's vscroll field for both orientations; the
// SBS_VERT style bit decides which message and which drawing are used. The procedure does not move
// the thumb on a key itself: it reports the request and leaves the position alone.
LRESULT CALLBACK ScrollBarCtlProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::GetWindowPtr(h);
    if (!w) return 0;
    bool vertical = (w->style & SBS_VERT) != 0;
    switch (msg) {
    case WM_CREATE:
        // A scroll bar control starts with the range 0 to 0.
        w->vscroll = user::ScrollBarState{};
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        RECT r;
        GetClientRect(h, &r);
        // The signed casts keep points left of or above the client area negative: a low word of
        // 0xFFFF becomes -1, not 65535.
        POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        ClientToScreen(h, &p); // the tracking loop works in screen coordinates
        HWND parent = NotifyTarget(h);
        user::TrackScrollBar(parent ? parent : h, h, h, false, r, vertical, &w->vscroll, p);
        return 0;
    }
    case WM_KEYDOWN: {
        HWND parent = NotifyTarget(h);
        if (!parent) return 0;
        int code = -1;
        switch (wParam) {
        case VK_UP:
        case VK_LEFT:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        }
        if (code < 0) return 0;
        UINT m = vertical ? WM_VSCROLL : WM_HSCROLL;
        // The control's handle in the high word tells the parent which bar is speaking.
        SendMessage(parent, m, static_cast<WPARAM>(code), MAKELPARAM(0, HandleValue(h)));
        // The parent's handler may destroy the control or itself, so both are looked up again
        // before the closing message.
        if (IsWindow(h) && IsWindow(parent))
            SendMessage(parent, m, SB_ENDSCROLL, MAKELPARAM(0, HandleValue(h)));
        return 0;
    }
    case WM_ENABLE:
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        CtlColor(h, hdc, CTLCOLOR_SCROLLBAR);
        user::DrawScrollBar(hdc, r, vertical, w->vscroll, IsWindowEnabled(h) != 0, -1);
        EndPaint(h, &ps);
        return 0;
    }
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

} // namespace tq::controls
