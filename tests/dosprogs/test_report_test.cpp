// The result file a test program writes anew over the last one.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_size_limit.h"
#include "test_report.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(TestReport, AResultTheDiskCannotTakeLeavesTheOldOne) {
    char pattern[] = "/tmp/tqreport-XXXXXX";
    std::string folder = mkdtemp(pattern);
    const std::string report = folder + "/tqcom.rpt", journal = folder + "/tqcom.jnl";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // Write runs.
    std::ofstream(report, std::ios::binary) << "old result\r\n";
    dosprog::TestReport r("COM Port Test");
    // Forty check lines make the report larger than the 200 bytes allowed below, so the write has
    // to fail partway.
    for (int i = 0; i < 40; ++i)
        r.Check("COM" + std::to_string(i), "no port", false);
    EXPECT_EQ(RunWithFileSizeLimit(200, [&] { return r.Write(report, journal, false, true); }), 0);
    EXPECT_EQ(ReadFile(report), "old result\r\n");
    // The exact count catches a partly written temporary file left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2); // the result and the journal, nothing beside them

    // The same object writes again without the limit, which shows that the failed attempt lost
    // none of its 40 checks.
    EXPECT_TRUE(r.Write(report, journal, false, true));
    EXPECT_NE(ReadFile(report).find("40 check(s), 40 failed. Overall result: Fail\r\n"),
              std::string::npos);
    std::filesystem::remove_all(folder);
}
