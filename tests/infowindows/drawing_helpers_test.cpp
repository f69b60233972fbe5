// The drawing helpers on a raster device context: where each frame's edges go and in which
// colours, where a group caption sits, and that every helper leaves the DC as it found it.
#include "infowindows/drawing_helpers.h"
#include "resource.h"
#include "tq/gdi.h"

#include "window_test.h"

#include <functional>
#include <string>

namespace {

using DrawingHelpers = WindowTest;

constexpr COLORREF kGrey = RGB(128, 128, 128), kLight = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
constexpr UINT kNoSuchString = 65001;

HDC Surface(COLORREF background) {
    HDC dc = TqCreateSurfaceDC(200, 120);
    HBRUSH b = CreateSolidBrush(background);
    RECT all{0, 0, 200, 120};
    FillRect(dc, &all, b);
    DeleteObject(b);
    return dc;
}

TEST_F(DrawingHelpers, FramesPutTheirEdgesInTheirColours) {
    const struct {
        const char* what;
        std::function<void(HDC)> draw;
        int x, y;
        COLORREF want;
    } cases[] = {
        // Sunken: black top and left, white bottom and right (the corner at the bottom right
        // is the first pen's, the top right the second's).
        {"sunken top",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, TRUE);
         },
         30, 10, kBlack},
        {"sunken left",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, TRUE);
         },
         10, 25, kBlack},
        {"sunken bottom",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, TRUE);
         },
         30, 40, kWhite},
        {"sunken right",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, TRUE);
         },
         60, 25, kWhite},
        {"raised top",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, FALSE);
         },
         30, 10, kWhite},
        {"raised left",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, FALSE);
         },
         10, 25, kWhite},
        {"raised bottom",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, FALSE);
         },
         30, 40, kBlack},
        {"raised right",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, FALSE);
         },
         60, 25, kBlack},
        {"raised inside",
         [](HDC dc) {
             Draw3dRect(dc, {10, 10}, {60, 40}, FALSE);
         },
         30, 25, kLight},
        // The two-pixel groove: grey top and left, white bottom and right.
        {"frame top",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         30, 10, kGrey},
        {"frame top inner",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         30, 11, kGrey},
        {"frame left",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         10, 25, kGrey},
        {"frame left inner",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         11, 25, kGrey},
        {"frame right",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         60, 25, kWhite},
        {"frame right inner",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         59, 25, kWhite},
        {"frame bottom",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         30, 40, kWhite},
        {"frame bottom inner",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         30, 39, kWhite},
        {"frame inside",
         [](HDC dc) {
             Draw3dFrame(dc, {10, 10, 60, 40});
         },
         30, 25, kLight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HDC dc = Surface(kLight);
        c.draw(dc);
        EXPECT_EQ(GetPixel(dc, c.x, c.y), c.want);
        DeleteDC(dc);
    }
}

TEST_F(DrawingHelpers, GroupCaptionSitsOnTheTopEdgeOnALightGreyField) {
    HDC dc = Surface(kWhite);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    const int lineHeight = tm.tmHeight + tm.tmExternalLeading;
    DrawGroupFrame(dc, {20, 40}, {190, 110}, ID_FILE_EXIT);
    char text[256];
    int n = LoadString(AfxGetResourceHandle(), ID_FILE_EXIT, text, sizeof text);
    ASSERT_GT(n, 0);
    SIZE size;
    GetTextExtentPoint(dc, text, n, &size);
    const int top = 40 - lineHeight / 2;
    int field = 0, outside = 0;
    for (int y = top - 2; y < top + lineHeight + 2; ++y)
        for (int x = 26; x < 20 + 8 + size.cx + 2; ++x) {
            bool in = x >= 28 && x < 28 + size.cx && y >= top && y < top + lineHeight;
            COLORREF p = GetPixel(dc, x, y);
            if (in && p == kLight) ++field;
            if (!in && p == kLight) ++outside;
        }
    EXPECT_GT(field, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(GetPixel(dc, 189, 40), kBlack); // the edge goes on past the caption
    DeleteDC(dc);

    // Without its string the frame stays closed.
    dc = Surface(kWhite);
    DrawGroupFrame(dc, {20, 40}, {190, 110}, kNoSuchString);
    for (int x = 20; x < 190; ++x)
        ASSERT_EQ(GetPixel(dc, x, 40), kBlack) << x;
    DeleteDC(dc);
}

TEST_F(DrawingHelpers, EveryHelperLeavesTheDeviceContextAsItWas) {
    const RECT box{10, 10, 190, 60};
    const struct {
        const char* what;
        std::function<void(HDC)> draw;
    } cases[] = {
        {"Draw3dFrame", [&](HDC dc) { Draw3dFrame(dc, box); }},
        {"Draw3dRect",
         [](HDC dc) {
             Draw3dRect(dc, {5, 5}, {50, 50}, TRUE);
         }},
        {"DrawGroupFrame",
         [](HDC dc) {
             DrawGroupFrame(dc, {5, 20}, {150, 80}, ID_FILE_EXIT);
         }},
        {"DrawResStringAt",
         [](HDC dc) { DrawResStringAt(dc, 100, 30, ID_FILE_EXIT, TA_CENTER | TA_BOTTOM); }},
        {"DrawTextAt", [](HDC dc) { DrawTextAt(dc, 100, 30, "Bus: ISA", TA_RIGHT); }},
        {"DrawResStringAtColored",
         [](HDC dc) { DrawResStringAtColored(dc, 5, 30, ID_FILE_EXIT, RGB(255, 0, 0), TA_LEFT); }},
        {"DrawTextBox", [&](HDC dc) { DrawTextBox(dc, "Drive A:", box, DT_CENTER); }},
        {"DrawTextBoxColored",
         [&](HDC dc) { DrawTextBoxColored(dc, "Drive A:", box, RGB(0, 0, 128), DT_LEFT); }},
    };
    // Stock objects and fonts come into being at their first use.
    HDC scratch = Surface(kLight);
    for (const auto& c : cases)
        c.draw(scratch);
    DeleteDC(scratch);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HDC dc = Surface(kLight);
        HPEN pen = CreatePen(PS_DOT, 1, RGB(9, 9, 9));
        HGDIOBJ stock = SelectObject(dc, pen);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(1, 2, 3));
        SetTextAlign(dc, TA_BASELINE | TA_LEFT);
        SetTextColor(dc, RGB(4, 5, 6));
        const int objects = TqGdiObjectCount();
        c.draw(dc);
        EXPECT_EQ(TqGdiObjectCount(), objects); // the helper's pens are deleted
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
        EXPECT_EQ(GetTextAlign(dc), (UINT)(TA_BASELINE | TA_LEFT));
        EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
        EXPECT_EQ(SelectObject(dc, stock), pen);
        DeleteObject(pen);
        DeleteDC(dc);
    }
}

TEST_F(DrawingHelpers, TextHelpersDrawTransparentlyAtTheirAlignmentAndColour) {
    HDC dc = Surface(kLight);
    DrawResStringAtColored(dc, 190, 10, ID_FILE_EXIT, RGB(255, 0, 0), TA_RIGHT);
    int red = 0, background = 0, rightOf = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 0; x < 200; ++x) {
            COLORREF p = GetPixel(dc, x, y);
            if (p == RGB(255, 0, 0)) {
                ++red;
                if (x >= 190) ++rightOf;
            }
            if (p == RGB(255, 255, 255)) ++background; // an opaque background would be white
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(rightOf, 0);
    EXPECT_EQ(background, 0);
    DeleteDC(dc);
}

} // namespace
