// What the main frame keeps for the windows it owns: its handle and the information windows'
// icon. The main frame sets both; the windows only read them.
#pragma once

#include <windows.h>

// The main frame's window handle, stored at the end of its creation; the target of
// WM_CHILDCLOSED. Null while there is no main frame (the windows then notify nobody).
extern HWND MainFrameHwnd;
// Icon 128, loaded at start-up; the information windows register their classes with it.
extern HICON InfoWindowIcon;
// The Data directory of the settings file, read at start-up (127 characters and the NUL); the
// windows that save into it make it current first.
extern char DataDirectory[128];
