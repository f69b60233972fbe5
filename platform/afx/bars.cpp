// Control bars: the tool bar, the status bar, and bitmap buttons.
#include "afx_state.h"

#include <afxext.h>

#include <cstring>

// Implements a frame's tool and status bars and owner-drawn bitmap buttons. CreateBar makes a
// bar's window, joins it to the frame and asks for a new layout. During updates each bar passes
// its items through a CCmdUI subclass, whose overrides write state back through the bar's setters;
// these invalidate, and OnPaint draws from the stored state. GetItemRect is the single source of
// item positions for painting and invalidation, and for the tool bar's hit testing too. Bitmap
// buttons stand apart: they load up to four images and choose one at each draw.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() {
    // The frame may have been destroyed first, so its entry among the live objects is checked
    // before the pointer is used.
    if (m_pFrame && tq::afx::SerialOf(m_pFrame)) m_pFrame->RemoveControlBar(this);
}

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id) {
    // Only CBRS_BOTTOM puts a bar at the bottom; with neither flag it goes to the top. Both flags
    // are then removed because they are meant for this framework, not for CreateEx.
    m_bAlignTop = (style & CBRS_BOTTOM) == 0;
    style &= ~(DWORD)(CBRS_TOP | CBRS_BOTTOM);
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                     (HBRUSH)(uintptr_t)(COLOR_BTNFACE + 1));
    // The window starts with no size; its place comes from the frame's layout.
    if (!CreateEx(0, cls, nullptr, style | WS_CHILD, 0, 0, 0, 0, SafeHwndOf(parent),
                  (HMENU)(uintptr_t)id))
        return FALSE;
    // Only a frame parent is remembered. Under any other parent the bar still works as a window,
    // but it isn't registered and a tool bar's clicks send no command.
    if (parent && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pFrame = (CFrameWnd*)parent;
        m_pFrame->AddControlBar(this);
        m_pFrame->RecalcLayout();
    }
    return TRUE;
}

void CControlBar::PostNcDestroy() {
    if (m_pFrame && tq::afx::SerialOf(m_pFrame)) m_pFrame->RemoveControlBar(this);
    // Cleared so that the destructor, which may run on the next line, doesn't remove the bar a
    // second time. Nothing may touch the object after delete this.
    m_pFrame = nullptr;
    if (m_bAutoDelete) delete this;
}

// ---- The tool bar ----
CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    // CBRS_BOTTOM in the caller's style still wins, since CreateBar tests that flag alone.
    return CreateBar(parent, style | CBRS_TOP, id);
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    // The button needs room around the image for its border and for the one-pixel shift when
    // pressed.
    ASSERT(sizeButton.cx > sizeImage.cx && sizeButton.cy > sizeImage.cy);
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    // The bar's height follows from the button height, so the frame has to lay out again.
    if (m_pFrame) m_pFrame->RecalcLayout();
}

BOOL CToolBar::LoadBitmap(LPCSTR name) {
    // The old bitmap goes first, so if the new one fails to load the buttons are drawn without
    // images.
    m_bitmap.DeleteObject();
    return m_bitmap.LoadBitmap(name);
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        // A null ids array makes every item a separator, to be used as placeholders. Separators
        // use up no image: ids A, separator, B get images 0, -1 and 1.
        UINT id = ids ? ids[i] : ID_SEPARATOR;
        if (id == ID_SEPARATOR)
            m_buttons.push_back({0, TBBS_SEPARATOR, -1});
        else
            m_buttons.push_back({id, TBBS_BUTTON, image++});
    }
    Invalidate();
    return TRUE;
}

int CToolBar::CommandToIndex(UINT id) const {
    // Separators are stored with id 0, so they are skipped and can't be found as a command.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (!(m_buttons[i].style & TBBS_SEPARATOR) && m_buttons[i].id == id) return (int)i;
    return -1;
}

UINT CToolBar::GetItemID(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return m_buttons[(size_t)index].id;
}

// A separator is 8 pixels wide; buttons touch with one pixel of overlap.
void CToolBar::GetItemRect(int index, LPRECT rect) const {
    // With a left border of 6 and buttons 24 wide, button 0 spans 6 to 30 and button 1 spans 29 to
    // 53; a separator after them spans 52 to 60. An index out of range gets an empty rectangle,
    // which no point can hit.
    int x = m_cxLeftBorder;
    for (int i = 0; i < GetCount(); ++i) {
        bool separator = m_buttons[(size_t)i].style & TBBS_SEPARATOR;
        int w = separator ? 8 : m_sizeButton.cx - 1;
        if (i == index) {
            ::SetRect(rect, x, m_cyTopBorder + 2, x + (separator ? 8 : m_sizeButton.cx),
                      m_cyTopBorder + 2 + m_sizeButton.cy);
            return;
        }
        x += w;
    }
    ::SetRectEmpty(rect);
}

UINT CToolBar::GetButtonStyle(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return m_buttons[(size_t)index].style;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index < 0 || index >= GetCount()) return;
    // Update handlers set styles again and again, so only a real change causes a repaint;
    // otherwise the bar would flicker.
    if (m_buttons[(size_t)index].style != style) {
        m_buttons[(size_t)index].style = style;
        InvalidateButton(index);
    }
}

int CToolBar::GetBarHeight() const {
    if (m_cyForced) return m_cyForced;
    // Buttons start 2 pixels below the top border and the 4 leaves the same space beneath them:
    // 22-pixel buttons with borders of 1 give a height of 28.
    return m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder + 4;
}

void CToolBar::InvalidateButton(int index) {
    // Styles can be set before the window exists; there is nothing to repaint then.
    if (!m_hWnd) return;
    CRect r;
    GetItemRect(index, &r);
    InvalidateRect(&r);
}

int CToolBar::HitTest(CPoint point) const {
    // In the column where two buttons overlap, the left one wins because the search runs from the
    // left.
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[(size_t)i].style & TBBS_SEPARATOR) continue;
        CRect r;
        GetItemRect(i, &r);
        if (r.PtInRect(point)) return i;
    }
    return -1;
}

// Tool bar buttons take their state from the update handlers.
class CToolCmdUI : public CCmdUI {
public:
    // Not owned; it must be set before DoUpdate, since the overrides reach the button through it
    // and m_nIndex.
    CToolBar* bar = nullptr;
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        UINT s = bar->GetButtonStyle((int)m_nIndex) & ~(UINT)TBBS_DISABLED;
        // Disabling also releases a pressed button, so it can't stay down while greyed.
        if (!on) s |= TBBS_DISABLED, s &= ~(UINT)TBBS_PRESSED;
        bar->SetButtonStyle((int)m_nIndex, s);
    }
    void SetCheck(int check) override {
        UINT s = bar->GetButtonStyle((int)m_nIndex) & ~(UINT)(TBBS_CHECKED | TBBS_INDETERMINATE);
        // 1 means checked and 2 indeterminate; any other value clears both. TBBS_CHECKBOX is set
        // in every case, so the button stays marked as one that can be checked.
        if (check == 1)
            s |= TBBS_CHECKED;
        else if (check == 2)
            s |= TBBS_INDETERMINATE;
        bar->SetButtonStyle((int)m_nIndex, s | TBBS_CHECKBOX);
    }
    // Tool buttons show images only, so text from a handler shared with a menu item is dropped.
    void SetText(LPCSTR) override {}
};

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    CToolCmdUI ui;
    // One object serves all buttons; m_nIndex tells the overrides which of them is being updated.
    ui.bar = this;
    ui.m_pOther = this;
    ui.m_nIndexMax = (UINT)GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        if (m_buttons[(size_t)i].style & TBBS_SEPARATOR) continue;
        ui.m_nIndex = (UINT)i;
        ui.m_nID = m_buttons[(size_t)i].id;
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    HPEN shadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    HPEN light = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    // A black line under the bar, as the frame's edge.
    ::MoveTo(dc, 0, client.bottom - 1);
    ::LineTo(dc, client.right, client.bottom - 1);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    // Also records whether there is a bitmap at all: null means no images are drawn and nothing
    // needs restoring.
    HGDIOBJ oldBitmap = m_bitmap.m_hObject ? ::SelectObject(mem, m_bitmap.m_hObject) : nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        const Button& b = m_buttons[(size_t)i];
        if (b.style & TBBS_SEPARATOR) continue;
        CRect r;
        GetItemRect(i, &r);
        // A checked button is drawn down just like one held with the mouse.
        bool pressed = b.style & (TBBS_PRESSED | TBBS_CHECKED);
        HBRUSH face = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
        ::FillRect(dc, &r, face);
        ::DeleteObject(face);
        ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
        ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
        // Raised: light top-left, shadow bottom-right; pressed: shadow top-left only.
        ::SelectObject(dc, pressed ? shadow : light);
        ::MoveTo(dc, r.left + 1, r.bottom - 2);
        ::LineTo(dc, r.left + 1, r.top + 1);
        ::LineTo(dc, r.right - 1, r.top + 1);
        if (!pressed) {
            ::SelectObject(dc, shadow);
            ::MoveTo(dc, r.right - 2, r.top + 1);
            ::LineTo(dc, r.right - 2, r.bottom - 2);
            ::LineTo(dc, r.left + 1, r.bottom - 2);
        }
        if (oldBitmap) {
            // The image is centred and moves one pixel right and down when pressed: a 16-pixel
            // image in a 24-pixel button sits 4 pixels in, or 5 when pressed. The source is a
            // strip of equal images, so image 2 starts at x = 32.
            int x = r.left + (r.Width() - m_sizeImage.cx) / 2 + (pressed ? 1 : 0);
            int y = r.top + (r.Height() - m_sizeImage.cy) / 2 + (pressed ? 1 : 0);
            ::BitBlt(dc, x, y, m_sizeImage.cx, m_sizeImage.cy, mem, b.image * m_sizeImage.cx, 0,
                     SRCCOPY);
            if (b.style & TBBS_DISABLED) {
                // Greyed: the image is washed with the face colour in a checker pattern.
                for (int py = 0; py < m_sizeImage.cy; ++py)
                    for (int px = (py & 1); px < m_sizeImage.cx; px += 2)
                        ::SetPixel(dc, x + px, y + py, ::GetSysColor(COLOR_BTNFACE));
            }
        }
    }
    // GDI objects must be out of a device context before they are deleted, so the old bitmap and
    // pen go back first.
    if (oldBitmap) ::SelectObject(mem, oldBitmap);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(shadow);
    ::DeleteObject(light);
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    int i = HitTest(point);
    if (i < 0 || (m_buttons[(size_t)i].style & TBBS_DISABLED)) return;
    m_tracking = i;
    // Capture brings the mouse messages here even when the pointer leaves the bar, so the button
    // release isn't missed.
    SetCapture();
    SetButtonStyle(i, GetButtonStyle(i) | TBBS_PRESSED);
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    if (m_tracking < 0) return;
    // The button follows the pointer: it rises when the pointer leaves it and sinks again on
    // return, but no other button reacts during the drag.
    UINT s = GetButtonStyle(m_tracking);
    if (HitTest(point) == m_tracking)
        s |= TBBS_PRESSED;
    else
        s &= ~(UINT)TBBS_PRESSED;
    SetButtonStyle(m_tracking, s);
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    if (m_tracking < 0) return;
    // The index is copied and tracking ended before capture is released, so later mouse moves no
    // longer press the button.
    int i = m_tracking;
    m_tracking = -1;
    ::ReleaseCapture();
    SetButtonStyle(i, GetButtonStyle(i) & ~(UINT)TBBS_PRESSED);
    // Releasing elsewhere cancels the click. The command is posted, not sent, so this handler
    // finishes before the command runs. The high word of wParam is zero, as it is for a menu
    // choice.
    if (HitTest(point) == i && m_pFrame) {
        // The command goes to the frame as a menu command would.
        m_pFrame->PostMessage(WM_COMMAND, m_buttons[(size_t)i].id, 0);
    }
}

// ---- The status bar ----
CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() {
    if (m_hFont) ::DeleteObject(m_hFont);
}

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    LOGFONT lf{};
    // A negative height asks for a character height of 12 pixels, not a cell height. The font is
    // made before CreateBar because that call triggers a layout, and GetBarHeight measures with
    // this font.
    lf.lfHeight = -12;
    lf.lfWeight = 400;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    m_hFont = ::CreateFontIndirect(&lf);
    return CreateBar(parent, style, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    m_panes.clear();
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = m_hFont ? ::SelectObject(dc, m_hFont) : nullptr;
    BOOL ok = TRUE;
    // A string that can't be loaded makes the result FALSE, but its pane is still added, so pane
    // indexes keep matching the ids array.
    for (int i = 0; i < count; ++i) {
        Pane p{ids ? ids[i] : 0, SBPS_NORMAL, 0, CString()};
        if (p.id != ID_SEPARATOR) {
            // An indicator is as wide as its string.
            if (!p.text.LoadString(p.id)) ok = FALSE;
            // The low word of the extent is the width. It is measured with the bar's own font
            // selected, so that it matches what OnPaint draws.
            p.width = LOWORD(::GetTextExtent(dc, p.text, p.text.GetLength()));
            p.style = SBPS_DISABLED; // shown once its handler enables it
        }
        // The first pane becomes the message area whatever its id: it stretches, has no border and
        // isn't disabled.
        if (i == 0) p.style = SBPS_STRETCH | SBPS_NOBORDERS;
        m_panes.push_back(p);
    }
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    Invalidate();
    return ok;
}

int CStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id) return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return m_panes[(size_t)index].id;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount()) return;
    Pane& p = m_panes[(size_t)index];
    p.id = id, p.style = style, p.width = width;
    // The whole bar is repainted, since a new width also moves the panes to its left. The pane's
    // text is kept.
    Invalidate();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    if (index < 0 || index >= GetCount()) {
        // A bad index still sets all three results, so callers can pass uninitialised variables.
        id = style = 0, width = 0;
        return;
    }
    const Pane& p = m_panes[(size_t)index];
    id = p.id, style = p.style, width = p.width;
}

// Panes from the right: each indicator its width plus a border; pane 0 takes the rest.
void CStatusBar::GetItemRect(int index, LPRECT rect) const {
    CRect client;
    GetClientRect(&client);
    // In a 400-pixel bar with two indicators 30 wide, the last spans 360 to 396 and the one before
    // it 320 to 356; pane 0 then runs from the left border to 316. A stretched pane starts at the
    // left border regardless of what precedes it, so it has to be the first.
    int right = client.right - 4;
    int top = m_cyTopBorder + 2, bottom = client.bottom - m_cyBottomBorder - 1;
    for (int i = GetCount() - 1; i >= 0; --i) {
        const Pane& p = m_panes[(size_t)i];
        int left = (p.style & SBPS_STRETCH) ? m_cxLeftBorder : right - p.width - 6;
        if (i == index) {
            ::SetRect(rect, left, top, right, bottom);
            return;
        }
        right = left - 4;
    }
    ::SetRectEmpty(rect);
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update) {
    if (index < 0 || index >= GetCount()) return FALSE;
    Pane& p = m_panes[(size_t)index];
    // Null counts as empty text. Unchanged text succeeds without a repaint.
    if (p.text == (text ? text : "")) return TRUE;
    p.text = text;
    // Without update the new text is only stored, and shows at the next repaint.
    if (update && m_hWnd) {
        CRect r;
        GetItemRect(index, &r);
        InvalidateRect(&r);
    }
    return TRUE;
}

void CStatusBar::GetPaneText(int index, CString& text) const {
    text = index >= 0 && index < GetCount() ? m_panes[(size_t)index].text : CString();
}
CString CStatusBar::GetPaneText(int index) const {
    CString t;
    GetPaneText(index, t);
    return t;
}

int CStatusBar::GetBarHeight() const {
    TEXTMETRIC tm{};
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = m_hFont ? ::SelectObject(dc, m_hFont) : nullptr;
    ::GetTextMetrics(dc, &tm);
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // The bar is as high as a line of its font, plus borders and 6 pixels for the pane edges and
    // the space around them.
    return tm.tmHeight + m_cyTopBorder + m_cyBottomBorder + 6;
}

// Pane 0 takes the text of WM_SETTEXT: the frame's menu prompts.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    if (GetCount() == 0) return FALSE;
    return SetPaneText(0, (LPCSTR)lParam);
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    if (!lParam || wParam == 0) return 0;
    CString t = GetPaneText(0);
    // wParam is the buffer size including the terminator: a size of 5 with the text "Ready" copies
    // "Read" and a zero, and returns 4.
    int n = std::min((int)wParam - 1, t.GetLength());
    std::memcpy((char*)lParam, (const char*)t, (size_t)n);
    ((char*)lParam)[n] = 0;
    return n;
}

void CStatusBar::OnSize(UINT type, int cx, int cy) {
    CControlBar::OnSize(type, cx, cy);
    // Panes are placed from the right edge, so a new width moves them and the whole bar has to be
    // redrawn, not just the strip uncovered.
    Invalidate();
}

// The lock-key panes follow the keys; other panes follow their handlers.
class CStatusCmdUI : public CCmdUI {
public:
    CStatusBar* bar = nullptr;
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        UINT id, style;
        int width;
        // SetPaneInfo replaces all three values, so the current ones are read first and only the
        // disabled bit is changed. It also repaints the whole bar, hence the test for a real
        // change.
        bar->GetPaneInfo((int)m_nIndex, id, style, width);
        UINT s = on ? (style & ~(UINT)SBPS_DISABLED) : (style | SBPS_DISABLED);
        if (s != style) bar->SetPaneInfo((int)m_nIndex, id, s, width);
    }
    void SetCheck(int check) override {
        UINT id, style;
        int width;
        bar->GetPaneInfo((int)m_nIndex, id, style, width);
        // Any nonzero check, 2 included, gives the pane the raised style.
        UINT s = check ? (style | SBPS_POPOUT) : (style & ~(UINT)SBPS_POPOUT);
        if (s != style) bar->SetPaneInfo((int)m_nIndex, id, s, width);
    }
    void SetText(LPCSTR text) override { bar->SetPaneText((int)m_nIndex, text); }
};

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    (void)disableIfNoHandler;
    CStatusCmdUI ui;
    ui.bar = this;
    ui.m_pOther = this;
    ui.m_nIndexMax = (UINT)GetCount();
    // Pane 0 is left out because it holds the frame's messages and has no handler.
    for (int i = 1; i < GetCount(); ++i) {
        ui.m_nIndex = (UINT)i;
        ui.m_nID = m_panes[(size_t)i].id;
        // FALSE is passed whatever the caller asked, so a pane without a handler keeps its state
        // and isn't disabled. A handler that is found takes precedence over the key state.
        if (ui.DoUpdate(target, FALSE)) continue;
        int vk = ui.m_nID == ID_INDICATOR_CAPS   ? VK_CAPITAL
                 : ui.m_nID == ID_INDICATOR_NUM  ? VK_NUMLOCK
                 : ui.m_nID == ID_INDICATOR_SCRL ? VK_SCROLL
                                                 : 0;
        // The low bit of GetKeyState tells whether the key is toggled on, not whether it is held
        // down. With Caps Lock off, its pane is disabled and OnPaint leaves out the text.
        if (vk) ui.Enable((::GetKeyState(vk) & 1) != 0);
    }
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    HGDIOBJ oldFont = m_hFont ? ::SelectObject(dc, m_hFont) : nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    HPEN shadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    HPEN light = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ oldPen = ::SelectObject(dc, shadow);
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& p = m_panes[(size_t)i];
        CRect r;
        GetItemRect(i, &r);
        if (!(p.style & SBPS_NOBORDERS)) {
            // Sunken pane.
            ::SelectObject(dc, shadow);
            ::MoveTo(dc, r.left, r.bottom - 1);
            ::LineTo(dc, r.left, r.top);
            ::LineTo(dc, r.right, r.top);
            ::SelectObject(dc, light);
            ::MoveTo(dc, r.right - 1, r.top + 1);
            ::LineTo(dc, r.right - 1, r.bottom - 1);
            ::LineTo(dc, r.left, r.bottom - 1);
        }
        // A disabled pane keeps its border and its place; only the text is missing.
        if (p.style & SBPS_DISABLED) continue;
        CRect text = r;
        text.InflateRect(-2, -1);
        ::DrawText(dc, p.text, p.text.GetLength(), &text,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::SelectObject(dc, oldPen);
    if (oldFont) ::SelectObject(dc, oldFont);
    ::DeleteObject(shadow);
    ::DeleteObject(light);
}

// ---- Bitmap buttons ----
BOOL CBitmapButton::LoadBitmaps(LPCSTR up, LPCSTR down, LPCSTR focus, LPCSTR disabled) {
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    // The up image is required, and without it the others aren't tried. The rest are optional: a
    // null name is skipped, while a failed load returns FALSE but keeps the images already loaded.
    if (!m_bitmap.LoadBitmap(up)) return FALSE;
    BOOL ok = TRUE;
    if (down && !m_bitmapSel.LoadBitmap(down)) ok = FALSE;
    if (focus && !m_bitmapFocus.LoadBitmap(focus)) ok = FALSE;
    if (disabled && !m_bitmapDisabled.LoadBitmap(disabled)) ok = FALSE;
    return ok;
}

// The bitmaps named after the button's text: "<text>U", "<text>D", "<text>F", "<text>X".
BOOL CBitmapButton::AutoLoad(UINT id, CWnd* parent) {
    // The control must be attached first, because the bitmap names come from its text.
    if (!SubclassDlgItem(id, parent)) return FALSE;
    CString name;
    GetWindowText(name);
    name.MakeUpper();
    // Missing optional images are accepted here; only a missing up image fails. A button labelled
    // "ok" with just OKU in the resources therefore succeeds.
    if (!LoadBitmaps(name + "U", name + "D", name + "F", name + "X") && !m_bitmap.m_hObject)
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    BITMAP bm{};
    // The up image sets the button's size; its position doesn't change.
    if (!m_bitmap.m_hObject || !m_bitmap.GetObject(sizeof bm, &bm)) return;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, bm.bmWidth, bm.bmHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CBitmapButton::BitmapForState(UINT state, BOOL haveDown, BOOL haveFocus, BOOL haveDisabled) {
    // Selected comes before focus, and focus before disabled. A state without its own image falls
    // through to the next test: selected and focused with no down image gives 2. The result
    // indexes the array in DrawItem, so the two orders must agree.
    if ((state & ODS_SELECTED) && haveDown) return 1;
    if ((state & ODS_FOCUS) && haveFocus) return 2;
    if ((state & ODS_DISABLED) && haveDisabled) return 3;
    return 0;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CBitmap* bitmaps[] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
    int which =
        BitmapForState(item->itemState, m_bitmapSel.m_hObject != nullptr,
                       m_bitmapFocus.m_hObject != nullptr, m_bitmapDisabled.m_hObject != nullptr);
    CBitmap* bitmap = bitmaps[which];
    // Without even an up image the button draws nothing.
    if (!bitmap->m_hObject) return;
    HDC mem = ::CreateCompatibleDC(item->hDC);
    HGDIOBJ old = ::SelectObject(mem, bitmap->m_hObject);
    const RECT& r = item->rcItem;
    ::BitBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, SRCCOPY);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
}
