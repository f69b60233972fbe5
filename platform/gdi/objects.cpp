/*
 * Keeps pens, brushes, fonts, bitmaps, regions and palettes in one handle table and implements the
 * GDI calls that create, query and delete them. The Create functions fill a GdiObject and pass it
 * to AddGdiObject, and lookups go back through GetGdiObject, which gives null for a handle that
 * does not resolve. Stock objects share that table but are made on first request, cached by index
 * and never removed by DeleteObject. Deletion also reaches outside the table: it repairs the DCs
 * that hold the handle and tells the metafile recorders before the entry goes.
 */
#include "gdi/objects.h"
#include "tq/gdi.h"

#include "gdi/dc.h"
#include "gdi/metafile.h"
#include "gdi/screen.h"
#include "internal/handle_table.h"

#include <cstring>

namespace tq::gdi {

namespace {

HandleTable<GdiObject, 13>& Table() {
    // Never destroyed: objects may still be alive, and refer to each other, at exit.
    static HandleTable<GdiObject, 13>& table = *new HandleTable<GdiObject, 13>;
    return table;
}

// Cache of stock handles by stock index, null until StockObject first makes the entry. Its size
// must stay SYSTEM_FIXED_FONT + 1, because StockObject checks the index against that constant and
// not against the array.
HGDIOBJ stockObjects[17];

LOGFONT MakeLogFont(int height, int weight, BYTE charSet, BYTE pitchAndFamily, const char* face) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = charSet;
    lf.lfPitchAndFamily = pitchAndFamily;
    // At most LF_FACESIZE - 1 characters are copied into a zeroed structure, so the last byte
    // stays 0 and a long name is cut but still terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Builds one stock object and adds it to the table. The small lambdas set the kind together with
// its matching field, since readers such as GetObject pick the field by kind. An index without a
// case returns null before anything is added.
HGDIOBJ MakeStock(int index) {
    auto o = std::make_unique<GdiObject>();
    o->stock = true;
    auto brush = [&](UINT style, COLORREF c) {
        o->kind = ObjectKind::Brush;
        o->brush = LOGBRUSH{style, c, 0};
    };
    auto pen = [&](UINT style, COLORREF c) {
        o->kind = ObjectKind::Pen;
        o->pen = LOGPEN{style, POINT{1, 0}, c};
    };
    auto font = [&](const LOGFONT& lf) {
        o->kind = ObjectKind::Font;
        o->font = lf;
    };
    switch (index) {
    case WHITE_BRUSH:
        brush(BS_SOLID, RGB(255, 255, 255));
        break;
    case LTGRAY_BRUSH:
        brush(BS_SOLID, RGB(192, 192, 192));
        break;
    case GRAY_BRUSH:
        brush(BS_SOLID, RGB(128, 128, 128));
        break;
    case DKGRAY_BRUSH:
        brush(BS_SOLID, RGB(64, 64, 64));
        break;
    case BLACK_BRUSH:
        brush(BS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_BRUSH:
        brush(BS_NULL, 0);
        break;
    case WHITE_PEN:
        pen(PS_SOLID, RGB(255, 255, 255));
        break;
    case BLACK_PEN:
        pen(PS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_PEN:
        pen(PS_NULL, 0);
        break;
    case OEM_FIXED_FONT:
        font(MakeLogFont(16, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal"));
        break;
    case ANSI_FIXED_FONT:
        font(MakeLogFont(16, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"));
        break;
    case ANSI_VAR_FONT:
        font(MakeLogFont(13, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "Helv"));
        break;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        font(MakeLogFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"));
        break;
    case SYSTEM_FIXED_FONT:
        font(MakeLogFont(16, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys"));
        break;
    case DEFAULT_PALETTE:
        o->kind = ObjectKind::Palette;
        break;
    default:
        return nullptr;
    }
    return AddGdiObject(std::move(o));
}

} // namespace

// The bitmap holds one reference to its surface and releases it here. Keep it behind its
// unique_ptr: a plain copy would carry the same pointer and release that reference twice.
Bitmap::~Bitmap() {
    if (surface) cairo_surface_destroy(surface);
}

// The stride is in bytes, so the offset is added to the byte pointer before the cast; with a
// stride of 40, row 3 starts 120 bytes in. There is no range check: y must lie in 0 to height - 1
// and the surface must be an image surface.
uint32_t* Bitmap::Row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                       static_cast<size_t>(y) *
                                           cairo_image_surface_get_stride(surface));
}

GdiObject* GetGdiObject(HGDIOBJ handle) {
    return Table().Get(HandleValue(handle));
}

// A live handle of another kind gives null too, so a caller may use the field for its kind without
// checking again.
GdiObject* GetGdiObject(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* o = GetGdiObject(handle);
    return o && o->kind == kind ? o : nullptr;
}

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) {
    return HandleFromValue<HGDIOBJ>(Table().Add(std::move(object)));
}

// An index inside the range that MakeStock does not know leaves its cache entry null, so the
// caller must expect null here as well as for an index out of range.
HGDIOBJ StockObject(int index) {
    if (index < 0 || index > SYSTEM_FIXED_FONT) return nullptr;
    if (!stockObjects[index]) stockObjects[index] = MakeStock(index);
    return stockObjects[index];
}

int GdiObjectCount() {
    return static_cast<int>(Table().Count());
}
int GdiObjectCapacity() {
    return static_cast<int>(HandleTable<GdiObject, 13>::Capacity());
}

// The pointer leads into the table's own object, so changes through it change the region behind
// the handle. Do not keep it past a DeleteObject of that handle.
Region* RegionOf(HRGN hrgn) {
    GdiObject* o = GetGdiObject(hrgn, ObjectKind::Region);
    return o ? &o->region : nullptr;
}

// Stores a copy, so the caller's region and the one behind the handle change independently
// afterwards.
HRGN CreateRegionHandle(const Region& region) {
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjectKind::Region;
    o->region = region;
    return static_cast<HRGN>(AddGdiObject(std::move(o)));
}

} // namespace tq::gdi

using namespace tq::gdi;

int TqGdiObjectCount() {
    return GdiObjectCount();
}

HGDIOBJ GetStockObject(int index) {
    return StockObject(index);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) return nullptr;
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjectKind::Pen;
    o->pen = *pen;
    // The style is unsigned, so a negative style from CreatePen arrives here as a huge number and
    // becomes PS_SOLID like other values above PS_INSIDEFRAME.
    if (o->pen.lopnStyle > PS_INSIDEFRAME) o->pen.lopnStyle = PS_SOLID;
    return static_cast<HPEN>(AddGdiObject(std::move(o)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN lp{static_cast<UINT>(style), POINT{width, 0}, color};
    return CreatePenIndirect(&lp);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return nullptr;
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjectKind::Brush;
    o->brush = *brush;
    return static_cast<HBRUSH>(AddGdiObject(std::move(o)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreateHatchBrush(int style, COLORREF color) {
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return nullptr;
    LOGBRUSH lb{BS_HATCHED, color, style};
    return CreateBrushIndirect(&lb);
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    if (!font) return nullptr;
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjectKind::Font;
    o->font = *font;
    // The caller's structure may fill the whole name array without a terminator; cutting the last
    // byte keeps later string reads inside it.
    o->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(AddGdiObject(std::move(o)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{height,    width,   escapement,   orientation,   weight,  italic,         underline,
               strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    // A null face leaves the name empty, as the braces above zeroed it.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// Copies out the description that matches the object's kind and returns the bytes copied. Regions
// and palettes have none here and return 0, the same result as for a bad handle.
int GetObject(HGDIOBJ object, int size, void* buffer) {
    GdiObject* o = GetGdiObject(object);
    if (!o) return 0;
    BITMAP bm{};
    const void* src = nullptr;
    int need = 0;
    switch (o->kind) {
    case ObjectKind::Pen:
        src = &o->pen;
        need = sizeof(LOGPEN);
        break;
    case ObjectKind::Brush:
        src = &o->brush;
        need = sizeof(LOGBRUSH);
        break;
    case ObjectKind::Font:
        src = &o->font;
        need = sizeof(LOGFONT);
        break;
    case ObjectKind::Bitmap:
        bm.bmType = 0;
        bm.bmWidth = o->bitmap->width;
        bm.bmHeight = o->bitmap->height;
        bm.bmBitsPixel = static_cast<BYTE>(o->bitmap->bitsPixel);
        bm.bmPlanes = 1;
        // Rows are rounded up to whole 16-bit words. A monochrome bitmap 10 pixels wide gives (10
        // + 15) / 16 = 1 word, so 2 bytes; at 24 bits and 3 pixels, (72 + 15) / 16 = 5 words, so
        // 10 bytes. This describes the bitmap at its nominal depth, not the 32-bit rows of the
        // surface.
        bm.bmWidthBytes = ((o->bitmap->width * o->bitmap->bitsPixel + 15) / 16) * 2;
        src = &bm;
        need = sizeof(BITMAP);
        break;
    default:
        return 0;
    }
    // A null buffer asks for the size needed, whatever size was passed. Otherwise a short buffer
    // gets only the leading bytes, and a zero or negative size copies nothing.
    if (!buffer) return need;
    int n = size < need ? size : need;
    if (n <= 0) return 0;
    std::memcpy(buffer, src, static_cast<size_t>(n));
    return n;
}

BOOL UnrealizeObject(HGDIOBJ object) {
    return GetGdiObject(object) ? TRUE : FALSE;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = GetGdiObject(object);
    if (!o) return FALSE;
    // Deleting a stock object reports success but keeps it, so its cached handle stays valid for
    // later users.
    if (o->stock) return TRUE;
    // A bitmap still selected in a memory DC is refused, not replaced by a default: the DC is
    // using its pixels.
    if (o->kind == ObjectKind::Bitmap && o->selectedIn > 0) return FALSE;
    // A deleted pen, brush or font leaves the DCs that hold it with their defaults, so no DC
    // is left drawing with a stale handle.
    ForEachDC([&](DC& dc) {
        // Saved states need the same repair as the current one, or restoring a saved state would
        // bring the deleted handle back.
        auto fix = [&](DCState& s) {
            if (s.pen == object) s.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
            if (s.brush == object) s.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
            if (s.font == object) s.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
        };
        fix(dc.state);
        for (DCState& s : dc.saved)
            fix(s);
    });
    // Runs while the handle still resolves; after the removal below, a recorder could no longer
    // look the object up.
    MetafileObjectDeleted(object);
    return Table().Remove(HandleValue(object)) ? TRUE : FALSE;
}
