#include "render/dos_pages.h"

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
        if (GetTempFileName(0, "MF", 0, extracted) && GetTempFileName(0, "MF", 0, withoutRem) &&
            ExtractSectionToFile(CurrentDataFilePath, 57, extracted) &&
            CopyFileWithoutCommand(extracted, withoutRem, "REM")) {
            crt::FILE* file = crt::fopen(withoutRem, "rb");
            if (file) {
                crt::fread(text_, 1, kConfigBlockSize - 1, file);
                crt::fclose(file);
                found_ = true;
            }
        }
        if (extracted[0]) crt::remove(extracted);
        if (withoutRem[0]) crt::remove(withoutRem);
        for (char* p = text_; *p; ++p)
            if (*p >= 'A' && *p <= 'Z') *p = char(*p - 'A' + 'a');
    }
    ~StoredConfigSys() {
        if (text_) GlobalUnlock(handle_);
        if (handle_) GlobalFree(handle_);
    }
    StoredConfigSys(const StoredConfigSys&) = delete;
    StoredConfigSys& operator=(const StoredConfigSys&) = delete;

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
    auto row = [&](UINT label, const std::string& value) {
        out.SetColor(item++ % 2 == 0 ? RGB(128, 0, 0) : RGB(0, 0, 0));
        if (label) out.PutString(2, label, OUT_ALIGN_LEFT);
        out.PutText(21, value.c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    };
    out.PutString(0, 51750, OUT_ALIGN_LEFT);
    out.NewLine();
    row(51737, FormatText("%d.%d", int(dos.dosMajor), int(dos.dosMinor)));
    row(51747, FieldText(dos.comspec));
    row(0, FormatText("%ld bytes  %s  %s", long(dos.comspecSize), FieldText(dos.comspecDate).c_str(),
                      FieldText(dos.comspecTime).c_str()));
    row(51741, std::string(1, char('A' + dos.bootDrive)));
    row(51738, DecodeNameTable.Run(RunDosPublishers, dos.publisherCode));
    row(51752, DosLoadPlaceNames[dos.loadPlaceCode]);

    int16_t files = 0, buffers = 0;
    char lastDrive = 0;
    {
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
    row(51742, last);
    row(51743, FormatText("%d (BIOS), %d (CONFIG.SYS)", int(dos.files), int(files)));
    row(51744, FormatText("%d (BIOS), %d (CONFIG.SYS)", int(dos.buffers), int(buffers)));

    auto installed = [&](UINT label, int16_t flag) {
        out.SetColor(item++ % 2 == 0 ? RGB(128, 0, 0) : RGB(0, 0, 0));
        out.PutString(2, label, OUT_ALIGN_LEFT);
        out.PutString(21, flag ? 51748 : 51749, OUT_ALIGN_LEFT);
        out.NewLine();
    };
    installed(51745, dos.shareInstalled);
    installed(51746, dos.printInstalled);
}

void WriteOs2Summary(CTextOutput& out) {
    StoredConfigSys config;
    if (!config.HasBlock()) return;
    if (!config.Found()) {
        ReportPageMessage(out, 51808);
        return;
    }
    const char* text = config.Text();
    char value[StringBufferSize];
    auto item = [&](int16_t column, UINT label, const char* v) {
        out.PutString(column, label, OUT_ALIGN_LEFT);
        out.PutText(20, v, OUT_ALIGN_LEFT);
        out.NewLine();
    };
    auto textItem = [&](int16_t column, UINT label, const char* key) {
        if (FindKeyString(text, key, value, sizeof value)) item(column, label, value);
    };
    auto numberItem = [&](UINT label, const char* key) {
        int16_t n = 0;
        if (!FindKeyNumber(text, key, &n)) return;
        out.PutString(0, label, OUT_ALIGN_LEFT);
        out.PutInt(20, n, OUT_ALIGN_LEFT);
        out.NewLine();
    };

    item(0, 51778, FormatText("%d.%d", int(Os2MiscRecord.os2Major), int(Os2MiscRecord.os2Minor)).c_str());
    textItem(0, 51814, "autostart");
    numberItem(51816, "buffers");
    bool shellHeading = false;
    const struct {
        UINT label;
        const char* key;
    } shellItems[] = {{51820, "comspec"}, {51818, "os2_shell"}, {51819, "protshell"}};
    for (const auto& s : shellItems) {
        if (!FindKeyString(text, s.key, value, sizeof value)) continue;
        if (!shellHeading) {
            out.PutString(0, 51817, OUT_ALIGN_LEFT);
            out.NewLine();
            shellHeading = true;
        }
        item(2, s.label, value);
    }
    textItem(0, 51821, "dos");
    textItem(0, 51822, "deldir");
    char rest[StringBufferSize];
    if (FindKeyPrefixedValue(text, "devinfo", '=', "scr", rest, sizeof rest)) {
        CopyBetweenDelimiters(rest, ',', ',', value, sizeof value);
        item(0, 51823, value);
    }
    numberItem(51824, "diskcache");

    out.PutString(0, 51836, OUT_ALIGN_LEFT);
    out.NewLine();
    char none[StringBufferSize] = "";
    LoadString(ResourceHandle, 51699, none, sizeof none);
    item(2, 51825, FindTwoWordKeyValue(text, "set", "path", '=', value, sizeof value) ? value : none);
    item(2, 51826, FindKeyString(text, "libpath", value, sizeof value) ? value : none);
    item(2, 51827, FindKeyString(text, "dpath", value, sizeof value) ? value : none);

    textItem(0, 51828, "ifs");
    textItem(0, 51829, "keys");
    numberItem(51830, "maxwait");
    textItem(0, 51831, "memman");
    textItem(0, 51832, "printmonbufsize");
    textItem(0, 51833, "protectonly");
    textItem(0, 51834, "swappath");
    numberItem(51835, "threads");

    WriteConfigKeyLines(out, text, "basedev");
    WriteConfigKeyLines(out, text, "device");
}
