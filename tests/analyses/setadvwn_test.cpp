// The Setup Advisor window: the board list and its index, the fields, the changed flag and the
// save prompt, Save As, the ROM checks, Tab, and the analysis window it opens.
#include "analyses/sample_boards.h"
#include "analyses/setadvwn.h"
#include "analyses/setup_analysis_wnd.h"

#include "sysdata/dbobject.h"

#include "commdlg.h"
#include "crt/stdio.h"
#include "resources/resource.h"
#include "tq/dialogs.h"

#include "file_size_limit.h"
#include "library_window_helpers.h"
#include "window_test.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The directory whose board files the window lists. The window itself finds it through the "Setup
// Advisor" key in TQORVANE.INI, which one test below removes.
const char kAdvisor[] = "C:\\TQORVANE\\Advisor";

// A board with a name and a maker and all requests empty. The record is zeroed first, and each
// copy stops one byte short of its field, so both texts are terminated.
BoardRecord Named(const char* name, const char* maker) {
    BoardRecord b;
    std::memset(&b, 0, sizeof b);
    std::strncpy(b.boardName, name, sizeof b.boardName - 1);
    std::strncpy(b.manufacturer, maker, sizeof b.manufacturer - 1);
    return b;
}

// Writes the records in the order given, which matters to a test with equal names because the
// first match in the file wins. A failing ASSERT here ends this helper and not the test that
// called it; the test then goes on with the file as it is.
void WriteBoards(const std::string& path, const std::vector<BoardRecord>& boards) {
    DBObject file;
    ASSERT_TRUE(file.Create(path.c_str(), BOARD_FILE_KIND, sizeof(BoardRecord)));
    for (const BoardRecord& b : boards)
        ASSERT_TRUE(file.Append(&b));
    file.Close();
}

// The base class works any library window through the three members named here: the list box, the
// changed flag and the id of the list. Select, Command, TypeIn and the save prompt check come from
// there.
class SetupAdvisorTest : public LibraryWindowTest<CSetupAdvisorWnd, &CSetupAdvisorWnd::BoardList,
                                                  &CSetupAdvisorWnd::Modified, IDC_ADV_BOARD_LIST> {
protected:
    void SetUp() override {
        // Registered before the base class sets up, so that it is in place when the machine is
        // prepared. The first test expects SAMPLES.ADV on the disk before any window has been
        // opened.
        RegisterSampleBoardSetup();
        LibraryWindowTest::SetUp();
    }
    CSetupAdvisorWnd* Open() { return OpenWindow("Setup Advisor"); }
    // Types into record field i (2-35).
    void Type(int field, const char* text) { TypeIn(IDC_ADV_BOARD_NAME + field, text); }
};

TEST_F(SetupAdvisorTest, ListsTheSampleBoardsAndShowsTheFirst) {
    ASSERT_TRUE(Machine().DosFileExists(std::string(kAdvisor) + "\\SAMPLES.ADV"));
    CSetupAdvisorWnd* w = Open();
    // The names in the order the list box sorts them, which is not the order of SampleBoards.
    // Later tests select by these positions: 0 is the video capture card and 2 the SCSI adapter.
    const char* names[] = {"FrameCatch Video Capture", "Kestrel 14400 Internal Modem",
                           "Pellarin SCSI-2 Host Adapter", "SonicVale 16 Audio",
                           "Tarnwell EtherLink/16"};
    ASSERT_EQ(w->BoardList.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ListText(w->BoardList, i), names[i]);
        EXPECT_STREQ(w->IndexSlot(i), "SAMPLES.ADV");
    }
    EXPECT_EQ(w->BoardList.GetCurSel(), 0);
    EXPECT_EQ(Text(w->BoardNameEdit), "FrameCatch Video Capture");
    EXPECT_EQ(Text(w->ManufacturerEdit), "Oriel Imaging");
    // The edits are numbered within their group: DigitEdits[0] is record field 2, the first IRQ,
    // and AddressEdits[0] is field 18, the first I/O port.
    EXPECT_EQ(Text(w->DigitEdits[0]), "11");
    EXPECT_EQ(Text(w->AddressEdits[0]), "2A0H");
    EXPECT_STREQ(w->CurrentFile, "SAMPLES.ADV");
    // Filling the edits from a record must not count as typing, or the first choice of another
    // board would already bring up the save prompt.
    EXPECT_EQ(w->Modified, 0);
    EXPECT_EQ(w->NoBoard, 0);
    EXPECT_EQ(SetupAdvisorHwnd, w->m_hWnd);
    EXPECT_EQ(::GetWindow(w->m_hWnd, GW_OWNER), MainFrame()->m_hWnd);
    Screenshot("setup-advisor");
}

TEST_F(SetupAdvisorTest, EachItemFindsItsRecordInItsOwnFile) {
    // Without the samples the list holds just the four boards written below, and the counts stay
    // easy to follow.
    crt::remove((std::string(kAdvisor) + "\\SAMPLES.ADV").c_str());
    WriteBoards(std::string(kAdvisor) + "\\MULTI.ADV",
                {Named("Alpha", "first in multi"), Named("Beta", "beta maker"),
                 Named("ALPHA", "second in multi")});
    WriteBoards(std::string(kAdvisor) + "\\OTHER.ADV", {Named("alpha", "in other")});
    CSetupAdvisorWnd* w = Open();
    ASSERT_EQ(w->BoardList.GetCount(), 4);
    ExpectListAndIndexPaired();
    // Alpha, ALPHA and alpha sort together, so the test does not rely on their order. It takes the
    // file from the index slot and derives the expected maker from that.
    int alphas = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Select(i);
        const std::string file = w->IndexSlot(i);
        EXPECT_EQ(w->CurrentFile, file);
        if (ListText(w->BoardList, i) == "Beta") {
            EXPECT_EQ(Text(w->ManufacturerEdit), "beta maker");
            continue;
        }
        ++alphas;
        // The first record of that name (ignoring case) in the item's own file.
        EXPECT_EQ(Text(w->ManufacturerEdit), file == "MULTI.ADV" ? "first in multi" : "in other");
    }
    EXPECT_EQ(alphas, 3);
}

TEST_F(SetupAdvisorTest, UnterminatedNamesAndAMissingDirectory) {
    // A record whose every byte is text: its name is listed to 63 characters and shown so.
    BoardRecord full;
    std::memset(&full, 'x', sizeof full);
    WriteBoards(std::string(kAdvisor) + "\\FULL.ADV", {full});
    CSetupAdvisorWnd* w = Open();
    ASSERT_EQ(w->BoardList.GetCount(), 6);
    const int last = w->BoardList.GetCount() - 1;
    EXPECT_EQ(ListText(w->BoardList, last), std::string(63, 'x'));
    Select(last);
    EXPECT_EQ(Text(w->BoardNameEdit), std::string(63, 'x'));
    EXPECT_EQ(Text(w->DigitEdits[0]), "xxxx"); // four characters and the NUL a field
    // The flag is cleared and the window destroyed directly, without WM_CLOSE, so the save prompt
    // does not come into it.
    w->Modified = 0;
    w->DestroyWindow();
    Idle();

    // Without the Setup Advisor key the list stays empty and Save As is refused.
    ASSERT_TRUE(WritePrivateProfileString("Directories", "Setup Advisor", nullptr, "TQORVANE.INI"));
    // Emptied before the window opens, so the one message expected below is known to come from
    // opening it.
    tq::dialogs::ClearMessageBoxes();
    w = Open();
    EXPECT_EQ(w->BoardList.GetCount(), 0);
    EXPECT_EQ(w->NoBoard, 1);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "Could not find ADVISOR directory!  Please check your TQORVANE.INI file in the "
              "WINDOWS directory.");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);
    Type(0, "Nowhere Board");
    // The board has a name by now, so the second message is not the one about a missing name. The
    // changed flag stays set because nothing was written.
    Command(IDC_ADV_SAVE_AS);
    EXPECT_EQ(tq::dialogs::MessageBoxes().size(), 2u);
    EXPECT_EQ(w->Modified, 1);
}

TEST_F(SetupAdvisorTest, ChangedFlagAndSavePrompt) {
    CSetupAdvisorWnd* w = Open();
    Type(2, "7"); // IRQ 1
    EXPECT_EQ(w->Modified, 1);

    // New asks first; Cancel keeps everything.
    tq::dialogs::ClearMessageBoxes();
    // Answers are queued ahead of the command, because the command does not return until its
    // message box has been answered.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    Command(IDC_ADV_NEW);
    ExpectSavePromptShown();
    EXPECT_EQ(Text(w->DigitEdits[0]), "7");
    EXPECT_EQ(w->Modified, 1);

    // Choosing another board: Cancel stays with the edited one too.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    Select(2);
    // The user's click has already moved the selection to item 2, so on Cancel the window has to
    // put it back to 0 as well as keep the edited fields.
    EXPECT_EQ(Text(w->DigitEdits[0]), "7");
    EXPECT_EQ(w->BoardList.GetCurSel(), 0);

    // No discards the change.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO));
    Command(IDC_ADV_NEW);
    EXPECT_EQ(Text(w->BoardNameEdit), "");
    EXPECT_EQ(Text(w->DigitEdits[0]), "");
    EXPECT_EQ(w->Modified, 0);
    EXPECT_EQ(w->NoBoard, 1);
    // After New no list item matches what the fields show, so there is no selection, no current
    // file and no board to analyse.
    EXPECT_EQ(w->BoardList.GetCurSel(), -1);
    EXPECT_STREQ(w->CurrentFile, "");

    // Nothing to analyse after New.
    tq::dialogs::ClearMessageBoxes();
    Command(IDC_ADV_ANALYZE);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "Please select a hardware to analyze or report!");

    // Closing with a change asks; Cancel keeps the window, No closes it.
    Type(1, "maker");
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    ::SendMessage(hwnd_, WM_CLOSE, 0, 0);
    Idle();
    EXPECT_TRUE(::IsWindow(hwnd_));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO));
    // The Close button takes the same path as WM_CLOSE and asks about the change too.
    Command(IDC_ADV_CLOSE);
    EXPECT_FALSE(::IsWindow(hwnd_));
    EXPECT_EQ(SetupAdvisorHwnd, nullptr);
    ASSERT_NE(TestFrame(), nullptr);
    // The frame is told once, by the close that went through; the cancelled one sends nothing.
    // hwnd_ keeps its old value, so it can still be compared after the window is gone.
    ASSERT_EQ(TestFrame()->ClosedWindows.size(), 1u);
    EXPECT_EQ(TestFrame()->ClosedWindows[0], hwnd_);
}

TEST_F(SetupAdvisorTest, SaveAsWritesOneRecordAtItsOffsets) {
    CSetupAdvisorWnd* w = Open();
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO)); // nothing changed yet: no prompt
    Command(IDC_ADV_NEW);
    // Takes back the unused answer. Left in the queue, it could be taken by a later box and shift
    // the answers that follow.
    tq::dialogs::ClearAnswers();

    // A board needs a name.
    tq::dialogs::ClearMessageBoxes();
    // New has emptied the name, so with an IRQ typed in there is something to save but nothing to
    // save it under.
    Type(2, "5");
    Command(IDC_ADV_SAVE_AS);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "Please enter a board name!");

    Type(0, "Quillmark Serial Card");
    Type(1, "Quillmark");
    Type(6, "3");      // IRQ alternate 1
    Type(10, "1");     // DMA 1
    Type(18, "2E8H");  // I/O 1
    Type(26, "D800H"); // memory 3
    Type(30, "C800H"); // ROM start
    Type(31, "C9FFH"); // ROM end
    Type(35, "DFFFH"); // ROM alternate 2 end, its start empty
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::QueueAnswer(ChooseFile("SERIAL.ADV"));
    Command(IDC_ADV_SAVE_AS);
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
    EXPECT_EQ(w->Modified, 0);
    EXPECT_EQ(w->NoBoard, 0);

    const std::string bytes = Machine().ReadDosFile(std::string(kAdvisor) + "\\SERIAL.ADV");
    ASSERT_EQ(bytes.size(), 4u + 406u);
    // The header is two 16-bit numbers, low byte first: 64 00 is 100 and 96 01 is 196H, or 406.
    // The length is passed explicitly because the zero byte would otherwise end the string.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x64\x00\x96\x01", 4)); // kind 100, size 406
    // Offsets count from the start of the record. A digit field takes 5 bytes from 128, so field
    // 10 is at 128 + 8 * 5 = 168. An address field takes 11 bytes from 208, so field 35 is at 208
    // + 17 * 11 = 395, and the record ends at 406. The empty text at 274 is memory 1: memory 3
    // stays in its own place and is not moved up.
    const struct {
        size_t offset;
        const char* text;
    } at[] = {{0, "Quillmark Serial Card"},
              {64, "Quillmark"},
              {128, "5"},
              {148, "3"},
              {168, "1"},
              {208, "2E8H"},
              {274, ""},
              {296, "D800H"},
              {340, "C800H"},
              {351, "C9FFH"},
              {395, "DFFFH"}};
    for (const auto& a : at) {
        SCOPED_TRACE(a.offset);
        // The 4 skips the header. Building the string from a pointer reads up to the first NUL, so
        // the terminator after each text is checked along with the text.
        EXPECT_EQ(std::string(bytes.c_str() + 4 + a.offset), a.text);
    }
    // Read back through DBObject, found by its name in any case.
    DBObject file;
    ASSERT_TRUE(file.Open((std::string(kAdvisor) + "\\SERIAL.ADV").c_str(), BOARD_FILE_KIND,
                          sizeof(BoardRecord)));
    EXPECT_EQ(file.RecordCount(), 1);
    BoardRecord read;
    ASSERT_TRUE(file.Find("QUILLMARK SERIAL CARD", &read));
    // Compares all 406 bytes, including those behind the terminators, so the window's copy of the
    // board and the record on disk must be the same throughout.
    EXPECT_EQ(std::memcmp(&read, &w->CurrentBoard, sizeof read), 0);
    file.Close();

    // Listed, selected and named.
    ASSERT_EQ(w->BoardList.GetCount(), 6);
    const int item = w->BoardList.GetCurSel();
    EXPECT_EQ(ListText(w->BoardList, item), "Quillmark Serial Card");
    EXPECT_STRCASEEQ(w->IndexSlot(item), "SERIAL.ADV");
    EXPECT_STRCASEEQ(w->CurrentFile, "SERIAL.ADV");
    ExpectListAndIndexPaired();
}

TEST_F(SetupAdvisorTest, SaveAsOverAFileAndElsewhere) {
    CSetupAdvisorWnd* w = Open();
    // Over the five-board sample file: its entries all go, the one board it now holds comes.
    Type(0, "Replacement Board");
    // The answers are used in order: first the file dialog, then the question about overwriting
    // that follows when the chosen file exists.
    tq::dialogs::QueueAnswer(ChooseFile("SAMPLES.ADV"));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES)); // overwrite
    Command(IDC_ADV_SAVE_AS);
    ASSERT_EQ(w->BoardList.GetCount(), 1);
    EXPECT_EQ(ListText(w->BoardList, 0), "Replacement Board");
    ExpectListAndIndexPaired();

    // Into another directory: written, not listed.
    Type(0, "Elsewhere Board");
    tq::dialogs::QueueAnswer(ChooseFile("C:\\TQORVANE\\ELSE.ADV"));
    Command(IDC_ADV_SAVE_AS);
    EXPECT_TRUE(Machine().DosFileExists("C:\\TQORVANE\\ELSE.ADV"));
    // The list shows the advisor's directory, so a board saved elsewhere adds no entry and takes
    // none away. The save still counts, and the changed flag is cleared.
    ASSERT_EQ(w->BoardList.GetCount(), 1);
    EXPECT_EQ(ListText(w->BoardList, 0), "Replacement Board");
    EXPECT_EQ(w->Modified, 0);
}

TEST_F(SetupAdvisorTest, AFailedSaveLeavesTheFileAndTheList) {
    // The bytes are kept from before the attempt, so the last line can tell an untouched file from
    // one that was emptied or partly written.
    const std::string samples = Machine().ReadDosFile(std::string(kAdvisor) + "\\SAMPLES.ADV");
    CSetupAdvisorWnd* w = Open();
    Type(0, "Too Big For The Disk");
    // On a disk that takes 100 bytes a file, the new board file cannot be written whole.
    const int result = RunWithFileSizeLimit(100, [&] {
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(ChooseFile("SAMPLES.ADV"));
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
        Command(IDC_ADV_SAVE_AS);
        // The checks come back as bits of one number: 1 for the messages, 2 for the list or its
        // index and 4 for the changed flag. A result of 5 would mean wrong messages and a lost
        // flag; 0 means all is well.
        int bad = 0;
        // The overwrite prompt, then the failure.
        if (tq::dialogs::MessageBoxes().size() != 2 ||
            tq::dialogs::MessageBoxes()[1].text != "File creation was unsuccessful!")
            bad |= 1;
        if (w->BoardList.GetCount() != 5 || w->IndexCount() != 5) bad |= 2;
        if (w->Modified != 1) bad |= 4;
        return bad;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Machine().ReadDosFile(std::string(kAdvisor) + "\\SAMPLES.ADV"), samples);
}

TEST_F(SetupAdvisorTest, RomRangeChecks) {
    CSetupAdvisorWnd* w = Open();
    // The end must be greater than the start, so an equal pair such as C800H to C800H is refused.
    // A start needs an end, but an end without a start passes. The message shown for the first two
    // cases is the same.
    const struct {
        const char* start;
        const char* end;
        const char* message; // null: accepted
    } cases[] = {
        {"C800H", "C7FFH",
         "The range entered for the ROM adresses is invalid.  The ending value "
         "must be greater than the starting value."},
        {"C800H", "C800H",
         "The range entered for the ROM adresses is invalid.  The ending value "
         "must be greater than the starting value."},
        {"C800H", "", "An ending value for the ROM address is required!"},
        {"", "C7FFH", nullptr},
        {"C800H", "CBFFH", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        // The ROM alternate 1 pair, ids 2647 and 2648.
        Type(32, c.start);
        Type(33, c.end);
        tq::dialogs::ClearMessageBoxes();
        ::SendMessage(hwnd_, WM_COMMAND, IDC_ADV_ANALYZE, 0);
        Idle();
        if (c.message) {
            ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
            EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, c.message);
            // The focus goes to the ending value in all three refusals. AddressEdits starts at
            // field 18, so number 15 is field 33, the end of ROM alternate 1.
            EXPECT_EQ(::GetFocus(), w->AddressEdits[15].m_hWnd);
            EXPECT_EQ(w->AnalysisOpen, 0);
        } else {
            EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
            EXPECT_EQ(w->AnalysisOpen, 1);
            HWND analysis = ::FindWindow(nullptr, "Setup Advisor: Analysis");
            ASSERT_NE(analysis, nullptr);
            ::SendMessage(analysis, WM_CLOSE, 0, 0);
            Idle();
            // Closing the analysis resets the flag, so the next case starts without an open
            // analysis window.
            EXPECT_EQ(w->AnalysisOpen, 0);
        }
    }
}

TEST_F(SetupAdvisorTest, TabGoesRoundInIdOrder) {
    Open();
    // Each step names a control and the one Tab reaches from it. There are 16 digit fields, so
    // FIRST_DIGIT + 15 is the last of them and leads on to the first address. The last field leads
    // back to the list, which closes the circle.
    const TabStep steps[] = {{IDC_ADV_BOARD_LIST, IDC_ADV_CLOSE},
                             {IDC_ADV_ANALYZE, IDC_ADV_BOARD_NAME},
                             {IDC_ADV_FIRST_DIGIT + 15, IDC_ADV_FIRST_ADDRESS},
                             {IDC_ADV_LAST_FIELD, IDC_ADV_BOARD_LIST}};
    ExpectTabSteps(steps);
}

TEST_F(SetupAdvisorTest, AnalysisWindowOnceWithItsVerdictAndReport) {
    CSetupAdvisorWnd* w = Open();
    Select(2); // the SCSI adapter: its ROM fits no free block of the loaded sample
    ASSERT_EQ(Text(w->BoardNameEdit), "Pellarin SCSI-2 Host Adapter");
    Command(IDC_ADV_ANALYZE);
    HWND analysis = ::FindWindow(nullptr, "Setup Advisor: Analysis");
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(::GetWindow(analysis, GW_OWNER), w->m_hWnd);
    EXPECT_EQ(w->AnalysisOpen, 1);
    // FromHandlePermanent returns the object the program itself attached to the handle, not a
    // temporary wrapper, so the cast to the window's own class reaches its real members.
    auto* window = static_cast<CSetupAnalysisWnd*>(CWnd::FromHandlePermanent(analysis));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Verdict, 2);
    EXPECT_STREQ(window->Board.boardName, "Pellarin SCSI-2 Host Adapter");
    // The analysis keeps one page file while it is open; the end of the test checks that it is
    // gone.
    EXPECT_EQ(PageFiles().size(), 1u);
    Screenshot("setup-advisor-analysis");

    // Analyze again raises the same window; it keeps its board.
    Select(3);
    Command(IDC_ADV_ANALYZE);
    // The same handle means that no second window was made. Its board stays the SCSI adapter
    // although the list now stands on another item, so the report below is about the board that
    // was analysed.
    EXPECT_EQ(::FindWindow(nullptr, "Setup Advisor: Analysis"), analysis);
    EXPECT_STREQ(window->Board.boardName, "Pellarin SCSI-2 Host Adapter");

    // Report writes advisor.rpt and hands it to the viewer.
    static std::string shown;
    // The hook takes the place of the viewer and records the name it is handed. The lambda
    // captures nothing, so the string it writes to is static. The hook is cleared right after use
    // and does not reach into later tests.
    OpenSetupReportViewer = [](const char* name) { shown = name; };
    ::SendMessage(analysis, WM_COMMAND, IDC_SETUP_REPORT, 0);
    Idle();
    OpenSetupReportViewer = nullptr;
    EXPECT_EQ(shown, "advisor.rpt");
    const std::string report = Machine().ReadDosFile("C:\\TQORVANE\\Reports\\advisor.rpt");
    EXPECT_NE(report.find("Board:          Pellarin SCSI-2 Host Adapter\r\n"), std::string::npos);
    EXPECT_NE(report.find("Analysis:       Problem - not all assignments are possible\r\n"),
              std::string::npos);

    // OK closes it, tells the advisor first and then the main frame, and leaves no page file.
    MessageLog log;
    log.Watch(analysis);
    log.Watch(w->m_hWnd);
    log.Watch(MainFrame()->m_hWnd);
    ::SendMessage(analysis, WM_COMMAND, IDC_INFO_OK, 0);
    Idle();
    // Both notices come between WM_DESTROY and WM_NCDESTROY, so the handle passed to the main
    // frame in wParam still belongs to a window when the frame receives it.
    const MessageStep closing[] = {
        {WM_DESTROY, 0, 0, required, analysis},
        {WM_ANALYSISCLOSED, 0, 0, required, w->m_hWnd},
        {WM_CHILDCLOSED, (WPARAM)analysis, 0, required, MainFrame()->m_hWnd},
        {WM_NCDESTROY, 0, 0, required, analysis},
    };
    ExpectSequence(log, closing);
    EXPECT_FALSE(::IsWindow(analysis));
    EXPECT_EQ(w->AnalysisOpen, 0);
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(SetupAdvisorTest, TheIndexHoldsAtMost3000Boards) {
    std::vector<BoardRecord> many;
    for (int i = 0; i < MAX_ADVISOR_BOARDS; ++i) {
        char name[16];
        // Four digits with leading zeros make the sorted order the same as the numbering, "Board
        // 0000" to "Board 2999". The ten characters and the NUL fit in the 16 bytes.
        std::snprintf(name, sizeof name, "Board %04d", i);
        many.push_back(Named(name, "bulk"));
    }
    // The five samples are still in the directory, so 3005 records are on offer and reading has to
    // stop at 3000 with list and index still in step.
    WriteBoards(std::string(kAdvisor) + "\\BULK.ADV", many);
    CSetupAdvisorWnd* w = Open();
    EXPECT_EQ(w->IndexCount(), MAX_ADVISOR_BOARDS);
    ExpectListAndIndexPaired();

    // A full index still saves the board, but cannot list it.
    Type(0, "One Too Many");
    tq::dialogs::QueueAnswer(ChooseFile("MORE.ADV"));
    Command(IDC_ADV_SAVE_AS);
    EXPECT_TRUE(Machine().DosFileExists(std::string(kAdvisor) + "\\MORE.ADV"));
    EXPECT_EQ(w->IndexCount(), MAX_ADVISOR_BOARDS);
    ExpectListAndIndexPaired();
}

} // namespace

namespace {

TEST_F(SetupAdvisorTest, ClosingTheAdvisorTakesItsAnalysisWindow) {
    ProgramResources before;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The count is taken before the window of round 1 opens and after round 0 has closed its
        // own. Rounds 1 and 2 must each come back to it, so something left behind on every round
        // would show.
        if (round == 1)
            before = CountResources(); // the first round fills the font and class caches
        CSetupAdvisorWnd* w = Open();
        Command(IDC_ADV_ANALYZE);
        HWND analysis = ::FindWindow(nullptr, "Setup Advisor: Analysis");
        ASSERT_NE(analysis, nullptr);
        EXPECT_EQ(w->AnalysisOpen, 1);
        // Nothing was typed, so no save prompt stands in the way. The analysis window is not
        // closed first: it is owned by the advisor and has to go with it.
        Command(IDC_ADV_CLOSE);
        EXPECT_FALSE(::IsWindow(hwnd_));
        EXPECT_FALSE(::IsWindow(analysis));
        EXPECT_EQ(SetupAdvisorHwnd, nullptr);
        // The index, the page file and every window are gone.
        if (round > 0) {
            EXPECT_EQ(CountResources(), before);
        }
    }
}

} // namespace
