// A fresh headless screen with the program's resources, a laid-out machine in a temporary TQ_HOME
// and the application object, as the program starts; and a reader of what a DC drew.
#pragma once

#include "shell/application.h"
#include "shell/mainfrm.h"

#include "temp_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main frame as InitInstance makes it (class registered, shown maximised, the settings
    // checked), without the start-up dialogs; optionally with a sample of C:\TQORVANE\DATA loaded.
    CMainFrame* StartFrame(const char* sample = nullptr);
    static std::string SamplePath(const char* name) {
        return std::string("C:\\TQORVANE\\DATA\\") + name;
    }
    // The items of the Window popup from position 2 on.
    std::vector<std::string> WindowItems() const;
    // Message-box texts since the last clear.
    static std::vector<std::string> BoxTexts();

    TempMachine* machine = nullptr;
    CHostlensApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

// What was drawn on a metafile DC, read back: every TextOut with its place.
struct DrawnText {
    int x, y;
    std::string text;
};
// Plays the records of a metafile DC closed by the call.
std::vector<DrawnText> CloseAndReadTexts(HDC metafileDc);
