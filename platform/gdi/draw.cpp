// Lines, rectangles, ellipses, polygons and pixels, with the GDI pixel rules: a line leaves out
// its end point, filled rectangles leave out their right and bottom edges, and a figure's pen
// lies inside its bounding rectangle.
#include "gdi/dc.h"
#include "gdi/metafile.h"
#include "gdi/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tq::gdi {

// Draws the basic GDI figures on a DC. The public calls look up the DC, then either append a
// metafile record or grow the bounds rectangle, and where the DC can draw they convert logical to
// surface coordinates and paint. Rectangles and thin lines end in FillSurfaceRect or the XOR
// routine, which write pixels directly on raster surfaces; wide lines, curves and polygon
// interiors go through cairo, as do plain fills on a printer. Both routes share the DC's effective
// clip, so direct writes must flush cairo first and mark the changed area dirty afterwards.
void FillSurfaceRect(DC& dc, RECT r, COLORREF color) {
    if (RectEmpty(r)) return;
    if (dc.DirectPixels()) {
        uint32_t px = Pixel(color);
        uint8_t* data = cairo_image_surface_get_data(dc.surface);
        int stride = cairo_image_surface_get_stride(dc.surface);
        bool flushed = false;
        for (const RECT& c : dc.EffectiveClip().Rects()) {
            RECT i = RectIntersect(c, r);
            if (RectEmpty(i)) continue;
            // Cairo may still hold drawing for this surface, so it is flushed before the first
            // direct write. Doing it once, and only when some clip rectangle meets r, spares fully
            // clipped calls the cost.
            if (!flushed) {
                cairo_surface_flush(dc.surface);
                flushed = true;
            }
            for (int y = i.top; y < i.bottom; ++y) {
                // The stride is in bytes, so the row address is worked out on the byte pointer
                // before the cast to pixels. No bounds test is needed here because the effective
                // clip already lies within the surface.
                uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
                std::fill(row + i.left, row + i.right, px);
            }
            // Tells cairo that the pixels changed behind its back; otherwise later cairo drawing
            // could work from stale contents.
            cairo_surface_mark_dirty_rectangle(dc.surface, i.left, i.top, i.right - i.left,
                                               i.bottom - i.top);
            MarkDirty(dc, i);
        }
        return;
    }
    // Surfaces without direct pixels, such as a printer's, take the fill as a cairo path. The clip
    // is already applied to the cairo_t that Cairo() returns.
    if (cairo_t* cr = dc.Cairo()) {
        cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                             GetBValue(color) / 255.0);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
    }
}

// XORs the pixels with `mask` (0xFFFFFF inverts). Only raster surfaces can.
static void XorSurfaceRect(DC& dc, RECT r, uint32_t mask) {
    // XOR has to read the old pixels, so on a printer DC the call paints nothing.
    if (RectEmpty(r) || !dc.DirectPixels()) return;
    uint8_t* data = cairo_image_surface_get_data(dc.surface);
    int stride = cairo_image_surface_get_stride(dc.surface);
    cairo_surface_flush(dc.surface);
    // The result relies on the clip's rectangles not overlapping: a pixel visited twice would
    // return to its old value.
    for (const RECT& c : dc.EffectiveClip().Rects()) {
        RECT i = RectIntersect(c, r);
        if (RectEmpty(i)) continue;
        for (int y = i.top; y < i.bottom; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            // The final mask keeps the unused top byte zero. Applying the same mask again restores
            // the pixel: 0xFF0000 becomes 0x00FFFF with a mask of 0xFFFFFF, then 0xFF0000 again.
            for (int x = i.left; x < i.right; ++x)
                row[x] = (row[x] ^ mask) & 0xFFFFFF;
        }
        cairo_surface_mark_dirty_rectangle(dc.surface, i.left, i.top, i.right - i.left,
                                           i.bottom - i.top);
        MarkDirty(dc, i);
    }
}

void InvertSurfaceRect(DC& dc, RECT r) {
    XorSurfaceRect(dc, r, 0xFFFFFF);
}

// Maps the DC's rop2 to a fill or an XOR. Modes without a case of their own paint the plain
// colour, as R2_COPYPEN does. Callers that must disregard rop2, such as FillRect and PatBlt, use
// FillSurfaceRect directly.
void PaintSurfaceRect(DC& dc, RECT r, COLORREF color) {
    switch (dc.state.rop2) {
    case R2_NOP:
        return;
    case R2_NOT:
        InvertSurfaceRect(dc, r);
        return;
    case R2_XORPEN:
        XorSurfaceRect(dc, r, Pixel(color));
        return;
    case R2_BLACK:
        FillSurfaceRect(dc, r, RGB(0, 0, 0));
        return;
    case R2_WHITE:
        FillSurfaceRect(dc, r, RGB(255, 255, 255));
        return;
    // The complement is taken on the 24 colour bits of the pixel, so a red pen paints cyan.
    case R2_NOTCOPYPEN:
        FillSurfaceRect(dc, r, ColorOf(~Pixel(color) & 0xFFFFFF));
        return;
    default:
        FillSurfaceRect(dc, r, color);
        return;
    }
}

namespace {

// Dash patterns of styled one-pixel pens, in pixels on and off (our choice: Windows leaves the
// exact pattern to the display driver).
struct Dashes {
    // The number of entries of runs in use. Runs alternate between on and off, starting with on,
    // so the count must be even for the pattern to repeat properly.
    int count;
    int runs[6];
};
// Returns null for a style without gaps, which PenOn and PenLine read as a solid line. The tables
// are static, so the returned pointer stays valid.
const Dashes* PenDashes(UINT style) {
    static const Dashes dash{2, {6, 2}}, dot{2, {1, 1}}, dashDot{4, {6, 2, 1, 2}},
        dashDotDot{6, {6, 2, 1, 2, 1, 2}};
    switch (style) {
    case PS_DASH:
        return &dash;
    case PS_DOT:
        return &dot;
    case PS_DASHDOT:
        return &dashDot;
    case PS_DASHDOTDOT:
        return &dashDotDot;
    default:
        return nullptr;
    }
}

bool PenOn(const Dashes* d, int step) {
    if (!d) return true;
    int period = 0;
    for (int i = 0; i < d->count; ++i)
        period += d->runs[i];
    // Finds the run that holds this step by subtracting run lengths. For PS_DASH the period is 8:
    // step 14 gives 6, which lies past the first run of 6, leaving 0 in the second run, so the
    // pixel is off.
    int at = step % period;
    for (int i = 0; i < d->count; ++i) {
        if (at < d->runs[i]) return i % 2 == 0;
        at -= d->runs[i];
    }
    return true;
}

// Gives null when the DC's pen handle does not resolve to a pen; callers treat that like PS_NULL.
const LOGPEN* PenOf(DC& dc) {
    GdiObject* o = GetGdiObject(dc.state.pen, ObjectKind::Pen);
    return o ? &o->pen : nullptr;
}

// The line from a to b in surface coordinates, b itself left out.
void PenLine(DC& dc, POINT a, POINT b) {
    const LOGPEN* pen = PenOf(dc);
    if (!pen || pen->lopnStyle == PS_NULL || (a.x == b.x && a.y == b.y)) return;
    COLORREF color = pen->lopnColor;
    int width = std::max(1, pen->lopnWidth.x);
    // Wide lines are stroked solid by cairo whatever their dash style. The half-pixel offsets put
    // the line through pixel centres, since cairo's whole coordinates lie on pixel edges.
    if (width > 1) {
        if (cairo_t* cr = dc.Cairo()) {
            cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                                 GetBValue(color) / 255.0);
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, a.x + 0.5, a.y + 0.5);
            cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
            cairo_stroke(cr);
            // The stroke reaches half its width beyond the end points, round caps included.
            // Growing the box by the full width is generous but covers it for either direction of
            // the line.
            MarkDirty(dc, RECT{std::min(a.x, b.x) - width, std::min(a.y, b.y) - width,
                               std::max(a.x, b.x) + width, std::max(a.y, b.y) + width});
        }
        return;
    }
    // The added 1 makes the exclusive right and bottom edges take in the far pixel. A line whose
    // box misses the clip bounds returns early, sparing a walk over pixels that would all be
    // clipped.
    RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
             std::max(a.y, b.y) + 1};
    if (dc.DirectPixels() && RectEmpty(RectIntersect(box, dc.EffectiveClip().Bounds()))) return;
    const Dashes* dashes = PenDashes(pen->lopnStyle);
    // In OPAQUE mode the gaps of a styled pen are painted in the background colour; in other modes
    // they leave the surface alone.
    bool gaps = dashes && dc.state.bkMode == OPAQUE;
    // Solid horizontal and vertical lines become one rectangle instead of a call per pixel. The
    // two cases keep the end point out in either direction: from x 4 to 10 covers 4 to 9, while
    // from 10 to 4 covers 5 to 10.
    if (!dashes && a.y == b.y) {
        PaintSurfaceRect(
            dc, a.x < b.x ? RECT{a.x, a.y, b.x, a.y + 1} : RECT{b.x + 1, a.y, a.x + 1, a.y + 1},
            color);
        return;
    }
    if (!dashes && a.x == b.x) {
        PaintSurfaceRect(
            dc, a.y < b.y ? RECT{a.x, a.y, a.x + 1, b.y} : RECT{a.x, b.y + 1, a.x + 1, a.y + 1},
            color);
        return;
    }
    // Bresenham's walk, with dy held negative so that a single error term serves all directions.
    // From (0,0) to (3,1) the error starts at 2 and the pixels are (0,0), (1,0) and (2,1). The
    // loop stops on reaching b before painting it.
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    // The step count is local, so the dash pattern starts afresh with each line, including each
    // segment of a polyline or polygon.
    int x = a.x, y = a.y, step = 0;
    while (x != b.x || y != b.y) {
        if (PenOn(dashes, step))
            PaintSurfaceRect(dc, RECT{x, y, x + 1, y + 1}, color);
        else if (gaps)
            PaintSurfaceRect(dc, RECT{x, y, x + 1, y + 1}, dc.state.bkColor);
        ++step;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Returns false when there is nothing to fill with, either a null brush or a handle that is no
// brush. The output is then left unset, so callers must test the result before using it. A pattern
// brush counts as white.
bool BrushColor(DC& dc, HBRUSH brush, COLORREF* color) {
    GdiObject* o = GetGdiObject(brush, ObjectKind::Brush);
    if (!o || o->brush.lbStyle == BS_NULL) return false;
    *color = o->brush.lbStyle == BS_PATTERN ? RGB(255, 255, 255) : o->brush.lbColor;
    return true;
}

// The bounds of a pen line from a to b (logical coordinates).
void AccumulateLine(DC& dc, POINT a, POINT b) {
    const LOGPEN* pen = PenOf(dc);
    if (!dc.boundsEnabled || !pen || pen->lopnStyle == PS_NULL) return;
    // Splits the pen's width around the line. A width of 3 at x 10 gives 1 before and 2 after, so
    // the box spans 9 to 12 with the right edge exclusive. The end point is counted too, although
    // PenLine leaves it out for thin pens.
    int w = std::max(1, pen->lopnWidth.x), before = w / 2;
    AccumulateBounds(dc, std::min(a.x, b.x) - before, std::min(a.y, b.y) - before,
                     std::max(a.x, b.x) + w - before, std::max(a.y, b.y) + w - before);
}

// Lets callers pass opposite corners in any order, as the width and height arithmetic that follows
// needs left <= right and top <= bottom.
RECT Normalized(POINT a, POINT b) {
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void RecordWithBrush(DC& dc, HBRUSH brush, const std::vector<RECT>& rects, DWORD rop) {
    // A META_PATBLT record names no brush; playback uses the selected one. The brush is therefore
    // selected ahead of the rectangles and the former one put back after them, with the old handle
    // saved first. A null brush, or the one already selected, adds no selection records.
    HBRUSH old = dc.state.brush;
    bool swap = brush && brush != old;
    if (swap) RecordSelect(dc, brush);
    // Parameters go in the reverse order of the call, with the raster operation first, low word
    // before high word.
    for (const RECT& r : rects)
        dc.recorder->Record(META_PATBLT,
                            {Lo(rop), Hi(rop), Clamp16(r.bottom - r.top), Clamp16(r.right - r.left),
                             Clamp16(r.top), Clamp16(r.left)});
    if (swap) RecordSelect(dc, old);
}

} // namespace

} // namespace tq::gdi

using namespace tq::gdi;

BOOL LineTo(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) dc->recorder->Record(META_LINETO, {Clamp16(y), Clamp16(x)});
    // The old position must be read before it is replaced. It moves for each kind of DC, even one
    // that draws nothing, and keeps the full coordinates while the record holds them clamped to 16
    // bits.
    POINT from = dc->state.position;
    dc->state.position = POINT{x, y};
    if (!dc->recorder) AccumulateLine(*dc, from, POINT{x, y});
    if (dc->Draws()) PenLine(*dc, dc->ToSurface(from.x, from.y), dc->ToSurface(x, y));
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    DC* dc = DCOf(hdc);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) {
        std::vector<uint16_t> p;
        // Unlike the fixed records, the points follow in natural order, x before y, after the
        // count: three points make seven words.
        p.push_back(static_cast<uint16_t>(Clamp16(count)));
        for (int i = 0; i < count && i < 16000; ++i) {
            p.push_back(static_cast<uint16_t>(Clamp16(points[i].x)));
            p.push_back(static_cast<uint16_t>(Clamp16(points[i].y)));
        }
        dc->recorder->Record(META_POLYLINE, p.data(), p.size());
    }
    if (!dc->recorder)
        for (int i = 1; i < count; ++i)
            AccumulateLine(*dc, points[i - 1], points[i]);
    // Each segment omits its end point, which the next one paints as its start. Joints are thus
    // painted once by a thin solid pen, which matters under R2_XORPEN, and the last point of the
    // whole line stays unpainted. The DC's current position is neither used nor moved.
    if (dc->Draws())
        for (int i = 1; i < count; ++i)
            PenLine(*dc, dc->ToSurface(points[i - 1].x, points[i - 1].y),
                    dc->ToSurface(points[i].x, points[i].y));
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DC* dc = DCOf(hdc);
    if (!dc || !points || count < 2) return FALSE;
    if (dc->recorder) {
        std::vector<uint16_t> p;
        p.push_back(static_cast<uint16_t>(Clamp16(count)));
        for (int i = 0; i < count && i < 16000; ++i) {
            p.push_back(static_cast<uint16_t>(Clamp16(points[i].x)));
            p.push_back(static_cast<uint16_t>(Clamp16(points[i].y)));
        }
        dc->recorder->Record(META_POLYGON, p.data(), p.size());
    } else {
        // The modulo joins the last point back to the first: with 4 points, index 3 connects to
        // index 0.
        for (int i = 0; i < count; ++i)
            AccumulateLine(*dc, points[i], points[(i + 1) % count]);
        // AccumulateLine adds nothing without a pen, so the vertices are added separately to cover
        // the interior.
        for (int i = 0; i < count; ++i)
            AccumulateBounds(*dc, points[i].x, points[i].y, points[i].x + 1, points[i].y + 1);
    }
    if (!dc->Draws()) return TRUE;
    COLORREF fill;
    // The interior goes first so that the outline drawn below lies on top of it. Draws() has
    // already established that the DC has a cairo_t.
    if (BrushColor(*dc, dc->state.brush, &fill)) {
        cairo_t* cr = dc->Cairo();
        cairo_set_fill_rule(cr, dc->state.polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                                  : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgb(cr, GetRValue(fill) / 255.0, GetGValue(fill) / 255.0,
                             GetBValue(fill) / 255.0);
        // Starts inside out so that the first point sets all four edges. The +1 on right and
        // bottom makes them exclusive.
        RECT bounds{32767, 32767, -32768, -32768};
        for (int i = 0; i < count; ++i) {
            POINT p = dc->ToSurface(points[i].x, points[i].y);
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
            bounds =
                RECT{std::min<int>(bounds.left, p.x), std::min<int>(bounds.top, p.y),
                     std::max<int>(bounds.right, p.x + 1), std::max<int>(bounds.bottom, p.y + 1)};
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        MarkDirty(*dc, bounds);
    }
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        PenLine(*dc, dc->ToSurface(a.x, a.y), dc->ToSurface(b.x, b.y));
    }
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->recorder)
        dc->recorder->Record(META_RECTANGLE,
                             {Clamp16(bottom), Clamp16(right), Clamp16(top), Clamp16(left)});
    else
        AccumulateBounds(*dc, left, top, right, bottom);
    if (!dc->Draws()) return TRUE;
    RECT r = Normalized(dc->ToSurface(left, top), dc->ToSurface(right, bottom));
    const LOGPEN* pen = PenOf(*dc);
    bool hasPen = pen && pen->lopnStyle != PS_NULL;
    COLORREF fill;
    if (!hasPen) {
        // Without a pen the figure is one pixel smaller in width and height.
        if (BrushColor(*dc, dc->state.brush, &fill))
            PaintSurfaceRect(*dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, fill);
        return TRUE;
    }
    int w = std::max(1, pen->lopnWidth.x);
    // The fill starts inside the pen's band, so no pixel gets both brush and pen. Under an XOR
    // mode an overlap would mix the two colours.
    if (BrushColor(*dc, dc->state.brush, &fill))
        PaintSurfaceRect(*dc, RECT{r.left + w, r.top + w, r.right - w, r.bottom - w}, fill);
    // Dashes apply to one-pixel pens only; a wider styled pen draws a solid frame.
    if (pen->lopnStyle == PS_SOLID || pen->lopnStyle == PS_INSIDEFRAME || w > 1) {
        COLORREF c = pen->lopnColor;
        // The min and max keep a pen thicker than the figure within it: with a height of 3 and a
        // width of 5, the top band stops at r.bottom.
        PaintSurfaceRect(*dc, RECT{r.left, r.top, r.right, std::min(r.bottom, r.top + w)}, c);
        PaintSurfaceRect(*dc, RECT{r.left, std::max(r.top, r.bottom - w), r.right, r.bottom}, c);
        // The side bands begin below the top band and end above the bottom one, so the corners are
        // not painted twice.
        PaintSurfaceRect(*dc, RECT{r.left, r.top + w, std::min(r.right, r.left + w), r.bottom - w},
                         c);
        PaintSurfaceRect(*dc, RECT{std::max(r.left, r.right - w), r.top + w, r.right, r.bottom - w},
                         c);
    } else {
        // A styled pen runs clockwise around the inside edge.
        POINT tl{r.left, r.top}, tr{r.right - 1, r.top}, br{r.right - 1, r.bottom - 1},
            bl{r.left, r.bottom - 1};
        // Each side leaves out its last pixel, which is the first of the next side, so the four
        // lines together touch each corner once.
        PenLine(*dc, tl, tr);
        PenLine(*dc, tr, br);
        PenLine(*dc, br, bl);
        PenLine(*dc, bl, tl);
    }
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->recorder)
        dc->recorder->Record(META_ELLIPSE,
                             {Clamp16(bottom), Clamp16(right), Clamp16(top), Clamp16(left)});
    else
        AccumulateBounds(*dc, left, top, right, bottom);
    if (!dc->Draws()) return TRUE;
    RECT r = Normalized(dc->ToSurface(left, top), dc->ToSurface(right, bottom));
    // Figures under two pixels in either direction draw nothing but still succeed.
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return TRUE;
    cairo_t* cr = dc->Cairo();
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double rx = (r.right - r.left) / 2.0, ry = (r.bottom - r.top) / 2.0;
    // Builds a unit circle under a scaled matrix, then restores the matrix before painting so the
    // stroke keeps an even width; cairo keeps the path across the restore. The lower limit of 0.1
    // avoids a zero or negative scale, which would put cairo in an error state or flip the shape,
    // when a pen is wider than the figure.
    auto path = [&](double inset) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, std::max(0.1, rx - inset), std::max(0.1, ry - inset));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    COLORREF fill;
    if (BrushColor(*dc, dc->state.brush, &fill)) {
        cairo_set_source_rgb(cr, GetRValue(fill) / 255.0, GetGValue(fill) / 255.0,
                             GetBValue(fill) / 255.0);
        path(0.5);
        cairo_fill(cr);
    }
    const LOGPEN* pen = PenOf(*dc);
    if (pen && pen->lopnStyle != PS_NULL) {
        int w = std::max(1, pen->lopnWidth.x);
        COLORREF c = pen->lopnColor;
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_set_line_width(cr, w);
        // An inset of half the pen's width keeps the stroke's outer edge on the bounding
        // rectangle: with a radius of 5 and a width of 3 the path runs at 3.5 and the ink covers 2
        // to 5.
        path(w / 2.0);
        cairo_stroke(cr);
    }
    MarkDirty(*dc, r);
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->recorder)
        dc->recorder->Record(META_ROUNDRECT, {Clamp16(height), Clamp16(width), Clamp16(bottom),
                                              Clamp16(right), Clamp16(top), Clamp16(left)});
    else
        AccumulateBounds(*dc, left, top, right, bottom);
    if (!dc->Draws()) return TRUE;
    RECT r = Normalized(dc->ToSurface(left, top), dc->ToSurface(right, bottom));
    // The arguments are full diameters of the corner ellipse, halved here and capped at half the
    // figure: a width of 20 on a figure 12 pixels wide gives a radius of 6, so the arcs meet
    // without crossing.
    double rx = std::min(std::abs(width) / 2.0, (r.right - r.left) / 2.0);
    double ry = std::min(std::abs(height) / 2.0, (r.bottom - r.top) / 2.0);
    if (rx < 1 || ry < 1) return Rectangle(hdc, left, top, right, bottom); // no corners
    cairo_t* cr = dc->Cairo();
    const LOGPEN* pen = PenOf(*dc);
    // Zero stands for no pen, and the test of w further down is what guards the use of the pen
    // pointer.
    int w = pen && pen->lopnStyle != PS_NULL ? std::max(1, pen->lopnWidth.x) : 0;
    // Traces clockwise from the top right corner. Cairo links each arc to the previous one with a
    // straight line, which forms the sides, and closing the path adds the last. The inset moves
    // the edges inwards but leaves the corner radii unchanged.
    auto path = [&](double inset) {
        double l = r.left + inset, t = r.top + inset, rr = r.right - inset, b = r.bottom - inset;
        // Clears any earlier path; otherwise the first arc would be joined to its last point by a
        // stray line.
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, rr - rx, t + ry);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, -M_PI / 2, 0);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, rr - rx, b - ry);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, M_PI / 2);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, l + rx, b - ry);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, M_PI / 2, M_PI);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, l + rx, t + ry);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, M_PI, 3 * M_PI / 2);
        cairo_restore(cr);
        cairo_close_path(cr);
    };
    COLORREF fill;
    if (BrushColor(*dc, dc->state.brush, &fill)) {
        cairo_set_source_rgb(cr, GetRValue(fill) / 255.0, GetGValue(fill) / 255.0,
                             GetBValue(fill) / 255.0);
        path(0.5);
        cairo_fill(cr);
    }
    if (w) {
        COLORREF c = pen->lopnColor;
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_set_line_width(cr, w);
        path(w / 2.0);
        cairo_stroke(cr);
    }
    MarkDirty(*dc, r);
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return FALSE;
    if (dc->recorder) {
        RecordWithBrush(*dc, brush, {*rect}, PATCOPY);
        return TRUE;
    }
    COLORREF fill;
    // Bounds grow only when the brush would paint, so a null brush leaves them as they were.
    if (BrushColor(*dc, brush, &fill))
        AccumulateBounds(*dc, rect->left, rect->top, rect->right, rect->bottom);
    if (!dc->Draws() || !BrushColor(*dc, brush, &fill)) return TRUE;
    POINT a = dc->ToSurface(rect->left, rect->top), b = dc->ToSurface(rect->right, rect->bottom);
    // The corners are used as given, without the reordering that PatBlt does, and the DC's rop2
    // plays no part.
    FillSurfaceRect(*dc, RECT{a.x, a.y, b.x, b.y}, fill);
    return TRUE;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return FALSE;
    const RECT& r = *rect;
    if (RectEmpty(r)) return TRUE;
    // Four strips one pixel thick, inside the rectangle. The side strips skip the first and last
    // rows, which the top and bottom strips already cover.
    std::vector<RECT> edges{RECT{r.left, r.top, r.right, r.top + 1},
                            RECT{r.left, r.bottom - 1, r.right, r.bottom},
                            RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1},
                            RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    // Recording the strips together selects the brush once instead of once per strip.
    if (dc->recorder) {
        RecordWithBrush(*dc, brush, edges, PATCOPY);
        return TRUE;
    }
    for (const RECT& e : edges)
        FillRect(hdc, &e, brush);
    return TRUE;
}

void InvertRect(HDC hdc, const RECT* rect) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return;
    // Going through PatBlt gives inversion its recording, bounds and clipping without separate
    // code here.
    PatBlt(hdc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
           DSTINVERT);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->recorder) {
        dc->recorder->Record(META_PATBLT, {Lo(rop), Hi(rop), Clamp16(height), Clamp16(width),
                                           Clamp16(y), Clamp16(x)});
        return TRUE;
    }
    // A negative width or height extends to the left or upwards: x 10 with width -4 covers 6 to 10
    // once normalized.
    AccumulateBounds(*dc, x, y, x + width, y + height);
    // A DC with no output reports failure here, whereas the figure calls above return TRUE.
    if (!dc->Draws()) return FALSE;
    RECT r = Normalized(dc->ToSurface(x, y), dc->ToSurface(x + width, y + height));
    COLORREF fill;
    switch (rop) {
    case PATCOPY:
        // A null brush paints nothing, yet the call succeeds.
        if (BrushColor(*dc, dc->state.brush, &fill)) FillSurfaceRect(*dc, r, fill);
        return TRUE;
    case BLACKNESS:
        FillSurfaceRect(*dc, r, RGB(0, 0, 0));
        return TRUE;
    case WHITENESS:
        FillSurfaceRect(*dc, r, RGB(255, 255, 255));
        return TRUE;
    case DSTINVERT:
        InvertSurfaceRect(*dc, r);
        return TRUE;
    default:
        // The other pattern operations (PATINVERT ...) combine brush and screen pixel by pixel.
        return StretchBlt(hdc, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
    }
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DC* dc = DCOf(hdc);
    if (!dc) return CLR_INVALID;
    if (dc->recorder) {
        dc->recorder->Record(META_SETPIXEL, {Lo(color), Hi(color), Clamp16(y), Clamp16(x)});
        return color;
    }
    AccumulateBounds(*dc, x, y, x + 1, y + 1);
    if (!dc->Draws()) return CLR_INVALID;
    POINT p = dc->ToSurface(x, y);
    // On raster DCs a clipped pixel is reported as CLR_INVALID. Elsewhere cairo does the clipping
    // and the caller is not told.
    if (dc->DirectPixels() && !dc->EffectiveClip().Contains(p.x, p.y)) return CLR_INVALID;
    FillSurfaceRect(*dc, RECT{p.x, p.y, p.x + 1, p.y + 1}, color);
    // Passes the colour through the pixel format, so the result is what the surface holds and may
    // differ from the argument in bits that a pixel does not keep.
    return ColorOf(Pixel(color));
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->DirectPixels()) return CLR_INVALID;
    POINT p = dc->ToSurface(x, y);
    // This test must come before the read: the effective clip lies within the surface, so it also
    // keeps the address inside the pixel data.
    if (!dc->EffectiveClip().Contains(p.x, p.y)) return CLR_INVALID;
    // Brings pending cairo drawing into memory so that the read sees it.
    cairo_surface_flush(dc->surface);
    const uint8_t* data = cairo_image_surface_get_data(dc->surface);
    int stride = cairo_image_surface_get_stride(dc->surface);
    uint32_t px;
    std::memcpy(&px, data + static_cast<size_t>(p.y) * stride + static_cast<size_t>(p.x) * 4, 4);
    return ColorOf(px);
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
    Region* r = RegionOf(rgn);
    if (!r) return FALSE;
    for (const RECT& rect : r->Rects()) {
        // Regions are in device coordinates: undo the DC's origins for FillRect.
        DC* dc = DCOf(hdc);
        if (!dc) return FALSE;
        // Inverse of ToDevice: with a window origin of 5 and a viewport origin of 20, device x 100
        // becomes logical 85, which FillRect maps back to 100. On a recording DC each rectangle
        // becomes its own pattern fill.
        int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x;
        int dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
        RECT l{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
        FillRect(hdc, &l, brush);
    }
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
    DC* dc = DCOf(hdc);
    // Passing the brush already selected means that a recording DC gets no extra selection
    // records.
    return dc ? FillRgn(hdc, rgn, dc->state.brush) : FALSE;
}
