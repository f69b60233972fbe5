// The file dialog with its Help button hidden and a required extension: a chosen name with
// another extension is refused with a message and the dialog stays open.
#pragma once

#include <afxdlgs.h>

class CExtFileDlg : public CFileDialog {
public:
    // defExt: the required extension without the dot ("cmo", "sfw"), or "*" for any.
    CExtFileDlg(BOOL openFileDialog, LPCSTR defExt = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                CWnd* parent = nullptr);

    // Makes path's drive (C when it names none) and then path current; TRUE when the directory
    // could be made current (the drive may have changed either way).
    static BOOL ChangeToDirectory(LPCSTR path);
    // True when a file with extension ext (without the dot) satisfies required.
    static bool ExtensionAccepted(LPCSTR ext, LPCSTR required);

    CString RequiredExtension;

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
};
