// The table windows and the one-page summaries: each opens with its page kind in the pane below
// its band, its captions where the table puts them, and its one page file gone after closing.
#include "page_window_test.h"

#include "infowindows/simplewn.h"
#include "infowindows/table_wnds.h"
#include "data_file_builder.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"
#include "sysdata/system_record.h"
#include "tq/gdi.h"
#include "tq/host.h"

#include "resource.h"

#include "crt/stdio.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A caption's text and its place in the window's client area. The defaulted comparison is what
// lets EXPECT_EQ compare whole vectors of captions.
struct Caption {
    int x, y;
    std::string text;
    bool operator==(const Caption&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Caption's namespace; a
// failed comparison then prints text and place instead of raw bytes.
void PrintTo(const Caption& c, std::ostream* os) {
    *os << "\"" << c.text << "\" (" << c.x << ", " << c.y << ")";
}

// What one window must look like: band is the height in pixels above the pane, and captions stand
// in the order the window stores them, since the vectors are compared element by element. Hard
// Drive Table therefore lists its lower row (y 20) before most of its upper row (y 4).
struct TableWindowCase {
    const char* title;
    const char* screenshot;
    UINT command;
    int slot;
    int kind;
    int band;
    std::vector<Caption> captions;
};

// The main frame's flag that enables a command for the loaded file; null: always enabled.
const int16_t* EnableFlag(UINT command) {
    // The address is returned, not the value, so the caller reads the flag as it stands for the
    // sample loaded at that moment.
    switch (command) {
    case ID_CONFIG_IRQ_ANALYSIS:
        return &IrqAnalysisEnabled;
    case ID_CONFIG_HARD_DRIVE_TABLE:
        return &HardDriveTableEnabled;
    case ID_CONFIG_NETWORK_INFO:
        return &NetworkInfoEnabled;
    case ID_WINOS_WINDOWS_SUMMARY:
        return &WindowsSummaryEnabled;
    case ID_WINOS_OS2_SUMMARY:
        return &Os2SummaryEnabled;
    default:
        return nullptr;
    }
}

// The order of the rows matters: the sideways scrolling test takes Device Drivers by its index, 4.
// A row inserted before it would make that test compare the wrong captions.
const std::vector<TableWindowCase>& Cases() {
    static const std::vector<TableWindowCase> cases = {
        {"IRQ Analysis",
         "irq_analysis",
         ID_CONFIG_IRQ_ANALYSIS,
         SLOT_IRQ_ANALYSIS,
         PAGE_IRQ_ANALYSIS,
         36,
         {{10, 13, "IRQ"},
          {58, 13, "Standard"},
          {154, 13, "Status"},
          {250, 13, "Actual Hardware"},
          {394, 13, "Software"}}},
        {"TSR Listing",
         "tsr_listing",
         ID_WINOS_TSR_LISTING,
         SLOT_TSR_LISTING,
         PAGE_TSR_LISTING,
         36,
         {{10, 13, "Memory Location"}, {210, 13, "Size"}, {370, 13, "Description"}}},
        {"Interrupt Vectors",
         "interrupt_vectors",
         ID_CONFIG_INTERRUPT_VECTORS,
         SLOT_INTERRUPT_VECTORS,
         PAGE_INTERRUPT_VECTORS,
         30,
         {{10, 13, "Int"},
          {50, 13, "Usual Function"},
          {266, 13, "Address"},
          {362, 13, "Points To"}}},
        {"I/O Address Map",
         "io_address_map",
         ID_CONFIG_IO_ADDRESS_MAP,
         SLOT_IO_ADDRESS_MAP,
         PAGE_IO_ADDRESS_MAP,
         36,
         {{18, 13, "Start"}, {74, 13, "End"}, {130, 13, "Size"}, {210, 13, "Used By"}}},
        {"Device Drivers",
         "device_drivers",
         ID_WINOS_DEVICE_DRIVERS,
         SLOT_DEVICE_DRIVERS,
         PAGE_DEVICE_DRIVERS,
         36,
         {{12, 20, "Seg:Off"},
          {108, 20, "Attr"},
          {156, 20, "Size"},
          {220, 20, "Name"},
          {316, 20, "Description/Characteristics"}}},
        {"BIOS Data",
         "bios_data",
         ID_CONFIG_BIOS_DATA,
         SLOT_BIOS_DATA,
         PAGE_BIOS_DATA,
         36,
         {{10, 13, "Address"}, {98, 13, "Description"}, {314, 13, "Value"}}},
        {"Hard Drive Table",
         "hard_drive_table",
         ID_CONFIG_HARD_DRIVE_TABLE,
         SLOT_HARD_DRIVE_TABLE,
         PAGE_HARD_DRIVE_TABLE,
         36,
         {{10, 20, "Type"},
          {50, 20, "Size"},
          {106, 20, "Physical Descriptions"},
          {322, 20, "PreComp"},
          {386, 20, "Zone"},
          {426, 20, "Rate"},
          {466, 20, "Byte"},
          {322, 4, "Write"},
          {386, 4, "Park"},
          {426, 4, "Step"},
          {466, 4, "Ctrl"}}},
        {"Drive List",
         "drive_list",
         ID_CONFIG_DRIVE_LIST,
         SLOT_DRIVE_LIST,
         PAGE_DRIVE_LIST,
         36,
         {{10, 4, "DOS"},
          {10, 20, "Name"},
          {66, 20, "Type"},
          {186, 20, "Size"},
          {266, 20, "Free (% Free)"},
          {394, 20, "Location"}}},
        {"Environment Variables",
         "environment_variables",
         ID_WINOS_ENVIRONMENT_VARIABLES,
         SLOT_ENVIRONMENT,
         PAGE_ENVIRONMENT,
         16,
         {}},
        {"Windows Summary",
         "windows_summary",
         ID_WINOS_WINDOWS_SUMMARY,
         SLOT_WINDOWS_SUMMARY,
         PAGE_WINDOWS_SUMMARY,
         16,
         {}},
        {"DOS Summary",
         "dos_summary",
         ID_WINOS_DOS_SUMMARY,
         SLOT_DOS_SUMMARY,
         PAGE_DOS_SUMMARY,
         16,
         {}},
        {"OS/2 Summary",
         "os2_summary",
         ID_WINOS_OS2_SUMMARY,
         SLOT_OS2_SUMMARY,
         PAGE_OS2_SUMMARY,
         16,
         {}},
        {"Network Info",
         "network_info",
         ID_CONFIG_NETWORK_INFO,
         SLOT_NETWORK_INFO,
         PAGE_NETWORK_INFO,
         16,
         {}},
    };
    return cases;
}

// The band as the window painted it, pixel for pixel, against the captions drawn by hand at
// their places on the window's background (the default font, transparent).
void ExpectBandShowsCaptions(HWND hwnd, int band, const std::vector<Caption>& captions) {
    RECT client;
    ::GetClientRect(hwnd, &client);
    // A client rectangle starts at 0,0, so its right edge is the width.
    const int w = client.right;
    HDC expected = TqCreateSurfaceDC(w, band);
    RECT all = {0, 0, w, band};
    ::FillRect(expected, &all, (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
    ::SetBkMode(expected, TRANSPARENT);
    // Drawn with the same stock background and transparent text the band is expected to have; a
    // caption that is missing, moved or in another font shows up as differing pixels.
    for (const Caption& c : captions)
        ::TextOut(expected, c.x, c.y, c.text.c_str(), int(c.text.size()));
    HDC screen = ::GetDC(hwnd);
    // Differences are counted and checked once, so a wrong band gives one failure with a number
    // and not one for each pixel.
    int differing = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < w; ++x)
            if (::GetPixel(screen, x, y) != ::GetPixel(expected, x, y)) ++differing;
    ::ReleaseDC(hwnd, screen);
    ::DeleteDC(expected);
    EXPECT_EQ(differing, 0);
}

} // namespace

class TableWindows : public PageWindowTest {
protected:
    // The bytes of a fresh rendering of the page kind, to compare with the file a window holds.
    // The file is written to the root of C: and removed again, so it does not stay behind among
    // the files a test leaves.
    std::string Rendered(int kind) {
        const char* path = "C:\\EXPECTED.WMF";
        uint32_t extent = 0;
        RenderPageToMetafile(kind, path, &extent);
        std::string bytes = Machine().ReadDosFile(path);
        crt::remove(path);
        return bytes;
    }
};

TEST_F(TableWindows, EachOpensWithItsPageBelowItsCaptionsAndLeavesNoFile) {
    // What the system makes once and keeps (colour brushes, realised fonts) comes with the first
    // showing of a page; one round first, so that what a window leaves behind can be counted.
    for (const TableWindowCase& c : Cases())
        if (CWnd* w = Command(c.command, c.slot)) w->DestroyWindow();
    // Lets the closing of the last window settle before the first count is taken.
    Idle();
    // Titles that have been opened so far. It limits the screenshots to one for each window and is
    // checked against the number of cases at the end.
    std::set<std::string> shot;
    for (const char* sample : kSamples) {
        ASSERT_TRUE(LoadSample(sample));
        for (const TableWindowCase& c : Cases()) {
            SCOPED_TRACE(std::string(sample) + " " + c.title);
            // Counted anew for each window, so that a leak is reported under the sample and title
            // that caused it.
            const ProgramResources before = CountResources();
            ASSERT_EQ(before.pageFiles, 0);
            // The command is sent even where the item is greyed, so that its refusal is tested
            // too; the slot is then null, and the cast keeps it null.
            auto* w = static_cast<CSimpleWnd*>(Command(c.command, c.slot));
            // A command the loaded file leaves greyed opens nothing.
            if (const int16_t* enabled = EnableFlag(c.command); enabled && !*enabled) {
                EXPECT_EQ(w, nullptr);
                EXPECT_TRUE(PageFiles().empty());
                continue;
            }
            ASSERT_TRUE(w && ::IsWindow(w->m_hWnd));
            HWND hwnd = w->m_hWnd;
            // Exactly one item is expected, because each window is closed before the next one
            // opens.
            EXPECT_EQ(WindowMenuItems(), std::vector<std::string>{c.title});

            char title[128] = "";
            ::GetWindowText(hwnd, title, sizeof title);
            EXPECT_STREQ(title, c.title);
            EXPECT_EQ(w->CaptionBandHeight, c.band);
            std::vector<Caption> captions;
            // A position is packed into one value with x in the low word and y in the high word:
            // the caption at 10, 13 is 0x000D000A.
            for (int i = 0; i < w->CaptionTexts.GetSize(); ++i)
                captions.push_back({LOWORD(w->CaptionPositions[i]), HIWORD(w->CaptionPositions[i]),
                                    std::string(w->CaptionTexts[i])});
            EXPECT_EQ(captions, c.captions);

            // The pane is inset by 10 pixels at the left and right, starts right below the band
            // and leaves 44 pixels at the bottom. In a client area of 500 by 300 with a band of 36
            // it runs from 10 to 490 across and from 36 to 256 down.
            RECT client, pane = RectInParent(w->Pane.m_hWnd);
            ::GetClientRect(hwnd, &client);
            EXPECT_EQ(pane.top, c.band);
            EXPECT_EQ(pane.left, 10);
            EXPECT_EQ(pane.right, client.right - 10);
            EXPECT_EQ(pane.bottom, client.bottom - 44);
            ExpectBandShowsCaptions(hwnd, c.band, c.captions);

            // One page file, holding the page of the window's kind.
            std::vector<std::string> files = PageFileNames();
            // An ASSERT, because files[0] is read next and an empty vector would be indexed out of
            // range.
            ASSERT_EQ(files.size(), 1u);
            EXPECT_EQ(files[0], FileNameOf(w->Pane.MetafilePath));
            // Equal bytes show that the window rendered the kind named in its row, which the title
            // and captions alone would not prove.
            EXPECT_EQ(Machine().ReadDosFile(std::string(w->Pane.MetafilePath)), Rendered(c.kind));
            // DESK486's window, or the first sample's that has the page (OS/2 Summary).
            if (shot.insert(c.title).second) Screenshot(c.screenshot);

            ::SendMessage(hwnd, WM_CLOSE, 0, 0);
            EXPECT_FALSE(::IsWindow(hwnd));
            EXPECT_EQ(ChildWindowSlots[c.slot], nullptr);
            EXPECT_TRUE(WindowMenuItems().empty());
            // Compares with the count taken before opening. Without the warm-up round, objects
            // kept from a first showing would make the two differ.
            EXPECT_EQ(CountResources(), before);
        }
    }
    // Without this check a window greyed on every sample would pass by being skipped each time.
    EXPECT_EQ(shot.size(), Cases().size()); // each opened on some sample
}

TEST_F(TableWindows, CaptionsStayWhileTheTableScrollsSideways) {
    ASSERT_TRUE(LoadSample("DESK486.TQD"));
    auto* w = static_cast<CSimpleWnd*>(Command(ID_WINOS_DEVICE_DRIVERS, SLOT_DEVICE_DRIVERS));
    ASSERT_TRUE(w);
    HWND hwnd = w->m_hWnd;
    // Narrow the window so the page is wider than the pane, then scroll the pane to the right.
    ::MoveWindow(hwnd, 40, 110, 420, 340, TRUE);
    tq::host::RunUntilIdle();
    int low = 0, high = 0;
    ::GetScrollRange(w->Pane.m_hWnd, SB_HORZ, &low, &high);
    // The page must really be wider than the pane; with a range of 0 the scroll below could not
    // move anything and the test would prove nothing.
    ASSERT_GT(high, 0);
    ::SendMessage(w->Pane.m_hWnd, WM_HSCROLL, SB_PAGEDOWN, 0);
    tq::host::RunUntilIdle();
    // Shows that the pane did scroll, so the unchanged band below means something.
    EXPECT_GT(w->Pane.ScrollX, 0);
    // Row 4 is Device Drivers, and 36 is its band height. The captions are expected at their
    // unscrolled places.
    ExpectBandShowsCaptions(hwnd, 36, Cases()[4].captions);
    ::SendMessage(hwnd, WM_CLOSE, 0, 0);
}

TEST_F(TableWindows, AnEmptyPageShowsAnEmptyPaneThatDoesNotScroll) {
    // A system of defaults only: its TSR list is empty, so the page has no height.
    SystemData fresh;
    // The file lies in the root of C:, so it is loaded with LoadDataFile directly; LoadSample
    // would put the samples' directory in front of the name.
    tqtest::DataFileBuilder builder("C:\\EMPTY.TQD");
    builder.Records(fresh);
    ASSERT_TRUE(builder.Ok());
    ASSERT_TRUE(LoadDataFile(builder.Path(), Frame(), FALSE));

    auto* w = static_cast<CSimpleWnd*>(Command(ID_WINOS_TSR_LISTING, SLOT_TSR_LISTING));
    ASSERT_TRUE(w);
    HWND hwnd = w->m_hWnd;
    EXPECT_EQ(w->Pane.ExtentY, 0);
    for (int bar : {SB_HORZ, SB_VERT}) {
        // Starting from -1 makes sure that the zeros come from GetScrollRange and not from the
        // initial values.
        int low = -1, high = -1;
        ::GetScrollRange(w->Pane.m_hWnd, bar, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 0);
    }
    // The vertical codes serve both bars, since Windows gives SB_LINERIGHT, SB_PAGERIGHT and
    // SB_RIGHT the same values. SB_BOTTOM asks for the far end, the largest move there is.
    for (UINT code : {SB_LINEDOWN, SB_PAGEDOWN, SB_BOTTOM}) {
        ::SendMessage(w->Pane.m_hWnd, WM_VSCROLL, code, 0);
        ::SendMessage(w->Pane.m_hWnd, WM_HSCROLL, code, 0);
    }
    EXPECT_EQ(w->Pane.ScrollX, 0);
    EXPECT_EQ(w->Pane.ScrollY, 0);
    ::SendMessage(hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(TableWindows, CloseAllTakesEveryPageFileWithItsWindow) {
    // Taken without a warm-up round, which is why only page files and windows are compared at the
    // end: brushes and fonts kept from a first showing may still be there.
    const ProgramResources before = CountResources();
    ASSERT_TRUE(Command(ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL));
    ASSERT_TRUE(Command(ID_WINOS_DEVICE_CAPABILITIES, SLOT_DEVICE_CAPABILITIES));
    ASSERT_TRUE(Command(ID_CONFIG_INTERRUPT_VECTORS, SLOT_INTERRUPT_VECTORS));
    ASSERT_TRUE(Command(ID_WINOS_DOS_SUMMARY, SLOT_DOS_SUMMARY));
    // The items are expected in the order of opening. The outer parentheses keep the commas of the
    // braced list from splitting the macro's arguments.
    EXPECT_EQ(WindowMenuItems(), (std::vector<std::string>{"Hardware Detail", "Device Capabilities",
                                                           "Interrupt Vectors", "DOS Summary"}));
    // Hardware Detail makes 11 files, Device Capabilities one for each device record, and the last
    // two windows one each. With 3 device records that is 11 + 3 + 2 = 16.
    EXPECT_EQ(PageFiles().size(), size_t(11 + CurrentWindowsBlocks.deviceCapsCount + 2));

    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, ID_WINDOW_CLOSE_ALL, 0);
    // Lets the closing settle before the menu, files and windows are counted.
    Idle();
    EXPECT_TRUE(WindowMenuItems().empty());
    EXPECT_EQ(CountResources().pageFiles, 0);
    EXPECT_EQ(CountResources().windows, before.windows);
}
