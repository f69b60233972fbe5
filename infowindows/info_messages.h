// The private messages that the information windows, their controls and the main frame exchange,
// and the control ids every information window shares. All are sent with SendMessage, never
// posted; their handlers return 0.
#pragma once

#include <windows.h>

// wParam: the closing window's handle; lParam: 0. To the main frame while the window is being
// destroyed (its title is still set), and by windows that give up their own creation.
#define WM_CHILDCLOSED (WM_USER + 100)
// wParam: the page now being printed; low word of lParam: the number of pages, 0 when unknown.
#define WM_PRINTPROGRESS (WM_USER + 101)
// wParam and lParam 0. From an analysis-result window, while it is destroyed, to its opener.
#define WM_ANALYSISCLOSED (WM_USER + 102)
// wParam: the id of the control that received Tab; lParam: 0. To that control's parent.
#define WM_TABPRESSED (WM_USER + 103)

// The OK button of every information window; its command closes the window.
#define IDC_INFO_OK 2210
// The category list of a category window.
#define IDC_CATEGORY_LIST 2110
