// System metrics (one fixed Windows 3.1 VGA set), system colours and free resources.
#include "user/wm.h"

#include "gdi/screen.h"

namespace tq::user {

// Answers questions about the simulated display: fixed metrics, the colour table with its cached
// brushes, and how full the handle tables are. Colours and brushes are parallel arrays under one
// index, so a colour change has to drop the matching brush. The low GDI handle values are set
// aside before other objects are made, which lets ClassBrush tell a colour number from a real
// brush. Screen size comes from the shared user state, and the window counts come from the window
// table.
size_t WindowCount();
size_t WindowCapacity();

// The Windows 3.1 default colour scheme.
static COLORREF sysColors[COLOR_BTNHIGHLIGHT + 1] = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

// Filled on demand by SysColorBrush; a null entry means the brush has not been made since its
// colour last changed.
static HBRUSH sysBrushes[COLOR_BTNHIGHLIGHT + 1];

// Hands out a shared brush that callers must not delete. It stays valid until SetSysColors changes
// that colour, so it should be fetched again rather than kept. An index outside the table gives
// the window colour's brush.
HBRUSH SysColorBrush(int index) {
    if (index < 0 || index > COLOR_BTNHIGHLIGHT) index = COLOR_WINDOW;
    if (!sysBrushes[index]) sysBrushes[index] = CreateSolidBrush(sysColors[index]);
    return sysBrushes[index];
}

// Class brushes of (HBRUSH)(COLOR_x + 1) name system colours, so no real GDI object may have
// those values: the first handles go to objects that are never handed out.
void ReserveLowGdiHandles() {
    // A second run would use up another set of handles without gaining any low ones.
    static bool done = false;
    if (done) return;
    done = true;
    // The brushes are never deleted, since a freed low value could be given to a real object.
    static HGDIOBJ reserved[COLOR_BTNHIGHLIGHT + 1];
    for (auto& r : reserved)
        r = CreateSolidBrush(RGB(0, 0, 0));
}

// A class brush of (HBRUSH)(COLOR_x + 1) names a system colour, as in Windows.
HBRUSH ClassBrush(HBRUSH brush) {
    // Value 6, for example, becomes index 5, COLOR_WINDOW. Null falls outside the range and is
    // returned unchanged, so a class without a brush stays without one.
    uintptr_t v = reinterpret_cast<uintptr_t>(brush);
    if (v >= 1 && v <= COLOR_BTNHIGHLIGHT + 1) return SysColorBrush(static_cast<int>(v - 1));
    return brush;
}

} // namespace tq::user

using namespace tq::user;

// Sizes are in pixels and do not change with the screen size, apart from the four screen metrics
// read from the user state. An index not listed gives 0.
int GetSystemMetrics(int index) {
    UserState& u = UserModuleState();
    switch (index) {
    case SM_CXSCREEN:
        return u.screenWidth;
    case SM_CYSCREEN:
        return u.screenHeight;
    case SM_CXVSCROLL:
        return 17;
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 20;
    case SM_CXBORDER:
        return 1;
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
        return 4;
    case SM_CYDLGFRAME:
        return 4;
    case SM_CYVTHUMB:
        return 17;
    case SM_CXHTHUMB:
        return 17;
    case SM_CXICON:
        return 32;
    case SM_CYICON:
        return 32;
    case SM_CXCURSOR:
        return 32;
    case SM_CYCURSOR:
        return 32;
    case SM_CYMENU:
        return 18;
    case SM_CXFULLSCREEN:
        return u.screenWidth;
    case SM_CYFULLSCREEN:
        return u.screenHeight - 20; // less a caption
    case SM_CYKANJIWINDOW:
        return 0;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CYVSCROLL:
        return 17;
    case SM_CXHSCROLL:
        return 17;
    case SM_DEBUG:
        return 0;
    case SM_SWAPBUTTON:
        return 0;
    case SM_CXMIN:
        return 100;
    case SM_CYMIN:
        return 27;
    case SM_CXSIZE:
        return 18;
    case SM_CYSIZE:
        return 18;
    case SM_CXFRAME:
        return 4;
    case SM_CYFRAME:
        return 4;
    case SM_CXMINTRACK:
        return 100;
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
        return 4;
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXICONSPACING:
        return 75;
    case SM_CYICONSPACING:
        return 75;
    case SM_MENUDROPALIGNMENT:
        return 0;
    case SM_PENWINDOWS:
        return 0;
    case SM_DBCSENABLED:
        return 0;
    case SM_CMOUSEBUTTONS:
        return 2;
    }
    return 0;
}

// A bad index gives 0, which is also black, so the result alone cannot show an error.
DWORD GetSysColor(int index) {
    if (index < 0 || index > COLOR_BTNHIGHLIGHT) return 0;
    return sysColors[index];
}

// Bad indices are skipped and the rest still applied. The table is updated completely before a
// window hears of it, so handlers of WM_SYSCOLORCHANGE read the new colours.
void SetSysColors(int count, const int* elements, const COLORREF* values) {
    if (!elements || !values) return;
    for (int i = 0; i < count; ++i) {
        int e = elements[i];
        if (e < 0 || e > COLOR_BTNHIGHLIGHT) continue;
        sysColors[e] = values[i];
        // The cached brush still has the old colour; clearing the entry makes SysColorBrush build
        // a new one.
        if (sysBrushes[e]) {
            DeleteObject(sysBrushes[e]);
            sysBrushes[e] = nullptr;
        }
    }
    // Handles are copied first because a handler may create, destroy or reorder windows, which
    // would upset a walk over the live list.
    std::vector<HWND> tops;
    for (Window* t : DesktopWindow()->children)
        tops.push_back(t->hwnd);
    for (HWND t : tops)
        SendMessage(t, WM_SYSCOLORCHANGE, 0, 0);
    InvalidateRect(nullptr, nullptr, TRUE);
}

// Percent free, computed from how full the handle tables are.
UINT GetFreeSystemResources(UINT which) {
    auto percent = [](size_t used, size_t capacity) {
        if (!capacity) return 100u;
        // The used share is rounded up: 1 of 4096 handles counts as 1 percent and leaves 99, an
        // empty table gives 100 and a full one 0.
        size_t p = 100 - (used * 100 + capacity - 1) / capacity;
        return static_cast<UINT>(p);
    };
    UINT user = percent(WindowCount(), WindowCapacity());
    UINT gdi = percent(static_cast<size_t>(tq::gdi::GdiObjectCount()),
                       static_cast<size_t>(tq::gdi::GdiObjectCapacity()));
    switch (which) {
    case GFSR_GDIRESOURCES:
        return gdi;
    case GFSR_USERRESOURCES:
        return user;
    default:
        // The combined figure is the scarcer of the two.
        return user < gdi ? user : gdi;
    }
}
