// Win16 base types, handles and the packing macros every other platform header builds on.
#pragma once

#include <cstddef>
#include <cstdint>

// 16-bit Windows sizes where the program's records and messages rely on them.
typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;         // Win16 LONG is 32 bits; format it with %ld through a cast to long
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef uint32_t ULONG;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef int INT;
typedef uint16_t ATOM;
typedef DWORD COLORREF;

// Message parameters are wide enough for a pointer or handle; LOWORD/HIWORD keep their
// 16-bit meaning for the packings the program uses.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef int* LPINT;
typedef BOOL* LPBOOL;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define CONST const
#define EXPORT
#define _far
#define _near
#define __far
#define _export

// Handles. Every handle is a small non-zero value from a handle table of the platform (it fits
// the 16 bits of a Win16 handle, so LOWORD(lParam) may carry a window), typed so that a pen is
// not mistaken for a window. The GDI object kinds convert to HGDIOBJ without a cast, as in STRICT
// Win16 code; the other direction needs one.
typedef void* HANDLE;
#define TQ_DECLARE_HANDLE(name) struct name##__ {}; typedef struct name##__* name
#define TQ_DECLARE_GDI_HANDLE(name) struct name##__ : HGDIOBJ__ {}; typedef struct name##__* name
TQ_DECLARE_HANDLE(HWND);
TQ_DECLARE_HANDLE(HMENU);
TQ_DECLARE_HANDLE(HDC);
TQ_DECLARE_HANDLE(HINSTANCE);
TQ_DECLARE_HANDLE(HTASK);
TQ_DECLARE_HANDLE(HICON);
TQ_DECLARE_HANDLE(HMETAFILE);
TQ_DECLARE_HANDLE(HACCEL);
TQ_DECLARE_HANDLE(HRSRC);
TQ_DECLARE_HANDLE(HGDIOBJ);
TQ_DECLARE_GDI_HANDLE(HPEN);
TQ_DECLARE_GDI_HANDLE(HBRUSH);
TQ_DECLARE_GDI_HANDLE(HFONT);
TQ_DECLARE_GDI_HANDLE(HBITMAP);
TQ_DECLARE_GDI_HANDLE(HRGN);
TQ_DECLARE_GDI_HANDLE(HPALETTE);
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef int HFILE;            // DOS file handle; HFILE_ERROR (-1) on failure
#define HFILE_ERROR ((HFILE)-1)

// A handle value from its table index and back (tables live in the platform).
template <class H> inline H HandleFromValue(uint16_t v) { return reinterpret_cast<H>(static_cast<uintptr_t>(v)); }
template <class H> inline uint16_t HandleValue(H h) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(h)); }

#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | ((WORD)((BYTE)(hi))) << 8))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)

struct POINT { int x; int y; };
struct SIZE { int cx; int cy; };
struct RECT { int left; int top; int right; int bottom; };
typedef POINT* LPPOINT;
typedef SIZE* LPSIZE;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
