// The kernel's shortcuts give what the long way gives: emptied files, resolved paths, profiles
// read again when another program changes them.
#include "temp_machine.h"

#include "crt/io.h"
#include "crt/stdio.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>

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
