#include "sysdata/cmos_file.h"

#include <cstring>

#include "crt/stdio.h"
#include "sysdata/system_record.h"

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

    crt::FILE* file = crt::fopen(path, "w");
    if (!file) return 0;
    char date[sizeof cmos.clockDate + 1];
    char time[sizeof cmos.clockTime + 1];
    char typeText[sizeof cmos.cmosTypeText + 1];
    TextOf(cmos.clockDate, date);
    TextOf(cmos.clockTime, time);
    TextOf(cmos.cmosTypeText, typeText);

    crt::fprintf(file, "# Tarquel PRO CMOS Data File\n");
    crt::fprintf(file, "# %s %s\n", date, time);
    crt::fprintf(file, "\n");
    crt::fprintf(file, "[CMOS]\n");
    crt::fprintf(file, "revision=080893\n");
    crt::fprintf(file, "description=%s\n", description ? description : typeText);
    crt::fprintf(file, "size=%d\n", count);
    for (int i = 0; i < count; ++i) {
        // The break before each group ends the line before it.
        if (i % 16 == 0) crt::fprintf(file, "\nbytes%d=", i / 16);
        crt::fprintf(file, "%02X ", cmos.cmosBytes[i]);
    }
    crt::fprintf(file, "\n\n");
    const bool written = !crt::ferror(file);
    const bool closed = crt::fclose(file) == 0;
    return written && closed ? 1 : 0;
}
