/*
 * Keeps device contexts in a handle table and implements the GDI calls that create them, select
 * objects into them, and change or query their state, clipping and regions. A call resolves its
 * HDC through DCOf, then works on that DC's fields; when the DC has a recorder, many of the
 * setters also write the call into the metafile. Window and viewport origins turn logical
 * coordinates into device ones, and adding the DC's origin turns those into surface coordinates.
 * Screen DCs share one cairo image surface, whose changed area gathers in a single dirty rectangle
 * until it is taken. Clips are combined on demand, so code that changes a surface, visible region
 * or clip region has to call ClipChanged before the next drawing.
 */
#include "gdi/dc.h"

#include "gdi/metafile.h"
#include "gdi/print.h"
#include "gdi/screen.h"
#include "internal/handle_table.h"
#include "win/kernel.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <utility>

namespace tq::gdi {

namespace {

HandleTable<DC, 10>& Table() {
    // Never destroyed: objects may still be alive, and refer to each other, at exit.
    static HandleTable<DC, 10>& table = *new HandleTable<DC, 10>;
    return table;
}

} // namespace

DC::DC() = default;

// Only ownedSurface is released here. The surface given to Bind is borrowed: it may be the shared
// screen or the pixels of a selected bitmap, which outlive the DC.
DC::~DC() {
    if (cr) cairo_destroy(cr);
    if (ownedSurface) cairo_surface_destroy(ownedSurface);
}

// Points the DC at a borrowed surface, or detaches it when s is null. The cairo context belongs to
// one surface, so it is rebuilt each time, and settings made on the old one are lost; antialiasing
// is therefore turned off again here. The clip depends on the surface size and has to be worked
// out afresh.
void DC::Bind(cairo_surface_t* s, int width, int height) {
    if (cr) cairo_destroy(cr);
    cr = nullptr;
    surface = s;
    surfaceWidth = width;
    surfaceHeight = height;
    if (s) {
        cr = cairo_create(s);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    }
    ClipChanged();
}

// Builds the drawable area in surface coordinates and caches it: the surface rectangle, cut by the
// visible region if there is one, then by the program's clip region. The returned reference is to
// the cache, so copy it before changing it.
const Region& DC::EffectiveClip() {
    if (!clipValid_) {
        effective_ = Region(RECT{0, 0, surfaceWidth, surfaceHeight});
        if (hasVisible) effective_.Intersect(visible);
        if (state.hasClip) {
            Region c = state.clip;
            // The program's clip is in device coordinates while the other two are in surface
            // coordinates. With origin (100, 50), a clip of {0, 0, 20, 10} becomes {100, 50, 120,
            // 60}. The shift is made on a copy so that state.clip keeps its own coordinates.
            c.Offset(origin.x, origin.y);
            effective_.Intersect(c);
        }
        clipValid_ = true;
    }
    return effective_;
}

// Gives the cairo context with the effective clip applied, or null when no surface is bound. Ask
// for it before building a path: when the clip is stale, the rectangles are added to the current
// path and cairo_clip consumes it.
cairo_t* DC::Cairo() {
    if (!cr) return nullptr;
    if (!cairoClipValid_) {
        // cairo_clip can only narrow the clip already in force, so without the reset a clip could
        // never grow again.
        cairo_reset_clip(cr);
        const Region& clip = EffectiveClip();
        for (const RECT& r : clip.Rects())
            cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        // An empty region adds no rectangles in the loop; this one of zero size encloses nothing,
        // so nothing is drawn.
        if (clip.Empty()) cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_clip(cr);
        cairoClipValid_ = true;
    }
    return cr;
}

DC* DCOf(HDC hdc) {
    return Table().Get(HandleValue(hdc));
}

// Resets the state before the table takes ownership, so anything a creator put in dc.state is
// lost. Fields outside it, such as kind, caps, origin and visible, are kept and can be set
// beforehand.
HDC AddDC(std::unique_ptr<DC> dc) {
    ResetState(*dc);
    return HandleFromValue<HDC>(Table().Add(std::move(dc)));
}

void ForEachDCImpl(void (*f)(DC&, void*), void* data) {
    Table().ForEach([&](uint16_t, DC& dc) { f(dc, data); });
}

// Puts back the default pen, brush and font and forgets all saved states, so an earlier SaveDC
// number can no longer be restored. The surface, the origin and the visible region are not
// touched.
void ResetState(DC& dc) {
    dc.state = DCState{};
    dc.state.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
    dc.state.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    dc.state.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
    dc.saved.clear();
    dc.ClipChanged();
}

// Screen surface.
namespace {
cairo_surface_t* screenSurface = nullptr;
RECT screenDirty{0, 0, 0, 0};
} // namespace

// Grows the dirty rectangle to the box around both areas: {0, 0, 10, 10} and {50, 50, 60, 60} give
// {0, 0, 60, 60}, including the untouched pixels between. Empty rectangles are handled first
// because their coordinates would otherwise stretch the box.
static void MarkScreenDirty(const RECT& r) {
    if (RectEmpty(r)) return;
    if (RectEmpty(screenDirty)) {
        screenDirty = r;
        return;
    }
    screenDirty.left = std::min(screenDirty.left, r.left);
    screenDirty.top = std::min(screenDirty.top, r.top);
    screenDirty.right = std::max(screenDirty.right, r.right);
    screenDirty.bottom = std::max(screenDirty.bottom, r.bottom);
}

// The rectangle must already be in surface coordinates. Drawing on a DC that is not a screen DC
// leaves the dirty area alone.
void MarkDirty(DC& dc, const RECT& r) {
    if (dc.screen) MarkScreenDirty(r);
}

// Takes logical coordinates with the corners in any order, and stores device coordinates. Moving
// the window origin later thus leaves the gathered box where it is, and GetBoundsRect converts it
// with the origins in force at that time.
void AccumulateBounds(DC& dc, int left, int top, int right, int bottom) {
    if (!dc.boundsEnabled) return;
    POINT a = dc.ToDevice(left, top), b = dc.ToDevice(right, bottom);
    RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (RectEmpty(r)) return;
    if (RectEmpty(dc.bounds)) {
        dc.bounds = r;
        return;
    }
    dc.bounds = RECT{std::min(dc.bounds.left, r.left), std::min(dc.bounds.top, r.top),
                     std::max(dc.bounds.right, r.right), std::max(dc.bounds.bottom, r.bottom)};
}

// Replaces the screen with a white one of the given size, each side from 1 to 8192. On failure the
// old screen stays in use. Its pixels are not carried over, so the whole new area is marked dirty.
bool CreateScreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_t* old = screenSurface;
    screenSurface = s;
    // Screen DCs move to the new surface before the old one is destroyed, so none is left pointing
    // at freed pixels. Their origins and visible regions stay as they were.
    ForEachDC([&](DC& dc) {
        if (dc.screen) dc.Bind(s, width, height);
    });
    if (old) cairo_surface_destroy(old);
    screenDirty = RECT{0, 0, width, height};
    return true;
}

// Screen DCs keep their handles but lose their surface, so their Cairo() gives null until a later
// CreateScreen binds them again.
void DestroyScreen() {
    ForEachDC([&](DC& dc) {
        if (dc.screen) dc.Bind(nullptr, 0, 0);
    });
    if (screenSurface) cairo_surface_destroy(screenSurface);
    screenSurface = nullptr;
}

// Gives direct access to the pixels, or a default ScreenPixels when there is no screen. The
// pointer holds only until the screen is replaced or destroyed, and stride counts bytes, not
// pixels.
ScreenPixels GetScreenPixels() {
    ScreenPixels p;
    if (!screenSurface) return p;
    // Cairo may hold back drawing; the flush brings the memory up to date before it is read or
    // written directly.
    cairo_surface_flush(screenSurface);
    p.pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(screenSurface));
    p.width = cairo_image_surface_get_width(screenSurface);
    p.height = cairo_image_surface_get_height(screenSurface);
    p.stride = cairo_image_surface_get_stride(screenSurface);
    return p;
}

// Hands over the gathered area and starts a new one, so a second call with no drawing in between
// returns an empty rectangle.
RECT TakeScreenDirtyRect() {
    RECT r = screenDirty;
    screenDirty = RECT{0, 0, 0, 0};
    return r;
}

// Sets the origin and visible region before Bind, which ends by announcing the clip change. With
// no screen the DC is still placed, but has nothing to draw on.
static void PlaceScreenDC(DC& dc, POINT origin, const Region& visible) {
    dc.origin = origin;
    dc.hasVisible = true;
    dc.visible = visible;
    if (screenSurface)
        dc.Bind(screenSurface, cairo_image_surface_get_width(screenSurface),
                cairo_image_surface_get_height(screenSurface));
    else
        dc.Bind(nullptr, 0, 0);
}

HDC CreateScreenDC(POINT origin, const Region& visible) {
    auto dc = std::make_unique<DC>();
    dc->kind = DeviceKind::Raster;
    dc->screen = true;
    dc->caps = DisplayCaps();
    PlaceScreenDC(*dc, origin, visible);
    return AddDC(std::move(dc));
}

// Reuses an existing handle for another place on the screen: selected objects, clip region and
// saved states go back to the defaults, as for a new DC.
bool ResetScreenDC(HDC hdc, POINT origin, const Region& visible) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->screen) return false;
    ResetState(*dc);
    PlaceScreenDC(*dc, origin, visible);
    return true;
}

// Changes only the visible region. The program's own clip region, origin and selected objects
// survive, and the two regions are intersected again when next needed.
bool SetScreenDCVisible(HDC hdc, const Region& visible) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->screen) return false;
    dc->visible = visible;
    dc->ClipChanged();
    return true;
}

bool IsScreenDC(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc && dc->screen;
}

bool ReleaseScreenDC(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->screen) return false;
    return Table().Remove(HandleValue(hdc)) != nullptr;
}

// Moves a block of screen pixels by (dx, dy), with source and clip in surface coordinates. Pixels
// uncovered by the move are not cleared; they keep their old contents.
void ScrollScreen(const RECT& source, int dx, int dy, const Region& clip) {
    if (!screenSurface) return;
    ScreenPixels p = GetScreenPixels();
    RECT src = RectIntersect(source, RECT{0, 0, p.width, p.height});
    if (RectEmpty(src)) return;
    int w = src.right - src.left, h = src.bottom - src.top;
    // Source and destination may overlap, so the block is copied out first; copying straight
    // across could read rows that were already overwritten.
    std::vector<uint32_t> copy(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&copy[static_cast<size_t>(y) * w],
                    reinterpret_cast<uint8_t*>(p.pixels) +
                        static_cast<size_t>(src.top + y) * p.stride + src.left * 4,
                    static_cast<size_t>(w) * 4);
    Region dest(RECT{src.left + dx, src.top + dy, src.right + dx, src.bottom + dy});
    dest.Intersect(clip);
    dest.Intersect(RECT{0, 0, p.width, p.height});
    for (const RECT& r : dest.Rects())
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(p.pixels) +
                                                        static_cast<size_t>(y) * p.stride);
            // Steps back by the scroll distance to find the source row. Scrolling {0, 0, 100, 100}
            // by dy = -10 leaves the destination {0, 0, 100, 90} after clipping, and its row 0
            // reads copied row 0 + 10 - 0 = 10. Clipping only shrinks the destination, so the
            // index stays inside the copy.
            const uint32_t* from = &copy[static_cast<size_t>(y - dy - src.top) * w];
            std::memcpy(row + r.left, from + (r.left - dx - src.left),
                        static_cast<size_t>(r.right - r.left) * 4);
        }
    // The pixels were changed behind cairo's back, so it has to be told before it draws on the
    // surface again.
    cairo_surface_mark_dirty(screenSurface);
    MarkScreenDirty(dest.Bounds());
}

} // namespace tq::gdi

using namespace tq::gdi;

// Device contexts.

// A printer named without its driver or port: WIN.INI's [devices] entry gives them
// ("PDF Printer=PDF,FILE:").
static bool PrinterFromProfile(LPCSTR device, std::string* driver, std::string* port) {
    if (!device || !*device) return false;
    char value[256];
    GetProfileString("devices", device, "", value, sizeof value);
    std::string v = value;
    // Takes the next comma-separated field, trims spaces and tabs, and moves at past the comma.
    // For "PDF, FILE:" the first call gives "PDF" and sets at to 4, the second gives "FILE:".
    // After the last field at is the string's length, so a missing port comes back empty and the
    // lookup fails.
    auto token = [&](size_t& at) {
        size_t end = v.find(',', at);
        std::string t = v.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? v.size() : end + 1;
        size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    };
    size_t at = 0;
    *driver = token(at);
    *port = token(at);
    return !driver->empty() && !port->empty();
}

// Tries the driver and port as given first. If either is missing or that attempt fails, the
// profile entry for the device decides, but a non-empty driver name must match the entry's,
// ignoring case.
static std::unique_ptr<DC> MakePrinter(LPCSTR driver, LPCSTR device, LPCSTR port, bool info) {
    if (driver && port && *port) {
        if (auto dc = CreatePrinterDC(driver, device, port, info)) return dc;
    }
    std::string d, p;
    if (!PrinterFromProfile(device, &d, &p)) return nullptr;
    if (driver && *driver && strcasecmp(driver, d.c_str()) != 0) return nullptr;
    return CreatePrinterDC(d.c_str(), device, p.c_str(), info);
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void*) {
    if (driver && strcasecmp(driver, "display") == 0) {
        auto dc = std::make_unique<DC>();
        dc->caps = DisplayCaps();
        ScreenPixels p = GetScreenPixels();
        if (p.pixels) {
            // The whole screen, as CreateDC("display") gives on Windows.
            dc->screen = true;
            PlaceScreenDC(*dc, POINT{0, 0}, Region(RECT{0, 0, p.width, p.height}));
        } else {
            // Without a screen the DC can still answer questions about the display, but has no
            // surface.
            dc->kind = DeviceKind::Info;
        }
        return AddDC(std::move(dc));
    }
    auto dc = MakePrinter(driver, device, port, false);
    return dc ? AddDC(std::move(dc)) : nullptr;
}

HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void*) {
    if (driver && strcasecmp(driver, "display") == 0) {
        auto dc = std::make_unique<DC>();
        dc->kind = DeviceKind::Info;
        dc->caps = DisplayCaps();
        return AddDC(std::move(dc));
    }
    auto dc = MakePrinter(driver, device, port, true);
    return dc ? AddDC(std::move(dc)) : nullptr;
}

// A null handle means compatible with the display, while a handle that is not a DC is refused.
// Only a printer model passes on its own capabilities.
HDC CreateCompatibleDC(HDC hdc) {
    DC* model = hdc ? DCOf(hdc) : nullptr;
    if (hdc && !model) return nullptr;
    auto dc = std::make_unique<DC>();
    dc->kind = DeviceKind::Raster;
    dc->memory = true;
    dc->caps = model && model->kind == DeviceKind::Printer ? model->caps : DisplayCaps();
    // A new memory DC holds a 1 x 1 monochrome bitmap until the program selects its own.
    dc->defaultBitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    HDC h = AddDC(std::move(dc));
    if (!h) return nullptr;
    // Going through SelectObject binds the surface and counts the selection in one place. It looks
    // the DC up by handle, so the DC must be in the table first.
    SelectObject(h, DCOf(h)->defaultBitmap);
    return h;
}

BOOL DeleteDC(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (dc->kind == DeviceKind::Metafile) return FALSE; // CloseMetaFile ends it
    if (dc->job) AbortDoc(hdc);
    HBITMAP bitmap = dc->bitmap, defaultBitmap = dc->defaultBitmap;
    // Frees the selected bitmap for use in another DC. Both bitmap handles were read out
    // beforehand because the DC is gone after Remove.
    if (GdiObject* o = GetGdiObject(bitmap, ObjectKind::Bitmap)) --o->selectedIn;
    Table().Remove(HandleValue(hdc));
    // The default bitmap was made for this DC and goes with it, even if the program left its own
    // bitmap selected; the program's bitmap is not deleted.
    if (defaultBitmap) DeleteObject(defaultBitmap);
    return TRUE;
}

// The bounds are kept before clipping (our choice: Windows leaves it open), so that what a
// small surface cuts off is still measured.
UINT SetBoundsRect(HDC hdc, const RECT* rect, UINT flags) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    UINT previous = (RectEmpty(dc->bounds) ? DCB_RESET : DCB_SET) |
                    (dc->boundsEnabled ? DCB_ENABLE : DCB_DISABLE);
    if (flags & DCB_RESET) dc->bounds = RECT{0, 0, 0, 0};
    if ((flags & DCB_ACCUMULATE) && rect) {
        bool enabled = dc->boundsEnabled;
        // AccumulateBounds does nothing while gathering is off, but an explicit rectangle must be
        // added either way, so gathering is switched on just for this call.
        dc->boundsEnabled = true;
        AccumulateBounds(*dc, rect->left, rect->top, rect->right, rect->bottom);
        dc->boundsEnabled = enabled;
    }
    if (flags & DCB_ENABLE) dc->boundsEnabled = true;
    if (flags & DCB_DISABLE) dc->boundsEnabled = false;
    return previous;
}

UINT GetBoundsRect(HDC hdc, RECT* rect, UINT flags) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return 0;
    const RECT& b = dc->bounds;
    // Back to logical coordinates.
    int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x;
    int dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
    *rect = RectEmpty(b) ? RECT{0, 0, 0, 0}
                         : RECT{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
    UINT state =
        (RectEmpty(b) ? DCB_RESET : DCB_SET) | (dc->boundsEnabled ? DCB_ENABLE : DCB_DISABLE);
    // b refers to dc->bounds itself, so the rectangle and the state flags have to be worked out
    // before this reset.
    if (flags & DCB_RESET) dc->bounds = RECT{0, 0, 0, 0};
    return state;
}

// Saves only DCState. The selected bitmap, the origin and the gathered bounds lie outside it and
// are not brought back by RestoreDC. The result is the new depth, so the first save is number 1.
int SaveDC(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    if (dc->recorder) dc->recorder->Record(META_SAVEDC, {});
    dc->saved.push_back(dc->state);
    return static_cast<int>(dc->saved.size());
}

// A positive number names a saved state and a negative one counts back from the latest. At depth
// 3, -1 gives 3 + (-1) + 1 = 3, the newest, and -3 gives 1. The restored state and those saved
// after it are dropped; 0 or a number out of range fails and records nothing.
BOOL RestoreDC(HDC hdc, int savedDC) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    int target = savedDC < 0 ? depth + savedDC + 1 : savedDC;
    if (target < 1 || target > depth) return FALSE;
    if (dc->recorder) dc->recorder->Record(META_RESTOREDC, {savedDC});
    // Copied out first, because the resize below removes this entry too.
    DCState s = dc->saved[static_cast<size_t>(target - 1)];
    dc->saved.resize(static_cast<size_t>(target - 1));
    // Objects deleted meanwhile were replaced by the defaults in the saved states too.
    dc->state = s;
    dc->ClipChanged();
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->caps) return 0;
    return CapsValue(dc->caps, index, dc);
}

// Object selection.

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DC* dc = DCOf(hdc);
    GdiObject* o = GetGdiObject(object);
    if (!dc || !o) return nullptr;
    HGDIOBJ previous = nullptr;
    switch (o->kind) {
    case ObjectKind::Pen:
        previous = dc->state.pen;
        dc->state.pen = static_cast<HPEN>(object);
        break;
    case ObjectKind::Brush:
        previous = dc->state.brush;
        dc->state.brush = static_cast<HBRUSH>(object);
        break;
    case ObjectKind::Font:
        previous = dc->state.font;
        dc->state.font = static_cast<HFONT>(object);
        break;
    case ObjectKind::Region: {
        int kind = SelectClipRgn(hdc, static_cast<HRGN>(object));
        return HandleFromValue<HGDIOBJ>(static_cast<uint16_t>(kind));
    }
    case ObjectKind::Bitmap: {
        if (!dc->memory) return nullptr;
        if (o->selectedIn > 0 && dc->bitmap != object) return nullptr; // one DC at a time
        previous = dc->bitmap;
        // The old bitmap is released before the new one is counted, so selecting the same bitmap
        // again takes its count from 1 to 0 and back to 1.
        if (GdiObject* old = GetGdiObject(previous, ObjectKind::Bitmap)) --old->selectedIn;
        dc->bitmap = static_cast<HBITMAP>(object);
        ++o->selectedIn;
        dc->Bind(o->bitmap->surface, o->bitmap->width, o->bitmap->height);
        return previous;
    }
    case ObjectKind::Palette:
        return nullptr;
    }
    if (dc->recorder) RecordSelect(*dc, object);
    return previous;
}

// State.

// A setter's two steps: the call goes into the metafile when the DC records, then the new value
// takes the field's place and the old one is the answer.
template <class T>
T RecordAndSwap(DC& dc, uint16_t function, std::initializer_list<int> params, T& field, T value) {
    // Callers check the handle and the value first, so a refused call is neither recorded nor
    // stored.
    if (dc.recorder) dc.recorder->Record(function, params);
    return std::exchange(field, value);
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DC* dc = DCOf(hdc);
    if (!dc) return CLR_INVALID;
    return RecordAndSwap<COLORREF>(*dc, META_SETTEXTCOLOR, {Lo(color), Hi(color)},
                                   dc->state.textColor, color);
}

COLORREF GetTextColor(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.textColor : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DC* dc = DCOf(hdc);
    if (!dc) return CLR_INVALID;
    return RecordAndSwap<COLORREF>(*dc, META_SETBKCOLOR, {Lo(color), Hi(color)}, dc->state.bkColor,
                                   color);
}

COLORREF GetBkColor(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.bkColor : 0;
}

int SetBkMode(HDC hdc, int mode) {
    DC* dc = DCOf(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return RecordAndSwap<int>(*dc, META_SETBKMODE, {mode}, dc->state.bkMode, mode);
}

int GetBkMode(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.bkMode : 0;
}

UINT SetTextAlign(HDC hdc, UINT align) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    return RecordAndSwap<UINT>(*dc, META_SETTEXTALIGN, {static_cast<int>(align)},
                               dc->state.textAlign, align);
}

UINT GetTextAlign(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.textAlign : 0;
}

// The range test relies on the R2 codes being consecutive. None of them is 0, so 0 can only mean
// failure.
int SetROP2(HDC hdc, int mode) {
    DC* dc = DCOf(hdc);
    if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
    return RecordAndSwap<int>(*dc, META_SETROP2, {mode}, dc->state.rop2, mode);
}

int GetROP2(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.rop2 : 0;
}

int SetPolyFillMode(HDC hdc, int mode) {
    DC* dc = DCOf(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
    return RecordAndSwap<int>(*dc, META_SETPOLYFILLMODE, {mode}, dc->state.polyFillMode, mode);
}

int GetPolyFillMode(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.polyFillMode : 0;
}

// Kept and answered; stretching is always nearest-neighbour.
int SetStretchBltMode(HDC hdc, int mode) {
    // Accepts the three modes from BLACKONWHITE to COLORONCOLOR; HALFTONE lies above them and is
    // refused.
    DC* dc = DCOf(hdc);
    if (!dc || mode < BLACKONWHITE || mode > COLORONCOLOR) return 0;
    return RecordAndSwap<int>(*dc, META_SETSTRETCHBLTMODE, {mode}, dc->state.stretchBltMode, mode);
}

int GetStretchBltMode(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? dc->state.stretchBltMode : 0;
}

// Every colour is a device colour: the surfaces have 24 bits.
COLORREF GetNearestColor(HDC hdc, COLORREF color) {
    return DCOf(hdc) ? (color & 0xFFFFFF) : CLR_INVALID;
}

DWORD GetDCOrg(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? static_cast<DWORD>(MAKELONG(dc->origin.x, dc->origin.y)) : 0;
}

// Only MM_TEXT exists: the program draws in pixels everywhere.
int SetMapMode(HDC hdc, int mode) {
    DC* dc = DCOf(hdc);
    if (!dc || mode != MM_TEXT) return 0;
    return MM_TEXT;
}

int GetMapMode(HDC hdc) {
    return DCOf(hdc) ? MM_TEXT : 0;
}

// The origins are not recorded into metafiles: a page is placed by the DC it is played into
// (the scrolling pane sets the window origin before it plays).
DWORD SetWindowOrg(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    POINT old = dc->state.windowOrg;
    // No ClipChanged is needed: the clip region is held in device coordinates, which the origins
    // do not move.
    dc->state.windowOrg = POINT{x, y};
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

DWORD OffsetWindowOrg(HDC hdc, int dx, int dy) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    return SetWindowOrg(hdc, dc->state.windowOrg.x + dx, dc->state.windowOrg.y + dy);
}

DWORD GetWindowOrg(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? static_cast<DWORD>(MAKELONG(dc->state.windowOrg.x, dc->state.windowOrg.y)) : 0;
}

DWORD SetViewportOrg(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    POINT old = dc->state.viewportOrg;
    dc->state.viewportOrg = POINT{x, y};
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

DWORD OffsetViewportOrg(HDC hdc, int dx, int dy) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    return SetViewportOrg(hdc, dc->state.viewportOrg.x + dx, dc->state.viewportOrg.y + dy);
}

DWORD GetViewportOrg(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? static_cast<DWORD>(MAKELONG(dc->state.viewportOrg.x, dc->state.viewportOrg.y)) : 0;
}

DWORD MoveTo(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    // Recorded parameters run in the reverse of the call's order, as metafiles store them, so
    // MoveTo(5, 7) records y = 7 first. The result packs the old position with x in the low word:
    // (5, 7) returns 0x00070005.
    POINT old =
        RecordAndSwap(*dc, META_MOVETO, {Clamp16(y), Clamp16(x)}, dc->state.position, POINT{x, y});
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    // Read before MoveTo overwrites it. The caller gets full integers here, not the 16-bit halves
    // that MoveTo returns.
    if (old) *old = dc->state.position;
    MoveTo(hdc, x, y);
    return TRUE;
}

DWORD GetCurrentPosition(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc ? static_cast<DWORD>(MAKELONG(dc->state.position.x, dc->state.position.y)) : 0;
}

BOOL LPtoDP(HDC hdc, LPPOINT points, int count) {
    DC* dc = DCOf(hdc);
    if (!dc || !points) return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = dc->ToDevice(points[i].x, points[i].y);
    return TRUE;
}

// Undoes LPtoDP by adding the window origin and taking off the viewport origin. With window origin
// (10, 20) and viewport origin (0, 0), device point (5, 5) becomes (15, 25).
BOOL DPtoLP(HDC hdc, LPPOINT points, int count) {
    DC* dc = DCOf(hdc);
    if (!dc || !points) return FALSE;
    for (int i = 0; i < count; ++i) {
        points[i].x += dc->state.windowOrg.x - dc->state.viewportOrg.x;
        points[i].y += dc->state.windowOrg.y - dc->state.viewportOrg.y;
    }
    return TRUE;
}

// Clipping. The DC's clip region is kept in device coordinates.

static RECT DeviceRect(DC& dc, int l, int t, int r, int b) {
    POINT a = dc.ToDevice(l, t), c = dc.ToDevice(r, b);
    return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// Gives the region that clip changes start from, in device coordinates. With no clip set it is the
// whole surface seen from the DC's origin: a 640 x 480 surface and origin (100, 50) give {-100,
// -50, 540, 430}. A DC with neither surface nor page gets the 16-bit coordinate range. The visible
// region is left out and is applied in EffectiveClip.
static Region CurrentClip(DC& dc) {
    if (dc.state.hasClip) return dc.state.clip;
    // No clip region yet: the whole device.
    RECT all{-32768, -32768, 32767, 32767};
    if (dc.surface || dc.kind == DeviceKind::Printer)
        all = RECT{-dc.origin.x, -dc.origin.y, dc.surfaceWidth - dc.origin.x,
                   dc.surfaceHeight - dc.origin.y};
    return Region(all);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = DCOf(hdc);
    if (!dc) return ERROR;
    if (dc->recorder)
        dc->recorder->Record(META_INTERSECTCLIPRECT,
                             {Clamp16(bottom), Clamp16(right), Clamp16(top), Clamp16(left)});
    Region clip = CurrentClip(*dc);
    clip.Intersect(DeviceRect(*dc, left, top, right, bottom));
    dc->state.clip = clip;
    dc->state.hasClip = true;
    dc->ClipChanged();
    return clip.Complexity();
}

// With no clip set there would be nothing to subtract from, so the first call makes the whole
// device an explicit region. Excluding {0, 0, 100, 20} from a 100 x 100 surface at origin (0, 0)
// leaves {0, 20, 100, 100}.
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DC* dc = DCOf(hdc);
    if (!dc) return ERROR;
    if (dc->recorder)
        dc->recorder->Record(META_EXCLUDECLIPRECT,
                             {Clamp16(bottom), Clamp16(right), Clamp16(top), Clamp16(left)});
    Region clip = CurrentClip(*dc);
    clip.Subtract(DeviceRect(*dc, left, top, right, bottom));
    dc->state.clip = clip;
    dc->state.hasClip = true;
    dc->ClipChanged();
    return clip.Complexity();
}

// The region is in device coordinates, as on Windows; NULL removes the clip region.
int SelectClipRgn(HDC hdc, HRGN rgn) {
    DC* dc = DCOf(hdc);
    if (!dc) return ERROR;
    if (!rgn) {
        dc->state.hasClip = false;
        dc->state.clip.Clear();
        dc->ClipChanged();
        return SIMPLEREGION;
    }
    Region* r = RegionOf(rgn);
    if (!r) return ERROR;
    // The region is copied, so the program may change its handle afterwards without moving the
    // clip. An empty region still counts as a clip and hides everything, unlike a null handle.
    dc->state.clip = *r;
    dc->state.hasClip = true;
    dc->ClipChanged();
    return r->Complexity();
}

int GetClipBox(HDC hdc, RECT* rect) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return ERROR;
    Region clip;
    if (dc->surface) {
        clip = dc->EffectiveClip();
        // Works on a copy, leaving the cached region intact. Taking off the DC's origin gives
        // device coordinates; the window and viewport origins are undone below.
        clip.Offset(-dc->origin.x, -dc->origin.y);
    } else {
        clip = CurrentClip(*dc);
    }
    RECT b = clip.Bounds();
    // Back to logical coordinates.
    int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x;
    int dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
    *rect = clip.Empty() ? RECT{0, 0, 0, 0}
                         : RECT{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
    return clip.Complexity();
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DC* dc = DCOf(hdc);
    if (!dc) return FALSE;
    if (!dc->surface) return CurrentClip(*dc).Contains(dc->ToDevice(x, y).x, dc->ToDevice(x, y).y);
    POINT p = dc->ToSurface(x, y);
    return dc->EffectiveClip().Contains(p.x, p.y);
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DC* dc = DCOf(hdc);
    if (!dc || !rect) return FALSE;
    // Sorted device coordinates serve directly for a DC without a surface; otherwise the DC's
    // origin is added to match the effective clip.
    RECT d = DeviceRect(*dc, rect->left, rect->top, rect->right, rect->bottom);
    if (!dc->surface) return CurrentClip(*dc).Intersects(d);
    d.left += dc->origin.x;
    d.right += dc->origin.x;
    d.top += dc->origin.y;
    d.bottom += dc->origin.y;
    return dc->EffectiveClip().Intersects(d);
}

// Regions.

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return CreateRegionHandle(Region(RECT{std::min(left, right), std::min(top, bottom),
                                          std::max(left, right), std::max(top, bottom)}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

void SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
    if (Region* r = RegionOf(rgn))
        *r = Region(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                         std::max(top, bottom)});
}

// The result is built in a local copy and stored last, so dest may be the same region as either
// source, and a failed call leaves it unchanged. src2 may be invalid only for RGN_COPY.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
    Region* d = RegionOf(dest);
    Region* a = RegionOf(src1);
    Region* b = RegionOf(src2);
    if (!d || !a || (mode != RGN_COPY && !b)) return ERROR;
    Region out = *a;
    switch (mode) {
    case RGN_AND:
        out.Intersect(*b);
        break;
    case RGN_OR:
        out.Union(*b);
        break;
    case RGN_DIFF:
        out.Subtract(*b);
        break;
    // Joins what lies in only one of the two. For {0, 0, 10, 10} and {5, 0, 15, 10} the parts are
    // {0, 0, 5, 10} and {10, 0, 15, 10}. The second part is computed from the untouched sources.
    case RGN_XOR: {
        Region other = *b;
        other.Subtract(*a);
        out.Subtract(*b);
        out.Union(other);
        break;
    }
    case RGN_COPY:
        break;
    default:
        return ERROR;
    }
    *d = out;
    return d->Complexity();
}

// Compares the areas, not the handles; an invalid handle equals nothing, not even itself.
BOOL EqualRgn(HRGN a, HRGN b) {
    Region* ra = RegionOf(a);
    Region* rb = RegionOf(b);
    return ra && rb && *ra == *rb;
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
    Region* r = RegionOf(rgn);
    if (!r) return ERROR;
    r->Offset(dx, dy);
    return r->Complexity();
}

int GetRgnBox(HRGN rgn, RECT* rect) {
    Region* r = RegionOf(rgn);
    if (!r || !rect) return ERROR;
    *rect = r->Bounds();
    return r->Complexity();
}

// Tests the point in the region's own coordinates; no DC takes part, so no origin is applied.
BOOL PtInRegion(HRGN rgn, int x, int y) {
    Region* r = RegionOf(rgn);
    return r && r->Contains(x, y);
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
    Region* r = RegionOf(rgn);
    return r && rect && r->Intersects(*rect);
}
