// The Setup Advisor analysis: boards against the sample systems and systems built in code.
#include "analyses/board_record.h"
#include "analyses/sample_boards.h"
#include "analyses/setadvan.h"

#include "render/voutput.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "temp_machine.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Records each text as "column:text" (red ones "column!text"), one string per row.
class RecordingOutput : public CTextOutput {
public:
    // Appends to the row the base class's row_ points at, so several texts put on one row join up
    // in call order. Text 28 columns in and red, "11" after a label, comes out as "2:Recommended
    // Assignments: | 28!11". The third argument plays no part in what is recorded.
    int16_t PutText(int16_t column, const char* text, int16_t) override {
        std::string& line = rows_[row_];
        if (!line.empty()) line += " | ";
        line += std::to_string(column) + (color_ == RGB(255, 0, 0) ? "!" : ":") + text;
        // The length in characters is returned as the width, one column a character, since there
        // is no font here to measure with.
        return int16_t(std::strlen(text));
    }
    // The overrides with empty bodies leave no trace in the rows, so the expected texts below hold
    // what came through PutText and nothing of captions, brackets, headings or rules.
    void PutGroupCaption(int16_t, int16_t, const char*) override {}
    void PutBracket(int16_t, int16_t) override {}
    void PutReportHeader(UINT) override {}
    void PutHeading(UINT) override {}
    void PutCharRun(char, int16_t) override {}
    COLORREF SetColor(COLORREF color) override {
        // The old colour goes back to the caller, which can then restore it after a red text. A
        // recording that lost it would mark the following texts with "!" too.
        COLORREF previous = color_;
        color_ = color;
        return previous;
    }
    int16_t IsFile() override { return 0; }

    // Every row from the first to the last written, empty ones as "".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // The bound is row_, the row the output stands on now, so a row counts once the output has
        // moved past it. Rows that got no text have no entry in the map and are filled in as "",
        // which is what Section relies on to find the end of a section.
        for (int r = 0; r < row_; ++r) {
            auto it = rows_.find(r);
            rows.push_back(it == rows_.end() ? "" : it->second);
        }
        return rows;
    }
    std::string Text() const {
        std::string text;
        for (const std::string& row : Rows())
            text += row + "\n";
        return text;
    }

private:
    std::map<int, std::string> rows_;
    COLORREF color_ = 0;
};

// One request of a test board: the field to fill and the text as a user would type it.
struct Field {
    int index; // as BoardField numbers them
    const char* text;
};

// Field numbers of the board's requests.
constexpr int kIrq = 2, kIrqAlt = 6, kDma = 10, kDmaAlt = 14, kIo = 18, kIoAlt = 21, kMem = 24,
              kMemAlt = 27, kRomStart = 30, kRomEnd = 31, kRomAlt1Start = 32, kRomAlt1End = 33;

// Builds a board from the few fields a case cares about. The rest stay empty strings because the
// record is zeroed first, and an empty field counts as no request, so a case that fills IRQ fields
// leaves the other four sections at "None Specified".
BoardRecord Board(std::initializer_list<Field> fields) {
    BoardRecord board;
    std::memset(&board, 0, sizeof board);
    std::strcpy(board.boardName, "Test Board");
    for (const Field& f : fields) {
        int size = 0;
        // BoardField gives the place of the field in the record and, through size, its length in
        // bytes including the terminator.
        char* field = BoardField(board, f.index, &size);
        // Copying at most size - 1 characters keeps the zero from the memset as the last byte, so
        // a text that is too long is cut and still terminated.
        std::strncpy(field, f.text, size - 1);
    }
    return board;
}

// Puts the entries into the list in the raw form the records have: data is a packed byte block,
// size counts bytes and count counts entries. Three entries of n bytes give size 3n and count 3,
// and the two must agree.
template <class Entry> void SetList(EntryList<Entry>& list, const std::vector<Entry>& entries) {
    list.size = uint32_t(entries.size() * sizeof(Entry));
    // The spare byte keeps the allocation above zero bytes for an empty vector. The block is
    // handed to the list, and no pointer to it is kept here.
    list.data = static_cast<uint8_t*>(std::calloc(list.size + 1, 1));
    std::memcpy(list.data, entries.data(), list.size);
    list.count = int(entries.size());
}

// A range of I/O ports, both ends included, with the name of its user. The ports are stored in 16
// signed bits; the values used here, up to 31FH, fit without a change of sign.
sysrec::IoMapEntry Io(int first, int last, const char* user) {
    sysrec::IoMapEntry e{};
    e.firstPort = int16_t(first);
    e.lastPort = int16_t(last);
    // The whole field may be filled, as in a fixed-length record, so a name as long as the field
    // has no terminator. Shorter names are padded with NULs.
    std::strncpy(e.userName, user, sizeof e.userName);
    return e;
}

// A memory block with both ends included. A use of 0 marks the block as free and the 1 used below
// marks it as taken.
sysrec::MemoryBlockEntry Block(int32_t start, int32_t end, int16_t use) {
    sysrec::MemoryBlockEntry e{};
    e.startAddress = start;
    e.endAddress = end;
    e.useWord = use;
    return e;
}

class SetupAnalysisTest : public ::testing::Test {
protected:
    void SetUp() override { tq::UseProgramResources(); }

    // The section of out's text that starts with heading, up to the next empty row.
    static std::string Section(const RecordingOutput& out, const std::string& heading) {
        // The "0:" is part of the search text, so a heading matches at column 0 and an indented
        // row with the same words does not. When no row matches, the result is empty and the
        // comparison in the test fails with the expected text shown.
        std::string text, start = "0:" + heading;
        bool in = false;
        for (const std::string& row : out.Rows()) {
            // rfind with position 0 can match at the start of the row and nowhere else, which
            // makes it a prefix test.
            if (!in && row.rfind(start, 0) == 0) in = true;
            if (!in) continue;
            if (row.empty()) break;
            text += row + "\n";
        }
        return text;
    }

    // GoogleTest makes a new fixture for each test, so each one gets its own machine, set up
    // before SetUp runs and gone after the test. The C:\TQORVANE paths are read back through it.
    TempMachine machine_;
};

// One board against one sample system. The verdict belongs to the whole run and the text to one
// section; each board here makes requests of one kind, so the section shown is also the one that
// decides the verdict.
struct SampleCase {
    const char* sample;
    BoardRecord board;
    const char* heading;
    // Ranges are laid out two to a row, at columns 28 and 38, and a further pair goes on a row of
    // its own that starts at 28 with no label. The requested row repeats the text as typed, while
    // recommended I/O ports and ROM ranges are formatted anew: "300H" is recommended as "300h".
    const char* section; // the section's rows as recorded
    int16_t verdict;
};

TEST_F(SetupAnalysisTest, BoardsAgainstTheSamples) {
    // The cases pin down how a recommendation is made. The distinct primary values give the number
    // required; free values are then taken from the primaries first and the alternates after them
    // until that number is reached. With 5 and alternate 9, one is required, 5 is taken and 9
    // fills the place. With 5 and 11, two are required and 11 alone is free, so the result falls
    // short and is red.
    const SampleCase cases[] = {
        // IRQ 5 is taken, its alternate 9 is free: the one required IRQ is recommended.
        {"DESK486.TQD", Board({{kIrq, "5"}, {kIrqAlt, "9"}}), "IRQ Assignment:",
         "0:IRQ Assignment: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:9, 11, 12\n"
         "2:Requested Assignments: | 28:5, 9\n"
         "2:Recommended Assignments: | 28:9\n",
         SETUP_VERDICT_OK},
        // Two primaries, one free: what can be had is shown in red.
        {"DESK486.TQD", Board({{kIrq, "5"}, {kIrq + 1, "11"}}), "IRQ Assignment:",
         "0:IRQ Assignment: | 28:2 Assignments Required\n"
         "2:Available Assignments: | 28:9, 11, 12\n"
         "2:Requested Assignments: | 28:5, 11\n"
         "2:Recommended Assignments: | 28!11\n",
         SETUP_VERDICT_PROBLEM},
        // A value typed twice is one request, recommended once.
        {"DESK486.TQD", Board({{kIrq, "9"}, {kIrq + 1, "9"}, {kIrqAlt, "9"}}), "IRQ Assignment:",
         "0:IRQ Assignment: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:9, 11, 12\n"
         "2:Requested Assignments: | 28:9, 9, 9\n"
         "2:Recommended Assignments: | 28:9\n",
         SETUP_VERDICT_OK},
        // Nothing free among an XT's eight lines for IRQ 7.
        {"XT8088.TQD", Board({{kIrq, "7"}}), "IRQ Assignment:",
         "0:IRQ Assignment: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:2, 3, 5\n"
         "2:Requested Assignments: | 28:7\n"
         "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
         "available\n",
         SETUP_VERDICT_PROBLEM},
        // Any DMA request asks for a check; channel 2 and 4 each add their warning.
        {"DESK486.TQD", Board({{kDma, "2"}, {kDmaAlt, "4"}}), "DMA Channel:",
         "0:DMA Channel: | 28:1 Assignments Required\n"
         "2:Cannot test the current DMA assignments\n"
         "2:Check other device documents before selecting\n"
         "2:Standard assignments are:\n"
         "4:Floppy Disk Controller | 28:2\n"
         "4:Cascade | 28:4\n"
         "2:Requested Assignments: | 28:2, 4\n"
         "2:Warning, check for conflict with floppy disk controller DMA\n"
         "2:Warning, check for conflict with cascade DMA\n",
         SETUP_VERDICT_CHECK},
        {"AT386SX.TQD", Board({{kDma, "1"}}), "DMA Channel:",
         "0:DMA Channel: | 28:1 Assignments Required\n"
         "2:Cannot test the current DMA assignments\n"
         "2:Check other device documents before selecting\n"
         "2:Standard assignments are:\n"
         "4:Floppy Disk Controller | 28:2\n"
         "4:Cascade | 28:4\n"
         "2:Requested Assignments: | 28:1\n",
         SETUP_VERDICT_CHECK},
        // 300H lies in a range nobody is known to use; 2F8H belongs to COM2.
        {"AT386SX.TQD", Board({{kIo, "300h"}}), "I/O Port Address:",
         "0:I/O Port Address: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:0F0h-0FFh | 38:100h-1EFh\n"
         "28:200h-277h | 38:278h-27Fh\n"
         "28:300h-377h\n"
         "2:Requested Assignments: | 28:300h\n"
         "2:Recommended Assignments: | 28:300h\n",
         SETUP_VERDICT_OK},
        {"DESK486.TQD", Board({{kIo, "2F8H"}}), "I/O Port Address:",
         "0:I/O Port Address: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:100h-1EFh | 38:208h-21Fh\n"
         "28:230h-2F7h | 38:320h-33Fh\n"
         "28:344h-377h | 38:38Ah-3AFh\n"
         "28:3E0h-3EFh\n"
         "2:Requested Assignments: | 28:2F8H\n"
         "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
         "available\n",
         SETUP_VERDICT_PROBLEM},
        // An OS/2 machine with no range of unknown use.
        {"OS2DEV.TQD", Board({{kIo, "300H"}, {kIoAlt, "320H"}}), "I/O Port Address:",
         "0:I/O Port Address: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:None Available\n"
         "2:Requested Assignments: | 28:300H, 320H\n"
         "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
         "available\n",
         SETUP_VERDICT_PROBLEM},
        // The free conventional block holds the address as typed.
        {"DESK486.TQD", Board({{kMem, "C800H"}, {kMemAlt, "20000"}}), "Memory Address:",
         "0:Memory Address: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:FF30-9FFFF\n"
         "2:Requested Assignments: | 28:C800H, 20000\n"
         "2:Recommended Assignments: | 28:000h\n",
         SETUP_VERDICT_OK},
        // Alternates only: nothing is required and every free one is listed ...
        {"DESK486.TQD", Board({{kIrqAlt, "9"}, {kIrqAlt + 1, "5"}, {kIrqAlt + 2, "12"}}),
         "IRQ Assignment:",
         "0:IRQ Assignment: | 28:0 Assignments Required\n"
         "2:Available Assignments: | 28:9, 11, 12\n"
         "2:Requested Assignments: | 28:9, 5, 12\n"
         "2:Recommended Assignments: | 28:9, 12\n",
         SETUP_VERDICT_OK},
        // ... and none of them free is no Problem for what the board does not require.
        {"DESK486.TQD", Board({{kIrqAlt, "5"}}), "IRQ Assignment:",
         "0:IRQ Assignment: | 28:0 Assignments Required\n"
         "2:Available Assignments: | 28:9, 11, 12\n"
         "2:Requested Assignments: | 28:5\n"
         "2:Recommended Assignments: | 28:None Available\n",
         SETUP_VERDICT_OK},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.section);
        // A fresh system for each case, so no rows of one sample are left when the next is loaded.
        SystemData system;
        ASSERT_EQ(LoadSystemData(system, (std::string("C:\\TQORVANE\\DATA\\") + c.sample).c_str()),
                  1);
        RecordingOutput out;
        // No case expects 7, so a run that left the verdict untouched would fail here, also where
        // the board has no conflict.
        int16_t verdict = 7;
        RunSetupAnalysis(system, c.board, out, &verdict);
        EXPECT_EQ(Section(out, c.heading), c.section);
        EXPECT_EQ(verdict, c.verdict);
    }
}

// Like SampleCase, but run against the one system the test builds, with what naming the rule under
// test in the failure trace.
struct BuiltCase {
    const char* what;
    BoardRecord board;
    const char* heading;
    const char* section;
    int16_t verdict;
};

TEST_F(SetupAnalysisTest, BoardsAgainstBuiltMaps) {
    // All the cases share this system, and each run gets the maps as the runs before it left them.
    SystemData system;
    // Two overlapping unknown ranges, and a known one.
    SetList(system.lists.ioMap, {Io(0x300, 0x30F, "<UNKNOWN>"), Io(0x300, 0x31F, "<unknown>"),
                                 Io(0x2F8, 0x2FF, "COM2:")});
    // A free block C800-C9FF next to another free one CA00-CBFF, and C000-C7FF taken.
    SetList(system.lists.baseMemoryMap, {Block(0xC000, 0xC7FF, 1), Block(0xC800, 0xC9FF, 0),
                                         Block(0xCA00, 0xCBFF, 0), Block(0xD000, 0xDFFF, 0)});
    // The rules that need special maps. Port 300H lies in both 300h-30Fh and 300h-31Fh and must
    // use up one place, or 310H would drop out of the two required. The value 10300 cut to 16 bits
    // would be 300H, which is free, so it must be refused before any such cut. ROM range C800-CBFF
    // crosses from the block ending at C9FF into the one starting at CA00: both are free, but a
    // range has to lie inside a single block.
    const BuiltCase cases[] = {
        {"a value inside two overlapping free ranges is one",
         Board({{kIo, "300H"}, {kIo + 1, "310H"}}), "I/O Port Address:",
         "0:I/O Port Address: | 28:2 Assignments Required\n"
         "2:Available Assignments: | 28:300h-30Fh | 38:300h-31Fh\n"
         "2:Requested Assignments: | 28:300H, 310H\n"
         "2:Recommended Assignments: | 28:300h, 310h\n",
         SETUP_VERDICT_OK},
        {"a value beyond 16 bits is no port", Board({{kIo, "10300"}}), "I/O Port Address:",
         "0:I/O Port Address: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:300h-30Fh | 38:300h-31Fh\n"
         "2:Requested Assignments: | 28:10300\n"
         "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
         "available\n",
         SETUP_VERDICT_PROBLEM},
        {"a ROM range inside one free block", Board({{kRomStart, "D000H"}, {kRomEnd, "D7FFH"}}),
         "ROM Location:",
         "0:ROM Location: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:C800-C9FF | 38:CA00-CBFF\n"
         "28:D000-DFFF\n"
         "2:Requested Assignments: | 28:D000H-D7FFH\n"
         "2:Recommended Assignments: | 28:D000-D7FF\n",
         SETUP_VERDICT_OK},
        {"a ROM range across two adjacent free blocks fits neither",
         Board({{kRomStart, "C800H"}, {kRomEnd, "CBFFH"}}), "ROM Location:",
         "0:ROM Location: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:C800-C9FF | 38:CA00-CBFF\n"
         "28:D000-DFFF\n"
         "2:Requested Assignments: | 28:C800H-CBFFH\n"
         "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
         "available\n",
         SETUP_VERDICT_PROBLEM},
        {"a ROM alternate that fits; an alternate without an end is not asked for",
         Board({{kRomStart, "C000"},
                {kRomEnd, "C7FF"},
                {kRomAlt1Start, "C800"},
                {kRomAlt1End, "C9FF"},
                {kRomAlt1Start + 2, "D000"}}),
         "ROM Location:",
         "0:ROM Location: | 28:1 Assignments Required\n"
         "2:Available Assignments: | 28:C800-C9FF | 38:CA00-CBFF\n"
         "28:D000-DFFF\n"
         "2:Requested Assignments: | 28:C000-C7FF, C800-C9FF\n"
         "2:Recommended Assignments: | 28:C800-C9FF\n",
         SETUP_VERDICT_OK},
    };
    for (const BuiltCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingOutput out;
        // With the verdict starting at 0, the Problem cases depend on the run raising it.
        int16_t verdict = 0;
        RunSetupAnalysis(system, c.board, out, &verdict);
        EXPECT_EQ(Section(out, c.heading), c.section);
        EXPECT_EQ(verdict, c.verdict);
    }
}

TEST_F(SetupAnalysisTest, EmptyBoardAndEmptySystem) {
    SystemData system; // no IRQ rows, no I/O or memory map
    RecordingOutput out;
    // Starts at a Problem's value although the board asks for nothing: the run must begin from OK
    // by itself and not from what the caller's variable holds.
    int16_t verdict = 2;
    RunSetupAnalysis(system, Board({}), out, &verdict);
    // The full text is compared here, so the order of the five sections and the empty row after
    // each are checked as well. The IRQ section lists what is available even when the board asks
    // for none; the other four stop at their heading.
    EXPECT_EQ(out.Text(), "0:IRQ Assignment: | 28:None Specified\n"
                          "2:Available Assignments: | 28:None Available\n"
                          "\n"
                          "0:DMA Channel: | 28:None Specified\n"
                          "\n"
                          "0:I/O Port Address: | 28:None Specified\n"
                          "\n"
                          "0:Memory Address: | 28:None Specified\n"
                          "\n"
                          "0:ROM Location: | 28:None Specified\n"
                          "\n");
    EXPECT_EQ(verdict, SETUP_VERDICT_OK);

    // A request against no map has nothing available; the verdict is raised once, never lowered.
    RecordingOutput again;
    // Two requests of different weight. DMA 3 alone would end at a check, as in the sample cases,
    // and the memory request, which comes in a later section, finds no block and raises the result
    // to a problem.
    RunSetupAnalysis(system, Board({{kMem, "D000"}, {kDma, "3"}}), again, &verdict);
    EXPECT_EQ(Section(again, "Memory Address:"),
              "0:Memory Address: | 28:1 Assignments Required\n"
              "2:Available Assignments: | 28:None Available\n"
              "2:Requested Assignments: | 28:D000\n"
              "2:Recommended Assignments: | 28!Problem:  none of the preferred assignments are "
              "available\n");
    EXPECT_EQ(verdict, SETUP_VERDICT_PROBLEM);
}

TEST_F(SetupAnalysisTest, FieldsFromAFileAreBounded) {
    SystemData system;
    // The range holds ports 300h-31Fh, but its name is replaced by x in every byte. Reading it
    // must stop at the end of the field, and as the name is not the unknown user's, the range is
    // not on offer.
    sysrec::IoMapEntry user = Io(0x300, 0x31F, "");
    std::memset(user.userName, 'x', sizeof user.userName); // no NUL anywhere
    SetList(system.lists.ioMap, {user});
    BoardRecord board;
    // An address field has 11 bytes, and all 11 are '7' here. Reading stops after 10, so the
    // requested row shows groups of exactly ten digits; a read that ran on into the next field
    // would give eleven or more in a row, which the second search looks for.
    std::memset(&board, '7', sizeof board); // every field full, none terminated
    RecordingOutput out;
    int16_t verdict = 0;
    RunSetupAnalysis(system, board, out, &verdict);
    const std::string io = Section(out, "I/O Port Address:");
    EXPECT_NE(io.find("28:7777777777, 7777777777"), std::string::npos) << io;
    EXPECT_EQ(io.find("77777777777"), std::string::npos) << io; // 10 characters a field at most
    EXPECT_EQ(verdict, SETUP_VERDICT_PROBLEM);
}

TEST_F(SetupAnalysisTest, ReportText) {
    // This overload loads the program-wide system data, which the report writer then uses:
    // WriteSetupReportFile is given the board and a verdict, but no system.
    ASSERT_EQ(LoadSystemData("C:\\TQORVANE\\DATA\\DESK486.TQD"), 1);
    BoardRecord board =
        Board({{kIrq, "5"}, {kIrqAlt, "9"}, {kIo, "2F8H"}, {kRomStart, "C800"}, {kRomEnd, "CBFF"}});
    // The manufacturer is no request, so Board leaves it empty and it is set by hand for the
    // "Manuf:" row.
    std::strcpy(board.manufacturer, "Quillmark");
    ASSERT_EQ(
        WriteSetupReportFile("C:\\TQORVANE\\Reports\\advisor.rpt", board, SETUP_VERDICT_PROBLEM),
        0);
    std::string report = machine_.ReadDosFile("C:\\TQORVANE\\Reports\\advisor.rpt");
    // Freed as soon as the report is read. The ASSERT lines below leave the function at once when
    // they fail, and the shared data would then stay loaded for the tests that follow.
    FreeSystemData();
    ASSERT_NE(report.find("Setup Advisor Report"), std::string::npos);
    const size_t at = report.find("Board:");
    ASSERT_NE(at, std::string::npos);
    // Compares everything from "Board:" to the end of the file, so extra text after the last
    // section fails too, while what stands above the board's name is left open. Columns turn into
    // spaces: the ranges start at character 28, and the second of a pair at 38. Red has no
    // counterpart in the file, so a problem shows by its words alone. ROM range C800-CBFF starts
    // below the free block at FF30 and is refused.
    EXPECT_EQ(report.substr(at),
              "Board:          Test Board\r\n"
              "Manuf:          Quillmark\r\n"
              "\r\n"
              "Analysis:       Problem - not all assignments are possible\r\n"
              "\r\n"
              "IRQ Assignment:             1 Assignments Required\r\n"
              "  Available Assignments:    9, 11, 12\r\n"
              "  Requested Assignments:    5, 9\r\n"
              "  Recommended Assignments:  9\r\n"
              "\r\n"
              "DMA Channel:                None Specified\r\n"
              "\r\n"
              "I/O Port Address:           1 Assignments Required\r\n"
              "  Available Assignments:    100h-1EFh 208h-21Fh\r\n"
              "                            230h-2F7h 320h-33Fh\r\n"
              "                            344h-377h 38Ah-3AFh\r\n"
              "                            3E0h-3EFh\r\n"
              "  Requested Assignments:    2F8H\r\n"
              "  Recommended Assignments:  Problem:  none of the preferred assignments are "
              "available\r\n"
              "\r\n"
              "Memory Address:             None Specified\r\n"
              "\r\n"
              "ROM Location:               1 Assignments Required\r\n"
              "  Available Assignments:    FF30-9FFFF\r\n"
              "  Requested Assignments:    C800-CBFF\r\n"
              "  Recommended Assignments:  Problem:  none of the preferred assignments are "
              "available\r\n"
              "\r\n");
}

} // namespace

namespace {

// Every sample board against every sample system: the verdicts a new user sees first.
TEST_F(SetupAnalysisTest, SampleBoardsAgainstEverySample) {
    const char* samples[] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};
    const std::vector<BoardRecord> boards = SampleBoards();
    // The expected table has five columns, one for each board in the order SampleBoards returns
    // them; another number of boards would shift them all.
    ASSERT_EQ(boards.size(), 5u);
    // The verdicts are gathered into one text, a row for each system, so a failure shows the whole
    // table and not a single number.
    std::string verdicts;
    for (const char* sample : samples) {
        SystemData system;
        ASSERT_EQ(LoadSystemData(system, (std::string("C:\\TQORVANE\\DATA\\") + sample).c_str()),
                  1);
        verdicts += std::string(sample) + ":";
        for (const BoardRecord& board : boards) {
            RecordingOutput out;
            // -1 is no verdict, so a run that sets none would show up in the table as -1.
            int16_t verdict = -1;
            RunSetupAnalysis(system, board, out, &verdict);
            verdicts += " " + std::to_string(verdict);
        }
        verdicts += "\n";
    }
    // By board: network card, sound card, SCSI adapter (its ROM fits no free block as typed),
    // modem, video capture. The XT's lines and ranges, and a machine with no IRQ record or free I/O
    // range, take none of them.
    EXPECT_EQ(verdicts, "DESK486.TQD: 0 1 2 0 0\n"
                        "AT386SX.TQD: 0 1 2 2 0\n"
                        "XT8088.TQD: 2 2 2 2 2\n"
                        "OS2DEV.TQD: 2 2 2 2 2\n");
}

} // namespace
