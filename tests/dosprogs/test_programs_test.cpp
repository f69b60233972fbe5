/*
 * Starts the DOS test programs as child processes and checks the result file, journal and exit
 * code they leave behind. The programs are looked up in the directory of the test binary itself. A
 * Folder must exist before RunProgram is called, because its constructor sets TQ_HOME, which the
 * child inherits through environ. Reports are split into lines and compared with the counts in
 * their own summary, so the tests hold on machines whose hardware passes or fails.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

extern char** environ;

namespace {

std::string ProgramDirectory() {
    char self[PATH_MAX];
    // readlink writes no terminator, so one byte is held back for it. On failure n is -1 and the
    // terminator goes to index 0, giving an empty path.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = 0;
    return std::filesystem::path(self).parent_path();
}

struct Folder {
    std::string path;
    Folder() {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/tqprog-XXXXXX";
        path = mkdtemp(pattern);
        setenv("TQ_HOME", path.c_str(), 1);
    }
    ~Folder() {
        // With an error_code, a folder that can't be removed doesn't throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        std::stringstream s;
        // A file that can't be opened reads as an empty string, which the line count check in
        // ExpectResultFiles then rejects.
        s << in.rdbuf();
        return s.str();
    }
};

// Runs a stand-in in dir with the DOS command tail as its one argument; returns its exit code.
int RunProgram(const std::string& program, const std::string& dir, const char* tail = nullptr) {
    std::string path = ProgramDirectory() + "/" + program;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The directory changes in the child alone, so relative output names land in dir while the
    // test keeps its own working directory.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string t = tail ? tail : "";
    // Without a tail the second entry is null and ends the list early; an empty tail still passes
    // one empty argument.
    char* argv[] = {path.data(), tail ? t.data() : nullptr, nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, as a failed spawn does; real exit codes are 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find("\r\n", i);
        if (j == std::string::npos) {
            // The marker makes an unterminated last line visible: "a\r\nb" gives "a" and "b<no CR
            // LF>", which the summary pattern can't match.
            lines.push_back(text.substr(i) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(i, j - i));
        i = j + 2;
    }
    return lines;
}

// Both files as every test program leaves them: a titled result file whose check lines end in
// Pass or Fail and whose last line sums them up, and a journal of timestamped lines.
void ExpectResultFiles(const std::string& report, const std::string& journal, const char* title) {
    auto lines = Lines(report);
    ASSERT_GE(lines.size(), 4u) << report;
    EXPECT_EQ(lines[0], title);
    std::regex summary(R"((\d+) check\(s\), (\d+) failed\. Overall result: (Pass|Fail))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines.back(), m, summary)) << lines.back();
    int checks = 0, failed = 0;
    for (const auto& l : lines) {
        // The summary also ends in " Pass" or " Fail". The length test keeps it out of the count:
        // "40 check(s), 40 failed. Overall result: Fail" has only 44 characters.
        if (l.size() > 60 && (l.ends_with(" Pass") || l.ends_with(" Fail"))) {
            ++checks;
            failed += l.ends_with(" Fail");
        }
    }
    EXPECT_EQ(std::to_string(checks), m[1].str()) << report;
    EXPECT_EQ(std::to_string(failed), m[2].str()) << report;
    EXPECT_EQ(m[3].str(), failed ? "Fail" : "Pass");

    auto entries = Lines(journal);
    ASSERT_GE(entries.size(), 2u) << journal;
    std::regex stamped(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d  .+)");
    for (const auto& e : entries)
        EXPECT_TRUE(std::regex_match(e, stamped)) << e;
    EXPECT_NE(entries.front().find(std::string(title) + " started"), std::string::npos);
    EXPECT_NE(entries.back().find(std::string(title) + " ended: "), std::string::npos);
}

} // namespace

TEST(TestPrograms, EachLeavesItsResultAndJournal) {
    struct Case {
        const char* program;
        const char* title;
    } cases[] = {
        {"tqcom", "Check Serial Ports"}, {"tqlpt", "Check Parallel Ports"},
        {"tqhd", "Check Hard Disk"},     {"tqfd", "Check Floppy Disk"},
        {"tqsys", "Check System Board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Folder f;
        int code = RunProgram(c.program, f.path);
        std::string report = f.Read(std::string(c.program) + ".rpt");
        ExpectResultFiles(report, f.Read(std::string(c.program) + ".jnl"), c.title);
        // Either verdict is accepted as long as the exit code agrees with it. A program that could
        // not run gives -1 and matches neither.
        EXPECT_EQ(code, report.find("Overall result: Pass") != std::string::npos ? 0 : 1);
    }
}

TEST(TestPrograms, FindingsAreTheMachines) {
    Folder f;
    // Serial ports: one check line per UART the kernel found.
    int uarts = 0;
    for (int i = 0; i < 32; ++i) {
        std::ifstream type("/sys/class/tty/ttyS" + std::to_string(i) + "/type");
        int t = 0;
        // Type 0 means the kernel has no UART at that port. A missing file fails the extraction
        // and isn't counted either.
        if (type >> t && t != 0) ++uarts;
    }
    ASSERT_GE(RunProgram("tqcom", f.path), 0);
    std::string com = f.Read("tqcom.rpt");
    EXPECT_NE(com.find(std::to_string(uarts) + " check(s)"), std::string::npos) << com;

    // The processor named as /proc/cpuinfo names it.
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model;
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            // Skips the colon and the blank after it: in "model name\t: X" the colon is at 11 and
            // the name starts at 13.
            model = line.substr(line.find(':') + 2);
            break;
        }
    RunProgram("tqsys", f.path);
    std::string sys = f.Read("tqsys.rpt");
    // Some processor architectures have no "model name" line, and then there is nothing to
    // compare.
    if (!model.empty()) {
        EXPECT_NE(sys.find("Processor: " + model + "\r\n"), std::string::npos) << sys;
    }
    EXPECT_NE(sys.find("Coprocessor"), std::string::npos);

    // The disk test cleans up its scratch file.
    RunProgram("tqhd", f.path);
    // is_empty throws when the path doesn't exist, so the program must leave the tmp folder in
    // place, with nothing in it.
    EXPECT_TRUE(std::filesystem::is_empty(f.path + "/tmp"));
}

TEST(TestPrograms, MemoryTestWritesWhereToldAndAppendsItsJournal) {
    Folder f;
    std::filesystem::create_directories(f.path + "/out");
    std::string tail = "A V /O:" + f.path + "/out/tqmem.rpt,A /O:" + f.path + "/out/tqmem.jnl,J";
    EXPECT_EQ(RunProgram("tqmem", f.path, tail.c_str()), 0);
    // The same tail is run twice so that the journal, which grows, can be told from the report,
    // which is replaced.
    EXPECT_EQ(RunProgram("tqmem", f.path, tail.c_str()), 0);
    std::string report = f.Read("out/tqmem.rpt");
    ExpectResultFiles(report, f.Read("out/tqmem.jnl"), "Memory Test");
    for (const char* check : {"Walking bits", "Checkerboard", "Address in address"})
        EXPECT_NE(report.find(check), std::string::npos) << check;
    std::string journal = f.Read("out/tqmem.jnl");
    size_t first = journal.find("Memory Test started");
    EXPECT_NE(journal.find("Memory Test started", first + 1), std::string::npos) << journal;
    // Searching from 1 steps over the title at offset 0; a second hit would mean the old report
    // was kept.
    EXPECT_EQ(report.find("Memory Test", 1), std::string::npos); // the result file starts afresh

    // Without "A" only the walking-bits test runs.
    RunProgram("tqmem", f.path, "/O:single.rpt,A /O:single.jnl,J");
    std::string single = f.Read("single.rpt");
    EXPECT_NE(single.find("1 check(s)"), std::string::npos) << single;
}
