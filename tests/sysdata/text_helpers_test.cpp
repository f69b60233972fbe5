/*
 * Exercises the text routines: key lookups in configuration text, splitting, trimming and
 * formatting, string-table texts, and a line-filtering file copy. Most tests run a table of cases,
 * and many preset the output first, so that a routine which leaves it untouched on failure is
 * caught. Guard bytes behind some buffers reveal writes past the given size. The string-table
 * tests share a fixture that registers TestModule under the null handle, and the tests that touch
 * files create a TempMachine before using DOS paths.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "crt/stdio.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"
#include "tq/resources.h"

#include "temp_machine.h"

namespace {

// ---- Key finders ---------------------------------------------------------------------------

const char ConfigSys[] = "device=c:\\dos\\himem.sys\r\n"
                         "files = 30\r\n"
                         "buffers=20\r\n"
                         "lastdrive = z\r\n"
                         "shell=c:\\cmd.exe\r\n";

// A key matches when blanks, line ends included, and an equals sign lead to a number; otherwise
// the search moves on to the next occurrence. The number ends at the first other character, so
// "9,256" gives 9. Values wrap to 16 bits: 70000 - 65536 = 4464. An empty key finds nothing.
TEST(FindKeyNumber, ConfigSysValues) {
    struct Case {
        const char* text;
        const char* key;
        int result;
        int16_t want;
    } cases[] = {
        {ConfigSys, "files", 1, 30},
        {ConfigSys, "buffers", 1, 20},
        {"files=abc\r\n", "files", 0, 0},
        {"files=abc\r\nfiles=40\r\n", "files", 1, 40}, // the search goes on past a bad value
        {"files\r\n=\r\n 7", "files", 1, 7},           // blanks include line ends
        {"files=70000\r\n", "files", 1, 4464},         // 16 bits, wrapped
        {"stacks=9,256\r\n", "stacks", 1, 9},
        {"buffers=20\r\n", "files", 0, 0},
        {"", "files", 0, 0},
        {"files=5", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The preset of -1 shows that a failed search writes 0 rather than leaving the variable as
        // it was.
        int16_t value = -1;
        EXPECT_EQ(FindKeyNumber(c.text, c.key, &value), c.result);
        EXPECT_EQ(value, c.want);
    }
}

TEST(FindKeyChar, FirstValueCharacterUpperCased) {
    char value = 'x';
    EXPECT_EQ(FindKeyChar(ConfigSys, "lastdrive", &value), 1);
    EXPECT_EQ(value, 'Z');
    // A result of 1 means that the key and its equals sign were found, not that a value follows.
    // Callers have to test the character for zero as well.
    EXPECT_EQ(FindKeyChar("lastdrive=", "lastdrive", &value), 1); // the key ends the text
    EXPECT_EQ(value, '\0');
    EXPECT_EQ(FindKeyChar("lastdrive z", "lastdrive", &value), 0);
    EXPECT_EQ(value, '\0');
}

// The key is matched with its case, while the value comes back in upper case. A failed search
// empties the buffer, and a present but empty value also gives an empty text, so only the result
// tells the two apart. All carriage returns at the end of the value are removed.
TEST(FindKeyString, ValuesToTheLineEnd) {
    struct Case {
        const char* text;
        const char* key;
        size_t size;
        int result;
        const char* want;
    } cases[] = {
        {ConfigSys, "shell", 256, 1, "C:\\CMD.EXE"},
        {"shell=c:\\cmd.exe", "shell", 256, 1, "C:\\CMD.EXE"}, // last line without a line end
        {"shell=c:\\cmd.exe\r\r\n", "shell", 256, 1, "C:\\CMD.EXE"},
        {"shell=\r\n", "shell", 256, 1, ""},
        {"shell=c:\\cmd.exe\r\n", "shell", 5, 1, "C:\\C"}, // cut to the buffer
        {"shell=ab\r\n", "shell", 4, 1, "AB"},             // the CR cut off, not the value
        {"shell c:\\cmd.exe\r\n", "shell", 256, 0, ""},
        {"SHELL=c:\\cmd.exe\r\n", "shell", 256, 0, ""}, // case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[256];
        std::strcpy(buffer, "preset");
        EXPECT_EQ(FindKeyString(c.text, c.key, buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.want);
    }
}

// Of the 1000 characters, 15 and the terminator fill the 16 bytes passed as the size. The four
// extra bytes hold a marker, and buffer[16] is the first one an overrun would hit.
TEST(FindKeyString, NeverWritesPastTheBuffer) {
    std::string text = "path=" + std::string(1000, 'a') + "\r\n";
    char buffer[16 + 4];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(FindKeyString(text.c_str(), "path", buffer, 16), 1);
    EXPECT_EQ(std::strlen(buffer), 15u);
    EXPECT_EQ(buffer[16], '#');
}

// Finds a line whose value starts with the given word, passing over lines with the same key but
// another word. The word matches in either case. What follows it is returned from the first
// non-blank on, so "SCR  ega" gives "EGA", but a comma is not a blank and stays in front.
TEST(FindKeyPrefixedValue, WordAfterTheSeparator) {
    struct Case {
        const char* text;
        const char* word;
        int result;
        const char* want;
    } cases[] = {
        {"devinfo=scr,vga,c:\\os2\\viotbl.dcp\r\n", "scr", 1, ",VGA,C:\\OS2\\VIOTBL.DCP"},
        {"devinfo=kbd,us\r\ndevinfo = SCR  ega\r\n", "scr", 1, "EGA"},
        {"devinfo=kbd,us\r\n", "scr", 0, ""},
        {"devinfo=scr,ega", "scr", 1, ",EGA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[256] = "preset";
        EXPECT_EQ(FindKeyPrefixedValue(c.text, "devinfo", '=', c.word, buffer, sizeof buffer),
                  c.result);
        EXPECT_STREQ(buffer, c.want);
    }
}

// Both words and the separator must be present, with any number of blanks between them. The second
// word matches in either case. A "set" followed by another name does not end the search, so the
// PATH line after the TEMP line is still found.
TEST(FindTwoWordKeyValue, SetPath) {
    struct Case {
        const char* text;
        int result;
        const char* want;
    } cases[] = {
        {"@echo off\r\nset path=c:\\dos;c:\\windows\r\n", 1, "C:\\DOS;C:\\WINDOWS"},
        {"set temp=c:\\tmp\r\nset  PATH = c:\\dos\r\n", 1, "C:\\DOS"},
        {"set temp=c:\\tmp\r\n", 0, ""},
        {"set path c:\\dos\r\n", 0, ""},
        {"set path=c:\\dos", 1, "C:\\DOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[256] = "preset";
        EXPECT_EQ(FindTwoWordKeyValue(c.text, "set", "path", '=', buffer, sizeof buffer), c.result);
        EXPECT_STREQ(buffer, c.want);
    }
}

// The result is 1 even when the start character is missing, so the empty buffer is the sign that
// nothing was found. Blanks after the start are skipped, and without an end character the copy
// runs to the end of the text. The size includes the terminator: 5 leaves room for "1234".
TEST(CopyBetweenDelimiters, Cases) {
    struct Case {
        const char* text;
        char start, end;
        size_t size;
        const char* want;
    } cases[] = {
        {"HP LaserJet (  LPT1:) x", '(', ')', 256, "LPT1:"},
        {"no start here", '(', ')', 256, ""},
        {"open (ended never", '(', ')', 256, "ended never"},
        {"a=(12345678)", '(', ')', 5, "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[256] = "preset";
        EXPECT_EQ(CopyBetweenDelimiters(c.text, c.start, c.end, buffer, c.size), 1);
        EXPECT_STREQ(buffer, c.want);
    }
}

// ---- Other text routines ---------------------------------------------------------------------

TEST(HexToLong, Cases) {
    // One trailing h is ignored. Any other bad character ends the conversion, but the digits
    // before it keep the place they have in the full text: "12g4" has four places, so 1 and 2
    // count as 0x1000 and 0x200 and the rest as zero. "1234G" likewise gives 0x12340.
    struct Case {
        const char* text;
        int32_t want;
    } cases[] = {
        {"3F8", 0x3F8},     {"3f8h", 0x3F8}, {"3F8H", 0x3F8},  {"12g4", 0x1200},
        {"1234G", 0x12340}, {"", 0},         {"h", 0},         {"0", 0},
        {"ffffffff", -1},   {"x", 0},        {"100000000", 0}, // wraps at 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexToLong(c.text), c.want);
    }
}

// A line ends after the last break character within the width, and that character stays on the
// line: of "alpha beta", the first ten characters, "alpha " is kept. Without one the text is cut
// at the width. Text that ends exactly at a cut gets no empty last line, and width 0 leaves the
// text unsplit instead of looping forever.
TEST(SplitString, Lines) {
    struct Case {
        const char* text;
        int width;
        char breakChar;
        BOOL withCr;
        int lines;
        const char* want;
    } cases[] = {
        {"alpha beta gamma", 10, ' ', FALSE, 2, "alpha \nbeta gamma"},
        {"alpha beta gamma", 10, ' ', TRUE, 2, "alpha \r\nbeta gamma"},
        {"abcdefghij", 4, ' ', FALSE, 3, "abcd\nefgh\nij"},
        {"abcdefgh", 4, ' ', FALSE, 2, "abcd\nefgh"},
        {"short", 10, ' ', FALSE, 1, "short"},
        {"exact", 5, ' ', FALSE, 1, "exact"},
        {"", 5, ' ', FALSE, 1, ""},
        {"a,b,c,d,e", 4, ',', FALSE, 3, "a,b,\nc,d,\ne"},
        {"no progress", 0, ' ', FALSE, 1, "no progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char output[256];
        EXPECT_EQ(SplitString(c.text, output, sizeof output, c.width, c.breakChar, c.withCr),
                  c.lines);
        EXPECT_STREQ(output, c.want);
    }
}

// Each full line takes 10 characters plus CR and LF, so the 31 usable bytes hold two lines and
// seven characters of the third. The marker at output[32] must survive.
TEST(SplitString, StopsAtTheEndOfTheOutput) {
    const std::string text(300, 'x');
    char output[32 + 4];
    std::memset(output, '#', sizeof output);
    SplitString(text.c_str(), output, 32, 10, ' ', TRUE);
    EXPECT_EQ(std::strlen(output), 31u);
    EXPECT_EQ(output[32], '#');
}

// Tabs are left alone, and a text of nothing but spaces becomes empty from either side.
TEST(TrimBlanks, OnlySpaces) {
    struct Case {
        const char* text;
        const char* leading;
        const char* trailing;
    } cases[] = {
        {"   ", "", ""},
        {"", "", ""},
        {"  a b  ", "a b  ", "  a b"},
        {"\tx\t", "\tx\t", "\tx\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[32];
        std::strcpy(text, c.text);
        TrimLeadingBlanks(text);
        EXPECT_STREQ(text, c.leading);
        // Trimming works in place, so the original is copied again before the other end is tested.
        std::strcpy(text, c.text);
        TrimTrailingBlanks(text);
        EXPECT_STREQ(text, c.trailing);
    }
}

// The size counts the terminator, so 8 bytes keep 7 characters. The destination is returned, which
// lets the call stand inside an expression. StringEnd points at the terminator, hence the step
// back to reach the last character, and it passes a null pointer through.
TEST(CopyString, CutsToTheSize) {
    char buffer[8];
    EXPECT_EQ(CopyString(buffer, "abcdefghij", sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_STREQ(StringEnd(buffer) - 1, "g");
    EXPECT_EQ(StringEnd(static_cast<char*>(nullptr)), nullptr);
}

// ---- Formatting pieces -------------------------------------------------------------------------

TEST(FormatBcdVersion, Cases) {
    // Each nibble is one digit and leading zeros are dropped. The second value is how many digits
    // follow the point: 0x0210 with 2 leaves 210 and gives "2.10". With exactly that many digits
    // the text starts with the point; with fewer, as in 0x5, there is none. A nibble of 10 gives
    // the colon, the character after 9 in ASCII.
    struct Case {
        uint16_t value;
        int digits;
        const char* want;
    } cases[] = {
        {0x0300, 2, "3.00"}, {0x0210, 2, "2.10"}, {0x40, 1, "4.0"},    {0x45, 2, ".45"},
        {0x5, 2, "5"},       {0, 2, ""},          {0x1234, 0, "1234"}, {0x9999, 4, ".9999"},
        {0x0A01, 2, ":.01"}, // a nibble above 9 is written as it comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_STREQ(FormatBcdVersion(c.value, c.digits), c.want);
    }
}

TEST(FormatDriveRange, Cases) {
    // The text is built from the first and last letters, so "CDE" does not mention D. A single
    // letter gives no range.
    struct Case {
        const char* names;
        const char* want;
    } cases[] = {{"", "Non-DOS"}, {"A", "A:"}, {"AB", "A:-B:"}, {"CDE", "C:-E:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        EXPECT_STREQ(FormatDriveRange(c.names), c.want);
    }
}

// A zero month marks a date that was never filled in and gives "Unknown", as a null pointer does,
// even if day and year are set. The year is cut to its last two digits with a leading zero, so
// 2005 prints as 05.
TEST(FormatShortDate, Cases) {
    struct Case {
        uint8_t month, day;
        int16_t year;
        const char* want;
    } cases[] = {
        {12, 31, 1993, "12/31/93"},
        {1, 2, 2005, "01/02/05"},
        {0, 15, 1993, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        sysrec::BiosDate date{};
        date.month = c.month;
        date.day = c.day;
        date.year = c.year;
        char buffer[256];
        EXPECT_STREQ(FormatShortDate(&date, buffer), c.want);
    }
    char buffer[256];
    EXPECT_STREQ(FormatShortDate(nullptr, buffer), "Unknown");
}

// Reads the attributes back from the created font through GetObject. A positive height asks for
// the cell height, where a negative one would ask for the character height, so the sign matters.
// The caller owns the handle and has to delete it.
TEST(CreatePageFont, TimesNewRomanOfSixteenPixels) {
    HFONT font = CreatePageFont();
    ASSERT_NE(font, nullptr);
    LOGFONT lf{};
    ASSERT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, 16);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    // Joined with OR, the four fields give 0 only if each of them is 0.
    EXPECT_EQ(lf.lfItalic | lf.lfUnderline | lf.lfStrikeOut | lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfOutPrecision, 4);
    EXPECT_EQ(lf.lfClipPrecision, 32);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfPitchAndFamily, 21);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    DeleteObject(font);
}

// ---- String-table texts --------------------------------------------------------------------

tq::StringResource Text(uint16_t id, const char* text) {
    // The length leaves out the terminator, as in the string table itself.
    return {id, static_cast<uint16_t>(std::strlen(text)), text};
}

// Must stand before TestTexts, whose initialiser takes its c_str(): objects in one file are
// constructed in the order they are defined. With its terminator, the text exactly fills a
// 256-byte buffer.
const std::string LongText(255, 'L');
const tq::StringResource TestTexts[] = {
    Text(100, "%d files:"),      Text(101, "%ld K free"), Text(102, "%s: %d"), Text(103, "Buffers"),
    Text(104, LongText.c_str()), Text(105, "%.2f"),       Text(106, "100%% "),
};
const tq::ResourceModule TestModule = [] {
    tq::ResourceModule m{};
    m.strings = TestTexts;
    m.stringCount = sizeof TestTexts / sizeof TestTexts[0];
    return m;
}();

// Registers TestModule under the null handle for each test and restores the module found there
// before.
class StringTable : public ::testing::Test {
protected:
    void SetUp() override {
        previous = tq::FindResourceModule(nullptr);
        tq::RegisterResourceModule(nullptr, &TestModule);
    }
    void TearDown() override { tq::RegisterResourceModule(nullptr, previous); }
    const tq::ResourceModule* previous = nullptr;
};

// The result is the number of characters written, so "30 files:" gives 9. Texts without arguments
// still pass through the formatter, which turns the doubled percent sign into one. An unknown id
// overwrites the old buffer with an empty text instead of leaving it.
TEST_F(StringTable, LoadAndFormat) {
    char buffer[256] = "preset";
    EXPECT_EQ(LoadStringFormatInt(buffer, 100, 30), 9);
    EXPECT_STREQ(buffer, "30 files:");
    LoadStringFormatLong(buffer, 101, 640000);
    EXPECT_STREQ(buffer, "640000 K free");
    LoadStringFormat(buffer, 106);
    EXPECT_STREQ(buffer, "100% ");
    // A missing text formats as an empty one.
    std::strcpy(buffer, "preset");
    EXPECT_EQ(LoadStringFormat(buffer, 999), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(StringResourceLength(103), 7);
    EXPECT_EQ(StringResourceLength(999), 0);
}

// The 255 characters and the terminator end at buffer[255], so the marker right behind must be
// unchanged. This is the longest text that fits without a cut.
TEST_F(StringTable, LongResultsStayInTheBuffer) {
    char buffer[256 + 4];
    std::memset(buffer, '#', sizeof buffer);
    LoadStringFormat(buffer, 104);
    EXPECT_EQ(std::string(buffer), LongText);
    EXPECT_EQ(buffer[256], '#');
}

TEST_F(StringTable, WriteToAStream) {
    TempMachine machine(TempMachine::Layout::Drives);
    crt::FILE* f = crt::fopen("C:\\OUT.TXT", "wb");
    ASSERT_NE(f, nullptr);
    WriteStringFormat(f, 103);
    WriteStringFormatInt(f, 100, -2);
    WriteStringFormatDouble(f, 105, 2.5);
    WriteStringFormatTextInt(f, 102, "IRQ", 7);
    // The label comes from a second id: text 103 fills the %s of text 102, giving "Buffers: 20".
    WriteStringFormatLabelInt(f, 102, 103, 20);
    WriteStringFormat(f, 999);
    // The file has to be closed before it is read back, or buffered output could still be missing.
    // The unknown id written last adds nothing.
    crt::fclose(f);
    EXPECT_EQ(machine.ReadDosFile("C:\\OUT.TXT"), "Buffers-2 files:2.50IRQ: 7Buffers: 20");
}

// A line is dropped when its first word, after any blanks and in either case, is the command or a
// shortened form of it, so R and RE go as well. A longer word such as REMARK is kept, and so is an
// empty line. The two lines of over 400 characters show that a long line is kept or dropped as a
// whole.
TEST(CopyFileWithoutCommand, DropsTheCommandLines) {
    TempMachine machine(TempMachine::Layout::Drives);
    const std::string longKept = "echo " + std::string(400, 'k');
    const std::string longDropped = "rem " + std::string(400, 'd');
    machine.WriteDosFile("C:\\AUTOEXEC.BAT", "REM one\r\n"
                                             "rem two\r\n"
                                             "R three\r\n"
                                             "RE four\r\n"
                                             "  REM indented\r\n"
                                             "REMARK kept\r\n"
                                             "\r\n"
                                             "path c:\\dos\r\n" +
                                                 longDropped + "\r\n" + longKept + "\r\n" +
                                                 "rem last");
    ASSERT_EQ(CopyFileWithoutCommand("C:\\AUTOEXEC.BAT", "C:\\AUTO.TMP", "REM"), 1);
    EXPECT_EQ(machine.ReadDosFile("C:\\AUTO.TMP"),
              "REMARK kept\r\n\r\npath c:\\dos\r\n" + longKept + "\r\n");
}

// The result is 0 both when the source does not exist and when the target cannot be created, here
// because its directory is missing.
TEST(CopyFileWithoutCommand, MissingFiles) {
    TempMachine machine(TempMachine::Layout::Drives);
    EXPECT_EQ(CopyFileWithoutCommand("C:\\NONE.BAT", "C:\\OUT.TMP", "REM"), 0);
    machine.WriteDosFile("C:\\A.BAT", "echo\r\n");
    EXPECT_EQ(CopyFileWithoutCommand("C:\\A.BAT", "C:\\NODIR\\OUT.TMP", "REM"), 0);
}

} // namespace
