/*
 * Writes the Windows page from two sources: the information record in CurrentWindowsBlocks and the
 * stored copies of WIN.INI and SYSTEM.INI. WriteWindowsSummary extracts both copies into temporary
 * files and passes their paths to the parts, which query them with the Windows profile calls. The
 * parts write one after another through the same CTextOutput, so each starts at the row where the
 * one before stopped. Within a part the profile reads share one buffer, so a value must be written
 * out before the next read replaces it.
 */
#include "render/windows_page.h"

#include "resources/resource.h"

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

// Both are CTextOutput columns, not pixels: on a screen, column 5 starts at pixel 40 and column 30
// at pixel 240.
constexpr int16_t kLabelColumn = 5, kValueColumn = 30;
constexpr DWORD kProfileBufferSize = 32000;

// A label at the label column, its value at the value column, one row.
void Item(CTextOutput& out, UINT label, const std::string& value) {
    out.PutString(kLabelColumn, label, OUT_ALIGN_LEFT);
    out.PutText(kValueColumn, value.c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
}

// The colour is state of the output, so black is set again after the red heading; without that the
// items below would be red too. A file output ignores both calls.
void Heading(CTextOutput& out, UINT id) {
    out.SetColor(RGB(255, 0, 0));
    out.PutString(0, id, OUT_ALIGN_LEFT);
    out.NewLine();
    out.SetColor(RGB(0, 0, 0));
}

// The 32000-byte global block a part reads its profile strings into.
class ProfileBuffer {
public:
    // A failed allocation and a failed lock both end with data_ null and are reported here once,
    // so callers only test the object and return.
    explicit ProfileBuffer(const char* part) {
        handle_ = GlobalAlloc(GMEM_MOVEABLE, kProfileBufferSize);
        if (handle_) data_ = static_cast<char*>(GlobalLock(handle_));
        if (!data_) ReportPageOutOfMemory(part);
    }
    // The two tests are separate because a block can be allocated and still fail to lock; it must
    // then be freed without being unlocked.
    ~ProfileBuffer() {
        if (data_) GlobalUnlock(handle_);
        if (handle_) GlobalFree(handle_);
    }
    // A copy would unlock and free the same block a second time.
    ProfileBuffer(const ProfileBuffer&) = delete;
    ProfileBuffer& operator=(const ProfileBuffer&) = delete;

    char* data() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HGLOBAL handle_ = nullptr;
    char* data_ = nullptr;
};

// One table row of the page: where a value is read, how it is labelled and how it is printed. The
// pointers refer to string literals, so an item owns nothing.
struct ProfileItem {
    UINT label;   // 0: the value stands alone at the value column
    bool fromWin; // WIN.INI, else SYSTEM.INI
    const char* section;
    const char* key;
    UINT format; // 0: the value as it is
};

// Writes an item when its key has a non-empty value.
void WriteItem(CTextOutput& out, const ProfileItem& item, const char* winIni, const char* systemIni,
               char* buffer) {
    // A missing key or section yields the empty default and so n = 0, which the next line treats
    // like a key that is present but empty.
    int n = GetPrivateProfileString(item.section, item.key, "", buffer, int(kProfileBufferSize),
                                    item.fromWin ? winIni : systemIni);
    // Returning before the label is printed keeps a label from standing without a value and leaves
    // no blank row.
    if (n <= 0 || !buffer[0]) return;
    if (item.label) out.PutString(kLabelColumn, item.label, OUT_ALIGN_LEFT);
    // buffer is text, so the const char* overload of PutFormatLong is chosen: the profile value
    // goes into the format as it was stored, without being converted to a number.
    if (item.format)
        out.PutFormatLong(kValueColumn, item.format, buffer, OUT_ALIGN_LEFT);
    else
        out.PutText(kValueColumn, buffer, OUT_ALIGN_LEFT);
    out.NewLine();
}

// Prints version, program file and directories from the information record. Without a record the
// heading still appears, followed by a notice, and the rest of the page goes on.
void WriteVersionPart(CTextOutput& out) {
    Heading(out, IDS_WIN_VERSION);
    sysrec::WindowsInfoRecord info;
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) {
        out.PutString(kLabelColumn, IDS_WIN_INFORMATION_NOT_AVAILABLE_DATA_COLLECTED,
                      OUT_ALIGN_LEFT);
        out.NewLine();
        out.AdvanceRows(2);
        return;
    }
    // The int and long casts in these rows make each argument match its %d or %ld, which a
    // variadic call can't do by itself.
    Item(out, IDS_WIN_REVISION,
         FormatText("%d.%d", int(info.windowsMajor), int(info.windowsMinor)));
    Item(out, IDS_WIN_EXECUTABLE_SPECS, FormatText("%ld Bytes", long(info.winComSize)));
    // The time has no label of its own; it stands in the value column on the row below the size
    // and belongs to the same entry.
    out.PutText(kValueColumn, FieldText(info.winComTime).c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
    Item(out, IDS_WIN_WINDOWS_PROGRAM_FILE, FieldText(info.winComPath));
    Item(out, IDS_WIN_WINDOWS_DIRECTORY, FieldText(info.windowsDirectory));
    out.AdvanceRows(1);
}

// A unique temporary file holding a stored section, removed when it goes out of scope.
class ExtractedSection {
public:
    // With 0 as its number argument GetTempFileName picks a unique name and also creates the file.
    // The file therefore exists even when the extraction then fails, and ok_ and path_ have to be
    // tracked separately.
    ExtractedSection(int16_t section) {
        if (GetTempFileName(0, "MF", 0, path_) == 0) {
            // An empty path tells the destructor that there is no file to remove.
            path_[0] = 0;
            return;
        }
        ok_ = ExtractSectionToFile(CurrentDataFilePath, section, path_) != 0;
    }
    ~ExtractedSection() {
        if (path_[0]) crt::remove(path_);
    }
    // A copy would remove the file while the other object still hands out its path.
    ExtractedSection(const ExtractedSection&) = delete;
    ExtractedSection& operator=(const ExtractedSection&) = delete;

    bool ok() const { return ok_; }
    const char* path() const { return path_; }

private:
    char path_[144] = {};
    bool ok_ = false;
};

} // namespace

// Stops at length or at an empty string, whichever comes first. For "Arial", NUL, "Courier", NUL
// with length 14, i moves from 0 to 5, steps over the NUL to 6, runs to 13 and ends at 14, giving
// 2. An empty buffer gives 0.
int CountStrings(const char* buffer, int length) {
    int count = 0;
    int i = 0;
    while (i < length && buffer[i]) {
        ++count;
        while (i < length && buffer[i])
            ++i;
        ++i;
    }
    return count;
}

// The '(' is looked for first, so a '=' matters only in a key without one. Both results are
// overwritten on every path, which lets a caller reuse the same two strings from key to key.
void SplitFontName(const char* key, std::string* name, std::string* kind) {
    const char* open = std::strchr(key, '(');
    if (open) {
        name->assign(key, size_t(open - key));
        const char* close = std::strchr(open + 1, ')');
        // In "Arial (TrueType)" open is at 6 and close at 15, so 15 - 6 - 1 = 8 characters are
        // taken. Without a ')' the kind is empty, though the name still ends before the '('.
        kind->assign(open + 1, close ? size_t(close - open - 1) : 0);
        return;
    }
    const char* equals = std::strchr(key, '=');
    name->assign(key, equals ? size_t(equals - key) : std::strlen(key));
    kind->clear();
}

// The Run item has label 0, so its value appears under the Load value as a continuation. Items
// whose key is missing are skipped, while the heading is always printed once the buffer exists.
void SearchForSetup(CTextOutput& out, const char* winIni, const char* systemIni) {
    ProfileBuffer buffer("SearchForSetup");
    if (!buffer) return;
    Heading(out, IDS_WIN_SETUP);
    const ProfileItem items[] = {
        {IDS_WIN_LOAD_STRING, true, "Windows", "Load", 0},
        {0, true, "Windows", "Run", 0},
        {IDS_WIN_OPERATING_SYSTEM, false, "boot.description", "system.drv", 0},
        {IDS_WIN_NETWORK_DRIVER, false, "boot.description", "network.drv", 0},
        {IDS_WIN_LANGUAGE, false, "boot.description", "language.dll", 0},
        {IDS_WIN_32_BIT_ACCESS, false, "386enh", "32bitdiskaccess", 0},
        {IDS_WIN_SHELL, false, "boot", "shell", 0},
    };
    for (const auto& item : items)
        WriteItem(out, item, winIni, systemIni, buffer.data());
    out.AdvanceRows(1);
}

void SearchForIO(CTextOutput& out, const char* winIni, const char* systemIni) {
    ProfileBuffer buffer("SearchForIO");
    if (!buffer) return;
    struct Group {
        UINT heading;
        ProfileItem items[3];
        // Number of items in use. The mouse group fills two of its three places, and the third is
        // zero-filled with null section and key, so the loop must stop at count and not at the
        // array's size.
        int count;
    };
    const Group groups[] = {
        {IDS_WIN_KEYBOARD,
         {{IDS_WIN_KEYBOARD_TYPE, false, "boot.description", "keyboard.typ", 0},
          {IDS_WIN_KEYBOARD_DELAY, true, "windows", "keyboarddelay", IDS_WIN_MILLISECONDS},
          {IDS_WIN_KEYBOARD_SPEED, true, "windows", "keyboardspeed", IDS_WIN_MILLISECONDS}},
         3},
        {IDS_WIN_DISPLAY,
         {{IDS_WIN_DISPLAY_DRIVER, false, "boot.description", "display.drv", 0},
          {IDS_WIN_CURSOR_BLINK_RATE, true, "windows", "cursorblinkrate", IDS_WIN_MILLISECONDS},
          {IDS_WIN_SCREEN_SAVER, true, "windows", "ScreenSaveTimeOut", IDS_WIN_SECONDS}},
         3},
        {IDS_WIN_MOUSE,
         {{IDS_WIN_MOUSE_DRIVER, false, "boot.description", "mouse.drv", 0},
          {IDS_WIN_DBL_CLK_SPEED, true, "windows", "doubleclickspeed", IDS_WIN_MILLISECONDS}},
         2},
    };
    for (const auto& group : groups) {
        // Each group gets its heading even when none of its keys has a value.
        Heading(out, group.heading);
        for (int i = 0; i < group.count; ++i)
            WriteItem(out, group.items[i], winIni, systemIni, buffer.data());
        out.AdvanceRows(1);
    }
}

void SearchForMemory(CTextOutput& out) {
    Heading(out, IDS_WIN_MEMORY);
    sysrec::WindowsInfoRecord info;
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) {
        out.PutString(kLabelColumn, IDS_WIN_INFORMATION_NOT_AVAILABLE_DATA_COLLECTED,
                      OUT_ALIGN_LEFT);
        out.NewLine();
        out.AdvanceRows(2);
        return;
    }
    ProfileBuffer buffer("SearchForMemory");
    if (!buffer) return;
    Item(out, IDS_WIN_FREE_MEM_BELOW_1MB, FormatText("%ld K", long(info.freeBelow1MK)));
    Item(out, IDS_WIN_SWAP_SIZE, FormatText("%ld K", long(info.swapFileK)));
    out.PutString(kLabelColumn, IDS_WIN_SWAP_FILE_TYPE, OUT_ALIGN_LEFT);
    static const UINT swapTypes[3] = {IDS_WIN_NONE, IDS_WIN_PERMANENT, IDS_WIN_TEMPORARY};
    // The type comes from the stored record, so it is checked before it indexes the three-entry
    // table. With a value outside 0 to 2 the row shows its label alone.
    if (info.swapFileType >= 0 && info.swapFileType <= 2)
        out.PutString(kValueColumn, swapTypes[info.swapFileType], OUT_ALIGN_LEFT);
    out.NewLine();
    Item(out, IDS_WIN_FREE_RESOURCES, FormatText("%d %%", int(info.freeResources)));
    Item(out, IDS_WIN_AVAILABLE_MEMORY, FormatText("%ld K", long(info.availableK)));
    Item(out, IDS_WIN_LARGEST_BLOCK, FormatText("%ld K", long(info.largestFreeK)));
    out.AdvanceRows(2);
}

void SearchForDevices(CTextOutput& out, const char* winIni) {
    ProfileBuffer buffer("SearchForDevices");
    if (!buffer) return;
    Heading(out, IDS_WIN_DEVICES);
    char* text = buffer.data();
    // All items of this part come from WIN.INI, so its path is passed for both files.
    WriteItem(out, {IDS_WIN_CURRENT_DEVICE, true, "Windows", "Device", 0}, winIni, winIni, text);

    // A null key makes the call return the section's key names, each ended by a NUL, instead of
    // one value. Here the key names are the devices to list.
    int length =
        GetPrivateProfileString("Devices", nullptr, "", text, int(kProfileBufferSize), winIni);
    if (length > 0 && text[0]) {
        // No NewLine follows the label, so the first device shares its row and the others line up
        // below it in the value column.
        out.PutString(kLabelColumn, IDS_WIN_OTHER_DEVICES, OUT_ALIGN_LEFT);
        // Steps from one key to the next over its NUL, and stops at the returned length or at an
        // empty string. The loop has to finish before the next WriteItem, which reads into the
        // same buffer.
        for (const char* key = text; key < text + length && *key; key += std::strlen(key) + 1) {
            out.PutText(kValueColumn, key, OUT_ALIGN_LEFT);
            out.NewLine();
        }
    }
    WriteItem(out, {IDS_WIN_SPOOLER_ENABLED, true, "windows", "spooler", 0}, winIni, winIni, text);
    WriteItem(
        out,
        {IDS_WIN_NOT_SEL_TIMEOUT, true, "windows", "devicenotselectedtimeout", IDS_WIN_SECONDS},
        winIni, winIni, text);
    WriteItem(out,
              {IDS_WIN_RETRY_TIMEOUT, true, "windows", "transmissionretrytimeout", IDS_WIN_SECONDS},
              winIni, winIni, text);
    out.AdvanceRows(1);
}

void SearchForFonts(CTextOutput& out, const char* winIni) {
    ProfileBuffer buffer("SearchForFonts");
    if (!buffer) return;
    Heading(out, IDS_WIN_FONTS);
    char* text = buffer.data();
    int length =
        GetPrivateProfileString("Fonts", nullptr, "", text, int(kProfileBufferSize), winIni);
    // Counted in a separate pass because the total is printed above the list.
    int count = length > 0 ? CountStrings(text, length) : 0;
    if (count > 0) {
        // The kinds start further right in a file, leaving 37 columns for a font name instead of
        // 25. The count above the list keeps column 30 in both cases.
        int16_t valueColumn = out.IsFile() ? 42 : kValueColumn;
        out.PutString(kLabelColumn, IDS_WIN_NUMBER_OF_FONTS, OUT_ALIGN_LEFT);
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
        ReportPageMessage(out, IDS_WIN_THE_WIN_INI_FILE_DOES);
        return;
    }
    // Both copies are extracted before anything is written, so when one is missing its message is
    // all this function puts out. Returning here still removes the first file.
    ExtractedSection systemIni(55);
    if (!systemIni.ok()) {
        ReportPageMessage(out, IDS_WIN_THE_SYSTEM_INI_FILE_DOES);
        return;
    }
    WriteVersionPart(out);
    SearchForSetup(out, winIni.path(), systemIni.path());
    SearchForIO(out, winIni.path(), systemIni.path());
    SearchForMemory(out);
    SearchForDevices(out, winIni.path());
    SearchForFonts(out, winIni.path());
}
