// The About box's three figures.
#include "shell_fixture.h"

#include "shell/aboutdlg.h"

#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/kernel.h"

#include <string>

// Each row pairs a DWORD with its grouped text. 999 and 1000 stand on both sides of the first
// comma, and 4294967295 is the largest DWORD, which a signed conversion would turn into -1.
TEST(About, KilobytesGetThousandsCommas) {
    const std::pair<DWORD, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {32768, "32,768"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {4294967295u, "4,294,967,295"},
    };
    for (const auto& [kb, want] : cases) {
        // The longest result, "4,294,967,295", takes 13 characters and its terminator, so 16 bytes
        // are enough for the whole DWORD range.
        char text[16];
        FormatKilobytesWithCommas(kb, text);
        EXPECT_STREQ(text, want) << kb;
    }
}

using AboutBox = ShellTest;

TEST_F(AboutBox, NamesTheWindowsModeAndFitsThePicture) {
    StartFrame();
    for (bool standard : {false, true}) {
        tq::SetStandardMode(standard);
        CAboutDlg about;
        CRect client;
        // The answer has to be queued before DoModal, which returns only once the box is closed.
        // The client area is measured inside the answer, while the window still exists.
        tq::dialogs::QueueAnswer(
            tq::dialogs::Then([&](HWND dlg) { GetClientRect(dlg, &client); }, IDOK));
        EXPECT_EQ(about.DoModal(), IDOK);
        EXPECT_STREQ(about.ModeText, standard ? "Standard Mode" : "386 Enhanced Mode");
        EXPECT_NE(std::string(about.MemoryText).find(" KB Free"), std::string::npos);
        EXPECT_NE(std::string(about.ResourcesText).find("% Free"), std::string::npos);
        EXPECT_EQ(client.Width(), 446);
        EXPECT_EQ(client.Height(), 340);
    }
    // The mode is set by a free function and outlives the dialog, so the test puts it back.
    tq::SetStandardMode(false);

    // Its only control is made at run time and takes the focus: Enter and Esc close the box.
    for (const char* key : {"enter", "esc"}) {
        SCOPED_TRACE(key);
        CAboutDlg about;
        tq::dialogs::QueueAnswer([key](HWND, tq::ModalKind) { tq::host::PressKey(key); });
        int before = tq::dialogs::UnattendedAnswers();
        about.DoModal();
        EXPECT_EQ(tq::dialogs::UnattendedAnswers(), before);
    }
}
