/*
 * Pins down the text side of GDI: font metrics, alignment, background fill, DrawText layout, tab
 * stops, the current position and character sets. Most tests select a font into a small Canvas,
 * draw or measure, and compare pixels or extents with values worked out from the font's metrics.
 * The tab test records into a memory metafile instead and reads the coordinates back from its
 * records. Fonts made here are deselected before they are deleted, since a DC must not be left
 * holding a dead font.
 */
#include "gdi_fixture.h"

#include <cstring>
#include <tuple>

namespace {

// A positive height asks for the whole cell, a negative one for the character height without
// internal leading. The caller owns the font and deletes it once no DC has it selected.
HFONT PageFont(int height, BYTE pitchAndFamily, const char* face) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                      CLIP_TT_ALWAYS, PROOF_QUALITY, pitchAndFamily, face);
}

} // namespace

TEST(Text, StockFontsHaveFixedMetrics) {
    Canvas c(4, 4);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(c.dc(), &tm)); // every DC starts with the System font
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmInternalLeading, 3);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH); // set means variable pitch
    char face[32];
    GetTextFace(c.dc(), sizeof face, face);
    EXPECT_STREQ(face, "System");

    // Stock fonts belong to the system, so nothing here is restored or deleted.
    SelectObject(c.dc(), GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
    // Five characters of 8 pixels each give 40, wide W included, which shows that the pitch really
    // is fixed.
    EXPECT_EQ(LOWORD(GetTextExtent(c.dc(), "abcWW", 5)), 40);

    SelectObject(c.dc(), GetStockObject(OEM_FIXED_FONT));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(tm.tmCharSet, OEM_CHARSET);
}

TEST(Text, LogFontHeightsAndFaces) {
    Canvas c(4, 4);
    struct Case {
        int height;
        BYTE pitchAndFamily;
        const char* face;
        int cellHeight; // 0: only the em height is checked
        int emHeight;
        bool fixedPitch;
    };
    const Case cases[] = {
        {16, 0x22, "Times New Roman", 16, 0, false}, // positive: the cell height
        {-11, 0x22, "MS Sans Serif", 0, 11, false},  // negative: the character height
        {16, 0x14, "Times New Roman", 16, 0, false}, // pitch bits do not make it fixed
        {16, 0x15, "Times New Roman", 16, 0, false}, {50, 0x34, "Courier New", 50, 0, true},
        {-13, 0x34, "Courier New", 0, 13, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.face) + " " + std::to_string(k.height));
        HFONT f = PageFont(k.height, k.pitchAndFamily, k.face);
        HGDIOBJ old = SelectObject(c.dc(), f);
        TEXTMETRIC tm;
        GetTextMetrics(c.dc(), &tm);
        // Each row fills in one of the two heights and leaves the other 0, because a cell height
        // and a character height are different requests.
        if (k.cellHeight) {
            EXPECT_EQ(tm.tmHeight, k.cellHeight);
        }
        if (k.emHeight) {
            // The character height is the cell height less the internal leading, so a request for
            // -11 must come out as 11 here whatever the whole cell measures.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, k.emHeight);
        }
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        // TMPF_FIXED_PITCH is set for variable pitch, hence the negation. Comparing the widths of
        // "iiii" and "WWWW" below checks the same property on real extents, so a wrong flag cannot
        // hide behind matching metrics.
        EXPECT_EQ(!(tm.tmPitchAndFamily & TMPF_FIXED_PITCH), k.fixedPitch);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        int wI = LOWORD(GetTextExtent(c.dc(), "iiii", 4));
        int wW = LOWORD(GetTextExtent(c.dc(), "WWWW", 4));
        EXPECT_EQ(wI == wW, k.fixedPitch);
        SelectObject(c.dc(), old);
        DeleteObject(f);
    }
}

// The reference point of TextOut per alignment, checked against the ink of a capital H, whose
// bottom sits on the baseline.
TEST(Text, PlacementByAlignment) {
    // One font serves all the cases, so each pass has to put the stock font back before its Canvas
    // goes, and the delete waits until after the loop.
    HFONT f = PageFont(16, 0x22, "Times New Roman");
    struct Case {
        UINT align;
        int x, y;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 20, 10},    {TA_RIGHT | TA_TOP, 60, 10},
        {TA_CENTER | TA_TOP, 40, 10},  {TA_LEFT | TA_BASELINE, 20, 30},
        {TA_LEFT | TA_BOTTOM, 20, 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.align);
        Canvas c(80, 40);
        SelectObject(c.dc(), f);
        SetBkMode(c.dc(), TRANSPARENT);
        TEXTMETRIC tm;
        GetTextMetrics(c.dc(), &tm);
        int width = LOWORD(GetTextExtent(c.dc(), "HHH", 3));
        SetTextAlign(c.dc(), k.align);
        TextOut(c.dc(), k.x, k.y, "HHH", 3);
        RECT ink = c.Ink();
        // The alignment values share bits: TA_CENTER contains the TA_RIGHT bit and TA_BASELINE
        // contains the TA_BOTTOM bit. Masking with the larger value and comparing the result tells
        // them apart, where a plain bit test would take centred text for right-aligned.
        int left = (k.align & TA_CENTER) == TA_RIGHT    ? k.x - width
                   : (k.align & TA_CENTER) == TA_CENTER ? k.x - width / 2
                                                        : k.x;
        // Turns the reference point back into the top of the cell. With TA_BOTTOM at y 30 and a
        // 16-pixel cell the top is 14; with TA_BASELINE it is 30 less the ascent.
        int top = (k.align & TA_BASELINE) == TA_BASELINE ? k.y - tm.tmAscent
                  : (k.align & TA_BASELINE) == TA_BOTTOM ? k.y - tm.tmHeight
                                                         : k.y;
        // The tolerance of 2 allows for the blank side bearings of the glyphs, which count in the
        // extent but leave no ink.
        EXPECT_NEAR(ink.left, left, 2);
        EXPECT_NEAR(ink.right, left + width, 2);
        EXPECT_NEAR(ink.bottom, top + tm.tmAscent, 1); // H ends on the baseline
        EXPECT_GT(ink.top, top);                       // the internal leading is above it
        SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    }
    DeleteObject(f);
}

TEST(Text, OpaqueFillsTheCell) {
    Canvas c(60, 30);
    SetBkColor(c.dc(), RGB(192, 192, 192));
    EXPECT_EQ(SetBkMode(c.dc(), OPAQUE), OPAQUE);
    TextOut(c.dc(), 5, 5, "Ab", 2);
    int w = LOWORD(GetTextExtent(c.dc(), "Ab", 2));
    // The System font's cell is 16 high, so from y 5 it covers rows 5 to 20 and columns 5 to 5 + w
    // - 1. The two grey checks are at opposite corners of the cell; the three white ones lie one
    // pixel outside its right, top and bottom edges.
    EXPECT_EQ(c.At(5, 5), RGB(192, 192, 192));
    EXPECT_EQ(c.At(5 + w - 1, 5 + 15), RGB(192, 192, 192));
    EXPECT_EQ(c.At(5 + w, 5), RGB(255, 255, 255));
    EXPECT_EQ(c.At(5, 4), RGB(255, 255, 255));
    EXPECT_EQ(c.At(5, 21), RGB(255, 255, 255));
}

TEST(Text, DrawTextLayout) {
    Canvas c(200, 100);
    HDC dc = c.dc();
    // Several lines, each centred on its own.
    RECT r{0, 0, 200, 100};
    int h = DrawText(dc, "Now printing X -\nPrinting page 1", -1, &r, DT_CENTER);
    // Two lines of the 16-pixel System font. The return value is the height of the text, not the
    // bottom of the rectangle.
    EXPECT_EQ(h, 32);
    RECT calc{10, 10, 200, 100};
    DrawText(dc, "Now printing X -\nPrinting page 1", -1, &calc, DT_CENTER | DT_CALCRECT);
    // Measuring keeps the top and moves the bottom: 10 + 32 = 42. The width shrinks to the longer
    // line, which is the first, of 16 characters.
    EXPECT_EQ(calc.bottom, 42);
    EXPECT_EQ(calc.right - calc.left, LOWORD(GetTextExtent(dc, "Now printing X -", 16)));
    // The '&' prefix is removed (and underlines); "&&" is one ampersand; DT_NOPREFIX keeps both.
    int wFile = LOWORD(GetTextExtent(dc, "File", 4));
    int wAmp = LOWORD(GetTextExtent(dc, "A&B", 3));
    RECT p{0, 0, 200, 20};
    DrawText(dc, "&File", -1, &p, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(p.right, wFile);
    // DT_CALCRECT writes its result into the rectangle, so it is set afresh before the next
    // measurement. With left at 0, right is the width itself.
    p = RECT{0, 0, 200, 20};
    DrawText(dc, "A&&B", -1, &p, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(p.right, wAmp);
    p = RECT{0, 0, 200, 20};
    DrawText(dc, "A&&B", -1, &p, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(p.right, LOWORD(GetTextExtent(dc, "A&&B", 4)));
    // Word breaks at blanks.
    int wWord = LOWORD(GetTextExtent(dc, "word word", 9));
    // Room for two words and 2 pixels to spare, so the third word wraps and the height is two
    // lines, 32.
    RECT wb{0, 0, wWord + 2, 100};
    EXPECT_EQ(DrawText(dc, "word word word", -1, &wb, DT_WORDBREAK | DT_CALCRECT), 32);
    // Vertical centring of a single line.
    Canvas v(100, 40);
    RECT vr{0, 0, 100, 40};
    SetBkMode(v.dc(), TRANSPARENT);
    DrawText(v.dc(), "H", 1, &vr, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    RECT ink = v.Ink();
    // The 16-pixel line is centred in 40, so its top is (40 - 16) / 2 = 12, and the ascent of 13
    // puts the baseline at 25.
    EXPECT_NEAR(ink.bottom, 12 + 13, 1);
}

namespace {

struct TextRecord {
    int x, y;
    std::string text;
};

// The TEXTOUT records of a memory metafile, in order.
std::vector<TextRecord> TextRecords(HMETAFILE mf) {
    std::vector<TextRecord> out;
    // The callback captures nothing, so that it can convert to a plain function pointer; the
    // output vector reaches it through the LPARAM.
    EnumMetaFile(
        nullptr, mf,
        [](HDC, void*, METARECORD* r, int, LPARAM data) {
            if (r->rdFunction == 0x0521) {
                // The parameters are the byte count, the string padded to whole words, then y and
                // x in that order. For "b" the count is 1 and the string takes one word, so y is
                // at index 2 and x at index 3. The int16_t casts keep negative coordinates
                // negative.
                WORD n = r->rdParm[0];
                std::string s(reinterpret_cast<const char*>(&r->rdParm[1]), n);
                WORD words = static_cast<WORD>((n + 1) / 2);
                reinterpret_cast<std::vector<TextRecord>*>(data)->push_back(
                    TextRecord{static_cast<int16_t>(r->rdParm[1 + words + 1]),
                               static_cast<int16_t>(r->rdParm[1 + words]), s});
            }
            // Anything but zero carries the enumeration on to the next record.
            return 1;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

} // namespace

TEST(Text, TabbedTextOutStops) {
    HDC dc = CreateMetaFile(nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    const int step = 8 * tm.tmAveCharWidth; // 56 for the System font
    const int wC = LOWORD(GetTextExtent(dc, "c", 1));
    // No tab positions: stops every 8 average widths from the call's x.
    LONG extent = TabbedTextOut(dc, 10, 0, "a\tb\t\tc", 6, 0, nullptr, 0);
    // One position: the spacing; several: the positions from the tab origin.
    const int stops[] = {100, 150};
    TabbedTextOut(dc, 10, 20, "a\tb", 3, 1, stops, 0);
    TabbedTextOut(dc, 10, 40, "a\tb\tc", 5, 2, stops, 5);
    HMETAFILE mf = CloseMetaFile(dc);
    std::vector<TextRecord> r = TextRecords(mf);
    DeleteMetaFile(mf);
    // One record per run of text between tabs: 3 + 2 + 3. The empty run between the two adjacent
    // tabs of the first call leaves none.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0].x, 10);
    EXPECT_EQ(r[1].x, 10 + step);
    EXPECT_EQ(r[1].text, "b");
    // "b" stands on the first stop, at 66. The two tabs after it go to the second and third, so
    // "c" starts at 10 + 168 = 178.
    EXPECT_EQ(r[2].x, 10 + 3 * step);
    EXPECT_EQ(LOWORD(extent), 3 * step + wC);
    EXPECT_EQ(r[4].x, 100);
    // The stops count from the tab origin, 5, and not from the x of the call, 10: 5 + 100 and 5 +
    // 150.
    EXPECT_EQ(r[6].x, 105);
    EXPECT_EQ(r[7].x, 155);
}

TEST(Text, ExtTextOutAndCurrentPosition) {
    Canvas c(60, 30);
    HDC dc = c.dc();
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(0, 0, 255));
    // ETO_OPAQUE fills the rectangle whatever the mode; ETO_CLIPPED keeps the text inside it.
    RECT r{0, 0, 10, 16};
    ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWW", 4, nullptr);
    EXPECT_EQ(c.At(9, 15), RGB(0, 0, 255));
    // "WWWW" is far wider than the 10-pixel rectangle, so text that escaped the clipping would
    // show to the right of it.
    for (int y = 0; y < 30; ++y)
        for (int x = 10; x < 60; ++x)
            ASSERT_EQ(c.At(x, y), RGB(255, 255, 255)) << x << "," << y;
    // TA_UPDATECP draws at the current position and moves it by the text's width.
    SetTextAlign(dc, TA_UPDATECP);
    MoveTo(dc, 12, 0);
    // With TA_UPDATECP the 0, 0 passed here is ignored and the text starts at x 12, where MoveTo
    // left the position.
    TextOut(dc, 0, 0, "ab", 2);
    int w = LOWORD(GetTextExtent(dc, "ab", 2));
    EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 12 + w);
    EXPECT_GE(c.Ink().right, 12 + w - 2);
}

// DCs and fonts still alive at exit (the screen's, for one) must not trouble the exit.
TEST(Text, ExitWithLiveFonts) {
    // The statement runs in a child process, so std::exit ends only that. The DC is left undeleted
    // on purpose, and the exit code must still be 0.
    EXPECT_EXIT(
        {
            HDC dc = TqCreateSurfaceDC(40, 20);
            TextOut(dc, 0, 0, "x", 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Text, WeightItalicAndCodePages) {
    Canvas c(4, 4);
    // Measures one string in a temporary font and returns the width with the weight, italic flag
    // and character set that the DC reports. The old font is selected again before the delete, so
    // calls do not affect each other.
    auto extent = [&](int weight, BYTE italic, BYTE charSet, const char* face, const char* text) {
        HFONT f = CreateFont(-13, 0, 0, 0, weight, italic, 0, 0, charSet, 0, 0, 0, 0, face);
        HGDIOBJ old = SelectObject(c.dc(), f);
        TEXTMETRIC tm;
        GetTextMetrics(c.dc(), &tm);
        int w = LOWORD(GetTextExtent(c.dc(), text, static_cast<int>(std::strlen(text))));
        SelectObject(c.dc(), old);
        DeleteObject(f);
        return std::make_tuple(w, tm.tmWeight, tm.tmItalic, tm.tmCharSet);
    };
    auto [normal, w400, i0, cs0] = extent(FW_NORMAL, 0, ANSI_CHARSET, "Arial", "Windows Summary");
    auto [bold, w700, i1, cs1] = extent(FW_BOLD, 1, ANSI_CHARSET, "Arial", "Windows Summary");
    EXPECT_GT(bold, normal);
    EXPECT_EQ(w400, FW_NORMAL);
    EXPECT_EQ(w700, FW_BOLD);
    EXPECT_EQ(i0, 0);
    EXPECT_EQ(i1, 1);
    // The same bytes are other characters in cp437: 0xDB is a full block there, Û in cp1252.
    Canvas ansi(20, 20), oem(20, 20);
    for (auto [canvas, charSet] : {std::pair{&ansi, ANSI_CHARSET}, std::pair{&oem, OEM_CHARSET}}) {
        HFONT f = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, static_cast<BYTE>(charSet), 0, 0, 0,
                             FIXED_PITCH | FF_MODERN, "Terminal");
        SelectObject(canvas->dc(), f);
        SetBkMode(canvas->dc(), TRANSPARENT);
        TextOut(canvas->dc(), 0, 0, "\xDB", 1);
        SelectObject(canvas->dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
    int ansiInk = 0, oemInk = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Counts pure black pixels only; each comparison adds 0 or 1.
            ansiInk += ansi.At(x, y) == RGB(0, 0, 0);
            oemInk += oem.At(x, y) == RGB(0, 0, 0);
        }
    EXPECT_GT(oemInk, 2 * ansiInk); // the block is solid
    EXPECT_GT(ansiInk, 0);
}
