// The category window: a list of categories on the left, the page of the selected category in a
// scrolling pane on the right, OK under the list. Derived windows (Hardware Detail, Device
// Capabilities) create it in their constructor with Create and render their pages in their own
// OnCreate after calling this one. Tab moves the focus between the list and OK; OK closes it.
#pragma once

#include "infowindows/csignon.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"
#include "infowindows/scrollvi.h"

class CConfigWnd : public CInfoChildWnd {
public:
    // Constructs the members; creates no window.
    CConfigWnd();

    // A top-level window owned by parent's window (none without a parent): CreateEx with the
    // rectangle's corner and size, id as the menu, context as the creation parameter.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* context = nullptr) override;

    CTabButton OkButton;
    CMetafileScrollView Pane;
    CTabListBox CategoryList;
    HWND CategoryListHwnd;
    HWND OkHwnd;

    afx_msg void OnOK();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    // 0, or -1 (valid flag cleared) when the base creation fails.
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg LRESULT OnTabPressed(WPARAM id, LPARAM);

protected:
    DECLARE_MESSAGE_MAP()
};
