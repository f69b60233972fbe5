// Placement: rectangles, visible regions, SetWindowPos, ShowWindow, minimising and maximising.
#include "user/wm.h"

#include <algorithm>
#include <strings.h>

namespace tq::user {

// Walks up the parent chain adding client offsets, since each window's rectangles are held
// relative to its parent's client area. A window with no parent adds nothing and ends the walk, as
// does null. A child client at (10, 20) inside a top-level client at (100, 100) gives (110, 120).
static POINT ClientOrigin(const Window* w) {
    POINT p{0, 0};
    for (const Window* x = w; x && x->parent; x = x->parent) {
        p.x += x->client.left;
        p.y += x->client.top;
    }
    return p;
}

// A window's own rectangle is in its parent's client coordinates, so it is shifted by the parent's
// client origin, not by its own. The window without a parent already holds screen coordinates.
RECT WindowRectOnScreen(const Window* w) {
    if (!w->parent) return w->window;
    POINT o = ClientOrigin(w->parent);
    return RectOffset(w->window, o.x, o.y);
}

RECT ClientRectOnScreen(const Window* w) {
    if (!w->parent) return w->client;
    POINT o = ClientOrigin(w->parent);
    return RECT{w->client.left + o.x, w->client.top + o.y, w->client.right + o.x,
                w->client.bottom + o.y};
}

// The visible flag alone is not enough: a hidden ancestor hides the window, and so does an
// ancestor that is an icon. The window's own minimised state does not count, because the icon
// itself can be seen. The test on x->parent leaves the root of the tree out of the icon rule.
bool IsReallyVisible(const Window* w) {
    for (const Window* x = w; x; x = x->parent) {
        if (!x->Visible()) return false;
        if (x != w && x->parent && x->Minimized()) return false;
    }
    return true;
}

// A group box is only a frame around its siblings: it clips none of them, wherever it lies in
// the z-order (dialog templates list a group box before the controls inside it).
static bool IsGroupBox(const Window* w) {
    return w->cls && w->cls->system && (w->style & 0x0F) == BS_GROUPBOX &&
           strcasecmp(w->cls->name.c_str(), "BUTTON") == 0;
}

// Computes in screen coordinates which part of the window can be seen. It starts from the full
// rectangle, then at each level up cuts it to the parent's client area and removes the siblings in
// front. The result is empty for a window that is not really visible. With clipChildren the
// visible children are removed as well, group boxes included.
Region VisibleRegion(const Window* w, bool clientOnly, bool clipChildren) {
    Region reg;
    if (!IsReallyVisible(w)) return reg;
    reg = Region(clientOnly ? ClientRectOnScreen(w) : WindowRectOnScreen(w));
    // Siblings above always clip (our choice: children never draw over each other).
    for (const Window* x = w; x->parent; x = x->parent) {
        const Window* p = x->parent;
        reg.Intersect(ClientRectOnScreen(p));
        // The child list runs from front to back, so the siblings met before x lie above it and
        // the loop can stop at x.
        for (const Window* s : p->children) {
            if (s == x) break;
            if (s->Visible() && !IsGroupBox(s)) reg.Subtract(WindowRectOnScreen(s));
        }
        if (reg.Empty()) return reg;
    }
    // An icon shows none of its children, so they must not cut holes in it.
    if (clipChildren && !w->Minimized())
        for (const Window* c : w->children)
            if (c->Visible()) reg.Subtract(WindowRectOnScreen(c));
    return reg;
}

// The first match wins, so a thick frame takes precedence over a dialog frame, and that over a
// plain border. The x metric serves for both axes.
static int FrameSize(DWORD style, DWORD exStyle) {
    if (HasThickFrame(style)) return GetSystemMetrics(SM_CXFRAME);
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// Fills in the defaults first and then sends WM_GETMINMAXINFO, so the handler can overwrite any of
// them in place. The handler may also destroy the window, so a caller has to look the handle up
// again afterwards, as Maximize does.
void GetMinMaxInfo(Window* w, MINMAXINFO* mm) {
    UserState& u = UserModuleState();
    int f = FrameSize(w->style, w->exStyle);
    int width = u.screenWidth, height = u.screenHeight;
    // A child is maximised to its parent's client area, other windows to the screen.
    if (w->IsChild() && w->parent) {
        width = w->parent->client.right - w->parent->client.left;
        height = w->parent->client.bottom - w->parent->client.top;
    }
    *mm = MINMAXINFO{};
    // The frame is pushed outside the visible area: with a 640 by 480 screen and a frame of 4, the
    // size is 648 by 488 at (-4, -4).
    mm->ptMaxSize = POINT{width + 2 * f, height + 2 * f};
    mm->ptMaxPosition = POINT{-f, -f};
    mm->ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    mm->ptMaxTrackSize = POINT{u.screenWidth + 2 * f, u.screenHeight + 2 * f};
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(mm));
}

// Gives the rectangle for a window's icon. A slot found once is kept in iconPos, so the window
// returns to the same place the next time it is minimised; a negative x means that no place has
// been chosen yet.
static RECT IconSlot(Window* w) {
    UserState& u = UserModuleState();
    int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    int spacing = GetSystemMetrics(SM_CXICONSPACING);
    if (w->iconPos.x >= 0)
        return RECT{w->iconPos.x, w->iconPos.y, w->iconPos.x + cx, w->iconPos.y + cy};
    int y = u.screenHeight - GetSystemMetrics(SM_CYICONSPACING) +
            (GetSystemMetrics(SM_CYICONSPACING) - cy) / 4;
    // The first free slot along the bottom of the screen, as Windows arranges icons.
    for (int slot = 0; slot < 64; ++slot) {
        // Centres the icon in its slot: with a spacing of 75 and an icon 32 wide, slot 0 starts at
        // 21 and slot 2 at 171.
        int x = slot * spacing + (spacing - cx) / 2;
        bool taken = false;
        // A slot is taken only if another icon stands exactly on its corner, so an icon that lies
        // elsewhere does not reserve one.
        for (Window* t : DesktopWindow()->children)
            if (t != w && t->Minimized() && t->window.left == x && t->window.top == y) taken = true;
        if (!taken) {
            w->iconPos = POINT{x, y};
            return RECT{x, y, x + cx, y + cy};
        }
    }
    // With all 64 slots taken the icon goes to the left edge, and iconPos stays unset so that a
    // later call searches again.
    return RECT{0, y, cx, y + cy};
}

// The one path by which this code moves, sizes, reorders, shows and hides windows. Messages sent
// on the way can destroy the window, so the pointer is fetched again from the handle after them.
// Before the new state is complete such a loss returns false; after it, true, since the change did
// take place. Null and the desktop are refused.
static bool SetPos(Window* w, HWND after, int x, int y, int cx, int cy, UINT flags) {
    UserState& u = UserModuleState();
    if (!w || w == u.desktop) return false;
    HWND h = w->hwnd;
    WINDOWPOS wp{h, after, x, y, cx, cy, flags};
    // WM_WINDOWPOSCHANGING is left out when the flags ask for no move, size, reorder, show, hide
    // or frame change.
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_HIDEWINDOW |
                  SWP_FRAMECHANGED)) != (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER)) {
        Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = GetWindowPtr(h))) return false;
    }
    // The handler may have edited the structure, so the flags are taken back from it here, and the
    // position and size below.
    flags = wp.flags;
    // The old rectangles and visible region must be recorded before anything changes; the repaint
    // further down is worked out from the difference.
    RECT oldWindow = w->window, oldClient = w->client;
    RECT oldClientScreen = ClientRectOnScreen(w);
    bool wasVisible = IsReallyVisible(w);
    Region oldVis = wasVisible ? VisibleRegion(w, false, false) : Region();
    // An icon's title is drawn on the desktop: it goes with any change to the icon.
    if (wasVisible && w->Minimized() && !w->IsChild())
        UserModuleState().desktopDirty.Union(IconTitleRect(w));

    RECT nw = w->window;
    if (!(flags & SWP_NOMOVE)) nw = RectOffset(nw, wp.x - nw.left, wp.y - nw.top);
    if (!(flags & SWP_NOSIZE)) {
        // A negative size becomes 0, so the rectangle never turns inside out.
        nw.right = nw.left + std::max(0, wp.cx);
        nw.bottom = nw.top + std::max(0, wp.cy);
    }
    bool moved = nw.left != oldWindow.left || nw.top != oldWindow.top;
    bool sized = (nw.right - nw.left) != (oldWindow.right - oldWindow.left) ||
                 (nw.bottom - nw.top) != (oldWindow.bottom - oldWindow.top);
    if (moved || sized || (flags & SWP_FRAMECHANGED)) {
        w->window = nw;
        NCCALCSIZE_PARAMS p{};
        // On entry rgrc[0] is the new window rectangle; the handler replaces it with the client
        // rectangle, which is read back below. Both are relative to the parent. SWP_FRAMECHANGED
        // forces this step even when the window keeps its place and size, because a style change
        // can alter the client area alone.
        p.rgrc[0] = nw;
        p.rgrc[1] = oldWindow;
        p.rgrc[2] = oldClient;
        p.lppos = &wp;
        Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
        if (!(w = GetWindowPtr(h))) return false;
        w->client = p.rgrc[0];
    }
    bool zChanged = false;
    if (!(flags & SWP_NOZORDER) && w->parent) {
        auto& list = w->parent->children;
        // A copy of the whole order, compared afterwards. It shows whether the relinking changed
        // anything, including moves that FixOwnedZOrder made to other windows.
        auto before = list;
        UnlinkWindow(w);
        LinkWindow(w, w->parent, after);
        if (!w->IsChild() && !(flags & SWP_NOOWNERZORDER)) FixOwnedZOrder();
        zChanged = before != list;
    }
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    // Hiding is applied after showing, so it wins if both flags are set.
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    bool nowVisible = IsReallyVisible(w);

    // Hiding repaints what lay behind the window even under SWP_NOREDRAW, or its image would stay
    // on the screen.
    if (!(flags & SWP_NOREDRAW) || (flags & SWP_HIDEWINDOW)) {
        Region newVis = nowVisible ? VisibleRegion(w, false, false) : Region();
        // What was visible before and no longer is belongs to the windows behind. A window moved
        // 30 pixels to the right over a bare desktop exposes a strip 30 wide at its old left edge.
        Region exposed = oldVis;
        exposed.Subtract(newVis);
        if (!exposed.Empty()) InvalidateScreen(exposed);
        if (nowVisible) {
            // Compares the client area's offset inside the frame. If that shifts, the old client
            // pixels are in the wrong place although the window has not moved.
            bool clientMoved = w->client.left - w->window.left != oldClient.left - oldWindow.left ||
                               w->client.top - w->window.top != oldClient.top - oldWindow.top;
            UINT clsStyle = w->cls->wc.style;
            // No pixels are copied here, so a moved window is repainted whole. A mere change of
            // size does so only if the class asks for it with CS_HREDRAW or CS_VREDRAW and that
            // dimension really changed.
            bool redrawAll = !wasVisible || moved || clientMoved ||
                             (sized && (clsStyle & (CS_HREDRAW | CS_VREDRAW)) &&
                              (((clsStyle & CS_HREDRAW) &&
                                (nw.right - nw.left) != (oldWindow.right - oldWindow.left)) ||
                               ((clsStyle & CS_VREDRAW) &&
                                (nw.bottom - nw.top) != (oldWindow.bottom - oldWindow.top))));
            if (redrawAll) {
                InvalidateWhole(w);
            } else {
                if (sized || (flags & SWP_FRAMECHANGED)) {
                    w->ncDirty = true;
                    // Only the part of the client area that is new needs painting.
                    Region grown(ClientRectOnScreen(w));
                    // Both areas are in screen coordinates. A client area that grows from 200 to
                    // 250 wide leaves a strip 50 wide on the right to paint, and one that shrinks
                    // leaves nothing.
                    grown.Subtract(oldClientScreen);
                    if (!grown.Empty()) InvalidateTree(w, grown);
                }
                // A window raised in the order needs painting only where others had covered it.
                if (zChanged) {
                    Region uncovered = newVis;
                    uncovered.Subtract(oldVis);
                    if (!uncovered.Empty()) InvalidateTree(w, uncovered);
                }
            }
        }
    }

    // A hidden child gives the focus to its parent.
    if (w->IsChild() && wasVisible && !nowVisible && u.focus &&
        (u.focus == h || IsChild(h, u.focus)) && w->parent)
        SetFocus(w->parent->hwnd);
    if (!(w = GetWindowPtr(h))) return true;
    // Activation.
    if (!w->IsChild()) {
        // Hiding the active window hands activation on. Otherwise a visible window is activated
        // when it is being shown or reordered, unless SWP_NOACTIVATE is set; a plain move does not
        // activate it.
        if (!nowVisible && wasVisible && u.active == h)
            ActivateOther(w);
        else if (nowVisible && !(flags & SWP_NOACTIVATE) &&
                 ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOZORDER)))
            ActivateWindow(w, WA_ACTIVE);
    }
    if (!(w = GetWindowPtr(h))) return true;

    bool clientMovedOnParent = w->client.left != oldClient.left || w->client.top != oldClient.top;
    bool clientSized = (w->client.right - w->client.left) != (oldClient.right - oldClient.left) ||
                       (w->client.bottom - w->client.top) != (oldClient.bottom - oldClient.top);
    // The flags now report what happened, not what was asked. If a frame change narrows the client
    // area from 200 to 184, SWP_NOSIZE is cleared although the window kept its size, so the
    // handler learns of the new client size.
    wp.flags = flags | SWP_NOMOVE | SWP_NOSIZE;
    if (clientMovedOnParent || moved) wp.flags &= ~SWP_NOMOVE;
    if (clientSized || sized) wp.flags &= ~SWP_NOSIZE;
    wp.x = w->window.left;
    wp.y = w->window.top;
    wp.cx = w->window.right - w->window.left;
    wp.cy = w->window.bottom - w->window.top;
    Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    return true;
}

// To be called after a change to style bits that affect the frame: it has the client area computed
// again without moving, reordering or activating the window. The messages it sends may destroy the
// window.
void RecalcFrame(Window* w) {
    SetPos(w, nullptr, 0, 0, 0, 0,
           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Records the rectangle only in the normal state. Minimising a maximised window therefore keeps
// the rectangle from before it was maximised.
static void SaveNormal(Window* w) {
    if (!w->Minimized() && !w->Maximized()) {
        w->normalRect = w->window;
        w->hasNormalRect = true;
    }
}

// Owned windows go out of sight while their owner is an icon, and come back with it.
static void ShowOwnedPopups(Window* owner, bool show) {
    // Handles are collected first, because the messages and SetPos can reorder the child list or
    // destroy windows during the walk.
    std::vector<HWND> owned;
    for (Window* t : DesktopWindow()->children)
        if (t->owner == owner && (show ? t->hiddenWithOwner : t->Visible()))
            owned.push_back(t->hwnd);
    for (HWND o : owned) {
        Window* t = GetWindowPtr(o);
        if (!t) continue;
        t->hiddenWithOwner = !show;
        Send(t, WM_SHOWWINDOW, show, show ? 3 : 1); // SW_PARENTOPENING, SW_PARENTCLOSING
        if ((t = GetWindowPtr(o)))
            SetPos(t, nullptr, 0, 0, 0, 0,
                   (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOMOVE | SWP_NOSIZE |
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Turns the window into an icon, or only shows it if it is one already. Popups are hidden first,
// while the owner still has its normal state.
static void Minimize(Window* w, bool activate) {
    HWND h = w->hwnd;
    if (!w->IsChild() && !w->Minimized()) {
        ShowOwnedPopups(w, false);
        if (!(w = GetWindowPtr(h))) return;
    }
    if (!w->Minimized()) {
        // This must come before the style change, since SaveNormal ignores a window already marked
        // as an icon. Clearing WS_MAXIMIZE means that a later Restore goes to the normal size.
        SaveNormal(w);
        w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
        RECT r = IconSlot(w);
        UserState& u = UserModuleState();
        bool wasActive = u.active == h;
        SetPos(w, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
        if (!(w = GetWindowPtr(h))) return;
        // An icon and the children hidden with it must not keep the keyboard focus.
        if (u.focus && (u.focus == h || IsChild(h, u.focus))) SetFocus(nullptr);
        // Without activation an icon that was the active window passes that role on.
        if (!activate && wasActive) ActivateOther(w);
    } else {
        SetPos(w, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    if (activate && (w = GetWindowPtr(h)) && !w->IsChild()) ActivateWindow(w, WA_ACTIVE);
}

static void Maximize(Window* w) {
    HWND h = w->hwnd;
    // The normal rectangle is saved before the style says maximised; for a window already
    // maximised or minimised the earlier one is kept.
    SaveNormal(w);
    w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    MINMAXINFO mm;
    // The style is already set here, so a WM_GETMINMAXINFO handler sees the window as maximised.
    GetMinMaxInfo(w, &mm);
    if (!(w = GetWindowPtr(h))) return;
    SetPos(w, HWND_TOP, mm.ptMaxPosition.x, mm.ptMaxPosition.y, mm.ptMaxSize.x, mm.ptMaxSize.y,
           SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

// Goes back to the normal rectangle from either state, or keeps the current one if none was saved.
static void Restore(Window* w, bool activate) {
    HWND h = w->hwnd;
    bool wasMinimized = w->Minimized();
    // The title's area has to be marked while the window still counts as an icon. SetPos makes the
    // same check, but by then the style bit is gone.
    if (wasMinimized && !w->IsChild() && IsReallyVisible(w))
        UserModuleState().desktopDirty.Union(IconTitleRect(w));
    RECT r = w->hasNormalRect ? w->normalRect : w->window;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    SetPos(w, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
           SWP_FRAMECHANGED | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
    // The popups return after their owner, and only if it had been an icon, because maximising
    // does not hide them.
    if (wasMinimized && (w = GetWindowPtr(h)) && !w->IsChild()) ShowOwnedPopups(w, true);
}

} // namespace tq::user

using namespace tq::user;

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    return SetPos(GetWindowPtr(hwnd), after, x, y, cx, cy, flags);
}

// Leaves the z-order and the activation alone.
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
    return SetPos(GetWindowPtr(hwnd), nullptr, x, y, cx, cy,
                  SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// SWP_NOACTIVATE is not set, so a visible top-level window also becomes active.
BOOL BringWindowToTop(HWND hwnd) {
    return SetPos(GetWindowPtr(hwnd), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window's own visible flag was set before the call, not whether the call
// succeeded. A hidden parent does not alter that answer, unlike in IsWindowVisible.
BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || w == UserModuleState().desktop) return FALSE;
    BOOL wasVisible = w->Visible();
    bool child = w->IsChild();
    UINT noActivate = child ? SWP_NOACTIVATE : 0;
    // WM_SHOWWINDOW goes out before the change, and only when the flag will really change.
    if (cmd != SW_HIDE && !wasVisible) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = GetWindowPtr(hwnd))) return wasVisible;
    }
    switch (cmd) {
    case SW_HIDE:
        // Hiding a hidden window ends here, with no messages sent.
        if (!wasVisible) return FALSE;
        Send(w, WM_SHOWWINDOW, FALSE, 0);
        if (!(w = GetWindowPtr(hwnd))) return wasVisible;
        SetPos(w, nullptr, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOWMINIMIZED:
        Minimize(w, !child);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        Minimize(w, false);
        break;
    case SW_SHOWMAXIMIZED:
        Maximize(w);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
        // SW_SHOWNORMAL raises the window to the top, a child included, while SW_SHOWNOACTIVATE
        // leaves the order as it is.
        if (w->Minimized() || w->Maximized())
            Restore(w, cmd != SW_SHOWNOACTIVATE && !child);
        else
            SetPos(w, HWND_TOP, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE |
                       (cmd == SW_SHOWNOACTIVATE ? SWP_NOACTIVATE | SWP_NOZORDER : noActivate));
        break;
    case SW_SHOWNA:
        SetPos(w, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOW:
    // Unknown commands are treated as SW_SHOW, which does not reorder a child among its siblings.
    default:
        SetPos(w, HWND_TOP, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | noActivate | (child ? SWP_NOZORDER : 0));
        break;
    }
    return wasVisible;
}

// The result is relative to the client area itself, so left and top are always 0.
BOOL GetClientRect(HWND hwnd, LPRECT r) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !r) return FALSE;
    *r = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT r) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !r) return FALSE;
    *r = WindowRectOnScreen(w);
    return TRUE;
}

void ClientToScreen(HWND hwnd, LPPOINT p) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !p) return;
    RECT c = ClientRectOnScreen(w);
    p->x += c.left;
    p->y += c.top;
}

void ScreenToClient(HWND hwnd, LPPOINT p) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !p) return;
    RECT c = ClientRectOnScreen(w);
    p->x -= c.left;
    p->y -= c.top;
}

// A handle that yields no window stands for the screen and adds no offset. The shift is computed
// once for all points: from a client origin of (100, 50) to one of (30, 20), each point gains (70,
// 30).
void MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT d{0, 0};
    if (Window* f = GetWindowPtr(from)) {
        RECT c = ClientRectOnScreen(f);
        d.x += c.left;
        d.y += c.top;
    }
    if (Window* t = GetWindowPtr(to)) {
        RECT c = ClientRectOnScreen(t);
        d.x -= c.left;
        d.y -= c.top;
    }
    for (UINT i = 0; i < count; ++i) {
        points[i].x += d.x;
        points[i].y += d.y;
    }
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    return w && IsReallyVisible(w);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    return w && w->Minimized();
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    return w && w->Maximized();
}

// Despite the name the window is not destroyed, only minimised. TRUE means that the handle was
// valid.
BOOL CloseWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    ShowWindow(hwnd, SW_MINIMIZE);
    return TRUE;
}

// Also brings a maximised window back to its normal size, since SW_SHOWNORMAL restores from both
// states.
BOOL OpenIcon(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return TRUE;
}

// Grows a wanted client rectangle to the window rectangle around it. With a frame of 4, a caption
// of 20 and a menu height of 19, {0, 0, 200, 100} becomes {-4, -43, 204, 104}.
BOOL AdjustWindowRectEx(LPRECT r, DWORD style, BOOL menu, DWORD exStyle) {
    if (!r) return FALSE;
    // A temporary window that carries only the styles lets FrameOf do the measuring without a real
    // window.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    // A window that is neither child nor popup is overlapped and has a caption even if the style
    // does not say so.
    if (!(style & (WS_CHILD | WS_POPUP))) probe.style |= WS_CAPTION;
    FrameMetrics f = FrameOf(&probe, r->right - r->left);
    // One menu row is assumed; a menu that wraps onto more rows is not accounted for.
    int menuHeight = menu ? GetSystemMetrics(SM_CYMENU) + 1 : 0;
    r->left -= f.frameX;
    r->right += f.frameX;
    r->top -= f.frameY + f.caption + menuHeight;
    r->bottom += f.frameY;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT r, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(r, style, menu, 0);
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* p) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !p) return FALSE;
    p->length = sizeof(WINDOWPLACEMENT);
    p->flags = 0;
    // Hidden is tested first, so a hidden icon is reported as SW_HIDE.
    p->showCmd = !w->Visible()    ? SW_HIDE
                 : w->Minimized() ? SW_SHOWMINIMIZED
                 : w->Maximized() ? SW_SHOWMAXIMIZED
                                  : SW_SHOWNORMAL;
    p->ptMinPosition = w->iconPos;
    p->ptMaxPosition = POINT{-1, -1};
    // While the window is an icon or maximised, its current rectangle is not the normal one, so
    // the saved one is reported.
    p->rcNormalPosition =
        (w->Minimized() || w->Maximized()) && w->hasNormalRect ? w->normalRect : w->window;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* p) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !p) return FALSE;
    w->normalRect = p->rcNormalPosition;
    w->hasNormalRect = true;
    // An icon or a maximised window does not move now; the rectangle stored above takes effect
    // when Restore runs.
    if (!w->Minimized() && !w->Maximized()) {
        const RECT& r = p->rcNormalPosition;
        SetPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Works from the handle, because the messages sent by SetPos may have destroyed the window.
    ShowWindow(hwnd, static_cast<int>(p->showCmd));
    return TRUE;
}

// Takes the frontmost visible top-level window at a screen point and then descends through its
// children, front to back. If no window is hit, the desktop is returned.
HWND WindowFromPoint(POINT pt) {
    Window* desktop = DesktopWindow();
    Window* found = nullptr;
    for (Window* t : desktop->children)
        if (t->Visible() && gdi::Region(WindowRectOnScreen(t)).Contains(pt.x, pt.y)) {
            found = t;
            break;
        }
    if (!found) return desktop->hwnd;
    for (bool deeper = true; deeper;) {
        deeper = false;
        // A point on the frame belongs to the window itself, and an icon's children cannot be hit.
        if (!gdi::Region(ClientRectOnScreen(found)).Contains(pt.x, pt.y) || found->Minimized())
            break;
        // Disabled children are passed over, so the point goes to what lies behind them or to the
        // parent. A disabled top-level window is still found.
        for (Window* c : found->children)
            if (c->Visible() && !(c->style & WS_DISABLED) &&
                gdi::Region(WindowRectOnScreen(c)).Contains(pt.x, pt.y)) {
                found = c;
                deeper = true;
                break;
            }
    }
    return found->hwnd;
}

// The point is in the parent's client coordinates, the same as the children's rectangles, so no
// conversion is needed. Only direct children are searched, and hidden or disabled ones count. A
// point outside the client area gives null, and one on no child gives the parent.
HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    Window* p = GetWindowPtr(parent);
    if (!p) return nullptr;
    RECT c{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    if (!gdi::Region(c).Contains(pt.x, pt.y)) return nullptr;
    for (Window* ch : p->children)
        if (gdi::Region(ch->window).Contains(pt.x, pt.y)) return ch->hwnd;
    return parent;
}
