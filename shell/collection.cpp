/*
 * Collects system data into a new .TQD file: it asks for a name, runs a DOS program that writes a
 * temporary file, and turns that file into the named one. CDataFileInfoDlg puts the checked name
 * and description into buffers that CollectData owns. CollectData then sets up the PIF, waits for
 * the DOS window to go, and test-loads the temporary file before it replaces the target. Once the
 * new file is loaded, the Windows-side sections are written into it and it is loaded again. A
 * failure returns 0, which makes OnCollectData start over at the dialog.
 */
#include "collection.h"

#include "mainfrm.h"
#include "pif_files.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"
#include "sysdata/windows_sections.h"

#include "crt/dos.h"
#include "crt/io.h"
#include "crt/stdio.h"
#include "resource.h"
#include "tq/kernel.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

const char CollectionTemporaryName[] = "~COLLECT.TMP";

namespace {

const char kInvalidName[] = "Invalid file name entered.\nPlease try again.";
const char kCollectorTitle[] = "Collect System Data";

// Letters, digits and the punctuation DOS allows in a name, but quotes: the name becomes a
// command-line argument and a path.
bool IsDosNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("_-$~!#%&@^{}()", c);
}

void DataDirectoryPath(char* out, size_t size) {
    char windows[144];
    GetWindowsDirectory(windows, sizeof windows);
    GetPrivateProfileString("Directories", "DATA", windows, out, int(size), SettingsFileName);
}

void JoinPath(char* out, size_t size, const char* directory, const char* name) {
    // Adds a backslash unless directory ends in one: "C:\" and "A.TQD" give "C:\A.TQD". An empty
    // directory would give a path in the root, which is why NextNumberedDataFileName tests for one
    // first.
    size_t n = std::strlen(directory);
    std::snprintf(out, size, "%s%s%s", directory, n && directory[n - 1] == '\\' ? "" : "\\", name);
}

bool FileExists(const char* path) {
    OFSTRUCT info{};
    return OpenFile(path, &info, OF_EXIST) != HFILE_ERROR;
}

void ShowFormatted(HWND owner, UINT id, const char* argument, UINT type) {
    FormattedMessageBox(owner, id, argument, MainWindowTitle, type);
}

} // namespace

// ---- Dialog 104 ----

CDataFileInfoDlg::CDataFileInfoDlg(CWnd* parent, char* name, char* description)
    : CDialog(IDD_DATA_FILE_INFO, parent), name_(name), description_(description) {}

BOOL CDataFileInfoDlg::OnInitDialog() {
    SendDlgItemMessage(IDC_COLLECT_FILE_NAME, EM_LIMITTEXT, 12, 0);
    SendDlgItemMessage(IDC_COLLECT_DESCRIPTION, EM_LIMITTEXT, 39, 0);
    return CDialog::OnInitDialog();
}

const char* CheckDataFileName(char* name) {
    if (!name[0]) return "You must enter a file name.";
    // Comes before the checks because IsDosNameCharacter and the later search for "0000.TQD" both
    // know capitals only.
    for (char* p = name; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    // The first dot counts, so "A.B.TQD" is refused: what follows it is "B.TQD", not "TQD".
    if (const char* dot = std::strchr(name, '.')) {
        if (dot - name > 8) return kInvalidName;
        if (lstrcmpi(dot + 1, "TQD") != 0)
            return "File extension must end in .TQD.\nPlease try again.";
    } else {
        // Eight characters plus ".TQD" and the terminator fill the 13-byte buffer exactly, so a
        // longer base name must be refused before the append.
        if (std::strlen(name) > 8) return kInvalidName;
        std::strcat(name, ".TQD");
    }
    const char* dot = std::strchr(name, '.');
    if (dot == name) return kInvalidName;
    for (const char* p = name; p < dot; ++p)
        if (!IsDosNameCharacter(*p)) return kInvalidName;
    return nullptr;
}

void CDataFileInfoDlg::OnOK() {
    GetDlgItemText(IDC_COLLECT_FILE_NAME, name_, 13);
    GetDlgItemText(IDC_COLLECT_DESCRIPTION, description_, 40);
    // Every early return skips CDialog::OnOK, so the dialog stays open for another try. The
    // caller's buffers are already overwritten by then, but CollectData reads them only after
    // IDOK.
    if (const char* refusal = CheckDataFileName(name_)) {
        ::MessageBox(m_hWnd, refusal, MainWindowTitle, MB_OK | MB_ICONSTOP);
        return;
    }
    char directory[242];
    DataDirectoryPath(directory, sizeof directory);
    if (std::strstr(name_, "0000.TQD")) {
        char numbered[13];
        if (!NextNumberedDataFileName(name_, numbered, sizeof numbered, directory)) {
            ShowFormatted(m_hWnd, IDS_COLLECT_NO_NUMBER, name_, MB_OK | MB_ICONSTOP);
            return;
        }
        lstrcpyn(name_, numbered, 13);
    }
    char target[260];
    JoinPath(target, sizeof target, directory, name_);
    if (FileExists(target)) {
        if (FormattedMessageBox(m_hWnd, IDS_COLLECT_REPLACE, name_, MainWindowTitle,
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    CDialog::OnOK();
}

BOOL NextNumberedDataFileName(const char* name, char* output, size_t size, const char* directory) {
    char pattern[16];
    lstrcpyn(pattern, name, sizeof pattern);
    if (char* dot = std::strchr(pattern, '.');
        dot && dot - pattern >= 4 && std::strncmp(dot - 4, "0000", 4) == 0)
        std::memcpy(dot - 4, "????", 4);
    char search[300];
    if (directory && directory[0])
        JoinPath(search, sizeof search, directory, pattern);
    else
        lstrcpyn(search, pattern, sizeof search);

    int highest = 0;
    crt::find_t found{};
    unsigned attributes = _A_NORMAL | _A_RDONLY | _A_HIDDEN | _A_SYSTEM;
    for (unsigned r = crt::_dos_findfirst(search, attributes, &found); r == 0;
         r = crt::_dos_findnext(&found)) {
        const char* dot = std::strchr(found.name, '.');
        if (!dot) continue;
        // '?' also matches a shorter name: the number starts no earlier than the name does.
        const char* digits = dot - found.name >= 4 ? dot - 4 : found.name;
        // Reading stops at the first character that is not a digit: "SYSTEM1.TQD" matches the
        // pattern too, but its last four are "TEM1", which count as 0.
        int number = 0;
        for (const char* p = digits; p < dot && *p >= '0' && *p <= '9'; ++p)
            number = number * 10 + (*p - '0');
        if (number > highest) highest = number;
    }
    if (highest >= 9999) return FALSE;
    size_t length = std::strlen(name);
    char prefix[16] = "";
    // The last 8 characters are "0000.TQD", so an 11-character name keeps 3 for the prefix;
    // lstrcpyn's count includes the terminator, hence the + 1. "0000.TQD" alone leaves the prefix
    // empty.
    if (length > 8) lstrcpyn(prefix, name, int(length - 8 + 1));
    int n = std::snprintf(output, size, "%s%04d.TQD", prefix, highest + 1);
    return n > 0 && size_t(n) < size;
}

// ---- Dialog 127 ----

CCollectionInfoDlg::CCollectionInfoDlg(CWnd* parent) : CDialog(IDD_COLLECTION_INFO, parent) {}

void CCollectionInfoDlg::OnOK() {
    if (IsDlgButtonChecked(IDC_COLLECTION_INFO_DISABLE))
        WritePrivateProfileString("Status", "Disable Collection Info", "TRUE", SettingsFileName);
    CDialog::OnOK();
}

// ---- The collection ----

BOOL ReplaceFileWith(const char* source, const char* target) {
    HFILE in = _lopen(source, OF_READ);
    if (in == HFILE_ERROR) return FALSE;
    std::string bytes;
    char block[4096];
    UINT got;
    // _lread gives 0 at the end and HFILE_ERROR on failure; got keeps the last result, so a broken
    // read can be told from a complete one after the loop.
    while ((got = _lread(in, block, sizeof block)) != UINT(HFILE_ERROR) && got > 0)
        bytes.append(block, got);
    _lclose(in);
    if (got == UINT(HFILE_ERROR)) return FALSE;
    // The old file's bytes stay until every new byte is written beside it.
    if (!tq::WriteWholeFile(target, bytes)) return FALSE;
    crt::_unlink(source);
    return TRUE;
}

int CollectData(int interactive, CMainFrame* frame) {
    char name[13] = "";
    char description[40] = "";
    {
        CDataFileInfoDlg dialog(frame, name, description);
        if (dialog.DoModal() != IDOK) return interactive;
    }
    WaitCursor wait;
    HWND owner = frame ? frame->m_hWnd : nullptr;
    if (frame) frame->UpdateWindow();

    if (!std::strchr(name, '.')) std::strcat(name, ".TQD");
    char directory[242];
    DataDirectoryPath(directory, sizeof directory);
    char target[260], temporary[260];
    JoinPath(target, sizeof target, directory, name);
    JoinPath(temporary, sizeof temporary, directory, CollectionTemporaryName);
    // A leftover file could otherwise pass the load test further down and be taken for this run's
    // result.
    crt::_unlink(temporary); // left by a collection that was stopped

    char windows[144];
    GetWindowsDirectory(windows, sizeof windows);
    char pifDirectory[256];
    GetPrivateProfileString("Directories", "PIF Files", windows, pifDirectory, sizeof pifDirectory,
                            SettingsFileName);
    char pif[300];
    JoinPath(pif, sizeof pif, pifDirectory, "tqcolect.pif");
    SetDosAppPlacement(pif, " 100 200 579 315");

    char exclude[256];
    GetPrivateProfileString("Exclude", "DOS", "", exclude, sizeof exclude, SettingsFileName);
    // The collector gets a bare file name, so it must run in the data directory for its output to
    // land at the path in temporary.
    char parameters[300];
    if (exclude[0])
        std::snprintf(parameters, sizeof parameters, "%s /X:%s", CollectionTemporaryName, exclude);
    else
        lstrcpyn(parameters, CollectionTemporaryName, sizeof parameters);
    if (int result = WriteCollectorPif(pif, parameters, "tqdata.exe")) {
        ShowPathError(result);
        return 0;
    }
    if (int result = SetPifStartDirToData(pif)) {
        ShowPathError(result < 0 ? PIF_MISSING : result);
        return 0;
    }
    if (WinExec(pif, SW_SHOWNORMAL) <= 32) {
        ShowFormatted(owner, IDS_DOS_CANNOT_START, kCollectorTitle, MB_OK | MB_ICONSTOP);
        return 0;
    }
    int waited = WaitForDosWindow(kCollectorTitle, owner);
    if (frame) frame->UpdateWindow();
    // DOS_WINDOW_GONE is the one result that lets the collection go on. The others delete the
    // temporary file, and a message is shown just for DOS_WINDOW_NEVER.
    if (waited != DOS_WINDOW_GONE) {
        crt::_unlink(temporary);
        if (waited == DOS_WINDOW_NEVER)
            ShowFormatted(owner, IDS_DOS_NO_WINDOW, kCollectorTitle, MB_OK | MB_ICONSTOP);
        return 0;
    }

    // Only a file that loads takes the typed name; anything else leaves the old file alone.
    {
        // The test load fills a SystemData of its own, which is freed whether or not the file
        // loaded.
        auto probe = std::make_unique<SystemData>();
        int loaded = LoadSystemData(*probe, temporary);
        FreeSystemData(*probe);
        if (!loaded) {
            crt::_unlink(temporary);
            ShowFormatted(owner, IDS_COLLECT_NO_FILE, name, MB_OK | MB_ICONSTOP);
            return 0;
        }
    }
    if (!ReplaceFileWith(temporary, target)) {
        crt::_unlink(temporary);
        ShowFormatted(owner, IDS_COLLECT_CANNOT_REPLACE, target, MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!OnDataLoaded(target, frame)) return 0;

    UserInformationRecord.platform = Os2MiscRecord.os2Major > 0 ? 3 : 1;
    lstrcpyn(UserInformationRecord.description, description,
             sizeof UserInformationRecord.description);
    StoreUserInformation(target);

    char win[256];
    GetPrivateProfileString("Exclude", "Win", "", win, sizeof win, SettingsFileName);
    // The setting is searched for three-letter codes in any case: "dev,gen" skips the device
    // capabilities and the Windows sections but still stores the INI files.
    for (char* p = win; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    DataLoadedFlag = 1;
    // SendMessage returns after the command has been handled, so the close command is finished
    // before the sections are written.
    if (frame) frame->SendMessage(WM_COMMAND, ID_WINDOW_CLOSE_ALL);
    if (!std::strstr(win, "DEV")) StoreDeviceCapsSection(target);
    if (!std::strstr(win, "FIL")) StoreIniFilesInDataFile(target);
    if (!std::strstr(win, "GEN")) StoreWindowsSections(target);

    char disable[255];
    GetPrivateProfileString("Status", "Disable Collection Info", "FALSE", disable, sizeof disable,
                            SettingsFileName);
    if (std::strcmp(disable, "TRUE") != 0) {
        auto info = std::make_unique<CCollectionInfoDlg>(frame);
        info->DoModal();
    }
    // Loads the file a second time because the sections stored above were added after
    // OnDataLoaded.
    LoadDataFile(target, frame, interactive);
    return 1;
}

void CMainFrame::OnCollectData() {
    // A cancelled dialog returns the 1 passed in and ends the loop just as success does; only a
    // failed collection, 0, brings the dialog back.
    while (CollectData(1, this) == 0) {
    }
}
