// GDI: device contexts, pens, brushes, fonts, bitmaps, regions, text, metafiles and printing.
#pragma once

#include "win/types.h"

// GetDeviceCaps indices.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
// The indices run in even steps, as Windows numbers them, so they are codes to pass to
// GetDeviceCaps and not positions in a dense array.
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108

// Answers to TECHNOLOGY. They share the DT_ prefix and small values with the DrawText formats
// further down: DT_RASPRINTER and DT_RIGHT are both 2, so the compiler cannot catch a mix-up.
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6

#define CP_NONE 0x0000
#define CP_RECTANGLE 0x0001

// Bits of the RASTERCAPS answer, to be tested one by one: a device that can do both BitBlt and
// StretchBlt has 0x0001 | 0x0800 = 0x0801 set. RC_PALETTE tells whether SIZEPALETTE, NUMRESERVED
// and COLORRES mean anything.
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

#define CC_NONE 0x0000
#define CC_CIRCLES 0x0001
#define CC_PIE 0x0002
#define CC_CHORD 0x0004
#define CC_ELLIPSES 0x0008
#define CC_WIDE 0x0010
#define CC_STYLED 0x0020
#define CC_WIDESTYLED 0x0040
#define CC_INTERIORS 0x0080

#define LC_NONE 0x0000
#define LC_POLYLINE 0x0002
#define LC_MARKER 0x0004
#define LC_POLYMARKER 0x0008
#define LC_WIDE 0x0010
#define LC_STYLED 0x0020
#define LC_WIDESTYLED 0x0040
#define LC_INTERIORS 0x0080

#define PC_NONE 0x0000
#define PC_POLYGON 0x0001
#define PC_RECTANGLE 0x0002
#define PC_WINDPOLYGON 0x0004
#define PC_SCANLINE 0x0008
#define PC_WIDE 0x0010
#define PC_STYLED 0x0020
#define PC_WIDESTYLED 0x0040
#define PC_INTERIORS 0x0080

#define TC_OP_CHARACTER 0x0001
#define TC_OP_STROKE 0x0002
#define TC_CP_STROKE 0x0004
#define TC_CR_90 0x0008
#define TC_CR_ANY 0x0010
#define TC_SF_X_YINDEP 0x0020
#define TC_SA_DOUBLE 0x0040
#define TC_SA_INTEGER 0x0080
#define TC_SA_CONTIN 0x0100
#define TC_EA_DOUBLE 0x0200
#define TC_IA_ABLE 0x0400
#define TC_UA_ABLE 0x0800
#define TC_SO_ABLE 0x1000
#define TC_RA_ABLE 0x2000
#define TC_VA_ABLE 0x4000
#define TC_RESERVED 0x8000

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
// No stock object is named for index 9, so code that walks the indices from 0 to 16 must expect a
// gap here.
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

// Object types (GetObject sizes them by the handle's kind).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3

// Neither mode is 0, which leaves 0 free as SetBkMode's failure result.
#define TRANSPARENT 1
#define OPAQUE 2

// The alignments are fields, not single bits: TA_CENTER (6) contains TA_RIGHT (2), and TA_BASELINE
// (0x18) contains TA_BOTTOM (8). Mask the whole field and compare, as in (align & TA_CENTER) ==
// TA_CENTER; testing only the TA_RIGHT bit would take centred text for right-aligned. The zero
// values can only be recognised by the absence of the others.
#define TA_NOUPDATECP 0x0000
#define TA_UPDATECP 0x0001
#define TA_LEFT 0x0000
#define TA_RIGHT 0x0002
#define TA_CENTER 0x0006
#define TA_TOP 0x0000
#define TA_BOTTOM 0x0008
#define TA_BASELINE 0x0018

#define ETO_GRAYED 0x0001
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Unlike the TA_ values, centre and right are separate bits here. DT_VCENTER and DT_BOTTOM take
// effect only together with DT_SINGLELINE, so text centred both ways needs 0x0001 | 0x0004 |
// 0x0020 = 0x0025.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
// By the Win16 convention the tab width then travels in bits 8 to 15 of the format, the same bits
// as DT_NOCLIP, DT_EXTERNALLEADING, DT_CALCRECT and DT_NOPREFIX, so those cannot be combined with
// it.
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

// Raster operations.
#define SRCCOPY 0x00CC0020L
// Bits 16 to 23 of each code are its truth table, found by applying the operation to pattern 0xF0,
// source 0xCC and destination 0xAA. SRCPAINT is source OR destination: 0xCC | 0xAA = 0xEE; SRCAND
// gives 0xCC & 0xAA = 0x88.
#define SRCPAINT 0x00EE0086L
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
#define SRCERASE 0x00440328L
#define NOTSRCCOPY 0x00330008L
#define NOTSRCERASE 0x001100A6L
#define MERGECOPY 0x00C000CAL
#define MERGEPAINT 0x00BB0226L
#define PATCOPY 0x00F00021L
// Despite its name this one also reads the source: pattern OR inverted source OR destination, 0xF0
// | 0x33 | 0xAA = 0xFB. It therefore does not suit PatBlt, which has no source, while PATCOPY,
// PATINVERT, DSTINVERT, BLACKNESS and WHITENESS do.
#define PATPAINT 0x00FB0A09L
#define PATINVERT 0x005A0049L
#define DSTINVERT 0x00550009L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L

// Fonts.
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_LH_ANGLES 0x10
#define CLIP_TT_ALWAYS 0x20
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
// Pitch sits in the low two bits and the family in the high four, joined by OR: FIXED_PITCH |
// FF_MODERN is 0x31. Do not compare that with tmPitchAndFamily directly: there the low bits are
// the TMPF_ flags, and a set bit 0 means variable pitch.
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// In TEXTMETRIC.tmPitchAndFamily the bit is set for a variable-pitch font (its name is historic).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// Regions.
#define ERROR 0
// An empty region is a successful result and not ERROR, so a test for non-zero does not tell
// whether any area is left.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The one mode where the order of the sources matters: src1 without the part that src2 covers.
// RGN_COPY uses src1 alone.
#define RGN_DIFF 4
#define RGN_COPY 5

#define MM_TEXT 1

// Each code less one is a truth table over pen 1100 and destination 1010 (binary). R2_XORPEN: 7 -
// 1 = 6 = 0110; R2_COPYPEN: 13 - 1 = 12 = 1100, the pen itself. The numbering must stay dense for
// this to hold.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Printing.
#define NEWFRAME 1
#define ABORTDOC 2
#define NEXTBAND 3
#define SETCOLORTABLE 4
#define GETCOLORTABLE 5
#define FLUSHOUTPUT 6
#define DRAFTMODE 7
#define QUERYESCSUPPORT 8
#define SETABORTPROC 9
#define STARTDOC 10
#define ENDDOC 11
#define GETPHYSPAGESIZE 12
#define GETPRINTINGOFFSET 13
#define SP_NOTREPORTED 0x4000
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

// A COLORREF made from red, green and blue has a zero top byte, so this value cannot be mistaken
// for a colour, white (0x00FFFFFF) included.
#define CLR_INVALID 0xFFFFFFFF

// Bitmaps.
#define BI_RGB 0L
#define DIB_RGB_COLORS 0
// Without this flag CreateDIBitmap makes the bitmap but does not fill it from the bits given.
#define CBM_INIT 0x04L

// The width is the x of lopnWidth; y is not used.
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int lbHatch;
};

// A negative lfHeight asks for a character height, a positive one for a cell height that includes
// internal leading, and 0 for a default. A 12-point font at 96 dots per inch is -(12 * 96 / 72) =
// -16. With int wider than 16 bits this is not the byte layout of a Win16 LOGFONT, so records from
// a metafile must be converted field by field.
struct LOGFONT {
    int lfHeight;
    int lfWidth;
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

// tmHeight is tmAscent plus tmDescent and already contains the internal leading. External leading
// lies outside it, so lines are spaced by tmHeight + tmExternalLeading.
struct TEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

// Blue comes first, whereas a COLORREF keeps red in its lowest byte. Copying the bytes across
// unchanged would swap red and blue.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// A positive biHeight means the rows are stored bottom up. Rows are padded to 4 bytes: 10 pixels
// of 4 bits are 40 bits, which take 8 bytes. A biClrUsed of 0 stands for the full colour table, 16
// entries at 4 bits.
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // The first entry of a table whose real length depends on the header. sizeof(BITMAPINFO)
    // covers one colour only, so allocate the header plus the entries needed: 16 * 4 = 64 bytes of
    // colours for a 4-bit image.
    RGBQUAD bmiColors[1];
};

struct DOCINFO {
    short cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
};

struct METARECORD {
    DWORD rdSize; // in 16-bit words, the header included
    WORD rdFunction;
    // The first of as many words as rdSize leaves after the three header words. A record without
    // parameters has rdSize 3, 6 bytes, which is less than sizeof(METARECORD), so copying the
    // whole struct could read past the data. Parameters are stored last argument first: for
    // LineTo, y comes before x.
    WORD rdParm[1];
};

// Returns non-zero to go on printing and zero to cancel the job.
typedef BOOL(CALLBACK* ABORTPROC)(HDC, int);
// Called once for each record; returning zero ends the enumeration.
typedef int(CALLBACK* MFENUMPROC)(HDC, void* handleTable, METARECORD* record, int objects,
                                  LPARAM data);

// Device contexts.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* initData);
HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* initData);
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
int SaveDC(HDC hdc);
// Takes a number that SaveDC returned, or -1 for the latest save. Restoring an earlier level also
// discards the saves made after it.
BOOL RestoreDC(HDC hdc, int savedDC);
int GetDeviceCaps(HDC hdc, int index);

// Objects.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH CreateHatchBrush(int style, COLORREF color); // drawn as a solid brush of its colour
// The arguments follow the order of the LOGFONT fields. Eight neighbouring ones are BYTEs, so two
// swapped by mistake still compile.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* font);
HGDIOBJ GetStockObject(int index);
// Returns the object that was selected before. Keep it and select it back before deleting the new
// object or the DC, since an object must not be deleted while a DC uses it.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* buffer);
BOOL UnrealizeObject(HGDIOBJ object);

// State.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
// Bounds accumulation: the rectangle that drawing calls have covered since the last reset.
#define DCB_RESET 0x0001
#define DCB_ACCUMULATE 0x0002
#define DCB_DIRTY DCB_ACCUMULATE
// Both bits together, 3, say that the bounds are not empty; DCB_RESET alone says that they are.
// Compare the masked value with DCB_SET, as testing one bit cannot tell the two apart.
#define DCB_SET (DCB_RESET | DCB_ACCUMULATE)
#define DCB_ENABLE 0x0004
#define DCB_DISABLE 0x0008
UINT SetBoundsRect(HDC hdc, const RECT* rect, UINT flags);
UINT GetBoundsRect(HDC hdc, RECT* rect, UINT flags);

UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
// Binary raster operations for pens and figures: R2_COPYPEN, R2_NOT, R2_XORPEN, R2_NOP,
// R2_BLACK, R2_WHITE, R2_NOTCOPYPEN are drawn; the others are kept and answer as set.
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
COLORREF GetNearestColor(HDC hdc, COLORREF color);
DWORD GetDCOrg(HDC hdc); // the DC's origin on its surface (screen coordinates for a window DC)
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
// The DWORD results of the origin, position and text extent calls pack x or width in the low word
// and y or height in the high word: x 10 and y 20 give 0x0014000A. Coordinates can be negative, so
// each word must be read as a signed 16-bit number: 0xFFFF is -1.
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD GetWindowOrg(HDC hdc);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
DWORD GetViewportOrg(HDC hdc);
DWORD MoveTo(HDC hdc, int x, int y);
DWORD GetCurrentPosition(HDC hdc);
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
BOOL LPtoDP(HDC hdc, LPPOINT points, int count);
BOOL DPtoLP(HDC hdc, LPPOINT points, int count);

// Drawing.
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL Polygon(HDC hdc, const POINT* points, int count);
// The right and bottom edges are exclusive: a rectangle from 0,0 to 10,10 covers pixels 0 to 9
// each way.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rect);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
                int widthSrc, int heightSrc, DWORD rop);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

// Text. Strings are bytes in the font's code page (cp1252, cp437 for OEM_CHARSET fonts).
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx);
// A count of -1 means that text ends at its NUL. With DT_CALCRECT nothing is drawn and rect is
// changed to the size needed, which is why rect is not const.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);
LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int tabPositions,
                   const int* tabStops, int tabOrigin);
DWORD GetTabbedTextExtent(HDC hdc, LPCSTR text, int count, int tabPositions, const int* tabStops);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);
// Gives the size as two separate numbers, so a wide text is not cut to the 16 bits that
// GetTextExtent has for it.
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
int GetTextFace(HDC hdc, int size, LPSTR face);
// last is included, so widths needs last - first + 1 elements: 95 for characters 32 to 126.
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, int* widths);

// Clipping and regions.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC hdc, HRGN rgn);
int GetClipBox(HDC hdc, RECT* rect);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* rect);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
void SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// dest must already be a region, for instance an empty one from CreateRectRgn; its old contents
// are replaced.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
BOOL EqualRgn(HRGN a, HRGN b);
int OffsetRgn(HRGN rgn, int dx, int dy);
int GetRgnBox(HRGN rgn, RECT* rect);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rect);
BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
BOOL PaintRgn(HDC hdc, HRGN rgn);

// Bitmaps.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Pass the screen or window DC here, not a fresh memory DC: that one still holds its initial
// monochrome bitmap, and the result would be monochrome too.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// header gives the size of the new bitmap, while info describes the layout and colours of bits.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
// The system's icons, for LoadIcon(NULL, ...).
#ifndef IDI_APPLICATION
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#endif

// From the module's compiled resources (BITMAP and ICON); a null instance also gives the
// system's icons.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);

// Metafiles. A NULL or empty path records into memory.
HDC CreateMetaFile(LPCSTR path);
// Ends the recording and uses up the DC, which must not be drawn on or deleted afterwards. The
// metafile handle returned is released with DeleteMetaFile.
HMETAFILE CloseMetaFile(HDC hdc);
HMETAFILE GetMetaFile(LPCSTR path);
BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile);
BOOL DeleteMetaFile(HMETAFILE metafile);
BOOL EnumMetaFile(HDC hdc, HMETAFILE metafile, MFENUMPROC proc, LPARAM data);

// Printing.
int StartDoc(HDC hdc, const DOCINFO* doc);
// Pages go between StartDoc and EndDoc, each enclosed by its own StartPage and EndPage.
// SetAbortProc belongs before StartDoc, so that the job can be cancelled from its beginning.
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);
int SetAbortProc(HDC hdc, ABORTPROC proc);
// The older route to printing, taking the codes from NEWFRAME to GETPRINTINGOFFSET; what inData
// and outData point to depends on the code.
int Escape(HDC hdc, int escape, int countIn, LPCSTR inData, void* outData);
