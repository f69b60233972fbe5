// Playing a long text page from a metafile onto a 1024 x 768 surface, against drawing the same
// texts with cairo's own text calls. The target: playback within 1.3 times cairo's time.
#include "tq/gdi.h"
#include "windows.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// 48 rows of 16 pixels fill the height of 768 exactly. 300 lines need seven columns, the last
// starting at x 878 and holding 12 lines.
constexpr int kWidth = 1024, kHeight = 768, kLines = 300, kRows = 48;
const COLORREF kColors[] = {RGB(0, 0, 0), RGB(0, 0, 128), RGB(128, 0, 0), RGB(0, 128, 0)};

struct Line {
    int x, y;
    COLORREF color;
    std::string text;
};

const std::vector<Line>& PageLines() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> out;
        for (int i = 0; i < kLines; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "Item %03d: %s", i,
                          i % 3 == 0   ? "Base memory 640K"
                          : i % 3 == 1 ? "COM1: 3F8h"
                                       : "80486DX 33 MHz");
            out.push_back(Line{2 + (i / kRows) * 146, (i % kRows) * 16, kColors[i % 4], text});
        }
        return out;
    }();
    return lines;
}

// The caller owns the returned metafile and must delete it. The font is deselected before it is
// deleted, and the page is played after that, relying on the metafile's own record of the font.
HMETAFILE RecordPage() {
    HDC dc = CreateMetaFile(nullptr);
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                            CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    for (const Line& l : PageLines()) {
        SetTextColor(dc, l.color);
        TextOut(dc, l.x, l.y, l.text.data(), static_cast<int>(l.text.size()));
    }
    SelectObject(dc, old);
    DeleteObject(font);
    return CloseMetaFile(dc);
}

// One 32-bit value per pixel, initially white, with rows kWidth * 4 bytes apart; both drawing
// sides are given that stride.
struct Surface {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kWidth * kHeight, 0xFFFFFF);
};

void PlayOnce(HDC dc, HMETAFILE page) {
    // The text is drawn with a transparent background, so without this each pass would blend onto
    // the last. Cairo's Draw also starts by painting white, which keeps the work comparable.
    PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
    PlayMetaFile(dc, page);
}

// The same texts with cairo alone, the font at the em size the metafile's font gets.
struct CairoPeer {
    cairo_surface_t* surface;
    cairo_t* cr;
    // Cairo draws straight into the pixels of s and does not own them, so s must outlive this
    // object; the benchmarks declare it first.
    explicit CairoPeer(Surface& s) {
        surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(s.pixels.data()),
                                                CAIRO_FORMAT_RGB24, kWidth, kHeight, kWidth * 4);
        cr = cairo_create(surface);
        cairo_select_font_face(cr, "Liberation Serif", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        // A tiny surface is enough, since it serves only to read the font's metrics.
        HDC probe = TqCreateSurfaceDC(1, 1);
        HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                                CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
        SelectObject(probe, font);
        TEXTMETRIC tm;
        GetTextMetrics(probe, &tm);
        ascent = tm.tmAscent;
        // Cairo wants the em size, which is the cell height less the internal leading: a height of
        // 16 with a leading of 2 would give 14.
        cairo_set_font_size(cr, tm.tmHeight - tm.tmInternalLeading);
        // The DC goes first, so the font is no longer selected when it is deleted.
        DeleteDC(probe);
        DeleteObject(font);
    }
    ~CairoPeer() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void Draw() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (const Line& l : PageLines()) {
            cairo_set_source_rgb(cr, GetRValue(l.color) / 255.0, GetGValue(l.color) / 255.0,
                                 GetBValue(l.color) / 255.0);
            // TextOut takes the top of the text and cairo its baseline, so the ascent is added:
            // with an ascent of 13, a line at y 32 is drawn at 45.
            cairo_move_to(cr, l.x, l.y + ascent);
            cairo_show_text(cr, l.text.c_str());
        }
        // Completes any pending drawing into the pixels, so its cost falls within the timed pass.
        cairo_surface_flush(surface);
    }
    int ascent = 0;
};

void BM_PlayMetafilePage(benchmark::State& state) {
    Surface s;
    HDC dc = TqCreatePixelDC(s.pixels.data(), kWidth, kHeight, kWidth * 4);
    HMETAFILE page = RecordPage();
    PlayOnce(dc, page); // fonts realized and glyphs cached, as on every paint after the first
    for (auto _ : state) {
        PlayOnce(dc, page);
        benchmark::DoNotOptimize(s.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    DeleteMetaFile(page);
    DeleteDC(dc);
}
BENCHMARK(BM_PlayMetafilePage)->Unit(benchmark::kMicrosecond);

void BM_CairoDirectPage(benchmark::State& state) {
    Surface s;
    CairoPeer peer(s);
    // An untimed first pass, matching the warm-up on the metafile side.
    peer.Draw();
    for (auto _ : state) {
        peer.Draw();
        benchmark::DoNotOptimize(s.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CairoDirectPage)->Unit(benchmark::kMicrosecond);

// A page taller than the pane (one column of 300 rows), scrolled part way down, as the
// scrolling pane plays it on every paint.
void BM_PlayScrolledLongPage(benchmark::State& state) {
    Surface s;
    HDC dc = TqCreatePixelDC(s.pixels.data(), kWidth, kHeight, kWidth * 4);
    HDC rec = CreateMetaFile(nullptr);
    SetBkMode(rec, TRANSPARENT);
    for (int i = 0; i < kLines; ++i) {
        const Line& l = PageLines()[static_cast<size_t>(i)];
        // No font is selected here, so this page uses the DC's default one.
        SetTextColor(rec, l.color);
        TextOut(rec, 2, i * 16, l.text.data(), static_cast<int>(l.text.size()));
    }
    HMETAFILE page = CloseMetaFile(rec);
    SetWindowOrg(dc, 0, 1600);
    PlayMetaFile(dc, page);
    for (auto _ : state) {
        PlayMetaFile(dc, page);
        benchmark::DoNotOptimize(s.pixels.data());
    }
    DeleteMetaFile(page);
    DeleteDC(dc);
}
BENCHMARK(BM_PlayScrolledLongPage)->Unit(benchmark::kMicrosecond);

// Both in one run, alternating, and the ratio of the two: the figure the target is about.
void BM_PlaybackOverCairo(benchmark::State& state) {
    Surface a, b;
    HDC dc = TqCreatePixelDC(a.pixels.data(), kWidth, kHeight, kWidth * 4);
    HMETAFILE page = RecordPage();
    CairoPeer peer(b);
    PlayOnce(dc, page);
    peer.Draw();
    using Clock = std::chrono::steady_clock;
    Clock::duration played{}, direct{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Each iteration times both sides back to back, so a change in machine load affects them
        // about equally.
        PlayOnce(dc, page);
        auto t1 = Clock::now();
        peer.Draw();
        auto t2 = Clock::now();
        played += t1 - t0;
        direct += t2 - t1;
    }
    // Divides the summed times, so long passes weigh more than in a mean of single ratios. 12 ms
    // played against 10 ms direct gives 1.2, within the target.
    state.counters["ratio"] =
        static_cast<double>(played.count()) / static_cast<double>(direct.count());
    state.counters["target"] = 1.3;
    DeleteMetaFile(page);
    DeleteDC(dc);
}
BENCHMARK(BM_PlaybackOverCairo)->Unit(benchmark::kMillisecond);

} // namespace
