/*
 * Writes the environment variables, the network details and the stored CMOS settings to a
 * CTextOutput, taking them from lists and records that must be filled beforehand. The environment
 * page splits one text block into variables and wraps the long ones. The network page works
 * through sections switched on by flags in its record, formatting raw bytes as it goes and using
 * FormatLoginTime for the login time. The CMOS settings are one fixed list in which the hard
 * drives alone need a choice of layout.
 */
#include "render/environment_pages.h"

#include "resources/resource.h"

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
        // The set is built with an explicit length of 2, because a plain literal would end at its
        // NUL and the search would then miss the NUL separators.
        size_t end = copy.find_first_of(std::string("\n\0", 2), start);
        // A last variable without a terminator runs to the end of the block; start then passes the
        // size and ends the loop.
        if (end == std::string::npos) end = copy.size();
        std::string variable = copy.substr(start, end - start);
        start = end + 1;
        if (variable.empty()) continue;
        // The counter moves only for variables that are written, so empty pieces between
        // separators do not use up a step in the row colours. The colour is set once per variable
        // and covers its continuation lines.
        out.SetColor(RowColor(k++));
        // Long variables continue on lines indented by 5 columns, 70 characters at a time.
        int16_t column = 0;
        size_t at = 0;
        // Text of exactly 70 characters stays on one line. A variable of 150 gives pieces of 70,
        // 70 and 10, the last written after the loop. The subtraction cannot wrap, since at
        // advances only while more than 70 characters remain.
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
    // The caller's buffer must hold 256 characters, the size given to snprintf below, and info
    // must have at least 63 bytes, because the weekday is read at offset 56 + 6.
    static const char* const weekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    static const char* const months[12] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    const uint8_t* t = info + 56;
    // Two-digit years turn at 80: a byte of 79 gives 2079 and 80 gives 1980. Values from 100 up
    // simply continue, so 100 gives 2000.
    int year = t[0] < 80 ? 2000 + t[0] : 1900 + t[0];
    int month = t[1], day = t[2], hour = t[3], minute = t[4], weekday = t[6];

    // Converts to a 12-hour clock: 0 becomes 12 AM, 12 stays 12 PM, and hour 14 with minute 5
    // reads "2:05PM". An hour above 23 fits no branch and leaves this text empty, so the minutes
    // follow the year directly.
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
    // Values out of range give an empty name and do not index past the arrays. Weekdays count from
    // 0 for Sunday but months from 1, hence the month - 1 below.
    const char* weekdayName = weekday <= 6 ? weekdays[weekday] : "";
    const char* monthName = month >= 1 && month <= 12 ? months[month - 1] : "";
    std::snprintf(buffer, 256, "%s %s %d, %u  %s%s%s", weekdayName, monthName, day, unsigned(year),
                  hourText, minutes, half);
    return buffer;
}

namespace {

// Labels end at column 30 and values start at 32. Neither helper below ends the row, so each use
// needs a NewLine or AdvanceRows after it.
constexpr int16_t kLabel = 30, kValue = 32;

void Row(CTextOutput& out, UINT label, const std::string& value) {
    out.PutString(kLabel, label, OUT_ALIGN_RIGHT);
    out.PutText(kValue, value.c_str(), OUT_ALIGN_LEFT);
}

void RowId(CTextOutput& out, UINT label, UINT value) {
    out.PutString(kLabel, label, OUT_ALIGN_RIGHT);
    out.PutString(kValue, value, OUT_ALIGN_LEFT);
}

// Combines the high byte first, whatever the byte order of the machine: the bytes 0x01 and 0xF4
// give 500.
int BigEndian16(const uint8_t* p) {
    return (p[0] << 8) | p[1];
}

} // namespace

void WriteNetworkPage(CTextOutput& out) {
    const auto& net = NetworkInfoRecord;
    if (net.networkKind == 0) {
        out.PutString(28, IDS_NET_NO_NETWORK, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    out.NewLine();
    out.PutGroupCaptionId(0, 62, IDS_NET_WORKSTATION);
    out.AdvanceRows(1);

    // The login, connection and shell parts each have their own flag, so any of them can be
    // missing while the others are still written.
    if (net.hasLoginInfo) {
        Row(out, IDS_NET_USER_NAME, FieldText(net.userName));
        out.NewLine();
        char buffer[256];
        Row(out, IDS_NET_LOGIN_TIME, FormatLoginTime(net.connectionInfo, buffer));
        out.NewLine();
    }
    if (net.hasConnectionInfo) {
        out.PutString(kLabel, IDS_NET_CONNECTION_NUMBER, OUT_ALIGN_RIGHT);
        out.PutInt(kValue, net.connectionNumber, OUT_ALIGN_LEFT);
        out.NewLine();
        const uint8_t* n = net.networkNumber;
        // The number is kept as separate bytes and passed one by one in stored order, so no byte
        // swapping is needed; the node address works the same way.
        Row(out, IDS_NET_NETWORK_NUMBER,
            FormatStringId(IDS_NET_NETWORK_NUMBER_FORMAT, n[0], n[1], n[2], n[3]));
        out.NewLine();
        const uint8_t* a = net.nodeAddress;
        Row(out, IDS_NET_NODE_ADDRESS,
            FormatStringId(IDS_NET_NODE_ADDRESS_FORMAT, a[0], a[1], a[2], a[3], a[4], a[5]));
        out.AdvanceRows(2);
    }
    if (net.networkKind == 1 || net.networkKind == 2) {
        RowId(out, IDS_NET_TYPE, IDS_NET_NOVELL_NETWARE);
        out.NewLine();
        if (net.ipxLoaded) {
            RowId(out, IDS_NET_IPX, IDS_DOS_INSTALLED);
            out.NewLine();
            if (net.spxLoaded)
                Row(out, IDS_NET_SPX,
                    FormatStringId(IDS_NET_V_INSTALLED, int(net.spxVersion[0]),
                                   int(net.spxVersion[1])));
            else
                RowId(out, IDS_NET_SPX, IDS_DOS_NOT_INSTALLED);
            out.NewLine();
        } else {
            // Without IPX, SPX is reported as not installed without looking at spxLoaded. Both
            // branches write two rows, so the lines below keep their place.
            RowId(out, IDS_NET_IPX, IDS_DOS_NOT_INSTALLED);
            out.NewLine();
            RowId(out, IDS_NET_SPX, IDS_DOS_NOT_INSTALLED);
            out.NewLine();
        }
        RowId(out, IDS_NET_ODI_LSL, net.odiLoaded ? IDS_DOS_INSTALLED : IDS_DOS_NOT_INSTALLED);
        out.NewLine();
        RowId(out, IDS_NET_NETBIOS, net.netbiosLoaded ? IDS_DOS_INSTALLED : IDS_DOS_NOT_INSTALLED);
        out.AdvanceRows(2);
    }
    if (net.hasShellInfo) {
        Row(out, IDS_NET_NEWTWARE_OS_MAPPING,
            FieldText(net.osTexts[0]) + " " + FieldText(net.osTexts[1]));
        out.NewLine();
        Row(out, IDS_NET_HARDWARE_TYPE, FieldText(net.osTexts[2]));
        out.NewLine();
        // The third value is a revision letter made from element 3, where 0 gives A and 2 gives C.
        // Element 2 is the memory kind used further down.
        Row(out, IDS_NET_SHELL_VERSION,
            FormatStringId(IDS_NET_REVISION, int(net.shellVersion[0]), int(net.shellVersion[1]),
                           int('A' + net.shellVersion[3])));
        out.NewLine();
        static const UINT memoryKinds[3] = {IDS_NET_CONVENTIONAL, IDS_NET_EXPANDED,
                                            IDS_NET_EXTENDED};
        int kind = net.shellVersion[2];
        // The range check guards the three-entry array, and any other kind is shown as unknown.
        RowId(out, IDS_NET_MEMORY_VERSION,
              kind >= 0 && kind <= 2 ? memoryKinds[kind] : IDS_HW_UNKNOWN);
        out.AdvanceRows(2);
    }

    out.NewLine();
    out.PutGroupCaptionId(0, 62, IDS_NET_SERVER);
    out.AdvanceRows(1);
    // The server caption is already written at this point, so without server information the page
    // ends with an empty server group.
    if (!net.hasServerInfo) return;
    // The offsets used below go up to 25, the second byte of the last two-byte count, so the
    // server information must hold at least 26 bytes.
    const uint8_t* server = net.serverInfo;
    Row(out, IDS_NET_DEFAULT_SERVER, FieldText(net.defaultServer));
    out.NewLine();
    std::string version = FormatStringId(IDS_NET_VERSION_FORMAT, int(server[13]), int(server[14]),
                                         int(server[21]), BigEndian16(server + 15));
    // An empty version text drops both the type and the version row, and the rows after them move
    // up.
    if (!version.empty()) {
        RowId(out, IDS_NET_TYPE, IDS_NET_NOVELL_NETWARE);
        out.NewLine();
        Row(out, IDS_OSDIFF_VERSION, version);
        out.NewLine();
    }
    if (net.hasServerSerial) {
        const uint8_t* s = net.serialNumber;
        Row(out, IDS_NET_SERIAL_NUMBER,
            FormatStringId(IDS_NET_SERIAL_NUMBER_FORMAT, s[0], s[1], s[2], s[3]));
        out.NewLine();
        Row(out, IDS_NET_APPLICATION_NUMBER,
            FormatStringId(IDS_NET_APPLICATION_NUMBER_FORMAT, net.applicationNumber[0],
                           net.applicationNumber[1]));
        out.NewLine();
    }
    out.PutString(kLabel, IDS_NET_TTS_LEVEL, OUT_ALIGN_RIGHT);
    out.PutInt(kValue, server[23], OUT_ALIGN_LEFT);
    out.NewLine();
    Row(out, IDS_NET_CURRENT_CONNECTIONS,
        FormatStringId(IDS_NET_CONNECTIONS_FORMAT, BigEndian16(server + 17),
                       BigEndian16(server + 24)));
    out.AdvanceRows(2);
}

// ---- CMOS settings ---------------------------------------------------------------------------

void WriteCmosSettings(CTextOutput& out) {
    // Headings stand at column 0, labels at 2 and values at 16. The two lambdas leave the row
    // open, so the code between them decides where a line ends.
    const auto& cmos = CmosSettingsRecord;
    auto label = [&](UINT id) { out.PutString(2, id, OUT_ALIGN_LEFT); };
    auto value = [&](const std::string& text) { out.PutText(16, text.c_str(), OUT_ALIGN_LEFT); };

    out.PutString(0, IDS_CMOS_REAL_TIME_CLOCK, OUT_ALIGN_LEFT);
    out.NewLine();
    label(IDS_CMOS_DATE);
    value(FieldText(cmos.clockDate));
    out.NewLine();
    label(IDS_CMOS_TIME);
    value(FieldText(cmos.clockTime));
    out.AdvanceRows(2);

    out.PutString(0, IDS_CMOS_FLOPPY_DRIVES, OUT_ALIGN_LEFT);
    out.NewLine();
    label(IDS_CMOS_DRIVE_A);
    value(DecodeNameTable.Run(RunFloppyTypes, cmos.floppyTypes[0]));
    out.NewLine();
    label(IDS_CMOS_DRIVE_B);
    value(DecodeNameTable.Run(RunFloppyTypes, cmos.floppyTypes[1]));
    out.AdvanceRows(2);

    out.PutString(0, IDS_CMOS_HARD_DRIVES, OUT_ALIGN_LEFT);
    out.NewLine();
    for (int d = 0; d < 2; ++d) {
        int16_t type = cmos.hardDiskTypes[d];
        label(d == 0 ? IDS_CMOS_DRIVE_0 : IDS_CMOS_DRIVE_1);
        int16_t typeLength = out.PutFormatInt(16, IDS_CMOS_TYPE_NUMBER, type, OUT_ALIGN_LEFT);
        int64_t capacity = CmosDriveTypeCapacity(type);
        // Type 0 is tested before the capacity so that an unused entry gets its own message and
        // not the one for an extended or invalid type. In both cases the message goes on the row
        // below the type number.
        if (type == 0) {
            out.NewLine();
            value("No Drive or SCSI Drive");
        } else if (capacity == 0) {
            out.NewLine();
            value("Extended or Invalid Entry");
        } else {
            // After the type text: two blanks later in a file, one cell after it on a screen.
            int16_t sizeColumn = out.IsFile() ? 16 : int16_t(16 + typeLength + 1);
            // Counts in decimal megabytes and drops the remainder, so 42823680 bytes show as 42
            // MB. With a type text of 7 characters the size starts at column 24 on a screen.
            out.PutText(sizeColumn, FormatText("%ld MB", long(capacity / 1000000)).c_str(),
                        OUT_ALIGN_LEFT);
            out.NewLine();
            // The type number is itself the index into the drive table, and this line is reached
            // only for a nonzero type whose capacity is not 0.
            const auto& e = CmosDriveTableRecord.entries[type];
            value(FormatText("%d Cyl X %d Hd X %d Sect", e.cylinders, e.heads, e.sectorsPerTrack));
        }
        // One row end separates the two drives, and the larger advance after the second leaves the
        // gap before the next heading.
        if (d == 0)
            out.NewLine();
        else
            out.AdvanceRows(2);
    }

    out.PutString(0, IDS_CMOS_VIDEO_ADAPTER, OUT_ALIGN_LEFT);
    out.NewLine();
    value(DecodeNameTable.Run(RunCmosVideo, cmos.videoCode));
    out.AdvanceRows(2);

    out.PutString(0, IDS_CMOS_MEMORY, OUT_ALIGN_LEFT);
    out.NewLine();
    label(IDS_CMOS_BASE);
    value(FormatText("%ld K", long(cmos.baseMemoryK)));
    out.NewLine();
    label(IDS_CMOS_EXTENDED);
    value(FormatText("%ld K", long(cmos.extendedMemoryK)));
    out.AdvanceRows(2);

    out.PutString(0, IDS_CMOS_CMOS_STATUS, OUT_ALIGN_LEFT);
    out.NewLine();
    label(IDS_CMOS_BATTERY);
    out.PutString(16, cmos.batteryBad == 0 ? IDS_CMOS_GOOD : IDS_CMOS_BAD, OUT_ALIGN_LEFT);
    out.NewLine();
    label(IDS_CMOS_CHECKSUM);
    // The checksum value is shown only when it is good; a bad one is replaced by a fixed text
    // without the number.
    if (cmos.checksumBad == 0)
        value(FormatStringId(IDS_CMOS_GOOD_VALUE, unsigned(cmos.checksum)));
    else
        out.PutString(16, IDS_CMOS_BAD_INVALID, OUT_ALIGN_LEFT);
    out.AdvanceRows(1);
    label(IDS_CMOS_CMOS_TYPE);
    value(FieldText(cmos.cmosTypeText));
    out.NewLine();
    label(IDS_CMOS_SIZE);
    out.PutInt(16, cmos.cmosByteCount, OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
}
