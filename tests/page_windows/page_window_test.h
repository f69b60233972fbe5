// The window-test fixture with the program's own application: started as the program starts
// (the start-up choice "Load a different file" and the file dialog answered with a sample's
// name), samples loaded through the main frame's loading road, windows opened by its commands.
#pragma once

#include "window_test.h"

#include "shell/mainfrm.h"

#include <string>
#include <vector>

class PageWindowTest : public WindowTest {
protected:
    CWinApp* MakeApplication() override;
    bool StartApplication() override;
    bool LoadSample(const char* name) override;

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(MainFrame()); }
    // Sends the menu command to the main frame as a menu choice does; the window in slot after it.
    CWnd* Command(UINT id, int slot);
    // The Window menu's items after its two fixed ones.
    std::vector<std::string> WindowMenuItems() const;
    // Whether the item is enabled in the menu bar's popup at position.
    bool MenuItemEnabled(int popup, UINT id) const;
    // The "MF" files in the TEMP directory by their file names, upper case, sorted.
    std::vector<std::string> PageFileNames() const;
    static std::string FileNameOf(const char* dosPath);
    static HWND Child(HWND parent, int id) { return ::GetDlgItem(parent, id); }
    // A window's rectangle in its parent's client coordinates.
    static RECT RectInParent(HWND hwnd);
};

// The samples every window is opened on.
extern const char* const kSamples[4];
