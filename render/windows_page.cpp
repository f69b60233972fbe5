#include "render/windows_page.h"

#include "render/dump0.h"
#include "render/globals.h"
#include "render/page_messages.h"
#include "render/string_format.h"
#include "sysdata/datafile.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include "crt/stdio.h"

#include <cstring>

namespace {

constexpr int16_t kLabelColumn = 5, kValueColumn = 30;
constexpr DWORD kProfileBufferSize = 32000;

// A label at the label column, its value at the value column, one row.
void Item(CTextOutput& out, UINT label, const std::string& value) {
    out.PutString(kLabelColumn, label, OUT_ALIGN_LEFT);
    out.PutText(kValueColumn, value.c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
}

void Heading(CTextOutput& out, UINT id) {
    out.SetColor(RGB(255, 0, 0));
    out.PutString(0, id, OUT_ALIGN_LEFT);
    out.NewLine();
    out.SetColor(RGB(0, 0, 0));
}

// The 32000-byte global block a part reads its profile strings into.
class ProfileBuffer {
public:
    explicit ProfileBuffer(const char* part) {
        handle_ = GlobalAlloc(GMEM_MOVEABLE, kProfileBufferSize);
        if (handle_) data_ = static_cast<char*>(GlobalLock(handle_));
        if (!data_) ReportPageOutOfMemory(part);
    }
    ~ProfileBuffer() {
        if (data_) GlobalUnlock(handle_);
        if (handle_) GlobalFree(handle_);
    }
    ProfileBuffer(const ProfileBuffer&) = delete;
    ProfileBuffer& operator=(const ProfileBuffer&) = delete;

    char* data() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HGLOBAL handle_ = nullptr;
    char* data_ = nullptr;
};

struct ProfileItem {
    UINT label;    // 0: the value stands alone at the value column
    bool fromWin;  // WIN.INI, else SYSTEM.INI
    const char* section;
    const char* key;
    UINT format;   // 0: the value as it is
};

// Writes an item when its key has a non-empty value.
void WriteItem(CTextOutput& out, const ProfileItem& item, const char* winIni,
               const char* systemIni, char* buffer) {
    int n = GetPrivateProfileString(item.section, item.key, "", buffer, int(kProfileBufferSize),
                                    item.fromWin ? winIni : systemIni);
    if (n <= 0 || !buffer[0]) return;
    if (item.label) out.PutString(kLabelColumn, item.label, OUT_ALIGN_LEFT);
    if (item.format)
        out.PutFormatLong(kValueColumn, item.format, buffer, OUT_ALIGN_LEFT);
    else
        out.PutText(kValueColumn, buffer, OUT_ALIGN_LEFT);
    out.NewLine();
}

void WriteVersionPart(CTextOutput& out) {
    Heading(out, 51540);
    sysrec::WindowsInfoRecord info;
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) {
        out.PutString(kLabelColumn, 51881, OUT_ALIGN_LEFT);
        out.NewLine();
        out.AdvanceRows(2);
        return;
    }
    Item(out, 51885, FormatText("%d.%d", int(info.windowsMajor), int(info.windowsMinor)));
    Item(out, 51882, FormatText("%ld Bytes", long(info.winComSize)));
    out.PutText(kValueColumn, FieldText(info.winComTime).c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
    Item(out, 51883, FieldText(info.winComPath));
    Item(out, 51884, FieldText(info.windowsDirectory));
    out.AdvanceRows(1);
}

// A unique temporary file holding a stored section, removed when it goes out of scope.
class ExtractedSection {
public:
    ExtractedSection(int16_t section) {
        if (GetTempFileName(0, "MF", 0, path_) == 0) {
            path_[0] = 0;
            return;
        }
        ok_ = ExtractSectionToFile(CurrentDataFilePath, section, path_) != 0;
    }
    ~ExtractedSection() {
        if (path_[0]) crt::remove(path_);
    }
    ExtractedSection(const ExtractedSection&) = delete;
    ExtractedSection& operator=(const ExtractedSection&) = delete;

    bool ok() const { return ok_; }
    const char* path() const { return path_; }

private:
    char path_[144] = {};
    bool ok_ = false;
};

} // namespace

int CountStrings(const char* buffer, int length) {
    int count = 0;
    int i = 0;
    while (i < length && buffer[i]) {
        ++count;
        while (i < length && buffer[i]) ++i;
        ++i;
    }
    return count;
}

void SplitFontName(const char* key, std::string* name, std::string* kind) {
    const char* open = std::strchr(key, '(');
    if (open) {
        name->assign(key, size_t(open - key));
        const char* close = std::strchr(open + 1, ')');
        kind->assign(open + 1, close ? size_t(close - open - 1) : 0);
        return;
    }
    const char* equals = std::strchr(key, '=');
    name->assign(key, equals ? size_t(equals - key) : std::strlen(key));
    kind->clear();
}

void SearchForSetup(CTextOutput& out, const char* winIni, const char* systemIni) {
    ProfileBuffer buffer("SearchForSetup");
    if (!buffer) return;
    Heading(out, 51541);
    const ProfileItem items[] = {
        {51551, true, "Windows", "Load", 0},
        {0, true, "Windows", "Run", 0},
        {51552, false, "boot.description", "system.drv", 0},
        {51553, false, "boot.description", "network.drv", 0},
        {51554, false, "boot.description", "language.dll", 0},
        {51555, false, "386enh", "32bitdiskaccess", 0},
        {51719, false, "boot", "shell", 0},
    };
    for (const auto& item : items) WriteItem(out, item, winIni, systemIni, buffer.data());
    out.AdvanceRows(1);
}

void SearchForIO(CTextOutput& out, const char* winIni, const char* systemIni) {
    ProfileBuffer buffer("SearchForIO");
    if (!buffer) return;
    struct Group {
        UINT heading;
        ProfileItem items[3];
        int count;
    };
    const Group groups[] = {
        {51686,
         {{51567, false, "boot.description", "keyboard.typ", 0},
          {51545, true, "windows", "keyboarddelay", 51684},
          {51558, true, "windows", "keyboardspeed", 51684}},
         3},
        {51542,
         {{51556, false, "boot.description", "display.drv", 0},
          {51559, true, "windows", "cursorblinkrate", 51684},
          {51682, true, "windows", "ScreenSaveTimeOut", 51683}},
         3},
        {51687,
         {{51560, false, "boot.description", "mouse.drv", 0},
          {51561, true, "windows", "doubleclickspeed", 51684}},
         2},
    };
    for (const auto& group : groups) {
        Heading(out, group.heading);
        for (int i = 0; i < group.count; ++i)
            WriteItem(out, group.items[i], winIni, systemIni, buffer.data());
        out.AdvanceRows(1);
    }
}

void SearchForMemory(CTextOutput& out) {
    Heading(out, 51688);
    sysrec::WindowsInfoRecord info;
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) {
        out.PutString(kLabelColumn, 51881, OUT_ALIGN_LEFT);
        out.NewLine();
        out.AdvanceRows(2);
        return;
    }
    ProfileBuffer buffer("SearchForMemory");
    if (!buffer) return;
    Item(out, 51888, FormatText("%ld K", long(info.freeBelow1MK)));
    Item(out, 51801, FormatText("%ld K", long(info.swapFileK)));
    out.PutString(kLabelColumn, 51802, OUT_ALIGN_LEFT);
    static const UINT swapTypes[3] = {51699, 51806, 51807};
    if (info.swapFileType >= 0 && info.swapFileType <= 2)
        out.PutString(kValueColumn, swapTypes[info.swapFileType], OUT_ALIGN_LEFT);
    out.NewLine();
    Item(out, 51803, FormatText("%d %%", int(info.freeResources)));
    Item(out, 51804, FormatText("%ld K", long(info.availableK)));
    Item(out, 51805, FormatText("%ld K", long(info.largestFreeK)));
    out.AdvanceRows(2);
}

void SearchForDevices(CTextOutput& out, const char* winIni) {
    ProfileBuffer buffer("SearchForDevices");
    if (!buffer) return;
    Heading(out, 51543);
    char* text = buffer.data();
    WriteItem(out, {51562, true, "Windows", "Device", 0}, winIni, winIni, text);

    int length = GetPrivateProfileString("Devices", nullptr, "", text, int(kProfileBufferSize), winIni);
    if (length > 0 && text[0]) {
        out.PutString(kLabelColumn, 51563, OUT_ALIGN_LEFT);
        for (const char* key = text; key < text + length && *key; key += std::strlen(key) + 1) {
            out.PutText(kValueColumn, key, OUT_ALIGN_LEFT);
            out.NewLine();
        }
    }
    WriteItem(out, {51564, true, "windows", "spooler", 0}, winIni, winIni, text);
    WriteItem(out, {51565, true, "windows", "devicenotselectedtimeout", 51683}, winIni, winIni, text);
    WriteItem(out, {51566, true, "windows", "transmissionretrytimeout", 51683}, winIni, winIni, text);
    out.AdvanceRows(1);
}

void SearchForFonts(CTextOutput& out, const char* winIni) {
    ProfileBuffer buffer("SearchForFonts");
    if (!buffer) return;
    Heading(out, 51685);
    char* text = buffer.data();
    int length = GetPrivateProfileString("Fonts", nullptr, "", text, int(kProfileBufferSize), winIni);
    int count = length > 0 ? CountStrings(text, length) : 0;
    if (count > 0) {
        int16_t valueColumn = out.IsFile() ? 42 : kValueColumn;
        out.PutString(kLabelColumn, 51544, OUT_ALIGN_LEFT);
        out.PutInt(kValueColumn, int16_t(count), OUT_ALIGN_LEFT);
        out.NewLine();
        std::string name, kind;
        for (const char* key = text; key < text + length && *key; key += std::strlen(key) + 1) {
            SplitFontName(key, &name, &kind);
            out.PutText(kLabelColumn, name.c_str(), OUT_ALIGN_LEFT);
            out.PutText(valueColumn, kind.c_str(), OUT_ALIGN_LEFT);
            out.NewLine();
        }
    }
    out.AdvanceRows(1);
}

void WriteWindowsSummary(CTextOutput& out) {
    // The stored copies go into unique temporary files, removed on every path.
    ExtractedSection winIni(54);
    if (!winIni.ok()) {
        ReportPageMessage(out, 51707);
        return;
    }
    ExtractedSection systemIni(55);
    if (!systemIni.ok()) {
        ReportPageMessage(out, 51708);
        return;
    }
    WriteVersionPart(out);
    SearchForSetup(out, winIni.path(), systemIni.path());
    SearchForIO(out, winIni.path(), systemIni.path());
    SearchForMemory(out);
    SearchForDevices(out, winIni.path());
    SearchForFonts(out, winIni.path());
}
