/*
 * Creates the Memory window's controls, switches them between four modes and starts each repaint.
 * OnCreate builds and fills the lists and texts once, then enters Base/Upper; later mode changes
 * only show, hide and repaint. The list handlers store a selected range in K, and PaintContents
 * draws the shared frames before calling the painter for Mode, which reads that range. The memwnd
 * helpers serve the fillers and painters with bounded appends and K-to-pixel scaling.
 */
#include "infowindows/memory_wnd.h"

#include "infowindows/drawing_helpers.h"
#include "infowindows/frame_globals.h"
#include "infowindows/info_window_class.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include "resources/resource.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CMemoryWnd, CInfoFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND(IDC_INFO_OK, OnOK)
    ON_COMMAND(IDC_MEM_WINDOWS, OnWindowsMode)
    ON_COMMAND(IDC_MEM_BASE_UPPER, OnBaseUpperMode)
    ON_COMMAND(IDC_MEM_EXTENDED, OnExtendedMode)
    ON_COMMAND(IDC_MEM_EXPANDED, OnExpandedMode)
    ON_LBN_SELCHANGE(IDC_MEM_XMS_LIST, OnXmsListSelChange)
    ON_LBN_SELCHANGE(IDC_MEM_EMS_LIST, OnEmsListSelChange)
    ON_LBN_SELCHANGE(IDC_MEM_BASE_LIST, OnBaseListSelChange)
END_MESSAGE_MAP()

namespace memwnd {

// The buffer must hold size bytes. At most size - 1 characters are kept, so the closing NUL fits,
// and the rest is cut. With size 8 and "abcde" in the buffer, room is 2 and "xyz" adds only "xy".
void AppendBounded(char* buffer, size_t size, const char* text, size_t length) {
    if (size == 0) return;
    size_t used = strnlen(buffer, size - 1);
    size_t room = size - 1 - used;
    size_t n = std::min(room, length);
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = 0;
}

void AppendBounded(char* buffer, size_t size, const char* text) {
    AppendBounded(buffer, size, text, std::strlen(text));
}

// The first test is negated so that it also catches NaN, which fails every comparison; converting
// it to int would be undefined. In range, the fraction is cut toward zero.
int ToPixels(double value) {
    // Coordinates are 16-bit; a hostile figure far outside them is held at their ends.
    if (!(value > -32768.0)) return -32768;
    if (value > 32767.0) return 32767;
    return int(value);
}

void HighlightSpan(int barX, int barWidth, double offset, double length, double scale, int* x,
                   int* width) {
    *x = barX + ToPixels(barWidth * (offset / scale));
    *width = ToPixels(barWidth * (length / scale));
    // Start and width are cut separately, which can leave the highlight one pixel short of the
    // bar's end. On a 100-pixel bar at 0, offset 1 and length 2 on a scale of 3 give x 33 and
    // width 66, which becomes 67. The caller must pass a nonzero scale.
    if (*x + *width + 1 == barX + barWidth) ++*width;
}

} // namespace memwnd

namespace {

RECT Rect16(int left, int top, int right, int bottom) {
    // The layout keeps its figures in 16 bits, as the window always has.
    return RECT{int16_t(left), int16_t(top), int16_t(right), int16_t(bottom)};
}

} // namespace

// WM_CREATE arrives while Create is still running, so OnCreate has done its work before the
// constructor ends.
CMemoryWnd::CMemoryWnd(LPCSTR title, CWnd* parent) {
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 120, 630, 460),
           parent);
}

CMemoryWnd::~CMemoryWnd() = default;

int CMemoryWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width(), H = client.Height();

    // With a client width of 600 the graph frame spans 10..590, the strip 18..582 by 67..87 inside
    // it, and the band 10..480 by 105..145. The column to the right of the band is left for the
    // buttons.
    GraphArea = Rect16(10, 10, W - 10, 95);
    SummaryStrip = Rect16(GraphArea.left + 8, GraphArea.bottom - 28, GraphArea.right - 8,
                          GraphArea.bottom - 8);
    InfoBand =
        Rect16(GraphArea.left, GraphArea.bottom + 10, GraphArea.right - 110, GraphArea.bottom + 50);
    DosButtonBox.left = WindowsButtonBox.left = int16_t(InfoBand.right + 10);
    DosButtonBox.right = WindowsButtonBox.right = int16_t(InfoBand.right + 110);

    // The gap is an eighth of the height left after 120 pixels for five buttons of 24. A client
    // height of 312 gives 77 / 8 = 9. The offsets below use seven gaps, and the eighth lies under
    // the last button.
    const int g = int16_t(H - 10 - InfoBand.top - 120) / 8;
    CRect button(InfoBand.right + 16, InfoBand.top, InfoBand.right + 16 + 88, InfoBand.top + 24);
    const DWORD pushStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    OkButton.Create("OK", pushStyle, button, this, IDC_INFO_OK);
    button.OffsetRect(0, 2 * g + 24);
    WindowsButton.Create("Windows", pushStyle, button, this, IDC_MEM_WINDOWS);
    WindowsButtonBox.top = int16_t(button.top - g);
    WindowsButtonBox.bottom = int16_t(button.bottom + g);
    button.OffsetRect(0, 3 * g + 24);
    BaseUpperButton.Create("Base/Upper", pushStyle, button, this, IDC_MEM_BASE_UPPER);
    DosButtonBox.top = int16_t(button.top - g);
    button.OffsetRect(0, g + 24);
    ExtendedButton.Create("Extended", pushStyle, button, this, IDC_MEM_EXTENDED);
    button.OffsetRect(0, g + 24);
    ExpandedButton.Create("Expanded", pushStyle, button, this, IDC_MEM_EXPANDED);
    DosButtonBox.bottom = int16_t(button.bottom + g);

    // A mode without data in the loaded system has its button disabled, so a click cannot enter
    // it.
    if (!CurrentWindowsBlocks.windowsInfo.Present()) WindowsButton.EnableWindow(FALSE);
    if (!BaseMemoryRecord.hasXms) ExtendedButton.EnableWindow(FALSE);
    if (!BaseMemoryRecord.hasEms) ExpandedButton.EnableWindow(FALSE);

    // LBS_NOTIFY makes a list send the LBN_SELCHANGE that the message map handles, and
    // LBS_USETABSTOPS makes it expand the tabs between columns.
    const DWORD listStyle =
        WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_USETABSTOPS;
    const DWORD editStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE;
    const int left = InfoBand.left;
    const int belowBand = InfoBand.bottom + 22, belowGraph = GraphArea.bottom + 22;
    const int boxBottom = DosButtonBox.bottom, textRight = DosButtonBox.left - 10;

    XmsList.Create(listStyle, Rect16(left, belowBand, InfoBand.right, boxBottom + 5), this,
                   IDC_MEM_XMS_LIST);
    const int xmsStops[] = {60, 90, 125};
    XmsList.SetTabStops(3, xmsStops);
    BaseList.Create(listStyle | WS_VISIBLE, Rect16(left, belowGraph, left + 200, boxBottom), this,
                    IDC_MEM_BASE_LIST);
    EmsList.Create(listStyle, Rect16(left, belowBand, left + 230, boxBottom), this,
                   IDC_MEM_EMS_LIST);
    const int emsStops[] = {30, 55, 80};
    EmsList.SetTabStops(3, emsStops);
    FreeText.Create(editStyle | WS_VISIBLE, Rect16(left, belowBand, left + 180, boxBottom + 5),
                    this, IDC_MEM_FREE_TEXT);
    const int freeStops[] = {30};
    FreeText.SetTabStops(1, freeStops);
    DetailText.Create(editStyle | WS_VISIBLE, Rect16(left + 208, belowGraph, textRight, boxBottom),
                      this, IDC_MEM_DETAIL_TEXT);
    // The second stop lies before the first; both are set as they stand.
    const int detailStops[] = {40, 36};
    DetailText.SetTabStops(2, detailStops);
    EmsMapText.Create(editStyle, Rect16(left + 238, belowBand, textRight, boxBottom), this,
                      IDC_MEM_EMS_MAP_TEXT);
    const int mapStops[] = {42, 38};
    EmsMapText.SetTabStops(2, mapStops);
    UsedText.Create(editStyle | WS_VISIBLE, Rect16(left + 188, belowBand, textRight, boxBottom + 5),
                    this, IDC_MEM_USED_TEXT);
    const int usedStops[] = {30, 75, 120};
    UsedText.SetTabStops(3, usedStops);

    FillMemoryLists();
    BaseSelection = XmsSelection = EmsSelection = MemorySelection{};
    // EnterListMode returns at once when the mode is already current, so Mode must first hold
    // another value for the next call to do its work.
    Mode = MEMMODE_EXPANDED;
    OnBaseUpperMode();
    return 0;
}

void CMemoryWnd::OnOK() {
    DestroyWindow();
}

RECT CMemoryWnd::BarRegion() const {
    // Leaves out the lower 48 pixels of the frame. With the frame at 10..95 the region ends at 47:
    // the bar, drawn from 19 to 46, is repainted, while the labels from 48 on and the strip stay.
    return RECT{GraphArea.left, GraphArea.top, GraphArea.right, GraphArea.bottom - 48};
}

void CMemoryWnd::ShowModeControls(int16_t mode) {
    Mode = mode;
    auto show = [](CWnd& control, bool visible) {
        // A control whose creation failed has no window handle and is skipped.
        if (control.m_hWnd) control.ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    show(FreeText, mode == MEMMODE_WINDOWS);
    show(UsedText, mode == MEMMODE_WINDOWS);
    show(BaseList, mode == MEMMODE_BASE_UPPER);
    show(DetailText, mode == MEMMODE_BASE_UPPER);
    show(XmsList, mode == MEMMODE_EXTENDED);
    show(EmsList, mode == MEMMODE_EXPANDED);
    show(EmsMapText, mode == MEMMODE_EXPANDED);
}

void CMemoryWnd::RunSelectionHandler(int16_t mode) {
    switch (mode) {
    case MEMMODE_BASE_UPPER:
        OnBaseListSelChange();
        break;
    case MEMMODE_EXTENDED:
        OnXmsListSelChange();
        break;
    case MEMMODE_EXPANDED:
        OnEmsListSelChange();
        break;
    default:
        break;
    }
}

void CMemoryWnd::EnterListMode(int16_t mode, CListBox& list) {
    // Choosing the current mode again keeps the selection the user made, because the code below
    // would reset it to item 0.
    if (Mode == mode) return;
    ShowModeControls(mode);
    // LB_SETCURSEL sends no notification: the handler runs here.
    list.SetCurSel(0);
    // The list is already visible at this point, so the focus does not go to a hidden control.
    list.SetFocus();
    RunSelectionHandler(mode);
    Invalidate(TRUE);
}

void CMemoryWnd::OnWindowsMode() {
    // This mode has no list, so there is no item to select, no focus to move and no handler to
    // run.
    if (Mode == MEMMODE_WINDOWS) return;
    ShowModeControls(MEMMODE_WINDOWS);
    Invalidate(TRUE);
}

void CMemoryWnd::OnBaseUpperMode() {
    EnterListMode(MEMMODE_BASE_UPPER, BaseList);
}

void CMemoryWnd::OnExtendedMode() {
    EnterListMode(MEMMODE_EXTENDED, XmsList);
}

void CMemoryWnd::OnExpandedMode() {
    EnterListMode(MEMMODE_EXPANDED, EmsList);
}

void CMemoryWnd::OnPaint() {
    CPaintDC dc(this);
    PaintContents(dc.m_hDC);
}

void CMemoryWnd::PaintContents(HDC dc) {
    auto sunken = [dc](const RECT& r) {
        Draw3dRect(dc, POINT{r.left, r.top}, POINT{r.right, r.bottom}, TRUE);
    };
    sunken(DosButtonBox);
    sunken(WindowsButtonBox);
    sunken(SummaryStrip);
    static const UINT captions[] = {IDS_MEMWND_WINDOWS, IDS_MEMWND_BASE_UPPER, IDS_CMOS_EXTENDED,
                                    IDS_MEMWND_EXPANDED};
    // Mode indexes the caption table directly, so the table's order must follow the MEMMODE_
    // values. A Mode out of range takes the first caption, and the switch below then draws no
    // picture.
    const int mode = Mode >= MEMMODE_WINDOWS && Mode <= MEMMODE_EXPANDED ? Mode : 0;
    DrawGroupFrame(dc, POINT{GraphArea.left, GraphArea.top},
                   POINT{GraphArea.right, GraphArea.bottom}, captions[mode]);
    switch (Mode) {
    case MEMMODE_WINDOWS:
        PaintWindowsMode(dc);
        break;
    case MEMMODE_BASE_UPPER:
        PaintBaseUpperMode(dc);
        break;
    case MEMMODE_EXTENDED:
        PaintExtendedMode(dc);
        break;
    case MEMMODE_EXPANDED:
        PaintExpandedMode(dc);
        break;
    default:
        break;
    }
}
