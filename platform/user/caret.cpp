// The caret: one for the program, owned by a window, blinking on a system timer; drawn by
// inverting its rectangle on the screen.
#include "user/wm.h"

namespace tq::user {

namespace {
struct Caret {
    HWND hwnd = nullptr;
    int width = 0, height = 0;
    bool grey = false;
    POINT pos{0, 0};
    int hideCount = 1;  // a new caret is hidden until ShowCaret
    bool drawn = false; // inverted on the screen now
    UINT blink = 530;
} caret;

const UINT_PTR kBlinkTimer = 0xFFFF;

void Toggle() {
    Window* w = GetWindowPtr(caret.hwnd);
    if (!w) return;
    HDC hdc = GetDCEx(w, false, nullptr);
    if (!hdc) return;
    PatBlt(hdc, caret.pos.x, caret.pos.y, caret.width, caret.height,
           caret.grey ? PATINVERT : DSTINVERT);
    ReleaseDC(caret.hwnd, hdc);
    caret.drawn = !caret.drawn;
}

void Erase() {
    if (caret.drawn) Toggle();
}

void Restart() {
    if (!caret.hwnd) return;
    if (caret.hideCount == 0) {
        if (!caret.drawn) Toggle();
        SetSystemTimer(caret.hwnd, kBlinkTimer, caret.blink);
    } else {
        Erase();
        KillSystemTimer(caret.hwnd, kBlinkTimer);
    }
}
} // namespace

void CaretBlink() {
    if (caret.hwnd && caret.hideCount == 0) Toggle();
}

void CaretWindowGone(HWND hwnd) {
    if (caret.hwnd == hwnd) {
        caret.drawn = false;
        caret.hwnd = nullptr;
    }
}

void CaretHideForPaint(HWND hwnd) {
    if (caret.hwnd == hwnd) {
        Erase();
        ++caret.hideCount;
    }
}

void CaretShowAfterPaint(HWND hwnd) {
    if (caret.hwnd == hwnd && caret.hideCount > 0) {
        --caret.hideCount;
        Restart();
    }
}

} // namespace tq::user

using namespace tq::user;

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
    if (!IsWindow(hwnd)) return FALSE;
    DestroyCaret();
    caret = Caret{};
    caret.hwnd = hwnd;
    // A NULL bitmap is a solid caret, (HBITMAP)1 a grey one; a width or height of 0 takes the
    // border width or height.
    caret.grey = reinterpret_cast<uintptr_t>(bitmap) == 1;
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

BOOL DestroyCaret() {
    if (!caret.hwnd) return FALSE;
    Erase();
    KillSystemTimer(caret.hwnd, kBlinkTimer);
    caret.hwnd = nullptr;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    if (!caret.hwnd || (hwnd && hwnd != caret.hwnd)) return FALSE;
    if (caret.hideCount > 0) --caret.hideCount;
    Restart();
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    if (!caret.hwnd || (hwnd && hwnd != caret.hwnd)) return FALSE;
    ++caret.hideCount;
    Restart();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    if (!caret.hwnd) return FALSE;
    bool was = caret.drawn;
    Erase();
    caret.pos = POINT{x, y};
    if (was || caret.hideCount == 0) Restart();
    return TRUE;
}

BOOL GetCaretPos(LPPOINT p) {
    if (!p) return FALSE;
    *p = caret.pos;
    return TRUE;
}

UINT GetCaretBlinkTime() {
    return caret.blink;
}
void SetCaretBlinkTime(UINT ms) {
    caret.blink = ms ? ms : 530;
}
