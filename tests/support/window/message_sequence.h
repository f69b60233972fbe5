// Recording the messages windows receive, and checking them against an expected sequence with
// their wParam and lParam, as conformance suites of this API do:
//
//     MessageLog log;
//     log.Watch(window);
//     log.Watch(mainFrame);
//     ... close the window ...
//     const MessageStep closing[] = {
//         {WM_DESTROY,     0, 0},
//         {WM_CHILDCLOSED, (WPARAM)window, 0},
//         {WM_SHOWWINDOW,  kAnyWParam, 0, optional},
//         {WM_NCDESTROY,   0, 0},
//     };
//     ExpectSequence(log, closing);
//
// Only the message ids that the steps name take part: other messages may come between. Every
// logged message of those ids must match the next step, in order; an optional step may be
// missing. So a swapped wParam, a message too many, one missing or out of order all fail.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <source_location>
#include <span>
#include <string>
#include <vector>

struct RecordedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Wildcards for a step's parameters.
inline constexpr WPARAM kAnyWParam = static_cast<WPARAM>(-0x5A5A5A5);
inline constexpr LPARAM kAnyLParam = static_cast<LPARAM>(-0x5A5A5A5);

enum MessageStepFlags : unsigned { required = 0, optional = 1 };

struct MessageStep {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    unsigned flags = required;
    HWND hwnd = nullptr; // null: any watched window
};

// Records every message that reaches the watched windows, before the window handles it, by
// putting itself in front of each window's procedure. A window stops being watched when it is
// destroyed or the log goes away.
class MessageLog {
public:
    MessageLog() = default;
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    void Watch(HWND hwnd);
    void Unwatch(HWND hwnd);
    void Clear() { entries_.clear(); }

    const std::vector<RecordedMessage>& Entries() const { return entries_; }
    // The ids of one window's messages (or all), in order.
    std::vector<UINT> Messages(HWND hwnd = nullptr) const;
    int Count(UINT message, HWND hwnd = nullptr) const;

private:
    static LRESULT CALLBACK SpyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    struct Watched {
        WNDPROC previous;
        MessageLog* log;
    };
    static std::map<HWND, Watched>& Windows();
    std::vector<RecordedMessage> entries_;
};

// A readable name ("WM_DESTROY", "WM_CHILDCLOSED", "0x0123") for failure messages.
std::string MessageName(UINT message);

::testing::AssertionResult MatchSequence(const std::vector<RecordedMessage>& log,
                                         std::span<const MessageStep> steps);

void ExpectSequence(const std::vector<RecordedMessage>& log, std::span<const MessageStep> steps,
                    std::source_location where = std::source_location::current());
inline void ExpectSequence(const MessageLog& log, std::span<const MessageStep> steps,
                           std::source_location where = std::source_location::current()) {
    ExpectSequence(log.Entries(), steps, where);
}
