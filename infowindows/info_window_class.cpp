#include "infowindows/info_window_class.h"

#include "resources/resource.h"

#include <afxwin.h>

LPCSTR InfoWindowClass() {
    return AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                               (HBRUSH)GetStockObject(LTGRAY_BRUSH),
                               LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_INFOWINDOW)));
}
