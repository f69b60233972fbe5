// "Hardware Detail": the eleven hardware categories of the loaded system, each page rendered into
// its own "MF" file when the window opens. Created by the Hardware command of the main frame,
// which keeps it in its slot and the Window menu; it tells the main frame when it closes
// (WM_CHILDCLOSED) and deletes its own object afterwards.
#pragma once

#include "infowindows/category_pages_wnd.h"

class CHardwareDetailWnd : public CCategoryPagesWnd {
public:
    CHardwareDetailWnd(LPCSTR title, CWnd* parent);

protected:
    // Constructs the members only; a derived window creates itself with CreateCategoryWindow.
    CHardwareDetailWnd() = default;

    afx_msg int OnCreate(LPCREATESTRUCT cs);

    DECLARE_MESSAGE_MAP()
};
