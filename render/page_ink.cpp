/*
 * Finds how far a page reaches by playing its metafile into a one-pixel surface with bounds
 * accumulation switched on. The result starts as the given extent and can only grow, so each
 * failure path simply returns what it has.
 */
#include "render/page_ink.h"

#include <windows.h>

#include <algorithm>

#include "tq/gdi.h"

PageInk MeasurePageInk(const char* metafileDosPath, int extentWidth, int extentHeight) {
    PageInk ink{extentWidth, extentHeight};
    HMETAFILE metafile = metafileDosPath ? GetMetaFile(metafileDosPath) : nullptr;
    if (!metafile) return ink;
    // Played onto one pixel: the bounds see every record, the surface keeps nothing.
    HDC measure = TqCreateSurfaceDC(1, 1);
    if (measure) {
        SetBoundsRect(measure, nullptr, DCB_ENABLE | DCB_RESET);
        RECT bounds;
        if (PlayMetaFile(measure, metafile) && (GetBoundsRect(measure, &bounds, 0) & DCB_SET)) {
            // The right and bottom edges count from the origin; ink that starts left of or above
            // it does not enlarge the result.
            ink.width = std::max(ink.width, int(bounds.right));
            ink.height = std::max(ink.height, int(bounds.bottom));
        }
        DeleteDC(measure);
    }
    DeleteMetaFile(metafile);
    return ink;
}
