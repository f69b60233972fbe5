// The page pane: its scroll ranges, how each scroll code moves the page, which files it owns,
// and pages it cannot play.
#include "infowindows/simplewn.h"

#include "window_test.h"

#include <string>
#include <vector>

namespace {

using PagePane = WindowTest;

// A page drawn as the pages are: a few lines of text in a metafile at a DOS path.
void DrawPage(const char* path, const std::vector<std::string>& lines) {
    HDC dc = CreateMetaFile(path);
    ASSERT_NE(dc, nullptr);
    int y = 0;
    for (const std::string& line : lines) {
        TextOut(dc, 0, y, line.c_str(), (int)line.size());
        y += 16;
    }
    DeleteMetaFile(CloseMetaFile(dc));
}

int InkedPixels(CWnd& pane) {
    CRect r;
    pane.GetClientRect(&r);
    CClientDC dc(&pane);
    int n = 0;
    for (int y = 0; y < r.bottom; y += 2)
        for (int x = 0; x < r.right; x += 2)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) ++n;
    return n;
}

TEST_F(PagePane, ScrollRangesFollowExtentAndClientSize) {
    // Both scroll bars are 17 pixels; a range of 0 hides the bar.
    const struct {
        int extentX, extentY, cw, ch, wantH, wantV;
    } cases[] = {
        {0, 0, 300, 200, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {299, 199, 300, 200, 0, 0},
        {300, 200, 300, 200, 0, 0},           // exactly as large: no bars
        {301, 200, 300, 200, 1 + 17, 0},      // one pixel wider
        {300, 201, 300, 200, 0, 1 + 24 + 17}, // one pixel higher
        {1000, 2000, 300, 200, 717, 1841},
    };
    auto* w = new CSimpleWnd("Ranges", MainFrame());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.extentX << "x" << c.extentY << " in " << c.cw << "x" << c.ch);
        w->Pane.ExtentX = (int16_t)c.extentX;
        w->Pane.ExtentY = (int16_t)c.extentY;
        EXPECT_EQ(w->Pane.HorizontalRange(c.cw), c.wantH);
        EXPECT_EQ(w->Pane.VerticalRange(c.ch), c.wantV);
    }

    // On the screen, with both bars shown, every part of the page can be scrolled to.
    w->Pane.SetMetafile("", MAKELONG(1000, 2000));
    Idle();
    CRect client;
    w->Pane.GetClientRect(&client);
    int lo = -1, hi = -1;
    w->Pane.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_GE(hi + client.Height(), 2000);
    w->Pane.GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_GE(hi + client.Width(), 1000);
    w->DestroyWindow();
}

TEST_F(PagePane, EachScrollCodeMovesThePageWithinItsRange) {
    auto* w = new CSimpleWnd("Scrolling", MainFrame());
    CMetafileScrollView& pane = w->Pane;
    pane.SetMetafile("", MAKELONG(2000, 2000));
    Idle();
    CRect client;
    pane.GetClientRect(&client);
    const int cw = client.Width(), ch = client.Height();
    int lo, maxV, maxH;
    pane.GetScrollRange(SB_VERT, &lo, &maxV);
    pane.GetScrollRange(SB_HORZ, &lo, &maxH);
    ASSERT_GT(ch, 100);
    ASSERT_GT(maxH, 8 + cw);
    const struct {
        UINT message, code, pos;
        int want; // the position after the step, of the bar the message names
    } steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, 16},
        {WM_VSCROLL, SB_PAGEDOWN, 0, 16 + ch},
        {WM_VSCROLL, SB_THUMBTRACK, 5, 16 + ch}, // dragging moves nothing until let go
        {WM_VSCROLL, SB_THUMBPOSITION, 100, 100},
        {WM_VSCROLL, SB_PAGEUP, 0, 0}, // stops at the start
        {WM_VSCROLL, SB_LINEUP, 0, 0},
        {WM_VSCROLL, SB_BOTTOM, 0, maxV},
        {WM_VSCROLL, SB_LINEDOWN, 0, maxV}, // and at the end
        {WM_VSCROLL, SB_ENDSCROLL, 0, maxV},
        {WM_VSCROLL, SB_TOP, 0, 0},
        {WM_HSCROLL, SB_LINEDOWN, 0, 8},
        {WM_HSCROLL, SB_PAGEDOWN, 0, 8 + cw},
        {WM_HSCROLL, SB_THUMBPOSITION, 9999, maxH},
        {WM_HSCROLL, SB_LINEUP, 0, maxH - 8},
        {WM_HSCROLL, SB_TOP, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.message == WM_VSCROLL ? "vertical " : "horizontal ")
                                        << s.code << " at " << s.pos);
        pane.SendMessage(s.message, s.code, MAKELONG(s.pos, 0));
        const bool vertical = s.message == WM_VSCROLL;
        EXPECT_EQ(vertical ? pane.ScrollY : pane.ScrollX, s.want);
        EXPECT_EQ(pane.GetScrollPos(vertical ? SB_VERT : SB_HORZ), s.want);
    }
    w->DestroyWindow();
}

TEST_F(PagePane, AScrolledPaneKeepsItsBarUntilScrolledBack) {
    auto* w = new CSimpleWnd("Wide", MainFrame());
    CMetafileScrollView& pane = w->Pane;
    CRect client;
    pane.GetClientRect(&client);
    pane.SetMetafile("", MAKELONG(client.Width() + 100, 50));
    Idle();
    int lo, hi;
    pane.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(pane.ScrollX, 8);
    w->MoveWindow(0, 0, 900, 400); // now wider than the page
    Idle();
    pane.GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_GT(hi, 0);
    pane.SendMessage(WM_HSCROLL, SB_TOP, 0);
    pane.GetScrollRange(SB_HORZ, &lo, &hi);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(pane.ScrollX, 0);
    pane.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 0); // a page lower than the pane never had a vertical range
    w->DestroyWindow();
}

TEST_F(PagePane, ThePaneOwnsTheFileItShowsLast) {
    DrawPage("C:\\PAGE1.WMF", {"first"});
    DrawPage("C:\\PAGE2.WMF", {"second"});
    auto* w = new CSimpleWnd("Two Pages", MainFrame());
    w->Pane.SetMetafile("C:\\PAGE1.WMF", MAKELONG(2000, 2000));
    w->Pane.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    w->Pane.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    w->Pane.SetMetafile("C:\\PAGE2.WMF", MAKELONG(2000, 2000));
    EXPECT_EQ(w->Pane.ScrollX, 0);
    EXPECT_EQ(w->Pane.ScrollY, 0);
    EXPECT_EQ(w->Pane.GetScrollPos(SB_VERT), 0);
    w->DestroyWindow();
    EXPECT_TRUE(Machine().DosFileExists("C:\\PAGE1.WMF")); // its maker deletes it
    EXPECT_FALSE(Machine().DosFileExists("C:\\PAGE2.WMF"));

    // Released by hand, a pane forgets its file; a pane object without a window still deletes
    // the file it was given.
    DrawPage("C:\\PAGE3.WMF", {"third"});
    {
        CMetafileScrollView loose;
        loose.SetMetafile("C:\\PAGE3.WMF", MAKELONG(100, 100));
        EXPECT_NE(loose.Metafile, nullptr);
    }
    EXPECT_FALSE(Machine().DosFileExists("C:\\PAGE3.WMF"));
}

TEST_F(PagePane, APageThatCannotBePlayedShowsEmpty) {
    DrawPage("C:\\GOOD.WMF", {"Tarquel PRO: Orvane", "a page that plays"});
    const std::string good = Machine().ReadDosFile("C:\\GOOD.WMF");
    ASSERT_GT(good.size(), 40u);
    const struct {
        const char* what;
        const char* bytes; // null: no file at all
        size_t size;
        bool drawn;
    } cases[] = {
        {"a page", good.data(), good.size(), true},
        {"a missing file", nullptr, 0, false},
        {"an empty file", "", 0, false},
        {"not a metafile", "MZ this is no metafile at all", 29, false},
        {"records cut short", good.data(), good.size() - 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) Machine().WriteDosFile("C:\\SHOWN.WMF", std::string_view(c.bytes, c.size));
        auto* w = new CSimpleWnd("Page", MainFrame());
        w->Pane.SetMetafile("C:\\SHOWN.WMF", MAKELONG(400, 600));
        w->Pane.Invalidate();
        Idle();
        EXPECT_EQ(InkedPixels(w->Pane) > 0, c.drawn);
        int lo, hi;
        w->Pane.GetScrollRange(SB_VERT, &lo, &hi);
        EXPECT_GT(hi, 0); // the ranges still follow the extent given
        w->DestroyWindow();
        EXPECT_FALSE(Machine().DosFileExists("C:\\SHOWN.WMF"));
    }
}

TEST_F(PagePane, TheHorizontalRangeCoversTextDrawnPastTheExtent) {
    // 30 columns of 8 pixels make 240, but a proportional "W" is wider than 8 pixels.
    DrawPage("C:\\WIDE.WMF", {std::string(30, 'W')});
    auto* w = new CSimpleWnd("Wide Text", MainFrame());
    w->Pane.SetMetafile("C:\\WIDE.WMF", MAKELONG(240, 16));
    EXPECT_GT(w->Pane.ExtentX, 240);
    w->Pane.MoveWindow(10, 16, 200, 100);
    CRect client;
    w->Pane.GetClientRect(&client);
    EXPECT_EQ(w->Pane.HorizontalRange(client.Width()), w->Pane.ExtentX - client.Width() + 17);
    w->DestroyWindow();
}

} // namespace
