/*
 * Checks the two outputs that reports are written through, one producing text for a file and one
 * drawing on a screen. Both keep a current column and row in cells and place text left, right or
 * centred. The file output reaches a position with blanks and line ends and cannot go back over
 * what it has written, while the screen output turns cells of 8 by 16 into coordinates and is read
 * back from a metafile. The last tests cover the report header, headings and string ids.
 */
#include "render/voutput.h"

#include "drawn_page.h"
#include "temp_machine.h"

#include "tq/kernel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the writes on a CFileOutput over a fresh file and returns the file's bytes.
std::string FileText(const std::function<void(CFileOutput&)>& write) {
    TempMachine machine;
    HFILE file = _lcreat("C:\\OUT.RPT", 0);
    EXPECT_NE(file, HFILE_ERROR);
    {
        // The inner block ends the output before the handle is closed, and the handle is closed
        // before the bytes are read back.
        CFileOutput out;
        out.AttachFile(file);
        write(out);
        EXPECT_FALSE(out.WriteFailed());
    }
    _lclose(file);
    return machine.ReadDosFile("C:\\OUT.RPT");
}

struct FileCase {
    const char* name;
    std::function<void(CFileOutput&)> write;
    std::string want;
};

TEST(FileOutput, PlacesTextByColumnAndRow) {
    const std::string dashes24(24, '-'), dashes23(23, '-');
    const FileCase cases[] = {
        {"left at a later column pads with spaces",
         [](CFileOutput& o) { o.PutText(4, "abc", OUT_ALIGN_LEFT); }, "    abc"},
        {"left at the current column adds nothing",
         [](CFileOutput& o) {
             o.PutText(0, "ab", OUT_ALIGN_LEFT);
             o.PutText(2, "cd", OUT_ALIGN_LEFT);
         },
         "abcd"},
        {"left at a passed column keeps exactly two blanks",
         [](CFileOutput& o) {
             // The column is 6 after this text, so 3 is already passed; the next text still goes
             // on the same line, set apart by two blanks.
             o.PutText(0, "abcdef", OUT_ALIGN_LEFT);
             o.PutText(3, "x", OUT_ALIGN_LEFT);
         },
         "abcdef  x"},
        {"right puts the last character in the column",
         [](CFileOutput& o) {
             o.PutText(5, "ab", OUT_ALIGN_RIGHT);
             o.PutText(7, "c", OUT_ALIGN_LEFT);
         },
         "    ab c"},
        {"right longer than its room is unpadded and the column becomes target + 1",
         [](CFileOutput& o) {
             // Four characters ending in column 4 would have to start at 1, but the line is
             // already at 3 after this text. They follow unpadded and the column is set to 5,
             // though 7 characters are on the line.
             o.PutText(0, "abc", OUT_ALIGN_LEFT);
             o.PutText(4, "wxyz", OUT_ALIGN_RIGHT);
             o.PutText(5, "!", OUT_ALIGN_LEFT);
         },
         "abcwxyz!"}, // the column says target + 1, so no blanks follow the overflow
        {"centre in 70 columns ignores the column argument",
         [](CFileOutput& o) { o.PutText(40, "abcd", OUT_ALIGN_CENTER); },
         std::string(33, ' ') + "abcd"},
        {"a centred text of 71 characters starts at the current column",
         [](CFileOutput& o) { o.PutText(0, std::string(71, 'x').c_str(), OUT_ALIGN_CENTER); },
         std::string(71, 'x')},
        {"empty text writes nothing",
         [](CFileOutput& o) {
             o.PutText(10, "", OUT_ALIGN_LEFT);
             o.PutText(0, "a", OUT_ALIGN_LEFT);
         },
         "a"},
        {"SetRow to the current row writes nothing",
         [](CFileOutput& o) {
             o.PutText(0, "a", OUT_ALIGN_LEFT);
             // The column stays 1 as well: with a reset to 0 there would be three blanks before
             // the b instead of two.
             o.SetRow(0);
             o.PutText(3, "b", OUT_ALIGN_LEFT);
         },
         "a  b"},
        {"SetRow to a smaller row writes nothing but resets the column",
         [](CFileOutput& o) {
             o.SetRow(2);
             o.PutText(0, "a", OUT_ALIGN_LEFT);
             // The row falls from 2 to 1, but written lines cannot be taken back. Just the column
             // returns to 0, so b follows a without the two blanks that a passed column would
             // give.
             o.SetRow(1);
             o.PutText(0, "b", OUT_ALIGN_LEFT);
         },
         "\r\n\r\nab"},
        {"AdvanceRows by 2 ends the line and leaves one empty line",
         [](CFileOutput& o) {
             o.PutText(0, "a", OUT_ALIGN_LEFT);
             o.AdvanceRows(2);
             o.PutText(0, "b", OUT_ALIGN_LEFT);
         },
         "a\r\n\r\nb"},
        {"a run of dashes does not move the column",
         [](CFileOutput& o) {
             o.PutCharRun('-', 5);
             o.NewLine();
         },
         "-----\r\n"},
        {"a 10-character caption: 24 dashes, the caption, 23 dashes",
         [](CFileOutput& o) { o.PutGroupCaption(0, 30, "0123456789"); },
         dashes24 + " 0123456789 " + dashes23 + "\r\n"},
        {"a caption of 58 characters has no dashes",
         [](CFileOutput& o) { o.PutGroupCaption(0, 30, std::string(58, 'c').c_str()); },
         " " + std::string(58, 'c') + " \r\n"},
        {"numbers and doubles",
         [](CFileOutput& o) {
             o.PutInt(0, -5, OUT_ALIGN_LEFT);
             o.PutLong(4, 70000, OUT_ALIGN_LEFT);
             o.PutDouble(13, 3.14159, OUT_ALIGN_RIGHT, 2);
             o.PutChar(15, 'Z', OUT_ALIGN_LEFT);
         },
         "-5  70000 3.14 Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileText(c.write), c.want);
    }
}

TEST(FileOutput, ExtentsFollowRowsAndWidestColumn) {
    FileText([](CFileOutput& o) {
        o.PutText(10, "abc", OUT_ALIGN_LEFT);
        o.NewLine();
        o.PutText(2, "x", OUT_ALIGN_LEFT);
        // Extents here are in cells: 10 + 3 = 13 from the first row, which the shorter second one
        // does not reduce, and 1 for the row advanced.
        EXPECT_EQ(o.GetExtentX(), 13);
        EXPECT_EQ(o.GetExtentY(), 1);
        EXPECT_EQ(o.IsFile(), 1);
    });
}

TEST(FileOutput, ReportsAFailedWrite) {
    TempMachine machine;
    CFileOutput out;
    out.AttachFile(HFILE_ERROR); // never opened
    out.PutText(0, "abc", OUT_ALIGN_LEFT);
    EXPECT_TRUE(out.WriteFailed());
}

// Drives count from A = 1, in upper or lower case. A letter counts only with a colon after it, so
// x gives the default 3, as an empty path does.
TEST(DriveNumberOfPath, LetterOrDefault) {
    EXPECT_EQ(DriveNumberOfPath("d:\\x"), 4);
    EXPECT_EQ(DriveNumberOfPath("D:"), 4);
    EXPECT_EQ(DriveNumberOfPath("a:"), 1);
    EXPECT_EQ(DriveNumberOfPath("\\tqorvane"), 3);
    EXPECT_EQ(DriveNumberOfPath("x"), 3);
    EXPECT_EQ(DriveNumberOfPath(""), 3);
}

// ---- Screen output, read back from the metafile it drew -------------------------------------

TEST(ScreenOutput, PlacesTextsByAlignmentInTheColourInEffect) {
    TempMachine machine;
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) {
        o.SetRow(2);
        o.SetColor(RGB(0, 0, 128));
        EXPECT_EQ(o.PutText(10, "abc", OUT_ALIGN_LEFT), 3);
        o.PutTextColored(20, "red", RGB(255, 0, 0), OUT_ALIGN_RIGHT);
        o.PutText(30, "back", OUT_ALIGN_CENTER);
        EXPECT_EQ(o.IsFile(), 0);
        EXPECT_EQ(o.GetCellWidth(), 8);
        EXPECT_EQ(o.GetLineHeight(), 16);
    });
    ASSERT_EQ(page.texts.size(), 3u);
    // x is column * 8 + 2 for each alignment, so 10, 20 and 30 give 82, 162 and 242; the alignment
    // goes along as a text setting and is not worked into x. y is 2 * 16 = 32.
    const struct {
        int x, y;
        const char* text;
        UINT align;
        COLORREF color;
    } want[] = {
        {82, 32, "abc", TA_LEFT, RGB(0, 0, 128)},
        {162, 32, "red", TA_RIGHT, RGB(255, 0, 0)},
        {242, 32, "back", TA_CENTER, RGB(0, 0, 128)}, // the previous colour came back
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(page.texts[i].x, want[i].x);
        EXPECT_EQ(page.texts[i].y, want[i].y);
        EXPECT_EQ(page.texts[i].text, want[i].text);
        EXPECT_EQ(page.texts[i].align, want[i].align);
        EXPECT_EQ(page.texts[i].color, want[i].color);
    }
}

TEST(ScreenOutput, ColumnsAndExtentsFollowTheAlignment) {
    TempMachine machine;
    // Width is the widest column reached times 8, and height the rows advanced times 16. A row
    // that was written to but not left does not count, which is why the first cases have height 0.
    // The empty text at column 40 leaves the width at one cell, 8, instead of 320.
    const struct {
        const char* name;
        std::function<void(CScreenOutput&)> draw;
        int width, height;
    } cases[] = {
        {"left moves the column past the text",
         [](CScreenOutput& o) { o.PutText(10, "abc", OUT_ALIGN_LEFT); }, 13 * 8, 0},
        {"centre moves it by half the length",
         [](CScreenOutput& o) { o.PutText(10, "abcd", OUT_ALIGN_CENTER); }, 12 * 8, 0},
        {"right leaves it at the argument",
         [](CScreenOutput& o) { o.PutText(10, "abcd", OUT_ALIGN_RIGHT); }, 10 * 8, 0},
        {"an empty text changes nothing",
         [](CScreenOutput& o) {
             o.NewLine();
             o.PutText(40, "", OUT_ALIGN_LEFT);
         },
         8, 16},
        {"rows and the widest column only grow",
         [](CScreenOutput& o) {
             o.PutText(20, "x", OUT_ALIGN_LEFT);
             o.AdvanceRows(3);
             o.PutText(2, "y", OUT_ALIGN_LEFT);
         },
         21 * 8, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnPage page = DrawOnScreen(c.draw);
        EXPECT_EQ(page.Width(), c.width);
        EXPECT_EQ(page.Height(), c.height);
    }
}

TEST(ScreenOutput, ExtentsAreThirtyTwoBitProducts) {
    TempMachine machine;
    DrawOnScreen([](CScreenOutput& o) {
        o.SetRow(5000);
        o.SetColumn(9000);
        EXPECT_EQ(o.GetExtentY(), 80000);
        EXPECT_EQ(o.GetExtentX(), 72000);
        // 5000 + 30,000 = 35,000 is past 32,767, where a signed 16-bit row would turn negative.
        // NewLine at the limit must hold the row there too.
        o.AdvanceRows(30000); // rows stop at the largest 16-bit row
        EXPECT_EQ(o.GetRow(), 0x7FFF);
        o.NewLine();
        EXPECT_EQ(o.GetRow(), 0x7FFF);
    });
}

TEST(ScreenOutput, RowsBeyondTheCoordinateRangeAreNotDrawn) {
    TempMachine machine;
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) {
        o.SetRow(2047); // y = 32752, the last row that fits
        o.PutText(0, "last", OUT_ALIGN_LEFT);
        // 3000 * 16 = 48,000 is outside signed 16-bit coordinates; row 2048, at 32,768, would be
        // the first left out. Text, caption and bracket must all be dropped there.
        o.SetRow(3000);
        o.PutText(0, "beyond", OUT_ALIGN_LEFT);
        o.PutGroupCaption(0, 46, "BEYOND");
        o.PutBracket(8, 3);
    });
    EXPECT_TRUE(page.lines.empty());
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, "last");
    EXPECT_EQ(page.texts[0].y, 32752);
}

TEST(ScreenOutput, GroupCaptionAndBracketLines) {
    TempMachine machine;
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) {
        o.SetRow(1);
        // The text starts at 8 + 152 = 160 and is raised by half a line, to y 8, so that the line
        // at 16 runs level with its middle. The line stops 4 before the text, at 156, and resumes
        // 8 after it, at 232. The corners reach down 4, to y 20.
        o.PutGroupCaption(0, 46, "COMPUTER");
        o.NewLine();
        // The bracket starts on row 2 and is three rows high: from y 32 to 32 + 3 * 16 = 80 at x 8
        // * 8 = 64, with ends 4 long pointing right.
        o.PutBracket(8, 3);
    });
    // Caption: c = 1, x = 8, y = 16, text 64 wide in a box of 368, gap 152.
    const std::vector<DrawnLine> want = {
        {8, 20, 8, 16},   {8, 16, 156, 16}, {232, 16, 376, 16}, {376, 16, 376, 20},
        {68, 32, 64, 32}, {64, 32, 64, 80}, {64, 80, 68, 80},
    };
    EXPECT_EQ(page.lines, want);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, "COMPUTER");
    EXPECT_EQ(page.texts[0].x, 160);
    EXPECT_EQ(page.texts[0].y, 8);
    EXPECT_EQ(page.texts[0].align, UINT(TA_LEFT));
    EXPECT_EQ(page.Width(), 48 * 8); // column = c + width + 1
}

TEST(ScreenOutput, ReportHeaderIsCentredOnColumn24) {
    TempMachine machine;
    tq::SetClock({1994, 2, 7, 0, 9, 30, 0, 0});
    SetCurrentDataFile("C:\\NONE\\GONE.TQD"); // no such file: the date is zeros
    std::memset(UserInformationRecord.description, 0, sizeof UserInformationRecord.description);
    std::strcpy(UserInformationRecord.description, "Front desk");
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { o.PutReportHeader(51678); });
    tq::UseHostClock();
    SetCurrentDataFile("");
    ASSERT_EQ(page.texts.size(), 4u);
    const char* want[] = {"Information from:  GONE.TQD (00-00-0000 00:00)", "Front desk",
                          "Basic Report", "2-7-1994"};
    // Rows 2 and 5 stay empty, one between description and title and one closing the header, so
    // the height is 6 rows.
    const int rows[] = {0, 1, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page.texts[i].text, want[i]);
        EXPECT_EQ(page.texts[i].x, 194);
        EXPECT_EQ(page.texts[i].y, rows[i] * 16);
        EXPECT_EQ(page.texts[i].align, UINT(TA_CENTER));
    }
    EXPECT_EQ(page.Height(), 6 * 16);
}

// ---- Report header and the data-source line ---------------------------------------------------

TEST(ReportHeader, FileFormIsCentredInSeventyColumns) {
    TempMachine machine;
    tq::SetClock({1993, 8, 3, 0, 14, 5, 0, 0});
    {
        // The clock is set before this file is made, so the source line shows the first time; the
        // later clock change moves only the report date. The block ends the builder before the
        // file is put to use.
        tqtest::DataFileBuilder builder("C:\\DESK.TQD");
        sysrec::UserInformationRecord user{};
        tqtest::SetText(user.description, "Front desk");
        builder.Record_(SECTION_USER_INFORMATION, user);
        ASSERT_TRUE(builder.Ok());
    }
    SetCurrentDataFile("C:\\DESK.TQD");
    std::memset(UserInformationRecord.description, 0, sizeof UserInformationRecord.description);
    std::strcpy(UserInformationRecord.description, "Front desk");
    tq::SetClock({1994, 12, 25, 0, 10, 0, 0, 0});
    std::string text = WriteToFile([](CFileOutput& o) { o.PutReportHeader(51679); });
    tq::UseHostClock();
    SetCurrentDataFile("");
    std::memset(UserInformationRecord.description, 0, sizeof UserInformationRecord.description);

    const std::string source = "Information from:  DESK.TQD (08-03-1993 14:05)"; // 46 characters
    const std::string want = std::string(12, ' ') + source + "\r\n" + std::string(30, ' ') +
                             "Front desk\r\n\r\n" + std::string(29, ' ') + "Setup Report\r\n" +
                             std::string(30, ' ') + "12-25-1994\r\n\r\n";
    EXPECT_EQ(text, want);
}

TEST(ReportHeader, HeadingIsCentredAndFollowedByOneEmptyLine) {
    TempMachine machine;
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { o.PutHeading(51414); }),
              std::string(32, ' ') + "Memory\r\n\r\n");
}

// The file ends up holding just the text of the last call, so the four calls with an unknown id
// write nothing, not even the blanks or dashes of a caption. The format of id 51294 has a %d;
// given a text, it is written as it stands, because a pointer read as a number would print a
// meaningless value.
TEST(StringOperations, MissingIdsWriteNothing) {
    TempMachine machine;
    EXPECT_EQ(WriteToFile([](CFileOutput& o) {
                  EXPECT_EQ(o.PutString(0, 9999, OUT_ALIGN_LEFT), 0);
                  EXPECT_EQ(o.PutFormatInt(0, 9999, 5, OUT_ALIGN_LEFT), 0);
                  EXPECT_EQ(o.PutFormatLong(0, 9999, "x", OUT_ALIGN_LEFT), 0);
                  o.PutGroupCaptionId(0, 46, 9999);
                  // A text argument never reaches a number conversion.
                  o.PutFormatLong(0, 51294, "text", OUT_ALIGN_LEFT);
              }),
              "Partition %d:");
}

} // namespace
