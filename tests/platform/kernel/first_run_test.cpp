// The first-run set-up lays out a machine once and never touches a user's files.
#include "temp_machine.h"

#include "win/kernel.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Setting(const char* file, const char* section, const char* key) {
    char value[256];
    GetPrivateProfileString(section, key, "(absent)", value, sizeof value, file);
    return value;
}

bool IsDirectory(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(FirstRun, LaysOutTheMachine) {
    TempMachine m;
    EXPECT_TRUE(tq::MachineExists());
    char target[256] = {};
    ASSERT_GT(readlink((m.Home() + "/dosdevices/c:").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../drive_c");
    ASSERT_GT(readlink((m.Home() + "/dosdevices/z:").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target, 1), "/");

    for (const char* dir : {"C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM", "C:\\TQORVANE",
                            "C:\\TQORVANE\\DATA", "C:\\TQORVANE\\REPORTS", "C:\\TQORVANE\\HELP",
                            "C:\\TQORVANE\\PRF", "C:\\TQORVANE\\SOFTWARE", "C:\\TQORVANE\\ADVISOR"})
        EXPECT_TRUE(IsDirectory(m.HostPath(dir))) << dir;
    EXPECT_TRUE(IsDirectory(m.Home() + "/tmp"));

    struct Case {
        const char* file;
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"WIN.INI", "windows", "device", "PDF Printer,PDF,FILE:"},
        {"WIN.INI", "windows", "load", ""},
        {"WIN.INI", "devices", "PDF Printer", "PDF,FILE:"},
        {"SYSTEM.INI", "386enh", "MaxPagingFileSize", "4096"},
        {"DOSAPP.INI", "DOS Applications", "x", "(absent)"},
        {"TQORVANE.INI", "Directories", "Program", "C:\\TQORVANE"},
        {"TQORVANE.INI", "Directories", "Reports", "C:\\TQORVANE\\Reports"},
        {"TQORVANE.INI", "Directories", "Help", "C:\\TQORVANE\\Help"},
        {"TQORVANE.INI", "Directories", "PRF", "C:\\TQORVANE\\PRF"},
        {"TQORVANE.INI", "Directories", "Software", "C:\\TQORVANE\\Software"},
        {"TQORVANE.INI", "Directories", "Data", "C:\\TQORVANE\\DATA"},
        {"TQORVANE.INI", "Directories", "Setup Advisor", "C:\\TQORVANE\\Advisor"},
        {"TQORVANE.INI", "Directories", "PIF Files", "C:\\WINDOWS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Setting(c.file, c.section, c.key), c.want) << c.file << " " << c.key;
    EXPECT_TRUE(m.DosFileExists("C:\\WINDOWS\\DOSAPP.INI"));
    EXPECT_FALSE(m.SetupLog().items.empty());
}

TEST(FirstRun, SecondRunChangesNothingAndKeepsUserFiles) {
    TempMachine m;
    ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\WIN.INI", "[windows]\r\nload=mine.exe\r\n"));
    std::filesystem::remove(m.HostPath("C:\\TQORVANE\\PRF"));
    tq::SetupLog second = tq::RunFirstRunSetup();
    ASSERT_EQ(second.items.size(), 1u); // only what was missing comes back
    EXPECT_EQ(second.items[0].where, "C:\\TQORVANE\\PRF");
    EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\WIN.INI"), "[windows]\r\nload=mine.exe\r\n");
    EXPECT_TRUE(tq::RunFirstRunSetup().items.empty());
}

TEST(FirstRun, CopiesSampleDataAndRunsRegisteredSteps) {
    std::string samples = testing::TempDir() + "tq-samples-" + std::to_string(getpid());
    std::filesystem::create_directories(samples);
    std::ofstream(samples + "/one.tqd") << "ONE";
    std::ofstream(samples + "/TWO.TQD") << "TWO";
    std::ofstream(samples + "/notes.txt") << "no";
    setenv("TQ_SAMPLES_DIR", samples.c_str(), 1);
    int calls = 0;
    tq::RegisterSetupStep("test step", [&](tq::SetupLog& log) {
        ++calls;
        tq::SetupFile("C:\\TQORVANE\\STEP.TXT", "step", log);
    });
    {
        TempMachine m;
        EXPECT_EQ(m.ReadDosFile("C:\\TQORVANE\\DATA\\ONE.TQD"), "ONE");
        EXPECT_EQ(m.ReadDosFile("C:\\TQORVANE\\DATA\\TWO.TQD"), "TWO");
        EXPECT_FALSE(m.DosFileExists("C:\\TQORVANE\\DATA\\NOTES.TXT"));
        EXPECT_EQ(m.ReadDosFile("C:\\TQORVANE\\STEP.TXT"), "step");
        EXPECT_EQ(calls, 1);

        // A user's own copy of a sample stays.
        ASSERT_TRUE(m.WriteDosFile("C:\\TQORVANE\\DATA\\ONE.TQD", "MINE"));
        tq::RunFirstRunSetup();
        EXPECT_EQ(m.ReadDosFile("C:\\TQORVANE\\DATA\\ONE.TQD"), "MINE");
    }
    tq::RegisterSetupStep("test step", nullptr); // an empty step is skipped
    unsetenv("TQ_SAMPLES_DIR");
    std::filesystem::remove_all(samples);
}
