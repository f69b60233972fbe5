/*
 * Tests ExitWindowsExec at three depths. Headless, the call is only recorded and the end-run hook
 * fires. RunExitWindowsProgram is then called directly, to see the program run and the load= list
 * handled on the way back. Last, the real call is made in a forked child, because it ends the
 * process that makes it; the parent judges it by exit status and by files in the shared home
 * directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dos_machine.h"
#include "tq/dos.h"
#include "windows.h"

TEST(ExitWindowsExec, HeadlessRecordsTheCallAndEndsTheRun) {
    DosMachine m;
    setenv("TQ_DISPLAY", "headless", 1); // as ctest runs every test
    int ended = 0;
    tq::SetEndRunHook([&] { ++ended; });
    tq::ClearExitWindowsExecRecord();
    tq::ExitWindowsExecCall call;
    EXPECT_FALSE(tq::LastExitWindowsExec(call));
    EXPECT_FALSE(ExitWindowsExec("C:\\TQORVANE\\tqmem.exe", "A V /O:C:\\R\\tqmem.rpt,A"));
    // The hook refers to the local counter, so it is removed as soon as the call is over.
    tq::SetEndRunHook({});
    ASSERT_TRUE(tq::LastExitWindowsExec(call));
    EXPECT_EQ(call.program, "C:\\TQORVANE\\tqmem.exe");
    EXPECT_EQ(call.parameters, "A V /O:C:\\R\\tqmem.rpt,A");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(tq::RunningDosPrograms().empty()); // nothing was started
}

TEST(ExitWindowsExec, WindowsComesBackWithTheLoadPrograms) {
    DosMachine m;
    // The running program (here the test itself) as the set-up would install it.
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    // readlink adds no zero byte, which is why one byte of the buffer was kept back for it.
    self[n] = 0;
    std::string selfName = strrchr(self, '/') + 1;
    m.Write("C:\\TQORVANE\\SELF.EXE", tq::DosProgramMarker(selfName.c_str()));
    WriteProfileString("windows", "load",
                       "C:\\TQORVANE\\PROBE.EXE,nosuch.exe C:\\TQORVANE\\self.exe");

    tq::ComeBackResult back = tq::RunExitWindowsProgram(
        {"C:\\TQORVANE\\tqmem.exe",
         "A /O:C:\\TQORVANE\\Reports\\tqmem.rpt,A /O:C:\\TQORVANE\\Reports\\tqmem.jnl,J"},
        false);
    EXPECT_EQ(back.exitCode, 0);
    // load= is split at commas and blanks. PROBE.EXE is started, nosuch.exe is passed over, and
    // self.exe, whose marker names the running program, is not started but reported through
    // relaunchSelf.
    EXPECT_TRUE(back.relaunchSelf);
    EXPECT_EQ(back.started, (std::vector<std::string>{"C:\\TQORVANE\\PROBE.EXE"}));
    std::string report = m.Read("C:\\TQORVANE\\Reports\\tqmem.rpt");
    EXPECT_NE(report.find("Address in address"), std::string::npos) << report;
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\Reports\\tqmem.jnl"));
    ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\probe.out"));
}

TEST(ExitWindowsExec, LeavesRunsTheProgramAndStartsLoad) {
    DosMachine m;
    WriteProfileString("windows", "load", "C:\\TQORVANE\\PROBE.EXE");
    std::filesystem::create_directories(m.home + "/tmp");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The real thing, in a process of its own: this process ends in the call.
        unsetenv("TQ_DISPLAY");
        ExitWindowsExec(
            "C:\\TQORVANE\\TQMEM.EXE",
            "A /O:C:\\TQORVANE\\Reports\\tqmem.rpt,A /O:C:\\TQORVANE\\Reports\\tqmem.jnl,J");
        // Reached only if the call returns; 99 then fails the status check in the parent. _exit
        // skips the exit handlers and buffered output inherited from the parent.
        _exit(99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(m.Read("C:\\TQORVANE\\Reports\\tqmem.rpt").find("Overall result"), std::string::npos);
    // The load= program was started last and may still be on its way.
    for (int i = 0; i < 500 && !m.Exists("C:\\TQORVANE\\probe.out"); ++i)
        usleep(10000);
    // The loop above polls up to 500 times with 10 ms between, about 5 seconds.
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\probe.out"));
    // The log is checked only if standard input or output is not a terminal.
    if (!isatty(0) || !isatty(1)) {
        std::ifstream in(m.home + "/tmp/exitwin.log");
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_NE(s.str().find("Memory Test started"), std::string::npos) << s.str();
    }
}
