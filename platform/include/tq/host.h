// The host display (an SDL2 window, or none in headless runs) and the hooks that scripts and
// tests drive the program through.
#pragma once

#include "tq/user.h"

#include <string>
#include <vector>

namespace tq::host {

struct Options {
    bool headless = false;
    int width = 1024;
    int height = 768;
    int scale = 1;
    std::string script; // headless: a file of commands, one a line
    bool help = false;  // --help or -h
};

// Takes the host's options out of argv (--headless, --screen WxH, --scale N, --script FILE,
// --help), leaving the program's own. False with a message for a malformed option.
bool ParseOptions(int& argc, char** argv, Options& options, std::string& error);
// The text --help prints: the host options, for the program named.
std::string Usage(const std::string& program);
// True when Start would have no display to show on (asked for, TQ_DISPLAY=headless, or neither
// DISPLAY nor WAYLAND_DISPLAY set).
bool WantsHeadless(const Options& options);
// The host options of a program's command line, as StartFromCommandLine reads them: --help
// prints Usage and ends the program with status 0; a malformed option prints its problem and
// gives false.
bool ParseCommandLine(int& argc, char** argv, Options& options);

// Starts the display: SDL when a display exists and headless was not asked for (by option or
// TQ_DISPLAY=headless), headless otherwise. Headless runs use the virtual clock.
bool Start(const Options& options);
// ParseCommandLine, then Start; prints problems to stderr. Without a display and without a
// script there is nothing to show on and nothing to run: it says that the program needs one of
// the two and gives false (NeedsDisplayOrScript() then tells this case from the others).
bool StartFromCommandLine(int& argc, char** argv);
bool NeedsDisplayOrScript();
void Stop();
bool IsHeadless();

// ---- Tests ----
// A fresh headless screen of the given size on the virtual clock, with no windows, classes,
// messages or timers left from an earlier test.
void StartForTest(int width = 1024, int height = 768);

// Input. Key names: a-z, 0-9, enter, tab, esc, space, backspace, delete, insert, home, end,
// pgup, pgdn, up, down, left, right, f1-f12, capslock, numlock, scrolllock, and punctuation;
// modifiers joined with '+': "alt+f", "shift+tab", "ctrl+c".
bool PressKey(const std::string& name);
void TypeText(const std::string& text);
void MoveMouse(int x, int y);
void Click(int x, int y, int button = 0);
void DoubleClick(int x, int y);
void Drag(int x1, int y1, int x2, int y2);

// Dispatches until nothing is left to do (tq::RunUntilIdle).
bool RunUntilIdle();
// Called as each dialog, message box or menu loop starts (tq::SetModalLoopHook).
inline void SetModalLoopHook(ModalLoopHook hook, void* context) {
    tq::SetModalLoopHook(hook, context);
}
// Moves the virtual clock, dispatching the timers that fall due on the way.
void AdvanceClock(DWORD milliseconds);

bool Screenshot(const std::string& hostPath);
// Every window (handle, class, id, title, rectangles, style, visible, enabled, owner, parent,
// z-order, focus, menu) as JSON.
std::string DumpJson();
bool DumpJsonToFile(const std::string& hostPath);

// Script commands (key, type, click, rclick, dclick, drag, move, down and up of the left button,
// wait, idle, screenshot, dump, quit). Queued
// commands run one at a time whenever the program waits for input, also inside modal loops, so
// a modal-loop hook can answer a dialog by queueing commands.
void QueueCommands(const std::vector<std::string>& lines);
bool LoadScript(const std::string& hostPath, std::string& error);
// Runs one command now; `wait` advances the clock at once. False with a message when the line
// is not a command.
bool RunCommand(const std::string& line, std::string& error);
// The errors of the script so far. A script runs to its end (or its quit) past an error, each
// printed with its line, and then ends the run with exit status 1 instead of 0.
int ScriptErrors();
// True while queued commands (or a wait) are left.
bool CommandsPending();

} // namespace tq::host
