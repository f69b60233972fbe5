/*
 * Draws a focus rectangle through the controls code, skipping a null rectangle.
 */
#include "user/controls_internal.h"

void DrawFocusRect(HDC hdc, const RECT* rect) {
    if (rect) tq::controls::FocusRect(hdc, *rect);
}
