/*
 * Checks the hardware pages through both outputs: RenderDrawnPage for texts, positions and lines,
 * WriteToFile for the report text. A test fills the global device records by hand or loads an
 * installed sample with LoadSample, then compares what was drawn. Many expectations are row and
 * column arithmetic through RowY and ColumnX, with a section caption standing half a row, 8 units,
 * above its row. Where a test renders twice, fields it does not reassign carry over from the first
 * pass.
 */
#include "render/dump0.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"

#include "drawn_page.h"
#include "file_size_limit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tqtest::SetText;

// "x,y,align:text" of every text, in drawing order (align L, R or C).
std::vector<std::string> Placed(const DrawnPage& page) {
    std::vector<std::string> out;
    for (const DrawnText& t : page.texts) {
        // Alignments are compared whole: TA_CENTER (6) contains the TA_RIGHT bit (2), so a bit
        // test would take centred text for right-aligned.
        char align = t.align == TA_RIGHT ? 'R' : t.align == TA_CENTER ? 'C' : 'L';
        out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + "," + align + ":" + t.text);
    }
    return out;
}

class HardwarePages : public PageTest {};

TEST_F(HardwarePages, RendererExtentsAndEmptyKinds) {
    // Kinds without a page still produce a metafile, with no text and a size of 8 by 0, so made is
    // true even for -1 and 300.
    for (int kind : {0, 26, -1, 300}) {
        SCOPED_TRACE(kind);
        DrawnPage page = RenderDrawnPage(kind);
        EXPECT_TRUE(page.made);
        EXPECT_TRUE(page.texts.empty());
        EXPECT_EQ(page.Width(), 8);
        EXPECT_EQ(page.Height(), 0);
    }
    // Kind 9 without a CD-ROM: the empty top row, the caption row and one line.
    DrawnPage cd = RenderDrawnPage(PAGE_CD_ROM);
    EXPECT_EQ(cd.Height(), 3 * 16);
    ASSERT_FALSE(cd.texts.empty());
    EXPECT_EQ(cd.texts[0].text, "CD-ROM");
    EXPECT_EQ(cd.texts[0].y, RowY(1) - 8);
    // A table page has no top row.
    EXPECT_EQ(RenderDrawnPage(PAGE_HARD_DRIVE_TABLE).texts.at(0).y, 0);
}

TEST_F(HardwarePages, MetafileThatCannotBeCreatedDrawsNothing) {
    // A nonzero start value makes the final 0 proof that the renderer reset the extent on failure.
    uint32_t extent = 0x12345678;
    RenderPageToMetafile(PAGE_MAIN_SYSTEM, "C:\\NO\\SUCH\\DIR\\PAGE.WMF", &extent);
    EXPECT_EQ(extent, 0u);
    EXPECT_FALSE(machine_.DosFileExists("C:\\NO\\SUCH\\DIR\\PAGE.WMF"));
}

TEST_F(HardwarePages, MetafileTheDiskCannotTakeGivesNoPage) {
    const char kPath[] = "C:\\PAGE.WMF";
    // The lambda reports its check as a status, 0 when the extent was cleared, which is compared
    // after the call.
    int status = RunWithFileSizeLimit(200, [&] {
        uint32_t extent = 0x12345678;
        RenderPageToMetafile(PAGE_MAIN_SYSTEM, kPath, &extent);
        return extent == 0 ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(machine_.DosFileExists(kPath)) << "no part of a page is left";
}

TEST_F(HardwarePages, MainSystemPageOfTheDeskSample) {
    LoadSample("DESK486.TQD");
    DrawnPage page = RenderDrawnPage(PAGE_MAIN_SYSTEM);
    // Label and value share a y: 162 is ColumnX(20) for right-aligned labels and 178 is
    // ColumnX(22) for their values. The lower pairs stand side by side, at columns 12 and 14 and
    // at 34 and 36. Captions use y = row x 16 - 8, so 8 is row 1 and 168 is row 11.
    const std::vector<std::string> want = {
        "160,8,L:COMPUTER",
        "162,32,R:Computer Type:",
        "178,32,L:Dell AT Compatible",
        "162,48,R:ID Bytes:",
        "178,48,L:FC01",
        "162,64,R:Bus:",
        "178,64,L:ISA (16 bit)",
        "162,96,R:Processor:",
        "178,96,L:Intel 80486DX",
        "162,112,R:CPU State:",
        "178,112,L:V8086 Mode, A20 On",
        "162,128,R:Coprocessor:",
        "178,128,L:Intel Integrated NPU",
        "98,144,R:Setup Type:",
        "114,144,L:CMOS RAM",
        "274,144,R:Clock:",
        "290,144,L:CMOS",
        "160,168,L:BIOS/DOS",
        "98,192,R:BIOS Mfr:",
        "114,192,L:Phoenix",
        "274,192,R:BIOS Size:",
        "290,192,L:64K",
        "274,208,R:BIOS Date:",
        "290,208,L:07/25/92",
    };
    EXPECT_EQ(Placed(page), want);
    EXPECT_EQ(page.Width(), 48 * 8);
    EXPECT_EQ(page.Height(), 14 * 16);
    for (const DrawnText& t : page.texts)
        EXPECT_EQ(t.color, RGB(0, 0, 0)) << t.text;
}

TEST_F(HardwarePages, LptPortsOfTheDeskSampleAsReportText) {
    LoadSample("DESK486.TQD");
    // Each port takes three lines, so "No Port" is followed by two empty ones.
    std::string text = WriteToFile([](CFileOutput& o) { WriteLptPortsPage(o); });
    // The address label is longer than its room after "LPT1:", so it follows unpadded.
    EXPECT_EQ(text, "Port 0     DOS Name: LPT1:I/O Address: 378h\r\n"
                    "      Bidirectional: Yes\r\n\r\n"
                    "Port 1     No Port\r\n\r\n\r\n"
                    "Port 2     No Port\r\n\r\n\r\n");
}

TEST_F(HardwarePages, PerformanceClassWithoutAMaker) {
    // For type 17 the limit lies at 33 MHz: 32.9 drops a class. Type 16 stays in the middle class
    // even at 50, and type 9 at 33 is already generic, so speed alone does not decide.
    const struct {
        int16_t cpuType;
        double mhz;
        const char* want;
    } cases[] = {
        {17, 33.0, "Ultra-high Performance PC"}, {19, 66.0, "Ultra-high Performance PC"},
        {17, 32.9, "High Performance PC"},       {16, 50.0, "High Performance PC"},
        {12, 20.0, "High Performance PC"},       {10, 8.0, "High Performance PC"},
        {9, 33.0, "Generic AT Compatible"},      {0, 4.77, "Generic AT Compatible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        // With maker code 0 the page names the computer by its performance class instead.
        MachineSummaryRecord.makerCode = 0;
        SystemBoardRecord.cpuType = c.cpuType;
        SystemBoardRecord.cpuMhz = c.mhz;
        DrawnPage page = RenderDrawnPage(PAGE_MAIN_SYSTEM);
        EXPECT_EQ(page.Row(RowY(2)), std::string("Computer Type:|") + c.want);
    }
}

TEST_F(HardwarePages, VideoAdaptersWithVesaAndWithout) {
    auto& v = VideoAdapterRecord[0];
    v.adapterType = 10;
    SetText(v.vesaVersion, "1.2");
    SetText(v.vesaId, "Tseng");
    // The page order differs from the array order: entry 1 is the resolution, 3 the colours and 2
    // the text mode.
    SetText(v.modeTexts[1], "800 x 600");
    SetText(v.modeTexts[2], "80 x 25");
    SetText(v.modeTexts[3], "16");
    VideoAdapterRecord[1].adapterType = 0;
    DrawnPage page = RenderDrawnPage(PAGE_VIDEO);
    EXPECT_EQ(page.Row(RowY(1) - 8), "VIDEO 0");
    EXPECT_EQ(page.Row(RowY(3)), "VESA Interface:|1.2");
    EXPECT_EQ(page.Row(RowY(4)), "VESA ID:|Tseng");
    EXPECT_EQ(page.Row(RowY(7)), "Max Resolution:|800 x 600");
    EXPECT_EQ(page.Row(RowY(8)), "Max Colors:|16");
    EXPECT_EQ(page.Row(RowY(9)), "Max Text Mode:|80 x 25");
    // Monitor on row 10, then three rows on: the second adapter's caption and its one line.
    EXPECT_EQ(page.Row(RowY(13) - 8), "VIDEO 1");
    const DrawnText* none = page.Find("No Adapter");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->x, ColumnX(20));
    EXPECT_EQ(none->y, RowY(14));
    EXPECT_EQ(none->align, UINT(TA_LEFT));
    EXPECT_EQ(page.Height(), RowY(17));
}

TEST_F(HardwarePages, PartitionRowsAndNames) {
    auto& disk = HardDiskRecord[0];
    disk.interfaceType = 1;
    // Sizes are divided by 1024 and lose the fraction: 104320 K is 101.875 and shows as 101Mb.
    // Code 0 shows no size, although sizeK is set, and 0x99 has no name of its own but keeps its
    // size.
    const struct {
        int16_t code;
        int32_t sizeK;
    } partitions[4] = {{15, 2048}, {0, 4096}, {6, 104320}, {0x99, 10240}};
    for (int j = 0; j < 4; ++j) {
        disk.partitions[j].systemCode = partitions[j].code;
        disk.partitions[j].sizeK = partitions[j].sizeK;
    }
    HardDiskRecord[1].interfaceType = 0;
    DrawnPage page = RenderDrawnPage(PAGE_HARD_DRIVES);
    // Caption row 1, then size, geometry, CMOS type, two rows on: partitions from row 6.
    EXPECT_EQ(page.Row(RowY(6)), "Partition 0:|NON-DOS|2Mb");
    EXPECT_EQ(page.Row(RowY(7)), "Partition 1:|undefined");
    EXPECT_EQ(page.Row(RowY(8)), "Partition 2:|DOS 3.31+ Large File System|101Mb");
    EXPECT_EQ(page.Row(RowY(9)), "Partition 3:|Unknown|10Mb");
    const DrawnText* size = page.Find("101Mb");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, ColumnX(46));
    EXPECT_EQ(size->align, UINT(TA_RIGHT));
    EXPECT_EQ(page.Find("Partition 0:")->x, ColumnX(12));
    EXPECT_EQ(page.Find("NON-DOS")->x, ColumnX(14));
    const DrawnText* noDisk = page.Find("No Hard Drive");
    ASSERT_TRUE(noDisk);
    EXPECT_EQ(noDisk->y, RowY(13)); // +2 after the partitions, then the caption row

    EXPECT_STREQ(PartitionTypeName(0), "undefined");
    EXPECT_STREQ(PartitionTypeName(6), "DOS 3.31+ Large File System");
    EXPECT_STREQ(PartitionTypeName(0x99), "Unknown");
    EXPECT_STREQ(PartitionTypeName(0xFFFF), "Unknown");
}

TEST_F(HardwarePages, FloppyMediaLinesByDriveType) {
    // Types 4, 5 and 9 give the same two lines, while types 1 and 3 support one density only.
    // Where there are several, the highest comes first.
    const struct {
        int16_t type;
        const char* want;
    } cases[] = {
        {6, "Extra High Density (2.88MB)|High Density (1.44MB)|Double Density (720K)"},
        {2, "High Density (1.2MB)|Double Density (360K)"},
        {4, "High Density (1.44MB)|Double Density (720K)"},
        {5, "High Density (1.44MB)|Double Density (720K)"},
        {9, "High Density (1.44MB)|Double Density (720K)"},
        {1, "Double Density (360K)"},
        {3, "Double Density (720K)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        FloppyDriveRecord[0].driveType = c.type;
        FloppyDriveRecord[1].driveType = 0;
        DrawnPage page = RenderDrawnPage(PAGE_FLOPPY_DRIVES);
        std::string media;
        // Media lines are recognised by the word Density, gathered in drawing order and joined, so
        // a missing, extra or reordered line shows up in one comparison.
        for (const DrawnText& t : page.texts) {
            if (t.text.find("Density") == std::string::npos) continue;
            EXPECT_EQ(t.x, ColumnX(18));
            if (!media.empty()) media += "|";
            media += t.text;
        }
        EXPECT_EQ(media, c.want);
        // The first media line stands on the label's row.
        EXPECT_EQ(page.Find("Media Support:")->y, RowY(5));
    }
}

// The samples store the bare drive letter; the page adds the colon.
TEST_F(HardwarePages, FloppyDosNamesOfTheSamples) {
    const struct {
        const char* sample;
        const char* first;
        const char* second; // null: no second drive
    } cases[] = {
        {"DESK486.TQD", "A:", "B:"},
        {"XT8088.TQD", "A:", "B:"},
        {"AT386SX.TQD", "A:", nullptr},
        {"OS2DEV.TQD", "A:", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        LoadSample(c.sample);
        DrawnPage page = RenderDrawnPage(PAGE_FLOPPY_DRIVES);
        std::vector<std::string> rows;
        // One row is collected per "DOS Name:" label, so an unexpected second drive fails the
        // comparison as surely as a missing one.
        for (const DrawnText& t : page.texts)
            if (t.text == "DOS Name:") rows.push_back(page.Row(t.y));
        std::vector<std::string> want = {std::string("DOS Name:|") + c.first};
        if (c.second) want.push_back(std::string("DOS Name:|") + c.second);
        EXPECT_EQ(rows, want);
    }
}

TEST_F(HardwarePages, SoundCardRows) {
    SoundCardRecord.soundDevice = 2;
    // With this one flag the page names Sound Blaster, leaves row 4 blank and lists no feature
    // beside its label.
    SoundCardRecord.featureFlags = 0x02;
    SoundCardRecord.ioAddress = 0x220;
    SoundCardRecord.version = 0;
    DrawnPage page = RenderDrawnPage(PAGE_SOUND_CARD);
    EXPECT_EQ(page.Row(RowY(3)), "Compatibility:|Sound Blaster");
    EXPECT_EQ(page.Row(RowY(4)), "");
    EXPECT_EQ(page.Row(RowY(5)), "Features:");
    EXPECT_EQ(page.Row(RowY(7)), "I/O Address:|220h");
    EXPECT_EQ(page.Row(RowY(8)), "Version:|Unknown");
    EXPECT_EQ(page.Height(), RowY(9)); // the version row lies inside the extent
    EXPECT_EQ(page.Find("Sound Blaster")->x, ColumnX(24));
    EXPECT_EQ(page.Find("Compatibility:")->x, ColumnX(22));

    SoundCardRecord.featureFlags = 0x04 | 0x08 | 0x10 | 0x80 | 0x01;
    page = RenderDrawnPage(PAGE_SOUND_CARD);
    std::vector<std::string> rows;
    // The rows are read one by one because the flags spread over consecutive rows, and only the
    // first row of a group carries a label.
    for (int row = 3; row <= 8; ++row)
        rows.push_back(page.Row(RowY(row)));
    const std::vector<std::string> want = {"Compatibility:|Game Blaster",
                                           "Adlib",
                                           "Features:|FM Synthesis:",
                                           ", C/MS",
                                           "Digital Playback",
                                           "Microphone Input"};
    EXPECT_EQ(rows, want);

    // Device 1 means no card here: the flags still set from above are ignored and one line
    // remains.
    SoundCardRecord.soundDevice = 1;
    page = RenderDrawnPage(PAGE_SOUND_CARD);
    EXPECT_EQ(page.Row(RowY(3)), "No Sound Card");
    EXPECT_EQ(page.Find("No Sound Card")->x, ColumnX(18));
    EXPECT_EQ(page.Height(), RowY(4));
}

TEST_F(HardwarePages, MemoryRowsWithoutUpperOrExtendedMemory) {
    BaseMemoryRecord.hasUpper = 0;
    BaseMemoryRecord.hasExtended = 0;
    std::vector<std::string> placed = Placed(RenderDrawnPage(PAGE_MEMORY));
    // The upper row keeps its "Total:" label; the extended row has none.
    const std::vector<std::string> want = {"2,48,L:Upper...", "122,48,R:Total:", "122,48,L:None",
                                           "2,64,L:Extended...", "122,64,L:None"};
    // The block is located by its first text and then compared as five consecutive entries. The
    // distance check must come before the copy: if the text is missing, upper is the end and the
    // copy would run past it.
    auto upper = std::find(placed.begin(), placed.end(), want[0]);
    ASSERT_GE(std::distance(upper, placed.end()), std::ptrdiff_t(want.size()));
    EXPECT_EQ(std::vector<std::string>(upper, upper + std::ptrdiff_t(want.size())), want);
}

TEST_F(HardwarePages, FaxSpeedsFromTheHighestBit) {
    FaxCardRecord.present = 1;
    FaxCardRecord.casMux = 0xBEEF;
    // 0x6000 sets bits 14 and 13, 0x0001 sets bit 0. Each set bit gets a row, and the label stands
    // only on the first, row 10.
    FaxCardRecord.speedMask = 0x6000 | 0x0001;
    DrawnPage page = RenderDrawnPage(PAGE_FAX);
    EXPECT_EQ(page.Row(RowY(3)), "CAS MUX:|BEEF");
    EXPECT_EQ(page.Row(RowY(10)), "Speeds:|38400 (bit 14)");
    EXPECT_EQ(page.Row(RowY(11)), "19200 (bit 13)");
    EXPECT_EQ(page.Row(RowY(12)), "50 (bit  0)");
    EXPECT_EQ(page.Find("19200 (bit 13)")->x, ColumnX(23));
    EXPECT_EQ(page.Height(), RowY(14)); // the final new row

    // speedMask and casMux keep their values; present alone decides.
    FaxCardRecord.present = 0;
    page = RenderDrawnPage(PAGE_FAX);
    EXPECT_EQ(page.Row(RowY(2)), "No FAX");
    EXPECT_EQ(page.Height(), RowY(4));
}

TEST_F(HardwarePages, PortsWithAndWithoutAnAddress) {
    // Only port 0 gets an address here; port 1, without one, shows "No Port".
    ComPortRecord[0].ioAddress = 0x3F8;
    DrawnPage page = RenderDrawnPage(PAGE_COM_PORTS);
    // Each port opens with its number and a bracket over its three rows.
    EXPECT_EQ(page.Find("Port 0")->y, RowY(1));
    EXPECT_EQ(page.Find("Port 1")->y, RowY(5));
    EXPECT_EQ(page.Find("No Port")->x, ColumnX(11));
    EXPECT_EQ(page.Find("No Port")->y, RowY(5));
    EXPECT_EQ(page.Find("I/O Address:")->x, ColumnX(36));
    EXPECT_EQ(page.Find("I/O Address:")->align, UINT(TA_RIGHT));
    // The bracket is a short stroke, a long one and a short one, from the top of row 1 (16) to the
    // top of row 4 (64). DrawnLine compares start and end in order, so the drawing direction
    // matters too.
    const DrawnLine bracket0[] = {{68, 16, 64, 16}, {64, 16, 64, 64}, {64, 64, 68, 64}};
    for (const DrawnLine& l : bracket0)
        EXPECT_NE(std::find(page.lines.begin(), page.lines.end(), l), page.lines.end());
    // One empty row on top, then four ports of four rows each: 17 rows, 272 units.
    EXPECT_EQ(page.Height(), RowY(1 + 4 + 4 + 4 + 4));
}

TEST_F(HardwarePages, CdRomSectionAsReportText) {
    CdRomRecord.present = 1;
    SetText(CdRomRecord.interfaceText, "Mitsumi");
    SetText(CdRomRecord.driverText, "MTMCDE.SYS");
    SetText(CdRomRecord.versionText, "2.21");
    SetText(CdRomRecord.dosNames, "F:");
    std::string text = WriteToFile([](CFileOutput& o) { WriteCdRomPage(o); });
    // The Interface label ends at column 16; the other three end at column 23: 16 + 7, 15 + 8 and
    // 11 + 12.
    const std::string want = std::string(26, '-') + " CD-ROM " + std::string(25, '-') + "\r\n\r\n" +
                             "      Interface: Mitsumi\r\n" + std::string(16, ' ') +
                             "Driver: MTMCDE.SYS\r\n" + std::string(15, ' ') + "Version: 2.21\r\n" +
                             std::string(11, ' ') + "DOS Name(s): F:\r\n";
    EXPECT_EQ(text, want);

    // The texts are still in the record, so their absence from the output comes from present
    // alone.
    CdRomRecord.present = 0;
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteCdRomPage(o); }),
              std::string(26, '-') + " CD-ROM " + std::string(25, '-') + "\r\n\r\n" +
                  std::string(14, ' ') + "No CD-ROM Driver Installed\r\n");
}

TEST_F(HardwarePages, InputDevicesAsReportText) {
    // A zero type means no device. Each section still gets its caption and one line.
    KeyboardRecord.keyboardType = 0;
    MouseRecord.mouseType = 0;
    std::string text = WriteToFile([](CFileOutput& o) { WriteInputDevicesPage(o); });
    const std::string want = std::string(25, '-') + " KEYBOARD " + std::string(24, '-') +
                             "\r\n\r\n" + std::string(24, ' ') + "None\r\n\r\n\r\n" +
                             std::string(26, '-') + " MOUSE " + std::string(25, '-') + "\r\n\r\n" +
                             std::string(20, ' ') + "No Mouse\r\n\r\n";
    EXPECT_EQ(text, want);
}

TEST_F(HardwarePages, ConfigKeyLines) {
    // Only the first and third lines are written. A line must begin with the whole key, so "rem
    // basedevice" and "basedevx" are passed over; spaces around the equals sign and the extra
    // carriage return are dropped.
    const char* config = "basedev=ibm1flpy.add\r\n"
                         "rem basedevice\r\n"
                         "basedev =  ibmkbd.sys\r\r\n"
                         "basedevx=no\r\n"
                         "device=c:\\os2\\com.sys\r\n"
                         "basedev=last.sys"; // no line feed: not written
    std::string text =
        WriteToFile([&](CFileOutput& o) { WriteConfigKeyLines(o, config, "basedev"); });
    // The key, in capitals, is padded to 20 characters (7 + 13) and appears on the first match
    // only; the later value is indented by the same 20.
    EXPECT_EQ(text, "BASEDEV" + std::string(13, ' ') + "IBM1FLPY.ADD\r\n" + std::string(20, ' ') +
                        "IBMKBD.SYS\r\n");
    // A key that does not occur writes nothing, not even its name.
    EXPECT_EQ(WriteToFile([&](CFileOutput& o) { WriteConfigKeyLines(o, config, "shell"); }), "");
}

TEST_F(HardwarePages, PortHeadersAreReportCaptions) {
    EXPECT_EQ(WriteToFile([](CFileOutput& o) {
                  // Both headers go to one output, each followed by an empty line; the right-hand
                  // run of dashes is one shorter than the left.
                  WriteComPortsHeader(o);
                  WriteLptPortsHeader(o);
              }),
              std::string(24, '-') + " COM Ports " + std::string(23, '-') + "\r\n\r\n" +
                  std::string(24, '-') + " LPT Ports " + std::string(23, '-') + "\r\n\r\n");
}

} // namespace
