// The moving and sizing loop of the window manager: a tracking frame drawn on the screen while
// the mouse (or the arrow keys) move, the window placed once on release; Esc cancels.
#include "user/wm.h"

#include <algorithm>

namespace tq::user {

// Runs modally: the call returns only once the button is released, Enter or Esc is pressed, or the
// window is gone. The window itself stays put during the drag; only the frame rectangle changes,
// and one SetWindowPos at the end applies it. A maximized window can be neither moved nor sized, a
// minimized one only moved.
void MoveSizeLoop(Window* w, UINT command, POINT start) {
    HWND h = w->hwnd;
    // The low four bits carry the edge number, so they are masked off before the comparison.
    bool moving = (command & 0xFFF0) == SC_MOVE;
    if (moving && w->Maximized()) return;
    if (!moving && (w->Minimized() || w->Maximized() || !HasThickFrame(w->style))) return;
    // Which edges follow the mouse when sizing (SC_SIZE + 1..8: left, right, top, top-left,
    // top-right, bottom, bottom-left, bottom-right); the keyboard's SC_SIZE takes bottom-right.
    UINT edge = command & 0x000F;
    if (!moving && edge == 0) edge = 8;
    bool left = edge == 1 || edge == 4 || edge == 7;
    bool right = edge == 2 || edge == 5 || edge == 8;
    bool top = edge == 3 || edge == 4 || edge == 5;
    bool bottom = edge == 6 || edge == 7 || edge == 8;
    UserState& u = UserModuleState();
    // A start of (0,0) counts as not given, and the cursor position stands in.
    if (start.x == 0 && start.y == 0) start = u.cursorPos;

    MINMAXINFO mm;
    GetMinMaxInfo(w, &mm);
    // The lookup by handle is repeated because w would dangle if the window went away during the
    // call above.
    if (!(w = GetWindowPtr(h))) return;
    const RECT orig = WindowRectOnScreen(w);
    RECT rect = orig;
    int thickness = moving ? std::max(1, FrameOf(w, orig.right - orig.left).frameX - 1) : 3;
    if (w->Minimized()) thickness = 1;
    bool shown = false;
    POINT pointer = start;
    bool accept = false;

    // Works from orig and start, not from the last frame, so clamping never accumulates error.
    // With orig.left 100, orig.right 300 and a minimum width of 120, dragging the left edge by
    // +100 gives 200, clamped to 180.
    auto place = [&](POINT p) {
        int dx = p.x - start.x, dy = p.y - start.y;
        RECT r = orig;
        if (moving) {
            r = RectOffset(orig, dx, dy);
        } else {
            if (left)
                r.left = std::clamp<int>(orig.left + dx, orig.right - mm.ptMaxTrackSize.x,
                                         orig.right - mm.ptMinTrackSize.x);
            if (right)
                r.right = std::clamp<int>(orig.right + dx, orig.left + mm.ptMinTrackSize.x,
                                          orig.left + mm.ptMaxTrackSize.x);
            if (top)
                r.top = std::clamp<int>(orig.top + dy, orig.bottom - mm.ptMaxTrackSize.y,
                                        orig.bottom - mm.ptMinTrackSize.y);
            if (bottom)
                r.bottom = std::clamp<int>(orig.bottom + dy, orig.top + mm.ptMinTrackSize.y,
                                           orig.top + mm.ptMaxTrackSize.y);
        }
        // Until a frame has been shown, even an unchanged rectangle is drawn.
        if (r.left == rect.left && r.top == rect.top && r.right == rect.right &&
            r.bottom == rect.bottom && shown)
            return;
        // Drawing the same frame a second time removes it, so each draw must be paired using the
        // same rect and thickness.
        if (shown) DrawTrackFrame(rect, thickness);
        rect = r;
        DrawTrackFrame(rect, thickness);
        shown = true;
    };

    SetCapture(h);
    tq::NotifyModalLoopStart(h, tq::ModalKind::MoveSize);
    for (;;) {
        MSG m;
        // The range also spans WM_TIMER, which the last branch dispatches, but not WM_PAINT, which
        // stays pending during the loop.
        if (!GetMessage(&m, nullptr, WM_KEYFIRST, WM_MOUSELAST)) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        // A handler dispatched in an earlier pass may have destroyed the window.
        if (!IsWindow(h)) break;
        if (m.message == WM_MOUSEMOVE) {
            pointer = m.pt;
            place(pointer);
        } else if (m.message == WM_LBUTTONUP) {
            pointer = m.pt;
            place(pointer);
            accept = true;
            break;
        } else if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            if (m.wParam == VK_ESCAPE) break;
            if (m.wParam == VK_RETURN) {
                accept = true;
                break;
            }
            // Arrow keys move a pretend pointer, continuing from the last mouse position.
            int step = 8;
            if (m.wParam == VK_LEFT)
                pointer.x -= step;
            else if (m.wParam == VK_RIGHT)
                pointer.x += step;
            else if (m.wParam == VK_UP)
                pointer.y -= step;
            else if (m.wParam == VK_DOWN)
                pointer.y += step;
            else
                continue;
            place(pointer);
        } else if (m.message < WM_MOUSEFIRST &&
                   !(m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST)) {
            DispatchMessage(&m);
        }
    }
    if (shown) DrawTrackFrame(rect, thickness);
    ReleaseCapture();
    tq::NotifyModalLoopEnd(h, tq::ModalKind::MoveSize);
    if (!(w = GetWindowPtr(h)) || !accept) return;
    // A click without net movement ends here, so no SetWindowPos is made.
    if (rect.left == orig.left && rect.top == orig.top && rect.right == orig.right &&
        rect.bottom == orig.bottom)
        return;
    // Back to the parent's coordinates for child windows.
    POINT o{0, 0};
    // With the parent's client area at (50,80), a frame at (70,100) becomes (20,20).
    if (w->IsChild()) {
        RECT pc = ClientRectOnScreen(w->parent);
        o = POINT{pc.left, pc.top};
    }
    if (w->Minimized()) w->iconPos = POINT{rect.left - o.x, rect.top - o.y};
    SetWindowPos(h, nullptr, rect.left - o.x, rect.top - o.y, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | (moving ? SWP_NOSIZE : 0));
}

} // namespace tq::user
