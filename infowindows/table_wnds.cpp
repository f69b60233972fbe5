/*
 * Drives eight table windows with one class, CTableWnd; they differ only in a constant layout of
 * page kind, band height and captions. The constructor just creates the window. ShowContents,
 * which makes the page file and passes it to the pane, and AddCaptions, which queues the column
 * headings, are separate calls that need the window to exist.
 */
#include "infowindows/table_wnds.h"

#include "infowindows/info_window_class.h"
#include "infowindows/page_files.h"

#include "render/page_kinds.h"

namespace {

// N is deduced from the array, so a caption added to a table is counted without further change.
// The layout refers to the array instead of copying it, which is why the tables have static
// storage.
template <size_t N>
constexpr TableWindowLayout MakeLayout(int kind, int band, const TableCaption (&captions)[N]) {
    return {kind, band, captions, int(N)};
}

// Each entry is x, y and text. The x steps in these tables are multiples of 8, the column width of
// the page extent: here 48, 96, 96 and 144 pixels, or 6, 12, 12 and 18 columns. Captions and page
// columns have to be changed together.
const TableCaption kIrqCaptions[] = {
    {10, 13, "IRQ"},       {58, 13, "Standard"}, {154, 13, "Status"}, {250, 13, "Actual Hardware"},
    {394, 13, "Software"},
};
const TableCaption kTsrCaptions[] = {
    {10, 13, "Memory Location"},
    {210, 13, "Size"},
    {370, 13, "Description"},
};
const TableCaption kIntVectorCaptions[] = {
    {10, 13, "Int"},
    {50, 13, "Usual Function"},
    {266, 13, "Address"},
    {362, 13, "Points To"},
};
const TableCaption kIoMapCaptions[] = {
    {18, 13, "Start"},
    {74, 13, "End"},
    {130, 13, "Size"},
    {210, 13, "Used By"},
};
const TableCaption kDeviceDriversCaptions[] = {
    {12, 20, "Seg:Off"},
    {108, 20, "Attr"},
    {156, 20, "Size"},
    {220, 20, "Name"},
    {316, 20, "Description/Characteristics"},
};
const TableCaption kBiosDataCaptions[] = {
    {10, 13, "Address"},
    {98, 13, "Description"},
    {314, 13, "Value"},
};
// Two lines: each upper caption (y 4) stands over the lower one with the same x.
const TableCaption kHardDriveTableCaptions[] = {
    {10, 20, "Type"},     {50, 20, "Size"},  {106, 20, "Physical Descriptions"},
    {322, 20, "PreComp"}, {386, 20, "Zone"}, {426, 20, "Rate"},
    {466, 20, "Byte"},    {322, 4, "Write"}, {386, 4, "Park"},
    {426, 4, "Step"},     {466, 4, "Ctrl"},
};
// Only the first column has two lines: "DOS" at y 4 stands over "Name" at y 20.
const TableCaption kDriveListCaptions[] = {
    {10, 4, "DOS"},    {10, 20, "Name"},           {66, 20, "Type"},
    {186, 20, "Size"}, {266, 20, "Free (% Free)"}, {394, 20, "Location"},
};

const TableWindowLayout kIrqLayout = MakeLayout(PAGE_IRQ_ANALYSIS, 36, kIrqCaptions);
const TableWindowLayout kTsrLayout = MakeLayout(PAGE_TSR_LISTING, 36, kTsrCaptions);
// The band is 30 here, not 36, so LayOut puts the pane 6 pixels higher; captions at y 13 still
// have 17 pixels above it.
const TableWindowLayout kIntVectorLayout =
    MakeLayout(PAGE_INTERRUPT_VECTORS, 30, kIntVectorCaptions);
const TableWindowLayout kIoMapLayout = MakeLayout(PAGE_IO_ADDRESS_MAP, 36, kIoMapCaptions);
const TableWindowLayout kDeviceDriversLayout =
    MakeLayout(PAGE_DEVICE_DRIVERS, 36, kDeviceDriversCaptions);
const TableWindowLayout kBiosDataLayout = MakeLayout(PAGE_BIOS_DATA, 36, kBiosDataCaptions);
const TableWindowLayout kHardDriveTableLayout =
    MakeLayout(PAGE_HARD_DRIVE_TABLE, 36, kHardDriveTableCaptions);
const TableWindowLayout kDriveListLayout = MakeLayout(PAGE_DRIVE_LIST, 36, kDriveListCaptions);

} // namespace

CTableWnd::CTableWnd(const TableWindowLayout& layout, LPCSTR title, CWnd* parent)
    : layout_(layout) {
    // Must precede Create, which sends the first WM_SIZE before it returns: LayOut reads the band
    // height there, and the base constructor has left it at 36.
    CaptionBandHeight = int16_t(layout.bandHeight);
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 600, 450),
           parent, 0, nullptr);
}

void CTableWnd::ShowContents() {
    // Without its pane the window could not show the page; no file is made for it.
    if (!::IsWindow(Pane.m_hWnd)) return;
    char path[PAGE_PATH_SIZE];
    uint32_t extent = 0;
    MakePageFile(layout_.pageKind, path, &extent);
    // The pane now owns the file and deletes it on release. Unlike ShowPage, this leaves the band
    // height and the pane's place alone.
    Pane.SetMetafile(path, extent);
}

void CTableWnd::AddCaptions() {
    CRect client;
    GetClientRect(&client);
    for (int i = 0; i < layout_.captionCount; ++i) {
        const TableCaption& c = layout_.captions[i];
        // Packs x and y as OnPaint unpacks them: {58, 13} becomes 0x000D003A. A second call would
        // queue every caption again unless RemoveCaptions runs first.
        AddCaption(MAKELONG(client.left + c.x, client.top + c.y), c.text);
    }
}

CIrqWnd::CIrqWnd(LPCSTR title, CWnd* parent) : CTableWnd(kIrqLayout, title, parent) {}
CTsrWnd::CTsrWnd(LPCSTR title, CWnd* parent) : CTableWnd(kTsrLayout, title, parent) {}
CIntVectorWnd::CIntVectorWnd(LPCSTR title, CWnd* parent)
    : CTableWnd(kIntVectorLayout, title, parent) {}
CIoMapWnd::CIoMapWnd(LPCSTR title, CWnd* parent) : CTableWnd(kIoMapLayout, title, parent) {}
CDeviceDriversWnd::CDeviceDriversWnd(LPCSTR title, CWnd* parent)
    : CTableWnd(kDeviceDriversLayout, title, parent) {}
CBiosDataWnd::CBiosDataWnd(LPCSTR title, CWnd* parent)
    : CTableWnd(kBiosDataLayout, title, parent) {}
CHardDriveTableWnd::CHardDriveTableWnd(LPCSTR title, CWnd* parent)
    : CTableWnd(kHardDriveTableLayout, title, parent) {}
CDriveListWnd::CDriveListWnd(LPCSTR title, CWnd* parent)
    : CTableWnd(kDriveListLayout, title, parent) {}
