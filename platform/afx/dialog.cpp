// CDialog and dialog data exchange.
#include "afx_state.h"

#include <cstdio>
#include <cstdlib>

using tq::afx::FrameworkState;

// A dialog object is tied to its window through the framework's wndInit: DoModal and Create store
// the object there, and AfxDlgProc takes it on the first message and subclasses the window.
// OnInitDialog and OnOK then move data through UpdateData, the first to the controls and the
// second back from them. The DDX functions copy one value in the direction given by
// m_bSaveAndValidate, and the DDV functions check it. The first failure sets m_bFailed, which
// makes later DDX calls return at once.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog() = default;
CDialog::CDialog(LPCSTR templateName, CWnd* parent)
    : m_lpDialogTemplate(templateName), m_pParentWnd(parent) {}
// The id travels inside the pointer, so m_lpDialogTemplate is either a name or a packed integer
// and cannot simply be read as text.
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpDialogTemplate(MAKEINTRESOURCE(templateId)), m_pParentWnd(parent) {}
CDialog::~CDialog() = default;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

// The dialog manager calls this for every message; the first one attaches the object and routes
// the window through the framework, so the message map sees everything after it.
BOOL CALLBACK AfxDlgProc(HWND hwnd, UINT msg, WPARAM, LPARAM) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd && FrameworkState().wndInit &&
        FrameworkState().wndInit->IsKindOf(RUNTIME_CLASS(CDialog))) {
        wnd = FrameworkState().wndInit;
        // Cleared at once, so that a dialog opened from within this one cannot pick up the same
        // object.
        FrameworkState().wndInit = nullptr;
        wnd->SubclassWindow(hwnd);
    }
    if (msg == WM_INITDIALOG && wnd && wnd->IsKindOf(RUNTIME_CLASS(CDialog))) {
        auto* dlg = static_cast<CDialog*>(wnd);
        BOOL focusDefault = TRUE;
        // The exception is stopped here so that it does not unwind through the dialog manager's
        // frames. It is reported, deleted, and the dialog ends as cancelled.
        try {
            focusDefault = dlg->OnInitDialog();
        } catch (CException* e) {
            tq::afx::ReportException(e);
            e->Delete();
            dlg->EndDialog(IDCANCEL);
        }
        return focusDefault;
    }
    return FALSE;
}

WNDPROC* CDialog::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) return 0;
    // Once subclassed, the window's former procedure must still run: it is the one that calls
    // AfxDlgProc and gives the dialog its standard behaviour.
    if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefDlgProc(m_hWnd, message, wParam, lParam);
}

// Without an explicit parent the application's main window owns the dialog; with neither, the
// result is null and the dialog has no owner.
static HWND ParentOf(CWnd* parent) {
    if (parent) return parent->m_hWnd;
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}

int CDialog::DoModal() {
    m_bModal = TRUE;
    CWnd* outer = FrameworkState().wndInit;
    FrameworkState().wndInit = this;
    // The object may be deleted while its dialog runs. The serial is taken beforehand so that
    // m_bModal is written afterwards only if this same object still exists.
    uint64_t serial = tq::afx::SerialOf(this);
    int result = ::DialogBoxParam(AfxGetResourceHandle(), m_lpDialogTemplate,
                                  ParentOf(m_pParentWnd), &AfxDlgProc, 0);
    // Still set only if no message claimed the object, for example when the template was not
    // found; the previous value is then put back.
    if (FrameworkState().wndInit == this) FrameworkState().wndInit = outer;
    if (tq::afx::IsAlive(this, serial)) m_bModal = FALSE;
    return result;
}

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent) {
    m_lpDialogTemplate = templateName;
    m_pParentWnd = parent;
    m_bModal = FALSE;
    CWnd* outer = FrameworkState().wndInit;
    FrameworkState().wndInit = this;
    HWND h =
        ::CreateDialogParam(AfxGetResourceHandle(), templateName, ParentOf(parent), &AfxDlgProc, 0);
    if (FrameworkState().wndInit == this) FrameworkState().wndInit = outer;
    // A window alone is not enough: the object must be attached to it, and still be attached after
    // OnInitDialog has run.
    return h != nullptr && m_hWnd == h;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    // A modal dialog is only marked as ended, and DialogBoxParam returns the result later. A
    // modeless one has no such loop and is destroyed directly.
    if (m_bModal)
        ::EndDialog(m_hWnd, result);
    else
        DestroyWindow();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    // TRUE lets the dialog manager give the focus to the first control; an override that sets the
    // focus itself returns FALSE.
    return TRUE;
}

void CDialog::OnOK() {
    // If the exchange fails, the dialog stays open for the user to correct the entry.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // A modal dialog's own loop already handles Tab, Enter and Escape; a modeless one depends on
    // the application's message loop for them.
    if (!m_bModal && m_hWnd && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    // The final 1 says that wParam is a window handle. Unlike a plain SetFocus, this message also
    // keeps the default button's border right.
    if (control && control->m_hWnd) SendMessage(WM_NEXTDLGCTL, (WPARAM)control->m_hWnd, 1);
}

// The application's dialog colour on the dialog, its message boxes, statics and buttons.
HBRUSH CDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = AfxDialogColour(CDC::SafeHdcOf(dc), ctlColor)) return b;
    return CWnd::OnCtlColor(dc, wnd, ctlColor);
}

// ---- Data exchange ----
HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    ASSERT(control != nullptr); // a control the exchange names must exist
    // Remembered for Fail and DDV_MaxChars, so a DDV call must directly follow the DDX call for
    // its control.
    m_hWndLastControl = control;
    return control;
}

void CDataExchange::Fail() {
    m_bFailed = TRUE;
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    if (dx->m_bFailed) return;
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        int n = ::GetWindowTextLength(control);
        ::GetWindowText(control, value.GetBuffer(n + 1), n + 1);
        value.ReleaseBuffer();
    } else {
        ::SetWindowText(control, value);
    }
}

// Accepts spaces, an optional sign, digits and trailing spaces, and nothing else. " -12 " gives
// -12, while "12a", "-" and an empty text fail. *out is written only on success.
static bool ParseLong(const char* text, long minValue, long maxValue, long* out) {
    while (*text == ' ')
        ++text;
    const char* p = text;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        // Stopping here keeps a long run of digits from overflowing v; no range used by the
        // callers goes beyond this limit.
        if (v > 0xFFFFFFFFLL) return false;
    }
    while (*p == ' ')
        ++p;
    if (*p) return false;
    if (negative) v = -v;
    if (v < minValue || v > maxValue) return false;
    *out = (long)v;
    return true;
}

static void DdxNumber(CDataExchange* dx, int id, long* value, long minValue, long maxValue) {
    if (dx->m_bFailed) return;
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        char text[64];
        ::GetWindowText(control, text, (int)sizeof text);
        long v;
        // On failure *value keeps what it had, so the caller's variable is written back unchanged.
        if (!ParseLong(text, minValue, maxValue, &v)) {
            AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
            dx->Fail();
            return;
        }
        *value = v;
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%ld", *value);
        ::SetWindowText(control, text);
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    long v = value;
    DdxNumber(dx, id, &v, -2147483647L - 1, 2147483647L);
    value = (int)v;
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    long v = (long)value;
    DdxNumber(dx, id, &v, 0, 4294967295L);
    value = (UINT)v;
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
    DdxNumber(dx, id, &value, -2147483647L - 1, 2147483647L);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    if (dx->m_bFailed) return;
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate)
        value = (int)::SendMessage(control, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(control, BM_SETCHECK, (WPARAM)value, 0);
}

// A group of radio buttons starting at id: value is the index of the checked one (-1: none).
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    if (dx->m_bFailed) return;
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    // Preset to -1, which remains if no button in the group is checked.
    if (dx->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND h = control; h; h = ::GetWindow(h, GW_HWNDNEXT), ++index) {
        // WS_GROUP marks the start of the next group. The first button is exempt because it
        // normally carries the style itself. With three buttons and the second checked, value
        // becomes 1.
        if (index > 0 && (::GetWindowLong(h, GWL_STYLE) & WS_GROUP)) break;
        if (dx->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK, 0, 0)) value = index;
        } else {
            ::SendMessage(h, BM_SETCHECK, index == value, 0);
        }
    }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
    // When loading, the limit is given to the edit control, so that typing stops at count
    // characters.
    if (!dx->m_bSaveAndValidate) {
        if (dx->m_hWndLastControl)
            ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)count, 0);
        return;
    }
    if (value.GetLength() > count) {
        char text[80];
        std::snprintf(text, sizeof text, "Please enter no more than %d characters.", count);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    // After a failed DDX the value is still the old one; checking it would show a second message
    // for the same entry.
    if (!dx->m_bSaveAndValidate || dx->m_bFailed) return;
    if (value < minValue || value > maxValue) {
        char text[96];
        std::snprintf(text, sizeof text, "Please enter an integer between %d and %d.", minValue,
                      maxValue);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
}
