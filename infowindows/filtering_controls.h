// Controls for the information windows, which are not dialogs: the dialog manager neither moves
// the focus on Tab nor filters keys there. Each is a member object of its window, which creates
// it with Create (style, rectangle, id); the classes only change behaviour.
#pragma once

#include <afxwin.h>

// An edit, button and list box that send WM_TABPRESSED (their id) to their parent on Tab (and
// Shift+Tab) instead of taking it; the parent moves the focus in its own order.
class CTabEdit : public CEdit {
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

class CTabButton : public CButton {
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

class CTabListBox : public CListBox {
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

// Tab-reporting edits that take only decimal digits (or hexadecimal digits and H) and
// Backspace from typed characters, and beep at any other.
class CDigitEdit : public CTabEdit {
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

class CHexEdit : public CTabEdit {
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};

// A display-only edit: left clicks do not reach it and the cursor stays an arrow over it.
class CInertEdit : public CEdit {
public:
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// Sends WM_TABPRESSED for the control to its parent; false when it has none.
BOOL ReportTab(CWnd* control);
