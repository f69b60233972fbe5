/*
 * Prints two configuration snapshots side by side, one section after another, and counts the items
 * compared and the differences found. CompareConfigurations sets the print order; the sections
 * pass pairs of fields to item routines and add to the counters held in the comparison. Heads are
 * written late: a flag starts at 0, the first printed item writes the head and sets the flag, and
 * the end of the section reads it to decide whether a blank line is due. Most fields are compared
 * as texts, while benchmark values are compared by ratio, with a tolerance and an arrow towards
 * the better side.
 */
#include "analyses/config_compare.h"

#include "analyses/diff_items.h"
#include "resources/resource.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Shared by the column's heading and the percentages under it, so the two stay aligned.
constexpr int16_t kPercentColumn = 56;

// A section whose head is a format with a number: the head is written before the first item
// only when something will be printed (every item in the expanded form, else a difference).
void PutNumberedHead(CTextOutput& out, int16_t& sectionHead, UINT format, int16_t number,
                     bool printing) {
    // Setting the flag here tells the item routines that follow, which share it, that the head is
    // done. They are given the same format id but no number to fill it with, so this call has to
    // come before them.
    if (sectionHead || !printing) return;
    out.PutFormatInt(kDiffHeadColumn, format, number, OUT_ALIGN_LEFT);
    out.NewLine();
    sectionHead = 1;
}

// The blank line depends on the head flag, so a section that printed nothing leaves no gap in the
// report.
void EndSection(CTextOutput& out, int16_t sectionHead) {
    if (sectionHead) out.NewLine();
}

// One side of a split geometry: up to and including the first comma on the label's row, the rest
// (two characters after the comma) on the next one, two columns further right.
void PutGeometrySide(CTextOutput& out, const char* text, int16_t column, int row, COLORREF color) {
    // With "980 cyl, 5 heads, 17 sec" row 0 shows "980 cyl," and row 1 shows "5 heads, 17 sec":
    // only the first comma splits. A text without a comma, such as the "--" preset, leaves its
    // column blank on both rows.
    const char* comma = std::strchr(text, ',');
    if (!comma) return;
    if (row == 0) {
        char first[256];
        size_t length = size_t(comma - text) + 1;
        // Cuts a long first part to 255 characters, which keeps the last byte of the buffer for
        // the terminator.
        if (length > sizeof first - 1) length = sizeof first - 1;
        std::memcpy(first, text, length);
        first[length] = 0;
        out.PutTextColored(column, first, color, OUT_ALIGN_LEFT);
    } else {
        const char* rest = comma[1] ? comma + 2 : comma + 1; // never past the text's end
        out.PutTextColored(column + 2, rest, color, OUT_ALIGN_LEFT);
    }
}

// Prints a geometry pair over two rows, because both texts side by side are too wide for one. It
// writes no section head itself, so the caller must have done that through PutNumberedHead. Equal
// texts return early unless expanded is set.
void CompareGeometryItem(CTextOutput& out, const char* loaded, const char* compared,
                         int16_t& sectionHead, UINT label, int16_t expanded, int16_t& differences) {
    bool differ = !DiffTextsEqual(loaded, compared);
    if (!differ && !expanded) return;
    COLORREF previous = 0;
    COLORREF color = kDiffBlue;
    if (differ) {
        AddToCounter(differences, 1);
        // The old colour is kept so that it can be put back after both rows; red has to stay in
        // force for the marker and the label, which take no colour of their own.
        previous = out.SetColor(kDiffRed);
        color = kDiffRed;
        // In file output the star marks the difference in the head column, in addition to the
        // colour.
        if (out.IsFile()) out.PutChar(kDiffHeadColumn, '*', OUT_ALIGN_LEFT);
        out.PutString(kDiffItemColumn, label, OUT_ALIGN_LEFT);
    } else {
        out.PutStringColored(kDiffItemColumn, label, kDiffBlack, OUT_ALIGN_LEFT);
    }
    // Both sides are written for a row before the line is ended, so the loaded and compared halves
    // stay level.
    for (int row = 0; row < 2; ++row) {
        PutGeometrySide(out, loaded, kDiffLoadedColumn, row, color);
        PutGeometrySide(out, compared, kDiffComparedColumn, row, color);
        out.NewLine();
    }
    if (differ) out.SetColor(previous);
}

// Does the work for both public performance calls; numbered chooses how the group head is written.
// The two flags are independent: sectionHead lasts for the whole section, while the caller clears
// groupHead whenever a new group starts. Both heads are written just before the first item that
// prints.
void ComparePerformance(CTextOutput& out, double loaded, double compared, int16_t& sectionHead,
                        int16_t& groupHead, UINT head, UINT group, bool numbered, int16_t number,
                        UINT label, int16_t expanded, int16_t& differences, bool higherIsBetter) {
    double d = PerformanceDifference(loaded, compared);
    // Values within about five percent count as equal. For 104 against 100, d is 0.04, so the item
    // is not counted and shows only in the expanded form. One measured value against a zero gives
    // kNoRatio, which is far above the limit and therefore a difference.
    bool differ = d > 0.05;
    if (!differ && !expanded) return;

    if (!sectionHead) {
        out.PutString(kDiffHeadColumn, head, OUT_ALIGN_LEFT);
        out.PutString(kPercentColumn, IDS_DIFF_PERCENT_BETTER, OUT_ALIGN_LEFT);
        out.NewLine();
        sectionHead = 1;
    }
    if (!groupHead) {
        if (numbered)
            out.PutFormatInt(kDiffItemColumn, group, number, OUT_ALIGN_LEFT);
        else
            out.PutString(kDiffItemColumn, group, OUT_ALIGN_LEFT);
        out.NewLine();
        groupHead = 1;
    }
    char percent[32];
    // The text is prepared for both branches, but it is printed only where a ratio exists.
    std::snprintf(percent, sizeof percent, "%ld %%", long(PerformancePercent(d)));
    // Zero stands for "not measured" here. Without two measurements there is no better side, so
    // neither an arrow nor an equals sign is drawn.
    bool bothMeasured = loaded != 0.0 && compared != 0.0;
    if (differ) {
        AddToCounter(differences, 1);
        COLORREF previous = out.SetColor(kDiffRed);
        if (out.IsFile()) out.PutChar(kDiffHeadColumn, '*', OUT_ALIGN_LEFT);
        out.PutString(kDiffSubItemColumn, label, OUT_ALIGN_LEFT);
        out.PutDouble(kDiffLoadedColumn, loaded, OUT_ALIGN_LEFT, 2);
        if (bothMeasured) {
            // For a seek time the smaller value wins, for a throughput the larger. Loaded 12 ms
            // against compared 15 ms with higherIsBetter false gives "<-", pointing at the loaded
            // column.
            bool loadedBetter = higherIsBetter ? loaded > compared : loaded < compared;
            if (loadedBetter)
                out.PutText(35, "<-", OUT_ALIGN_LEFT);
            else
                out.PutText(37, "->", OUT_ALIGN_LEFT);
        }
        out.PutDouble(kDiffComparedColumn, compared, OUT_ALIGN_LEFT, 2);
        // kNoRatio is a marker, not a measurement; printed as a percentage it would read 100000000
        // %.
        if (d != kNoRatio) out.PutText(kPercentColumn, percent, OUT_ALIGN_LEFT);
        out.NewLine();
        out.SetColor(previous);
    } else {
        out.PutStringColored(kDiffSubItemColumn, label, kDiffBlack, OUT_ALIGN_LEFT);
        out.PutDoubleColored(kDiffLoadedColumn, loaded, kDiffBlue, OUT_ALIGN_LEFT, 2);
        if (bothMeasured) out.PutTextColored(36, "=", kDiffBlue, OUT_ALIGN_LEFT);
        out.PutDoubleColored(kDiffComparedColumn, compared, kDiffBlue, OUT_ALIGN_LEFT, 2);
        // A small deviation below the limit still shows its percentage, so 104 against 100 prints
        // "=" together with "4 %". Identical values leave the column empty.
        if (d > 0) out.PutText(kPercentColumn, percent, OUT_ALIGN_LEFT);
        out.NewLine();
    }
}

} // namespace

// Always divides the larger value by the smaller, so swapping the arguments gives the same result
// for positive values: 150 and 100 give 0.5 either way. Which side is better is decided by the
// caller.
double PerformanceDifference(double loaded, double compared) {
    if (!std::isfinite(loaded) || !std::isfinite(compared)) return kNoRatio;
    // Catches a single zero before the division below. Two zeros pass through, match neither
    // comparison and come out as 0, that is, equal.
    if ((loaded == 0.0 && compared > 0.0) || (compared == 0.0 && loaded > 0.0)) return kNoRatio;
    double d = 0.0;
    if (loaded > compared)
        d = loaded / compared - 1.0;
    else if (compared > loaded)
        d = compared / loaded - 1.0;
    return std::isnan(d) ? kNoRatio : d;
}

int32_t PerformancePercent(double difference) {
    double percent = difference * 100.0;
    if (!(percent > 0.0)) return 0; // also a ratio that is not a number
    // Converting a double outside the range of int32_t is undefined behaviour, so large values and
    // infinity are held at the maximum before the cast.
    if (percent >= 2147483647.0) return 2147483647;
    return int32_t(percent);
}

// Passes number 0 together with numbered false, so the number is never used and the group string
// is printed as it stands.
void ComparePerformanceValue(CTextOutput& out, double loaded, double compared, int16_t& sectionHead,
                             int16_t& groupHead, UINT head, UINT group, UINT label,
                             int16_t expanded, int16_t& differences, bool higherIsBetter) {
    ComparePerformance(out, loaded, compared, sectionHead, groupHead, head, group, false, 0, label,
                       expanded, differences, higherIsBetter);
}

// Here group must be the id of a format that takes a number. Note that label comes before number
// in this signature but after it in ComparePerformance.
void ComparePerformanceGroupValue(CTextOutput& out, double loaded, double compared,
                                  int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                                  UINT label, int16_t number, int16_t expanded,
                                  int16_t& differences, bool higherIsBetter) {
    ComparePerformance(out, loaded, compared, sectionHead, groupHead, head, group, true, number,
                       label, expanded, differences, higherIsBetter);
}

// Gathers file names, platforms and collection dates as loaded/compared pairs. The whole counts
// structure is handed over, and unlike the other sections nothing is added to the item counter
// here.
void CompareGeneralSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    DiffGeneralItems items{c.loadedFileName,    c.comparedFileName,      c.loaded.platform,
                           c.compared.platform, c.loaded.collectionDate, c.compared.collectionDate};
    CompareGeneralItems(out, items, true, expanded, c.counts);
}

void CompareMainSystemSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    const ConfigSnapshot& l = c.loaded;
    const ConfigSnapshot& r = c.compared;
    // The comparison is const, but its counts member is a reference, so the caller's counters can
    // still be changed through it. The sections below rely on the same thing.
    int16_t& n = c.counts.differences;
    // Starts at 0 for every call and is passed by reference to each item, so whichever item prints
    // first writes the head and the rest see it done.
    int16_t head = 0;
    const UINT h = IDS_DIFF_MAIN_SYSTEM;
    CompareLongTextItem(out, l.machine, r.machine, head, h, IDS_HW_COMPUTER_TYPE, ' ', expanded, n);
    CompareTextItem(out, l.processor, r.processor, head, h, IDS_HW_PROCESSOR, expanded, n);
    CompareTextItem(out, l.coprocessor, r.coprocessor, head, h, IDS_SHOP_COPROCESSOR, expanded, n);
    CompareLongTextItem(out, l.bus, r.bus, head, h, IDS_HW_BUS, ' ', expanded, n);
    CompareLongTextItem(out, l.biosMaker, r.biosMaker, head, h, IDS_HW_BIOS_MFR, ' ', expanded, n);
    AddToCounter(c.counts.items, 5);
    EndSection(out, head);
}

void CompareMemorySection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    const ConfigSnapshot& l = c.loaded;
    const ConfigSnapshot& r = c.compared;
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    const UINT h = IDS_DIFF_SYSTEM_MEMORY;
    CompareTextItem(out, l.totalMemory, r.totalMemory, head, h, IDS_HW_TOTAL, expanded, n);
    CompareTextItem(out, l.baseMemory, r.baseMemory, head, h, IDS_DIFF_BASE, expanded, n);
    CompareTextItem(out, l.upperMemory, r.upperMemory, head, h, IDS_DIFF_UPPER_MEMORY, expanded, n);
    CompareTextItem(out, l.extendedMemory, r.extendedMemory, head, h, IDS_DIFF_EXTENDED, expanded,
                    n);
    // One side having the memory manager is enough to compare the group; a cleared snapshot
    // supplies "--" for the side without it. When neither has it, the rows are left out even in
    // the expanded form.
    if (l.xmsPresent || r.xmsPresent) {
        CompareTextItem(out, l.xmsMemory, r.xmsMemory, head, h, IDS_DIFF_XMS, expanded, n);
        CompareTextItem(out, l.xmsVersion, r.xmsVersion, head, h, IDS_HW_XMS_VERSION, expanded, n);
        CompareTextItem(out, l.xmsDriverRevision, r.xmsDriverRevision, head, h,
                        IDS_HW_XMS_DRIVER_REV, expanded, n);
    }
    // Follows the same either-side rule as the XMS group, independently of it.
    if (l.emsPresent || r.emsPresent) {
        CompareTextItem(out, l.emsMemory, r.emsMemory, head, h, IDS_DIFF_EMS, expanded, n);
        CompareTextItem(out, l.emsPageFrame, r.emsPageFrame, head, h, IDS_HW_PAGE_FRAME, expanded,
                        n);
        CompareTextItem(out, l.emsVersion, r.emsVersion, head, h, IDS_HW_XMS_VERSION, expanded, n);
    }
    AddToCounter(c.counts.items, 10);
    EndSection(out, head);
}

void CompareVideoSections(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    static const UINT heads[2] = {IDS_DIFF_PRIMARY_VIDEO, IDS_DIFF_SECONDARY_VIDEO};
    int16_t& n = c.counts.differences;
    for (int i = 0; i < 2; ++i) {
        const VideoSnapshot& l = c.loaded.video[i];
        const VideoSnapshot& r = c.compared.video[i];
        // A slot is skipped only if both snapshots lack it. An adapter found on one side is
        // compared with the preset texts of the other and so shows up as a difference.
        if (!l.present && !r.present) continue;
        // Declared inside the loop because each adapter is a section of its own, with its own head
        // and closing blank line.
        int16_t head = 0;
        const UINT h = heads[i];
        CompareLongTextItem(out, l.adapter, r.adapter, head, h, IDS_HW_ADAPTER, ' ', expanded, n);
        CompareLongTextItem(out, l.chipSet, r.chipSet, head, h, IDS_HW_CHIP_SET, ' ', expanded, n);
        CompareLongTextItem(out, l.videoMemory, r.videoMemory, head, h, IDS_HW_RAM_SIZE, ' ',
                            expanded, n);
        CompareLongTextItem(out, l.monitor, r.monitor, head, h, IDS_HW_MONITOR, ' ', expanded, n);
        AddToCounter(c.counts.items, 4);
        EndSection(out, head);
    }
}

// Each drive slot is a separate section whose head carries the slot number, counted from 0. The
// head needs that number, so it is written here before the items instead of by the first item that
// prints.
void CompareHardDriveSections(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    int16_t& n = c.counts.differences;
    for (int i = 0; i < 2; ++i) {
        const HardDiskSnapshot& l = c.loaded.hardDisk[i];
        const HardDiskSnapshot& r = c.compared.hardDisk[i];
        if (!l.present && !r.present) continue;
        // Has to test every text compared below. If one were missing here, a difference in that
        // text alone would reach its item with the head not yet written and the number lost. An
        // item added to this section needs a line here as well.
        bool printing = expanded || !DiffTextsEqual(l.size, r.size) ||
                        !DiffTextsEqual(l.geometry, r.geometry) ||
                        !DiffTextsEqual(l.cmosType, r.cmosType);
        int16_t head = 0;
        PutNumberedHead(out, head, IDS_DIFF_HARD_DRIVE, int16_t(i), printing);
        const UINT h = IDS_DIFF_HARD_DRIVE;
        CompareTextItem(out, l.size, r.size, head, h, IDS_HW_TOTAL_SIZE, expanded, n);
        // Takes no head id, since PutNumberedHead has already run whenever this item has something
        // to print.
        CompareGeometryItem(out, l.geometry, r.geometry, head, IDS_HW_BIOS_GEOMETRY, expanded, n);
        CompareTextItem(out, l.cmosType, r.cmosType, head, h, IDS_DIFF_TYPE, expanded, n);
        AddToCounter(c.counts.items, 3);
        EndSection(out, head);
    }
}

// Works like the hard drive sections: one numbered section per slot, skipped when neither snapshot
// has the drive.
void CompareFloppySections(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    int16_t& n = c.counts.differences;
    for (int i = 0; i < 2; ++i) {
        const FloppySnapshot& l = c.loaded.floppy[i];
        const FloppySnapshot& r = c.compared.floppy[i];
        if (!l.present && !r.present) continue;
        // Keep this test in step with the three items below, for the same reason as in the hard
        // drive sections.
        bool printing = expanded || !DiffTextsEqual(l.type, r.type) ||
                        !DiffTextsEqual(l.driveLetters, r.driveLetters) ||
                        !DiffTextsEqual(l.geometry, r.geometry);
        int16_t head = 0;
        PutNumberedHead(out, head, IDS_DIFF_FLOPPY_DRIVE, int16_t(i), printing);
        const UINT h = IDS_DIFF_FLOPPY_DRIVE;
        CompareTextItem(out, l.type, r.type, head, h, IDS_HW_SIZE, expanded, n);
        CompareTextItem(out, l.driveLetters, r.driveLetters, head, h, IDS_DIFF_DOS_NAME, expanded,
                        n);
        CompareGeometryItem(out, l.geometry, r.geometry, head, IDS_HW_GEOMETRY, expanded, n);
        AddToCounter(c.counts.items, 3);
        EndSection(out, head);
    }
}

namespace {

// Serves serial and parallel ports, which differ only in count, head and the label of the third
// item. Both arrays must hold at least count entries, and slot i is always compared with slot i,
// so a port that moved to another slot shows as two changes.
void ComparePorts(CTextOutput& out, const PortSnapshot* loaded, const PortSnapshot* compared,
                  int count, UINT head, UINT detailLabel, int16_t expanded, DiffCounts& counts) {
    int16_t& n = counts.differences;
    // Lives outside the loop: all ports share one section head, while group below restarts for
    // each port so that each gets its own numbered subheading.
    int16_t sectionHead = 0;
    for (int i = 0; i < count; ++i) {
        const PortSnapshot& l = loaded[i];
        const PortSnapshot& r = compared[i];
        if (!l.present && !r.present) continue;
        int16_t group = 0;
        int16_t number = int16_t(i);
        CompareTextNumberedSubItem(out, l.name, r.name, sectionHead, group, head, IDS_DIFF_PORT,
                                   number, IDS_DIFF_DOS_NAME, expanded, n);
        CompareTextNumberedSubItem(out, l.address, r.address, sectionHead, group, head,
                                   IDS_DIFF_PORT, number, IDS_DIFF_I_O_ADDRESS, expanded, n);
        CompareTextNumberedSubItem(out, l.detail, r.detail, sectionHead, group, head, IDS_DIFF_PORT,
                                   number, detailLabel, expanded, n);
        AddToCounter(counts.items, 3);
    }
    EndSection(out, sectionHead);
}

} // namespace

// The count must match the size of the snapshot's port array, which FillFromCurrent also walks
// with a fixed 4; for parallel ports both use 3.
void CompareSerialPortSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    ComparePorts(out, c.loaded.serialPort, c.compared.serialPort, 4, IDS_DIFF_SERIAL_PORTS,
                 IDS_HW_CHIP_TYPE, expanded, c.counts);
}

void CompareParallelPortSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    ComparePorts(out, c.loaded.parallelPort, c.compared.parallelPort, 3, IDS_DIFF_PARALLEL_PORTS,
                 IDS_HW_BIDIRECTIONAL, expanded, c.counts);
}

void CompareOtherDevicesSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    const ConfigSnapshot& l = c.loaded;
    const ConfigSnapshot& r = c.compared;
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    const UINT h = IDS_DIFF_OTHER_DEVICES;
    CompareLongTextItem(out, l.keyboard, r.keyboard, head, h, IDS_DIFF_KEYBOARD, ' ', expanded, n);
    CompareLongTextItem(out, l.mouse, r.mouse, head, h, IDS_DIFF_MOUSE, ' ', expanded, n);
    CompareLongTextItem(out, l.fax, r.fax, head, h, IDS_DIFF_FAX, ' ', expanded, n);
    CompareLongTextItem(out, l.cdRom, r.cdRom, head, h, IDS_DIFF_CDROM_DRIVE, ' ', expanded, n);
    CompareLongTextItem(out, l.sound, r.sound, head, h, IDS_DIFF_SOUND_CARD, ' ', expanded, n);
    // The five devices are counted unconditionally; the network items are added separately, and
    // only when they are compared.
    AddToCounter(c.counts.items, 5);
    if (l.networkPresent || r.networkPresent) {
        // The network rows form a group inside this section: they have their own group flag but
        // share head, so the section head is written once even if the network is the first thing
        // to differ.
        int16_t group = 0;
        const UINT g = IDS_DIFF_NETWORK;
        CompareLongTextSubItem(out, l.networkType, r.networkType, head, group, h, g, IDS_NET_TYPE,
                               ' ', expanded, n);
        CompareTextSubItem(out, l.networkVersion, r.networkVersion, head, group, h, g,
                           IDS_OSDIFF_VERSION, expanded, n);
        CompareTextSubItem(out, l.networkUser, r.networkUser, head, group, h, g, IDS_NET_USER_NAME,
                           expanded, n);
        CompareLongTextSubItem(out, l.nodeAddress, r.nodeAddress, head, group, h, g,
                               IDS_NET_NODE_ADDRESS, ' ', expanded, n);
        AddToCounter(c.counts.items, 4); // all four are compared
    }
    EndSection(out, head);
}

// Prints its rows directly because the label is a line number rather than a string id. The steps
// mirror an ordinary item: compare, write the head once, then print in red or in black and blue.
void CompareIrqSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    // Visits all sixteen lines whatever the number of entries in either snapshot; lines that were
    // not filled hold the preset text, so two unfilled lines compare equal.
    for (int i = 0; i < 16; ++i) {
        const char* l = c.loaded.irqLines[i];
        const char* r = c.compared.irqLines[i];
        bool differ = !DiffTextsEqual(l, r);
        if (!differ && !expanded) continue;
        PutDiffSectionHead(out, head, IDS_DIFF_IRQ);
        if (differ) {
            AddToCounter(n, 1);
            // Colour is set around the whole row and restored afterwards, otherwise the rows that
            // follow would inherit the red.
            COLORREF previous = out.SetColor(kDiffRed);
            if (out.IsFile()) out.PutChar(kDiffHeadColumn, '*', OUT_ALIGN_LEFT);
            out.PutInt(kDiffItemColumn, int16_t(i), OUT_ALIGN_LEFT);
            PutLongValues(out, l, r, ' ', kDiffRed);
            out.SetColor(previous);
        } else {
            out.PutIntColored(kDiffItemColumn, int16_t(i), kDiffBlack, OUT_ALIGN_LEFT);
            PutLongValues(out, l, r, ' ', kDiffBlue);
        }
    }
    AddToCounter(c.counts.items, 16);
    EndSection(out, head);
}

// Compares ten values in four groups: system, two drives and video. One head flag spans them all,
// and group is cleared before each new group so that its subheading can be printed again.
void ComparePerformanceSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    const ConfigSnapshot& l = c.loaded;
    const ConfigSnapshot& r = c.compared;
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    const UINT h = IDS_DIFF_PERFORMANCE;

    int16_t group = 0;
    const UINT system = IDS_PERF_SYSTEM_PERFORMANCE;
    ComparePerformanceValue(out, l.cpuUnits, r.cpuUnits, head, group, h, system, IDS_DIFF_PROCESSOR,
                            expanded, n, true);
    ComparePerformanceValue(out, l.npuUnits, r.npuUnits, head, group, h, system,
                            IDS_DIFF_COPROCESSOR, expanded, n, true);

    // The drive values are laid out as tables so that one loop can handle them. The column order
    // must agree between both tables and driveLabels, and throughput must stay first because the
    // loop depends on it.
    const double drives[2][3] = {
        {l.drive0Throughput, l.drive0AverageSeek, l.drive0TrackSeek},
        {l.drive1Throughput, l.drive1AverageSeek, l.drive1TrackSeek},
    };
    const double comparedDrives[2][3] = {
        {r.drive0Throughput, r.drive0AverageSeek, r.drive0TrackSeek},
        {r.drive1Throughput, r.drive1AverageSeek, r.drive1TrackSeek},
    };
    static const UINT driveLabels[3] = {IDS_DIFF_THROUGHPUT_KB_S, IDS_DIFF_AVG_SEEK_MS,
                                        IDS_DIFF_TRACK_SEEK_MS};
    for (int d = 0; d < 2; ++d) {
        group = 0;
        // k == 0 is the throughput, where more is better; the two seek times get false, so the
        // lower value wins.
        for (int k = 0; k < 3; ++k)
            ComparePerformanceGroupValue(out, drives[d][k], comparedDrives[d][k], head, group, h,
                                         IDS_PERF_HARD_DRIVE, driveLabels[k], int16_t(d), expanded,
                                         n, k == 0);
    }

    group = 0;
    ComparePerformanceGroupValue(out, l.videoBiosCps, r.videoBiosCps, head, group, h,
                                 IDS_PERF_VIDEO, IDS_DIFF_BIOS_CPS, 0, expanded, n, true);
    ComparePerformanceGroupValue(out, l.videoDirectCps, r.videoDirectCps, head, group, h,
                                 IDS_PERF_VIDEO, IDS_DIFF_DIRECT_CPS, 0, expanded, n, true);
    // Two system values, three for each of two drives and two for video: 2 + 6 + 2 = 10.
    AddToCounter(c.counts.items, 10);
    // The explanatory note goes out only when at least one performance row was printed, and it
    // takes the place of the blank line that EndSection writes elsewhere.
    if (head) {
        out.AdvanceRows(1);
        out.PutString(kDiffHeadColumn, IDS_DIFF_NOTE_PERFORMANCE_VALUE_DIFFERENCES_OF,
                      OUT_ALIGN_LEFT);
        out.NewLine();
    }
}

// The order of the calls is the order of the report. The sections share no head flags, only the
// output and the counters, which keep adding up from whatever values the caller put in them.
void CompareConfigurations(CTextOutput& out, const ConfigComparison& c, int16_t expanded) {
    CompareGeneralSection(out, c, expanded);
    CompareMainSystemSection(out, c, expanded);
    CompareMemorySection(out, c, expanded);
    CompareVideoSections(out, c, expanded);
    CompareHardDriveSections(out, c, expanded);
    CompareFloppySections(out, c, expanded);
    CompareSerialPortSection(out, c, expanded);
    CompareParallelPortSection(out, c, expanded);
    CompareOtherDevicesSection(out, c, expanded);
    CompareIrqSection(out, c, expanded);
    ComparePerformanceSection(out, c, expanded);
}
