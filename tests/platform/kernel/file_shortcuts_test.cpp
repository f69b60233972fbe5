// The kernel's shortcuts give what the long way gives: emptied files, resolved paths, profiles
// read again when another program changes them.
#include "temp_machine.h"

#include "crt/io.h"
#include "crt/stdio.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int64_t HostModified(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 ? int64_t(st.st_mtime) : -1;
}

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
        for (const char* before : {"old text", ""}) {
            SCOPED_TRACE(std::string(c.what) + (*before ? ", full file" : ", empty file"));
            TempMachine m(TempMachine::Layout::Drives);
            ASSERT_TRUE(m.WriteDosFile("C:\\F.TXT", before));
            std::string host = m.HostPath("C:\\F.TXT");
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
    ASSERT_EQ(std::ofstream(c + "/D/A.TXT").put('U').good(), true);
    ASSERT_TRUE(m.WriteDosFile("C:\\D\\Long Name B.txt", ""));
    ASSERT_EQ(symlink("nowhere", (c + "/D/Long Name A.txt").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (c + "/D/dead.txt").c_str()), 0);
    ASSERT_TRUE(m.WriteDosFile("C:\\NX\\File", ""));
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
        if (!k.host.empty()) EXPECT_EQ(host, k.host);
    }
    chmod((c + "/NX").c_str(), 0755);
}
