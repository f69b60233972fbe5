// The dialog manager: dialogs from templates in dialog units, DefDlgProc, modal loops and the
// dialog keyboard interface (IsDialogMessage).
#include "user/dialog_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tq::controls {

// Creates dialogs from templates and runs them. CreateDialogFrom parks a DialogState in
// pendingState, DefDlgProc moves it into the map when the window gets WM_NCCREATE, and the
// controls, WM_INITDIALOG and the first focus follow. DialogBoxParam then hands the window to
// RunModal, which pumps messages through IsDialogMessage until EndDialog marks the state as ended.
// The state is dropped at WM_NCDESTROY, so a DialogState pointer must be fetched again after any
// call that can run program code. The keyboard code moves the focus among the dialog's direct
// children and keeps the thick default border in step.
static StateMap<DialogState>& Dialogs() {
    static StateMap<DialogState> map;
    return map;
}
// Filled just before CreateWindowEx and emptied just after it. In between, the first window
// without a state whose WM_NCCREATE reaches DefDlgProc takes it.
static std::unique_ptr<DialogState> pendingState; // handed to the dialog at WM_NCCREATE

DialogState* DialogStateOf(HWND dlg) {
    return Dialogs().Get(dlg);
}

HWND DialogOf(HWND hwnd) {
    // The search starts at the window itself and climbs only through child windows. GetParent of a
    // popup gives its owner, and a dialog that merely owns the window must not be returned.
    for (HWND h = hwnd; h; h = GetParent(h)) {
        if (DialogStateOf(h)) return h;
        if (!(GetWindowLong(h, GWL_STYLE) & WS_CHILD)) break;
    }
    return nullptr;
}

bool IsDialogWindow(HWND hwnd) {
    return DialogStateOf(hwnd) != nullptr;
}

// Average width of the letters and the cell height, as dialog base units are measured.
static void BaseUnitsOf(HFONT font, int& cx, int& cy) {
    HDC hdc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, FontOr(font));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE s{};
    GetTextExtentPoint(hdc, letters, 52, &s);
    // The old font goes back in before the DC is released, so the measured font is not left
    // selected when its owner deletes it.
    SelectObject(hdc, old);
    ReleaseDC(nullptr, hdc);
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it: 390 pixels give 15, then 8. If measuring fails, 8 by 16 is used.
    cx = s.cx > 0 ? (s.cx / 26 + 1) / 2 : 8;
    cy = tm.tmHeight > 0 ? tm.tmHeight : 16;
}

// The template's FONT; without one the dialog and its controls keep the system font (nullptr).
static HFONT DialogFont(const tq::DialogTemplate& t) {
    if (!t.fontName || !*t.fontName) return nullptr;
    const char* face = t.fontName;
    // A size of 0 counts as 8 points. CreateFont gets that as -11, which is 8 * 96 / 72 rounded;
    // the minus sign asks for character height instead of cell height.
    int points = t.pointSize ? t.pointSize : 8;
    // Dialog fonts are bold in the Windows 3.1 look.
    return CreateFont(-MulDiv(points, 96, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                      VARIABLE_PITCH | FF_SWISS, face);
}

static bool IsTabStop(HWND h) {
    DWORD s = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    return (s & WS_TABSTOP) && (s & WS_VISIBLE) && !(s & WS_DISABLED);
}

static HWND FirstTabStop(HWND dlg) {
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsTabStop(c)) return c;
    return nullptr;
}

HWND CreateDialogFrom(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner, DLGPROC proc,
                      LPARAM param, tq::ModalKind kind) {
    EnsureRegistered();
    auto state = std::make_unique<DialogState>();
    state->proc = proc;
    state->kind = kind;
    state->font = DialogFont(t);
    // Tells whether the dialog must delete the font. It stays true until WM_SETFONT brings in a
    // font that belongs to the caller.
    state->ownFont = state->font != nullptr;
    BaseUnitsOf(state->font, state->baseX, state->baseY);
    // The first default push button in the template supplies the id that Enter uses; any later
    // ones are ignored.
    for (uint16_t i = 0; i < t.count; ++i) {
        const auto& it = t.items[i];
        if (it.className && strcasecmp(it.className, "BUTTON") == 0 &&
            (it.style & 0x0F) == BS_DEFPUSHBUTTON) {
            state->defId = it.id;
            break;
        }
    }

    HWND ownerTop = owner;
    // A child window can't own a popup, so the owner is the nearest window above it that is not a
    // child.
    while (ownerTop && (GetWindowLong(ownerTop, GWL_STYLE) & WS_CHILD))
        ownerTop = GetParent(ownerTop);

    // The base units are copied out because the state is moved away before the controls are laid
    // out.
    int bx = state->baseX, by = state->baseY;
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // height: with 8 by 16, a template of 100 by 50 gives a client area of 200 by 100 pixels.
    RECT r{0, 0, MulDiv(t.cx, bx, 4), MulDiv(t.cy, by, 8)};
    // Visibility is held back until the controls exist and WM_INITDIALOG has run, so a half-built
    // dialog is never shown.
    DWORD style = t.style & ~WS_VISIBLE;
    DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    if (t.style & DS_MODALFRAME) style |= WS_DLGFRAME;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    AdjustWindowRectEx(&r, style, t.menu != nullptr, exStyle);
    // Positions are relative to the owner's client area unless DS_ABSALIGN.
    POINT origin{0, 0};
    if (ownerTop && !(t.style & DS_ABSALIGN)) ClientToScreen(ownerTop, &origin);
    // After the adjustment r.left and r.top are zero or negative, the space the frame takes.
    // Adding them puts the client area, not the frame's corner, at the template's position.
    int x = origin.x + MulDiv(t.x, bx, 4) + r.left;
    int y = origin.y + MulDiv(t.y, by, 8) + r.top;
    int w = r.right - r.left, h = r.bottom - r.top;
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    if (!(style & WS_CHILD)) {
        // The far edge is pulled onto the screen first and the near edge last, so a dialog larger
        // than the screen starts at 0 and keeps its caption in reach.
        x = std::max(0, std::min(x, sw - w));
        y = std::max(0, std::min(y, sh - h));
    }
    HMENU menu = nullptr;
    if (t.menu)
        menu = LoadMenu(instance, t.menu->name ? t.menu->name : MAKEINTRESOURCE(t.menu->number));

    const char* cls = t.className && *t.className ? t.className : "#32770";
    HFONT ownFont = state->font;
    pendingState = std::move(state);
    // A child dialog keeps exactly the parent it was given; a popup gets the top-level owner found
    // above.
    HWND parent = (style & WS_CHILD) ? owner : ownerTop;
    HWND dlg = CreateWindowEx(exStyle, cls, t.caption ? t.caption : "", style, x, y, w, h, parent,
                              menu, instance, nullptr);
    if (pendingState && dlg) {
        // The class never reached DefDlgProc at creation; attach the state now.
        *Dialogs().Make(dlg) = std::move(*pendingState);
    }
    // A state nobody took must not be picked up by the next dialog to be created.
    pendingState.reset();
    if (!dlg) {
        if (ownFont) DeleteObject(ownFont);
        return nullptr;
    }
    DialogState* st = Dialogs().Get(dlg);
    if (!st) return nullptr;
    HFONT font = st->font;

    for (uint16_t i = 0; i < t.count; ++i) {
        const auto& it = t.items[i];
        DWORD cs = it.style | WS_CHILD;
        int cx = MulDiv(it.x, bx, 4), cy = MulDiv(it.y, by, 8);
        int cw = MulDiv(it.cx, bx, 4), ch = MulDiv(it.cy, by, 8);
        const char* text = it.text ? it.text : "";
        char ordinal[8];
        if (it.textOrdinal) {
            // A text given by number is passed as a string, so 101 becomes "#101", the usual way
            // to write a numeric resource name.
            snprintf(ordinal, sizeof ordinal, "#%u", static_cast<unsigned>(it.textOrdinal));
            text = ordinal;
        }
        HWND c = CreateWindowEx(0, it.className, text, cs, cx, cy, cw, ch, dlg,
                                reinterpret_cast<HMENU>(static_cast<uintptr_t>(it.id)), instance,
                                nullptr);
        // Creating a control can run program code that destroys the dialog, and the remaining
        // controls would then have no parent.
        if (!IsWindow(dlg)) return nullptr;
        if (c && font) SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    HWND first = FirstTabStop(dlg);
    // Sent only once all controls exist, so the procedure can reach each of them. A nonzero answer
    // leaves the focus to the code below; zero means the procedure has placed it.
    LRESULT focusIt = SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dlg)) return nullptr;
    if (DialogState* s = DialogStateOf(dlg); s && !s->ended) {
        // WM_INITDIALOG may have disabled or hidden the control it was offered.
        if (focusIt && first && !IsTabStop(first)) first = FirstTabStop(dlg);
        if (focusIt && first) {
            // A child dialog that stays hidden must not take the focus away from its parent. The
            // control is still remembered in focusSave for when the dialog gets the focus.
            if (t.style & WS_VISIBLE || !(style & WS_CHILD)) DialogSetFocus(dlg, first);
            if (DialogState* s2 = DialogStateOf(dlg)) s2->focusSave = first;
        }
    }
    if (!IsWindow(dlg)) return nullptr;
    // Tests the template's style, because the local one has lost WS_VISIBLE. DialogBoxParam clears
    // the bit in its copy, so a modal dialog is shown by RunModal.
    if (t.style & WS_VISIBLE) ShowWindow(dlg, SW_SHOW);
    return dlg;
}

void DialogSetFocus(HWND dlg, HWND ctl) {
    if (!ctl) return;
    // Controls that ask for it, such as edit fields, get their whole text selected, so typing
    // replaces it. A null control is ignored, so callers may pass a failed search straight in.
    if (SendMessage(ctl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(ctl, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    SetFocus(ctl);
    if (DialogState* s = DialogStateOf(dlg)) s->focusSave = ctl;
}

static bool NothingCanArrive() {
    user::UserState& u = user::UserModuleState();
    // A person at a real display may still answer; a headless run has only its script.
    if (u.host && !tq::ClockIsVirtual()) return false;
    // The host is asked before the queues are looked at, so input it adds while idle is seen by
    // the checks below.
    if (u.host && u.host->OnIdle()) return false;
    // A quit already requested counts as something to come, because GetMessage will return it.
    if (!u.posted.empty() || !u.input.empty() || u.quitPosted || u.quitSticky) return false;
    // The system's own timers (the caret's blink) never bring an answer; the program's may.
    for (const user::Timer& t : u.timers)
        if (!t.system) return false;
    // Paint still to come counts as something to do.
    return user::NextPaintWindow(nullptr) == nullptr;
}

static std::vector<HWND>& ModalStack() {
    static std::vector<HWND> stack;
    return stack;
}

HWND InnermostModal() {
    // The newest loop is at the back, so the search runs backwards. Windows that died before their
    // loop was left are skipped.
    auto& s = ModalStack();
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (IsWindow(*it)) return *it;
    return nullptr;
}

int RunModal(HWND dlg, HWND owner) {
    HWND ownerTop = owner;
    while (ownerTop && (GetWindowLong(ownerTop, GWL_STYLE) & WS_CHILD))
        ownerTop = GetParent(ownerTop);
    // Remembered so that an owner that was already disabled, for example by an outer modal dialog,
    // is not enabled when this one ends.
    bool ownerWasEnabled = ownerTop && IsWindowEnabled(ownerTop);
    DialogState* s = DialogStateOf(dlg);
    if (!s) return -1;
    s->modal = true;
    tq::ModalKind kind = s->kind;
    // EndDialog may have been called during WM_INITDIALOG. Then nothing is shown or disabled, the
    // loop below stops at once and the stored result is returned.
    if (!s->ended) {
        if (ownerWasEnabled) {
            EnableWindow(ownerTop, FALSE);
            // Lets EndDialog enable the owner before it hides the dialog.
            s->disabledOwner = ownerTop;
        }
        ShowWindow(dlg, SW_SHOW);
        if (IsWindow(dlg) && GetActiveWindow() != dlg) SetActiveWindow(dlg);
        if (DialogState* s2 = DialogStateOf(dlg);
            s2 && s2->focusSave && IsWindow(s2->focusSave) && GetFocus() != s2->focusSave)
            SetFocus(s2->focusSave);
        UpdateWindow(dlg);
    }
    ModalStack().push_back(dlg);
    tq::NotifyModalLoopStart(dlg, kind);
    bool quit = false;
    WPARAM quitCode = 0;
    bool idleSent = false;
    for (;;) {
        // Fetched again on every pass, since any message may have ended or destroyed the dialog.
        s = DialogStateOf(dlg);
        if (!s || s->ended || !IsWindow(dlg)) break;
        MSG m;
        // The peek only finds out whether GetMessage would have to wait. If so, the owner gets
        // WM_ENTERIDLE once for each idle spell, and the flag is cleared when the next message
        // arrives.
        if (!PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!idleSent && ownerTop && IsWindow(ownerTop)) {
                idleSent = true;
                SendMessage(ownerTop, WM_ENTERIDLE,
                            kind == tq::ModalKind::MessageBox ? MSGF_MESSAGEBOX : MSGF_DIALOGBOX,
                            reinterpret_cast<LPARAM>(dlg));
                continue;
            }
            // With no source of messages left, GetMessage would wait forever, so the dialog is
            // answered for the absent user and the loop checks again whether that ended it.
            if (NothingCanArrive()) {
                AnswerUnattended(dlg, kind);
                continue;
            }
        }
        if (!GetMessage(&m, nullptr, 0, 0)) {
            quit = true;
            quitCode = m.wParam;
            break;
        }
        idleSent = false;
        // The dialog keyboard gets the first look. Messages for windows outside this dialog come
        // back as FALSE and take the normal route, so the rest of the program keeps painting and
        // running.
        if (!IsDialogMessage(dlg, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    s = DialogStateOf(dlg);
    // A dialog destroyed without EndDialog gives -1. One that is still alive but not ended, as
    // after WM_QUIT, gives IDCANCEL.
    int result = s ? s->result : -1;
    if (s && !s->ended) result = IDCANCEL;
    tq::NotifyModalLoopEnd(dlg, kind);
    ModalStack().erase(std::remove(ModalStack().begin(), ModalStack().end(), dlg),
                       ModalStack().end());
    // The owner comes back before the dialog goes, so the activation returns to it.
    if (ownerWasEnabled && IsWindow(ownerTop)) EnableWindow(ownerTop, TRUE);
    if (IsWindow(dlg)) {
        HWND active = GetActiveWindow();
        // The owner is activated only if the dialog was active or nothing was, so another window
        // the program has activated meanwhile stays in front.
        if (ownerTop && IsWindow(ownerTop) && IsWindowVisible(ownerTop) &&
            (active == dlg || !active))
            SetActiveWindow(ownerTop);
        DestroyWindow(dlg);
    }
    // GetMessage has consumed the quit, so it is posted again for the outer loop. This comes after
    // the dialog is destroyed, so the teardown runs before the quit is pending again.
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
    return result;
}

static HWND DefaultButton(HWND dlg) {
    DialogState* s = DialogStateOf(dlg);
    return s ? GetDlgItem(dlg, static_cast<int>(s->defId)) : nullptr;
}

static bool IsPushButton(HWND h) {
    if (KindOf(h) != Kind::Button) return false;
    // The low four bits of the style hold the button type; check boxes, radio buttons and group
    // boxes use other values there.
    DWORD t = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & 0x0F;
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
}

// The default push button shows the thick border; the focused push button takes it while it
// has the focus.
static void UpdateDefaultLook(HWND dlg, HWND focus) {
    HWND def = DefaultButton(dlg);
    // Only a push button directly in this dialog borrows the border. With the focus anywhere else
    // it returns to the button named by defId.
    HWND want = focus && IsPushButton(focus) && GetParent(focus) == dlg ? focus : def;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsPushButton(c)) ButtonSetDefault(c, c == want);
}

static LRESULT DefaultDialogHandling(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogState* s = DialogStateOf(dlg);
    switch (msg) {
    case WM_ERASEBKGND: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        // The dialog sends the colour request to itself, so the program's procedure can choose the
        // background; the window colour is the fallback.
        HBRUSH b = reinterpret_cast<HBRUSH>(
            SendMessage(dlg, WM_CTLCOLOR, wParam, MAKELPARAM(HandleValue(dlg), CTLCOLOR_DLG)));
        if (!b) b = user::SysColorBrush(COLOR_WINDOW);
        RECT r;
        GetClientRect(dlg, &r);
        FillRect(hdc, &r, b);
        return TRUE;
    }
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(dlg, IDCANCEL);
        // A disabled Cancel button means the dialog can't be cancelled now, so closing only beeps.
        // With no such button, IDCANCEL is still delivered, with a zero handle.
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        // Posted instead of sent, so the program's answer runs after WM_CLOSE has returned.
        PostMessage(dlg, WM_COMMAND, IDCANCEL, MAKELPARAM(HandleValue(cancel), BN_CLICKED));
        return 0;
    }
    case WM_GETFONT:
        return s ? reinterpret_cast<LRESULT>(s->font) : 0;
    case WM_SETFONT:
        if (s) {
            // The old font is deleted only if the dialog owns it and it is not the one being set.
            // The new one belongs to the caller, and the base units are measured again so that
            // MapDialogRect follows it.
            if (s->ownFont && s->font && s->font != reinterpret_cast<HFONT>(wParam))
                DeleteObject(s->font);
            s->font = reinterpret_cast<HFONT>(wParam);
            s->ownFont = false;
            BaseUnitsOf(s->font, s->baseX, s->baseY);
        }
        return 0;
    case DM_GETDEFID:
        // The high word marks the id as valid; a plain 0 makes PressDefault fall back to IDOK.
        if (s && s->defId) return MAKELONG(s->defId, DC_HASDEFID);
        return 0;
    case DM_SETDEFID:
        if (s) {
            s->defId = static_cast<UINT>(wParam);
            UpdateDefaultLook(dlg, GetFocus());
        }
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND next;
        // A nonzero low word of lParam means wParam is the control itself. Otherwise wParam is a
        // direction, where nonzero means backwards.
        if (LOWORD(lParam))
            next = reinterpret_cast<HWND>(wParam);
        else
            next = GetNextDlgTabItem(dlg, GetFocus(), wParam != 0);
        DialogSetFocus(dlg, next);
        UpdateDefaultLook(dlg, next);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND f = GetFocus();
            // The focused control is saved when the dialog loses the activation and gets the focus
            // back when it returns.
            if (s && f && IsChild(dlg, f)) s->focusSave = f;
        } else if (s && s->focusSave && IsWindow(s->focusSave)) {
            SetFocus(s->focusSave);
        }
        return 0;
    case WM_SETFOCUS: {
        // The dialog window should not keep the focus itself, so it passes it to the remembered
        // control or, without one, to the first tab stop.
        HWND f = s && s->focusSave && IsWindow(s->focusSave) ? s->focusSave : FirstTabStop(dlg);
        if (f) SetFocus(f);
        return 0;
    }
    case WM_SHOWWINDOW:
        if (!wParam && s) {
            HWND f = GetFocus();
            if (f && IsChild(dlg, f)) s->focusSave = f;
        }
        return DefWindowProc(dlg, msg, wParam, lParam);
    case WM_CTLCOLOR:
        return DefWindowProc(dlg, msg, wParam, lParam);
    case WM_NCDESTROY:
        if (s) {
            if (s->ownFont && s->font) DeleteObject(s->font);
            // From here on s points to nothing, so only the handle may be used.
            Dialogs().Drop(dlg);
        }
        return DefWindowProc(dlg, msg, wParam, lParam);
    }
    return DefWindowProc(dlg, msg, wParam, lParam);
}

} // namespace tq::controls

using namespace tq::controls;

LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE && pendingState && !DialogStateOf(dlg)) {
        *Dialogs().Make(dlg) = std::move(*pendingState);
        pendingState.reset();
    }
    DialogState* s = DialogStateOf(dlg);
    if (s && s->proc && msg != WM_NCCREATE) {
        // Cleared before each call, so a procedure that returns TRUE without setting a result
        // yields 0 and not the value left by an earlier message.
        SetWindowLong(dlg, DWL_MSGRESULT, 0);
        // Copied because the call may destroy the dialog and its state with it.
        DLGPROC proc = s->proc;
        BOOL result = proc(dlg, msg, wParam, lParam);
        BOOL handled = result != 0;
        if (!IsWindow(dlg)) return 0;
        switch (msg) {
        case WM_CTLCOLOR:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            // These answer with the procedure's return value itself.
            if (handled || msg == WM_INITDIALOG) return result;
            break;
        default:
            // For other messages TRUE only means handled; the result proper is what the procedure
            // stored in DWL_MSGRESULT.
            if (handled) return GetWindowLong(dlg, DWL_MSGRESULT);
        }
    } else if (msg == WM_INITDIALOG) {
        // Without a dialog procedure the answer lets CreateDialogFrom put the focus on the first
        // tab stop.
        return TRUE;
    }
    if (msg == WM_NCDESTROY || !DialogStateOf(dlg)) {
        // WM_NCDESTROY must get there unless the procedure claims it, because that is where the
        // font and the state are released.
        if (msg == WM_NCDESTROY) return DefaultDialogHandling(dlg, msg, wParam, lParam);
        return DefWindowProc(dlg, msg, wParam, lParam);
    }
    return DefaultDialogHandling(dlg, msg, wParam, lParam);
}

namespace tq::controls {
LRESULT CALLBACK DialogClassProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(dlg, msg, wParam, lParam);
}
} // namespace tq::controls

HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc) {
    return CreateDialogParam(instance, name, parent, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const tq::DialogTemplate* t = tq::FindDialogTemplate(instance, name);
    if (!t) return nullptr;
    return CreateDialogFrom(instance, *t, parent, proc, param, tq::ModalKind::Dialog);
}

int DialogBox(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc) {
    return DialogBoxParam(instance, name, parent, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param) {
    const tq::DialogTemplate* t = tq::FindDialogTemplate(instance, name);
    if (!t) return -1;
    // The style is changed on a copy, so the shared template keeps WS_VISIBLE for other uses.
    tq::DialogTemplate copy = *t;
    copy.style &= ~WS_VISIBLE; // shown by the modal loop after WM_INITDIALOG
    HWND dlg = CreateDialogFrom(instance, copy, parent, proc, param, tq::ModalKind::Dialog);
    if (!dlg) return -1;
    return RunModal(dlg, parent);
}

BOOL EndDialog(HWND dlg, int result) {
    DialogState* s = DialogStateOf(dlg);
    if (!s) return FALSE;
    // The window is not destroyed here. RunModal sees the mark on its next pass and cleans up, so
    // the caller can still use the handle. A modeless dialog is only marked and stays on screen.
    s->ended = true;
    s->result = result;
    if (s->modal) {
        // The owner comes back first, so the activation can return to it when the dialog hides.
        HWND owner = s->disabledOwner;
        s->disabledOwner = nullptr;
        if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
        ShowWindow(dlg, SW_HIDE);
    }
    return TRUE;
}

BOOL MapDialogRect(HWND dlg, LPRECT r) {
    DialogState* s = DialogStateOf(dlg);
    if (!s || !r) return FALSE;
    // Converts in place: with base units of 8 by 16, left 4, top 8, right 40, bottom 16 become 8,
    // 16, 80 and 32.
    r->left = MulDiv(r->left, s->baseX, 4);
    r->right = MulDiv(r->right, s->baseX, 4);
    r->top = MulDiv(r->top, s->baseY, 8);
    r->bottom = MulDiv(r->bottom, s->baseY, 8);
    return TRUE;
}

DWORD GetDialogBaseUnits() {
    // The system font's units, as Windows measures them.
    int cx = 8, cy = 16;
    BaseUnitsOf(nullptr, cx, cy);
    return MAKELONG(cx, cy);
}

BOOL SetDlgItemText(HWND dlg, int id, LPCSTR text) {
    HWND c = GetDlgItem(dlg, id);
    return c ? SetWindowText(c, text) : FALSE;
}

int GetDlgItemText(HWND dlg, int id, LPSTR text, int max) {
    HWND c = GetDlgItem(dlg, id);
    if (!c) {
        // A missing control leaves an empty string, so the caller doesn't read stale text.
        if (text && max > 0) text[0] = 0;
        return 0;
    }
    return GetWindowText(c, text, max);
}

void SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned) {
    // The value is cut to 16 bits first: 65535 is written as "-1" when signed, and 65536 as "0"
    // either way. The longest text, "-32768", fits easily.
    char buf[16];
    // Win16 values are 16-bit.
    if (isSigned)
        snprintf(buf, sizeof buf, "%d", static_cast<int>(static_cast<int16_t>(value)));
    else
        snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(static_cast<uint16_t>(value)));
    SetDlgItemText(dlg, id, buf);
}

UINT GetDlgItemInt(HWND dlg, int id, BOOL* ok, BOOL isSigned) {
    // Failure is set first, so every early return reports it. A return value of 0 alone can't be
    // told from a field that holds 0.
    if (ok) *ok = FALSE;
    char buf[32];
    if (!GetDlgItem(dlg, id)) return 0;
    GetDlgItemText(dlg, id, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ')
        ++p;
    bool neg = false;
    if (*p == '-' && isSigned) {
        neg = true;
        ++p;
    }
    if (!isdigit(static_cast<unsigned char>(*p))) return 0;
    long v = 0;
    while (isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p - '0');
        // Checked after each digit, so v never grows past 655359 and a long row of digits can't
        // overflow it.
        if (v > 65535) return 0;
        ++p;
    }
    while (*p == ' ')
        ++p;
    // Spaces may surround the number but nothing else may follow it: "12 " is accepted and "12a"
    // is not.
    if (*p) return 0;
    if (neg) v = -v;
    // In signed mode "-32768" passes while "32768" fails, although both got through the check in
    // the loop.
    if (isSigned ? (v < -32768 || v > 32767) : v > 65535) return 0;
    if (ok) *ok = TRUE;
    return static_cast<UINT>(isSigned ? static_cast<int>(v) : v);
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
    HWND c = GetDlgItem(dlg, id);
    if (!c) return FALSE;
    SendMessage(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
    HWND c = GetDlgItem(dlg, id);
    return c ? static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dlg, int first, int last, int check) {
    // Ids between first and last that have no control are skipped.
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(c);
        if (id < first || id > last) continue;
        // Every other control in the range is cleared, so at most one id stays checked; a check id
        // outside the range clears them all.
        SendMessage(c, BM_SETCHECK, id == check ? 1 : 0, 0);
    }
    return TRUE;
}

LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dlg, id);
    return c ? SendMessage(c, msg, wParam, lParam) : 0;
}

HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> list;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        list.push_back(c);
    if (list.empty()) return nullptr;
    int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[i] == ctl) at = i;
    // For an unknown control the start is chosen so that the first step lands on an end of the
    // list: forwards from n - 1 to 0, backwards from 0 to n - 1.
    if (at < 0) at = previous ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // The second modulo keeps the index positive: going back from 0 in a list of 5 gives -1,
        // then 4. The last step returns to the starting control, so it is tried after all the
        // others.
        int i = ((at + (previous ? -step : step)) % n + n) % n;
        if (IsTabStop(list[i])) return list[i];
    }
    return ctl;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> list;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        list.push_back(c);
    int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[i] == ctl) at = i;
    // A control outside the list gets the first child, whatever its state.
    if (at < 0) return n ? list[0] : nullptr;
    // The group: from the control with WS_GROUP at or before ctl to the one before the next
    // WS_GROUP.
    auto group = [&](int i) { return (GetWindowLong(list[i], GWL_STYLE) & WS_GROUP) != 0; };
    int start = at;
    while (start > 0 && !group(start))
        --start;
    int end = at + 1;
    while (end < n && !group(end))
        ++end;
    int size = end - start;
    for (int step = 1; step <= size; ++step) {
        // Wraps inside the group: with WS_GROUP on items 0 and 3, the group of item 1 is 0 to 2,
        // and going back from 1 tries 0, 2 and then 1.
        int i = start + (((at - start) + (previous ? -step : step)) % size + size) % size;
        DWORD st = static_cast<DWORD>(GetWindowLong(list[i], GWL_STYLE));
        if ((st & WS_VISIBLE) && !(st & WS_DISABLED)) return list[i];
    }
    return ctl;
}

namespace tq::controls {

// A mnemonic: the control whose text (or, for a static, the next control's) has the letter.
static bool DoMnemonic(HWND dlg, char ch) {
    HWND focus = GetFocus();
    std::vector<HWND> list;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        list.push_back(c);
    int n = static_cast<int>(list.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (list[i] == focus) at = i;
    // The search begins after the focused control and wraps, so pressing a shared letter again
    // moves to the next match. Without a focus in the list it begins at the first control.
    for (int step = 1; step <= n; ++step) {
        HWND c = list[((at + step) % n + n) % n];
        DWORD st = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
        if (!(st & WS_VISIBLE) || (st & WS_DISABLED)) continue;
        Kind k = KindOf(c);
        if (k != Kind::Button && k != Kind::Static) continue;
        if (k == Kind::Static && (st & SS_NOPREFIX)) continue;
        char text[256];
        GetWindowText(c, text, sizeof text);
        if (!MnemonicMatches(text, ch)) continue;
        if (k == Kind::Static) {
            // A label can't take the focus, so it goes to the next tab stop after it, which relies
            // on a label standing before its field.
            HWND next = GetNextDlgTabItem(dlg, c, FALSE);
            DialogSetFocus(dlg, next);
            UpdateDefaultLook(dlg, next);
            return true;
        }
        DWORD type = st & 0x0F;
        if (type == BS_GROUPBOX) continue;
        DialogSetFocus(dlg, c);
        UpdateDefaultLook(dlg, c);
        // The space key lets the button act by its own type, so a check box toggles and a push
        // button is clicked. The dialog may be gone afterwards, so nothing else is touched.
        SendMessage(c, WM_KEYDOWN, VK_SPACE, 0);
        SendMessage(c, WM_KEYUP, VK_SPACE, 0);
        return true;
    }
    return false;
}

static void PressDefault(HWND dlg, HWND focus) {
    // A focused push button wins over the default one, matching the border that UpdateDefaultLook
    // draws.
    if (focus && IsPushButton(focus) && GetParent(focus) == dlg) {
        SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(focus)),
                    MAKELPARAM(HandleValue(focus), BN_CLICKED));
        return;
    }
    LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
    // The id is asked for by message, so the program's procedure can answer it. Without a default
    // Enter means IDOK, even if no such button exists.
    UINT id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    HWND b = GetDlgItem(dlg, static_cast<int>(id));
    if (b && !IsWindowEnabled(b)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dlg, WM_COMMAND, id, MAKELPARAM(HandleValue(b), BN_CLICKED));
}

} // namespace tq::controls

BOOL IsDialogMessage(HWND dlg, LPMSG m) {
    if (!m || !IsWindow(dlg)) return FALSE;
    if (m->hwnd != dlg && !IsChild(dlg, m->hwnd)) return FALSE;
    HWND target = m->hwnd;
    if ((m->message == WM_SYSKEYDOWN || m->message == WM_SYSCHAR) && !(m->lParam & (1 << 29)) &&
        m->wParam != VK_F10 && m->wParam != VK_MENU) {
        // Without Alt this came to the dialog because nothing in it has the focus: it is taken
        // as the plain key, so Tab, Enter, Esc and mnemonics still work.
        MSG plain = *m;
        plain.message = m->message == WM_SYSKEYDOWN ? WM_KEYDOWN : WM_CHAR;
        // The copy is no longer a system key message, so this goes only one level deep.
        return IsDialogMessage(dlg, &plain);
    }
    auto dispatch = [&]() {
        TranslateMessage(m);
        DispatchMessage(m);
        return TRUE;
    };
    switch (m->message) {
    case WM_KEYDOWN: {
        // The control with the key is asked first; one that wants all keys gets even Tab, Enter
        // and Esc.
        LRESULT code = SendMessage(target, WM_GETDLGCODE, m->wParam, reinterpret_cast<LPARAM>(m));
        if (code & DLGC_WANTALLKEYS) return dispatch();
        switch (m->wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return dispatch();
            bool back = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(dlg, GetFocus(), back);
            DialogSetFocus(dlg, next);
            UpdateDefaultLook(dlg, next);
            return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return dispatch();
            HWND f = GetFocus();
            // Arrows are swallowed when the focus is not inside this dialog, as there is no group
            // to move in.
            if (!f || !IsChild(dlg, f)) return TRUE;
            HWND next = GetNextDlgGroupItem(dlg, f, m->wParam == VK_LEFT || m->wParam == VK_UP);
            if (!next || next == f) return TRUE;
            SetFocus(next);
            UpdateDefaultLook(dlg, next);
            // Moving onto a radio button selects it.
            if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
                SendMessage(next, WM_KEYDOWN, VK_SPACE, 0);
                SendMessage(next, WM_KEYUP, VK_SPACE, 0);
            }
            return TRUE;
        }
        case VK_RETURN:
            // Enter reaches this point only if the control did not claim all keys.
            PressDefault(dlg, GetFocus());
            return TRUE;
        case VK_ESCAPE: {
            HWND cancel = GetDlgItem(dlg, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) {
                MessageBeep(0);
                return TRUE;
            }
            SendMessage(dlg, WM_COMMAND, IDCANCEL, MAKELPARAM(HandleValue(cancel), BN_CLICKED));
            return TRUE;
        }
        }
        // Other keys are translated, and the character that results comes back here as WM_CHAR for
        // the mnemonic search.
        return dispatch();
    }
    case WM_CHAR: {
        LRESULT code = SendMessage(target, WM_GETDLGCODE, m->wParam, reinterpret_cast<LPARAM>(m));
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) {
            // Tab, Enter and Esc have already acted as WM_KEYDOWN. Their characters (27 is Esc)
            // are dropped so that a control that only wants characters doesn't get them as text.
            if (m->wParam == '\t' && !(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) return TRUE;
            if ((m->wParam == '\r' || m->wParam == 27) && !(code & DLGC_WANTALLKEYS)) return TRUE;
            return dispatch();
        }
        if (m->wParam == '\t' || m->wParam == '\r' || m->wParam == 27) return TRUE;
        // A letter without Alt works as a mnemonic only when the control does not take characters,
        // so typing into an edit field never presses a button.
        if (DoMnemonic(dlg, static_cast<char>(m->wParam))) return TRUE;
        return dispatch();
    }
    case WM_SYSCHAR:
        // A letter that matches nothing is dispatched, so DefWindowProc can still offer it to the
        // menu.
        if (DoMnemonic(dlg, static_cast<char>(m->wParam))) return TRUE;
        return dispatch();
    }
    return dispatch();
}
