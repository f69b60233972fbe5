/*
 * Builds two pages of labelled values from the loaded records. The system summary sets short facts
 * in two columns, at 10 and 36, and mostly puts a "No ..." text where a part is absent. The device
 * page checks its index, takes one record and prints its numbers beside labels from
 * DeviceCapsTable, then its flags as Yes or No. Both write through At, which does not end the row,
 * so several texts can share one row until the page moves on.
 */
#include "render/summary_pages.h"

#include "render/dump0.h"
#include "render/globals.h"
#include "render/string_format.h"
#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include <cstring>
#include <string>

namespace {

void At(CTextOutput& out, int16_t column, const std::string& text) {
    out.PutText(column, text.c_str(), OUT_ALIGN_LEFT);
}

void Centred(CTextOutput& out, const std::string& text) {
    out.PutText(24, text.c_str(), OUT_ALIGN_CENTER);
}

// The count chooses the format and also fills it: 1 gives "1 COM Port", while 0 and 2 give "0 COM
// Ports" and "2 COM Ports".
std::string Plural(const char* singular, const char* plural, int n) {
    return FormatText(n == 1 ? singular : plural, n);
}

} // namespace

void WriteSystemSummary(CTextOutput& out) {
    // One buffer serves the formatters one after the other, so each result has to be printed or
    // copied into a string before the next formatter runs.
    char buffer[FormatBufferSize];
    const auto& board = SystemBoardRecord;
    const int platform = UserInformationRecord.platform;

    out.PutGroupCaption(0, 46, "System Summary");
    out.AdvanceRows(2);
    Centred(out, FormatText("Loaded - %s", CurrentDataFileName));
    out.NewLine();
    Centred(out, FormatText("Platform - %s", PlatformName(platform)));
    out.AdvanceRows(2);
    // A known maker gives the machine model; maker code 0 falls back to a text made from the
    // processor type and clock.
    if (MachineSummaryRecord.makerCode != 0)
        Centred(out, FormatMachineModel(buffer));
    else
        Centred(out, MachineClassText(board.cpuType, board.cpuMhz, buffer));
    out.AdvanceRows(2);

    // Copied into a string at once, because the clock is appended to it and the coprocessor text
    // then reuses buffer.
    std::string processor = FormatProcessor(true, buffer);
    // Slow clocks keep one decimal, so 4.77 shows as "4.8 mHz"; from 6.0 up the clock is rounded
    // to a whole number, and 33.0 shows as " 33 mHz".
    processor += FormatText(board.cpuMhz < 6.0 ? ", %3.1f mHz" : ", %3.0f mHz", board.cpuMhz);
    At(out, 10, processor);
    At(out, 36, board.npuType != 0 ? std::string(FormatCoprocessor(true, buffer)) : "No NPU");
    out.NewLine();

    const auto& memory = BaseMemoryRecord;
    // Machine class 0 counts base memory alone. The others add the extended memory and a fixed 512
    // K: 640 + 7168 + 512 gives 8320 K. The sum is made in unsigned numbers, so a damaged size
    // wraps round and does not overflow a signed type.
    int32_t totalK = MachineSummaryRecord.machineClass == 0
                         ? memory.baseK[0]
                         : int32_t(uint32_t(memory.baseK[0]) + uint32_t(memory.extendedK[0]) + 512u);
    // Up to and including 1024 the total stays in K. Above it the division drops the fraction, so
    // 8320 K shows as "8 MB Memory".
    At(out, 10, totalK <= 1024 ? FormatText("%ld K Memory", long(totalK))
                               : FormatText("%ld MB Memory", long(totalK / 1024)));
    At(out, 36, FormatText("Bus: %s", FormatBusType(true, buffer)));
    out.NewLine();
    At(out, 10, FormatText("BIOS Mfr: %s", FormatBiosMaker(buffer)));
    out.NewLine();
    At(out, 10, FormatVideoSummary(buffer));
    At(out, 36, FormatMonitor(0, buffer));
    out.AdvanceRows(2);

    // Each drive keeps its own column, so a missing first floppy leaves column 10 empty and does
    // not move the second one to the left.
    for (int f = 0; f < 2; ++f) {
        int16_t type = FloppyDriveRecord[f].driveType;
        if (type != 0)
            At(out, f == 0 ? 10 : 36, FormatText("%s Floppy", DecodeNameTable.Run(RunFloppyTypes, type)));
    }
    out.NewLine();
    // The size is divided by 1000, not 1024: 540000 K shows as 540 MB. Only the first disk has a
    // text for its absence; a missing second disk leaves its column empty.
    if (HardDiskRecord[0].interfaceType != 0)
        At(out, 10, FormatText("%d MB HardDrive", int(HardDiskRecord[0].sizeK[0] / 1000)));
    else
        At(out, 10, "No Hard Disk");
    if (HardDiskRecord[1].interfaceType != 0)
        At(out, 36, FormatText("%d MB HardDrive", int(HardDiskRecord[1].sizeK[0] / 1000)));
    out.NewLine();

    int comPorts = 0, lptPorts = 0;
    // A port counts when its I/O address is not 0; the comparison adds 1 or 0.
    for (const auto& port : ComPortRecord) comPorts += port.ioAddress != 0;
    for (const auto& port : LptPortRecord) lptPorts += port.ioAddress != 0;
    At(out, 10, Plural("%d COM Port", "%d COM Ports", comPorts));
    At(out, 36, Plural("%d LPT Port", "%d LPT Ports", lptPorts));
    out.AdvanceRows(2);

    // With no mouse recorded, the platform code decides between the two fallback texts: 1, 3 and 4
    // name the Windows driver, the other codes say "No Mouse".
    if (MouseRecord.mouseType != 0)
        At(out, 10, std::string(FormatMouse(buffer)) + " Mouse");
    else
        At(out, 10, platform == 1 || platform == 3 || platform == 4 ? "Windows Mouse Driver" : "No Mouse");
    out.NewLine();
    At(out, 10, DecodeNameTable.Run(RunSoundDevices, SoundCardRecord.soundDevice));
    out.NewLine();
    At(out, 10, CdRomRecord.present ? "CD-ROM Drive" : "No CD-ROM Drive");
    out.NewLine();
    At(out, 10, FaxCardRecord.present ? FormatText("%s Fax", FieldText(FaxCardRecord.model).c_str())
                                      : std::string("No FAX"));
    out.NewLine();
    int16_t network = NetworkInfoRecord.networkKind;
    At(out, 10, network != 0 ? std::string(DecodeNameTable.Run(RunNetworkSoftware, network))
                             : std::string("No Network Adapter"));
    out.AdvanceRows(2);

    sysrec::WindowsInfoRecord windows;
    // The order of the two tests matters: windows has no content until GetWindowsInfo succeeds. A
    // negative major version also suppresses the text, while the DOS version beside it is printed
    // in any case.
    if (CurrentWindowsBlocks.GetWindowsInfo(&windows) && windows.windowsMajor >= 0)
        At(out, 10, FormatText("Windows Version %d.%d", int(windows.windowsMajor), int(windows.windowsMinor)));
    At(out, 36, FormatText("DOS %s", FormatDosVersion(buffer)));
    out.NewLine();
    if (Os2MiscRecord.os2Major > 0) {
        At(out, 10, FormatText("OS/2 Version %d.%d", int(Os2MiscRecord.os2Major), int(Os2MiscRecord.os2Minor)));
        out.NewLine();
    }
}

void WriteDeviceCapsPage(CTextOutput& out, int index) {
    const WindowsBlocks& blocks = CurrentWindowsBlocks;
    // Index 0 is the first recorded device; a negative index or one equal to deviceCapsCount
    // leaves the page empty.
    if (!blocks.deviceCaps.Present() || index < 0 || index >= blocks.deviceCapsCount) return;
    sysrec::DeviceCapsRecord r = blocks.DeviceCaps(index);
    const DeviceCapsLabels& labels = DeviceCapsTable[1];

    At(out, 1, FormatText("%s - %s", "General Information", FieldText(r.deviceName).c_str()));
    out.NewLine();
    out.AdvanceRows(1);
    // The twenty values from HORZSIZE to COLORRES stand one after the other in the record.
    int16_t values[20];
    // Copies 40 bytes starting at horzSize. The order of these fields in the record must stay that
    // of labels.caps, because value k is printed beside label k.
    std::memcpy(values, reinterpret_cast<const char*>(&r) + offsetof(sysrec::DeviceCapsRecord, horzSize),
                sizeof values);
    for (int k = 0; k < 20; ++k) {
        At(out, 1, FormatText("%-40s", labels.caps[k].label));
        out.PutText(50, FormatText("%8d", int(values[k])).c_str(), OUT_ALIGN_RIGHT);
        out.NewLine();
    }
    out.AdvanceRows(2);
    At(out, 1, FormatText("%-56s", "Other Information"));
    out.NewLine();
    At(out, 1, FormatText("%-24s", "DRIVERVERSION:"));
    // The cast to 16 bits keeps a negative value from spreading to eight hex digits: -1 prints as
    // FFFFH, and 0x030A as 030AH.
    out.PutText(50, FormatText("%04XH", unsigned(uint16_t(r.driverVersion))).c_str(), OUT_ALIGN_RIGHT);
    out.NewLine();
    At(out, 1, FormatText("%-24s", "TECHNOLOGY:"));
    out.PutText(50, FormatText("%04XH", unsigned(uint16_t(r.technology))).c_str(), OUT_ALIGN_RIGHT);
    out.NewLine();

    // Writes one flag row and ends it. The name, the description and the right-aligned answer keep
    // the same columns for clipping and raster flags.
    auto capsRow = [&](const char* name, const char* description, bool set) {
        At(out, 1, FormatText("%-16s", name));
        At(out, 18, FormatText("%-28s", description));
        out.PutText(50, FormatText("%3s", set ? "Yes" : "No").c_str(), OUT_ALIGN_RIGHT);
        out.NewLine();
    };
    At(out, 1, "CLIPCAPS (Clipping capabilities)");
    out.NewLine();
    capsRow("CP_RECTANGLE", "Can Clip To Rectangle:", (r.clipCaps & 0x0001) != 0);
    At(out, 1, "RASTERCAPS (Raster capabilities)");
    out.NewLine();
    // The table supplies both the bit to test and its texts, so a further raster flag needs only a
    // new row there.
    for (const RasterCapsLabel& row : labels.raster)
        capsRow(row.name, row.description, (uint16_t(r.rasterCaps) & row.bit) != 0);
}
