// The Memory window: which controls each mode shows, what its lists say, what a selection
// selects and how the pictures scale, on the samples and on a hostile file.
#include "infowindows/memory_wnd.h"

#include "recording_dc.h"
#include "window_test.h"

#include "data_file_builder.h"
#include "sysdata/load_data.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"
#include "sysdata/windows_sections.h"
#include "tq/kernel.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each sample is loaded in turn by the mode test, which has to cope with systems that lack XMS,
// EMS or Windows data.
const char* const kSamples[] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};
// Faces compares colours exactly. Blue is the face of a whole bar and green the face of the
// selected block drawn on it.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// The order of calls matters: a sample is loaded first and the window opened after it, because the
// lists and texts are filled while the window is built. Painting instead reads the global records
// each time, so a test can change BaseMemoryRecord or a selection on an open window and see the
// new picture at the next Faces call.
class MemoryWindow : public WindowTest {
protected:
    // The check is an EXPECT because the ASSERT macros return void and cannot stand in a function
    // that returns a value. A caller therefore gets the pointer even when the check failed.
    CMemoryWnd* Open() {
        auto* w = new CMemoryWnd("Memory", MainFrame());
        Idle();
        EXPECT_TRUE(w->m_hWnd && ::IsWindow(w->m_hWnd));
        return w;
    }
    // There is no delete here: the window is ended by DestroyWindow alone, and Idle then lets the
    // pending work run before the next load or Open.
    void Close(CMemoryWnd* w) {
        w->DestroyWindow();
        Idle();
    }
    // SendMessage delivers the command whether or not the matching button is enabled, so a test
    // that respects disabled modes must ask Enabled first.
    static void Command(CMemoryWnd* w, UINT id) { ::SendMessage(w->m_hWnd, WM_COMMAND, id, 0); }
    // A selection: the list moves, then its handler runs as its notification runs it.
    static void Select(CMemoryWnd* w, CListBox& list, int index) {
        // SetCurSel sends no LBN_SELCHANGE, so without the direct handler call below the list
        // would move while the stored selection and the detail text stayed on the old block. The
        // list is recognised by its address, so one handler runs at most.
        list.SetCurSel(index);
        if (&list == &w->BaseList) w->OnBaseListSelChange();
        if (&list == &w->XmsList) w->OnXmsListSelChange();
        if (&list == &w->EmsList) w->OnEmsListSelChange();
    }
    // Text beyond 32767 characters is cut, and a control without text gives an empty string.
    static std::string TextOf(CWnd& control) {
        char text[32768] = "";
        ::GetWindowText(control.m_hWnd, text, sizeof text);
        return text;
    }
    // LB_GETTEXT takes no buffer size, so a line must stay under 512 characters. The buffer starts
    // zeroed, and an index that the list refuses therefore reads as an empty string.
    static std::string Item(CListBox& list, int i) {
        char text[512] = "";
        ::SendMessage(list.m_hWnd, LB_GETTEXT, i, (LPARAM)text);
        return text;
    }
    // IsWindowVisible also looks at the parent windows, so this is true only while the whole chain
    // above the control is shown.
    static bool Shown(CWnd& c) { return ::IsWindowVisible(c.m_hWnd) != FALSE; }
    static bool Enabled(CWnd& c) { return ::IsWindowEnabled(c.m_hWnd) != FALSE; }
    // The front faces of the bars of one colour, from a recording of the window's paint.
    static std::vector<RECT> Faces(CMemoryWnd* w, COLORREF colour, RecordingDC* keep = nullptr) {
        // A caller that also wants the texts of the same paint passes its own recorder in keep,
        // which is finished on return. A recorder serves one paint, since Finish closes its device
        // context.
        RecordingDC local;
        RecordingDC& rec = keep ? *keep : local;
        w->PaintContents(rec.dc());
        rec.Finish();
        std::vector<RECT> faces;
        // Other fills can share a bar's colour, so a face is also recognised by its place: it
        // starts 16 pixels below the top of GraphArea and is 20 pixels high. The results keep
        // drawing order, which lets tests take index 0 as the left bar.
        const int y0 = w->GraphArea.top + 16;
        for (const RECT& r : rec.FillsOf(colour))
            if (r.top == y0 && r.bottom == y0 + 20) faces.push_back(r);
        return faces;
    }
};

TEST_F(MemoryWindow, EachModeShowsItsControlsAndOnlyModesWithDataCanBeEntered) {
    struct Mode {
        UINT command;
        int16_t mode;
    };
    // Base/Upper comes last because the window opens in that mode. Placed first, its command would
    // be a press of the current mode, and the focus and selection checks would not test a real
    // change.
    const Mode modes[] = {{IDC_MEM_WINDOWS, MEMMODE_WINDOWS},
                          {IDC_MEM_EXTENDED, MEMMODE_EXTENDED},
                          {IDC_MEM_EXPANDED, MEMMODE_EXPANDED},
                          {IDC_MEM_BASE_UPPER, MEMMODE_BASE_UPPER}};
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(LoadSample(sample));
        CMemoryWnd* w = Open();
        EXPECT_EQ(Enabled(w->WindowsButton), CurrentWindowsBlocks.windowsInfo.Present());
        EXPECT_EQ(Enabled(w->ExtendedButton), BaseMemoryRecord.hasXms != 0);
        EXPECT_EQ(Enabled(w->ExpandedButton), BaseMemoryRecord.hasEms != 0);
        EXPECT_TRUE(Enabled(w->BaseUpperButton));
        // It opens in Base/Upper mode with the first block selected.
        EXPECT_EQ(w->Mode, MEMMODE_BASE_UPPER);
        if (CurrentLists.baseMemoryMap.count > 0) {
            EXPECT_EQ(w->BaseList.GetCurSel(), 0);
        }

        for (const Mode& m : modes) {
            SCOPED_TRACE(m.command);
            CWnd* button = w->GetDlgItem(m.command);
            // The command would reach the window even with the button disabled, so modes without
            // data are skipped here.
            if (!Enabled(*button)) continue;
            Command(w, m.command);
            EXPECT_EQ(w->Mode, m.mode);
            EXPECT_EQ(Shown(w->FreeText), m.mode == MEMMODE_WINDOWS);
            EXPECT_EQ(Shown(w->UsedText), m.mode == MEMMODE_WINDOWS);
            EXPECT_EQ(Shown(w->BaseList), m.mode == MEMMODE_BASE_UPPER);
            EXPECT_EQ(Shown(w->DetailText), m.mode == MEMMODE_BASE_UPPER);
            EXPECT_EQ(Shown(w->XmsList), m.mode == MEMMODE_EXTENDED);
            EXPECT_EQ(Shown(w->EmsList), m.mode == MEMMODE_EXPANDED);
            EXPECT_EQ(Shown(w->EmsMapText), m.mode == MEMMODE_EXPANDED);
            CListBox* list = m.mode == MEMMODE_BASE_UPPER ? &w->BaseList
                             : m.mode == MEMMODE_EXTENDED ? &w->XmsList
                             : m.mode == MEMMODE_EXPANDED ? &w->EmsList
                                                          : nullptr;
            if (list && list->GetCount() > 0) {
                EXPECT_EQ(list->GetCurSel(), 0);
                EXPECT_EQ(::GetFocus(), list->m_hWnd);
                // Pressing the current mode again changes nothing, not even the selection.
                const int last = list->GetCount() - 1;
                // This moves the list without running its handler, so the list shows the last line
                // while the stored selection still describes the first. A mode change that ran
                // again would put the index back to 0, which the check after the command would
                // catch.
                list->SetCurSel(last);
                MemorySelection before = m.mode == MEMMODE_BASE_UPPER ? w->BaseSelection
                                         : m.mode == MEMMODE_EXTENDED ? w->XmsSelection
                                                                      : w->EmsSelection;
                Command(w, m.command);
                EXPECT_EQ(list->GetCurSel(), last);
                MemorySelection after = m.mode == MEMMODE_BASE_UPPER ? w->BaseSelection
                                        : m.mode == MEMMODE_EXTENDED ? w->XmsSelection
                                                                     : w->EmsSelection;
                EXPECT_EQ(after.start, before.start);
                EXPECT_EQ(after.end, before.end);
            }
        }
        Close(w);
    }
}

TEST_F(MemoryWindow, ListLinesAndMappingLinesKeepTheirFormats) {
    CMemoryWnd* w = Open();
    const SystemLists& lists = CurrentLists;
    ASSERT_GT(lists.baseMemoryMap.count, 0);
    ASSERT_EQ(w->BaseList.GetCount(), lists.baseMemoryMap.count);
    for (int i = 0; i < lists.baseMemoryMap.count; ++i) {
        auto block = lists.baseMemoryMap[i];
        char expected[128];
        // The size is whole kilobytes by integer division, so a block of 1536 bytes is listed as
        // 1K.
        std::snprintf(expected, sizeof expected, "%ldK\t%s", long(block.sizeBytes / 1024),
                      block.owner);
        EXPECT_EQ(Item(w->BaseList, i), expected) << i;
    }
    EXPECT_EQ(w->XmsList.GetCount(), lists.xmsMap.count);
    EXPECT_EQ(w->EmsList.GetCount(), lists.emsMap.count);
    EXPECT_EQ(w->EmsListValid, 1);

    struct MapCase {
        int16_t segment, firstPage, pages;
        const char* line;
    };
    // A page is 16K, or 0x400 segments, so four pages from D000 end at D000 + 0x1000 - 1 = DFFF.
    // Mappings that start at page 0 carry the page frame mark and always show a range, even 0-0.
    // Others show a single number when they hold one page.
    const MapCase cases[] = {
        {int16_t(0xD000), 0, 4, "D000-DFFF\t64K\t0-3 (Page Frame)\r\n"},
        {int16_t(0xE000), 0, 1, "E000-E3FF\t16K\t0-0 (Page Frame)\r\n"},
        {int16_t(0xC800), 4, 1, "C800-CBFF\t16K\t4\r\n"},
        {0x4000, 5, 2, "4000-47FF\t32K\t5-6\r\n"},
        // The last segment is worked out in 16 bits.
        {int16_t(0xF000), 8, 8, "F000-0FFF\t128K\t8-15\r\n"},
    };
    for (const MapCase& c : cases) {
        char line[128];
        // For the F000 case, 8 pages add 0x2000, giving 0x11000 - 1 = 0x10FFF, of which 16 bits
        // keep 0FFF.
        memwnd::FormatEmsMapping(line, sizeof line, c.segment, c.firstPage, c.pages);
        EXPECT_STREQ(line, c.line);
    }
    std::string map = TextOf(w->EmsMapText);
    EXPECT_NE(map.find("(Page Frame)\r\n"), std::string::npos) << map;
    Close(w);

    // A system without EMS handles: one inert line.
    ASSERT_TRUE(LoadSample("AT386SX.TQD"));
    w = Open();
    // The message takes a line in the list box, so the item count cannot tell an empty system from
    // one with a single handle. EmsListValid makes that distinction, and selecting the line must
    // leave the range at -1.
    ASSERT_EQ(w->EmsList.GetCount(), 1);
    EXPECT_EQ(Item(w->EmsList, 0), "NO EMS Memory");
    EXPECT_EQ(w->EmsListValid, 0);
    EXPECT_EQ(TextOf(w->EmsMapText), "");
    Select(w, w->EmsList, 0);
    EXPECT_EQ(w->EmsSelection.start, -1);
    EXPECT_EQ(w->EmsSelection.end, -1);
    Close(w);
}

TEST_F(MemoryWindow, SelectionsGiveTheRangesOnTheBarAndTheBlocksDetails) {
    CMemoryWnd* w = Open();
    const SystemLists& lists = CurrentLists;
    // The total is kept in bytes and divided only at each boundary. Two blocks of 1536 bytes end
    // at 1K and 3K. Dividing each size first would give 1K and 2K, and the error would grow along
    // the bar.
    int32_t bytes = 0;
    bool sawDetails = false, sawNote = false;
    for (int n = 0; n < lists.baseMemoryMap.count; ++n) {
        SCOPED_TRACE(n);
        Select(w, w->BaseList, n);
        auto block = lists.baseMemoryMap[n];
        EXPECT_EQ(w->BaseSelection.start, bytes / 1024);
        bytes += block.sizeBytes;
        EXPECT_EQ(w->BaseSelection.end, bytes / 1024);
        std::string expected;
        // The expected text is one line for each detail, a blank line if there were any, then the
        // note. A noteOffset of 0 means that the block has no note.
        for (int j = block.firstDetail; j < block.firstDetail + block.detailCount; ++j) {
            auto d = lists.baseMemoryMapDetails[j];
            char line[160];
            std::snprintf(line, sizeof line, "%s\t%ld\t%s\r\n", d.label, long(d.value), d.text);
            expected += line;
        }
        if (block.detailCount > 0) {
            expected += "\r\n";
            sawDetails = true;
        }
        if (block.noteOffset > 0) {
            expected += lists.baseMemoryMapNotes.TextAt(block.noteOffset);
            sawNote = true;
        }
        EXPECT_EQ(TextOf(w->DetailText), expected);
    }
    // Without these two checks the loop would also pass on a sample whose blocks have neither
    // details nor notes.
    EXPECT_TRUE(sawDetails);
    EXPECT_TRUE(sawNote);

    Command(w, IDC_MEM_EXTENDED);
    int32_t k = 0;
    for (int n = 0; n < lists.xmsMap.count; ++n) {
        Select(w, w->XmsList, n);
        EXPECT_EQ(w->XmsSelection.start, k);
        k += lists.xmsMap[n].sizeK;
        EXPECT_EQ(w->XmsSelection.end, k);
    }
    Command(w, IDC_MEM_EXPANDED);
    k = 0;
    for (int n = 0; n < lists.emsMap.count; ++n) {
        Select(w, w->EmsList, n);
        EXPECT_EQ(w->EmsSelection.start, k);
        // Handles count pages while the bar is measured in kilobytes, so a handle of 4 pages
        // covers 64K.
        k += lists.emsMap[n].pageCount * 16;
        EXPECT_EQ(w->EmsSelection.end, k);
    }
    Close(w);
}

TEST_F(MemoryWindow, BaseAndUpperBarsSplitFiveToThreeAndTheLastBlockReachesTheBarsEnd) {
    // The expected numbers below use 640 as the scale of the base bar, so the test stops if the
    // sample has another base size.
    ASSERT_EQ(BaseMemoryRecord.baseK[0], 640);
    CMemoryWnd* w = Open();
    const int x0 = w->GraphArea.left + 10;
    // The 37 pixels cover the left margin of 10, the gap of 10 between the two bars and 17 at the
    // right.
    const int W = w->GraphArea.right - w->GraphArea.left - 37;
    // Five to three is 640K to 384K. Each part is truncated separately, so the two can add up to a
    // pixel less than W: 101 pixels give 63 and 37.
    const int Wb = int(W * 0.625), Wu = int(W * 0.375);
    std::vector<RECT> blue = Faces(w, kBlue);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].left, x0);
    EXPECT_EQ(blue[0].right - blue[0].left, Wb);
    EXPECT_EQ(blue[1].left, x0 + Wb + 10);
    EXPECT_EQ(blue[1].right - blue[1].left, Wu);

    // Each base block's highlight: x and width by truncation, the last one reaching the end.
    const SystemLists& lists = CurrentLists;
    // Block ends rise along the list, so the last one that passes the test is the block that
    // closes base memory. The later check that it ends at exactly 640 rejects a sample where a
    // block crosses the boundary.
    int lastBase = -1;
    for (int n = 0; n < lists.baseMemoryMap.count; ++n) {
        Select(w, w->BaseList, n);
        if (w->BaseSelection.end <= 640) lastBase = n;
    }
    ASSERT_GT(lastBase, 0);
    Select(w, w->BaseList, lastBase);
    ASSERT_EQ(w->BaseSelection.end, 640);
    std::vector<RECT> green = Faces(w, kGreen);
    ASSERT_EQ(green.size(), 1u);
    const int S = w->BaseSelection.start;
    const int x = x0 + int(Wb * (S / 640.0));
    const int width = int(Wb * ((640.0 - S) / 640.0));
    EXPECT_EQ(green[0].left, x);
    EXPECT_EQ(green[0].right, x0 + Wb);
    // Truncating x and width separately can leave the highlight one pixel short of the bar's end.
    // In that case the width grows by one, otherwise it stays as computed.
    EXPECT_EQ(green[0].right - green[0].left, x + width + 1 == x0 + Wb ? width + 1 : width);

    // The first block: no rule applies.
    Select(w, w->BaseList, 0);
    green = Faces(w, kGreen);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].left, x0);
    EXPECT_EQ(green[0].right - green[0].left, int(Wb * (w->BaseSelection.end / 640.0)));
    Close(w);
}

TEST_F(MemoryWindow, TheHighlightRuleAndItsLimits) {
    struct Case {
        int barX, barWidth;
        double offset, length, scale;
        int x, width;
    };
    // In the second case x is 20 + int(66.7) = 86 and the width int(33.3) = 33. That ends at 119
    // while the bar ends at 120, so the width becomes 34. In the third, 10 + 5 = 15 is two short
    // of 17 and nothing is added.
    const Case cases[] = {
        {20, 300, 0, 100, 300, 20, 100},
        // One pixel short of the end by truncation: the width grows by one.
        {20, 100, 2, 1, 3, 86, 34},
        // Two short: left as it is.
        {10, 7, 0, 5, 7, 10, 5},
        {10, 7, 0, 7, 7, 10, 7},
    };
    for (const Case& c : cases) {
        int x, width;
        memwnd::HighlightSpan(c.barX, c.barWidth, c.offset, c.length, c.scale, &x, &width);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(width, c.width);
    }

    CMemoryWnd* w = Open();
    Command(w, IDC_MEM_EXTENDED);
    // A block starting in the gap above the base size, and one beyond the total: no highlight.
    BaseMemoryRecord.baseK[0] = 512;
    w->BaseSelection = {600, 620};
    // Mode is written directly, so the controls stay those of Extended mode. That does not matter
    // here, because Faces looks at the painted picture alone.
    w->Mode = MEMMODE_BASE_UPPER;
    EXPECT_TRUE(Faces(w, kGreen).empty());
    w->Mode = MEMMODE_EXTENDED;
    w->XmsSelection = {0, XmsMapInfoRecord.totalK + 1};
    EXPECT_TRUE(Faces(w, kGreen).empty());
    // A block ending exactly at the total is still drawn and fills the whole bar, so the limit
    // itself is included.
    w->XmsSelection = {0, XmsMapInfoRecord.totalK};
    std::vector<RECT> green = Faces(w, kGreen);
    ASSERT_EQ(green.size(), 1u);
    const int x0 = w->GraphArea.left + 10, W = w->GraphArea.right - w->GraphArea.left - 37;
    EXPECT_EQ(green[0].left, x0);
    EXPECT_EQ(green[0].right, x0 + W);
    // A zero total gives the bar no scale.
    XmsMapInfoRecord.totalK = 0;
    w->XmsSelection = {0, 0};
    EXPECT_TRUE(Faces(w, kGreen).empty());
    Close(w);
}

TEST_F(MemoryWindow, WindowsModeScalesPhysicalMemoryAndTheSwapFile) {
    ASSERT_TRUE(CurrentWindowsBlocks.windowsInfo.Present());
    // The pointer leads into the loaded block itself, so the changes made below, also while the
    // window is open, show at the next paint.
    auto* info =
        reinterpret_cast<sysrec::WindowsInfoRecord*>(CurrentWindowsBlocks.windowsInfo.data);
    // Base and extended memory add up to 7808K, and the window shows this as 8192K, or 8.0M. With
    // the 4096K swap file the whole scale is 12288K, of which physical memory takes two thirds.
    BaseMemoryRecord.baseK[0] = 640;
    BaseMemoryRecord.extendedK[0] = 7168;
    info->swapFileK = 4096;
    info->swapFileType = 1;
    CMemoryWnd* w = Open();
    Command(w, IDC_MEM_WINDOWS);
    ASSERT_EQ(w->Mode, MEMMODE_WINDOWS);
    const int x0 = w->GraphArea.left + 10, y0 = w->GraphArea.top + 16;
    // The margin is 6 pixels more than in Base/Upper mode because the gap between these two bars
    // is 16 pixels instead of 10.
    const int W = w->GraphArea.right - w->GraphArea.left - 43;
    const double r = 8192.0 / 12288.0;
    const int Wp = int(W * r), Ws = int(W * (1 - r));
    EXPECT_EQ(Wp, W * 2 / 3);

    RecordingDC rec;
    std::vector<RECT> blue = Faces(w, kBlue, &rec);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].left, x0);
    EXPECT_EQ(blue[0].right - blue[0].left, Wp);
    EXPECT_EQ(blue[1].left, x0 + Wp + 16);
    EXPECT_EQ(blue[1].right - blue[1].left, Ws);
    const RecordedText* physical = rec.Text("8.0M");
    ASSERT_NE(physical, nullptr);
    EXPECT_EQ(physical->x, x0 + Wp - 30);
    EXPECT_EQ(physical->y, y0 + 22);
    const RecordedText* swap = rec.Text("4.0M");
    ASSERT_NE(swap, nullptr);
    // The label is placed from the full width W, so the pixel that truncating Wp and Ws may lose
    // does not move it.
    EXPECT_EQ(swap->x, x0 + W - 5);
    EXPECT_TRUE(rec.HasText("Permanent"));
    EXPECT_TRUE(rec.HasText("4096K"));
    EXPECT_TRUE(rec.HasText("Swap"));

    // Without a swap file the physical bar takes the whole width and the swap labels go.
    info->swapFileK = 0;
    info->swapFileType = 0;
    RecordingDC none;
    // The type and size lines stay, now reading None and 0K, while the second bar and its Swap
    // label are gone.
    blue = Faces(w, kBlue, &none);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].right - blue[0].left, W);
    EXPECT_FALSE(none.HasText("Swap"));
    EXPECT_TRUE(none.HasText("0K"));
    EXPECT_TRUE(none.HasText("None"));
    // An unknown type code names nothing.
    info->swapFileType = 7;
    RecordingDC odd;
    // The faces are ignored here. The call is made for the texts it leaves in the recorder.
    Faces(w, kBlue, &odd);
    for (const char* name : {"None", "Permanent", "Temporary"})
        EXPECT_FALSE(odd.HasText(name)) << name;
    Close(w);
}

TEST_F(MemoryWindow, HeapTextsHoldTheirLinesWithinTheBlock) {
    const WindowsBlocks& blocks = CurrentWindowsBlocks;
    ASSERT_GT(blocks.freeListCount, 0);
    ASSERT_GT(blocks.lockedListCount, 0);
    CMemoryWnd* w = Open();
    Command(w, IDC_MEM_WINDOWS);
    std::string free = TextOf(w->FreeText), used = TextOf(w->UsedText);
    const char* first = reinterpret_cast<const char*>(blocks.freeList.data);
    // Calling rfind with position 0 can match only at the start, so this asks whether the text
    // begins with the first stored line. The block holds lines ended by a zero byte, and the
    // control shows them ended by a carriage return and line feed.
    EXPECT_EQ(free.rfind(std::string(first) + "\r\n", 0), 0u) << free;
    const char* firstUsed = reinterpret_cast<const char*>(blocks.lockedList.data);
    EXPECT_EQ(used.rfind(std::string(firstUsed) + "\r\n", 0), 0u) << used;
    Close(w);
}

TEST_F(MemoryWindow, ScreensOfEachMode) {
    CMemoryWnd* w = Open();
    Screenshot("memory_base_upper");
    Command(w, IDC_MEM_WINDOWS);
    Screenshot("memory_windows");
    Command(w, IDC_MEM_EXTENDED);
    Screenshot("memory_extended");
    Command(w, IDC_MEM_EXPANDED);
    Screenshot("memory_expanded");
    Close(w);
}

// A file whose memory map points outside itself: detail indexes and a note offset beyond the
// sections (which are missing), a heap count far above the lines held.
class HostileMemoryWindow : public MemoryWindow {
protected:
    // The test writes and loads its own file, so no sample is named.
    const char* Sample() const override { return nullptr; }
};

TEST_F(HostileMemoryWindow, OutOfRangeIndexesAndMissingSectionsShowNothingAndNeverFault) {
    const char* path = "C:\\TQORVANE\\DATA\\HOSTILE.TQD";
    SystemData* sys = new SystemData();
    // This refers into the object behind sys and must not be used after the delete below.
    sysrec::BaseMemoryRecord& mem = sys->record.BaseMemoryRecord;
    mem.baseK[0] = 640;
    mem.extendedK[0] = 3072;
    mem.hasXms = mem.hasEms = 1;
    sys->record.XmsMapInfoRecord.totalK = 1024;
    sys->record.EmsMapInfoRecord.totalK = 512;
    tqtest::DataFileBuilder file(path);
    file.Records(*sys);
    delete sys;
    std::vector<sysrec::MemoryBlockEntry> blocks(3);
    std::memset(blocks.data(), 0, blocks.size() * sizeof blocks[0]);
    for (auto& b : blocks) {
        // The first two sizes give 409600 bytes, and adding the INT32_MAX of the third block goes
        // beyond 32 bits. The detail range, 32000 + 30000 = 62000, likewise exceeds a signed
        // 16-bit number.
        b.sizeBytes = 200 * 1024;
        tqtest::SetText(b.owner, "DOS");
        b.detailCount = 30000;
        b.firstDetail = 32000;
        b.noteOffset = 32000;
    }
    blocks[1].firstDetail = -5;
    blocks[2].sizeBytes = INT32_MAX;
    file.List(SECTION_BASE_MEMORY_MAP, blocks);
    std::vector<sysrec::XmsHandleEntry> xms(1);
    std::memset(xms.data(), 0, sizeof xms[0]);
    xms[0].sizeK = INT32_MAX;
    file.List(SECTION_XMS_MAP, xms);
    std::vector<sysrec::EmsHandleEntry> ems(1);
    std::memset(ems.data(), 0, sizeof ems[0]);
    ems[0].pageCount = 32767;
    file.List(SECTION_EMS_MAP, ems);
    sysrec::WindowsInfoRecord info;
    std::memset(&info, 0, sizeof info);
    info.swapFileK = -5;
    info.swapFileType = -1;
    file.Record_(SECTION_WINDOWS_MISC, info);
    // A count of 65535 lines over a block that holds two.
    std::vector<uint8_t> heap = {0xFF, 0xFF, 'a', '\t', '1', 0, 'b', 0};
    file.Add(SECTION_WIN_FREE_BLOCKS, heap);
    file.Add(SECTION_WIN_LOCKED_BLOCKS, heap);
    ASSERT_TRUE(file.Ok());
    ASSERT_TRUE(LoadSample("HOSTILE.TQD"));
    ASSERT_EQ(CurrentLists.baseMemoryMap.count, 3);
    // The details section was never added to the file, so every index into it is out of range and
    // the detail text must come out empty.
    ASSERT_FALSE(CurrentLists.baseMemoryMapDetails.Present());

    CMemoryWnd* w = Open();
    for (int n = 0; n < 3; ++n) {
        Select(w, w->BaseList, n);
        EXPECT_EQ(TextOf(w->DetailText), "") << n;
        Idle();
    }
    for (UINT mode : {IDC_MEM_WINDOWS, IDC_MEM_EXTENDED, IDC_MEM_EXPANDED, IDC_MEM_BASE_UPPER}) {
        Command(w, mode);
        Idle();
        // Nothing is read from this recording: the step passes if painting returns. The recorder's
        // destructor closes the unfinished metafile.
        RecordingDC rec;
        w->PaintContents(rec.dc());
    }
    // Figures far outside what a machine has: the pictures still draw.
    for (int32_t base : {0, -100, 1024, 5000, INT32_MAX}) {
        SCOPED_TRACE(base);
        BaseMemoryRecord.baseK[0] = base;
        BaseMemoryRecord.extendedK[0] = INT32_MAX;
        w->BaseSelection = {700, INT32_MAX};
        w->XmsSelection = {0, 1024};
        for (int16_t mode : {MEMMODE_WINDOWS, MEMMODE_BASE_UPPER, MEMMODE_EXTENDED}) {
            w->Mode = mode;
            RecordingDC rec;
            w->PaintContents(rec.dc());
            rec.Finish();
            EXPECT_FALSE(rec.fills.empty());
        }
    }
    // The loop changed Mode without its command, so the controls are still those of Base/Upper.
    // Mode is put back in step with them before the next command.
    w->Mode = MEMMODE_BASE_UPPER;
    Command(w, IDC_MEM_WINDOWS);
    EXPECT_EQ(TextOf(w->FreeText), "a\t1\r\nb\r\n");
    Command(w, IDC_MEM_BASE_UPPER);

    Close(w);

    // The record is loaded again, with fewer blocks, while a window filled from a bigger one
    // stays open (as the Differences windows do for a moment).
    ASSERT_TRUE(LoadSample("DESK486.TQD"));
    w = Open();
    const int items = w->BaseList.GetCount();
    ASSERT_GT(items, 3);
    ASSERT_TRUE(LoadSample("HOSTILE.TQD"));
    // The list box still holds the lines of the larger sample, so its last index lies beyond the
    // three blocks now loaded. The handler must check the index against the current data and
    // answer with no selection.
    Select(w, w->BaseList, items - 1);
    EXPECT_EQ(TextOf(w->DetailText), "");
    EXPECT_EQ(w->BaseSelection.start, -1);
    Command(w, IDC_MEM_EXTENDED);
    Select(w, w->XmsList, w->XmsList.GetCount() - 1);
    Command(w, IDC_MEM_EXPANDED);
    Select(w, w->EmsList, w->EmsList.GetCount() - 1);
    Idle();
    Close(w);
}

} // namespace

namespace {

TEST_F(MemoryWindow, TheArrowKeysMoveTheSelectionAndItsDetails) {
    CMemoryWnd* w = new CMemoryWnd("Memory", MainFrame());
    Idle();
    ASSERT_EQ(::GetFocus(), w->BaseList.m_hWnd);
    const int32_t firstEnd = w->BaseSelection.end;
    // Select is not used here, so the stored selection can change only if the list's own
    // notification reaches the handler. The second block starts where the first one ended.
    Key("down");
    EXPECT_EQ(w->BaseList.GetCurSel(), 1);
    EXPECT_EQ(w->BaseSelection.start, firstEnd);
    w->DestroyWindow();
    Idle();
}

} // namespace

namespace {

TEST_F(MemoryWindow, WithoutTheMappingBlockTheHeapTextsAreStillFilled) {
    // The first 32000-byte block asked for is the mapping text's.
    int asked = 0;
    // The size is tested first, so asked counts requests for 32000 bytes and no others, and the
    // first of them fails. The hook holds a reference to the local counter and is removed as soon
    // as the constructor returns.
    tq::SetAllocationFailureHook([&](uint32_t size) { return size == 32000 && ++asked == 1; });
    CMemoryWnd* w = new CMemoryWnd("Memory", MainFrame());
    tq::SetAllocationFailureHook(nullptr);
    Idle();
    // The second request is the block that serves both heap texts.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w->EmsListValid, 1);
    char text[256] = "";
    ::GetWindowText(w->EmsMapText.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "");
    EXPECT_GT(::GetWindowTextLength(w->FreeText.m_hWnd), 0);
    EXPECT_GT(::GetWindowTextLength(w->UsedText.m_hWnd), 0);
    w->DestroyWindow();
    Idle();

    // With no such block at all the window still opens, its texts empty.
    tq::SetAllocationFailureHook([](uint32_t size) { return size == 32000; });
    w = new CMemoryWnd("Memory", MainFrame());
    tq::SetAllocationFailureHook(nullptr);
    Idle();
    ASSERT_TRUE(::IsWindow(w->m_hWnd));
    EXPECT_EQ(::GetWindowTextLength(w->FreeText.m_hWnd), 0);
    EXPECT_EQ(::GetWindowTextLength(w->UsedText.m_hWnd), 0);
    w->DestroyWindow();
    Idle();
}

} // namespace
