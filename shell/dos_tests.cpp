/*
 * Runs the DOS test programs through PIF files and shows the reports they leave. OnDosTest looks a
 * command up in a table; a single test or the batch then rewrites its PIF, deletes old reports,
 * starts the PIF, waits for its window to go and opens the results window. The memory test writes
 * its restart settings first and then leaves Windows; if Windows stays, the Restart, load and
 * saveload entries are put back. The batch ends on that same path when it has left a marker file.
 * Old reports must go before a program starts, or a stale one could be shown as new.
 */
#include "dos_tests.h"

#include "mainfrm.h"
#include "pif_files.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/text_helpers.h"

#include "crt/io.h"
#include "resource.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// RunPif uses the title both to wait for the window and to name the test in its messages. The
// batch and the memory test have no row, so FindDosTest gives null for them and OnDosTest goes on
// to its own checks.
const DosTest kTests[] = {
    {ID_TESTS_SERIAL_PORT, "tqcom.pif", "tqcom.exe", "Check Serial Ports", "tqcom.rpt"},
    {ID_TESTS_PARALLEL_PORT, "tqlpt.pif", "tqlpt.exe", "Check Parallel Ports", "tqlpt.rpt"},
    {ID_TESTS_HARD_DISK, "tqhd.pif", "tqhd.exe", "Check Hard Disk", "tqhd.rpt"},
    {ID_TESTS_FLOPPY_DISK, "tqfd.pif", "tqfd.exe", "Check Floppy Disk", "tqfd.rpt"},
    {ID_TESTS_SYSTEM_BOARD, "tqsys.pif", "tqsys.exe", "Check System Board", "tqsys.rpt"},
};

const char kTestPlacement[] = " 100 200 500 340";

// The Windows directory is the default when the settings name no PIF directory: with C:\WINDOWS
// and tqhd.pif the result is C:\WINDOWS\tqhd.pif.
void PifPath(const char* pifName, char* out, size_t size) {
    char windows[144];
    GetWindowsDirectory(windows, sizeof windows);
    char directory[256];
    GetPrivateProfileString("Directories", "PIF Files", windows, directory, sizeof directory,
                            SettingsFileName);
    std::snprintf(out, size, "%s\\%s", directory, pifName);
}

void ShowMessage(CMainFrame* frame, UINT id, const char* argument) {
    FormattedMessageBox(frame ? frame->m_hWnd : nullptr, id, argument, MainWindowTitle,
                        MB_OK | MB_ICONSTOP);
}

// Starts the PIF and waits for its window to come and go; FALSE (after saying why) when the
// program could not be started or the user stopped waiting.
BOOL RunPif(const char* pif, const char* title, CMainFrame* frame) {
    UINT started = WinExec(pif, SW_SHOWNORMAL);
    // WinExec reports an error as a small number, not as zero, hence the comparison with a
    // threshold.
    if (started <= 32) {
        ShowMessage(frame, IDS_DOS_CANNOT_START, title);
        return FALSE;
    }
    int waited = WaitForDosWindow(title, frame ? frame->m_hWnd : nullptr);
    if (waited == DOS_WINDOW_NEVER) {
        ShowMessage(frame, IDS_DOS_NO_WINDOW, title);
        return FALSE;
    }
    // An outcome that is neither NEVER nor GONE returns FALSE without a message from here.
    return waited == DOS_WINDOW_GONE;
}

// Dialogs 129 (unless EMS is usable) and 126; TRUE when the user continues.
BOOL ConfirmLeavingWindows(CMainFrame* frame) {
    if (!IsEmsUsable()) {
        CDialog noEms(IDD_NO_EMS_WARNING, frame);
        if (noEms.DoModal() != IDOK) return FALSE;
    }
    CDialog leave(IDD_EXIT_WINDOWS_WARNING, frame);
    return leave.DoModal() == IDOK;
}

// A WIN.INI or settings value as it stands, or absent.
struct SavedValue {
    // Tells a missing entry from an empty one: PutBack deletes the first and writes the second
    // back as an empty string.
    bool present = false;
    std::string value;
};

// The default "\x01" is a sentinel: getting exactly that one character back means the key is
// missing, while an empty entry gives n = 0 and counts as present. A null file means WIN.INI. The
// static buffer is overwritten by the next call, so the text is copied into the result.
SavedValue ReadProfileValue(const char* section, const char* key, const char* file) {
    static char text[4096];
    int n = file ? GetPrivateProfileString(section, key, "\x01", text, sizeof text, file)
                 : GetProfileString(section, key, "\x01", text, sizeof text);
    SavedValue saved;
    saved.present = !(n == 1 && text[0] == '\x01');
    if (saved.present) saved.value = text;
    return saved;
}

void PutBack(const char* section, const char* key, const char* file, const SavedValue& saved) {
    // A null value makes the profile functions delete the key, so an entry that was absent before
    // is absent again.
    const char* value = saved.present ? saved.value.c_str() : nullptr;
    if (file)
        WritePrivateProfileString(section, key, value, file);
    else
        WriteProfileString(section, key, value);
}

// Steps 2 to 7 of the memory test: Windows is to start the program again when it comes back,
// the program is to finish the test, then Windows is left into the test.
BOOL LeaveWindowsIntoMemoryTest(const char* commandFormat) {
    // All three are read before the first write, because they are what the failure path at the end
    // restores.
    SavedValue load = ReadProfileValue("windows", "load", nullptr);
    SavedValue saveload = ReadProfileValue("windows", "saveload", nullptr);
    SavedValue restart = ReadProfileValue("System", "Restart", SettingsFileName);

    // The whole load= line is kept, however long it is.
    WriteProfileString("windows", "saveload", load.value.c_str());
    char program[128];
    GetPrivateProfileString("Directories", "Program", "c:\\", program, sizeof program,
                            SettingsFileName);
    std::string lower = load.value;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    // The search runs on the lower-cased copy, so the program is found in either case and not
    // added twice. Otherwise it is appended after a space: "clock.exe" with Program c:\tq becomes
    // "clock.exe c:\tq\tqorvane.exe".
    if (lower.find("tqorvane.exe") == std::string::npos) {
        lower += ' ';
        lower += program;
        lower += "\\tqorvane.exe";
        WriteProfileString("windows", "load", lower.c_str());
    }

    char reports[120];
    GetPrivateProfileString("Directories", "Reports", "c:\\", reports, sizeof reports,
                            SettingsFileName);
    char path[160];
    std::snprintf(path, sizeof path, "%s\\tqmem.exe", program);
    char commandLine[320];
    // commandFormat must hold exactly two %s, both filled with the Reports directory. Two
    // directories of up to 119 characters and the fixed text fit in 320 bytes.
    std::snprintf(commandLine, sizeof commandLine, commandFormat, reports, reports);

    // What the next start reads must be written before ExitWindowsExec, since a successful call
    // ends this Windows session.
    WritePrivateProfileString("System", "Restart", "TRUE", SettingsFileName);
    WritePrivateProfileString("Configuration Files", "Last Used", CurrentDataFilePath,
                              SettingsFileName);
    DeleteReportFiles("tqmem.rpt");
    DeleteReportFiles("tqmem.jnl");
    if (ExitWindowsExec(path, commandLine)) return TRUE;

    // Windows stays: nothing may restart into the test on the next start.
    PutBack("System", "Restart", SettingsFileName, restart);
    PutBack("windows", "load", nullptr, load);
    PutBack("windows", "saveload", nullptr, saveload);
    return FALSE;
}

} // namespace

const char MemoryTestCommandLine[] = "A V /O:%s\\tqmem.rpt,A /O:%s\\tqmem.jnl,J";
const char MemoryTestAfterAllCommandLine[] = "A /O:%s\\tqmem.rpt,A /O:%s\\tqmem.jnl,J";

const DosTest* FindDosTest(UINT command) {
    for (const DosTest& test : kTests)
        if (test.command == command) return &test;
    return nullptr;
}

void ShowNewTestResults(const char* reportName, CMainFrame* frame) {
    if (CWnd* open = ChildWindowSlots[SLOT_TEST_RESULTS]) {
        // SendMessage returns only after the window has handled the close, so the slot can be read
        // again at once. The old pointer may be dead by then and is not used again.
        open->SendMessage(WM_CLOSE);
        if (ChildWindowSlots[SLOT_TEST_RESULTS]) { // it stayed open: raise it as it is
            ChildWindowSlots[SLOT_TEST_RESULTS]->BringWindowToTop();
            return;
        }
    }
    ShowTestResults(reportName, frame);
}

BOOL RunSingleTest(const DosTest& test, CMainFrame* frame) {
    if (test.command == ID_TESTS_FLOPPY_DISK) {
        CDialog insert(IDD_FLOPPY_TEST, frame);
        if (insert.DoModal() != IDOK) return FALSE;
    }
    WaitCursor wait;
    char pif[300];
    PifPath(test.pifName, pif, sizeof pif);
    SetDosAppPlacement(pif, kTestPlacement);
    if (int result = WriteTestPif(pif, test.programName)) {
        ShowPathError(result);
        return FALSE;
    }
    // The journal shares the report's base name: tqhd.rpt gives tqhd.jnl. The new extension is as
    // long as the old one, so the copy stays within the buffer.
    char journal[16];
    lstrcpyn(journal, test.resultFile, sizeof journal);
    if (char* dot = std::strrchr(journal, '.')) std::strcpy(dot, ".jnl");
    DeleteReportFiles(test.resultFile);
    DeleteReportFiles(journal);
    if (!RunPif(pif, test.windowTitle, frame)) return FALSE;
    ShowNewTestResults(test.resultFile, frame);
    return TRUE;
}

BOOL RunAllTests(CMainFrame* frame) {
    // Asked before the batch starts, because the batch may end by leaving Windows for the memory
    // test.
    if (!ConfirmLeavingWindows(frame)) return FALSE;
    WaitCursor wait;
    char pif[300];
    PifPath("tqrun.pif", pif, sizeof pif);
    SetDosAppPlacement(pif, kTestPlacement);
    if (int result = WriteTestPif(pif, "tqrun.bat")) {
        ShowPathError(result);
        return FALSE;
    }
    if (int result = SetPifStartDirToReports(pif)) {
        // A negative result is not a code ShowPathError is given; it is turned into PIF_MISSING.
        ShowPathError(result < 0 ? PIF_MISSING : result);
        return FALSE;
    }
    for (const char* pattern :
         {"*.jnl", "tqsys.*", "tqcom.*", "tqlpt.*", "tqhd.*", "tqfd.*", "tqmem.*"})
        DeleteReportFiles(pattern);
    if (!RunPif(pif, "Run All Tests", frame)) return FALSE;

    // The batch leaves its marker in its start-up directory; once acted on it is gone, so an
    // old one cannot send a later run to the memory test.
    char reports[128];
    GetPrivateProfileString("Directories", "Reports", "", reports, sizeof reports,
                            SettingsFileName);
    char marker[160];
    std::snprintf(marker, sizeof marker, "%s\\halt.tst", reports);
    OFSTRUCT info{};
    // Without a Reports directory there is no marker to look for, and the results are shown.
    // OF_EXIST only tests for the file and leaves no handle open.
    if (!reports[0] || OpenFile(marker, &info, OF_EXIST) == HFILE_ERROR) {
        ShowNewTestResults("tqsys.rpt", frame);
        return TRUE;
    }
    crt::_unlink(marker);
    return LeaveWindowsIntoMemoryTest(MemoryTestAfterAllCommandLine);
}

BOOL RunMemoryTest(CMainFrame* frame) {
    if (!ConfirmLeavingWindows(frame)) return FALSE;
    WaitCursor wait;
    return LeaveWindowsIntoMemoryTest(MemoryTestCommandLine);
}

void CMainFrame::OnDosTest(UINT id) {
    if (const DosTest* test = FindDosTest(id))
        RunSingleTest(*test, this);
    else if (id == ID_TESTS_TEST_EVERYTHING)
        RunAllTests(this);
    else if (id == ID_TESTS_MEMORY)
        RunMemoryTest(this);
}
