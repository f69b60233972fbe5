// Start-up: the splash, dialog 125's states, the ordinary road and the restart road.
#include "shell_fixture.h"

#include "shell/startup.h"
#include "shell/utility.h"

#include "render/globals.h"

#include "resource.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/kernel.h"
#include "tq/user.h"

#include <string>

namespace {

// Every pump moves the virtual clock on, as real time passes while the splash polls.
void ClockRuns() {
    tq::AdvanceClock(250);
}

// Ties the hook to a scope, so it is removed even when a failed assertion leaves the test early
// and the clock does not run on in later tests.
struct ClockHook {
    ClockHook() { tq::AddIdlePollHook(ClockRuns); }
    ~ClockHook() { tq::RemoveIdlePollHook(ClockRuns); }
};

// A null value deletes the key, which the rows below use for "no key".
void WriteSetting(const char* section, const char* key, const char* value) {
    WritePrivateProfileString(section, key, value, SettingsFileName);
}

std::string Setting(const char* section, const char* key) {
    char value[256];
    GetPrivateProfileString(section, key, "(absent)", value, sizeof value, SettingsFileName);
    return value;
}

} // namespace

using Startup = ShellTest;

TEST_F(Startup, SplashEndsByKeyClickOrThreeSecondsButNotByInputQueuedBefore) {
    StartFrame();
    struct Case {
        const char* name;
        int input; // 0 none, 1 key, 2 click, 3 a posted quit: given after the splash exists
        bool queuedBefore;
        bool endsByTimer;
    };
    const Case cases[] = {
        {"a key ends it", 1, false, false},
        {"a click ends it", 2, false, false},
        {"three seconds end it", 0, false, true},
        {"a key and a click queued before do not", 0, true, true},
        {"a quit (a scripted run's end) ends it", 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the queue of whatever the row before left, so just the input given below can
        // affect the splash.
        tq::host::RunUntilIdle();
        // This input goes in before the splash is created, and the splash has to discard it: the
        // row expects the full three seconds.
        if (c.queuedBefore) {
            tq::InjectKey(VK_SPACE, true);
            tq::InjectKey(VK_SPACE, false);
            tq::InjectMouseButton(0, true, 200, 200);
            tq::InjectMouseButton(0, false, 200, 200);
        }
        CSplashWnd splash;
        ASSERT_TRUE(splash.m_hWnd);
        if (c.input == 1) tq::InjectKey(VK_SPACE, true);
        if (c.input == 2) {
            tq::InjectMouseMove(200, 200);
            tq::InjectMouseButton(0, true, 200, 200);
        }
        if (c.input == 3) PostQuitMessage(0);
        // The time is virtual and moves by 250 ms at each idle poll while the hook is installed,
        // so three seconds take 12 polls and hardly any real time.
        DWORD start = GetTickCount();
        {
            // The splash waits inside these two calls, so the hook is needed just for them.
            // Without it the clock would stand still and the row without input could not run out.
            ClockHook clock;
            splash.ShowWindow(SW_SHOWNORMAL);
            splash.UpdateWindow();
        }
        DWORD waited = GetTickCount() - start;
        if (c.endsByTimer)
            EXPECT_GE(waited, 3000u);
        else
            EXPECT_LT(waited, 3000u);
        splash.SendMessage(WM_CLOSE);
        if (c.input == 3) {
            // The splash must stop for the quit without swallowing it, or the program's own
            // message loop would never see it. Taking it out here also keeps it away from the rows
            // that follow.
            MSG quit;
            EXPECT_TRUE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)); // still queued
        }
        // The key or button is released only after the wait, so that the release cannot be what
        // ended the splash, and it is not held down in the next row.
        if (c.input == 1) tq::InjectKey(VK_SPACE, false);
        if (c.input == 2) tq::InjectMouseButton(0, false, 200, 200);
    }
}

TEST_F(Startup, Dialog125OffersTheLastFileOnlyWhenItExists) {
    StartFrame();
    struct Case {
        const char* name;
        const char* lastUsed; // nullptr: no key
        int checked;
        bool firstEnabled;
        const char* firstText;
    };
    const Case cases[] = {
        {"no key, no TQPRO.TQD", nullptr, IDC_STARTUP_COLLECT, false, "Use last .TQD file ()"},
        {"an existing file by a lower-case path", "c:\\tqorvane\\data\\desk486.tqd",
         IDC_STARTUP_LAST_FILE, true, "Use last .TQD file (DESK486.TQD)"},
        {"a file that is gone", "C:\\TQORVANE\\DATA\\GONE.TQD", IDC_STARTUP_COLLECT, false,
         "Use last .TQD file ()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSetting("Configuration Files", "Last Used", c.lastUsed);
        int checked = 0, focused = 0;
        bool enabled = false;
        std::string text;
        // The state is read while the dialog is open, just before the OK, since its controls are
        // gone once DoModal returns. The captured locals outlive the call because DoModal runs
        // within this loop body.
        tq::dialogs::QueueAnswer(tq::dialogs::Then(
            [&](HWND dlg) {
                for (int id : {IDC_STARTUP_LAST_FILE, IDC_STARTUP_OTHER_FILE, IDC_STARTUP_COLLECT})
                    if (IsDlgButtonChecked(dlg, id)) checked = id;
                focused = GetDlgCtrlID(GetFocus());
                enabled = IsWindowEnabled(GetDlgItem(dlg, IDC_STARTUP_LAST_FILE));
                char buffer[128];
                GetDlgItemText(dlg, IDC_STARTUP_LAST_FILE, buffer, sizeof buffer);
                text = buffer;
            },
            IDOK));
        CSelectConfigDlg dialog(frame);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(checked, c.checked);
        // The focus has to be on the checked button, so that Enter or the arrow keys start from
        // the offered choice.
        EXPECT_EQ(focused, c.checked);
        EXPECT_EQ(enabled, c.firstEnabled);
        EXPECT_EQ(text, c.firstText);
        // After OK the choice is the control id of the checked button.
        EXPECT_EQ(StartupChoice, c.checked);
    }
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    CSelectConfigDlg dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // After Cancel it holds 2, the value of IDCANCEL, rather than a button id from the rows
    // before.
    EXPECT_EQ(StartupChoice, 2);
}

TEST_F(Startup, OrdinaryRoadLoadsTheChosenFile) {
    ClockHook clock; // the splash ends by its three seconds
    struct Case {
        const char* name;
        const char* lastUsed;
        // One answer for each dialog in the order they come up; the splash takes none.
        std::vector<tq::dialogs::Answer> answers;
        BOOL result;
        const char* loaded;
    };
    // Moves the radio choice to the other file before OK is pressed, which makes the file dialog
    // the next one to be answered.
    auto chooseOther = tq::dialogs::Then(
        [](HWND dlg) {
            CheckRadioButton(dlg, IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT,
                             IDC_STARTUP_OTHER_FILE);
        },
        IDOK);
    auto pickFile = [](const char* name) {
        return tq::dialogs::Then(
            [name](HWND dlg) { SetWindowText(tq::dialogs::FindControl(dlg, 1152), name); }, IDOK);
    };
    const Case cases[] = {
        {"the last file",
         "C:\\TQORVANE\\DATA\\AT386SX.TQD",
         {tq::dialogs::PressButton(IDOK)},
         TRUE,
         "C:\\TQORVANE\\DATA\\AT386SX.TQD"},
        {"another file",
         nullptr,
         {chooseOther, pickFile("XT8088.TQD")},
         TRUE,
         "C:\\TQORVANE\\DATA\\XT8088.TQD"},
        {"cancelled", nullptr, {tq::dialogs::PressButton(IDCANCEL)}, FALSE, ""},
        // The first run's default choice; cancelling dialog 104 ends the program.
        {"collect now, cancelled",
         nullptr,
         {tq::dialogs::PressButton(IDOK), tq::dialogs::PressButton(IDCANCEL)},
         FALSE,
         ""},
        {"file dialog cancelled",
         nullptr,
         {chooseOther, tq::dialogs::PressButton(IDCANCEL)},
         FALSE,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSetting("Configuration Files", "Last Used", c.lastUsed);
        // The whole sequence is queued before the start, because InitInstance returns only after
        // the last dialog has closed.
        for (const auto& a : c.answers)
            tq::dialogs::QueueAnswer(a);
        EXPECT_EQ(app->InitInstance(), c.result);
        // An answer left over would mean that an expected dialog never came up, and it would be
        // given to the wrong dialog in the next row.
        EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
        // Case is ignored because a path may come from the setting or from the file dialog. A
        // start that failed must leave it empty.
        EXPECT_STRCASEEQ(CurrentDataFilePath, c.loaded);
        EXPECT_EQ(DataLoadedFlag, c.result);
        // The window is looked at only after a successful start; a cancelled one gives no promise
        // about m_pMainWnd, hence the null test below.
        if (c.result) {
            auto* main = static_cast<CMainFrame*>(app->m_pMainWnd);
            EXPECT_TRUE(main->IsZoomed());
            EXPECT_GE(main->PictureIndex, 50);
            EXPECT_TRUE(main->PictureBitmap.m_hObject);
        }
        // The next case starts afresh.
        tq::host::RunUntilIdle();
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        // InitInstance runs again on the same application object, so the pointer to the destroyed
        // window, the loaded flag and the current file all have to be reset here.
        app->m_pMainWnd = nullptr;
        DataLoadedFlag = 0;
        SetCurrentDataFile("");
    }
}

TEST_F(Startup, RestartRoadLoadsTheLastFileWithoutDialogs) {
    for (const char* restart : {"TRUE", "true", "True"}) {
        SCOPED_TRACE(restart);
        // Written anew in each round because the start itself sets it back to FALSE, so that a
        // restart takes effect once. The three spellings show that its value is compared without
        // regard to case.
        WriteSetting("System", "Restart", restart);
        WriteSetting("Configuration Files", "Last Used", "C:\\TQORVANE\\DATA\\DESK486.TQD");
        tq::dialogs::ClearMessageBoxes();
        // Counts the dialogs that had to be answered without a queued answer. None is queued here,
        // so an unchanged count shows that no dialog appeared.
        int unattended = tq::dialogs::UnattendedAnswers();
        ASSERT_TRUE(app->InitInstance()); // no splash, no dialog: nothing is answered
        EXPECT_EQ(Setting("System", "Restart"), "FALSE");
        EXPECT_STREQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\DESK486.TQD");
        EXPECT_EQ(DataLoadedFlag, 1);
        EXPECT_EQ(tq::dialogs::UnattendedAnswers(), unattended);
        app->m_pMainWnd->DestroyWindow();
        app->m_pMainWnd = nullptr;
    }
}
