// MessageBox: a modal dialog sized to its text, with the icon and the buttons its type asks for.
#include "user/dialog_internal.h"

#include <algorithm>
#include <cstring>

namespace tq::controls {
namespace {

// MessageBox keeps this on its own stack for the whole modal run, and the map below holds just a
// pointer to it. The entry therefore has to go when the window does, which the WM_NCDESTROY case
// sees to.
struct BoxInfo {
    tq::dialogs::MessageBoxRecord record;
    // The nearest ancestor of the caller's window that is not a child, or null. BoxProc asks it
    // for colours and notes whether it is disabled when the box is shown.
    HWND ownerTop = nullptr;
};

StateMap<BoxInfo*>& Boxes() {
    static StateMap<BoxInfo*> map;
    return map;
}

// Fills buttons and ids in step, so that buttons[i] is the label of ids[i]; BoxProc indexes both
// with one counter. Each id used in the switch must also be in names, or the two lists would
// differ in length.
void ButtonsFor(UINT type, BoxInfo& info) {
    static const struct {
        int id;
        const char* text;
    } names[] = {{IDOK, "OK"},        {IDCANCEL, "Cancel"},  {IDABORT, "&Abort"},
                 {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}, {IDYES, "&Yes"},
                 {IDNO, "&No"}};
    std::vector<int> ids;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        ids = {IDOK, IDCANCEL};
        break;
    case MB_ABORTRETRYIGNORE:
        ids = {IDABORT, IDRETRY, IDIGNORE};
        break;
    case MB_YESNOCANCEL:
        ids = {IDYES, IDNO, IDCANCEL};
        break;
    case MB_YESNO:
        ids = {IDYES, IDNO};
        break;
    case MB_RETRYCANCEL:
        ids = {IDRETRY, IDCANCEL};
        break;
    // MB_OK ends up here, and so does a type value that none of the cases knows.
    default:
        ids = {IDOK};
        break;
    }
    for (int id : ids)
        for (const auto& n : names)
            if (n.id == id) info.record.buttons.push_back(n.text);
    info.record.ids = ids;
    // The default button is a number in bits 8 to 11: MB_DEFBUTTON2 is 0x100, which gives index 1.
    // MB_DEFBUTTON3 on a Yes/No box gives 2, past the end of two ids, so the first button, Yes,
    // becomes the default.
    size_t def = (type & MB_DEFMASK) >> 8;
    if (def >= ids.size()) def = 0;
    info.record.defaultId = ids[def];
}

// The four message box icons, drawn in the Windows 3.1 manner: a red stop sign, a yellow
// exclamation mark, a white question mark bubble and a white information bubble.
void DrawBoxIcon(HDC hdc, int x, int y, UINT icon) {
    if (!icon) return;
    HBRUSH fill;
    COLORREF mark;
    switch (icon) {
    case MB_ICONHAND:
        fill = CreateSolidBrush(RGB(255, 0, 0));
        mark = RGB(255, 255, 255);
        break;
    case MB_ICONEXCLAMATION:
        fill = CreateSolidBrush(RGB(255, 255, 0));
        mark = RGB(0, 0, 0);
        break;
    case MB_ICONQUESTION:
        fill = CreateSolidBrush(RGB(255, 255, 255));
        mark = RGB(0, 0, 255);
        break;
    // Every other nonzero icon value gets the information bubble with a blue mark.
    default:
        fill = CreateSolidBrush(RGB(255, 255, 255));
        mark = RGB(0, 0, 255);
        break;
    }
    HGDIOBJ oldBrush = SelectObject(hdc, fill);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    if (icon == MB_ICONEXCLAMATION) {
        POINT tri[3] = {{x + 16, y + 1}, {x + 31, y + 30}, {x + 1, y + 30}};
        Polygon(hdc, tri, 3);
    } else if (icon == MB_ICONHAND) {
        POINT oct[8] = {{x + 10, y + 1},  {x + 22, y + 1},  {x + 31, y + 10}, {x + 31, y + 22},
                        {x + 22, y + 31}, {x + 10, y + 31}, {x + 1, y + 22},  {x + 1, y + 10}};
        Polygon(hdc, oct, 8);
    } else {
        Ellipse(hdc, x + 1, y + 1, x + 31, y + 31);
    }
    // The old pen and brush go back before the fill brush is deleted, because a GDI object must
    // not be deleted while it is selected in a DC.
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(fill);
    // A negative height asks for characters 20 pixels high, rather than for a cell of that height.
    HFONT font =
        CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ oldFont = SelectObject(hdc, font);
    const char* text = icon == MB_ICONHAND          ? "X"
                       : icon == MB_ICONEXCLAMATION ? "!"
                       : icon == MB_ICONQUESTION    ? "?"
                                                    : "i";
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, mark);
    // The exclamation mark is set lower because the triangle is wide only near its base: its
    // rectangle is centred on y + 19, the others on y + 17.
    RECT r{x, y + (icon == MB_ICONEXCLAMATION ? 6 : 2), x + 32, y + 32};
    DrawText(hdc, text, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, oldFont);
    DeleteObject(font);
}

// Messages can arrive before WM_INITDIALOG has stored the pointer, and then info is null; that is
// why the cases below test it.
BOOL CALLBACK BoxProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    BoxInfo* info = nullptr;
    if (BoxInfo** p = Boxes().Get(dlg)) info = *p;
    switch (msg) {
    case WM_INITDIALOG: {
        info = reinterpret_cast<BoxInfo*>(lParam);
        *Boxes().Make(dlg) = info;
        const auto& r = info->record;
        HFONT font = reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0));
        DWORD base = 0;
        {
            // A rectangle of 4 by 8 dialog units maps to one average character of the dialog's
            // font, so bx and by are the character width and height in pixels.
            RECT u{4, 8, 0, 0};
            MapDialogRect(dlg, &u);
            base = MAKELONG(u.left, u.top);
        }
        int bx = LOWORD(base), by = HIWORD(base);
        int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
        UINT icon = r.type & MB_ICONMASK;
        int iconW = icon ? 32 : 0;
        int margin = bx * 2;

        HDC hdc = GetDC(dlg);
        // The text must be measured in the font that the static control gets below, or the box
        // would be sized for other letters.
        HGDIOBJ old = SelectObject(hdc, FontOr(font));
        // Lines wrap at five eighths of the screen, 400 pixels on a screen 640 wide. DT_CALCRECT
        // draws nothing and writes the needed size back into tr.
        RECT tr{0, 0, screenW * 5 / 8, 0};
        DrawText(hdc, r.text.c_str(), static_cast<int>(r.text.size()), &tr,
                 DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(hdc, old);
        ReleaseDC(dlg, hdc);
        int textW = tr.right - tr.left, textH = std::max<int>(tr.bottom - tr.top, by);

        int n = static_cast<int>(r.buttons.size());
        // With bx 8 and by 16 a button is 80 by 28 pixels and the gap 24, so two buttons take 184.
        int btnW = bx * 10, btnH = by * 14 / 8, gap = bx * 3;
        int buttonsW = n * btnW + (n - 1) * gap;
        int contentW = iconW + (icon ? margin : 0) + textW;
        // The wider of the button row and the icon with text decides. With those units, an icon
        // and a text of 200 by 16, the content is 32 + 16 + 200 = 248, so clientW is 280 and
        // clientH is 16 + 32 + 16 + 28 + 12 = 104.
        int clientW = std::max(buttonsW, contentW) + 2 * margin;
        int topH = std::max(textH, iconW);
        int clientH = margin + topH + margin + btnH + margin * 3 / 4;

        int iconY = margin;
        int textX = margin + (icon ? iconW + margin : 0);
        // A text lower than the icon is centred beside it: 16 pixels of text next to 32 of icon
        // start 8 below the margin.
        int textY = margin + (icon && textH < iconW ? (iconW - textH) / 2 : 0);
        if (!icon) textX = (clientW - textW) / 2 > margin ? margin : margin;
        HWND text =
            CreateWindow("STATIC", r.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                         textX, textY, textW + 1, textH, dlg,
                         reinterpret_cast<HMENU>(static_cast<uintptr_t>(0xFFFF)), nullptr, nullptr);
        SendMessage(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int x = (clientW - buttonsW) / 2, y = margin + topH + margin;
        HWND def = nullptr;
        for (int i = 0; i < n; ++i) {
            // Only the first button opens a group, so by the dialog conventions the whole row is
            // one group for the arrow keys.
            DWORD st = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                       (r.ids[i] == r.defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            HWND b = CreateWindow("BUTTON", r.buttons[i].c_str(), st, x, y, btnW, btnH, dlg,
                                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(r.ids[i])),
                                  nullptr, nullptr);
            SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            if (r.ids[i] == r.defaultId) def = b;
            x += btnW + gap;
        }
        // The dialog's default id has to name the same button that was given BS_DEFPUSHBUTTON, as
        // Enter goes by the id.
        SendMessage(dlg, DM_SETDEFID, static_cast<WPARAM>(r.defaultId), 0);
        (void)iconY;
        // The template's size was a placeholder. The client size worked out above is grown by the
        // frame and caption to get the real window size.
        RECT wr{0, 0, clientW, clientH};
        AdjustWindowRectEx(&wr, static_cast<DWORD>(GetWindowLong(dlg, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLong(dlg, GWL_EXSTYLE)));
        int w = wr.right - wr.left, h = wr.bottom - wr.top;
        // Boxes appear in the middle of the screen.
        SetWindowPos(dlg, nullptr, (screenW - w) / 2, (screenH - h) / 2, w, h,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The focus is set here, and the FALSE returned tells the dialog manager not to choose a
        // control itself.
        if (def) DialogSetFocus(dlg, def);
        return FALSE;
    }
    case WM_SHOWWINDOW:
        if (wParam && info)
            info->record.ownerDisabled = info->ownerTop && !IsWindowEnabled(info->ownerTop);
        return FALSE;
    case WM_PAINT: {
        if (!info) return FALSE;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(dlg, &ps);
        RECT u{4, 8, 0, 0};
        MapDialogRect(dlg, &u);
        // Twice the base width is the margin used in WM_INITDIALOG, so the icon lands in the space
        // left for it there; change both together. A box without an icon still goes through
        // BeginPaint, which clears the update region.
        DrawBoxIcon(hdc, u.left * 2, u.left * 2, info->record.type & MB_ICONMASK);
        EndPaint(dlg, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        // The notification code is in the high word of lParam. BN_CLICKED is 0, so a command that
        // comes with lParam 0 passes this test too.
        if (!info || HIWORD(lParam) != BN_CLICKED) return FALSE;
        int id = static_cast<int>(LOWORD(wParam));
        const auto& ids = info->record.ids;
        // An id that is not among the buttons is swallowed. A Yes/No box thus stays open on
        // IDCANCEL, since it has no Cancel button to stand for.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            EndDialog(dlg, id);
        } else if (id == IDCANCEL && ids.size() == 1 && ids[0] == IDOK) {
            // Esc and the close box answer a box with OK alone with OK.
            EndDialog(dlg, IDOK);
        }
        return TRUE;
    }
    case WM_CTLCOLOR: {
        // The box and its text take their colours from the owner, as CTLCOLOR_MSGBOX.
        HWND owner = info ? info->ownerTop : nullptr;
        LPARAM l = MAKELPARAM(HandleValue(dlg), CTLCOLOR_MSGBOX);
        // The owner may have been destroyed while the box is up, hence IsWindow. A zero answer
        // means it chose no brush, and DefWindowProc supplies one.
        LRESULT r = owner && IsWindow(owner) ? SendMessage(owner, WM_CTLCOLOR, wParam, l) : 0;
        if (!r) r = DefWindowProc(dlg, WM_CTLCOLOR, wParam, l);
        SetWindowLong(dlg, DWL_MSGRESULT, static_cast<LONG_PTR>(r));
        return static_cast<BOOL>(r);
    }
    case WM_NCDESTROY:
        Boxes().Drop(dlg);
        return FALSE;
    }
    return FALSE;
}

} // namespace

// Copies the record of an open box. For a window that is not a message box it returns false and
// leaves the caller's record as it was.
bool MessageBoxDescribe(HWND box, tq::dialogs::MessageBoxRecord& record) {
    BoxInfo** p = Boxes().Get(box);
    if (!p || !*p) return false;
    record = (*p)->record;
    return true;
}

} // namespace tq::controls

using namespace tq::controls;

// Collects the request in info, lets BoxProc build the controls during creation, runs the modal
// loop and logs the record with its result. If the box can't be created it returns 0 and nothing
// is logged.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    EnsureRegistered();
    BoxInfo info;
    info.record.text = text ? text : "";
    info.record.caption = caption ? caption : "Error";
    info.record.type = type;
    // A stale owner handle counts as no owner, and a child window is replaced by the window it
    // sits in, as only a top-level window can own the box.
    HWND ownerTop = owner && IsWindow(owner) ? owner : nullptr;
    while (ownerTop && (GetWindowLong(ownerTop, GWL_STYLE) & WS_CHILD))
        ownerTop = GetParent(ownerTop);
    info.ownerTop = ownerTop;
    info.record.owner = ownerTop;
    ButtonsFor(type, info);

    tq::DialogTemplate t{};
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
    t.cx = 40;
    t.cy = 20;
    // The template borrows the string's buffer, so info.record.caption must not change before the
    // dialog has been created.
    t.caption = info.record.caption.c_str();
    t.className = "";
    t.fontName = "System";
    t.pointSize = 10;
    HWND box = CreateDialogFrom(nullptr, t, ownerTop, BoxProc, reinterpret_cast<LPARAM>(&info),
                                tq::ModalKind::MessageBox);
    if (!box) return 0;
    // Task and system modal boxes stop every other window of the program.
    std::vector<HWND> disabled;
    if ((type & MB_MODEMASK) || !ownerTop) {
        if (type & MB_MODEMASK) {
            for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w;
                 w = GetWindow(w, GW_HWNDNEXT)) {
                // Windows that are already disabled are passed over, so the loop after the modal
                // run doesn't enable something that was disabled before. The owner is not listed
                // here either; it is handed to RunModal.
                if (w == box || w == ownerTop || !IsWindowEnabled(w) || !IsWindowVisible(w))
                    continue;
                EnableWindow(w, FALSE);
                disabled.push_back(w);
            }
        }
    }
    if (type & MB_SYSTEMMODAL)
        SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    int result = RunModal(box, ownerTop);
    // Any of these windows may have been destroyed during the modal loop, so each handle is tested
    // first.
    for (HWND w : disabled)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    info.record.result = result;
    LogMessageBox(info.record);
    return result;
}
