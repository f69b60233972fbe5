#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "temp_machine.h"
#include "tq/dos.h"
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

// Runs the collector through its PIF as the program does, with the parameters it would patch in.
int Collect(const std::string& parameters) {
    std::string command = "C:\\WINDOWS\\tqcolect.pif " + parameters;
    UINT instance = WinExec(command.c_str(), SW_SHOWNORMAL);
    if (instance <= 32) return -1;
    if (!tq::WaitForDosPrograms(60000)) return -2;
    tq::DosProgramInfo info;
    return tq::FindDosProgram(static_cast<uint16_t>(instance), info) ? info.exitCode : -3;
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

    // IRQs 0..15: in use exactly where /proc/interrupts lists a handler.
    EXPECT_EQ(+r.IrqUsageRecord.entryCount, 16);
    std::string interrupts = HostText("/proc/interrupts");
    for (int irq = 0; irq < 16; ++irq) {
        bool listed = interrupts.find("\n" + std::string(irq < 10 ? "  " : " ") +
                                      std::to_string(irq) + ":") != std::string::npos;
        EXPECT_EQ(+r.IrqUsageRecord.entries[3 + irq].status, listed ? 4 : 2) << irq;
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
