/*
 * Writes the tables of the report and of the table pages, as pairs of a header function and a row
 * function. The two are separate calls, so the rows can also be drawn without titles, and the
 * columns of each pair have to be changed together. The row functions walk a loaded list or record
 * in its stored order, choose a colour by row index and place fields at fixed columns. They keep
 * no state between calls.
 */
#include "render/table_pages.h"

#include "resources/resource.h"

#include "render/cmos_capacity.h"
#include "render/dump0.h"
#include "render/string_format.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include "crt/string.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// One column heading: where it starts and its text, which is pointed to and not copied.
struct Title {
    int16_t column;
    const char* text;
};

// Does not end the row: HeaderEnd does that, or a NewLine where the titles take two rows.
void TitleRow(CTextOutput& out, std::initializer_list<Title> titles) {
    for (const Title& t : titles)
        out.PutText(t.column, t.text, OUT_ALIGN_LEFT);
}

// Titles, then a rule of 70 dashes and one empty line (the rule shows in files only).
void HeaderEnd(CTextOutput& out) {
    out.NewLine();
    out.PutCharRun('-', 70);
    out.AdvanceRows(2);
}

void Text(CTextOutput& out, int16_t column, const std::string& text) {
    out.PutText(column, text.c_str(), OUT_ALIGN_LEFT);
}

} // namespace

// ---- IRQ analysis ----------------------------------------------------------------------------

void WriteIrqRows(CTextOutput& out) {
    const auto& irq = IrqUsageRecord;
    // The first entries are not IRQ lines: 0 collects devices whose IRQ is unknown and 1 those
    // that use none. The lines themselves start at entry 3.
    const auto& noIrq = irq.entries[1];
    const auto& unknownIrq = irq.entries[0];
    std::string noIrqText = noIrq.deviceCount > 0 ? FieldText(noIrq.texts[0]) : "None";
    out.PutFormatLong(0, IDS_TABLE_DEVICE_WITH_NO_IRQ, noIrqText.c_str(), OUT_ALIGN_LEFT);
    if (unknownIrq.deviceCount > 0)
        out.PutFormatLong(30, IDS_TABLE_DEVICE_WITH_UNKNOWN_IRQ,
                          FieldText(unknownIrq.texts[0]).c_str(), OUT_ALIGN_LEFT);
    out.AdvanceRows(2);

    // Entry 3 + i belongs to IRQ i, so IRQ 5 is entry 8. The limit of 16 holds even if the record
    // claims more entries.
    for (int i = 0; i < irq.entryCount && i < 16; ++i) {
        const auto& e = irq.entries[3 + i];
        COLORREF row = RowColor(i);
        out.SetColor(row);
        out.PutInt(0, int16_t(i), OUT_ALIGN_LEFT);
        Text(out, 6, FieldText(e.texts[2]));
        const char* state = ResourceStatusNames[e.status];
        // The colour follows a word found anywhere in the status name, and the first match wins:
        // FREE is green, N/A blue and CONFLICT red. A name with none of them keeps the row colour.
        if (std::strstr(state, "FREE"))
            out.PutTextColored(18, state, MarkGreen, OUT_ALIGN_LEFT);
        else if (std::strstr(state, "N/A"))
            out.PutTextColored(18, state, MarkBlue, OUT_ALIGN_LEFT);
        else if (std::strstr(state, "CONFLICT"))
            out.PutTextColored(18, state, MarkRed, OUT_ALIGN_LEFT);
        else
            out.PutText(18, state, OUT_ALIGN_LEFT);
        // Sets the row colour again, so the last two columns do not depend on what the coloured
        // status left behind.
        out.SetColor(row);
        Text(out, 30, FieldText(e.texts[0]));
        Text(out, 48, FieldText(e.texts[1]));
        out.NewLine();
    }
    out.NewLine();
}

void WriteIrqHeader(CTextOutput& out) {
    TitleRow(
        out,
        {{0, "IRQ"}, {6, "Standard"}, {18, "Status"}, {30, "Actual Hardware"}, {48, "Software"}});
    HeaderEnd(out);
}

// ---- BIOS data area --------------------------------------------------------------------------

void WriteBiosDataRows(CTextOutput& out) {
    // Work space for one value at a time, used again for each entry; a value longer than 2047
    // characters is cut. If the block cannot be allocated or locked, the table has no rows.
    HGLOBAL work = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2048);
    if (!work) return;
    char* value = static_cast<char*>(GlobalLock(work));
    if (!value) {
        GlobalFree(work);
        return;
    }
    const auto& list = CurrentLists.biosTable;
    for (int i = 0; i < list.count; ++i) {
        sysrec::BiosTableEntry e = list[i];
        out.SetColor(RowColor(i));
        // The BIOS data area lies at segment 40h, so an offset of 17h prints as 0040:0017.
        Text(out, 0, FormatText("%04X:%04X", 0x40u, unsigned(uint16_t(e.offset))));
        out.PutText(11, BiosDataFieldLabels[e.labelIndex], OUT_ALIGN_LEFT);

        std::string text = FieldText(e.valueText);
        std::snprintf(value, 2048, "%s", text.c_str());
        const char* rest = value;
        // An empty value needs its line end here, because the code below ends a line only after
        // printing a piece.
        if (!*rest) out.NewLine();
        // Long values wrap at the first blank at or after position 20.
        while (std::strlen(rest) > 20) {
            const char* blank = std::strchr(rest + 20, ' ');
            // A text of 30 characters with a blank at 24 gives a piece of 24, and the 5 characters
            // after the blank go to the next line. With no blank from position 20 on, the whole
            // rest is one long piece.
            size_t piece = blank ? size_t(blank - rest) : std::strlen(rest);
            Text(out, 38, std::string(rest, piece));
            out.NewLine();
            // Skips the blank that was the break. Where there was none, rest already stands on the
            // terminator and must not pass it.
            rest += piece + (blank ? 1 : 0);
        }
        if (*rest) {
            Text(out, 38, rest);
            out.NewLine();
        }
    }
    GlobalUnlock(work);
    GlobalFree(work);
}

void WriteBiosDataHeader(CTextOutput& out) {
    TitleRow(out, {{0, "Address"}, {11, "Description Function"}, {38, "Value"}});
    HeaderEnd(out);
}

// ---- I/O address map -------------------------------------------------------------------------

void WriteIoMapRows(CTextOutput& out) {
    const auto& list = CurrentLists.ioMap;
    for (int i = 0; i < list.count; ++i) {
        sysrec::IoMapEntry e = list[i];
        out.SetColor(RowColor(i));
        // The mark takes column 0, just before the port number at column 1, so marked and unmarked
        // rows stay aligned.
        if (e.marker == 1) out.PutText(0, "+", OUT_ALIGN_LEFT);
        // Ports show at least three hex digits, so 60h prints as 060h; the cast keeps high port
        // numbers from being sign-extended.
        Text(out, 1, FormatText("%03Xh", unsigned(uint16_t(e.firstPort))));
        Text(out, 8, FormatText("%03Xh", unsigned(uint16_t(e.lastPort))));
        out.PutInt(15, e.size, OUT_ALIGN_LEFT);
        std::string user = FieldText(e.userName);
        // Ranges with no known user stand out in green; the comparison ignores case.
        if (crt::stricmp(user.c_str(), "<unknown>") == 0)
            out.PutTextColored(25, user.c_str(), MarkGreen, OUT_ALIGN_LEFT);
        else
            Text(out, 25, user);
        out.NewLine();
    }
}

void WriteIoMapHeader(CTextOutput& out) {
    TitleRow(out, {{1, "Start"}, {8, "End"}, {15, "Size"}, {25, "Used By"}});
    HeaderEnd(out);
}

// ---- CMOS hard drive table -------------------------------------------------------------------

void WriteHardDriveTableRows(CTextOutput& out) {
    // The table is listed only when configSource is 2; any other value gives one line of text in
    // its place.
    if (SystemBoardRecord.configSource != 2) {
        out.PutString(5, IDS_TABLE_NO_HARD_DRIVE_TABLE, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    constexpr int kLast =
        int(sizeof CmosDriveTableRecord.entries / sizeof CmosDriveTableRecord.entries[0]) - 1;
    // entryCount is used as the highest type number, not as the number of rows: 47 gives rows 0 to
    // 47, if the array reaches that far. kLast keeps a larger count inside the array, and a
    // negative count gives no rows.
    int last = CmosDriveTableRecord.entryCount < kLast ? CmosDriveTableRecord.entryCount : kLast;
    for (int n = 0; n <= last; ++n) {
        const auto& e = CmosDriveTableRecord.entries[n];
        out.SetColor(RowColor(n));
        out.PutInt(0, int16_t(n), OUT_ALIGN_LEFT);
        int64_t capacity = CmosDriveTypeCapacity(int16_t(n));
        // Type 0 gets its own text whatever its capacity; for the other types a capacity of 0
        // marks an entry with no usable geometry.
        if (n == 0) {
            out.PutText(5, "No Drive or SCSI Drive", OUT_ALIGN_LEFT);
        } else if (capacity == 0) {
            out.PutText(5, "Extended or Invalid Entry", OUT_ALIGN_LEFT);
        } else {
            // Decimal megabytes with the fraction dropped: a capacity of 21411840 shows as 21 MB.
            // The division comes before the conversion to long, so the large number is never
            // narrowed.
            Text(out, 5, FormatText("%ld MB", long(capacity / 1000000)));
            Text(out, 12,
                 FormatText("%d Cyl X %d Hd X %d Sect", e.cylinders, e.heads, e.sectorsPerTrack));
            // The sign carries a meaning: a negative value stands for all cylinders and 0 for
            // none; only a positive one is a cylinder number.
            if (e.writePrecomp < 0)
                out.PutText(39, "All", OUT_ALIGN_LEFT);
            else if (e.writePrecomp == 0)
                out.PutText(39, "None", OUT_ALIGN_LEFT);
            else
                Text(out, 39, FormatText("%d", e.writePrecomp));
            Text(out, 47, FormatText("%d", e.parkZone));
            Text(out, 52, FormatText("%d", e.stepRate));
            Text(out, 57, FormatText("%Xh", e.controlByte));
        }
        out.NewLine();
    }
    out.AdvanceRows(2);
}

// Titles of two words are split over two rows, "Write" above "PreComp"; the columns 39, 47, 52 and
// 57 must agree in both.
void WriteHardDriveTableHeader(CTextOutput& out) {
    TitleRow(out, {{39, "Write"}, {47, "Park"}, {52, "Step"}, {57, "Ctrl"}});
    out.NewLine();
    TitleRow(out, {{0, "Type"},
                   {5, "Size"},
                   {12, "Physical Descriptions"},
                   {39, "PreComp"},
                   {47, "Zone"},
                   {52, "Rate"},
                   {57, "Byte"}});
    HeaderEnd(out);
}

// ---- TSR listing -----------------------------------------------------------------------------

void WriteTsrRows(CTextOutput& out) {
    const auto& list = CurrentLists.tsrList;
    // Starting at -1 lets area 0 have a heading too.
    int lastArea = -1;
    for (int i = 0; i < list.count; ++i) {
        sysrec::TsrEntry e = list[i];
        // A heading appears only when the area number rises: areas 1, 1, 2 give headings before
        // the first and the third entry. If a lower number followed, its rows would stand under
        // the last heading, so the list is expected in ascending order.
        if (e.areaNumber > lastArea) {
            out.SetColor(MarkGreen);
            out.PutFormatInt(0, IDS_TABLE_MEMORY_AREA, e.areaNumber, OUT_ALIGN_LEFT);
            out.NewLine();
            lastArea = e.areaNumber;
        }
        // Set after the heading, which would otherwise leave its green on the row.
        out.SetColor(RowColor(i));
        Text(out, 2, FieldText(e.startText) + " to " + FieldText(e.endText));
        Text(out, 25, FormatText("%ld", long(e.sizeBytes)));
        // The same size in kilobytes with two decimals: 1536 bytes show as (1.50 K).
        Text(out, 31, FormatText("(%0.2lf K)", e.sizeBytes / 1024.0));
        Text(out, 45, FieldText(e.programName));
        out.NewLine();
    }
}

void WriteTsrHeader(CTextOutput& out) {
    TitleRow(out, {{0, "Memory Location"}, {25, "Size"}, {45, "Description"}});
    HeaderEnd(out);
}

// ---- Interrupt vectors -----------------------------------------------------------------------

void WriteVectorRows(CTextOutput& out) {
    const auto& list = CurrentLists.interruptVectors;
    if (!list.Present()) return;
    // Stops at 256, the number of interrupt vectors, or earlier when the list is shorter.
    for (int n = 0; n < 256 && n < list.count; ++n) {
        sysrec::InterruptVectorEntry e = list[n];
        out.SetColor(RowColor(n));
        // The number shown comes from the entry, not from its position, in hex without leading
        // zeros: vector 5 prints as 5 and 16 as 10.
        Text(out, 0, FormatText("%hX", (unsigned short)e.vectorNumber));
        Text(out, 5, FieldText(e.usualFunction));
        Text(out, 32, FieldText(e.addressText));
        Text(out, 44, FieldText(e.pointsToText));
        out.NewLine();
    }
}

void WriteVectorHeader(CTextOutput& out) {
    TitleRow(out, {{0, "Int"}, {5, "Usual Function"}, {32, "Address"}, {44, "Points To"}});
    HeaderEnd(out);
}

// ---- Device drivers --------------------------------------------------------------------------

void WriteDriverRows(CTextOutput& out) {
    const auto& list = CurrentLists.deviceDrivers;
    if (!list.Present()) return;
    for (int i = 0; i < list.count; ++i) {
        sysrec::DeviceDriverEntry e = list[i];
        out.SetColor(RowColor(i));
        Text(out, 0, FieldText(e.addressText));
        Text(out, 12, FieldText(e.attributeText));
        out.PutLong(18, e.sizeBytes, OUT_ALIGN_LEFT);
        Text(out, 26, FieldText(e.deviceName));
        Text(out, 38, FieldText(e.description));
        out.NewLine();
        // The second description takes a row of its own under the first, in the same colour,
        // because the colour follows the entry and not the printed row.
        if (e.showDescription2 != 0) {
            Text(out, 38, FieldText(e.description2));
            out.NewLine();
        }
    }
}

void WriteDriverHeader(CTextOutput& out) {
    TitleRow(out, {{0, "Seg:Off"},
                   {12, "Attr"},
                   {18, "Size"},
                   {26, "Name"},
                   {38, "Description/Characteristics"}});
    HeaderEnd(out);
}

// ---- DOS drive list --------------------------------------------------------------------------

void WriteDriveRows(CTextOutput& out) {
    const auto& list = CurrentLists.logicalDrives;
    for (int i = 0; i < list.count; ++i) {
        sysrec::LogicalDriveEntry e = list[i];
        out.SetColor(RowColor(i));
        // Drive numbers count from 1, so 1 gives A and 3 gives C.
        char letter[2] = {char(64 + e.driveNumber), 0};
        out.PutText(0, letter, OUT_ALIGN_LEFT);
        // The first two entries are shown as floppies because of their place in the list, not
        // their kind; they have no size or directory. The list must therefore start with A and B.
        if (i < 2) {
            Text(out, 7,
                 std::string(DecodeNameTable.Run(RunLogicalDriveKinds, e.driveKind)) + " (Floppy)");
            Text(out, 48, FieldText(e.location));
            if (e.phantom) {
                out.NewLine();
                out.PutString(7, IDS_TABLE_PHANTOM_DRIVE, OUT_ALIGN_LEFT);
            }
        } else {
            // For a compressed drive the name of the compression takes the place of the drive
            // kind.
            const char* kind = e.compressionKind != 0
                                   ? DecodeNameTable.Run(RunCompressionKinds, e.compressionKind)
                                   : DecodeNameTable.Run(RunLogicalDriveKinds, e.driveKind);
            out.PutText(7, kind, OUT_ALIGN_LEFT);
            // A total of 0, a negative one or a NaN fails this test, which keeps the division
            // below from dividing by zero and leaves the size columns empty.
            bool sized = e.totalSize > 0.0;
            if (sized) {
                // 50 MB free of 120 gives 41.67, and the conversion to int drops the fraction, so
                // 41% is shown.
                double percent = e.freeSize / e.totalSize * 100.0;
                // A damaged size must not reach the integer conversion.
                int freePercent =
                    std::isfinite(percent) && percent > -1e6 && percent < 1e6 ? int(percent) : 0;
                Text(out, 22, FormatText("%0.1fMB", e.totalSize));
                Text(out, 32, FormatText("%0.1fMB (%d%%)", e.freeSize, freePercent));
            }
            Text(out, 48, FieldText(e.location));
            // The current directory gets a second row only for a drive with a known size.
            if (sized) {
                out.NewLine();
                out.PutFormatLong(9, IDS_TABLE_CURRENT_DIRECTORY,
                                  FieldText(e.currentDirectory).c_str(), OUT_ALIGN_LEFT);
            }
        }
        out.NewLine();
    }
}

// "DOS" stands alone on the first row, above "Name", so the two read as one title.
void WriteDriveHeader(CTextOutput& out) {
    out.PutText(0, "DOS", OUT_ALIGN_LEFT);
    out.NewLine();
    TitleRow(out,
             {{0, "Name"}, {7, "Type"}, {22, "Size"}, {32, "Free (% Free)"}, {48, "Location"}});
    HeaderEnd(out);
}
