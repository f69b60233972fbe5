// Keyboard and mouse input: injection from the host, routing to the focus, the capture or the
// window under the mouse, key state, TranslateMessage, double clicks and mouse activation.
#include "user/wm.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tq::user {

static bool IsModifier(UINT vk) {
    return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

// Set-1 scan codes of the US keyboard for the lParam of key messages.
static BYTE ScanCode(UINT vk) {
    static const char row1[] = "1234567890";
    // Parallel to row1, as letterScan is to letters: 'Q' at index 0 gives 16, 'A' at index 10
    // gives 30. The loops stop at 10 and 26, short of the strings' terminators.
    static const BYTE row1Scan[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static const char letters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const BYTE letterScan[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                      33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
    for (int i = 0; i < 10; ++i)
        if (vk == static_cast<UINT>(row1[i])) return row1Scan[i];
    for (int i = 0; i < 26; ++i)
        if (vk == static_cast<UINT>(letters[i])) return letterScan[i];
    // F1 to F10 are contiguous, so F5 gives 59 + 4 = 63; F11 and F12 lie apart and have cases
    // below.
    if (vk >= VK_F1 && vk <= VK_F10) return static_cast<BYTE>(59 + vk - VK_F1);
    switch (vk) {
    case VK_ESCAPE:
        return 1;
    case VK_BACK:
        return 14;
    case VK_TAB:
        return 15;
    case VK_RETURN:
        return 28;
    case VK_CONTROL:
        return 29;
    case VK_SHIFT:
        return 42;
    case VK_MENU:
        return 56;
    case VK_SPACE:
        return 57;
    case VK_CAPITAL:
        return 58;
    case VK_NUMLOCK:
        return 69;
    case VK_SCROLL:
        return 70;
    case VK_HOME:
        return 71;
    case VK_UP:
        return 72;
    case VK_PRIOR:
        return 73;
    case VK_LEFT:
        return 75;
    case VK_RIGHT:
        return 77;
    case VK_END:
        return 79;
    case VK_DOWN:
        return 80;
    case VK_NEXT:
        return 81;
    case VK_INSERT:
        return 82;
    case VK_DELETE:
        return 83;
    case VK_F11:
        return 87;
    case VK_F12:
        return 88;
    }
    // Keys outside the tables report scan code 0.
    return 0;
}

// Picks the keys whose messages carry bit 24 of lParam. The range from VK_PRIOR to VK_DOWN takes
// in the page keys, End, Home and the arrows.
static bool Extended(UINT vk) {
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE ||
           vk == VK_DIVIDE;
}

// Drops the posted messages addressed to a window, keeping the order of the rest.
void ForgetWindowInput(HWND hwnd) {
    auto& list = UserModuleState().posted;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].hwnd == hwnd) {
            list.erase(list.begin() + static_cast<long>(i));
            // Stays on the element that moved into the gap. At index 0 the unsigned value wraps
            // and the loop's increment brings it back to 0.
            --i;
        }
}

// The window under a screen point and its hit-test code, as WM_NCHITTEST decides.
static Window* WindowAt(POINT pt, LRESULT& hit) {
    Window* desktop = DesktopWindow();
    // WM_NCHITTEST may change the tree: walk handles, not the lists themselves.
    std::vector<HWND> tops;
    for (Window* t : desktop->children)
        tops.push_back(t->hwnd);
    for (HWND th0 : tops) {
        Window* t = GetWindowPtr(th0);
        if (!t || !t->Visible() || !gdi::Region(WindowRectOnScreen(t)).Contains(pt.x, pt.y))
            continue;
        // A disabled top-level window still covers those beneath it. It is not asked for a hit
        // code; HTERROR makes OnInputRemoved eat the event.
        if (t->style & WS_DISABLED) {
            hit = HTERROR;
            return t;
        }
        HWND th = t->hwnd;
        hit = Send(t, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        // The handler destroyed the window it was asked about, so there is no result and
        // ResolveInput reports failure.
        if (!IsWindow(th)) return nullptr;
        if (hit == HTTRANSPARENT) continue;
        Window* w = t;
        // Goes down one level per round, front child first, as long as the answer is HTCLIENT. A
        // child that answers HTTRANSPARENT lets the sibling behind it be tried; when no child
        // takes the point, the current window keeps it.
        while (hit == HTCLIENT) {
            Window* next = nullptr;
            LRESULT nextHit = HTNOWHERE;
            std::vector<HWND> kids;
            for (Window* c : w->children)
                kids.push_back(c->hwnd);
            for (HWND k : kids) {
                Window* c = GetWindowPtr(k);
                if (!c || !c->Visible()) continue;
                if (!gdi::Region(WindowRectOnScreen(c)).Contains(pt.x, pt.y)) continue;
                if (c->style & WS_DISABLED) break; // the parent gets the mouse
                HWND ch = c->hwnd;
                LRESULT h = Send(c, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
                if (!(c = GetWindowPtr(ch))) return nullptr;
                if (h == HTTRANSPARENT) continue;
                next = c;
                nextHit = h;
                break;
            }
            if (!next) break;
            w = next;
            hit = nextHit;
        }
        return w;
    }
    hit = HTNOWHERE;
    return desktop;
}

// These three tables are indexed by button number: 0 left, 1 right, 2 middle, the same order as in
// InjectMouseButton.
static const UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
static const UINT kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
static const UINT kDbl[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};

// Turns a queued event into a message with its target, and returns false if nobody can receive it.
// It writes no user state itself: mouse side effects belong to OnInputRemoved and key state to
// UpdateKeyState.
bool ResolveInput(const InputEvent& e, MSG& out, UINT& hitOut) {
    UserState& u = UserModuleState();
    out = MSG{nullptr, 0, 0, 0, e.time, e.pt};
    if (e.kind == InputEvent::Key || e.kind == InputEvent::Char) {
        HWND target = u.focus;
        bool sys = false;
        // Without a focus the active window gets the keyboard input, as system messages.
        if (!target) {
            target = u.active;
            sys = true;
        }
        if (!target || !IsWindow(target)) return false;
        out.hwnd = target;
        out.pt = u.cursorPos;
        if (e.kind == InputEvent::Char) {
            out.message = sys ? WM_SYSCHAR : WM_CHAR; // as TranslateMessage makes of a system key
            out.wParam = static_cast<BYTE>(e.ch);
            out.lParam = 1;
            return true;
        }
        // InjectKey leaves e.alt unset for the Alt key itself, hence the separate test for
        // VK_MENU.
        if (e.alt || e.vk == VK_F10 || (e.vk == VK_MENU)) sys = true;
        if (e.down)
            out.message = sys ? WM_SYSKEYDOWN : WM_KEYDOWN;
        else
            out.message = sys ? WM_SYSKEYUP : WM_KEYUP;
        out.wParam = e.vk;
        // Bit 0 is a repeat count of 1 and the scan code starts at bit 16. A plain press of 'A',
        // scan code 30, gives 0x001E0001, and its release gives 0xC01E0001.
        DWORD lp = 1 | (static_cast<DWORD>(ScanCode(e.vk)) << 16);
        if (Extended(e.vk)) lp |= 1u << 24;
        if (e.alt) lp |= 1u << 29;
        if (!e.down)
            lp |= (1u << 30) | (1u << 31);
        else if (u.keyState[e.vk & 0xFF] & 0x80)
            lp |= 1u << 30; // auto-repeat
        out.lParam = static_cast<LPARAM>(lp);
        return true;
    }
    // Mouse.
    Window* w = nullptr;
    LRESULT hit = HTCLIENT;
    // The capture window gets the mouse wherever it is, without a hit test, so hit stays HTCLIENT.
    if (u.capture && IsWindow(u.capture)) {
        w = GetWindowPtr(u.capture);
    } else {
        w = WindowAt(e.pt, hit);
        if (!w) return false;
    }
    hitOut = static_cast<UINT>(hit);
    out.hwnd = w->hwnd;
    bool client = hit == HTCLIENT || u.capture;
    UINT msg = WM_MOUSEMOVE;
    if (e.kind == InputEvent::MouseButton) {
        // A button number out of range counts as the left button.
        int b = e.button < 0 || e.button > 2 ? 0 : e.button;
        if (!e.down) {
            msg = kUp[b];
        } else if (e.doubleClick && w->hwnd == u.lastDownWindow &&
                   hit == static_cast<LRESULT>(u.lastDownHit) &&
                   (!client || (w->cls->wc.style & CS_DBLCLKS))) {
            // InjectMouseButton judged only time, place and button. The press must also hit the
            // same window and the same part of it as the last one, and in the client area the
            // class must have CS_DBLCLKS; otherwise it is sent as a plain press.
            msg = kDbl[b];
        } else {
            msg = kDown[b];
        }
    }
    if (client) {
        // Client messages carry client coordinates, which can be negative under capture: with the
        // client's left edge at 100, a pointer at 90 gives x = -10.
        POINT p = e.pt;
        RECT c = ClientRectOnScreen(w);
        p.x -= c.left;
        p.y -= c.top;
        out.message = msg;
        out.wParam = e.keys;
        out.lParam = MAKELPARAM(p.x, p.y);
    } else {
        // The nonclient messages follow WM_NCMOUSEMOVE in the same order as the client ones follow
        // WM_MOUSEMOVE, so one offset maps them all. They carry the hit code and screen
        // coordinates.
        out.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        out.wParam = static_cast<WPARAM>(hit);
        out.lParam = MAKELPARAM(e.pt.x, e.pt.y);
    }
    return true;
}

// Carries out the side effects of a mouse event: activation first, then the cursor, then the
// record for double clicks. It only ever sets eat to true, and leaves it alone otherwise.
void OnInputRemoved(const InputEvent& e, MSG& msg, UINT hit, bool& eat) {
    UserState& u = UserModuleState();
    if (e.kind != InputEvent::MouseMove && e.kind != InputEvent::MouseButton) return;
    Window* w = GetWindowPtr(msg.hwnd);
    if (!w) {
        eat = true;
        return;
    }
    HWND h = w->hwnd;
    UINT mouseMsg = msg.message;
    // Maps nonclient messages back to their client twins, so the tests below need just one set.
    if (mouseMsg >= WM_NCMOUSEMOVE && mouseMsg <= WM_NCMBUTTONDBLCLK)
        mouseMsg = mouseMsg - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
    bool buttonDown = mouseMsg == WM_LBUTTONDOWN || mouseMsg == WM_RBUTTONDOWN ||
                      mouseMsg == WM_MBUTTONDOWN || mouseMsg == WM_LBUTTONDBLCLK ||
                      mouseMsg == WM_RBUTTONDBLCLK || mouseMsg == WM_MBUTTONDBLCLK;
    if (buttonDown && !u.capture) {
        Window* top = TopLevelOf(w);
        // A press activates the top-level window unless it is already active, disabled or the
        // desktop. The window that was hit is asked first: MA_NOACTIVATE prevents activation, and
        // MA_ACTIVATEANDEAT activates but eats the press.
        if (top && top != u.desktop && top->hwnd != u.active && !(top->style & WS_DISABLED)) {
            LRESULT r = Send(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->hwnd),
                             MAKELPARAM(hit, mouseMsg));
            if (r != MA_NOACTIVATE && IsWindow(top->hwnd)) ActivateWindow(top, WA_CLICKACTIVE);
            if (r == MA_ACTIVATEANDEAT) eat = true;
        }
    }
    // The activation messages may have destroyed the target.
    if (!IsWindow(h)) {
        eat = true;
        return;
    }
    if (!u.capture)
        Send(GetWindowPtr(h), WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(hit, mouseMsg));
    // HTERROR is negative but hit is unsigned; narrowing to 16 bits restores the sign before the
    // comparison.
    if (static_cast<LRESULT>(static_cast<int16_t>(hit)) == HTERROR) eat = true;
    if (buttonDown) {
        bool wasDouble = mouseMsg == WM_LBUTTONDBLCLK || mouseMsg == WM_RBUTTONDBLCLK ||
                         mouseMsg == WM_MBUTTONDBLCLK;
        // Null after a double click matches no window, so the next press cannot pair with this one
        // in ResolveInput.
        u.lastDownWindow = wasDouble ? nullptr : h;
        u.lastDownHit = hit;
    }
}

// Applies a message to keyState, the table behind GetKeyState. It can lag behind asyncState, which
// changes at injection.
void UpdateKeyState(const MSG& m) {
    UserState& u = UserModuleState();
    switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        BYTE vk = static_cast<BYTE>(m.wParam);
        bool repeat = (m.lParam & (1 << 30)) != 0;
        // Bit 0 is the toggle and flips once per real press; auto-repeat must not flip it.
        // Starting from 0, a lock key goes to 0x81 when pressed, 0x01 when released, then 0x80 on
        // the next press.
        if (!repeat) u.keyState[vk] ^= 0x01;
        u.keyState[vk] |= 0x80;
        // Remembers Alt or F10 as long as no other key is pressed after it. A repeated Alt leaves
        // the value alone, so holding Alt does not set it again after another key has cleared it.
        if (vk == VK_MENU && !repeat)
            u.keyMenuPending = VK_MENU;
        else if (vk == VK_F10)
            u.keyMenuPending = VK_F10;
        else if (vk != VK_MENU)
            u.keyMenuPending = 0;
        break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        u.keyState[static_cast<BYTE>(m.wParam)] &= static_cast<BYTE>(~0x80);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        u.keyState[VK_LBUTTON] |= 0x80;
        break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        u.keyState[VK_LBUTTON] &= static_cast<BYTE>(~0x80);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
        u.keyState[VK_RBUTTON] |= 0x80;
        break;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
        u.keyState[VK_RBUTTON] &= static_cast<BYTE>(~0x80);
        break;
    }
}

// Overrides recorded at removal, looked up by TranslateMessage.
struct PendingOverride {
    UINT vk;
    DWORD time;
    // Zero makes the key produce no character at all. InjectKey does not store -1.
    int ch;
};
static std::deque<PendingOverride>& Overrides() {
    static std::deque<PendingOverride> list;
    return list;
}

static void InjectInput(const InputEvent& e) {
    UserModuleState().input.push_back(e);
}

} // namespace tq::user

using namespace tq::user;

namespace tq {

// Queues a key event and updates asyncState at once. A ch of -1 leaves the character to KeyChar;
// another value overrides it for this press.
void InjectKey(UINT vk, bool down, int ch) {
    UserState& u = UserModuleState();
    vk &= 0xFF;
    InputEvent e;
    e.kind = InputEvent::Key;
    e.vk = vk;
    e.down = down;
    e.ch = ch;
    e.alt = (u.asyncState[VK_MENU] & 0x80) && vk != VK_MENU;
    e.time = Now();
    e.pt = u.cursorPos;
    if (down) {
        // Only the step from up to down flips the toggle bit, so repeated presses without a
        // release do not.
        if (!(u.asyncState[vk] & 0x80)) u.asyncState[vk] ^= 0x01;
        u.asyncState[vk] |= 0x80;
    } else {
        u.asyncState[vk] &= static_cast<BYTE>(~0x80);
    }
    // The event's time also becomes the message's time, which is how TranslateMessage finds this
    // entry again.
    if (down && ch != -1) Overrides().push_back(PendingOverride{vk, e.time, ch});
    InjectInput(e);
}

// Queues a character without a key: no key state changes, and ResolveInput makes the character
// message directly.
void InjectChar(BYTE ch) {
    InputEvent e;
    e.kind = InputEvent::Char;
    e.ch = ch;
    e.time = Now();
    e.pt = UserModuleState().cursorPos;
    InjectInput(e);
}

// Builds the MK_ flags from the state at injection, so a queued event keeps the buttons and
// modifiers of its own moment.
static WPARAM KeyFlags() {
    UserState& u = UserModuleState();
    WPARAM k = u.mouseButtons;
    if (u.asyncState[VK_SHIFT] & 0x80) k |= MK_SHIFT;
    if (u.asyncState[VK_CONTROL] & 0x80) k |= MK_CONTROL;
    return k;
}

void InjectMouseMove(int x, int y) {
    UserState& u = UserModuleState();
    // Keeps the pointer on the screen: at a width of 800, x = 800 becomes 799. The screen must be
    // at least one pixel in each direction, as std::clamp needs ordered bounds.
    x = std::clamp(x, 0, u.screenWidth - 1);
    y = std::clamp(y, 0, u.screenHeight - 1);
    u.cursorPos = POINT{x, y};
    InputEvent e;
    e.kind = InputEvent::MouseMove;
    e.pt = u.cursorPos;
    e.time = Now();
    e.keys = KeyFlags();
    // Moves in a row collapse into the last one, as Windows keeps one WM_MOUSEMOVE.
    if (!u.input.empty() && u.input.back().kind == InputEvent::MouseMove) {
        // Only the newest event is replaced, so a move queued after a key or button event keeps
        // its place in the order.
        u.input.back() = e;
        return;
    }
    InjectInput(e);
}

void InjectMouseButton(int button, bool down, int x, int y) {
    UserState& u = UserModuleState();
    if (button < 0 || button > 2) return;
    // The move is queued ahead of the button event and clamps the position, so the event below
    // uses u.cursorPos rather than x and y.
    if (x != u.cursorPos.x || y != u.cursorPos.y) InjectMouseMove(x, y);
    static const WPARAM bits[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    InputEvent e;
    e.kind = InputEvent::MouseButton;
    e.button = button;
    e.down = down;
    e.pt = u.cursorPos;
    e.time = Now();
    if (down) {
        u.mouseButtons |= bits[button];
        u.asyncState[vks[button]] |= 0x80;
        // A second press close in time and place is a double click (a third starts over).
        DWORD dt = e.time - u.lastDownTime;
        bool near = std::abs(e.pt.x - u.lastDownPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(e.pt.y - u.lastDownPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // With the limit of 500, presses at times 1000, 1300 and 1600 in one place give single,
        // double, single, because lastDownWasDouble blocks the third.
        e.doubleClick = !u.lastDownWasDouble && u.lastDownButton == button &&
                        dt <= GetDoubleClickTime() && near;
        u.lastDownWasDouble = e.doubleClick;
        u.lastDownTime = e.time;
        u.lastDownPos = e.pt;
        u.lastDownButton = button;
    } else {
        u.mouseButtons &= ~bits[button];
        u.asyncState[vks[button]] &= static_cast<BYTE>(~0x80);
    }
    // Taken after mouseButtons changed: a press includes its own button's flag and a release does
    // not.
    e.keys = KeyFlags();
    InjectInput(e);
}

// Sets the toggle bit in both tables, keeps the pressed bit and queues no message. Keys other than
// the three locks are ignored.
void SetLockKeyState(UINT vk, bool on) {
    UserState& u = UserModuleState();
    if (vk != VK_CAPITAL && vk != VK_NUMLOCK && vk != VK_SCROLL) return;
    u.keyState[vk] = static_cast<BYTE>((u.keyState[vk] & 0x80) | (on ? 1 : 0));
    u.asyncState[vk] = static_cast<BYTE>((u.asyncState[vk] & 0x80) | (on ? 1 : 0));
}

} // namespace tq

// The character a key makes on the US keyboard with the given shift and lock states; 0: none.
static int KeyChar(UINT vk, bool shift, bool ctrl, bool caps, bool numLock) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl+A to Ctrl+Z give 1 to 26, whatever Shift and Caps Lock say.
        if (ctrl) return static_cast<int>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other, so both together give a lower-case letter.
        bool upper = shift != caps;
        return upper ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
    }
    // Away from the letters, Ctrl makes characters for just these keys; all others give none.
    if (ctrl) {
        switch (vk) {
        case 0xDB:
            return 27;
        case 0xDC:
            return 28;
        case 0xDD:
            return 29;
        case VK_RETURN:
            return 10;
        case VK_BACK:
            return 127;
        case VK_ESCAPE:
            return 27;
        case VK_CANCEL:
            return 3;
        case VK_SPACE:
            return ' ';
        }
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        static const char shifted[] = ")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : static_cast<int>(vk);
    }
    // Without Num Lock the keypad digits make no character.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return numLock ? static_cast<int>('0' + vk - VK_NUMPAD0) : 0;
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return 13;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9; // Shift+Tab gives a tab too
    case VK_ESCAPE:
        return 27;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return numLock ? '.' : 0;
    case VK_DIVIDE:
        return '/';
    case 0xBA:
        return shift ? ':' : ';';
    case 0xBB:
        return shift ? '+' : '=';
    case 0xBC:
        return shift ? '<' : ',';
    case 0xBD:
        return shift ? '_' : '-';
    case 0xBE:
        return shift ? '>' : '.';
    case 0xBF:
        return shift ? '?' : '/';
    case 0xC0:
        return shift ? '~' : '`';
    case 0xDB:
        return shift ? '{' : '[';
    case 0xDC:
        return shift ? '|' : '\\';
    case 0xDD:
        return shift ? '}' : ']';
    case 0xDE:
        return shift ? '"' : '\'';
    }
    return 0;
}

// Puts the character message for a key press at the front of the posted queue. TRUE means that it
// was a key message, even if no character came of it.
BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    bool sys = msg->message == WM_SYSKEYDOWN;
    if (msg->message != WM_KEYDOWN && !sys)
        return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
    UserState& u = UserModuleState();
    UINT vk = static_cast<UINT>(msg->wParam) & 0xFF;
    int ch = -2;
    auto& list = Overrides();
    // Overrides older than this message belong to presses that were not translated, and would
    // otherwise pile up. The signed difference keeps the comparison right across a clock wrap.
    while (!list.empty() && static_cast<int32_t>(list.front().time - msg->time) < 0)
        list.pop_front();
    // Several keys can be injected at the same time value, so the key code must match too. Only
    // the first match is used up, leaving later presses of the key their own entries.
    for (size_t i = 0; i < list.size() && list[i].time == msg->time; ++i)
        if (list[i].vk == vk) {
            ch = list[i].ch;
            list.erase(list.begin() + static_cast<long>(i));
            break;
        }
    // The starting value -2 means that no override was found, so the keyboard layout decides.
    if (ch == -2 || ch == -1) {
        bool shift = u.keyState[VK_SHIFT] & 0x80;
        // Ctrl is ignored for system keys, so Ctrl+Alt with a letter gives the letter and not a
        // control code.
        bool ctrl = (u.keyState[VK_CONTROL] & 0x80) && !sys;
        ch = KeyChar(vk, shift, ctrl, u.keyState[VK_CAPITAL] & 1, u.keyState[VK_NUMLOCK] & 1);
    }
    if (ch <= 0) return TRUE;
    MSG c{msg->hwnd,
          static_cast<UINT>(sys ? WM_SYSCHAR : WM_CHAR),
          static_cast<WPARAM>(ch & 0xFF),
          msg->lParam,
          msg->time,
          msg->pt};
    u.posted.push_front(c); // the character comes next, before the key's release
    return TRUE;
}

SHORT GetKeyState(int vk) {
    BYTE s = UserModuleState().keyState[vk & 0xFF];
    // Moves the pressed bit to the sign bit, so a held key reads as negative: 0x81 becomes 0x8001.
    return static_cast<SHORT>(((s & 0x80) ? 0x8000 : 0) | (s & 1));
}

// Reports only whether the key is down as of the latest injection; the toggle bit is left out.
SHORT GetAsyncKeyState(int vk) {
    BYTE s = UserModuleState().asyncState[vk & 0xFF];
    return static_cast<SHORT>((s & 0x80) ? 0x8000 : 0);
}

// The caller's buffer must hold 256 bytes; null is ignored.
void GetKeyboardState(BYTE* state) {
    if (state) memcpy(state, UserModuleState().keyState, 256);
}

// Replaces keyState only, so GetAsyncKeyState is not affected.
void SetKeyboardState(BYTE* state) {
    if (state) memcpy(UserModuleState().keyState, state, 256);
}

// Type 0 maps a key to its scan code, 1 a scan code to the lowest matching key, and 2 a key to its
// unshifted character. Other types, and codes without a match, give 0.
UINT MapVirtualKey(UINT code, UINT type) {
    if (type == 0) return ScanCode(code);
    if (type == 1) {
        for (UINT vk = 1; vk < 256; ++vk)
            if (ScanCode(vk) == code) return vk;
        return 0;
    }
    if (type == 2) {
        int c = KeyChar(code, false, false, false, true);
        // KeyChar gives lower case without Shift, but letters are reported here in upper case.
        if (code >= 'A' && code <= 'Z') c = static_cast<int>(code);
        return c > 0 ? static_cast<UINT>(c) : 0;
    }
    return 0;
}

// Searches KeyChar in reverse. The low byte is the key, 0x100 adds Shift and 0x200 adds Ctrl, so
// 'a' gives 0x41, 'A' gives 0x141 and character 1 gives 0x241. The lowest key wins: '*' gives
// Shift+8, 0x138, before the keypad key is reached.
SHORT VkKeyScan(UINT ch) {
    ch &= 0xFF;
    for (UINT vk = 1; vk < 256; ++vk) {
        if (IsModifier(vk)) continue;
        if (KeyChar(vk, false, false, false, false) == static_cast<int>(ch))
            return static_cast<SHORT>(vk);
        if (KeyChar(vk, true, false, false, false) == static_cast<int>(ch))
            return static_cast<SHORT>(vk | 0x100);
    }
    // Ctrl combinations come last, so character 13 is already answered by the Return key.
    for (UINT vk = 'A'; vk <= 'Z'; ++vk)
        if (KeyChar(vk, false, true, false, false) == static_cast<int>(ch))
            return static_cast<SHORT>(vk | 0x200);
    return -1;
}

// A fixed value; SetDoubleClickTime does not change it.
UINT GetDoubleClickTime() {
    return 500;
}
void SetDoubleClickTime(UINT) {}
BOOL SwapMouseButton(BOOL) {
    return FALSE;
}

BOOL GetCursorPos(LPPOINT p) {
    if (!p) return FALSE;
    *p = UserModuleState().cursorPos;
    return TRUE;
}

// Goes through the injection path, so the position is clamped and a move event is queued.
BOOL SetCursorPos(int x, int y) {
    tq::InjectMouseMove(x, y);
    return TRUE;
}

void ClipCursor(const RECT*) {}

BOOL MessageBeep(UINT) {
    UserState& u = UserModuleState();
    // Counted even when there is no host to make the sound.
    ++u.beeps;
    if (u.host) u.host->Beep();
    return TRUE;
}
