#include "utility.h"

#include "render/globals.h"
#include "sysdata/text_helpers.h"

#include <afxwin.h>
#include "crt/direct.h"
#include "crt/io.h"

#include <cstdio>
#include <cstring>

char ReportsDirectory[128];
const char LastUsedDefault[] = "TQPRO.TQD";

namespace {

HWND MessageOwner() {
    CWnd* main = MainWindow();
    return main ? main->m_hWnd : nullptr;
}

void GetWindowsDirectoryText(char* buffer, int size) {
    if (GetWindowsDirectory(buffer, size) == 0) buffer[0] = '\0';
}

// The directory the first run lays the program out in; the Windows directory when it is absent.
void DefaultProgramDirectory(char* buffer, int size) {
    if (crt::_access("C:\\TQORVANE", 0) == 0) {
        lstrcpyn(buffer, "C:\\TQORVANE", size);
        return;
    }
    GetWindowsDirectoryText(buffer, size);
}

const struct {
    const char* key;
    const char* subdirectory;
} kDerivedDirectories[] = {
    {"Reports", "Reports"},   {"Help", "Help"}, {"PRF", "PRF"},
    {"Software", "Software"}, {"DATA", "DATA"}, {"Setup Advisor", "Advisor"},
};

// Writes the program directory, a backslash and subdirectory as the key's value.
void WriteDirectorySetting(const char* section, const char* key, const char* subdirectory) {
    char program[236];
    char windows[256];
    GetWindowsDirectoryText(windows, sizeof windows);
    GetPrivateProfileString("Directories", "Program", windows, program, sizeof program,
                            SettingsFileName);
    char value[300];
    std::snprintf(value, sizeof value, "%s\\%s", program, subdirectory);
    WritePrivateProfileString(section, key, value, SettingsFileName);
}

// The messages promise a default configuration: the program directory and every key derived from
// it, written without further boxes. Keys already present keep their values.
void CreateDefaultConfiguration() {
    if (!IsSettingPresent("Directories", "Program")) {
        char program[236];
        DefaultProgramDirectory(program, sizeof program);
        WritePrivateProfileString("Directories", "Program", program, SettingsFileName);
    }
    for (const auto& d : kDerivedDirectories)
        if (!IsSettingPresent("Directories", d.key))
            WriteDirectorySetting("Directories", d.key, d.subdirectory);
    if (!IsSettingPresent("Directories", "PIF Files")) {
        char windows[256];
        GetWindowsDirectoryText(windows, sizeof windows);
        WritePrivateProfileString("Directories", "PIF Files", windows, SettingsFileName);
    }
}

} // namespace

CWnd* MainWindow() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

int FormattedMessageBox(HWND owner, UINT formatId, const char* argument, LPCSTR caption,
                        UINT type) {
    char format[256];
    LoadString(ResourceHandle, formatId, format, sizeof format);
    char text[512];
    std::snprintf(text, sizeof text, format, argument);
    return ::MessageBox(owner, text, caption, type);
}

void DrawPictureOverClient(CWnd& window, CDC& dc, CBitmap& picture) {
    CRect client;
    window.GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    HGDIOBJ old = picture.m_hObject ? SelectObject(memory.m_hDC, picture.m_hObject) : nullptr;
    if (old) {
        dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        SelectObject(memory.m_hDC, old);
    }
}

int IsSettingPresent(const char* section, const char* key) {
    char value[255];
    GetPrivateProfileString(section, key, "NONE", value, sizeof value, SettingsFileName);
    return std::strcmp(value, "NONE") != 0 ? 1 : 0;
}

void AddDirectorySetting(const char* section, const char* key, const char* subdirectory) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "The %s file does not contain a %s entry in the %s section.  The entry is being "
                  "added",
                  SettingsFileName, key, section);
    MessageBox(MessageOwner(), text, nullptr, MB_OK);
    WriteDirectorySetting(section, key, subdirectory);
}

BOOL ChangeDriveAndDirectory(char* path) {
    if (!path || path[0] == '\0' || path[1] != ':') return TRUE;
    for (char* p = path; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    int drive = path[0] - 64;
    if (drive != crt::_getdrive() && crt::_chdrive(drive) != 0) return FALSE;
    return crt::_chdir(path) == 0;
}

void CheckSettingsFile() {
    char path[256];
    int room = 251 - (int)std::strlen(SettingsFileName);
    GetWindowsDirectoryText(path, room > 0 ? room : 1);
    std::strcat(path, "\\");
    std::strcat(path, SettingsFileName);

    char text[512];
    OFSTRUCT of;
    if (OpenFile(path, &of, OF_EXIST) == HFILE_ERROR) {
        std::snprintf(text, sizeof text,
                      "Unable to find %s file.\nA default configuration will be created.",
                      SettingsFileName);
        MessageBox(MessageOwner(), text, "Error", MB_OK);
        CreateDefaultConfiguration();
        return;
    }
    if (!IsSettingPresent("Directories", "Program")) {
        std::snprintf(text, sizeof text,
                      "You must have the program directory in your %s file.\nA default "
                      "configuration will be created.",
                      SettingsFileName);
        MessageBox(MessageOwner(), text, "Error", MB_OK);
        CreateDefaultConfiguration();
        return;
    }
    for (int i = 0; i < 4; ++i) // Reports, Help, PRF, Software
        if (!IsSettingPresent("Directories", kDerivedDirectories[i].key))
            AddDirectorySetting("Directories", kDerivedDirectories[i].key,
                                kDerivedDirectories[i].subdirectory);

    if (IsSettingPresent("Directories", "PIF Files")) {
        char pif[256];
        GetPrivateProfileString("Directories", "PIF Files", "", pif, sizeof pif, SettingsFileName);
        size_t n = std::strlen(pif);
        if (n > 0 && pif[n - 1] == '\\') {
            pif[n - 1] = '\0';
            WritePrivateProfileString("Directories", "PIF Files", pif, SettingsFileName);
        }
    } else {
        std::snprintf(text, sizeof text,
                      "The %s file does not contain a PIF Files entry in the Directories "
                      "section.  The entry is being added",
                      SettingsFileName);
        MessageBox(MessageOwner(), text, nullptr, MB_OK);
        char windows[255];
        GetWindowsDirectoryText(windows, sizeof windows);
        WritePrivateProfileString("Directories", "PIF Files", windows, SettingsFileName);
    }
    for (int i = 4; i < 6; ++i) // DATA, Setup Advisor
        if (!IsSettingPresent("Directories", kDerivedDirectories[i].key))
            AddDirectorySetting("Directories", kDerivedDirectories[i].key,
                                kDerivedDirectories[i].subdirectory);

    GetPrivateProfileString("Directories", "Data", "c:\\", DataDirectory, 127, SettingsFileName);
    GetPrivateProfileString("Directories", "Reports", "c:\\", ReportsDirectory, 127,
                            SettingsFileName);
}
