// Starting programs: WinExec and ExitWindowsExec.
#pragma once

#include "win/types.h"

// Show commands WinExec takes (the same values as ShowWindow's).
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOWMINNOACTIVE 7

// WinExec results at or below 32 are errors, as Windows 3.1 numbers them.
#define WINEXEC_OUT_OF_MEMORY 0
#define WINEXEC_FILE_NOT_FOUND 2
#define WINEXEC_PATH_NOT_FOUND 3
#define WINEXEC_INVALID_EXE 11

// Runs a PIF file's program, or an .EXE, .COM or .BAT file, without a shell. Returns the new
// task's instance handle as a number above 32, or an error number.
UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT nCmdShow);

// Ends the program, runs the DOS program, and lets "Windows come back": the programs of WIN.INI
// [windows] load= are started. Returns FALSE only when leaving is refused.
BOOL WINAPI ExitWindowsExec(LPCSTR lpszExe, LPCSTR lpszParams);
