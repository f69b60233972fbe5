/*
 * Writes two summary pages, one for DOS and one for OS/2, as labelled rows on a text output. Both
 * combine values from loaded system records with settings looked up in the stored CONFIG.SYS,
 * which a helper object extracts, strips and holds in memory while it lives. The DOS page still
 * prints its rows when that file is missing; the OS/2 page prints a message instead and stops.
 */
#include "render/dos_pages.h"

#include "resources/resource.h"

#include "render/dump0.h"
#include "render/globals.h"
#include "render/page_messages.h"
#include "render/string_format.h"
#include "sysdata/datafile.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "crt/stdio.h"

#include <string>

namespace {

constexpr DWORD kConfigBlockSize = 32000;

// The stored CONFIG.SYS without its REM lines, lower-cased, in a zero-filled 32000-byte global
// block. Both temporary files are removed before the constructor returns.
class StoredConfigSys {
public:
    StoredConfigSys() {
        handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kConfigBlockSize);
        if (handle_) text_ = static_cast<char*>(GlobalLock(handle_));
        if (!text_) return;
        char extracted[144] = {}, withoutRem[144] = {};
        // Each step needs the one before it, so the chain stops at the first failure and found_
        // stays false. Creating a temporary name also creates the file, which is why the clean-up
        // below runs whatever happened here.
        if (GetTempFileName(0, "MF", 0, extracted) && GetTempFileName(0, "MF", 0, withoutRem) &&
            ExtractSectionToFile(CurrentDataFilePath, 57, extracted) &&
            CopyFileWithoutCommand(extracted, withoutRem, "REM")) {
            crt::FILE* file = crt::fopen(withoutRem, "rb");
            if (file) {
                // Reading one byte less than the block holds keeps a zero at the end, so the text
                // is always terminated. Anything after the first 31,999 bytes is dropped.
                crt::fread(text_, 1, kConfigBlockSize - 1, file);
                crt::fclose(file);
                found_ = true;
            }
        }
        // The names started out as empty strings, so a first character shows that a name was
        // filled in and there may be a file to remove.
        if (extracted[0]) crt::remove(extracted);
        if (withoutRem[0]) crt::remove(withoutRem);
        // The look-ups below pass their keys in lower case. If nothing was read, the zero-filled
        // block ends this loop at once.
        for (char* p = text_; *p; ++p)
            if (*p >= 'A' && *p <= 'Z') *p = char(*p - 'A' + 'a');
    }
    ~StoredConfigSys() {
        // A non-null text_ means the block is locked, so it is unlocked before being freed. If
        // only the lock failed, the handle is still freed.
        if (text_) GlobalUnlock(handle_);
        if (handle_) GlobalFree(handle_);
    }
    // A copy would unlock and free the same block a second time.
    StoredConfigSys(const StoredConfigSys&) = delete;
    StoredConfigSys& operator=(const StoredConfigSys&) = delete;

    // Tells a failed allocation or lock apart from a missing file, which Found reports: the OS/2
    // page is silent on the first and prints a message for the second.
    bool HasBlock() const { return text_ != nullptr; }
    bool Found() const { return found_; }
    const char* Text() const { return text_ ? text_ : ""; }

private:
    HGLOBAL handle_ = nullptr;
    char* text_ = nullptr;
    bool found_ = false;
};

} // namespace

void WriteDosSummary(CTextOutput& out) {
    const auto& dos = DosMiscRecord;
    int item = 0;
    // Rows alternate between dark red and black, starting with dark red. A label of 0 leaves the
    // label column blank to continue the row above, but the row still takes its turn in the
    // colours.
    auto row = [&](UINT label, const std::string& value) {
        out.SetColor(item++ % 2 == 0 ? RGB(128, 0, 0) : RGB(0, 0, 0));
        if (label) out.PutString(2, label, OUT_ALIGN_LEFT);
        out.PutText(21, value.c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    };
    out.PutString(0, IDS_DOS_SUMMARY, OUT_ALIGN_LEFT);
    out.NewLine();
    row(IDS_DOS_DOS_VERSION, FormatText("%d.%d", int(dos.dosMajor), int(dos.dosMinor)));
    row(IDS_DOS_COMSPEC, FieldText(dos.comspec));
    row(0, FormatText("%ld bytes  %s  %s", long(dos.comspecSize),
                      FieldText(dos.comspecDate).c_str(), FieldText(dos.comspecTime).c_str()));
    // The boot drive counts from 0, so 2 gives 'C'. The last drive further down counts from 1, so
    // 5 gives 'E' there.
    row(IDS_DOS_BOOT_DRIVE, std::string(1, char('A' + dos.bootDrive)));
    row(IDS_DOS_PUBLISHER, DecodeNameTable.Run(RunDosPublishers, dos.publisherCode));
    row(IDS_DOS_DOS_LOADED_IN, DosLoadPlaceNames[dos.loadPlaceCode]);

    // These stay 0 when there is no stored file, and the rows then show 0 for CONFIG.SYS.
    int16_t files = 0, buffers = 0;
    char lastDrive = 0;
    {
        // The inner scope releases the block as soon as the three values are copied out.
        StoredConfigSys config;
        if (config.HasBlock() && config.Found()) {
            FindKeyNumber(config.Text(), "files", &files);
            FindKeyNumber(config.Text(), "buffers", &buffers);
            FindKeyChar(config.Text(), "lastdrive", &lastDrive);
        }
    }
    // A missing CONFIG.SYS letter ends the text after the BIOS part, as the NUL it is would.
    std::string last = std::string(1, char(64 + dos.lastDrive)) + " (BIOS), ";
    if (lastDrive) last += std::string(1, lastDrive) + " (CONFIG.SYS)";
    row(IDS_DOS_LAST_DRIVE, last);
    row(IDS_DOS_FILES, FormatText("%d (BIOS), %d (CONFIG.SYS)", int(dos.files), int(files)));
    row(IDS_DOS_BUFFERS, FormatText("%d (BIOS), %d (CONFIG.SYS)", int(dos.buffers), int(buffers)));

    // Uses the same counter as row, so the colours keep alternating across both kinds of row.
    auto installed = [&](UINT label, int16_t flag) {
        out.SetColor(item++ % 2 == 0 ? RGB(128, 0, 0) : RGB(0, 0, 0));
        out.PutString(2, label, OUT_ALIGN_LEFT);
        out.PutString(21, flag ? IDS_DOS_INSTALLED : IDS_DOS_NOT_INSTALLED, OUT_ALIGN_LEFT);
        out.NewLine();
    };
    installed(IDS_DOS_SHARE, dos.shareInstalled);
    installed(IDS_DOS_PRINT, dos.printInstalled);
}

void WriteOs2Summary(CTextOutput& out) {
    StoredConfigSys config;
    if (!config.HasBlock()) return;
    if (!config.Found()) {
        ReportPageMessage(out, IDS_DOS_THE_CONFIG_SYS_FILE_DOES);
        return;
    }
    const char* text = config.Text();
    // One buffer serves every string look-up, so each value must be printed before the next search
    // overwrites it.
    char value[StringBufferSize];
    auto item = [&](int16_t column, UINT label, const char* v) {
        out.PutString(column, label, OUT_ALIGN_LEFT);
        out.PutText(20, v, OUT_ALIGN_LEFT);
        out.NewLine();
    };
    auto textItem = [&](int16_t column, UINT label, const char* key) {
        if (FindKeyString(text, key, value, sizeof value)) item(column, label, value);
    };
    // The result of the search decides whether a line appears, not the number, so an absent key
    // leaves no line.
    auto numberItem = [&](UINT label, const char* key) {
        int16_t n = 0;
        if (!FindKeyNumber(text, key, &n)) return;
        out.PutString(0, label, OUT_ALIGN_LEFT);
        out.PutInt(20, n, OUT_ALIGN_LEFT);
        out.NewLine();
    };

    item(0, IDS_OSDIFF_VERSION,
         FormatText("%d.%d", int(Os2MiscRecord.os2Major), int(Os2MiscRecord.os2Minor)).c_str());
    textItem(0, IDS_DOS_AUTOSTART, "autostart");
    numberItem(IDS_DOS_OS2_BUFFERS, "buffers");
    // The heading is printed only once one of the three keys is found: with "protshell" alone, the
    // heading comes first and then that single row.
    bool shellHeading = false;
    const struct {
        UINT label;
        const char* key;
    } shellItems[] = {{IDS_DOS_OS2_COMSPEC, "comspec"},
                      {IDS_DOS_OS_2_SHELL, "os2_shell"},
                      {IDS_DOS_PROTSHELL, "protshell"}};
    for (const auto& s : shellItems) {
        if (!FindKeyString(text, s.key, value, sizeof value)) continue;
        if (!shellHeading) {
            out.PutString(0, IDS_DOS_SHELL, OUT_ALIGN_LEFT);
            out.NewLine();
            shellHeading = true;
        }
        item(2, s.label, value);
    }
    textItem(0, IDS_DOS_DOS, "dos");
    textItem(0, IDS_DOS_DELDIR, "deldir");
    char rest[StringBufferSize];
    // The piece between the commas is copied from rest into value, so source and target never
    // overlap.
    if (FindKeyPrefixedValue(text, "devinfo", '=', "scr", rest, sizeof rest)) {
        CopyBetweenDelimiters(rest, ',', ',', value, sizeof value);
        item(0, IDS_DOS_DEVINFO_DISPLAY, value);
    }
    numberItem(IDS_DOS_DISKCACHE, "diskcache");

    out.PutString(0, IDS_DOS_PATHS, OUT_ALIGN_LEFT);
    out.NewLine();
    // Starts empty, so a failed LoadString prints a blank. Unlike the other settings, the three
    // paths always get a row, with this text where the key is absent.
    char none[StringBufferSize] = "";
    LoadString(ResourceHandle, IDS_WIN_NONE, none, sizeof none);
    item(2, IDS_DOS_EXECUTABLE,
         FindTwoWordKeyValue(text, "set", "path", '=', value, sizeof value) ? value : none);
    item(2, IDS_DOS_LIBRARY, FindKeyString(text, "libpath", value, sizeof value) ? value : none);
    item(2, IDS_DOS_DATA, FindKeyString(text, "dpath", value, sizeof value) ? value : none);

    textItem(0, IDS_DOS_IFS_FILE_SYSTEMS, "ifs");
    textItem(0, IDS_DOS_KEYS, "keys");
    numberItem(IDS_DOS_MAXWAIT, "maxwait");
    textItem(0, IDS_DOS_MEMORY_MANAGER, "memman");
    textItem(0, IDS_DOS_PRINT_BUFFER_SIZE, "printmonbufsize");
    textItem(0, IDS_DOS_PROTECT_ONLY, "protectonly");
    textItem(0, IDS_DOS_SWAP_FILE_PATH, "swappath");
    numberItem(IDS_DOS_MAX_THREADS, "threads");

    // CONFIG.SYS may hold several lines for each of these keys, so they do not go through
    // textItem, which prints a single value.
    WriteConfigKeyLines(out, text, "basedev");
    WriteConfigKeyLines(out, text, "device");
}
