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

// Runs the first-run set-up in fresh, partly damaged and unusable homes, then checks the folders,
// links and profile settings it leaves and the log it returns. Constructing a plain TempMachine
// already performs one set-up, so a later RunFirstRunSetup on it is a second run. The log keeps
// two lists: items for what was written and failures for what could not be. The home directory,
// the registered steps and the samples variable belong to the whole process, so tests that change
// them put them back.
std::string Setting(const char* file, const char* section, const char* key) {
    char value[256];
    GetPrivateProfileString(section, key, "(absent)", value, sizeof value, file);
    return value;
}

// Follows links, so a link to a folder counts as one; a missing path gives false.
bool IsDirectory(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

TEST(FirstRun, LaysOutTheMachine) {
    TempMachine m;
    EXPECT_TRUE(tq::MachineExists());
    // readlink writes no terminator, so the array starts zeroed and the last byte is held back
    // from it.
    char target[256] = {};
    ASSERT_GT(readlink((m.Home() + "/dosdevices/c:").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../drive_c");
    ASSERT_GT(readlink((m.Home() + "/dosdevices/z:").c_str(), target, sizeof target - 1), 0);
    // The buffer may still hold the tail of the c: target, so only the first character is
    // compared.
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
    // The "(absent)" default tells a missing key from an empty one: "load" must be there with no
    // value, while "x" must not be there at all.
    for (const Case& c : cases)
        EXPECT_EQ(Setting(c.file, c.section, c.key), c.want) << c.file << " " << c.key;
    EXPECT_TRUE(m.DosFileExists("C:\\WINDOWS\\DOSAPP.INI"));
    EXPECT_FALSE(m.SetupLog().items.empty());
}

TEST(FirstRun, SecondRunChangesNothingAndKeepsUserFiles) {
    TempMachine m;
    ASSERT_TRUE(m.WriteDosFile("C:\\WINDOWS\\WIN.INI", "[windows]\r\nload=mine.exe\r\n"));
    // Leaves exactly one thing for the second run to restore, so its log must hold one item.
    std::filesystem::remove(m.HostPath("C:\\TQORVANE\\PRF"));
    tq::SetupLog second = tq::RunFirstRunSetup();
    ASSERT_EQ(second.items.size(), 1u); // only what was missing comes back
    EXPECT_EQ(second.items[0].where, "C:\\TQORVANE\\PRF");
    EXPECT_EQ(m.ReadDosFile("C:\\WINDOWS\\WIN.INI"), "[windows]\r\nload=mine.exe\r\n");
    EXPECT_TRUE(tq::RunFirstRunSetup().items.empty());
}

TEST(FirstRun, CopiesSampleDataAndRunsRegisteredSteps) {
    // The process id in the name keeps test runs going on at the same time apart.
    std::string samples = testing::TempDir() + "tq-samples-" + std::to_string(getpid());
    std::filesystem::create_directories(samples);
    std::ofstream(samples + "/one.tqd") << "ONE";
    std::ofstream(samples + "/TWO.TQD") << "TWO";
    std::ofstream(samples + "/notes.txt") << "no";
    // The variable and the step below must be in place before TempMachine is constructed, because
    // its constructor runs the set-up that uses them.
    setenv("TQ_SAMPLES_DIR", samples.c_str(), 1);
    int calls = 0;
    // The step holds a reference to the local calls, so its name is registered again with an empty
    // step before the test returns.
    tq::RegisterSetupStep("test step", [&](tq::SetupLog& log) {
        ++calls;
        tq::SetupFile("C:\\TQORVANE\\STEP.TXT", "step", log);
    });
    {
        TempMachine m;
        // The samples are matched by extension in either case: one.tqd and TWO.TQD both arrive,
        // while notes.txt is left behind.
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

// A fresh TQ_HOME: its missing parents are made; where it truly cannot be made, the log says what
// failed, where and why, and holds nothing that was not written.
TEST(FirstRun, FreshHomes) {
    std::string base = testing::TempDir() + "tq-fresh-" + std::to_string(getpid());
    std::filesystem::create_directories(base + "/readonly");
    chmod((base + "/readonly").c_str(), 0555);
    std::ofstream(base + "/file") << "a file where a folder should be";
    // Root writes into any folder whatever its mode, but not into /sys.
    std::string readOnly = geteuid() == 0 ? "/sys" : base + "/readonly";
    struct Case {
        std::string home;
        bool laidOut;
        std::string failedAt;    // the host path of the failure
        const char* reasonStart; // the system's words
    } cases[] = {
        {base + "/missing/parents/tqorvane", true, "", ""},
        {base + "/missing/parents/tqorvane/", true, "", ""}, // again, with a trailing slash
        {readOnly + "/tq-home/tqorvane", false, readOnly + "/tq-home", ""},
        {base + "/file/tqorvane", false, base + "/file", "Not a directory"},
    };
    // The rows below point the whole process at other homes, so the old one is kept to be restored
    // after the loop.
    const std::string previous = tq::HomeDirectory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        tq::SetHomeDirectory(c.home);
        // Read before the set-up runs. The first row finds no machine and must log items; the
        // second names the same folder with a trailing slash, finds the machine and must log none.
        bool existed = tq::MachineExists();
        tq::SetupLog log = tq::RunFirstRunSetup();
        EXPECT_EQ(log.Succeeded(), c.laidOut);
        EXPECT_EQ(tq::MachineExists(), c.laidOut);
        if (c.laidOut) {
            EXPECT_TRUE(IsDirectory(tq::HostPathOf("C:\\TQORVANE\\DATA")));
            EXPECT_EQ(Setting("TQORVANE.INI", "Directories", "Program"), "C:\\TQORVANE");
            EXPECT_EQ(log.items.empty(), existed);
            continue;
        }
        EXPECT_TRUE(log.items.empty()); // nothing was written, so nothing is listed
        ASSERT_EQ(log.failures.size(), 1u);
        const tq::SetupLog::Failure& f = log.failures[0];
        // The failure names the first folder that could not be made, not the home asked for. For
        // /tq-home/tqorvane under the read-only folder that is /tq-home; below a plain file it is
        // the file itself.
        EXPECT_EQ(f.where, c.failedAt);
        // rfind at position 0 tests for a prefix. An empty reasonStart accepts whatever the system
        // says, as the words for the read-only row depend on which folder was chosen above.
        EXPECT_EQ(f.reason.rfind(c.reasonStart, 0), 0u) << f.reason;
        EXPECT_EQ(f.Message(), "cannot create the machine folder " + c.failedAt + ": " + f.reason);
        EXPECT_FALSE(std::filesystem::exists(c.home));
    }
    tq::SetHomeDirectory(previous);
    chmod((base + "/readonly").c_str(), 0755);
    std::filesystem::remove_all(base);
}

// A file standing where drive C: or a folder of the machine should be is reported, not listed.
TEST(FirstRun, FileInTheWayOfTheMachine) {
    TempMachine m;
    std::filesystem::remove_all(m.HostPath("C:\\TQORVANE\\PRF"));
    // Takes the place of the folder just removed. The rest of the machine is already laid out, so
    // this is the one thing left to fail.
    std::ofstream(m.Home() + "/drive_c/TQORVANE/PRF") << "in the way";
    tq::SetupLog log = tq::RunFirstRunSetup();
    EXPECT_TRUE(log.items.empty());
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0].Message(),
              "cannot create folder " + m.HostPath("C:\\TQORVANE\\PRF") + ": Not a directory");

    std::string home = testing::TempDir() + "tq-nodrive-" + std::to_string(getpid());
    std::filesystem::create_directories(home);
    // This time drive C: itself is blocked. The set-up reports that single failure and not another
    // one for each folder that would have been on the drive.
    std::ofstream(home + "/drive_c") << "in the way";
    tq::SetHomeDirectory(home);
    tq::SetupLog none = tq::RunFirstRunSetup();
    EXPECT_TRUE(none.items.empty());
    ASSERT_EQ(none.failures.size(), 1u);
    EXPECT_EQ(none.failures[0].Message(),
              "cannot create drive C: " + home + "/drive_c: Not a directory");
    EXPECT_FALSE(tq::MachineExists());
    // Points the process back at m's home while m still exists, and before the other home is
    // deleted.
    tq::SetHomeDirectory(m.Home());
    std::filesystem::remove_all(home);
}
