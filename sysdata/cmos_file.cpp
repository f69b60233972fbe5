#include "sysdata/cmos_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "sysdata/system_record.h"
#include "tq/kernel.h"

namespace {

// A text field of the record; a stored one need not hold its NUL.
template <size_t N> void TextOf(const char (&field)[N], char (&text)[N + 1]) {
    std::memcpy(text, field, N);
    text[N] = 0;
}

} // namespace

int WriteCmosDataFile(const char* path, const char* description) {
    const sysrec::CmosSettingsRecord& cmos = CmosSettingsRecord;
    // Never more bytes than the record holds, whatever the stored count says.
    int count = cmos.cmosByteCount;
    if (count < 0) count = 0;
    if (count > static_cast<int>(sizeof cmos.cmosBytes)) count = sizeof cmos.cmosBytes;

    char date[sizeof cmos.clockDate + 1];
    char time[sizeof cmos.clockTime + 1];
    char typeText[sizeof cmos.cmosTypeText + 1];
    TextOf(cmos.clockDate, date);
    TextOf(cmos.clockTime, time);
    TextOf(cmos.cmosTypeText, typeText);

    // Lines end in CR LF, as a text-mode write gives them.
    std::string text = "# Tarquel PRO CMOS Data File\r\n";
    text += std::string("# ") + date + " " + time + "\r\n";
    text += "\r\n[CMOS]\r\nrevision=080893\r\n";
    text += std::string("description=") + (description ? description : typeText) + "\r\n";
    text += "size=" + std::to_string(count) + "\r\n";
    for (int i = 0; i < count; ++i) {
        // The break before each group ends the line before it.
        if (i % 16 == 0) text += "\r\nbytes" + std::to_string(i / 16) + "=";
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", cmos.cmosBytes[i]);
        text += hex;
    }
    text += "\r\n\r\n";
    // Written whole beside an old file and put in its place only once the disk took it all.
    return tq::WriteWholeFile(path, text) ? 1 : 0;
}
