// DefWindowProc: what every window does by default, including the window manager's handling of
// its non-client area, the system keys and WM_SYSCOMMAND.
#include "user/wm.h"

#include <algorithm>
#include <cstring>

namespace tq::user {

// Gives windows their default answers to messages and turns mouse presses on the frame into system
// commands. DefWindowProc resolves the handle to a Window and then answers from its state or sends
// a further message. A press outside the client area goes to NcButtonDown, which sends
// WM_SYSCOMMAND; when the window procedure passes that on, SysCommand carries it out. These steps
// are sent messages, so program code can intercept them or destroy the window, which is why
// TrackCaptionBox and several cases look the handle up again before touching the Window.
static POINT PointFromLParam(LPARAM l) {
    return POINT{static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))};
}

static Window* TopOf(Window* w) {
    return TopLevelOf(w);
}

// A press on a caption box: the box shows pressed while the mouse is over it; the command
// runs when the button is released over it.
static bool TrackCaptionBox(Window* w, const RECT& boxInWindow) {
    HWND h = w->hwnd;
    SetCapture(h);
    // The press began on the box, so tracking starts as inside. The flag also holds the state last
    // drawn, so the box is redrawn only when the mouse crosses its edge.
    bool inside = true;
    auto draw = [&](bool pressed) {
        Window* x = GetWindowPtr(h);
        if (!x) return;
        HDC hdc = GetDCEx(x, true, nullptr);
        Draw3dBox(hdc, boxInWindow, pressed);
        // The box is recognised by its own top-left corner: inside the window's current maximize
        // box the arrow argument is 0, otherwise 1. A pressed box draws its arrow one pixel right
        // and down.
        bool max = PointIn(MaxBoxRect(x), POINT{boxInWindow.left, boxInWindow.top});
        DrawArrow(hdc, RectOffset(boxInWindow, pressed ? 1 : 0, pressed ? 1 : 0), max ? 0 : 1,
                  RGB(0, 0, 0));
        ReleaseDC(h, hdc);
    };
    draw(true);
    tq::NotifyModalLoopStart(h, tq::ModalKind::MoveSize);
    for (;;) {
        MSG m;
        // A zero return means WM_QUIT. It is posted again so that the loop outside this one sees
        // it too, and the press counts as released outside, so no command runs.
        if (!GetMessage(&m, nullptr, WM_MOUSEFIRST, WM_MOUSELAST)) {
            PostQuitMessage(static_cast<int>(m.wParam));
            inside = false;
            break;
        }
        Window* x = GetWindowPtr(h);
        if (!x) {
            inside = false;
            break;
        }
        POINT p = m.pt;
        RECT wr = WindowRectOnScreen(x);
        // The box is relative to the window and the mouse position to the screen, so the window's
        // current origin is added on every pass: a box at x 100 in a window at x 40 is tested at
        // 140.
        bool now = PointIn(RectOffset(boxInWindow, wr.left, wr.top), p);
        if (m.message == WM_LBUTTONUP) {
            inside = now;
            break;
        }
        if (now != inside) {
            inside = now;
            draw(inside);
        }
    }
    // Every exit from the loop is a break, so the start notice and the capture taken above are
    // undone on each path, including quit and a destroyed window.
    tq::NotifyModalLoopEnd(h, tq::ModalKind::MoveSize);
    ReleaseCapture();
    // A release over the box leaves it drawn pressed; marking the frame dirty gets it repainted.
    if (Window* x = GetWindowPtr(h)) x->ncDirty = true;
    return inside;
}

static void NcButtonDown(Window* w, WPARAM hit, LPARAM lParam) {
    HWND h = w->hwnd;
    HWND top = TopOf(w)->hwnd;
    switch (hit) {
    case HTCAPTION:
        SendMessage(h, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
        break;
    case HTSYSMENU:
        if (w->style & WS_SYSMENU) SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
        break;
    case HTMENU:
        // The menu bar belongs to the top-level window, so this command goes there, while the
        // other hits address the window that was pressed.
        SendMessage(top, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
        break;
    case HTMINBUTTON:
        if (TrackCaptionBox(w, MinBoxRect(w))) SendMessage(h, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
        break;
    case HTMAXBUTTON:
        if (TrackCaptionBox(w, MaxBoxRect(w)))
            SendMessage(h, WM_SYSCOMMAND, w->Maximized() ? SC_RESTORE : SC_MAXIMIZE, lParam);
        break;
    case HTVSCROLL:
        SendMessage(h, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lParam);
        break;
    case HTHSCROLL:
        SendMessage(h, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lParam);
        break;
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        // The edge travels in the low four bits of the command: HTLEFT gives 1, HTRIGHT 2 and so
        // on up to HTBOTTOMRIGHT, which gives 8.
        SendMessage(h, WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), lParam);
        break;
    case HTGROWBOX:
        // The grow box sizes like the bottom-right corner, whose edge number is also 8.
        SendMessage(h, WM_SYSCOMMAND, SC_SIZE + 8, lParam);
        break;
    }
}

static HCURSOR CursorForHit(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursor(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursor(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
        return LoadCursor(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursor(nullptr, IDC_SIZENESW);
    }
    return LoadCursor(nullptr, IDC_ARROW);
}

void SysCommand(Window* w, WPARAM command, LPARAM lParam) {
    HWND h = w->hwnd;
    // The low four bits carry the hit code or edge, so they are masked off to pick the case:
    // SC_MOVE + HTCAPTION is 0xF012 and becomes 0xF010. Cases that need the detail pass on the
    // unmasked command.
    UINT cmd = static_cast<UINT>(command & 0xFFF0);
    switch (cmd) {
    case SC_CLOSE:
        // The class style blocks every route that ends in SC_CLOSE, such as Alt+F4 and a double
        // click on the system menu box.
        if (!(w->cls->wc.style & CS_NOCLOSE)) SendMessage(h, WM_CLOSE, 0, 0);
        break;
    case SC_MOVE:
    case SC_SIZE:
        MoveSizeLoop(w, static_cast<UINT>(command), PointFromLParam(lParam));
        break;
    case SC_MINIMIZE:
        ShowWindow(h, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(h, SW_SHOWMAXIMIZED);
        break;
    case SC_RESTORE:
        ShowWindow(h, SW_RESTORE);
        break;
    case SC_VSCROLL:
    case SC_HSCROLL: {
        bool vertical = cmd == SC_VSCROLL;
        int bar = vertical ? SB_VERT : SB_HORZ;
        TrackScrollBar(h, nullptr, h, true, ScrollBarRect(w, bar), vertical, ScrollStateOf(w, bar),
                       PointFromLParam(lParam));
        break;
    }
    case SC_NEXTWINDOW: {
        // Alt+Esc: this window goes to the bottom and the next one is activated.
        SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // This window is at the bottom by now, so the first eligible window in the list is taken.
        // The loop stops right after the activation, which may reorder the list being walked.
        for (Window* t : DesktopWindow()->children)
            if (t->hwnd != h && t->Visible() && !(t->style & WS_DISABLED) && !t->Minimized()) {
                SetActiveWindow(t->hwnd);
                break;
            }
        break;
    }
    case SC_MOUSEMENU:
    case SC_KEYMENU:
        // The menu tracker is an optional hook. Without it a mnemonic beeps, while Alt pressed
        // alone arrives with lParam 0 and stays silent.
        if (Menus().track)
            Menus().track(h, static_cast<UINT>(command), lParam);
        else if (cmd == SC_KEYMENU && lParam)
            MessageBeep(0); // no menu to take the mnemonic
        break;
    default:
        break;
    }
}

} // namespace tq::user

using namespace tq::user;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc || !IsWindow(hwnd)) return 0;
    UserState& u = UserModuleState();
    // Counts how deep window procedures are nested: a procedure that calls another through here
    // runs it at depth 2. Nothing after the call touches the window, which may be gone.
    ++u.dispatchDepth;
    LRESULT r = proc(hwnd, msg, wParam, lParam);
    --u.dispatchDepth;
    return r;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // The title and the scroll ranges are set only when the message gets here; a window
        // procedure that keeps WM_NCCREATE to itself has to do without them.
        if (cs && cs->lpszName) w->text = cs->lpszName;
        // Window scroll bars start with the range 0 to 100.
        if (w->style & WS_VSCROLL) w->vscroll = ScrollBarState{0, 100, 0, ESB_ENABLE_BOTH};
        if (w->style & WS_HSCROLL) w->hscroll = ScrollBarState{0, 100, 0, ESB_ENABLE_BOTH};
        return TRUE;
    }
    case WM_NCCALCSIZE:
        // Both forms are answered in place: the window rectangle goes in and the client rectangle
        // comes out. With wParam set it is the first rectangle of NCCALCSIZE_PARAMS, and the other
        // two are left alone.
        if (wParam) {
            auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
            p->rgrc[0] = ClientFromWindow(w, p->rgrc[0]);
        } else {
            auto* r = reinterpret_cast<RECT*>(lParam);
            *r = ClientFromWindow(w, *r);
        }
        return 0;
    case WM_NCHITTEST:
        return NonClientHitTest(
            w, POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
    case WM_NCPAINT:
        PaintNonClient(w);
        return 0;
    case WM_NCACTIVATE:
        // The state is stored even for a window that can't be seen, so its next frame painting
        // shows the right caption.
        w->captionActive = wParam != 0;
        if (IsReallyVisible(w)) PaintNonClient(w);
        return TRUE;
    case WM_NCLBUTTONDOWN:
        NcButtonDown(w, wParam, lParam);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION) {
            // Restoring is tried first, so a maximized window goes back to its normal size on a
            // double click instead of being maximized again.
            if (w->Minimized() || w->Maximized())
                SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
            else if (w->style & WS_MAXIMIZEBOX)
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, lParam);
        } else if (wParam == HTSYSMENU && (w->style & WS_SYSMENU)) {
            SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty BeginPaint and EndPaint pair validates the update region; without it WM_PAINT
        // would keep coming back.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PAINTICON:
    case WM_ICONERASEBKGND:
        return 0;
    case WM_ERASEBKGND: {
        HBRUSH brush = ClassBrush(w->cls->wc.hbrBackground);
        // Zero reports that the background was not erased, which leaves it to the program's
        // painting.
        if (!brush) return 0;
        RECT r;
        HDC hdc = reinterpret_cast<HDC>(wParam);
        GetClipBox(hdc, &r);
        FillRect(hdc, &r, brush);
        return 1;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        w->text = text ? text : "";
        if (HasCaption(w->style) || w->Minimized()) {
            w->ncDirty = true;
            // A minimized window's title is drawn outside its frame, over the desktop, so that
            // area is added to the desktop's dirty region.
            if (w->Minimized()) UserModuleState().desktopDirty.Union(IconTitleRect(w));
        }
        return TRUE;
    }
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0) return 0;
        // wParam counts the terminating null. With a size of 5 the text "Settings" is cut to
        // "Sett", and the return value is 4. The test for 0 above keeps the subtraction from
        // wrapping.
        size_t n = std::min(w->text.size(), static_cast<size_t>(wParam - 1));
        memcpy(buffer, w->text.data(), n);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_SYSCOMMAND:
        SysCommand(w, wParam, lParam);
        return 0;
    case WM_SETCURSOR: {
        if (w->IsChild() && w->parent) {
            // The parent is asked first, so the outermost window can decide for its children. Its
            // procedure may destroy this window, hence the new lookup below.
            if (SendMessage(w->parent->hwnd, WM_SETCURSOR, wParam, lParam)) return TRUE;
            if (!(w = GetWindowPtr(hwnd))) return FALSE;
        }
        // HTERROR is negative, so the low word must be read as signed: 0xFFFE has to become -2 to
        // match.
        LRESULT hit = static_cast<int16_t>(LOWORD(lParam));
        UINT mouse = HIWORD(lParam);
        if (hit == HTERROR) {
            if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN)
                MessageBeep(0);
            return TRUE;
        }
        if (hit == HTCLIENT) {
            if (w->cls->wc.hCursor) {
                SetCursor(w->cls->wc.hCursor);
                return TRUE;
            }
            return FALSE;
        }
        SetCursor(CursorForHit(hit));
        return TRUE;
    }
    case WM_MOUSEACTIVATE:
        if (w->IsChild() && w->parent) {
            LRESULT r = SendMessage(w->parent->hwnd, WM_MOUSEACTIVATE, wParam, lParam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // A minimized window is activated without getting the focus, so its keys arrive as system
        // keys.
        if (LOWORD(wParam) != WA_INACTIVE && !w->Minimized() && !w->IsChild()) SetFocus(hwnd);
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set while Alt is held. System keys also come without it when no
        // window has the focus, and those must not close or switch windows.
        if (wParam == VK_F4 && (lParam & (1 << 29)))
            SendMessage(TopLevelOf(w)->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (wParam == VK_ESCAPE && (lParam & (1 << 29)))
            SendMessage(TopLevelOf(w)->hwnd, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
        return 0;
    case WM_SYSKEYUP: {
        UserState& u = UserModuleState();
        // Only the release of the very key that is pending opens the menu. The mark is cleared
        // before the send, so one press can't open it twice.
        if ((wParam == VK_MENU || wParam == VK_F10) && u.keyMenuPending == wParam) {
            u.keyMenuPending = 0;
            SendMessage(TopLevelOf(w)->hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    }
    case WM_SYSCHAR: {
        Window* top = TopLevelOf(w);
        // Enter restores a minimized window with or without Alt, so this is tested before the Alt
        // bit.
        if (wParam == VK_RETURN && top->Minimized()) {
            SendMessage(top->hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        } else if (lParam & (1 << 29)) {
            SendMessage(top->hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        } else if (wParam != VK_ESCAPE) {
            // A plain key that reached the active window only because nothing has the focus
            // opens no menu.
            MessageBeep(0);
        }
        return 0;
    }
    case WM_CTLCOLOR: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        if (HIWORD(lParam) == CTLCOLOR_SCROLLBAR) {
            SetBkColor(hdc, RGB(255, 255, 255));
            SetTextColor(hdc, RGB(0, 0, 0));
            return reinterpret_cast<LRESULT>(SysColorBrush(COLOR_SCROLLBAR));
        }
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(SysColorBrush(COLOR_WINDOW));
    }
    case WM_WINDOWPOSCHANGING: {
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        if (!(wp->flags & SWP_NOSIZE) && !w->Minimized() && !w->Maximized() &&
            (HasThickFrame(w->style) || !(w->style & (WS_POPUP | WS_CHILD)))) {
            MINMAXINFO mm;
            GetMinMaxInfo(w, &mm);
            // std::clamp needs its lower bound not to exceed the upper one. Should the minimum be
            // 120 and the maximum 100, both bounds become 100 and the maximum wins.
            wp->cx =
                std::clamp<int>(wp->cx, std::min<int>(mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x),
                                mm.ptMaxTrackSize.x);
            wp->cy =
                std::clamp<int>(wp->cy, std::min<int>(mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y),
                                mm.ptMaxTrackSize.y);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        // WM_MOVE and WM_SIZE are derived here, so a procedure that handles this message without
        // passing it on gets neither from this code.
        if (!(wp->flags & SWP_NOMOVE))
            SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
        // The WM_MOVE handler may have destroyed the window, and the size part reads its state.
        if (!(w = GetWindowPtr(hwnd))) return 0;
        if (!(wp->flags & SWP_NOSIZE)) {
            WPARAM type = w->Minimized()   ? SIZE_MINIMIZED
                          : w->Maximized() ? SIZE_MAXIMIZED
                                           : SIZE_RESTORED;
            SendMessage(
                hwnd, WM_SIZE, type,
                MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
        }
        return 0;
    }
    case WM_SETREDRAW:
        // As in Windows, redraw off clears the visible bit without hiding the window.
        if (wParam)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        return 0;
    case WM_CANCELMODE:
        // Only the window that holds the capture may give it up here.
        if (UserModuleState().capture == hwnd) ReleaseCapture();
        return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        // -1 tells the list box that the key was not handled and that it should take its own
        // default action.
        return -1;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(w->cls->wc.hIcon);
    case WM_GETFONT:
        return 0;
    }
    return 0;
}
