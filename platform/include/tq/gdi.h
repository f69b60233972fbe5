// GDI extras without a Win16 name: raster DCs over a caller's pixels, PNG output, bitmaps and
// icons from resource data.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <cstdint>

// A raster DC over the caller's pixels: 32-bit 0x00RRGGBB words, rows `stride` bytes apart
// (a multiple of 4). The buffer must outlive the DC; DeleteDC ends it.
HDC TqCreatePixelDC(uint32_t* pixels, int width, int height, int stride);
// A raster DC with its own white surface of the given size (tests, off-screen pages).
HDC TqCreateSurfaceDC(int width, int height);

// Writes what a raster DC shows (the screen, a memory bitmap, a pixel DC) as a PNG file at a
// host path.
BOOL TqWritePng(HDC hdc, const char* hostPath);
BOOL TqWriteScreenPng(const char* hostPath);

// How many GDI objects exist now, stock objects included (tests look for leaks).
int TqGdiObjectCount();

// A device bitmap from BMP data: a whole .BMP file or a packed DIB (header, colour table, bits),
// 1, 4, 8, 24 or 32 bits per pixel, uncompressed. NULL for anything else.
HBITMAP TqCreateBitmapFromBmp(const void* data, size_t size);

// Icons: an AND mask and an XOR image (both owned by the icon from then on), or icon resource
// data (a DIB of twice the icon's height: the XOR image, then the AND mask).
HICON TqCreateIcon(HBITMAP andMask, HBITMAP xorImage);
HICON TqCreateIconFromDib(const void* data, size_t size);
BOOL TqDestroyIcon(HICON icon);
SIZE TqIconSize(HICON icon);
