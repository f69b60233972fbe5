// The Tests menu: each single test's files and results, a test that cannot start, the memory
// test's WIN.INI and settings changes across a Windows restart, and Test Everything's marker.
#include "dos_fixture.h"

#include "shell/dos_tests.h"

#include <cctype>
#include <string>

namespace {

// The Test Results window as the viewers behave: owned by the frame, sending WM_CHILDCLOSED
// while destroyed, deleting itself afterwards.
class CResultsStandIn : public CWnd {
public:
    // made counts the windows constructed since SetUp last cleared it, and alive counts those not
    // yet deleted. Read together they tell a new window that replaced the old one from a second
    // window left open beside it.
    static int made, alive;
    // The object must come from new, because it deletes itself when its window goes. The frame is
    // passed as parent of an overlapped window, which makes it the owner, so Windows destroys this
    // window along with the frame.
    CResultsStandIn(const char* title, CMainFrame* frame) {
        ++made;
        ++alive;
        CreateEx(0, AfxRegisterWndClass(0), title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20,
                 300, 200, frame->m_hWnd, nullptr);
    }
    ~CResultsStandIn() override { --alive; }

protected:
    // Sent and not posted, so the frame handles the message while the handle still names this
    // window and the object still exists.
    afx_msg void OnDestroy() { ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)m_hWnd, 0); }
    // This is the last call MFC makes for the window, so nothing touches the object after the
    // delete.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
int CResultsStandIn::made = 0;
int CResultsStandIn::alive = 0;

BEGIN_MESSAGE_MAP(CResultsStandIn, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// While a DOS program runs: the text its window shows, and one screenshot of it for the eye
// (a quick program may be gone before the pump looks).
std::string WatchedTitle, WatchedText;
// SetUp does not clear this flag, so one picture is taken for the whole run of the program, from
// the first DOS window found with text.
bool WatchedShot = false;
// Called again and again while the test waits. It returns at once until a window with the awaited
// title exists, and each later call replaces the text with what the window shows then.
void WatchDosWindow() {
    HWND dos = ::FindWindow(nullptr, WatchedTitle.c_str());
    if (!dos) return;
    std::string text = tq::DosWindowText(dos);
    // A screen of blanks and line ends is passed over, so it neither replaces text seen earlier
    // nor uses up the one screenshot.
    if (text.find_first_not_of(" \n") == std::string::npos) return;
    WatchedText = text;
    if (!WatchedShot) {
        WatchedShot = true;
        ::UpdateWindow(dos);
        tq::host::Screenshot(std::string(TQ_SHELL_SCREENS_DIR) + "/shell-dos-test-window.png");
    }
}

CWnd* MakeResults(const char* title, CMainFrame* frame) {
    return new CResultsStandIn(title, frame);
}

class DosTests : public DosProgramsTest {
protected:
    void SetUp() override {
        DosProgramsTest::SetUp();
        CResultsStandIn::made = 0;
        previousMaker_ = SetChildWindowMaker(ID_TESTS_TEST_RESULTS, MakeResults);
        StartFrame("DESK486.TQD");
        reports_ = Setting("Directories", "Reports", SettingsFileName);
    }
    void TearDown() override {
        // The maker is registered outside the fixture object, so the previous one is put back
        // before the base class ends the test.
        SetChildWindowMaker(ID_TESTS_TEST_RESULTS, previousMaker_);
        DosProgramsTest::TearDown();
    }
    std::string Report(const char* name) const { return reports_ + "\\" + name; }

    std::string reports_;

private:
    ChildWindowMaker previousMaker_ = nullptr;
};

// A result file of the stand-ins: its checks end in Pass or Fail.
bool IsTestReport(const std::string& text) {
    // Either word will do: a report with a failed check is still a report. The placeholder text
    // "stale" contains neither, so an old file cannot pass for a new one.
    return text.find("Pass") != std::string::npos || text.find("Fail") != std::string::npos;
}

// The cast in the loop matters because tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Runs five tests one after another in the same frame. Each starts with stale report and journal
// files, so new contents prove that the program ran and wrote them during this call.
TEST_F(DosTests, EachTestDeletesItsOldFilesRunsInItsWindowAndShowsItsNewResults) {
    const struct {
        UINT command;
        const char* base;
    } cases[] = {
        {ID_TESTS_SERIAL_PORT, "tqcom"},  {ID_TESTS_PARALLEL_PORT, "tqlpt"},
        {ID_TESTS_HARD_DISK, "tqhd"},     {ID_TESTS_FLOPPY_DISK, "tqfd"},
        {ID_TESTS_SYSTEM_BOARD, "tqsys"},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const DosTest* test = FindDosTest(c.command);
        ASSERT_NE(test, nullptr);
        std::string rpt = Report((std::string(c.base) + ".rpt").c_str());
        std::string jnl = Report((std::string(c.base) + ".jnl").c_str());
        machine->WriteDosFile(rpt, "stale");
        machine->WriteDosFile(jnl, "stale");
        // Only the floppy test asks first. An answer queued for the others would stay in the
        // queue.
        if (c.command == ID_TESTS_FLOPPY_DISK)
            tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK)); // dialog 130
        // The title is set and the text cleared before the hook goes in; otherwise the hook would
        // look for the window of the row before.
        WatchedTitle = test->windowTitle;
        WatchedText.clear();
        tq::AddIdlePollHook(WatchDosWindow);
        // The reports are read straight after this call, which relies on RunSingleTest not
        // returning until the DOS program has finished.
        EXPECT_TRUE(RunSingleTest(*test, frame));
        tq::RemoveIdlePollHook(WatchDosWindow);
        EXPECT_NE(Read(rpt.c_str()), "stale");
        EXPECT_TRUE(IsTestReport(Read(rpt.c_str())));
        EXPECT_NE(Read(jnl.c_str()), "stale");
        EXPECT_FALSE(Read(jnl.c_str()).empty());
        // The program ran under its PIF's title; the results window is made anew each time.
        EXPECT_FALSE(::FindWindow(nullptr, test->windowTitle));
        EXPECT_EQ(CResultsStandIn::made, ++made);
        // made goes up by one in each row while alive stays at 1, so the results window of the row
        // before has been closed and deleted.
        EXPECT_EQ(CResultsStandIn::alive, 1);
        EXPECT_NE(ChildWindowSlots[SLOT_TEST_RESULTS], nullptr);
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DosTests, CancelledFloppyTestAndProgramsThatCannotStartShowNoResults) {
    const DosTest* floppy = FindDosTest(ID_TESTS_FLOPPY_DISK);
    machine->WriteDosFile(Report("tqfd.rpt"), "stale");
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    EXPECT_FALSE(RunSingleTest(*floppy, frame));
    // The old report survives a Cancel, so the deletion must come after the question and not
    // before it.
    EXPECT_EQ(Read(Report("tqfd.rpt").c_str()), "stale");

    // The file is there but names a program that does not exist, so it is the start that fails and
    // not the search for a PIF.
    machine->WriteDosFile("C:\\TQORVANE\\TQCOM.EXE", tq::DosProgramMarker("nosuchprogram"));
    EXPECT_FALSE(RunSingleTest(*FindDosTest(ID_TESTS_SERIAL_PORT), frame));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "The program of \"Check Serial Ports\" could not be started.  "
                              "Check the PROGRAM and PIF FILES paths in the TQORVANE.INI file."});
    // Neither the cancelled test nor the one that failed to start may open a results window.
    EXPECT_EQ(CResultsStandIn::made, 0);

    // A PIF that is not there: the path message, nothing started.
    tq::dialogs::ClearMessageBoxes();
    ::OpenFile("C:\\WINDOWS\\tqsys.pif", nullptr, OF_DELETE);
    EXPECT_FALSE(RunSingleTest(*FindDosTest(ID_TESTS_SYSTEM_BOARD), frame));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The PIF FILES path specified in the "
                                                   "TQORVANE.INI file is incorrect.  Please "
                                                   "change it"});
}

TEST_F(DosTests, MemoryTestLeavesWindowsIntoTqmemAndComesBackThroughTheRestartRoad) {
    // A load= line longer than any buffer of old, and a CONFIG.SYS without EMS.
    std::string load;
    // Ten entries of 21 characters and five of 22 pass the limit at 320. Without the last blank
    // the line has 319 characters and names PROGRAM0 to PROGRAM14.
    for (int i = 0; load.size() < 300; ++i)
        load += "C:\\APPS\\PROGRAM" + std::to_string(i) + ".EXE ";
    load.pop_back();
    WriteProfileString("windows", "load", load.c_str());
    // NOEMS is what brings up dialog 129 before the question about leaving Windows, so two answers
    // are queued for each run.
    machine->WriteDosFile("C:\\CONFIG.SYS", "DEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\n");
    machine->WriteDosFile(Report("tqmem.rpt"), "stale");

    std::string program = "C:\\TQORVANE\\tqmem.exe";
    std::string commandLine =
        "A V /O:" + reports_ + "\\tqmem.rpt,A /O:" + reports_ + "\\tqmem.jnl,J";
    // Refused: everything is put back.
    std::vector<tq::ExitWindowsExecCall> calls;
    // The handler stands in for the exit: it records the program and its parameters, and FALSE
    // plays a Windows that refuses to close.
    tq::SetExitWindowsExecHandler([&](const tq::ExitWindowsExecCall& call) {
        calls.push_back(call);
        return FALSE;
    });
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK)); // 129: no EMS
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK)); // 126: leave Windows
    EXPECT_FALSE(RunMemoryTest(frame));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, program);
    EXPECT_EQ(calls[0].parameters, commandLine);
    // A refused exit must undo each change: load= has its full text again, and neither saveload
    // nor Restart remains.
    EXPECT_EQ(Setting("windows", "load", nullptr), load);
    EXPECT_EQ(Setting("windows", "saveload", nullptr), "(absent)");
    EXPECT_EQ(Setting("System", "Restart", SettingsFileName), "(absent)");

    // Left: Windows is to bring the program back, which is to finish the test.
    tq::SetExitWindowsExecHandler([&](const tq::ExitWindowsExecCall& call) {
        calls.push_back(call);
        return TRUE;
    });
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    EXPECT_TRUE(RunMemoryTest(frame));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].parameters, commandLine);
    // The original line is kept in saveload with its case intact, while load= becomes the
    // lower-case line with the program added at its end. Restoring from load= alone would lose the
    // capitals.
    EXPECT_EQ(Setting("windows", "saveload", nullptr), load);
    EXPECT_EQ(Setting("windows", "load", nullptr), Lower(load) + " C:\\TQORVANE\\tqorvane.exe");
    EXPECT_EQ(Setting("System", "Restart", SettingsFileName), "TRUE");
    EXPECT_STRCASEEQ(Setting("Configuration Files", "Last Used", SettingsFileName).c_str(),
                     SamplePath("DESK486.TQD").c_str());
    // The stale report is deleted before Windows is left, so a report found after the restart can
    // only come from the memory test.
    EXPECT_FALSE(machine->DosFileExists(Report("tqmem.rpt")));
    EXPECT_EQ(CResultsStandIn::made, 0);

    // The test runs outside Windows, then the program starts again.
    ASSERT_GT(WinExec((calls[1].program + " " + calls[1].parameters).c_str(), SW_SHOWNORMAL), 32u);
    // The handler only recorded the call, so the test ran the recorded command line itself. The
    // program has to finish before the start-up below, which expects its report.
    ASSERT_TRUE(tq::WaitForDosPrograms(60000));
    EXPECT_TRUE(machine->DosFileExists(Report("tqmem.rpt")));
    frame->DestroyWindow();
    app->m_pMainWnd = nullptr;
    // With the path emptied, DESK486.TQD can be current again later only if the start-up took it
    // from the Last Used setting.
    SetCurrentDataFile("");
    ASSERT_TRUE(app->InitInstance());
    frame = static_cast<CMainFrame*>(app->m_pMainWnd);
    // Restart ends as "FALSE" and not absent, while load= has its original text back and saveload
    // is gone. A second start would then find nothing left to finish.
    EXPECT_EQ(Setting("System", "Restart", SettingsFileName), "FALSE");
    EXPECT_EQ(Setting("windows", "load", nullptr), load);
    EXPECT_EQ(Setting("windows", "saveload", nullptr), "(absent)");
    EXPECT_STRCASEEQ(CurrentDataFilePath, SamplePath("DESK486.TQD").c_str());
    EXPECT_EQ(CResultsStandIn::made, 1);
}

// The first run ends with its own marker and goes on to the memory test. The second leaves no
// marker and stops at the results, although files of that name lie in two other directories.
TEST_F(DosTests, TestEverythingGoesOnToTheMemoryTestOnlyForItsOwnFreshMarker) {
    std::vector<tq::ExitWindowsExecCall> calls;
    tq::SetExitWindowsExecHandler([&](const tq::ExitWindowsExecCall& call) {
        calls.push_back(call);
        return TRUE;
    });
    machine->WriteDosFile("C:\\CONFIG.SYS", "FILES=40\r\n"); // EMS usable: no dialog 129
    // other.jnl belongs to none of the tests, so its absence later shows that the clean-up is not
    // limited to the names the tests write.
    for (const char* name : {"tqsys.rpt", "tqcom.jnl", "tqmem.rpt", "other.jnl"})
        machine->WriteDosFile(Report(name), "stale");
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK)); // 126
    EXPECT_TRUE(RunAllTests(frame));
    ASSERT_EQ(calls.size(), 1u);
    // Unlike the memory test run alone, the parameters here have no V after the A.
    EXPECT_EQ(calls[0].parameters,
              "A /O:" + reports_ + "\\tqmem.rpt,A /O:" + reports_ + "\\tqmem.jnl,J");
    // The marker is used up by the run that finds it, so it cannot send a later batch on to the
    // memory test.
    EXPECT_FALSE(machine->DosFileExists(Report("halt.tst")));
    EXPECT_FALSE(machine->DosFileExists(Report("other.jnl")));
    EXPECT_FALSE(machine->DosFileExists(Report("tqmem.rpt")));
    for (const char* name : {"tqsys.rpt", "tqcom.rpt", "tqlpt.rpt", "tqhd.rpt", "tqfd.rpt"})
        EXPECT_TRUE(IsTestReport(Read(Report(name).c_str()))) << name;

    // A batch that leaves no marker: markers elsewhere do not count; the results are shown.
    machine->WriteDosFile("C:\\TQORVANE\\TQRUN.BAT", "@ECHO OFF\r\nC:\\TQORVANE\\TQSYS.EXE\r\n");
    // Neither place is the Reports directory, so these two files must not be taken for the marker
    // of this batch.
    machine->WriteDosFile("C:\\WINDOWS\\HALT.TST", "old");
    machine->WriteDosFile("C:\\TQORVANE\\HALT.TST", "old");
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    EXPECT_TRUE(RunAllTests(frame));
    // Still the one call from the first run: without a marker Windows is not left again.
    EXPECT_EQ(calls.size(), 1u);
    // The only results window comes from the second run, as the first one left for the memory test
    // without showing any.
    EXPECT_EQ(CResultsStandIn::made, 1);
}

TEST_F(DosTests, EscAsksWhetherToStopWaitingForTheDosWindow) {
    const DosTest* test = FindDosTest(ID_TESTS_SYSTEM_BOARD);
    const struct {
        int answer;
        BOOL ran;
        int results;
    } cases[] = {{IDYES, FALSE, 0}, {IDNO, TRUE, 1}};
    // Esc is posted before the test starts, so it already waits in the queue when the wait for the
    // DOS window begins. Yes gives up, and RunSingleTest returns FALSE with no results; No goes on
    // waiting to the normal end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        tq::dialogs::ClearMessageBoxes();
        ::PostMessage(frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(c.answer));
        EXPECT_EQ(RunSingleTest(*test, frame), c.ran);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The program in the window \"Check System "
                                                       "Board\" is still running.\n\nStop "
                                                       "waiting for it?"});
        // The count runs on over both rows: 0 after Yes, then 1 after No. Swapping the rows would
        // break these numbers.
        EXPECT_EQ(CResultsStandIn::made, c.results);
        // After Yes the program is still running. It has to end here, before the next row starts
        // the same one again.
        tq::WaitForDosPrograms(20000);
    }
}
