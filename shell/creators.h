// One creator per information-window kind, in one table: the command that opens it, its slot of
// ChildWindowSlots, its title (also its Window-menu item) and the function that makes it.
//
// A make function constructs the window object with (title, frame), whose constructor creates the
// window, and does the kind's own first steps (a page, contents and captions). It returns:
//   - the object, whose m_hWnd is valid once the window exists; an object without a window
//     failed to be created and is deleted by OpenChildWindow, once;
//   - nullptr when the window gave up during its creation and has cleaned up after itself (the
//     user cancelled a Differences window's file choice).
// A kind whose window has not been built yet has no make function: its command says so in the
// status bar.
#pragma once

#include <windows.h>

class CMainFrame;
class CWnd;

using ChildWindowMaker = CWnd* (*)(const char* title, CMainFrame* frame);

struct ChildWindowKind {
    UINT command;
    int slot;
    const char* title;
    ChildWindowMaker make;
};

// The kind a command opens; nullptr for a command that opens no information window.
const ChildWindowKind* FindChildWindowKind(UINT command);
// Replaces a kind's make function (a window that lands later, or a test's stand-in); returns the
// function it had.
ChildWindowMaker SetChildWindowMaker(UINT command, ChildWindowMaker make);

// The creator pattern: raise the window in the kind's slot, or make a new one and enter it into
// its slot, the Window menu and OpenChildWindowList. Returns the window (nullptr when none opened).
CWnd* OpenChildWindow(const ChildWindowKind& kind, CMainFrame* frame);
