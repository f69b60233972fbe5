/*
 * Checks table pages in two forms: the report text a page writes to a file, and the texts,
 * positions and colours it draws on the screen. The IRQ and hard-drive tests fill global records
 * by hand, while the other pages get their rows from a list section that is built and brought in
 * through Load. Either input must be in place before a page is written or rendered. Drawn
 * positions are compared through ColumnX and RowY, so the expectations are in cells.
 */
#include "render/cmos_capacity.h"
#include "render/page_kinds.h"
#include "render/table_pages.h"

#include "drawn_page.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using tqtest::SetText;

constexpr COLORREF Navy = RGB(0, 0, 128), Black = RGB(0, 0, 0), Green = RGB(0, 128, 0),
                   Blue = RGB(0, 0, 255), Red = RGB(255, 0, 0);

class TablePages : public PageTest {};

// Finds a text by the exact cell at which it was placed, so a column that is off by one gives
// nullptr. The result points into page.texts and is valid only while that page lives.
const DrawnText* At(const DrawnPage& page, int column, int row) {
    for (const DrawnText& t : page.texts)
        if (t.x == ColumnX(column) && t.y == RowY(row)) return &t;
    return nullptr;
}

TEST_F(TablePages, IrqStatesAndRowColours) {
    auto& irq = IrqUsageRecord;
    // Entry 0 holds the devices whose IRQ is unknown and entry 1 those without one; a count of 0
    // reads as None. The IRQs themselves start at entry 3, so IRQ i is entry 3 + i.
    irq.entries[0].deviceCount = 1;
    SetText(irq.entries[0].texts[0], "Joystick");
    irq.entries[1].deviceCount = 0;
    const int16_t states[] = {2, 3, 1, 8, 7, 6, 99};
    irq.entryCount = 7;
    for (int i = 0; i < 7; ++i) {
        irq.entries[3 + i].status = states[i];
        SetText(irq.entries[3 + i].texts[0], "hw");
        SetText(irq.entries[3 + i].texts[1], "sw");
        SetText(irq.entries[3 + i].texts[2], "std");
    }
    DrawnPage page = RenderDrawnPage(PAGE_IRQ_ANALYSIS);
    EXPECT_EQ(page.Row(0), "Device with no IRQ:  None|Device with unknown IRQ:  Joystick");
    EXPECT_EQ(page.Find("Device with unknown IRQ:  Joystick")->x, ColumnX(30));

    // Row colours alternate with the IRQ number: even is Navy, odd is Black. The state text has a
    // colour of its own, so CONFLICT! on IRQ 3 is Red while the number and hardware beside it stay
    // Black.
    const struct {
        const char* state;
        COLORREF stateColor, rowColor;
    } want[] = {
        {"FREE", Green, Navy},     {"FREE?", Green, Black},  {"N/A", Blue, Navy},
        {"CONFLICT!", Red, Black}, {"CONFLICT?", Red, Navy}, {"Shared", Black, Black},
        {"Unknown", Navy, Navy}, // a status past the table reads as its first entry
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Row 0 holds the device line and row 1 is empty, so IRQ 0 is on row 2 and IRQ 6 on row 8.
        int row = 2 + i;
        ASSERT_TRUE(At(page, 0, row));
        EXPECT_EQ(At(page, 0, row)->text, std::to_string(i));
        EXPECT_EQ(At(page, 0, row)->color, want[i].rowColor);
        EXPECT_EQ(At(page, 6, row)->color, want[i].rowColor);
        ASSERT_TRUE(At(page, 18, row));
        EXPECT_EQ(At(page, 18, row)->text, want[i].state);
        EXPECT_EQ(At(page, 18, row)->color, want[i].stateColor);
        EXPECT_EQ(At(page, 30, row)->color, want[i].rowColor); // the row colour again
        EXPECT_EQ(At(page, 48, row)->text, "sw");
    }
    EXPECT_EQ(page.Height(), RowY(2 + 7 + 1));

    irq.entryCount = 40; // never more than the sixteen IRQs
    EXPECT_EQ(RenderDrawnPage(PAGE_IRQ_ANALYSIS).Height(), RowY(2 + 16 + 1));
}

TEST_F(TablePages, IrqSectionAsReportText) {
    IrqUsageRecord.entryCount = 1;
    IrqUsageRecord.entries[1].deviceCount = 2;
    SetText(IrqUsageRecord.entries[1].texts[0], "Game Port");
    // Status 4 reads as In-Use. The texts are stored as hardware, software, standard, but printed
    // as standard, status, hardware, software at columns 6, 18, 30 and 48.
    IrqUsageRecord.entries[3].status = 4;
    SetText(IrqUsageRecord.entries[3].texts[0], "Timer");
    SetText(IrqUsageRecord.entries[3].texts[1], "BIOS");
    SetText(IrqUsageRecord.entries[3].texts[2], "Timer");
    std::string text = WriteToFile([](CFileOutput& o) {
        WriteIrqHeader(o);
        WriteIrqRows(o);
    });
    const std::string want = "IRQ   Standard    Status      Actual Hardware   Software\r\n" +
                             std::string(70, '-') + "\r\n\r\n" +
                             "Device with no IRQ:  Game Port\r\n\r\n" +
                             "0     Timer       In-Use      Timer             BIOS\r\n\r\n";
    EXPECT_EQ(text, want);
}

// Values start at column 38. A long one is cut at the first blank past its twentieth character,
// the blank is dropped and the rest goes on the next row, at column 38 again. Here the blank at 10
// is passed over and the one at 25 used: 25 characters stay, 1 is dropped and 19 move down.
TEST_F(TablePages, BiosValuesWrapAtTheFirstBlankAfterTwentyCharacters) {
    const std::string wrapped =
        "aaaaaaaaaa bbbbbbbbbbbbbb ccccccccccccccccccc"; // 45, blanks at 10, 25
    ASSERT_EQ(wrapped.size(), 45u);
    std::vector<sysrec::BiosTableEntry> entries(4);
    entries[0].labelIndex = 1;
    entries[0].offset = 0;
    SetText(entries[0].valueText, wrapped.c_str());
    entries[1].labelIndex = 0;
    entries[1].offset = 0x10;
    entries[2].labelIndex = 900; // past the labels
    entries[2].offset = 0x6C;
    // This value has 31 characters but its only blank is at 10, so there is no place to break and
    // it stays on one line.
    SetText(entries[2].valueText, "abcdefghij klmnopqrstuvwxyz0123");
    entries[3].labelIndex = 2;
    entries[3].offset = 0x08;
    SetText(entries[3].valueText, "0378h");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_BIOS_TABLE, entries); });

    std::string text = WriteToFile([](CFileOutput& o) { WriteBiosDataRows(o); });
    const std::string want = "0040:0000  COM1: - COM4: Base Address aaaaaaaaaa bbbbbbbbbbbbbb\r\n" +
                             std::string(38, ' ') + "ccccccccccccccccccc\r\n" +
                             "0040:0010  Reserved\r\n" + "0040:006C  Unknown" +
                             std::string(20, ' ') + "abcdefghij klmnopqrstuvwxyz0123\r\n" +
                             "0040:0008  LPT1: - LPT4: Base Address 0378h\r\n";
    EXPECT_EQ(text, want);

    DrawnPage page = RenderDrawnPage(PAGE_BIOS_DATA);
    EXPECT_EQ(At(page, 38, 1)->text, "ccccccccccccccccccc");
    EXPECT_EQ(At(page, 38, 1)->color, Navy); // the entry's continuation keeps its colour
    // Colour follows the entry, not the row. Entry 0 fills rows 0 and 1 in Navy, so entry 1 is on
    // row 2 in Black and entry 2 on row 3 in Navy.
    EXPECT_EQ(At(page, 0, 2)->color, Black);
    EXPECT_EQ(At(page, 0, 3)->color, Navy);
}

TEST_F(TablePages, BiosPageWithoutItsWorkBufferWritesNothing) {
    std::vector<sysrec::BiosTableEntry> entries(1);
    SetText(entries[0].valueText, "x");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_BIOS_TABLE, entries); });
    // Set after Load so that loading is not affected, and limited to requests of exactly 2048
    // bytes so that other allocations go through.
    tq::SetAllocationFailureHook([](uint32_t size) { return size == 2048; });
    std::string text = WriteToFile([](CFileOutput& o) { WriteBiosDataRows(o); });
    tq::SetAllocationFailureHook({});
    EXPECT_EQ(text, "");
}

// The capacity is cylinders * heads * sectors * 512 bytes, so 306 * 4 * 17 * 512 = 10,653,696. It
// is 0 when cylinders are outside 1..1024, heads outside 1..64, sectors are 0, the landing zone is
// above cylinders + 1, or the product is below 5,000,000.
TEST_F(TablePages, CmosDriveTypeCapacities) {
    const struct {
        uint16_t cylinders;
        uint8_t heads, sectors;
        uint16_t parkZone;
        int64_t want;
    } cases[] = {
        {306, 4, 17, 305, 10653696},
        {306, 4, 17, 307, 10653696}, // landing zone cylinders + 1 still counts
        {306, 4, 17, 308, 0},
        {306, 4, 17, 400, 0},
        {0, 4, 17, 0, 0},
        {1025, 4, 17, 0, 0},
        {1024, 0, 17, 0, 0},
        {1024, 65, 17, 0, 0},
        {1024, 16, 0, 0, 0}, // no sectors
        {300, 2, 8, 0, 0},   // 2,457,600 bytes: below 5,000,000
        {574, 1, 17, 0, 0},  // 4,995,948 bytes
        {575, 1, 17, 0, 5004800},
        {1024, 64, 255, 0, 8556380160LL}, // no 32-bit wrap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cylinders);
        auto& e = CmosDriveTableRecord.entries[1];
        e.cylinders = c.cylinders;
        e.heads = c.heads;
        e.sectorsPerTrack = c.sectors;
        e.parkZone = c.parkZone;
        EXPECT_EQ(CmosDriveTypeCapacity(1), c.want);
    }
    // The copy carries the valid 1024 * 64 * 255 geometry of the last case, so the results below
    // turn on the index alone: 254 is the last type in range.
    CmosDriveTableRecord.entries[254] = CmosDriveTableRecord.entries[1];
    EXPECT_NE(CmosDriveTypeCapacity(254), 0);
    EXPECT_EQ(CmosDriveTypeCapacity(255), 0);
    EXPECT_EQ(CmosDriveTypeCapacity(-1), 0);
}

TEST_F(TablePages, HardDriveTableRows) {
    SystemBoardRecord.configSource = 1;
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteHardDriveTableRows(o); }),
              "     No hard drive table\r\n");

    SystemBoardRecord.configSource = 2;
    auto& table = CmosDriveTableRecord;
    table.entryCount = 2;
    table.entries[1] = {306, 4, 0, -1, 0, 0xC0, 0, {}, 305, 17, {}};
    // A landing zone of 400 is above 306 + 1, so this type has no capacity and its row becomes the
    // invalid-entry text.
    table.entries[2] = {306, 4, 0, 128, 0, 0, 0, {}, 400, 17, {}};
    std::string text = WriteToFile([](CFileOutput& o) { WriteHardDriveTableRows(o); });
    EXPECT_EQ(text, "0    No Drive or SCSI Drive\r\n"
                    "1    10 MB  306 Cyl X 4 Hd X 17 Sect   All     305  0    C0h\r\n"
                    "2    Extended or Invalid Entry\r\n\r\n\r\n");

    DrawnPage page = RenderDrawnPage(PAGE_HARD_DRIVE_TABLE);
    EXPECT_EQ(At(page, 0, 0)->color, Navy);
    EXPECT_EQ(At(page, 0, 1)->color, Black);
    EXPECT_EQ(At(page, 5, 2)->color, Navy);

    table.entryCount = 300; // the table holds 255 types
    EXPECT_EQ(RenderDrawnPage(PAGE_HARD_DRIVE_TABLE).Height(), RowY(255 + 2));
    // A negative count gives no type rows, not even type 0; only the two empty closing rows
    // remain.
    table.entryCount = -4;
    EXPECT_EQ(RenderDrawnPage(PAGE_HARD_DRIVE_TABLE).Height(), RowY(2));
}

TEST_F(TablePages, HardDriveTableHeader) {
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteHardDriveTableHeader(o); }),
              std::string(39, ' ') + "Write   Park Step Ctrl\r\n" +
                  "Type Size   Physical Descriptions      PreComp Zone Rate Byte\r\n" +
                  std::string(70, '-') + "\r\n\r\n");
}

TEST_F(TablePages, TsrHeadingsOnlyWhenTheAreaGrows) {
    std::vector<sysrec::TsrEntry> entries(4);
    // The last entry drops back from area 2 to area 1 and gets no heading, so PROG3 directly
    // follows PROG2.
    const int16_t areas[] = {1, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        entries[i].areaNumber = areas[i];
        SetText(entries[i].startText, "0253:0000");
        SetText(entries[i].endText, "0263:0000");
        entries[i].sizeBytes = 4096;
        SetText(entries[i].programName, ("PROG" + std::to_string(i)).c_str());
    }
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_TSR_LIST, entries); });
    DrawnPage page = RenderDrawnPage(PAGE_TSR_LISTING);
    const struct {
        int row;
        const char* text;
        COLORREF color;
    } want[] = {
        {0, "Memory Area 1", Green}, {1, "PROG0", Navy}, {2, "PROG1", Black},
        {3, "Memory Area 2", Green}, {4, "PROG2", Navy}, {5, "PROG3", Black},
    };
    for (const auto& w : want) {
        SCOPED_TRACE(w.text);
        const DrawnText* t = page.Find(w.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->y, RowY(w.row));
        EXPECT_EQ(t->color, w.color);
    }
    EXPECT_EQ(page.Height(), RowY(6));
    // Row takes a y coordinate and joins the texts found there with bars. The size appears twice,
    // as bytes and as 4096 / 1024 = 4.00 K.
    EXPECT_EQ(page.Row(RowY(1)), "0253:0000 to 0263:0000|4096|(4.00 K)|PROG0");
}

TEST_F(TablePages, IoMapMarksAndUnknownUsers) {
    std::vector<sysrec::IoMapEntry> entries(2);
    // The first field is the mark: 1 prints a plus before the start address, 0 a blank. Addresses
    // print in hex and the size in decimal, so 300h to 31Fh is 32.
    entries[0] = {1, 0x1F0, 0x1F7, 8, {}};
    SetText(entries[0].userName, "Hard Disk");
    entries[1] = {0, 0x300, 0x31F, 32, {}};
    SetText(entries[1].userName, "<UNKNOWN>");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_IO_MAP, entries); });
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteIoMapRows(o); }),
              "+1F0h   1F7h   8         Hard Disk\r\n 300h   31Fh   32        <UNKNOWN>\r\n");
    DrawnPage page = RenderDrawnPage(PAGE_IO_ADDRESS_MAP);
    EXPECT_EQ(page.Find("Hard Disk")->color, Navy);
    EXPECT_EQ(page.Find("<UNKNOWN>")->color, Green);
    EXPECT_EQ(page.Find("300h")->color, Black);
}

TEST_F(TablePages, VectorsStopAtTheLastInterrupt) {
    // The list has 44 entries too many. Drawing ends with vector 255, shown as FF on row 255; the
    // next would have been the text 100, which must be absent.
    std::vector<sysrec::InterruptVectorEntry> entries(300);
    for (int n = 0; n < 300; ++n)
        entries[n].vectorNumber = int16_t(n);
    SetText(entries[0x21].usualFunction, "DOS Services");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_INTERRUPT_VECTORS, entries); });
    DrawnPage page = RenderDrawnPage(PAGE_INTERRUPT_VECTORS);
    EXPECT_EQ(page.Height(), RowY(256));
    EXPECT_EQ(page.Row(RowY(0x21)), "21|DOS Services");
    EXPECT_EQ(page.Find("FF")->y, RowY(255));
    EXPECT_FALSE(page.Find("100"));
}

TEST_F(TablePages, DriversWithASecondDescriptionLine) {
    std::vector<sysrec::DeviceDriverEntry> entries(2);
    SetText(entries[0].addressText, "0070:0016");
    SetText(entries[0].deviceName, "CON");
    SetText(entries[0].description, "Console");
    // Filled in while showDescription2 stays 0: the flag decides, not whether there is text.
    SetText(entries[0].description2, "never shown");
    SetText(entries[1].addressText, "C800:0000");
    SetText(entries[1].attributeText, "8000");
    entries[1].sizeBytes = 4240;
    SetText(entries[1].deviceName, "MTMCD001");
    SetText(entries[1].description, "CD-ROM driver");
    SetText(entries[1].description2, "Character device");
    entries[1].showDescription2 = 1;
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_DEVICE_DRIVERS, entries); });
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteDriverRows(o); }),
              "0070:0016         0       CON         Console\r\n"
              "C800:0000   8000  4240    MTMCD001    CD-ROM driver\r\n" +
                  std::string(38, ' ') + "Character device\r\n");
    DrawnPage page = RenderDrawnPage(PAGE_DEVICE_DRIVERS);
    EXPECT_EQ(page.Find("Character device")->color, Black);
    EXPECT_EQ(page.Find("Character device")->y, RowY(2));
}

TEST_F(TablePages, DriveListRows) {
    std::vector<sysrec::LogicalDriveEntry> entries(5);
    auto drive = [](int16_t number, int16_t kind, double total, double freeSize,
                    const char* location, const char* directory) {
        sysrec::LogicalDriveEntry e{};
        e.driveNumber = number;
        e.driveKind = kind;
        e.totalSize = total;
        e.freeSize = freeSize;
        SetText(e.location, location);
        SetText(e.currentDirectory, directory);
        return e;
    };
    entries[0] = drive(1, 2, 0.0, 0.0, "Floppy 0", "");
    entries[1] = drive(2, 2, 0.0, 0.0, "Floppy 0", "");
    // A phantom keeps its own row and gets the words Phantom Drive on the row below, which is why
    // the next drive starts on row 3.
    entries[1].phantom = 1;
    // A drive with a size takes two rows, the second for its current directory. The percentage is
    // cut, not rounded: 23.4 / 101.9 is 22.96 percent and shows as 22%.
    entries[2] = drive(3, 5, 101.9, 23.4, "Hard disk 0", "\\WINDOWS");
    // The letter is the character 64 + the number, numbers outside 1..26 included.
    entries[3] = drive(27, 5, 0.0, 0.0, "Network", "");
    entries[4] = drive(0, 5, 0.0, 1.0, "Broken", "");
    // No ordering comparison with NaN is true, and the drive must still get the one-row form
    // instead of sizes and a percentage.
    entries[4].totalSize = std::numeric_limits<double>::quiet_NaN();
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_LOGICAL_DRIVES, entries); });
    DrawnPage page = RenderDrawnPage(PAGE_DRIVE_LIST);
    EXPECT_EQ(page.Row(RowY(0)).substr(0, 2), "A|");
    EXPECT_NE(page.Row(RowY(0)).find(" (Floppy)|Floppy 0"), std::string::npos);
    EXPECT_EQ(page.Row(RowY(2)), "Phantom Drive");
    EXPECT_EQ(page.Find("Phantom Drive")->color, Black);
    EXPECT_EQ(page.Find("101.9MB")->x, ColumnX(22));
    EXPECT_EQ(page.Find("23.4MB (22%)")->x, ColumnX(32));
    EXPECT_EQ(page.Find("Current Directory:  \\WINDOWS")->y, RowY(4));
    // A drive without a size is one row: letter, type and location.
    const DrawnText* network = page.Find("Network");
    ASSERT_TRUE(network);
    EXPECT_EQ(network->y, RowY(5));
    EXPECT_EQ(network->x, ColumnX(48));
    EXPECT_EQ(page.Row(RowY(5)).substr(0, 2), "[|");
    EXPECT_EQ(page.Row(RowY(6)).substr(0, 2), "@|"); // a damaged size counts as none
    EXPECT_EQ(page.Height(), RowY(7));
}

TEST_F(TablePages, EmptyListsWriteNoRows) {
    Load();
    for (int kind : {PAGE_TSR_LISTING, PAGE_BIOS_DATA, PAGE_DEVICE_DRIVERS, PAGE_INTERRUPT_VECTORS,
                     PAGE_IO_ADDRESS_MAP, PAGE_DRIVE_LIST}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(RenderDrawnPage(kind).texts.empty());
    }
    // The IRQ page is different: its device line is drawn even when there are no IRQs to list.
    EXPECT_EQ(RenderDrawnPage(PAGE_IRQ_ANALYSIS).Row(0), "Device with no IRQ:  None");
}

} // namespace
