// What each mode of the Memory window fills in, selects and draws.
#include "infowindows/memory_wnd.h"

#include "infowindows/drawing_helpers.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Both sizes include the closing NUL; AppendBounded cuts whatever goes beyond them.
constexpr size_t kListTextSize = 32000;
constexpr size_t kDetailTextSize = 8192;

// The pens and brushes of one picture, selected at its start and put back at its end.
class PictureTools {
public:
    // Selecting the first pen and brush returns the ones the DC held, which are kept for the
    // destructor. The object must therefore not outlive the DC, and the black pen is the current
    // one between calls to Bar.
    explicit PictureTools(HDC dc, bool stockBlackPen = false) : dc_(dc) {
        black_ = stockBlackPen ? (HPEN)::GetStockObject(BLACK_PEN)
                               : ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        // A stock pen belongs to the system, so the destructor deletes the black pen only when it
        // was created here.
        ownBlack_ = !stockBlackPen;
        bluePen_ = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        blueBrush_ = ::CreateSolidBrush(RGB(0, 0, 255));
        greenPen_ = ::CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
        greenBrush_ = ::CreateSolidBrush(RGB(0, 255, 0));
        oldPen_ = (HPEN)::SelectObject(dc, black_);
        oldBrush_ = (HBRUSH)::SelectObject(dc, blueBrush_);
        ::SetBkMode(dc, TRANSPARENT);
    }
    // The DC gets its old pen and brush back first, because a GDI object must not be deleted while
    // it is selected.
    ~PictureTools() {
        ::SelectObject(dc_, oldPen_);
        ::SelectObject(dc_, oldBrush_);
        if (ownBlack_) ::DeleteObject(black_);
        ::DeleteObject(bluePen_);
        ::DeleteObject(blueBrush_);
        ::DeleteObject(greenPen_);
        ::DeleteObject(greenBrush_);
    }
    // A copy would restore the DC and delete the same handles a second time.
    PictureTools(const PictureTools&) = delete;
    PictureTools& operator=(const PictureTools&) = delete;

    // A box with a front face w x 20 from (x, y0) and a depth of 7 up and to the right.
    void Bar(int x, int w, int y0, bool green) {
        HPEN pen = green ? greenPen_ : bluePen_;
        HBRUSH brush = green ? greenBrush_ : blueBrush_;
        // FillRect leaves out the right and bottom edges. With x 10, w 100 and y0 26 the front
        // covers 10..110 by 26..46, the top 17..117 by 19..26 and the side 110..117 by 19..39.
        RECT front{x, y0, x + w, y0 + 20};
        RECT top{x + 7, y0 - 7, x + w + 7, y0};
        RECT side{x + w, y0 - 7, x + w + 7, y0 + 13};
        ::FillRect(dc_, &front, brush);
        ::FillRect(dc_, &top, brush);
        ::FillRect(dc_, &side, brush);
        // The two triangles the rectangles leave.
        ::SelectObject(dc_, pen);
        // Columns of growing height fill the slant at the left of the top face. LineTo does not
        // draw its end point, so i = 0 draws nothing and i = 6 draws 6 pixels.
        for (int i = 0; i < 7; ++i) {
            ::MoveTo(dc_, x + i, y0);
            ::LineTo(dc_, x + i, y0 - i);
        }
        // Columns of shrinking height fill the slant under the side face: 7 pixels at i = 0, down
        // to 1 at i = 6.
        for (int i = 0; i < 7; ++i) {
            ::MoveTo(dc_, x + w + i, y0 + 13);
            ::LineTo(dc_, x + w + i, y0 + 20 - i);
        }
        ::SelectObject(dc_, black_);
        // The outline runs down the left edge, along the bottom, up the side and back over the top
        // to its start. The three inner edges of the front face follow. All of them come after the
        // fills, which would otherwise cover them.
        const POINT outline[] = {{x, y0 + 20},        {x + w, y0 + 20}, {x + w + 7, y0 + 13},
                                 {x + w + 7, y0 - 7}, {x + 7, y0 - 7},  {x, y0}};
        ::MoveTo(dc_, x, y0);
        for (const POINT& p : outline)
            ::LineTo(dc_, p.x, p.y);
        ::MoveTo(dc_, x, y0);
        ::LineTo(dc_, x + w, y0);
        ::LineTo(dc_, x + w, y0 + 20);
        ::MoveTo(dc_, x + w, y0);
        ::LineTo(dc_, x + w + 7, y0 - 7);
    }

private:
    HDC dc_;
    HPEN black_, bluePen_, greenPen_, oldPen_;
    HBRUSH blueBrush_, greenBrush_, oldBrush_;
    bool ownBlack_;
};

// Draws printf-style text with its top left at x, y under the DC's default alignment. The
// arguments must match the format exactly, which is why callers cast 32-bit figures to long for
// %ld.
void TextAt(HDC dc, int x, int y, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // Text beyond 255 characters is cut, and the result still ends in a NUL, so the strlen below
    // stays within the array.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ::TextOut(dc, x, y, text, int(std::strlen(text)));
}

// A zero-filled movable global block, locked while the object lives.
class LockedText {
public:
    // Allocation or locking can fail, and Text() is then null. Callers must test it before Append
    // or Clear, since both write through the pointer.
    explicit LockedText(size_t size) : size_(size) {
        handle_ = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        if (handle_) text_ = static_cast<char*>(::GlobalLock(handle_));
    }
    // The block is unlocked before it is freed, and each step is skipped when its counterpart in
    // the constructor did not succeed.
    ~LockedText() {
        if (text_) ::GlobalUnlock(handle_);
        if (handle_) ::GlobalFree(handle_);
    }
    LockedText(const LockedText&) = delete;
    LockedText& operator=(const LockedText&) = delete;

    char* Text() const { return text_; }
    size_t Size() const { return size_; }
    void Append(const char* text) { memwnd::AppendBounded(text_, size_, text); }
    void Append(const char* text, size_t length) {
        memwnd::AppendBounded(text_, size_, text, length);
    }
    // The whole block is zeroed and not just its first byte, which puts it back in the state the
    // constructor left it in.
    void Clear() { std::memset(text_, 0, size_); }

private:
    size_t size_;
    HGLOBAL handle_ = nullptr;
    char* text_ = nullptr;
};

// Appends each line of a packed heap list with "\r\n"; the lines are read only within the
// block, however many the count claims.
void AppendHeapLines(LockedText& text, const GlobalBlock& block, int count) {
    // The lines lie one after another, each ended by a NUL. For "ab" and "cde" in a block of 7
    // bytes, at goes from 0 to 3 and then to 7, which ends the loop even when count is larger.
    if (!block.data) return;
    size_t at = 0;
    for (int i = 0; i < count && at < block.size; ++i) {
        const char* line = reinterpret_cast<const char*>(block.data) + at;
        // A last line without its NUL ends where the block ends, because strnlen looks no further
        // than the bytes that are left.
        size_t length = strnlen(line, block.size - at);
        text.Append(line, length);
        text.Append("\r\n");
        at += length + 1;
    }
}

int32_t SumK(int32_t a, int32_t b) {
    // Sizes are 32-bit as recorded; a hostile sum wraps instead of overflowing.
    return int32_t(uint32_t(a) + uint32_t(b));
}

// Map item n's range on a bar of the items laid end to end, sizeK(i) K each; nothing selected
// when n is past the count.
template <class SizeK> MemorySelection ItemSpan(int n, int count, SizeK sizeK) {
    // Callers have already turned away LB_ERR, so n is not negative here. The count is checked
    // again because the list was filled earlier and the record may have changed since.
    if (n >= count) return MemorySelection{};
    // With items of 64, 128 and 32 K, item 1 starts at 64, the sum of those before it, and ends at
    // 192.
    int32_t s = 0;
    for (int i = 0; i < n; ++i)
        s = SumK(s, sizeK(i));
    return MemorySelection{s, SumK(s, sizeK(n))};
}

// The summary strip of the extended and expanded pictures.
void TotalAndAvailable(HDC dc, const RECT& strip, int32_t total, int32_t available,
                       const char* shared) {
    const int sx = strip.left, sy = strip.top + 2;
    TextAt(dc, sx + 5, sy, "Total:");
    TextAt(dc, sx + 55, sy, "%ld K", long(total));
    TextAt(dc, sx + 180, sy, "Available:");
    TextAt(dc, sx + 250, sy, "%ld K", long(available));
    // The text is used as the format itself, so it must not contain a percent sign; both painters
    // pass a fixed string.
    TextAt(dc, sx + 360, sy, shared);
}

// One bar of total K, 0M to its size, with the selection highlighted on it when it lies within.
void TotalBar(HDC dc, PictureTools& tools, int x0, int y0, int W, int32_t total,
              const MemorySelection& selection) {
    TextAt(dc, x0, y0 + 22, "0M");
    // The label is in megabytes with one decimal: a total of 2560 K shows as 2.5M.
    TextAt(dc, x0 + W - 20, y0 + 22, "%0.1lfM", total / 1024.0);
    tools.Bar(x0, W, y0, false);
    const int32_t S = selection.start, E = selection.end;
    // HighlightSpan divides by total, so it must be above 0. A selection starting below 0 or
    // ending past total is not drawn. With W 540, total 2048 and a selection of 512 to 1024, the
    // green bar starts 135 pixels in, is 135 wide and covers that part of the blue one.
    if (total > 0 && S >= 0 && E <= total) {
        int hx, hw;
        memwnd::HighlightSpan(x0, W, S, double(E) - S, total, &hx, &hw);
        tools.Bar(hx, hw, y0, true);
    }
}

} // namespace

namespace memwnd {

// A page is 16 K, or 0x400 paragraphs, so pageCount pages end pageCount * 0x400 - 1 after the
// first segment. Segment 0xE000 with firstPage 0 and 4 pages gives E000-EFFF, 64K and 0-3 (Page
// Frame).
void FormatEmsMapping(char* buffer, size_t size, int16_t segment, int16_t firstPage,
                      int16_t pageCount) {
    // The segment comes in signed; without the cast 0xE000 would be sign-extended and print as
    // FFFFE000. The end segment is likewise cut to 16 bits.
    const unsigned seg = uint16_t(segment);
    const unsigned last = uint16_t(seg + unsigned(pageCount) * 0x400u - 1u);
    // This test comes first, so a run starting at page 0 is labelled as the page frame even when
    // it has one page, which then reads 0-0.
    if (firstPage == 0)
        std::snprintf(buffer, size, "%04X-%04X\t%dK\t%d-%d (Page Frame)\r\n", seg, last,
                      pageCount * 16, firstPage, firstPage + pageCount - 1);
    else if (pageCount == 1)
        std::snprintf(buffer, size, "%04X-%04X\t%dK\t%d\r\n", seg, uint16_t(seg + 0x3FFu), 16,
                      firstPage);
    else
        std::snprintf(buffer, size, "%04X-%04X\t%dK\t%d-%d\r\n", seg, last, pageCount * 16,
                      firstPage, firstPage + pageCount - 1);
}

} // namespace memwnd

// ---- Filling at creation ----

void CMemoryWnd::FillMemoryLists() {
    char line[256];
    const SystemLists& lists = CurrentLists;
    for (int i = 0; i < lists.baseMemoryMap.count; ++i) {
        sysrec::MemoryBlockEntry block = lists.baseMemoryMap[i];
        // The precision in %.*s limits the read to the field's size, so a text that fills its
        // field without a NUL does not run into the next one. The size goes from bytes to K:
        // 655360 shows as 640K.
        std::snprintf(line, sizeof line, "%ldK\t%.*s", long(block.sizeBytes / 1024),
                      int(sizeof block.owner), block.owner);
        BaseList.AddString(line);
    }
    if (BaseMemoryRecord.hasXms) {
        for (int i = 0; i < lists.xmsMap.count; ++i) {
            sysrec::XmsHandleEntry h = lists.xmsMap[i];
            std::snprintf(line, sizeof line, "%.*s\t%.*s\t%ldK\t%.*s", int(sizeof h.handleText),
                          h.handleText, int(sizeof h.lockCountText), h.lockCountText, long(h.sizeK),
                          int(sizeof h.owner), h.owner);
            XmsList.AddString(line);
        }
    }
    // Both the entries and the flag are needed. Otherwise the list holds one notice line, and
    // EmsListValid = 0 stops OnEmsListSelChange from taking that line for handle 0.
    if (lists.emsMap.count > 0 && BaseMemoryRecord.hasEms) {
        for (int i = 0; i < lists.emsMap.count; ++i) {
            sysrec::EmsHandleEntry h = lists.emsMap[i];
            std::snprintf(line, sizeof line, "%.*s\t%d\t%dK\t%.*s", int(sizeof h.handleText),
                          h.handleText, h.pageCount, h.pageCount * 16, int(sizeof h.handleName),
                          h.handleName);
            EmsList.AddString(line);
        }
        EmsListValid = 1;
        LockedText map(kListTextSize);
        // Without the block only the mapping text stays empty; the heap texts still come.
        if (map.Text()) {
            for (int i = 0; i < lists.emsMappings.count; ++i) {
                sysrec::EmsMappingEntry m = lists.emsMappings[i];
                memwnd::FormatEmsMapping(line, sizeof line, m.segment, m.firstPage, m.pageCount);
                map.Append(line);
            }
            EmsMapText.SetWindowText(map.Text());
        }
    } else {
        EmsList.AddString("NO EMS Memory");
        EmsListValid = 0;
    }
    FillHeapTexts();
}

void CMemoryWnd::FillHeapTexts() {
    LockedText text(kListTextSize);
    if (!text.Text()) return;
    const WindowsBlocks& blocks = CurrentWindowsBlocks;
    AppendHeapLines(text, blocks.lockedList, blocks.lockedListCount);
    // The control's text is set only when the count claims lines; otherwise it stays as it was
    // created.
    if (blocks.lockedListCount > 0) UsedText.SetWindowText(text.Text());
    // The buffer is used twice, and Append continues at the first NUL. Without clearing it, the
    // free list would appear behind the locked one.
    text.Clear();
    AppendHeapLines(text, blocks.freeList, blocks.freeListCount);
    if (blocks.freeListCount > 0) FreeText.SetWindowText(text.Text());
}

// ---- Selections ----

void CMemoryWnd::OnBaseListSelChange() {
    const int n = BaseList.GetCurSel();
    // LB_ERR means that nothing is selected, as in an empty list. EnterListMode relies on this
    // check, since it selects item 0 without looking at the count.
    if (n == LB_ERR) return;
    // The trailing () zero-fills the buffer, so AppendBounded finds an empty string to start from.
    // With nothrow a failed allocation gives null, and the old text and selection then stay.
    std::unique_ptr<char[]> text(new (std::nothrow) char[kDetailTextSize]());
    if (!text) return;
    const SystemLists& lists = CurrentLists;
    DetailText.SetWindowText("");
    RECT bars = BarRegion();
    // The list was filled from the file loaded at creation; a record loaded since may hold
    // fewer blocks: such an item shows nothing.
    if (n >= lists.baseMemoryMap.count) {
        // The stored range must be reset as well, or the next paint would still highlight the
        // block selected before.
        BaseSelection = MemorySelection{};
        InvalidateRect(&bars, TRUE);
        return;
    }
    int32_t s = 0;
    for (int i = 0; i < n; ++i)
        s = SumK(s, lists.baseMemoryMap[i].sizeBytes);
    // The sum stays in bytes and only its ends are divided, so rounding does not build up. Two
    // blocks of 1536 bytes put item 1 at 1 to 3 K, while adding whole-K sizes would end at 2.
    BaseSelection.start = s / 1024;
    const sysrec::MemoryBlockEntry block = lists.baseMemoryMap[n];
    s = SumK(s, block.sizeBytes);
    BaseSelection.end = s / 1024;

    char line[256];
    if (block.detailCount > 0) {
        // Only the detail lines the file holds; an index outside them shows nothing.
        const int first = block.firstDetail < 0 ? 0 : block.firstDetail;
        const long last = long(block.firstDetail) + block.detailCount;
        const long end =
            last < lists.baseMemoryMapDetails.count ? last : lists.baseMemoryMapDetails.count;
        // Records whether a detail line was written, so that the blank line before the note
        // appears only after details.
        bool any = false;
        for (long j = first; j < end; ++j) {
            sysrec::MemoryMapDetail d = lists.baseMemoryMapDetails[int(j)];
            std::snprintf(line, sizeof line, "%.*s\t%ld\t%.*s\r\n", int(sizeof d.label), d.label,
                          long(d.value), int(sizeof d.text), d.text);
            memwnd::AppendBounded(text.get(), kDetailTextSize, line);
            any = true;
        }
        if (any) memwnd::AppendBounded(text.get(), kDetailTextSize, "\r\n");
    }
    // An offset of 0 or below means that the block has no note.
    if (block.noteOffset > 0)
        memwnd::AppendBounded(text.get(), kDetailTextSize,
                              lists.baseMemoryMapNotes.TextAt(uint32_t(block.noteOffset)));
    DetailText.SetWindowText(text.get());
    InvalidateRect(&bars, TRUE);
}

void CMemoryWnd::OnXmsListSelChange() {
    const int n = XmsList.GetCurSel();
    if (n == LB_ERR) return;
    const SystemLists& lists = CurrentLists;
    XmsSelection =
        ItemSpan(n, lists.xmsMap.count, [&](int i) { return int32_t(lists.xmsMap[i].sizeK); });
    RECT bars = BarRegion();
    InvalidateRect(&bars, TRUE);
}

void CMemoryWnd::OnEmsListSelChange() {
    const int n = EmsList.GetCurSel();
    if (n == LB_ERR || !EmsListValid) return;
    const SystemLists& lists = CurrentLists;
    // EMS handles count pages of 16 K, while the XMS sizes above are already in K. Handles of 4
    // and 10 pages put item 1 at 64 to 224 K.
    EmsSelection = ItemSpan(n, lists.emsMap.count,
                            [&](int i) { return int32_t(lists.emsMap[i].pageCount) * 16; });
    RECT bars = BarRegion();
    InvalidateRect(&bars, TRUE);
}

// ---- Pictures ----

void CMemoryWnd::PaintBaseUpperMode(HDC dc) {
    PictureTools tools(dc);
    const RECT& g = GraphArea;
    const int x0 = g.left + 10, y0 = g.top + 16;
    const int32_t base = BaseMemoryRecord.baseK[0];
    // The two bars share one megabyte, and f is the part that base memory takes. With base 640 and
    // W 500, f is 0.625, so Wb is 312 and Wu is 187 after the fractions are cut.
    const double f = base / 1024.0;
    // The 37 pixels are a margin of 10 at each side, the gap of 10 between the bars and the 7 of
    // the last bar's depth.
    const int W = g.right - g.left - 37;
    const int Wb = memwnd::ToPixels(W * f);
    const int Wu = memwnd::ToPixels(W * (1 - f));
    const int ux = x0 + Wb + 10;

    TextAt(dc, g.left + 2, g.bottom + 4, "Summary");
    TextAt(dc, g.left + 210, g.bottom + 4, "Detail");
    const int sx = SummaryStrip.left, sy = SummaryStrip.top + 2;
    TextAt(dc, sx + 5, sy, "Base:");
    TextAt(dc, sx + 55, sy, "%ld K", long(base));
    TextAt(dc, sx + 130, sy, "Free:");
    TextAt(dc, sx + 180, sy, "%ld K", long(BaseMemoryRecord.baseK[1]));
    TextAt(dc, sx + 260, sy, "UMBs:");
    TextAt(dc, sx + 310, sy, "%ld K", long(BaseMemoryRecord.upperK[0]));
    const int ly = y0 + 22;
    TextAt(dc, x0, ly, "0K");
    TextAt(dc, x0 + 100, ly, "Base");
    TextAt(dc, x0 + Wb - 20, ly, "%ldK", long(base));
    TextAt(dc, x0 + Wb + 40, ly, "Upper");
    TextAt(dc, x0 + W - 20, ly, "1M");

    const int32_t S = BaseSelection.start, E = BaseSelection.end;
    bool highlight = false;
    int hx = 0, hw = 0;
    // The start of the block picks the bar. A start in 0..base-1 also proves that base is above 0,
    // so the division by it is defined. With base 640, a block from 768 to 832 K goes on the upper
    // bar with offset 128 and length 64 on a scale of 384.
    if (S >= 0 && S < base) {
        memwnd::HighlightSpan(x0, Wb, S, double(E) - S, base, &hx, &hw);
        highlight = true;
    } else if (S >= base && S >= 640 && S <= 1024 && base < 1024) {
        // A base of 1024 K or more leaves the upper bar no scale: no highlight there.
        memwnd::HighlightSpan(ux, Wu, double(S) - base, double(E) - S, 1024.0 - base, &hx, &hw);
        highlight = true;
    }
    tools.Bar(x0, Wb, y0, false);
    tools.Bar(ux, Wu, y0, false);
    // The highlight must come last, because the blue bars would paint over it.
    if (highlight) tools.Bar(hx, hw, y0, true);
}

void CMemoryWnd::PaintExtendedMode(HDC dc) {
    PictureTools tools(dc, true);
    const RECT& g = GraphArea;
    const int x0 = g.left + 10, y0 = g.top + 16;
    const sysrec::XmsMapInfoRecord& xms = XmsMapInfoRecord;
    const int32_t total = xms.totalK;
    const int W = g.right - g.left - 37;

    Draw3dRect(dc, POINT{InfoBand.left, InfoBand.top}, POINT{InfoBand.right, InfoBand.bottom},
               TRUE);
    // With no stops given, TabbedTextOut places them every eight average character widths. The
    // list below has its own stops from OnCreate, so a changed column needs both places adjusted.
    const char* heading = "Handle\t\tLocks\tSize\tOwner";
    ::TabbedTextOut(dc, g.left + 2, InfoBand.bottom + 4, heading, int(std::strlen(heading)), 0,
                    nullptr, 0);
    TotalAndAvailable(dc, SummaryStrip, total, xms.availableK, "(Shared with EMS)");
    const int bx = InfoBand.left, by = InfoBand.top + 2;
    TextAt(dc, bx + 3, by, "Handles:");
    TextAt(dc, bx + 73, by, "%d", xms.handles);
    TextAt(dc, bx + 150, by, "HMA:");
    TextAt(dc, bx + 200, by, "%.*s", int(sizeof xms.hmaText), xms.hmaText);
    TextAt(dc, bx + 320, by, "Driver Rev:");
    TextAt(dc, bx + 400, by, "%.*s", int(sizeof xms.driverRevisionText), xms.driverRevisionText);
    TextAt(dc, bx + 3, by + 16, "Available:");
    TextAt(dc, bx + 73, by + 16, "%d", xms.handlesAvailable);
    TextAt(dc, bx + 320, by + 16, "Version:");
    TextAt(dc, bx + 400, by + 16, "%.*s", int(sizeof xms.versionText), xms.versionText);
    // The selection and total are both in K, so TotalBar needs no conversion.
    TotalBar(dc, tools, x0, y0, W, total, XmsSelection);
}

void CMemoryWnd::PaintExpandedMode(HDC dc) {
    PictureTools tools(dc);
    const RECT& g = GraphArea;
    const int x0 = g.left + 10, y0 = g.top + 16;
    const sysrec::EmsMapInfoRecord& ems = EmsMapInfoRecord;
    const int32_t total = ems.totalK;
    const int W = g.right - g.left - 37;

    Draw3dRect(dc, POINT{InfoBand.left, InfoBand.top}, POINT{InfoBand.right, InfoBand.bottom},
               TRUE);
    // Two lists stand side by side in this mode, so there are two headings. OnCreate places the
    // mapping text 238 pixels from the band's left edge, close to the 240 used here.
    const char* handles = "Handle   Pages   Size     Name";
    const char* mapping = "Mapping      Size      Pages";
    ::TabbedTextOut(dc, g.left, InfoBand.bottom + 4, handles, int(std::strlen(handles)), 0, nullptr,
                    0);
    ::TabbedTextOut(dc, g.left + 240, InfoBand.bottom + 4, mapping, int(std::strlen(mapping)), 0,
                    nullptr, 0);
    TotalAndAvailable(dc, SummaryStrip, total, ems.availableK, "(Shared with XMS)");
    const int bx = InfoBand.left, by = InfoBand.top + 2, c = bx + 238;
    TextAt(dc, bx + 3, by, "Page Frame:");
    TextAt(dc, bx + 93, by, "%.*s", int(sizeof ems.pageFrameText), ems.pageFrameText);
    TextAt(dc, c, by, "Handles:");
    TextAt(dc, c + 80, by, "%d", ems.handles);
    TextAt(dc, c + 130, by, "Version:");
    TextAt(dc, c + 190, by, "%.*s", int(sizeof ems.versionText), ems.versionText);
    TextAt(dc, c, by + 16, "Available:");
    TextAt(dc, c + 80, by + 16, "%d", ems.handlesAvailable);
    TotalBar(dc, tools, x0, y0, W, total, EmsSelection);
}

void CMemoryWnd::PaintWindowsMode(HDC dc) {
    PictureTools tools(dc);
    const RECT& g = GraphArea;
    const int x0 = g.left + 10, y0 = g.top + 16;
    sysrec::WindowsInfoRecord info;
    // Without Windows information the record is zeroed, and the picture is then drawn with zero
    // figures, swap type "None" and no swap bar.
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) std::memset(&info, 0, sizeof info);
    const int32_t swap = info.swapFileK;
    // With 3072 K extended and 640 K base, physical is 3072 + 640 + 384 = 4096. A swap file of
    // 4096 K makes virt 8192 and r 0.5, so both bars get half of W.
    const int32_t physical =
        SumK(SumK(BaseMemoryRecord.extendedK[0], BaseMemoryRecord.baseK[0]), 384);
    const int32_t virt = SumK(physical, swap);
    // A virt of 0 would make the division undefined; r then becomes 1 and the first bar takes the
    // full width.
    const double r = virt != 0 ? double(physical) / virt : 1.0;
    // The 43 pixels are two margins of 10, the gap of 16 between the bars and the depth of 7.
    const int W = g.right - g.left - 43;
    const int Wp = memwnd::ToPixels(W * r);
    const int Ws = memwnd::ToPixels(W * (1 - r));
    const int sxBar = x0 + Wp + 16;

    Draw3dRect(dc, POINT{InfoBand.left, InfoBand.top}, POINT{InfoBand.right, InfoBand.bottom},
               TRUE);
    TextAt(dc, g.left + 2, InfoBand.bottom + 4, "Free Memory Below 1 MB");
    TextAt(dc, g.left + 190, InfoBand.bottom + 4, "Used Memory Below 1 MB Heap");
    const int sx = SummaryStrip.left, sy = SummaryStrip.top + 2;
    TextAt(dc, sx + 5, sy, "Available:");
    TextAt(dc, sx + 75, sy, "%ld K", long(info.availableK));
    TextAt(dc, sx + 390, sy, "Largest block:");
    TextAt(dc, sx + 490, sy, "%ld K", long(info.largestFreeK));
    const int ly = y0 + 22;
    if (physical > 0) {
        TextAt(dc, x0, ly, "0K");
        TextAt(dc, x0 + 30, ly, "Physical");
        // Whole megabytes, as the figure has always been shown.
        TextAt(dc, x0 + Wp - 30, ly, "%0.1lfM", double(physical / 1024));
    }
    if (swap > 0) {
        TextAt(dc, x0 + Wp + 15, ly, "0K");
        TextAt(dc, x0 + Wp + 45, ly, "Swap");
        TextAt(dc, x0 + W - 5, ly, "%0.1lfM", swap / 1024.0);
    }
    const int bx = InfoBand.left, by = InfoBand.top + 2;
    TextAt(dc, bx + 3, by, "Swap File:");
    TextAt(dc, bx + 123, by, "%ldK", long(swap));
    TextAt(dc, bx + 220, by, "Free Memory Below 1 MB:");
    TextAt(dc, bx + 405, by, "%ldK", long(info.freeBelow1MK));
    TextAt(dc, bx + 3, by + 16, "Swap File Type:");
    static const char* const kSwapTypes[] = {"None", "Permanent", "Temporary"};
    // A type outside 0 to 2 gets no text, which keeps the index within the table.
    if (info.swapFileType >= 0 && info.swapFileType <= 2)
        TextAt(dc, bx + 123, by + 16, "%s", kSwapTypes[info.swapFileType]);
    TextAt(dc, bx + 220, by + 16, "System Resources Free:");
    TextAt(dc, bx + 405, by + 16, "%d%%", info.freeResources);

    tools.Bar(x0, Wp, y0, false);
    // Without a swap file r is 1 and Ws is 0, so the physical bar stands alone.
    if (swap > 0) tools.Bar(sxBar, Ws, y0, false);
}
