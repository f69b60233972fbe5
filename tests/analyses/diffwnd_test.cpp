/*
 * Drives the two difference windows through their file dialog, buttons, focus order, report and
 * closing. Each test queues the dialog's answer before it creates the window, because the
 * constructor itself asks for the file to compare. The window then holds the second file's data
 * and two metafiles, one per form, while the main window's globals must stay on the first file.
 * Message boxes, closed windows and page files are recorded by the test environment and checked
 * after each step.
 */
#include "analyses/diffwnd.h"
#include "analyses/wnosdiff.h"

#include "window_test.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"
#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/system_record.h"

#include "tq/dialogs.h"
#include "tq/host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The file dialog answered with a name typed into it and OK.
tq::dialogs::Answer Choose(const char* name) {
    // The lambda keeps just the pointer, so the name must outlive the queued answer; the callers
    // pass string literals. The OK command is posted, not sent, so it is handled after the answer
    // has returned.
    return [name](HWND dlg, tq::ModalKind) {
        ::SetDlgItemText(dlg, 1152, name);
        ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
    };
}

tq::dialogs::Answer Cancel() {
    return [](HWND dlg, tq::ModalKind) { ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0); };
}

// Each test starts with DESK486.TQD as the current file and a data directory that also holds an
// unreadable file.
class DiffWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // DataDirectory is a global that outlives the test, which is why TearDown empties it
        // again.
        std::strcpy(DataDirectory, "C:\\TQORVANE\\DATA");
        // An unreadable data file beside the samples: shorter than a header.
        Machine().WriteDosFile("C:\\TQORVANE\\DATA\\BROKEN.TQD", "TQD");
        // Starting from an empty list lets the tests expect an exact number of boxes.
        tq::dialogs::ClearMessageBoxes();
    }
    void TearDown() override {
        DataDirectory[0] = 0;
        WindowTest::TearDown();
    }

    // The main window's file and system are still DESK486's.
    void ExpectDesk486Current() {
        // Reading a second file could overwrite these globals, so the tests call this after
        // successful, failed and cancelled choices alike.
        EXPECT_STREQ(CurrentDataFileName, "DESK486.TQD");
        EXPECT_EQ(std::string(UserInformationRecord.description), "Accounts 486/33 - front office");
        EXPECT_TRUE(DataLoadedFlag);
    }
};

TEST_F(DiffWindowTest, ConfigDifferencesComparesAndSwitchesForms) {
    tq::dialogs::QueueAnswer(Choose("AT386SX.TQD"));
    auto* window = new CConfigDiffWnd("Config Differences Report", MainFrame());
    ASSERT_TRUE(window->IsValid());
    window->AddCaptions();
    Idle();
    ExpectDesk486Current();
    EXPECT_STREQ(window->ComparedFileName, "at386sx.tqd"); // as the file dialog gives it
    EXPECT_STREQ(window->ComparedSnapshot.description, "Warehouse 386SX - shipping desk");
    EXPECT_EQ(window->Counts.differences, 58);
    EXPECT_EQ(window->Counts.items, 78);
    EXPECT_EQ(window->Pane.MetafilePath, window->ExpandedMetafilePath);
    // One page file belongs to the expanded form and one to the compressed form; both exist before
    // the user switches.
    EXPECT_EQ(PageFiles().size(), 2u);
    EXPECT_EQ(::GetFocus(), window->OkButton.m_hWnd);
    Screenshot("analyses-config-differences-test");

    // Compressed shows the other file and recomputes nothing.
    window->CompressedButton.SetCheck(1);
    // The command is sent straight to the window, with no click to move the radio mark, so both
    // buttons are set by hand first.
    window->ExpandedButton.SetCheck(0);
    window->SendMessage(WM_COMMAND, IDC_DIFF_COMPRESSED, 0);
    EXPECT_EQ(window->ShowingExpanded, 0);
    EXPECT_EQ(window->Pane.MetafilePath, window->CompressedMetafilePath);
    EXPECT_EQ(window->Counts.differences, 58);

    // Tab runs OK, Select, Report, Compressed, Expanded and back to OK.
    const struct {
        UINT from;
        HWND to;
    } tabs[] = {
        {IDC_INFO_OK, window->SelectButton.m_hWnd},
        {IDC_DIFF_SELECT, window->ReportButton.m_hWnd},
        {IDC_DIFF_REPORT, window->CompressedButton.m_hWnd},
        {IDC_DIFF_COMPRESSED, window->ExpandedButton.m_hWnd},
        {IDC_DIFF_EXPANDED, window->OkButton.m_hWnd},
    };
    // The message carries the control that Tab leaves, and the window picks the next one. The last
    // step returns to OK, which closes the ring.
    for (const auto& t : tabs) {
        window->SendMessage(WM_TABPRESSED, t.from, 0);
        EXPECT_EQ(::GetFocus(), t.to) << t.from;
    }

    // A second Select of the same file: the same counts, both metafiles replaced.
    CString oldExpanded = window->ExpandedMetafilePath;
    // The paths are copied because Select overwrites the window's members, and the old names are
    // needed to see that the files were replaced.
    CString oldCompressed = window->CompressedMetafilePath;
    tq::host::AdvanceClock(1000); // the user takes a moment: temporary names come from the clock
    tq::dialogs::QueueAnswer(Choose("AT386SX.TQD"));
    window->SendMessage(WM_COMMAND, IDC_DIFF_SELECT, 0);
    Idle();
    EXPECT_EQ(window->Counts.differences, 58);
    EXPECT_NE(window->ExpandedMetafilePath, oldExpanded);
    // The compressed form was showing before the second Select and must still be showing after it,
    // now from the new file.
    EXPECT_EQ(window->Pane.MetafilePath, window->CompressedMetafilePath);
    EXPECT_FALSE(Machine().DosFileExists(std::string(oldCompressed)));
    ExpectDesk486Current();

    // A compared file that cannot be read: a message, and the comparison stays.
    tq::dialogs::QueueAnswer(Choose("BROKEN.TQD"));
    // The failed read must leave the previous name, counts and metafiles usable, since the report
    // below is written from them.
    window->SendMessage(WM_COMMAND, IDC_DIFF_SELECT, 0);
    Idle();
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "The data file broken.tqd could not be read.  The data loaded before stays loaded.");
    EXPECT_STREQ(window->ComparedFileName, "at386sx.tqd"); // as the file dialog gives it
    EXPECT_EQ(window->Counts.differences, 58);
    ExpectDesk486Current();

    // The report's summary has the panel's numbers.
    EXPECT_TRUE(window->WriteDiffReport());
    std::string report = Machine().ReadDosFile("C:\\TQORVANE\\REPORTS\\CONDIFF.RPT");
    EXPECT_NE(report.find("Summary:  58 out of 78 configuration items\r\n"), std::string::npos);
    EXPECT_NE(report.find("Config Differences Report"), std::string::npos);
    EXPECT_NE(report.find("* Processor:          Intel 80486DX,  33 MHz  AMD 80386SX,  16 MHz"),
              std::string::npos);

    // Closing removes both metafiles.
    window->DestroyWindow();
    Idle();
    EXPECT_TRUE(PageFiles().empty());
    ASSERT_EQ(TestFrame()->ClosedTitles.size(), 1u);
    EXPECT_EQ(TestFrame()->ClosedTitles[0], "Config Differences Report");
    ExpectDesk486Current();
}

TEST_F(DiffWindowTest, NoWindowWithoutAComparedFile) {
    // The number of boxes tells the cases apart: cancelling is silent, while an unreadable file
    // gives one message.
    struct Case {
        const char* name;
        tq::dialogs::Answer answer;
        size_t boxes;
    };
    const Case cases[] = {
        {"cancelled", Cancel(), 0},
        {"unreadable", Choose("BROKEN.TQD"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tq::dialogs::ClearMessageBoxes();
        // Emptied for each case, otherwise the first case's entry would satisfy the check in the
        // second.
        TestFrame()->ClosedWindows.clear();
        tq::dialogs::QueueAnswer(c.answer);
        auto* window = new COsDiffWnd("Win/OS Differences", MainFrame());
        EXPECT_FALSE(window->IsValid());
        EXPECT_EQ(window->m_hWnd, nullptr);
        // No window handle was ever created, so no window destruction can release the object and
        // the test deletes it.
        delete window;
        Idle();
        EXPECT_EQ(tq::dialogs::MessageBoxes().size(), c.boxes);
        // The frame is told of the closing even though no window appeared.
        EXPECT_FALSE(TestFrame()->ClosedWindows.empty());
        EXPECT_TRUE(PageFiles().empty());
        ExpectDesk486Current();
    }
}

TEST_F(DiffWindowTest, WinOsDifferencesAndItsReport) {
    tq::dialogs::QueueAnswer(Choose("AT386SX.TQD"));
    auto* window = new COsDiffWnd("Win/OS Differences", MainFrame());
    ASSERT_TRUE(window->IsValid());
    window->AddCaptions();
    Idle();
    ExpectDesk486Current();
    EXPECT_EQ(window->Counts.differences, 18);
    EXPECT_EQ(window->Counts.items, 30);
    // Only the loaded file has Windows data, yet the Windows section is still compared and its
    // items count.
    EXPECT_EQ(window->LoadedRecord.windowsPresent, 1);
    EXPECT_EQ(window->ComparedRecord.windowsPresent, 0);
    Screenshot("analyses-winos-differences-test");

    // This goes through the button's command, where the other test calls WriteDiffReport directly.
    window->SendMessage(WM_COMMAND, IDC_DIFF_REPORT, 0);
    Idle();
    std::string report = Machine().ReadDosFile("C:\\TQORVANE\\REPORTS\\OSDIFF.RPT");
    EXPECT_NE(report.find("OS Difference Report"), std::string::npos);
    EXPECT_NE(report.find("Summary:  18 out of 30 configuration items\r\n"), std::string::npos);
    // The version is starred because the compared file has no Windows to set against 3.10.
    EXPECT_NE(report.find("Windows Summary\r\n  Setup\r\n*   Version:          3.10"),
              std::string::npos);

    // Without a Reports directory in the settings file: the message, and no report.
    WritePrivateProfileString("Directories", "Reports", nullptr, SettingsFileName);
    tq::dialogs::ClearMessageBoxes();
    EXPECT_FALSE(window->WriteDiffReport());
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "Could not find REPORTS directory!  Please check your TQORVANE.INI file in the "
              "WINDOWS directory.");
    window->DestroyWindow();
    Idle();
    EXPECT_TRUE(PageFiles().empty());
}

} // namespace
