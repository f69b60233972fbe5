// CFileDialog.
#include "afx_state.h"

#include <afxdlgs.h>

#include <cstring>

// The constructor fills an OPENFILENAME that points into the object's own buffers, and DoModal
// hands it to the system's open or save dialog. The object's address travels in lCustData, so the
// hook can attach the object on WM_INITDIALOG and later turn the dialog's notifications into
// virtual calls. The path functions then take apart the name that the dialog left in the buffer.
IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defExt, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog) {
    m_pParentWnd = parent;
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = AfxGetInstanceHandle();
    // The structure holds the addresses of members, so a plain copy of this object would still
    // point to the first one's buffers.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    // Just the pointer is stored, so the caller's text must stay valid until DoModal has finished.
    m_ofn.lpstrDefExt = defExt;
    m_ofn.Flags = flags | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &AfxFileDialogHook;
    if (fileName) lstrcpyn(m_szFileName, fileName, (int)sizeof m_szFileName);
    if (filter) {
        // The dialog wants NUL-separated pairs; '|' stands for each NUL.
        m_strFilter = filter;
        // The list ends in an empty pair.
        while (m_strFilter.Right(2) != "||")
            m_strFilter += '|';
        // "Text|*.txt" has become "Text|*.txt||" by now, and each bar turns into a NUL.
        // ReleaseBuffer is not called, since it would cut the string at the first NUL. m_strFilter
        // must stay unchanged while lpstrFilter points into it.
        char* p = m_strFilter.GetBuffer(0);
        for (int i = 0; i < m_strFilter.GetLength(); ++i)
            if (p[i] == '|') p[i] = '\0';
        m_ofn.lpstrFilter = p;
    }
}

CFileDialog::~CFileDialog() = default;

int CFileDialog::DoModal() {
    m_ofn.hwndOwner = SafeHwndOf(m_pParentWnd);
    if (!m_ofn.hwndOwner && AfxGetApp() && AfxGetApp()->m_pMainWnd)
        m_ofn.hwndOwner = AfxGetApp()->m_pMainWnd->m_hWnd;
    m_ofn.lCustData = (LPARAM)this;
    m_bModal = TRUE;
    uint64_t serial = tq::afx::SerialOf(this);
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    // If the object was deleted while the dialog ran, no member may be touched; the result comes
    // from the local variable.
    if (!tq::afx::IsAlive(this, serial)) return ok ? IDOK : IDCANCEL;
    m_bModal = FALSE;
    // The dialog window is gone by now, so a handle still attached is stale and is let go.
    if (m_hWnd) Detach();
    return ok ? IDOK : IDCANCEL;
}

// The hook: the first message attaches the object and routes the window through the framework;
// the registered notifications go to the overridables.
UINT CALLBACK AfxFileDialogHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Registered messages get their numbers at run time, so they are looked up once and compared
    // with if rather than in a switch.
    static const UINT fileOk = ::RegisterWindowMessage(FILEOKSTRING);
    static const UINT selChanged = ::RegisterWindowMessage(LBSELCHSTRING);
    static const UINT shareViolation = ::RegisterWindowMessage(SHAREVISTRING);
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (msg == WM_INITDIALOG && !wnd) {
        auto* ofn = reinterpret_cast<OPENFILENAME*>(lParam);
        auto* dlg = ofn ? reinterpret_cast<CFileDialog*>(ofn->lCustData) : nullptr;
        if (!dlg) return FALSE;
        dlg->SubclassWindow(hwnd);
        return dlg->OnInitDialog();
    }
    // Messages that arrive before WM_INITDIALOG have no object yet and are left to the dialog.
    if (!wnd || !wnd->IsKindOf(RUNTIME_CLASS(CFileDialog))) return FALSE;
    auto* dlg = static_cast<CFileDialog*>(wnd);
    if (msg == fileOk) return dlg->OnFileNameOK() ? 1 : 0;
    if (msg == selChanged) {
        dlg->OnLBSelChangedNotify((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    if (msg == shareViolation) return dlg->OnShareViolation((LPCSTR)lParam);
    return FALSE;
}

BOOL CFileDialog::OnFileNameOK() {
    // FALSE accepts the chosen name; an override that returns TRUE keeps the dialog open.
    return FALSE;
}
void CFileDialog::OnLBSelChangedNotify(UINT, UINT, UINT) {}
UINT CFileDialog::OnShareViolation(LPCSTR) {
    return 0;
}
void CFileDialog::OnOK() {
    // The system's dialog must handle its own OK button; CDialog::OnOK would exchange data and end
    // the dialog without it.
    Default();
}
void CFileDialog::OnCancel() {
    Default();
}

CString CFileDialog::GetPathName() const {
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const {
    CString path = GetPathName();
    int slash = path.ReverseFind('\\');
    int colon = path.ReverseFind(':');
    // The later separator wins: "C:\DATA\A.TXT" is cut after position 7, and "C:A.TXT" after the
    // colon. With neither, cut is -1 and Mid(0) gives the whole name.
    int cut = slash > colon ? slash : colon;
    return path.Mid(cut + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    // The last dot counts: "A.B.TXT" has the extension "TXT" and, in GetFileTitle, the title
    // "A.B".
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
