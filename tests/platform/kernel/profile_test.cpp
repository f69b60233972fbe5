// Profile files as Windows 3.1 reads and writes them.
#include "file_size_limit.h"
#include "temp_machine.h"

#include "win/kernel.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace std::string_literals;

namespace {

// Runs the Windows profile calls on a temporary machine and checks both what they return and the
// exact bytes they leave in the INI file. Table rows each get a fresh TempMachine, so nothing
// written for one row can reach the next. WriteDosFile and ReadDosFile set up and inspect files
// without going through the calls under test, which keeps a reading mistake from hiding a writing
// one. Later tests mix the two directions, change a file between calls, and make a write run out
// of room partway.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    const char* def;
    int size;
    // Rows with a key leave that NUL to the loop, which appends it. Key-list rows spell out both
    // closing NULs and need the s suffix, since a plain literal would end at the first one.
    std::string want; // the buffer up to the length returned, plus the NUL that follows
    // Never counts the final NUL. A key list does count the NUL after each name: "One" and "Two"
    // give 4 + 4 = 8. Cut to a size of 7, the list returns 5, because two bytes are kept for the
    // closing NULs.
    int wantLength;
};

} // namespace

TEST(Profile, GetPrivateProfileString) {
    const std::string dirs = "[Dirs]\r\nReports=C:\\TQ\\REP\r\nHelp=C:\\TQ\\HELP\r\n";
    // In the duplicate-section row B stands only in the second [s], so getting the default back
    // shows that sections of the same name are not merged.
    const ReadCase cases[] = {
        {"case-blind section and key", dirs, "dirs", "REPORTS", "", 128, "C:\\TQ\\REP", 9},
        {"absent key gives the default", dirs, "Dirs", "PRF", "none", 128, "none", 4},
        {"absent section gives the default", dirs, "Other", "Help", "d", 128, "d", 1},
        {"NULL default is empty", dirs, "Dirs", "PRF", nullptr, 128, "", 0},
        {"empty value is present", "[Dirs]\r\nReports=\r\n", "Dirs", "Reports", "x", 128, "", 0},
        {"blanks around the value go", "[Dirs]\r\nReports =  \tabc d  \r\n", "Dirs", "reports", "",
         128, "abc d", 5},
        {"blanks around the names go", "  [ Dirs ]  \r\n  Reports=x\r\n", "Dirs", "Reports", "",
         128, "x", 1},
        {"value truncated to size - 1", "[Dirs]\r\nReports=abcdef\r\n", "Dirs", "Reports", "", 4,
         "abc", 3},
        {"default truncated too", dirs, "Dirs", "None", "abcdef", 3, "ab", 2},
        {"first of duplicate keys", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "", 16, "1", 1},
        {"first of duplicate sections", "[S]\r\nA=1\r\n[s]\r\nA=2\r\nB=3\r\n", "S", "B", "no", 16,
         "no", 2},
        {"comment is not a key", "[S]\r\n;K=1\r\nK=2\r\n", "S", ";K", "no", 16, "no", 2},
        {"line without = is not a key", "[S]\r\nK\r\n", "S", "K", "no", 16, "no", 2},
        {"keys before any section are not read", "K=1\r\n[S]\r\n", "S", "K", "no", 16, "no", 2},
        {"LF line ends read too", "[S]\nK=v\n", "S", "K", "", 16, "v", 1},
        {"last line without line end", "[S]\r\nK=v", "S", "K", "", 16, "v", 1},
        {"quotes stay", "[S]\r\nK=\"a b\"\r\n", "S", "K", "", 16, "\"a b\"", 5},
        {"section ends at the next one", "[A]\r\n[B]\r\nK=1\r\n", "A", "K", "no", 16, "no", 2},
        {"NULL key lists the keys", "[S]\r\nOne=1\r\n;c\r\nTwo=2\r\nONE=3\r\n", "S", nullptr, "",
         64, "One\0Two\0\0"s, 8},
        {"key list cut to size - 2", "[S]\r\nOne=1\r\nTwo=2\r\n", "S", nullptr, "", 7,
         "One\0T\0\0"s, 5},
        {"key list of an empty section", "[S]\r\n", "S", nullptr, "", 16, "\0\0"s, 0},
        {"file missing gives the default", "", "S", "K", "def", 16, "def", 3},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempMachine m(TempMachine::Layout::Drives);
        // An empty string means no file at all, so the last row meets a missing T.INI and not an
        // empty one.
        if (!c.file.empty()) {
            ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\T.INI", c.file));
        }
        char buffer[128];
        // The filler makes a missing terminator show; leftover zero bytes could otherwise pass for
        // one.
        std::memset(buffer, '#', sizeof buffer);
        // The bare name is looked up in the Windows directory, where the row's file was put. The
        // call gets the row's size, which must stay within the 128 bytes of the buffer.
        int n = GetPrivateProfileString(c.section, c.key, c.def, buffer, c.size, "T.INI");
        EXPECT_EQ(n, c.wantLength);
        // With a key, the compared length follows the returned one. A key list is compared over
        // its full expected size, since its return value leaves out closing NULs: 8 returned, 9
        // compared.
        size_t shown = c.key ? static_cast<size_t>(n) + 1 : c.want.size();
        EXPECT_EQ(std::string(buffer, shown), c.key ? c.want + '\0' : c.want);
    }
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so " 17 K"
// gives 17. A present value without digits gives 0; the default of 99 is only for an absent key.
// The result is unsigned, so -3 comes back wrapped.
TEST(Profile, GetPrivateProfileInt) {
    struct Case {
        const char* value; // nullptr: no key
        UINT want;
    } cases[] = {{"42", 42}, {" 17 K", 17}, {"abc", 0},
                 {"", 0},    {nullptr, 99}, {"-3", static_cast<UINT>(-3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        TempMachine m(TempMachine::Layout::Drives);
        std::string file = "[S]\r\n";
        // An empty value still writes "N=", which is a different case from writing no line.
        if (c.value) file += "N="s + c.value + "\r\n";
        ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\T.INI", file));
        EXPECT_EQ(GetPrivateProfileInt("s", "n", 99, "T.INI"), c.want);
    }
}

TEST(Profile, WritePrivateProfileString) {
    struct Case {
        const char* what;
        std::string before; // empty: no file
        const char* section;
        const char* key;
        const char* value;
        // The whole file is compared, so lines the call must leave alone are checked too. In the
        // row that adds C=3, the new line lands after ;note but before the blank line that parts
        // [S] from [T].
        std::string after;
    } cases[] = {
        {"creates the file and section", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
        {"replaces the first key, keeping its spelling", "[S]\r\nKey=1\r\nkey=2\r\n", "s", "KEY",
         "3", "[S]\r\nKey=3\r\nkey=2\r\n"},
        {"adds after the section's last line", "[S]\r\nA=1\r\n;note\r\n\r\n[T]\r\nB=2\r\n", "S",
         "C", "3", "[S]\r\nA=1\r\n;note\r\nC=3\r\n\r\n[T]\r\nB=2\r\n"},
        {"new section at the end after a blank line", "[S]\r\nA=1", "T", "B", "2",
         "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        {"NULL value deletes the key", "[S]\r\nA=1\r\nB=2\r\n", "S", "a", nullptr,
         "[S]\r\nB=2\r\n"},
        {"NULL key deletes the section", "[S]\r\nA=1\r\n;c\r\n[T]\r\nB=2\r\n", "s", nullptr,
         nullptr, "[T]\r\nB=2\r\n"},
        {"comments and other lines stay, LF becomes CR LF", "; top\n[S]\nodd line\nA=1\n", "S", "A",
         "2", "; top\r\n[S]\r\nodd line\r\nA=2\r\n"},
        {"empty value written", "[S]\r\nA=1\r\n", "S", "A", "", "[S]\r\nA=\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempMachine m(TempMachine::Layout::Drives);
        ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\README", "")); // the Windows directory exists
        if (!c.before.empty()) {
            ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\T.INI", c.before));
        }
        // The lower-case name must reach the same file that the setup calls T.INI.
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "t.ini"));
        EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\T.INI"), c.after);
    }
}

TEST(Profile, WritesAreSeenAtOnceAndPathsAreDos) {
    TempMachine m;
    // The folder has to exist already: a profile write creates the file but no directories, as the
    // C:\NO\SUCH check below shows.
    ASSERT_TRUE(WritePrivateProfileString("System", "Restart", "TRUE", "C:\\TQORVANE\\OWN.INI"));
    EXPECT_EQ(m.ReadDosFile("C:\\TQORVANE\\OWN.INI"), "[System]\r\nRestart=TRUE\r\n");
    // Changes the file behind the profile calls; a copy kept from the write above would still say
    // TRUE.
    ASSERT_TRUE(m.WriteDosFile("C:\\TQORVANE\\OWN.INI", "[System]\r\nRestart=FALSE\r\n"));
    char value[16];
    GetPrivateProfileString("System", "Restart", "", value, sizeof value, "C:\\TQORVANE\\OWN.INI");
    EXPECT_STREQ(value, "FALSE"); // nothing cached

    // No file is named here because this pair works on WIN.INI in the Windows directory, which is
    // why the private read by full path finds the same entry.
    EXPECT_TRUE(WriteProfileString("windows", "load", "C:\\X.EXE"));
    GetProfileString("Windows", "LOAD", "", value, sizeof value);
    EXPECT_STREQ(value, "C:\\X.EXE");
    GetPrivateProfileString("windows", "load", "", value, sizeof value, "C:\\WINDOWS\\WIN.INI");
    EXPECT_STREQ(value, "C:\\X.EXE");

    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", "C:\\NO\\SUCH\\DIR.INI"));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", "Q:\\X.INI"));
}

// Names of files in a host folder, dot-files too.
static std::vector<std::string> HostNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, so two listings can be compared only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Profile, FailedWriteLeavesTheFileWhole) {
    TempMachine m(TempMachine::Layout::Drives);
    std::string before;
    // The twelve sections come to 699 bytes, so the limit below is 233 while the new file needs
    // 711. The write therefore fails partway, when a file rewritten in place would already have
    // lost its old text.
    for (int i = 1; i <= 12; ++i)
        before += "[Section" + std::to_string(i) + "]\r\nKey=" + std::string(40, 'a' + i) + "\r\n";
    ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\T.INI", before));
    std::string folder = m.HostPath("C:\\WINDOWS");
    // Taken before the write, so a temporary file left behind would show as an extra name.
    std::vector<std::string> names = HostNames(folder);
    // A disk that takes fewer bytes than the new file needs.
    int status = RunWithFileSizeLimit(before.size() / 3, [] {
        // Success maps to 1 and failure to 0, so the expected status of 0 means the call returned
        // FALSE.
        return WritePrivateProfileString("Section12", "More", "value", "T.INI") ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "the write must report its failure";
    EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\T.INI"), before);
    EXPECT_EQ(HostNames(folder), names) << "nothing left beside it";

    // Without the limit the same write lands, and the file keeps its permissions.
    std::string host = m.HostPath("C:\\WINDOWS\\T.INI");
    // 0640 is neither the 0644 a new file usually gets nor the 0600 of mkstemp, so a replacement
    // that did not take over the old mode would be noticed.
    ASSERT_EQ(chmod(host.c_str(), 0640), 0);
    EXPECT_TRUE(WritePrivateProfileString("Section12", "More", "value", "T.INI"));
    // Section12 is the last section, so its new key is simply the end of the file.
    EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\T.INI"), before + "More=value\r\n");
    struct stat st;
    ASSERT_EQ(stat(host.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(HostNames(folder), names);
}

TEST(Profile, CallersNamesAreTrimmed) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\T.INI", "[Dirs]\r\nReports=C:\\REP\r\n"));
    char value[32];
    EXPECT_EQ(GetPrivateProfileString("  Dirs\t", " Reports  ", "", value, sizeof value, "T.INI"),
              6);
    EXPECT_STREQ(value, "C:\\REP");
    // The second pass must find the key the first one wrote. If the blanks were kept in the
    // comparison, nothing would match and Help would appear twice.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(WritePrivateProfileString(" Dirs ", " Help ", "C:\\HELP", "T.INI"));
    // Trimming also applies to names that are written for the first time: the file gets [New] and
    // Key without the blanks or the tab.
    EXPECT_TRUE(WritePrivateProfileString(" New ", "\tKey ", "v", "T.INI"));
    EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\T.INI"),
              "[Dirs]\r\nReports=C:\\REP\r\nHelp=C:\\HELP\r\n\r\n[New]\r\nKey=v\r\n");
    EXPECT_EQ(GetPrivateProfileString("Dirs", "Help", "", value, sizeof value, "T.INI"), 7);
}
