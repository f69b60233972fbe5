// Save Data As without its dialog: copies the loaded file to target (beside it first, renamed
// over target once whole), loads the copy and stores the new description into it; onto the
// loaded file itself only the description is stored. FALSE, with a message, when the copy
// failed (target and the loaded system stay as they were).
#pragma once

#include <windows.h>

class CMainFrame;

BOOL SaveDataFileAs(const char* target, const char* description, CMainFrame* frame);
