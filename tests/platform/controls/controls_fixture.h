// A headless screen with a parent window that records the notifications its controls send.
#pragma once

#include <gtest/gtest.h>

#include "tq/dialogs.h"
#include "tq/host.h"
#include "win/user_controls.h"
#include "windows.h"

#include <string>
#include <vector>

// One WM_COMMAND as the parent saw it; equality needs both id and code to match.
struct Notification {
    int id;
    int code;
    bool operator==(const Notification& o) const { return id == o.id && code == o.code; }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates a visible child of parent and lets it paint before returning.
    HWND Make(const char* cls, const char* text, DWORD style, int id, int x = 10, int y = 10,
              int w = 200, int h = 24);
    // Returns the log and empties it, so a second call in a row gives nothing.
    std::vector<Notification> Take();
    void Key(const char* name) {
        tq::host::PressKey(name);
        tq::host::RunUntilIdle();
    }
    void Type(const char* text) {
        tq::host::TypeText(text);
        tq::host::RunUntilIdle();
    }
    // Offsets count from the control's top left corner, border included; a negative one means the
    // centre.
    void ClickAt(HWND ctl, int dx = -1, int dy = -1);

    HWND parent = nullptr;
    // Shared by all tests, since the static ParentProc fills it.
    static std::vector<Notification> log;
    static LRESULT CALLBACK ParentProc(HWND, UINT, WPARAM, LPARAM);
};
