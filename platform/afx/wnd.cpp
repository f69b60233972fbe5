// CWnd: the handle map, the window procedure of framework windows, message-map dispatch and the
// default handlers.
#include "afx_state.h"

#include "tq/afx.h"

#include <cstdio>
#include <cstring>
#include <string>

using tq::afx::FrameworkState;

// Ties window handles to CWnd objects and turns messages into calls on them. CreateEx leaves the
// object in wndInit, and the first message AfxWndProc gets for the new window attaches it.
// Messages then run through AfxCallWndProc, WindowProc and OnWndMsg, and those without a matching
// map entry go to DefWindowProc. Handlers reach the system's own treatment through Default, which
// repeats m_currentMsg. A handler may delete its own object, so live objects are recorded with
// serial numbers that are checked after such calls.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace tq::afx {

State& FrameworkState() {
    // Built on first use, so a global window object can rely on it in its constructor. The hooks
    // clear the handle, which keeps a deleted wrapper from destroying a borrowed window or menu.
    static State state = [] {
        State s;
        s.windows.Detached = [](CWnd* w) { w->m_hWnd = nullptr; };
        s.menus.Detached = [](CMenu* m) { m->m_hMenu = nullptr; };
        return s;
    }();
    return state;
}

bool IsAlive(const CWnd* wnd, uint64_t serial) {
    // The pointer serves just as a key and is not followed, so a dead one may be passed. The
    // serial tells apart two objects at one address: if 7 was deleted and 8 took its place, asking
    // for 7 gives false.
    auto it = FrameworkState().live.find(wnd);
    return it != FrameworkState().live.end() && it->second == serial;
}
uint64_t SerialOf(const CWnd* wnd) {
    auto it = FrameworkState().live.find(wnd);
    return it == FrameworkState().live.end() ? 0 : it->second;
}

int LiveWindowObjects() {
    // Includes temporary wrappers, which are CWnd objects too.
    return (int)FrameworkState().live.size();
}

void DeleteTempMaps() {
    // Ends the life of wrappers returned by calls such as GetMenu or SelectObject, so it must not
    // run while a caller still holds one.
    FrameworkState().windows.DeleteTemp();
    FrameworkState().menus.DeleteTemp();
    CGdiObject::DeleteTempMap();
    CDC::DeleteTempMap();
}

void ResetForTest() {
    // Comes before the Clear calls, which drop pointers without deleting the objects. The live
    // table stays, since permanent objects may still exist.
    DeleteTempMaps();
    FrameworkState().windows.Clear();
    FrameworkState().menus.Clear();
    ResetGdiMaps();
    FrameworkState().wndInit = nullptr;
}

} // namespace tq::afx

CWnd::CWnd() {
    FrameworkState().live[this] = FrameworkState().nextSerial++;
}

CWnd::~CWnd() {
    // Only a permanent object takes its window with it. A temporary wrapper is not in that map and
    // leaves the window alone.
    if (m_hWnd && FrameworkState().windows.LookupPermanent(m_hWnd) == this) {
        // The object goes first: its window goes with it, without reaching the object again.
        HWND h = m_hWnd;
        FrameworkState().windows.RemoveHandle(h);
        m_hWnd = nullptr;
        // A subclassed control gets its own procedure back first, so that it receives the destroy
        // messages and can free its data.
        if (::IsWindow(h)) {
            if (m_pfnSuper) ::SetWindowLong(h, GWL_WNDPROC, (LONG_PTR)m_pfnSuper);
            ::DestroyWindow(h);
        }
    }
    // From here IsAlive is false, which tells a message call still on the stack to keep off this
    // object.
    FrameworkState().live.erase(this);
}

// ---- The handle map ----
CWnd* CWnd::FromHandle(HWND hwnd) {
    // No wrapper is made for a handle whose window is already gone.
    if (!hwnd || !::IsWindow(hwnd)) return nullptr;
    return FrameworkState().windows.FromHandle(hwnd, [hwnd] {
        auto* w = new CWnd;
        // Set without Attach, so the wrapper stays temporary. It is a plain CWnd whatever the
        // window's class, and IsKindOf fails for derived types.
        w->m_hWnd = hwnd;
        return w;
    });
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    if (!hwnd) return nullptr;
    // Makes no wrapper: null means that no C++ object was attached to this window.
    return FrameworkState().windows.LookupPermanent(hwnd);
}

void CWnd::DeleteTempMap() {
    FrameworkState().windows.DeleteTemp();
}

BOOL CWnd::Attach(HWND hwnd) {
    ASSERT(m_hWnd == nullptr);
    if (!hwnd) return FALSE;
    m_hWnd = hwnd;
    FrameworkState().windows.SetPermanent(hwnd, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h && FrameworkState().windows.LookupPermanent(h) == this)
        FrameworkState().windows.RemoveHandle(h);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Attached before the procedure is switched, so the first message that arrives through
    // AfxWndProc already finds the object.
    if (!Attach(hwnd)) return FALSE;
    WNDPROC old = (WNDPROC)::SetWindowLong(hwnd, GWL_WNDPROC, (LONG_PTR)&AfxWndProc);
    // A window already using AfxWndProc has no older procedure to keep. Storing AfxWndProc would
    // make DefWindowProc call back into it without end.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND control = ::GetDlgItem(SafeHwndOf(parent), (int)id);
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // Needs m_hWnd, so the procedure is restored before Detach clears it.
    if (m_pfnSuper) ::SetWindowLong(m_hWnd, GWL_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    return Detach();
}

// ---- Creation ----
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    (void)cs;
    return TRUE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void* context) {
    (void)context;
    // For a child window the menu parameter carries its id, which GetDlgItem later looks for.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, SafeHwndOf(parent),
                    (HMENU)(uintptr_t)id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, LPVOID param) {
    CREATESTRUCT cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = (LONG)style;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = param;
    // A derived class may change the fields of cs here, or return FALSE to cancel before a window
    // exists.
    if (!PreCreateWindow(cs)) return FALSE;
    // Checked after PreCreateWindow, which may have supplied a class name. The class registered
    // here uses AfxWndProc.
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);

    // The framework's window procedure attaches this object at the window's first message.
    CWnd* outer = FrameworkState().wndInit;
    // The previous value is put back after creation, so a nested creation does not lose an outer
    // object still waiting for its window.
    FrameworkState().wndInit = this;
    // Taken before the call because a failed WM_CREATE can end in PostNcDestroy, which may delete
    // this object.
    uint64_t serial = tq::afx::SerialOf(this);
    HWND hwnd =
        ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y,
                         cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Still this when no message came through AfxWndProc, as AfxWndProc clears wndInit on
    // attaching.
    bool notReached = FrameworkState().wndInit == this;
    FrameworkState().wndInit = outer;
    // Members may be read only after this test.
    if (!tq::afx::IsAlive(this, serial)) return FALSE;
    if (!hwnd) return FALSE;
    if (notReached && !m_hWnd) {
        // A class with a procedure of its own (a control): subclass it now.
        SubclassWindow(hwnd);
    }
    // False when a handler destroyed or detached the window during creation.
    return m_hWnd == hwnd;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// Does nothing, so objects on the stack or inside others outlive their windows. A class that lives
// on the heap can delete itself here, as CFrameWnd does.
void CWnd::PostNcDestroy() {}

// ---- The window procedure ----
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Looks at permanent objects alone: a temporary wrapper has no message map of the real class
    // and must not receive messages.
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd) {
        CWnd* init = FrameworkState().wndInit;
        // No object is known or waiting for this window, so the system handles the message.
        if (!init) return ::DefWindowProc(hwnd, msg, wParam, lParam);
        // Cleared before any handler runs, or a child created in OnCreate could be taken for this
        // same object.
        FrameworkState().wndInit = nullptr;
        init->Attach(hwnd);
        wnd = init;
    }
    return AfxCallWndProc(wnd, hwnd, msg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Noted before the handler runs, which may delete wnd.
    uint64_t serial = tq::afx::SerialOf(wnd);
    // A handler may send this window another message. Restoring the saved one lets Default in an
    // outer WM_SIZE handler still repeat WM_SIZE after an inner WM_PAINT.
    MSG saved = wnd->m_currentMsg;
    wnd->m_currentMsg = MSG{hwnd, msg, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(msg, wParam, lParam);
    } catch (CException* e) {
        // The message (a command, as a rule) ends here; the user is told what failed.
        tq::afx::ReportException(e);
        e->Delete();
        // -1 makes Windows give up creating the window, so CreateEx returns FALSE; other messages
        // report 0.
        result = msg == WM_CREATE ? -1 : 0;
    }
    // wnd points to freed memory if the handler deleted it, so even m_currentMsg must not be
    // restored then.
    if (!tq::afx::IsAlive(wnd, serial)) return result;
    wnd->m_currentMsg = saved;
    // WM_NCDESTROY is the last message a window gets. The handle test skips an object that was
    // detached or given another window meanwhile.
    if (msg == WM_NCDESTROY && wnd->m_hWnd == hwnd) {
        // The window is gone: the map forgets the object, then the object may delete itself.
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == wnd) {
            // Losing the main window ends the program.
            app->m_pMainWnd = nullptr;
            ::PostQuitMessage(0);
        }
        // Must precede PostNcDestroy: a destructor run from there would otherwise find the handle
        // in the map and try to destroy the window again.
        wnd->Detach();
        wnd->m_pfnSuper = nullptr;
        // The object may be gone after this call, so nothing below touches wnd.
        wnd->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    uint64_t serial = tq::afx::SerialOf(this);
    // OnWndMsg can return FALSE after a command handler deleted this object; DefWindowProc would
    // then read freed members.
    if (!OnWndMsg(message, wParam, lParam, &result) && tq::afx::IsAlive(this, serial)) {
        // Without a handler of its own, a window gives its message boxes the dialog colour.
        if (message == WM_CTLCOLOR && HIWORD(lParam) == CTLCOLOR_MSGBOX) {
            if (HBRUSH b = AfxDialogColour((HDC)wParam, CTLCOLOR_MSGBOX)) return (LRESULT)b;
        }
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

WNDPROC* CWnd::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may have destroyed or detached the window, which leaves nothing to pass the
    // message to.
    if (!m_hWnd) return 0;
    // A subclassed control continues in its original procedure; without one the system default
    // applies.
    WNDPROC super = *GetSuperWndProcAddr();
    if (super) return ::CallWindowProc(super, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Repeats the message as it arrived, so changing a handler's arguments does not change what
    // the system sees. Useful only while a message is being handled.
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

const MSG* CWnd::GetCurrentMessage() {
    return &m_currentMsg;
}

BOOL CWnd::PreTranslateMessage(MSG* msg) {
    (void)msg;
    return FALSE;
}

static CWnd* WndOfWord(WORD value) {
    // Handles packed into half of lParam arrive as 16-bit values and are widened here; zero means
    // no window.
    return value ? CWnd::FromHandle(HandleFromValue<HWND>(value)) : nullptr;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The packing is that of Win16: the id in wParam, the control handle in the low word of lParam
    // and the notification code in its high word.
    UINT id = (UINT)LOWORD(wParam);
    HWND control = LOWORD(lParam) ? HandleFromValue<HWND>(LOWORD(lParam)) : nullptr;
    int code = (int)HIWORD(lParam);
    if (!control) {
        // A menu item or accelerator: a command whose update handler disables it is ignored.
        struct Probe : CCmdUI {
            // Starts enabled, so a command without an update handler is carried out.
            BOOL enabled = TRUE;
            void Enable(BOOL on) override {
                enabled = on;
                m_bEnableChanged = TRUE;
            }
            // Check marks and text do not matter to the question asked, and the probe has no menu
            // item to change.
            void SetCheck(int) override {}
            void SetText(LPCSTR) override {}
        } probe;
        probe.m_nID = id;
        // An accelerator can arrive without its menu ever having been opened, so the state is
        // asked for now and not taken from the menu.
        OnCmdMsg(id, (int)CN_UPDATE_COMMAND_UI, &probe, nullptr);
        // TRUE counts as handled, which keeps the disabled command from going on to the default
        // procedure.
        if (!probe.enabled) return TRUE;
        code = CN_COMMAND;
    } else if (!::IsWindow(control)) {
        // The control was destroyed before its notification was handled.
        return FALSE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        // Commands are matched by id and code in OnCmdMsg along the command route, so they bypass
        // the message search below.
        if (OnCommand(wParam, lParam)) {
            *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* entry = nullptr;
    // Searches from the most derived class towards the base and stops at the first match, so a
    // derived handler hides the one below it.
    for (const AFX_MSGMAP* map = GetMessageMap(); map && !entry;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            // A registered message gets its number at run time, so the entry points to the
            // variable holding it instead of storing a number.
            bool hit = e->nSig == AfxSig_regmsg ? (e->pRegistered && *e->pRegistered == message)
                                                : (e->nMessage == message && message != WM_COMMAND);
            if (hit) {
                entry = e;
                break;
            }
        }
    }
    if (!entry) return FALSE;

    AFX_PMSG pfn = entry->pfn;
    LRESULT r = 0;
    // The SHORT casts keep the sign: left of the window the low word may be 0xFFF6, which must
    // read as -10 and not 65526.
    auto pt = [&] { return CPoint((SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)); };
    // nSig says how to unpack the parameters and which type to cast the function back to. It must
    // agree with the handler's real signature, because nothing checks it at run time.
    switch (entry->nSig) {
    // Handlers returning void leave r at 0, the usual answer for a processed message; the
    // owner-draw cases set TRUE instead.
    case AfxSig_vv:
        (this->*AfxPmsgCast<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_is:
        r = (this->*AfxPmsgCast<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_vwii:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, int, int)>(pfn))(
            (UINT)wParam, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam));
        break;
    case AfxSig_vii:
        (this->*AfxPmsgCast<void (CWnd::*)(int, int)>(pfn))((SHORT)LOWORD(lParam),
                                                            (SHORT)HIWORD(lParam));
        break;
    case AfxSig_vmmi:
        (this->*AfxPmsgCast<void (CWnd::*)(MINMAXINFO*)>(pfn))((MINMAXINFO*)lParam);
        break;
    case AfxSig_vwww:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam),
                                                                    HIWORD(lParam));
        break;
    case AfxSig_vW:
        (this->*AfxPmsgCast<void (CWnd::*)(CWnd*)>(pfn))(FromHandle((HWND)wParam));
        break;
    case AfxSig_vw:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT)>(pfn))((UINT)wParam);
        break;
    case AfxSig_hDWw:
        // The CDC and CWnd passed in may be temporary wrappers, so handlers must not keep them
        // beyond the message.
        r = (LRESULT)(this->*AfxPmsgCast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle((HDC)wParam), WndOfWord(LOWORD(lParam)), HIWORD(lParam));
        break;
    case AfxSig_bWww:
        r = (this->*AfxPmsgCast<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwp:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, pt());
        break;
    // The high word is zero for scroll bars that belong to the window itself, and the handler then
    // gets null.
    case AfxSig_vwwS:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            (UINT)wParam, LOWORD(lParam), (CScrollBar*)WndOfWord(HIWORD(lParam)));
        break;
    case AfxSig_bD:
        r = (this->*AfxPmsgCast<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
        break;
    case AfxSig_viDI:
        (this->*AfxPmsgCast<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))((int)wParam,
                                                                         (LPDRAWITEMSTRUCT)lParam);
        r = TRUE;
        break;
    case AfxSig_viMI:
        (this->*AfxPmsgCast<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
            (int)wParam, (LPMEASUREITEMSTRUCT)lParam);
        r = TRUE;
        break;
    case AfxSig_vwwh:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(
            (UINT)wParam, LOWORD(lParam),
            HIWORD(lParam) ? HandleFromValue<HMENU>(HIWORD(lParam)) : nullptr);
        break;
    // The low word is the popup's position and the high word tells whether it is the system menu,
    // which OnInitMenuPopup tests.
    case AfxSig_vMwb:
        (this->*AfxPmsgCast<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(
            CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_vwl:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_lwl:
    // Registered messages share this case: both parameters pass through raw and the handler's
    // result goes back unchanged.
    case AfxSig_regmsg:
        r = (this->*AfxPmsgCast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_vbw:
        (this->*AfxPmsgCast<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, LOWORD(lParam));
        break;
    case AfxSig_vwWb:
        (this->*AfxPmsgCast<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
            (UINT)wParam, WndOfWord(LOWORD(lParam)), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_bv:
        r = (this->*AfxPmsgCast<BOOL (CWnd::*)()>(pfn))();
        break;
    default:
        // An unknown signature counts as unhandled, so the message still reaches DefWindowProc.
        return FALSE;
    }
    *result = r;
    return TRUE;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    // Just the end mark: CWnd maps no messages itself. The handlers below run when a derived class
    // maps the message or calls its base version.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// ---- Default handlers ----
int CWnd::OnCreate(LPCREATESTRUCT) {
    // Like the handlers after it, ignores its arguments and repeats the current message, so a base
    // call from an override gives the system's behaviour and result.
    return (int)Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnTimer(UINT) {
    Default();
}
// Message boxes ask their owner for their colours: the application's dialog colour, once set.
static HBRUSH DialogColourFor(HDC dc, UINT ctlColor) {
    CWinApp* app = AfxGetApp();
    // Null tells the caller to go on with the default colours.
    if (!app || !app->m_hDlgBkBrush || !dc) return nullptr;
    if (ctlColor != CTLCOLOR_MSGBOX && ctlColor != CTLCOLOR_DLG && ctlColor != CTLCOLOR_STATIC &&
        ctlColor != CTLCOLOR_BTN)
        return nullptr;
    // The brush's colour is also set as text background, or letters would stand in boxes of
    // another colour.
    LOGBRUSH lb{};
    ::GetObject(app->m_hDlgBkBrush, sizeof lb, &lb);
    ::SetBkColor(dc, lb.lbColor);
    ::SetTextColor(dc, app->m_dlgTextColor);
    // The brush stays the application's; whoever receives it must not delete it.
    return app->m_hDlgBkBrush;
}

HBRUSH AfxDialogColour(HDC dc, UINT ctlColor) {
    return DialogColourFor(dc, ctlColor);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) {
    // Just message boxes are coloured here, the same rule WindowProc applies when no handler is
    // mapped.
    if (ctlColor == CTLCOLOR_MSGBOX) {
        if (HBRUSH b = DialogColourFor(CDC::SafeHdcOf(dc), ctlColor)) return b;
    }
    return (HBRUSH)Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return (BOOL)Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return (BOOL)Default();
}
// Owner-drawn buttons of the framework draw themselves.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item) {
    if (item && item->CtlType == ODT_BUTTON) {
        // A temporary wrapper is a plain CWnd without a DrawItem of its own, so the permanent
        // object is needed.
        CWnd* w = FromHandlePermanent(item->hwndItem);
        if (w && w->IsKindOf(RUNTIME_CLASS(CButton))) {
            static_cast<CButton*>(w)->DrawItem(item);
            return;
        }
    }
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) {
    Default();
}
void CWnd::OnMenuSelect(UINT, UINT, HMENU) {
    Default();
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {
    Default();
}
void CWnd::OnParentNotify(UINT, LPARAM) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
BOOL CWnd::OnQueryEndSession() {
    return (BOOL)Default();
}

// ---- Wrappers with more to them than a call ----
BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    HWND insertAfter = SafeHwndOf(after);
    // The framework's wndTop/wndBottom objects are the special handles.
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
}

void CWnd::GetWindowText(CString& text) const {
    int n = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, text.GetBuffer(n + 1), n + 1);
    // The buffer held n + 1 characters to fit the terminator; this cuts the string back to the
    // text, so "Hi" goes from 3 to 2.
    text.ReleaseBuffer();
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
    if (!caption) caption = AfxGetAppName();
    return ::MessageBox(m_hWnd, text, caption, type);
}

CMenu* CWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}
BOOL CWnd::SetMenu(CMenu* menu) {
    return ::SetMenu(m_hWnd, CMenu::SafeHmenuOf(menu));
}
CMenu* CWnd::GetSystemMenu(BOOL revert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}

int CWnd::ReleaseDC(CDC* dc) {
    if (!dc) return 0;
    // Read before Detach clears it, as ReleaseDC still needs the handle.
    HDC h = dc->m_hDC;
    // Once detached, the object's destructor finds no handle and does not delete a DC that was
    // given back.
    if (CDC::FromHandle(h) == dc) dc->Detach();
    return ::ReleaseDC(m_hWnd, h);
}

void CWnd::CenterWindow(CWnd* alternate) {
    HWND over = SafeHwndOf(alternate);
    // Without an alternate, a child is centred over its parent and other windows over their owner,
    // or on the screen if there is none.
    if (!over) over = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    RECT self, area;
    ::GetWindowRect(m_hWnd, &self);
    if (over)
        ::GetWindowRect(over, &area);
    else
        ::SetRect(&area, 0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    int w = self.right - self.left, h = self.bottom - self.top;
    // Centres in screen coordinates: an area from 100 to 500 and a width of 200 give (600 - 200) /
    // 2 = 200, so the window spans 200 to 400.
    int x = (area.left + area.right - w) / 2;
    int y = (area.top + area.bottom - h) / 2;
    // Kept on the screen.
    int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    // The right and bottom limits come first and zero last, so a window too big for the screen
    // keeps its top left corner visible: width 900 on 800 gives -100, then 0.
    if (x + w > sw) x = sw - w;
    if (y + h > sh) y = sh - h;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (GetStyle() & WS_CHILD) {
        // SetWindowPos places a child relative to its parent's client area, so the screen position
        // is converted.
        POINT p{x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x, y = p.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CFrameWnd* CWnd::GetParentFrame() const {
    // Starts at the parent, so a frame does not find itself, and passes over ancestors without a
    // permanent object.
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* w = FromHandlePermanent(h);
        if (w && w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return (CFrameWnd*)w;
    }
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT msg, WPARAM wParam, LPARAM lParam, BOOL deep) {
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessage(child, msg, wParam, lParam);
        // The message may have destroyed the child.
        if (deep && ::IsWindow(child)) {
            // FromHandle wraps windows that have no object, so the search also descends through
            // plain system windows.
            if (CWnd* w = FromHandle(child)) w->SendMessageToDescendants(msg, wParam, lParam, TRUE);
        }
    }
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // The direction travels in dx: TRUE moves values from the controls to the members and
    // validates them, FALSE fills the controls.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

// ---- Window classes ----
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // One name per combination, kept for the life of the program.
    static std::unordered_map<std::string, std::string>* names =
        new std::unordered_map<std::string, std::string>;
    // Four hex numbers of up to 8 digits, three colons and the prefix make at most 39 characters,
    // so the name is not cut.
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%x:%x:%x", classStyle, (unsigned)HandleValue(cursor),
                  (unsigned)(uintptr_t)background, (unsigned)HandleValue(icon));
    // Map entries keep their address when the table grows, so the returned pointer stays good for
    // later callers.
    auto& stored = (*names)[name];
    if (stored.empty()) stored = name;
    WNDCLASS wc{};
    // Just the first request for a combination registers the class; later ones find it and share
    // the name.
    if (!::GetClassInfo(AfxGetInstanceHandle(), stored.c_str(), &wc)) {
        wc.style = classStyle;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = stored.c_str();
        ::RegisterClass(&wc);
    }
    return stored.c_str();
}
