// Text output: TextOut, ExtTextOut, DrawText, TabbedTextOut and the measuring calls.
#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/metafile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tq::gdi {

namespace {

// Draws text whose cell has its top-left corner at (left, top), surface coordinates.
void DrawGlyphs(DC& dc, const Font& font, int left, int top, const char* text, int count,
                const int* dx, const RECT* clip) {
    cairo_t* cr = dc.Cairo();
    if (!cr || !font.scaled || count <= 0) return;
    // Up to 256 characters use the stack array; the vector is sized only for longer text.
    cairo_glyph_t stack[256];
    std::vector<cairo_glyph_t> heap;
    cairo_glyph_t* glyphs = stack;
    if (count > 256) {
        heap.resize(static_cast<size_t>(count));
        glyphs = heap.data();
    }
    double x = left, baseline = top + font.tm.tmAscent;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Control characters produce no glyph but still move x by their advance or dx entry, so n
        // can end up smaller than count.
        if (c >= 0x20) glyphs[n++] = cairo_glyph_t{font.glyph[c], x, baseline};
        x += dx ? dx[i] : font.advance[c];
    }
    COLORREF color = dc.state.textColor;
    // The save here pairs with the restore near the end, after the underline and strikeout are
    // filled, so those lines are clipped along with the glyphs.
    if (clip) {
        cairo_save(cr);
        cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left,
                        clip->bottom - clip->top);
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
    cairo_set_scaled_font(cr, font.scaled);
    if (dc.kind == DeviceKind::Printer) {
        // Give the PDF the characters too, so its text can be found and copied.
        std::string utf8;
        for (int i = 0; i < count; ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x20) continue;
            // Encodes the character as one, two or three UTF-8 bytes by its size. For 0x20AC the
            // last branch gives E2 82 AC.
            uint32_t u = font.unicode[c];
            if (u < 0x80) {
                utf8 += static_cast<char>(u);
            } else if (u < 0x800) {
                utf8 += static_cast<char>(0xC0 | (u >> 6));
                utf8 += static_cast<char>(0x80 | (u & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | (u >> 12));
                utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        // Cairo needs the clusters to cover all the text bytes and all the glyphs. Each one pairs
        // a single glyph with its 1 to 3 bytes, so this loop must skip the same control characters
        // and use the same size limits as the two loops above.
        std::vector<cairo_text_cluster_t> clusters(static_cast<size_t>(n));
        for (int i = 0, g = 0; i < count; ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c < 0x20) continue;
            uint32_t u = font.unicode[c];
            clusters[static_cast<size_t>(g++)] =
                cairo_text_cluster_t{u < 0x80 ? 1 : (u < 0x800 ? 2 : 3), 1};
        }
        cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, n,
                               clusters.data(), n, cairo_text_cluster_flags_t(0));
    } else {
        cairo_show_glyphs(cr, glyphs, n);
    }
    // x now stands after the last advance, so the lines below span the whole text, including any
    // gaps that dx or control characters leave.
    int right = static_cast<int>(x);
    if (font.tm.tmUnderlined || font.tm.tmStruckOut) {
        int w = right - left;
        if (font.tm.tmUnderlined) {
            int y = top + font.tm.tmAscent + font.underlinePosition;
            cairo_rectangle(cr, left, y, w, font.underlineThickness);
        }
        if (font.tm.tmStruckOut) {
            int y = top + font.tm.tmAscent - font.strikeoutPosition;
            cairo_rectangle(cr, left, y, w, font.underlineThickness);
        }
        cairo_fill(cr);
    }
    if (clip) cairo_restore(cr);
    // The changed area reaches one maximum character width past the last advance, because a glyph
    // may overhang its cell. The max keeps the rectangle upright when negative dx values end the
    // text left of its start.
    RECT cell{left, top, std::max(right, left) + font.tm.tmMaxCharWidth, top + font.tm.tmHeight};
    if (clip) cell = RectIntersect(cell, *clip);
    MarkDirty(dc, RectIntersect(cell, dc.EffectiveClip().Bounds()));
}

// Given dx distances replace the font's advances, just as in DrawGlyphs, so alignment and drawing
// agree on the width.
int SumWidth(const Font& font, const char* text, int count, const int* dx) {
    if (!dx) return TextWidth(font, text, count);
    int w = 0;
    for (int i = 0; i < count; ++i)
        w += dx[i];
    return w;
}

// TextOut and ExtTextOut on a drawing device: the reference point per the text alignment.
void OutputText(DC& dc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
                const int* dx) {
    const Font& font = RealizeFont(dc.state.font);
    int width = SumWidth(font, text, count, dx);
    UINT align = dc.state.textAlign;
    // With TA_UPDATECP the caller's x and y are ignored and the text starts from the DC's current
    // position.
    if (align & TA_UPDATECP) {
        x = dc.state.position.x;
        y = dc.state.position.y;
    }
    int left = x;
    // TA_CENTER contains the TA_RIGHT bit, so it serves as the mask for the whole horizontal
    // field. Testing single bits would take centred text for right-aligned.
    switch (align & TA_CENTER) {
    case TA_RIGHT:
        left = x - width;
        break;
    case TA_CENTER:
        left = x - width / 2;
        break;
    default:
        break;
    }
    int top = y;
    // The same masking applies vertically: TA_BASELINE includes the TA_BOTTOM bit. Whatever the
    // alignment, top ends up as the upper edge of the cell, which is what DrawGlyphs expects.
    switch (align & TA_BASELINE) {
    case TA_BASELINE:
        top = y - font.tm.tmAscent;
        break;
    case TA_BOTTOM:
        top = y - font.tm.tmHeight;
        break;
    default:
        break;
    }
    // Only x moves, and centred text leaves it alone. From x = 100 with a width of 40,
    // left-aligned text ends at 140 and right-aligned text at 60.
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) == TA_LEFT) dc.state.position.x = x + width;
        if ((align & TA_CENTER) == TA_RIGHT) dc.state.position.x = x - width;
    }
    // Bounds use the call's own coordinates, not surface ones, and are collected before the early
    // returns below, so text that the clip hides still counts. Empty text gives a cell of zero
    // height.
    if (dc.boundsEnabled && !dc.recorder) {
        // The text's cell, as wide as its characters are in this font.
        RECT cell{left, top, left + width, top + (count > 0 ? font.tm.tmHeight : 0)};
        if (rect && (options & ETO_CLIPPED)) cell = RectIntersect(cell, *rect);
        AccumulateBounds(dc, cell.left, cell.top, cell.right, cell.bottom);
        if (rect && (options & ETO_OPAQUE))
            AccumulateBounds(dc, rect->left, rect->top, rect->right, rect->bottom);
    }
    // The current position and the bounds are already updated here, so both stay right for a DC
    // that does not draw.
    if (!dc.Draws()) return;
    RECT clipRect{}, *clip = nullptr;
    if (rect) {
        POINT a = dc.ToSurface(rect->left, rect->top), b = dc.ToSurface(rect->right, rect->bottom);
        clipRect = RECT{a.x, a.y, b.x, b.y};
        // The opaque rectangle is filled before the visibility test on the text, so it appears
        // even when the text is empty or lies wholly outside the clip.
        if (options & ETO_OPAQUE) FillSurfaceRect(dc, clipRect, dc.state.bkColor);
        if (options & ETO_CLIPPED) clip = &clipRect;
    }
    POINT s = dc.ToSurface(left, top);
    // A long page played into a small pane: most of its lines fall outside the clip.
    int slack = font.tm.tmMaxCharWidth;
    // One maximum character width is added on each side, so that a glyph overhanging its cell is
    // not lost when only the overhang reaches into the clip.
    RECT reach{s.x - slack, s.y, s.x + width + slack, s.y + font.tm.tmHeight};
    if (RectEmpty(RectIntersect(reach, dc.EffectiveClip().Bounds()))) return;
    // The background has to go down before the glyphs. It covers just the text's cell, cut to the
    // rectangle under ETO_CLIPPED, and is separate from the ETO_OPAQUE fill above.
    if (dc.state.bkMode == OPAQUE && count > 0) {
        RECT cell{s.x, s.y, s.x + width, s.y + font.tm.tmHeight};
        if (clip) cell = RectIntersect(cell, *clip);
        FillSurfaceRect(dc, cell, dc.state.bkColor);
    }
    DrawGlyphs(dc, font, s.x, s.y, text, count, dx, clip);
}

// Null text counts as empty and a negative count means zero-terminated text. The measuring calls,
// TabbedText and DrawText use this rule; TextOut instead turns a negative count into 0.
int Length(const char* text, int count) {
    if (!text) return 0;
    if (count < 0) return static_cast<int>(std::strlen(text));
    return count;
}

} // namespace

} // namespace tq::gdi

using namespace tq::gdi;

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DC* dc = DCOf(hdc);
    if (!dc || (!text && count > 0)) return FALSE;
    count = std::max(0, count);
    // A recording DC stores the call instead of drawing it. OutputText still runs under
    // TA_UPDATECP because it is what advances the current position, on which the next text call
    // depends.
    if (dc->recorder) {
        RecordText(*dc, x, y, 0, nullptr, text, count, nullptr);
        if (dc->state.textAlign & TA_UPDATECP)
            OutputText(*dc, x, y, 0, nullptr, text, count, nullptr);
        return TRUE;
    }
    if (dc->kind == DeviceKind::Info) return FALSE;
    OutputText(*dc, x, y, 0, nullptr, text, count, nullptr);
    return TRUE;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx) {
    DC* dc = DCOf(hdc);
    if (!dc || (!text && count > 0)) return FALSE;
    // Caps the unsigned count at 32767, so the conversion to int can't turn negative.
    int n = static_cast<int>(std::min<UINT>(count, 32767));
    if (dc->recorder) {
        RecordText(*dc, x, y, options, rect, text, n, dx);
        if (dc->state.textAlign & TA_UPDATECP) OutputText(*dc, x, y, options, rect, text, n, dx);
        return TRUE;
    }
    if (dc->kind == DeviceKind::Info) return FALSE;
    OutputText(*dc, x, y, options, rect, text, n, dx);
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    const Font& font = RealizeFont(dc->state.font);
    count = Length(text, count);
    // The width sits in the low word and the height in the high word, 16 bits each.
    // GetTextExtentPoint returns both as full integers.
    return static_cast<DWORD>(MAKELONG(TextWidth(font, text, count), font.tm.tmHeight));
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DC* dc = DCOf(hdc);
    if (!dc || !size) return FALSE;
    const Font& font = RealizeFont(dc->state.font);
    count = Length(text, count);
    *size = SIZE{TextWidth(font, text, count), font.tm.tmHeight};
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    DC* dc = DCOf(hdc);
    if (!dc || !metrics) return FALSE;
    *metrics = RealizeFont(dc->state.font).tm;
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
    DC* dc = DCOf(hdc);
    if (!dc || !face || size <= 0) return 0;
    const std::string& name = RealizeFont(dc->state.font).face;
    // One byte is kept for the terminator and the result doesn't count it. A size of 1 therefore
    // gives an empty string and returns 0.
    int n = std::min(static_cast<int>(name.size()), size - 1);
    std::memcpy(face, name.data(), static_cast<size_t>(n));
    face[n] = '\0';
    return n;
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* widths) {
    DC* dc = DCOf(hdc);
    // The table is indexed by single-byte character codes, hence the limit of 255. The caller's
    // array must hold last - first + 1 entries, as both ends are included.
    if (!dc || !widths || first > last || last > 255) return FALSE;
    const Font& font = RealizeFont(dc->state.font);
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = font.advance[c];
    return TRUE;
}

// Tab stops: none given means every 8 average character widths from the origin; one gives the
// spacing; more give the positions, after which the last spacing repeats.
static int NextTabStop(int at, int origin, int defaultStep, int count, const int* stops) {
    // For a position at or right of the origin the result lies strictly beyond at, so a tab
    // standing exactly on a stop goes on to the next one. With origin 10, step 40 and at 90, rel
    // is 80 and the answer is 10 + 3 * 40 = 130.
    int rel = at - origin;
    if (count <= 0 || !stops) return origin + (rel / defaultStep + 1) * defaultStep;
    if (count == 1) {
        int step = stops[0] > 0 ? stops[0] : defaultStep;
        return origin + (rel / step + 1) * step;
    }
    // Takes the first listed stop beyond rel, which is the nearest one only if the caller lists
    // the stops in ascending order.
    for (int i = 0; i < count; ++i)
        if (stops[i] > rel) return origin + stops[i];
    // Past the list, the distance between the last two stops repeats. For stops 50 and 80 with rel
    // 100 the step is 30 and the next stop is 110. The minimum of 1 avoids a division by zero when
    // the last two are equal.
    int step = std::max(1, stops[count - 1] - (count > 1 ? stops[count - 2] : 0));
    int last = stops[count - 1];
    return origin + last + ((rel - last) / step + 1) * step;
}

static LONG TabbedText(HDC hdc, int x, int y, LPCSTR text, int count, int tabPositions,
                       const int* tabStops, int tabOrigin, bool draw) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    count = Length(text, count);
    const Font& font = RealizeFont(dc->state.font);
    // At least 1, since NextTabStop divides by it.
    int step = std::max(1, 8 * font.tm.tmAveCharWidth);
    int at = x;
    int start = 0;
    // Runs one step past the text so that its end closes the last piece just as a tab would. The i
    // < count test comes first, so text[count] is never read.
    for (int i = 0; i <= count; ++i) {
        if (i < count && text[i] != '\t') continue;
        int n = i - start;
        if (n > 0 && draw) TextOut(hdc, at, y, text + start, n);
        // The position advances by the measured width whether or not the piece is drawn, so
        // GetTabbedTextExtent and TabbedTextOut go through the same arithmetic.
        at += TextWidth(font, text + start, n);
        if (i < count) at = NextTabStop(at, tabOrigin, step, tabPositions, tabStops);
        start = i + 1;
    }
    return MAKELONG(at - x, font.tm.tmHeight);
}

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tabPositions,
                   const int* tabStops, int tabOrigin) {
    // With no tab positions the stops count from the call's x.
    if (tabPositions <= 0 || !tabStops) tabOrigin = x;
    return TabbedText(hdc, x, y, text, count, tabPositions, tabStops, tabOrigin, true);
}

DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tabPositions, const int* tabStops) {
    // Measures as if the text started at 0 with the tab origin also at 0; the stops thus count
    // from the start of the text.
    return static_cast<DWORD>(TabbedText(hdc, 0, 0, text, count, tabPositions, tabStops, 0, false));
}

// DrawText.

namespace {

struct Line {
    std::string text;
    // An index into text after the prefixes are removed; -1 means there is nothing to underline.
    int prefixAt = -1; // the character the '&' prefix underlines
};

std::string ExpandTabs(const Font& font, const std::string& s) {
    std::string out;
    int step = std::max(1, 8 * font.tm.tmAveCharWidth);
    int width = 0;
    for (char c : s) {
        if (c == '\t') {
            // The stop lies always beyond width, so a tab yields at least one space. Whole spaces
            // may overshoot it: with step 48, a space of 5 and width 20, six spaces are added and
            // the line stands at 50.
            int next = (width / step + 1) * step;
            // Spaces up to the stop: the line stays a single TextOut.
            int space = std::max(1, font.advance[static_cast<unsigned char>(' ')]);
            while (width < next) {
                out += ' ';
                width += space;
            }
        } else {
            out += c;
            width += font.advance[static_cast<unsigned char>(c)];
        }
    }
    return out;
}

Line StripPrefix(const std::string& s) {
    Line line;
    for (size_t i = 0; i < s.size(); ++i) {
        // A doubled '&' gives one literal '&', a single one at the end is dropped, and only the
        // first prefix is remembered though all are removed. "&File" gives "File" with prefixAt 0,
        // "A&&B" gives "A&B" with -1, and "&a&b" gives "ab" with 0.
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != '&' && line.prefixAt < 0)
                line.prefixAt = static_cast<int>(line.text.size());
        } else if (s[i] == '&') {
            continue;
        }
        line.text += s[i];
    }
    return line;
}

} // namespace

// Works in passes: split the text at line breaks, expand tabs and strip prefixes, wrap to the
// width, then either measure or draw. DT_CALCRECT leaves after the wrapping, so measured and drawn
// text break at the same places. The return value is the height of all lines in both cases.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return 0;
    count = Length(text, count);
    const Font& font = RealizeFont(dc->state.font);
    int lineHeight =
        font.tm.tmHeight + (format & DT_EXTERNALLEADING ? font.tm.tmExternalLeading : 0);
    int maxWidth = rect->right - rect->left;

    std::vector<std::string> raw;
    std::string cur;
    for (int i = 0; i < count; ++i) {
        char c = text[i];
        if (!(format & DT_SINGLELINE) && (c == '\n' || c == '\r')) {
            raw.push_back(cur);
            cur.clear();
            // A CR LF pair ends one line, while a lone CR or LF ends one as well. Under
            // DT_SINGLELINE both characters vanish, so "a\nb" becomes "ab".
            if (c == '\r' && i + 1 < count && text[i + 1] == '\n') ++i;
            continue;
        }
        if (format & DT_SINGLELINE && (c == '\n' || c == '\r')) continue;
        cur += c;
    }
    // The last line is stored even when it is empty, so "a\n" counts as two lines and empty text
    // as one raw line.
    raw.push_back(cur);

    std::vector<Line> lines;
    for (std::string& r : raw) {
        // Tabs are expanded before the prefix is stripped, because prefixAt indexes the final text
        // and spaces inserted later would shift it.
        if (format & DT_EXPANDTABS) r = ExpandTabs(font, r);
        Line whole = format & DT_NOPREFIX ? Line{r, -1} : StripPrefix(r);
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) ||
            TextWidth(font, whole.text.data(), static_cast<int>(whole.text.size())) <= maxWidth) {
            lines.push_back(whole);
            continue;
        }
        // Break at blanks; a word wider than the rectangle stays whole on its own line.
        const std::string& t = whole.text;
        size_t start = 0;
        while (start < t.size()) {
            size_t end = start, lastBreak = std::string::npos;
            int width = 0;
            while (end < t.size()) {
                int w = font.advance[static_cast<unsigned char>(t[end])];
                // The blank is noted before the width test, so a blank that itself no longer fits
                // can still end the line. The end > start condition lets at least one character
                // through, which keeps the loop moving however narrow the rectangle is.
                if (t[end] == ' ') lastBreak = end;
                if (width + w > maxWidth && end > start) break;
                width += w;
                ++end;
            }
            // Backs up to the last blank if one was found after start. With characters 10 wide and
            // a maxWidth of 50, "aaa bbb" first stops at index 5, then goes back to 3 and gives
            // "aaa" and "bbb".
            if (end < t.size() && lastBreak != std::string::npos && lastBreak > start)
                end = lastBreak;
            Line segment{t.substr(start, end - start), -1};
            // The prefix goes to the segment that contains its character, with the index counted
            // from that segment's start.
            if (whole.prefixAt >= static_cast<int>(start) && whole.prefixAt < static_cast<int>(end))
                segment.prefixAt = whole.prefixAt - static_cast<int>(start);
            lines.push_back(segment);
            start = end;
            while (start < t.size() && t[start] == ' ')
                ++start;
        }
    }

    int total = lineHeight * static_cast<int>(lines.size());
    // Only right and bottom change, and nothing is drawn. The width becomes that of the widest
    // line, which can be less than the caller's rectangle.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest =
                std::max(widest, TextWidth(font, l.text.data(), static_cast<int>(l.text.size())));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    // Vertical placement applies to single-line text only; otherwise the lines start at the top.
    // For a rectangle from 10 to 50 and a line height of 16, DT_VCENTER gives y = 10 + (40 - 16) /
    // 2 = 22.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - lineHeight;
    }
    // Lines are placed by their top-left corner, whatever alignment the DC has.
    UINT oldAlign = dc->state.textAlign;
    // This also switches off TA_UPDATECP, under which TextOut would ignore the x and y computed
    // for each line. The old alignment is put back after the loop.
    if (oldAlign != (TA_LEFT | TA_TOP)) SetTextAlign(hdc, TA_LEFT | TA_TOP);
    for (const Line& l : lines) {
        int n = static_cast<int>(l.text.size());
        int w = TextWidth(font, l.text.data(), n);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (maxWidth - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        if (n > 0) {
            // A recording DC gets a plain TextOut even without DT_NOCLIP; other DCs clip each line
            // to the rectangle unless DT_NOCLIP is set.
            if (format & DT_NOCLIP || dc->recorder)
                TextOut(hdc, x, y, l.text.data(), n);
            else
                ExtTextOut(hdc, x, y, ETO_CLIPPED, rect, l.text.data(), static_cast<UINT>(n),
                           nullptr);
        }
        if (l.prefixAt >= 0 && l.prefixAt < n) {
            // The underline starts after the width of the characters before the prefixed one: for
            // "Sa&ve" that is the width of "Sa", and it is as wide as the "v".
            int ux = x + TextWidth(font, l.text.data(), l.prefixAt);
            int uw =
                font.advance[static_cast<unsigned char>(l.text[static_cast<size_t>(l.prefixAt)])];
            int uy = y + font.tm.tmAscent + font.underlinePosition;
            if (dc->recorder) {
                // While recording, the underline is made from ordinary pen calls that go through
                // the DC. The old pen is selected back before the new one is deleted, so the DC
                // never holds a deleted object.
                HPEN pen = CreatePen(PS_SOLID, 1, dc->state.textColor);
                HGDIOBJ old = SelectObject(hdc, pen);
                MoveTo(hdc, ux, uy);
                LineTo(hdc, ux + uw, uy);
                SelectObject(hdc, old);
                DeleteObject(pen);
            } else if (dc->Draws()) {
                POINT s = dc->ToSurface(ux, uy);
                FillSurfaceRect(*dc, RECT{s.x, s.y, s.x + uw, s.y + font.underlineThickness},
                                dc->state.textColor);
            }
        }
        y += lineHeight;
    }
    if (oldAlign != (TA_LEFT | TA_TOP)) SetTextAlign(hdc, oldAlign);
    return total;
}
