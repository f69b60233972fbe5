// The data-file dialog: the standard open or save dialog with, under its file list, the
// description stored in section 1 of the file the user points at, so that data files can be
// told apart by more than their eight-letter names. In a save dialog the description can be
// edited; OK copies it into the caller's buffer. The loaded file's own record is never touched.
#pragma once

#include "sysdata/system_record.h"

#include <afxdlgs.h>

class CDescFileDlg : public CFileDialog {
public:
    // opening: TRUE for an open dialog. The default extension is also the one the chosen name
    // must carry. descriptionBuffer (may be null) receives at most descriptionSize - 1
    // characters on OK.
    CDescFileDlg(BOOL opening, LPCSTR defaultExtension, LPCSTR initialName, DWORD flags,
                 LPCSTR filter, CWnd* parent, char* descriptionBuffer, int descriptionSize);

    // Makes path's drive and then path current; TRUE when the directory could be made current.
    static BOOL ChangeToDirectory(LPCSTR path);

    CStatic DescriptionLabel;
    CEdit DescriptionEdit;
    char* DescriptionBuffer;
    int16_t DescriptionLimit;
    int16_t Opening;
    CString RequiredExtension;
    sysrec::UserInformationRecord PreviewRecord{};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnFileNameOK() override;
    void OnLBSelChangedNotify(UINT boxId, UINT selection, UINT code) override;

private:
    // Reads section 1 of path into the preview record and shows its description.
    void ShowDescriptionOf(const char* path);
};
