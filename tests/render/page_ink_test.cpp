// A page's picture holds all of its ink, also where proportional text runs past the extent.
#include "drawn_page.h"

#include "render/page_ink.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"

#include <windows.h>

#include "tq/gdi.h"

namespace {

// A metafile whose last text, drawn in a proportional font, is wider than 8 pixels a character.
void WriteWidePage(const char* path, int x, int y, const char* text) {
    HDC dc = CreateMetaFile(path);
    ASSERT_TRUE(dc);
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                            CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, font);
    TextOut(dc, 2, 0, "a", 1);
    TextOut(dc, x, y, text, lstrlen(text));
    SelectObject(dc, old);
    DeleteObject(font);
    HMETAFILE metafile = CloseMetaFile(dc);
    ASSERT_TRUE(metafile);
    DeleteMetaFile(metafile);
}

int TextWidth(const char* text) {
    HDC dc = TqCreateSurfaceDC(1, 1);
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                            CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, font);
    int width = LOWORD(GetTextExtent(dc, text, lstrlen(text)));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return width;
}

} // namespace

TEST(PageInk, ReachesTheLastTextAndNeverShrinksTheExtent) {
    TempMachine machine;
    const char* path = "C:\\WIDE.WMF";
    const char* text = "COMMAND.COM MMMMMMMM";
    WriteWidePage(path, 42, 100, text);
    int right = 42 + TextWidth(text);
    ASSERT_GT(right, 42 + 8 * lstrlen(text)); // the 8-pixel grid would cut it

    TEXTMETRIC tm{};
    {
        HDC dc = TqCreateSurfaceDC(1, 1);
        HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                                CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
        HGDIOBJ old = SelectObject(dc, font);
        GetTextMetrics(dc, &tm);
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
    }
    struct Case {
        int extentWidth, extentHeight, wantWidth, wantHeight;
    } cases[] = {
        {8 * lstrlen(text) + 42, 116, right, 100 + int(tm.tmHeight)},
        {2000, 1000, 2000, 1000}, // a larger extent stays
        {0, 0, right, 100 + int(tm.tmHeight)},
    };
    for (const Case& c : cases) {
        PageInk ink = MeasurePageInk(path, c.extentWidth, c.extentHeight);
        EXPECT_EQ(ink.width, c.wantWidth) << c.extentWidth;
        EXPECT_EQ(ink.height, c.wantHeight) << c.extentHeight;
    }
}

TEST(PageInk, MissingOrDamagedFileGivesTheExtent) {
    TempMachine machine;
    ASSERT_TRUE(machine.WriteDosFile("C:\\BAD.WMF", "not a metafile at all"));
    for (const char* path : {"C:\\NONE.WMF", "C:\\BAD.WMF", "C:\\"}) {
        PageInk ink = MeasurePageInk(path, 320, 200);
        EXPECT_EQ(ink.width, 320) << path;
        EXPECT_EQ(ink.height, 200) << path;
    }
    PageInk none = MeasurePageInk(nullptr, 5, 6);
    EXPECT_EQ(none.width, 5);
    EXPECT_EQ(none.height, 6);
}

// The TSR and IRQ pages of a sample system end their rows with program names in the
// proportional page font, further right than the extent's 8 pixels a character.
TEST_F(PageTest, PageInkHoldsTheLastColumnOfSamplePages) {
    LoadSample("DESK486.TQD");
    const char* path = "C:\\PAGE.WMF";
    for (int kind : {PAGE_TSR_LISTING, PAGE_IRQ_ANALYSIS}) {
        uint32_t extent = 0;
        RenderPageToMetafile(kind, path, &extent);
        PageInk ink = MeasurePageInk(path, LOWORD(extent), HIWORD(extent));
        EXPECT_GT(ink.width, int(LOWORD(extent))) << kind;
        EXPECT_EQ(ink.height, int(HIWORD(extent))) << kind;
    }
}
