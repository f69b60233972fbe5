// The start-up window and dialog: the splash that waits for a key, a click or three seconds, and
// dialog 125, the choice of what to load.
#pragma once

#include <afxwin.h>

// Written by dialog 125: the checked choice (113 last file, 114 another file, 116 collect now)
// on OK, 2 on Cancel.
extern int16_t StartupChoice;

class CSelectConfigDlg : public CDialog {
public:
    explicit CSelectConfigDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnCancel() override;
};

class CSplashWnd : public CWnd {
public:
    // Creates and shows the window. Input already queued (keys, clicks) is thrown away first,
    // so only input that comes while the splash is up ends it.
    CSplashWnd();
    ~CSplashWnd() override;

    CBitmap Picture;

protected:
    // Draws the picture, then waits, without dispatching, for a key, a click or three seconds.
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
