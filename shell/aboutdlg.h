// The About box: the program's artwork with the Windows mode, the free memory and the free system
// resources of the running Windows, computed once when the box opens.
#pragma once

#include <afxwin.h>

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    BOOL OnInitDialog() override;

    CBitmap Picture;
    CButton OkButton;
    char ModeText[32] = "";
    char ResourcesText[32] = "";
    char MemoryText[32] = "";

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// Kilobytes with thousands commas: 999, 12,345, 1,234,567 (buffer of at least 16 bytes).
void FormatKilobytesWithCommas(DWORD kilobytes, char* buffer);
// "386 Enhanced Mode" or "Standard Mode" for the flags GetWinFlags gives.
void FormatWindowsMode(DWORD winFlags, char* buffer);
