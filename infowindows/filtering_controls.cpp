/*
 * Routes typed characters so that Tab reaches the parent window and number fields drop unwanted
 * keys. The Tab controls send WM_TABPRESSED through ReportTab and let Default pass other
 * characters on to the control's own procedure. The digit and hex edits filter first and hand what
 * they accept to CTabEdit::OnChar. CInertEdit handles the mouse instead.
 */
#include "infowindows/filtering_controls.h"

#include "infowindows/info_messages.h"

namespace {

bool IsDigit(UINT ch) {
    return ch >= '0' && ch <= '9';
}

bool IsHexDigit(UINT ch) {
    return IsDigit(ch) || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f') || ch == 'H' ||
           ch == 'h';
}

} // namespace

BOOL ReportTab(CWnd* control) {
    HWND parent = ::GetParent(control->m_hWnd);
    if (!parent) return FALSE;
    ::SendMessage(parent, WM_TABPRESSED, (WPARAM)::GetDlgCtrlID(control->m_hWnd), 0);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CTabEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CTabEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == '\t')
        ReportTab(this);
    else
        Default();
}

BEGIN_MESSAGE_MAP(CTabButton, CButton)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CTabButton::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == '\t')
        ReportTab(this);
    else
        Default();
}

BEGIN_MESSAGE_MAP(CTabListBox, CListBox)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CTabListBox::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == '\t')
        ReportTab(this);
    else
        Default();
}

BEGIN_MESSAGE_MAP(CDigitEdit, CTabEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CDigitEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Backspace and Tab arrive as characters too: without them here, Backspace could not erase and
    // CTabEdit would have no Tab to report.
    if (IsDigit(ch) || ch == '\b' || ch == '\t')
        CTabEdit::OnChar(ch, repeat, flags);
    else
        MessageBeep(0);
}

BEGIN_MESSAGE_MAP(CHexEdit, CTabEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CHexEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (IsHexDigit(ch) || ch == '\b' || ch == '\t')
        CTabEdit::OnChar(ch, repeat, flags);
    else
        MessageBeep(0);
}

BEGIN_MESSAGE_MAP(CInertEdit, CEdit)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CInertEdit::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // The base handler is not called, since it would bring back the edit's I-beam cursor.
    if (HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW)) ::SetCursor(arrow);
    return FALSE;
}

// The empty body keeps the click from the edit, so it takes neither focus nor caret.
void CInertEdit::OnLButtonDown(UINT flags, CPoint point) {}
