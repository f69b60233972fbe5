/*
 * Plays a disk metafile in a child window and scrolls it by moving the window origin. SetMetafile
 * loads a page, returns to its top-left corner and sets the bar ranges; ScrollBy then changes
 * ScrollX or ScrollY, which OnPaint uses as the origin when it replays the page. OnSize recomputes
 * the ranges, and ReleaseMetafile runs when the window or the object goes away.
 */
#include "infowindows/scrollvi.h"

#include "crt/stdio.h"
#include "render/page_ink.h"

BEGIN_MESSAGE_MAP(CMetafileScrollView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

CMetafileScrollView::CMetafileScrollView()
    : ExtentX(0), ExtentY(0), ScrollX(0), ScrollY(0), Metafile(nullptr), LineStepY(0),
      LineStepX(0) {}

CMetafileScrollView::~CMetafileScrollView() {
    // Covers a pane whose window was never created; after OnDestroy the handle and path are
    // already empty and this does nothing.
    ReleaseMetafile();
}

int CMetafileScrollView::HorizontalRange(int cw) const {
    if (cw >= ExtentX) return 0;
    int range = ExtentX - cw + GetSystemMetrics(SM_CXVSCROLL);
    return range > 0 ? range : 0;
}

int CMetafileScrollView::VerticalRange(int ch) const {
    if (ch >= ExtentY) return 0;
    // The surplus height plus 24 pixels and the height of a horizontal bar: a 500-pixel page in a
    // 300-pixel client with a 16-pixel bar gives 500 + 24 - 300 + 16 = 240.
    int range = ExtentY + 24 - ch + GetSystemMetrics(SM_CYHSCROLL);
    return range > 0 ? range : 0;
}

void CMetafileScrollView::SetMetafile(const char* path, uint32_t extent) {
    if (Metafile) DeleteMetaFile(Metafile);
    Metafile = nullptr;
    MetafilePath = path ? path : "";
    // An extent of 0x01E00280 is 640 wide and 480 high; both are kept as signed 16-bit values,
    // hence the 0x7FFF cap on the measured width.
    ExtentX = static_cast<int16_t>(LOWORD(extent));
    ExtentY = static_cast<int16_t>(HIWORD(extent));
    // The extent counts 8 pixels a column but the page's font is proportional: a line wider
    // than that would be cut off at the end of the range.
    if (!MetafilePath.IsEmpty()) {
        PageInk ink = MeasurePageInk(MetafilePath, ExtentX, ExtentY);
        if (ink.width > ExtentX)
            ExtentX = static_cast<int16_t>(ink.width > 0x7FFF ? 0x7FFF : ink.width);
    }
    // Zeroed before the ranges are set: a bar that appears or vanishes resizes the client area and
    // re-enters OnSize, which ignores a zero range while the position is not 0.
    ScrollX = ScrollY = 0;
    if (m_hWnd) {
        CRect client;
        GetClientRect(&client);
        SetScrollRange(SB_VERT, 0, VerticalRange(client.Height()), TRUE);
        SetScrollRange(SB_HORZ, 0, HorizontalRange(client.Width()), TRUE);
        SetScrollPos(SB_VERT, 0, TRUE);
        SetScrollPos(SB_HORZ, 0, TRUE);
    }
    // A missing or damaged file leaves the handle at 0: an empty page.
    if (!MetafilePath.IsEmpty()) Metafile = GetMetaFile(MetafilePath);
}

void CMetafileScrollView::ReleaseMetafile() {
    if (Metafile) DeleteMetaFile(Metafile);
    Metafile = nullptr;
    if (!MetafilePath.IsEmpty()) {
        crt::remove(MetafilePath); // a file already gone is no error
        MetafilePath.Empty();
    }
}

int CMetafileScrollView::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    LineStepY = 16;
    LineStepX = 8;
    return 0;
}

void CMetafileScrollView::OnPaint() {
    PAINTSTRUCT ps;
    // Runs even without a page, because BeginPaint validates the update region; otherwise WM_PAINT
    // would keep coming.
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (Metafile) {
        SetWindowOrg(dc, ScrollX, ScrollY);
        PlayMetaFile(dc, Metafile);
    }
    ::EndPaint(m_hWnd, &ps);
}

void CMetafileScrollView::OnSize(UINT type, int cx, int cy) {
    int v = VerticalRange(cy), h = HorizontalRange(cx);
    // A scrolled pane keeps its range (and bar) until the user scrolls back to the start.
    if (v != 0 || ScrollY == 0) SetScrollRange(SB_VERT, 0, v, TRUE);
    if (h != 0 || ScrollX == 0) SetScrollRange(SB_HORZ, 0, h, TRUE);
}

void CMetafileScrollView::OnDestroy() {
    ReleaseMetafile();
    CWnd::OnDestroy();
}

void CMetafileScrollView::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    ASSERT(bar == nullptr);
    if (bar) return;
    ScrollBy(SB_VERT, code, pos);
}

void CMetafileScrollView::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    ASSERT(bar == nullptr);
    if (bar) return;
    ScrollBy(SB_HORZ, code, pos);
}

void CMetafileScrollView::ScrollBy(int bar, UINT code, UINT pos) {
    CRect client;
    GetClientRect(&client);
    const bool horizontal = bar == SB_HORZ;
    int p = GetScrollPos(bar);
    int minPos = 0, maxPos = 0;
    GetScrollRange(bar, &minPos, &maxPos);
    ASSERT(minPos == 0);
    int line = horizontal ? LineStepX : LineStepY;
    int page = horizontal ? client.Width() : client.Height();
    int delta = 0;
    switch (code) {
    case SB_LINEUP:
        delta = -line;
        break;
    case SB_LINEDOWN:
        delta = line;
        break;
    case SB_PAGEUP:
        delta = -page;
        break;
    case SB_PAGEDOWN:
        delta = page;
        break;
    case SB_THUMBPOSITION:
        delta = static_cast<int>(pos & 0xFFFF) - p;
        break;
    case SB_TOP:
        delta = -p;
        break;
    case SB_BOTTOM:
        delta = maxPos - p;
        break;
    default:
        return; // dragging the thumb moves nothing until it is let go
    }
    // Keeps the new position within 0 and maxPos: at 8 a line up of 16 becomes -8, and at 230 of
    // 240 a line down becomes 10.
    if (delta < -p) delta = -p;
    if (delta > maxPos - p) delta = maxPos - p;
    if (delta == 0) return;
    int now = p + delta;
    SetScrollPos(bar, now, TRUE);
    if (horizontal) {
        // Stored before UpdateWindow, because OnPaint reads it while filling the strip that
        // ScrollWindow uncovers.
        ScrollX = static_cast<int16_t>(now);
        ScrollWindow(-delta, 0);
        UpdateWindow();
        // Drops the range that OnSize kept while the pane was scrolled, now that the page fits and
        // is back at its start.
        if (ExtentX < client.Width() && ScrollX == 0) SetScrollRange(SB_HORZ, 0, 0, TRUE);
    } else {
        ScrollY = static_cast<int16_t>(now);
        ScrollWindow(0, -delta);
        if (ExtentY < client.Height() && ScrollY == 0) SetScrollRange(SB_VERT, 0, 0, TRUE);
        UpdateWindow();
    }
}
