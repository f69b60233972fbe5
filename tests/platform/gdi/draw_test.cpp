/*
 * Draws with GDI calls on small white surfaces and reads the pixels back, which pins down which
 * pixels a call covers and in which colour. A Canvas lends its own pixel memory to the DC, so Row,
 * At and Ink see the drawing without a copy step. Several tests walk a table of cases and build a
 * new surface for each one, so no state carries over between cases. The bounds tests instead use a
 * one-pixel surface and ask the DC what area the calls covered.
 */
#include "gdi_fixture.h"
#include "file_size_limit.h"

#include <cstring>

TEST(Draw, LineToLeavesOutItsEndPoint) {
    Canvas c(8, 4);
    MoveTo(c.dc(), 1, 1);
    // Covers x = 1 to 4 and leaves the current position at (5,1), where the next LineTo starts.
    LineTo(c.dc(), 5, 1);
    EXPECT_EQ(c.Row(1), ".####...");
    LineTo(c.dc(), 5, 3); // down from the end point, which the first line left out
    EXPECT_EQ(c.Row(1), ".#####..");
    EXPECT_EQ(c.Row(2), ".....#..");
    EXPECT_EQ(c.Row(3), "........");
    // Backwards too: from (4,3) to (0,3) covers x = 4..1.
    MoveTo(c.dc(), 4, 3);
    LineTo(c.dc(), 0, 3);
    EXPECT_EQ(c.Row(3), ".####...");
    // A diagonal covers one pixel per step, the end excluded.
    Canvas d(5, 5);
    MoveTo(d.dc(), 0, 0);
    LineTo(d.dc(), 4, 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.At(i, i), i < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << i;
}

TEST(Draw, FillRectAndRectangleEdges) {
    Canvas c(8, 6);
    // Right and bottom are exclusive: {1,1,4,3} fills x = 1 to 3 on rows 1 and 2.
    RECT r{1, 1, 4, 3};
    FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.Row(0), "........");
    EXPECT_EQ(c.Row(1), ".###....");
    EXPECT_EQ(c.Row(2), ".###....");
    EXPECT_EQ(c.Row(3), "........");

    // Rectangle: the pen inside the rectangle, the brush in the middle, right/bottom left out.
    Canvas g(8, 6);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(g.dc(), grey);
    // The outline runs over x = 1 to 5 and y = 1 to 4, which leaves x = 2 to 4 on rows 2 and 3 for
    // the grey brush. Row prints grey as '?'.
    Rectangle(g.dc(), 1, 1, 6, 5);
    EXPECT_EQ(g.Row(0), "........");
    EXPECT_EQ(g.Row(1), ".#####..");
    EXPECT_EQ(g.Row(2), ".#???#..");
    EXPECT_EQ(g.Row(3), ".#???#..");
    EXPECT_EQ(g.Row(4), ".#####..");
    EXPECT_EQ(g.Row(5), "........");
    EXPECT_EQ(g.At(2, 2), RGB(128, 128, 128));
    // Without a pen the filled figure is one pixel smaller each way.
    SelectObject(g.dc(), GetStockObject(NULL_PEN));
    SelectObject(g.dc(), GetStockObject(BLACK_BRUSH));
    // Clears the first figure, so the rows below show the second rectangle alone.
    PatBlt(g.dc(), 0, 0, 8, 6, WHITENESS);
    // With no outline the fill covers x = 1 to 4 and y = 1 to 3, so row 4 stays white.
    Rectangle(g.dc(), 1, 1, 6, 5);
    EXPECT_EQ(g.Row(1), ".####...");
    EXPECT_EQ(g.Row(3), ".####...");
    EXPECT_EQ(g.Row(4), "........");
    // The grey brush was already replaced by a stock one, so this only puts the DC's first brush
    // back before grey is deleted.
    SelectObject(g.dc(), old);
    DeleteObject(grey);

    Canvas f(6, 4);
    RECT fr{0, 0, 5, 4};
    // The frame is one brush-coloured pixel wide and lies inside the rectangle: x = 0 and 4, y = 0
    // and 3.
    FrameRect(f.dc(), &fr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(f.Row(0), "#####.");
    EXPECT_EQ(f.Row(1), "#...#.");
    EXPECT_EQ(f.Row(3), "#####.");
}

// The sunken two-pixel frame the windows draw around their panes, line by line.
TEST(Draw, SunkenFramePixelExact) {
    Canvas c(10, 8);
    HDC dc = c.dc();
    const int L = 1, T = 1, R = 8, B = 6;
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, grey);
    // Each line leaves out its end pixel, so line(L, T, R, T) covers x = 1 to 7 and not x = 8. The
    // expected corners depend on this.
    auto line = [&](int x0, int y0, int x1, int y1) {
        MoveTo(dc, x0, y0);
        LineTo(dc, x1, y1);
    };
    PatBlt(dc, 0, 0, 10, 8, BLACKNESS); // white lines show on black
    line(L, T, R, T);
    line(L, T + 1, R, T + 1);
    line(L, T, L, B);
    line(L + 1, T, L + 1, B - 1);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    // The white lines come after the grey ones and win where they cross. This one takes x = 8 from
    // row 1 down to row 5, while the inner one starts a row lower and so leaves (7,1) grey.
    line(R, T, R, B);
    line(R - 1, T + 1, R - 1, B);
    // Covers x = 1 to 7 on row 6. Neither this line nor the right edge draws its end point (8,6),
    // so that corner keeps the background.
    line(L, B, R, B);
    line(L + 1, B - 1, R, B - 1);
    SelectObject(dc, old);
    DeleteObject(grey);
    // g = grey, w = white, # = black background.
    auto row = [&](int y) {
        std::string s;
        for (int x = 0; x < 10; ++x) {
            COLORREF p = c.At(x, y);
            s += p == RGB(128, 128, 128) ? 'g' : p == RGB(255, 255, 255) ? 'w' : '#';
        }
        return s;
    };
    EXPECT_EQ(row(0), "##########");
    EXPECT_EQ(row(1), "#gggggggw#");
    EXPECT_EQ(row(2), "#ggggggww#");
    EXPECT_EQ(row(3), "#gg####ww#");
    EXPECT_EQ(row(4), "#gg####ww#");
    EXPECT_EQ(row(5), "#gwwwwwww#");
    EXPECT_EQ(row(6), "#wwwwwww##");
    EXPECT_EQ(row(7), "##########");
}

TEST(Draw, OriginsAndClipping) {
    Canvas c(8, 4);
    HDC dc = c.dc();
    // The window origin scrolls the drawing: logical (3,1) lands on device (1,1).
    SetWindowOrg(dc, 2, 0);
    RECT r{3, 1, 5, 2};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.Row(1), ".##.....");
    // The origin must go back to zero before the clear; at 2 the white block would reach only
    // device x = 5.
    SetWindowOrg(dc, 0, 0);
    PatBlt(dc, 0, 0, 8, 4, WHITENESS);

    IntersectClipRect(dc, 1, 0, 7, 4);
    // The clip is now x = 1, 2, 5 and 6: the band from 1 to 6 with columns 3 and 4 cut out.
    ExcludeClipRect(dc, 3, 0, 5, 4);
    RECT all{0, 0, 8, 4};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.Row(2), ".##..##.");
    RECT box;
    // Two separate pieces make the region complex. The box is the smallest one around both, so it
    // spans the gap as well.
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(GetPixel(dc, 3, 2), CLR_INVALID); // clipped away

    // SaveDC/RestoreDC bring the clip back; SelectClipRgn(NULL) removes it.
    SelectClipRgn(dc, nullptr);
    // Saved while no clip is set, so restoring this state makes the whole surface drawable again.
    int saved = SaveDC(dc);
    HRGN rgn = CreateRectRgn(0, 0, 1, 4);
    SelectClipRgn(dc, rgn);
    DeleteObject(rgn); // the DC keeps its own copy
    // Only column 0 lies inside the new clip and it is already white, so the black pixels of row 2
    // survive.
    PatBlt(dc, 0, 0, 8, 4, WHITENESS);
    EXPECT_EQ(c.Row(2), ".##..##.");
    RestoreDC(dc, saved);
    PatBlt(dc, 0, 0, 8, 4, WHITENESS);
    EXPECT_EQ(c.Row(2), "........");
}

TEST(Draw, BlitRasterOperations) {
    // One raster operation with the colours before it and the colour it must give, worked out
    // channel by channel. SRCAND of (255,255,0) and (0,255,255) leaves (0,255,0); PATINVERT of red
    // with the grey brush gives 255 ^ 128 = 127 and 0 ^ 128 = 128.
    struct Case {
        DWORD rop;
        COLORREF dest, source, want;
    };
    const Case cases[] = {
        {SRCCOPY, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 255, 0)},
        {SRCAND, RGB(255, 255, 0), RGB(0, 255, 255), RGB(0, 255, 0)},
        {SRCPAINT, RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255)},
        {SRCINVERT, RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)},
        {DSTINVERT, RGB(255, 0, 0), RGB(0, 0, 0), RGB(0, 255, 255)},
        {PATCOPY, RGB(255, 0, 0), RGB(0, 0, 0), RGB(128, 128, 128)},
        {PATINVERT, RGB(255, 0, 0), RGB(0, 0, 0), RGB(127, 128, 128)},
        {BLACKNESS, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0)},
        {WHITENESS, RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 255)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rop);
        Canvas d(4, 4);
        HDC mem = CreateCompatibleDC(d.dc());
        HBITMAP bm = CreateCompatibleBitmap(d.dc(), 2, 2);
        HGDIOBJ oldBm = SelectObject(mem, bm);
        ASSERT_NE(oldBm, nullptr);
        HBRUSH src = CreateSolidBrush(k.source), dst = CreateSolidBrush(k.dest);
        RECT r2{0, 0, 2, 2}, r4{0, 0, 4, 4};
        FillRect(mem, &r2, src);
        FillRect(d.dc(), &r4, dst);
        HGDIOBJ oldBrush = SelectObject(d.dc(), GetStockObject(GRAY_BRUSH));
        // The 2x2 block lands on (1,1) to (2,2), so (0,0) and (3,3) still hold the destination
        // colour. The first is used by the PatBlt check and the second shows that nothing spilled
        // over.
        EXPECT_TRUE(BitBlt(d.dc(), 1, 1, 2, 2, mem, 0, 0, k.rop));
        EXPECT_EQ(d.At(1, 1), k.want);
        // These five operations ignore the source, so PatBlt can repeat them. It does so on the
        // untouched pixel (0,0), since a second DSTINVERT on the same pixel would undo the first.
        bool usesSource = k.rop != PATCOPY && k.rop != PATINVERT && k.rop != DSTINVERT &&
                          k.rop != BLACKNESS && k.rop != WHITENESS;
        if (!usesSource) { // PatBlt does the same without a source
            EXPECT_TRUE(PatBlt(d.dc(), 0, 0, 1, 1, k.rop));
            EXPECT_EQ(d.At(0, 0), k.want);
        }
        EXPECT_EQ(d.At(2, 2), k.want);
        EXPECT_EQ(d.At(3, 3), k.dest);
        // The brush and the bitmap are selected out first, because a bitmap still selected into a
        // DC cannot be deleted.
        SelectObject(d.dc(), oldBrush);
        SelectObject(mem, oldBm);
        DeleteDC(mem);
        DeleteObject(bm);
        DeleteObject(src);
        DeleteObject(dst);
    }
}

TEST(Draw, StretchBltScalesAndMonochromeTakesTheColours) {
    Canvas d(8, 8);
    HDC mem = CreateCompatibleDC(d.dc());
    // A 2x1 monochrome bitmap: bit 0 black (text colour), bit 1 white (background colour).
    const uint8_t bits[] = {0x40, 0x00};
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    BITMAP info;
    ASSERT_EQ(GetObject(mono, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmBitsPixel, 1);
    HGDIOBJ old = SelectObject(mem, mono);
    SetTextColor(d.dc(), RGB(255, 0, 0));
    SetBkColor(d.dc(), RGB(0, 0, 255));
    // Each source pixel grows into a block 4 wide and 2 high: x = 0 to 3 takes the text colour, x
    // = 4 to 7 the background colour, and row 2 is not reached.
    StretchBlt(d.dc(), 0, 0, 8, 2, mem, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(d.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(d.At(3, 1), RGB(255, 0, 0));
    EXPECT_EQ(d.At(4, 0), RGB(0, 0, 255));
    EXPECT_EQ(d.At(7, 1), RGB(0, 0, 255));
    EXPECT_EQ(d.At(0, 2), RGB(255, 255, 255));
    // A bitmap selected into one memory DC cannot be deleted or selected into another.
    EXPECT_FALSE(DeleteObject(mono));
    HDC other = CreateCompatibleDC(d.dc());
    EXPECT_EQ(SelectObject(other, mono), nullptr);
    DeleteDC(other);
    SelectObject(mem, old);
    EXPECT_TRUE(DeleteObject(mono));
    DeleteDC(mem);
}

// A stretch far beyond the surface (as a metafile's record may ask) works only on the part that
// shows: run with a memory limit no copy of the whole stretch could stay under.
TEST(Draw, StretchFarPastTheSurfaceDrawsWhatShows) {
    // The body folds its checks into one number, 0 when all of them hold, because that number is
    // what the caller compares.
    auto body = [] {
        Canvas d(8, 8);
        HDC mem = CreateCompatibleDC(d.dc());
        const uint8_t bits[] = {0x40, 0x00, 0x40, 0x00}; // 2x2: the left column black
        HBITMAP mono = CreateBitmap(2, 2, 1, 1, bits);
        HGDIOBJ old = SelectObject(mem, mono);
        SetTextColor(d.dc(), RGB(255, 0, 0));
        SetBkColor(d.dc(), RGB(0, 0, 255));
        const COLORREF left = RGB(255, 0, 0), right = RGB(0, 0, 255);
        // Each source column becomes 16000 pixels wide, so the whole 8x8 surface lies in the left
        // one. A full copy at 4 bytes a pixel would need 32000 * 32000 * 4 bytes, about 3.8 GiB.
        // The next call runs from -31992 to 8, which puts the last eight columns on the surface.
        bool ok = StretchBlt(d.dc(), 0, 0, 32000, 32000, mem, 0, 0, 2, 2, SRCCOPY) &&
                  d.At(0, 0) == left && d.At(7, 7) == left;
        // The far end of the stretch shows the source's right column ...
        ok = ok && StretchBlt(d.dc(), -31992, 0, 32000, 8, mem, 0, 0, 2, 2, SRCCOPY) &&
             d.At(0, 0) == right && d.At(7, 7) == right;
        // ... and mirrored, its left one.
        ok = ok && StretchBlt(d.dc(), 8, 0, -32000, 8, mem, 0, 0, 2, 2, SRCCOPY) &&
             d.At(0, 0) == left && d.At(7, 7) == left;
        SelectObject(mem, old);
        DeleteObject(mono);
        DeleteDC(mem);
        return ok ? 0 : 1;
    };
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(body(), 0); // the sanitizer's own reservations take any address-space limit
#else
    // 1024u << 20 is 1 GiB, well below the size of a full copy of the first stretch.
    EXPECT_EQ(RunWithMemoryLimit(1024u << 20, body), 0);
#endif
}

TEST(Draw, BitmapsFromBmpData) {
    // 2 x 2 pixels in each depth, bottom-up: top row red, green; bottom row blue, white.
    auto dib = [](int bits, std::vector<uint32_t> palette, std::vector<uint8_t> rows) {
        // Builds a 40-byte BITMAPINFOHEADER, then the palette, then the rows as given. Fields that
        // are not set stay zero, which means uncompressed data.
        std::vector<uint8_t> d(40, 0);
        auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&d[at], &v, 4); };
        put32(0, 40);
        put32(4, 2);
        put32(8, 2);
        d[12] = 1;
        d[14] = static_cast<uint8_t>(bits);
        put32(32, static_cast<uint32_t>(palette.size()));
        // A colour written as 0xRRGGBB goes out low byte first, giving the palette's order of
        // blue, green, red and zero: red 0xFF0000 becomes 00 00 FF 00.
        for (uint32_t c : palette)
            for (int i = 0; i < 4; ++i)
                d.push_back(static_cast<uint8_t>(c >> (8 * i)));
        d.insert(d.end(), rows.begin(), rows.end());
        return d;
    };
    const uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
    struct Case {
        int bits;
        std::vector<uint8_t> data;
    };
    // Rows are padded to four bytes, so the 24-bit rows hold six bytes of colour and two of
    // padding. In the 4-bit case 0x23 holds two pixels, the left one in the high half: index 2
    // (blue), then index 3 (white).
    const Case cases[] = {
        {24, dib(24, {}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0})},
        {8, dib(8, {red, green, blue, white}, {2, 3, 0, 0, 0, 1, 0, 0})},
        {4, dib(4, {red, green, blue, white}, {0x23, 0, 0, 0, 0x01, 0, 0, 0})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bits);
        HBITMAP bm = TqCreateBitmapFromBmp(k.data.data(), k.data.size());
        ASSERT_NE(bm, nullptr);
        Canvas c(2, 2);
        HDC mem = CreateCompatibleDC(c.dc());
        SelectObject(mem, bm);
        BitBlt(c.dc(), 0, 0, 2, 2, mem, 0, 0, SRCCOPY);
        EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
        EXPECT_EQ(c.At(1, 0), RGB(0, 255, 0));
        EXPECT_EQ(c.At(0, 1), RGB(0, 0, 255));
        EXPECT_EQ(c.At(1, 1), RGB(255, 255, 255));
        // Deleting the memory DC first releases the bitmap that is still selected into it, so the
        // bitmap can then be deleted.
        DeleteDC(mem);
        DeleteObject(bm);
        // Truncated bits are refused, not read past.
        EXPECT_EQ(TqCreateBitmapFromBmp(k.data.data(), k.data.size() - 1), nullptr);
    }
    // A 1-bit BMP file with its file header.
    std::vector<uint8_t> one = dib(1, {0x000000, 0xFFFFFF}, {0x40, 0, 0, 0, 0x80, 0, 0, 0});
    std::vector<uint8_t> file{'B', 'M'};
    file.resize(14, 0);
    // The pixel offset is the 14-byte file header, the 40-byte info header and two palette entries
    // of 4 bytes, 62 in all.
    uint32_t size = static_cast<uint32_t>(14 + one.size()), off = 14 + 40 + 8;
    std::memcpy(&file[2], &size, 4);
    std::memcpy(&file[10], &off, 4);
    file.insert(file.end(), one.begin(), one.end());
    HBITMAP bm = TqCreateBitmapFromBmp(file.data(), file.size());
    ASSERT_NE(bm, nullptr);
    Canvas c(2, 2);
    HDC mem = CreateCompatibleDC(c.dc());
    SelectObject(mem, bm);
    BitBlt(c.dc(), 0, 0, 2, 2, mem, 0, 0, SRCCOPY);
    // The second stored row is the top one: 0x80 has its first bit set, which is white, then
    // black. The bottom row 0x40 is the reverse.
    EXPECT_EQ(c.Row(0), ".#");
    EXPECT_EQ(c.Row(1), "#.");
    DeleteDC(mem);
    DeleteObject(bm);
}

TEST(Draw, PolygonsAndEllipsesStayInside) {
    Canvas c(20, 20);
    HDC dc = c.dc();
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    const POINT tri[] = {{2, 2}, {12, 2}, {2, 12}};
    // The slanted edge runs along x + y = 14, so (4,4) is inside and (11,11) is outside. The right
    // limit of 13 allows for the outline pixel at x = 12.
    Polygon(dc, tri, 3);
    EXPECT_EQ(c.At(4, 4), RGB(0, 0, 0));
    EXPECT_EQ(c.At(11, 11), RGB(255, 255, 255));
    RECT ink = c.Ink();
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 13);

    Canvas e(20, 20);
    SelectObject(e.dc(), GetStockObject(BLACK_BRUSH));
    Ellipse(e.dc(), 2, 4, 18, 14);
    ink = e.Ink();
    EXPECT_GE(ink.left, 2);
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.right, 18);
    EXPECT_LE(ink.bottom, 14);
    EXPECT_EQ(e.At(10, 9), RGB(0, 0, 0));
    EXPECT_EQ(e.At(2, 4), RGB(255, 255, 255)); // the corners stay out

    // Polyline leaves out only its last point; a dotted pen skips every other pixel.
    Canvas p(10, 3);
    const POINT pts[] = {{0, 0}, {4, 0}, {4, 2}};
    // The corner (4,0) is drawn because the second segment starts there, and only (4,2) is
    // missing, which keeps row 2 empty for the dotted line.
    Polyline(p.dc(), pts, 3);
    EXPECT_EQ(p.Row(0), "#####.....");
    EXPECT_EQ(p.Row(2), "..........");
    HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(p.dc(), dot);
    SetBkMode(p.dc(), TRANSPARENT);
    MoveTo(p.dc(), 0, 2);
    LineTo(p.dc(), 8, 2);
    EXPECT_EQ(p.Row(2), "#.#.#.#...");
    SelectObject(p.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(dot);
}

TEST(Draw, BinaryRasterOperations) {
    struct Case {
        int rop2;
        COLORREF background, pen, want;
    };
    const Case cases[] = {
        {R2_COPYPEN, RGB(255, 255, 255), RGB(255, 0, 0), RGB(255, 0, 0)},
        {R2_NOT, RGB(255, 0, 0), RGB(0, 0, 0), RGB(0, 255, 255)},
        {R2_XORPEN, RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)},
        {R2_NOP, RGB(10, 20, 30), RGB(0, 0, 0), RGB(10, 20, 30)},
        {R2_NOTCOPYPEN, RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 255)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rop2);
        Canvas c(6, 3);
        HBRUSH bg = CreateSolidBrush(k.background);
        RECT all{0, 0, 6, 3};
        // The background is painted while the DC still has its default mode, so the raster
        // operation affects the pen line alone.
        FillRect(c.dc(), &all, bg);
        HPEN pen = CreatePen(PS_SOLID, 1, k.pen);
        HGDIOBJ old = SelectObject(c.dc(), pen);
        // SetROP2 returns the mode it replaces, which on a new DC is R2_COPYPEN.
        EXPECT_EQ(SetROP2(c.dc(), k.rop2), R2_COPYPEN);
        MoveTo(c.dc(), 0, 1);
        // The line covers x = 0 to 4 on row 1, so the end point (5,1) and row 0 must keep the
        // background.
        LineTo(c.dc(), 5, 1);
        EXPECT_EQ(c.At(2, 1), k.want);
        EXPECT_EQ(c.At(5, 1), k.background);
        EXPECT_EQ(c.At(2, 0), k.background);
        SelectObject(c.dc(), old);
        DeleteObject(pen);
        DeleteObject(bg);
    }
    // RoundRect stays within its rectangle and leaves the corners out.
    Canvas r(20, 20);
    SelectObject(r.dc(), GetStockObject(BLACK_BRUSH));
    RoundRect(r.dc(), 2, 2, 18, 18, 8, 8);
    RECT ink = r.Ink();
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 18);
    EXPECT_EQ(r.At(2, 2), RGB(255, 255, 255));
    // The corner curves are 8 wide, 4 on each side, so x = 10 lies on the straight part of the top
    // edge.
    EXPECT_EQ(r.At(10, 2), RGB(0, 0, 0));
}

// The bounds reach what each call covers, also past a surface far smaller than the drawing.
TEST(Draw, BoundsAccumulateWhatDrawingCovers) {
    // The expected rectangle has exclusive right and bottom edges, as in the pixel case: (7,9)
    // gives {7,9,8,10}. The line's bounds include its end point, so x = 300 gives 301, and the
    // rectangle case passes its corners reversed and expects them put in order.
    struct Case {
        const char* what;
        void (*draw)(HDC);
        RECT want;
    } cases[] = {
        {"nothing", [](HDC) {}, RECT{0, 0, 0, 0}},
        {"line", [](HDC dc) { MoveTo(dc, 10, 20), LineTo(dc, 300, 25); }, RECT{10, 20, 301, 26}},
        {"rectangle", [](HDC dc) { Rectangle(dc, 40, 50, 20, 30); }, RECT{20, 30, 40, 50}},
        {"two figures",
         [](HDC dc) {
             Ellipse(dc, 5, 5, 15, 15);
             RECT r{100, 200, 120, 400};
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         },
         RECT{5, 5, 120, 400}},
        {"pixel", [](HDC dc) { SetPixel(dc, 7, 9, RGB(0, 0, 0)); }, RECT{7, 9, 8, 10}},
        {"window origin",
         [](HDC dc) {
             // The bounds come back in logical coordinates: the block starts at device x = 50
             // here, but 150 is expected.
             SetWindowOrg(dc, 100, 0);
             PatBlt(dc, 150, 0, 10, 10, BLACKNESS);
         },
         RECT{150, 0, 160, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HDC dc = TqCreateSurfaceDC(1, 1);
        // The return value is the state before the call: nothing gathered yet and gathering
        // switched off.
        EXPECT_EQ(SetBoundsRect(dc, nullptr, DCB_ENABLE | DCB_RESET),
                  UINT(DCB_RESET | DCB_DISABLE));
        c.draw(dc);
        RECT got;
        UINT state = GetBoundsRect(dc, &got, 0);
        // The mask drops the flag that tells whether gathering is on and leaves the part that
        // tells an empty rectangle from a filled one.
        EXPECT_EQ(state & DCB_SET, c.want.right <= c.want.left ? UINT(DCB_RESET) : UINT(DCB_SET));
        EXPECT_EQ(got.left, c.want.left);
        EXPECT_EQ(got.top, c.want.top);
        EXPECT_EQ(got.right, c.want.right);
        EXPECT_EQ(got.bottom, c.want.bottom);
        DeleteDC(dc);
    }
}

// Text reaches as far as its characters are wide in the font it is drawn in.
TEST(Draw, BoundsOfTextFollowTheFontAndAlignment) {
    HDC dc = TqCreateSurfaceDC(1, 1);
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                            CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, font);
    DWORD extent = GetTextExtent(dc, "MMMM", 4);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    SetBoundsRect(dc, nullptr, DCB_ENABLE | DCB_RESET);
    TextOut(dc, 2, 30, "MMMM", 4);
    RECT got;
    // DCB_RESET empties the bounds after reading them; otherwise the right-aligned text below
    // would be joined with this one and its left edge would be wrong.
    GetBoundsRect(dc, &got, DCB_RESET);
    EXPECT_EQ(got.right, 2 + int(LOWORD(extent)));
    EXPECT_EQ(got.bottom, 30 + int(tm.tmHeight));

    SetTextAlign(dc, TA_RIGHT);
    // With TA_RIGHT the x given is the right edge, so the text spans from 500 minus its width up
    // to 500.
    TextOut(dc, 500, 0, "MMMM", 4);
    GetBoundsRect(dc, &got, 0);
    EXPECT_EQ(got.left, 500 - int(LOWORD(extent)));
    EXPECT_EQ(got.right, 500);

    // Disabled, drawing adds nothing.
    SetBoundsRect(dc, nullptr, DCB_DISABLE | DCB_RESET);
    TextOut(dc, 900, 900, "MMMM", 4);
    EXPECT_EQ(GetBoundsRect(dc, &got, 0), UINT(DCB_RESET | DCB_DISABLE));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}
