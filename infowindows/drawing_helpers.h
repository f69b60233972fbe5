// Drawing helpers of the windows' paint handlers: sunken and raised frames, captioned group
// frames and text from the string table or a buffer. Each takes a screen device context,
// draws in its logical coordinates and leaves the pen, background mode and colour, text
// alignment and text colour as it found them. String ids are loaded from the application's
// resources into a 256-character buffer.
#pragma once

#include <windows.h>

// A two-pixel sunken frame around r: grey at the top and left, white at the bottom and right.
void Draw3dFrame(HDC dc, const RECT& r);
// A one-pixel frame from topLeft to bottomRight; sunken: black top and left, white bottom and
// right; raised: the reverse.
void Draw3dRect(HDC dc, POINT topLeft, POINT bottomRight, BOOL sunken);
// A sunken one-pixel frame with string stringId over its top edge on a light-grey field, 8
// pixels from the left edge and centred on the edge vertically.
void DrawGroupFrame(HDC dc, POINT topLeft, POINT bottomRight, UINT stringId);
// The string (or text) at (x, y) with a transparent background and the given TextOut alignment.
void DrawResStringAt(HDC dc, int x, int y, UINT stringId, UINT alignment);
void DrawTextAt(HDC dc, int x, int y, LPCSTR text, UINT alignment);
void DrawResStringAtColored(HDC dc, int x, int y, UINT stringId, COLORREF colour, UINT alignment);
// A WM_CTLCOLOR answer for a button on a light-grey window: it sets dc's background mode to
// transparent (unlike the drawing above, for the button's own drawing) and returns the light-grey
// brush. Null for any other kind of control, which the window's base class colours.
HBRUSH GreyButtonBrush(HDC dc, UINT ctlColor);
// DrawText of the whole text in r with the DrawText format.
void DrawTextBox(HDC dc, LPCSTR text, const RECT& r, UINT format);
void DrawTextBoxColored(HDC dc, LPCSTR text, const RECT& r, COLORREF colour, UINT format);
