#include "datacmds.h"

#include "mainfrm.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"

#include "resource.h"

#include <afxdlgs.h>

#include <cstring>

const char DataFileFilter[] = "Config Files (*.tqd) | *.tqd | All Files (*.*) | *.* ||";

namespace {
int HasSection(const char* path, uint16_t id) {
    SectionDirectoryEntry entry;
    return FindSection(path, id, &entry) != -1 ? 1 : 0;
}
} // namespace

int HasWinIniSection(const char* path) {
    return HasSection(path, SECTION_WIN_INI);
}
int HasSystemIniSection(const char* path) {
    return HasSection(path, SECTION_SYSTEM_INI);
}
int HasAutoexecSection(const char* path) {
    return HasSection(path, SECTION_AUTOEXEC_BAT);
}
int HasConfigSysSection(const char* path) {
    return HasSection(path, SECTION_CONFIG_SYS);
}

void CMainFrame::OnLoadData() {
    CFileDialog dialog(TRUE, "TQD", "*.TQD", 0, DataFileFilter, this);
    char directory[128];
    lstrcpyn(directory, DataDirectory, sizeof directory);
    ChangeDriveAndDirectory(directory);
    if (dialog.DoModal() != IDOK) return;
    WaitCursor wait;
    char path[260];
    lstrcpyn(path, dialog.GetPathName(), sizeof path - 4);
    if (!std::strchr(path, '.')) std::strcat(path, ".TQD");
    // A window that keeps itself open stops the load: the windows show the loaded file.
    if (CloseAllChildWindows()) {
        OnCloseAll();
        LoadDataFile(path, this, TRUE);
    }
}

void CMainFrame::OnSaveDataAs() {
    ShowNotAvailable("Save Data As");
}
