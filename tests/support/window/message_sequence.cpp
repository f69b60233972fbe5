/*
 * Records window messages by subclassing and compares the record with a list of expected steps.
 * Watch puts SpyProc in front of a window's procedure; SpyProc finds the owning log through one
 * map shared by all logs, stores the message and passes it on. MatchSequence then reduces the
 * record to the message ids its steps name and walks both lists in order. ExpectSequence turns a
 * mismatch into a test failure at the caller's line.
 */
#include "message_sequence.h"

#include "infowindows/info_messages.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

// SpyProc is a plain callback that receives only a window handle, so the way from handle to log
// has to be static. One map for all logs also means a window belongs to one log at a time.
std::map<HWND, MessageLog::Watched>& MessageLog::Windows() {
    static std::map<HWND, Watched> windows;
    return windows;
}

// The handles are collected first because Unwatch erases from the map, which would invalidate the
// iterator of a loop running over it.
MessageLog::~MessageLog() {
    std::vector<HWND> mine;
    for (const auto& [hwnd, w] : Windows())
        if (w.log == this) mine.push_back(hwnd);
    for (HWND h : mine)
        Unwatch(h);
}

// A window that some log already watches is left with that log. Subclassing it twice would store
// SpyProc as its own previous procedure, and the call onward would never end.
void MessageLog::Watch(HWND hwnd) {
    if (!IsWindow(hwnd) || Windows().count(hwnd)) return;
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    // The entry goes in before the procedure is swapped, so SpyProc finds it from the first
    // message on.
    Windows()[hwnd] = Watched{previous, this};
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc));
}

void MessageLog::Unwatch(HWND hwnd) {
    auto it = Windows().find(hwnd);
    if (it == Windows().end()) return;
    // The old procedure is put back only while SpyProc is still the front one; otherwise this
    // would cut off whoever subclassed the window later.
    if (IsWindow(hwnd) && reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC)) == &SpyProc)
        SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
    Windows().erase(it);
}

LRESULT CALLBACK MessageLog::SpyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto it = Windows().find(hwnd);
    if (it == Windows().end()) return DefWindowProc(hwnd, msg, wParam, lParam);
    // A copy, because the entry may be gone before the last line uses it: it is erased below on
    // WM_NCDESTROY, and the window's own handler may lead to Unwatch.
    Watched w = it->second;
    // Stored before the window handles it, so messages sent from within the handler come after the
    // one that caused them.
    w.log->entries_.push_back(RecordedMessage{hwnd, msg, wParam, lParam});
    if (msg == WM_NCDESTROY) {
        // The window's last message: give it its own procedure back before it is handled.
        SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(w.previous));
        Windows().erase(hwnd);
    }
    return CallWindowProc(w.previous, hwnd, msg, wParam, lParam);
}

std::vector<UINT> MessageLog::Messages(HWND hwnd) const {
    std::vector<UINT> out;
    for (const auto& m : entries_)
        if (!hwnd || m.hwnd == hwnd) out.push_back(m.message);
    return out;
}

int MessageLog::Count(UINT message, HWND hwnd) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& m) {
        return m.message == message && (!hwnd || m.hwnd == hwnd);
    }));
}

std::string MessageName(UINT message) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
        {WM_CHILDCLOSED, "WM_CHILDCLOSED"},
        {WM_PRINTPROGRESS, "WM_PRINTPROGRESS"},
        {WM_ANALYSISCLOSED, "WM_ANALYSISCLOSED"},
        {WM_TABPRESSED, "WM_TABPRESSED"},
    };
    auto it = names.find(message);
    if (it != names.end()) return it->second;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", message);
    return buf;
}

namespace {

std::string Describe(UINT message, WPARAM wParam, LPARAM lParam, HWND hwnd) {
    std::ostringstream s;
    s << MessageName(message) << " (wParam ";
    if (wParam == kAnyWParam)
        s << "any";
    else
        s << "0x" << std::hex << static_cast<unsigned long long>(wParam);
    s << ", lParam ";
    if (lParam == kAnyLParam)
        s << "any";
    else
        s << "0x" << std::hex << static_cast<unsigned long long>(lParam);
    if (hwnd) s << ", window 0x" << std::hex << reinterpret_cast<uintptr_t>(hwnd);
    s << ")";
    return s.str();
}

// The wildcards count only on the step's side, and each field is judged by itself: a step may fix
// wParam and leave lParam open.
bool Matches(const MessageStep& step, const RecordedMessage& m) {
    return step.message == m.message && (step.wParam == kAnyWParam || step.wParam == m.wParam) &&
           (step.lParam == kAnyLParam || step.lParam == m.lParam) &&
           (!step.hwnd || step.hwnd == m.hwnd);
}

} // namespace

::testing::AssertionResult MatchSequence(const std::vector<RecordedMessage>& log,
                                         std::span<const MessageStep> steps) {
    // Ids of optional steps count too. A message with such an id is therefore never passed over as
    // noise: it must fit a step or the match fails.
    std::set<UINT> named;
    for (const MessageStep& s : steps)
        named.insert(s.message);
    std::vector<RecordedMessage> seen;
    for (const RecordedMessage& m : log)
        if (named.count(m.message)) seen.push_back(m);

    auto listing = [&] {
        std::ostringstream s;
        s << "\n  logged (of the messages the steps name):";
        for (const RecordedMessage& m : seen)
            s << "\n    " << Describe(m.message, m.wParam, m.lParam, m.hwnd);
        if (seen.empty()) s << " none";
        return s.str();
    };
    size_t at = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const MessageStep& step = steps[i];
        // The walk is greedy and never goes back. With an optional step and then a required one
        // that both fit a single logged message, the optional step takes it and the required one
        // fails with "the log ended".
        if (at < seen.size() && Matches(step, seen[at])) {
            ++at;
            continue;
        }
        // A skipped optional step uses up no message; the same one is tried against the next step.
        if (step.flags & optional) continue;
        std::ostringstream s;
        s << "step " << i << ": expected "
          << Describe(step.message, step.wParam, step.lParam, step.hwnd) << ", ";
        if (at < seen.size())
            s << "got "
              << Describe(seen[at].message, seen[at].wParam, seen[at].lParam, seen[at].hwnd);
        else
            s << "the log ended";
        return ::testing::AssertionFailure() << s.str() << listing();
    }
    // With no steps nothing is named, so seen is empty and any log passes.
    if (at < seen.size())
        return ::testing::AssertionFailure()
               << "unexpected "
               << Describe(seen[at].message, seen[at].wParam, seen[at].lParam, seen[at].hwnd)
               << " after the last step" << listing();
    return ::testing::AssertionSuccess();
}

void ExpectSequence(const std::vector<RecordedMessage>& log, std::span<const MessageStep> steps,
                    std::source_location where) {
    ::testing::AssertionResult r = MatchSequence(log, steps);
    // This failure is not fatal, so the test goes on after it.
    if (!r) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << r.message();
}
