// A headless screen, a small application, a laid-out machine, a loaded sample and a stand-in
// main frame that records the WM_CHILDCLOSED it receives; and the reading of the windows'
// temporary page files.
#pragma once

#include "temp_machine.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CTestMainFrame : public CFrameWnd {
public:
    std::vector<HWND> closed; // wParam of every WM_CHILDCLOSED, in order
    afx_msg LRESULT OnChildClosed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void LoadSample(const char* name);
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
    CTestMainFrame* frame_ = nullptr;
};

// The samples every window is opened on.
extern const char* const kSamples[4];
