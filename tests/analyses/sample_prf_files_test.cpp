// The first run's sample benchmark files: written by the program's writer, read back whole, and
// ranked against the sample data files.
#include "analyses/benchmark_file.h"
#include "analyses/performance_data.h"
#include "analyses/sample_prf_files.h"

#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "temp_machine.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Does its work in the constructor, so that a fixture can have the texts and the sample writer
// ready before its later members are built.
struct Registered {
    Registered() {
        tq::UseProgramResources();
        RegisterSampleBenchmarkSetup();
    }
};

class SamplePrfFilesTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared. This one must stay above machine_, whose
    // first run writes the samples with what is registered here.
    Registered registered_;
    TempMachine machine_;
};

// Each sample must have a result in every category, as the ranking test below counts on ten values
// in each set it checks.
TEST_F(SamplePrfFilesTest, FirstRunWritesTenMachinesWithEveryResult) {
    const char* names[] = {"PCXT.PRF",    "TURBOXT.PRF", "AT286.PRF",   "AT286_12.PRF",
                           "386SX16.PRF", "386DX25.PRF", "386DX33.PRF", "486SX25.PRF",
                           "486DX33.PRF", "486DX266.PRF"};
    for (const char* name : names) {
        std::string path = std::string("C:\\TQORVANE\\PRF\\") + name;
        PrfRecord r;
        ASSERT_EQ(ReadPrfFile(path.c_str(), &r), 0) << name;
        EXPECT_EQ(r.benchmark.benchmarkValid, 1) << name;
        EXPECT_GT(double(r.benchmark.cpuUnits), 0.0) << name; // packed: copied
        EXPECT_EQ(r.benchmark.video[0].measured, 1) << name;
        EXPECT_GT(double(r.benchmark.video[0].directSpeed), double(r.benchmark.video[0].biosSpeed))
            << name;
        EXPECT_EQ(r.benchmark.drives[0].measured, 1) << name;
        char description[128];
        ASSERT_EQ(ReadPrfDescription(path.c_str(), description, sizeof description), 0);
        EXPECT_TRUE(HasPlatformPrefix(description)) << description;
    }
    // A user's file of a sample's name stays as it is.
    ASSERT_TRUE(machine_.WriteDosFile("C:\\TQORVANE\\PRF\\PCXT.PRF", "mine"));
    // The first run has already written the samples, so this second call meets a file under each
    // name. It reports success and still leaves the user's text in place.
    EXPECT_EQ(WriteSampleBenchmarkFiles("C:\\TQORVANE\\PRF"), 0);
    EXPECT_EQ(machine_.ReadDosFile("C:\\TQORVANE\\PRF\\PCXT.PRF"), "mine");
}

// Puts each sample data file in slot 0 against the ten samples. A rank of -1 means that the file
// has no such result: XT8088 has no drive figures, but its CPU units still rank 10 of 11.
TEST_F(SamplePrfFilesTest, SampleSystemsRankAmongTheSamples) {
    // Screen ranks of each sample data file among the ten sample benchmark files.
    struct Case {
        const char* file;
        int cpu, throughput, averageSeek, bios;
    } cases[] = {
        {"XT8088.TQD", 10, -1, -1, 10},
        {"AT386SX.TQD", 6, 7, 8, 6},
        {"OS2DEV.TQD", 5, 2, 2, 4},
        {"DESK486.TQD", 2, 4, 4, 2},
    };
    for (const Case& c : cases) {
        std::string path = std::string("C:\\TQORVANE\\DATA\\") + c.file;
        ASSERT_EQ(LoadSystemData(path.c_str()), 1) << c.file;
        PerformanceData data;
        // Ranking needs all three steps: this one fills slot 0, the next names the files for slots
        // 1 to 10, and the last reads their values.
        FillCurrentSystemValues(data);
        ASSERT_EQ(InitComparisonFileList(data), PERF_OK);
        ASSERT_EQ(LoadComparisonSystems(data), PERF_OK);
        EXPECT_FALSE(data.descriptions[0].empty());
        const struct {
            int set, test, rank;
        } checks[] = {{PERF_SET_CPU, PERF_TEST_CPU, c.cpu},
                      {PERF_SET_DRIVE0_THROUGHPUT, PERF_TEST_THROUGHPUT, c.throughput},
                      {PERF_SET_DRIVE0_AVERAGE_SEEK, PERF_TEST_AVERAGE_SEEK, c.averageSeek},
                      {PERF_SET_BIOS, PERF_TEST_BIOS, c.bios}};
        for (const auto& check : checks) {
            int16_t ranks[kPerformanceSystems];
            int16_t valid =
                RankForScreen(data.sets[check.set], PerformanceHigherIsBetter(check.test), ranks);
            EXPECT_EQ(ranks[0], check.rank) << c.file << " set " << check.set;
            // The ten samples each supply a value, so 10 is the least. The loaded system makes it
            // 11 where it was measured.
            EXPECT_GE(valid, 10) << c.file;
        }
        // The loaded data is shared by the whole program, so it is freed before the next file is
        // loaded.
        FreeSystemData();
    }
}

} // namespace
