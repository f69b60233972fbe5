#include "aboutdlg.h"

#include "utility.h"

#include "resource.h"

#include <cstdio>
#include <cstring>

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void FormatKilobytesWithCommas(DWORD kilobytes, char* buffer) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", (unsigned long)kilobytes);
    int n = int(std::strlen(digits));
    int out = 0;
    for (int i = 0; i < n; ++i) {
        // A comma before every group of three digits counted from the right.
        if (i > 0 && (n - i) % 3 == 0) buffer[out++] = ',';
        buffer[out++] = digits[i];
    }
    buffer[out] = '\0';
}

void FormatWindowsMode(DWORD winFlags, char* buffer) {
    std::snprintf(buffer, 32, "%s Mode", (winFlags & WF_ENHANCED) ? "386 Enhanced" : "Standard");
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}

CAboutDlg::~CAboutDlg() {
    Picture.DeleteObject();
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FormatWindowsMode(GetWinFlags(), ModeText);
    char kilobytes[16];
    FormatKilobytesWithCommas(DWORD(GetFreeSpace(0) / 1024u), kilobytes);
    std::snprintf(MemoryText, sizeof MemoryText, "%s KB Free", kilobytes);
    std::snprintf(ResourcesText, sizeof ResourcesText, "%d%% Free",
                  int(GetFreeSystemResources(GFSR_SYSTEMRESOURCES)));
    Picture.LoadBitmap(IDB_ABOUT);
    // The template is measured in the system font's units (446 x 340 pixels on the VGA screen);
    // the client area takes the picture's size whatever font the dialog got.
    BITMAP info;
    if (Picture.m_hObject && GetObject(Picture.m_hObject, sizeof info, &info)) {
        CRect window, client;
        GetWindowRect(&window);
        GetClientRect(&client);
        SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + info.bmWidth,
                     window.Height() - client.Height() + info.bmHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    OkButton.Create("OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(305, 17, 375, 40), this,
                    IDOK);
    // The template has no control to take the focus; the button made here takes it, so Enter,
    // Space and Esc reach the dialog.
    GotoDlgCtrl(&OkButton);
    return FALSE;
}

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    DrawPictureOverClient(*this, dc, Picture);
    dc.SetBkColor(RGB(192, 192, 192));
    CRect mode(80, 224, 330, 324), memoryRect(140, 241, 390, 341), resources(205, 256, 455, 356);
    dc.DrawText(ModeText, -1, &mode, 0);
    dc.DrawText(MemoryText, -1, &memoryRect, 0);
    dc.DrawText(ResourcesText, -1, &resources, 0);
}
