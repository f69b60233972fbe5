/*
 * Checks the functions that write one compared item, as text, long text or integer, with its
 * heads, colours and difference count. Each call gets the head flags and the counter by reference,
 * so a run of calls shares them: a head is written once, just before the first item printed under
 * it, and the caller sets its flag back to 0 to begin a new one. Equal items are written only in
 * the expanded form. RecordingOutput keeps the pieces with row, column and colour, and most tests
 * compare them joined as text.
 */
#include "analyses/diff_items.h"

#include "recording_output.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// No test sets this colour: a new RecordingOutput is expected to start with it, so the two must
// agree. It shows whether an item puts the earlier colour back.
const COLORREF kBefore = RGB(1, 2, 3);

struct TextCase {
    const char* name;
    const char* loaded;
    const char* compared;
    int16_t expanded;
    bool isFile;
    const char* want; // the rows as text
    int16_t wantDifferences;
};

// Letter case does not make a difference, but an empty text and "--" do differ, since neither is
// turned into the other.
TEST(DiffItems, TextItemForms) {
    const TextCase cases[] = {
        {"equal in another letter case, compressed: nothing", "COM1:", "com1:", 0, false, "", 0},
        {"equal in another letter case, expanded: head and item", "COM1:", "com1:", 1, false,
         "Main System:\n  Processor:          COM1:                   com1:", 0},
        {"an empty text against -- differs", "", "--", 0, false,
         "Main System:\n  Processor:                                  --", 1},
        {"a file marks the difference", "386SX", "486DX", 0, true,
         "Main System:\n* Processor:          386SX                   486DX", 1},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOutput out(c.isFile);
        // Starts at 7 and not at 0, to show that an item adds to the counter and does not set it.
        int16_t head = 0, differences = 7;
        CompareTextItem(out, c.loaded, c.compared, head, IDS_DIFF_MAIN_SYSTEM, IDS_HW_PROCESSOR,
                        c.expanded, differences);
        EXPECT_EQ(out.Text(), c.want);
        EXPECT_EQ(differences, 7 + c.wantDifferences);
        // The head's flag goes up only if something was printed; an equal item in the compressed
        // form leaves it for the next one.
        EXPECT_EQ(head, c.want[0] ? 1 : 0);
        EXPECT_EQ(out.color_, kBefore);
    }
}

TEST(DiffItems, ColoursOfDifferingAndEqualItems) {
    RecordingOutput screen;
    int16_t head = 0, differences = 0;
    CompareTextItem(screen, "A", "B", head, IDS_DIFF_MAIN_SYSTEM, IDS_HW_PROCESSOR, 1, differences);
    // The flag is already up from the first item, so no second head is written and this item lands
    // in row 2.
    CompareTextItem(screen, "same", "SAME", head, IDS_DIFF_MAIN_SYSTEM, IDS_HW_BUS, 1, differences);
    // Row 0 the head in the current colour; row 1 red with no marker; row 2 black and blue.
    ASSERT_EQ(screen.Row(0).size(), 1u);
    EXPECT_EQ(screen.Row(0)[0].color, kBefore);
    for (const RecordedText& p : screen.Row(1)) {
        EXPECT_EQ(p.color, kDiffRed) << p.text;
        EXPECT_NE(p.text, "*");
    }
    auto equal = screen.Row(2);
    // Three pieces: the label in black and the two values in blue.
    ASSERT_EQ(equal.size(), 3u);
    EXPECT_EQ(equal[0].color, kDiffBlack);
    EXPECT_EQ(equal[1].color, kDiffBlue);
    EXPECT_EQ(equal[2].color, kDiffBlue);
    EXPECT_EQ(differences, 1);

    RecordingOutput file(true);
    // A new output needs its own head; with the flag still up, the marked item would be in row 0
    // and not in row 1.
    head = 0;
    CompareTextItem(file, "A", "B", head, IDS_DIFF_MAIN_SYSTEM, IDS_HW_PROCESSOR, 1, differences);
    auto marked = file.Row(1);
    ASSERT_FALSE(marked.empty());
    EXPECT_EQ(marked[0].text, "*");
    EXPECT_EQ(marked[0].column, 0);
    EXPECT_EQ(marked[0].color, kDiffRed);
}

TEST(DiffItems, HeadsComeOnlyOnTheWayToAPrintedItem) {
    RecordingOutput out;
    int16_t section = 0, group = 0, differences = 0;
    const UINT h = IDS_DIFF_SERIAL_PORTS;
    // Equal and compressed, so neither head may appear and both flags stay 0.
    CompareTextNumberedSubItem(out, "COM1:", "COM1:", section, group, h, IDS_DIFF_PORT, 1,
                               IDS_DIFF_DOS_NAME, 0, differences);
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(section, 0);
    // The first item printed brings both heads with it; the one after it adds only its own row.
    CompareTextNumberedSubItem(out, "16550", "8250", section, group, h, IDS_DIFF_PORT, 1,
                               IDS_HW_CHIP_TYPE, 0, differences);
    CompareTextNumberedSubItem(out, "2F8h", "3F8h", section, group, h, IDS_DIFF_PORT, 1,
                               IDS_DIFF_I_O_ADDRESS, 0, differences);
    // Only the group's flag is cleared, so the "Setup" head is written while "Serial Ports:" is
    // not repeated.
    group = 0; // the next group
    CompareTextSubItem(out, "x", "y", section, group, h, IDS_WIN_SETUP, IDS_HW_CHIP_TYPE, 0,
                       differences);
    EXPECT_EQ(out.Text(), "Serial Ports:\n"
                          "  Port 1\n"
                          "    Chip Type:        16550                   8250\n"
                          "    I/O Address:      2F8h                    3F8h\n"
                          "  Setup\n"
                          "    Chip Type:        x                       y");
    EXPECT_EQ(differences, 3);
}

TEST(DiffItems, LongTextsWrapAtTwentyFiveCharacters) {
    // The lengths just below, at and just above the 25 characters that one row can hold.
    const std::string s24(24, 'b'), s25(25, 'a'), s26(26, 'c');
    struct Case {
        const char* name;
        std::string loaded, compared;
        std::string want;
    };
    // Rows break at the last blank that fits: "alpha beta gamma delta" has 22 characters, and
    // "epsilon" would make it 30. The 26 letters have no blank, so they are cut after the 25th and
    // the last one goes to the next row.
    const Case cases[] = {
        {"25 against 24 in one row", s25, s24,
         "Other Devices:\n  Mouse:              " + s25 + "  " + s24},
        {"26 wraps both sides", s26, "short",
         "Other Devices:\n  Mouse:              " + std::string(25, 'c') + "  short\n" +
             std::string(22, ' ') + "c"},
        {"three lines against one", "alpha beta gamma delta epsilon zeta eta theta iota kappa",
         "one",
         "Other Devices:\n"
         "  Mouse:              alpha beta gamma delta  one\n"
         "                      epsilon zeta eta theta\n"
         "                      iota kappa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOutput out;
        int16_t head = 0, differences = 0;
        CompareLongTextItem(out, c.loaded.c_str(), c.compared.c_str(), head, IDS_DIFF_OTHER_DEVICES,
                            IDS_DIFF_MOUSE, ' ', 0, differences);
        EXPECT_EQ(out.Text(), c.want);
        EXPECT_EQ(differences, 1);
        // Row 0 is the head, which keeps the current colour; the rows under it, continuations
        // included, must be red.
        for (const RecordedText& p : out.pieces)
            if (p.row > 0) {
                EXPECT_EQ(p.color, kDiffRed) << p.text;
            }
        EXPECT_EQ(out.color_, kBefore); // the colour before the item is back
    }
}

TEST(DiffItems, WrappedPairSplitsAtTheBreakCharacter) {
    RecordingOutput out;
    // The first two paths take 21 characters with their semicolons, and the third would make it
    // 33, so it starts the next row. The semicolon stays at the end of its row, whereas a blank at
    // a break is dropped.
    PutWrappedPair(out, "C:\\OS2;C:\\OS2\\SYSTEM;C:\\OS2\\APPS;C:\\TOOLS", "C:\\OS2", ';');
    EXPECT_EQ(out.Text(), "                      C:\\OS2;C:\\OS2\\SYSTEM;   C:\\OS2\n"
                          "                      C:\\OS2\\APPS;C:\\TOOLS");
    for (const RecordedText& p : out.pieces)
        EXPECT_EQ(p.color, kDiffRed);

    RecordingOutput same;
    // The pair chooses its own colour: texts that differ only in letter case count as equal and
    // are blue.
    PutWrappedPair(same, "a b", "A B", ' ');
    ASSERT_EQ(same.pieces.size(), 2u);
    EXPECT_EQ(same.pieces[0].color, kDiffBlue);
}

TEST(DiffItems, IntegerForms) {
    // A format of 0 picks the plain integer function below; any other value picks the one that
    // puts the number into a text.
    struct Case {
        const char* name;
        int16_t loaded, compared;
        UINT format;
        int16_t expanded;
        const char* want;
        int16_t differences;
    };
    // Zero is shown as "--" with or without a format, so 31 against 0 gives "31 milliseconds"
    // beside "--".
    const Case cases[] = {
        {"0 and 0 are equal, both --", 0, 0, 0, 1,
         "Windows Summary:\n  Number of Fonts:    --                      --", 0},
        {"0 and 0 compressed: nothing", 0, 0, 0, 0, "", 0},
        {"a formatted difference", 31, 0, IDS_OSDIFF_MILLISECONDS, 0,
         "Windows Summary:\n  Number of Fonts:    31 milliseconds         --", 1},
        {"a formatted equal item", 31, 31, IDS_OSDIFF_MILLISECONDS, 1,
         "Windows Summary:\n  Number of Fonts:    31 milliseconds         31 milliseconds", 0},
        {"negative numbers", -5, 5, 0, 0,
         "Windows Summary:\n  Number of Fonts:    -5                      5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOutput out;
        int16_t head = 0, differences = 0;
        // The head's text is replaced by one with a colon to read the rows more easily.
        if (c.format)
            CompareFormattedIntItem(out, c.loaded, c.compared, c.format, head,
                                    IDS_OSDIFF_WINDOWS_SUMMARY, IDS_OSDIFF_NUMBER_OF_FONTS,
                                    c.expanded, differences);
        else
            CompareIntItem(out, c.loaded, c.compared, head, IDS_OSDIFF_WINDOWS_SUMMARY,
                           IDS_OSDIFF_NUMBER_OF_FONTS, c.expanded, differences);
        std::string text = out.Text();
        // The colon goes in at the end of the head's row. An empty text is passed over, because
        // find would return npos and insert would throw.
        if (!text.empty()) text.insert(text.find('\n'), ":");
        EXPECT_EQ(text, c.want);
        EXPECT_EQ(differences, c.differences);
    }
}

TEST(DiffItems, CounterStopsAtItsLargestValue) {
    // 32766 + 5 is 32771, which does not fit in 16 signed bits; plain wrapping would give -32765.
    int16_t counter = 32766;
    AddToCounter(counter, 5);
    EXPECT_EQ(counter, 32767);
}

} // namespace
