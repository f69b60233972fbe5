// The summary lines of the main frame's face: one line per part of the loaded system, in two
// columns of the text panel.
#include "mainfrm.h"

#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"

#include <cstdio>
#include <cstring>

namespace {

// Row counts text lines, not pixels: DrawSummaryLines multiplies it by the font's line height.
// Column is a pixel offset from the left edge of the text panel, 10 or 60 for the left side and
// 170 for the right.
struct FaceLine {
    int row;
    int column;
    char text[320]; // a formatter's 256 bytes and the words around them
};

// The lines in drawing order; figures are computed in 32 bits, so no total wraps.
int CollectLines(FaceLine* lines) {
    int n = 0;
    // Claims the next entry and hands back its text buffer, emptied first so that a writer that
    // adds nothing leaves a blank line. There is no check against the array's end: the calls below
    // add at most 22 lines, and the caller's array holds 32. Count again when adding lines.
    auto add = [&](int row, int column) -> char* {
        lines[n].row = row;
        lines[n].column = column;
        lines[n].text[0] = '\0';
        return lines[n++].text;
    };
    char buffer[256];

    if (MachineSummaryRecord.makerCode != 0)
        FormatMachineModel(add(0, 60));
    else
        MachineClassText(SystemBoardRecord.cpuType, SystemBoardRecord.cpuMhz, add(0, 60));

    FormatProcessor(true, buffer);
    double mhz = SystemBoardRecord.cpuMhz;
    // Speeds from 6 MHz up are shown whole, slower ones with one decimal, so 4.77 reads "4.8 MHz"
    // while 33 reads " 33 MHz".
    std::snprintf(add(2, 10), sizeof(FaceLine::text),
                  mhz >= 6.0 ? "%s, %3.0f MHz" : "%s, %3.1f MHz", buffer, mhz);
    if (SystemBoardRecord.npuType != 0)
        FormatCoprocessor(true, add(2, 170));
    else
        std::strcpy(add(2, 170), "No NPU");

    long totalK = BaseMemoryRecord.baseK[0];
    // The added 512 makes the division by 1024 below round to the nearest megabyte. With 640 K
    // base and 7168 K extended the sum is 8320, which gives 8 MB; without it, 7808 would be cut to
    // 7.
    if (MachineSummaryRecord.machineClass != 0)
        totalK = long(BaseMemoryRecord.baseK[0]) + long(BaseMemoryRecord.extendedK[0]) + 512;
    if (totalK > 1024)
        std::snprintf(add(3, 10), sizeof(FaceLine::text), "%ld MB Memory", totalK / 1024);
    else
        std::snprintf(add(3, 10), sizeof(FaceLine::text), "%ld K Memory", totalK);
    FormatBusType(true, buffer);
    std::snprintf(add(3, 170), sizeof(FaceLine::text), "Bus: %s", buffer);

    FormatBiosMaker(buffer);
    std::snprintf(add(4, 10), sizeof(FaceLine::text), "BIOS Mfr: %s", buffer);
    FormatVideoSummary(add(5, 10));
    FormatMonitor(0, buffer);
    std::snprintf(add(5, 170), sizeof(FaceLine::text), "%s Monitor", buffer);

    // Megabytes here are thousands of K with the rest cut off, so a sizeK of 212600 reads "212
    // MB". A missing first disk is stated, a missing second one simply has no line.
    if (HardDiskRecord[0].interfaceType != 0)
        std::snprintf(add(7, 10), sizeof(FaceLine::text), "%ld MB Hard Drive",
                      long(HardDiskRecord[0].sizeK[0]) / 1000);
    else
        std::strcpy(add(7, 10), "No Hard Disk");
    if (HardDiskRecord[1].interfaceType != 0)
        std::snprintf(add(7, 170), sizeof(FaceLine::text), "%ld MB HardDrive",
                      long(HardDiskRecord[1].sizeK[0]) / 1000);

    for (int drive = 0; drive < 2; ++drive) {
        int type = FloppyDriveRecord[drive].driveType;
        if (type != 0)
            std::snprintf(add(8, drive ? 170 : 10), sizeof(FaceLine::text), "%s Floppy",
                          DecodeNameTable.Run(RunFloppyTypes, type));
    }

    int com = 0, lpt = 0;
    // Each comparison adds 0 or 1, so gaps between the ports do not matter: addresses in entries 0
    // and 2 alone count as two.
    for (int i = 0; i < 4; ++i)
        com += ComPortRecord[i].ioAddress != 0;
    for (int i = 0; i < 3; ++i)
        lpt += LptPortRecord[i].ioAddress != 0;
    std::snprintf(add(9, 10), sizeof(FaceLine::text), com == 1 ? "%d COM Port" : "%d COM Ports",
                  com);
    std::snprintf(add(9, 170), sizeof(FaceLine::text), lpt == 1 ? "%d LPT Port" : "%d LPT Ports",
                  lpt);

    // The line is claimed before the branch, since both outcomes fill the same one.
    char* mouse = add(11, 10);
    if (MouseRecord.mouseType != 0) {
        FormatMouse(buffer);
        // "Mouse" is appended only when the formatted name lacks it, so the word does not appear
        // twice. The search is case-sensitive.
        std::snprintf(mouse, sizeof(FaceLine::text),
                      std::strstr(buffer, "Mouse") ? "%s" : "%s Mouse", buffer);
    } else {
        int platform = UserInformationRecord.platform;
        std::strcpy(mouse, platform == 1 || platform == 3 || platform == 4 ? "Windows Mouse Driver"
                                                                           : "No Mouse");
    }
    std::snprintf(add(12, 10), sizeof(FaceLine::text), "%s",
                  DecodeNameTable.Run(RunSoundDevices, SoundCardRecord.soundDevice));
    std::strcpy(add(13, 10), CdRomRecord.present ? "CD-ROM Drive" : "No CD-ROM Drive");
    // The precision stops the copy at the end of the model field, so a name that fills the field
    // without a terminating zero is not read past it.
    if (FaxCardRecord.present)
        std::snprintf(add(14, 10), sizeof(FaceLine::text), "%.*s Fax",
                      int(sizeof FaxCardRecord.model), FaxCardRecord.model);
    else
        std::strcpy(add(14, 10), "No FAX");
    if (NetworkInfoRecord.networkKind != 0)
        std::snprintf(add(15, 10), sizeof(FaceLine::text), "%s",
                      DecodeNameTable.Run(RunNetworkSoftware, NetworkInfoRecord.networkKind));
    else
        std::strcpy(add(15, 10), "No Network Adapter");

    sysrec::WindowsInfoRecord windows;
    // The version is read only after GetWindowsInfo has returned true; the local record is not
    // initialised before that. A negative major version also leaves the line out.
    if (CurrentWindowsBlocks.GetWindowsInfo(&windows) && windows.windowsMajor >= 0)
        std::snprintf(add(17, 10), sizeof(FaceLine::text), "Windows Version %d.%d",
                      windows.windowsMajor, windows.windowsMinor);
    FormatDosVersion(buffer);
    std::snprintf(add(17, 170), sizeof(FaceLine::text), "DOS %s", buffer);
    if (Os2MiscRecord.os2Major > 0)
        std::snprintf(add(18, 170), sizeof(FaceLine::text), "OS/2 Version %d.%d",
                      Os2MiscRecord.os2Major, Os2MiscRecord.os2Minor);
    return n;
}

} // namespace

void CMainFrame::DrawSummaryLines(CDC* dc) {
    CFont font;
    font.CreateFont(16, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 4, 0x20, 2, 0x14, "Times New Roman");
    HGDIOBJ oldFont = SelectObject(dc->m_hDC, font.m_hObject);
    TEXTMETRIC tm;
    ::GetTextMetrics(dc->m_hDC, &tm);
    int h = tm.tmHeight + tm.tmExternalLeading;
    COLORREF oldBk = dc->SetBkColor(RGB(192, 192, 192));

    // Static because 32 entries take about 10 KB, a lot for the stack. Each call overwrites the
    // same array.
    static FaceLine lines[32];
    int count = CollectLines(lines);
    // Stopping at the first line that does not fit relies on CollectLines adding rows in ascending
    // order; a low row added late could be lost. Rows 0 to 7 are drawn even when the panel is too
    // short for them.
    for (int i = 0; i < count; ++i) {
        int y = lines[i].row * h + TextPanel.top + 2;
        // From row 8 on, the first line that does not fit ends the summary.
        if (lines[i].row >= 8 && y + h >= TextPanel.bottom) break;
        dc->TextOut(TextPanel.left + lines[i].column, y, lines[i].text,
                    int(std::strlen(lines[i].text)));
    }
    dc->SetBkColor(oldBk);
    // The font has to leave the DC before the local CFont is destroyed, because GDI does not
    // properly delete an object that is still selected.
    SelectObject(dc->m_hDC, oldFont);
}
