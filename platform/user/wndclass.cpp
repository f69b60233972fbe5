// Window classes and the state of the window manager.
#include "user/controls_internal.h"
#include "user/wm.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <type_traits>

namespace tq::user {

UserState& UserModuleState() {
    static UserState state;
    return state;
}

MenuHooks& Menus() {
    static MenuHooks hooks;
    return hooks;
}

// Registrars may be added by static constructors in other source files, whose order is not fixed.
// A list built on the first call is ready for them.
static std::vector<void (*)()>& Registrars() {
    static std::vector<void (*)()> list;
    return list;
}
static bool registrarsRan = false;

// Adding the same registrar twice has no effect. One that arrives after EnsureSystemClasses has
// run is called at once, because the list is not gone through again.
void AddSystemClassRegistrar(void (*registrar)()) {
    for (auto r : Registrars())
        if (r == registrar) return;
    Registrars().push_back(registrar);
    if (registrarsRan) registrar();
}

void EnsureSystemClasses() {
    if (registrarsRan) return;
    // The standard controls live in this library too: a program that only creates an EDIT
    // still finds its class, even when nothing else pulled the controls in.
    tq::controls::EnsureRegistered();
    // Raised before the loop, so a registrar that looks up a class returns from the nested call at
    // once. The loop goes by index because a registrar may add another, and a growing vector
    // invalidates iterators.
    registrarsRan = true;
    for (size_t i = 0; i < Registrars().size(); ++i)
        Registrars()[i]();
}

// Null is ruled out first, because IS_INTRESOURCE would accept it as the number 0.
static bool IsAtomName(LPCSTR name) {
    return name && IS_INTRESOURCE(name);
}

static ATOM nextAtom = 0xC000; // class atoms live in the string-atom range, as in Windows

// The first match in list order wins, and AddClass keeps application classes in front. A null
// instance on either side matches; otherwise another instance's private class is passed over and
// the search goes on.
static WndClass* Lookup(LPCSTR name, HINSTANCE instance, bool systemOnly) {
    if (!name) return nullptr;
    for (auto& c : UserModuleState().classes) {
        if (systemOnly && !c->system) continue;
        bool match = IsAtomName(name)
                         ? c->atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name))
                         : strcasecmp(c->name.c_str(), name) == 0;
        if (!match) continue;
        // Application classes are the instance's own; global and system classes serve everyone.
        if (c->system || (c->wc.style & CS_GLOBALCLASS) || !instance || !c->wc.hInstance ||
            c->wc.hInstance == instance)
            return c.get();
    }
    return nullptr;
}

WndClass* FindClass(LPCSTR name, HINSTANCE instance) {
    EnsureSystemClasses();
    if (WndClass* c = Lookup(name, instance, false)) return c;
    return nullptr;
}

static ATOM AddClass(const WNDCLASS& wc, bool system) {
    if (!wc.lpszClassName || IsAtomName(wc.lpszClassName) || !wc.lpfnWndProc) return 0;
    if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbClsExtra > 4096 || wc.cbWndExtra > 4096)
        return 0;
    // Names clash only within the same kind: an application may reuse a system class's name, and
    // two instances may each register the same one.
    for (auto& c : UserModuleState().classes)
        if (strcasecmp(c->name.c_str(), wc.lpszClassName) == 0 && (c->system == system) &&
            (system || c->wc.hInstance == wc.hInstance))
            return 0; // already registered
    auto c = std::make_unique<WndClass>();
    c->name = wc.lpszClassName;
    c->wc = wc;
    // The stored WNDCLASS must not point into the caller's buffers, which may not last. Each
    // WndClass sits on the heap, so these string addresses hold even when the vector moves its
    // unique_ptrs.
    c->wc.lpszClassName = c->name.c_str();
    if (wc.lpszMenuName && !IsAtomName(wc.lpszMenuName)) {
        c->menuName = wc.lpszMenuName;
        c->wc.lpszMenuName = c->menuName.c_str();
    }
    c->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    c->system = system;
    c->atom = nextAtom++;
    // Copied out now because c is empty after the move below.
    ATOM atom = c->atom;
    // Application classes are found before system classes of the same name (superclassing).
    if (system)
        UserModuleState().classes.push_back(std::move(c));
    else
        UserModuleState().classes.insert(UserModuleState().classes.begin(), std::move(c));
    return atom;
}

ATOM RegisterSystemClass(const WNDCLASS& wc) {
    return AddClass(wc, true);
}

} // namespace tq::user

using namespace tq::user;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc) return 0;
    EnsureSystemClasses();
    return AddClass(*wc, false);
}

BOOL UnregisterClass(LPCSTR name, HINSTANCE instance) {
    auto& list = UserModuleState().classes;
    for (size_t i = 0; i < list.size(); ++i) {
        WndClass* c = list[i].get();
        if (c->system || strcasecmp(c->name.c_str(), name ? name : "") != 0) continue;
        if (instance && c->wc.hInstance && c->wc.hInstance != instance) continue;
        // Windows hold a bare pointer to their class, so erasing one in use would leave them
        // dangling. The search covers the whole tree, child controls included, with its own stack
        // in place of recursion.
        bool inUse = false;
        // A class with windows stays registered, as in Windows.
        for (Window* t : DesktopWindow()->children) {
            std::vector<Window*> stack{t};
            while (!stack.empty() && !inUse) {
                Window* w = stack.back();
                stack.pop_back();
                if (w->cls == c) inUse = true;
                for (Window* ch : w->children)
                    stack.push_back(ch);
            }
        }
        if (inUse) return FALSE;
        if (c->classDC) ReleaseDC(nullptr, c->classDC);
        list.erase(list.begin() + static_cast<long>(i));
        return TRUE;
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR name, WNDCLASS* out) {
    WndClass* c = FindClass(name, instance);
    if (!c || !out) return FALSE;
    *out = c->wc;
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    // Room is kept for the terminator, which string::copy does not write: with size 5, "Button"
    // gives n = 4, so the caller gets "Butt" and the result 4.
    size_t n = std::min(w->cls->name.size(), static_cast<size_t>(size - 1));
    w->cls->name.copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// Returns the previous value and, when set is true, stores the new one. The fields belong to the
// class, so a change is shared by every window of it.
static LONG_PTR ClassField(WndClass* c, int index, bool set, LONG_PTR value) {
    WNDCLASS& wc = c->wc;
    LONG_PTR old = 0;
    auto field = [&](auto& f) {
        old = (LONG_PTR)f;
        if (set) f = (std::remove_reference_t<decltype(f)>)value;
    };
    switch (index) {
    case GCW_HBRBACKGROUND:
        field(wc.hbrBackground);
        break;
    case GCW_HCURSOR:
        field(wc.hCursor);
        break;
    case GCW_HICON:
        field(wc.hIcon);
        break;
    case GCW_HMODULE:
        field(wc.hInstance);
        break;
    case GCW_CBWNDEXTRA:
        // The two sizes, the atom and the menu name are read-only here: set is ignored and the
        // current value comes back.
        old = wc.cbWndExtra;
        break;
    case GCW_CBCLSEXTRA:
        old = wc.cbClsExtra;
        break;
    case GCL_WNDPROC:
        field(wc.lpfnWndProc);
        break;
    case GCW_STYLE:
        field(wc.style);
        break;
    case GCW_ATOM:
        old = c->atom;
        break;
    case GCL_MENUNAME:
        old = (LONG_PTR)wc.lpszMenuName;
        break;
    default:
        // All four bytes must lie in range: with 8 extra bytes, index 4 is the last accepted,
        // while 5 stores nothing and returns 0. memcpy copes with an unaligned index.
        if (index >= 0 && static_cast<size_t>(index) + 4 <= c->extra.size()) {
            int32_t v;
            memcpy(&v, c->extra.data() + index, 4);
            old = v;
            if (set) {
                v = static_cast<int32_t>(value);
                memcpy(c->extra.data() + index, &v, 4);
            }
        }
    }
    return old;
}

LONG_PTR GetClassLong(HWND hwnd, int index) {
    Window* w = GetWindowPtr(hwnd);
    return w ? ClassField(w->cls, index, false, 0) : 0;
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value) {
    Window* w = GetWindowPtr(hwnd);
    return w ? ClassField(w->cls, index, true, value) : 0;
}

WORD GetClassWord(HWND hwnd, int index) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    // Extra bytes are read here because ClassField needs four of them: with cbClsExtra 2, index 0
    // is valid for a word but would be refused there.
    if (index >= 0) {
        if (static_cast<size_t>(index) + 2 > w->cls->extra.size()) return 0;
        WORD v;
        memcpy(&v, w->cls->extra.data() + index, 2);
        return v;
    }
    return static_cast<WORD>(ClassField(w->cls, index, false, 0));
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return 0;
    if (index >= 0) {
        if (static_cast<size_t>(index) + 2 > w->cls->extra.size()) return 0;
        WORD old;
        memcpy(&old, w->cls->extra.data() + index, 2);
        memcpy(w->cls->extra.data() + index, &value, 2);
        return old;
    }
    return static_cast<WORD>(ClassField(w->cls, index, true, value));
}
