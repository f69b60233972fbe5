// Platform extras of USER that have no Win16 name: the hooks other modules and the host plug into
// the message loop, the clock, and input injection.
#pragma once

#include "win/user.h"

#include <string>

namespace tq {

// ---- The message pump ----
// Poll functions run on every pump: each GetMessage, PeekMessage and WaitMessage, and every
// nested loop (dialogs, menus, moving and sizing) that waits through them. They must be cheap and
// must not pump messages themselves. Adding the same function twice keeps one entry.
using PollHook = void (*)();
void AddIdlePollHook(PollHook hook);
void RemoveIdlePollHook(PollHook hook);
inline void SetIdlePollHook(PollHook hook) {
    AddIdlePollHook(hook);
}

// ---- The clock ----
// Headless runs and tests use a virtual clock (the kernel's fixed clock) that moves only when
// told, or when the program blocks in GetMessage with nothing but timers to wait for; the SDL
// host uses real time.
bool ClockIsVirtual();
void SetVirtualClock(bool isVirtual);
// Moves the virtual clock forward, dispatching the timers that fall due on the way, in order.
void AdvanceTime(DWORD milliseconds);

// ---- Modal loops ----
enum class ModalKind { Dialog, MessageBox, Menu, MoveSize, ScrollTrack, Other };
// Dialogs, message boxes and menu loops call this just before their loop starts, so headless
// runs and tests can answer them (the window is the dialog, box or the menu's owner).
void NotifyModalLoopStart(HWND hwnd, ModalKind kind);
void NotifyModalLoopEnd(HWND hwnd, ModalKind kind);
using ModalLoopHook = void (*)(HWND hwnd, ModalKind kind, void* context);
void SetModalLoopHook(ModalLoopHook hook, void* context);
// How many modal loops are running now.
int ModalLoopDepth();

// ---- The display behind the screen ----
// The host backend implements this and registers itself; without one USER runs headless.
class HostDisplay {
public:
    virtual ~HostDisplay() = default;
    // Moves pending host events (keys, mouse, quit) into USER through the Inject* calls.
    virtual void PumpEvents() = 0;
    // Sleeps until a host event arrives or the time runs out.
    virtual void WaitEvents(int timeoutMs) = 0;
    // Shows the parts of the screen surface that changed since the last call.
    virtual void Present() = 0;
    // Called when USER is idle and waiting; a scripted host runs its next command here and
    // returns true when it did something.
    virtual bool OnIdle() { return false; }
    virtual void SetCursorShape(int systemCursorId) {}
    virtual bool GetClipboardText(std::string& text) { return false; }
    virtual void SetClipboardText(const std::string& text) {}
    virtual void Beep() {}
};
void SetHostDisplay(HostDisplay* display);
HostDisplay* GetHostDisplay();

// ---- Input injection (host backends and tests) ----
// A key press or release by virtual key. ch overrides the character TranslateMessage makes of a
// press (-1: the US keyboard's own; 0: none, for keys whose text comes as InjectChar).
void InjectKey(UINT vk, bool down, int ch = -1);
// A character typed without a key of its own (host text input); arrives as WM_CHAR.
void InjectChar(BYTE ch);
// Mouse position in screen coordinates; button 0 left, 1 right, 2 middle.
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down, int x, int y);
// Sets the lock keys' toggle state (Caps Lock, Num Lock, Scroll Lock) as the host reports it.
void SetLockKeyState(UINT vk, bool on);

// Dispatches everything that is ready (sent, posted, input, paint, due timers) until nothing is
// left, then composes the screen. Returns false when it stopped at a WM_QUIT (left in place) or
// after a very large number of messages (a window that never validates its paint).
bool RunUntilIdle();
// Paints what is pending outside the queue (non-client areas, the desktop) and presents.
void ComposeScreen();

// How often MessageBeep was called (tests).
int BeepCount();
// True once WM_QUIT has been retrieved or a quit was forced by the host.
bool QuitRequested();
// Ends every message loop: from now on GetMessage returns WM_QUIT each time it is called.
void ForceQuit(int exitCode);
// Ends the run as closing the main window ends it: a forced quit (so no box can wait for an
// answer), then WM_CLOSE to the main window (the visible overlapped top-level window without an
// owner), which is destroyed if it stays, so every window closes and cleans up after itself.
// With `sessionEnding` every top-level window first gets WM_ENDSESSION, as when the session is
// lost.
void CloseProgramWindows(int exitCode, bool sessionEnding = false);

} // namespace tq
