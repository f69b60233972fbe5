#include "pif_files.h"

#include "mainfrm.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/text_helpers.h"

#include "crt/dos.h"
#include "crt/io.h"
#include "resource.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr UINT kPifProgramRoom = 62;
constexpr UINT kPifTextRoom = 63;

DWORD AppearTimeoutMs = 30000;

// A field is blank-filled and the text copied with its zero; a text longer than the room is
// refused before anything is written.
bool FillField(uint8_t* pif, UINT offset, UINT blanks, UINT room, const char* text) {
    size_t length = std::strlen(text);
    if (length > room) return false;
    std::memset(pif + offset, ' ', blanks);
    std::memcpy(pif + offset, text, length + 1);
    return true;
}

// Reads the 545 bytes of a PIF; FALSE for a missing, unreadable or short file.
class PifFile {
public:
    explicit PifFile(const char* path) {
        OFSTRUCT info{};
        if (OpenFile(path, &info, OF_EXIST) == HFILE_ERROR) return;
        file_ = _lopen(path, OF_READWRITE);
        if (file_ == HFILE_ERROR) return;
        loaded_ = _lread(file_, bytes, kPifSize) == kPifSize;
    }
    ~PifFile() {
        if (file_ != HFILE_ERROR) _lclose(file_);
    }
    PifFile(const PifFile&) = delete;
    PifFile& operator=(const PifFile&) = delete;

    bool Loaded() const { return loaded_; }
    bool Write() {
        return _llseek(file_, 0, 0) == 0 && _lwrite(file_, bytes, kPifSize) == kPifSize;
    }

    uint8_t bytes[kPifSize] = {};

private:
    HFILE file_ = HFILE_ERROR;
    bool loaded_ = false;
};

void ReadDirectory(const char* key, char* out, int size) {
    GetPrivateProfileString("Directories", key, "", out, size, SettingsFileName);
}

// The program directory's programName, or PIF_NO_PROGRAM_DIRECTORY.
int ProgramPath(const char* programName, char* out, size_t size) {
    char directory[256];
    ReadDirectory("Program", directory, sizeof directory);
    if (!directory[0]) return PIF_NO_PROGRAM_DIRECTORY;
    size_t length = std::strlen(directory);
    const char* separator = directory[length - 1] == '\\' ? "" : "\\";
    int n = std::snprintf(out, size, "%s%s%s", directory, separator, programName);
    return n > 0 && size_t(n) < size ? PIF_DONE : PIF_NO_PROGRAM_DIRECTORY;
}

int SetPifStartDirectory(const char* pifPath, const char* key) {
    PifFile pif(pifPath);
    if (!pif.Loaded()) return -1;
    char directory[256];
    ReadDirectory(key, directory, sizeof directory);
    if (!FillField(pif.bytes, kPifStartDirOffset, 64, kPifTextRoom, directory))
        return PIF_TEXT_TOO_LONG;
    return pif.Write() ? PIF_DONE : PIF_MISSING;
}

} // namespace

BOOL ReplacePlacementFields(char* value, size_t size, const char* rectangleText) {
    // Walk back over the last four blank-separated fields.
    int position = int(std::strlen(value));
    for (int field = 0; field < 4; ++field) {
        do
            --position;
        while (position >= 0 && value[position] != ' ');
        if (position <= 0) return FALSE;
    }
    value[position] = '\0';
    if (std::strlen(value) + std::strlen(rectangleText) >= size) return FALSE;
    std::strcat(value, rectangleText);
    return TRUE;
}

void SetDosAppPlacement(const char* pifPath, const char* rectangleText) {
    WaitCursor wait;
    char value[128];
    GetPrivateProfileString("DOS Applications", pifPath, "none", value, sizeof value, "dosapp.ini");
    if (std::strcmp(value, "none") == 0) return; // Windows has no placement for it yet
    if (ReplacePlacementFields(value, sizeof value, rectangleText))
        WritePrivateProfileString("DOS Applications", pifPath, value, "dosapp.ini");
}

int WriteTestPif(const char* pifPath, const char* programName) {
    PifFile pif(pifPath);
    if (!pif.Loaded()) return PIF_MISSING;
    char program[256];
    if (ProgramPath(programName, program, sizeof program) != PIF_DONE)
        return PIF_NO_PROGRAM_DIRECTORY;
    char reports[256];
    ReadDirectory("Reports", reports, sizeof reports);
    if (!FillField(pif.bytes, kPifProgramOffset, 62, kPifProgramRoom, program))
        return PIF_NO_PROGRAM_DIRECTORY;
    if (!FillField(pif.bytes, kPifStartDirOffset, 64, kPifTextRoom, reports))
        return PIF_TEXT_TOO_LONG;
    return pif.Write() ? PIF_DONE : PIF_MISSING;
}

int WriteCollectorPif(const char* pifPath, const char* parameters, const char* programName) {
    PifFile pif(pifPath);
    if (!pif.Loaded()) return PIF_MISSING;
    char program[256];
    if (ProgramPath(programName, program, sizeof program) != PIF_DONE)
        return PIF_NO_PROGRAM_DIRECTORY;
    char tail[256];
    int n = std::snprintf(tail, sizeof tail, "%s /N:\"No Description\"", parameters);
    if (n < 0 || size_t(n) >= sizeof tail) return PIF_TEXT_TOO_LONG;
    if (!FillField(pif.bytes, kPifProgramOffset, 62, kPifProgramRoom, program))
        return PIF_NO_PROGRAM_DIRECTORY;
    if (!FillField(pif.bytes, kPifParametersOffset, 64, kPifTextRoom, tail))
        return PIF_TEXT_TOO_LONG;
    return pif.Write() ? PIF_DONE : PIF_MISSING;
}

int SetPifStartDirToReports(const char* pifPath) {
    return SetPifStartDirectory(pifPath, "Reports");
}

int SetPifStartDirToData(const char* pifPath) {
    return SetPifStartDirectory(pifPath, "Data");
}

int ShowPathError(int code) {
    const char* text =
        code == PIF_NO_PROGRAM_DIRECTORY
            ? "The PROGRAM path specified in the TQORVANE.INI file is incorrect.  Please change it"
            : "The PIF FILES path specified in the TQORVANE.INI file is incorrect.  Please change "
              "it";
    return ::MessageBox(nullptr, text, nullptr, MB_OK);
}

void DeleteReportFiles(const char* pattern) {
    char directory[128];
    GetPrivateProfileString("Directories", "Reports", "", directory, 127, SettingsFileName);
    if (!directory[0]) return;
    char search[256];
    std::snprintf(search, sizeof search, "%s\\%s", directory, pattern);
    crt::find_t found{};
    if (crt::_dos_findfirst(search, _A_NORMAL, &found) != 0) return;
    char path[256];
    std::snprintf(path, sizeof path, "%s\\%s", directory, found.name);
    crt::_unlink(path); // a failure is ignored
    while (crt::_dos_findnext(&found) == 0) {
        std::snprintf(path, sizeof path, "%s\\%s", directory, found.name);
        if (crt::_unlink(path) != 0) break;
    }
}

int GetBootDrive() {
    crt::REGS in{}, out{};
    in.x.ax = 0x3305;
    crt::intdos(&in, &out);
    return out.h.dl > 0 ? out.h.dl - 1 : 2;
}

int IsEmsUsable() {
    char path[16];
    std::snprintf(path, sizeof path, "%c:\\config.sys", 'A' + GetBootDrive());
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return 0;
    LONG length = _llseek(file, 0, 2);
    if (length < 0 || length > 0x7FFF0000) {
        _lclose(file);
        return 0;
    }
    std::unique_ptr<char[]> text(new (std::nothrow) char[size_t(length) + 5]());
    if (!text) {
        _lclose(file);
        return 0;
    }
    _llseek(file, 0, 0);
    UINT got = _lread(file, text.get(), UINT(length));
    _lclose(file);
    if (got == UINT(HFILE_ERROR)) return 0;
    for (LONG i = 0; i < length; ++i)
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = char(text[i] - 'A' + 'a');
    // A zero byte inside the file would end a string search early; look at every byte.
    auto contains = [&](const char* word) {
        size_t n = std::strlen(word);
        for (LONG i = 0; i + LONG(n) <= length; ++i)
            if (std::memcmp(text.get() + i, word, n) == 0) return true;
        return false;
    };
    return contains("noems") || contains("frames") ? 0 : 1;
}

DWORD SetDosWindowAppearTimeout(DWORD ms) {
    DWORD old = AppearTimeoutMs;
    AppearTimeoutMs = ms;
    return old;
}

int WaitForDosWindow(const char* title, HWND frame) {
    MSG msg;
    DWORD start = GetTickCount();
    HWND dos = nullptr;
    while (!(dos = FindWindow(nullptr, title))) {
        PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
        if (GetTickCount() - start > AppearTimeoutMs) return DOS_WINDOW_NEVER;
    }
    BringWindowToTop(dos);
    while ((dos = FindWindow(nullptr, title)) != nullptr) {
        // The DOS window is another task's: it paints itself while the program waits.
        while (PeekMessage(&msg, dos, WM_PAINT, WM_PAINT, PM_REMOVE))
            DispatchMessage(&msg);
        // Keys stay queued for the program, but for Enter (the DOS window comes to the top)
        // and Esc (the user may stop waiting), which the wait takes.
        if (!PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) continue;
        bool enter = msg.wParam == VK_RETURN && msg.message != WM_CHAR;
        bool escape = msg.wParam == VK_ESCAPE && msg.message != WM_CHAR;
        bool escapeChar = msg.message == WM_CHAR && (msg.wParam == 27 || msg.wParam == 13);
        if (!enter && !escape && !escapeChar) continue;
        PeekMessage(&msg, nullptr, msg.message, msg.message, PM_REMOVE);
        if (enter && msg.message == WM_KEYUP) BringWindowToTop(dos);
        if (escape && msg.message == WM_KEYDOWN) {
            if (FormattedMessageBox(frame, IDS_DOS_STOP_WAITING, title, MainWindowTitle,
                                    MB_YESNO | MB_ICONQUESTION) == IDYES)
                return DOS_WAIT_ABANDONED;
        }
    }
    return DOS_WINDOW_GONE;
}
