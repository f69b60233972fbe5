#include "render/environment_pages.h"

#include "render/cmos_capacity.h"
#include "render/dump0.h"
#include "render/string_format.h"
#include "render/table_pages.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include <cstdio>
#include <cstring>
#include <string>

// ---- Environment -----------------------------------------------------------------------------

void WriteEnvironmentPage(CTextOutput& out) {
    const SectionBlock& block = CurrentLists.environment;
    if (!block.Present()) return;
    // Variables end at a line feed; a block kept in the environment's own form, each string
    // ending in a NUL, splits the same way.
    std::string copy(reinterpret_cast<const char*>(block.data), block.size);

    int k = 0;
    size_t start = 0;
    while (start < copy.size()) {
        size_t end = copy.find_first_of(std::string("\n\0", 2), start);
        if (end == std::string::npos) end = copy.size();
        std::string variable = copy.substr(start, end - start);
        start = end + 1;
        if (variable.empty()) continue;
        out.SetColor(RowColor(k++));
        // Long variables continue on lines indented by 5 columns, 70 characters at a time.
        int16_t column = 0;
        size_t at = 0;
        while (variable.size() - at > 70) {
            out.PutText(column, variable.substr(at, 70).c_str(), OUT_ALIGN_LEFT);
            out.NewLine();
            at += 70;
            column = 5;
        }
        out.PutText(column, variable.substr(at).c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    }
}

// ---- Network ---------------------------------------------------------------------------------

char* FormatLoginTime(const uint8_t* info, char* buffer) {
    static const char* const weekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    static const char* const months[12] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};
    const uint8_t* t = info + 56;
    int year = t[0] < 80 ? 2000 + t[0] : 1900 + t[0];
    int month = t[1], day = t[2], hour = t[3], minute = t[4], weekday = t[6];

    char hourText[8] = "";
    const char* half = "AM";
    if (hour == 0) {
        std::strcpy(hourText, "12:");
    } else if (hour <= 11) {
        std::snprintf(hourText, sizeof hourText, "%d:", hour);
    } else if (hour == 12) {
        std::strcpy(hourText, "12:");
        half = "PM";
    } else if (hour <= 23) {
        std::snprintf(hourText, sizeof hourText, "%d:", hour - 12);
        half = "PM";
    }
    char minutes[8];
    std::snprintf(minutes, sizeof minutes, "%02d", minute);
    const char* weekdayName = weekday <= 6 ? weekdays[weekday] : "";
    const char* monthName = month >= 1 && month <= 12 ? months[month - 1] : "";
    std::snprintf(buffer, 256, "%s %s %d, %u  %s%s%s", weekdayName, monthName, day, unsigned(year),
                  hourText, minutes, half);
    return buffer;
}

namespace {

constexpr int16_t kLabel = 30, kValue = 32;

void Row(CTextOutput& out, UINT label, const std::string& value) {
    out.PutString(kLabel, label, OUT_ALIGN_RIGHT);
    out.PutText(kValue, value.c_str(), OUT_ALIGN_LEFT);
}

void RowId(CTextOutput& out, UINT label, UINT value) {
    out.PutString(kLabel, label, OUT_ALIGN_RIGHT);
    out.PutString(kValue, value, OUT_ALIGN_LEFT);
}

int BigEndian16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

} // namespace

void WriteNetworkPage(CTextOutput& out) {
    const auto& net = NetworkInfoRecord;
    if (net.networkKind == 0) {
        out.PutString(28, 51870, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    out.NewLine();
    out.PutGroupCaptionId(0, 62, 51907);
    out.AdvanceRows(1);

    if (net.hasLoginInfo) {
        Row(out, 51848, FieldText(net.userName));
        out.NewLine();
        char buffer[256];
        Row(out, 51849, FormatLoginTime(net.connectionInfo, buffer));
        out.NewLine();
    }
    if (net.hasConnectionInfo) {
        out.PutString(kLabel, 51869, OUT_ALIGN_RIGHT);
        out.PutInt(kValue, net.connectionNumber, OUT_ALIGN_LEFT);
        out.NewLine();
        const uint8_t* n = net.networkNumber;
        Row(out, 51861, FormatStringId(51862, n[0], n[1], n[2], n[3]));
        out.NewLine();
        const uint8_t* a = net.nodeAddress;
        Row(out, 51864, FormatStringId(51863, a[0], a[1], a[2], a[3], a[4], a[5]));
        out.AdvanceRows(2);
    }
    if (net.networkKind == 1 || net.networkKind == 2) {
        RowId(out, 51839, 51905);
        out.NewLine();
        if (net.ipxLoaded) {
            RowId(out, 51850, 51748);
            out.NewLine();
            if (net.spxLoaded)
                Row(out, 51868, FormatStringId(51851, int(net.spxVersion[0]), int(net.spxVersion[1])));
            else
                RowId(out, 51868, 51749);
            out.NewLine();
        } else {
            RowId(out, 51850, 51749);
            out.NewLine();
            RowId(out, 51868, 51749);
            out.NewLine();
        }
        RowId(out, 51852, net.odiLoaded ? 51748 : 51749);
        out.NewLine();
        RowId(out, 51865, net.netbiosLoaded ? 51748 : 51749);
        out.AdvanceRows(2);
    }
    if (net.hasShellInfo) {
        Row(out, 51853, FieldText(net.osTexts[0]) + " " + FieldText(net.osTexts[1]));
        out.NewLine();
        Row(out, 51854, FieldText(net.osTexts[2]));
        out.NewLine();
        Row(out, 51856, FormatStringId(51855, int(net.shellVersion[0]), int(net.shellVersion[1]),
                                       int('A' + net.shellVersion[3])));
        out.NewLine();
        static const UINT memoryKinds[3] = {51858, 51859, 51860};
        int kind = net.shellVersion[2];
        RowId(out, 51857, kind >= 0 && kind <= 2 ? memoryKinds[kind] : 51575);
        out.AdvanceRows(2);
    }

    out.NewLine();
    out.PutGroupCaptionId(0, 62, 51908);
    out.AdvanceRows(1);
    if (!net.hasServerInfo) return;
    const uint8_t* server = net.serverInfo;
    Row(out, 51838, FieldText(net.defaultServer));
    out.NewLine();
    std::string version = FormatStringId(51840, int(server[13]), int(server[14]), int(server[21]),
                                         BigEndian16(server + 15));
    if (!version.empty()) {
        RowId(out, 51839, 51905);
        out.NewLine();
        Row(out, 51778, version);
        out.NewLine();
    }
    if (net.hasServerSerial) {
        const uint8_t* s = net.serialNumber;
        Row(out, 51842, FormatStringId(51841, s[0], s[1], s[2], s[3]));
        out.NewLine();
        Row(out, 51844, FormatStringId(51843, net.applicationNumber[0], net.applicationNumber[1]));
        out.NewLine();
    }
    out.PutString(kLabel, 51845, OUT_ALIGN_RIGHT);
    out.PutInt(kValue, server[23], OUT_ALIGN_LEFT);
    out.NewLine();
    Row(out, 51847, FormatStringId(51846, BigEndian16(server + 17), BigEndian16(server + 24)));
    out.AdvanceRows(2);
}

// ---- CMOS settings ---------------------------------------------------------------------------

void WriteCmosSettings(CTextOutput& out) {
    const auto& cmos = CmosSettingsRecord;
    auto label = [&](UINT id) { out.PutString(2, id, OUT_ALIGN_LEFT); };
    auto value = [&](const std::string& text) { out.PutText(16, text.c_str(), OUT_ALIGN_LEFT); };

    out.PutString(0, 51330, OUT_ALIGN_LEFT);
    out.NewLine();
    label(51336);
    value(FieldText(cmos.clockDate));
    out.NewLine();
    label(51337);
    value(FieldText(cmos.clockTime));
    out.AdvanceRows(2);

    out.PutString(0, 51331, OUT_ALIGN_LEFT);
    out.NewLine();
    label(51338);
    value(DecodeNameTable.Run(RunFloppyTypes, cmos.floppyTypes[0]));
    out.NewLine();
    label(51339);
    value(DecodeNameTable.Run(RunFloppyTypes, cmos.floppyTypes[1]));
    out.AdvanceRows(2);

    out.PutString(0, 51332, OUT_ALIGN_LEFT);
    out.NewLine();
    for (int d = 0; d < 2; ++d) {
        int16_t type = cmos.hardDiskTypes[d];
        label(d == 0 ? 51426 : 51428);
        int16_t typeLength = out.PutFormatInt(16, 51427, type, OUT_ALIGN_LEFT);
        int64_t capacity = CmosDriveTypeCapacity(type);
        if (type == 0) {
            out.NewLine();
            value("No Drive or SCSI Drive");
        } else if (capacity == 0) {
            out.NewLine();
            value("Extended or Invalid Entry");
        } else {
            // After the type text: two blanks later in a file, one cell after it on a screen.
            int16_t sizeColumn = out.IsFile() ? 16 : int16_t(16 + typeLength + 1);
            out.PutText(sizeColumn, FormatText("%ld MB", long(capacity / 1000000)).c_str(),
                        OUT_ALIGN_LEFT);
            out.NewLine();
            const auto& e = CmosDriveTableRecord.entries[type];
            value(FormatText("%d Cyl X %d Hd X %d Sect", e.cylinders, e.heads, e.sectorsPerTrack));
        }
        if (d == 0)
            out.NewLine();
        else
            out.AdvanceRows(2);
    }

    out.PutString(0, 51333, OUT_ALIGN_LEFT);
    out.NewLine();
    value(DecodeNameTable.Run(RunCmosVideo, cmos.videoCode));
    out.AdvanceRows(2);

    out.PutString(0, 51334, OUT_ALIGN_LEFT);
    out.NewLine();
    label(51340);
    value(FormatText("%ld K", long(cmos.baseMemoryK)));
    out.NewLine();
    label(51341);
    value(FormatText("%ld K", long(cmos.extendedMemoryK)));
    out.AdvanceRows(2);

    out.PutString(0, 51335, OUT_ALIGN_LEFT);
    out.NewLine();
    label(51342);
    out.PutString(16, cmos.batteryBad == 0 ? 51429 : 51430, OUT_ALIGN_LEFT);
    out.NewLine();
    label(51343);
    if (cmos.checksumBad == 0)
        value(FormatStringId(51431, unsigned(cmos.checksum)));
    else
        out.PutString(16, 51432, OUT_ALIGN_LEFT);
    out.AdvanceRows(1);
    label(51344);
    value(FieldText(cmos.cmosTypeText));
    out.NewLine();
    label(51345);
    out.PutInt(16, cmos.cmosByteCount, OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
}
