// KERNEL file handles, OpenFile and temporary file names.
#include "temp_machine.h"

#include "crt/direct.h"
#include "crt/dos.h"
#include "crt/stdio.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Takes KERNEL file handles, OpenFile, temporary names and whole-file replacement through their
// normal and refused cases, confirming results by reading the file back separately. Handles come
// from _lcreat, _lopen or OpenFile and are closed before the contents are checked. OpenFile also
// fills an OFSTRUCT, whose path can feed a later reopen and whose error code explains a failure.
// Refused writes must leave the old contents whole.
TEST(LFile, HandlesReadWriteSeek) {
    TempMachine m(TempMachine::Layout::Drives);
    HFILE h = _lcreat("C:\\DB.DAT", 0);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(_lwrite(h, "abcdef", 6), 6u);
    EXPECT_EQ(_llseek(h, 2, 0), 2);
    // Overwrites in place: "abcdef" with XY at offset 2 becomes "abXYef", still 6 bytes long.
    EXPECT_EQ(_lwrite(h, "XY", 2), 2u);
    EXPECT_EQ(_llseek(h, 0, 2), 6);
    EXPECT_EQ(_lclose(h), 0);
    EXPECT_EQ(m.ReadDosFile("C:\\DB.DAT"), "abXYef");

    h = _lopen("c:\\db.dat", OF_READ);
    ASSERT_NE(h, HFILE_ERROR);
    char buffer[16];
    EXPECT_EQ(_lread(h, buffer, sizeof buffer), 6u);
    EXPECT_EQ(_lread(h, buffer, sizeof buffer), 0u);
    EXPECT_EQ(_lwrite(h, "z", 1), static_cast<UINT>(HFILE_ERROR)); // opened for reading
    // The reads left the position at 6 and the refused write did not move it, so one step back
    // gives 5.
    EXPECT_EQ(_llseek(h, -1, 1), 5);
    // Only 0, 1 and 2 are valid origins: start, current position and end.
    EXPECT_EQ(_llseek(h, 0, 7), HFILE_ERROR);
    _lclose(h);

    EXPECT_EQ(_lopen("C:\\MISSING.DAT", OF_READ), HFILE_ERROR);
    // h still holds the number of the handle closed above, and both closing and reading through it
    // must fail.
    EXPECT_EQ(_lclose(h), HFILE_ERROR);
    EXPECT_EQ(_lread(h, buffer, 1), static_cast<UINT>(HFILE_ERROR));

    // A write of no bytes cuts the file where the handle stands.
    h = _lopen("C:\\DB.DAT", OF_READWRITE);
    // Position 3 in "abXYef" keeps "abX".
    _llseek(h, 3, 0);
    EXPECT_EQ(_lwrite(h, "", 0), 0u);
    _lclose(h);
    EXPECT_EQ(m.ReadDosFile("C:\\DB.DAT"), "abX");
}

TEST(LFile, OpenFileSearchesForABareName) {
    TempMachine m;
    tq::SetProgramDirectory("C:\\PROG");
    // One file per place of the search; each case removes the winner to uncover the next.
    const char* places[] = {"C:\\WORK\\F.DAT", "C:\\WINDOWS\\F.DAT", "C:\\WINDOWS\\SYSTEM\\F.DAT",
                            "C:\\PROG\\F.DAT"};
    for (const char* p : places)
        ASSERT_TRUE(m.WriteDosFile(p, p));
    // Makes WORK the first place searched for a bare name; the Windows folder, its SYSTEM folder
    // and the program's folder follow in that order.
    ASSERT_EQ(crt::_chdir("C:\\WORK"), 0);
    for (const char* p : places) {
        SCOPED_TRACE(p);
        OFSTRUCT of;
        // OF_EXIST only tests for the file and leaves it closed, so the returned handle is not
        // closed here.
        HFILE h = OpenFile("f.dat", &of, OF_EXIST);
        EXPECT_NE(h, HFILE_ERROR);
        EXPECT_STREQ(of.szPathName, p);
        EXPECT_EQ(of.nErrCode, 0);
        // OF_REOPEN takes the path from of, which is why the name may be null. Deleting that file
        // lets the next round find the next place.
        EXPECT_EQ(OpenFile(nullptr, &of, OF_REOPEN | OF_DELETE), 1);
    }
    OFSTRUCT of;
    EXPECT_EQ(OpenFile("F.DAT", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 2);
}

TEST(LFile, OpenFileModes) {
    TempMachine m;
    OFSTRUCT of;
    ASSERT_EQ(crt::_chdir("C:\\TQORVANE"), 0);
    // OF_PARSE only fills in the full upper-case path; it opens and creates nothing.
    EXPECT_EQ(OpenFile("data\\new.dat", &of, OF_PARSE), 0);
    EXPECT_STREQ(of.szPathName, "C:\\TQORVANE\\DATA\\NEW.DAT");
    EXPECT_EQ(m.DosFileExists("C:\\TQORVANE\\DATA\\NEW.DAT"), false);

    HFILE h = OpenFile("DATA\\NEW.DAT", &of, OF_CREATE | OF_WRITE);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(_lwrite(h, "12", 2), 2u);
    _lclose(h);
    h = OpenFile("C:\\TQORVANE\\DATA\\NEW.DAT", &of, OF_READ);
    ASSERT_NE(h, HFILE_ERROR);
    char b[4] = {};
    EXPECT_EQ(_lread(h, b, 4), 2u);
    _lclose(h);
    EXPECT_NE(OpenFile("C:\\TQORVANE\\DATA\\NEW.DAT", &of, OF_EXIST), HFILE_ERROR);

    EXPECT_EQ(OpenFile("C:\\NOWHERE\\X.DAT", &of, OF_READ), HFILE_ERROR);
    // A missing folder gives 3, where a missing file in the search above gave 2.
    EXPECT_EQ(of.nErrCode, 3);
    EXPECT_EQ(OpenFile("C:\\TQORVANE\\DATA", &of, OF_READ), HFILE_ERROR); // a directory
    EXPECT_EQ(OpenFile("Q:\\X.DAT", &of, OF_EXIST), HFILE_ERROR);
}

TEST(LFile, GetTempFileName) {
    TempMachine m;
    char name[144];
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        UINT unique = GetTempFileName(0, "MFX", 0, name);
        ASSERT_NE(unique, 0u);
        std::string s = name;
        char expected[16];
        std::snprintf(expected, sizeof expected, "MFX%04X.TMP", unique);
        EXPECT_EQ(s.substr(s.rfind('\\') + 1), expected);
        EXPECT_TRUE(m.DosFileExists(s));
        EXPECT_EQ(m.ReadDosFile(s), "");
        // Compares the folders themselves and not their spelling, since the DOS name may reach the
        // same place through a different host path.
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(m.HostPath(s)).parent_path(),
                                                m.Home() + "/tmp"));
        seen.insert(s);
    }
    // With number 0 each call creates its file, so the next call has to choose another name.
    EXPECT_EQ(seen.size(), 3u);

    // A number given names the file only.
    EXPECT_EQ(GetTempFileName(0, "MF", 0x1A2B, name), 0x1A2Bu);
    EXPECT_STREQ(std::strrchr(name, '\\'), "\\MF1A2B.TMP");
    EXPECT_FALSE(m.DosFileExists(name));
    // The prefix is cut to three letters and the number padded to four hex digits: LONGPREFIX and
    // 1 give LON0001.TMP. TF_FORCEDRIVE puts it in the root of C:.
    EXPECT_EQ(GetTempFileName(TF_FORCEDRIVE | 'C', "LONGPREFIX", 1, name), 1u);
    EXPECT_STREQ(name, "C:\\LON0001.TMP");
}

TEST(LFile, ReadOnlyFilesRefuseWritersWhoeverRuns) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\RO.TXT", "keep"));
    // Root is not held back by the host's file modes, so the refusals below must come from looking
    // at the mode itself.
    ASSERT_EQ(chmod(m.HostPath("C:\\RO.TXT").c_str(), 0444), 0);
    OFSTRUCT of;
    EXPECT_EQ(_lopen("C:\\RO.TXT", OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(_lopen("C:\\RO.TXT", OF_READWRITE), HFILE_ERROR);
    EXPECT_EQ(_lcreat("C:\\RO.TXT", 0), HFILE_ERROR);
    EXPECT_EQ(OpenFile("C:\\RO.TXT", &of, OF_CREATE), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 5);
    EXPECT_EQ(OpenFile("C:\\RO.TXT", &of, OF_DELETE), HFILE_ERROR);
    for (const char* mode : {"w", "a", "r+b", "wb"})
        EXPECT_EQ(crt::fopen("C:\\RO.TXT", mode), nullptr) << mode;
    EXPECT_EQ(crt::remove("C:\\RO.TXT"), -1);
    // Shows that no refused call emptied the file before failing.
    EXPECT_EQ(m.ReadDosFile("C:\\RO.TXT"), "keep");

    HFILE h = _lopen("C:\\RO.TXT", OF_READ);
    EXPECT_NE(h, HFILE_ERROR);
    _lclose(h);
    EXPECT_NE(OpenFile("C:\\RO.TXT", &of, OF_EXIST), HFILE_ERROR);
    crt::FILE* f = crt::fopen("C:\\RO.TXT", "r");
    EXPECT_NE(f, nullptr);
    crt::fclose(f);
}

TEST(WholeFile, ReplacesOnlyWhatItMay) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\DIR\\REAL.TXT", "old"));
    // Receives host errno values such as EACCES and ENOENT, not the DOS codes found in nErrCode.
    int error = 0;
    EXPECT_TRUE(tq::WriteWholeFile("c:\\dir\\real.txt", "new bytes", &error));
    EXPECT_EQ(m.ReadDosFile("C:\\DIR\\REAL.TXT"), "new bytes");

    // Through a link the file it leads to is rewritten, and the link stays.
    std::string link = m.HostPath("C:\\DIR") + "/LINK.TXT";
    ASSERT_EQ(symlink("REAL.TXT", link.c_str()), 0);
    EXPECT_TRUE(tq::WriteWholeFile("C:\\DIR\\LINK.TXT", "linked", &error));
    EXPECT_EQ(m.ReadDosFile("C:\\DIR\\REAL.TXT"), "linked");
    struct stat st;
    // lstat describes the link itself; stat would follow it and report a regular file.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // A read-only file is not replaced, as DOS writes none.
    ASSERT_EQ(chmod(m.HostPath("C:\\DIR\\REAL.TXT").c_str(), 0444), 0);
    EXPECT_FALSE(tq::WriteWholeFile("C:\\DIR\\REAL.TXT", "x", &error));
    EXPECT_EQ(error, EACCES);
    EXPECT_EQ(m.ReadDosFile("C:\\DIR\\REAL.TXT"), "linked");

    // A writer dropped before its commit leaves the old file and nothing beside it.
    {
        tq::WholeFileWriter writer("C:\\DIR\\NEW.TXT");
        // The handle can be written to at once, yet the name NEW.TXT may appear only after a
        // commit, which this block never makes.
        ASSERT_GE(writer.Handle(), 0);
        EXPECT_EQ(_lwrite(writer.Handle(), "abc", 3), 3u);
    }
    EXPECT_FALSE(m.DosFileExists("C:\\DIR\\NEW.TXT"));
    // The two entries are REAL.TXT and LINK.TXT; a leftover temporary file would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m.HostPath("C:\\DIR")),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_FALSE(tq::WriteWholeFile("C:\\NO\\SUCH\\X.TXT", "x", &error));
    EXPECT_EQ(error, ENOENT);
}
