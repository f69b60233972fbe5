// The main frame: its face, its menu states, the window registry and its creators.
#include "shell_fixture.h"

#include "shell/creators.h"

#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "crt/direct.h"
#include "data_file_builder.h"
#include "resource.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/kernel.h"

#include <functional>
#include <map>
#include <string>

namespace {

// A window of any kind, as the information windows behave: owned by the frame, sending
// WM_CHILDCLOSED while destroyed, deleting itself afterwards; one that failed to be created
// leaves its deletion to its creator.
class CStandIn : public CWnd {
public:
    // The constructor adds one and the destructor takes one away, so a window never deleted leaves
    // the count too high and one deleted twice leaves it too low.
    static int alive;
    // While this is set every CStandIn ignores WM_CLOSE, like an editor whose save question was
    // cancelled. It is static and outlives a test, so the fixture resets it.
    static bool refuseClose;
    static bool failCreate;
    CStandIn(const char* title, CMainFrame* frame) {
        ++alive;
        // created_ gets its value only when CreateEx has returned. If creation fails,
        // PostNcDestroy may run inside this call and still finds false, so the object is not
        // deleted under its own constructor.
        created_ = CreateEx(0, AfxRegisterWndClass(0), title,
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 20, 300, 200,
                            frame->m_hWnd, nullptr);
    }
    ~CStandIn() override { --alive; }

protected:
    // Returning -1 from WM_CREATE makes the system destroy the window again and CreateEx report
    // failure.
    afx_msg int OnCreate(LPCREATESTRUCT) { return failCreate ? -1 : 0; }
    afx_msg void OnClose() {
        if (!refuseClose) DestroyWindow();
    }
    // The message is sent, not posted, so the frame handles it while m_hWnd is still a valid
    // handle and the object still exists.
    afx_msg void OnDestroy() { ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)m_hWnd, 0); }
    // This is the last call a CWnd gets for its window, so the object may delete itself here. An
    // object whose creation failed is left for whoever called new.
    void PostNcDestroy() override {
        if (created_) delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    bool created_ = false;
};
int CStandIn::alive = 0;
bool CStandIn::refuseClose = false;
bool CStandIn::failCreate = false;

BEGIN_MESSAGE_MAP(CStandIn, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* MakeStandIn(const char* title, CMainFrame* frame) {
    // The pointer is returned even when the window could not be created. The caller has to notice
    // the missing window and delete the object.
    return new CStandIn(title, frame);
}

// Each command here must have an entry that FindChildWindowKind can find, since the first test
// asserts it. A new kind of window has to be added to this list to be covered.
const UINT kCreatorCommands[] = {
    ID_CONFIG_HARDWARE,
    ID_CONFIG_NETWORK_INFO,
    ID_CONFIG_MEMORY,
    ID_CONFIG_CMOS_DATA,
    ID_CONFIG_IRQ_ANALYSIS,
    ID_CONFIG_INTERRUPT_VECTORS,
    ID_CONFIG_IO_ADDRESS_MAP,
    ID_CONFIG_BIOS_DATA,
    ID_CONFIG_HARD_DRIVE_TABLE,
    ID_CONFIG_DRIVE_LIST,
    ID_WINOS_SYSTEM_FILE_EDITOR,
    ID_WINOS_DOS_SUMMARY,
    ID_WINOS_DEVICE_DRIVERS,
    ID_WINOS_TSR_LISTING,
    ID_WINOS_ENVIRONMENT_VARIABLES,
    ID_WINOS_WINDOWS_SUMMARY,
    ID_WINOS_DEVICE_CAPABILITIES,
    ID_WINOS_OS2_SUMMARY,
    ID_ANALYSIS_RATE_PERFORMANCE,
    ID_ANALYSIS_CONFIG_DIFFERENCES,
    ID_ANALYSIS_WINOS_DIFFERENCES,
    ID_ANALYSIS_SETUP_ADVISOR,
    ID_ANALYSIS_SOFTWARE_SHOPPER,
    ID_TESTS_TEST_RESULTS,
    ID_TESTS_TEST_JOURNALS,
};

// Replaces the maker of each listed command by MakeStandIn, so the tests exercise the frame's
// registry of windows without the real windows' contents.
class MainFrame : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CStandIn::refuseClose = CStandIn::failCreate = false;
        // SetChildWindowMaker hands back the maker it replaces. Those are kept by command, so that
        // TearDown can restore each one.
        for (UINT id : kCreatorCommands)
            saved_[id] = SetChildWindowMaker(id, MakeStandIn);
    }
    void TearDown() override {
        // Refusal has to end before the base TearDown, otherwise windows that are still open could
        // not be closed with the frame.
        CStandIn::refuseClose = false;
        for (auto& [id, make] : saved_)
            SetChildWindowMaker(id, make);
        ShellTest::TearDown();
    }
    // Waiting until idle lets posted messages finish, so that the checks after a command see its
    // final state.
    void Command(UINT id) {
        frame->SendMessage(WM_COMMAND, id);
        tq::host::RunUntilIdle();
    }
    std::string Status() { return (LPCSTR)frame->StatusBar.GetPaneText(0); }
    std::map<UINT, ChildWindowMaker> saved_;
};

} // namespace

// The second command for a window that is already open must neither create another one nor add a
// second item to the Window menu.
TEST_F(MainFrame, EveryCommandTwiceGivesOneWindowAndOneWindowItem) {
    StartFrame("DESK486.TQD");
    int opened = 0;
    for (UINT id : kCreatorCommands) {
        const ChildWindowKind* kind = FindChildWindowKind(id);
        ASSERT_TRUE(kind);
        SCOPED_TRACE(kind->title);
        Command(id);
        Command(id);
        // Items the file greys open nothing (OS/2 Summary for a DOS machine).
        if (frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) continue;
        // Counts only the commands that are not grey. The list must have this length after both
        // commands have run, which shows that the second one added nothing.
        ++opened;
        ASSERT_TRUE(ChildWindowSlots[kind->slot]);
        EXPECT_EQ(OpenChildWindowList.GetCount(), opened);
        auto items = WindowItems();
        EXPECT_EQ(std::count(items.begin(), items.end(), kind->title), 1);
    }
    // The greyed commands were sent as well. Had one of them, or a repeated command, created a
    // window, more objects would be alive than were counted.
    EXPECT_EQ(CStandIn::alive, opened);

    // Closing one by its system menu clears its item, slot and entry; its command opens a new one.
    const ChildWindowKind* memory = FindChildWindowKind(ID_CONFIG_MEMORY);
    // SC_CLOSE reaches the window as WM_CLOSE by default handling, so this takes the same way as
    // the user's click: OnClose, DestroyWindow, then WM_CHILDCLOSED to the frame.
    ChildWindowSlots[memory->slot]->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    tq::host::RunUntilIdle();
    EXPECT_FALSE(ChildWindowSlots[memory->slot]);
    EXPECT_EQ(OpenChildWindowList.GetCount(), opened - 1);
    auto items = WindowItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), "Memory"), 0);
    Command(ID_CONFIG_MEMORY);
    EXPECT_TRUE(ChildWindowSlots[memory->slot]);

    // Close All leaves "&Close All" and the separator.
    Command(ID_WINDOW_CLOSE_ALL);
    // WindowItems leaves out the two fixed entries of the popup: it is empty here while the popup
    // itself still counts 2 items.
    EXPECT_TRUE(WindowItems().empty());
    EXPECT_EQ(OpenChildWindowList.GetCount(), 0);
    EXPECT_EQ(CStandIn::alive, 0);
    for (CWnd* slot : ChildWindowSlots)
        EXPECT_FALSE(slot);
    // Exactly the fixed entries remain, so closing all windows neither removed them nor left a
    // window's item behind.
    EXPECT_EQ(WindowPopup(frame)->GetMenuItemCount(), 2u);
}

TEST_F(MainFrame, AWindowThatRefusesToCloseKeepsItsPlaceAndCancelsExit) {
    StartFrame("DESK486.TQD");
    Command(ID_CONFIG_MEMORY);
    Command(ID_ANALYSIS_SETUP_ADVISOR);
    Command(ID_CONFIG_DRIVE_LIST);
    CStandIn::refuseClose = true; // the save prompt of the second one says Cancel
    // Close All closes the first and stops at the one that stays.
    ChildWindowSlots[SLOT_MEMORY]->SendMessage(WM_SYSCOMMAND, SC_CLOSE); // refused too
    EXPECT_TRUE(ChildWindowSlots[SLOT_MEMORY]);
    CStandIn::refuseClose = false;
    // Memory is closed while refusal is switched off. Setup Advisor is then the oldest window, and
    // the first to refuse when Close All runs.
    ChildWindowSlots[SLOT_MEMORY]->SendMessage(WM_CLOSE);
    CStandIn::refuseClose = true;
    Command(ID_WINDOW_CLOSE_ALL);
    EXPECT_TRUE(ChildWindowSlots[SLOT_SETUP_ADVISOR]);
    EXPECT_TRUE(ChildWindowSlots[SLOT_DRIVE_LIST]);
    EXPECT_EQ(OpenChildWindowList.GetCount(), 2);
    // The items stand in the order of opening, and a refused close must not change it.
    EXPECT_EQ(WindowItems(), (std::vector<std::string>{"Setup Advisor", "Drive List"}));
    // The status line names the window that stopped the closing, not the last one in the list.
    EXPECT_EQ(Status(), "The Setup Advisor window stays open.");

    // Load Data stops there too: the windows keep showing the file they were made from.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) { SetWindowText(tq::dialogs::FindControl(dlg, 1152), "XT8088.TQD"); }, IDOK));
    Command(ID_FILE_LOAD_DATA);
    // An empty queue shows that the file dialog did appear and took its answer. Load Data
    // therefore gave up because of the refusing window and not before the choice.
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    EXPECT_STREQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\DESK486.TQD");

    Command(ID_FILE_EXIT);
    // The assertion ends the test if the frame is gone, because the steps below send it more
    // commands.
    ASSERT_TRUE(::IsWindow(MainFrameHwnd)); // Exit was cancelled
    EXPECT_STREQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\DESK486.TQD");

    CStandIn::refuseClose = false;
    // The same command succeeds once the windows agree to close, so the cancelled attempt has left
    // no state that blocks it.
    Command(ID_FILE_EXIT);
    EXPECT_FALSE(::IsWindow(MainFrameHwnd));
    EXPECT_EQ(CStandIn::alive, 0);
    // The frame's window is destroyed, so the application must not go on using its pointer to it.
    app->m_pMainWnd = nullptr;
}

TEST_F(MainFrame, AWindowThatFailsToBeCreatedIsDeletedOnceAndNeverListed) {
    StartFrame("DESK486.TQD");
    CStandIn::failCreate = true;
    Command(ID_CONFIG_HARDWARE);
    // Zero means deleted exactly once: an object that was forgotten would leave 1, and one deleted
    // twice would leave -1.
    EXPECT_EQ(CStandIn::alive, 0);
    EXPECT_FALSE(ChildWindowSlots[SLOT_HARDWARE_DETAIL]);
    EXPECT_EQ(OpenChildWindowList.GetCount(), 0);
    EXPECT_TRUE(WindowItems().empty());
    EXPECT_EQ(Status(), "The Hardware Detail window could not be opened.");

    // A kind whose window is not built yet says so.
    SetChildWindowMaker(ID_CONFIG_BIOS_DATA, nullptr);
    // The status text here names the kind and no window is made. TearDown undoes the change of
    // maker, since saved_ already holds the one from before the test.
    Command(ID_CONFIG_BIOS_DATA);
    EXPECT_EQ(Status(), "BIOS Data is not available in this version.");
}

TEST_F(MainFrame, AFileThatCannotBeReadLeavesTheLoadedOneCurrent) {
    StartFrame("DESK486.TQD");
    // These are copies of the loaded values, so that a failed load which had already overwritten
    // the globals would show up as a difference.
    std::string description = UserInformationRecord.description;
    int16_t flags = NetworkInfoEnabled;
    machine->WriteDosFile("C:\\TQORVANE\\DATA\\BROKEN.TQD", "not a data file");
    // One file does not exist, and the other opens but has unusable contents. Both must fail in
    // the same way and leave the path, name, record and flags as they were.
    for (const char* path : {"C:\\TQORVANE\\DATA\\MISSING.TQD", "C:\\TQORVANE\\DATA\\BROKEN.TQD"}) {
        SCOPED_TRACE(path);
        tq::dialogs::ClearMessageBoxes();
        EXPECT_FALSE(LoadDataFile(path, frame, TRUE));
        // Exactly one box per failure; the assertion also guards the index used in the next line.
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_NE(BoxTexts()[0].find(path), std::string::npos);
        EXPECT_STREQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\DESK486.TQD");
        EXPECT_STREQ(CurrentDataFileName, "DESK486.TQD");
        EXPECT_EQ(description, UserInformationRecord.description);
        EXPECT_EQ(NetworkInfoEnabled, flags);
    }
}

TEST_F(MainFrame, MenuStatesFollowTheFileAndTheWindowsMode) {
    struct Case {
        const char* sample;
        bool standard;
        // Windows Summary, Device Capabilities, OS/2, CMOS, IRQ, Network, Collect Data, Test
        // Everything
        std::vector<bool> enabled;
    };
    // The last two columns follow the Windows mode alone: the two rows for DESK486.TQD differ just
    // there. The other six follow the loaded file.
    const Case cases[] = {
        {"DESK486.TQD", false, {true, true, false, true, true, true, true, true}},
        {"DESK486.TQD", true, {true, true, false, true, true, true, false, false}},
        {"XT8088.TQD", false, {false, false, false, false, true, false, true, true}},
        {"OS2DEV.TQD", true, {false, false, true, true, false, true, false, false}},
        {"AT386SX.TQD", false, {false, false, false, true, true, false, true, true}},
    };
    // The order must match the columns of the enabled lists, because both are read with the same
    // index.
    const UINT ids[] = {ID_WINOS_WINDOWS_SUMMARY, ID_WINOS_DEVICE_CAPABILITIES,
                        ID_WINOS_OS2_SUMMARY,     ID_CONFIG_CMOS_DATA,
                        ID_CONFIG_IRQ_ANALYSIS,   ID_CONFIG_NETWORK_INFO,
                        ID_FILE_COLLECT_DATA,     ID_TESTS_TEST_EVERYTHING};
    // One frame goes through all the rows, so items must also become enabled again after a row
    // that greyed them, as Collect Data does between the second and third.
    StartFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + (c.standard ? " standard" : " enhanced"));
        tq::SetStandardMode(c.standard);
        ASSERT_TRUE(LoadDataFile(SamplePath(c.sample).c_str(), frame, TRUE));
        CMenu* menu = frame->GetMenu();
        // Sending WM_INITMENUPOPUP is what opening each popup would do. The update handlers run on
        // it, and without it the menu could still show the states of the row before.
        for (int popup = 0; popup < 5; ++popup)
            frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu->GetSubMenu(popup)->m_hMenu, popup);
        app->OnIdle(0); // the tool bar follows the update handlers at idle time
        for (size_t i = 0; i < std::size(ids); ++i) {
            SCOPED_TRACE(ids[i]);
            bool grey = (menu->GetMenuState(ids[i], MF_BYCOMMAND) & MF_GRAYED) != 0;
            EXPECT_EQ(!grey, c.enabled[i]);
            // A negative index means the command has no button on the tool bar. Where there is
            // one, it must agree with the menu item.
            int button = frame->ToolBar.CommandToIndex(ids[i]);
            if (button >= 0) {
                EXPECT_EQ(!(frame->ToolBar.GetButtonStyle(button) & TBBS_DISABLED), c.enabled[i]);
            }
        }
        // The memory test stays enabled in either mode.
        EXPECT_FALSE(menu->GetMenuState(ID_TESTS_MEMORY, MF_BYCOMMAND) & MF_GRAYED);
    }
    // The mode is set outside this fixture's objects, so it is put back for the tests that run
    // later.
    tq::SetStandardMode(false);
}

TEST_F(MainFrame, FaceLinesOfSampleRecords) {
    using namespace tqtest;
    struct Case {
        const char* name;
        std::function<void(SystemRecord&)> set;
        // Rows count line heights from the top of the face. The column is not compared, so several
        // texts can be expected on the same row, as with the two kinds of ports.
        std::vector<std::pair<int, std::string>> lines; // row, text (column 10 or 60 or 170)
    };
    const Case cases[] = {
        {"a fast 486 of no known maker",
         [](SystemRecord& r) {
             r.SystemBoardRecord.cpuType = 17;
             // Together with the next case this puts the change of wording between 25 and 33 MHz
             // for the same CPU type.
             r.SystemBoardRecord.cpuMhz = 33.0;
         },
         {{0, "Ultra-high Performance PC"}}},
        {"a slower type-17 CPU",
         [](SystemRecord& r) {
             r.SystemBoardRecord.cpuType = 17;
             r.SystemBoardRecord.cpuMhz = 25.0;
         },
         {{0, "High Performance PC"}}},
        {"type 11",
         [](SystemRecord& r) { r.SystemBoardRecord.cpuType = 11; },
         {{0, "High Performance PC"}}},
        {"an XT at 4.77 MHz",
         [](SystemRecord& r) {
             r.SystemBoardRecord.cpuType = 2;
             r.SystemBoardRecord.cpuMhz = 4.77;
         },
         {{0, "Generic AT Compatible"}}},
        {"1024 K",
         [](SystemRecord& r) {
             r.MachineSummaryRecord.machineClass = 0; // an XT: base memory alone
             r.BaseMemoryRecord.baseK[0] = 1024;
         },
         {{3, "1024 K Memory"}}},
        {"1025 K",
         [](SystemRecord& r) {
             r.MachineSummaryRecord.machineClass = 0;
             // One K more than the case before switches the unit: up to 1024 the amount is given
             // in K, above that in whole megabytes.
             r.BaseMemoryRecord.baseK[0] = 1025;
         },
         {{3, "1 MB Memory"}}},
        {"an AT adds extended memory and 512",
         [](SystemRecord& r) {
             r.MachineSummaryRecord.machineClass = 1;
             // 640 + 7040 = 7680 K, which is 7.5 MB. Adding 512 gives 8192, and divided by 1024
             // that is exactly 8; without the addition the line would say 7 MB.
             r.BaseMemoryRecord.baseK[0] = 640;
             r.BaseMemoryRecord.extendedK[0] = 7040;
         },
         {{3, "8 MB Memory"}}},
        {"a disk past 16 bits of megabytes",
         [](SystemRecord& r) {
             r.HardDiskRecord[0].interfaceType = 1;
             // 70000000 K divided by 1000 is 70000 MB, more than the 65535 that an unsigned 16-bit
             // number can hold. Division by 1024 would give 68359.
             r.HardDiskRecord[0].sizeK[0] = 70000000;
         },
         {{7, "70000 MB Hard Drive"}}},
        {"no disk, ports",
         [](SystemRecord& r) {
             // A single port is written in the singular, while a count of zero takes the plural.
             // Both texts stand on row 9.
             r.HardDiskRecord[0].interfaceType = 0;
             r.ComPortRecord[0].ioAddress = 0x3F8;
             for (auto& l : r.LptPortRecord)
                 l.ioAddress = 0;
         },
         {{7, "No Hard Disk"}, {9, "1 COM Port"}, {9, "0 LPT Ports"}}},
        {"no mouse under Windows",
         [](SystemRecord& r) {
             r.MouseRecord.mouseType = 0;
             // Platform 4 is one of the Windows codes in the platform name test further down. With
             // the mouse type 0 in both cases, the platform alone decides between the two texts.
             r.UserInformationRecord.platform = 4;
         },
         {{11, "Windows Mouse Driver"}}},
        {"no mouse under DOS",
         [](SystemRecord& r) {
             r.MouseRecord.mouseType = 0;
             r.UserInformationRecord.platform = 0;
         },
         {{11, "No Mouse"}}},
        {"OS/2",
         [](SystemRecord& r) {
             r.Os2MiscRecord.os2Major = 2;
             r.Os2MiscRecord.os2Minor = 1;
         },
         {{18, "OS/2 Version 2.1"}}},
    };
    StartFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sys = std::make_unique<SystemData>();
        c.set(sys->record);
        {
            // The inner braces end the builder's life before LoadDataFile opens the same path.
            DataFileBuilder file("C:\\TQORVANE\\DATA\\FACE.TQD");
            file.Records(*sys);
            ASSERT_TRUE(file.Ok());
        }
        ASSERT_TRUE(LoadDataFile("C:\\TQORVANE\\DATA\\FACE.TQD", frame, TRUE));
        // A metafile records the drawing calls in memory, so the texts and their positions can be
        // read back exactly, without looking at pixels.
        HDC mf = CreateMetaFile(nullptr);
        CDC dc;
        dc.Attach(mf);
        frame->DrawSummaryLines(&dc);
        // Detaching keeps the CDC's destructor from deleting the handle, which CloseAndReadTexts
        // still needs.
        dc.Detach();
        auto texts = CloseAndReadTexts(mf);
        ASSERT_FALSE(texts.empty());
        int top = texts[0].y;                            // row 0
        // The first two texts are two rows apart, so half their distance is the line height. With
        // tops at 10 and 42 the distance is 32 and the height 16, and row 3 is expected at 10 + 3
        // * 16 = 58. A single text gives 0 and fails the assertion.
        int h = texts.size() > 1 ? texts[1].y - top : 0; // row 2 follows row 0
        ASSERT_GT(h, 0);
        h /= 2;
        for (const auto& [row, text] : c.lines) {
            bool found = false;
            for (const DrawnText& t : texts)
                if (t.text == text && t.y == top + row * h) found = true;
            EXPECT_TRUE(found) << row << " " << text;
        }
    }
}

TEST_F(MainFrame, PictureCyclesAndTravelsWithTheFile) {
    StartFrame("DESK486.TQD");
    // 56 is the last picture, so Down wraps round to 50, and Up from there wraps back to 56.
    frame->PictureIndex = 56;
    frame->SendMessage(WM_COMMAND, IDC_PICTURE_DOWN);
    EXPECT_EQ(frame->PictureIndex, 50);
    // Reading the record again from the data file shows that the new index was written to disk at
    // the click and not just kept in the frame.
    ASSERT_EQ(LoadUserInformation("C:\\TQORVANE\\DATA\\DESK486.TQD"), 1);
    EXPECT_EQ(tqtest::Val(UserInformationRecord.pictureIndex), 50);
    frame->SendMessage(WM_COMMAND, IDC_PICTURE_UP);
    EXPECT_EQ(frame->PictureIndex, 56);
    // An index from the file outside 50-56 stays, and shows picture 50.
    frame->PictureIndex = 99;
    frame->SendMessage(WM_COMMAND, IDC_PICTURE_DOWN);
    EXPECT_EQ(frame->PictureIndex, 99);
    // A bitmap must be loaded even though the index names no picture.
    EXPECT_TRUE(frame->PictureBitmap.m_hObject);
}

TEST_F(MainFrame, VeldrinReportsWriteOnlyIntoAReportsDirectoryThatCanBeMadeCurrent) {
    StartFrame("DESK486.TQD");
    // Every report is selected, so that a run with a bad directory would have something to write.
    for (auto& f : frame->ReportSelection.flag)
        f = 1;
    // An old report in the directory that is current stays when Reports names no directory.
    machine->WriteDosFile("C:\\TQORVANE\\DATA\\TQBASIC.RPT", "old");
    // The current directory holds the old report. If the failed change of directory were ignored,
    // the new TQBASIC.RPT would land here and overwrite it.
    crt::_chdir("C:\\TQORVANE\\DATA");
    WritePrivateProfileString("Directories", "Reports", "C:\\NO\\SUCH", SettingsFileName);
    tq::dialogs::ClearMessageBoxes();
    EXPECT_FALSE(WriteVeldrinReportsInReportsDirectory(frame));
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"The Reports directory C:\\NO\\SUCH could not be "
                                       "made current.  No report was written."});
    EXPECT_EQ(machine->ReadDosFile("C:\\TQORVANE\\DATA\\TQBASIC.RPT"), "old");

    WritePrivateProfileString("Directories", "Reports", "C:\\TQORVANE\\REPORTS", SettingsFileName);
    // The second run differs only in the directory, so the refusal above was due to that setting
    // and not to the selection of reports.
    EXPECT_TRUE(WriteVeldrinReportsInReportsDirectory(frame));
    EXPECT_TRUE(machine->DosFileExists("C:\\TQORVANE\\REPORTS\\TQBASIC.RPT"));
    EXPECT_EQ(machine->ReadDosFile("C:\\TQORVANE\\DATA\\TQBASIC.RPT"), "old");
    char now[128];
    crt::_getcwd(now, sizeof now);
    EXPECT_STREQ(now, "C:\\TQORVANE\\DATA"); // the directory before comes back
}

TEST(Face, PlatformCodesOutsideTheTableReadUnknown) {
    // Code 5 is the first one past the table, -1 tests the lower end and 32767 is the largest
    // signed 16-bit value. Each must give "Unknown" and not read outside the table.
    const std::pair<int, const char*> cases[] = {
        {0, "DOS"},      {1, "Windows>Collect"}, {2, "OS/2"},
        {3, "OS/2"},     {4, "Windows>TQWDATA"}, {5, "Unknown"},
        {-1, "Unknown"}, {32767, "Unknown"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(FacePlatformName(code), name) << code;
}

TEST_F(MainFrame, LoadDataClosesTheWindowsAndMakesTheChosenFileCurrent) {
    StartFrame("DESK486.TQD");
    Command(ID_CONFIG_MEMORY);
    Command(ID_CONFIG_DRIVE_LIST);
    // The name is typed without an extension, to check that one is added before the file is looked
    // up.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) { SetWindowText(tq::dialogs::FindControl(dlg, 1152), "XT8088"); }, IDOK));
    Command(ID_FILE_LOAD_DATA);
    EXPECT_STRCASEEQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\XT8088.TQD"); // ".TQD" added
    EXPECT_EQ(OpenChildWindowList.GetCount(), 0);
    EXPECT_TRUE(WindowItems().empty());
    // The windows must be destroyed and their objects deleted, not merely taken off the list,
    // since they showed data of the file before.
    EXPECT_EQ(CStandIn::alive, 0);
    EXPECT_TRUE(frame->PictureBitmap.m_hObject);
}
