// GDI objects behind HGDIOBJ handles: pens, brushes, fonts, bitmaps, regions.
#pragma once

#include "gdi/region.h"
#include "win/gdi.h"

#include <cairo.h>
#include <memory>
#include <string>

namespace tq::gdi {

enum class ObjectKind { Pen, Brush, Font, Bitmap, Region, Palette };

struct Bitmap {
    int width = 0;
    int height = 0;
    int bitsPixel = 24; // 1 for monochrome bitmaps; pixels are always kept as 0x00RRGGBB
    cairo_surface_t* surface = nullptr;
    ~Bitmap();
    uint32_t* Row(int y) const;
};

struct GdiObject {
    ObjectKind kind;
    bool stock = false;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    std::unique_ptr<Bitmap> bitmap;
    Region region;
    int selectedIn = 0; // bitmaps: memory DCs holding it
};

GdiObject* GetGdiObject(HGDIOBJ handle);
GdiObject* GetGdiObject(HGDIOBJ handle, ObjectKind kind);
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);
HGDIOBJ StockObject(int index); // created on first use

// The visible pixel value of a colour (the device has 24 bits).
inline uint32_t Pixel(COLORREF c) {
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ColorOf(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

} // namespace tq::gdi
