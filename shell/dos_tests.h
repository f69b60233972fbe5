// The Tests menu's DOS programs: five single tests and the all-tests batch run in their DOS
// windows, and the memory test, which runs after Windows was left and brings the program back
// through the restart road of start-up.
#pragma once

#include <windows.h>

class CMainFrame;

// One single test of the Tests menu.
struct DosTest {
    UINT command;
    const char* pifName;
    const char* programName;
    const char* windowTitle;
    const char* resultFile; // also names the journal: the same base with ".jnl"
};
// The test a command runs; nullptr for the batch, the memory test and other commands.
const DosTest* FindDosTest(UINT command);

// Runs a single test and shows its result file; FALSE when it did not run to its end.
BOOL RunSingleTest(const DosTest& test, CMainFrame* frame);
BOOL RunAllTests(CMainFrame* frame);
// FALSE when the user cancelled or Windows refused to be left (the settings are put back).
BOOL RunMemoryTest(CMainFrame* frame);

// The memory test's command lines; %s is the Reports directory.
extern const char MemoryTestCommandLine[];
extern const char MemoryTestAfterAllCommandLine[];

// Shows a result file in the Test Results window; an open one is made anew on the file, since
// the file it showed was deleted and rewritten.
void ShowNewTestResults(const char* reportName, CMainFrame* frame);
