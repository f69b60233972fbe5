// The window class of the information windows: redrawn whole on resizing, the arrow cursor, the
// light-grey background and the information windows' icon.
#pragma once

#include <windows.h>

LPCSTR InfoWindowClass();
