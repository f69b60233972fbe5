/*
 * Starts the probe program through PIF files and checks the window that stands for it: its title,
 * its placement, its text, and its disappearance when the program ends. The window tests poll with
 * PeekMessage while the probe sleeps, which leaves time to read the text. The final test raises
 * the quit request, which makes GetMessage return FALSE from then on, so it has to run after the
 * others.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "dos_machine.h"
#include "tq/dos.h"
#include "tq/user.h"
#include "windows.h"

namespace {

// The string is built with an explicit length, so zero bytes inside the encoded PIF are kept.
std::string PifFile(const char* title, const char* program, const char* params) {
    uint8_t b[tq::kPifFileSize];
    tq::EncodePif(tq::MakePif(title, program, "C:\\TQORVANE", params), b);
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

} // namespace

TEST(DosWindow, ShownWhileTheProgramRunsAndGoneAfter) {
    DosMachine m;
    tq::InstallDosWindows();
    m.Write("C:\\WINDOWS\\slow.pif", PifFile("Slow Probe", "C:\\TQORVANE\\PROBE.EXE", "SLEEP=300"));
    WritePrivateProfileString("DOS Applications", "C:\\WINDOWS\\slow.pif",
                              "0 1 -1 -1 100 200 500 340", "DOSAPP.INI");
    ASSERT_GT(WinExec("C:\\WINDOWS\\slow.pif", SW_SHOWNORMAL), 32u);

    HWND box = FindWindow(nullptr, "Slow Probe");
    ASSERT_NE(box, nullptr);
    RECT r;
    GetWindowRect(box, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right, 500);
    EXPECT_EQ(r.bottom, 340);
    EXPECT_TRUE(BringWindowToTop(box));

    // The program's own kind of wait: peek at the keyboard while the title is found.
    bool sawOutput = false;
    MSG msg;
    // The loop ends when the title is gone. The bound of 5000 passes at 2 ms allows about ten
    // seconds before the checks below report a window that stayed.
    for (int i = 0; i < 5000 && FindWindow(nullptr, "Slow Probe"); ++i) {
        PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        if (IsWindow(box) && tq::DosWindowText(box).find("probe ran") != std::string::npos)
            sawOutput = true;
        usleep(2000);
    }
    EXPECT_EQ(FindWindow(nullptr, "Slow Probe"), nullptr);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_TRUE(sawOutput);
}

TEST(DosWindow, ShowsOutputAsATextScreen) {
    DosMachine m;
    tq::InstallDosWindows();
    // PRINT= comes last because the probe prints everything after it. The doubled backslashes send
    // a backslash and a letter, which the probe turns into the control character.
    std::string tail = "SLEEP=300 PRINT=abc\\rX\\nA\\tB\\nxy\\bZ\\n" + std::string(85, '*') + "\\n";
    // Longer than a PIF's parameter field holds, so given on the command line.
    m.Write("C:\\WINDOWS\\screen.pif", PifFile("Screen Probe", "C:\\TQORVANE\\PROBE.EXE", ""));
    ASSERT_GT(WinExec(("C:\\WINDOWS\\screen.pif " + tail).c_str(), SW_SHOWNORMAL), 32u);
    HWND box = FindWindow(nullptr, "Screen Probe");
    ASSERT_NE(box, nullptr);
    std::string shown;
    MSG msg;
    for (int i = 0; i < 5000 && IsWindow(box); ++i) {
        PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        // The text can be read only while the window exists, so the last reading is kept for the
        // comparison.
        if (IsWindow(box)) shown = tq::DosWindowText(box);
        usleep(2000);
    }
    // Carriage return, tab stops of 8, backspace, and lines wrapped at 80 columns.
    EXPECT_EQ(shown, "probe ran\nXbc\nA       B\nxZ\n" + std::string(80, '*') + "\n" +
                         std::string(5, '*') + "\n\n");
}

// Last in this file: it ends the message loops for good.
TEST(DosWindow, HeadlessExitWindowsExecEndsTheRun) {
    DosMachine m;
    tq::InstallDosWindows();
    setenv("TQ_DISPLAY", "headless", 1);
    // Checked beforehand so that the later TRUE can only come from the call between them.
    EXPECT_FALSE(tq::QuitRequested());
    EXPECT_FALSE(ExitWindowsExec("C:\\TQORVANE\\TQMEM.EXE", "A"));
    EXPECT_TRUE(tq::QuitRequested());
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
}
