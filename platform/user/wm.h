// The window manager's state: classes, the window tree, the queue, focus and the hooks the
// controls, menus and dialogs (and the host) plug into. Private to the platform.
//
// How the rest of USER builds on it:
// - Controls and dialogs are ordinary classes: RegisterSystemClass from a registrar given to
//   AddSystemClassRegistrar (run before the first class look-up).
// - A SCROLLBAR control keeps its state in ScrollStateOf(w, SB_CTL) and draws and tracks with
//   DrawScrollBar and TrackScrollBar, as the window scroll bars do.
// - Menus: a top-level window's bar is Window::menu (SetMenu sets it and calls RecalcFrame);
//   the MenuHooks measure and draw the bar in the non-client area and run the menu loop for
//   WM_SYSCOMMAND SC_MOUSEMENU/SC_KEYMENU (Alt, F10, Alt+letter, a click on the bar or the
//   system-menu box).
// - Every modal loop calls tq::NotifyModalLoopStart/End around itself.
#pragma once

#include "gdi/region.h"
#include "gdi/screen.h"
#include "tq/user.h"
#include "win/gdi.h"
#include "win/user.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tq::user {

using gdi::Region;

inline RECT RectOffset(const RECT& r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
inline bool PointIn(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

struct WndClass {
    std::string name;
    WNDCLASS wc{};
    std::string menuName; // wc.lpszMenuName points here unless it is a number
    std::vector<uint8_t> extra;
    ATOM atom = 0;
    bool system = false; // registered by the platform (controls, dialogs): global
    HDC classDC = nullptr;
};

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int pos = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
};

struct Window {
    HWND hwnd = nullptr;
    WndClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    HMENU menu = nullptr; // top-level windows: the menu bar
    HINSTANCE instance = nullptr;
    Window* parent = nullptr;      // the desktop for top-level windows
    Window* owner = nullptr;       // top-level windows only
    std::vector<Window*> children; // z-order, topmost first
    RECT window{}; // in the parent's client coordinates (screen for top-level windows)
    RECT client{}; // same coordinates
    std::string text;
    std::vector<uint8_t> extra;
    std::vector<std::pair<std::string, HANDLE>> props;
    LONG_PTR userData = 0;

    Region update;      // client coordinates
    bool erase = false; // WM_ERASEBKGND due with the next BeginPaint
    bool ncDirty = false;
    bool internalPaint = false;

    ScrollBarState vscroll, hscroll;
    bool captionActive = false; // as WM_NCACTIVATE last drew it
    bool created = false;       // WM_NCCREATE answered
    bool destroying = false;
    bool destroyed = false;
    RECT normalRect{}; // the window rectangle to restore to from minimised or maximised
    bool hasNormalRect = false;
    POINT iconPos{-1, -1};
    HDC ownDC = nullptr;
    HWND lastActivePopup = nullptr;
    HWND lastFocus = nullptr;     // the focus inside this top-level window when it lost activation
    bool hiddenWithOwner = false; // hidden while its owner is minimised

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Minimized() const { return (style & WS_MINIMIZE) != 0; }
    bool Maximized() const { return (style & WS_MAXIMIZE) != 0; }
};

// Raw input waiting in the queue; turned into a window message when it is looked at, so the
// focus and the window under the mouse are those of that moment.
struct InputEvent {
    enum Kind { Key, Char, MouseMove, MouseButton } kind = Key;
    UINT vk = 0;
    bool down = false;
    int ch = -1; // key presses: the character override (see tq::InjectKey)
    bool alt = false;
    int button = 0; // 0 left, 1 right, 2 middle
    bool doubleClick = false;
    WPARAM keys = 0; // MK_ flags at the time of the event
    POINT pt{};
    DWORD time = 0;
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
    bool system = false; // WM_SYSTIMER (caret blink, scroll repeat)
};

// Hooks that the menus and dialogs fill in; each may stay empty.
struct MenuHooks {
    // Height of the menu bar for a window of this width (0: no bar).
    int (*barHeight)(HWND hwnd, HMENU menu, int width) = nullptr;
    // Draws the bar into `bar` (window DC coordinates).
    void (*drawBar)(HWND hwnd, HMENU menu, HDC hdc, const RECT& bar) = nullptr;
    // WM_SYSCOMMAND SC_MOUSEMENU / SC_KEYMENU: runs the menu loop.
    void (*track)(HWND hwnd, UINT command, LPARAM lParam) = nullptr;
    // Loads the class menu named by a window class.
    HMENU (*loadClassMenu)(HINSTANCE instance, LPCSTR name) = nullptr;
    // Frees a window's menu bar when the window goes.
    void (*destroyMenu)(HMENU menu) = nullptr;
    // Describes a menu with its items for the JSON dump (an empty string: no menu).
    std::string (*dumpMenu)(HMENU menu) = nullptr;
};
MenuHooks& Menus();

struct UserState {
    std::vector<std::unique_ptr<WndClass>> classes;
    Window* desktop = nullptr;
    int screenWidth = 1024;
    int screenHeight = 768;
    Region desktopDirty; // screen coordinates

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;

    std::deque<MSG> posted;
    std::deque<InputEvent> input;
    bool quitPosted = false;
    bool quitSticky = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;

    DWORD messageTime = 0;
    POINT messagePos{};
    int dispatchDepth = 0;
    std::vector<std::unique_ptr<Window>> graveyard;

    BYTE keyState[256]{};   // as of the messages retrieved
    BYTE asyncState[256]{}; // as of the events injected
    POINT cursorPos{};
    WPARAM mouseButtons = 0; // MK_ button bits as injected
    // Double clicks: the last button press.
    DWORD lastDownTime = 0;
    POINT lastDownPos{-100, -100};
    int lastDownButton = -1;
    HWND lastDownWindow = nullptr;
    UINT lastDownHit = 0;
    bool lastDownWasDouble = false;
    UINT keyMenuPending = 0; // Alt pressed alone: the menu opens on its release

    std::vector<PollHook> pollHooks;
    ModalLoopHook modalHook = nullptr;
    void* modalContext = nullptr;
    int modalDepth = 0;
    HostDisplay* host = nullptr;
    int beeps = 0;
    int emptyPeeks = 0;
};
UserState& UserModuleState();

// ---- Look-ups ----
Window* GetWindowPtr(HWND hwnd); // nullptr for stale or invalid handles
Window* DesktopWindow();
Window* TopLevelOf(Window* w);
bool IsDescendant(Window* ancestor, Window* w);
WndClass* FindClass(LPCSTR name, HINSTANCE instance);
// Platform classes (controls, dialogs) register through this; they are global and never
// unregistered.
ATOM RegisterSystemClass(const WNDCLASS& wc);
// The registrars run once, before the first window is created or a class looked up.
void AddSystemClassRegistrar(void (*registrar)());
void EnsureSystemClasses();
void EnsureDesktop();
// The screen surface's size; (re)creates the surface and repaints everything.
void SetScreenSize(int width, int height);
// Back to a fresh start for the next test: every window, class, message and timer goes.
void ResetState();

// ---- Geometry (screen coordinates) ----
RECT WindowRectOnScreen(const Window* w);
RECT ClientRectOnScreen(const Window* w);
bool IsReallyVisible(const Window* w);
// The part of the window (whole, or client only) that is not hidden by windows above it or cut
// off by its ancestors; clipChildren also removes its visible children.
Region VisibleRegion(const Window* w, bool clientOnly, bool clipChildren);

// ---- Non-client layout ----
struct FrameMetrics {
    int frameX = 0, frameY = 0; // border or frame on each side
    int caption = 0;            // caption band height below the top frame (0: none)
    int menu = 0;               // menu bar height
    int vscroll = 0, hscroll = 0;
};
FrameMetrics FrameOf(const Window* w, int width);
RECT ClientFromWindow(const Window* w, const RECT& windowRect);
bool HasThickFrame(DWORD style);
bool HasCaption(DWORD style);
// Parts of the non-client area in window coordinates.
RECT CaptionRect(const Window* w);
RECT SysMenuBoxRect(const Window* w);
RECT MinBoxRect(const Window* w);
RECT MaxBoxRect(const Window* w);
RECT MenuBarRect(const Window* w);
RECT ScrollBarRect(const Window* w, int bar);
LRESULT NonClientHitTest(Window* w, POINT screenPt);
void PaintNonClient(Window* w);
void PaintDesktop(const Region& region);
void PaintIcon(Window* w);

// ---- Placement ----
void GetMinMaxInfo(Window* w, MINMAXINFO* info);
void LinkWindow(Window* w, Window* parent, HWND insertAfter);
void UnlinkWindow(Window* w);
void FixOwnedZOrder();
void ActivateOther(Window* leaving);
void ActivateWindow(Window* w, int how); // WA_ACTIVE or WA_CLICKACTIVE
void RecalcFrame(Window* w); // style, menu or scroll bars changed: new client area, WM_SIZE

// ---- Painting ----
void InvalidateTree(Window* w, const Region& screenRegion);
void InvalidateScreen(const Region& screenRegion);
void InvalidateWhole(Window* w); // client, frame and every child
HDC GetDCEx(Window* w, bool window, const Region* clip);
Window* NextPaintWindow(HWND filter);

// ---- Messages ----
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);
void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// One pump step: host events, poll hooks, screen composition.
void Pump();
bool PeekInternal(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags);
void KillWindowTimers(HWND hwnd);
DWORD NextTimerDue(bool& any);
UINT_PTR SetSystemTimer(HWND hwnd, UINT_PTR id, UINT elapse);
void KillSystemTimer(HWND hwnd, UINT_PTR id);
DWORD Now();

// ---- Input ----
void ForgetWindowInput(HWND hwnd);
void UpdateKeyState(const MSG& msg);
bool ResolveInput(const InputEvent& e, MSG& out, UINT& hit);
void OnInputRemoved(const InputEvent& e, MSG& msg, UINT hit, bool& eat);
void SetCursorShapeFor(HCURSOR cursor);
int SystemCursorIndex(HCURSOR cursor);

// ---- Caret ----
void CaretWindowGone(HWND hwnd);
void CaretHideForPaint(HWND hwnd);
void CaretShowAfterPaint(HWND hwnd);
void CaretBlink();

// ---- Scroll bars (shared with the SCROLLBAR control) ----
struct ScrollGeometry {
    RECT bar; // whole bar
    RECT arrow1, arrow2, thumb;
    int thumbPos = 0; // offset of the thumb from the end of the first arrow
    int track = 0;    // length available to the thumb
};
ScrollGeometry ScrollBarLayout(const RECT& bar, bool vertical, const ScrollBarState& state);
// Which part a point is on: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK, -1.
int ScrollBarHit(const ScrollGeometry& g, bool vertical, POINT pt);
void DrawScrollBar(HDC hdc, const RECT& bar, bool vertical, const ScrollBarState& state,
                   bool enabled, int pressedPart);
// The tracking loop for a press on a scroll bar. `owner` gets WM_VSCROLL/WM_HSCROLL; lParam
// carries `control` (the SCROLLBAR control, or 0 for a window's own bar). `bar` is in the
// coordinates of `drawWindow`'s window DC (window=true) or client DC.
void TrackScrollBar(HWND owner, HWND control, HWND drawWindow, bool windowDC, const RECT& bar,
                    bool vertical, ScrollBarState* state, POINT start);
ScrollBarState* ScrollStateOf(Window* w, int bar);

// ---- Drawing helpers ----
HBRUSH SysColorBrush(int index);
HBRUSH ClassBrush(HBRUSH classBrush);
void ReserveLowGdiHandles(); // call before the program makes any GDI object
void FillSolid(HDC hdc, const RECT& r, COLORREF color);
void Draw3dBox(HDC hdc, const RECT& r, bool pressed);
// A solid triangle pointing up (0), down (1), left (2) or right (3), centred in r.
void DrawArrow(HDC hdc, const RECT& r, int dir, COLORREF color);
RECT IconTitleRect(const Window* w); // screen coordinates
// Moving and sizing: the tracking frame drawn by inversion on the screen.
void DrawTrackFrame(const RECT& screenRect, int thickness);

// ---- Window manager loops ----
void MoveSizeLoop(Window* w, UINT command, POINT start);
void SysCommand(Window* w, WPARAM command, LPARAM lParam);

// Clipboard bridging to the host.
void ClipboardWindowGone(HWND hwnd);

} // namespace tq::user

// Files that define the Win16 calls outside the namespace reach the GDI's internals this way.
namespace gdi = ::tq::gdi;
