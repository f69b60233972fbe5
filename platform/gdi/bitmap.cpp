// Bitmaps, block transfers and icons.
#include "gdi/dc.h"
#include "gdi/metafile.h"
#include "internal/handle_table.h"
#include "tq/gdi.h"
#include "tq/resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tq::gdi {

namespace {

// Largest width or height taken. At 4 bytes a pixel a full 16384 by 16384 surface is 1 GiB, so
// stride times height stays within 32 bits.
constexpr int kMaxSide = 16384;

// Storage is the same for both kinds: a 32-bit RGB24 surface. bitsPixel, 1 or 24 from the callers
// here, tells the other functions how to treat the pixels; a monochrome bitmap holds 0 or 0xFFFFFF
// in each word. Sizes outside 1 to 16384 give a null handle.
HBITMAP NewBitmap(int width, int height, int bitsPixel) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto bm = std::make_unique<Bitmap>();
    bm->width = width;
    bm->height = height;
    bm->bitsPixel = bitsPixel;
    bm->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(bm->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    // A new bitmap is black, or white when monochrome: its bits are undefined on Windows.
    uint32_t fill = bitsPixel == 1 ? 0xFFFFFF : 0;
    // Cairo requires a flush before its pixels are touched directly and a dirty mark after;
    // without the pair it may work from stale contents.
    cairo_surface_flush(bm->surface);
    for (int y = 0; y < height; ++y)
        std::fill(bm->Row(y), bm->Row(y) + width, fill);
    cairo_surface_mark_dirty(bm->surface);
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjectKind::Bitmap;
    o->bitmap = std::move(bm);
    return static_cast<HBITMAP>(AddGdiObject(std::move(o)));
}

// Works out one pixel from destination, source and pattern, given as 0xRRGGBB. The ~ cases also
// set bits in the unused top byte, so callers mask the result with 0xFFFFFF. An operation not
// listed acts as SRCCOPY.
uint32_t Rop3(uint32_t d, uint32_t s, uint32_t p, DWORD rop) {
    switch (rop) {
    case SRCCOPY:
        return s;
    case SRCPAINT:
        return d | s;
    case SRCAND:
        return d & s;
    case SRCINVERT:
        return d ^ s;
    case SRCERASE:
        return s & ~d;
    case NOTSRCCOPY:
        return ~s;
    case NOTSRCERASE:
        return ~(d | s);
    case MERGECOPY:
        return s & p;
    case MERGEPAINT:
        return ~s | d;
    case PATCOPY:
        return p;
    case PATPAINT:
        return p | ~s | d;
    case PATINVERT:
        return d ^ p;
    case DSTINVERT:
        return ~d;
    case BLACKNESS:
        return 0;
    case WHITENESS:
        return 0xFFFFFF;
    default:
        return s;
    }
}

// An unlisted operation counts as needing a source, to agree with Rop3, which returns s for it.
bool UsesSource(DWORD rop) {
    return rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS &&
           rop != WHITENESS;
}

bool IsMonochrome(const DC& dc) {
    GdiObject* o = dc.memory ? GetGdiObject(dc.bitmap, ObjectKind::Bitmap) : nullptr;
    return o && o->bitmap->bitsPixel == 1;
}

// No checks here: x and y must lie inside the surface, and the surface must have been flushed.
// RGB24 leaves the top byte undefined, so it is cleared for colours to compare equal.
uint32_t ReadPixel(const DC& dc, int x, int y) {
    const uint8_t* data = cairo_image_surface_get_data(dc.surface);
    int stride = cairo_image_surface_get_stride(dc.surface);
    uint32_t px;
    std::memcpy(&px, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
    return px & 0xFFFFFF;
}

// The block transfer on surfaces: dest rectangle (surface coordinates) from the source
// rectangle, nearest-neighbour when the sizes differ; negative sizes mirror.
bool Blit(DC& dest, int x, int y, int w, int h, DC* src, int xs, int ys, int ws, int hs,
          DWORD rop) {
    if (w == 0 || h == 0) return true;
    bool needSource = UsesSource(rop);
    if (needSource && (!src || !src->surface || src->kind != DeviceKind::Raster)) return false;
    uint32_t pattern = 0xFFFFFF;
    if (GdiObject* b = GetGdiObject(dest.state.brush, ObjectKind::Brush))
        if (b->brush.lbStyle != BS_NULL) pattern = Pixel(b->brush.lbColor);
    POINT d0 = dest.ToSurface(x, y);
    POINT s0 = needSource ? src->ToSurface(xs, ys) : POINT{0, 0};
    // Mirroring happens when just one of the two widths is negative; two negatives cancel.
    // Afterwards each rectangle is rewritten with positive sizes: x 50 and w -10 become x 40 and w
    // 10. The flags have to be taken first, while the signs are still there.
    bool mirrorX = (w < 0) != (ws < 0), mirrorY = (h < 0) != (hs < 0);
    if (w < 0) {
        d0.x += w;
        w = -w;
    }
    if (h < 0) {
        d0.y += h;
        h = -h;
    }
    if (ws < 0) {
        s0.x += ws;
        ws = -ws;
    }
    if (hs < 0) {
        s0.y += hs;
        hs = -hs;
    }
    // Nothing to read means nothing to draw, and the printer branch divides by ws and hs.
    if (needSource && (ws == 0 || hs == 0)) return true;
    bool srcMono = needSource && IsMonochrome(*src);
    bool destMono = IsMonochrome(dest);
    if (needSource) cairo_surface_flush(src->surface);

    if (!dest.DirectPixels()) {
        // Printers: the source image is painted, scaled; raster operations other than a copy
        // are not carried to paper.
        cairo_t* cr = dest.Cairo();
        if (!cr) return false;
        if (!needSource) {
            uint32_t c = Rop3(0xFFFFFF, 0, pattern, rop) & 0xFFFFFF;
            FillSurfaceRect(dest, RECT{d0.x, d0.y, d0.x + w, d0.y + h}, ColorOf(c));
            return true;
        }
        cairo_save(cr);
        cairo_rectangle(cr, d0.x, d0.y, w, h);
        cairo_clip(cr);
        cairo_translate(cr, d0.x, d0.y);
        cairo_scale(cr, static_cast<double>(w) / ws, static_cast<double>(h) / hs);
        cairo_set_source_surface(cr, src->surface, -s0.x, -s0.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        return true;
    }

    uint8_t* data = cairo_image_surface_get_data(dest.surface);
    int stride = cairo_image_surface_get_stride(dest.surface);
    // Only what can change is worked on: the destination inside the surface and the clip. A
    // stretch far larger than the surface costs no more than the surface.
    auto within = [](int64_t v, int limit) { return int(std::clamp<int64_t>(v, 0, limit)); };
    RECT visible{within(d0.x, dest.surfaceWidth), within(d0.y, dest.surfaceHeight),
                 within(int64_t(d0.x) + w, dest.surfaceWidth),
                 within(int64_t(d0.y) + h, dest.surfaceHeight)};
    RECT bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const RECT& c : dest.EffectiveClip().Rects())
        bounds = RECT{std::min(bounds.left, c.left), std::min(bounds.top, c.top),
                      std::max(bounds.right, c.right), std::max(bounds.bottom, c.bottom)};
    visible = RectIntersect(visible, bounds);
    if (RectEmpty(visible)) return true;
    const int vw = visible.right - visible.left;
    // Copy the source first: source and destination may be the same surface.
    std::vector<uint32_t> source;
    if (needSource) {
        source.resize(static_cast<size_t>(vw) * (visible.bottom - visible.top));
        for (int yy = visible.top; yy < visible.bottom; ++yy)
            for (int xx = visible.left; xx < visible.right; ++xx) {
                // 64 bits keep i * ws from overflowing. Stretching 2 source pixels to 4 maps i 0,
                // 1, 2, 3 to 0, 0, 1, 1; mirrored, w - 1 - i gives 1, 1, 0, 0. i counts from the
                // unclipped corner d0, so clipping does not shift the picture.
                int64_t i = xx - d0.x, j = yy - d0.y;
                int sx = s0.x + int((mirrorX ? (w - 1 - i) : i) * ws / w);
                int sy = s0.y + int((mirrorY ? (h - 1 - j) : j) * hs / h);
                uint32_t px = 0xFFFFFF;
                if (sx >= 0 && sy >= 0 && sx < src->surfaceWidth && sy < src->surfaceHeight)
                    px = ReadPixel(*src, sx, sy);
                // Monochrome to colour: 0 takes the text colour, 1 the background colour;
                // colour to monochrome: the source's background colour becomes 1.
                if (srcMono && !destMono)
                    px = px ? Pixel(dest.state.bkColor) : Pixel(dest.state.textColor);
                else if (!srcMono && destMono)
                    px = px == Pixel(src->state.bkColor) ? 0xFFFFFF : 0;
                source[static_cast<size_t>(yy - visible.top) * vw + (xx - visible.left)] = px;
            }
    }
    cairo_surface_flush(dest.surface);
    // source is indexed from visible's corner, not the clip rectangle's. The clip's rectangles
    // must not overlap: SRCINVERT applied twice would restore the old pixel.
    for (const RECT& c : dest.EffectiveClip().Rects()) {
        RECT r = RectIntersect(c, visible);
        if (RectEmpty(r)) continue;
        for (int yy = r.top; yy < r.bottom; ++yy) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(yy) * stride);
            for (int xx = r.left; xx < r.right; ++xx) {
                uint32_t s =
                    needSource
                        ? source[static_cast<size_t>(yy - visible.top) * vw + (xx - visible.left)]
                        : 0;
                uint32_t v = Rop3(row[xx] & 0xFFFFFF, s, pattern, rop) & 0xFFFFFF;
                // A monochrome surface may hold just the two values, so any other non-zero result,
                // as from a red brush, is stored as white.
                if (destMono) v = v == 0xFFFFFF ? 0xFFFFFF : (v ? 0xFFFFFF : 0);
                row[xx] = v;
            }
        }
        cairo_surface_mark_dirty_rectangle(dest.surface, r.left, r.top, r.right - r.left,
                                           r.bottom - r.top);
        MarkDirty(dest, r);
    }
    return true;
}

// Icons.
struct Icon {
    // Both bitmaps belong to the Icon once it is made, and its destructor deletes them. A copied
    // Icon would delete them twice, so it is handed on by unique_ptr.
    HBITMAP andMask = nullptr;
    HBITMAP xorImage = nullptr;
    bool stock = false; // the system's icons: DestroyIcon leaves them
    ~Icon() {
        if (andMask) DeleteObject(andMask);
        if (xorImage) DeleteObject(xorImage);
    }
};

HandleTable<Icon, 10>& Icons() {
    // Never destroyed: objects may still be alive, and refer to each other, at exit.
    static HandleTable<Icon, 10>& table = *new HandleTable<Icon, 10>;
    return table;
}

#pragma pack(push, 1)
// These headers are copied byte for byte between memory and DIB data, so their packing is part of
// the format. Unpacked, bfSize would move from offset 2 to 4 and bfOffBits from 10 to 12.
struct BitmapFileHeader {
    uint16_t bfType;
    uint32_t bfSize;
    uint16_t bfReserved1;
    uint16_t bfReserved2;
    uint32_t bfOffBits;
};
struct BitmapInfoHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
// The shorter header: sizes are 16-bit and unsigned, so it cannot express top-down rows, and its
// colour table has 3-byte entries instead of 4.
struct BitmapCoreHeader {
    uint32_t bcSize;
    uint16_t bcWidth;
    uint16_t bcHeight;
    uint16_t bcPlanes;
    uint16_t bcBitCount;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14);
static_assert(offsetof(BitmapFileHeader, bfOffBits) == 10);
static_assert(sizeof(BitmapInfoHeader) == 40);
static_assert(offsetof(BitmapInfoHeader, biWidth) == 4);
static_assert(offsetof(BitmapInfoHeader, biHeight) == 8);
static_assert(offsetof(BitmapInfoHeader, biBitCount) == 14);
static_assert(offsetof(BitmapInfoHeader, biCompression) == 16);
static_assert(offsetof(BitmapInfoHeader, biClrUsed) == 32);
static_assert(sizeof(BitmapCoreHeader) == 12);
static_assert(offsetof(BitmapCoreHeader, bcBitCount) == 10);

// A parsed view of a DIB, not a copy: pixels points into the caller's buffer, which has to outlive
// it. The palette is copied, as 0xRRGGBB. stride is the bytes from row to row, pixelBytes what is
// available from pixels on.
struct Dib {
    int width = 0, height = 0, bits = 0;
    bool topDown = false;
    std::vector<uint32_t> palette;
    const uint8_t* pixels = nullptr;
    size_t pixelBytes = 0;
    size_t stride = 0;
};

// A packed DIB: header, colour table, bits. `bitsAt` (when non-zero) places the bits, as a file
// header's offset does.
bool ParseDib(const uint8_t* p, size_t size, size_t bitsAt, Dib& dib, bool checkBits = true) {
    // dib is filled in as parsing goes, so after a false return its contents mean nothing. The
    // size field, the whole header and the colour table are each checked against size before they
    // are read.
    if (size < 4) return false;
    uint32_t headerSize;
    std::memcpy(&headerSize, p, 4);
    size_t paletteEntry = 4;
    int colorsUsed = 0;
    if (headerSize == sizeof(BitmapCoreHeader) && size >= headerSize) {
        BitmapCoreHeader h;
        std::memcpy(&h, p, sizeof h);
        dib.width = h.bcWidth;
        dib.height = h.bcHeight;
        dib.bits = h.bcBitCount;
        paletteEntry = 3;
    } else if (headerSize >= sizeof(BitmapInfoHeader) && headerSize <= 124 && size >= headerSize) {
        // Headers of up to 124 bytes, the longer forms, begin with the same 40 bytes. Just those
        // are read, but the colour table is looked for after the full headerSize.
        BitmapInfoHeader h;
        std::memcpy(&h, p, sizeof h);
        if (h.biCompression != BI_RGB) return false;
        if (h.biHeight == INT32_MIN) return false; // no height to turn it into
        dib.width = h.biWidth;
        dib.topDown = h.biHeight < 0;
        dib.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
        dib.bits = h.biBitCount;
        // Capped at 256 while still unsigned, so a huge count cannot turn negative in the cast.
        colorsUsed = static_cast<int>(std::min<uint32_t>(h.biClrUsed, 256));
    } else {
        return false;
    }
    if (dib.width <= 0 || dib.height <= 0 || dib.width > kMaxSide || dib.height > kMaxSide)
        return false;
    if (dib.bits != 1 && dib.bits != 4 && dib.bits != 8 && dib.bits != 24 && dib.bits != 32)
        return false;
    // A 4-bit image with biClrUsed 0 has 1 << 4 = 16 entries, 64 bytes at 4 each. Deeper images
    // get none: their pixels carry the colour themselves.
    int paletteSize = dib.bits <= 8 ? (colorsUsed ? colorsUsed : 1 << dib.bits) : 0;
    size_t at = headerSize;
    if (at + static_cast<size_t>(paletteSize) * paletteEntry > size) return false;
    for (int i = 0; i < paletteSize; ++i, at += paletteEntry)
        dib.palette.push_back((uint32_t(p[at + 2]) << 16) | (uint32_t(p[at + 1]) << 8) | p[at]);
    if (bitsAt) at = bitsAt;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8, so 32
    // bytes.
    dib.stride = ((static_cast<size_t>(dib.width) * dib.bits + 31) / 32) * 4;
    dib.pixels = p + at;
    // An offset past the end leaves 0 bytes instead of a wrapped-around difference, so the check
    // below fails. checkBits is false for callers whose bits lie elsewhere or whose height counts
    // two images; they settle the size themselves.
    dib.pixelBytes = at <= size ? size - at : 0;
    return !checkBits || dib.stride * static_cast<size_t>(dib.height) <= dib.pixelBytes;
}

// Colour of a pixel as 0xRRGGBB, with y counted from the top whatever the row order. x and y are
// not checked and have to lie within the image.
uint32_t DibPixel(const Dib& dib, int x, int y) {
    int row = dib.topDown ? y : dib.height - 1 - y;
    const uint8_t* r = dib.pixels + static_cast<size_t>(row) * dib.stride;
    auto index = [&](unsigned i) { return i < dib.palette.size() ? dib.palette[i] : 0u; };
    switch (dib.bits) {
    case 1:
        // The leftmost pixel is the highest bit: x 10 is byte 1, shifted right by 5. With 4 bits,
        // an even x takes the upper half of the byte.
        return index((r[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return index((r[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8:
        return index(r[x]);
    case 24:
        return (uint32_t(r[3 * x + 2]) << 16) | (uint32_t(r[3 * x + 1]) << 8) | r[3 * x];
    default:
        return (uint32_t(r[4 * x + 2]) << 16) | (uint32_t(r[4 * x + 1]) << 8) | r[4 * x];
    }
}

HBITMAP BitmapFromDib(const Dib& dib, int rows, int firstRow) {
    // Only a pure black and white table, in either order, makes a monochrome bitmap. Two other
    // colours need 24 bits, since a monochrome bitmap takes its colours from the context it is
    // drawn to. A reversed table needs no special care, as DibPixel returns colours and not bits.
    bool mono = dib.bits == 1 && dib.palette.size() == 2 &&
                ((dib.palette[0] == 0 && dib.palette[1] == 0xFFFFFF) ||
                 (dib.palette[0] == 0xFFFFFF && dib.palette[1] == 0));
    HBITMAP h = NewBitmap(dib.width, rows, mono ? 1 : 24);
    GdiObject* o = GetGdiObject(h, ObjectKind::Bitmap);
    if (!o) return nullptr;
    cairo_surface_flush(o->bitmap->surface);
    for (int y = 0; y < rows; ++y) {
        uint32_t* row = o->bitmap->Row(y);
        for (int x = 0; x < dib.width; ++x)
            row[x] = DibPixel(dib, x, firstRow + y);
    }
    cairo_surface_mark_dirty(o->bitmap->surface);
    return h;
}

// The source rectangle (surface coordinates) as a packed bottom-up DIB: one bit a pixel for a
// monochrome bitmap, else 24. Pixels outside the source surface are white.
std::vector<uint8_t> EncodeDib(const DC& src, RECT r) {
    // r must have right and bottom no smaller than left and top; StretchBlt sorts the corners
    // first.
    int w = r.right - r.left, h = r.bottom - r.top;
    bool mono = IsMonochrome(src);
    int bits = mono ? 1 : 24;
    size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
    BitmapInfoHeader bih{};
    bih.biSize = sizeof bih;
    bih.biWidth = w;
    bih.biHeight = h;
    bih.biPlanes = 1;
    bih.biBitCount = static_cast<uint16_t>(bits);
    bih.biSizeImage = static_cast<uint32_t>(stride * static_cast<size_t>(h));
    bih.biClrUsed = mono ? 2 : 0;
    std::vector<uint8_t> out(sizeof bih + (mono ? 8 : 0) + stride * static_cast<size_t>(h), 0);
    std::memcpy(out.data(), &bih, sizeof bih);
    size_t at = sizeof bih;
    if (mono) {
        const uint8_t palette[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
        std::memcpy(&out[at], palette, 8);
        at += 8;
    }
    cairo_surface_flush(src.surface);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = &out[at + static_cast<size_t>(h - 1 - y) * stride];
        for (int x = 0; x < w; ++x) {
            int sx = r.left + x, sy = r.top + y;
            uint32_t px = 0xFFFFFF;
            if (sx >= 0 && sy >= 0 && sx < src.surfaceWidth && sy < src.surfaceHeight)
                px = ReadPixel(src, sx, sy);
            if (mono) {
                if (px) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                row[3 * x] = px & 0xFF;
                row[3 * x + 1] = (px >> 8) & 0xFF;
                row[3 * x + 2] = (px >> 16) & 0xFF;
            }
        }
    }
    return out;
}

} // namespace

} // namespace tq::gdi

using namespace tq::gdi;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    int bpp = static_cast<int>(planes * bitsPerPixel);
    if (bpp != 1 && bpp != 24 && bpp != 32 && bpp != 4 && bpp != 8) return nullptr;
    HBITMAP h = NewBitmap(width, height, bpp == 1 ? 1 : 24);
    GdiObject* o = GetGdiObject(h, ObjectKind::Bitmap);
    // Without bits the bitmap keeps NewBitmap's fill. With them, no length is passed, so the
    // caller has to supply stride * height bytes.
    if (!o || !bits) return h;
    // Device bitmap bits: top row first, each row padded to a word.
    const uint8_t* p = static_cast<const uint8_t*>(bits);
    // Padding is to 2 bytes here, against 4 in a DIB: 10 pixels of 1 bit take 2 bytes a row.
    size_t stride = ((static_cast<size_t>(width) * bpp + 15) / 16) * 2;
    cairo_surface_flush(o->bitmap->surface);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = o->bitmap->Row(y);
        const uint8_t* r = p + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            if (bpp == 1)
                row[x] = (r[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
            else if (bpp == 24)
                row[x] = (uint32_t(r[3 * x + 2]) << 16) | (uint32_t(r[3 * x + 1]) << 8) | r[3 * x];
            else if (bpp == 32)
                row[x] = (uint32_t(r[4 * x + 2]) << 16) | (uint32_t(r[4 * x + 1]) << 8) | r[4 * x];
            else
                row[x] = 0; // no palette for 4- and 8-bit device bitmaps: black
        }
    }
    cairo_surface_mark_dirty(o->bitmap->surface);
    return h;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DC* dc = DCOf(hdc);
    if (!dc) return nullptr;
    // Compatible with a memory DC means with the bitmap it holds: a new memory DC's is mono.
    bool mono = dc->memory && dc->bitmap == dc->defaultBitmap;
    // Zero and negative sizes become 1, where NewBitmap would refuse them.
    return NewBitmap(std::max(1, width), std::max(1, height), mono ? 1 : 24);
}

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT) {
    if (!header) return nullptr;
    // Without initial bits just the size in header is used, and the bitmap is a blank 24-bit one.
    // With them, info gives size and format, and header is no longer looked at.
    if (!(init & CBM_INIT) || !bits || !info) {
        if (header->biHeight == INT32_MIN) return nullptr;
        int h = header->biHeight < 0 ? -header->biHeight : header->biHeight;
        return NewBitmap(header->biWidth, h, 24);
    }
    // The caller's colour table follows its header; the bits are elsewhere. Size the view by
    // what the header says the bits take.
    Dib dib;
    int paletteSize = info->bmiHeader.biBitCount <= 8
                          ? (info->bmiHeader.biClrUsed
                                 ? static_cast<int>(std::min<DWORD>(info->bmiHeader.biClrUsed, 256))
                                 : 1 << info->bmiHeader.biBitCount)
                          : 0;
    // The size is built from the header itself, so ParseDib's bounds match what the caller must
    // have laid out: 40 + 2 * 4 = 48 bytes for a 1-bit image. checkBits is off because the pixels
    // do not follow the table; they are set just after.
    size_t headerBytes = info->bmiHeader.biSize + static_cast<size_t>(paletteSize) * 4;
    if (!ParseDib(reinterpret_cast<const uint8_t*>(info), headerBytes, 0, dib, false))
        return nullptr;
    dib.pixels = static_cast<const uint8_t*>(bits);
    dib.pixelBytes = dib.stride * static_cast<size_t>(dib.height);
    return BitmapFromDib(dib, dib.height, 0);
}

// Copies out in the layout CreateBitmap reads: top row first, rows padded to 2 bytes, 1 bit or 24
// bits a pixel. The image is built whole and then cut to size, so a short buffer gets the first
// size bytes. Returns the bytes copied, 0 for a bad handle, null bits or a size below 1.
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) {
    GdiObject* o = GetGdiObject(bitmap, ObjectKind::Bitmap);
    if (!o || !bits || size <= 0) return 0;
    const Bitmap& bm = *o->bitmap;
    size_t stride = bm.bitsPixel == 1 ? ((static_cast<size_t>(bm.width) + 15) / 16) * 2
                                      : ((static_cast<size_t>(bm.width) * 24 + 15) / 16) * 2;
    std::vector<uint8_t> out(stride * static_cast<size_t>(bm.height), 0);
    cairo_surface_flush(bm.surface);
    for (int y = 0; y < bm.height; ++y) {
        const uint32_t* row = bm.Row(y);
        uint8_t* r = &out[static_cast<size_t>(y) * stride];
        for (int x = 0; x < bm.width; ++x) {
            if (bm.bitsPixel == 1) {
                if (row[x] & 0xFFFFFF) r[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                r[3 * x] = row[x] & 0xFF;
                r[3 * x + 1] = (row[x] >> 8) & 0xFF;
                r[3 * x + 2] = (row[x] >> 16) & 0xFF;
            }
        }
    }
    size_t n = std::min(out.size(), static_cast<size_t>(size));
    std::memcpy(bits, out.data(), n);
    return static_cast<LONG>(n);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            DWORD rop) {
    return StretchBlt(dest, x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
                int widthSrc, int heightSrc, DWORD rop) {
    DC* d = DCOf(dest);
    if (!d) return FALSE;
    if (d->recorder) {
        if (!UsesSource(rop)) return PatBlt(dest, x, y, width, height, rop);
        // The source pixels travel in the record as a DIB.
        DC* s = source ? DCOf(source) : nullptr;
        if (!s || !s->surface || s->kind != DeviceKind::Raster || widthSrc == 0 || heightSrc == 0)
            return FALSE;
        POINT a = s->ToSurface(xSrc, ySrc), b = s->ToSurface(xSrc + widthSrc, ySrc + heightSrc);
        RECT area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (area.right - area.left > 4096 || area.bottom - area.top > 4096) return FALSE;
        std::vector<uint8_t> dib = EncodeDib(*s, area);
        // A mirrored source is carried by the destination: the same pixels, the other way.
        int dx = x, w = width, dy = y, h = height;
        // With x 10 and width 20, a mirrored source gives dx 30 and w -20: the same span, run
        // backwards. If width is negative too, w comes out positive and the two mirrors cancel.
        if (widthSrc < 0) {
            dx = x + width;
            w = -width;
        }
        if (heightSrc < 0) {
            dy = y + height;
            h = -height;
        }
        // The order is fixed by the metafile format: operation, then source height, width, y and
        // x, then destination height, width, y and x. The source starts at 0, 0 because the DIB
        // holds just the area.
        std::vector<uint16_t> p = {Lo(rop),
                                   Hi(rop),
                                   static_cast<uint16_t>(area.bottom - area.top),
                                   static_cast<uint16_t>(area.right - area.left),
                                   0,
                                   0,
                                   static_cast<uint16_t>(Clamp16(h)),
                                   static_cast<uint16_t>(Clamp16(w)),
                                   static_cast<uint16_t>(Clamp16(dy)),
                                   static_cast<uint16_t>(Clamp16(dx))};
        size_t at = p.size();
        p.resize(at + (dib.size() + 1) / 2, 0);
        std::memcpy(&p[at], dib.data(), dib.size());
        d->recorder->Record(META_DIBSTRETCHBLT, p.data(), p.size());
        return TRUE;
    }
    AccumulateBounds(*d, x, y, x + width, y + height);
    if (!d->Draws()) return FALSE;
    DC* s = source ? DCOf(source) : nullptr;
    return Blit(*d, x, y, width, height, s, xSrc, ySrc, widthSrc, heightSrc, rop) ? TRUE : FALSE;
}

HBITMAP TqCreateBitmapFromBmp(const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (!p) return nullptr;
    Dib dib;
    // Takes a .bmp file or a packed DIB. The two cannot be confused: a DIB starts with its header
    // size, and the letters BM there would make it more than 124, which ParseDib refuses.
    if (size >= sizeof(BitmapFileHeader) && p[0] == 'B' && p[1] == 'M') {
        BitmapFileHeader fh;
        std::memcpy(&fh, p, sizeof fh);
        // bfOffBits counts from the file's start, ParseDib from the DIB's: 54 becomes 40. A value
        // below 14 becomes 0, which places the bits right after the colour table.
        size_t bitsAt = fh.bfOffBits >= sizeof fh ? fh.bfOffBits - sizeof fh : 0;
        if (!ParseDib(p + sizeof fh, size - sizeof fh, bitsAt, dib)) return nullptr;
    } else if (!ParseDib(p, size, 0, dib)) {
        return nullptr;
    }
    return BitmapFromDib(dib, dib.height, 0);
}

// On success the icon owns both bitmaps, and the caller must not delete them. If either handle
// fails the check, both stay the caller's, which is why TqCreateIconFromDib deletes them then.
HICON TqCreateIcon(HBITMAP andMask, HBITMAP xorImage) {
    if (!GetGdiObject(andMask, ObjectKind::Bitmap) || !GetGdiObject(xorImage, ObjectKind::Bitmap))
        return nullptr;
    auto icon = std::make_unique<Icon>();
    icon->andMask = andMask;
    icon->xorImage = xorImage;
    return HandleFromValue<HICON>(Icons().Add(std::move(icon)));
}

HICON TqCreateIconFromDib(const void* data, size_t size) {
    Dib dib;
    if (!ParseDib(static_cast<const uint8_t*>(data), size, 0, dib, false)) return nullptr;
    // The header's height counts image and mask together: 64 for a 32-row icon. Top-down data is
    // refused because the split below is worked out for bottom-up rows.
    int h = dib.height / 2;
    if (h <= 0 || dib.topDown) return nullptr;
    // Bottom-up: the XOR image's rows, then the AND mask's rows (one bit a pixel).
    Dib image = dib;
    image.height = h;
    Dib mask = dib;
    mask.bits = 1;
    // The mask has no colour table of its own; 1 becomes white, which makes DrawIcon keep the
    // screen.
    mask.palette = {0, 0xFFFFFF};
    mask.stride = ((static_cast<size_t>(dib.width) + 31) / 32) * 4;
    mask.pixels = dib.pixels + dib.stride * static_cast<size_t>(h);
    mask.height = h;
    // Checks both halves, which ParseDib was told not to do: 32 by 32 with 4 bits needs (16 + 4) *
    // 32 = 640 bytes. It must come before BitmapFromDib, which reads without checks.
    if ((dib.stride + mask.stride) * static_cast<size_t>(h) > dib.pixelBytes) return nullptr;
    HBITMAP xorImage = BitmapFromDib(image, h, 0);
    HBITMAP andMask = BitmapFromDib(mask, h, 0);
    HICON icon = TqCreateIcon(andMask, xorImage);
    if (!icon) {
        DeleteObject(andMask);
        DeleteObject(xorImage);
    }
    return icon;
}

BOOL TqDestroyIcon(HICON icon) {
    Icon* i = Icons().Get(HandleValue(icon));
    if (!i) return FALSE;
    // Stock icons are handed out again by SystemIcon, so the call reports success and leaves them
    // in place.
    if (i->stock) return TRUE;
    return Icons().Remove(HandleValue(icon)) ? TRUE : FALSE;
}

SIZE TqIconSize(HICON icon) {
    Icon* i = Icons().Get(HandleValue(icon));
    GdiObject* o = i ? GetGdiObject(i->xorImage, ObjectKind::Bitmap) : nullptr;
    return o ? SIZE{o->bitmap->width, o->bitmap->height} : SIZE{0, 0};
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    Icon* i = Icons().Get(HandleValue(icon));
    DC* dc = DCOf(hdc);
    if (!i || !dc || (!dc->Draws() && !dc->recorder)) return FALSE;
    SIZE size = TqIconSize(icon);
    HDC mem = CreateCompatibleDC(hdc);
    // Where the mask is white and the image black, (d & white) ^ black = d; where the mask is
    // black, 0 ^ image = image. So the AND has to come first.
    HGDIOBJ old = SelectObject(mem, i->andMask);
    // The mask keeps the screen where it is white; the image then goes on with XOR. The
    // text and background colours map the mono mask's pixels to black and white.
    COLORREF text = SetTextColor(hdc, RGB(0, 0, 0)), bk = SetBkColor(hdc, RGB(255, 255, 255));
    BitBlt(hdc, x, y, size.cx, size.cy, mem, 0, 0, SRCAND);
    SelectObject(mem, i->xorImage);
    BitBlt(hdc, x, y, size.cx, size.cy, mem, 0, 0, SRCINVERT);
    SetTextColor(hdc, text);
    SetBkColor(hdc, bk);
    SelectObject(mem, old);
    DeleteDC(mem);
    return TRUE;
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const tq::RawResource* r = tq::FindBitmapData(instance, name);
    return r ? TqCreateBitmapFromBmp(r->data, r->size) : nullptr;
}

// An icon resource is a whole .ico file: the directory, then the images. The 32 x 32 image
// with the most colours is taken, else the first.
namespace {

// The system's icons (IDI_*), drawn here: a key colour marks what stays transparent.
HICON MakeSystemIcon(int id) {
    const COLORREF key = RGB(255, 0, 255);
    HDC screen = TqCreateSurfaceDC(1, 1);
    // Made from screen, not dc: a new memory context holds the default monochrome bitmap, and the
    // image would be monochrome too.
    HBITMAP image = CreateCompatibleBitmap(screen, 32, 32);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldBitmap = SelectObject(dc, image);
    HBRUSH keyBrush = CreateSolidBrush(key);
    RECT all{0, 0, 32, 32};
    FillRect(dc, &all, keyBrush);
    DeleteObject(keyBrush);
    COLORREF fill = RGB(255, 255, 255), ink = RGB(0, 0, 255);
    const char* mark = "i";
    HBRUSH brush = nullptr;
    switch (id) {
    case 32513: // hand: a red stop sign with a white cross
        fill = RGB(255, 0, 0);
        ink = RGB(255, 255, 255);
        mark = "X";
        break;
    case 32514:
        mark = "?";
        break;
    case 32515: // exclamation: a yellow triangle
        fill = RGB(255, 255, 0);
        ink = RGB(0, 0, 0);
        mark = "!";
        break;
    case 32516:
        break; // asterisk: information
    default:
        mark = nullptr;
        break; // application: a window
    }
    brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    if (!mark) {
        Rectangle(dc, 2, 4, 30, 28);
        RECT title{3, 5, 29, 10};
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 128));
        FillRect(dc, &title, blue);
        DeleteObject(blue);
    } else {
        if (id == 32515) {
            const POINT tri[] = {{16, 1}, {31, 30}, {1, 30}};
            Polygon(dc, tri, 3);
        } else {
            Ellipse(dc, 1, 1, 31, 31);
        }
        HFONT font = CreateFont(-22, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x22,
                                "Times New Roman");
        HGDIOBJ oldFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ink);
        SetTextAlign(dc, TA_CENTER | TA_BASELINE);
        TextOut(dc, 16, id == 32515 ? 27 : 24, mark, 1);
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    // The mask: 1 where the key shows; there the image is black, so XOR leaves the screen.
    HBITMAP mask = NewBitmap(32, 32, 1);
    GdiObject* m = GetGdiObject(mask, ObjectKind::Bitmap);
    GdiObject* im = GetGdiObject(image, ObjectKind::Bitmap);
    if (!m || !im) return nullptr;
    cairo_surface_flush(im->bitmap->surface);
    cairo_surface_flush(m->bitmap->surface);
    for (int y = 0; y < 32; ++y) {
        uint32_t* mr = m->bitmap->Row(y);
        uint32_t* ir = im->bitmap->Row(y);
        for (int x = 0; x < 32; ++x) {
            // Blackening the image at the key is as needed as the mask: DrawIcon would otherwise
            // XOR the key colour onto the screen.
            bool transparent = (ir[x] & 0xFFFFFF) == Pixel(key);
            mr[x] = transparent ? 0xFFFFFF : 0;
            if (transparent) ir[x] = 0;
        }
    }
    cairo_surface_mark_dirty(im->bitmap->surface);
    cairo_surface_mark_dirty(m->bitmap->surface);
    HICON icon = TqCreateIcon(mask, image);
    if (Icon* i = Icons().Get(HandleValue(icon))) i->stock = true;
    return icon;
}

// Accepts a numeric name from 32512 to 32516, kept in icons[0] to icons[4]. Each is drawn on first
// use, and drawn again if its handle no longer finds an icon.
HICON SystemIcon(LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    int id = LOWORD(reinterpret_cast<uintptr_t>(name));
    if (id < 32512 || id > 32516) return nullptr;
    static HICON icons[5];
    HICON& icon = icons[id - 32512];
    if (!Icons().Get(HandleValue(icon))) icon = MakeSystemIcon(id);
    return icon;
}

} // namespace

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    const tq::RawResource* r = tq::FindIconData(instance, name);
    if (!r && !instance) return SystemIcon(name);
    if (!r || r->size < 6) return nullptr;
    const uint8_t* p = r->data;
    int count = p[4] | (p[5] << 8);
    // The type is at byte 2, 1 for icons, and the count at byte 4, then come 16 bytes an entry: 3
    // images need 6 + 48 = 54 bytes.
    if ((p[2] | (p[3] << 8)) != 1 || count <= 0 || 6 + static_cast<size_t>(count) * 16 > r->size)
        return nullptr;
    int best = 0, bestScore = -1;
    for (int i = 0; i < count; ++i) {
        const uint8_t* e = p + 6 + i * 16;
        int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        int bits = e[6] | (e[7] << 8);
        // Size outweighs depth: 32 by 32 with 4 bits scores 1004, 48 by 48 with 32 bits scores 32.
        // Without a 32 by 32 image the deepest wins, and > keeps the earlier of equals.
        int score = (w == 32 && h == 32 ? 1000 : 0) + bits;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    const uint8_t* e = p + 6 + best * 16;
    uint32_t size, offset;
    std::memcpy(&size, e + 8, 4);
    std::memcpy(&offset, e + 12, 4);
    // Written as a subtraction because offset + size could wrap in 32 bits; the first test keeps
    // the difference positive.
    if (offset >= r->size || size > r->size - offset) return nullptr;
    return TqCreateIconFromDib(p + offset, size);
}

BOOL DestroyIcon(HICON icon) {
    return TqDestroyIcon(icon);
}

namespace tq::gdi {

// Replays a DIB through a temporary bitmap and memory context, so StretchBlt's rules apply: a
// black and white 1-bit DIB arrives as a monochrome bitmap and, on a colour surface, takes the
// text and background colours of hdc.
bool PlayDibStretchBlt(HDC hdc, const uint8_t* dib, size_t size, int x, int y, int w, int h, int xs,
                       int ys, int ws, int hs, DWORD rop) {
    Dib parsed;
    if (!ParseDib(dib, size, 0, parsed)) return false;
    HBITMAP bm = BitmapFromDib(parsed, parsed.height, 0);
    if (!bm) return false;
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    // DIB rows count from the bottom; the source rectangle from the top.
    int top = parsed.height - ys - hs;
    bool ok = StretchBlt(hdc, x, y, w, h, mem, xs, top, ws, hs, rop);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    return ok;
}

} // namespace tq::gdi
