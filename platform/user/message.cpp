// The queue: sent messages are direct calls; posted, input, quit, paint and timer messages come
// out of GetMessage and PeekMessage in that order, as Windows 3.1 hands them out.
#include "user/wm.h"

#include "tq/kernel.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <strings.h>

namespace tq::user {

void EmptyGraveyard();
static bool clockVirtual = false;

DWORD Now() {
    return tq::TickCount();
}

LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!w || w->destroyed || !w->proc) return 0;
    UserState& u = UserModuleState();
    ++u.dispatchDepth;
    LRESULT r = w->proc(w->hwnd, msg, wParam, lParam);
    --u.dispatchDepth;
    return r;
}

void Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    UserState& u = UserModuleState();
    MSG m{hwnd, msg, wParam, lParam, Now(), u.cursorPos};
    u.posted.push_back(m);
}

static bool InRange(UINT msg, UINT first, UINT last) {
    if (first == 0 && last == 0) return true;
    return msg >= first && msg <= last;
}

static bool WindowMatches(HWND filter, HWND hwnd) {
    if (!filter) return true;
    return hwnd == filter || IsChild(filter, hwnd);
}

// ---- Timers ----

static Timer* FindTimer(HWND hwnd, UINT_PTR id, bool system) {
    for (Timer& t : UserModuleState().timers)
        if (t.hwnd == hwnd && t.id == id && t.system == system) return &t;
    return nullptr;
}

static UINT_PTR AddTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, bool system) {
    UserState& u = UserModuleState();
    if (hwnd && !IsWindow(hwnd)) return 0;
    if (!hwnd) {
        // Timers without a window get a fresh id; nIDEvent names an existing one to reset.
        if (!id || !FindTimer(nullptr, id, system)) {
            id = u.nextTimerId++;
            if (u.nextTimerId > 0x7FFF) u.nextTimerId = 1;
        }
    }
    Timer* t = FindTimer(hwnd, id, system);
    if (!t) {
        u.timers.push_back(Timer{});
        t = &u.timers.back();
    }
    t->hwnd = hwnd;
    t->id = id;
    t->interval = elapse;
    t->due = Now() + elapse;
    t->proc = proc;
    t->system = system;
    return hwnd ? (id ? id : 1) : id;
}

UINT_PTR SetSystemTimer(HWND hwnd, UINT_PTR id, UINT elapse) {
    return AddTimer(hwnd, id, elapse, nullptr, true);
}

void KillSystemTimer(HWND hwnd, UINT_PTR id) {
    auto& list = UserModuleState().timers;
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [&](const Timer& t) { return t.system && t.hwnd == hwnd && t.id == id; }),
        list.end());
}

void KillWindowTimers(HWND hwnd) {
    auto& list = UserModuleState().timers;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
        list.end());
}

static bool Due(const Timer& t, DWORD now) {
    return static_cast<int32_t>(now - t.due) >= 0;
}

DWORD NextTimerDue(bool& any) {
    any = false;
    DWORD best = 0;
    DWORD now = Now();
    for (const Timer& t : UserModuleState().timers) {
        if (!any || static_cast<int32_t>(t.due - best) < 0) best = t.due;
        any = true;
    }
    if (any && static_cast<int32_t>(best - now) < 0) best = now;
    return best;
}

// Moves the virtual clock to the earliest program timer (not the caret's or a scroll bar's) that
// is not due yet; false when there is none.
static bool AdvanceToNextProgramTimer() {
    DWORD now = Now();
    bool any = false;
    int32_t best = 0;
    for (const Timer& t : UserModuleState().timers) {
        int32_t left = static_cast<int32_t>(t.due - now);
        if (t.system || left <= 0) continue;
        if (!any || left < best) best = left;
        any = true;
    }
    if (any) tq::AdvanceClock(static_cast<uint32_t>(best));
    return any;
}

static bool TakeTimer(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    DWORD now = Now();
    UserState& u = UserModuleState();
    for (Timer& t : u.timers) {
        if (!Due(t, now)) continue;
        UINT m = t.system ? WM_SYSTIMER : WM_TIMER;
        if (!InRange(m, first, last) || !WindowMatches(filter, t.hwnd)) continue;
        *msg = MSG{t.hwnd, m, t.id, reinterpret_cast<LPARAM>(t.proc), now, u.cursorPos};
        // One WM_TIMER however late: the next one is an interval after this one is taken.
        if (remove) t.due = now + (t.interval ? t.interval : 1);
        return true;
    }
    return false;
}

// ---- The pump ----

void Pump() {
    UserState& u = UserModuleState();
    if (u.host) u.host->PumpEvents();
    // A poll function may remove itself; run over a copy.
    auto hooks = u.pollHooks;
    for (PollHook h : hooks)
        h();
    ComposeScreen();
}

bool PeekInternal(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
    UserState& u = UserModuleState();
    bool remove = (flags & PM_REMOVE) != 0;
    // Posted messages, first match in order; messages for windows that are gone are dropped.
    for (size_t i = 0; i < u.posted.size(); ++i) {
        MSG& m = u.posted[i];
        if (m.hwnd && !IsWindow(m.hwnd)) {
            u.posted.erase(u.posted.begin() + static_cast<long>(i));
            --i;
            continue;
        }
        if (!InRange(m.message, first, last) || !WindowMatches(hwnd, m.hwnd)) continue;
        *msg = m;
        if (remove) u.posted.erase(u.posted.begin() + static_cast<long>(i));
        return true;
    }
    // Input, turned into messages now.
    for (size_t i = 0; i < u.input.size(); ++i) {
        InputEvent e = u.input[i];
        MSG m;
        UINT hit = HTCLIENT;
        if (!ResolveInput(e, m, hit)) {
            if (i < u.input.size()) u.input.erase(u.input.begin() + static_cast<long>(i));
            --i;
            continue;
        }
        if (!InRange(m.message, first, last) || !WindowMatches(hwnd, m.hwnd)) continue;
        if (remove) {
            u.input.erase(u.input.begin() + static_cast<long>(i));
            bool eat = false;
            OnInputRemoved(e, m, hit, eat);
            if (eat || (m.hwnd && !IsWindow(m.hwnd))) {
                --i;
                continue;
            }
        }
        *msg = m;
        return true;
    }
    if (u.quitPosted && InRange(WM_QUIT, first, last)) {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(u.quitCode), 0, Now(), u.cursorPos};
        if (remove && !u.quitSticky) u.quitPosted = false;
        return true;
    }
    if (InRange(WM_PAINT, first, last)) {
        if (Window* w = NextPaintWindow(hwnd)) {
            *msg = MSG{w->hwnd, WM_PAINT, 0, 0, Now(), u.cursorPos};
            return true; // a paint message stays until the window is validated
        }
    }
    if (TakeTimer(msg, hwnd, first, last, remove)) return true;
    return false;
}

static void Retrieved(const MSG& m, bool remove) {
    UserState& u = UserModuleState();
    u.messageTime = m.time;
    u.messagePos = m.pt;
    if (remove) UpdateKeyState(m);
}

static void IdleWait() {
    UserState& u = UserModuleState();
    bool any;
    DWORD due = NextTimerDue(any);
    int timeout = 10;
    if (any) {
        int32_t left = static_cast<int32_t>(due - Now());
        // A timer that is due but outside the caller's filter must not make this spin.
        timeout = left <= 0 ? 5 : std::min<int32_t>(left, 10);
    }
    if (u.host)
        u.host->WaitEvents(timeout);
    else if (timeout > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(timeout));
}

// Blocks until a message is there: host events, poll hooks and the host's idle work run while
// waiting; on the virtual clock, waiting with nothing else pending moves the clock to the next
// timer.
static void WaitForMessage(HWND hwnd, UINT first, UINT last) {
    UserState& u = UserModuleState();
    for (;;) {
        MSG m;
        if (PeekInternal(&m, hwnd, first, last, PM_NOREMOVE)) return;
        if (u.host && u.host->OnIdle()) {
            Pump();
            continue;
        }
        bool any;
        DWORD due = NextTimerDue(any);
        if (clockVirtual && any) {
            // Waiting moves the virtual clock on to the next timer. A little real time passes
            // too, so a blinking caret does not spin a core and child processes get to run.
            int32_t left = static_cast<int32_t>(due - Now());
            if (left > 0) {
                if (!u.pollHooks.empty()) left = std::min<int32_t>(left, 10);
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(std::clamp<int32_t>(left, 1, 10)));
                tq::AdvanceClock(static_cast<uint32_t>(left));
                Pump();
                continue;
            }
        }
        IdleWait();
        Pump();
    }
}

} // namespace tq::user

using namespace tq::user;

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return Send(GetWindowPtr(hwnd), msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (Window* t : DesktopWindow()->children)
            Post(t->hwnd, msg, wParam, lParam);
        return TRUE;
    }
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    Post(hwnd, msg, wParam, lParam);
    return TRUE;
}

BOOL PostAppMessage(HTASK, UINT msg, WPARAM wParam, LPARAM lParam) {
    Post(nullptr, msg, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int code) {
    UserState& u = UserModuleState();
    u.quitPosted = true;
    u.quitCode = code;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    EmptyGraveyard();
    MSG m;
    Pump();
    while (!PeekInternal(&m, hwnd, first, last, PM_REMOVE))
        WaitForMessage(hwnd, first, last);
    UserModuleState().emptyPeeks = 0;
    Retrieved(m, true);
    if (msg) *msg = m;
    return m.message != WM_QUIT;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT flags) {
    EmptyGraveyard();
    UserState& u = UserModuleState();
    Pump();
    MSG m;
    bool found = PeekInternal(&m, hwnd, first, last, flags);
    // The host (a script's next step) acts only after the program has seen the queue empty
    // twice running, so an idle loop does its idle-time work before the next input arrives.
    bool hostActed = false;
    if (!found && u.emptyPeeks >= 2 && u.host && (hostActed = u.host->OnIdle())) {
        Pump();
        found = PeekInternal(&m, hwnd, first, last, flags);
    }
    if (!found) {
        if (++u.emptyPeeks > 2) {
            // A loop that only peeks, unattended on the virtual clock, waits as long as real
            // time would: the clock moves on to the program's next timer. Otherwise it must not
            // spin a core.
            bool advanced = clockVirtual && !hostActed && u.input.empty() && !u.quitPosted &&
                            AdvanceToNextProgramTimer();
            if (!advanced && u.host)
                u.host->WaitEvents(2);
            else if (!advanced)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return FALSE;
    }
    u.emptyPeeks = 0;
    Retrieved(m, flags & PM_REMOVE);
    if (msg) *msg = m;
    return TRUE;
}

BOOL WaitMessage() {
    EmptyGraveyard();
    Pump();
    WaitForMessage(nullptr, 0, 0);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if ((msg->message == WM_TIMER || msg->message == WM_SYSTIMER) && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, msg->message, msg->wParam, GetTickCount());
        return 0;
    }
    Window* w = GetWindowPtr(msg->hwnd);
    if (!w) return 0;
    if (msg->message == WM_SYSTIMER) {
        // The platform's own timers: caret blink and scroll-bar repeat are handled inside.
        if (msg->wParam == 0xFFFF) {
            CaretBlink();
            return 0;
        }
    }
    return Send(w, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
    return MAKELONG(UserModuleState().messagePos.x, UserModuleState().messagePos.y);
}
LONG GetMessageTime() {
    return static_cast<LONG>(UserModuleState().messageTime);
}

// There is one task, so no message ever comes from another one.
BOOL InSendMessage() {
    return FALSE;
}

DWORD GetQueueStatus(UINT) {
    UserState& u = UserModuleState();
    return (u.posted.empty() ? 0 : 0x0008) | (u.input.empty() ? 0 : 0x0007);
}

BOOL GetInputState() {
    return !UserModuleState().input.empty();
}

UINT RegisterWindowMessage(LPCSTR name) {
    static std::vector<std::string> names;
    if (!name || !*name) return 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(names[i].c_str(), name) == 0) return static_cast<UINT>(0xC000 + i);
    if (names.size() >= 0x3FFF) return 0;
    names.push_back(name);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}

BOOL Yield() {
    Pump();
    return TRUE;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return AddTimer(hwnd, id, elapse, proc, false);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& list = UserModuleState().timers;
    auto it = std::remove_if(list.begin(), list.end(), [&](const Timer& t) {
        return !t.system && t.hwnd == hwnd && t.id == id;
    });
    if (it == list.end()) return FALSE;
    list.erase(it, list.end());
    // A WM_TIMER of this timer already in the queue stays there, as in Windows; none is queued
    // here, since timer messages are made when they are taken.
    return TRUE;
}

DWORD GetTickCount() {
    return Now();
}
DWORD GetCurrentTime() {
    return Now();
}

namespace tq {

void AddIdlePollHook(PollHook hook) {
    auto& list = user::UserModuleState().pollHooks;
    if (hook && std::find(list.begin(), list.end(), hook) == list.end()) list.push_back(hook);
}

void RemoveIdlePollHook(PollHook hook) {
    auto& list = user::UserModuleState().pollHooks;
    list.erase(std::remove(list.begin(), list.end(), hook), list.end());
}

bool ClockIsVirtual() {
    return user::clockVirtual;
}

void SetVirtualClock(bool isVirtual) {
    user::clockVirtual = isVirtual;
    if (isVirtual)
        tq::SetClock(tq::Now());
    else
        tq::UseHostClock();
}

void AdvanceTime(DWORD milliseconds) {
    DWORD target = user::Now() + milliseconds;
    RunUntilIdle();
    for (;;) {
        bool any;
        DWORD due = user::NextTimerDue(any);
        int32_t toTarget = static_cast<int32_t>(target - user::Now());
        if (toTarget <= 0) break;
        int32_t toTimer = any ? static_cast<int32_t>(due - user::Now()) : toTarget;
        int32_t step = std::clamp<int32_t>(toTimer, 0, toTarget);
        if (step > 0) tq::AdvanceClock(static_cast<uint32_t>(step));
        if (!RunUntilIdle()) return;
        if (step == 0 && toTimer <= 0) {
            // A timer still due after the run (its window ignores it): move on by a tick.
            tq::AdvanceClock(1);
        }
    }
    RunUntilIdle();
}

void NotifyModalLoopStart(HWND hwnd, ModalKind kind) {
    user::UserState& u = user::UserModuleState();
    ++u.modalDepth;
    if (u.modalHook) u.modalHook(hwnd, kind, u.modalContext);
}

void NotifyModalLoopEnd(HWND, ModalKind) {
    user::UserState& u = user::UserModuleState();
    if (u.modalDepth > 0) --u.modalDepth;
}

void SetModalLoopHook(ModalLoopHook hook, void* context) {
    user::UserModuleState().modalHook = hook;
    user::UserModuleState().modalContext = context;
}

int ModalLoopDepth() {
    return user::UserModuleState().modalDepth;
}

void SetHostDisplay(HostDisplay* display) {
    user::UserModuleState().host = display;
}
HostDisplay* GetHostDisplay() {
    return user::UserModuleState().host;
}

bool RunUntilIdle() {
    user::UserState& u = user::UserModuleState();
    for (int n = 0; n < 200000; ++n) {
        user::EmptyGraveyard();
        if (u.host) u.host->PumpEvents();
        auto hooks = u.pollHooks;
        for (PollHook h : hooks)
            h();
        ComposeScreen();
        MSG m;
        if (!user::PeekInternal(&m, nullptr, 0, 0, PM_REMOVE)) return true;
        if (m.message == WM_QUIT) {
            u.quitPosted = true; // leave it for the program's own loop
            return false;
        }
        user::UserModuleState().messageTime = m.time;
        user::UserModuleState().messagePos = m.pt;
        user::UpdateKeyState(m);
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    return false;
}

int BeepCount() {
    return user::UserModuleState().beeps;
}
bool QuitRequested() {
    return user::UserModuleState().quitPosted;
}

void ForceQuit(int exitCode) {
    user::UserState& u = user::UserModuleState();
    u.quitPosted = true;
    u.quitSticky = true;
    u.quitCode = exitCode;
}

void CloseProgramWindows(int exitCode, bool sessionEnding) {
    ForceQuit(exitCode);
    std::vector<HWND> topLevels;
    for (user::Window* t : user::DesktopWindow()->children)
        if (!t->destroyed && !t->destroying) topLevels.push_back(t->hwnd);
    if (sessionEnding)
        for (HWND h : topLevels)
            SendMessage(h, WM_ENDSESSION, TRUE, 0);
    for (HWND h : topLevels) {
        DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
        if (!IsWindow(h) || GetWindow(h, GW_OWNER) || !IsWindowVisible(h) || (style & WS_POPUP) ||
            (style & WS_CAPTION) != WS_CAPTION)
            continue;
        // A window that keeps itself open (a prompt cannot be answered now) is destroyed.
        SendMessage(h, WM_CLOSE, 0, 0);
        if (IsWindow(h)) DestroyWindow(h);
        break;
    }
    user::EmptyGraveyard();
    ForceQuit(exitCode); // the main window's own quit does not change the run's status
}

} // namespace tq
