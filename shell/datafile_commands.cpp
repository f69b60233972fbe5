// The File menu's Load Data and Save Data As.
#include "datacmds.h"
#include "datafile_commands.h"
#include "infowindows/descfiledlg.h"
#include "mainfrm.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "crt/io.h"
#include "crt/stdlib.h"
#include "resource.h"
#include "tq/kernel.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Copies source into target in 512-byte blocks through a movable global block, beside the old
// target until every byte is written; FALSE when a file could not be read or written whole.
BOOL CopyDataFile(const char* source, const char* target) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 512);
    if (!block) return FALSE;
    HFILE in = _lopen(source, OF_READ);
    tq::WholeFileWriter out(target);
    BOOL ok = in != HFILE_ERROR && out.Handle() != -1;
    if (ok) {
        auto* buffer = static_cast<char*>(GlobalLock(block));
        for (;;) {
            UINT got = _lread(in, buffer, 512);
            if (got == UINT(HFILE_ERROR)) {
                ok = FALSE;
                break;
            }
            if (got < 1) break;
            if (_lwrite(HFILE(out.Handle()), buffer, got) != got) {
                ok = FALSE;
                break;
            }
        }
        GlobalUnlock(block);
    }
    if (in != HFILE_ERROR) _lclose(in);
    GlobalFree(block);
    return ok && out.Commit();
}

bool SamePath(const char* a, const char* b) {
    char fullA[260], fullB[260];
    if (!crt::_fullpath(fullA, a, sizeof fullA) || !crt::_fullpath(fullB, b, sizeof fullB))
        return lstrcmpi(a, b) == 0;
    return lstrcmpi(fullA, fullB) == 0;
}

} // namespace

BOOL SaveDataFileAs(const char* target, const char* description, CMainFrame* frame) {
    // Onto the loaded file itself only the description changes.
    if (!SamePath(target, CurrentDataFilePath)) {
        if (!CopyDataFile(CurrentDataFilePath, target)) {
            FormattedMessageBox(frame ? frame->m_hWnd : nullptr, IDS_SAVE_DATA_FAILED, target,
                                MainWindowTitle, MB_OK | MB_ICONSTOP);
            return FALSE;
        }
        if (!LoadDataFile(target, frame, TRUE)) return FALSE;
    }
    lstrcpyn(UserInformationRecord.description, description, 41);
    StoreUserInformation(target);
    if (frame) frame->InvalidateRect(&frame->LoadedLineRect, TRUE);
    return TRUE;
}

void CMainFrame::OnLoadData() {
    auto dialog =
        std::make_unique<CDescFileDlg>(TRUE, "TQD", "*.TQD", 0, DataFileFilter, this, nullptr, 40);
    CDescFileDlg::ChangeToDirectory(DataDirectory);
    if (dialog->DoModal() != IDOK) return;
    WaitCursor wait;
    char path[260];
    lstrcpyn(path, dialog->GetPathName(), sizeof path - 4);
    if (!std::strchr(path, '.')) std::strcat(path, ".TQD");
    // A window that keeps itself open stops the load: the windows show the loaded file.
    if (CloseAllChildWindows()) {
        OnCloseAll();
        LoadDataFile(path, this, TRUE);
    }
}

void CMainFrame::OnSaveDataAs() {
    char description[40] = "";
    auto dialog = std::make_unique<CDescFileDlg>(FALSE, "TQD", "*.tqd",
                                                 OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                 DataFileFilter, this, description, 40);
    CDescFileDlg::ChangeToDirectory(DataDirectory);
    if (dialog->DoModal() != IDOK) return;
    WaitCursor wait;
    char target[260];
    lstrcpyn(target, dialog->GetPathName(), sizeof target - 4);
    if (!std::strchr(target, '.')) std::strcat(target, ".TQD");
    SaveDataFileAs(target, description, this);
}
