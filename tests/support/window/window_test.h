// The fixture of every window test: a fresh headless screen, the framework application started
// as the program starts it (AfxWinInit, InitApplication, InitInstance; the test pumps with
// RunUntilIdle in place of Run), a laid-out machine in a temporary TQ_HOME, a sample loaded.
// Modal dialogs and message boxes are answered through tq::dialogs.
//
// Until the program's own application is plugged in, a minimal one stands in: its main frame
// stores MainFrameHwnd and InfoWindowIcon and records each WM_CHILDCLOSED. To plug the
// program's in, derive a fixture and override MakeApplication (and StartApplication to answer
// its start-up dialogs first, LoadSample to load through the main frame, DeleteApplication when
// the application object is a global).
#pragma once

#include "message_sequence.h"
#include "temp_machine.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The stand-in main frame: a plain frame that remembers the windows that said they closed, with
// their titles as read while WM_CHILDCLOSED was handled.
class CTestMainFrame : public CFrameWnd {
public:
    std::vector<HWND> ClosedWindows;
    std::vector<std::string> ClosedTitles;

    afx_msg LRESULT OnChildClosed(WPARAM hwnd, LPARAM);
    DECLARE_MESSAGE_MAP()
};

// The stand-in application: InitInstance makes the CTestMainFrame its main window.
class CTestProgramApp : public CWinApp {
public:
    CTestProgramApp();
    BOOL InitInstance() override;
};

// What a window leaves behind, counted over the whole program.
struct ProgramResources {
    int windows = 0;      // every window, top-level and child
    int gdiObjects = 0;   // pens, brushes, fonts, bitmaps, regions, DCs' objects
    int globalBlocks = 0; // the program's global memory blocks
    int pageFiles = 0;    // "MF" files in the TEMP directory
    bool operator==(const ProgramResources&) const = default;
};
void PrintTo(const ProgramResources& r, std::ostream* os);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The seam for the program's own application.
    virtual CWinApp* MakeApplication();
    // AfxWinInit, InitApplication, InitInstance; false when the program would end there.
    virtual bool StartApplication();
    // Loads a sample from C:\TQORVANE\DATA as the program does; false when it fails.
    virtual bool LoadSample(const char* name);
    // Closes the main window, frees what the program holds and ends the application.
    virtual void StopApplication();
    // After ExitInstance; a program whose application object is a global leaves it alone.
    virtual void DeleteApplication(CWinApp* app) { delete app; }
    // The sample SetUp loads; null for none.
    virtual const char* Sample() const { return "DESK486.TQD"; }

    CWinApp* App() const { return app_; }

public:
    // Input, each followed by running until idle.
    void Key(const char* name);
    void Type(const char* text);
    void Click(int x, int y);
    // A click at a window's client point (its centre when x and y are -1).
    void ClickIn(HWND hwnd, int x = -1, int y = -1);
    void Idle();

    ProgramResources CountResources() const;
    // Every "MF" file in the TEMP directory (DOS paths).
    std::vector<std::string> PageFiles() const;
    // Writes a screenshot to the build's screens folder; returns its host path.
    std::string Screenshot(const std::string& name) const;
    TempMachine& Machine() { return *machine_; }
    CWnd* MainFrame() const { return app_ ? app_->m_pMainWnd : nullptr; }
    // The stand-in frame, or null when the program's application runs.
    CTestMainFrame* TestFrame() const;

private:
    std::unique_ptr<TempMachine> machine_;
    CWinApp* app_ = nullptr;
};
