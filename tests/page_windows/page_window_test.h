// The program's main frame on a headless screen, over a laid-out machine with a sample loaded
// through the frame's own loading road; its commands open the windows under test. Also the
// reading of the windows' temporary page files.
#pragma once

#include "temp_machine.h"

#include "shell/mainfrm.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void LoadSample(const char* name);
    // Sends the menu command to the main frame as a menu choice does; the window in slot after it.
    CWnd* Command(UINT id, int slot);
    // The Window menu's items after its two fixed ones.
    std::vector<std::string> WindowMenuItems() const;
    // Whether the item is enabled in the menu bar's popup at position.
    bool MenuItemEnabled(int popup, UINT id) const;

    // Host names of the "MF" files now in the TEMP directory, sorted.
    std::vector<std::string> PageFiles() const;
    // The DOS path's file name, upper case (the way PageFiles names it).
    static std::string FileNameOf(const char* dosPath);
    // The child of parent with this control id; null when none.
    static HWND Child(HWND parent, int id);
    // A window's rectangle in its parent's client coordinates.
    static RECT RectInParent(HWND hwnd);
    // Writes the screen to build/screens/NAME.png.
    static void KeepScreenshot(const char* name);

    TempMachine machine_;
    CWinApp* app_ = nullptr;
    CMainFrame* frame_ = nullptr;
};

// The samples every window is opened on.
extern const char* const kSamples[4];
