// Scroll bars: the window scroll bars of WS_VSCROLL/WS_HSCROLL and their calls, and the layout,
// drawing and tracking loop that the SCROLLBAR control shares.
#include "user/wm.h"

#include <algorithm>

namespace tq::user {

// A SCROLLBAR control keeps its state where a window keeps its vertical bar's.
ScrollBarState* ScrollStateOf(Window* w, int bar) {
    // Every value except SB_HORZ selects the vertical state. The result points into the window and
    // must not be used after the window is destroyed.
    if (!w) return nullptr;
    if (bar == SB_HORZ) return &w->hscroll;
    return &w->vscroll;
}

// Divides a bar into arrows and thumb. A vertical bar 16 by 100 has arrows of 16 and a thumb of
// 16; the thumb starts at 15 at the earliest and has 54 pixels to travel. With a range of 0 to 100
// and position 50 it is moved by 27 and lies from 42 to 58, in the middle.
ScrollGeometry ScrollBarLayout(const RECT& bar, bool vertical, const ScrollBarState& s) {
    ScrollGeometry g;
    g.bar = bar;
    int len = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    int thick = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    // On a bar too short for two square arrows, each takes half the length.
    int arrow = std::min(thick, len / 2);
    if (vertical) {
        g.arrow1 = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
        g.arrow2 = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    } else {
        g.arrow1 = RECT{bar.left, bar.top, bar.left + arrow, bar.bottom};
        g.arrow2 = RECT{bar.right - arrow, bar.top, bar.right, bar.bottom};
    }
    // The thumb is a square that overlaps the lines next to the arrows, as in Windows 3.1.
    int start = arrow - 1;
    int end = len - arrow + 1;
    int thumb = thick;
    // This is the distance the thumb can travel, not the length of the shaft. If nothing is left,
    // or the range is empty, the thumb stays an empty rectangle.
    g.track = end - start - thumb;
    g.thumb = RECT{0, 0, 0, 0};
    if (s.max > s.min && g.track > 0) {
        int range = s.max - s.min;
        int pos = std::clamp(s.pos, s.min, s.max) - s.min;
        g.thumbPos = static_cast<int>(static_cast<long>(pos) * g.track / range);
        int t = start + g.thumbPos;
        g.thumb = vertical ? RECT{bar.left, bar.top + t, bar.right, bar.top + t + thumb}
                           : RECT{bar.left + t, bar.top, bar.left + t + thumb, bar.bottom};
    }
    return g;
}

// Returns the scroll code for the part under the point, or -1 for none. The arrows are tested
// before the thumb, because the thumb may overlap their inner line. Without a thumb the shaft
// gives -1, so there is no paging. The codes are the same for horizontal bars.
int ScrollBarHit(const ScrollGeometry& g, bool vertical, POINT p) {
    if (!PointIn(g.bar, p)) return -1;
    if (PointIn(g.arrow1, p)) return SB_LINEUP;
    if (PointIn(g.arrow2, p)) return SB_LINEDOWN;
    if (gdi::RectEmpty(g.thumb)) return -1;
    if (PointIn(g.thumb, p)) return SB_THUMBTRACK;
    int at = vertical ? p.y : p.x;
    int thumbStart = vertical ? g.thumb.top : g.thumb.left;
    return at < thumbStart ? SB_PAGEUP : SB_PAGEDOWN;
}

// pressedPart is the scroll code of the arrow to draw pushed in, or -1 for none.
void DrawScrollBar(HDC hdc, const RECT& bar, bool vertical, const ScrollBarState& s, bool enabled,
                   int pressedPart) {
    if (gdi::RectEmpty(bar)) return;
    ScrollGeometry g = ScrollBarLayout(bar, vertical, s);
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    FillRect(hdc, &bar, SysColorBrush(COLOR_SCROLLBAR));
    HBRUSH frame = CreateSolidBrush(black);
    FrameRect(hdc, &bar, frame);
    auto arrowBox = [&](RECT r, int part, int dir, bool disabled) {
        FrameRect(hdc, &r, frame);
        RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        Draw3dBox(hdc, inner, pressedPart == part);
        COLORREF c = (!enabled || disabled) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
        // The arrow image shifts by one pixel with the pressed box.
        int d = pressedPart == part ? 1 : 0;
        DrawArrow(hdc, RectOffset(inner, d, d), dir, c);
    };
    bool noRange = s.max <= s.min;
    arrowBox(g.arrow1, SB_LINEUP, vertical ? 0 : 2,
             noRange || (s.disabledArrows & ESB_DISABLE_LTUP));
    arrowBox(g.arrow2, SB_LINEDOWN, vertical ? 1 : 3,
             noRange || (s.disabledArrows & ESB_DISABLE_RTDN));
    // A disabled bar shows no thumb, even if its range is valid.
    if (enabled && !gdi::RectEmpty(g.thumb)) {
        FrameRect(hdc, &g.thumb, frame);
        RECT inner{g.thumb.left + 1, g.thumb.top + 1, g.thumb.right - 1, g.thumb.bottom - 1};
        Draw3dBox(hdc, inner, false);
    }
    // The frame brush was created in this call and must be deleted here, or each drawing would
    // leak one.
    DeleteObject(frame);
}

static POINT DrawOrigin(Window* w, bool windowDC) {
    RECT r = windowDC ? WindowRectOnScreen(w) : ClientRectOnScreen(w);
    return POINT{r.left, r.top};
}

// Runs a message loop of its own from the button press until the release and reports to the owner
// by WM_VSCROLL or WM_HSCROLL. The start point is in screen coordinates, while bar is relative to
// the origin of the window or client area, as windowDC selects. Arrows and shaft repeat by timer;
// the thumb follows the mouse.
void TrackScrollBar(HWND owner, HWND control, HWND drawWindow, bool windowDC, const RECT& bar,
                    bool vertical, ScrollBarState* state, POINT start) {
    Window* dw = GetWindowPtr(drawWindow);
    if (!dw || !state || gdi::RectEmpty(bar)) return;
    UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    auto send = [&](int code, int pos) {
        // The position shares a 32-bit value with the control's handle, so only its low 16 bits
        // reach the owner.
        SendMessage(owner, msg, static_cast<WPARAM>(code),
                    MAKELPARAM(static_cast<WORD>(pos), HandleValue(control)));
    };
    auto local = [&](POINT screen) {
        Window* x = GetWindowPtr(drawWindow);
        POINT o = x ? DrawOrigin(x, windowDC) : POINT{0, 0};
        return POINT{screen.x - o.x, screen.y - o.y};
    };
    auto redraw = [&](const ScrollBarState& s, int pressed) {
        // The window is looked up each time, since the owner's handler may have destroyed it in
        // the meantime.
        Window* x = GetWindowPtr(drawWindow);
        if (!x) return;
        HDC hdc = GetDCEx(x, windowDC, nullptr);
        DrawScrollBar(hdc, bar, vertical, s, !(x->style & WS_DISABLED), pressed);
        ReleaseDC(drawWindow, hdc);
    };
    ScrollGeometry g = ScrollBarLayout(bar, vertical, *state);
    POINT p = local(start);
    int part = ScrollBarHit(g, vertical, p);
    if (part < 0) return;
    if (part == SB_LINEUP && (state->disabledArrows & ESB_DISABLE_LTUP)) return;
    if (part == SB_LINEDOWN && (state->disabledArrows & ESB_DISABLE_RTDN)) return;

    // With the capture set, mouse messages keep coming when the cursor leaves the window, so the
    // release is not missed.
    SetCapture(drawWindow);
    tq::NotifyModalLoopStart(owner, tq::ModalKind::ScrollTrack);
    const UINT_PTR kRepeat = 0xFFFE;
    // The distance from the thumb's edge to the cursor is kept, so the thumb does not jump when it
    // is grabbed.
    int grab = vertical ? p.y - g.thumb.top : p.x - g.thumb.left;
    int trackPos = state->pos;
    if (part == SB_THUMBTRACK) {
        redraw(*state, -1);
    } else {
        if (part == SB_LINEUP || part == SB_LINEDOWN) redraw(*state, part);
        send(part, 0);
        // The first repeat comes after 400 ms and the later ones every 100 ms, so a short click
        // scrolls once.
        SetSystemTimer(drawWindow, kRepeat, 400);
    }
    for (;;) {
        MSG m;
        if (!GetMessage(&m, nullptr, WM_SYSTIMER, WM_MOUSELAST)) {
            // WM_QUIT is posted again so that the outer message loop also sees it and ends.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (!IsWindow(drawWindow)) break;
        if (m.message == WM_SYSTIMER && m.hwnd == drawWindow && m.wParam == kRepeat) {
            SetSystemTimer(drawWindow, kRepeat, 100);
            // The owner may have moved the thumb, so the layout is computed afresh. Repeating
            // pauses while the cursor is off the part, and paging stops once the thumb has reached
            // the cursor.
            ScrollGeometry now = ScrollBarLayout(bar, vertical, *state);
            if (ScrollBarHit(now, vertical, local(UserModuleState().cursorPos)) == part)
                send(part, 0);
            continue;
        }
        if (m.message < WM_MOUSEFIRST) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            continue;
        }
        POINT q = local(m.pt);
        if (part == SB_THUMBTRACK && m.message == WM_MOUSEMOVE && g.track > 0) {
            // Turns the cursor into thumb travel by taking off the grab offset and the start of
            // the shaft. On the 16 by 100 bar, y = 47 with a grab of 5 gives 47 - 5 - 15 = 27.
            int at = (vertical ? q.y - bar.top : q.x - bar.left) - grab -
                     ((vertical ? g.arrow1.bottom - bar.top : g.arrow1.right - bar.left) - 1);
            at = std::clamp(at, 0, g.track);
            int range = state->max - state->min;
            // Adding half the track rounds to the nearest position: (27 * 100 + 27) / 54 gives 50.
            int pos = state->min +
                      static_cast<int>((static_cast<long>(at) * range + g.track / 2) / g.track);
            if (pos != trackPos) {
                trackPos = pos;
                send(SB_THUMBTRACK, pos);
                // The thumb is drawn from a copy; the stored position changes only if the owner
                // sets it.
                ScrollBarState shown = *state;
                shown.pos = pos;
                redraw(shown, -1);
            }
        }
        if (m.message == WM_LBUTTONUP) break;
    }
    KillSystemTimer(drawWindow, kRepeat);
    // The final position is sent after the drag, then SB_ENDSCROLL for every kind of part.
    if (part == SB_THUMBTRACK) send(SB_THUMBPOSITION, trackPos);
    send(SB_ENDSCROLL, 0);
    ReleaseCapture();
    tq::NotifyModalLoopEnd(owner, tq::ModalKind::ScrollTrack);
    // Draws from the stored state, so the thumb goes back if the owner did not take over the new
    // position.
    redraw(*state, -1);
}

// A control is invalidated as a window of its own, while a window's bar is part of its frame,
// which is only marked for redrawing.
static void RedrawBar(Window* w, int bar) {
    if (bar == SB_CTL) {
        InvalidateRect(w->hwnd, nullptr, FALSE);
        return;
    }
    w->ncDirty = true;
}

} // namespace tq::user

using namespace tq::user;

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    Window* w = GetWindowPtr(hwnd);
    ScrollBarState* s = ScrollStateOf(w, bar);
    if (!s) return 0;
    int old = s->pos;
    // The position is held within the range, and an empty range forces it to the minimum.
    s->pos = s->max > s->min ? std::clamp(pos, s->min, s->max) : s->min;
    if (redraw && s->pos != old) RedrawBar(w, bar);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollBarState* s = ScrollStateOf(GetWindowPtr(hwnd), bar);
    return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    Window* w = GetWindowPtr(hwnd);
    ScrollBarState* s = ScrollStateOf(w, bar);
    // Each call sets one bar, so SB_BOTH is refused.
    if (!s || bar == SB_BOTH) return;
    if (maxPos < minPos) std::swap(minPos, maxPos);
    s->min = minPos;
    s->max = maxPos;
    // The position must stay inside the new range: 80 becomes 50 when the range shrinks to 0 to
    // 50.
    s->pos = std::clamp(s->pos, minPos, maxPos);
    if (bar == SB_CTL) {
        if (redraw) RedrawBar(w, bar);
        return;
    }
    // A range of 0 hides a window's scroll bar and a range shows it; the client area changes
    // (and WM_SIZE arrives) at once.
    DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    bool show = maxPos != minPos;
    // Showing or hiding the bar changes the client area, so the frame is recalculated even when
    // redraw is false.
    if (show != ((w->style & bit) != 0)) {
        if (show)
            w->style |= bit;
        else
            w->style &= ~bit;
        RecalcFrame(w);
    } else if (redraw) {
        RedrawBar(w, bar);
    }
}

// A window bar that is not shown reports 0 to 0, although its state may still hold a range.
void GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
    Window* w = GetWindowPtr(hwnd);
    ScrollBarState* s = ScrollStateOf(w, bar);
    int lo = 0, hi = 0;
    if (s && (bar == SB_CTL || (w->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))) {
        lo = s->min;
        hi = s->max;
    }
    if (minPos) *minPos = lo;
    if (maxPos) *maxPos = hi;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    DWORD bits = bar == SB_VERT   ? WS_VSCROLL
                 : bar == SB_HORZ ? WS_HSCROLL
                                  : (WS_VSCROLL | WS_HSCROLL);
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // Nothing changes if the bars are already as wanted, which avoids a needless frame
    // calculation.
    if (style == w->style) return;
    // A bar shown without a range gets the default one.
    if (show && (bits & WS_VSCROLL) && !(w->style & WS_VSCROLL) && w->vscroll.max == w->vscroll.min)
        w->vscroll.max = w->vscroll.min + 100;
    if (show && (bits & WS_HSCROLL) && !(w->style & WS_HSCROLL) && w->hscroll.max == w->hscroll.min)
        w->hscroll.max = w->hscroll.min + 100;
    // The style has to be set before RecalcFrame, whose messages let the client area be computed
    // from it.
    w->style = style;
    RecalcFrame(w);
}

// Stores which arrows are off; DrawScrollBar greys them and TrackScrollBar ignores clicks on them.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    Window* w = GetWindowPtr(hwnd);
    if (!w) return FALSE;
    if (bar == SB_BOTH) {
        w->vscroll.disabledArrows = w->hscroll.disabledArrows = arrows;
        // One call is enough for both bars, because it marks the whole frame.
        RedrawBar(w, SB_VERT);
        return TRUE;
    }
    ScrollBarState* s = ScrollStateOf(w, static_cast<int>(bar));
    s->disabledArrows = arrows;
    RedrawBar(w, static_cast<int>(bar));
    return TRUE;
}
