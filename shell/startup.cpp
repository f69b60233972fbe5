#include "startup.h"

#include "utility.h"

#include "render/globals.h"

#include "resource.h"

#include <cstdio>
#include <cstring>

int16_t StartupChoice;

// ---- Dialog 125 ----

CSelectConfigDlg::CSelectConfigDlg(CWnd* parent) : CDialog(IDD_SELECT_CONFIG, parent) {}

BOOL CSelectConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char last[64];
    GetPrivateProfileString("Configuration Files", "Last Used", LastUsedDefault, last, sizeof last,
                            SettingsFileName);
    for (char* p = last; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    OFSTRUCT of;
    char text[128];
    if (last[0] && OpenFile(last, &of, OF_EXIST) != HFILE_ERROR) {
        const char* slash = std::strrchr(last, '\\');
        std::snprintf(text, sizeof text, "Use last .TQD file (%s)", slash ? slash + 1 : last);
        CheckRadioButton(IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT, IDC_STARTUP_LAST_FILE);
        SetDlgItemText(IDC_STARTUP_LAST_FILE, text);
        GetDlgItem(IDC_STARTUP_LAST_FILE)->SetFocus();
    } else {
        CheckRadioButton(IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT, IDC_STARTUP_COLLECT);
        GetDlgItem(IDC_STARTUP_COLLECT)->SetFocus();
        SetDlgItemText(IDC_STARTUP_LAST_FILE, "Use last .TQD file ()");
        GetDlgItem(IDC_STARTUP_LAST_FILE)->EnableWindow(FALSE);
    }
    return FALSE;
}

void CSelectConfigDlg::OnOK() {
    int checked = 0;
    for (int id = IDC_STARTUP_LAST_FILE; id <= IDC_STARTUP_COLLECT && !checked; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id)) checked = id;
    StartupChoice = int16_t(checked);
    CDialog::OnOK();
}

void CSelectConfigDlg::OnCancel() {
    StartupChoice = 2;
    CDialog::OnCancel();
}

// ---- The splash ----

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSplashWnd::CSplashWnd() {
    LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                     (HBRUSH)GetStockObject(LTGRAY_BRUSH), nullptr);
    CreateEx(0, cls, nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU, 150, 150, 283, 227,
             nullptr, nullptr);
    Picture.LoadBitmap(IDB_SPLASH);
    MSG msg;
    while (PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessage(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE)) {
    }
}

CSplashWnd::~CSplashWnd() {
    Picture.DeleteObject();
    if (m_hWnd) DestroyWindow();
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    DrawPictureOverClient(*this, dc, Picture);
    SetTimer(1, 3000, nullptr);
    MSG msg;
    for (;;) {
        if (PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) break;
        if (PeekMessage(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE)) break;
        if (PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) break;
        // A quit posted meanwhile (the end of a scripted run) ends the wait too; it stays queued.
        if (PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) break;
    }
    KillTimer(1);
}
