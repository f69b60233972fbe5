// The Rate Performance window against the sample benchmark files: what it shows at opening, the
// categories and tests, the numbered buttons, Enter, Save, Select and its dialog, the report.
#include "analyses/benchmark_file.h"
#include "analyses/compares.h"
#include "analyses/perforwn.h"
#include "analyses/sample_prf_files.h"

#include "render/globals.h"
#include "resources/resource.h"
#include "tq/dialogs.h"
#include "tq/resources.h"

#include "window_test.h"

#include <cstring>
#include <string>

namespace {

const char* const kSamples[] = {"386DX25.PRF", "386DX33.PRF", "386SX16.PRF", "486DX266.PRF",
                                "486DX33.PRF", "486SX25.PRF", "AT286.PRF",   "AT286_12.PRF",
                                "PCXT.PRF",    "TURBOXT.PRF"};

std::string PrfKey() {
    char key[600] = "";
    GetPrivateProfileString("settings", "prf", "", key, sizeof key, SettingsFileName);
    return key;
}

std::string Text(HWND hwnd) {
    char text[256] = "";
    ::GetWindowText(hwnd, text, sizeof text);
    return text;
}

// Takes the place of the dialog behind Save and answers as if OK had been pressed. Ask is static
// and has no object to read from, so the answers are static too. They outlast a test, and whoever
// installs Ask must set both first.
struct SaveAnswer {
    static std::string path, description;
    static bool Ask(CWnd*, std::string* p, std::string* d) {
        *p = path;
        *d = description;
        return true;
    }
};
std::string SaveAnswer::path, SaveAnswer::description;

// Opens the real window on a machine whose benchmark directory holds the ten samples, and drives
// it with the messages its controls would send.
class PerformanceWindowTest : public WindowTest {
protected:
    void SetUp() override {
        tq::UseProgramResources(); // the first run writes the samples from the program's texts
        // The sample writer has to be registered before the base SetUp, or the first run would
        // leave no sample files.
        RegisterSampleBenchmarkSetup();
        WindowTest::SetUp();
    }
    void TearDown() override {
        // Some tests close the window themselves, and one that never opened it leaves hwnd_ null.
        // IsWindow is false for both.
        if (::IsWindow(hwnd_)) ::DestroyWindow(hwnd_);
        AskBenchmarkFile = saved_;
        tq::dialogs::ClearAnswers();
        WindowTest::TearDown();
    }
    CPerformanceWnd* Open() {
        window_ = new CPerformanceWnd("Rate Performance", MainFrame());
        EXPECT_TRUE(window_->IsValid());
        // The handle is kept apart from the object, so that the tests and TearDown can ask whether
        // the window still exists after it has closed, without touching window_.
        hwnd_ = window_->m_hWnd;
        Idle();
        return window_;
    }
    // Packs WM_COMMAND in the 16-bit layout: the id in wParam, the control's handle in the low
    // word of lParam and the notification code in the high word. Idle then lets whatever the
    // handler posted run before the test looks at the result.
    void Command(UINT id, HWND control = nullptr, UINT code = BN_CLICKED) {
        ::SendMessage(hwnd_, WM_COMMAND, id, MAKELONG(HandleValue(control), code));
        Idle();
    }
    void Category(int item) {
        // SetCurSel moves the selection without telling the parent, so the LBN_SELCHANGE a user's
        // click would cause is sent by hand.
        window_->CategoryList.SetCurSel(item);
        Command(IDC_CATEGORY_LIST, window_->CategoryList.m_hWnd, LBN_SELCHANGE);
    }

    CPerformanceWnd* window_ = nullptr;
    HWND hwnd_ = nullptr;
    // Initialised when the fixture is built, before a test can replace the hook, so TearDown puts
    // the original back.
    AskBenchmarkFileFn saved_ = AskBenchmarkFile;
};

// The settings have no selection at first, so opening picks the ten samples by name and stores
// them. Shown first are the CPU units of all eleven systems, with the loaded one ranked behind
// system 4 alone.
TEST_F(PerformanceWindowTest, OpensWithCpuUnitsOfTheSampleFiles) {
    CPerformanceWnd* w = Open();
    std::string key;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w->Data.fileNames[i + 1], kSamples[i]);
        // This first key has no leading comma, unlike the one Select stores, which begins with the
        // empty piece of slot 0.
        key += (i ? "," : "") + std::string(kSamples[i]);
    }
    EXPECT_EQ(PrfKey(), key);
    EXPECT_EQ(w->Data.descriptions[0], "Accounts 486/33 - front office");
    EXPECT_EQ(w->Data.descriptions[4], "WIN: 80486DX2, 66 MHz, VL-Bus");
    EXPECT_EQ(w->Category, PERF_CATEGORY_SYSTEM);
    EXPECT_EQ(w->Test, PERF_TEST_CPU);
    EXPECT_EQ(w->SelectedSystem, 1);
    EXPECT_EQ(w->Pane.SelectedSystem, 1);
    EXPECT_EQ(w->ValidCount, 11);
    EXPECT_EQ(w->Ranks[0], 2);
    EXPECT_EQ(w->Ranks[4], 1);
    // The largest value plus one per cent plus 5, here 85.598.
    EXPECT_DOUBLE_EQ(w->Pane.ScaleTop, 79.8 + 0.798 + 5);
    // The system category has just two tests, CPU and NPU, so the third button is hidden until a
    // drive is chosen.
    EXPECT_FALSE(w->ThirdTestButton.IsWindowVisible());
    EXPECT_EQ(w->FirstTestButton.GetCheck(), 1);
    for (int k = 0; k < 10; ++k) {
        // Button k stands under the bar of system k + 1.
        CRect button, pane;
        w->NumberButtons[k]->GetWindowRect(&button);
        w->Pane.GetWindowRect(&pane);
        RECT bar = w->Pane.BarRect(k + 1);
        EXPECT_LE(button.left, pane.left + bar.left);
        EXPECT_GE(button.right, pane.left + bar.right);
    }
    EXPECT_EQ(::GetWindow(hwnd_, GW_OWNER), MainFrame()->m_hWnd);
    Screenshot("rate-performance");
}

// Changing the category starts again at its first test and relabels the buttons, while the
// selected system stays. Going from throughput to average seek turns the ranking round, as a
// shorter seek is better.
TEST_F(PerformanceWindowTest, CategoriesTestsAndNumberedButtons) {
    CPerformanceWnd* w = Open();
    Category(1);
    EXPECT_EQ(w->Category, PERF_CATEGORY_DRIVE0);
    EXPECT_EQ(w->Test, PERF_TEST_THROUGHPUT);
    EXPECT_TRUE(w->ThirdTestButton.IsWindowVisible());
    EXPECT_EQ(Text(w->SecondTestButton.m_hWnd), "Avg Seek");
    EXPECT_EQ(w->UnitTextId, UINT(IDS_PERF_KB_SEC));
    ClickIn(w->SecondTestButton.m_hWnd);
    EXPECT_EQ(w->Test, PERF_TEST_AVERAGE_SEEK);
    EXPECT_EQ(w->SecondTestButton.GetCheck(), 1);
    EXPECT_EQ(w->HigherIsBetter, 0);
    EXPECT_EQ(w->Ranks[0], 4); // 16.8 ms: three of the samples seek faster
    EXPECT_EQ(w->Ranks[4], 1); // 11.2 ms
    // The ids of the numbered buttons run on from the first, and button 3 counted from zero stands
    // for system 4, because system 0 has no button.
    Command(IDC_PERF_SYSTEM_FIRST + 3, w->NumberButtons[3]->m_hWnd);
    EXPECT_EQ(w->SelectedSystem, 4);
    EXPECT_EQ(w->Pane.SelectedSystem, 4);
    Screenshot("rate-performance-average-seek");

    Category(3);
    EXPECT_EQ(w->Test, PERF_TEST_BIOS);
    EXPECT_EQ(w->HigherIsBetter, 1);
    EXPECT_FALSE(w->ThirdTestButton.IsWindowVisible());
    // The hidden button can't be clicked, but its command can still arrive. It must not move the
    // window to a test that the category lacks.
    Command(IDC_PERF_THIRD_TEST, w->ThirdTestButton.m_hWnd); // not a video test
    EXPECT_EQ(w->Test, PERF_TEST_BIOS);
    Command(IDC_PERF_SECOND_TEST, w->SecondTestButton.m_hWnd);
    EXPECT_EQ(w->Test, PERF_TEST_DIRECT);
    EXPECT_DOUBLE_EQ(w->Pane.Values.GetAt(0), 42100.0);
    EXPECT_EQ(w->SelectedSystem, 4); // the selection stays
}

// One Enter must lead to exactly one closing, reported to the main frame with the window's title.
TEST_F(PerformanceWindowTest, EnterClosesAndTheMainFrameIsTold) {
    Open();
    ::SendMessage(hwnd_, WM_CHAR, 13, 0);
    Idle();
    EXPECT_FALSE(::IsWindow(hwnd_));
    ASSERT_NE(TestFrame(), nullptr);
    ASSERT_EQ(TestFrame()->ClosedWindows.size(), 1u);
    EXPECT_EQ(TestFrame()->ClosedTitles[0], "Rate Performance");
}

// Counts the program's resources around whole open and close rounds. The count is taken after the
// first round, so what that round leaves in caches is not held against the later two.
TEST_F(PerformanceWindowTest, ClosingLeavesNothingBehind) {
    ProgramResources before;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) before = CountResources(); // the first round fills the caches
        Open();
        // Selecting a system before closing brings what the selection creates into the count as
        // well.
        Command(IDC_PERF_SYSTEM_FIRST + 2, window_->NumberButtons[2]->m_hWnd);
        Command(IDC_INFO_OK);
        EXPECT_FALSE(::IsWindow(hwnd_));
        if (round > 0) {
            EXPECT_EQ(CountResources(), before);
        }
    }
}

TEST_F(PerformanceWindowTest, WithoutAPrfDirectoryItOpensWithNoComparisons) {
    WritePrivateProfileString("Directories", "PRF", nullptr, SettingsFileName);
    // The number of messages is compared exactly, so any shown before the opening are cleared.
    tq::dialogs::ClearMessageBoxes();
    CPerformanceWnd* w = Open();
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 2u); // the file list, then the loading
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "Could not find PRF directory!  Please check your TQORVANE.INI file in the "
              "WINDOWS directory.");
    // Only the loaded system has a value, so it ranks first of one.
    EXPECT_EQ(w->ValidCount, 1);
    EXPECT_EQ(w->Ranks[0], 1);
    EXPECT_EQ(w->Data.fileNames[1], "");
}

// Saving over a file that is among the comparisons must show at once: system 9 takes on the loaded
// system's results and the new description. Its CPU units then equal those of slot 0, and on the
// screen equal values share rank 2.
TEST_F(PerformanceWindowTest, SaveWritesTheLoadedSystemAndReloadsASelectedFile) {
    CPerformanceWnd* w = Open();
    AskBenchmarkFile = SaveAnswer::Ask;
    SaveAnswer::path = "C:\\TQORVANE\\PRF\\PCXT.PRF"; // system 9
    SaveAnswer::description = "front office";
    Command(IDC_PERF_SAVE);
    EXPECT_EQ(w->Data.descriptions[9], "WIN: front office");
    EXPECT_DOUBLE_EQ(w->Pane.Values.GetAt(9), 41.72);
    EXPECT_EQ(w->Ranks[9], 2);

    // A write that fails says so and leaves the window as it was.
    tq::dialogs::ClearMessageBoxes();
    // Only the path changes; the description from the first save still answers.
    SaveAnswer::path = "C:\\TQORVANE\\NOWHERE\\NEW.PRF";
    Command(IDC_PERF_SAVE);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "Benchmark file could not be written!  Any old file of that name is kept.");
}

// Save asks with the data-file dialog: the description typed under the file list is stored,
// with the loaded file's platform before it.
TEST_F(PerformanceWindowTest, SaveStoresTheDescriptionTypedInTheDialog) {
    Open();
    // The dialog is modal and Command doesn't return until it closes, so the answer has to be
    // queued beforehand.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) {
            ::SetDlgItemText(dlg, 128, "bench machine");
            ::SetDlgItemText(dlg, 1152, "BENCH.PRF");
        },
        IDOK));
    Command(IDC_PERF_SAVE);
    // With no answer left, the dialog did open. Otherwise the queued texts would never have been
    // typed.
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0);
    char text[128] = "";
    ASSERT_EQ(ReadPrfDescription("C:\\TQORVANE\\PRF\\BENCH.PRF", text, sizeof text), 0);
    EXPECT_STREQ(text, "WIN: bench machine");
}

// Follows a selection from the dialog through the settings key into the open window, then into a
// window opened later. The open window keeps the gap at slot 2. The later one reads the key, which
// packs the names into slots 1 and 2.
TEST_F(PerformanceWindowTest, SelectDialogMovesFilesAndStoresTheSlots) {
    CPerformanceWnd* w = Open();
    // The checks in the answer run only if the dialog opens, and this flag turns a dialog that
    // never came up into a failure.
    bool seen = false;
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        CWnd* dialog = CWnd::FromHandle(dlg);
        HWND selected = tq::dialogs::FindControl(dlg, IDC_COMPARE_SELECTED_LIST);
        HWND unselected = tq::dialogs::FindControl(dlg, IDC_COMPARE_UNSELECTED_LIST);
        EXPECT_EQ(::SendMessage(selected, LB_GETCOUNT, 0, 0), 10);
        EXPECT_EQ(::SendMessage(unselected, LB_GETCOUNT, 0, 0), 0);
        // Empty slots 2 to 10, leaving 386DX25 in slot 1 and the others on the left.
        for (int slot = 1; slot < 10; ++slot) {
            ::SendMessage(selected, LB_SETCURSEL, slot, 0);
            ::SendMessage(dlg, WM_COMMAND, IDC_COMPARE_REMOVE,
                          MAKELONG(HandleValue(tq::dialogs::FindControl(dlg, IDC_COMPARE_REMOVE)),
                                   BN_CLICKED));
        }
        // A removed file leaves its numbered line behind, so the indexes don't shift and nine
        // removals put nine files on the left.
        EXPECT_EQ(::SendMessage(unselected, LB_GETCOUNT, 0, 0), 9);
        char item[64] = "";
        ::SendMessage(selected, LB_GETTEXT, 6, LPARAM(item));
        // The number is filled up to three characters, and the file name starts after it: "7  ",
        // "10 ", "3  486DX266.PRF".
        EXPECT_STREQ(item, "7  ");
        ::SendMessage(selected, LB_GETTEXT, 9, LPARAM(item));
        EXPECT_STREQ(item, "10 ");
        // Slot 3 takes 486DX266 (fourth on the sorted left side).
        ::SendMessage(selected, LB_SETCURSEL, 2, 0);
        ::SendMessage(unselected, LB_SETCURSEL, 2, 0);
        ::SendMessage(unselected, LB_GETTEXT, 2, LPARAM(item));
        // Without 386DX25 the left list begins 386DX33, 386SX16, 486DX266, so index 2 is the file
        // meant for slot 3.
        EXPECT_STREQ(item, "486DX266.PRF");
        ::SendMessage(
            dlg, WM_COMMAND, IDC_COMPARE_ADD,
            MAKELONG(HandleValue(tq::dialogs::FindControl(dlg, IDC_COMPARE_ADD)), BN_CLICKED));
        ::SendMessage(selected, LB_GETTEXT, 2, LPARAM(item));
        EXPECT_STREQ(item, "3  486DX266.PRF");
        // Add moves the selection on to slot 2, at index 1. The test therefore has to select index
        // 2 again before it can check the description of the file just added.
        EXPECT_EQ(::SendMessage(selected, LB_GETCURSEL, 0, 0), 1); // the first empty slot
        ::SendMessage(selected, LB_SETCURSEL, 2, 0);
        ::SendMessage(dlg, WM_COMMAND, IDC_COMPARE_SELECTED_LIST,
                      MAKELONG(HandleValue(selected), LBN_SELCHANGE));
        EXPECT_EQ(Text(tq::dialogs::FindControl(dlg, IDC_COMPARE_SELECTED_DESCRIPTION)),
                  "WIN: 80486DX2, 66 MHz, VL-Bus");
        dialog->UpdateWindow();
        Screenshot("select-comparison-systems");
        // OK is posted, not sent, so the dialog closes after this answer has returned and not
        // while it is still using the controls.
        seen = true;
        ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
    });
    Command(IDC_PERF_SELECT);
    ASSERT_TRUE(seen);
    EXPECT_EQ(PrfKey(), ",386DX25.PRF,,486DX266.PRF,,,,,,,");
    EXPECT_EQ(w->Data.fileNames[1], "386DX25.PRF");
    EXPECT_EQ(w->Data.fileNames[2], "");
    EXPECT_EQ(w->Data.fileNames[3], "486DX266.PRF");
    EXPECT_EQ(w->Pane.Values.GetAt(2), kNoValue);
    EXPECT_DOUBLE_EQ(w->Pane.Values.GetAt(3), 79.8);
    // The loaded system and the two files left; the empty slot between them isn't counted.
    EXPECT_EQ(w->ValidCount, 3);

    // Opened again, the named files take slots 1 and 2.
    ::DestroyWindow(hwnd_);
    Idle();
    w = Open();
    EXPECT_EQ(w->Data.fileNames[1], "386DX25.PRF");
    EXPECT_EQ(w->Data.fileNames[2], "486DX266.PRF");
    EXPECT_EQ(w->Data.fileNames[3], "");

    // Cancel changes nothing.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    Command(IDC_PERF_SELECT);
    EXPECT_EQ(PrfKey(), ",386DX25.PRF,,486DX266.PRF,,,,,,,");
}

// The lines are deleted from the end: with index 0 gone first, there would be no index 9 left to
// delete. OK then finds eight slots instead of ten and must leave both the key and the window as
// they were.
TEST_F(PerformanceWindowTest, OkWithAnIncompleteSlotListChangesNothing) {
    CPerformanceWnd* w = Open();
    const std::string key = PrfKey();
    tq::dialogs::QueueAnswer([](HWND dlg, tq::ModalKind) {
        HWND selected = tq::dialogs::FindControl(dlg, IDC_COMPARE_SELECTED_LIST);
        ::SendMessage(selected, LB_DELETESTRING, 9, 0);
        ::SendMessage(selected, LB_DELETESTRING, 0, 0);
        ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
    });
    Command(IDC_PERF_SELECT);
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    EXPECT_EQ(PrfKey(), key);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w->Data.fileNames[i + 1], kSamples[i]);
}

TEST_F(PerformanceWindowTest, ReportIsWrittenWithoutAViewerHook) {
    CPerformanceWnd* w = Open();
    // The hook is global, so it is put back at the end. The checks in between are all EXPECT,
    // which doesn't leave the test early and skip that.
    ShowPerformanceReportFn saved = ShowPerformanceReport;
    ShowPerformanceReport = nullptr;
    Command(IDC_PERF_REPORT);
    std::string text = Machine().ReadDosFile("C:\\TQORVANE\\Reports\\perform.rpt");
    EXPECT_NE(text.find("Rank Performance Report"), std::string::npos);
    EXPECT_NE(text.find("Accounts 486/33 - front office"), std::string::npos);
    // The loaded system's 41.72 CPU units print as 42, with the same rank 2 that the window shows.
    EXPECT_NE(text.find("  Current          42  2"), std::string::npos) << text;
    // The hook leaves its mark in the window's data, which shows that it was called and was given
    // this window.
    ShowPerformanceReport = [](CPerformanceWnd* window) { window->Data.descriptions[0] = "hook"; };
    Command(IDC_PERF_REPORT);
    EXPECT_EQ(w->Data.descriptions[0], "hook");
    ShowPerformanceReport = saved;
}

} // namespace
