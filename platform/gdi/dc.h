// The device context: one state over four device kinds.
#pragma once

#include "gdi/objects.h"
#include "gdi/region.h"
#include "win/gdi.h"

#include <cairo.h>
#include <memory>
#include <string>
#include <vector>

namespace tq::gdi {

enum class DeviceKind { Raster, Metafile, Printer, Info };

struct DeviceCaps; // devcaps.cpp
struct Recorder;   // metafile.cpp
struct PrintJob;   // print.cpp

struct DCState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int mapMode = MM_TEXT;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchBltMode = BLACKONWHITE;
    POINT windowOrg{0, 0};
    POINT viewportOrg{0, 0};
    POINT position{0, 0};
    bool hasClip = false;
    Region clip; // device coordinates
};

struct DC {
    DeviceKind kind = DeviceKind::Raster;
    bool memory = false; // CreateCompatibleDC
    bool screen = false; // a window DC on the screen surface
    DCState state;
    std::vector<DCState> saved;
    HBITMAP bitmap = nullptr; // memory DCs: the selected bitmap
    HBITMAP defaultBitmap = nullptr;
    const DeviceCaps* caps = nullptr;

    // Raster and printer output.
    cairo_surface_t* surface = nullptr;      // not owned
    cairo_surface_t* ownedSurface = nullptr; // pixel and surface DCs: destroyed with the DC
    ABORTPROC abortProc = nullptr;
    cairo_t* cr = nullptr;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    POINT origin{0, 0};      // device (0,0) on the surface
    bool hasVisible = false; // window DCs: clipped to the window's visible region
    Region visible;          // surface coordinates

    // SetBoundsRect: the rectangle drawing has covered (device coordinates, before clipping).
    bool boundsEnabled = false;
    RECT bounds{0, 0, 0, 0};

    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<PrintJob> job;
    std::string driver, device, port;

    DC();
    ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // The clip on the surface: surface bounds, visible region and the DC's clip region.
    const Region& EffectiveClip();
    void ClipChanged() {
        clipValid_ = false;
        cairoClipValid_ = false;
    }
    // cairo_t with the effective clip applied, for cairo drawing.
    cairo_t* Cairo();
    void Bind(cairo_surface_t* s, int width, int height);

    POINT ToSurface(int x, int y) const {
        return POINT{x - state.windowOrg.x + state.viewportOrg.x + origin.x,
                     y - state.windowOrg.y + state.viewportOrg.y + origin.y};
    }
    POINT ToDevice(int x, int y) const {
        return POINT{x - state.windowOrg.x + state.viewportOrg.x,
                     y - state.windowOrg.y + state.viewportOrg.y};
    }
    bool Draws() const { return (kind == DeviceKind::Raster || kind == DeviceKind::Printer) && cr; }
    bool DirectPixels() const { return kind == DeviceKind::Raster && surface; }

private:
    Region effective_;
    bool clipValid_ = false;
    bool cairoClipValid_ = false;
};

DC* DCOf(HDC hdc);
HDC AddDC(std::unique_ptr<DC> dc);
void ResetState(DC& dc); // every default; drops saved states
template <class F> void ForEachDC(F&& f);
void ForEachDCImpl(void (*f)(DC&, void*), void* data);
template <class F> void ForEachDC(F&& f) {
    ForEachDCImpl([](DC& dc, void* p) { (*static_cast<F*>(p))(dc); }, &f);
}

// Surface drawing primitives (surface coordinates, clipped to the effective clip).
void FillSurfaceRect(DC& dc, RECT r, COLORREF color);
// As FillSurfaceRect, through the DC's binary raster operation (pens and figures).
void PaintSurfaceRect(DC& dc, RECT r, COLORREF color);
void InvertSurfaceRect(DC& dc, RECT r);
void MarkDirty(DC& dc, const RECT& r);
// Adds the logical rectangle (any corner order) that a drawing call covers to the DC's bounds
// while SetBoundsRect has enabled them.
void AccumulateBounds(DC& dc, int left, int top, int right, int bottom);

// Device capability tables (devcaps.cpp).
const DeviceCaps* DisplayCaps();
const DeviceCaps* MetafileCaps();
const DeviceCaps* PrinterCaps(); // PDF and LP drivers
int CapsValue(const DeviceCaps* caps, int index, const DC* dc);

// Clamps to the 16 bits a metafile record holds.
inline int16_t Clamp16(long v) {
    return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

} // namespace tq::gdi
