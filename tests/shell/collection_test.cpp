// Data collection: dialog 104's names, the numbered names, a real collection of this machine and
// a collector that fails.
#include "dos_fixture.h"

#include "shell/collection.h"

#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "crt/direct.h"

#include <cstring>
#include <vector>

namespace {

const char kInvalid[] = "Invalid file name entered.\nPlease try again.";
const char kExtension[] = "File extension must end in .TQD.\nPlease try again.";

// Gives back those of the asked ids that the file holds, in the order asked and not in file order,
// so a result compares directly with a literal list. FindSection answers -1 for a section that is
// absent.
std::vector<int> SectionsOf(const std::string& path, std::initializer_list<int> ids) {
    std::vector<int> present;
    for (int id : ids) {
        SectionDirectoryEntry entry;
        if (FindSection(path.c_str(), uint16_t(id), &entry) != -1) present.push_back(id);
    }
    return present;
}

} // namespace

// CheckDataFileName returns the message to show, or nullptr when it accepts the name. The accepted
// rows also show that it rewrites the buffer: letters become capitals and a missing extension is
// added, so "my$box_1" becomes "MY$BOX_1.TQD".
TEST(DataFileName, DialogAcceptsOnlyEightThreeNamesWithTheTqdExtension) {
    const struct {
        const char* typed;
        const char* refusal; // nullptr: accepted
        const char* name;    // as accepted
    } cases[] = {
        {"ABCDEFGHIJKL", kInvalid, nullptr},
        {"ABCDEFGH", nullptr, "ABCDEFGH.TQD"},
        {"ABCDEFGHI.TQD", kInvalid, nullptr},
        {"NEW.DAT", kExtension, nullptr},
        {"new.tqd", nullptr, "NEW.TQD"},
        {"my$box_1", nullptr, "MY$BOX_1.TQD"},
        {"", "You must enter a file name.", nullptr},
        {"MY BOX", kInvalid, nullptr},
        {"A/X", kInvalid, nullptr},
        {"/X:MEM", kInvalid, nullptr},
        {"..\\X", kExtension, nullptr},
        {"C:X.TQD", kInvalid, nullptr},
        {"\"X\".TQD", kInvalid, nullptr},
        {"'X'", kInvalid, nullptr},
        {".TQD", kInvalid, nullptr},
        {"A.B.TQD", kExtension, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Thirteen bytes hold eight characters, the dot, three more and the terminator. lstrcpyn
        // cuts what is longer: "ABCDEFGHI.TQD" reaches the check as "ABCDEFGHI.TQ" and is still
        // refused for its nine-character base. The buffer must keep its full size even for short
        // input, as "ABCDEFGH" grows to twelve characters in place.
        char name[13];
        lstrcpyn(name, c.typed, sizeof name);
        const char* refusal = CheckDataFileName(name);
        if (c.refusal) {
            EXPECT_STREQ(refusal, c.refusal);
        } else {
            EXPECT_EQ(refusal, nullptr);
            EXPECT_STREQ(name, c.name);
        }
    }
}

using Collection = DosProgramsTest;

// The files added by the steps stay in the directory, so each row depends on the rows above it.
// The names handed out are not created, only those in the add column are.
TEST_F(Collection, NumberedNamesCountOnFromTheHighestFound) {
    StartFrame();
    const char* dir = "C:\\NUMBERS";
    // This file carries no number, so the first step finds nothing to count from and SYS0000
    // becomes SYS0001.
    machine->WriteDosFile("C:\\NUMBERS\\KEEP.TXT", "x");
    struct Step {
        const char* add; // a file added before the step
        const char* name;
        BOOL ok;
        const char* want;
    } steps[] = {
        {nullptr, "SYS0000.TQD", TRUE, "SYS0001.TQD"},
        {"SYS0003.TQD", "SYS0000.TQD", TRUE, "SYS0004.TQD"},
        {"SYS0010.TQD", "SYS0000.TQD", TRUE, "SYS0011.TQD"},
        {"SYSAB.TQD", "SYS0000.TQD", TRUE, "SYS0011.TQD"},
        {"12.TQD", "0000.TQD", TRUE, "0013.TQD"}, // '?' matches the shorter name
        {"SYS9999.TQD", "SYS0000.TQD", FALSE, nullptr},
    };
    // After 0003 and 0010 are there the answer is 0011: the highest number counts and the gap
    // between them is not filled. SYSAB has no digits after its prefix and changes nothing. Once
    // 9999 exists, four digits have no next number and the call fails.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.add ? s.add : "(empty)");
        if (s.add) machine->WriteDosFile(std::string(dir) + "\\" + s.add, "x");
        char out[13] = "";
        EXPECT_EQ(NextNumberedDataFileName(s.name, out, sizeof out, dir), s.ok);
        if (s.ok) {
            EXPECT_STREQ(out, s.want);
        }
    }
    // Without a directory the current one is searched.
    ASSERT_EQ(crt::_chdir(dir), 0);
    char out[13] = "";
    // The directory still holds the SYS files up to 9999. A result of ABC0001 shows that only
    // names with the same prefix are counted.
    EXPECT_TRUE(NextNumberedDataFileName("ABC0000.TQD", out, sizeof out));
    EXPECT_STREQ(out, "ABC0001.TQD");
}

TEST_F(Collection, DialogNumbersNamesAndAsksBeforeReplacing) {
    StartFrame();
    // A bad name keeps the dialog open with its message; then SYS0000 is numbered.
    char name[13] = "", description[40] = "";
    // Filled in by the dialog's own answer, so that the answer to the message box above it can
    // reach the dialog underneath.
    HWND dialog = nullptr;
    bool openAfterBox = false;
    CDataFileInfoDlg first(frame, name, description);
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind kind) {
        dialog = dlg;
        FillAndOk(IDC_COLLECT_FILE_NAME, "MY BOX")(dlg, kind);
    });
    // Answers are used in the order they are queued: this one meets the message box that the bad
    // name brings up. It closes the box, types a good name and posts OK. Posting lets the answer
    // return before the dialog checks the name; sending would run that check inside the answer.
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        openAfterBox = ::IsWindowVisible(dialog);
        tq::dialogs::PressButton(IDOK)(box, kind);
        ::SetDlgItemText(dialog, IDC_COLLECT_FILE_NAME, "sys0000");
        ::SetDlgItemText(dialog, IDC_COLLECT_DESCRIPTION, "The new one");
        ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_TRUE(openAfterBox);
    // One box only: "sys0000" is not refused and brings no question, because it is replaced by the
    // next free number, SYS0001.TQD, before the dialog ends.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kInvalid});
    EXPECT_STREQ(name, "SYS0001.TQD");
    EXPECT_STREQ(description, "The new one");

    // An existing file of the name: No keeps the dialog open, Yes takes the name.
    tq::dialogs::ClearMessageBoxes();
    // The second dialog gets the same two buffers, still holding the first one's results, so the
    // name check at the end proves that they were overwritten.
    CDataFileInfoDlg second(frame, name, description);
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind kind) {
        dialog = dlg;
        FillAndOk(IDC_COLLECT_FILE_NAME, "desk486")(dlg, kind);
    });
    // After No the edit still holds "desk486". Posting OK again asks the same question a second
    // time, which is why the expected list holds the text twice.
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        tq::dialogs::PressButton(IDNO)(box, kind);
        ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "DESK486.TQD already exists.\nDo you want to replace it?",
                              "DESK486.TQD already exists.\nDo you want to replace it?"}));
    EXPECT_STREQ(name, "DESK486.TQD");
}

// Runs the collection with three settings of the Exclude key and reads the sections back from the
// file written. "dev gen" leaves only 54 and 55, and "FIL" takes out just those two. The row order
// matters: the second row creates NOWIN.TQD and loads it, and the third collects over that loaded
// file.
TEST_F(Collection, RealCollectionOfThisMachineAddsTheWindowsSections) {
    StartFrame("DESK486.TQD");
    const struct {
        const char* exclude;
        const char* name;
        std::vector<int> windowsSections;
        bool replaces = false; // the file exists: the user agrees to replace it
    } cases[] = {
        {"", "HERE", {50, 53, 54, 55, 58, 59}},
        {"dev gen", "NOWIN", {54, 55}},
        {"FIL", "NOWIN", {50, 53, 58, 59}, true}, // the loaded file itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exclude);
        WritePrivateProfileString("Exclude", "Win", c.exclude, SettingsFileName);
        // The queue follows the order in which the boxes come up: the name dialog, the question
        // about replacing where the file exists, then dialog 127. An answer out of place would go
        // to the wrong box.
        tq::dialogs::QueueAnswer(
            FillAndOk(IDC_COLLECT_FILE_NAME, c.name, IDC_COLLECT_DESCRIPTION, "This machine"));
        if (c.replaces) tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK)); // dialog 127
        EXPECT_EQ(CollectData(1, frame), 1);
        std::string path = std::string("C:\\TQORVANE\\DATA\\") + c.name + ".TQD";
        EXPECT_STRCASEEQ(CurrentDataFilePath, path.c_str());
        // Sections 1, 3 and 7 are expected in each row, whatever the Exclude key says.
        EXPECT_EQ(SectionsOf(path, {1, 3, 7}), (std::vector<int>{1, 3, 7}));
        EXPECT_EQ(SectionsOf(path, {50, 53, 54, 55, 58, 59}), c.windowsSections);
        EXPECT_STREQ(UserInformationRecord.description, "This machine");
        EXPECT_EQ(UserInformationRecord.platform, 1);
        EXPECT_EQ(DataLoadedFlag, 1);
        EXPECT_FALSE(
            machine->DosFileExists(std::string("C:\\TQORVANE\\DATA\\") + CollectionTemporaryName));
        // Nothing may be left in the queue: a box that failed to come up would leave its answer to
        // the next row.
        EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    }
    // The list gathers the boxes of the three rows together, so a single entry means that only the
    // third row asked.
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"NOWIN.TQD already exists.\nDo you want to replace it?"});
}

TEST_F(Collection, FailedCollectionLeavesTheLoadedAndTheOldFileAlone) {
    StartFrame("DESK486.TQD");
    // Read before the first case, so both failures are compared with the bytes as they were before
    // any collection.
    const std::string old = Read("C:\\TQORVANE\\DATA\\XT8088.TQD");
    const struct {
        const char* name;
        const char* collector; // the stand-in TQDATA.EXE names
        const char* message;
    } cases[] = {
        {"leaves no file", "tqsys",
         "The data collection did not produce a data file.  XT8088.TQD was not written and "
         "the data loaded before stays loaded."},
        {"cannot be started", "nosuchprogram",
         "The program of \"Collect System Data\" could not be started.  Check the PROGRAM and "
         "PIF FILES paths in the TQORVANE.INI file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tq::dialogs::ClearMessageBoxes();
        // Overwriting TQDATA.EXE chooses the failure: with "tqsys" a program starts but produces
        // no data file, with "nosuchprogram" nothing can start.
        machine->WriteDosFile("C:\\TQORVANE\\TQDATA.EXE", tq::DosProgramMarker(c.collector));
        tq::dialogs::QueueAnswer(FillAndOk(IDC_COLLECT_FILE_NAME, "XT8088"));
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES)); // replace it
        EXPECT_EQ(CollectData(1, frame), 0);
        // The question about replacing XT8088.TQD comes first, so the failure message is the last
        // box and not the only one.
        EXPECT_EQ(BoxTexts().back(), c.message);
        EXPECT_STRCASEEQ(CurrentDataFilePath, SamplePath("DESK486.TQD").c_str());
        EXPECT_EQ(Read("C:\\TQORVANE\\DATA\\XT8088.TQD"), old);
        EXPECT_FALSE(
            machine->DosFileExists(std::string("C:\\TQORVANE\\DATA\\") + CollectionTemporaryName));
    }
    // Cancel gives back the interactive flag.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    // On Cancel the return value is the first argument, 0 here and 1 below. A return of 1 is
    // therefore no proof that data was collected, while a failed collection returns 0 even when
    // called with 1.
    EXPECT_EQ(CollectData(0, frame), 0);
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    EXPECT_EQ(CollectData(1, frame), 1);
}

TEST_F(Collection, StartUpCollectsWhenTheUserChoosesTo) {
    StartFrame();
    // InitInstance builds the main window itself. The fixture's frame is destroyed and the
    // application's pointer to it cleared first, so that the start-up runs as if for the first
    // time.
    frame->DestroyWindow();
    app->m_pMainWnd = nullptr;
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) {
            CheckRadioButton(dlg, IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT, IDC_STARTUP_COLLECT);
        },
        IDOK));
    tq::dialogs::QueueAnswer(
        FillAndOk(IDC_COLLECT_FILE_NAME, "FIRST", IDC_COLLECT_DESCRIPTION, "First run"));
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) { CheckDlgButton(dlg, IDC_COLLECTION_INFO_DISABLE, BST_CHECKED); }, IDOK));
    ASSERT_TRUE(app->InitInstance());
    // The old pointer refers to a destroyed frame, so the fixture's member is pointed at the one
    // InitInstance has made.
    frame = static_cast<CMainFrame*>(app->m_pMainWnd);
    EXPECT_STRCASEEQ(CurrentDataFilePath, "C:\\TQORVANE\\DATA\\FIRST.TQD");
    EXPECT_EQ(DataLoadedFlag, 1);
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    // The box ticked in the last dialog must have reached the settings file, not just the running
    // program.
    EXPECT_EQ(Setting("Status", "Disable Collection Info", SettingsFileName), "TRUE");
}
