// The control classes' creation and the wrappers that need more than a message.
#include "afx_state.h"

#include <cstring>

// Each Create method passes its window class name to one shared helper, which makes the control as
// a child window. The text getters for list and combo boxes ask for the length first, then let the
// control fill a CString's own buffer.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

static BOOL CreateControl(CWnd* wnd, LPCSTR cls, LPCSTR text, DWORD style, const RECT& r,
                          CWnd* parent, UINT id) {
    // The rectangle's edges become a position and a size: left 10 and right 110 give x 10 and
    // width 100. For a child window the menu argument carries the control's id.
    return wnd->CreateEx(0, cls, text, style | WS_CHILD, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, CWnd::SafeHwndOf(parent), (HMENU)(uintptr_t)id);
}

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "STATIC", text, style, rect, parent, id);
}
BOOL CButton::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "BUTTON", text, style, rect, parent, id);
}
BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "EDIT", nullptr, style, rect, parent, id);
}
BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "LISTBOX", nullptr, style, rect, parent, id);
}
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "COMBOBOX", nullptr, style, rect, parent, id);
}
BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(this, "SCROLLBAR", nullptr, style, rect, parent, id);
}

// EM_GETLINE takes the buffer's size in its first word.
int CEdit::GetLine(int index, LPSTR buffer, int max) const {
    // The size word needs two bytes, so a smaller buffer cannot even hold the request.
    if (!buffer || max < 2) return 0;
    // Clamped to what a WORD holds: 70000 is passed as 65535 instead of wrapping to 4464.
    WORD size = (WORD)(max > 0xFFFF ? 0xFFFF : max);
    std::memcpy(buffer, &size, sizeof size);
    return (int)::SendMessage(m_hWnd, EM_GETLINE, (WPARAM)index, (LPARAM)buffer);
}

void CListBox::GetText(int index, CString& text) const {
    int n = GetTextLen(index);
    if (n < 0) {
        text.Empty();
        return;
    }
    // One more than the length, for the terminating NUL; ReleaseBuffer then sets the string's
    // length from that NUL.
    GetText(index, text.GetBuffer(n + 1));
    text.ReleaseBuffer();
}

void CComboBox::GetLBText(int index, CString& text) const {
    int n = GetLBTextLen(index);
    // A negative length means there is no such item, and the caller gets an empty string rather
    // than its old text.
    if (n < 0) {
        text.Empty();
        return;
    }
    GetLBText(index, text.GetBuffer(n + 1));
    text.ReleaseBuffer();
}
