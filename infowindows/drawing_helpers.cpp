/*
 * Draws frames and text for the windows' paint code on a device context that the caller owns. The
 * functions build on each other: the string versions load their text and pass it to DrawTextAt,
 * the coloured versions wrap the plain ones in a change of text colour, and DrawGroupFrame puts a
 * caption on Draw3dRect. Pens made here are also deleted here.
 */
#include "infowindows/drawing_helpers.h"

#include <afxwin.h>

namespace {

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
}

int LoadProgramString(UINT id, char (&buffer)[256]) {
    int n = LoadString(AfxGetResourceHandle(), id, buffer, sizeof buffer);
    // A failed load leaves an empty string and length 0, so callers can draw the buffer without a
    // test of their own.
    if (n <= 0) {
        buffer[0] = '\0';
        return 0;
    }
    return n;
}

} // namespace

void Draw3dFrame(HDC dc, const RECT& r) {
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, grey);
    Line(dc, L, T, R, T);
    Line(dc, L, T + 1, R, T + 1);
    Line(dc, L, T, L, B);
    Line(dc, L + 1, T, L + 1, B - 1);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    Line(dc, R, T, R, B);
    Line(dc, R - 1, T + 1, R - 1, B);
    Line(dc, L, B, R, B);
    Line(dc, L + 1, B - 1, R, B - 1);
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, old);
    DeleteObject(grey);
}

void Draw3dRect(HDC dc, POINT topLeft, POINT bottomRight, BOOL sunken) {
    HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN first = sunken ? white : black, second = sunken ? black : white;
    // The outline is one continuous path from the bottom left corner: along the bottom and up the
    // right side in the first colour, then along the top and down the left side in the second.
    // Changing the pen does not move the current position.
    MoveTo(dc, topLeft.x, bottomRight.y);
    HGDIOBJ old = SelectObject(dc, first);
    LineTo(dc, bottomRight.x, bottomRight.y);
    LineTo(dc, bottomRight.x, topLeft.y);
    SelectObject(dc, second);
    LineTo(dc, topLeft.x, topLeft.y);
    LineTo(dc, topLeft.x, bottomRight.y);
    SelectObject(dc, old);
    DeleteObject(black);
    DeleteObject(white);
}

void DrawGroupFrame(HDC dc, POINT topLeft, POINT bottomRight, UINT stringId) {
    Draw3dRect(dc, topLeft, bottomRight, TRUE);
    char text[256];
    int n = LoadProgramString(stringId, text);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int lineHeight = tm.tmHeight + tm.tmExternalLeading;
    COLORREF oldBk = SetBkColor(dc, RGB(192, 192, 192));
    int oldMode = SetBkMode(dc, OPAQUE);
    // The frame has to be drawn before this, since the opaque grey behind the text covers the edge
    // it crosses. With a line height of 16 and the top at 20 the caption starts at y = 12.
    TextOut(dc, topLeft.x + 8, topLeft.y - lineHeight / 2, text, n);
    SetBkMode(dc, oldMode);
    SetBkColor(dc, oldBk);
}

void DrawTextAt(HDC dc, int x, int y, LPCSTR text, UINT alignment) {
    int oldMode = SetBkMode(dc, TRANSPARENT);
    UINT oldAlign = SetTextAlign(dc, alignment);
    TextOut(dc, x, y, text, lstrlen(text));
    SetTextAlign(dc, oldAlign);
    SetBkMode(dc, oldMode);
}

void DrawResStringAt(HDC dc, int x, int y, UINT stringId, UINT alignment) {
    char text[256];
    LoadProgramString(stringId, text);
    DrawTextAt(dc, x, y, text, alignment);
}

void DrawResStringAtColored(HDC dc, int x, int y, UINT stringId, COLORREF colour, UINT alignment) {
    COLORREF old = SetTextColor(dc, colour);
    DrawResStringAt(dc, x, y, stringId, alignment);
    SetTextColor(dc, old);
}

void DrawTextBox(HDC dc, LPCSTR text, const RECT& r, UINT format) {
    // DrawText takes a rectangle it may change, for instance with DT_CALCRECT, so it gets a copy
    // and the caller's stays as it was.
    RECT box = r;
    DrawText(dc, text, lstrlen(text), &box, format);
}

void DrawTextBoxColored(HDC dc, LPCSTR text, const RECT& r, COLORREF colour, UINT format) {
    COLORREF old = SetTextColor(dc, colour);
    DrawTextBox(dc, text, r, format);
    SetTextColor(dc, old);
}

HBRUSH GreyButtonBrush(HDC dc, UINT ctlColor) {
    if (ctlColor != CTLCOLOR_BTN) return nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    return (HBRUSH)::GetStockObject(LTGRAY_BRUSH);
}
