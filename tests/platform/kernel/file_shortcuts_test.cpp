// The kernel's shortcuts give what the long way gives: emptied files, resolved paths, profiles
// read again when another program changes them.
#include "temp_machine.h"

#include "crt/io.h"
#include "crt/stdio.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks file operations against what the host file system shows before and after: sizes, time
// stamps, links, modes and the exact spelling of names. Tests prepare awkward states directly on
// the host, such as names differing only in case, dangling links or backdated files, because the
// DOS calls would not produce them. They then go through the crt or KERNEL calls and look at the
// host again. Several tables run in order on one machine, so earlier rows set the scene for later
// ones.
int64_t HostModified(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 ? int64_t(st.st_mtime) : -1;
}

// Sets the access and modification times alike. It returns void because a gtest ASSERT can only be
// used in such a function.
void SetHostModified(const std::string& host, time_t when) {
    struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
}

} // namespace

TEST(FileShortcuts, OpeningToWriteEmptiesTheFileAndStampsIt) {
    struct Case {
        const char* what;
        std::function<bool()> open; // opens C:\F.TXT to write and closes it again
    } cases[] = {
        {"fopen w",
         [] {
             crt::FILE* f = crt::fopen("C:\\F.TXT", "w");
             return f && crt::fclose(f) == 0;
         }},
        {"fopen w+b",
         [] {
             crt::FILE* f = crt::fopen("C:\\f.txt", "w+b");
             return f && crt::fclose(f) == 0;
         }},
        {"_lcreat", [] { return _lclose(_lcreat("C:\\F.TXT", 0)) == 0; }},
        {"OpenFile OF_CREATE",
         [] {
             OFSTRUCT of;
             return _lclose(OpenFile("C:\\F.TXT", &of, OF_CREATE)) == 0;
         }},
        {"_open _O_TRUNC",
         [] { return crt::_close(crt::_open("C:\\F.TXT", _O_WRONLY | _O_TRUNC, 0)) == 0; }},
    };
    for (const Case& c : cases) {
        // An already empty file has nothing to cut, so there only the new time stamp shows that
        // the open counted as a write.
        for (const char* before : {"old text", ""}) {
            SCOPED_TRACE(std::string(c.what) + (*before ? ", full file" : ", empty file"));
            TempMachine m(TempMachine::Layout::Drives);
            ASSERT_TRUE(m.WriteDosFile("C:\\F.TXT", before));
            std::string host = m.HostPath("C:\\F.TXT");
            // Backdating by years makes a fresh stamp greater however coarse the host's clock is.
            SetHostModified(host, 946684800); // 2000-01-01
            ASSERT_TRUE(c.open());
            EXPECT_EQ(m.ReadDosFile("C:\\F.TXT"), "");
            EXPECT_GT(HostModified(host), 946684800);
        }
    }
}

TEST(FileShortcuts, PathsResolveAsMatchingEachComponentWould) {
    TempMachine m(TempMachine::Layout::Drives);
    const std::string c = m.Home() + "/dosdevices/c:";
    ASSERT_TRUE(m.WriteDosFile("C:\\D\\a.txt", "lower"));
    // Written on the host because a DOS open of A.TXT would match the a.txt made above and leave
    // only one file.
    ASSERT_EQ(std::ofstream(c + "/D/A.TXT").put('U').good(), true);
    ASSERT_TRUE(m.WriteDosFile("C:\\D\\Long Name B.txt", ""));
    ASSERT_EQ(symlink("nowhere", (c + "/D/Long Name A.txt").c_str()), 0);
    // A dangling link is not matched ignoring case: DEAD.TXT below resolves to the caller's
    // spelling, as a new file would, and not to dead.txt.
    ASSERT_EQ(symlink("nowhere", (c + "/D/dead.txt").c_str()), 0);
    ASSERT_TRUE(m.WriteDosFile("C:\\NX\\File", ""));
    // Mode 0600 allows the names to be listed but not the entries to be reached. An ordinary user
    // therefore gets the caller's spelling, /NX/FILE, while root gets the stored /NX/File.
    ASSERT_EQ(chmod((c + "/NX").c_str(), 0600), 0); // listed, not searchable
    const bool root = geteuid() == 0;               // root searches it all the same
    struct Case {
        const char* dos;
        std::string host; // empty: no such drive
    } cases[] = {
        {"C:\\", c},
        {"C:\\D\\A.TXT", c + "/D/A.TXT"},
        {"C:\\D\\a.txt", c + "/D/a.txt"},
        {"C:\\D\\A.txt", c + "/D/A.TXT"}, // the first in host order of those equal ignoring case
        {"c:\\d\\LONGNA~1.TXT", c + "/D/Long Name B.txt"}, // the dangling link takes no alias
        {"C:\\D\\Long Name A.txt", c + "/D/Long Name A.txt"},
        {"C:\\D\\DEAD.TXT", c + "/D/DEAD.TXT"},
        {"C:\\D\\NEW.TXT", c + "/D/NEW.TXT"},
        {"C:\\d\\New\\Deeper.txt", c + "/D/New/Deeper.txt"},
        {"C:\\D\\A.TXT\\X", c + "/D/A.TXT/X"},
        {"C:\\NX\\FILE", c + (root ? "/NX/File" : "/NX/FILE")},
        {"Q:\\X.TXT", ""},
        {"Q:\\", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dos);
        std::string host;
        EXPECT_EQ(tq::HostPathOf(k.dos, &host), !k.host.empty());
        if (!k.host.empty()) {
            EXPECT_EQ(host, k.host);
        }
    }
    // Gives the folder its search permission back so that its contents can be reached again.
    chmod((c + "/NX").c_str(), 0755);
}

TEST(FileShortcuts, UnlinkRemovesFilesAndLinksOnly) {
    TempMachine m(TempMachine::Layout::Drives);
    const std::string c = m.Home() + "/dosdevices/c:";
    ASSERT_TRUE(m.WriteDosFile("C:\\GO.TXT", "x"));
    ASSERT_TRUE(m.WriteDosFile("C:\\KEEP.TXT", "x"));
    ASSERT_TRUE(m.WriteDosFile("C:\\DIR\\F.TXT", "x"));
    // On the host, deleting depends on the folder's mode and not the file's, so the refusal
    // expected for KEEP.TXT has to come from a check of the file's own mode.
    ASSERT_EQ(chmod((c + "/KEEP.TXT").c_str(), 0444), 0);
    ASSERT_EQ(symlink("KEEP.TXT", (c + "/link.txt").c_str()), 0);
    struct Case {
        const char* dos;
        int result;
        bool gone;
    } cases[] = {
        {"C:\\go.txt", 0, true}, {"C:\\GO.TXT", -1, true},  {"C:\\KEEP.TXT", -1, false},
        {"C:\\DIR", -1, false},  {"C:\\LINK.TXT", 0, true}, {"Q:\\GO.TXT", -1, true},
    };
    // The rows share one machine and their order matters: the first removes GO.TXT, so the second
    // fails on the same name. LINK.TXT goes although it leads to the read-only KEEP.TXT, which
    // must survive with its text.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dos);
        EXPECT_EQ(crt::_unlink(k.dos), k.result);
        EXPECT_EQ(!m.DosFileExists(k.dos), k.gone);
    }
    EXPECT_EQ(m.ReadDosFile("C:\\KEEP.TXT"), "x");
    ASSERT_TRUE(m.WriteDosFile("C:\\GO.TXT", "x"));
    EXPECT_EQ(crt::unlink("C:\\GO.TXT"), 0);
    EXPECT_EQ(crt::remove("C:\\DIR\\F.TXT"), 0);
    EXPECT_FALSE(m.DosFileExists("C:\\DIR\\F.TXT"));
}

TEST(FileShortcuts, TempFileNamesPassOverNamesTakenInAnyCase) {
    TempMachine m;
    // Must come before start is computed. The test predicts the file numbers from the tick count
    // plus the process id, which holds only if GetTempFileName sees the same tick count.
    tq::SetClock(tq::ClockTime{});
    UINT start = (tq::TickCount() + static_cast<UINT>(getpid())) & 0xFFFF;
    // Gives the i-th candidate, wrapped to 16 bits. With start 0xFFFF, index 0 gives 0xFFFF and
    // index 1 wraps to 0, which becomes 1.
    auto number = [&](UINT i) {
        UINT n = (start + i) & 0xFFFF;
        return n == 0 ? 1u : n; // 0 is never used
    };
    auto file = [](const char* prefix, UINT n) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%04X.TMP", prefix, n);
        return std::string(name);
    };
    const std::string tmp = m.Home() + "/tmp/";
    const std::string upper = file("MFX", number(0));
    std::string lower = upper;
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The first candidate is taken in lower case. A case-sensitive host would accept the
    // upper-case name beside it, so the search has to compare names ignoring case.
    ASSERT_TRUE(std::ofstream(tmp + lower).put('k').good());
    ASSERT_TRUE(std::ofstream(tmp + file("MFX", number(1))).put('r').good());
    // The second candidate is taken by a read-only file, which must be passed over too.
    ASSERT_EQ(chmod((tmp + file("MFX", number(1))).c_str(), 0444), 0);

    char name[144];
    UINT got = GetTempFileName(0, "MFX", 0, name);
    EXPECT_EQ(got, number(2) == number(0) ? number(3) : number(2));
    EXPECT_EQ(std::string(name).substr(std::string(name).rfind('\\') + 1), file("MFX", got));
    EXPECT_EQ(m.ReadDosFile(name), "");
    struct stat st;
    EXPECT_NE(::stat((tmp + upper).c_str(), &st), 0); // no twin of the lower-case file
    std::ifstream kept(tmp + lower);
    EXPECT_EQ(kept.get(), 'k');
    // The clock is shared by the whole process, so later tests need the host's clock back.
    tq::UseHostClock();
}

TEST(FileShortcuts, ProfilesSeeEveryChangeMadeByAnotherProgram) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\P\\X.INI", ""));
    const std::string host = m.HostPath("C:\\P\\X.INI");
    // Rewrites the file in place, so it stays the same host file and only its contents and stamps
    // change.
    auto write = [&](const std::string& text) {
        std::ofstream out(host, std::ios::binary | std::ios::trunc);
        out << text;
    };
    auto read = [](const char* file) {
        char value[32];
        GetPrivateProfileString("S", "K", "none", value, sizeof value, file);
        return std::string(value);
    };
    // Same size, at once after each read: within one clock tick the stamps may not differ.
    for (int i = 0; i < 20; ++i) {
        // One digit keeps the text the same length each time, so the size cannot give the change
        // away. The second read uses another spelling of the path and must see the same value.
        std::string v = std::to_string(i % 10);
        write("[S]\r\nK=" + v + "\r\n");
        ASSERT_EQ(read("C:\\P\\X.INI"), v) << i;
        ASSERT_EQ(read("c:\\p\\x.ini"), v) << i;
    }
    // A file left alone long enough to be kept, then changed, replaced, removed.
    write("[S]\r\nK=old\r\n");
    // Lets the file's stamp grow older than a clock tick, so that a copy kept from the first read
    // could answer the second.
    usleep(20000);
    EXPECT_EQ(read("C:\\P\\X.INI"), "old");
    EXPECT_EQ(read("C:\\P\\X.INI"), "old");
    write("[S]\r\nK=new\r\n");
    EXPECT_EQ(read("C:\\P\\X.INI"), "new");
    usleep(20000);
    EXPECT_EQ(read("C:\\P\\X.INI"), "new");
    struct stat before;
    ASSERT_EQ(::stat(host.c_str(), &before), 0);
    {
        std::ofstream out(host + ".new", std::ios::binary);
        out << "[S]\r\nK=rep\r\n";
    }
    // The replacement has the same length and the same modification time as the file it displaces.
    // Comparing only size and modification time would return "new" here instead of "rep".
    struct timespec same[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (host + ".new").c_str(), same, 0), 0);
    ASSERT_EQ(rename((host + ".new").c_str(), host.c_str()), 0);
    EXPECT_EQ(read("C:\\P\\X.INI"), "rep");
    ASSERT_EQ(unlink(host.c_str()), 0);
    EXPECT_EQ(read("C:\\P\\X.INI"), "none");
    // Our own writes are read back, and another program's write after them.
    EXPECT_TRUE(WritePrivateProfileString("S", "K", "ours", "C:\\P\\X.INI"));
    EXPECT_EQ(read("C:\\P\\X.INI"), "ours");
    // "them" is as long as "ours", so again the size alone may not reveal the change.
    write("[S]\r\nK=them\r\n");
    EXPECT_EQ(read("C:\\P\\X.INI"), "them");
}
