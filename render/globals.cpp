/*
 * SetCurrentDataFile cuts the file name from its stored copy of the path, so the two stay in step,
 * and PlatformName answers an out-of-range code with empty text.
 */
#include "render/globals.h"

#include <cstring>

char CurrentDataFilePath[128];
char CurrentDataFileName[128];
BOOL DataLoadedFlag;

void SetCurrentDataFile(const char* path) {
    if (!path) path = "";
    std::strncpy(CurrentDataFilePath, path, sizeof CurrentDataFilePath - 1);
    // strncpy adds no terminator when the path fills the field, so the last byte is set before
    // strrchr reads it.
    CurrentDataFilePath[sizeof CurrentDataFilePath - 1] = 0;
    const char* slash = std::strrchr(CurrentDataFilePath, '\\');
    std::strcpy(CurrentDataFileName, slash ? slash + 1 : CurrentDataFilePath);
}

const char* SettingsFileName = "TQORVANE.INI";

const char PlatformNames[5][32] = {"DOS", "Windows>Collect", "OS/2", "OS/2", "Windows>TQWDATA"};

const char* PlatformName(int code) {
    return code >= 0 && code < 5 ? PlatformNames[code] : "";
}
