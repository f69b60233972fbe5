// Drives, DOS paths and current directories.
#include "temp_machine.h"

#include "crt/direct.h"
#include "crt/stdio.h"
#include "tq/kernel.h"

#include <gtest/gtest.h>

// Exercises path resolution, the per-drive current directory, directory creation and removal, and
// conversion between host and DOS paths. Each test builds its own TempMachine with C: and Z:
// present and Q: absent, then compares the strings and return codes that come back. The current
// directory is the state these calls share: _chdir sets it, and relative paths, _getcwd and _rmdir
// all answer from it.
TEST(DosPath, FullPathIsResolvedAsDosDoes) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\TQ\\DATA\\X.TQD", ""));
    // The relative rows depend on this directory. "DATA\X.TQD" and "C:DATA" both start from C:\TQ,
    // while "\WINDOWS" starts from the root. "..\..\..\X" reaches the root after one step up and
    // stays there for the other two.
    ASSERT_EQ(crt::_chdir("C:\\TQ"), 0);
    struct Case {
        const char* path;
        const char* want; // nullptr: refused
    } cases[] = {
        {"C:\\TQ\\DATA\\X.TQD", "C:\\TQ\\DATA\\X.TQD"},
        {"c:/tq/data", "C:\\tq\\data"},
        {"DATA\\X.TQD", "C:\\TQ\\DATA\\X.TQD"},
        {"C:DATA", "C:\\TQ\\DATA"},
        {"\\WINDOWS", "C:\\WINDOWS"},
        {"..\\..\\..\\X", "C:\\X"}, // never above the root
        {"C:\\..", "C:\\"},
        {".\\DATA\\.\\..\\DATA", "C:\\TQ\\DATA"},
        {"C:\\A\\\\B\\", "C:\\A\\B"},
        {"Q:\\X", nullptr}, // no such drive
        {"1:\\X", nullptr},
        {"C:\\A:B", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string full;
        bool ok = tq::FullDosPath(c.path, &full);
        EXPECT_EQ(ok, c.want != nullptr);
        // A refused path promises nothing about full, so the string is compared only when success
        // was both expected and reported.
        if (c.want && ok) {
            EXPECT_EQ(full, c.want);
        }
    }
}

TEST(DosPath, ComponentsMatchIgnoringCaseAndNewFilesKeepTheirCase) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\Mixed\\Data.Txt", "x"));
    EXPECT_EQ(m.HostPath("c:\\MIXED\\DATA.TXT"), m.Home() + "/dosdevices/c:/Mixed/Data.Txt");
    crt::FILE* f = crt::fopen("C:\\mixed\\NewFile.Txt", "wb");
    ASSERT_NE(f, nullptr);
    crt::fclose(f);
    // The existing folder keeps its stored spelling "Mixed" although fopen was given "mixed"; only
    // the new last component takes the caller's letters.
    EXPECT_EQ(m.HostPath("C:\\MIXED\\NEWFILE.TXT"), m.Home() + "/dosdevices/c:/Mixed/NewFile.Txt");
    EXPECT_EQ(crt::fopen("Q:\\X.TXT", "wb"), nullptr);
}

TEST(DosPath, EveryDriveKeepsItsOwnCurrentDirectory) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\ONE\\TWO\\F", ""));
    char buffer[128];
    // Drives are numbered from 1 for A:, so 3 is C:, 17 is Q: and 26 is Z:.
    EXPECT_EQ(crt::_getdrive(), 3);
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "C:\\");
    ASSERT_EQ(crt::_chdir("c:\\one\\two"), 0);
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "C:\\ONE\\TWO");

    // Changing Z:'s directory leaves the current drive and C:'s directory alone.
    ASSERT_EQ(crt::_chdir("Z:\\tmp"), 0);
    EXPECT_EQ(crt::_getdrive(), 3);
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "C:\\ONE\\TWO");
    EXPECT_STREQ(crt::_getdcwd(26, buffer, sizeof buffer), "Z:\\TMP");
    ASSERT_EQ(crt::_chdrive(26), 0);
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "Z:\\TMP");
    EXPECT_EQ(crt::_chdrive(3), 0);
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "C:\\ONE\\TWO");

    EXPECT_EQ(crt::_chdrive(17), -1); // Q: does not exist
    EXPECT_EQ(crt::_getdrive(), 3);
    EXPECT_EQ(crt::_chdir("C:\\ONE\\NOPE"), -1);
    EXPECT_EQ(crt::_chdir("C:\\ONE\\TWO\\F"), -1); // a file is no directory
    EXPECT_EQ(crt::_getcwd(buffer, 5), nullptr);   // too small for "C:\ONE\TWO"
    // None of the refused calls above may disturb the current directory.
    EXPECT_STREQ(crt::_getcwd(buffer, sizeof buffer), "C:\\ONE\\TWO");
}

TEST(DosPath, MkdirAndRmdir) {
    TempMachine m(TempMachine::Layout::Drives);
    EXPECT_EQ(crt::_mkdir("C:\\NEW"), 0);
    EXPECT_EQ(crt::_mkdir("c:\\new"), -1); // exists already
    EXPECT_EQ(crt::_mkdir("C:\\NO\\SUCH"), -1);
    ASSERT_EQ(crt::_chdir("C:\\NEW"), 0);
    EXPECT_EQ(crt::_rmdir("C:\\NEW"), -1); // the current directory stays
    // Once the current directory is the root, the same _rmdir call succeeds.
    ASSERT_EQ(crt::_chdir("\\"), 0);
    EXPECT_EQ(crt::_rmdir("C:\\NEW"), 0);
}

TEST(DosPath, HostPathsMapBackToDosPaths) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\A\\B.TXT", ""));
    std::string dos;
    ASSERT_TRUE(tq::DosPathOf(m.HostPath("C:\\A\\B.TXT"), &dos));
    EXPECT_EQ(dos, "C:\\A\\B.TXT"); // through C:, the closer drive, not Z:
    ASSERT_TRUE(tq::DosPathOf("/", &dos));
    EXPECT_EQ(dos, "Z:\\");
    EXPECT_TRUE(tq::IsDosPath("C:X"));
    EXPECT_TRUE(tq::IsDosPath("a\\b"));
    EXPECT_FALSE(tq::IsDosPath("/tmp/x.tqd"));
    // A host path passes through unchanged; a DOS path is turned into its host path.
    EXPECT_EQ(tq::ToolPath("/tmp/x.tqd"), "/tmp/x.tqd");
    EXPECT_EQ(tq::ToolPath("C:\\A\\B.TXT"), m.HostPath("C:\\A\\B.TXT"));
}
