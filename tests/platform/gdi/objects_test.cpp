/*
 * Checks GDI objects through the calls a program makes: handles and what a DC does with them,
 * region arithmetic, DCs placed on a shared screen, and icons built from DIB bytes. Drawing is
 * judged by reading pixels back, from a small canvas or from the screen's own memory. The screen
 * test follows an order: the screen is created first, its dirty rectangle is taken once so that
 * the later take reports the fill, and it is destroyed last.
 */
#include "gdi/region.h"
#include "gdi/screen.h"
#include "gdi_fixture.h"

#include <cstring>

TEST(Objects, SelectReturnsThePreviousObject) {
    Canvas c(4, 4);
    HDC dc = c.dc();
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HFONT font =
        CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x22, "MS Sans Serif");
    // A new DC starts with the stock black pen, white brush and system font. Each select replaces
    // the object of its own kind, so these three calls do not disturb one another.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
    // The created pen has to be back in the DC before SaveDC, or the deletion below would find
    // NULL_PEN there and prove nothing about held pens.
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(NULL_PEN));
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);

    // Deleting what a DC holds leaves the DC with its defaults, in saved states too.
    SaveDC(dc);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
    // The state restored here was saved while the brush and font were still alive, so the next two
    // checks show that deletion reached the saved copy as well.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
    // A deleted handle is stale at once; stock objects survive DeleteObject.
    EXPECT_FALSE(DeleteObject(pen));
    // With no buffer GetObject answers the size of the object's data, so 0 means that the handle
    // names nothing.
    EXPECT_EQ(GetObject(pen, 0, nullptr), 0);
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_NE(GetObject(GetStockObject(BLACK_PEN), 0, nullptr), 0);
}

TEST(Objects, GetObjectGivesWhatWasCreated) {
    HFONT font = CreateFont(16, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                            PROOF_QUALITY, 0x14, "Times New Roman");
    LOGFONT lf{};
    EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, 16);
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(lf.lfClipPrecision, CLIP_TT_ALWAYS);
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x14);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 8, 7));
    LOGPEN lp;
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
    // The bitmap's bits are left null because the checks concern its dimensions and not its
    // pixels.
    HBITMAP bm = CreateBitmap(33, 7, 1, 24, nullptr);
    BITMAP b;
    EXPECT_EQ(GetObject(bm, sizeof b, &b), static_cast<int>(sizeof b));
    EXPECT_EQ(b.bmWidth, 33);
    EXPECT_EQ(b.bmHeight, 7);
    EXPECT_EQ(GetObject(bm, 4, &b), 4); // a short buffer takes what fits
    DeleteObject(font);
    DeleteObject(pen);
    DeleteObject(bm);
}

TEST(Regions, RectangleArithmetic) {
    using tq::gdi::Region;
    Region a(RECT{0, 0, 10, 10});
    Region b(RECT{5, 5, 15, 15});
    Region u = a;
    u.Union(b);
    EXPECT_TRUE(u.Contains(12, 12));
    // (12,2) lies inside the union's bounding box but in neither rectangle, so a region kept as
    // mere bounds would fail here.
    EXPECT_FALSE(u.Contains(12, 2));
    EXPECT_EQ(u.Bounds().right, 15);
    // Right and bottom edges are exclusive, so each square covers 100 and they share 5 x 5.
    // Summing rectangles that overlapped would give 200 instead of 175.
    int area = 0;
    for (const RECT& r : u.Rects())
        area += (r.right - r.left) * (r.bottom - r.top);
    EXPECT_EQ(area, 100 + 100 - 25); // disjoint rectangles
    Region i = a;
    i.Intersect(b);
    EXPECT_TRUE(i == Region(RECT{5, 5, 10, 10}));
    Region d = a;
    d.Subtract(b);
    EXPECT_FALSE(d.Contains(7, 7));
    EXPECT_TRUE(d.Contains(2, 7));
    // What remains is an L shape of 75 pixels, which no single rectangle can describe.
    EXPECT_EQ(d.Complexity(), COMPLEXREGION);
    d.Subtract(RECT{0, 0, 10, 10});
    EXPECT_TRUE(d.Empty());

    HRGN r1 = CreateRectRgn(0, 0, 10, 10), r2 = CreateRectRgn(5, 0, 20, 10);
    // CombineRgn writes into an existing region, so an empty one is made first. Each later call
    // replaces its contents.
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, r1, r2, RGN_OR), SIMPLEREGION); // merged back into one rectangle
    RECT box;
    GetRgnBox(out, &box);
    EXPECT_EQ(box.right, 20);
    // XOR drops the shared columns 5 to 9 and leaves 0 to 4 and 10 to 19, so x = 7 falls in the
    // gap.
    EXPECT_EQ(CombineRgn(out, r1, r2, RGN_XOR), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(out, 7, 5));
    EXPECT_TRUE(PtInRegion(out, 15, 5));
    EXPECT_EQ(CombineRgn(out, r1, r1, RGN_DIFF), NULLREGION);
    for (HRGN h : {r1, r2, out})
        DeleteObject(h);
}

// Window DCs on the screen: placed at the window's origin and clipped to its visible region.
TEST(Screen, WindowDCsDrawWhereTheyMayOnly) {
    ASSERT_TRUE(tq::gdi::CreateScreen(40, 20));
    tq::gdi::TakeScreenDirtyRect();
    tq::gdi::Region visible(RECT{10, 5, 30, 15});
    visible.Subtract(RECT{20, 5, 30, 10}); // a window covers the top right
    HDC dc = tq::gdi::CreateScreenDC(POINT{10, 5}, visible);
    ASSERT_NE(dc, nullptr);
    // Far larger than the window on every side, so that the clip alone decides which pixels turn
    // black.
    RECT all{-100, -100, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    tq::gdi::ScreenPixels p = tq::gdi::GetScreenPixels();
    // The stride is in bytes and a pixel takes four, hence the division; the mask drops the unused
    // top byte. The pointer is fetched once, and later checks rely on it showing new drawing.
    auto at = [&](int x, int y) { return p.pixels[y * (p.stride / 4) + x] & 0xFFFFFF; };
    EXPECT_EQ(at(10, 5), 0u);
    EXPECT_EQ(at(19, 9), 0u);
    EXPECT_EQ(at(20, 9), 0xFFFFFFu); // covered
    EXPECT_EQ(at(25, 12), 0u);
    EXPECT_EQ(at(9, 5), 0xFFFFFFu);
    EXPECT_EQ(at(30, 12), 0xFFFFFFu);
    RECT dirty = tq::gdi::TakeScreenDirtyRect();
    EXPECT_EQ(dirty.left, 10);
    EXPECT_EQ(dirty.bottom, 15);
    // Logical (0,0) is the window's origin; GetClipBox answers in logical coordinates.
    RECT box;
    GetClipBox(dc, &box);
    // Screen columns 10 to 30 less the origin of 10 give 0 to 20.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    // Reset: defaults and a new place.
    SetTextColor(dc, RGB(1, 1, 1));
    SetWindowOrg(dc, 3, 3);
    // Had the window origin (3,3) survived, logical (1,1) would map to (-2,-2), outside the clip,
    // and the pixel set below would not appear.
    EXPECT_TRUE(tq::gdi::ResetScreenDC(dc, POINT{0, 0}, tq::gdi::Region(RECT{0, 0, 5, 5})));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetWindowOrg(dc), 0u);
    SetPixel(dc, 1, 1, RGB(255, 0, 0));
    // Screen pixels hold red in the high byte, whereas a COLORREF holds it in the low one.
    EXPECT_EQ(at(1, 1), 0xFF0000u);
    EXPECT_EQ(SetPixel(dc, 6, 1, RGB(255, 0, 0)), CLR_INVALID);
    // The scroll moves pixels inside the clip only.
    tq::gdi::ScrollScreen(RECT{0, 0, 5, 5}, 2, 0, tq::gdi::Region(RECT{0, 0, 4, 5}));
    // The red pixel at x = 1 moves by 2 to x = 3, the last column inside the clip.
    EXPECT_EQ(at(3, 1), 0xFF0000u);
    EXPECT_TRUE(tq::gdi::ReleaseScreenDC(dc));
    EXPECT_FALSE(tq::gdi::IsScreenDC(dc));
    // A PNG of the screen.
    TempHome home;
    EXPECT_TRUE(TqWriteScreenPng(home.File("s.png").c_str()));
    std::vector<uint8_t> png = ReadBytes(home.File("s.png"));
    ASSERT_GT(png.size(), 8u);
    // The PNG signature begins with a non-letter byte, so its letters start at index 1.
    EXPECT_EQ(png[1], 'P');
    tq::gdi::DestroyScreen();
}

TEST(Icons, DrawIconMasksAndInverts) {
    // 2 x 1 icon, 24-bit: left pixel masked out (AND 1, XOR black: the screen shows), right
    // pixel drawn red (AND 0, XOR red).
    std::vector<uint8_t> d(40, 0);
    // The header's height counts the XOR and AND images together, so an icon one pixel high says
    // 2.
    int32_t w = 2, h = 2;
    d[0] = 40;
    std::memcpy(&d[4], &w, 4);
    std::memcpy(&d[8], &h, 4);
    d[12] = 1;
    d[14] = 24;
    // Two 3-byte pixels make 6 bytes, padded to 8 because DIB rows end on a 4-byte boundary. Bytes
    // run blue, green, red, so index 5 is the right pixel's red.
    const uint8_t xorRow[8] = {0, 0, 0, 0, 0, 0xFF, 0, 0};
    // One bit per pixel with the leftmost in the top bit, so 0x80 masks the left pixel; this row
    // is padded to 4 bytes too.
    const uint8_t andRow[4] = {0x80, 0, 0, 0};
    d.insert(d.end(), xorRow, xorRow + 8);
    d.insert(d.end(), andRow, andRow + 4);
    HICON icon = TqCreateIconFromDib(d.data(), d.size());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(TqIconSize(icon).cx, 2);
    Canvas c(4, 2);
    PatBlt(c.dc(), 0, 0, 4, 2, BLACKNESS);
    RECT g{0, 0, 4, 2};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(c.dc(), &g, green);
    EXPECT_TRUE(DrawIcon(c.dc(), 1, 0, icon));
    EXPECT_EQ(c.At(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(c.At(2, 0), RGB(255, 0, 0));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(c.dc(), 1, 0, icon));
    DeleteObject(green);
    // The full data is 40 + 8 + 4 = 52 bytes; 50 cuts the AND row short and must be refused.
    EXPECT_EQ(TqCreateIconFromDib(d.data(), d.size() - 2), nullptr);
}
