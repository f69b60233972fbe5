// The DOS programs' side of the settings: their PIF files, the window placement Windows keeps
// for each PIF in DOSAPP.INI, the result files they leave in the Reports directory, the boot
// drive's CONFIG.SYS, and the wait for a DOS program's window.
//
// A PIF is exactly 545 bytes; only its program, start-up directory and 386-section parameter
// fields are written, every other byte stays as it was. Every function opens and closes the
// files it touches before it returns.
#pragma once

#include <windows.h>

constexpr UINT kPifSize = 545;
constexpr UINT kPifProgramOffset = 0x24;     // 63 bytes: at most 62 characters and the zero
constexpr UINT kPifStartDirOffset = 0x65;    // 64 bytes: at most 63 characters and the zero
constexpr UINT kPifParametersOffset = 0x1C5; // 64 bytes, the 386 enhanced section's

// PIF patcher results.
enum PifResult : int {
    PIF_DONE = 0,
    PIF_NO_PROGRAM_DIRECTORY = 1, // `Program` of Directories is empty, or the path does not fit
    PIF_TEXT_TOO_LONG = 2,        // a directory or parameter text does not fit its field
    PIF_MISSING = 3,              // no PIF file, or one shorter than 545 bytes
};

// Replaces the last four fields (the window rectangle) of the PIF's DOSAPP.INI entry by
// rectangleText, which starts with a blank. An entry that is missing or has fewer than four
// blank-separated fields is left alone.
void SetDosAppPlacement(const char* pifPath, const char* rectangleText);
// The same on a value alone: FALSE when it has no four fields to replace.
BOOL ReplacePlacementFields(char* value, size_t size, const char* rectangleText);

// Points a test's PIF at the program directory's programName, started in the Reports directory.
int WriteTestPif(const char* pifPath, const char* programName);
// Points the collector's PIF at programName with `parameters /N:"No Description"`; the start-up
// directory is left alone.
int WriteCollectorPif(const char* pifPath, const char* parameters, const char* programName);
// The start-up directory becomes `Reports` (respectively `Data`) of Directories; -1 when the PIF
// is missing, PIF_TEXT_TOO_LONG when the directory does not fit.
int SetPifStartDirToReports(const char* pifPath);
int SetPifStartDirToData(const char* pifPath);

// The message of a patcher's result (1: the PROGRAM path, else the PIF FILES path); the box's
// result.
int ShowPathError(int code);

// Deletes the files of the Reports directory that match pattern.
void DeleteReportFiles(const char* pattern);

// The DOS boot drive, 0 for A.
int GetBootDrive();
// 1 when the boot drive's CONFIG.SYS permits EMS (it names neither "noems" nor "frames", in any
// case); 0 without a CONFIG.SYS.
int IsEmsUsable();

// How a wait for a DOS program's window ended.
enum DosWaitResult : int {
    DOS_WINDOW_GONE = 0,    // the window appeared and went away again
    DOS_WINDOW_NEVER = 1,   // no window of that title came within the time allowed
    DOS_WAIT_ABANDONED = 2, // the user pressed Esc and chose to stop waiting
};
// Waits for the window titled title to appear (at most appearMs) and to go. Only keyboard
// messages of the frame are looked at, without taking them, but for the Esc that asks to stop
// waiting; Enter brings the DOS window to the top. The DOS window paints itself meanwhile, as
// another task would.
int WaitForDosWindow(const char* title, HWND frame);
// The time allowed for a window to appear in the next waits (tests shorten it); returns the old.
DWORD SetDosWindowAppearTimeout(DWORD ms);
