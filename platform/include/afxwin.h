// The framework's window classes: points and rectangles, the GDI classes, command targets and
// message maps, windows, frames, dialogs, controls, menus, the application, documents and views.
#pragma once

#include <windows.h>

#include <cstring>
#include <utility>

#include "afx.h"
#include "win/user_controls.h"
#include "win/winhelp.h"

// Wraps the windowing system's handles in C++ objects and turns its messages into member calls.
// The wrappers pass their stored handle to the global function, while the static FromHandle
// methods go from a handle to an object that may be temporary. A window message is looked up in
// the static tables that the message map macros build, linked from class to base class, and the
// entry's signature code tells how to call the handler. Commands and update requests travel
// through OnCmdMsg, which frames, views and the application override. Templates create documents
// with their frames and views; CWinApp runs the message loop.
class CWnd;
class CMenu;
class CDC;
class CScrollBar;
class CFrameWnd;
class CDocTemplate;
class CDocument;
class CView;

// ---- Points, sizes and rectangles ----
class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int x, int y) : SIZE{x, y} {}
    CSize(SIZE s) : SIZE(s) {}
    // Unpacks a size returned in one DWORD, width in the low word and height in the high word. The
    // SHORT casts keep the sign: 0xFFFE0003 gives cx 3 and cy -2. It is explicit so that a plain
    // number does not turn into a size unnoticed.
    explicit CSize(DWORD packed) : SIZE{(SHORT)LOWORD(packed), (SHORT)HIWORD(packed)} {}
    BOOL operator==(SIZE s) const { return cx == s.cx && cy == s.cy; }
    BOOL operator!=(SIZE s) const { return !(*this == s); }
    void operator+=(SIZE s) { cx += s.cx, cy += s.cy; }
    void operator-=(SIZE s) { cx -= s.cx, cy -= s.cy; }
    CSize operator+(SIZE s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(SIZE s) const { return CSize(cx - s.cx, cy - s.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

// Adds no data to POINT, so a CPoint can be handed to functions that take a POINT, and CRect can
// view its corners as CPoints.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int ix, int iy) : POINT{ix, iy} {}
    CPoint(POINT p) : POINT(p) {}
    CPoint(SIZE s) : POINT{s.cx, s.cy} {}
    // Same packing as CSize: x in the low word, y in the high word, both signed. Mouse positions
    // left of or above the origin come out negative because of the SHORT casts.
    explicit CPoint(DWORD packed) : POINT{(SHORT)LOWORD(packed), (SHORT)HIWORD(packed)} {}
    void Offset(int dx, int dy) { x += dx, y += dy; }
    void Offset(POINT p) { Offset(p.x, p.y); }
    void Offset(SIZE s) { Offset(s.cx, s.cy); }
    BOOL operator==(POINT p) const { return x == p.x && y == p.y; }
    BOOL operator!=(POINT p) const { return !(*this == p); }
    void operator+=(SIZE s) { x += s.cx, y += s.cy; }
    void operator-=(SIZE s) { x -= s.cx, y -= s.cy; }
    CPoint operator+(SIZE s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(SIZE s) const { return CPoint(x - s.cx, y - s.cy); }
    // The difference of two points is a size, while a point moved by a size is still a point:
    // (10,20) minus (4,5) gives the size (6,15).
    CSize operator-(POINT p) const { return CSize(x - p.x, y - p.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
};

// Follows the platform's convention that right and bottom lie just outside the rectangle, so width
// is right - left without adding one. The class adds no data to RECT.
class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // Copies through the pointer at once, so r must not be NULL.
    CRect(LPCRECT r) : RECT(*r) {}
    // Adds the size to the origin: the point (10,20) and the size (30,5) give (10,20,40,25).
    CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}

    // Negative when left is greater than right; NormalizeRect puts the edges in order first.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // Views left and top as one CPoint in place, so writing through the result moves the edge
    // itself. This relies on the two fields being adjacent and on CPoint having the layout of
    // POINT. The const form returns a copy.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Empty means no area, null means that the four edges are 0: (5,5,5,9) is empty but not null.
    // An unnormalised rectangle counts as empty too.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not:
    // (0,0,10,10) contains (9,9) but not (10,0). An unnormalised rectangle contains no point.
    BOOL PtInRect(POINT p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT r) { *static_cast<RECT*>(this) = *r; }
    BOOL EqualRect(LPCRECT r) const {
        return left == r->left && top == r->top && right == r->right && bottom == r->bottom;
    }
    // Moves opposite edges apart, so the width grows by twice dx: (10,10,20,20) inflated by 2 and
    // 2 becomes (8,8,22,22). Negative values shrink it, and shrinking too far makes the edges
    // cross.
    void InflateRect(int dx, int dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
    void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Swaps crossed edges, as after dragging a selection up or to the left: (30,40,10,20) becomes
    // (10,20,30,40).
    void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // The result is FALSE, and this rectangle empty, when a and b do not overlap.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }

    BOOL operator==(const RECT& r) const { return EqualRect(&r); }
    BOOL operator!=(const RECT& r) const { return !EqualRect(&r); }
    void operator+=(POINT p) { OffsetRect(p); }
    void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
    CRect operator+(POINT p) const {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(POINT p) const {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
    // The overlap of the two rectangles; the operands stay unchanged. Rectangles that do not meet
    // give an empty one.
    CRect operator&(const RECT& r) const {
        CRect out;
        ::IntersectRect(&out, this, &r);
        return out;
    }
    // The smallest rectangle around both; an empty operand adds nothing to it.
    CRect operator|(const RECT& r) const {
        CRect out;
        ::UnionRect(&out, this, &r);
        return out;
    }
};

// ---- GDI objects ----
// FromHandle gives the object attached to a handle, or a temporary object that the framework
// deletes at idle time (the handle itself stays).
class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    // NULL until a handle is attached. It is public, and the conversion operators return it
    // unchecked.
    HGDIOBJ m_hObject = nullptr;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Static and given a pointer so that a NULL object can stand for a NULL handle; the drawing
    // wrappers use it for optional brushes and regions, where calling a member on NULL would be
    // undefined.
    static HGDIOBJ SafeHandleOf(const CGdiObject* object) {
        return object ? object->m_hObject : nullptr;
    }

    static CGdiObject* FromHandle(HGDIOBJ handle);
    static void DeleteTempMap();
    // The inline creation wrappers pass the new handle straight here and return this result, so
    // their callers should test it before using the object.
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // The size comes before the buffer, as in the global call, which takes the handle in front.
    // The buffer must match the kind of object, such as a LOGFONT for a font.
    int GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }
    BOOL CreateStockObject(int index);
    // Makes the system realign a brush's pattern origin the next time the brush is selected.
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color);
    // The cast is unchecked, so the handle must really be a pen. The result may be a temporary
    // object and should not be kept beyond the current message.
    static CPen* FromHandle(HPEN pen) { return (CPen*)CGdiObject::FromHandle(pen); }
    operator HPEN() const { return (HPEN)m_hObject; }
    BOOL CreatePen(int style, int width, COLORREF color) {
        return Attach(::CreatePen(style, width, color));
    }
    BOOL CreatePenIndirect(const LOGPEN* pen) { return Attach(::CreatePenIndirect(pen)); }
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    static CBrush* FromHandle(HBRUSH brush) { return (CBrush*)CGdiObject::FromHandle(brush); }
    // Lets the object be passed where an HBRUSH is expected, for instance as a handler's return
    // value. The handle stays with the object, which must outlive its use.
    operator HBRUSH() const { return (HBRUSH)m_hObject; }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* brush) { return Attach(::CreateBrushIndirect(brush)); }
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* FromHandle(HFONT font) { return (CFont*)CGdiObject::FromHandle(font); }
    operator HFONT() const { return (HFONT)m_hObject; }
    BOOL CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
        return Attach(::CreateFont(height, width, escapement, orientation, weight, italic,
                                   underline, strikeOut, charSet, outPrecision, clipPrecision,
                                   quality, pitchAndFamily, face));
    }
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* FromHandle(HBITMAP bitmap) { return (CBitmap*)CGdiObject::FromHandle(bitmap); }
    operator HBITMAP() const { return (HBITMAP)m_hObject; }
    BOOL LoadBitmap(LPCSTR name);
    // MAKEINTRESOURCE carries the number inside a string pointer, so numbered and named resources
    // are loaded by the same method.
    BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
        return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetObject(int size, void* buffer) const { return CGdiObject::GetObject(size, buffer); }
    // size limits how many bytes are copied, and the result is the number that were. The buffer
    // must hold size bytes.
    LONG GetBitmapBits(LONG size, void* bits) const {
        return ::GetBitmapBits((HBITMAP)m_hObject, size, bits);
    }
};

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* FromHandle(HRGN rgn) { return (CRgn*)CGdiObject::FromHandle(rgn); }
    operator HRGN() const { return (HRGN)m_hObject; }
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(LPCRECT r) { return Attach(::CreateRectRgnIndirect(r)); }
    // Changes an existing region in place, so the object must already hold one.
    void SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn((HRGN)m_hObject, l, t, r, b); }
    // This region receives the result and must exist before the call. a is required; b may be NULL
    // for a mode that needs one source, such as RGN_COPY.
    int CombineRgn(CRgn* a, CRgn* b, int mode) {
        return ::CombineRgn((HRGN)m_hObject, (HRGN)a->m_hObject, b ? (HRGN)b->m_hObject : nullptr,
                            mode);
    }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn((HRGN)m_hObject, dx, dy); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
};

// ---- Device contexts ----
class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;

    // NULL until a device context is attached. The inline wrappers below, queries included, go
    // through this handle.
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    static HDC SafeHdcOf(const CDC* dc) { return dc ? dc->m_hDC : nullptr; }

    static CDC* FromHandle(HDC hdc);
    static void DeleteTempMap();
    BOOL Attach(HDC hdc);
    HDC Detach();

    BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* init) {
        return Attach(::CreateDC(driver, device, port, init));
    }
    BOOL CreateIC(LPCSTR driver, LPCSTR device, LPCSTR port, const void* init) {
        return Attach(::CreateIC(driver, device, port, init));
    }
    // A NULL dc gives a memory context compatible with the screen. Such a context starts with a
    // one-pixel bitmap, so a real bitmap must be selected before drawing into it.
    BOOL CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(CDC::SafeHdcOf(dc))); }
    BOOL DeleteDC();
    // Returns the level that RestoreDC takes back. Saving before changing pens, clipping or
    // mapping mode and restoring afterwards undoes those changes together; -1 restores the latest
    // level.
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

    // The object selected before, as a framework object (temporary unless attached).
    CGdiObject* SelectObject(CGdiObject* object);
    // The cast to CGdiObject* picks the general overload; without it the method would call itself.
    // The object returned is the previous pen, and selecting it again before the new pen is
    // deleted keeps the context from holding a dead handle.
    CPen* SelectObject(CPen* pen) { return (CPen*)SelectObject((CGdiObject*)pen); }
    CBrush* SelectObject(CBrush* brush) { return (CBrush*)SelectObject((CGdiObject*)brush); }
    CFont* SelectObject(CFont* font) { return (CFont*)SelectObject((CGdiObject*)font); }
    CBitmap* SelectObject(CBitmap* bitmap) { return (CBitmap*)SelectObject((CGdiObject*)bitmap); }
    // Selecting a region sets the clipping, so the result is a region type rather than the
    // previous object and there is nothing to select back. A NULL region removes the clipping.
    int SelectObject(CRgn* rgn) {
        return ::SelectClipRgn(m_hDC, (HRGN)CGdiObject::SafeHandleOf(rgn));
    }
    CGdiObject* SelectStockObject(int index);

    // Like the other attribute setters here, returns the previous value, so that the caller can
    // put it back after drawing.
    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hDC); }
    int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
    int GetMapMode() const { return ::GetMapMode(m_hDC); }
    // The previous origin arrives packed in one value and is unpacked into a CPoint, ready to be
    // passed back to the overload below.
    CPoint SetWindowOrg(int x, int y) { return CPoint(::SetWindowOrg(m_hDC, x, y)); }
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return CPoint(::GetWindowOrg(m_hDC)); }
    CPoint SetViewportOrg(int x, int y) { return CPoint(::SetViewportOrg(m_hDC, x, y)); }
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const { return CPoint(::GetViewportOrg(m_hDC)); }
    void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hDC, points, count); }
    void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hDC, points, count); }
    // Converts the rectangle as two points in a row, its top left and bottom right corners. Where
    // the mapping mode's y axis points up, the edges can come out crossed and need NormalizeRect
    // before a hit test.
    void LPtoDP(LPRECT r) const { ::LPtoDP(m_hDC, (LPPOINT)r, 2); }
    void DPtoLP(LPRECT r) const { ::DPtoLP(m_hDC, (LPPOINT)r, 2); }

    // Moves the pen without drawing and returns where it was; LineTo then draws from the new
    // position.
    CPoint MoveTo(int x, int y) { return CPoint(::MoveTo(m_hDC, x, y)); }
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return CPoint(::GetCurrentPosition(m_hDC)); }
    // Draws up to the end point but not the point itself, and leaves the current position there
    // for the next segment.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    // Leaves the figure open; Polygon joins the last point to the first and fills the inside with
    // the selected brush.
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    // Outlines with the selected pen and fills with the selected brush; the right and bottom
    // coordinates lie just outside the figure.
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    // Uses the given brush without selecting it, so the context's own brush is unchanged.
    void FillRect(LPCRECT r, CBrush* brush) {
        ::FillRect(m_hDC, r, (HBRUSH)CGdiObject::SafeHandleOf(brush));
    }
    void FrameRect(LPCRECT r, CBrush* brush) {
        ::FrameRect(m_hDC, r, (HBRUSH)CGdiObject::SafeHandleOf(brush));
    }
    // Inverting the same rectangle a second time restores the picture, which suits temporary
    // highlights.
    void InvertRect(LPCRECT r) { ::InvertRect(m_hDC, r); }
    BOOL PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
    // src may be NULL for raster operations that use no source, because SafeHdcOf turns it into a
    // NULL handle. xs and ys are in the source's logical units.
    BOOL BitBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, DWORD rop) {
        return ::BitBlt(m_hDC, x, y, w, h, CDC::SafeHdcOf(src), xs, ys, rop);
    }
    // Scales the ws by hs source area to w by h; widths or heights of opposite sign mirror the
    // picture.
    BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int xs, int ys, int ws, int hs,
                    DWORD rop) {
        return ::StretchBlt(m_hDC, x, y, w, h, CDC::SafeHdcOf(src), xs, ys, ws, hs, rop);
    }
    COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    // Fills with the given brush; PaintRgn uses the one selected in the context.
    BOOL FillRgn(CRgn* rgn, CBrush* brush) {
        return ::FillRgn(m_hDC, (HRGN)CGdiObject::SafeHandleOf(rgn),
                         (HBRUSH)CGdiObject::SafeHandleOf(brush));
    }
    BOOL PaintRgn(CRgn* rgn) { return ::PaintRgn(m_hDC, (HRGN)CGdiObject::SafeHandleOf(rgn)); }

    BOOL TextOut(int x, int y, LPCSTR text, int count) {
        return ::TextOut(m_hDC, x, y, text, count);
    }
    // Passes the stored length instead of looking for a NUL, so characters after an embedded NUL
    // are drawn too.
    BOOL TextOut(int x, int y, const CString& text) {
        return ::TextOut(m_hDC, x, y, text, text.GetLength());
    }
    // dx holds the distance from one character cell to the next, one entry for each of count
    // characters; NULL uses the font's own spacing. r is the clipping or opaque rectangle that
    // options refers to.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT r, LPCSTR text, UINT count, const int* dx) {
        return ::ExtTextOut(m_hDC, x, y, options, r, text, count, dx);
    }
    // A count of -1 measures the text up to its NUL. With DT_CALCRECT nothing is drawn and r is
    // changed to the size needed.
    int DrawText(LPCSTR text, int count, LPRECT r, UINT format) {
        return ::DrawText(m_hDC, text, count, r, format);
    }
    // The extent comes back packed, and the DWORD cast picks the unpacking CSize constructor.
    // origin is the x position from which tab stops are counted, so text drawn in several pieces
    // keeps the same columns.
    CSize TabbedTextOut(int x, int y, LPCSTR text, int count, int tabs, const int* stops,
                        int origin) {
        return CSize((DWORD)::TabbedTextOut(m_hDC, x, y, text, count, tabs, stops, origin));
    }
    CSize GetTabbedTextExtent(LPCSTR text, int count, int tabs, const int* stops) const {
        return CSize(::GetTabbedTextExtent(m_hDC, text, count, tabs, stops));
    }
    // Unpacks the width from the low word and the height from the high word: 0x00100050 is 80 wide
    // and 16 high. The font selected at the time of the call decides the result.
    CSize GetTextExtent(LPCSTR text, int count) const {
        return CSize(::GetTextExtent(m_hDC, text, count));
    }
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const { return ::GetTextMetrics(m_hDC, metrics); }
    int GetTextFace(int size, LPSTR face) const { return ::GetTextFace(m_hDC, size, face); }
    // Writes one width for each character from first to last, both included, so 'A' to 'Z' needs
    // room for 26 ints.
    BOOL GetCharWidth(UINT first, UINT last, int* widths) const {
        return ::GetCharWidth(m_hDC, first, last, widths);
    }

    // Can just narrow the clipping area, never widen it; SaveDC before and RestoreDC after bring
    // the wider one back.
    int IntersectClipRect(int l, int t, int r, int b) {
        return ::IntersectClipRect(m_hDC, l, t, r, b);
    }
    int IntersectClipRect(LPCRECT r) {
        return IntersectClipRect(r->left, r->top, r->right, r->bottom);
    }
    int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
    int ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
    // Does the same as SelectObject with a region; NULL removes the clipping region.
    int SelectClipRgn(CRgn* rgn) {
        return ::SelectClipRgn(m_hDC, (HRGN)CGdiObject::SafeHandleOf(rgn));
    }
    int GetClipBox(LPRECT r) const { return ::GetClipBox(m_hDC, r); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL RectVisible(LPCRECT r) const { return ::RectVisible(m_hDC, r); }

    BOOL PlayMetaFile(HMETAFILE metafile) { return ::PlayMetaFile(m_hDC, metafile); }

    // Opens a print job. The pages follow as StartPage and EndPage pairs, and EndDoc closes the
    // job; AbortDoc drops it instead.
    int StartDoc(const DOCINFO* doc) { return ::StartDoc(m_hDC, doc); }
    int StartDoc(LPCSTR docName);
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    // Must be set before StartDoc, so that the procedure is in place while the job is spooled.
    int SetAbortProc(ABORTPROC proc) { return ::SetAbortProc(m_hDC, proc); }
    int Escape(int escape, int countIn, LPCSTR inData, void* outData) {
        return ::Escape(m_hDC, escape, countIn, inData, outData);
    }

protected:
    // How the DC goes when the object does; DeleteDC by default.
    virtual void ReleaseAttached();
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    // Ending the paint needs the same structure that beginning it filled, so it lives as long as
    // the object. Its rcPaint is the area to be redrawn.
    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    // Giving a window's device context back takes the window as well as the context, so the handle
    // is kept here; a raw HWND does not depend on the CWnd still existing.
    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

class CMetaFileDC : public CDC {
    DECLARE_DYNAMIC(CMetaFileDC)
public:
    CMetaFileDC() = default;
    ~CMetaFileDC() override;
    // A NULL path records into memory.
    BOOL Create(LPCSTR path = nullptr) { return Attach(::CreateMetaFile(path)); }
    // Ends the recording and hands over the metafile, which CDC::PlayMetaFile accepts. The caller
    // then has the handle to delete.
    HMETAFILE Close();
};

// ---- Command targets and message maps ----
class CCmdTarget;
class CCmdUI;
// The common type in which a handler is stored. It must be cast back to the handler's real type
// before the call; calling through this type would pass no arguments.
typedef void (CCmdTarget::*AFX_PMSG)();

// Handlers of every signature travel as AFX_PMSG and are cast back to their own type to be called.
template <class To, class From> inline To AfxPmsgCast(From f) {
    // Copies the bytes of one member pointer type into another, which holds only while both have
    // the same size. Where a class's inheritance changes that size, the build stops here instead
    // of cutting the pointer short.
    static_assert(sizeof(To) == sizeof(From));
    To t;
    std::memcpy(static_cast<void*>(&t), static_cast<const void*>(&f), sizeof t);
    return t;
}

// Handler signatures the dispatcher knows.
enum AfxSig : UINT {
    // Ends an entry table, so a real handler must not use this value.
    AfxSig_end = 0,
    AfxSig_vv,     // void ()
    AfxSig_is,     // int (LPCREATESTRUCT)
    // The letters give the result and then the arguments: v for void, w for UINT, i for int. A new
    // signature needs a value here and a case in the dispatcher that unpacks wParam and lParam for
    // it.
    AfxSig_vwii,   // void (UINT, int, int)
    AfxSig_vii,    // void (int, int)
    AfxSig_vmmi,   // void (MINMAXINFO*)
    AfxSig_vwww,   // void (UINT, UINT, UINT)
    AfxSig_vW,     // void (CWnd*)
    AfxSig_vw,     // void (UINT)
    AfxSig_hDWw,   // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_bWww,   // BOOL (CWnd*, UINT, UINT)
    AfxSig_vwp,    // void (UINT, CPoint)
    AfxSig_vwwS,   // void (UINT, UINT, CScrollBar*)
    AfxSig_bD,     // BOOL (CDC*)
    AfxSig_viDI,   // void (int, LPDRAWITEMSTRUCT)
    AfxSig_viMI,   // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_vwwh,   // void (UINT, UINT, HMENU)
    AfxSig_vMwb,   // void (CMenu*, UINT, BOOL)
    AfxSig_vwl,    // void (UINT, LPARAM)
    AfxSig_lwl,    // LRESULT (WPARAM, LPARAM)
    AfxSig_vbw,    // void (BOOL, UINT)
    AfxSig_vwWb,   // void (UINT, CWnd*, BOOL)
    AfxSig_bv,     // BOOL ()
    AfxSig_cmdui,  // void (CCmdUI*)
    AfxSig_cmd,    // void () for a command or control notification
    AfxSig_regmsg, // LRESULT (WPARAM, LPARAM) for a registered message (nID holds UINT*)
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    // Separates the WM_COMMAND entries of one id by notification code or update request; 0 in
    // entries for window messages.
    UINT nCode;
    // First and last id of an inclusive range. An entry for a single command stores the same id in
    // both, so one range test serves for both forms.
    UINT nID;
    UINT nLastID;
    // Says which real type pfn has. A wrong value would make the dispatcher call the handler with
    // the wrong arguments, which the compiler cannot notice, so the macros set both together.
    UINT nSig;
    AFX_PMSG pfn;
    const UINT* pRegistered; // ON_REGISTERED_MESSAGE: the variable holding the message number
};

struct AFX_MSGMAP {
    // A function rather than a pointer to the base's map: the maps are static inside functions, so
    // asking for one also makes sure that it has been set up.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Commands and their update requests share the WM_COMMAND entries, told apart by the code.
#define CN_COMMAND 0
// OnCmdMsg takes the code as an int, where this is -1. Notification codes are 16-bit values, so a
// control's notification cannot be mistaken for an update request.
#define CN_UPDATE_COMMAND_UI ((UINT)-1)

// Leaves the class in its protected section, so members declared after the macro are protected
// until another access label.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens the function that returns the class's map and its static entry table; the ON_ macros fill
// the table and END_MESSAGE_MAP closes both. The ThisClass typedef lets those macros name the
// handler's class without being told it.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the AfxSig_end entry that stops a scan, then builds the map from the table and the base's
// function. The static map is created once, when first asked for. The sizeof counts as a use of
// ThisClass, so a map without entries compiles without a warning.
#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, AfxSig_end, nullptr, nullptr }                                                   \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};  \
    (void)sizeof(ThisClass);                                                                       \
    return &messageMap;                                                                            \
    }

// The handler, checked against its signature, as the entry stores it.
#define TQ_PMSG(type, fn) AfxPmsgCast<AFX_PMSG>(static_cast<type>(fn))
// ON_WM_SIZE() becomes {WM_SIZE, 0, 0, 0, AfxSig_vwii, the handler, nullptr}. The static_cast
// fails to compile when the handler's parameters differ from type, and so keeps sig and the
// function in step.
#define TQ_WM(msg, sig, type, fn) {msg, 0, 0, 0, sig, TQ_PMSG(type, &ThisClass::fn), nullptr},

// The handler's result goes back to the system: -1 makes the window's creation fail, 0 lets it go
// on.
#define ON_WM_CREATE() TQ_WM(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
// WM_DESTROY comes while the child windows still exist; WM_NCDESTROY comes after they are gone and
// is the last message of the window.
#define ON_WM_DESTROY() TQ_WM(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() TQ_WM(WM_NCDESTROY, AfxSig_vv, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() TQ_WM(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() TQ_WM(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_SIZE() TQ_WM(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() TQ_WM(WM_MOVE, AfxSig_vii, void (CWnd::*)(int, int), OnMove)
// The handler changes the structure through the pointer; the system reads the limits from it
// afterwards.
#define ON_WM_GETMINMAXINFO()                                                                      \
    TQ_WM(WM_GETMINMAXINFO, AfxSig_vmmi, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_CHAR() TQ_WM(WM_CHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_KEYDOWN() TQ_WM(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() TQ_WM(WM_KEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SETFOCUS() TQ_WM(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() TQ_WM(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_TIMER() TQ_WM(WM_TIMER, AfxSig_vw, void (CWnd::*)(UINT), OnTimer)
// One message covers the various kinds of control, told apart by the UINT. The brush returned
// paints the background and must outlive the call.
#define ON_WM_CTLCOLOR()                                                                           \
    TQ_WM(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
// TRUE says that the cursor has been set and ends the processing; otherwise the default handling
// may replace it.
#define ON_WM_SETCURSOR()                                                                          \
    TQ_WM(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_LBUTTONDOWN()                                                                        \
    TQ_WM(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() TQ_WM(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()                                                                      \
    TQ_WM(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN()                                                                        \
    TQ_WM(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() TQ_WM(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEMOVE() TQ_WM(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
// The code says what the user did, and the position has a meaning just for the thumb codes. The
// message names a control for a scroll bar control, and none for the window's own bar.
#define ON_WM_VSCROLL()                                                                            \
    TQ_WM(WM_VSCROLL, AfxSig_vwwS, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_HSCROLL()                                                                            \
    TQ_WM(WM_HSCROLL, AfxSig_vwwS, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
// TRUE tells the system that the background has been erased; FALSE leaves it marked for erasing
// when painting begins.
#define ON_WM_ERASEBKGND() TQ_WM(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_DRAWITEM()                                                                           \
    TQ_WM(WM_DRAWITEM, AfxSig_viDI, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM()                                                                        \
    TQ_WM(WM_MEASUREITEM, AfxSig_viMI, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_MENUSELECT()                                                                         \
    TQ_WM(WM_MENUSELECT, AfxSig_vwwh, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_INITMENUPOPUP()                                                                      \
    TQ_WM(WM_INITMENUPOPUP, AfxSig_vMwb, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_PARENTNOTIFY()                                                                       \
    TQ_WM(WM_PARENTNOTIFY, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnParentNotify)
#define ON_WM_SYSCOMMAND()                                                                         \
    TQ_WM(WM_SYSCOMMAND, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_SHOWWINDOW()                                                                         \
    TQ_WM(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ACTIVATE()                                                                           \
    TQ_WM(WM_ACTIVATE, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
// FALSE refuses to let the session end.
#define ON_WM_QUERYENDSESSION()                                                                    \
    TQ_WM(WM_QUERYENDSESSION, AfxSig_bv, BOOL (CWnd::*)(), OnQueryEndSession)

// The handler gets wParam and lParam undecoded, and its result is the message's result. Meant for
// messages without a macro of their own.
#define ON_MESSAGE(message, fn)                                                                    \
    {message, 0, 0, 0, AfxSig_lwl, TQ_PMSG(LRESULT(CWnd::*)(WPARAM, LPARAM), &ThisClass::fn),      \
     nullptr},
// A registered message has no fixed number, so the entry stores the address of the variable
// instead of its value, which may be assigned after the table is built. The variable must have
// static lifetime.
#define ON_REGISTERED_MESSAGE(variable, fn)                                                        \
    {0xC000,   0, 0, 0, AfxSig_regmsg, TQ_PMSG(LRESULT(CWnd::*)(WPARAM, LPARAM), &ThisClass::fn),  \
     &variable},
// The handler is cast to a CCmdTarget member instead of a CWnd member, so documents and the
// application can handle commands as well as windows.
#define ON_COMMAND(id, fn)                                                                         \
    {WM_COMMAND, CN_COMMAND, (UINT)(id),                                                           \
     (UINT)(id), AfxSig_cmd, TQ_PMSG(void(CCmdTarget::*)(), &ThisClass::fn),                       \
     nullptr},
// Uses AfxSig_vw so that the handler is told which id was chosen. ID_FILE_MRU_FILE1 to
// ID_FILE_MRU_LAST, 0xE110 to 0xE11F, gives one handler 16 commands.
#define ON_COMMAND_RANGE(id, idLast, fn)                                                           \
    {WM_COMMAND,     CN_COMMAND, (UINT)(id),                                                       \
     (UINT)(idLast), AfxSig_vw,  TQ_PMSG(void(CCmdTarget::*)(UINT), &ThisClass::fn),               \
     nullptr},
// Has the id of the command it belongs to and differs by code and signature, so both kinds of
// entry can stand side by side in one map.
#define ON_UPDATE_COMMAND_UI(id, fn)                                                               \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id),                                                 \
     (UINT)(id), AfxSig_cmdui,         TQ_PMSG(void(CCmdTarget::*)(CCmdUI*), &ThisClass::fn),      \
     nullptr},
// Takes a handler without arguments for one notification code of one control; the ON_BN_, ON_LBN_,
// ON_CBN_ and ON_EN_ macros below fill in the code.
#define ON_CONTROL(code, id, fn)                                                                   \
    {WM_COMMAND, (UINT)(code), (UINT)(id),                                                         \
     (UINT)(id), AfxSig_cmd,   TQ_PMSG(void(CCmdTarget::*)(), &ThisClass::fn),                     \
     nullptr},
// BN_CLICKED is 0, like CN_COMMAND, so this produces the same entry as ON_COMMAND with the same
// id. Using both for one id in one map therefore gives two entries that match the same click.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)

#define afx_msg

// The base of what can receive commands: windows, documents, document templates and the
// application. It holds the lookup in the message map and the call of the handler found.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks for a handler of command nID with notification nCode in this object's map chain and
    // calls it; pExtra is the CCmdUI of an update request. TRUE when a handler was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // Each call must be matched by one EndWaitCursor, also on early returns, since the application
    // keeps a count.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    // Virtual, so code in a base class starts its search at the map of the object's real class.
    // GetThisMessageMap is static and names one particular class, which is what linking a map to
    // its base needs.
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // Calls the handler of a WM_COMMAND entry.
    static BOOL DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra,
                               UINT nSig);
};

// Carries an update request to a menu item, tool bar button or status pane. Enable, SetCheck and
// SetText act on the item; DoUpdate finds the handler along the command route.
class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    // The command being asked about. For a menu item m_pMenu and m_nIndex locate it; for an item
    // in a control bar m_pOther does.
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // Virtual together with SetCheck and SetText, so that a control bar can derive a class that
    // changes a button or pane instead of a menu item.
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    // Marks the item with the same check as SetCheck: TRUE becomes 1 and FALSE 0. The other items
    // of the group are untouched and need their own calls.
    virtual void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    virtual void SetText(LPCSTR text);
    // Called by a handler that does not want to settle the request; it sets a flag and does not
    // route anything itself.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // FALSE when no handler was found (then, with disableIfNoHandler, the item is disabled).
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

// ---- Windows ----
// A framework window. Objects made through the framework stay in the permanent handle map until
// WM_NCDESTROY, when the map forgets them and PostNcDestroy runs (frames delete themselves
// there). Handles of other windows get temporary objects that are deleted at idle time.
class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // NULL while no window is attached. The inline wrappers pass it on unchecked, so the object
    // needs a window before they are used.
    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Takes a pointer so that a missing window can be passed as NULL, as SetParent and IsChild do
    // below.
    static HWND SafeHwndOf(const CWnd* wnd) { return wnd ? wnd->m_hWnd : nullptr; }

    // May return a temporary object that goes at idle time, so keep the handle rather than this
    // pointer. FromHandlePermanent looks only among the lasting objects.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    static void DeleteTempMap();
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Routes the window's messages through this object's message map.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context = nullptr);
    // The menu argument holds the child id instead when the window is a child, as in the system
    // call. param reaches the window through its CREATESTRUCT.
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Message processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The return value says whether a handler took the message; the message's own result goes
    // through result, since 0 is a valid answer there.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Sees a message before it is translated and dispatched; TRUE means that it has been dealt
    // with and must go no further.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Runs after the window's last message. A class whose objects live on the heap can delete
    // itself here, as CView does; an object on the stack or inside another must not.
    virtual void PostNcDestroy();
    // Gets the creation parameters by reference, so an override can change the class, style or
    // size before the window exists.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    LRESULT Default();
    const MSG* GetCurrentMessage();
    virtual WNDPROC* GetSuperWndProcAddr();

    // USER wrappers.
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        // The :: is needed because the member of the same name hides the global function. It waits
        // for the result, so pointers to local data may be passed.
        return ::SendMessage(m_hWnd, msg, wParam, lParam);
    }
    // Returns before the message is handled, so a pointer in lParam must still be valid later; the
    // address of a local variable would not be.
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessage(m_hWnd, msg, wParam, lParam);
    }
    DWORD GetStyle() const { return (DWORD)::GetWindowLong(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return (DWORD)::GetWindowLong(m_hWnd, GWL_EXSTYLE); }
    BOOL ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
    void MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, w, h, repaint);
    }
    // Turns edges into position and size: (10,20,110,70) moves the window to (10,20) and makes it
    // 100 by 50.
    void MoveWindow(LPCRECT r, BOOL repaint = TRUE) {
        MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
    }
    BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
    // Client coordinates, so left and top are 0; GetWindowRect gives screen coordinates and
    // includes the frame.
    void GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }
    void GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
    void ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
    // A RECT is two points in a row, so the top left corner is converted first and then the bottom
    // right one behind it.
    void ClientToScreen(LPRECT r) const {
        ::ClientToScreen(m_hWnd, (LPPOINT)r);
        ::ClientToScreen(m_hWnd, ((LPPOINT)r) + 1);
    }
    void ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
    void ScreenToClient(LPRECT r) const {
        ::ScreenToClient(m_hWnd, (LPPOINT)r);
        ::ScreenToClient(m_hWnd, ((LPPOINT)r) + 1);
    }
    // Marks the client area for repainting without painting it; the paint message comes when the
    // queue is otherwise empty, or at once through UpdateWindow.
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT r, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, r, erase); }
    void ValidateRect(LPCRECT r) { ::ValidateRect(m_hWnd, r); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    // Returns the window that had the focus before, which may be a temporary object.
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL IsChild(const CWnd* wnd) const { return ::IsChild(m_hWnd, CWnd::SafeHwndOf(wnd)); }
    void SetWindowText(LPCSTR text) { ::SetWindowText(m_hWnd, text); }
    // max counts the closing NUL, so a buffer of 80 takes up to 79 characters; longer text is cut.
    int GetWindowText(LPSTR text, int max) const { return ::GetWindowText(m_hWnd, text, max); }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    // The result is a plain CWnd pointer, and a cast to a control class is unchecked. Attach or
    // subclass an object of the control's class where its overrides are needed.
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemText(m_hWnd, id, text); }
    int GetDlgItemText(int id, LPSTR text, int max) const {
        return ::GetDlgItemText(m_hWnd, id, text, max);
    }
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) {
        ::SetDlgItemInt(m_hWnd, id, value, isSigned);
    }
    // A result of 0 can be a real zero or text that is not a number; translated tells them apart.
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const {
        return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
    }
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    // Checks one button and clears the others whose ids lie from first to last, so the ids of a
    // group must be consecutive.
    void CheckRadioButton(int first, int last, int check) {
        ::CheckRadioButton(m_hWnd, first, last, check);
    }
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendDlgItemMessage(m_hWnd, id, msg, wParam, lParam);
    }
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    CMenu* GetSystemMenu(BOOL revert) const;
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* parent) {
        return FromHandle(::SetParent(m_hWnd, CWnd::SafeHwndOf(parent)));
    }
    CWnd* GetWindow(UINT cmd) const { return FromHandle(::GetWindow(m_hWnd, cmd)); }
    CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
    CWnd* GetNextWindow(UINT cmd = GW_HWNDNEXT) const {
        return FromHandle(::GetNextWindow(m_hWnd, cmd));
    }
    CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
    static CWnd* FindWindow(LPCSTR className, LPCSTR windowName) {
        return FromHandle(::FindWindow(className, windowName));
    }
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    // With no procedure the timer sends WM_TIMER to this window, where OnTimer receives the id.
    // Setting the same id again replaces the timer, and KillTimer takes that id.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) {
        return ::SetTimer(m_hWnd, id, elapse, proc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    void ScrollWindow(int dx, int dy, LPCRECT scroll = nullptr, LPCRECT clip = nullptr) {
        ::ScrollWindow(m_hWnd, dx, dy, scroll, clip);
    }
    // bar selects the window's own horizontal or vertical bar; CScrollBar has versions that
    // address the control itself. Returns the previous position.
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) {
        return ::SetScrollPos(m_hWnd, bar, pos, redraw);
    }
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE) {
        ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw);
    }
    void GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const {
        ::GetScrollRange(m_hWnd, bar, minPos, maxPos);
    }
    void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, (int)bar, show); }
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
    // The control keeps using the handle without taking it over, so the font must live as long as
    // the control shows text with it.
    void SetFont(CFont* font, BOOL redraw = TRUE) {
        SendMessage(WM_SETFONT, (WPARAM)CGdiObject::SafeHandleOf(font), redraw);
    }
    // Calls the global SendMessage because this method is const and the member SendMessage is not;
    // many queries in the control classes do the same.
    CFont* GetFont() const {
        return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    }
    // Centres the window over alternate (its owner or parent when NULL), kept on the screen.
    void CenterWindow(CWnd* alternate = nullptr);
    // The context is borrowed from the window and must go back through ReleaseDC. The object
    // around it is a temporary one unless the handle is attached elsewhere.
    CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
    CDC* GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
    int ReleaseDC(CDC* dc);
    // A temporary object fails this test: the permanent map has either no entry for the handle or
    // a different object.
    BOOL IsWindowPermanent() const { return FromHandlePermanent(m_hWnd) == this; }
    CFrameWnd* GetParentFrame() const;
    void SendMessageToDescendants(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
    // TRUE copies from the controls to the members and checks them, FALSE fills the controls from
    // the members. Both ways run the same DoDataExchange, and a failed check gives FALSE.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Default handlers: each does what DefWindowProc does with the message.
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    // These handlers are not virtual: a derived class declares its own function of the same name
    // and the message map selects it. A handler without its ON_WM_ entry compiles but is not
    // called.
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnTimer(UINT id);
    // Returns the background brush for the control in wnd. An override that changes one kind of
    // control should return the base's result for the others.
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    afx_msg void OnMenuSelect(UINT itemID, UINT flags, HMENU menu);
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg BOOL OnQueryEndSession();

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    WNDPROC m_pfnSuper = nullptr; // the procedure the window had before the framework took it

protected:
    // Data exchange between controls and members; see CDataExchange.
    virtual void DoDataExchange(class CDataExchange* dx) { (void)dx; }
    // The friends need the protected members: the message being handled, m_currentMsg, and the
    // overridable DoDataExchange.
    friend LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    friend class CWinApp;
    friend class CDialog;
    friend class CDataExchange;
    // The message being processed, behind GetCurrentMessage. Messages nest, so code that changes
    // this must put the outer one back.
    MSG m_currentMsg{};
};

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A class name for windows of the framework with this style, cursor, background and icon; the
// class is registered once (again after the window system was reset).
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                           HICON icon = nullptr);
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// The brush (with the DC's colours set) that SetDialogBkColor gives dialogs, message boxes and
// their statics and buttons; NULL when none was set or the kind takes the system colours.
HBRUSH AfxDialogColour(HDC dc, UINT ctlColor);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);

// ---- Data exchange ----
class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    // The direction of the exchange: TRUE moves from control to member, FALSE from member to
    // control. Code in DoDataExchange runs both ways and must test it before doing something that
    // suits one.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Ends the exchange (the caller's UpdateData returns FALSE) after the focus went to the
    // control that failed.
    void Fail();
    // A failure is a flag here, not an exception, so DoDataExchange runs on after it and code
    // there must not take the members as valid.
    BOOL m_bFailed = FALSE;
    // The control that a failed check should return the focus to.
    HWND m_hWndLastControl = nullptr;
};

// The value is a reference because the same call reads or writes it, depending on the direction in
// dx.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Gets no control id, so the control concerned has to be the last one prepared. Put the check
// right after the DDX_ call for the same value.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);

// ---- Menus ----
class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // Stands in for menu->m_hMenu where the menu pointer may be NULL.
    static HMENU SafeHmenuOf(const CMenu* menu) { return menu ? menu->m_hMenu : nullptr; }

    static CMenu* FromHandle(HMENU menu);
    static void DeleteTempMap();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(LPCSTR name);
    BOOL LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCE(id)); }
    BOOL DestroyMenu();

    // The popup still belongs to this menu. The object may be temporary, so do not keep it, and do
    // not destroy the popup through it.
    CMenu* GetSubMenu(int pos) const { return FromHandle(::GetSubMenu(m_hMenu, pos)); }
    // The defaults let a separator be added with flags alone. id is pointer-sized because with
    // MF_POPUP it carries the handle of the submenu instead of a command.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) {
        return ::AppendMenu(m_hMenu, flags, id, text);
    }
    // pos is a command id or a zero-based position, depending on MF_BYPOSITION in flags; the new
    // item goes in before it.
    BOOL InsertMenu(UINT pos, UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) {
        return ::InsertMenu(m_hMenu, pos, flags, id, text);
    }
    BOOL ModifyMenu(UINT pos, UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr) {
        return ::ModifyMenu(m_hMenu, pos, flags, id, text);
    }
    // Also destroys a popup attached to the item; RemoveMenu just takes the item out and leaves
    // the popup for further use.
    BOOL DeleteMenu(UINT pos, UINT flags) { return ::DeleteMenu(m_hMenu, pos, flags); }
    BOOL RemoveMenu(UINT pos, UINT flags) { return ::RemoveMenu(m_hMenu, pos, flags); }
    // Returns the previous state of the item.
    UINT EnableMenuItem(UINT id, UINT enable) { return ::EnableMenuItem(m_hMenu, id, enable); }
    UINT CheckMenuItem(UINT id, UINT check) { return (UINT)::CheckMenuItem(m_hMenu, id, check); }
    UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
    UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }
    int GetMenuString(UINT id, LPSTR text, int max, UINT flags) const {
        return ::GetMenuString(m_hMenu, id, text, max, flags);
    }
    // x and y are screen coordinates, so convert a mouse position with ClientToScreen first. wnd
    // receives the command chosen.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT r = nullptr) {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, CWnd::SafeHwndOf(wnd), r);
    }
};

// ---- Controls ----
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    // The default id suits labels that are not looked up later; a static that must be found
    // through GetDlgItem needs an id of its own.
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon) { return (HICON)SendMessage(STM_SETICON, (WPARAM)icon); }
    HICON GetIcon() const { return (HICON)::SendMessage(m_hWnd, STM_GETICON, 0, 0); }
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    UINT GetState() const { return (UINT)::SendMessage(m_hWnd, BM_GETSTATE, 0, 0); }
    void SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
    int GetCheck() const { return (int)::SendMessage(m_hWnd, BM_GETCHECK, 0, 0); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, (WPARAM)check); }
    // The low byte of the style holds the button type. A visible child with the style 0x50000003
    // gives 3, BS_AUTOCHECKBOX.
    UINT GetButtonStyle() const { return (UINT)GetStyle() & 0xFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
    // Draws nothing here; an owner-drawn button class overrides it, as the bitmap button does.
    virtual void DrawItem(LPDRAWITEMSTRUCT item) { (void)item; }
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CanUndo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANUNDO, 0, 0); }
    int GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }
    BOOL GetModify() const { return (BOOL)::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified); }
    DWORD GetSel() const { return (DWORD)::SendMessage(m_hWnd, EM_GETSEL, 0, 0); }
    // The selection comes packed, start in the low word and end in the high word: 0x00090004 is
    // start 4 and end 9. The end is the position after the last selected character, so equal
    // values mean a bare caret.
    void GetSel(int& start, int& end) const {
        DWORD s = GetSel();
        start = LOWORD(s), end = HIWORD(s);
    }
    // Packs both positions into lParam, 16 bits each. From 0 to -1 selects the whole text.
    // noScroll keeps the caret from being scrolled into view.
    void SetSel(int start, int end, BOOL noScroll = FALSE) {
        SendMessage(EM_SETSEL, noScroll, MAKELPARAM(start, end));
    }
    // Takes the packed form, so the value of GetSel can be passed back to restore a selection.
    void SetSel(DWORD selection, BOOL noScroll = FALSE) {
        SendMessage(EM_SETSEL, noScroll, (LPARAM)selection);
    }
    int GetLine(int index, LPSTR buffer, int max) const;
    void ReplaceSel(LPCSTR text) { SendMessage(EM_REPLACESEL, 0, (LPARAM)text); }
    // 0 sets the control's own maximum rather than forbidding input. The limit applies to typing,
    // not to text that is already there.
    void LimitText(int max = 0) { SendMessage(EM_LIMITTEXT, (WPARAM)max); }
    int LineIndex(int line = -1) const {
        return (int)::SendMessage(m_hWnd, EM_LINEINDEX, (WPARAM)line, 0);
    }
    int LineLength(int index = -1) const {
        return (int)::SendMessage(m_hWnd, EM_LINELENGTH, (WPARAM)index, 0);
    }
    int LineFromChar(int index = -1) const {
        return (int)::SendMessage(m_hWnd, EM_LINEFROMCHAR, (WPARAM)index, 0);
    }
    // Scrolls relative to the present position; negative counts go back.
    void LineScroll(int lines, int chars = 0) {
        SendMessage(EM_LINESCROLL, 0, MAKELPARAM(lines, chars));
    }
    int GetFirstVisibleLine() const {
        return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, readOnly); }
    BOOL SetTabStops(int count, const int* stops) {
        return (BOOL)SendMessage(EM_SETTABSTOPS, (WPARAM)count, (LPARAM)stops);
    }
    void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
    BOOL Undo() { return (BOOL)SendMessage(EM_UNDO); }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const { return (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0); }
    // LB_ERR, which is -1, when nothing is selected; test for it before using the result as an
    // index.
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0); }
    // -1 clears the selection. Selecting from code sends no LBN_SELCHANGE, so the caller must run
    // what depends on it.
    int SetCurSel(int index) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)index); }
    int GetSel(int index) const { return (int)::SendMessage(m_hWnd, LB_GETSEL, (WPARAM)index, 0); }
    // For multiple-selection list boxes; SetCurSel is the one for single selection. An index of -1
    // applies to the whole list.
    int SetSel(int index, BOOL select = TRUE) {
        return (int)SendMessage(LB_SETSEL, select, (LPARAM)index);
    }
    int GetSelCount() const { return (int)::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0); }
    // Fills in at most max indexes and returns how many were stored, so items needs room for max
    // ints.
    int GetSelItems(int max, LPINT items) const {
        return (int)::SendMessage(m_hWnd, LB_GETSELITEMS, (WPARAM)max, (LPARAM)items);
    }
    int GetTopIndex() const { return (int)::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int index) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)index); }
    DWORD GetItemData(int index) const {
        return (DWORD)::SendMessage(m_hWnd, LB_GETITEMDATA, (WPARAM)index, 0);
    }
    int SetItemData(int index, DWORD data) {
        return (int)SendMessage(LB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
    int GetItemRect(int index, LPRECT r) const {
        return (int)::SendMessage(m_hWnd, LB_GETITEMRECT, (WPARAM)index, (LPARAM)r);
    }
    // There is no size argument: the buffer must hold GetTextLen(index) + 1 characters.
    int GetText(int index, LPSTR buffer) const {
        return (int)::SendMessage(m_hWnd, LB_GETTEXT, (WPARAM)index, (LPARAM)buffer);
    }
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const {
        return (int)::SendMessage(m_hWnd, LB_GETTEXTLEN, (WPARAM)index, 0);
    }
    // Returns the new item's index, which in a sorted list box need not be the last; use it for
    // SetItemData. InsertString puts the text where it is told, without sorting, and -1 appends.
    int AddString(LPCSTR text) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)text); }
    int InsertString(int index, LPCSTR text) {
        return (int)SendMessage(LB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
    }
    // The items behind move up by one, so a loop that deletes several should run from the highest
    // index down.
    int DeleteString(UINT index) { return (int)SendMessage(LB_DELETESTRING, index); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int Dir(UINT attributes, LPCSTR spec) {
        return (int)SendMessage(LB_DIR, attributes, (LPARAM)spec);
    }
    // Finds an item that begins with the text, ignoring case. The search starts after start and
    // wraps round, so -1 covers the list from its first item.
    int FindString(int start, LPCSTR text) const {
        return (int)::SendMessage(m_hWnd, LB_FINDSTRING, (WPARAM)start, (LPARAM)text);
    }
    int SelectString(int start, LPCSTR text) {
        return (int)SendMessage(LB_SELECTSTRING, (WPARAM)start, (LPARAM)text);
    }
    BOOL SetTabStops(int count, const int* stops) {
        return (BOOL)SendMessage(LB_SETTABSTOPS, (WPARAM)count, (LPARAM)stops);
    }
    // Just the low word of lParam carries the height. The index matters for lists whose items vary
    // in height; otherwise it is 0.
    int SetItemHeight(int index, UINT height) {
        return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)index, MAKELPARAM(height, 0));
    }
    int GetItemHeight(int index) const {
        return (int)::SendMessage(m_hWnd, LB_GETITEMHEIGHT, (WPARAM)index, 0);
    }
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const { return (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0); }
    int SetCurSel(int index) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)index); }
    DWORD GetItemData(int index) const {
        return (DWORD)::SendMessage(m_hWnd, CB_GETITEMDATA, (WPARAM)index, 0);
    }
    int SetItemData(int index, DWORD data) {
        return (int)SendMessage(CB_SETITEMDATA, (WPARAM)index, (LPARAM)data);
    }
    // As with the list box, the buffer needs GetLBTextLen(index) + 1 characters.
    int GetLBText(int index, LPSTR buffer) const {
        return (int)::SendMessage(m_hWnd, CB_GETLBTEXT, (WPARAM)index, (LPARAM)buffer);
    }
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const {
        return (int)::SendMessage(m_hWnd, CB_GETLBTEXTLEN, (WPARAM)index, 0);
    }
    int AddString(LPCSTR text) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)text); }
    int InsertString(int index, LPCSTR text) {
        return (int)SendMessage(CB_INSERTSTRING, (WPARAM)index, (LPARAM)text);
    }
    int DeleteString(UINT index) { return (int)SendMessage(CB_DELETESTRING, index); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    // Looks for items that begin with the text and leaves the selection alone; SelectString also
    // selects the one found.
    int FindString(int start, LPCSTR text) const {
        return (int)::SendMessage(m_hWnd, CB_FINDSTRING, (WPARAM)start, (LPARAM)text);
    }
    int SelectString(int start, LPCSTR text) {
        return (int)SendMessage(CB_SELECTSTRING, (WPARAM)start, (LPARAM)text);
    }
    BOOL LimitText(int max) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)max); }
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return (BOOL)::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }
    // Packed like CEdit::GetSel, for the edit field of the combo box: start in the low word, end
    // in the high word.
    DWORD GetEditSel() const { return (DWORD)::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0); }
    BOOL SetEditSel(int start, int end) {
        return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(start, end));
    }
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // SB_CTL addresses the control itself. These methods hide the CWnd ones of the same names,
    // which take a bar argument for a window's own scroll bars.
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int pos, BOOL redraw = TRUE) {
        return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw);
    }
    void GetScrollRange(LPINT minPos, LPINT maxPos) const {
        ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos);
    }
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
        ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
    }
    void ShowScrollBar(BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }
    BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH) {
        return ::EnableScrollBar(m_hWnd, SB_CTL, arrows);
    }
};

// ---- Dialogs ----
class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    CDialog(LPCSTR templateName, CWnd* parent = nullptr);
    CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless: the dialog from its template, shown as the template says.
    BOOL Create(LPCSTR templateName, CWnd* parent = nullptr);
    // Packs the number with MAKEINTRESOURCE and goes through the overload that takes a name, so
    // there is one path for creating a modeless dialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr) {
        return Create(MAKEINTRESOURCE(templateId), parent);
    }
    virtual int DoModal();
    // Ends a modal dialog, and result becomes what DoModal returns.
    void EndDialog(int result);

    // Runs when the controls exist but the dialog is not yet shown. TRUE lets the system put the
    // focus on the first control; return FALSE after setting it yourself.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(CFont* font) { (void)font; }

    void GotoDlgCtrl(CWnd* control);
    // With lParam 0 the wParam is a direction: 0 for the next control, 1 in PrevDlgCtrl for the
    // previous one.
    void NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
    void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
    DWORD GetDefID() const { return (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0); }
    // Converts dialog units, which depend on the dialog's font, into pixels in place.
    void MapDialogRect(LPRECT r) const { ::MapDialogRect(m_hWnd, r); }
    // Gives a modeless dialog its Tab, arrow, Enter and Escape keys; a message for which it
    // returns TRUE has been processed and must not be dispatched again.
    BOOL IsDialogMessage(LPMSG msg) { return ::IsDialogMessage(m_hWnd, msg); }
    BOOL PreTranslateMessage(MSG* msg) override;

    // Grey backgrounds for dialogs and message boxes (CWinApp::SetDialogBkColor).
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

    // A bare pointer, so a name given as a string must outlive the dialog's creation. It may
    // instead hold a resource number packed by MAKEINTRESOURCE and must not be read as text then.
    LPCSTR m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

protected:
    friend BOOL CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    WNDPROC* GetSuperWndProcAddr() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL m_bModal = FALSE;
    int m_nModalResult = -1;
};

BOOL CALLBACK AfxDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// ---- Frames ----
class CControlBar;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // The default position and size for Create. It is a static object defined in a source file, so
    // code that runs before main should not rely on its value.
    static const CRect rectDefault;
    BOOL Create(LPCSTR className, LPCSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCSTR menuName = nullptr,
                DWORD exStyle = 0, void* context = nullptr);
    // resourceId is shared by the resources that belong to the frame, so its menu, accelerators,
    // icon and title string use the same number.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           CWnd* parent = nullptr, void* context = nullptr);

    // Lays the control bars along the client area's edges and the view into what is left.
    virtual void RecalcLayout();
    virtual CWnd* GetMessageBar();
    virtual void GetMessageString(UINT id, CString& message) const;
    void SetMessageText(LPCSTR text);
    // The frame points to the active view without owning it; the pointer must be cleared when that
    // view goes.
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view) { m_pViewActive = view; }
    virtual CDocument* GetActiveDocument();
    void OnUpdateControlBars();
    // Adds bar to the frame's layout (control bars do this when they are created).
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);

    BOOL m_bAutoMenuEnable = TRUE;
    CString m_strTitle;

    // Widens the command's search beyond the frame's own map, to the active view and the
    // application, so that a menu command can be handled where its data is.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMenuSelect(UINT itemID, UINT flags, HMENU menu);
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

protected:
    void PostNcDestroy() override;
    HACCEL m_hAccelTable = nullptr;
    CView* m_pViewActive = nullptr;
    UINT m_nIDTracking = 0;
    // Holds plain pointers to the bars. A bar that goes away must first be taken out with
    // RemoveControlBar, or the next layout would use a dead object.
    CPtrList m_listControlBars;
};

// Sent to a frame to put a string id's text into its message bar.
#define WM_SETMESSAGESTRING 0x0362
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
// Marks a gap in the id lists of bars, so 0 cannot be a command id there.
#define ID_SEPARATOR 0
#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_APP_EXIT 0xE141
#define ID_APP_ABOUT 0xE140
#define ID_HELP_INDEX 0xE142
#define ID_HELP 0xE146
// The commands of the recent-file items: 0xE110 to 0xE11F leaves room for 16, and an id minus the
// first one is the entry's zero-based index.
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_LAST 0xE11F

// ---- Documents and views ----
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR title) { m_strTitle = title; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCSTR path) { m_strPathName = path; }
    // A plain flag: the program sets it after a change to the data and clears it when the data is
    // saved.
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR path);
    virtual void OnCloseDocument();
    // Empty here. A document that can be reused for another file overrides it to drop its data,
    // and must cope with being called when it is already empty.
    virtual void DeleteContents() {}
    void AddView(CView* view);
    void RemoveView(CView* view);
    // Start of a walk over the views: take this position and call GetNextView until it becomes
    // NULL. The list holds void pointers, which GetNextView casts back to CView*.
    POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    CView* GetNextView(POSITION& pos) const { return (CView*)m_viewList.GetNext(pos); }
    // sender is the view that made the change and already shows it; NULL reaches every view. hint
    // and hintObject are passed on to OnUpdate, and their meaning is up to the program.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CPtrList m_viewList;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    // Draws nothing by default. A view overrides it and draws with the context it is given,
    // without asking for one of its own.
    virtual void OnDraw(CDC* dc) { (void)dc; }
    // Treats the first display as an update without sender or hint, so an override of OnUpdate
    // must accept 0 and NULL as a request to refresh the whole view.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // Extends the search for a handler from the view to its document, so commands on the data can
    // live in the document's own map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    afx_msg void OnPaint();
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

protected:
    // The view deletes itself with its window, so it must be created with new, and nothing may use
    // the pointer after the window is destroyed.
    void PostNcDestroy() override { delete this; }
    friend class CDocument;
    // Not owned by the view; CDocument is a friend so that it can set the link when views are
    // added or removed.
    CDocument* m_pDocument = nullptr;
};

struct CCreateContext {
    // Carries the choices of a document template down to frame creation, through the void* context
    // argument of Create and LoadFrame; the creating code must pass this type there.
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    ~CDocTemplate() override = default;
    UINT m_nIDResource;
    // The three run-time classes must come from DECLARE_DYNCREATE, because objects are made
    // through their creation function, which is NULL for classes with DECLARE_DYNAMIC alone.
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    virtual CDocument* OpenDocumentFile(LPCSTR path) = 0;
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& pos) const = 0;
    // Does nothing here; a template that remembers its documents overrides it to forget one that
    // is closing.
    virtual void RemoveDocument(CDocument* doc) { (void)doc; }

protected:
    CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                 CRuntimeClass* viewClass);
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                       CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;
    CDocument* OpenDocumentFile(LPCSTR path) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& pos) const override;
    void RemoveDocument(CDocument* doc) override;

protected:
    // The one document this template can have at a time, NULL when there is none.
    CDocument* m_pOnlyDoc = nullptr;
};

// ---- The application ----
class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hPrevInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    // How the first window should be shown, as passed to the program at its start; normally handed
    // to ShowWindow in InitInstance.
    int m_nCmdShow = SW_SHOWNORMAL;
    // Set in InitInstance once the main window exists. It is not owned through this pointer.
    CWnd* m_pMainWnd = nullptr;
    LPCSTR m_pszExeName = nullptr;     // the module's name without extension ("TQORVANE")
    LPCSTR m_pszProfileName = nullptr; // the settings file; NULL: WIN.INI
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);
    LPCSTR m_pszHelpFilePath = nullptr;
    MSG m_msgCur{};

    virtual BOOL InitApplication();
    // Runs for each instance, while InitApplication runs for the first one only. An override
    // creates the main window and returns TRUE to enter the message loop.
    virtual BOOL InitInstance();
    virtual int Run();
    // count rises with the calls of one idle period, so longer work can wait for a later call.
    // TRUE asks for another call, FALSE waits for the next message.
    virtual BOOL OnIdle(LONG count);
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL PumpMessage();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    HICON LoadIcon(LPCSTR name) const;
    HICON LoadIcon(UINT id) const { return LoadIcon(MAKEINTRESOURCE(id)); }
    // The NULL instance asks the system for one of its own icons, such as IDI_QUESTION; LoadIcon
    // is the one for the program's resources.
    HICON LoadStandardIcon(LPCSTR name) const { return ::LoadIcon(nullptr, name); }
    HCURSOR LoadCursor(LPCSTR name) const;
    HCURSOR LoadCursor(UINT id) const { return LoadCursor(MAKEINTRESOURCE(id)); }
    HCURSOR LoadStandardCursor(LPCSTR name) const { return ::LoadCursor(nullptr, name); }

    // Dialogs and message boxes get this background (and text colour) through WM_CTLCOLOR.
    void SetDialogBkColor(COLORREF background = RGB(192, 192, 192), COLORREF text = RGB(0, 0, 0));
    // Reads the recent-file list and the preview page count from the program's settings file.
    void LoadStdProfileSettings(UINT maxMRU = 4);
    void AddDocTemplate(CDocTemplate* templ);
    void AddToRecentFileList(LPCSTR path);
    CString GetRecentFile(int index) const;
    int GetRecentFileCount() const { return m_recentFiles.GetSize(); }
    virtual void WinHelp(DWORD data, UINT command = HELP_CONTEXT);

    // Calls nest through the count: two begins and one end leave the wait cursor showing, and the
    // second end takes it away.
    void BeginWaitCursor() { DoWaitCursor(1); }
    void EndWaitCursor() { DoWaitCursor(-1); }
    // +1 shows the wait cursor, -1 undoes one such call, 0 puts it back after a message box.
    virtual void DoWaitCursor(int code);

    // Returns defaultValue when the entry is missing, so a missing setting cannot be told from one
    // that equals it.
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
    CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);

    afx_msg void OnAppExit();
    afx_msg void OnHelpIndex();
    DECLARE_MESSAGE_MAP()

public:
    // Framework state of the application.
    HBRUSH m_hDlgBkBrush = nullptr;
    COLORREF m_dlgTextColor = RGB(0, 0, 0);
    // Number of wait cursor requests still open; unbalanced calls would leave the cursor stuck or
    // remove it too early.
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitRestore = nullptr;
    UINT m_nNumPreviewPages = 0;
    CPtrList m_templateList;

protected:
    UINT m_nMaxMRU = 0;
    // The recent paths as CStrings of their own, so the caller's text may go after
    // AddToRecentFileList. GetRecentFileCount is the bound for indexes.
    CStringArray m_recentFiles;
    CString m_strProfileName; // "<exe name>.INI" when the program names no profile
};

// The program's WinMain, as the framework's: AfxWinInit, InitApplication (first instance only),
// InitInstance (FALSE ends the program with ExitInstance), Run; the exit code of Run.
int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
// Sets up the application object from the arguments of WinMain and must succeed before
// InitInstance runs. It is a friend of CWinApp, so it can reach the protected profile name.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
void AfxWinTerm();
