/*
 * Runs the first-run setup in a fresh temporary home and compares what it leaves on disk with a
 * table of expected values. The INI entries supply the DOS directories, those are turned into host
 * paths, and the PIF files found there are decoded field by field. The home directory has to be
 * set before the setup runs and before a DOS path is looked up. A second run then shows that setup
 * keeps a PIF and a placement that were edited.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tq/dos.h"
#include "tq/kernel.h"
#include "windows.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so the callers' size and
// content checks are what notice a missing file.
std::string ReadDos(const std::string& dosPath) {
    std::ifstream in(tq::HostPathOf(dosPath), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(DosProgramSetup, FirstRunInstallsProgramsPifsAndPlacements) {
    char pattern[] = "/tmp/tqsetup-XXXXXX";
    std::string home = mkdtemp(pattern);
    setenv("TQ_HOME", home.c_str(), 1);
    tq::SetHomeDirectory(home);
    tq::RunFirstRunSetup();

    struct Case {
        const char* pif;
        const char* title;
        const char* program;
        const char* directory;
        const char* rectangle;
    } cases[] = {
        {"tqcolect.pif", "Collect System Data", "TQDATA.EXE", "DATA", " 100 200 579 315"},
        {"tqcom.pif", "Check Serial Ports", "TQCOM.EXE", "Reports", " 100 200 500 340"},
        {"tqlpt.pif", "Check Parallel Ports", "TQLPT.EXE", "Reports", " 100 200 500 340"},
        {"tqhd.pif", "Check Hard Disk", "TQHD.EXE", "Reports", " 100 200 500 340"},
        {"tqfd.pif", "Check Floppy Disk", "TQFD.EXE", "Reports", " 100 200 500 340"},
        {"tqsys.pif", "Check System Board", "TQSYS.EXE", "Reports", " 100 200 500 340"},
        {"tqrun.pif", "Run All Tests", "TQRUN.BAT", "Reports", " 100 200 500 340"},
    };
    char program[256], pifDir[256];
    GetPrivateProfileString("Directories", "Program", "", program, sizeof program, "TQORVANE.INI");
    GetPrivateProfileString("Directories", "PIF Files", "", pifDir, sizeof pifDir, "TQORVANE.INI");
    ASSERT_STRNE(program, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pif);
        std::string pifPath = std::string(pifDir) + "\\" + c.pif;
        std::string bytes = ReadDos(pifPath);
        ASSERT_EQ(bytes.size(), 545u);
        tq::PifRecord pif;
        ASSERT_TRUE(
            tq::DecodePif(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pif));
        tq::PifInfo f = tq::ReadPifFields(pif);
        EXPECT_EQ(f.title, c.title);
        EXPECT_EQ(f.program, std::string(program) + "\\" + c.program);
        EXPECT_EQ(f.startupDirectory, std::string(program) + "\\" + c.directory);
        EXPECT_TRUE(tq::HostPathOf(f.program) != "" &&
                    std::filesystem::exists(tq::HostPathOf(f.program)));
        char entry[128];
        GetPrivateProfileString("DOS Applications", pifPath.c_str(), "", entry, sizeof entry,
                                "DOSAPP.INI");
        // Only the last four numbers are compared. The leading space in the expected text keeps a
        // longer first number such as 1100 from matching 100.
        EXPECT_TRUE(std::string(entry).ends_with(c.rectangle)) << entry;
    }
    // Programs without a PIF, and the program itself for the restart after the memory test.
    EXPECT_EQ(ReadDos(std::string(program) + "\\TQMEM.EXE"), tq::DosProgramMarker("tqmem"));
    EXPECT_EQ(ReadDos(std::string(program) + "\\TQORVANE.EXE"), tq::DosProgramMarker("tqorvane"));

    // A second run leaves a changed PIF and placement alone.
    std::string pifPath = std::string(pifDir) + "\\tqcom.pif";
    // The temporary stream closes at the end of this statement, so the new content is on disk
    // before setup runs again.
    std::ofstream(tq::HostPathOf(pifPath), std::ios::binary) << "changed";
    WritePrivateProfileString("DOS Applications", pifPath.c_str(), "1 2 3 4 5 6", "DOSAPP.INI");
    tq::RunFirstRunSetup();
    EXPECT_EQ(ReadDos(pifPath), "changed");
    char entry[128];
    GetPrivateProfileString("DOS Applications", pifPath.c_str(), "", entry, sizeof entry,
                            "DOSAPP.INI");
    EXPECT_STREQ(entry, "1 2 3 4 5 6");
    std::error_code ignored;
    // The error_code form does not throw, so a failed cleanup cannot fail the test.
    std::filesystem::remove_all(home, ignored);
}
