/*
 * Builds the record of operating system facts that the Win/OS comparison works on, from a loaded
 * system and from the configuration files stored inside its data file. FillOsDiffRecord runs the
 * DOS part, then the Windows part, and the OS/2 part only for platform 3. The stored files are
 * first extracted to temporary files, which are removed when their owner goes out of scope.
 * Settings that are not found leave their field untouched, so a record has to go through
 * ClearOsDiffRecord before it is filled; otherwise values of an earlier file would remain. The
 * system and the path must belong to the same data file, because both are read.
 */
#include "analyses/os_diff_record.h"

#include "analyses/config_snapshot.h"
#include "render/globals.h"
#include "render/windows_page.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/name_tables.h"
#include "sysdata/record_windows.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "crt/stdio.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kConfigBlockSize = 32000;
constexpr int kProfileValueSize = 256;

// A temporary "MF" file, removed when it goes out of scope.
class TempFile {
public:
    // With a unique number of 0 the call picks an unused name and also creates the file, so there
    // is something to remove even if nothing is ever written to it. An empty path marks failure,
    // which ok() reports.
    TempFile() {
        if (GetTempFileName(0, "MF", 0, path_) == 0) path_[0] = 0;
    }
    ~TempFile() {
        if (path_[0]) crt::remove(path_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    bool ok() const { return path_[0] != 0; }
    const char* path() const { return path_; }

private:
    char path_[144] = {};
};

// A zero-filled 32000-byte movable global block, locked while it lives.
class GlobalText {
public:
    // Either step can fail and leave text_ null, so users test text() before they touch the block.
    GlobalText() {
        handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kConfigBlockSize);
        if (handle_) text_ = static_cast<char*>(GlobalLock(handle_));
    }
    // The lock is released before the handle is freed, and each step is done only if its
    // counterpart succeeded.
    ~GlobalText() {
        if (text_) GlobalUnlock(handle_);
        if (handle_) GlobalFree(handle_);
    }
    GlobalText(const GlobalText&) = delete;
    GlobalText& operator=(const GlobalText&) = delete;
    char* text() const { return text_; }

private:
    HGLOBAL handle_ = nullptr;
    char* text_ = nullptr;
};

// The stored CONFIG.SYS of the file without its REM lines, lower-cased, into block (which stays
// zero-filled when there is none). false when the copy could not be extracted or read.
bool ReadStoredConfigSys(const char* path, char* block) {
    // Both files are declared ahead of the reading, so they are removed on every way out, after
    // the file has been closed.
    TempFile withoutRem, extracted;
    if (!withoutRem.ok() || !extracted.ok()) return false;
    if (!ExtractSectionToFile(path, SECTION_CONFIG_SYS, extracted.path())) return false;
    // Dropping the REM lines keeps a setting that was commented out from being found as if it were
    // in force.
    CopyFileWithoutCommand(extracted.path(), withoutRem.path(), "REM");
    crt::FILE* file = crt::fopen(withoutRem.path(), "rb");
    if (!file) return false;
    // At most 31999 bytes are read into the zero-filled block, so the last byte stays 0 and the
    // text is always terminated. Anything longer is cut off there.
    crt::fread(block, 1, kConfigBlockSize - 1, file);
    crt::fclose(file);
    // The keys are looked up in lower case, so "FILES=40" has to become "files=40" to match. The
    // values are lowered with them, on both sides of a comparison alike.
    for (char* p = block; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = char(*p - 'A' + 'a');
    return true;
}

// A signed decimal number as the profile value gives it, held within 16 bits.
int16_t ProfileNumber(const char* value) {
    // Text that does not start with a number gives 0. Out of range values stop at the limit
    // instead of wrapping: 40000 becomes 32767, where a plain cast would make it -25536.
    long n = std::strtol(value, nullptr, 10);
    if (n > SHRT_MAX) return SHRT_MAX;
    if (n < SHRT_MIN) return SHRT_MIN;
    return int16_t(n);
}

// Names one setting; winIni chooses between the two extracted files, true for WIN.INI and false
// for SYSTEM.INI.
struct ProfileKey {
    bool winIni;
    const char* section;
    const char* key;
};

template <size_t N>
void ReadProfileText(char (&field)[N], const ProfileKey& k, const char* winIni,
                     const char* systemIni, bool beforeParenthesis = false) {
    char value[kProfileValueSize] = "";
    GetPrivateProfileString(k.section, k.key, "", value, sizeof value,
                            k.winIni ? winIni : systemIni);
    // A missing key and an empty value look the same here, and both leave the field at its
    // placeholder.
    if (!value[0]) return;
    // Cuts an addition in brackets off the name, so "English (American)" is handed on as "English
    // " and a difference in the bracketed part alone does not count.
    if (beforeParenthesis)
        if (char* open = std::strchr(value, '(')) *open = 0;
    SetFieldText(field, value);
}

void ReadProfileNumber(int16_t& field, const ProfileKey& k, const char* winIni,
                       const char* systemIni) {
    char value[kProfileValueSize] = "";
    GetPrivateProfileString(k.section, k.key, "", value, sizeof value,
                            k.winIni ? winIni : systemIni);
    // A missing key keeps the 0 of the cleared record, which then cannot be told from a setting of
    // 0.
    if (value[0]) field = ProfileNumber(value);
}

template <size_t N> void FindString(char (&field)[N], const char* text, const char* key) {
    char value[256];
    if (FindKeyString(text, key, value, sizeof value)) SetFieldText(field, value);
}

void FindNumber(int16_t& field, const char* text, const char* key) {
    // The number is read into a local first, so the field changes only when the key was found.
    int16_t value = 0;
    if (FindKeyNumber(text, key, &value)) field = value;
}

} // namespace

// Sets numbers and present flags to 0 and the listed texts to "--", the value shown for anything
// not found. Two files that both lack a setting therefore compare as equal. The memset requires
// the record to stay plain data, and a new text field has to be added to one of the lists or it
// will start out empty; description is left empty in this way.
void ClearOsDiffRecord(OsDiffRecord& r) {
    std::memset(&r, 0, sizeof r);
    char* texts80[] = {r.platform,       r.collectionDate, r.comspec,     r.comspecFile,
                       r.bootDrive,      r.dosPublisher,   r.dosLocation, r.lastDrive,
                       r.files,          r.buffers,        r.loadString,  r.systemDriver,
                       r.networkDriver,  r.language,       r.shell,       r.keyboardType,
                       r.displayDriver,  r.mouseDriver,    r.device,      r.autostart,
                       r.os2Comspec,     r.os2Shell,       r.protShell,   r.dosSetting,
                       r.delDir,         r.devInfo,        r.ifs,         r.memMan,
                       r.printMonBufSize};
    for (char* t : texts80)
        std::strcpy(t, "--");
    char* texts24[] = {r.dosVersion, r.print,      r.share, r.windowsVersion, r.diskAccess32,
                       r.spooler,    r.os2Version, r.keys,  r.protectOnly};
    for (char* t : texts24)
        std::strcpy(t, "--");
    for (char* t : {r.path, r.libPath, r.dPath, r.swapPath})
        std::strcpy(t, "--");
}

// Runs for every file, so dosPresent ends up set in each filled record. The BIOS figures come from
// the loaded system, the CONFIG.SYS figures from the copy stored in the file at path.
void FillOsDiffDosPart(OsDiffRecord& r, const SystemData& system, const char* path) {
    const SystemRecord& rec = system.record;
    r.dosPresent = 1;
    SetFieldFromStored(r.description, rec.UserInformationRecord.description);
    SetFieldText(r.platform, PlatformName(rec.UserInformationRecord.platform));
    FormatCollectionDate(path, r.collectionDate, sizeof r.collectionDate);

    const sysrec::DosMiscRecord& dos = rec.DosMiscRecord;
    std::snprintf(r.dosVersion, sizeof r.dosVersion, "%d.%d", int(dos.dosMajor), int(dos.dosMinor));
    SetFieldFromStored(r.comspec, dos.comspec);
    // One byte more than the stored fields, which leaves room for a terminator after a completely
    // filled one.
    char date[sizeof dos.comspecDate + 1], time[sizeof dos.comspecTime + 1];
    SetFieldFromStored(date, dos.comspecDate);
    SetFieldFromStored(time, dos.comspecTime);
    std::snprintf(r.comspecFile, sizeof r.comspecFile, "%ld bytes  %s  %s", long(dos.comspecSize),
                  date, time);
    // The boot drive counts from 0, so 0 gives "A" and 2 gives "C".
    std::snprintf(r.bootDrive, sizeof r.bootDrive, "%c", char('A' + dos.bootDrive));
    SetFieldText(r.dosPublisher, DecodeNameTable.Run(RunDosPublishers, dos.publisherCode));
    SetFieldText(r.dosLocation, DosLoadPlaceNames[dos.loadPlaceCode]);

    // These defaults stand when the CONFIG.SYS copy cannot be read: the texts then show 0 for
    // files and buffers and no second drive letter.
    int16_t files = 0, buffers = 0;
    char lastDrive = 0;
    {
        // The inner scope frees the 32000-byte block as soon as the three values have been taken
        // out of it.
        GlobalText block;
        if (block.text() && ReadStoredConfigSys(path, block.text())) {
            FindKeyNumber(block.text(), "files", &files);
            FindKeyNumber(block.text(), "buffers", &buffers);
            FindKeyChar(block.text(), "lastdrive", &lastDrive);
        }
    }
    // A CONFIG.SYS letter of 0 ends the text after the BIOS part, as the NUL it is would.
    std::snprintf(r.lastDrive, sizeof r.lastDrive, "%c (BIOS), ", char(64 + dos.lastDrive));
    // The BIOS figure counts from 1, unlike the boot drive: 5 gives 64 + 5 = 69, the letter E, and
    // the text starts "E (BIOS), ". The second part is appended only within the space left in the
    // field, less one byte for the terminator.
    if (lastDrive) {
        char part[24];
        std::snprintf(part, sizeof part, "%c (CONFIG.SYS)", lastDrive);
        std::strncat(r.lastDrive, part, sizeof r.lastDrive - 1 - std::strlen(r.lastDrive));
    }
    std::snprintf(r.files, sizeof r.files, "%d (BIOS), %d (CONFIG.SYS)", int(dos.files),
                  int(files));
    std::snprintf(r.buffers, sizeof r.buffers, "%d (BIOS), %d (CONFIG.SYS)", int(dos.buffers),
                  int(buffers));
    SetFieldText(r.print, dos.printInstalled ? "Installed" : "Not Installed");
    SetFieldText(r.share, dos.shareInstalled ? "Installed" : "Not Installed");
}

// Reads the stored WIN.INI and SYSTEM.INI through the Windows profile functions, which need real
// files. Both copies must be extracted; if either one fails, windowsPresent stays 0 and the fields
// keep their placeholders. The two temporary files have to live until the last read at the end of
// the function.
void FillOsDiffWindowsPart(OsDiffRecord& r, const SystemData& system, const char* path) {
    TempFile winIniFile, systemIniFile;
    if (!winIniFile.ok() || !systemIniFile.ok()) return;
    if (!ExtractSectionToFile(path, SECTION_WIN_INI, winIniFile.path()) ||
        !ExtractSectionToFile(path, SECTION_SYSTEM_INI, systemIniFile.path()))
        return;
    const char* winIni = winIniFile.path();
    const char* systemIni = systemIniFile.path();

    r.windowsPresent = 1;
    sysrec::WindowsInfoRecord info;
    // The version comes from the loaded system rather than the INI copies; without that record the
    // text stays "--".
    if (system.windows.GetWindowsInfo(&info))
        std::snprintf(r.windowsVersion, sizeof r.windowsVersion, "%d.%d", int(info.windowsMajor),
                      int(info.windowsMinor));

    const ProfileKey load{true, "Windows", "Load"};
    ReadProfileText(r.loadString, load, winIni, systemIni);
    ReadProfileText(r.systemDriver, {false, "boot.description", "system.drv"}, winIni, systemIni);
    ReadProfileText(r.networkDriver, {false, "boot.description", "network.drv"}, winIni, systemIni,
                    true);
    ReadProfileText(r.language, {false, "boot.description", "language.dll"}, winIni, systemIni,
                    true);
    ReadProfileText(r.diskAccess32, {false, "386enh", "32bitdiskaccess"}, winIni, systemIni);
    ReadProfileText(r.shell, {false, "boot", "shell"}, winIni, systemIni);
    ReadProfileText(r.keyboardType, {false, "boot.description", "keyboard.typ"}, winIni, systemIni);
    ReadProfileNumber(r.keyboardSpeed, {true, "windows", "keyboardspeed"}, winIni, systemIni);
    ReadProfileText(r.displayDriver, {false, "boot.description", "display.drv"}, winIni, systemIni);
    ReadProfileNumber(r.cursorBlinkRate, {true, "windows", "cursorblinkrate"}, winIni, systemIni);
    ReadProfileNumber(r.screenSaveTimeout, {true, "windows", "ScreenSaveTimeOut"}, winIni,
                      systemIni);
    ReadProfileText(r.mouseDriver, {false, "boot.description", "mouse.drv"}, winIni, systemIni);
    ReadProfileNumber(r.doubleClickSpeed, {true, "windows", "doubleclickspeed"}, winIni, systemIni);
    ReadProfileText(r.device, {true, "Windows", "Device"}, winIni, systemIni);
    ReadProfileText(r.spooler, {true, "windows", "spooler"}, winIni, systemIni);
    ReadProfileNumber(r.deviceNotSelectedTimeout, {true, "windows", "devicenotselectedtimeout"},
                      winIni, systemIni);
    ReadProfileNumber(r.transmissionRetryTimeout, {true, "windows", "transmissionretrytimeout"},
                      winIni, systemIni);

    // This comes last, so running out of memory costs only the font count; the settings read above
    // stay valid.
    GlobalText block;
    if (!block.text()) {
        OutOfMemoryBox("SearchForFonts", MB_OK);
        return;
    }
    // A null key name asks for the names of all keys in the section, one NUL-terminated string
    // after another. Every font has a key of its own under Fonts, so counting the strings counts
    // the fonts.
    int length =
        GetPrivateProfileString("Fonts", nullptr, "", block.text(), int(kConfigBlockSize), winIni);
    if (length > 0) {
        int count = CountStrings(block.text(), length);
        r.fontCount = int16_t(count > SHRT_MAX ? SHRT_MAX : count);
    }
}

// Takes the version from the loaded system and the rest from the stored CONFIG.SYS. The present
// flag is set only once that text is in memory, so a failure leaves the OS/2 fields as they were
// cleared.
void FillOsDiffOs2Part(OsDiffRecord& r, const SystemData& system, const char* path) {
    GlobalText block;
    if (!block.text() || !ReadStoredConfigSys(path, block.text())) return;
    const char* text = block.text();

    r.os2Present = 1;
    const sysrec::Os2MiscRecord& os2 = system.record.Os2MiscRecord;
    std::snprintf(r.os2Version, sizeof r.os2Version, "%d.%d", int(os2.os2Major), int(os2.os2Minor));

    char value[256];
    FindString(r.autostart, text, "autostart");
    FindNumber(r.os2Buffers, text, "buffers");
    FindString(r.os2Comspec, text, "comspec");
    FindString(r.os2Shell, text, "os2_shell");
    FindString(r.protShell, text, "protshell");
    FindString(r.dosSetting, text, "dos");
    FindString(r.delDir, text, "deldir");
    // CONFIG.SYS can hold several devinfo lines, for keyboard, screen and printer; the "scr"
    // prefix asks for the one about the display.
    if (FindKeyPrefixedValue(text, "devinfo", '=', "scr", value, sizeof value))
        SetFieldText(r.devInfo, value);
    FindNumber(r.diskCache, text, "diskcache");
    // The path is set by a line of the form "set path=...", so it is looked up by two words,
    // unlike the plain keys around it.
    if (FindTwoWordKeyValue(text, "set", "path", '=', value, sizeof value))
        SetFieldText(r.path, value);
    FindString(r.libPath, text, "libpath");
    FindString(r.dPath, text, "dpath");
    FindString(r.ifs, text, "ifs");
    FindString(r.keys, text, "keys");
    FindNumber(r.maxWait, text, "maxwait");
    FindString(r.memMan, text, "memman");
    FindString(r.printMonBufSize, text, "printmonbufsize");
    FindString(r.protectOnly, text, "protectonly");
    FindString(r.swapPath, text, "swappath");
    FindNumber(r.threads, text, "threads");
}

// The three parts write separate fields, and a part that gives up early does not stop the next
// one.
void FillOsDiffRecord(OsDiffRecord& r, const SystemData& system, const char* path) {
    FillOsDiffDosPart(r, system, path);
    FillOsDiffWindowsPart(r, system, path);
    if (system.record.UserInformationRecord.platform == 3) FillOsDiffOs2Part(r, system, path);
}

// For the file already open in the main window: path must name the file CurrentSystem was loaded
// from, or the record would mix two machines.
void FillOsDiffRecord(OsDiffRecord& r, const char* path) {
    FillOsDiffRecord(r, CurrentSystem, path);
}
