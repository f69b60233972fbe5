// Painting: update regions, WM_PAINT and WM_ERASEBKGND, window DCs on the screen surface,
// ScrollWindow, and the composition of what is painted outside the queue.
#include "user/wm.h"

#include "gdi/screen.h"

#include <algorithm>
#include <map>

namespace tq::user {

// DCs that are out, with the window they belong to.
static std::map<HDC, HWND>& OutDCs() {
    // GetDCEx enters each DC it hands out and ReleaseAnyDC takes it out again. This is how a
    // release finds the window without being told.
    static std::map<HDC, HWND> map;
    return map;
}

// The region is taken by value, so the caller's client-coordinate copy stays as it was.
static Region ToScreen(const Window* w, Region r) {
    RECT c = ClientRectOnScreen(w);
    r.Offset(c.left, c.top);
    return r;
}

// Spreads a damaged screen area over a window and its descendants. Each window keeps only its
// visible share: client damage is stored in update, in client coordinates, and damage to the frame
// is just the ncDirty flag, so a frame is always redrawn whole.
void InvalidateTree(Window* w, const Region& screenRegion) {
    if (!w || !IsReallyVisible(w) || screenRegion.Empty()) return;
    Region area = VisibleRegion(w, false, false);
    area.Intersect(screenRegion);
    if (area.Empty()) return;
    if (w == UserModuleState().desktop) {
        // The desktop itself: what no top-level window covers is painted by the composer.
        Region d = area;
        for (Window* t : w->children)
            if (t->Visible()) d.Subtract(WindowRectOnScreen(t));
        UserModuleState().desktopDirty.Union(d);
        // The windows get the full area, not the remainder d, from which they have just been cut
        // out.
        for (Window* t : w->children)
            InvalidateTree(t, area);
        return;
    }
    RECT cs = ClientRectOnScreen(w);
    Region inClient = area;
    inClient.Intersect(cs);
    Region outside = area;
    outside.Subtract(cs);
    if (!outside.Empty() || w->Minimized()) w->ncDirty = true;
    // An icon has no client painting; the ncDirty flag set above is enough to have it redrawn.
    if (w->Minimized()) return;
    if (!inClient.Empty()) {
        Region mine = inClient;
        // With WS_CLIPCHILDREN the parent never paints under its visible children, so their area
        // must not make it dirty.
        if (w->style & WS_CLIPCHILDREN)
            for (Window* c : w->children)
                if (c->Visible()) mine.Subtract(WindowRectOnScreen(c));
        if (!mine.Empty()) {
            mine.Offset(-cs.left, -cs.top);
            w->update.Union(mine);
            w->erase = true;
        }
        // Children are given inClient and not mine, which may already lack exactly the parts they
        // cover.
        for (Window* c : w->children)
            InvalidateTree(c, inClient);
    }
}

void InvalidateScreen(const Region& screenRegion) {
    InvalidateTree(DesktopWindow(), screenRegion);
}

// Marks a window and its visible descendants for a full repaint without working out what is
// covered; the clipping of the DCs takes care of that later. The update region is replaced rather
// than merged, since it is already the whole client area.
void InvalidateWhole(Window* w) {
    if (!w) return;
    w->ncDirty = true;
    if (!w->Minimized()) {
        w->update =
            Region(RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top});
        w->erase = true;
    }
    for (Window* c : w->children)
        if (c->Visible()) InvalidateWhole(c);
}

// Searches depth first and returns a window before its children, so a parent paints first. The
// desktop is never returned, as its background is painted by PaintDesktop.
static Window* FindPaint(Window* w) {
    if (!w->Visible()) return nullptr;
    if (w != UserModuleState().desktop) {
        if (w->Minimized()) {
            // Client damage left over on a minimised window can't be painted as such. It is turned
            // into a request to redraw the icon, and the windows inside are not searched.
            if (!w->update.Empty()) {
                w->update.Clear();
                w->ncDirty = true;
            }
            return nullptr;
        }
        if ((!w->update.Empty() || w->internalPaint) && IsReallyVisible(w)) return w;
    }
    for (Window* c : w->children)
        if (Window* f = FindPaint(c)) return f;
    return nullptr;
}

// A filter limits the search to that window and its descendants; an unknown filter handle finds
// nothing.
Window* NextPaintWindow(HWND filter) {
    if (filter) {
        Window* f = GetWindowPtr(filter);
        return f ? FindPaint(f) : nullptr;
    }
    return FindPaint(DesktopWindow());
}

// Makes a DC for the whole window or for its client area, with the origin at that rectangle's
// corner. The clip region must be in screen coordinates, so BeginPaint converts its update region
// first.
HDC GetDCEx(Window* w, bool windowDC, const Region* clip) {
    bool clipChildren = (w->style & WS_CLIPCHILDREN) != 0;
    Region visible = w == UserModuleState().desktop ? Region(w->window)
                                                    : VisibleRegion(w, !windowDC, clipChildren);
    if (clip) visible.Intersect(*clip);
    RECT r = windowDC ? WindowRectOnScreen(w) : ClientRectOnScreen(w);
    POINT origin{r.left, r.top};
    UINT cs = w->cls->wc.style;
    HDC hdc = nullptr;
    // Only client DCs are kept per window or class; a window DC is made anew each time.
    if (!windowDC && (cs & (CS_OWNDC | CS_CLASSDC))) {
        // A window's own (or its class's) DC keeps its objects and modes from one GetDC to
        // the next; it starts afresh only when it is placed somewhere else.
        static std::map<HDC, POINT> placed;
        // A reference to the field itself, so a newly made DC is stored in the window or its
        // class. CS_CLASSDC wins if both styles are set.
        HDC& cached = (cs & CS_CLASSDC) ? w->cls->classDC : w->ownDC;
        if (cached && gdi::IsScreenDC(cached)) {
            // At an unchanged origin only the visible region is replaced and the selected objects
            // survive. A class DC that moves on to another window of the class normally has a new
            // origin, and so is reset.
            auto at = placed.find(cached);
            if (at != placed.end() && at->second.x == origin.x && at->second.y == origin.y)
                gdi::SetScreenDCVisible(cached, visible);
            else
                gdi::ResetScreenDC(cached, origin, visible);
            hdc = cached;
        } else {
            hdc = cached = gdi::CreateScreenDC(origin, visible);
        }
        placed[hdc] = origin;
    } else {
        hdc = gdi::CreateScreenDC(origin, visible);
    }
    if (hdc) OutDCs()[hdc] = w->hwnd;
    return hdc;
}

// The entry is taken out of the map in either case, but a window's own or class DC stays alive, or
// the pointer cached by GetDCEx would go stale.
static void ReleaseAnyDC(HDC hdc) {
    auto& out = OutDCs();
    auto it = out.find(hdc);
    HWND h = it != out.end() ? it->second : nullptr;
    if (it != out.end()) out.erase(it);
    Window* w = GetWindowPtr(h);
    if (w && (hdc == w->ownDC || hdc == w->cls->classDC)) return; // kept for the next GetDC
    gdi::ReleaseScreenDC(hdc);
}

void PaintDesktop(const Region& region) {
    Window* d = DesktopWindow();
    Region r = region;
    // Visible windows are cut out first, so the background can't be painted over them.
    for (Window* t : d->children)
        if (t->Visible()) r.Subtract(WindowRectOnScreen(t));
    if (r.Empty()) return;
    HDC hdc = gdi::CreateScreenDC(POINT{0, 0}, r);
    if (!hdc) return;
    // Filling the bounding box is enough, because the DC is clipped to the region itself.
    RECT all = r.Bounds();
    FillRect(hdc, &all, SysColorBrush(COLOR_BACKGROUND));
    // Icon titles sit on the desktop below their icons.
    for (Window* t : d->children) {
        if (!t->Visible() || !t->Minimized() || t->text.empty()) continue;
        RECT ir = WindowRectOnScreen(t);
        int spacing = GetSystemMetrics(SM_CXICONSPACING);
        RECT tr{ir.left - (spacing - (ir.right - ir.left)) / 2, ir.bottom + 2, 0, 0};
        tr.right = tr.left + spacing;
        tr.bottom = tr.top + 40;
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(0, 0, 0));
        DrawText(hdc, t->text.c_str(), -1, &tr, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    gdi::ReleaseScreenDC(hdc);
}

// A parent that still has painting to do would paint over its children's frames; they wait
// for their turn after it.
static void PaintNonClientTree(Window* w) {
    if (!w->Visible()) return;
    if (w != UserModuleState().desktop && w->IsChild() && !(w->parent->style & WS_CLIPCHILDREN) &&
        (!w->parent->update.Empty() || w->parent->internalPaint))
        return;
    if (w != UserModuleState().desktop && w->ncDirty) {
        // The flag is cleared before sending, so damage that arises during WM_NCPAINT sets it
        // again and isn't lost.
        w->ncDirty = false;
        HWND h = w->hwnd;
        Send(w, WM_NCPAINT, 1, 0);
        // The handler may have destroyed the window, so the pointer is fetched again from the
        // handle before it is used.
        if (!(w = GetWindowPtr(h))) return;
    }
    if (w->Minimized()) return;
    // Handles are collected up front because painting one child may destroy or reorder others,
    // which would upset a loop over the live list.
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->hwnd);
    for (HWND k : kids)
        if (Window* c = GetWindowPtr(k)) PaintNonClientTree(c);
}

} // namespace tq::user

using namespace tq::user;

namespace tq {

// Brings the screen up to date outside the message queue: first the desktop, then the frames, and
// then the host shows the result.
void ComposeScreen() {
    UserState& u = UserModuleState();
    Window* d = DesktopWindow();
    if (!u.desktopDirty.Empty()) {
        Region r = u.desktopDirty;
        // Emptied before painting, so that anything added from here on, such as an icon's title
        // while the frames are painted, is kept for the next call.
        u.desktopDirty.Clear();
        PaintDesktop(r);
    }
    PaintNonClientTree(d);
    if (u.host) u.host->Present();
}

} // namespace tq

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !ps) return nullptr;
    *ps = PAINTSTRUCT{};
    // The caret has to be off the screen before anything is drawn; EndPaint brings it back, so the
    // two calls must be paired.
    CaretHideForPaint(hwnd);
    // A pending frame is painted ahead of the client area. The handler may destroy the window, in
    // which case there is nothing left to paint.
    if (w->ncDirty) {
        w->ncDirty = false;
        Send(w, WM_NCPAINT, 1, 0);
        if (!(w = GetWindowPtr(hwnd))) return nullptr;
    }
    // The pending state is copied and cleared before WM_ERASEBKGND is sent. If the handler
    // invalidates something, that counts as new damage and leads to another paint.
    Region update = w->update;
    bool erase = w->erase;
    w->update.Clear();
    w->erase = false;
    w->internalPaint = false;
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    // The window may have shrunk since the damage was noted, so parts outside the present client
    // area are dropped.
    update.Intersect(client);
    Region clip = ToScreen(w, update);
    HDC hdc = GetDCEx(w, false, &clip);
    ps->hdc = hdc;
    ps->rcPaint = update.Bounds();
    ps->fErase = FALSE;
    // fErase ends up TRUE only if the handler returned 0, meaning that the background still has to
    // be erased by the caller.
    if (erase && hdc)
        ps->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) ReleaseAnyDC(ps->hdc);
    CaretShowAfterPaint(hwnd);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    // Without a window the DC covers the whole screen and is not clipped by any window.
    if (!hwnd) return gdi::CreateScreenDC(POINT{0, 0}, Region(DesktopWindow()->window));
    Window* w = GetWindowPtr(hwnd);
    return w ? GetDCEx(w, false, nullptr) : nullptr;
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd) return GetDC(nullptr);
    Window* w = GetWindowPtr(hwnd);
    return w ? GetDCEx(w, true, nullptr) : nullptr;
}

// The window argument is ignored; OutDCs knows which window the DC belongs to.
int ReleaseDC(HWND, HDC hdc) {
    if (!hdc) return 0;
    ReleaseAnyDC(hdc);
    return 1;
}

// Adds damage given in client coordinates to a window and, where the parent paints over them, to
// its children.
static void InvalidateClient(Window* w, const Region& clientRegion, bool erase) {
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    Region r = clientRegion;
    r.Intersect(client);
    if (r.Empty() || w->Minimized()) return;
    w->update.Union(r);
    // The flag is only ever raised here. A later call without erase doesn't cancel an erase that
    // is already due.
    if (erase) w->erase = true;
    // Without WS_CLIPCHILDREN the parent paints over its children, so they are invalid too.
    if (!(w->style & WS_CLIPCHILDREN)) {
        Region s = ToScreen(w, r);
        for (Window* c : w->children) {
            if (!c->Visible()) continue;
            // Damage that touches only a child's frame sets its flag, while the part in its client
            // area goes down by recursion.
            Region frame = s;
            frame.Intersect(WindowRectOnScreen(c));
            frame.Subtract(ClientRectOnScreen(c));
            if (!frame.Empty()) c->ncDirty = true;
            Region part = s;
            part.Intersect(ClientRectOnScreen(c));
            RECT cs = ClientRectOnScreen(c);
            // If the child's client area begins at (10, 10) in the parent's, a parent rectangle of
            // (0, 0, 20, 20) reaches a child big enough as (0, 0, 10, 10).
            part.Offset(-cs.left, -cs.top);
            if (!part.Empty()) InvalidateClient(c, part, erase);
        }
    }
}

void InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    // A null window stands for the whole screen with everything on it, and the rectangle is then
    // ignored.
    if (!hwnd) {
        InvalidateScreen(Region(DesktopWindow()->window));
        return;
    }
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    InvalidateClient(w, Region(rect ? *rect : client), erase);
}

void InvalidateRgn(HWND hwnd, HRGN hrgn, BOOL erase) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    if (!hrgn) {
        InvalidateRect(hwnd, nullptr, erase);
        return;
    }
    if (Region* r = gdi::RegionOf(hrgn)) InvalidateClient(w, *r, erase);
}

void ValidateRect(HWND hwnd, LPCRECT rect) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    // Without a rectangle the window has nothing left to paint, including a paint asked for
    // through internalPaint. With one, a pending erase is dropped only when no damage remains.
    if (!rect) {
        w->update.Clear();
        w->erase = false;
        w->internalPaint = false;
    } else {
        w->update.Subtract(*rect);
        if (w->update.Empty()) w->erase = false;
    }
}

void ValidateRgn(HWND hwnd, HRGN hrgn) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    if (!hrgn) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    if (Region* r = gdi::RegionOf(hrgn)) w->update.Subtract(*r);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return FALSE;
    RECT b = w->update.Bounds();
    if (rect) *rect = b;
    // Erases the background ahead of the paint. The update region stays, but the flag is cleared,
    // so BeginPaint won't erase a second time. The rectangle reported was read before the handler
    // ran.
    if (erase && w->erase && !w->update.Empty()) {
        Region clip = ToScreen(w, w->update);
        HDC hdc = GetDCEx(w, false, &clip);
        w->erase = false;
        Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        ReleaseAnyDC(hdc);
    }
    return !gdi::RectEmpty(b);
}

// Copies the update region into the caller's and returns its kind; an unknown window or region
// gives ERROR. The erase argument has no effect.
int GetUpdateRgn(HWND hwnd, HRGN hrgn, BOOL) {
    Window* w = GetWindowPtr(hwnd);
    Region* r = gdi::RegionOf(hrgn);
    if (!w || !r) return ERROR;
    *r = w->update;
    return r->Complexity();
}

// Paints at once by sending the messages directly: the frame, then the client area, then each
// child. WM_PAINT is sent just once per window, so a handler that leaves its region dirty can't
// cause an endless loop.
static void UpdateTree(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !IsReallyVisible(w)) return;
    if (w->ncDirty) {
        w->ncDirty = false;
        Send(w, WM_NCPAINT, 1, 0);
        if (!(w = GetWindowPtr(hwnd))) return;
    }
    if (w->Minimized()) return;
    if (!w->update.Empty() || w->internalPaint) {
        Send(w, WM_PAINT, 0, 0);
        if (!(w = GetWindowPtr(hwnd))) return;
    }
    std::vector<HWND> kids;
    for (Window* c : w->children)
        kids.push_back(c->hwnd);
    for (HWND k : kids)
        UpdateTree(k);
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    UpdateTree(hwnd);
    return TRUE;
}

// Moves the pixels that can be moved and marks the rest for painting. In a fully visible client
// area 100 high, scrolled by dy -10, rows 0 to 90 are filled by the move and rows 90 to 100 become
// invalid.
void ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clipRect) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || (dx == 0 && dy == 0)) return;
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    RECT src = scroll ? gdi::RectIntersect(*scroll, client) : client;
    RECT clip = clipRect ? gdi::RectIntersect(*clipRect, client) : client;
    // The caret would otherwise be copied along with the pixels and leave a trace behind.
    HideCaret(hwnd);
    RECT cs = ClientRectOnScreen(w);
    Region vis = VisibleRegion(w, true, (w->style & WS_CLIPCHILDREN) != 0);
    RECT srcScreen = RectOffset(src, cs.left, cs.top);
    RECT clipScreen = RectOffset(clip, cs.left, cs.top);
    // Pixels that were visible where they come from and are visible where they go.
    Region movable = vis;
    // The source part is cut out before the shift and the target part after it, so a pixel is
    // copied only if both its old and its new place are visible.
    movable.Intersect(srcScreen);
    movable.Offset(dx, dy);
    movable.Intersect(vis);
    movable.Intersect(clipScreen);
    if (!movable.Empty()) gdi::ScrollScreen(srcScreen, dx, dy, movable);
    // The uncovered strip, and whatever could not be moved, is painted again.
    Region invalid(gdi::RectIntersect(srcScreen, clipScreen));
    invalid.Union(gdi::RectIntersect(RectOffset(srcScreen, dx, dy), clipScreen));
    invalid.Intersect(vis);
    invalid.Subtract(movable);
    // A pending update region moves along with the pixels.
    Region moved = w->update;
    // The update region is in client coordinates, so src and clip are used here and not their
    // screen versions. Damage outside src stays where it is.
    moved.Intersect(src);
    w->update.Subtract(src);
    moved.Offset(dx, dy);
    moved.Intersect(clip);
    w->update.Union(moved);
    if (!invalid.Empty()) {
        invalid.Offset(-cs.left, -cs.top);
        w->update.Union(invalid);
        w->erase = true;
    }
    // When only a part is scrolled the children keep their places.
    if (!scroll) {
        // Children ride along with the contents.
        for (Window* c : w->children) {
            c->window = RectOffset(c->window, dx, dy);
            c->client = RectOffset(c->client, dx, dy);
            if (c->Visible()) InvalidateWhole(c);
        }
    }
    // Balances the HideCaret above, provided the window still exists.
    if ((w = GetWindowPtr(hwnd))) ShowCaret(hwnd);
}

BOOL LockWindowUpdate(HWND) {
    return TRUE;
}

BOOL FlashWindow(HWND hwnd, BOOL invert) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return FALSE;
    BOOL was = w->captionActive;
    // A nonzero invert flips the look of the caption; zero sets it back to whether the window is
    // really the active one. Only the flag is set here, so the change shows when the frame is next
    // painted.
    w->captionActive = invert ? !w->captionActive : (UserModuleState().active == hwnd);
    w->ncDirty = true;
    return was;
}

BOOL SetRect(LPRECT r, int l, int t, int ri, int b) {
    if (!r) return FALSE;
    *r = RECT{l, t, ri, b};
    return TRUE;
}
BOOL SetRectEmpty(LPRECT r) {
    return SetRect(r, 0, 0, 0, 0);
}
BOOL CopyRect(LPRECT d, const RECT* s) {
    if (!d || !s) return FALSE;
    *d = *s;
    return TRUE;
}
// Negative amounts shrink the rectangle. Nothing stops the edges from crossing, so a strong shrink
// can leave it empty.
BOOL InflateRect(LPRECT r, int dx, int dy) {
    if (!r) return FALSE;
    r->left -= dx;
    r->right += dx;
    r->top -= dy;
    r->bottom += dy;
    return TRUE;
}
BOOL OffsetRect(LPRECT r, int dx, int dy) {
    if (!r) return FALSE;
    *r = RectOffset(*r, dx, dy);
    return TRUE;
}
BOOL IntersectRect(LPRECT d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    *d = gdi::RectIntersect(*a, *b);
    return !gdi::RectEmpty(*d);
}
BOOL UnionRect(LPRECT d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    // An empty rectangle doesn't count: (0, 0, 0, 0) joined with (50, 50, 60, 60) gives the second
    // one, not an area stretched to the origin.
    bool ea = gdi::RectEmpty(*a), eb = gdi::RectEmpty(*b);
    if (ea && eb)
        *d = RECT{0, 0, 0, 0};
    else if (ea)
        *d = *b;
    else if (eb)
        *d = *a;
    else
        *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                  std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
    return !gdi::RectEmpty(*d);
}
BOOL SubtractRect(LPRECT d, const RECT* a, const RECT* b) {
    if (!d || !a || !b) return FALSE;
    // Taking (0, 0, 10, 4) from (0, 0, 10, 10) leaves the single rectangle (0, 4, 10, 10). Taking
    // the corner (0, 0, 4, 4) leaves an L shape, and the result is the whole first rectangle.
    Region r(*a);
    r.Subtract(*b);
    // Only a rectangle comes out; when the rest is not one, the first rectangle stands.
    *d = r.Rects().size() == 1 ? r.Rects()[0] : (r.Empty() ? RECT{0, 0, 0, 0} : *a);
    return !gdi::RectEmpty(*d);
}
// A null pointer counts as empty.
BOOL IsRectEmpty(const RECT* r) {
    return !r || gdi::RectEmpty(*r);
}
// Compares the four edges as they are, so two empty rectangles at different places are not equal.
// A null on either side gives FALSE, even if both are null.
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}
BOOL PtInRect(const RECT* r, POINT p) {
    return r && PointIn(*r, p);
}
