// Streams and low-level files: text mode, positions, rename and remove.
#include "temp_machine.h"

#include "crt/io.h"
#include "crt/stdio.h"
#include "crt/sys/stat.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

// Checks the C runtime's streams and low-level handles against the bytes on the DOS disk. In text
// mode a newline is stored as CR LF and Ctrl-Z ends the input, while binary mode passes bytes
// through unchanged. Return values therefore follow the caller's characters, whereas positions and
// file lengths follow the disk, and the tests pin down both sides. Files are closed before
// ReadDosFile looks at them, so buffered output has been written.
TEST(Stdio, TextModeWritesCrLf) {
    struct Case {
        const char* mode;
        std::string text;
        std::string onDisk;
    } cases[] = {
        {"w", "a\nb\n", "a\r\nb\r\n"},
        {"wt", "a\nb", "a\r\nb"},
        {"wb", "a\nb\n", "a\nb\n"},
        {"w+b", "a\r\n", "a\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TempMachine m(TempMachine::Layout::Drives);
        crt::FILE* f = crt::fopen("C:\\OUT.TXT", c.mode);
        ASSERT_NE(f, nullptr);
        // The count is of characters handed in, not bytes stored: "a\nb\n" returns 4 although 6
        // bytes reach the disk in text mode.
        EXPECT_EQ(crt::fwrite(c.text.data(), 1, c.text.size(), f), c.text.size());
        crt::fclose(f);
        EXPECT_EQ(m.ReadDosFile("C:\\OUT.TXT"), c.onDisk);
    }
}

TEST(Stdio, TextModeReadsLfAndStopsAtCtrlZ) {
    struct Case {
        const char* mode;
        std::string onDisk;
        std::string read;
    } cases[] = {
        {"r", "a\r\nb\r\n", "a\nb\n"},
        {"r", "a\rb\n\r", "a\rb\n\r"},    // a lone CR stays
        {"r", "one\r\n\x1Atwo", "one\n"}, // Ctrl-Z ends the text
        {"r", "\x1A", ""},
        {"rb",
         "a\r\n\x1A"
         "b",
         "a\r\n\x1A"
         "b"},
        {"r+b", "x\r\n", "x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk);
        TempMachine m(TempMachine::Layout::Drives);
        ASSERT_TRUE(m.WriteDosFile("C:\\IN.TXT", c.onDisk));
        crt::FILE* f = crt::fopen("c:\\in.txt", c.mode);
        ASSERT_NE(f, nullptr);
        char buffer[64];
        // The buffer is larger than any row's file, so one read runs into the end and sets the
        // end-of-file flag.
        size_t n = crt::fread(buffer, 1, sizeof buffer, f);
        EXPECT_EQ(std::string(buffer, n), c.read);
        // In the Ctrl-Z rows read as text the flag is set although bytes still follow on disk, and
        // the getc below must not step past the mark.
        EXPECT_TRUE(crt::feof(f));
        EXPECT_EQ(crt::getc(f), EOF);
        crt::fclose(f);
    }
}

TEST(Stdio, LinesPositionsAndAppend) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\L.TXT", "first\r\nsecond line\r\n\x1A"));
    crt::FILE* f = crt::fopen("C:\\L.TXT", "r");
    ASSERT_NE(f, nullptr);
    // Eight bytes hold seven characters and the NUL, so "second line" has to come in two pieces.
    char line[8];
    EXPECT_STREQ(crt::fgets(line, sizeof line, f), "first\n");
    EXPECT_EQ(crt::ftell(f), 7); // the file's own offset, past the CR LF
    EXPECT_STREQ(crt::fgets(line, sizeof line, f), "second ");
    EXPECT_STREQ(crt::fgets(line, sizeof line, f), "line\n");
    // Only the Ctrl-Z is left, which counts as the end, so no character is read and the result is
    // null.
    EXPECT_EQ(crt::fgets(line, sizeof line, f), nullptr);
    EXPECT_TRUE(crt::feof(f));
    crt::rewind(f);
    EXPECT_FALSE(crt::feof(f));
    EXPECT_EQ(crt::getc(f), 'f');
    // The offset counts from the physical end, Ctrl-Z included: 21 bytes less 3 is 18, the CR of
    // the last line.
    EXPECT_EQ(crt::fseek(f, -3, SEEK_END), 0);
    EXPECT_EQ(crt::getc(f), '\n'); // the last CR LF, read as one newline
    crt::fclose(f);

    // A text append drops the Ctrl-Z so the new lines are not hidden behind it.
    f = crt::fopen("C:\\L.TXT", "a");
    ASSERT_NE(f, nullptr);
    EXPECT_GT(crt::fprintf(f, "%s %ld\n", "third", 3L), 0);
    crt::fclose(f);
    EXPECT_EQ(m.ReadDosFile("C:\\L.TXT"), "first\r\nsecond line\r\nthird 3\r\n");

    EXPECT_EQ(crt::fopen("C:\\MISSING.TXT", "r"), nullptr);
    EXPECT_EQ(crt::fopen("C:\\NO\\DIR.TXT", "w"), nullptr);
    // A mode that does not start with r, w or a is refused, even though the file exists.
    EXPECT_EQ(crt::fopen("C:\\L.TXT", "x"), nullptr);
}

TEST(Stdio, RenameRemoveStat) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\A.TXT", "aaa"));
    ASSERT_TRUE(m.WriteDosFile("C:\\B.TXT", "b"));
    EXPECT_EQ(crt::rename("C:\\A.TXT", "C:\\B.TXT"), -1); // DOS never renames onto a file
    EXPECT_EQ(m.ReadDosFile("C:\\B.TXT"), "b");
    // Works only because the refused rename above left A.TXT in place.
    EXPECT_EQ(crt::rename("c:\\a.txt", "C:\\C.TXT"), 0);
    EXPECT_EQ(m.ReadDosFile("C:\\C.TXT"), "aaa");

    struct crt::stat st;
    ASSERT_EQ(crt::stat("C:\\C.TXT", &st), 0);
    EXPECT_EQ(st.st_size, 3);
    EXPECT_EQ(st.st_mode & _S_IFMT, _S_IFREG);
    EXPECT_EQ(st.st_dev, 2); // C:
    ASSERT_EQ(crt::stat("C:\\", &st), 0);
    EXPECT_EQ(st.st_mode & _S_IFMT, _S_IFDIR);

    EXPECT_EQ(crt::remove("C:\\C.TXT"), 0);
    EXPECT_EQ(crt::remove("C:\\C.TXT"), -1);
    EXPECT_EQ(crt::stat("C:\\C.TXT", &st), -1);
    // Mode 0 asks only whether the file exists.
    EXPECT_EQ(crt::_access("C:\\B.TXT", 0), 0);
    EXPECT_EQ(crt::_access("C:\\C.TXT", 0), -1);
}

TEST(Stdio, LowLevelTextAndBinary) {
    TempMachine m(TempMachine::Layout::Drives);
    int h = crt::_open("C:\\T.TXT", _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, 0);
    // DOS gives handles 0 to 4 to the standard devices, so a file's handle starts at 5.
    ASSERT_GE(h, 5);
    EXPECT_EQ(crt::_write(h, "x\ny\n", 4), 4);
    EXPECT_EQ(crt::_close(h), 0);
    EXPECT_EQ(crt::_close(h), -1);
    EXPECT_EQ(m.ReadDosFile("C:\\T.TXT"), "x\r\ny\r\n");

    h = crt::_open("C:\\T.TXT", _O_RDONLY | _O_TEXT);
    char buffer[16];
    EXPECT_EQ(crt::_read(h, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "x\ny\n");
    // The length is that on disk, 6 bytes, though the text read above delivered 4 characters.
    EXPECT_EQ(crt::_filelength(h), 6);
    EXPECT_EQ(crt::_eof(h), 1);
    crt::_close(h);

    h = crt::_open("C:\\T.TXT", _O_RDWR | _O_BINARY);
    EXPECT_EQ(crt::_read(h, buffer, sizeof buffer), 6);
    // Cuts the file to "x\r" while the position is still at 6; the seek to the end must then
    // report the new length.
    EXPECT_EQ(crt::_chsize(h, 2), 0);
    EXPECT_EQ(crt::_lseek(h, 0, SEEK_END), 2);
    crt::_close(h);
    // Without _O_CREAT a missing file is an error and is not created.
    EXPECT_EQ(crt::_open("C:\\NONE.TXT", _O_RDONLY), -1);
}
