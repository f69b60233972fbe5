// Menus: menu handles and items, LoadMenu from compiled templates, the menu bar's layout and
// drawing in the non-client area, and the menu loop.
#include "user/dialog_internal.h"

#include "internal/handle_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tq::controls {
namespace {

// An item is either a command or a popup: MakeItem fills id or popup and leaves the other at its
// default. DestroyMenu on the holding menu also destroys the popup, so a popup belongs to the menu
// it is attached to.
struct MenuItem {
    UINT flags = 0; // MF_ values (state and type)
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
};

struct Menu {
    bool isPopup = false;
    std::vector<MenuItem> items;
};

// The table is a function-local static, so it is built on first use and does not depend on the
// order in which globals are initialised.
tq::HandleTable<Menu, 14>& Menus() {
    static tq::HandleTable<Menu, 14> table;
    return table;
}

// Turns a handle into its Menu, with nullptr for a null handle. Code that sends messages looks
// handles up again afterwards, because the owner can destroy or change a menu while it handles
// one.
Menu* MenuOf(HMENU h) {
    return h ? Menus().Get(HandleValue(h)) : nullptr;
}

HMENU NewMenu(bool popup) {
    auto m = std::make_unique<Menu>();
    m->isPopup = popup;
    return HandleFromValue<HMENU>(Menus().Add(std::move(m)));
}

// The item a (position or command) names; by command the search goes into popups too.
bool Locate(HMENU h, UINT pos, UINT flags, Menu*& menu, size_t& index, int depth = 0) {
    // The depth limit stops the recursion when a menu contains itself, directly or through its
    // popups. menu and index are written only on success, so callers may preset them.
    Menu* m = MenuOf(h);
    if (!m || depth > 16) return false;
    // A position counts in this menu alone and can name any item, separators and popups included.
    // Without MF_BYPOSITION the value is a command id.
    if (flags & MF_BYPOSITION) {
        if (pos >= m->items.size()) return false;
        menu = m;
        index = pos;
        return true;
    }
    // The search is depth first in item order, so the first match wins when an id occurs twice.
    // Popup items and separators never match by id and have to be reached by position.
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (!it.popup && !(it.flags & MF_SEPARATOR) && it.id == pos) {
            menu = m;
            index = i;
            return true;
        }
        if (it.popup && Locate(it.popup, pos, flags, menu, index, depth + 1)) return true;
    }
    return false;
}

MenuItem MakeItem(UINT flags, UINT_PTR id, LPCSTR text) {
    MenuItem it;
    // Only type and state bits are kept. Bits that steer a call, such as MF_BYPOSITION, must not
    // end up in the stored flags, which GetMenuState hands back.
    it.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                        MF_MENUBREAK | MF_SEPARATOR | MF_HELP | MF_BITMAP | MF_OWNERDRAW);
    // The id argument has two meanings: with MF_POPUP it is a submenu handle, otherwise a command
    // of which the low 16 bits are kept, so 0x10005 becomes 5.
    if (flags & MF_POPUP)
        it.popup = reinterpret_cast<HMENU>(id);
    else
        it.id = static_cast<UINT>(static_cast<uint16_t>(id));
    // For separators, bitmaps and owner-drawn items the text argument need not point to a string,
    // so it is not read as one.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) it.text = text;
    if ((flags & MF_SEPARATOR) == 0 && !(flags & MF_POPUP) && !text &&
        !(flags & (MF_BITMAP | MF_OWNERDRAW)))
        it.flags |= MF_SEPARATOR; // a NULL string is a separator, as in Windows
    return it;
}

// Builds a menu from its template, submenus first, so that each popup handle exists before the
// item that carries it is appended. Beyond the depth limit the result is an empty menu, not a null
// handle.
HMENU BuildFrom(const tq::MenuItemTemplate* items, uint16_t count, bool popup, int depth) {
    HMENU h = NewMenu(popup);
    if (depth > 16) return h;
    for (uint16_t i = 0; i < count; ++i) {
        const auto& t = items[i];
        if (t.flags & MF_POPUP) {
            // A popup entry without an item array is built as an empty popup, whatever its count
            // says.
            HMENU sub = BuildFrom(t.items, t.items ? t.count : 0, true, depth + 1);
            // The flags still contain MF_POPUP here, which makes MakeItem take the id argument as
            // the submenu handle.
            AppendMenu(h, t.flags, reinterpret_cast<UINT_PTR>(sub), t.text);
        } else if (t.flags & MF_SEPARATOR) {
            AppendMenu(h, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenu(h, t.flags, t.id, t.text);
        }
    }
    return h;
}

// ---- The menu bar ----
struct BarItem {
    RECT r;
};

HFONT MenuFont() {
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// "&Open\tCtrl+O" gives "&Open"; text without a tab comes back whole. The ampersand stays, since
// DrawText needs it for the underline.
std::string Visible(const std::string& text) {
    // The part before a tab; the rest is the accelerator text.
    size_t tab = text.find('\t');
    return tab == std::string::npos ? text : text.substr(0, tab);
}

// Returns one rectangle per item, in item order and relative to the bar's top left corner. Drawing
// and hit testing both call this with the same width, which keeps them in step. A handle that
// names no menu gives an empty list.
std::vector<RECT> BarLayout(HMENU menu, int width) {
    std::vector<RECT> out;
    Menu* m = MenuOf(menu);
    if (!m) return out;
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, MenuFont());
    int h = GetSystemMetrics(SM_CYMENU);
    int x = 0, y = 0;
    for (const auto& it : m->items) {
        std::string t = Visible(it.text);
        RECT calc{0, 0, 0, 0};
        // DT_CALCRECT measures without drawing; the 16 added below is the padding around the text.
        DrawText(hdc, t.c_str(), static_cast<int>(t.size()), &calc, DT_SINGLELINE | DT_CALCRECT);
        int w = (calc.right - calc.left) + 16;
        // The x > 0 test keeps the first item of a row in place even if it is wider than the bar,
        // so no row is left empty. In a bar 200 wide, items of 100, 90 and 80 give two on the
        // first row (up to 190) and the third on the next, as 190 + 80 exceeds 200.
        if (x > 0 && (x + w > width || (it.flags & (MF_MENUBARBREAK | MF_MENUBREAK)))) {
            x = 0;
            y += h;
        }
        out.push_back(RECT{x, y, x + w, y + h});
        x += w;
    }
    // An MF_HELP item and those after it on its row sit at the right end of the bar.
    for (size_t i = 0; i < m->items.size() && i < out.size(); ++i) {
        // The first MF_HELP item decides and the loop then stops. With a width of 400, a help item
        // at 100 to 160 that ends its row is shifted by 240, to 340 to 400; items after it on the
        // row move by the same amount.
        if (!(m->items[i].flags & MF_HELP)) continue;
        size_t last = i;
        while (last + 1 < out.size() && out[last + 1].top == out[i].top)
            ++last;
        int shift = width - out[last].right;
        if (shift > 0)
            for (size_t k = i; k <= last; ++k)
                OffsetRect(&out[k], shift, 0);
        break;
    }
    // The old font goes back before the DC is released, so the DC is not returned with the menu
    // font selected.
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return out;
}

// The row count comes from the lowest rectangle: with a row height of 20, a bottom of 40 means 2
// rows and a height of 41. The extra pixel is the black line DrawBar paints under the bar. An
// empty or missing menu still counts as one row.
int BarHeight(HWND, HMENU menu, int width) {
    auto rects = BarLayout(menu, width);
    int rows = 1;
    for (const auto& r : rects)
        rows =
            std::max(rows, static_cast<int>(r.bottom / std::max(1, GetSystemMetrics(SM_CYMENU))));
    return rows * GetSystemMetrics(SM_CYMENU) + 1;
}

// Highlight state shared by the loop and the painter: MenuTracker::Select sets both variables,
// DrawBar reads them, and Run resets them at the end. The index is -1 when nothing is highlighted.
int hilitedBarItem = -1;
HWND hilitedBarWindow = nullptr;

// Paints background and bottom line first, so a window whose menu handle is no longer valid still
// gets an empty bar. The layout is computed anew from the bar's width on each call.
void DrawBar(HWND hwnd, HMENU menu, HDC hdc, const RECT& bar) {
    Menu* m = MenuOf(menu);
    user::FillSolid(hdc, bar, GetSysColor(COLOR_MENU));
    user::FillSolid(hdc, RECT{bar.left, bar.bottom - 1, bar.right, bar.bottom}, RGB(0, 0, 0));
    if (!m) return;
    auto rects = BarLayout(menu, bar.right - bar.left);
    HGDIOBJ old = SelectObject(hdc, MenuFont());
    SetBkMode(hdc, TRANSPARENT);
    for (size_t i = 0; i < m->items.size() && i < rects.size(); ++i) {
        RECT r = user::RectOffset(rects[i], bar.left, bar.top);
        // The window is compared as well as the index, since several windows can have a bar while
        // the highlight belongs to one of them.
        bool hi = hwnd == hilitedBarWindow && static_cast<int>(i) == hilitedBarItem;
        if (hi) user::FillSolid(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        const MenuItem& it = m->items[i];
        // Gray wins over the highlight: a grayed item under the highlight keeps its gray text on
        // the highlight background.
        SetTextColor(hdc, (it.flags & MF_GRAYED)
                              ? GrayText()
                              : GetSysColor(hi ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        std::string t = Visible(it.text);
        DrawText(hdc, t.c_str(), static_cast<int>(t.size()), &r,
                 DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    SelectObject(hdc, old);
}

// ---- Popups ----
// A popup's items in columns: MF_MENUBREAK and MF_MENUBARBREAK start a new column, the latter
// with a dividing line.
struct PopupLayout {
    // Parallel to the menu's items: entry i is the rectangle of item i, separators included.
    std::vector<RECT> items;   // client coordinates
    std::vector<int> dividers; // x of each dividing line
    SIZE size{0, 0};
    int accelX = 0;
};

// What a popup window needs to paint itself and answer hit tests. The layout is the one measured
// when the popup was shown, so it can differ in length from the menu if items are added or removed
// while it is open.
struct PopupView {
    HMENU menu = nullptr;
    int hilite = -1;
    PopupLayout layout;
};

// Keyed by popup window: ShowPopup makes the entry and MenuPopupProc drops it on WM_NCDESTROY.
StateMap<PopupView>& Popups() {
    static StateMap<PopupView> map;
    return map;
}

int SeparatorHeight() {
    return GetSystemMetrics(SM_CYMENU) / 2;
}
int CheckWidth() {
    return LOWORD(GetMenuCheckMarkDimensions()) + 4;
}

// Works in two passes: the first splits the items into columns and finds the widest text of each,
// the second places the rectangles. Widths must be known first because all items of a column share
// one width. The one-pixel margin on all sides leaves room for the frame PaintPopup draws.
PopupLayout LayoutPopup(HMENU menu) {
    PopupLayout out;
    Menu* m = MenuOf(menu);
    if (!m) return out;
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, MenuFont());
    int rowH = GetSystemMetrics(SM_CYMENU);
    struct Col {
        size_t first, last;
        int textW = 0, accelW = 0;
        bool bar = false;
    };
    std::vector<Col> cols;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        // The first item opens a column with or without a break flag, so cols.back() below is
        // always valid.
        if (cols.empty() || (i > 0 && (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)))) {
            cols.push_back(Col{i, i});
            cols.back().bar = (it.flags & MF_MENUBARBREAK) != 0;
        }
        Col& c = cols.back();
        c.last = i;
        size_t tab = it.text.find('\t');
        std::string main = tab == std::string::npos ? it.text : it.text.substr(0, tab);
        std::string accel = tab == std::string::npos ? "" : it.text.substr(tab + 1);
        RECT r{0, 0, 0, 0};
        // The label is measured with prefix handling, so an ampersand that marks the mnemonic
        // takes no width. The accelerator text is measured with DT_NOPREFIX, where an ampersand
        // counts as an ordinary character, just as it is drawn.
        DrawText(hdc, main.c_str(), static_cast<int>(main.size()), &r, DT_SINGLELINE | DT_CALCRECT);
        c.textW = std::max(c.textW, static_cast<int>(r.right));
        if (!accel.empty()) {
            RECT a{0, 0, 0, 0};
            DrawText(hdc, accel.c_str(), static_cast<int>(accel.size()), &a,
                     DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
            c.accelW = std::max(c.accelW, static_cast<int>(a.right));
        }
    }
    out.items.resize(m->items.size());
    int x = 1;
    int maxH = 0;
    for (const Col& c : cols) {
        // x > 1 means a column already stands to the left; a break flag on the very first item
        // therefore draws no line. The divider reserves two pixels, of which PaintPopup fills the
        // first.
        if (c.bar && x > 1) {
            out.dividers.push_back(x);
            x += 2;
        }
        // The 16 that goes with the accelerator is a gap and is added only when the column has
        // one. With a check width of 14, text of 60 and accelerators of 40 the column is 14 + 60 +
        // 56 + 16 = 146 wide; without accelerators it is 90.
        int w = CheckWidth() + c.textW + (c.accelW ? c.accelW + 16 : 0) + 16;
        int y = 1;
        for (size_t i = c.first; i <= c.last; ++i) {
            int h = (m->items[i].flags & MF_SEPARATOR) ? SeparatorHeight() : rowH;
            out.items[i] = RECT{x, y, x + w, y + h};
            y += h;
        }
        // The tallest column sets the height of the popup; shorter ones leave background below
        // them.
        maxH = std::max(maxH, y);
        x += w;
    }
    out.size = SIZE{x + 1, maxH + 1};
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return out;
}

// Fills and frames the whole client area before looking at the menu, so the window is fully
// painted even if its menu is gone. This is also why MenuPopupProc can skip erasing.
void PaintPopup(HWND h, HDC hdc) {
    PopupView* v = Popups().Get(h);
    RECT client;
    GetClientRect(h, &client);
    user::FillSolid(hdc, client, GetSysColor(COLOR_MENU));
    FrameRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    Menu* m = v ? MenuOf(v->menu) : nullptr;
    if (!m) return;
    HGDIOBJ old = SelectObject(hdc, MenuFont());
    SetBkMode(hdc, TRANSPARENT);
    for (int x : v->layout.dividers)
        user::FillSolid(hdc, RECT{x, 1, x + 1, client.bottom - 1}, RGB(0, 0, 0));
    // Both lengths are checked because the stored layout may be older than the current item list.
    for (size_t i = 0; i < m->items.size() && i < v->layout.items.size(); ++i) {
        const MenuItem& it = m->items[i];
        RECT r = v->layout.items[i];
        // A separator is finished here, before the highlight test, so it never appears highlighted
        // even when v->hilite names it.
        if (it.flags & MF_SEPARATOR) {
            int y = (r.top + r.bottom) / 2;
            user::FillSolid(hdc, RECT{r.left, y, r.right, y + 1}, RGB(0, 0, 0));
            continue;
        }
        bool hi = static_cast<int>(i) == v->hilite;
        if (hi) user::FillSolid(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, (it.flags & MF_GRAYED)
                              ? GrayText()
                              : GetSysColor(hi ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        // The mark uses the text colour just set, so it follows the highlighted and grayed states.
        if (it.flags & MF_CHECKED) {
            // A check mark: two strokes.
            COLORREF c = GetTextColor(hdc);
            // A short stroke of three points runs down to the right, then a longer one of six
            // points runs up. Each point is two pixels high to give the strokes some weight.
            int cx = r.left + 3, cy = (r.top + r.bottom) / 2;
            for (int k = 0; k < 3; ++k)
                SetPixel(hdc, cx + k, cy + k, c), SetPixel(hdc, cx + k, cy + k + 1, c);
            for (int k = 0; k < 6; ++k)
                SetPixel(hdc, cx + 2 + k, cy + 2 - k, c), SetPixel(hdc, cx + 2 + k, cy + 3 - k, c);
        }
        size_t tab = it.text.find('\t');
        std::string main = tab == std::string::npos ? it.text : it.text.substr(0, tab);
        // The label starts after the check column, and the last 8 pixels are kept free for the
        // submenu arrow. The accelerator is drawn into the same rectangle, aligned to the right,
        // so accelerators line up within a column.
        RECT tr{r.left + CheckWidth(), r.top, r.right - 8, r.bottom};
        DrawText(hdc, main.c_str(), static_cast<int>(main.size()), &tr,
                 DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        if (tab != std::string::npos) {
            std::string accel = it.text.substr(tab + 1);
            DrawText(hdc, accel.c_str(), static_cast<int>(accel.size()), &tr,
                     DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        }
        if (it.popup)
            user::DrawArrow(hdc, RECT{r.right - 8, r.top, r.right - 2, r.bottom}, 3,
                            GetTextColor(hdc));
    }
    SelectObject(hdc, old);
}

// Creates, fills and shows a popup window near the given screen point. Returns nullptr when the
// window cannot be created.
HWND ShowPopup(HWND owner, HMENU menu, int x, int y) {
    PopupLayout layout = LayoutPopup(menu);
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // Pulls the popup back onto the screen: on a 640-pixel screen a popup 200 wide asked for at
    // 500 lands at 440. The limit to 0 is applied last, so a popup larger than the screen shows
    // its top left part.
    x = std::max(0, std::min(x, sw - static_cast<int>(layout.size.cx)));
    y = std::max(0, std::min(y, sh - static_cast<int>(layout.size.cy)));
    HWND p = CreateWindowEx(WS_EX_TOPMOST, "#32768", "", WS_POPUP, x, y, layout.size.cx,
                            layout.size.cy, owner, nullptr, nullptr, nullptr);
    if (!p) return nullptr;
    // The view must be in place before the window is shown, because the paint that UpdateWindow
    // forces reads its menu and layout from it.
    PopupView* v = Popups().Make(p);
    v->menu = menu;
    v->layout = std::move(layout);
    // SWP_NOACTIVATE leaves the activation where it is, so the owner does not look inactive while
    // its menu is open.
    SetWindowPos(p, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(p);
    return p;
}

void SetPopupHilite(HWND p, int index) {
    PopupView* v = Popups().Get(p);
    // Select calls this after each input message the loop handles; leaving early when nothing
    // changed avoids repainting the popup on every mouse move.
    if (!v || v->hilite == index) return;
    v->hilite = index;
    // No background erase is requested, since PaintPopup covers the whole client area itself.
    InvalidateRect(p, nullptr, FALSE);
    UpdateWindow(p);
}

// The popup item under a screen point, -1 when none.
int PopupItemAt(HWND p, POINT screen) {
    // The layout is in client coordinates, hence the conversion below. The index returned may be
    // that of a separator or a disabled item; callers check before they act on it.
    PopupView* v = Popups().Get(p);
    if (!v) return -1;
    POINT c = screen;
    ScreenToClient(p, &c);
    for (size_t i = 0; i < v->layout.items.size(); ++i)
        if (user::PointIn(v->layout.items[i], c)) return static_cast<int>(i);
    return -1;
}

// ---- The menu loop ----
struct Loop {
    // State of the running loop, kept outside MenuTracker so that the MenuLoop functions further
    // down can read and end it. chosen counts only while haveChoice is set; Run then prefers it
    // over the tracker's own result.
    HWND popup = nullptr;
    bool running = false;
    bool done = false;
    UINT chosen = 0;
    bool haveChoice = false;
};
Loop loop;

// Popup items pass this test too, so callers that want a command also check that popup is null.
bool Selectable(const MenuItem& it) {
    return !(it.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR));
}

// The system command is sent and handled before this returns, while an ordinary command is posted
// and reaches the owner through its message queue later.
void SendCommand(HWND owner, UINT id, bool system) {
    if (system)
        SendMessage(owner, WM_SYSCOMMAND, id, 0);
    else
        PostMessage(owner, WM_COMMAND, id, 0);
}

// One run of the menu loop over a bar (or a popup alone) for its owner: the bar item and the
// popup item highlighted, the popup open, and the command chosen.
class MenuTracker {
public:
    MenuTracker(HWND owner, HMENU bar, bool isBar, bool system, int popupX, int popupY)
        : owner_(owner), bar_(bar), isBar_(isBar), system_(system), popupX_(popupX),
          popupY_(popupY) {}

    // Runs the loop from startItem; the chosen command (0: none).
    UINT Run(int startItem, bool openAtStart);

private:
    // Screen coordinates of a bar item; for a popup alone, the point it opens at.
    RECT BarItemRect(int i) const;
    void ClosePopup();
    // Tells the owner what is highlighted and shows it.
    void Select();
    void OpenPopup();
    // The item chosen: the loop ends with its command.
    void Choose(UINT id) {
        result_ = id;
        loop.done = true;
    }
    // Each handler answers one input message; false ends the loop at once.
    bool OnKey(const MSG& msg);
    bool OnChar(const MSG& msg);
    void OnMouse(const MSG& msg);
    // The popup item a left or right arrow moves to across the popup's columns; -1 when none.
    int PopupItemAcross(const MenuItem& it, Menu* pm, bool right) const;

    // isBar_ is false when a popup runs alone. bar_ is then a wrapper menu with one item, so that
    // the same code can open and track it, and popupX_ and popupY_ say where.
    const HWND owner_;
    const HMENU bar_;
    const bool isBar_;
    const bool system_;
    const int popupX_, popupY_;
    // Index of the current item in bar_, kept within the item count by Run's clamp and the
    // wrap-around in OnKey.
    int cur_ = 0;
    int sub_ = -1; // highlighted item in the open popup
    // Set by OpenPopup even if ShowPopup returned no window. In that state popupWnd_ is null, and
    // a press on the same bar item makes OnMouse try again.
    bool open_ = false;
    HWND popupWnd_ = nullptr;
    UINT result_ = 0;
};

RECT MenuTracker::BarItemRect(int i) const {
    user::Window* w = user::GetWindowPtr(owner_);
    // The rectangle has no size: its left and bottom are the opening point, which is what
    // OpenPopup reads from it, so bar and lone popup need no separate code there.
    if (!w || !isBar_) return RECT{popupX_, popupY_, popupX_, popupY_};
    RECT barRect = user::MenuBarRect(w);
    RECT wr = user::WindowRectOnScreen(w);
    auto rects = BarLayout(bar_, barRect.right - barRect.left);
    if (i < 0 || i >= static_cast<int>(rects.size())) return RECT{0, 0, 0, 0};
    // Adds up three levels: with the window at 100 on screen, the bar 4 inside it and the item at
    // 50 in the bar, the left edge is 154.
    return user::RectOffset(rects[static_cast<size_t>(i)], wr.left + barRect.left,
                            wr.top + barRect.top);
}

void MenuTracker::ClosePopup() {
    // The window may already be gone, for instance destroyed along with its owner, hence the
    // IsWindow test. cur_ stays as it is, so the bar item remains highlighted.
    if (popupWnd_ && IsWindow(popupWnd_)) DestroyWindow(popupWnd_);
    popupWnd_ = nullptr;
    open_ = false;
}

void MenuTracker::Select() {
    Menu* mm = MenuOf(bar_);
    if (!mm || cur_ >= static_cast<int>(mm->items.size())) return;
    const MenuItem& it = mm->items[static_cast<size_t>(cur_)];
    // While a popup is open with an item highlighted, the message below describes that item;
    // otherwise it describes the bar item. In both cases wParam is a popup handle or a command id,
    // and the high word of lParam names the menu holding the item.
    Menu* pm = open_ && it.popup ? MenuOf(it.popup) : nullptr;
    if (pm && sub_ >= 0 && sub_ < static_cast<int>(pm->items.size())) {
        const MenuItem& si = pm->items[static_cast<size_t>(sub_)];
        SendMessage(owner_, WM_MENUSELECT, si.popup ? reinterpret_cast<WPARAM>(si.popup) : si.id,
                    MAKELPARAM(si.flags | (si.popup ? MF_POPUP : 0), HandleValue(it.popup)));
    } else {
        SendMessage(owner_, WM_MENUSELECT, it.popup ? reinterpret_cast<WPARAM>(it.popup) : it.id,
                    MAKELPARAM(it.flags | (it.popup ? MF_POPUP : 0) | (system_ ? MF_SYSMENU : 0),
                               HandleValue(bar_)));
    }
    if (popupWnd_) SetPopupHilite(popupWnd_, sub_);
    if (isBar_) {
        hilitedBarItem = cur_;
        hilitedBarWindow = owner_;
        // The bar is in the non-client area, so the window is marked for a new non-client paint,
        // in which DrawBar picks up the new highlight.
        if (user::Window* w = user::GetWindowPtr(owner_)) w->ncDirty = true;
    }
}

void MenuTracker::OpenPopup() {
    Menu* mm = MenuOf(bar_);
    const MenuItem& it = mm->items[static_cast<size_t>(cur_)];
    if (!it.popup) return;
    // The previous popup goes away first, which lets the arrow keys and the mouse move an open
    // menu along the bar by calling this again.
    if (popupWnd_ && IsWindow(popupWnd_)) DestroyWindow(popupWnd_);
    popupWnd_ = nullptr;
    HMENU popupMenu = it.popup;
    int at = cur_;
    // The owner gets the chance to change the popup before it appears. It is measured only after
    // this message, so added items and new check marks are included.
    SendMessage(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popupMenu),
                MAKELPARAM(at, system_ ? 1 : 0));
    // Handling the message may have destroyed the owner or the popup, in which case nothing is
    // opened.
    if (!IsWindow(owner_) || !MenuOf(popupMenu)) return;
    RECT br = BarItemRect(at);
    popupWnd_ = ShowPopup(owner_, popupMenu, br.left, br.bottom);
    loop.popup = popupWnd_;
    open_ = true;
    sub_ = -1;
    // The first item that is not a separator gets the highlight, disabled ones included. If there
    // is none, sub_ stays -1.
    if (Menu* pm = MenuOf(it.popup))
        for (size_t i = 0; i < pm->items.size(); ++i)
            if (!(pm->items[i].flags & MF_SEPARATOR)) {
                sub_ = static_cast<int>(i);
                break;
            }
}

// Needs sub_ to be 0 or more and pm to be the menu behind it.popup. Picks the nearest column in
// the given direction, then the item closest in height within it.
int MenuTracker::PopupItemAcross(const MenuItem& it, Menu* pm, bool right) const {
    auto rects = LayoutPopup(it.popup).items;
    if (sub_ >= static_cast<int>(rects.size())) return -1;
    RECT here = rects[static_cast<size_t>(sub_)];
    int best = -1, bestDy = 1 << 30, bestDx = 1 << 30;
    for (size_t k = 0; k < rects.size(); ++k) {
        if (pm->items[k].flags & MF_SEPARATOR) continue;
        // dx is the gap between the two columns. Items in the same column or on the other side
        // give a negative gap and are skipped. For a first column from 1 to 101 and a second
        // starting at 101 the gap is 0, or 2 when a divider lies between.
        int dx = right ? rects[k].left - here.right : here.left - rects[k].right;
        if (dx < 0) continue;
        int dy = std::abs(rects[k].top - here.top);
        if (dx < bestDx || (dx == bestDx && dy < bestDy)) {
            best = static_cast<int>(k);
            bestDx = dx;
            bestDy = dy;
        }
    }
    return best;
}

bool MenuTracker::OnKey(const MSG& msg) {
    Menu* mm = MenuOf(bar_);
    if (!mm) return false;
    int n = static_cast<int>(mm->items.size());
    const MenuItem& it = mm->items[static_cast<size_t>(cur_)];
    Menu* pm = open_ && it.popup ? MenuOf(it.popup) : nullptr;
    switch (msg.wParam) {
    // On a bar, the first Escape closes the popup and keeps the bar item highlighted, and the next
    // one leaves the menu. A popup running alone ends at once.
    case VK_ESCAPE:
        if (open_ && isBar_)
            ClosePopup();
        else
            loop.done = true;
        break;
    case VK_MENU:
    case VK_F10:
        loop.done = true;
        break;
    case VK_LEFT:
    case VK_RIGHT:
        // Across the columns of a popup first, then along the bar.
        if (pm && sub_ >= 0) {
            int across = PopupItemAcross(it, pm, msg.wParam == VK_RIGHT);
            if (across >= 0) {
                sub_ = across;
                break;
            }
        }
        if (isBar_) {
            // Adding n - 1 steps back without a negative remainder: with 3 items, left from 0
            // gives 2 % 3 = 2, and right from 2 gives 3 % 3 = 0.
            cur_ = (cur_ + (msg.wParam == VK_LEFT ? n - 1 : 1)) % n;
            if (open_) OpenPopup();
        }
        break;
    case VK_UP:
    case VK_DOWN:
        if (!open_)
            OpenPopup();
        else if (pm && !pm->items.empty()) {
            int k = static_cast<int>(pm->items.size());
            // Steps over separators and wraps at both ends. At most k steps are made, so a popup
            // of nothing but separators does not loop forever. Disabled items can be highlighted;
            // Return then refuses them.
            for (int step = 0; step < k; ++step) {
                sub_ = (sub_ + (msg.wParam == VK_UP ? k - 1 : 1)) % k;
                if (!(pm->items[static_cast<size_t>(sub_)].flags & MF_SEPARATOR)) break;
            }
        }
        break;
    case VK_RETURN:
        if (!open_) {
            if (it.popup)
                OpenPopup();
            else if (Selectable(it))
                Choose(it.id);
        } else if (pm && sub_ >= 0) {
            const MenuItem& si = pm->items[static_cast<size_t>(sub_)];
            if (Selectable(si) && !si.popup) Choose(si.id);
        }
        break;
    }
    return true;
}

bool MenuTracker::OnChar(const MSG& msg) {
    Menu* mm = MenuOf(bar_);
    const MenuItem& it = mm->items[static_cast<size_t>(cur_)];
    // The letter is looked up in the open popup, or in the bar when none is open. pm == mm tells
    // the two cases apart below.
    Menu* pm = open_ && it.popup ? MenuOf(it.popup) : mm;
    bool found = false;
    for (size_t i = 0; pm && i < pm->items.size(); ++i) {
        const MenuItem& x = pm->items[i];
        if (!MnemonicMatches(x.text.c_str(), static_cast<char>(msg.wParam))) continue;
        // Set even when the matching item is disabled, so such a letter does nothing and the owner
        // is not asked about it.
        found = true;
        if (pm == mm) {
            // cur_ has to be set first, because OpenPopup opens the popup of the current item.
            cur_ = static_cast<int>(i);
            if (x.popup)
                OpenPopup();
            else if (Selectable(x))
                Choose(x.id);
        } else if (Selectable(x) && !x.popup) {
            Choose(x.id);
        }
        break;
    }
    if (!found) {
        // The owner may know the letter (WM_MENUCHAR): 2 runs an item, 1 closes the menu.
        HMENU asked = pm == mm ? bar_ : it.popup;
        LRESULT r = SendMessage(owner_, WM_MENUCHAR, msg.wParam,
                                MAKELPARAM(pm == mm ? 0 : MF_POPUP, HandleValue(asked)));
        // The menu is looked up again because the owner may have changed it while answering. The
        // low word of the answer is a position, so a result with 2 in the high word and 3 in the
        // low word runs the fourth item, provided it exists, is enabled and opens no popup.
        Menu* am = MenuOf(asked);
        if (HIWORD(r) == 2 && am && LOWORD(r) < am->items.size() &&
            Selectable(am->items[LOWORD(r)]) && !am->items[LOWORD(r)].popup) {
            Choose(am->items[LOWORD(r)].id);
        } else if (HIWORD(r) == 1) {
            loop.done = true;
        } else {
            MessageBeep(0);
        }
    }
    return true;
}

void MenuTracker::OnMouse(const MSG& msg) {
    // msg.pt is in screen coordinates for client and non-client messages alike, so one set of
    // tests serves both, whichever window the message was meant for.
    POINT pt = msg.pt;
    int overPopup = popupWnd_ ? PopupItemAt(popupWnd_, pt) : -1;
    RECT pr{0, 0, 0, 0};
    if (popupWnd_) GetWindowRect(popupWnd_, &pr);
    bool inPopup = popupWnd_ && user::PointIn(pr, pt);
    int overBar = -1;
    if (isBar_)
        for (int i = 0; i < static_cast<int>(MenuOf(bar_)->items.size()); ++i)
            if (user::PointIn(BarItemRect(i), pt)) overBar = i;
    bool down = msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN ||
                msg.message == WM_RBUTTONDOWN || msg.message == WM_NCRBUTTONDOWN;
    bool up = msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP ||
              msg.message == WM_RBUTTONUP || msg.message == WM_NCRBUTTONUP;
    bool move = msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
    // Moving along the bar only shifts the highlight while no popup is open; once one is open, the
    // popup follows the mouse. A press opens the popup of the item under it, and pressing the item
    // whose popup already shows changes nothing.
    if (overBar >= 0 && (move || down)) {
        if (overBar != cur_ || (down && !open_)) {
            cur_ = overBar;
            if (open_ || down) OpenPopup();
        } else if (down && open_ && !popupWnd_) {
            OpenPopup();
        }
    } else if (inPopup && (move || down)) {
        if (overPopup >= 0) sub_ = overPopup;
    } else if (down && !inPopup && overBar < 0) {
        loop.done = true;
    }
    // Commands are chosen on release, so press, drag and release works as well as two separate
    // clicks. A release over a bar item with a popup leaves the popup open, and one outside the
    // menu is ignored.
    if (up) {
        Menu* mm = MenuOf(bar_);
        if (inPopup && overPopup >= 0) {
            const MenuItem& it = mm->items[static_cast<size_t>(cur_)];
            Menu* pm = it.popup ? MenuOf(it.popup) : nullptr;
            if (pm && overPopup < static_cast<int>(pm->items.size())) {
                const MenuItem& si = pm->items[static_cast<size_t>(overPopup)];
                if (Selectable(si) && !si.popup) Choose(si.id);
            }
        } else if (overBar >= 0 && !mm->items[static_cast<size_t>(overBar)].popup &&
                   Selectable(mm->items[static_cast<size_t>(overBar)])) {
            Choose(mm->items[static_cast<size_t>(overBar)].id);
        }
    }
}

// Blocks until a command is chosen or the menu is closed, reading the message queue itself. A
// handle without a menu or an empty menu returns 0 before any message is sent, so the owner sees
// enter and exit messages only for a loop that really ran.
UINT MenuTracker::Run(int startItem, bool openAtStart) {
    Menu* m = MenuOf(bar_);
    if (!m || m->items.empty()) return 0;
    loop = Loop{};
    // Set before NotifyModalLoopStart below, so that a MenuLoopChoose call made from within it
    // counts for this run.
    loop.running = true;
    SendMessage(owner_, WM_ENTERMENULOOP, 0, 0);
    SendMessage(owner_, WM_INITMENU, reinterpret_cast<WPARAM>(bar_), 0);
    cur_ = std::clamp(startItem, 0, static_cast<int>(m->items.size()) - 1);
    // Reports the bar item first; after OpenPopup the second call reports the item highlighted in
    // the popup.
    Select();
    if (openAtStart) {
        OpenPopup();
        Select();
    }
    // With the capture, mouse input outside the owner's window also arrives here, which is how a
    // press elsewhere can close the menu.
    SetCapture(owner_);
    tq::NotifyModalLoopStart(owner_, tq::ModalKind::Menu);
    while (!loop.done && IsWindow(owner_)) {
        if (loop.haveChoice) break;
        MSG msg;
        // The message stays in the queue, as this only asks whether there is one. With none
        // waiting, the block works out whether GetMessage could ever return: without a host, or
        // with a virtual clock and an idle host, and with no posted message, input or timer, it
        // would wait forever.
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            user::UserState& u = user::UserModuleState();
            bool any = false;
            user::NextTimerDue(any);
            bool headless = !u.host || (tq::ClockIsVirtual() && !u.host->OnIdle());
            if (headless && u.posted.empty() && u.input.empty() && !any) {
                loop.done = true; // nobody can answer: the menu closes
                break;
            }
        }
        if (!GetMessage(&msg, nullptr, 0, 0)) {
            // WM_QUIT was taken from the queue here, so it is posted again with its exit code for
            // the program's own message loop to end on.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            // Translation queues the character message that comes back to this loop and goes to
            // OnChar, which is how mnemonic letters are found.
            TranslateMessage(&msg);
            if (!OnKey(msg)) break;
            if (!loop.done) Select();
            continue;
        }
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            OnChar(msg);
            if (!loop.done) Select();
            continue;
        }
        // Key releases are dropped rather than dispatched, so the focus window does not see the
        // end of keystrokes the menu used.
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) continue;
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK)) {
            OnMouse(msg);
            if (!loop.done) Select();
            continue;
        }
        // Everything else, such as paint and timer messages, is dispatched as usual, so windows
        // keep working while the menu is open.
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // An answer given through MenuLoopChoose replaces whatever the input handlers chose.
    if (loop.haveChoice) result_ = loop.chosen;
    ClosePopup();
    ReleaseCapture();
    tq::NotifyModalLoopEnd(owner_, tq::ModalKind::Menu);
    loop.running = false;
    hilitedBarItem = -1;
    hilitedBarWindow = nullptr;
    if (user::Window* w = user::GetWindowPtr(owner_)) w->ncDirty = true;
    // The owner may have been destroyed during the loop. Flags of 0xFFFF with no menu are the
    // Windows signal that the menu has closed.
    if (IsWindow(owner_)) {
        SendMessage(owner_, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
        SendMessage(owner_, WM_EXITMENULOOP, 0, 0);
    }
    // Callers send the command only after this returns, so its handler runs with the capture
    // released and the loop marked as finished.
    return result_;
}

// Runs the menu loop over menu for owner: keyboard over the bar and its popups, and answers
// from the test hooks. Returns the chosen command (0: none).
UINT RunMenuLoop(HWND owner, HMENU bar, bool isBar, bool system, int startItem, bool openAtStart,
                 int popupX = 0, int popupY = 0) {
    return MenuTracker(owner, bar, isBar, system, popupX, popupY).Run(startItem, openAtStart);
}

HMENU SystemMenuFor(HWND hwnd);

// Opens a window's menu in answer to a system command. The low four bits of command carry a
// hit-test code and the rest the SC_ value: 0xF093 splits into SC_MOUSEMENU (0xF090) and HTSYSMENU
// (3).
void Track(HWND hwnd, UINT command, LPARAM lParam) {
    user::Window* w = user::GetWindowPtr(hwnd);
    if (!w) return;
    // A child window has no menu bar of its own, so the command goes to the top-level window above
    // it.
    HWND top = user::TopLevelOf(w)->hwnd;
    user::Window* t = user::GetWindowPtr(top);
    // The system menu is used for a click on its box, for a window without a menu, and for
    // Alt+Space.
    bool system = (command & 0x000F) == HTSYSMENU || !t->menu ||
                  ((command & 0xFFF0) == SC_KEYMENU && lParam == ' ');
    HMENU menu = system ? SystemMenuFor(top) : t->menu;
    if (!menu) return;
    int start = 0;
    bool openNow = (command & 0xFFF0) == SC_MOUSEMENU;
    if (openNow && !system) {
        // The item under the mouse opens.
        POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        RECT bar = user::MenuBarRect(t);
        RECT wr = user::WindowRectOnScreen(t);
        auto rects = BarLayout(t->menu, bar.right - bar.left);
        for (size_t i = 0; i < rects.size(); ++i)
            if (user::PointIn(user::RectOffset(rects[i], wr.left + bar.left, wr.top + bar.top), p))
                start = static_cast<int>(i);
    }
    // The key that came with the command selects the first item with that mnemonic. With no
    // letter, start stays 0 and the first item is highlighted without opening.
    if ((command & 0xFFF0) == SC_KEYMENU && lParam && lParam != ' ') {
        Menu* m = MenuOf(menu);
        bool found = false;
        for (size_t i = 0; m && i < m->items.size(); ++i)
            if (MnemonicMatches(m->items[i].text.c_str(), static_cast<char>(lParam))) {
                start = static_cast<int>(i);
                found = true;
                break;
            }
        if (!found) {
            MessageBeep(0);
            return;
        }
        openNow = true;
        // An item without a popup runs at once and no loop starts; if it is disabled, the key has
        // no effect.
        if (m && !m->items[static_cast<size_t>(start)].popup) {
            if (Selectable(m->items[static_cast<size_t>(start)]))
                SendCommand(top, m->items[static_cast<size_t>(start)].id, false);
            return;
        }
    }
    if (system) {
        // The system menu is one popup: run it as the bar's only item.
        HMENU wrapper = NewMenu(false);
        AppendMenu(wrapper, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "");
        RECT wr;
        GetWindowRect(top, &wr);
        RECT box = user::SysMenuBoxRect(t);
        UINT id = RunMenuLoop(top, wrapper, false, true, 0, true, wr.left + box.left,
                              wr.top + box.bottom);
        if (Menu* wm = MenuOf(wrapper)) wm->items.clear();
        // The wrapper is taken out of the table directly. DestroyMenu would destroy the system
        // menu attached to it as well, and that one is kept in SystemMenus for later use.
        Menus().Remove(HandleValue(wrapper));
        if (id) SendCommand(top, id, true);
        return;
    }
    UINT id = RunMenuLoop(top, menu, true, false, start, openNow);
    if (id) SendCommand(top, id, false);
}

std::unordered_map<HWND, HMENU>& SystemMenus() {
    static std::unordered_map<HWND, HMENU> map;
    return map;
}

HMENU SystemMenuFor(HWND hwnd) {
    auto it = SystemMenus().find(hwnd);
    // The cached menu is used only while its handle is still valid, since a program can destroy it
    // with DestroyMenu; otherwise a new one is built and replaces the entry.
    if (it != SystemMenus().end() && MenuOf(it->second)) return it->second;
    HMENU m = CreatePopupMenu();
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // The ids are SC_ values, which is why a choice from this menu goes out as WM_SYSCOMMAND.
    AppendMenu(m, (IsIconic(hwnd) || IsZoomed(hwnd)) ? MF_STRING : MF_GRAYED, SC_RESTORE,
               "&Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(m, (style & WS_THICKFRAME) ? MF_STRING : MF_GRAYED, SC_SIZE, "&Size");
    AppendMenu(m, (style & WS_MINIMIZEBOX) ? MF_STRING : MF_GRAYED, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(m, (style & WS_MAXIMIZEBOX) ? MF_STRING : MF_GRAYED, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(m, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    SystemMenus()[hwnd] = m;
    return m;
}

HMENU LoadClassMenu(HINSTANCE instance, LPCSTR name) {
    return LoadMenu(instance, name);
}
void DestroyBar(HMENU menu) {
    DestroyMenu(menu);
}

// Writes the menu as a JSON array and calls itself for popups, whose items are nested under
// "items". An empty menu gives "[]", while a handle without a menu gives an empty string.
std::string DumpMenu(HMENU menu) {
    Menu* m = MenuOf(menu);
    if (!m) return "";
    std::string out = "[";
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (i) out += ",";
        std::string text;
        for (char c : it.text) {
            // Quotes and backslashes get a backslash in front, and a tab is written as the two
            // characters \t, so the label stays within its JSON string.
            if (c == '"' || c == '\\') text += '\\';
            if (c == '\t') {
                text += "\\t";
                continue;
            }
            text += c;
        }
        out += "{\"text\":\"" + text + "\",\"id\":" + std::to_string(it.id) +
               ",\"flags\":" + std::to_string(it.flags);
        if (it.popup) out += ",\"items\":" + DumpMenu(it.popup);
        out += "}";
    }
    return out + "]";
}

} // namespace

LRESULT CALLBACK MenuPopupProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MOUSEACTIVATE:
        // A click on the popup must not activate it, so that the owner stays the active window
        // during the loop.
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Reports the background as erased, because PaintPopup fills it anyway; erasing first
        // would only add flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        PaintPopup(h, hdc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets, so no later paint can ask for the view
        // dropped here.
        Popups().Drop(h);
        break;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

// Hands out the functions of the unnamed namespace, which code elsewhere cannot call by name. They
// are reachable through user::Menus() only after this has run.
void InstallMenuHooks() {
    user::MenuHooks& hooks = user::Menus();
    hooks.barHeight = BarHeight;
    hooks.drawBar = DrawBar;
    hooks.track = Track;
    hooks.loadClassMenu = LoadClassMenu;
    hooks.destroyMenu = DestroyBar;
    hooks.dumpMenu = DumpMenu;
}

bool MenuLoopChoose(UINT id, bool cancel) {
    if (!loop.running) {
        // Answers run just before the loop reads its first message: remember the choice.
        loop.haveChoice = !cancel;
        loop.chosen = id;
        loop.done = cancel;
        return false;
    }
    // Ends the running loop at its next check. A cancel leaves haveChoice false, so Run ignores
    // the id stored here.
    loop.haveChoice = !cancel;
    loop.chosen = id;
    loop.done = true;
    return true;
}

bool MenuLoopRunning() {
    return loop.running;
}
HWND MenuLoopPopup() {
    // loop.popup keeps its value after ClosePopup has destroyed the window, hence the IsWindow
    // test.
    return loop.running && IsWindow(loop.popup) ? loop.popup : nullptr;
}
std::vector<RECT> MenuPopupItemRects(HMENU menu) {
    return LayoutPopup(menu).items;
}

} // namespace tq::controls

using namespace tq::controls;

HMENU CreateMenu() {
    EnsureRegistered();
    return NewMenu(false);
}

HMENU CreatePopupMenu() {
    EnsureRegistered();
    return NewMenu(true);
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    EnsureRegistered();
    const tq::MenuTemplate* t = tq::FindMenuTemplate(instance, name);
    if (!t) return nullptr;
    // The top level is marked as a bar, and BuildFrom marks the nested menus as popups.
    return BuildFrom(t->items, t->count, false, 0);
}

BOOL IsMenu(HMENU h) {
    return MenuOf(h) != nullptr;
}

BOOL DestroyMenu(HMENU h) {
    Menu* m = MenuOf(h);
    if (!m) return FALSE;
    // The popup handles are copied first because removing the menu frees its items. Removing it
    // before the popups are visited also ends the recursion when a menu is reachable twice: the
    // second visit finds nothing and returns FALSE.
    std::vector<HMENU> subs;
    for (const auto& it : m->items)
        if (it.popup) subs.push_back(it.popup);
    Menus().Remove(HandleValue(h));
    for (HMENU s : subs)
        DestroyMenu(s);
    return TRUE;
}

BOOL AppendMenu(HMENU h, UINT flags, UINT_PTR id, LPCSTR text) {
    Menu* m = MenuOf(h);
    if (!m) return FALSE;
    m->items.push_back(MakeItem(flags, id, text));
    return TRUE;
}

BOOL InsertMenu(HMENU h, UINT pos, UINT flags, UINT_PTR id, LPCSTR text) {
    Menu* m = MenuOf(h);
    if (!m) return FALSE;
    Menu* at = m;
    size_t index = m->items.size();
    // A position of -1 means the end of the menu.
    if (pos != 0xFFFFFFFFu && static_cast<int>(pos) != -1) {
        // A command id may be found inside a popup, and the new item then goes into that popup, in
        // front of the item found. An unknown id fails, but a position past the end appends:
        // position 7 in a menu of 3 items gives index 3.
        if (!Locate(h, pos, flags, at, index)) {
            if (!(flags & MF_BYPOSITION)) return FALSE;
            at = m;
            index = m->items.size();
        }
    }
    at->items.insert(at->items.begin() + static_cast<long>(index),
                     MakeItem(flags & ~MF_BYPOSITION, id, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU h, UINT pos, UINT flags, UINT_PTR id, LPCSTR text) {
    Menu* m;
    size_t i;
    if (!Locate(h, pos, flags, m, i)) return FALSE;
    // The whole item is replaced, so state such as a check mark is lost unless flags contains it
    // again.
    m->items[i] = MakeItem(flags & ~MF_BYPOSITION, id, text);
    return TRUE;
}

BOOL RemoveMenu(HMENU h, UINT pos, UINT flags) {
    Menu* m;
    size_t i;
    if (!Locate(h, pos, flags, m, i)) return FALSE;
    // Only the item goes. A popup attached to it stays valid and can be put into another menu,
    // whereas DeleteMenu destroys it.
    m->items.erase(m->items.begin() + static_cast<long>(i));
    return TRUE;
}

BOOL DeleteMenu(HMENU h, UINT pos, UINT flags) {
    Menu* m;
    size_t i;
    if (!Locate(h, pos, flags, m, i)) return FALSE;
    // The handle has to be read before the erase, which destroys the item.
    HMENU sub = m->items[i].popup;
    m->items.erase(m->items.begin() + static_cast<long>(i));
    if (sub) DestroyMenu(sub);
    return TRUE;
}

BOOL ChangeMenu(HMENU h, UINT cmd, LPCSTR text, UINT cmdInsert, UINT flags) {
    // The operation bit is cleared before the call since it shares its value with an item flag:
    // MF_APPEND equals MF_OWNERDRAW, and left in place it would make MakeItem drop the text. cmd
    // names the existing item, while cmdInsert is the new item's id or popup.
    if (flags & MF_APPEND) return AppendMenu(h, flags & ~MF_APPEND, cmdInsert, text);
    if (flags & MF_DELETE) return DeleteMenu(h, cmd, flags & ~MF_DELETE);
    if (flags & MF_REMOVE) return RemoveMenu(h, cmd, flags & ~MF_REMOVE);
    if (flags & MF_CHANGE) return ModifyMenu(h, cmd, flags & ~MF_CHANGE, cmdInsert, text);
    // MF_INSERT is 0 and cannot be tested for, so inserting is what remains when no other
    // operation is given.
    return InsertMenu(h, cmd, flags, cmdInsert, text);
}

UINT EnableMenuItem(HMENU h, UINT item, UINT enable) {
    Menu* m;
    size_t i;
    if (!Locate(h, item, enable, m, i)) return static_cast<UINT>(-1);
    // The enable argument carries both the way to find the item and the new state. MF_ENABLED is
    // 0, so passing it clears both bits. The previous state is returned, or -1 if there is no such
    // item; nothing is redrawn here.
    UINT old = m->items[i].flags & (MF_GRAYED | MF_DISABLED);
    m->items[i].flags =
        (m->items[i].flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

DWORD CheckMenuItem(HMENU h, UINT item, UINT check) {
    Menu* m;
    size_t i;
    if (!Locate(h, item, check, m, i)) return static_cast<DWORD>(-1);
    DWORD old = m->items[i].flags & MF_CHECKED;
    m->items[i].flags = (m->items[i].flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL HiliteMenuItem(HWND, HMENU h, UINT item, UINT hilite) {
    Menu* m;
    size_t i;
    if (!Locate(h, item, hilite, m, i)) return FALSE;
    m->items[i].flags = (m->items[i].flags & ~MF_HILITE) | (hilite & MF_HILITE);
    return TRUE;
}

int GetMenuItemCount(HMENU h) {
    Menu* m = MenuOf(h);
    // -1 tells a bad handle from an empty menu, which gives 0.
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU h, int pos) {
    Menu* m = MenuOf(h);
    if (!m || pos < 0 || pos >= static_cast<int>(m->items.size())) return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(pos)];
    // A popup has no command id, so it reports -1 like a position out of range.
    if (it.popup) return static_cast<UINT>(-1);
    return it.id;
}

UINT GetMenuState(HMENU h, UINT item, UINT flags) {
    Menu* m;
    size_t i;
    if (!Locate(h, item, flags, m, i)) return static_cast<UINT>(-1);
    const MenuItem& it = m->items[i];
    if (it.popup) {
        // A popup: the item count in the high byte, the flags in the low byte.
        Menu* sub = MenuOf(it.popup);
        // A popup with 3 items and no other flags gives 0x310: the count 3 in the high byte and
        // MF_POPUP (0x10) in the low one. This branch is reached by position only, as Locate does
        // not match popups by id.
        UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        return (count << 8) | ((it.flags | MF_POPUP) & 0xFF);
    }
    return it.flags;
}

int GetMenuString(HMENU h, UINT item, LPSTR buf, int max, UINT flags) {
    Menu* m;
    size_t i;
    // The buffer is emptied first, so a failed lookup leaves a valid empty string.
    if (buf && max > 0) buf[0] = 0;
    if (!Locate(h, item, flags, m, i)) return 0;
    const std::string& t = m->items[i].text;
    // Without a buffer the full length is returned, not counting the terminator. With one, the
    // text is cut to fit: "Open" with max 3 copies "Op" and returns 2.
    if (!buf || max <= 0) return static_cast<int>(t.size());
    int n = std::min(static_cast<int>(t.size()), max - 1);
    memcpy(buf, t.data(), static_cast<size_t>(n));
    buf[n] = 0;
    return n;
}

HMENU GetSubMenu(HMENU h, int pos) {
    Menu* m = MenuOf(h);
    if (!m || pos < 0 || pos >= static_cast<int>(m->items.size())) return nullptr;
    return m->items[static_cast<size_t>(pos)].popup;
}

HMENU GetMenu(HWND hwnd) {
    tq::user::Window* w = tq::user::GetWindowPtr(hwnd);
    return w && !w->IsChild() ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    tq::user::Window* w = tq::user::GetWindowPtr(hwnd);
    if (!w || w->IsChild()) return FALSE;
    w->menu = menu;
    // The new menu may need another number of rows, or none, so the frame is worked out again. The
    // old menu is not destroyed and remains the caller's.
    tq::user::RecalcFrame(w);
    return TRUE;
}

// AppendMenu and the other editing calls change only the stored items, so a program calls this
// afterwards to make the bar show them.
void DrawMenuBar(HWND hwnd) {
    if (tq::user::Window* w = tq::user::GetWindowPtr(hwnd)) {
        w->ncDirty = true;
        tq::user::RecalcFrame(w);
    }
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!MenuOf(menu) || !IsWindow(owner)) return FALSE;
    SIZE size = LayoutPopup(menu).size;
    // x is turned into the popup's left edge: with x at 300 and a width of 120, centre alignment
    // gives 240 and right alignment 180.
    if (flags & TPM_CENTERALIGN)
        x -= size.cx / 2;
    else if (flags & TPM_RIGHTALIGN)
        x -= size.cx;
    // The loop expects a bar, so the popup becomes the single item of a temporary one. Only this
    // wrapper is removed afterwards; the popup remains the caller's.
    HMENU wrapper = NewMenu(false);
    AppendMenu(wrapper, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "");
    UINT id = RunMenuLoop(owner, wrapper, false, false, 0, true, x, y);
    if (Menu* w = MenuOf(wrapper)) w->items.clear();
    Menus().Remove(HandleValue(wrapper));
    if (id) PostMessage(owner, WM_COMMAND, id, 0);
    // TRUE means the menu was shown, not that something was chosen; the choice arrives as a posted
    // WM_COMMAND.
    return TRUE;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!IsWindow(hwnd)) return nullptr;
    // Reverting drops the window's cached menu, with any changes made to it, and returns null. The
    // next request builds a fresh one.
    if (revert) {
        auto it = SystemMenus().find(hwnd);
        if (it != SystemMenus().end()) {
            DestroyMenu(it->second);
            SystemMenus().erase(it);
        }
        return nullptr;
    }
    return SystemMenuFor(hwnd);
}

DWORD GetMenuCheckMarkDimensions() {
    return MAKELONG(GetSystemMetrics(SM_CXSIZE) / 2, GetSystemMetrics(SM_CYMENU) / 2);
}

// Returns 1 when the message was used up, so the caller should not translate or dispatch it, and 0
// when no entry matched.
int TranslateAccelerator(HWND hwnd, HACCEL accel, LPMSG msg) {
    const tq::AcceleratorTemplate* t = tq::AcceleratorTemplateFromHandle(accel);
    if (!t || !msg || !IsWindow(hwnd)) return 0;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool chr = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!key && !chr) return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0,
         alt = GetKeyState(VK_MENU) < 0;
    for (uint16_t i = 0; i < t->count; ++i) {
        const auto& e = t->entries[i];
        if (e.flags & FVIRTKEY) {
            if (!key || e.key != msg->wParam) continue;
            // All three modifiers must agree exactly, so an entry for Ctrl+S does not react to
            // Ctrl+Shift+S.
            if (((e.flags & FSHIFT) != 0) != shift || ((e.flags & FCONTROL) != 0) != ctrl ||
                ((e.flags & FALT) != 0) != alt)
                continue;
        } else {
            // Character entries are compared by character code, which already reflects Shift and
            // Ctrl; only Alt is checked separately.
            if (!chr || e.key != msg->wParam) continue;
            // A system character without Alt came to the active window because nothing has the
            // focus: it is matched as a plain one.
            bool altChar = msg->message == WM_SYSCHAR && (msg->lParam & (1 << 29));
            if (((e.flags & FALT) != 0) != altChar) continue;
        }
        // A command whose menu item is disabled is not sent.
        HMENU menu = GetMenu(hwnd);
        UINT state = menu ? GetMenuState(menu, e.id, MF_BYCOMMAND) : static_cast<UINT>(-1);
        // The -1 for "no such item" has all bits set and would look grayed, so it is ruled out
        // first; a command that is not in the menu is still sent. For a disabled item the key is
        // used up without any effect.
        if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return 1;
        if (menu && !(e.flags & FNOINVERT))
            SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        // The 1 in the high word of lParam marks the command as coming from an accelerator rather
        // than from a menu.
        SendMessage(hwnd, WM_COMMAND, e.id, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}
