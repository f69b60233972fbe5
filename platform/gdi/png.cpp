// Raster DCs over pixels the caller owns, and PNG output of what a raster DC shows.
#include "gdi/dc.h"
#include "gdi/screen.h"
#include "tq/gdi.h"

#include <cstring>

using namespace tq::gdi;

// Takes over the surface in every case: on failure it is destroyed here, otherwise the new DC
// keeps it as ownedSurface. Cairo reports a failed creation through the surface's status, not a
// null pointer, hence the check.
static HDC SurfaceDC(cairo_surface_t* s) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    auto dc = std::make_unique<DC>();
    dc->kind = DeviceKind::Raster;
    dc->caps = DisplayCaps();
    dc->ownedSurface = s;
    dc->Bind(s, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    return AddDC(std::move(dc));
}

// Draws straight into the caller's pixels without copying, so the buffer must outlive the DC. The
// stride is in bytes: a width of 100 needs at least 400, in multiples of 4.
HDC TqCreatePixelDC(uint32_t* pixels, int width, int height, int stride) {
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0)
        return nullptr;
    return SurfaceDC(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width, height, stride));
}

HDC TqCreateSurfaceDC(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    HDC hdc = SurfaceDC(s);
    // A new cairo surface starts zeroed, which is black in this format, so it is painted white.
    if (hdc) PatBlt(hdc, 0, 0, width, height, WHITENESS);
    return hdc;
}

static BOOL WriteSurface(cairo_surface_t* s, RECT area, const char* path) {
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0) return FALSE;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    // The negative offset moves the area's corner to the output's origin: with left at 10, source
    // column 10 lands in column 0.
    cairo_set_source_surface(cr, s, -area.left, -area.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(out, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok ? TRUE : FALSE;
}

BOOL TqWritePng(HDC hdc, const char* hostPath) {
    DC* dc = DCOf(hdc);
    if (!dc || !hostPath || !dc->DirectPixels()) return FALSE;
    RECT area{0, 0, dc->surfaceWidth, dc->surfaceHeight};
    // A window DC shows its window's part of the screen.
    if (dc->screen && dc->hasVisible) area = RectIntersect(area, dc->visible.Bounds());
    return WriteSurface(dc->surface, area, hostPath);
}

BOOL TqWriteScreenPng(const char* hostPath) {
    ScreenPixels p = GetScreenPixels();
    if (!p.pixels || !hostPath) return FALSE;
    // Wraps the screen's own pixels, so destroying the surface afterwards frees only the wrapper.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p.pixels),
                                            CAIRO_FORMAT_RGB24, p.width, p.height, p.stride);
    BOOL ok = WriteSurface(s, RECT{0, 0, p.width, p.height}, hostPath);
    cairo_surface_destroy(s);
    return ok;
}
