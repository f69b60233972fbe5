#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "collect_fixture.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "temp_machine.h"
#include "tq/dos.h"
#include "tq/kernel.h"
#include "windows.h"

namespace {

std::string HostText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string FirstValue(const std::string& text, const std::string& key) {
    size_t at = text.find(key);
    if (at == std::string::npos) return "";
    size_t colon = text.find(':', at);
    size_t end = text.find('\n', at);
    return text.substr(colon + 2, end - colon - 2);
}

} // namespace

TEST(Collector, FileLoadsWithTheMachinesFacts) {
    TempMachine m;
    setenv("TQTEST_ACCESS_TOKEN", "do-not-store", 1);
    ASSERT_EQ(Collect("SYS0001.TQD /N:\"Test machine\""), 0);
    unsetenv("TQTEST_ACCESS_TOKEN");
    const char* path = "C:\\TQORVANE\\DATA\\SYS0001.TQD";
    ASSERT_TRUE(m.DosFileExists(path));

    SystemData sys;
    ASSERT_EQ(LoadSystemData(sys, path), 1);
    const SystemRecord& r = sys.record;
    EXPECT_STREQ(r.UserInformationRecord.description, "Test machine");

    std::string cpuinfo = HostText("/proc/cpuinfo");
    std::string vendor = FirstValue(cpuinfo, "vendor_id");
    int wantVendor = vendor == "GenuineIntel"   ? 1
                     : vendor == "AuthenticAMD" ? 4
                     : vendor.empty()           ? 0
                                                : 10;
    EXPECT_EQ(+r.SystemBoardRecord.cpuVendor, wantVendor);
    if (atoi(FirstValue(cpuinfo, "cpu family").c_str()) > 4) {
        EXPECT_EQ(+r.SystemBoardRecord.cpuType, 20); // Unknown: no table name fits
    }
    std::string mhz = FirstValue(cpuinfo, "cpu MHz");
    if (!mhz.empty()) {
        EXPECT_GT(+r.SystemBoardRecord.cpuMhz, 0.0);
    }

    long memTotal = atol(FirstValue(HostText("/proc/meminfo"), "MemTotal").c_str());
    EXPECT_EQ(+r.BaseMemoryRecord.extendedK[0], memTotal - 1024);
    EXPECT_EQ(+r.BaseMemoryRecord.hasExtended, 1);

    // COM1 as the kernel has it.
    int type = atoi(HostText("/sys/class/tty/ttyS0/type").c_str());
    long port = strtol(HostText("/sys/class/tty/ttyS0/port").c_str(), nullptr, 0);
    EXPECT_EQ(+r.ComPortRecord[0].portNumber, 1);
    EXPECT_EQ(+r.ComPortRecord[0].ioAddress, type ? port : 0);

    // IRQs 0..15, each in use or free (the fake machines show which).
    EXPECT_EQ(+r.IrqUsageRecord.entryCount, 16);
    for (int irq = 0; irq < 16; ++irq) {
        int status = r.IrqUsageRecord.entries[3 + irq].status;
        EXPECT_TRUE(status == 2 || status == 4) << irq;
    }

    // The virtual drives, floppies first.
    const auto& drives = sys.lists.logicalDrives;
    ASSERT_GE(drives.count, 3);
    EXPECT_EQ(+drives[0].driveNumber, 1);
    EXPECT_EQ(+drives[1].driveNumber, 2);
    EXPECT_EQ(+drives[2].driveNumber, 3);
    EXPECT_EQ(+drives[2].driveKind, 5);
    EXPECT_GT(+drives[2].totalSize, 0.0);

    // The environment without credentials.
    std::string env = sys.lists.environment.Text();
    EXPECT_NE(env.find("PATH="), std::string::npos);
    EXPECT_NE(env.find("TQTEST_ACCESS_TOKEN=(withheld)\n"), std::string::npos);
    EXPECT_EQ(env.find("do-not-store"), std::string::npos);
    EXPECT_TRUE(+r.BenchmarkRecord.benchmarkValid);
}

TEST(Collector, ExclusionsAndRefusedTargets) {
    TempMachine m;
    ASSERT_EQ(Collect("SMALL.TQD /X:ENV,PRT+BEN /N:\"x\""), 0);
    const char* path = "C:\\TQORVANE\\DATA\\SMALL.TQD";
    EXPECT_GE(FindSection(path, 7, nullptr), 0);
    EXPECT_GE(FindSection(path, 45, nullptr), 0);
    for (int skipped : {46, 12, 16, 35})
        EXPECT_EQ(FindSection(path, static_cast<uint16_t>(skipped), nullptr), -1) << skipped;

    // Only a plain 8.3 name in the start-up directory is written.
    for (const char* bad : {"..\\OUT.TQD", "C:\\OUT.TQD", "SUB/OUT.TQD", "TOOLONGNAME.TQD", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Collect(std::string(bad) + " /N:\"x\""), 2);
    }
    EXPECT_FALSE(m.DosFileExists("C:\\TQORVANE\\OUT.TQD"));
    EXPECT_FALSE(m.DosFileExists("C:\\OUT.TQD"));
}

// What the environment section holds of each variable.
TEST(Collector, EnvironmentWithoutSecrets) {
    TempMachine m;
    const struct {
        const char* name;
        const char* value;
        const char* stored; // null: the value as it stands
    } table[] = {
        {"DB_PASS", "s3cret-1", "(withheld)"},
        {"PASS", "s3cret-2", "(withheld)"},
        {"GITHUB_PAT", "s3cret-3", "(withheld)"},
        {"SENTRY_DSN", "https://k@sentry.example/1", "(withheld)"},
        {"BEARER", "s3cret-4", "(withheld)"},
        {"CREDS", "s3cret-5", "(withheld)"},
        {"MY_PRIVATE", "s3cret-6", "(withheld)"},
        {"DBPASSWORD", "s3cret-7", "(withheld)"},
        {"MYTOKEN", "s3cret-8", "(withheld)"},
        {"app.secret", "s3cret-9", "(withheld)"},
        {"x-api-key", "s3cret-10", "(withheld)"},
        {"Session_Cookie", "s3cret-11", "(withheld)"},
        {"AWS_CREDENTIALS", "s3cret-12", "(withheld)"},
        {"GPG_PASSPHRASE", "s3cret-13", "(withheld)"},
        {"REQUEST_SIGNATURE", "s3cret-14", "(withheld)"},
        {"HTTP_AUTH", "s3cret-15", "(withheld)"},
        {"DATABASE_URL", "postgres://user:s3cret-16@host:5432/db",
         "postgres://user:(withheld)@host:5432/db"},
        {"TQTEST_LIST", "redis://a:s3cret-17@h1,redis://b:s3cret-18@h2/0 ftp://anon@h3",
         "redis://a:(withheld)@h1,redis://b:(withheld)@h2/0 ftp://anon@h3"},
        {"TQTEST_LINES", "one\ntwo", "one two"},
        // Words that only contain a marked word stay.
        {"TQTEST_MONKEY", "banana", nullptr},
        {"COMPASS", "north", nullptr},
        {"KEYBOARD_LAYOUT", "de", nullptr},
        {"TQTEST_PATHS", "/usr/bin:/bin", nullptr},
        {"TQTEST_URL", "https://example.org/a:b@c", nullptr},
    };
    for (const auto& v : table)
        setenv(v.name, v.value, 1);
    int rc = Collect("ENV.TQD /X:BEN /N:env");
    for (const auto& v : table)
        unsetenv(v.name);
    ASSERT_EQ(rc, 0);
    auto sys = LoadCollected("C:\\TQORVANE\\DATA\\ENV.TQD");
    ASSERT_TRUE(sys);
    std::string env = "\n" + std::string(sys->lists.environment.Text());
    for (const auto& v : table) {
        SCOPED_TRACE(v.name);
        std::string want = std::string(v.name) + "=" + (v.stored ? v.stored : v.value);
        EXPECT_NE(env.find("\n" + want + "\n"), std::string::npos);
    }
    EXPECT_EQ(env.find("s3cret"), std::string::npos);
    EXPECT_NE(env.find("\nPATH="), std::string::npos);
    EXPECT_NE(env.find("\nPWD="), std::string::npos);
    EXPECT_EQ(env.find("TQDATA_ROOT"), std::string::npos);

    std::string report = BasicReport("C:\\TQORVANE\\DATA\\ENV.TQD");
    EXPECT_NE(report.find("DB_PASS=(withheld)"), std::string::npos);
    EXPECT_EQ(report.find("s3cret"), std::string::npos);
}

static bool CreateDirectoryTree(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

TEST(Collector, CommandLine) {
    TempMachine m;
    // The description is the rest of the command line, in quotes or not.
    for (const char* tail : {"/N:My office PC", "/N:\"My office PC\"", "/n:  My office PC  "}) {
        SCOPED_TRACE(tail);
        ASSERT_EQ(Collect(std::string("DESC.TQD /X:BEN,ENV ") + tail), 0);
        auto sys = LoadCollected("C:\\TQORVANE\\DATA\\DESC.TQD");
        ASSERT_TRUE(sys);
        EXPECT_STREQ(sys->record.UserInformationRecord.description, "My office PC");
    }

    // Run by hand: a usage text, and a refusal outside the machine's drives.
    auto run = [&](const std::string& directory, const std::string& arguments, int* code,
                   const std::string& home) {
        std::string command = "cd '" + directory + "' && TQ_HOME='" + home + "' '" +
                              tq::ExecutableDirectory() + "/tqdata' " + arguments + " 2>&1";
        std::string output;
        FILE* p = popen(command.c_str(), "r");
        if (!p) return output;
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            output.append(buffer, n);
        int status = pclose(p);
        *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return output;
    };
    int code = 0;
    std::string data = m.HostPath("C:\\TQORVANE\\DATA");
    std::string usage = run(data, "", &code, m.Home());
    EXPECT_EQ(code, 2);
    EXPECT_NE(usage.find("Usage: TQDATA NAME.TQD [/X:groups] /N:\"description\""),
              std::string::npos);
    // A TQ_HOME where no machine was laid out.
    std::string bare = m.Home() + "/tmp/bare-home";
    ASSERT_TRUE(CreateDirectoryTree(bare));
    std::string outside = run(data, "OUT.TQD /N:x", &code, bare);
    EXPECT_EQ(code, 3);
    EXPECT_NE(outside.find("on none of them"), std::string::npos);
    EXPECT_FALSE(m.DosFileExists("C:\\TQORVANE\\DATA\\OUT.TQD"));
    run(data, "HERE.TQD /X:BEN /N:by hand", &code, m.Home());
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(m.DosFileExists("C:\\TQORVANE\\DATA\\HERE.TQD"));
}
