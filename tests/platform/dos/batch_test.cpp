/*
 * Runs small batch files through WinExec on a fresh DosMachine and compares the text they show,
 * and the files they leave, with what DOS would give. RunBatch covers the usual path: write T.BAT,
 * start it, wait for its end, fetch its output by instance. Tests that need a batch still running,
 * or one installed by the set-up, call WinExec themselves and then poll or wait. Endless and
 * runaway batches are covered too, since they must neither block the caller nor run on without
 * limit.
 */
#include <gtest/gtest.h>

#include "dos_machine.h"
#include "tq/dos.h"
#include "windows.h"

namespace {

// Runs a batch file to its end; returns what it showed.
std::string RunBatch(const DosMachine& m, const std::string& text, const char* args = "") {
    m.Write("C:\\TQORVANE\\T.BAT", text);
    std::string command = std::string("C:\\TQORVANE\\T.BAT ") + args;
    UINT r = WinExec(command.c_str(), SW_SHOWNORMAL);
    // A result above 32 is the instance, which also serves as the key to the output; up to 32 it
    // is an error code. The check is not fatal because ASSERT_GT cannot be used in a function that
    // returns a value.
    EXPECT_GT(r, 32u);
    EXPECT_TRUE(tq::WaitForDosPrograms(20000));
    return tq::DosProgramOutput(static_cast<uint16_t>(r));
}

} // namespace

TEST(Batch, EchoRemAtAndRedirection) {
    DosMachine m;
    std::string shown = RunBatch(m,
                                 "REM shown with its prompt\r\n"
                                 "@ECHO off\r\n"
                                 "ECHO Hello %1 and %2%%\r\n"
                                 "ECHO.\r\n"
                                 "ECHO first> out.txt\r\n"
                                 "ECHO second >>out.txt\r\n"
                                 "ECHO\r\n"
                                 "ECHO ON\r\n"
                                 "@REM quiet\r\n"
                                 "nosuchprog\r\n",
                                 "one two");
    // A command line appears with its prompt only while echo is on and no @ precedes it. ECHO ON
    // itself still runs with echo off, so nosuchprog is the next line shown. %2%% turns into "two"
    // and a single percent sign.
    EXPECT_EQ(shown, "C:\\TQORVANE>REM shown with its prompt\r\n"
                     "Hello one and two%\r\n"
                     "\r\n"
                     "ECHO is off\r\n"
                     "C:\\TQORVANE>nosuchprog\r\n"
                     "Bad command or file name\r\n");
    EXPECT_EQ(m.Read("C:\\TQORVANE\\out.txt"), "first\r\nsecond\r\n");
}

TEST(Batch, ProgramsGotoAndConditions) {
    DosMachine m;
    m.Write("C:\\TQORVANE\\DATA\\MARK.TST", "x");
    std::string shown = RunBatch(m,
                                 "@ECHO OFF\r\n"
                                 "CD DATA\r\n"
                                 "IF EXIST mark.tst ECHO mark found\r\n"
                                 "IF NOT EXIST none.tst ECHO none missing\r\n"
                                 "..\\PROBE EXIT=3\r\n"
                                 "IF ERRORLEVEL 4 ECHO wrong: level 4\r\n"
                                 "IF ERRORLEVEL 3 GOTO three\r\n"
                                 "ECHO wrong: not skipped\r\n"
                                 ":three\r\n"
                                 "IF NOT ERRORLEVEL 4 ECHO level below 4\r\n"
                                 "IF %1==go GOTO End\r\n"
                                 "ECHO wrong: no jump\r\n"
                                 ":END\r\n"
                                 "C:\\TQORVANE\\PROBE.EXE second > probe.txt\r\n"
                                 "GOTO nowhere\r\n"
                                 "ECHO wrong: after a missing label\r\n",
                                 "go");
    // IF ERRORLEVEL n holds for an exit code of n or more: after EXIT=3 the test for 4 fails and
    // the one for 3 jumps. Label case does not matter, as GOTO End finds :END, and a missing label
    // ends the batch. "probe ran" shows once because the second run is redirected.
    EXPECT_EQ(shown,
              "mark found\r\n"
              "none missing\r\n"
              "probe ran\n" // a program's output shows in the same window
              "level below 4\r\n"
              "Label not found\r\n");
    // Programs run in the batch's current directory, each with its tail.
    std::string out = m.Read("C:\\TQORVANE\\DATA\\probe.out");
    EXPECT_NE(out.find("arg=EXIT=3\n"), std::string::npos) << out;
    EXPECT_NE(out.find("arg=second\n"), std::string::npos) << out;
    EXPECT_NE(out.find("doscwd=C:\\TQORVANE\\DATA\n"), std::string::npos) << out;
    EXPECT_EQ(m.Read("C:\\TQORVANE\\DATA\\probe.txt"), "probe ran\n");
}

TEST(Batch, CallReturnsAndChainingDoesNot) {
    DosMachine m;
    m.Write("C:\\TQORVANE\\SUB.BAT", "@ECHO in sub %1\r\n");
    std::string shown = RunBatch(m, "@ECHO OFF\r\n"
                                    "CALL SUB called\r\n"
                                    "ECHO back\r\n"
                                    "SUB chained\r\n"
                                    "ECHO wrong: chained batch returned\r\n");
    // CALL resumes the caller, hence "back". Naming SUB without CALL hands control over for good,
    // so the last ECHO of T.BAT never runs.
    EXPECT_EQ(shown, "in sub called\r\nback\r\nin sub chained\r\n");
}

TEST(Batch, EndlessLoopDoesNotStallThePoll) {
    DosMachine m;
    m.Write("C:\\TQORVANE\\LOOP.BAT", "@ECHO OFF\r\n:again\r\nGOTO again\r\n");
    ASSERT_GT(WinExec("C:\\TQORVANE\\LOOP.BAT", SW_SHOWNORMAL), 32u);
    EXPECT_EQ(tq::PollDosPrograms(), 1); // returns, with the batch still running
    EXPECT_EQ(tq::PollDosPrograms(), 1);
    tq::DosProgramInfo info = tq::RunningDosPrograms().at(0);
    EXPECT_EQ(info.title, "LOOP");
    // The loop never ends by itself. Left running, it would keep the destructor of DosMachine
    // waiting for its whole limit.
    EXPECT_TRUE(tq::TerminateDosProgram(info.instance));
    EXPECT_EQ(tq::PollDosPrograms(), 0);
}

TEST(Batch, RunAllTestsLeavesEveryFileAndTheMarker) {
    DosMachine m;
    UINT r = WinExec("C:\\WINDOWS\\tqrun.pif", SW_SHOWNORMAL);
    ASSERT_GT(r, 32u);
    EXPECT_TRUE(tq::IsDosProgramRunning("Run All Tests"));
    ASSERT_TRUE(tq::WaitForDosPrograms(60000));
    for (const char* name : {"tqsys", "tqcom", "tqlpt", "tqhd", "tqfd"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(m.Exists(std::string("C:\\TQORVANE\\Reports\\") + name + ".rpt"));
        EXPECT_TRUE(m.Exists(std::string("C:\\TQORVANE\\Reports\\") + name + ".jnl"));
    }
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\Reports\\halt.tst"));
}

TEST(Batch, RunawayBatchesStopWithAnError) {
    struct Case {
        const char* what;
        const char* text;
        const char* args;
        const char* shown;
    } cases[] = {
        // The argument doubles on every entry until the line would pass 1024 characters.
        {"a growing argument", "@%0 %1%1\r\n", "x", "Batch line too long\r\n"},
        {"a line longer than a batch line", "@ECHO %1%1%1%1%1%1%1%1%1%1%1%1\r\n",
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij",
         "Batch line too long\r\n"},
        {"entering itself without CALL", "@ECHO OFF\r\n%0\r\n", "",
         "Too many batch files chained\r\n"},
        {"nesting CALLs", "@ECHO OFF\r\nCALL %0\r\n", "", "Too many nested batch files\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DosMachine m;
        EXPECT_EQ(RunBatch(m, c.text, c.args), c.shown);
    }
}

TEST(Batch, IfExpandsItsCommandOnce) {
    DosMachine m;
    // %%1 becomes %1 in the first pass and must stay so; a second pass over the command after IF
    // would turn it into "first".
    EXPECT_EQ(RunBatch(m, "@if a==a echo %%1 is %1\r\n@if %1==first echo 100%%\r\n", "first"),
              "%1 is first\r\n100%\r\n");
}
