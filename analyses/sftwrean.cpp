/*
 * Tests a software package's requirements against the system data in the global records and writes
 * one block of lines per requirement group. RunShopperChecks calls the group checks in a fixed
 * order; each prints its own verdict and detail rows and may raise a flag in one shared Flags
 * object, which is reduced to a single result code at the end. WriteShopperReportFile puts a
 * summary of the package before the same checks. The records must already describe the loaded
 * system, since the checks only read them.
 */
#include "analyses/sftwrean.h"

#include "analyses/analysis_report.h"
#include "render/voutput.h"
#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

constexpr int16_t kMarkerColumn = 0;
constexpr int16_t kLabelColumn = 4;
constexpr int16_t kVerdictColumn = 40;
constexpr int16_t kHaveColumn = 6;
constexpr int16_t kValueColumn = 15;
constexpr int16_t kSizeColumn = 31; // right-aligned sizes
constexpr int16_t kResultColumn = 16;
constexpr int16_t kSummaryValueColumn = 24;
constexpr int16_t kFixedDrive = 5;

// Collects the findings of one run. The checks set these flags and never clear them, so an early
// finding survives every later OK. The row markers follow them: '*' goes with upgrade, '?' with
// optional and '+' with check; only in CheckDisk can a '*' row appear without the flag being
// raised.
struct Flags {
    bool upgrade = false;
    bool optional = false;
    bool check = false;
};

using Item = std::pair<uint8_t, const char*>;

// The texts of the set items, joined by separator.
std::string Join(std::initializer_list<Item> items, const char* separator) {
    std::string text;
    for (const Item& item : items) {
        // Skipping unset items before the separator is added keeps stray separators out: with only
        // the 286 and 486 flags set the result is "286, 486", and with none set it is empty, which
        // SummaryLine relies on.
        if (!item.first) continue;
        if (!text.empty()) text += separator;
        text += item.second;
    }
    return text;
}

bool AnySet(std::initializer_list<uint8_t> flags) {
    for (uint8_t flag : flags)
        if (flag) return true;
    return false;
}

std::string Kilobytes(int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld K", long(value));
    return text;
}

// Clamps a 64-bit sum or difference to the 32-bit range that SizeLine takes. Callers must widen an
// operand before they add or subtract, or the overflow would happen before this function sees the
// value.
int32_t Saturate(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

// A label at col 4 and its verdict at col 40, after the marker when there is one.
void Verdict(CTextOutput& out, char marker, UINT labelId, UINT verdictId) {
    // Marker 0 means no marker, so column 0 stays blank on OK and unspecified rows.
    if (marker) out.PutChar(kMarkerColumn, marker, OUT_ALIGN_LEFT);
    out.PutString(kLabelColumn, labelId, OUT_ALIGN_LEFT);
    out.PutString(kVerdictColumn, verdictId, OUT_ALIGN_LEFT);
    out.NewLine();
}

void Unspecified(CTextOutput& out, UINT labelId) {
    Verdict(out, 0, labelId, IDS_SHOP_NOT_SPECIFIED);
}

// A detail row: its label at col 6 and the text at col 15.
void Detail(CTextOutput& out, UINT labelId, const char* text) {
    out.PutString(kHaveColumn, labelId, OUT_ALIGN_LEFT);
    out.PutText(kValueColumn, text, OUT_ALIGN_LEFT);
    out.NewLine();
}
void DetailId(CTextOutput& out, UINT labelId, UINT id) {
    out.PutString(kHaveColumn, labelId, OUT_ALIGN_LEFT);
    out.PutString(kValueColumn, id, OUT_ALIGN_LEFT);
    out.NewLine();
}
void SizeLine(CTextOutput& out, UINT labelId, int32_t kilobytes) {
    out.PutString(kHaveColumn, labelId, OUT_ALIGN_LEFT);
    out.PutText(kSizeColumn, Kilobytes(kilobytes).c_str(), OUT_ALIGN_RIGHT);
    out.NewLine();
}
void Advice(CTextOutput& out, UINT id) {
    out.PutString(kHaveColumn, id, OUT_ALIGN_LEFT);
    out.NewLine();
}

void CheckProcessor(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    const uint8_t wanted[5] = {r.cpu8086, r.cpu286, r.cpu386, r.cpu486, r.cpuPentium};
    // The array runs from the oldest class to the newest, and the loop below depends on that
    // order: accepted counts entries from the front. With no flag set there is nothing to compare,
    // so the group is reported as not specified.
    if (!AnySet({wanted[0], wanted[1], wanted[2], wanted[3], wanted[4]})) {
        Unspecified(out, IDS_HW_PROCESSOR);
        return;
    }
    // The class and how many of the flags from the 8086/88 on it accepts; Pentium never.
    const int16_t code = SystemBoardRecord.cpuType;
    // The ranges are tested from the top down, so each branch needs only its lower bound. Code 12,
    // for example, fails the first test, passes the second and becomes class 386 with three
    // accepted flags: 8086/88, 286 and 386.
    int classNumber = code;
    int accepted = 0;
    if (code >= 17) {
        classNumber = 486;
        accepted = 4;
    } else if (code >= 10) {
        classNumber = 386;
        accepted = 3;
    } else if (code == 9) {
        classNumber = 286;
        accepted = 2;
    } else if (code >= 1) {
        classNumber = 86; // the 8088 to the 80186
        accepted = 1;
    }
    // One requested class at or below the system's own is enough. With accepted at 3, a package
    // that lists 286 and 486 passes on the 286 entry, while one that lists only 486 falls through
    // to the upgrade rows, which show 386 against 486.
    for (int i = 0; i < accepted; ++i)
        if (wanted[i]) {
            Verdict(out, 0, IDS_HW_PROCESSOR, IDS_SHOP_OK);
            return;
        }
    flags.upgrade = true;
    Verdict(out, '*', IDS_HW_PROCESSOR, IDS_SHOP_UPGRADE);
    char have[16];
    if (classNumber == 86)
        std::snprintf(have, sizeof have, "8086/88");
    else
        std::snprintf(have, sizeof have, "%d", classNumber);
    Detail(out, IDS_SHOP_HAVE, have);
    Detail(out, IDS_SHOP_NEED,
           Join({{r.cpu8086, "8086/88"},
                 {r.cpu286, "286"},
                 {r.cpu386, "386"},
                 {r.cpu486, "486"},
                 {r.cpuPentium, "Pentium"}},
                ", ")
               .c_str());
}

void CheckCoprocessor(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    // Required is tested first, so it wins when a record has both coprocessor flags set.
    if (r.coprocessorRequired) {
        if (SystemBoardRecord.npuType != 0) {
            Verdict(out, 0, IDS_SHOP_COPROCESSOR, IDS_SHOP_OK);
            return;
        }
        flags.upgrade = true;
        Verdict(out, '*', IDS_SHOP_COPROCESSOR, IDS_SHOP_UPGRADE);
        DetailId(out, IDS_SHOP_HAVE, IDS_WIN_NONE);
        DetailId(out, IDS_SHOP_NEED, IDS_SHOP_MATH_COPROCESSOR_REQUIRED);
        Advice(out, IDS_SHOP_ENHANCED_WITH_COPROCESSOR);
    } else if (r.coprocessorOptional) {
        flags.optional = true;
        Verdict(out, '?', IDS_SHOP_COPROCESSOR, IDS_SHOP_UPGRADE_OPTIONAL);
        if (SystemBoardRecord.npuType != 0) {
            char name[FormatBufferSize];
            Detail(out, IDS_SHOP_HAVE, FormatCoprocessor(true, name));
        } else {
            DetailId(out, IDS_SHOP_HAVE, IDS_WIN_NONE);
        }
        DetailId(out, IDS_SHOP_OPTIONAL, IDS_SHOP_MATH_COPROCESSOR_OPTIONAL);
        Advice(out, IDS_SHOP_ENHANCED_WITH_COPROCESSOR);
    } else {
        Unspecified(out, IDS_SHOP_COPROCESSOR);
    }
}

void CheckOperatingSystem(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    if (!AnySet({r.osDos, r.osWindows, r.osOs2})) {
        Unspecified(out, IDS_SHOP_OPERATING_SYSTEM);
        return;
    }
    const int16_t platform = UserInformationRecord.platform;
    // The Windows collector (4) reads a Windows system as the Windows-side one (1) does.
    const bool windows = platform == 1 || platform == 4;
    // A package that asks for neither Windows nor OS/2 matches on every platform. Once either of
    // those is set, the platform has to be one that the package names: 1 or 4 for Windows, 3 for
    // OS/2.
    const bool matches =
        (!r.osWindows && !r.osOs2) || (r.osWindows && windows) || (r.osOs2 && platform == 3);
    // Even a match gives only a check, never an OK: no version is compared here, so the rows below
    // print the versions found and leave that judgement to the user.
    if (matches) {
        flags.check = true;
        Verdict(out, '+', IDS_SHOP_OPERATING_SYSTEM, IDS_SHOP_CHECK);
    } else {
        flags.upgrade = true;
        Verdict(out, '*', IDS_SHOP_OPERATING_SYSTEM, IDS_SHOP_UPGRADE);
    }
    char text[64];
    std::snprintf(text, sizeof text, "DOS %d.%d", DosMiscRecord.dosMajor, DosMiscRecord.dosMinor);
    Detail(out, IDS_SHOP_HAVE, text);
    if (platform == 3) {
        std::snprintf(text, sizeof text, "OS2 %d.%d", Os2MiscRecord.os2Major,
                      Os2MiscRecord.os2Minor);
        // This row and the Windows row carry no label, so their text lines up beneath the DOS
        // version as further entries under the same "have" label.
        out.PutText(kValueColumn, text, OUT_ALIGN_LEFT);
        out.NewLine();
    }
    sysrec::WindowsInfoRecord info;
    // The platform test comes first, so the Windows block is not asked for on other platforms, and
    // info is read only after GetWindowsInfo has reported success.
    if (windows && CurrentWindowsBlocks.GetWindowsInfo(&info)) {
        std::snprintf(text, sizeof text, "Windows %d.%d", info.windowsMajor, info.windowsMinor);
        out.PutText(kValueColumn, text, OUT_ALIGN_LEFT);
        out.NewLine();
    }
    Detail(out, IDS_SHOP_NEED,
           Join({{r.osDos, "MS DOS"}, {r.osWindows, "Windows"}, {r.osOs2, "OS/2"}}, ", ").c_str());
    Advice(out, matches ? IDS_SHOP_CHECK_OS_WORKS : IDS_SHOP_CHECK_OS_PURCHASE);
}

void CheckMemory(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    // Zero stands for "no requirement stated" here, as it does for diskK and in SizeText.
    if (r.memoryK == 0) {
        Unspecified(out, IDS_SHOP_MEMORY);
        return;
    }
    // The sum is formed in 64 bits and then clamped, so large record values cannot wrap to a
    // negative size. Base 640 and extended 3072 give 640 + 3072 + 512 = 4224.
    const int32_t available =
        Saturate(int64_t(BaseMemoryRecord.baseK[0]) + int64_t(BaseMemoryRecord.extendedK[0]) + 512);
    // The comparison is strict: with 4224 K available a need of 4223 passes and a need of 4224
    // does not. CheckDisk, in contrast, accepts an exact fit.
    if (available > r.memoryK) {
        Verdict(out, 0, IDS_SHOP_MEMORY, IDS_SHOP_OK);
    } else {
        flags.upgrade = true;
        Verdict(out, '*', IDS_SHOP_MEMORY, IDS_SHOP_UPGRADE);
    }
    SizeLine(out, IDS_SHOP_HAVE, available);
    SizeLine(out, IDS_SHOP_NEED, r.memoryK);
}

void CheckEms(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    if (!r.emsSupported) {
        Unspecified(out, IDS_SHOP_EMS_MEMORY);
    } else if (BaseMemoryRecord.hasEms != 0) {
        Verdict(out, 0, IDS_SHOP_EMS_MEMORY, IDS_SHOP_OK);
    } else {
        // Missing EMS only raises check, so on its own it cannot turn the result into an upgrade.
        flags.check = true;
        Verdict(out, '+', IDS_SHOP_EMS_MEMORY, IDS_SHOP_CHECK);
        DetailId(out, IDS_SHOP_HAVE, IDS_SHOP_NO_EMS);
        DetailId(out, IDS_SHOP_NEED, IDS_SHOP_EMS_SUPPORT);
        Advice(out, IDS_SHOP_ENHANCED_WITH_EMS);
    }
}

// Whole free megabytes as kilobytes; a value the file cannot mean (negative, not a number) is 0.
int32_t FreeKilobytes(double megabytes) {
    // Written as a negated test because every comparison with a NaN is false; "megabytes <= 0"
    // would let a NaN through to the integer conversion.
    if (!(megabytes > 0)) return 0;
    const double whole = std::floor(megabytes);
    // The cap comes before the cast and the multiplication, as either could overflow. INT32_MAX /
    // 1024 is 2097151, so the largest answer is 2147482624 K. Below the cap the fraction is
    // dropped: 10.7 megabytes become 10 and then 10240 K.
    if (whole >= double(INT32_MAX / 1024)) return INT32_MAX / 1024 * 1024;
    return int32_t(whole) * 1024;
}

void CheckDisk(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    if (r.diskK == 0) {
        out.PutFormatInt(kLabelColumn, IDS_SHOP_DISK_SPACE_ON_DRIVE, 0, OUT_ALIGN_LEFT);
        out.PutString(kVerdictColumn, IDS_SHOP_NOT_SPECIFIED, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    const auto& drives = CurrentLists.logicalDrives;
    // Counts the fixed drives examined and also numbers their rows, so a skipped drive of another
    // kind leaves no gap in the numbering.
    int16_t tested = 0;
    bool anyEnough = false;
    for (int i = 0; i < drives.count; ++i) {
        const sysrec::LogicalDriveEntry drive = drives.At(i);
        if (drive.driveKind != kFixedDrive) continue;
        const int32_t available = FreeKilobytes(drive.freeSize);
        const bool enough = available >= r.diskK;
        anyEnough = anyEnough || enough;
        // The marker belongs to this drive alone. A drive that is too small gets its '*' even when
        // another one has room and the overall result is not an upgrade.
        if (!enough) out.PutChar(kMarkerColumn, '*', OUT_ALIGN_LEFT);
        out.PutFormatInt(kLabelColumn, IDS_SHOP_DISK_SPACE_ON_DRIVE, tested, OUT_ALIGN_LEFT);
        out.PutString(kVerdictColumn, enough ? IDS_SHOP_OK : IDS_SHOP_UPGRADE, OUT_ALIGN_LEFT);
        out.NewLine();
        SizeLine(out, IDS_SHOP_HAVE, available);
        SizeLine(out, IDS_SHOP_NEED, r.diskK);
        if (enough) {
            // Both differences are taken in 64 bits and come out as the surplus or the shortfall.
            // With 10240 K free and 20480 K needed, the row for the additional space shows 10240
            // K.
            SizeLine(out, IDS_SHOP_REMAINING, Saturate(int64_t(available) - r.diskK));
        } else {
            SizeLine(out, IDS_SHOP_NEED_ADDITIONAL_DISK, Saturate(int64_t(r.diskK) - available));
            if (drive.compressionKind != 0) Advice(out, IDS_SHOP_REPORTED_DISK_SPACE_IS_PHYSICAL);
        }
        // Stops at INT16_MAX rather than wrapping to a negative number, which would also defeat
        // the "tested > 0" test below.
        if (tested < INT16_MAX) ++tested;
    }
    // One drive with enough room satisfies the package, so the flag waits until all drives have
    // been seen. Without any fixed drive no row is printed and no flag is raised.
    if (tested > 0 && !anyEnough) flags.upgrade = true;
}

void CheckMedia(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    if (!AnySet({r.media525, r.media35, r.mediaCdRom})) {
        Unspecified(out, IDS_SHOP_INSTALL_MEDIA);
        return;
    }
    // The two floppy drives are tried in order, and the first whose type suits a requested size
    // decides and returns. Type 2 serves 5 1/4 and types 4 and 6 serve 3 1/2 with a plain OK;
    // types 1 and 3 are the double density drives of those sizes and give only a check.
    for (int d = 0; d < 2; ++d) {
        const int16_t type = FloppyDriveRecord[d].driveType;
        if ((type == 2 && r.media525) || ((type == 4 || type == 6) && r.media35)) {
            Verdict(out, 0, IDS_SHOP_INSTALL_MEDIA, IDS_SHOP_OK);
            return;
        }
        if ((type == 1 && r.media525) || (type == 3 && r.media35)) {
            // The condition above admits only types 1 and 3, so anything that is not 1 is the 3
            // 1/2 size. The same string id fills both the "have" and the "need" row.
            const UINT size = type == 1 ? IDS_SHOP_5_1_4 : IDS_SHOP_3_1_2;
            flags.check = true;
            Verdict(out, '+', IDS_SHOP_INSTALL_MEDIA, IDS_SHOP_CHECK);
            out.PutString(kHaveColumn, IDS_SHOP_HAVE, OUT_ALIGN_LEFT);
            out.PutFormatString(kValueColumn, IDS_SHOP_DOUBLE_DENSITY, size, OUT_ALIGN_LEFT);
            out.NewLine();
            DetailId(out, IDS_SHOP_NEED, size);
            Advice(out, IDS_SHOP_CHECK_THAT_SOFTWARE_COMES_IN);
            return;
        }
    }
    // The CD-ROM is considered only after both floppy drives have failed to decide, so a suitable
    // floppy settles the group even when a CD-ROM drive is present.
    if (r.mediaCdRom && CdRomRecord.present != 0) {
        Verdict(out, 0, IDS_SHOP_INSTALL_MEDIA, IDS_SHOP_OK);
        DetailId(out, IDS_SHOP_HAVE, IDS_SHOP_CD_ROM);
        DetailId(out, IDS_SHOP_NEED, IDS_SHOP_CD_ROM);
        return;
    }
    flags.upgrade = true;
    Verdict(out, '*', IDS_SHOP_INSTALL_MEDIA, IDS_SHOP_UPGRADE);
    DetailId(out, IDS_SHOP_HAVE, IDS_WIN_NONE);
    // The media are joined with " or " because any one of them would do; the processor and network
    // rows use commas.
    Detail(out, IDS_SHOP_NEED,
           Join({{r.media525, "5 1/4"}, {r.media35, "3 1/2"}, {r.mediaCdRom, "CD ROM"}}, " or ")
               .c_str());
}

void CheckNetwork(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    if (!AnySet({r.netNetware, r.netLanManager, r.netNetBios, r.netOther, r.netWorkgroups})) {
        Unspecified(out, IDS_SHOP_NETWORK);
        return;
    }
    // Raised for every package that names a network, whatever the system has: the installed
    // network is printed beside the wanted ones but not compared with them.
    flags.check = true;
    Verdict(out, '+', IDS_SHOP_NETWORK, IDS_SHOP_CHECK);
    out.PutString(kHaveColumn, IDS_SHOP_HAVE, OUT_ALIGN_LEFT);
    const uint8_t* server = NetworkInfoRecord.serverInfo;
    // The "have" label is already on the row. Each case therefore adds only its value and no line
    // break, and the single NewLine after the switch ends the row; a new case must do the same.
    switch (NetworkInfoRecord.networkKind) {
    case 0:
        out.PutString(kValueColumn, IDS_WIN_NONE, OUT_ALIGN_LEFT);
        break;
    case 1: {
        char text[32];
        // The server bytes are read for kind 1 alone. Values 3, 12 and 0 would print as "Netware
        // 3.12.0".
        std::snprintf(text, sizeof text, "Netware %d.%d.%d", server[13], server[14], server[21]);
        out.PutText(kValueColumn, text, OUT_ALIGN_LEFT);
        break;
    }
    case 2:
        out.PutString(kValueColumn, IDS_SHOP_NETWARE_LITE, OUT_ALIGN_LEFT);
        break;
    case 3:
        out.PutString(kValueColumn, IDS_SHOP_TOPWARE, OUT_ALIGN_LEFT);
        break;
    case 4:
        out.PutString(kValueColumn, IDS_SHOP_NETBIOS, OUT_ALIGN_LEFT);
        break;
    default:
        out.PutString(kValueColumn, IDS_HW_UNKNOWN, OUT_ALIGN_LEFT);
        break;
    }
    out.NewLine();
    Detail(out, IDS_SHOP_NEED,
           Join({{r.netNetware, "Netware"},
                 {r.netLanManager, "LAN Man"},
                 {r.netNetBios, "NetBIOS"},
                 {r.netWorkgroups, "Workgroups"},
                 {r.netOther, "Other"}},
                ", ")
               .c_str());
    Advice(out, IDS_SHOP_IF_USING_A_NETWORK_MATCH);
}

void CheckSound(CTextOutput& out, Flags& flags) {
    // A package that needs sound always gets a check, since the card found is listed but not
    // matched against a particular type.
    flags.check = true;
    Verdict(out, '+', IDS_SHOP_SOUND, IDS_SHOP_CHECK);
    out.PutString(kHaveColumn, IDS_SHOP_HAVE, OUT_ALIGN_LEFT);
    if (SoundCardRecord.soundDevice > 1) {
        // The compatibility bits, by the names of the devices they stand for.
        const std::pair<uint16_t, int> bits[] = {{0x02, 5}, {0x80, 4}, {0x01, 2}};
        bool any = false;
        // One card can have several bits set, and each prints its own row; the first shares the
        // row with the "have" label. Flags 0x03 print table entry 5 and then entry 2, in the order
        // of the array and not of the bit values.
        for (const auto& [bit, device] : bits)
            if (SoundCardRecord.featureFlags & bit) {
                out.PutText(kValueColumn, DecodeNameTable.Run(RunSoundDevices, device),
                            OUT_ALIGN_LEFT);
                out.NewLine();
                any = true;
            }
        // Without this fallback a card with none of the three bits would leave the "have" label
        // with no value and no line break, and the "need" row would be written onto the same line.
        if (!any) {
            out.PutString(kValueColumn, IDS_HW_UNKNOWN, OUT_ALIGN_LEFT);
            out.NewLine();
        }
    } else {
        out.PutString(kValueColumn, IDS_WIN_NONE, OUT_ALIGN_LEFT);
        out.NewLine();
    }
    DetailId(out, IDS_SHOP_NEED, IDS_SHOP_SOUND_CARD);
    Advice(out, IDS_SHOP_CHECK_WHICH_TYPE_OF_SOUND);
}

// A device the system has or lacks: OK, or the marker and verdict with "None" against it.
void CheckDevice(CTextOutput& out, UINT labelId, bool present, bool lackIsUpgrade, Flags& flags) {
    if (present) {
        Verdict(out, 0, labelId, IDS_SHOP_OK);
        return;
    }
    // The caller decides how serious a missing device is: CheckDevices passes true for the fax
    // card and the CD-ROM, and false for the mouse, joystick and modem.
    if (lackIsUpgrade) {
        flags.upgrade = true;
        Verdict(out, '*', labelId, IDS_SHOP_UPGRADE);
    } else {
        flags.check = true;
        Verdict(out, '+', labelId, IDS_SHOP_CHECK);
    }
    DetailId(out, IDS_SHOP_HAVE, IDS_WIN_NONE);
    // The label doubles as the name of the needed device, so labelId has to read well in both
    // places.
    DetailId(out, IDS_SHOP_NEED, labelId);
}

void CheckDevices(const SoftwareRecord& r, CTextOutput& out, Flags& flags) {
    // A device the package does not ask for still gets its "not specified" row, so each of the six
    // devices appears in every run.
    if (r.deviceSound)
        CheckSound(out, flags);
    else
        Unspecified(out, IDS_SHOP_SOUND);
    if (r.deviceMouse)
        CheckDevice(out, IDS_SHOP_MOUSE, MouseRecord.mouseType != 0, false, flags);
    else
        Unspecified(out, IDS_SHOP_MOUSE);
    // The data holds no joystick or modem item: the user has to confirm them.
    if (r.deviceJoystick)
        CheckDevice(out, IDS_SHOP_JOYSTICK, false, false, flags);
    else
        Unspecified(out, IDS_SHOP_JOYSTICK);
    if (r.deviceModem)
        CheckDevice(out, IDS_SHOP_MODEM, false, false, flags);
    else
        Unspecified(out, IDS_SHOP_MODEM);
    if (r.deviceFax)
        CheckDevice(out, IDS_SHOP_FAX_CARD, FaxCardRecord.present != 0, true, flags);
    else
        Unspecified(out, IDS_SHOP_FAX_CARD);
    if (r.deviceCdRom)
        CheckDevice(out, IDS_SHOP_CD_ROM, CdRomRecord.present != 0, true, flags);
    else
        Unspecified(out, IDS_SHOP_CD_ROM);
}

// A summary line: the label at col 4 and its value (or "Not Specified") at col 24.
void SummaryLine(CTextOutput& out, UINT labelId, const std::string& value) {
    out.PutString(kLabelColumn, labelId, OUT_ALIGN_LEFT);
    // The row is left open here: callers must follow with NewLine or AdvanceRows. VendorLine
    // differs in that it ends its own row and prints the N/A text for an empty value.
    if (value.empty())
        out.PutString(kSummaryValueColumn, IDS_SHOP_NOT_SPECIFIED, OUT_ALIGN_LEFT);
    else
        out.PutText(kSummaryValueColumn, value.c_str(), OUT_ALIGN_LEFT);
}

std::string SizeText(int32_t kilobytes) {
    // The empty string makes SummaryLine print "Not Specified" instead of a size of 0.
    if (kilobytes == 0) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%ld", long(kilobytes));
    return text;
}

void VendorLine(CTextOutput& out, UINT labelId, const std::string& value) {
    out.PutString(kLabelColumn, labelId, OUT_ALIGN_LEFT);
    if (value.empty())
        out.PutString(kSummaryValueColumn, IDS_PERF_N_A, OUT_ALIGN_LEFT);
    else
        out.PutText(kSummaryValueColumn, value.c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
}

} // namespace

UINT ShopperResultTextId(int16_t result) {
    switch (result) {
    case SHOPPER_RESULT_UPGRADE:
        return IDS_SHOP_UPGRADE;
    case SHOPPER_RESULT_UPGRADE_OPTIONAL:
        return IDS_SHOP_UPGRADE_OPTIONAL;
    case SHOPPER_RESULT_CHECK:
        return IDS_SHOP_CHECK;
    default:
        return IDS_SHOP_OK;
    }
}

COLORREF ShopperResultColor(int16_t result, COLORREF normal) {
    switch (result) {
    case SHOPPER_RESULT_UPGRADE:
        return RGB(255, 0, 0);
    case SHOPPER_RESULT_UPGRADE_OPTIONAL:
    case SHOPPER_RESULT_CHECK:
        return RGB(0, 0, 255);
    default:
        return normal;
    }
}

void RunShopperChecks(const SoftwareRecord& record, CTextOutput& out, int16_t* result) {
    // The heading precedes the checks, so their outcome is not yet known when it is written. It
    // has to come from the value the caller left in *result, with a null pointer counting as 0;
    // that value is overwritten at the end of the run.
    if (out.IsFile()) {
        out.PutString(0, IDS_SHOP_ANALYSIS, OUT_ALIGN_LEFT);
        out.PutString(kResultColumn, ShopperResultTextId(result ? *result : 0), OUT_ALIGN_LEFT);
        out.AdvanceRows(2);
    }
    Flags flags;
    CheckProcessor(record, out, flags);
    CheckCoprocessor(record, out, flags);
    CheckOperatingSystem(record, out, flags);
    Verdict(out, 0, IDS_SHOP_VIDEO, record.graphicsRequired ? IDS_SHOP_OK : IDS_SHOP_NOT_SPECIFIED);
    CheckMemory(record, out, flags);
    CheckEms(record, out, flags);
    CheckDisk(record, out, flags);
    CheckMedia(record, out, flags);
    CheckNetwork(record, out, flags);
    CheckDevices(record, out, flags);
    // The most serious flag wins. A run that raised both optional and check gives 3, and one that
    // also raised upgrade gives 4.
    int16_t code = SHOPPER_RESULT_OK;
    if (flags.upgrade)
        code = SHOPPER_RESULT_UPGRADE;
    else if (flags.optional)
        code = SHOPPER_RESULT_UPGRADE_OPTIONAL;
    else if (flags.check)
        code = SHOPPER_RESULT_CHECK;
    if (result) *result = code;
}

void WriteShopperRequirements(const SoftwareRecord& r, CTextOutput& out) {
    out.PutReportHeader(IDS_SHOP_SOFTWARE_SHOPPER_REPORT);
    out.PutString(0, IDS_SHOP_SOFTWARE_TITLE, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutText(kLabelColumn, BoundedText(r.title).c_str(), OUT_ALIGN_LEFT);
    out.AdvanceRows(3);

    out.PutString(0, IDS_SHOP_SOFTWARE_INFORMATION, OUT_ALIGN_LEFT);
    out.NewLine();
    const std::pair<UINT, std::string> lines[] = {
        {IDS_HW_PROCESSOR, Join({{r.cpu8086, "8086/88"},
                                 {r.cpu286, "286"},
                                 {r.cpu386, "386"},
                                 {r.cpu486, "486"},
                                 {r.cpuPentium, "Pentium"}},
                                ", ")},
        {IDS_SHOP_COPROCESSOR,
         Join({{r.coprocessorRequired, "Required"}, {r.coprocessorOptional, "Optional"}}, ", ")},
        {IDS_SHOP_OPERATING_SYSTEM,
         Join({{r.osDos, "MS DOS"}, {r.osWindows, "Windows"}, {r.osOs2, "OS/2"}}, ", ")},
        {IDS_SHOP_VIDEO, Join({{r.graphicsRequired, "Graphics Required"}}, ", ")},
        {IDS_SHOP_MEMORY_REQUIRED, SizeText(r.memoryK)},
    };
    for (const auto& [label, value] : lines) {
        SummaryLine(out, label, value);
        out.NewLine();
    }
    // EMS is written between the two tables because it is a yes or no answer and has no "not
    // specified" form.
    out.PutString(kLabelColumn, IDS_SHOP_EMS_REQUIRED, OUT_ALIGN_LEFT);
    out.PutString(kSummaryValueColumn, r.emsSupported ? IDS_SHOP_YES : IDS_SHOP_NO, OUT_ALIGN_LEFT);
    out.NewLine();
    const std::pair<UINT, std::string> more[] = {
        {IDS_SHOP_DISK_SPACE, SizeText(r.diskK)},
        {IDS_SHOP_INSTALL_MEDIA,
         Join({{r.media525, "5 1/4"}, {r.media35, "3 1/2"}, {r.mediaCdRom, "CD ROM"}}, ", ")},
        {IDS_SHOP_NETWORK, Join({{r.netNetware, "Netware"},
                                 {r.netLanManager, "LAN Manager"},
                                 {r.netNetBios, "NetBIOS"},
                                 {r.netWorkgroups, "Windows for Workgroup"},
                                 {r.netOther, "Other"}},
                                ", ")},
    };
    for (const auto& [label, value] : more) {
        SummaryLine(out, label, value);
        out.NewLine();
    }
    SummaryLine(out, IDS_SHOP_OTHER,
                Join({{r.deviceMouse, "Mouse"},
                      {r.deviceJoystick, "Joystick"},
                      {r.deviceSound, "Sound"},
                      {r.deviceCdRom, "CD ROM"},
                      {r.deviceModem, "Modem"},
                      {r.deviceFax, "FAX Card"}},
                     ", "));
    // Also ends the "other" row, which SummaryLine left open.
    out.AdvanceRows(3);

    out.PutString(0, IDS_SHOP_VENDOR_INFORMATION, OUT_ALIGN_LEFT);
    out.NewLine();
    VendorLine(out, IDS_SHOP_CATEGORY, BoundedText(r.category));
    VendorLine(out, IDS_SHOP_SUG_RETAIL_PRICE, BoundedText(r.retailPrice));
    VendorLine(out, IDS_SHOP_RELEASE_DATE, BoundedText(r.releaseDate));
    VendorLine(out, IDS_SHOP_COMPANY_NAME, BoundedText(r.company));
    VendorLine(out, IDS_SHOP_COMPANY_PHONE, BoundedText(r.phone));
    VendorLine(out, IDS_SHOP_SUPPORT_NUMBER, BoundedText(r.supportPhone));
    out.AdvanceRows(3);
}

int WriteShopperReportFile(const char* path, const SoftwareRecord& record, int16_t result) {
    return WriteAnalysisReport(path, [&](CFileOutput& out) {
        WriteShopperRequirements(record, out);
        // RunShopperChecks reads its result argument for the heading and then writes the new code
        // into it, so it gets a local copy.
        int16_t passed = result;
        RunShopperChecks(record, out, &passed);
    });
}
