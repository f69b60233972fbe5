// The script commands and the input helpers that tests call.
#include "host/host_internal.h"

#include "tq/dos.h"
#include "tq/kernel.h"
#include "user/wm.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

namespace tq::host {

namespace {
// Drives the program with text commands, either at once through RunCommand or from a queue that
// QueueCommands and LoadScript fill and ScriptStep works off. Execute parses one line and calls
// the input helpers, which inject keys and mouse events. It only reports a wait: RunCommand passes
// that time in one go, while ScriptStep spreads it over several calls. The queue, the error count
// and the wait and quit flags are shared state that ResetScript clears.
struct QueuedCommand {
    std::string text;
    std::string where; // "FILE:LINE" for a script's lines
};
std::deque<QueuedCommand> queue;
// Counts failed queued commands; any failure turns the exit code of a script's end or a later
// "quit" into 1.
int errors = 0;
bool waiting = false;
// Clock value at which the current wait ends; read only while `waiting` is set.
DWORD waitUntil = 0;
bool quitAtEnd = false;
// Set once closing has been asked for, so that the end of the script does not ask again after a
// "quit".
bool quitIssued = false;

bool Number(const std::string& s, long lo, long hi, long& out) {
    // strtol would turn an empty string into 0 with nothing left over, and it would pass as a
    // number.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow only through errno and never clears it, so an old value would look
    // like a failure.
    errno = 0;
    long v = strtol(s.c_str(), &end, 10);
    // *end catches trailing characters, as in "12x".
    if (errno || *end || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Runs a command; `wait` only starts waiting (the caller decides how time passes).
bool Execute(const std::string& raw, std::string& error, long& waitMs) {
    // -1 means that the command was no wait; "wait 0" yields 0, which RunCommand tells apart.
    waitMs = -1;
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    // Blank lines and comments succeed without doing anything, so they never count as errors.
    if (start == std::string::npos || line[start] == '#') return true;
    line = line.substr(start);
    size_t space = line.find(' ');
    std::string cmd = line.substr(0, space);
    // Only the one space after the command is cut: "type  a" types a space and then the letter.
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    std::vector<std::string> args = Words(rest);
    long n[4];
    // Fills n from the arguments and fails on a wrong count, a negative number or one above hi.
    // The count must not exceed the four places of n.
    auto numbers = [&](size_t count, long hi) {
        if (args.size() != count) return false;
        for (size_t i = 0; i < count; ++i)
            if (!Number(args[i], 0, hi, n[i])) return false;
        return true;
    };
    if (cmd == "key") {
        if (args.size() != 1 || !PressKey(args[0])) {
            error = "unknown key: " + rest;
            return false;
        }
    } else if (cmd == "type") {
        if (rest.empty()) {
            error = "type needs text";
            return false;
        }
        TypeText(rest);
    } else if (cmd == "click" || cmd == "rclick" || cmd == "dclick" || cmd == "move" ||
               cmd == "down" || cmd == "up") {
        if (!numbers(2, 65535)) {
            error = cmd + " needs X Y";
            return false;
        }
        int x = static_cast<int>(n[0]), y = static_cast<int>(n[1]);
        if (cmd == "click")
            Click(x, y);
        else if (cmd == "rclick")
            Click(x, y, 1);
        else if (cmd == "dclick")
            DoubleClick(x, y);
        else if (cmd == "down")
            tq::InjectMouseButton(0, true, x, y);
        else if (cmd == "up")
            tq::InjectMouseButton(0, false, x, y);
        else
            MoveMouse(x, y);
    } else if (cmd == "drag") {
        if (!numbers(4, 65535)) {
            error = "drag needs X1 Y1 X2 Y2";
            return false;
        }
        Drag(static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
             static_cast<int>(n[3]));
    } else if (cmd == "wait") {
        // The upper limit is 24 hours in milliseconds, which fits a signed 32-bit difference, as
        // ScriptStep needs.
        if (!numbers(1, 86400000)) {
            error = "wait needs milliseconds";
            return false;
        }
        waitMs = n[0];
    } else if (cmd == "idle") {
    } else if (cmd == "screenshot") {
        if (rest.empty() || !Screenshot(rest)) {
            error = "cannot write screenshot " + rest;
            return false;
        }
    } else if (cmd == "dump") {
        if (rest.empty() || !DumpJsonToFile(rest)) {
            error = "cannot write dump " + rest;
            return false;
        }
    } else if (cmd == "quit") {
        // Set before the windows close, so that ScriptStep does not close them a second time when
        // the queue runs out.
        quitIssued = true;
        tq::CloseProgramWindows(errors ? 1 : 0);
    } else {
        error = "unknown command: " + cmd;
        return false;
    }
    return true;
}
} // namespace

bool PressKey(const std::string& name) {
    KeyChord k;
    if (!ParseKeyName(name, k)) return false;
    // Lock keys are pressed alone: modifiers in the name are ignored.
    if (k.vk == VK_CAPITAL || k.vk == VK_NUMLOCK || k.vk == VK_SCROLL) {
        tq::InjectKey(k.vk, true);
        tq::InjectKey(k.vk, false);
        return true;
    }
    // Modifiers go down before the key and come up after it in reverse order, so the key arrives
    // with all of them held and none stays down.
    if (k.ctrl) tq::InjectKey(VK_CONTROL, true);
    if (k.alt) tq::InjectKey(VK_MENU, true);
    if (k.shift) tq::InjectKey(VK_SHIFT, true);
    tq::InjectKey(k.vk, true);
    tq::InjectKey(k.vk, false);
    if (k.shift) tq::InjectKey(VK_SHIFT, false);
    if (k.alt) tq::InjectKey(VK_MENU, false);
    if (k.ctrl) tq::InjectKey(VK_CONTROL, false);
    return true;
}

void TypeText(const std::string& text) {
    for (unsigned char c : text) {
        SHORT scan = VkKeyScan(c);
        // A character with no key, or one that needs Ctrl or Alt (bits 0x200 and 0x400), is
        // injected as a bare character without key events.
        if (scan == -1 || (scan & 0x600)) {
            tq::InjectChar(c);
            continue;
        }
        UINT vk = scan & 0xFF;
        bool shift = (scan & 0x100) != 0;
        if (shift) tq::InjectKey(VK_SHIFT, true);
        // The character travels with the key press: for a scan of 0x141, Shift goes down, key 0x41
        // carries c, and both are released.
        tq::InjectKey(vk, true, c);
        tq::InjectKey(vk, false);
        if (shift) tq::InjectKey(VK_SHIFT, false);
    }
}

void MoveMouse(int x, int y) {
    tq::InjectMouseMove(x, y);
}

void Click(int x, int y, int button) {
    // The pointer moves first, so the program sees it at the target before the button goes down.
    tq::InjectMouseMove(x, y);
    tq::InjectMouseButton(button, true, x, y);
    tq::InjectMouseButton(button, false, x, y);
}

// Two full clicks at the same point with nothing in between.
void DoubleClick(int x, int y) {
    Click(x, y);
    Click(x, y);
}

void Drag(int x1, int y1, int x2, int y2) {
    tq::InjectMouseMove(x1, y1);
    tq::InjectMouseButton(0, true, x1, y1);
    tq::InjectMouseMove(x2, y2);
    tq::InjectMouseButton(0, false, x2, y2);
}

void QueueCommands(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        queue.push_back({l, ""});
}

// Appends the file to the queue, numbering lines from 1 for error messages. If the file cannot be
// opened, the queue and quitAtEnd stay as they were.
bool LoadScript(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);)
        queue.push_back({line, path + ":" + std::to_string(++number)});
    quitAtEnd = true;
    return true;
}

// Bypasses the queue and does not raise the error count; the caller gets the message instead.
// Anything but a wait runs the program until it is idle, which is all that "idle" does.
bool RunCommand(const std::string& line, std::string& error) {
    long waitMs;
    if (!Execute(line, error, waitMs)) return false;
    if (waitMs >= 0)
        tq::AdvanceTime(static_cast<DWORD>(waitMs));
    else
        tq::RunUntilIdle();
    return true;
}

bool CommandsPending() {
    // The last wait has already left the queue while its time still runs, so an empty queue alone
    // is not the end.
    return waiting || !queue.empty();
}
bool ScriptQuitsAtEnd() {
    return quitAtEnd;
}

// Each call does one thing, in this order: go on with a wait, run the next command, close the
// program at the script's end, or move a virtual clock on after the quit. False means that none of
// these applied.
bool ScriptStep() {
    if (waiting) {
        // Time passes up to the next timer at most, so each timer gets its turn in order.
        int32_t left = static_cast<int32_t>(waitUntil - user::Now());
        // The signed difference stays right when the 32-bit clock wraps: an end of 0x10 seen from
        // 0xFFFFFFF0 leaves 32 ms.
        if (left <= 0) {
            waiting = false;
            return true;
        }
        bool any;
        DWORD due = user::NextTimerDue(any);
        int32_t step = left;
        // With 500 ms left and a timer due in 55, the step is 55. An overdue timer gives 1, so the
        // clock still moves.
        if (any)
            step = std::min(left, std::max<int32_t>(1, static_cast<int32_t>(due - user::Now())));
        // A DOS program runs in real time: while one runs, a wait takes its time for real.
        auto running = tq::RunningDosPrograms();
        if (std::any_of(running.begin(), running.end(),
                        [](const tq::DosProgramInfo& p) { return p.running; })) {
            // Short steps of at most 10 ms return to the caller often while the DOS program works.
            step = std::min<int32_t>(step, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(step));
        }
        tq::AdvanceClock(static_cast<uint32_t>(step));
        return true;
    }
    // Failed commands are reported and skipped within the same call; the first that succeeds ends
    // it, so the program can react before the next.
    while (!queue.empty()) {
        QueuedCommand command = queue.front();
        queue.pop_front();
        std::string error;
        long waitMs;
        if (!Execute(command.text, error, waitMs)) {
            ++errors;
            if (command.where.empty())
                fprintf(stderr, "script: %s\n", error.c_str());
            else
                fprintf(stderr, "script: %s: %s\n", command.where.c_str(), error.c_str());
            continue;
        }
        if (waitMs > 0) {
            waiting = true;
            waitUntil = user::Now() + static_cast<DWORD>(waitMs);
        }
        return true;
    }
    if (quitAtEnd && !quitIssued) {
        // The end of a script ends the run; an error on the way makes it a failure.
        quitIssued = true;
        tq::CloseProgramWindows(errors ? 1 : 0);
        return true;
    }
    if (quitIssued && tq::ClockIsVirtual()) {
        // The run is over, but the program waits in a loop of its own that no quit ends (a
        // splash waiting for its timer): time moves on to its next timer, so that it gets there.
        bool any;
        // At least 1 ms, as in a wait, so that an overdue timer cannot hold the clock still.
        DWORD due = user::NextTimerDue(any);
        if (any) {
            tq::AdvanceClock(static_cast<uint32_t>(
                std::max<int32_t>(1, static_cast<int32_t>(due - user::Now()))));
            return true;
        }
    }
    return false;
}

int ScriptErrors() {
    return errors;
}

void ResetScript() {
    queue.clear();
    errors = 0;
    waiting = false;
    quitAtEnd = false;
    quitIssued = false;
}

} // namespace tq::host
