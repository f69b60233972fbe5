// The framework's common dialogs: CFileDialog over the Open and Save As dialogs.
#pragma once

#include "afxwin.h"
#include "commdlg.h"

// The file dialog with the framework's overridables, reached through the dialog's hook: the
// dialog's window is routed through the object's message map while it runs.
class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // filter: pairs of description and pattern separated by '|', ending in "||".
    CFileDialog(BOOL openFileDialog, LPCSTR defExt = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                CWnd* parent = nullptr);
    ~CFileDialog() override;

    OPENFILENAME m_ofn{};

    int DoModal() override;
    CString GetPathName() const;  // "C:\DIR\NAME.EXT"
    CString GetFileName() const;  // "NAME.EXT"
    CString GetFileExt() const;   // "EXT"
    CString GetFileTitle() const; // "NAME"
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

protected:
    // Non-zero keeps the dialog open (the name was not accepted).
    virtual BOOL OnFileNameOK();
    // A selection changed in list box boxId (lst1 files, lst2 directories, cmb1, cmb2).
    virtual void OnLBSelChangedNotify(UINT boxId, UINT selection, UINT code);
    virtual UINT OnShareViolation(LPCSTR path);
    // The common dialog's own procedure checks and ends the dialog.
    void OnOK() override;
    void OnCancel() override;

    friend UINT CALLBACK AfxFileDialogHook(HWND, UINT, WPARAM, LPARAM);
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    char m_szFileName[260] = {};
    char m_szFileTitle[64] = {};
};

UINT CALLBACK AfxFileDialogHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
