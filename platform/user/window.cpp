// Windows: creation and destruction in the Windows 3.1 order, the tree, fields and properties.
#include "user/wm.h"

#include "internal/handle_table.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace tq::user {

// Owns the window records and the tree they form under a hand-built desktop. Callers hold 16-bit
// handles; GetWindowPtr turns one into a record, or null once the window is gone. Creation and
// destruction send messages that can run application code, and that code may destroy the very
// window being worked on, so a pointer is looked up again from its handle after such a call. A
// destroyed record leaves the table at once but waits in a graveyard until no message is being
// dispatched. A children list runs from the top of the z-order to the bottom.
static HandleTable<Window, 12>& Windows() {
    static HandleTable<Window, 12> table;
    return table;
}

size_t WindowCount() {
    return Windows().Count();
}
size_t WindowCapacity() {
    return HandleTable<Window, 12>::Capacity();
}

// The range test comes before the narrowing cast; without it 0x10005 would be cut to 5 and find
// another window.
Window* GetWindowPtr(HWND hwnd) {
    if (!hwnd) return nullptr;
    uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
    if (v > 0xFFFF) return nullptr;
    return Windows().Get(static_cast<uint16_t>(v));
}

static LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    // The empty paint pair marks the area as painted, so the desktop is not asked again for the
    // same region.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Builds the desktop once; later calls return at the first test. It is made by hand because
// CreateWindowEx itself needs a desktop to link new windows to.
void EnsureDesktop() {
    UserState& u = UserModuleState();
    if (u.desktop) return;
    // This must come before anything here creates a GDI object, or the low handle values would
    // already be taken.
    ReserveLowGdiHandles();
    WNDCLASS wc{};
    wc.lpfnWndProc = DesktopProc;
    wc.lpszClassName = "#32769";
    RegisterSystemClass(wc);
    auto w = std::make_unique<Window>();
    Window* d = w.get();
    d->hwnd = HandleFromValue<HWND>(Windows().Add(std::move(w)));
    d->cls = FindClass("#32769", nullptr);
    d->proc = DesktopProc;
    d->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_POPUP;
    d->window = d->client = RECT{0, 0, u.screenWidth, u.screenHeight};
    d->created = true;
    u.desktop = d;
    u.desktopDirty = Region(d->window);
    // A screen that already exists is kept with its contents.
    if (!gdi::GetScreenPixels().pixels) gdi::CreateScreen(u.screenWidth, u.screenHeight);
}

void SetScreenSize(int width, int height) {
    UserState& u = UserModuleState();
    // The new screen is made before any state changes, so a bad size or a failed allocation leaves
    // the recorded size as it was.
    if (width <= 0 || height <= 0 || !gdi::CreateScreen(width, height)) return;
    u.screenWidth = width;
    u.screenHeight = height;
    if (u.desktop) {
        u.desktop->window = u.desktop->client = RECT{0, 0, width, height};
        InvalidateScreen(Region(u.desktop->window));
        u.desktopDirty = Region(u.desktop->window);
    }
}

// Returns the module to its starting state but keeps the desktop and the system classes. Windows
// go first, while the queues, focus and classes that their destruction uses still exist.
void ResetState() {
    UserState& u = UserModuleState();
    EnsureDesktop();
    // Handlers may open new windows while old ones close, so the list is read afresh each time and
    // the count keeps the loop finite.
    for (int guard = 0; guard < 1000 && !u.desktop->children.empty(); ++guard)
        DestroyWindow(u.desktop->children.front()->hwnd);
    u.posted.clear();
    u.input.clear();
    u.timers.clear();
    u.quitPosted = u.quitSticky = false;
    u.quitCode = 0;
    u.focus = u.active = u.capture = nullptr;
    memset(u.keyState, 0, sizeof u.keyState);
    memset(u.asyncState, 0, sizeof u.asyncState);
    u.cursorPos = POINT{0, 0};
    u.mouseButtons = 0;
    u.lastDownTime = 0;
    u.lastDownPos = POINT{-100, -100};
    u.lastDownButton = -1;
    u.lastDownWindow = nullptr;
    u.lastDownWasDouble = false;
    u.keyMenuPending = 0;
    u.modalHook = nullptr;
    u.modalContext = nullptr;
    u.modalDepth = 0;
    u.beeps = 0;
    u.emptyPeeks = 0;
    // Inside a dispatch, a procedure further up the stack may still be using a dead record.
    if (u.dispatchDepth == 0) u.graveyard.clear();
    auto& list = u.classes;
    // Application classes can go now because the windows pointing at them were destroyed above.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::unique_ptr<WndClass>& c) { return !c->system; }),
               list.end());
    u.desktopDirty = Region(u.desktop->window);
}

Window* DesktopWindow() {
    EnsureDesktop();
    return UserModuleState().desktop;
}

// Climbs until the parent is the desktop. Null gives null, and the desktop, having no parent,
// gives itself.
Window* TopLevelOf(Window* w) {
    while (w && w->parent && w->parent != UserModuleState().desktop)
        w = w->parent;
    return w;
}

// A window does not count as its own descendant, so callers that want to include it compare for
// equality as well.
bool IsDescendant(Window* ancestor, Window* w) {
    for (Window* p = w ? w->parent : nullptr; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

// Adds w to the parent's list without removing it from an earlier one, so a linked window must
// pass through UnlinkWindow first. An insertAfter window that is not among the parent's children
// puts w at the top.
void LinkWindow(Window* w, Window* parent, HWND insertAfter) {
    w->parent = parent;
    auto& list = parent->children;
    if (insertAfter == HWND_TOP) {
        list.insert(list.begin(), w);
    } else if (insertAfter == HWND_BOTTOM) {
        list.push_back(w);
    } else {
        Window* after = GetWindowPtr(insertAfter);
        auto it = std::find(list.begin(), list.end(), after);
        if (it == list.end())
            list.insert(list.begin(), w);
        else
            list.insert(it + 1, w);
    }
}

// Leaves w->parent set; the field still names the old parent until LinkWindow overwrites it.
void UnlinkWindow(Window* w) {
    if (!w->parent) return;
    auto& list = w->parent->children;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

// Owned windows stay above their owners: each owned window that sits below its owner moves to
// just above it, keeping the order among the windows it passes.
void FixOwnedZOrder() {
    auto& list = DesktopWindow()->children;
    // One window moves per pass and the scan restarts, because the move shifts indices and may put
    // a window above others that it owns. The limit of 64 ends the loop even if the owner links
    // form a ring.
    for (int pass = 0; pass < 64; ++pass) {
        bool moved = false;
        for (size_t i = 0; i < list.size() && !moved; ++i) {
            Window* w = list[i];
            if (!w->owner) continue;
            auto ownerIt = std::find(list.begin(), list.end(), w->owner);
            if (ownerIt == list.end()) continue;
            size_t ownerIndex = static_cast<size_t>(ownerIt - list.begin());
            if (ownerIndex < i) {
                // With the list A, O, B, W and W owned by O, W leaves index 3 and enters at index
                // 1, giving A, W, O, B.
                list.erase(list.begin() + static_cast<long>(i));
                list.insert(list.begin() + static_cast<long>(ownerIndex), w);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

// Replaces CW_USEDEFAULT in place and leaves other values alone. A default x also replaces y, and
// a default cx replaces cy, so the partner value the caller gave is ignored then.
static void DefaultPlacement(DWORD style, int& x, int& y, int& cx, int& cy) {
    UserState& u = UserModuleState();
    // Overlapped windows without a position cascade down from the top left, as Windows did; the
    // default size is three quarters of the screen (our choice).
    static int cascade = 0;
    bool overlapped = !(style & (WS_POPUP | WS_CHILD));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            // The step is 20 + 4 = 24 pixels, so windows open at 0, 24, 48 and so on to 168, and
            // the ninth starts again at 0.
            int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
            x = y = (cascade % 8) * step;
            ++cascade;
        } else {
            x = y = 0;
        }
    }
    if (cx == CW_USEDEFAULT) {
        if (overlapped) {
            cx = u.screenWidth * 3 / 4;
            cy = u.screenHeight * 3 / 4;
        } else {
            cx = cy = 0;
        }
    }
    // Reached with the marker still in place when just cy was left to default.
    if (cy == CW_USEDEFAULT) cy = overlapped ? u.screenHeight * 3 / 4 : 0;
}

// Removes every trace of a window after its last message. The other modules are told while the
// handle still resolves, then the state and the top-level windows drop their references, and the
// record leaves the table last.
static void FreeWindow(Window* w) {
    UserState& u = UserModuleState();
    HWND h = w->hwnd;
    KillWindowTimers(h);
    ForgetWindowInput(h);
    CaretWindowGone(h);
    ClipboardWindowGone(h);
    // A CS_CLASSDC context is shared by the windows of the class, so one window must not release
    // it.
    if (w->ownDC && !(w->cls->wc.style & CS_CLASSDC)) gdi::ReleaseScreenDC(w->ownDC);
    // A child has no menu of its own: CreateWindowEx reads that argument as its id.
    if (w->menu && !w->IsChild() && Menus().destroyMenu) Menus().destroyMenu(w->menu);
    w->menu = nullptr;
    if (u.focus == h) u.focus = nullptr;
    if (u.capture == h) u.capture = nullptr;
    if (u.active == h) u.active = nullptr;
    if (u.lastDownWindow == h) u.lastDownWindow = nullptr;
    for (Window* t : DesktopWindow()->children) {
        if (t->lastActivePopup == h) t->lastActivePopup = nullptr;
        if (t->lastFocus == h) t->lastFocus = nullptr;
        if (t->owner == w) t->owner = nullptr; // one made while its owner was going
    }
    UnlinkWindow(w);
    // The memory outlives the handle until no message is being handled, so code still running
    // inside this window's procedure touches valid memory; the handle is stale at once.
    std::unique_ptr<Window> owned = Windows().Remove(HandleValue(h));
    // The pointer is still good here because the local owner holds the record until the graveyard
    // takes it.
    w->destroyed = true;
    u.graveyard.push_back(std::move(owned));
}

// Does nothing while a dispatch is running, since the procedures on the stack may belong to
// records waiting here.
void EmptyGraveyard() {
    if (UserModuleState().dispatchDepth == 0) UserModuleState().graveyard.clear();
}

// WM_DESTROY to the window, then its children are destroyed, then WM_NCDESTROY.
static void DestroyTree(Window* w) {
    HWND h = w->hwnd;
    // The flag makes a DestroyWindow call from the WM_DESTROY handler return at once instead of
    // starting again.
    w->destroying = true;
    Send(w, WM_DESTROY, 0, 0);
    // The child list is read again on each round, because destroying one child can remove or add
    // others. Children already marked are skipped; an outer call is dealing with them, and picking
    // them again would recurse without end.
    for (;;) {
        w = GetWindowPtr(h);
        if (!w) return;
        Window* child = nullptr;
        for (Window* c : w->children)
            if (!c->destroying) child = c;
        if (!child) break;
        DestroyTree(child);
    }
    w = GetWindowPtr(h);
    // The handler of a child's last message may have removed this window as well.
    if (!w) return;
    Send(w, WM_NCDESTROY, 0, 0);
    w = GetWindowPtr(h);
    if (w) FreeWindow(w);
}

} // namespace tq::user

using namespace tq::user;

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int cx, int cy,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, title, style, x, y, cx, cy, parent, menu, instance, param);
}

// Registers and links the record first, then sends WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE
// and WM_MOVE, and shows the window at the end. Null comes back for an unknown class, a bad parent
// or owner, a refusal by the window, or a window destroyed by one of its own handlers.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int cx, int cy, HWND hwndParent, HMENU menu, HINSTANCE instance, LPVOID param) {
    EnsureDesktop();
    WndClass* cls = FindClass(className, instance);
    if (!cls) return nullptr;
    Window* parent = nullptr;
    Window* owner = nullptr;
    if (style & WS_CHILD) {
        parent = GetWindowPtr(hwndParent);
        if (!parent) return nullptr;
    } else {
        parent = DesktopWindow();
        // Naming the desktop as parent means the same as naming none: the window gets no owner.
        if (hwndParent && hwndParent != parent->hwnd) {
            owner = GetWindowPtr(hwndParent);
            if (!owner) return nullptr;
            owner = TopLevelOf(owner); // the owner is always a top-level window
        }
    }
    DefaultPlacement(style, x, y, cx, cy);

    auto holder = std::make_unique<Window>();
    Window* w = holder.get();
    uint16_t value = Windows().Add(std::move(holder));
    // A value of 0 means the table took no record, and 0 could not serve as a handle, since it
    // reads as null.
    if (!value) return nullptr;
    HWND hwnd = HandleFromValue<HWND>(value);
    w->hwnd = hwnd;
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    // The three show states are kept aside and stripped from the stored style, so the window is
    // hidden while its creation messages run. ShowWindow applies them at the end, and the
    // CREATESTRUCT still carries the style as the caller gave it.
    bool show = (style & WS_VISIBLE) != 0;
    bool maximize = (style & WS_MAXIMIZE) != 0;
    bool minimize = (style & WS_MINIMIZE) != 0;
    w->style = style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    // Overlapped windows always have a caption and a border.
    if (!(style & (WS_CHILD | WS_POPUP))) w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
    w->exStyle = exStyle;
    w->instance = instance;
    w->owner = owner;
    w->text = title ? title : "";
    // The extra bytes start at zero and their count is fixed here; WindowField checks offsets
    // against it.
    w->extra.assign(static_cast<size_t>(cls->wc.cbWndExtra), 0);
    if (style & WS_CHILD) {
        w->id = static_cast<UINT>(reinterpret_cast<uintptr_t>(menu));
    } else {
        w->menu = menu;
        if (!menu && cls->wc.lpszMenuName && Menus().loadClassMenu)
            w->menu = Menus().loadClassMenu(instance, cls->wc.lpszMenuName);
    }
    w->window = RECT{x, y, x + cx, y + cy};
    // A placeholder until WM_NCCALCSIZE supplies the real client area, so early handlers see a
    // usable rectangle.
    w->client = w->window;
    // Children go to the bottom of their siblings (so creation order is tab order), top-level
    // windows to the top.
    LinkWindow(w, parent, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);
    if (!(style & WS_CHILD)) FixOwnedZOrder();

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = hwndParent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    // Sizable and overlapped windows are held to the largest tracking size: a width of 900 against
    // a limit of 648 becomes 648. The CREATESTRUCT is corrected too, so the handlers see the size
    // in use.
    if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
        MINMAXINFO mm;
        GetMinMaxInfo(w, &mm);
        if (!GetWindowPtr(hwnd)) return nullptr;
        cx = std::min<int>(cx, mm.ptMaxTrackSize.x);
        cy = std::min<int>(cy, mm.ptMaxTrackSize.y);
        if (cx < 0) cx = 0;
        if (cy < 0) cy = 0;
        w->window = RECT{x, y, x + cx, y + cy};
        cs.cx = cx;
        cs.cy = cy;
    }

    // A refusal here skips WM_DESTROY: the window gets just WM_NCDESTROY, so its procedure can
    // drop early state, and is then freed.
    if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if ((w = GetWindowPtr(hwnd))) {
            w->destroying = true;
            Send(w, WM_NCDESTROY, 0, 0);
            if ((w = GetWindowPtr(hwnd))) FreeWindow(w);
        }
        return nullptr;
    }
    if (!(w = GetWindowPtr(hwnd))) return nullptr;
    w->created = true;
    RECT r = w->window;
    // The procedure shrinks the window rectangle in place, and what is left becomes the client
    // area.
    Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if (!(w = GetWindowPtr(hwnd))) return nullptr;
    w->client = r;

    // By now the window may have children, focus or owned windows, so a refusal takes the full
    // DestroyWindow path.
    if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!(w = GetWindowPtr(hwnd))) return nullptr;
    // The size and position sent are those of the client area, not of the outer frame.
    Send(w, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (!(w = GetWindowPtr(hwnd))) return nullptr;
    Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if (!(w = GetWindowPtr(hwnd))) return nullptr;
    if (w->IsChild() && !(exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent->hwnd, WM_PARENTNOTIFY, WM_CREATE,
                    MAKELPARAM(HandleValue(hwnd), w->id));
    if (!GetWindowPtr(hwnd)) return nullptr;
    // Minimizing is tested first, so it wins when both state bits are given.
    if (minimize)
        ShowWindow(hwnd, show ? SW_SHOWMINIMIZED : SW_MINIMIZE);
    else if (maximize)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (show)
        ShowWindow(hwnd, SW_SHOW);
    return GetWindowPtr(hwnd) ? hwnd : nullptr;
}

// Takes a window down from the outside in: owned windows, notice to the parent, hiding,
// activation, focus and capture, then the tree itself. Returns TRUE when a handler finishes the
// job early, and FALSE for the desktop or a handle that names no window.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || w == UserModuleState().desktop) return FALSE;
    if (w->destroying) return TRUE; // already on its way (a second call from its WM_DESTROY)
    w->destroying = true;
    // Owned windows go first.
    if (!w->IsChild()) {
        // The search restarts after each one, since destroying an owned window changes the
        // top-level list. Marked windows are skipped, so two windows closing each other cannot
        // loop.
        for (;;) {
            Window* owned = nullptr;
            for (Window* t : DesktopWindow()->children)
                if (t->owner == w && !t->destroying) owned = t;
            if (!owned) break;
            DestroyWindow(owned->hwnd);
        }
    }
    if (!(w = GetWindowPtr(hwnd))) return TRUE;
    // A parent that is itself being destroyed is not told about its children.
    if (w->IsChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && w->parent && !w->parent->destroying)
        SendMessage(w->parent->hwnd, WM_PARENTNOTIFY, WM_DESTROY,
                    MAKELPARAM(HandleValue(hwnd), w->id));
    if (!(w = GetWindowPtr(hwnd))) return TRUE;
    // Hiding comes before WM_DESTROY, while the window can still handle the messages this causes.
    if (w->Visible())
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                         (UserModuleState().active == hwnd ? 0 : SWP_NOACTIVATE));
    if (!(w = GetWindowPtr(hwnd))) return TRUE;
    if (UserModuleState().active == hwnd) ActivateOther(w);
    if (!(w = GetWindowPtr(hwnd))) return TRUE;
    UserState& u = UserModuleState();
    // The focus may sit on a grandchild, so the whole subtree is tested, not just this window.
    if (u.focus && (u.focus == hwnd || IsDescendant(w, GetWindowPtr(u.focus)))) {
        // The focus goes to the parent of a child, and to nobody from a top-level window; the
        // window still gets its WM_KILLFOCUS.
        if (w->IsChild() && w->parent && !w->parent->destroying) {
            SetFocus(w->parent->hwnd);
        } else {
            HWND old = u.focus;
            u.focus = nullptr;
            SendMessage(old, WM_KILLFOCUS, 0, 0);
        }
    }
    if (!(w = GetWindowPtr(hwnd))) return TRUE;
    // Capture is simply dropped, without a message, so mouse input is no longer tied to a window
    // that is going away.
    if (u.capture && (u.capture == hwnd || IsDescendant(w, GetWindowPtr(u.capture))))
        u.capture = nullptr;
    DestroyTree(w);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return GetWindowPtr(hwnd) != nullptr;
}

HWND GetDesktopWindow() {
    return DesktopWindow()->hwnd;
}

HWND GetParent(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || w == UserModuleState().desktop) return nullptr;
    // A top-level window answers with its owner, as in Win16.
    if (!w->IsChild()) return w->owner ? w->owner->hwnd : nullptr;
    return w->parent->hwnd;
}

// Returns the old parent, or null when the move is refused. Moving a window under itself or its
// own descendant is refused, because that would cut the branch off in a ring that parent walks
// never leave.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = GetWindowPtr(child);
    Window* p = newParent ? GetWindowPtr(newParent) : DesktopWindow();
    if (!w || !p || w == p || IsDescendant(w, p)) return nullptr;
    HWND old = w->parent ? w->parent->hwnd : nullptr;
    bool visible = w->Visible();
    // The window is hidden at its old place and shown again after the move, so both parents can
    // repaint. SW_SHOWNA shows it without activating it.
    if (visible) ShowWindow(child, SW_HIDE);
    UnlinkWindow(w);
    LinkWindow(w, p, HWND_TOP);
    if (visible) ShowWindow(child, SW_SHOWNA);
    return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return nullptr;
    // Child and owner are answered before the parent test, so GW_CHILD works on the desktop, which
    // has no parent. GetTopWindow relies on this.
    if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->hwnd;
    if (cmd == GW_OWNER) return w->owner ? w->owner->hwnd : nullptr;
    if (!w->parent) return nullptr;
    auto& list = w->parent->children;
    auto it = std::find(list.begin(), list.end(), w);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front()->hwnd;
    case GW_HWNDLAST:
        return list.back()->hwnd;
    // Next means one place lower in the z-order and previous one place higher; either end of the
    // list gives null.
    case GW_HWNDNEXT:
        return (it + 1 != list.end()) ? (*(it + 1))->hwnd : nullptr;
    case GW_HWNDPREV:
        return it != list.begin() ? (*(it - 1))->hwnd : nullptr;
    }
    return nullptr;
}

HWND GetTopWindow(HWND hwnd) {
    return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT cmd) {
    return GetWindow(hwnd, cmd);
}

BOOL IsChild(HWND parent, HWND hwnd) {
    Window* p = GetWindowPtr(parent);
    Window* w = GetWindowPtr(hwnd);
    if (!p || !w) return FALSE;
    // The climb stops at the first window that is not a child, so a top-level window does not
    // count as a child of the desktop, and owners are not followed. IsDescendant has no such stop.
    for (Window* x = w; x && x->IsChild(); x = x->parent)
        if (x->parent == p) return TRUE;
    return FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    // The callback may destroy or create windows, so it runs over a copy of the handles. Those
    // gone by their turn are skipped, and new ones are not visited.
    std::vector<HWND> list;
    for (Window* t : DesktopWindow()->children)
        list.push_back(t->hwnd);
    for (HWND h : list)
        if (IsWindow(h) && !proc(h, lParam)) return FALSE;
    return TRUE;
}

// Lists a child before its own children, and those before its next sibling.
static void CollectChildren(Window* w, std::vector<HWND>& out) {
    for (Window* c : w->children) {
        out.push_back(c->hwnd);
        CollectChildren(c, out);
    }
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* p = GetWindowPtr(parent);
    if (!p) return FALSE;
    std::vector<HWND> list;
    CollectChildren(p, list);
    for (HWND h : list)
        if (IsWindow(h) && !proc(h, lParam)) return FALSE;
    return TRUE;
}

// Searches the top-level windows from the top down and returns the first match. Names compare
// without regard to case. A null title matches any title, and a null or empty class name any
// class; a class may also be given as an atom.
HWND FindWindow(LPCSTR className, LPCSTR title) {
    for (Window* t : DesktopWindow()->children) {
        if (t->destroying) continue;
        if (className && *className) {
            if (IS_INTRESOURCE(className)) {
                if (t->cls->atom != static_cast<ATOM>(reinterpret_cast<uintptr_t>(className)))
                    continue;
            } else if (strcasecmp(t->cls->name.c_str(), className) != 0) {
                continue;
            }
        }
        if (title && strcasecmp(t->text.c_str(), title) != 0) continue;
        return t->hwnd;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    // The id field is filled for children alone, so a top-level window answers 0.
    return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

HWND GetDlgItem(HWND dlg, int id) {
    Window* d = GetWindowPtr(dlg);
    if (!d) return nullptr;
    // Ids compare by their low 16 bits, so -1 finds a child created with 0xFFFF. With duplicate
    // ids the first child in z-order is found, and grandchildren are not searched.
    for (Window* c : d->children)
        if (static_cast<int>(static_cast<WORD>(c->id)) == static_cast<WORD>(id)) return c->hwnd;
    return nullptr;
}

HWND GetLastActivePopup(HWND hwnd) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return nullptr;
    // A remembered popup that is gone or hidden is ignored, and the window itself is the answer.
    if (w->lastActivePopup && IsWindow(w->lastActivePopup)) {
        Window* p = GetWindowPtr(w->lastActivePopup);
        if (p->Visible()) return p->hwnd;
    }
    return hwnd;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // The buffer is terminated first, so a caller who ignores the result still reads an empty
    // string when the handle is bad.
    buffer[0] = 0;
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd)) return FALSE;
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    return TRUE;
}

int GetWindowTextLength(HWND hwnd) {
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Serves the four Get and Set calls. The named indices reach fields of the record; other values
// are byte offsets into the class's extra bytes. Returns the value held before any change, and 0
// for an offset that does not fit.
static LONG_PTR WindowField(Window* w, int index, bool set, LONG_PTR value, bool word) {
    LONG_PTR old = 0;
    switch (index) {
    case GWL_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(w->proc);
        // A null procedure is ignored, since the next message would have nothing to call.
        if (set && value) w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWL_STYLE:
        old = static_cast<LONG>(w->style);
        if (set) w->style = static_cast<DWORD>(value);
        return old;
    case GWL_EXSTYLE:
        old = static_cast<LONG>(w->exStyle);
        if (set) w->exStyle = static_cast<DWORD>(value);
        return old;
    case GWL_ID:
        old = w->id;
        if (set) w->id = static_cast<UINT>(value);
        return old;
    case GWL_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        if (set) w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWL_HWNDPARENT:
        // Read-only here: the value passed to a Set call is not used, and SetParent is the way to
        // move a window.
        old = reinterpret_cast<LONG_PTR>(GetParent(w->hwnd));
        return old;
    case GWL_USERDATA:
        old = w->userData;
        if (set) w->userData = value;
        return old;
    }
    size_t size = word ? 2 : 4;
    // The whole value must fit: with 4 extra bytes a long at offset 0 is allowed, but one at
    // offset 2 would need 6 bytes and gives 0.
    if (index < 0 || static_cast<size_t>(index) + size > w->extra.size()) return 0;
    if (word) {
        WORD v;
        memcpy(&v, w->extra.data() + index, 2);
        old = v;
        if (set) {
            v = static_cast<WORD>(value);
            memcpy(w->extra.data() + index, &v, 2);
        }
    } else {
        // Offsets need not be aligned, so the bytes are copied rather than read through a cast
        // pointer. A long slot holds 32 bits, and the sign is extended on reading.
        int32_t v;
        memcpy(&v, w->extra.data() + index, 4);
        old = v;
        if (set) {
            v = static_cast<int32_t>(value);
            memcpy(w->extra.data() + index, &v, 4);
        }
    }
    return old;
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
    Window* w = GetWindowPtr(hwnd);
    return w ? WindowField(w, index, false, 0, false) : 0;
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = GetWindowPtr(hwnd);
    return w ? WindowField(w, index, true, value, false) : 0;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    // Handles go through HandleValue to get their 16-bit form instead of having the wider field
    // cut to a word.
    if (index == GWW_HWNDPARENT) return HandleValue(GetParent(hwnd));
    if (index == GWW_HINSTANCE) return HandleValue(w->instance);
    return static_cast<WORD>(WindowField(w, index, false, 0, true));
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    if (index == GWW_HWNDPARENT) return HandleValue(GetParent(hwnd));
    if (index == GWW_HINSTANCE) return HandleValue(w->instance);
    return static_cast<WORD>(WindowField(w, index, true, value, true));
}

// An integer name is compared in its stored text form: 123 matches an entry kept as "#123".
// Callers must reject a null name first, since it would pass for integer 0.
static bool PropNameEquals(const std::string& have, LPCSTR name) {
    if (IS_INTRESOURCE(name))
        return have == "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    return strcasecmp(have.c_str(), name) == 0;
}

static std::string PropKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    return name;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !name) return FALSE;
    // Setting an existing name replaces its value, so a name appears at most once and RemoveProp
    // can stop at the first match.
    for (auto& p : w->props)
        if (PropNameEquals(p.first, name)) {
            p.second = data;
            return TRUE;
        }
    w->props.emplace_back(PropKey(name), data);
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !name) return nullptr;
    for (auto& p : w->props)
        if (PropNameEquals(p.first, name)) return p.second;
    return nullptr;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !name) return nullptr;
    for (size_t i = 0; i < w->props.size(); ++i)
        if (PropNameEquals(w->props[i].first, name)) {
            HANDLE h = w->props[i].second;
            // Just the entry goes; the data handle passes back to the caller, as the list never
            // frees it.
            w->props.erase(w->props.begin() + static_cast<long>(i));
            return h;
        }
    return nullptr;
}

int EnumProps(HWND hwnd, PROPENUMPROC proc) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return -1;
    // The callback may remove properties, so the walk uses a copy. The result is the last
    // callback's answer, with 0 ending the walk, or -1 when there is no window or no property.
    auto copy = w->props;
    int last = -1;
    for (auto& p : copy) {
        last = proc(hwnd, p.first.c_str(), p.second);
        if (!last) break;
    }
    return last;
}
