#include "render/voutput.h"

#include "temp_machine.h"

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
         [](CFileOutput& o) { o.PutText(0, "ab", OUT_ALIGN_LEFT); o.PutText(2, "cd", OUT_ALIGN_LEFT); },
         "abcd"},
        {"left at a passed column keeps exactly two blanks",
         [](CFileOutput& o) { o.PutText(0, "abcdef", OUT_ALIGN_LEFT); o.PutText(3, "x", OUT_ALIGN_LEFT); },
         "abcdef  x"},
        {"right puts the last character in the column",
         [](CFileOutput& o) { o.PutText(5, "ab", OUT_ALIGN_RIGHT); o.PutText(7, "c", OUT_ALIGN_LEFT); },
         "    ab c"},
        {"right longer than its room is unpadded and the column becomes target + 1",
         [](CFileOutput& o) { o.PutText(0, "abc", OUT_ALIGN_LEFT); o.PutText(4, "wxyz", OUT_ALIGN_RIGHT);
                              o.PutText(5, "!", OUT_ALIGN_LEFT); },
         "abcwxyz!"},   // the column says target + 1, so no blanks follow the overflow
        {"centre in 70 columns ignores the column argument",
         [](CFileOutput& o) { o.PutText(40, "abcd", OUT_ALIGN_CENTER); },
         std::string(33, ' ') + "abcd"},
        {"a centred text of 71 characters starts at the current column",
         [](CFileOutput& o) { o.PutText(0, std::string(71, 'x').c_str(), OUT_ALIGN_CENTER); },
         std::string(71, 'x')},
        {"empty text writes nothing",
         [](CFileOutput& o) { o.PutText(10, "", OUT_ALIGN_LEFT); o.PutText(0, "a", OUT_ALIGN_LEFT); }, "a"},
        {"SetRow to the current row writes nothing",
         [](CFileOutput& o) { o.PutText(0, "a", OUT_ALIGN_LEFT); o.SetRow(0); o.PutText(3, "b", OUT_ALIGN_LEFT); },
         "a  b"},
        {"SetRow to a smaller row writes nothing but resets the column",
         [](CFileOutput& o) { o.SetRow(2); o.PutText(0, "a", OUT_ALIGN_LEFT); o.SetRow(1);
                              o.PutText(0, "b", OUT_ALIGN_LEFT); },
         "\r\n\r\nab"},
        {"AdvanceRows by 2 ends the line and leaves one empty line",
         [](CFileOutput& o) { o.PutText(0, "a", OUT_ALIGN_LEFT); o.AdvanceRows(2); o.PutText(0, "b", OUT_ALIGN_LEFT); },
         "a\r\n\r\nb"},
        {"a run of dashes does not move the column",
         [](CFileOutput& o) { o.PutCharRun('-', 5); o.NewLine(); }, "-----\r\n"},
        {"a 10-character caption: 24 dashes, the caption, 23 dashes",
         [](CFileOutput& o) { o.PutGroupCaption(0, 30, "0123456789"); },
         dashes24 + " 0123456789 " + dashes23 + "\r\n"},
        {"a caption of 58 characters has no dashes",
         [](CFileOutput& o) { o.PutGroupCaption(0, 30, std::string(58, 'c').c_str()); },
         " " + std::string(58, 'c') + " \r\n"},
        {"numbers and doubles",
         [](CFileOutput& o) { o.PutInt(0, -5, OUT_ALIGN_LEFT); o.PutLong(4, 70000, OUT_ALIGN_LEFT);
                              o.PutDouble(13, 3.14159, OUT_ALIGN_RIGHT, 2); o.PutChar(15, 'Z', OUT_ALIGN_LEFT); },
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
        EXPECT_EQ(o.GetExtentX(), 13);
        EXPECT_EQ(o.GetExtentY(), 1);
        EXPECT_EQ(o.IsFile(), 1);
    });
}

TEST(FileOutput, ReportsAFailedWrite) {
    TempMachine machine;
    CFileOutput out;
    out.AttachFile(HFILE_ERROR);   // never opened
    out.PutText(0, "abc", OUT_ALIGN_LEFT);
    EXPECT_TRUE(out.WriteFailed());
}

TEST(DriveNumberOfPath, LetterOrDefault) {
    EXPECT_EQ(DriveNumberOfPath("d:\\x"), 4);
    EXPECT_EQ(DriveNumberOfPath("D:"), 4);
    EXPECT_EQ(DriveNumberOfPath("a:"), 1);
    EXPECT_EQ(DriveNumberOfPath("\\tqorvane"), 3);
    EXPECT_EQ(DriveNumberOfPath("x"), 3);
    EXPECT_EQ(DriveNumberOfPath(""), 3);
}

} // namespace
