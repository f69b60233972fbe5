/*
 * Defines the storage that the main frame and its windows share.
 */
#include "infowindows/frame_globals.h"

HWND MainFrameHwnd = nullptr;
HICON InfoWindowIcon = nullptr;
char DataDirectory[128];
