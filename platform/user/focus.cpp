// The active window, the keyboard focus, the mouse capture and enabling.
#include "user/wm.h"

#include <algorithm>

namespace tq::user {

// Climbs the owner links to the topmost owner. A window without an owner is its own root, null
// gives null, and the limit of 64 steps ends the walk if the links form a loop.
static Window* RootOwner(Window* w) {
    for (int n = 0; w && w->owner && n < 64; ++n)
        w = w->owner;
    return w;
}

// Brings a window and its root owner to the front of the desktop's child list, which is the top of
// the z-order. The root moves first so that the window lands above it: from A, root, w the list
// becomes root, A, w and then w, root, A.
static void RaiseGroup(Window* w) {
    auto& list = DesktopWindow()->children;
    auto toFront = [&](Window* x) {
        auto it = std::find(list.begin(), list.end(), x);
        if (it == list.end() || it == list.begin()) return;
        list.erase(it);
        list.insert(list.begin(), x);
    };
    // Measured before the list changes, so that only the newly uncovered part of w is invalidated
    // below.
    Region before = VisibleRegion(w, false, false);
    Window* root = RootOwner(w);
    if (root != w) toFront(root);
    toFront(w);
    FixOwnedZOrder();
    // Whatever of the raised windows was covered before shows now.
    for (Window* t : list) {
        // Windows of other owner groups were not raised and need no repaint here.
        if (t != w && RootOwner(t) != root) continue;
        if (!t->Visible()) continue;
        Region now = VisibleRegion(t, false, false);
        if (t == w) now.Subtract(before);
        InvalidateTree(t, now);
    }
}

// Tells the old window first, then switches u.active, raises the new window and tells it. Each
// message may run a handler that destroys either window, so pointers are fetched again from their
// handles after sending.
void ActivateWindow(Window* w, int how) {
    UserState& u = UserModuleState();
    w = TopLevelOf(w);
    if (!w || w == u.desktop) return;
    HWND h = w->hwnd;
    HWND old = u.active;
    if (old == h) return;
    Window* o = GetWindowPtr(old);
    if (o) {
        // Saved before any message goes out, since a handler may move the focus.
        if (u.focus && (u.focus == old || IsChild(old, u.focus))) o->lastFocus = u.focus;
        Send(o, WM_NCACTIVATE, FALSE, 0);
        if ((o = GetWindowPtr(old)))
            Send(o, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(HandleValue(h), o->Minimized() ? 1 : 0));
    }
    if (!(w = GetWindowPtr(h))) return;
    u.active = h;
    if (w->Visible()) RaiseGroup(w);
    if (Window* root = RootOwner(w); root && root != w) root->lastActivePopup = h;
    Send(w, WM_NCACTIVATE, TRUE, 0);
    if (!(w = GetWindowPtr(h))) return;
    Send(w, WM_ACTIVATE, static_cast<WPARAM>(how),
         MAKELPARAM(HandleValue(old), w->Minimized() ? 1 : 0));
    // The focus belongs to the active window or to nobody.
    if (u.active == h && u.focus && u.focus != h && !IsChild(h, u.focus)) {
        // Cleared before sending, so a WM_KILLFOCUS handler that calls GetFocus sees no focus. If
        // a handler already activated another window, the u.active test skips this step.
        HWND f = u.focus;
        u.focus = nullptr;
        SendMessage(f, WM_KILLFOCUS, 0, 0);
    }
}

static bool CanActivate(Window* t) {
    return t->Visible() && !(t->style & WS_DISABLED) && !t->destroying && !t->IsChild();
}

// Hands activation on from a window that is leaving: to its owner if possible, else to the
// frontmost usable window that is neither minimized nor owned by it. With no candidate, the
// leaving window is deactivated without a successor.
void ActivateOther(Window* leaving) {
    UserState& u = UserModuleState();
    Window* next = nullptr;
    if (leaving->owner && CanActivate(leaving->owner)) next = leaving->owner;
    if (!next) {
        for (Window* t : DesktopWindow()->children)
            if (t != leaving && CanActivate(t) && !t->Minimized() && t->owner != leaving) {
                next = t;
                break;
            }
    }
    if (next) {
        ActivateWindow(next, WA_ACTIVE);
        return;
    }
    if (u.active != leaving->hwnd) return;
    HWND h = leaving->hwnd;
    Send(leaving, WM_NCACTIVATE, FALSE, 0);
    if (Window* w = GetWindowPtr(h)) Send(w, WM_ACTIVATE, WA_INACTIVE, 0);
    // A handler above may have activated another window, which must then stay active.
    if (u.active == h) u.active = nullptr;
    if (u.focus && (u.focus == h || IsChild(h, u.focus))) {
        HWND f = u.focus;
        u.focus = nullptr;
        SendMessage(f, WM_KILLFOCUS, 0, 0);
    }
}

} // namespace tq::user

using namespace tq::user;

// Returns the window active at entry, also when the handle is invalid and nothing changes.
HWND SetActiveWindow(HWND hwnd) {
    UserState& u = UserModuleState();
    HWND old = u.active;
    Window* w = GetWindowPtr(hwnd);
    if (!w || w == u.desktop) return old;
    ActivateWindow(w, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() {
    return UserModuleState().active;
}

// Returns the focus held at entry, or null for an invalid handle or the desktop. Null as the
// argument just removes the focus.
HWND SetFocus(HWND hwnd) {
    UserState& u = UserModuleState();
    HWND old = u.focus;
    if (!hwnd) {
        if (old) {
            u.focus = nullptr;
            SendMessage(old, WM_KILLFOCUS, 0, 0);
        }
        return old;
    }
    Window* w = GetWindowPtr(hwnd);
    if (!w || w == u.desktop) return nullptr;
    if (hwnd == old) return old;
    Window* top = TopLevelOf(w);
    // Activation comes first, because a focus outside the active window would break the rule
    // ActivateWindow keeps. Its handlers may destroy the target or activate something else, and
    // then the focus is not moved.
    if (top->hwnd != u.active) {
        ActivateWindow(top, WA_ACTIVE);
        if (!IsWindow(hwnd)) return old;
        if (u.active != top->hwnd) return old;
    }
    // Read again because activation may have moved the focus, even onto this very window.
    HWND previous = u.focus;
    if (previous == hwnd) return old;
    // Set before WM_KILLFOCUS, whose handler may in turn move the focus; the check below then
    // withholds WM_SETFOCUS.
    u.focus = hwnd;
    if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (u.focus == hwnd && IsWindow(hwnd))
        SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return old;
}

HWND GetFocus() {
    return UserModuleState().focus;
}

// Returns whether the window was disabled before, not whether the call worked. WM_ENABLE is sent
// only on a real change.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        Send(w, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        UserState& u = UserModuleState();
        // A disabled window takes no input: it loses the focus and the capture.
        if (u.focus && (u.focus == hwnd || IsChild(hwnd, u.focus))) SetFocus(nullptr);
        if (u.capture == hwnd) ReleaseCapture();
        // The WM_KILLFOCUS sent by SetFocus may have led to the window's destruction.
        if ((w = GetWindowPtr(hwnd))) Send(w, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    return w && !(w->style & WS_DISABLED);
}

// Null clears the capture, while a handle that is no window leaves it unchanged.
HWND SetCapture(HWND hwnd) {
    UserState& u = UserModuleState();
    HWND old = u.capture;
    if (hwnd && !IsWindow(hwnd)) return old;
    u.capture = hwnd;
    return old;
}

void ReleaseCapture() {
    UserModuleState().capture = nullptr;
}

HWND GetCapture() {
    return UserModuleState().capture;
}
