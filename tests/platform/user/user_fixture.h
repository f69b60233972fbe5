// A fresh headless screen, virtual clock and message log for each test of the window system.
#pragma once

#include "temp_machine.h"
#include "tq/host.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// One message as the window procedure received it. Parameters that are pointers are kept as plain
// values, so what they point to must not be read after the message has been handled.
struct LoggedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Base of the window tests. Windows of the registered classes share one static procedure, which
// finds the running test through Self(), logs the message, offers it to handler and otherwise
// falls back to DefWindowProc.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override {
        tq::host::StartForTest();
        log.clear();
        handler = nullptr;
        // Set before a test creates windows, so that their creation messages are logged too.
        Self() = this;
        RegisterLogged("Logged", 0, (HBRUSH)(COLOR_WINDOW + 1));
        RegisterLogged("LoggedDbl", CS_DBLCLKS, (HBRUSH)(COLOR_WINDOW + 1));
        RegisterLogged("LoggedRedraw", CS_HREDRAW | CS_VREDRAW, (HBRUSH)(COLOR_WINDOW + 1));
    }
    void TearDown() override {
        handler = nullptr; // it may capture the test's locals
        tq::host::StartForTest();
        Self() = nullptr;
    }

    static void RegisterLogged(const char* name, UINT style, HBRUSH brush) {
        WNDCLASS wc{};
        wc.style = style;
        wc.lpfnWndProc = Proc;
        wc.hbrBackground = brush;
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }

    // Turns screen edges into the position and size CreateWindow wants; the default is 400 by 300.
    // For a window without WS_CHILD the parent argument means the owner.
    HWND Top(const char* title, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
             RECT r = {100, 100, 500, 400}, HWND owner = nullptr, const char* cls = "Logged") {
        return CreateWindow(cls, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            owner, nullptr, nullptr, nullptr);
    }
    // The rectangle is relative to the parent's client area. A style passed here must include
    // WS_CHILD, since otherwise the id would be taken for a menu handle.
    HWND Child(HWND parent, int id, RECT r, DWORD style = WS_CHILD | WS_VISIBLE,
               const char* cls = "Logged") {
        return CreateWindow(cls, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            parent, (HMENU)(intptr_t)id, nullptr, nullptr);
    }

    // The messages of one window (or all), in order.
    std::vector<UINT> Messages(HWND h = nullptr) const {
        std::vector<UINT> out;
        for (const auto& m : log)
            if (!h || m.hwnd == h) out.push_back(m.msg);
        return out;
    }
    // Counts since the last log.clear(), including messages the handler answered. Unlike in
    // Messages and Find, a null window does not stand for any window.
    int Count(HWND h, UINT msg) const {
        int n = 0;
        for (const auto& m : log)
            if (m.hwnd == h && m.msg == msg) ++n;
        return n;
    }
    // Index of the first such message after `from`, or -1.
    int Find(HWND h, UINT msg, int from = 0) const {
        for (size_t i = static_cast<size_t>(from); i < log.size(); ++i)
            if ((!h || log[i].hwnd == h) && log[i].msg == msg) return static_cast<int>(i);
        return -1;
    }

    std::vector<LoggedMessage> log;
    // Answers a message instead of DefWindowProc when it sets handled.
    std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool&)> handler;

private:
    // Returns a reference so that SetUp and TearDown can assign to it.
    static UserTest*& Self() {
        static UserTest* self = nullptr;
        return self;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
        UserTest* t = Self();
        if (t) {
            // Logged before the handler runs, so messages sent from inside the handler come later
            // in the log than the one that caused them.
            t->log.push_back(LoggedMessage{h, msg, wParam, lParam});
            if (t->handler) {
                bool handled = false;
                LRESULT r = t->handler(h, msg, wParam, lParam, handled);
                if (handled) return r;
            }
        }
        return DefWindowProc(h, msg, wParam, lParam);
    }

    // As a member it exists before SetUp and outlasts TearDown.
    TempMachine machine_{TempMachine::Layout::Drives};
};

// True when `want` appears in `have` in this order (other messages may come between).
inline bool InOrder(const std::vector<UINT>& have, const std::vector<UINT>& want) {
    // Counts the wanted messages matched so far. With have 1, 5, 2 and want 1, 2 it reaches 2 and
    // succeeds; with want 2, 1 it stops at 1. An empty want succeeds.
    size_t i = 0;
    for (UINT m : have)
        if (i < want.size() && m == want[i]) ++i;
    return i == want.size();
}
