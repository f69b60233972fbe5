/*
 * Registers the information windows' class and returns its name; AfxRegisterWndClass returns the
 * same name for identical arguments.
 */
#include "infowindows/info_window_class.h"

#include "infowindows/frame_globals.h"

#include <afxwin.h>

LPCSTR InfoWindowClass() {
    return AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                               (HBRUSH)::GetStockObject(LTGRAY_BRUSH), InfoWindowIcon);
}
