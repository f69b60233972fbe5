// The non-client area in the Windows 3.1 look: frames, caption, system-menu box, minimise and
// maximise boxes, the menu bar's place, scroll bars, icons; layout and hit testing.
#include "user/wm.h"

#include "gdi/screen.h"

#include <algorithm>

namespace tq::user {

bool HasThickFrame(DWORD style) {
    return (style & WS_THICKFRAME) != 0;
}
// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain test for
// nonzero would give every bordered window a caption.
bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// The second test is for WS_DLGFRAME without WS_BORDER. With both bits set the style means a
// caption instead.
static bool HasDlgFrame(const Window* w) {
    return (w->exStyle & WS_EX_DLGMODALFRAME) || (w->style & WS_CAPTION) == WS_DLGFRAME;
}

// The one source of border, caption, menu and scroll bar sizes. The client rectangle, the part
// rectangles, the hit test and the painting all rest on it, so they stay in agreement. The width
// matters only to the menu bar, whose height may depend on it. A minimised window gets the default
// metrics, as it has none of these parts.
FrameMetrics FrameOf(const Window* w, int width) {
    FrameMetrics f;
    if (w->Minimized()) return f;
    // The order decides when styles are combined: a sizable window with a caption also has the
    // WS_BORDER bit, but takes the thick frame's size.
    if (HasThickFrame(w->style)) {
        f.frameX = GetSystemMetrics(SM_CXFRAME);
        f.frameY = GetSystemMetrics(SM_CYFRAME);
    } else if (HasDlgFrame(w)) {
        f.frameX = GetSystemMetrics(SM_CXDLGFRAME);
        f.frameY = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (w->style & WS_BORDER) {
        f.frameX = GetSystemMetrics(SM_CXBORDER);
        f.frameY = GetSystemMetrics(SM_CYBORDER);
    }
    // SM_CYCAPTION counts the caption's top border, which is the frame's inner line.
    if (HasCaption(w->style))
        f.caption = GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    // A child window never gets a menu bar, whatever its menu field holds.
    if (!w->IsChild() && w->menu) {
        int inner = width - 2 * f.frameX;
        f.menu = Menus().barHeight ? Menus().barHeight(w->hwnd, w->menu, inner)
                                   : GetSystemMetrics(SM_CYMENU) + 1;
    }
    // A scroll bar's outer line lies on the window's border when there is one.
    int overlap = f.frameX > 0 ? 1 : 0;
    // If SM_CXVSCROLL is 17, a window with a border gives up 16 columns. ScrollBarRect still
    // returns all 17, and the last one falls on the frame's inner line.
    if (w->style & WS_VSCROLL) f.vscroll = GetSystemMetrics(SM_CXVSCROLL) - overlap;
    if (w->style & WS_HSCROLL) f.hscroll = GetSystemMetrics(SM_CYHSCROLL) - overlap;
    return f;
}

// Works in whatever coordinates r is given in, taking the frame parts off each side. Scroll bars
// lie outside the client area, on its right and bottom.
RECT ClientFromWindow(const Window* w, const RECT& r) {
    FrameMetrics f = FrameOf(w, r.right - r.left);
    RECT c{r.left + f.frameX, r.top + f.frameY + f.caption + f.menu, r.right - f.frameX - f.vscroll,
           r.bottom - f.frameY - f.hscroll};
    // A window too small for its own parts gets an empty client rectangle rather than an inverted
    // one. At height 10, with a frame of 4 and a caption of 19, top is 23 and bottom 6, so bottom
    // is raised to 23.
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

static int Width(const Window* w) {
    return w->window.right - w->window.left;
}
static int Height(const Window* w) {
    return w->window.bottom - w->window.top;
}
// One row less than the caption height in FrameOf. If SM_CYCAPTION is 20 and the border 1, the
// caption takes 19 rows and the band 18; the row left over is the dark line that DrawCaption puts
// under it.
static int Band() {
    return GetSystemMetrics(SM_CYCAPTION) - 2;
} // the coloured caption band

// In window coordinates, like the box rectangles derived from it. It is empty without a caption,
// and the boxes then come out empty too, so callers test for that instead of looking at styles.
RECT CaptionRect(const Window* w) {
    FrameMetrics f = FrameOf(w, Width(w));
    if (!f.caption) return RECT{0, 0, 0, 0};
    return RECT{f.frameX, f.frameY, Width(w) - f.frameX, f.frameY + Band()};
}

RECT SysMenuBoxRect(const Window* w) {
    RECT c = CaptionRect(w);
    if (gdi::RectEmpty(c) || !(w->style & WS_SYSMENU)) return RECT{0, 0, 0, 0};
    return RECT{c.left, c.top, c.left + GetSystemMetrics(SM_CXSIZE), c.bottom};
}

RECT MaxBoxRect(const Window* w) {
    RECT c = CaptionRect(w);
    if (gdi::RectEmpty(c) || !(w->style & WS_MAXIMIZEBOX)) return RECT{0, 0, 0, 0};
    return RECT{c.right - GetSystemMetrics(SM_CXSIZE), c.top, c.right, c.bottom};
}

RECT MinBoxRect(const Window* w) {
    RECT c = CaptionRect(w);
    if (gdi::RectEmpty(c) || !(w->style & WS_MINIMIZEBOX)) return RECT{0, 0, 0, 0};
    // The minimise box moves left to make room for the maximise box. With the caption ending at
    // 200 and SM_CXSIZE 18 it covers 164 to 182, or 182 to 200 when it is alone.
    int right = (w->style & WS_MAXIMIZEBOX) ? c.right - GetSystemMetrics(SM_CXSIZE) : c.right;
    return RECT{right - GetSystemMetrics(SM_CXSIZE), c.top, right, c.bottom};
}

RECT MenuBarRect(const Window* w) {
    FrameMetrics f = FrameOf(w, Width(w));
    if (!f.menu) return RECT{0, 0, 0, 0};
    int top = f.frameY + f.caption;
    return RECT{f.frameX, top, Width(w) - f.frameX, top + f.menu};
}

// The client rectangle in window coordinates.
static RECT ClientInWindow(const Window* w) {
    return RectOffset(w->client, -w->window.left, -w->window.top);
}

// Placed from the stored client rectangle, in window coordinates; empty if the window lacks that
// bar. Each bar starts a pixel early on the frame line when there is a border. At the far end it
// runs one pixel into the corner if the other bar is present.
RECT ScrollBarRect(const Window* w, int bar) {
    FrameMetrics f = FrameOf(w, Width(w));
    RECT c = ClientInWindow(w);
    int overlap = f.frameX > 0 ? 1 : 0;
    if (bar == SB_VERT && f.vscroll)
        return RECT{c.right, c.top - overlap, c.right + GetSystemMetrics(SM_CXVSCROLL),
                    c.bottom + (f.hscroll ? 1 : overlap)};
    if (bar == SB_HORZ && f.hscroll)
        return RECT{c.left - overlap, c.bottom, c.right + (f.vscroll ? 1 : overlap),
                    c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return RECT{0, 0, 0, 0};
}

// The corner between the two bars exists only when both do. The added pixels skip the bars' own
// outer lines.
static RECT SizeBoxRect(const Window* w) {
    if (!(w->style & WS_VSCROLL) || !(w->style & WS_HSCROLL)) return RECT{0, 0, 0, 0};
    RECT v = ScrollBarRect(w, SB_VERT), h = ScrollBarRect(w, SB_HORZ);
    return RECT{v.left + 1, h.top + 1, v.right, h.bottom};
}

// Takes a screen point and turns it into window coordinates for the part rectangles. The first
// match wins, so the order below matters.
LRESULT NonClientHitTest(Window* w, POINT pt) {
    RECT r = WindowRectOnScreen(w);
    if (!PointIn(r, pt)) return HTNOWHERE;
    // An icon answers as caption all over, which by the usual meaning of HTCAPTION lets it be
    // dragged from any point.
    if (w->Minimized()) return HTCAPTION;
    POINT p{pt.x - r.left, pt.y - r.top};
    if (PointIn(ClientInWindow(w), p)) return HTCLIENT;
    int W = Width(w), H = Height(w);
    FrameMetrics f = FrameOf(w, W);
    // A maximised window can't be sized by its edges, so its thick frame is treated like a thin
    // one and gives HTBORDER.
    if (HasThickFrame(w->style) && !w->Maximized()) {
        bool left = p.x < f.frameX, right = p.x >= W - f.frameX;
        bool top = p.y < f.frameY, bottom = p.y >= H - f.frameY;
        if (left || right || top || bottom) {
            // Corner zones reach further along the edge than the frame is thick. With a caption
            // metric of 20 and a frame of 4 the zone is 24 long: on the left edge a point 10 down
            // is HTTOPLEFT and one 40 down is HTLEFT. DrawFrame marks the same limits.
            int corner = GetSystemMetrics(SM_CYCAPTION) + f.frameY;
            bool nearTop = p.y < corner, nearBottom = p.y >= H - corner;
            bool nearLeft = p.x < corner, nearRight = p.x >= W - corner;
            if ((left && nearTop) || (top && nearLeft)) return HTTOPLEFT;
            if ((right && nearTop) || (top && nearRight)) return HTTOPRIGHT;
            if ((left && nearBottom) || (bottom && nearLeft)) return HTBOTTOMLEFT;
            if ((right && nearBottom) || (bottom && nearRight)) return HTBOTTOMRIGHT;
            if (left) return HTLEFT;
            if (right) return HTRIGHT;
            if (top) return HTTOP;
            return HTBOTTOM;
        }
    } else if (p.x < f.frameX || p.x >= W - f.frameX || p.y < f.frameY || p.y >= H - f.frameY) {
        return HTBORDER;
    }
    // The boxes lie inside the caption rectangle, so they have to be tried before it.
    if (PointIn(SysMenuBoxRect(w), p)) return HTSYSMENU;
    if (PointIn(MinBoxRect(w), p)) return HTMINBUTTON;
    if (PointIn(MaxBoxRect(w), p)) return HTMAXBUTTON;
    RECT cap = CaptionRect(w);
    // The extra row takes in the dark line below the band, which would otherwise belong to no
    // part.
    if (!gdi::RectEmpty(cap) && p.y >= cap.top && p.y < cap.bottom + 1) return HTCAPTION;
    if (PointIn(MenuBarRect(w), p)) return HTMENU;
    // The corner sizes the window only if the frame is a sizing one; elsewhere it is dead space.
    if (PointIn(SizeBoxRect(w), p)) return HasThickFrame(w->style) ? HTGROWBOX : HTNOWHERE;
    if (PointIn(ScrollBarRect(w, SB_VERT), p)) return HTVSCROLL;
    if (PointIn(ScrollBarRect(w, SB_HORZ), p)) return HTHSCROLL;
    return HTNOWHERE;
}

// ---- Drawing ----

void FillSolid(HDC hdc, const RECT& r, COLORREF color) {
    // Empty rectangles are dropped here, so HLine and VLine may be called with ranges that have
    // shrunk to nothing.
    if (gdi::RectEmpty(r)) return;
    HBRUSH b = CreateSolidBrush(color);
    FillRect(hdc, &r, b);
    DeleteObject(b);
}

static void Frame(HDC hdc, const RECT& r, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    FrameRect(hdc, &r, b);
    DeleteObject(b);
}

// The end is exclusive, as with rectangles: x1 3 and x2 6 colour columns 3, 4 and 5. VLine treats
// y2 the same way.
static void HLine(HDC hdc, int x1, int x2, int y, COLORREF c) {
    FillSolid(hdc, RECT{x1, y, x2, y + 1}, c);
}
static void VLine(HDC hdc, int x, int y1, int y2, COLORREF c) {
    FillSolid(hdc, RECT{x, y1, x + 1, y2}, c);
}

// A raised (or pressed) button face, as the caption boxes and scroll arrows are drawn.
void Draw3dBox(HDC hdc, const RECT& r, bool pressed) {
    FillSolid(hdc, r, GetSysColor(COLOR_BTNFACE));
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
    // A pressed face has shadow on the top and left edges only, with no highlight.
    if (pressed) {
        HLine(hdc, r.left, r.right, r.top, sh);
        VLine(hdc, r.left, r.top, r.bottom, sh);
        return;
    }
    // The highlight stops one pixel short, so the top right and bottom left corners belong to the
    // shadow.
    HLine(hdc, r.left, r.right - 1, r.top, hi);
    VLine(hdc, r.left, r.top, r.bottom - 1, hi);
    HLine(hdc, r.left, r.right, r.bottom - 1, sh);
    VLine(hdc, r.right - 1, r.top, r.bottom, sh);
    // The second shadow line, one pixel further in, is left out on small faces, where it would eat
    // up too much of the surface.
    if (r.right - r.left > 8 && r.bottom - r.top > 8) {
        HLine(hdc, r.left + 1, r.right - 1, r.bottom - 2, sh);
        VLine(hdc, r.right - 2, r.top + 1, r.bottom - 1, sh);
    }
}

// A solid triangle pointing up (dir 0), down (1), left (2) or right (3), centred in r.
void DrawArrow(HDC hdc, const RECT& r, int dir, COLORREF color) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // The triangle is made of size lines, line i being 2i + 1 pixels long. In a box of 18 by 18
    // size is 4, which gives lines of 1, 3, 5 and 7. At least two lines are drawn, however small
    // the box.
    int size = std::max(2, std::min(r.right - r.left, r.bottom - r.top) / 4);
    for (int i = 0; i < size; ++i) {
        switch (dir) {
        case 0:
            HLine(hdc, cx - i, cx + i + 1, cy - size / 2 + i, color);
            break;
        // For down and right the tip is at the far side and the lines grow back towards the
        // centre.
        case 1:
            HLine(hdc, cx - i, cx + i + 1, cy + size / 2 - i, color);
            break;
        case 2:
            VLine(hdc, cx - size / 2 + i, cy - i, cy + i + 1, color);
            break;
        default:
            VLine(hdc, cx + size / 2 - i, cy - i, cy + i + 1, color);
            break;
        }
    }
}

// The text rectangle starts as the whole band and is cut back as each box is drawn, so the title
// is centred in what remains.
static void DrawCaption(Window* w, HDC hdc, bool active) {
    RECT cap = CaptionRect(w);
    if (gdi::RectEmpty(cap)) return;
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    FillSolid(hdc, cap, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    HLine(hdc, cap.left, cap.right, cap.bottom, black);
    RECT text = cap;
    RECT sys = SysMenuBoxRect(w);
    if (!gdi::RectEmpty(sys)) {
        FillSolid(hdc, sys, GetSysColor(COLOR_BTNFACE));
        // The system-menu box: a bar with a shadow, like a space bar.
        int y = (sys.top + sys.bottom) / 2 - 1;
        RECT bar{sys.left + 3, y - 1, sys.right - 4, y + 2};
        // The shadow goes first, shifted one pixel right and down; the white bar then covers all
        // but its lower and right edge.
        FillSolid(hdc, RectOffset(bar, 1, 1), GetSysColor(COLOR_BTNSHADOW));
        FillSolid(hdc, bar, RGB(255, 255, 255));
        Frame(hdc, bar, black);
        VLine(hdc, sys.right, sys.top, sys.bottom, black);
        text.left = sys.right + 1;
    }
    RECT maxBox = MaxBoxRect(w), minBox = MinBoxRect(w);
    if (!gdi::RectEmpty(maxBox)) {
        Draw3dBox(hdc, maxBox, false);
        if (w->Maximized()) {
            // For a maximised window the box shows an up and a down arrow, each centred in a
            // little more than half of it.
            RECT upper{maxBox.left, maxBox.top, maxBox.right, (maxBox.top + maxBox.bottom) / 2 + 2};
            RECT lower{maxBox.left, (maxBox.top + maxBox.bottom) / 2 - 2, maxBox.right,
                       maxBox.bottom};
            DrawArrow(hdc, upper, 0, RGB(0, 0, 0));
            DrawArrow(hdc, lower, 1, RGB(0, 0, 0));
        } else {
            DrawArrow(hdc, maxBox, 0, RGB(0, 0, 0));
        }
        VLine(hdc, maxBox.left - 1, maxBox.top, maxBox.bottom, black);
        text.right = maxBox.left - 1;
    }
    // Must follow the maximise box: with both present the minimise box is further left, and its
    // edge is the one the title has to stop at.
    if (!gdi::RectEmpty(minBox)) {
        Draw3dBox(hdc, minBox, false);
        DrawArrow(hdc, minBox, 1, RGB(0, 0, 0));
        VLine(hdc, minBox.left - 1, minBox.top, minBox.bottom, black);
        text.right = minBox.left - 1;
    }
    if (!w->text.empty() && text.right > text.left) {
        // Saving the DC lets one RestoreDC undo the clip, font, colour and background mode, so the
        // menu bar and scroll bars are drawn without them.
        int saved = SaveDC(hdc);
        IntersectClipRect(hdc, text.left, text.top, text.right, text.bottom);
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        SIZE size{};
        GetTextExtentPoint(hdc, w->text.c_str(), static_cast<int>(w->text.size()), &size);
        // A title wider than its room would get a negative offset; holding it at 0 keeps the
        // beginning readable and lets the clip cut off the end.
        int x = text.left + std::max(0, (text.right - text.left - size.cx) / 2);
        int y = text.top + (text.bottom - text.top - size.cy) / 2;
        TextOut(hdc, x, y, w->text.c_str(), static_cast<int>(w->text.size()));
        RestoreDC(hdc, saved);
    }
}

static void DrawFrame(Window* w, HDC hdc, bool active) {
    int W = Width(w), H = Height(w);
    FrameMetrics f = FrameOf(w, W);
    if (!f.frameX) return;
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    RECT all{0, 0, W, H};
    Frame(hdc, all, black);
    // A border one pixel thick is finished after the outer line.
    if (f.frameX < 2) return;
    COLORREF band = HasThickFrame(w->style)
                        ? GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                        : GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    RECT inner{1, 1, W - 1, H - 1};
    // The frame is a set of rings, each one pixel inside the last. At thickness 4 there is a dark
    // outer ring, two in the band colour and a dark inner one, so the loop runs twice.
    for (int i = 1; i < f.frameX - 1; ++i) {
        Frame(hdc, inner, band);
        inner = RECT{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
    }
    Frame(hdc, inner, black);
    if (HasThickFrame(w->style)) {
        // Marks across the frame where the corner sizing zones begin.
        int c = GetSystemMetrics(SM_CYCAPTION) + f.frameY - 1;
        VLine(hdc, c, 0, f.frameY, black);
        VLine(hdc, W - 1 - c, 0, f.frameY, black);
        VLine(hdc, c, H - f.frameY, H, black);
        VLine(hdc, W - 1 - c, H - f.frameY, H, black);
        HLine(hdc, 0, f.frameX, c, black);
        HLine(hdc, W - f.frameX, W, c, black);
        HLine(hdc, 0, f.frameX, H - 1 - c, black);
        HLine(hdc, W - f.frameX, W, H - 1 - c, black);
    }
}

// In screen coordinates, one icon spacing wide and centred under the icon. With a spacing of 75
// and an icon 32 wide it starts 21 pixels left of the icon.
RECT IconTitleRect(const Window* w) {
    RECT ir = WindowRectOnScreen(w);
    int spacing = GetSystemMetrics(SM_CXICONSPACING);
    int left = ir.left - (spacing - (ir.right - ir.left)) / 2;
    return RECT{left, ir.bottom + 2, left + spacing, ir.bottom + 2 + 36};
}

void PaintIcon(Window* w) {
    HDC hdc = GetDCEx(w, true, nullptr);
    if (!hdc) return;
    RECT r{0, 0, Width(w), Height(w)};
    if (w->cls->wc.hIcon) {
        // The background colour goes down first, because an icon may have transparent pixels that
        // show what is below it.
        FillRect(hdc, &r, SysColorBrush(COLOR_BACKGROUND));
        DrawIcon(hdc, 0, 0, w->cls->wc.hIcon);
    } else {
        // No class icon: a small window picture.
        FillSolid(hdc, r, GetSysColor(COLOR_WINDOW));
        Frame(hdc, r, RGB(0, 0, 0));
        FillSolid(hdc, RECT{1, 1, r.right - 1, 8}, GetSysColor(COLOR_ACTIVECAPTION));
        HLine(hdc, 1, r.right - 1, 8, RGB(0, 0, 0));
    }
    ReleaseDC(w->hwnd, hdc);
    // The title lies outside the icon's own window, on the desktop. Marking the place dirty makes
    // PaintDesktop draw it at the next ComposeScreen.
    UserModuleState().desktopDirty.Union(IconTitleRect(w));
}

void PaintNonClient(Window* w) {
    if (!IsReallyVisible(w)) return;
    if (w->Minimized()) {
        PaintIcon(w);
        return;
    }
    // The drawing region is the visible part of the window without its client area, so frame
    // painting can't touch the contents. If nothing is left, no DC is made.
    Region nc = VisibleRegion(w, false, false);
    nc.Subtract(ClientRectOnScreen(w));
    if (nc.Empty()) return;
    HDC hdc = GetDCEx(w, true, &nc);
    if (!hdc) return;
    bool active = w->captionActive;
    // The frame comes before the scroll bars, since their outer lines lie on its inner line and
    // have to end up on top.
    DrawFrame(w, hdc, active);
    DrawCaption(w, hdc, active);
    RECT menu = MenuBarRect(w);
    if (!gdi::RectEmpty(menu)) {
        // Without a menu drawing hook the bar is a blank strip, with the dark dividing line on its
        // last row.
        if (Menus().drawBar) {
            Menus().drawBar(w->hwnd, w->menu, hdc, menu);
        } else {
            FillSolid(hdc, RECT{menu.left, menu.top, menu.right, menu.bottom - 1},
                      GetSysColor(COLOR_MENU));
            HLine(hdc, menu.left, menu.right, menu.bottom - 1, GetSysColor(COLOR_WINDOWFRAME));
        }
    }
    bool enabled = !(w->style & WS_DISABLED);
    if (w->style & WS_VSCROLL)
        DrawScrollBar(hdc, ScrollBarRect(w, SB_VERT), true, w->vscroll, enabled, -1);
    if (w->style & WS_HSCROLL)
        DrawScrollBar(hdc, ScrollBarRect(w, SB_HORZ), false, w->hscroll, enabled, -1);
    RECT box = SizeBoxRect(w);
    if (!gdi::RectEmpty(box)) FillSolid(hdc, box, GetSysColor(COLOR_BTNFACE));
    ReleaseDC(w->hwnd, hdc);
}

// Inverts the pixels straight on the screen, so a second call with the same rectangle and
// thickness restores them, provided nothing was painted there in between.
void DrawTrackFrame(const RECT& r, int thickness) {
    HDC hdc = GetDC(nullptr);
    if (!hdc) return;
    int t = std::max(1, thickness);
    int W = r.right - r.left, H = r.bottom - r.top;
    PatBlt(hdc, r.left, r.top, W, t, DSTINVERT);
    PatBlt(hdc, r.left, r.bottom - t, W, t, DSTINVERT);
    // The side strips leave out the rows already covered by the top and bottom ones; a corner
    // inverted twice would vanish.
    PatBlt(hdc, r.left, r.top + t, t, H - 2 * t, DSTINVERT);
    PatBlt(hdc, r.right - t, r.top + t, t, H - 2 * t, DSTINVERT);
    ReleaseDC(nullptr, hdc);
}

} // namespace tq::user
