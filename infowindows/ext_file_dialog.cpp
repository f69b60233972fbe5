/*
 * Adds an extension check to the common file dialog and a static helper that makes a directory
 * current. The constructor passes defExt to the base dialog as the extension to append and keeps
 * it in RequiredExtension. OnFileNameOK tests the chosen name against that copy, and its nonzero
 * return keeps the dialog open.
 */
#include "infowindows/ext_file_dialog.h"

#include "crt/direct.h"

#include <cstdio>

namespace {

// "*" asks for any extension; no default extension is then appended to a bare name.
LPCSTR DefaultExtensionFor(LPCSTR required) {
    return required && lstrcmpi(required, "*") == 0 ? nullptr : required;
}

} // namespace

CExtFileDlg::CExtFileDlg(BOOL openFileDialog, LPCSTR defExt, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : CFileDialog(openFileDialog, DefaultExtensionFor(defExt), fileName, flags, filter, parent),
      RequiredExtension(defExt ? defExt : "") {}

bool CExtFileDlg::ExtensionAccepted(LPCSTR ext, LPCSTR required) {
    if (lstrcmpi(required ? required : "", "*") == 0) return true;
    // lstrcmpi ignores case, so "CMO" satisfies "cmo". Null counts as empty, so an empty or null
    // requirement accepts only a name without an extension.
    return lstrcmpi(ext ? ext : "", required ? required : "") == 0;
}

BOOL CExtFileDlg::OnInitDialog() {
    // The Help button goes out of sight: these dialogs have no help topic.
    if (HWND help = ::GetDlgItem(m_hWnd, 1038))
        ::SetWindowPos(help, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    return CFileDialog::OnInitDialog();
}

BOOL CExtFileDlg::OnFileNameOK() {
    if (ExtensionAccepted(GetFileExt(), RequiredExtension)) return CFileDialog::OnFileNameOK();
    char text[256];
    std::snprintf(text, sizeof text, "File extension must end in %s!  Please try again",
                  (LPCSTR)RequiredExtension);
    ::MessageBox(m_hWnd, text, AfxGetAppName(), MB_OK);
    return 1;
}

BOOL CExtFileDlg::ChangeToDirectory(LPCSTR path) {
    if (!path) return FALSE;
    // Drives count from 1 for A, so 3 is C; a path starting with "d:" gives 'D' - 'A' + 1 = 4.
    int drive = 3;
    if (path[0] && path[1] == ':') {
        char letter = path[0];
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        drive = letter - 'A' + 1;
    }
    if (crt::_getdrive() != drive) crt::_chdrive(drive);
    return crt::_chdir(path) == 0;
}
