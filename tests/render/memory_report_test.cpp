/*
 * Checks the text that WriteMemoryReport puts in a file. LoadMaps sets the fixed records through
 * System() and passes the lists, the notes and the optional Windows record to Load as data file
 * sections; the report is written only after that. One test compares the whole output, with the
 * base, XMS, EMS and Windows parts in that order, so a changed blank or line end fails it. The
 * other loads no sections and checks which parts drop out and what an empty table leaves.
 */
#include "render/memory_report.h"

#include "drawn_page.h"

#include <string>
#include <vector>

namespace {

using tqtest::SetText;

class MemoryReport : public PageTest {
protected:
    // Two blocks: the first with two detail lines and a note of two texts, the second naming
    // detail lines and a note that the loaded lists do not hold.
    void LoadMaps(bool withWindows) {
        auto& mem = System().record.BaseMemoryRecord;
        mem.baseK[0] = 640;
        mem.baseK[1] = 583;
        mem.upperK[0] = 155;
        std::vector<sysrec::MemoryBlockEntry> blocks(2);
        // 655360 bytes are 640 * 1024, which the report shows as 640K; the second block's 1024
        // bytes become 1K.
        blocks[0].sizeBytes = 655360;
        SetText(blocks[0].owner, "DOS");
        blocks[0].firstDetail = 0;
        blocks[0].detailCount = 2;
        // Offset 1 steps over the zero byte at the start of the notes and lands on the "f" of
        // "first".
        blocks[0].noteOffset = 1;
        blocks[1].sizeBytes = 1024;
        SetText(blocks[1].owner, "FREE");
        // This asks for details 5 to 7 of a list that holds two, and offset 500 lies past the 16
        // bytes of notes. The expected text has the FREE row with nothing under it.
        blocks[1].firstDetail = 5;
        blocks[1].detailCount = 3;
        blocks[1].noteOffset = 500;
        std::vector<sysrec::MemoryMapDetail> details(2);
        SetText(details[0].label, "Env");
        details[0].value = 160;
        SetText(details[0].text, "COMMAND");
        SetText(details[1].label, "Prog");
        details[1].value = 4096;
        SetText(details[1].text, "MOUSE");
        // The zero byte needs its own std::string, because a literal that began with it would end
        // there on conversion. The empty line between the two texts does not reach the report:
        // they come out on adjoining rows.
        const std::string notes = std::string(1, '\0') + "first\r\n\r\nsecond";

        auto& xms = System().record.XmsMapInfoRecord;
        xms.totalK = 3008;
        xms.availableK = 1024;
        xms.handles = 32;
        xms.handlesAvailable = 30;
        SetText(xms.hmaText, "In use");
        SetText(xms.driverRevisionText, "3.03");
        SetText(xms.versionText, "3.00");
        std::vector<sysrec::XmsHandleEntry> xmsHandles(1);
        SetText(xmsHandles[0].handleText, "0001");
        SetText(xmsHandles[0].lockCountText, "0");
        xmsHandles[0].sizeK = 1024;
        SetText(xmsHandles[0].owner, "SMARTDRV");

        auto& ems = System().record.EmsMapInfoRecord;
        ems.totalK = 2048;
        ems.availableK = 1600;
        ems.handles = 4;
        ems.handlesAvailable = 250;
        SetText(ems.pageFrameText, "E000h");
        SetText(ems.versionText, "4.0");
        std::vector<sysrec::EmsHandleEntry> emsHandles(1);
        SetText(emsHandles[0].handleText, "0001");
        // EMS pages are 16K each, so 4 pages must appear as 64K in the Size column.
        emsHandles[0].pageCount = 4;
        SetText(emsHandles[0].handleName, "EMMXXXX0");

        sysrec::WindowsInfoRecord windows{};
        windows.freeBelow1MK = 85;
        windows.swapFileK = 8192;
        windows.swapFileType = 3; // no such type: the value stays empty
        windows.freeResources = 72;
        windows.availableK = 14000;
        windows.largestFreeK = 9000;

        // The lambda holds references to locals of LoadMaps, so it must not be kept for use after
        // this function returns.
        Load([&](tqtest::DataFileBuilder& b) {
            b.List(SECTION_BASE_MEMORY_MAP, blocks);
            b.List(SECTION_BASE_MEMORY_MAP_DETAILS, details);
            b.File(SECTION_BASE_MEMORY_MAP_NOTES, notes);
            b.List(SECTION_XMS_MAP, xmsHandles);
            b.List(SECTION_EMS_MAP, emsHandles);
            if (withWindows) b.Record_(SECTION_WINDOWS_MISC, windows);
        });
    }
};

// Block rows have the size at column 4 and the owner at 12. Detail rows have label, value and text
// at 12, 24 and 36, and notes start at 12 as well. Three empty lines close the part.
const std::string kBasePart = "Base Memory Map\r\n\r\n"
                              "    Base:           640 K\r\n"
                              "    Free:           583 K\r\n"
                              "    UMBs:           155 K\r\n\r\n"
                              "    640K    DOS\r\n"
                              "            Env         160         COMMAND\r\n"
                              "            Prog        4096        MOUSE\r\n"
                              "            first\r\n"
                              "            second\r\n"
                              "    1K      FREE\r\n"
                              "\r\n\r\n\r\n";

// The XMS and EMS parts share one constant because the report writes both even when their lists
// are empty.
const std::string kXmsEmsPart = "Extended (XMS) Memory Map\r\n\r\n"
                                "    Total:          3008 K\r\n"
                                "    Available:      1024 K\r\n"
                                "    Handles:        32\r\n"
                                "    Available:      30\r\n"
                                "    HMA:            In use\r\n"
                                "    Driver Rev:     3.03\r\n"
                                "    Version:        3.00\r\n\r\n"
                                "    Handles Locks   Size    Owner\r\n"
                                "    0001    0       1024K   SMARTDRV\r\n"
                                "\r\n\r\n\r\n"
                                "Expanded (EMS) Memory Map\r\n\r\n"
                                "    Total:          2048 K\r\n"
                                "    Available:      1600 K\r\n"
                                "    Handles:        4\r\n"
                                "    Available:      250\r\n"
                                "    Page Frame:     E000h\r\n"
                                "    Version:        4.0\r\n\r\n"
                                "    Handles Pages   Size    Owner\r\n"
                                "    0001    4       64K     EMMXXXX0\r\n"
                                "\r\n\r\n\r\n";

TEST_F(MemoryReport, AllFourPartsAsText) {
    LoadMaps(true);
    std::string text = WriteToFile([](CFileOutput& o) { WriteMemoryReport(o); });
    const std::string windows = "Windows Memory\r\n\r\n"
                                "    Free Mem Below 1MB: 85 K\r\n"
                                "    Swap Size:          8192 K\r\n"
                                "    Swap File Type:\r\n"
                                "    Free Resources:     72 %\r\n"
                                "    Available Memory:   14000 K\r\n"
                                "    Largest Block:      9000 K\r\n\r\n\r\n";
    EXPECT_EQ(text, kBasePart + kXmsEmsPart + windows);
}

TEST_F(MemoryReport, DosCollectionWithoutMapsHasOnlyXmsAndEms) {
    Load();
    std::string text = WriteToFile([](CFileOutput& o) { WriteMemoryReport(o); });
    EXPECT_EQ(text.find("Base Memory Map"), std::string::npos);
    EXPECT_EQ(text.find("Windows Memory"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this says that the
    // report begins with the XMS part.
    EXPECT_EQ(text.rfind("Extended (XMS) Memory Map", 0), 0u);
    // With no handles the column headings still appear, followed directly by the three empty lines
    // that close the part.
    EXPECT_NE(text.find("    Handles Pages   Size    Owner\r\n\r\n\r\n\r\n"), std::string::npos);
}

} // namespace
