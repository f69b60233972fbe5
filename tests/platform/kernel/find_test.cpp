// Find-first/next: DOS wildcards, attributes, 8.3 names and the order of results.
#include "temp_machine.h"

#include "crt/dos.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string FindAll(const char* pattern, unsigned attributes = _A_NORMAL) {
    crt::find_t f;
    std::string names;
    for (unsigned r = crt::_dos_findfirst(pattern, attributes, &f); r == 0;
         r = crt::_dos_findnext(&f)) {
        if (!names.empty()) names += ' ';
        names += f.name;
    }
    return names;
}

} // namespace

TEST(Find, DosWildcards) {
    TempMachine m(TempMachine::Layout::Drives);
    for (const char* name :
         {"A", "AB", "ABC", "AB.T", "AB.TQD", "B.TQD", "NOEXT", "zed.tqd", "ab.tq"})
        ASSERT_TRUE(m.WriteDosFile(std::string("C:\\F\\") + name, "x"));
    struct Case {
        const char* pattern;
        const char* want;
    } cases[] = {
        {"C:\\F\\*.*", "A AB AB.T AB.TQ AB.TQD ABC B.TQD NOEXT ZED.TQD"},
        {"C:\\F\\*.TQD", "AB.TQD B.TQD ZED.TQD"},
        {"c:\\f\\*.tqd", "AB.TQD B.TQD ZED.TQD"},
        {"C:\\F\\A?", "A AB"}, // '?' matches nothing at the end
        {"C:\\F\\A?.*", "A AB AB.T AB.TQ AB.TQD"},
        {"C:\\F\\AB.T?", "AB.T AB.TQ"}, // and nothing at the end of the extension
        {"C:\\F\\*", "A AB ABC NOEXT"}, // no extension given: names without one
        {"C:\\F\\*.", "A AB ABC NOEXT"},
        {"C:\\F\\?B*.TQD", "AB.TQD"},
        {"C:\\F\\ZED.TQD", "ZED.TQD"},
        {"C:\\F\\ABCDEFGHIJ", ""}, // cut to 8 characters: ABCDEFGH
        {"C:\\F\\Q*.*", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FindAll(c.pattern), c.want);
    }
}

TEST(Find, ErrorsAndTheDirectoryEntries) {
    TempMachine m(TempMachine::Layout::Drives);
    ASSERT_TRUE(m.WriteDosFile("C:\\D\\SUB\\F.TXT", "12345"));
    crt::find_t f;
    EXPECT_EQ(crt::_dos_findfirst("C:\\D\\*.XYZ", _A_NORMAL, &f), 18u);
    EXPECT_EQ(crt::_dos_findfirst("C:\\NONE\\*.*", _A_NORMAL, &f), 3u);
    EXPECT_EQ(crt::_dos_findfirst("Q:\\*.*", _A_NORMAL, &f), 3u);
    EXPECT_EQ(crt::_dos_findnext(&f), 18u);

    EXPECT_EQ(FindAll("C:\\D\\*.*"), ""); // directories only when asked
    EXPECT_EQ(FindAll("C:\\D\\*.*", _A_SUBDIR), ". .. SUB");
    EXPECT_EQ(FindAll("C:\\*.*", _A_SUBDIR), "D"); // the root has no . and ..

    ASSERT_EQ(crt::_dos_findfirst("C:\\D\\SUB\\F.TXT", _A_NORMAL, &f), 0u);
    EXPECT_EQ(+f.size, 5u); // packed fields are read by value
    EXPECT_EQ(f.attrib & _A_SUBDIR, 0);
    EXPECT_NE(+f.wr_date, 0);
}

TEST(Find, LongAndHiddenHostNamesShowAsDosNames) {
    TempMachine m(TempMachine::Layout::Drives);
    // Made on the host: through DOS, Report.txt and REPORT.TXT would be one file.
    std::filesystem::create_directories(m.Home() + "/drive_c/H");
    for (const char* name : {"a long name.text", "Report.txt", "REPORT.TXT", ".profile", "ok.bat"})
        std::ofstream(m.Home() + "/drive_c/H/" + name) << "x";
    ASSERT_EQ(chmod(m.HostPath("C:\\H\\ok.bat").c_str(), 0444), 0);
    // Host order: ".profile", "REPORT.TXT", "Report.txt", "a long name.text", "ok.bat".
    EXPECT_EQ(FindAll("C:\\H\\*.*"), "ALONGN~1.TEX OK.BAT REPORT.TXT REPORT~1.TXT");
    EXPECT_EQ(FindAll("C:\\H\\*.*", _A_HIDDEN),
              "ALONGN~1.TEX OK.BAT PROFIL~1 REPORT.TXT REPORT~1.TXT");
    crt::find_t f;
    ASSERT_EQ(crt::_dos_findfirst("C:\\H\\OK.BAT", _A_NORMAL, &f), 0u);
    EXPECT_EQ(f.attrib, _A_RDONLY | _A_ARCH);
    // The alias opens the file it names.
    EXPECT_EQ(m.ReadDosFile("C:\\H\\ALONGN~1.TEX"), "x");
    EXPECT_EQ(m.HostPath("C:\\H\\REPORT~1.TXT"), m.Home() + "/dosdevices/c:/H/Report.txt");
}

TEST(Find, NestedSearchesKeepTheirOwnPlace) {
    TempMachine m(TempMachine::Layout::Drives);
    for (const char* name : {"1.A", "2.A", "3.A", "1.B", "2.B"})
        ASSERT_TRUE(m.WriteDosFile(std::string("C:\\N\\") + name, ""));
    crt::find_t a, b;
    std::string seen;
    for (unsigned r = crt::_dos_findfirst("C:\\N\\*.A", 0, &a); r == 0;
         r = crt::_dos_findnext(&a)) {
        seen += a.name;
        for (unsigned s = crt::_dos_findfirst("C:\\N\\*.B", 0, &b); s == 0;
             s = crt::_dos_findnext(&b))
            seen += b.name[0];
        seen += ' ';
    }
    EXPECT_EQ(seen, "1.A12 2.A12 3.A12 ");
}
