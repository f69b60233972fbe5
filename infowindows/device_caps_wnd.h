// "Device Capabilities": one entry per device record of the loaded system (the display, then the
// printers), each page rendered into its own "MF" file when the window opens. Created by the
// Device Capabilities command only when a device record is loaded; without one the window stays
// with an empty list and an empty pane.
#pragma once

#include "infowindows/category_pages_wnd.h"

// The device records the loaded system holds, as far as their block and a 16-bit device index
// reach.
int LoadedDeviceRecordCount();

class CDeviceCapsWnd : public CCategoryPagesWnd {
public:
    CDeviceCapsWnd(LPCSTR title, CWnd* parent);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);

    DECLARE_MESSAGE_MAP()
};
