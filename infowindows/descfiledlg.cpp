/*
 * Extends the common file dialog with a row that previews, and when saving edits, the description
 * stored in a data file. OnInitDialog adds the row and shows the description of the initial name;
 * each new selection in the file list then goes through ShowDescriptionOf, which refills
 * PreviewRecord and the edit field. On OK the text is copied to the caller's buffer, and
 * OnFileNameOK can refuse the chosen name and keep the dialog open.
 */
#include "descfiledlg.h"

#include "sysdata/datafile.h"
#include "sysdata/load_data.h"

#include "crt/direct.h"
#include "resource.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

// DescriptionLimit leaves room for the NUL: a buffer of 81 gives 80. The default extension is
// passed without a dot, because it is later compared with GetFileExt, which returns none.
CDescFileDlg::CDescFileDlg(BOOL opening, LPCSTR defaultExtension, LPCSTR initialName, DWORD flags,
                           LPCSTR filter, CWnd* parent, char* descriptionBuffer,
                           int descriptionSize)
    : CFileDialog(opening, defaultExtension, initialName, flags, filter, parent),
      DescriptionBuffer(descriptionBuffer), DescriptionLimit(int16_t(descriptionSize - 1)),
      Opening(opening ? 1 : 0), RequiredExtension(defaultExtension ? defaultExtension : "") {}

BOOL CDescFileDlg::ChangeToDirectory(LPCSTR path) {
    if (!path) return FALSE;
    int drive = 3; // a path without a drive letter is on C
    if (path[0] && path[1] == ':') {
        char letter = path[0];
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
        // Drives are numbered from 1 for A, so "d:\data" becomes D and gives 4.
        drive = letter - 'A' + 1;
    }
    if (crt::_getdrive() != drive) crt::_chdrive(drive);
    return crt::_chdir(path) == 0;
}

BOOL CDescFileDlg::OnInitDialog() {
    CRect window;
    GetWindowRect(&window);
    // The window grows by 30 pixels before the client area is measured, so the description row,
    // placed up from the new bottom, falls in the added strip and not over the standard controls.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + 30,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Help and Read Only are not used: they go out of the visible area.
    for (int id : {pshHelp, chx1})
        if (HWND control = ::GetDlgItem(m_hWnd, id))
            ::SetWindowPos(control, nullptr, -200, -200, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);

    CRect client;
    GetClientRect(&client);
    DescriptionLabel.Create(
        "Description:", WS_CHILD | WS_VISIBLE,
        CRect(client.left + 10, client.bottom - 25, client.left + 110, client.bottom - 5), this,
        IDC_DESCRIPTION_LABEL);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    if (Opening) style |= ES_READONLY;
    DescriptionEdit.Create(
        style, CRect(client.left + 115, client.bottom - 30, client.right - 10, client.bottom - 5),
        this, IDC_DESCRIPTION_EDIT);
    HFONT font = (HFONT)SendMessage(WM_GETFONT);
    if (font) {
        DescriptionLabel.SendMessage(WM_SETFONT, (WPARAM)font);
        DescriptionEdit.SendMessage(WM_SETFONT, (WPARAM)font);
    }
    DescriptionEdit.LimitText(DescriptionLimit > 0 ? DescriptionLimit : 0);
    // When saving, the field is placed right after the name field in the Z order, which is also
    // the Tab order, so Tab leads from the name to its description.
    if (!Opening)
        if (HWND name = ::GetDlgItem(m_hWnd, edt1))
            DescriptionEdit.SetWindowPos(CWnd::FromHandle(name), 0, 0, 0, 0,
                                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    char path[256] = "";
    ::GetDlgItemText(m_hWnd, edt1, path, 255);
    ShowDescriptionOf(path);
    return CFileDialog::OnInitDialog();
}

void CDescFileDlg::ShowDescriptionOf(const char* path) {
    // Cleared first, so that nothing of the previously shown file remains when no section is read.
    std::memset(&PreviewRecord, 0, sizeof PreviewRecord);
    // A pattern or a file without section 1 shows an empty description.
    if (path[0] && !std::strpbrk(path, "*?"))
        ReadSection(path, SECTION_USER_INFORMATION, &PreviewRecord, sizeof PreviewRecord);
    // The bytes come from a file and may fill the whole field, so the end is forced before the
    // text is used as a string.
    PreviewRecord.description[sizeof PreviewRecord.description - 1] = '\0';
    if (DescriptionEdit.m_hWnd) DescriptionEdit.SetWindowText(PreviewRecord.description);
}

void CDescFileDlg::OnLBSelChangedNotify(UINT boxId, UINT selection, UINT code) {
    if (boxId == lst1 && code == CD_LBSELCHANGE) {
        char name[256] = "";
        LRESULT length = ::SendDlgItemMessage(m_hWnd, lst1, LB_GETTEXTLEN, selection, 0);
        // LB_GETTEXT takes no buffer size, so the length is asked for first. The test drops the
        // negative error value and any name over 255 characters, which would leave no room for the
        // NUL.
        if (length > 0 && length < LRESULT(sizeof name)) {
            ::SendDlgItemMessage(m_hWnd, lst1, LB_GETTEXT, selection, (LPARAM)name);
            ShowDescriptionOf(name);
        }
    }
    CFileDialog::OnLBSelChangedNotify(boxId, selection, code);
}

// A nonzero result keeps the dialog open for another try. Opening requires an existing file; both
// kinds of dialog require the extension, compared without regard to case.
BOOL CDescFileDlg::OnFileNameOK() {
    CString path = GetPathName();
    OFSTRUCT info{};
    if (Opening && OpenFile(path, &info, OF_EXIST) == HFILE_ERROR) {
        char text[400];
        std::snprintf(text, sizeof text, "%s doesn't exist.\nPlease try again.", (LPCSTR)path);
        ::MessageBox(m_hWnd, text, AfxGetAppName(), MB_OK | MB_ICONSTOP);
        return 1;
    }
    if (lstrcmpi(GetFileExt(), RequiredExtension) != 0) {
        char text[256];
        std::snprintf(text, sizeof text, "File extension must end in %s!  Please try again",
                      (LPCSTR)RequiredExtension);
        ::MessageBox(m_hWnd, text, AfxGetAppName(), MB_OK);
        return 1;
    }
    return CFileDialog::OnFileNameOK();
}

void CDescFileDlg::OnOK() {
    // Copied before the base handler runs, in open dialogs as well if a buffer was given. The
    // count passed to GetWindowText includes the NUL, hence the limit plus one.
    if (DescriptionBuffer && DescriptionLimit > 0 && DescriptionEdit.m_hWnd)
        DescriptionEdit.GetWindowText(DescriptionBuffer, DescriptionLimit + 1);
    CFileDialog::OnOK();
}

void CDescFileDlg::OnCancel() {
    CFileDialog::OnCancel();
}
