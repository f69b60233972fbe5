// The settings file TQORVANE.INI and the directories it names. Every reader reads its key again at
// each use with its own default; only the data and reports directories are cached, at start-up.
#pragma once

#include <afxwin.h>

// The collected data files and the report files; empty until CheckSettingsFile fills them.
extern char DataDirectory[128];
extern char ReportsDirectory[128];

// The one default of `Last Used` (both start-up readers use it, so the first choice of the start-up
// dialog loads the very file it names).
extern const char LastUsedDefault[];

// Makes sure the settings file exists and names the program directory, adds each missing
// directory key with a message box, then fills the two cached directories.
void CheckSettingsFile();
// 1 when the key's value differs from "NONE" (an absent key reads as "NONE"); an empty value
// counts.
int IsSettingPresent(const char* section, const char* key);
// Tells the user the key is missing, then writes the program directory, a backslash and sub.
void AddDirectorySetting(const char* section, const char* key, const char* subdirectory);
// A path with a drive letter becomes the current drive and directory (upper-cased in place); a
// path without one changes nothing. FALSE when it has a drive and could not be made current.
BOOL ChangeDriveAndDirectory(char* path);

// The application's main window (nullptr before it exists), owner of the program's boxes.
CWnd* MainWindow();
// A message box over owner (may be null) of format text formatId filled with argument.
int FormattedMessageBox(HWND owner, UINT formatId, const char* argument, LPCSTR caption, UINT type);
// Copies picture (when there is one) to dc from the top-left corner over window's client area.
void DrawPictureOverClient(CWnd& window, CDC& dc, CBitmap& picture);
