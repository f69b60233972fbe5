// State the shell owns and the pages and reports read: the loaded file and the settings file.
#pragma once

#include <windows.h>

// Path of the loaded data file, and its part after the last backslash.
extern char CurrentDataFilePath[128];
extern char CurrentDataFileName[128];
extern BOOL DataLoadedFlag;

// Sets both names from a path; the path is cut to the field, never beyond it.
void SetCurrentDataFile(const char* path);

// The settings file every profile call names (a bare name: it lives in the Windows directory).
extern const char* SettingsFileName;

// Platform names by the User Information record's platform code; PlatformName bounds the code.
extern const char PlatformNames[5][32];
const char* PlatformName(int code);
