// The screen surface and the window DCs that USER hands out (GetDC, GetWindowDC, BeginPaint).
// Windows paint straight onto the one screen surface, each DC clipped to its window's visible
// region; the host shows the surface.
#pragma once

#include "gdi/region.h"
#include "win/types.h"

#include <cstdint>

namespace tq::gdi {

// Pixels are 32-bit 0x00RRGGBB words, rows `stride` bytes apart.
struct ScreenPixels {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// (Re)creates the screen surface, filled white. Existing window DCs keep working on the new
// surface. Returns false when the size is not sensible.
bool CreateScreen(int width, int height);
void DestroyScreen();
ScreenPixels GetScreenPixels(); // pixels == nullptr when there is no screen

// The bounding rectangle of everything drawn on the screen since the last call ({0,0,0,0} when
// nothing), so the host repaints only what changed.
RECT TakeScreenDirtyRect();

// A DC on the screen: logical (0,0) at `origin` (screen coordinates of the window's client or
// window area), clipped to `visible` (screen coordinates). The DC starts with every default.
HDC CreateScreenDC(POINT origin, const Region& visible);
// Gives the DC every default back (objects, colours, modes, origins, clip, saved states) and a
// new placement: for cached DCs handed out again and for BeginPaint.
bool ResetScreenDC(HDC hdc, POINT origin, const Region& visible);
// The window moved or was covered while its DC is out.
bool SetScreenDCVisible(HDC hdc, const Region& visible);
bool IsScreenDC(HDC hdc);
// Deletes the DC (ReleaseDC, EndPaint). DeleteDC does the same for a screen DC.
bool ReleaseScreenDC(HDC hdc);

// ScrollWindow's pixel move: the pixels of `source` (screen coordinates) move by (dx, dy);
// only pixels that land inside `clip` are written.
void ScrollScreen(const RECT& source, int dx, int dy, const Region& clip);

// The region behind an HRGN (CreateRectRgn ...); nullptr for anything else.
Region* RegionOf(HRGN hrgn);
// A new region object holding `region`, as CreateRectRgn would give it.
HRGN CreateRegionHandle(const Region& region);

// Live GDI objects and the table's capacity (GetFreeSystemResources(GFSR_GDIRESOURCES)).
int GdiObjectCount();
int GdiObjectCapacity();

} // namespace tq::gdi
