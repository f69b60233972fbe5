// The shell's fixture with the DOS programs: the machine gets the stand-ins and their PIF
// files, and each DOS program gets its window, as in the program.
#pragma once

#include "shell_fixture.h"

#include "shell/creators.h"

#include "render/globals.h"

#include "resource.h"
#include "tq/dialogs.h"
#include "tq/dos.h"
#include "tq/host.h"
#include "tq/user.h"

#include <string>

class DosProgramsTest : public ShellTest {
protected:
    void SetUp() override {
        tq::RegisterDosProgramSetup();
        ShellTest::SetUp();
        tq::InstallDosWindows();
        tq::ClearExitWindowsExecRecord();
    }
    void TearDown() override {
        tq::WaitForDosPrograms(20000);
        tq::SetExitWindowsExecHandler(nullptr);
        tq::ClearExitWindowsExecRecord();
        ShellTest::TearDown();
    }

    static std::string Setting(const char* section, const char* key, const char* file) {
        char value[4096];
        if (file)
            GetPrivateProfileString(section, key, "(absent)", value, sizeof value, file);
        else
            GetProfileString(section, key, "(absent)", value, sizeof value);
        return value;
    }
    std::string Read(const char* dosPath) const { return machine->ReadDosFile(dosPath); }
};

// Fills a dialog's edits and presses OK.
inline tq::dialogs::Answer FillAndOk(int firstId, const char* first, int secondId = 0,
                                     const char* second = nullptr) {
    return tq::dialogs::Then(
        [=](HWND dlg) {
            ::SetDlgItemText(dlg, firstId, first);
            if (second) ::SetDlgItemText(dlg, secondId, second);
        },
        IDOK);
}
