// The system classes' registration and what the controls share: notifications, WM_CTLCOLOR,
// fonts and mnemonics.
#include "user/controls_internal.h"

#include <cctype>
#include <cstring>

namespace tq::controls {

// Registers the system window classes and supplies the helpers the controls use to reach their
// parent, pick colours and fonts, find mnemonics and draw focus. EnsureRegistered passes
// RegisterAll to the window manager once, at program start or at the first call. NotifyTarget
// decides who hears from a control, and both Notify and CtlColor go through it, so a combo box's
// list reports to the combo box.
static void RegisterAll() {
    struct ClassDef {
        const char* name;
        WNDPROC proc;
        UINT style;
        int extra;
        LPCSTR cursor;
    };
    const ClassDef defs[] = {
        {"BUTTON", ButtonProc, CS_DBLCLKS | CS_PARENTDC, 0, IDC_ARROW},
        {"STATIC", StaticProc, CS_PARENTDC, 0, IDC_ARROW},
        {"EDIT", EditProc, CS_DBLCLKS, 0, IDC_IBEAM},
        {"LISTBOX", ListBoxProc, CS_DBLCLKS, 0, IDC_ARROW},
        {"COMBOBOX", ComboBoxProc, CS_DBLCLKS, 0, IDC_ARROW},
        {"COMBOLBOX", ComboListProc, CS_DBLCLKS | CS_SAVEBITS, 0, IDC_ARROW},
        {"SCROLLBAR", ScrollBarCtlProc, CS_DBLCLKS | CS_PARENTDC, 0, IDC_ARROW},
        {"#32770", DialogClassProc, CS_SAVEBITS, DLGWINDOWEXTRA, IDC_ARROW},
        {"#32768", MenuPopupProc, CS_SAVEBITS, 0, IDC_ARROW},
    };
    for (const auto& d : defs) {
        WNDCLASS wc{};
        wc.style = d.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = d.proc;
        wc.cbWndExtra = d.extra;
        wc.hCursor = LoadCursor(nullptr, d.cursor);
        wc.lpszClassName = d.name;
        user::RegisterSystemClass(wc);
    }
}

// The flag is set before the work, so a call that comes back in during registration returns at
// once and nothing is registered twice.
void EnsureRegistered() {
    static bool done = false;
    if (done) return;
    done = true;
    user::AddSystemClassRegistrar(RegisterAll);
    InstallMenuHooks();
}

// Linked into every program that uses a control, dialog or menu call.
static const bool registeredAtStart = (EnsureRegistered(), true);

// The combo box lookup comes first because a dropped list is a popup whose owner is the top-level
// window. Otherwise a child reports to its parent, unless that is the desktop, and a popup to its
// owner; null means nobody listens.
HWND NotifyTarget(HWND ctl) {
    user::Window* w = user::GetWindowPtr(ctl);
    if (!w) return nullptr;
    if (HWND combo = ComboOfList(ctl)) return combo;
    if (w->IsChild())
        return w->parent && w->parent != user::DesktopWindow() ? w->parent->hwnd : nullptr;
    return w->owner ? w->owner->hwnd : nullptr;
}

// Sent synchronously: the parent has finished its handling on return, and may have destroyed the
// control.
void Notify(HWND ctl, int code) {
    HWND parent = NotifyTarget(ctl);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(ctl)),
                MAKELPARAM(HandleValue(ctl), static_cast<WORD>(code)));
}

HBRUSH CtlColor(HWND ctl, HDC hdc, int type) {
    HWND parent = NotifyTarget(ctl);
    LPARAM l = MAKELPARAM(HandleValue(ctl), type);
    LRESULT r = 0;
    if (parent) r = SendMessage(parent, WM_CTLCOLOR, reinterpret_cast<WPARAM>(hdc), l);
    // A zero answer means the parent chose no brush, so the default procedure supplies one and
    // sets the colours.
    if (!r) r = DefWindowProc(parent ? parent : ctl, WM_CTLCOLOR, reinterpret_cast<WPARAM>(hdc), l);
    return reinterpret_cast<HBRUSH>(r);
}

HFONT FontOr(HFONT font) {
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// Measures on a screen DC, so it works before the control has ever painted. The old font is
// selected back before the DC is released.
int FontHeight(HFONT font) {
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, FontOr(font));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    return tm.tmHeight > 0 ? tm.tmHeight : 16;
}

int TextWidth(HDC hdc, const char* text, int length) {
    if (length <= 0) return 0;
    SIZE s{};
    GetTextExtentPoint(hdc, text, length, &s);
    return s.cx;
}

// A doubled ampersand is a literal one and is skipped: "A && &B" gives B. A single ampersand at
// the end returns the terminator, which means no mnemonic.
char MnemonicOf(const char* text) {
    if (!text) return 0;
    for (const char* p = text; *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        return p[1];
    }
    return 0;
}

bool MnemonicMatches(const char* text, char ch) {
    char m = MnemonicOf(text);
    // The casts matter for characters above 127: toupper is undefined for negative values other
    // than EOF.
    return m && std::toupper(static_cast<unsigned char>(m)) ==
                    std::toupper(static_cast<unsigned char>(ch));
}

Kind KindOf(HWND hwnd) {
    user::Window* w = user::GetWindowPtr(hwnd);
    if (!w || !w->cls) return Kind::Other;
    // Looks at the class's procedure and not the window's, so a subclassed control, such as the
    // edit in a combo box, keeps its kind.
    WNDPROC p = w->cls->wc.lpfnWndProc;
    if (p == ButtonProc) return Kind::Button;
    if (p == StaticProc) return Kind::Static;
    if (p == EditProc) return Kind::Edit;
    if (p == ListBoxProc || p == ComboListProc) return Kind::ListBox;
    if (p == ComboBoxProc) return Kind::ComboBox;
    if (p == ScrollBarCtlProc) return Kind::ScrollBar;
    if (p == DialogClassProc) return Kind::Dialog;
    return Kind::Other;
}

void FocusRect(HDC hdc, const RECT& r) {
    // A dotted line, drawn by inversion so a second call removes it.
    for (int x = r.left; x < r.right; x += 2) {
        PatBlt(hdc, x, r.top, 1, 1, DSTINVERT);
        PatBlt(hdc, x, r.bottom - 1, 1, 1, DSTINVERT);
    }
    // Starts two pixels down and stops before the bottom row, since inverting a corner dot a
    // second time would erase it.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        PatBlt(hdc, r.left, y, 1, 1, DSTINVERT);
        PatBlt(hdc, r.right - 1, y, 1, 1, DSTINVERT);
    }
}

COLORREF GrayText() {
    return GetSysColor(COLOR_GRAYTEXT);
}

} // namespace tq::controls
