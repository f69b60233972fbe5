// Shared pieces of the standard controls, menus and dialogs: per-window state, notifications,
// colours, fonts and text drawing. Private to USER.
#pragma once

#include "user/wm.h"
#include "win/kernel.h"
#include "win/user_controls.h"

#include <memory>
#include <strings.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace tq::controls {

// State a control keeps beside its window, keyed by handle; dropped at WM_NCDESTROY.
template <class T> class StateMap {
public:
    T* Get(HWND hwnd) {
        auto it = map_.find(hwnd);
        return it == map_.end() ? nullptr : it->second.get();
    }
    T* Make(HWND hwnd) {
        auto& p = map_[hwnd];
        p = std::make_unique<T>();
        return p.get();
    }
    void Drop(HWND hwnd) { map_.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

// The end the edit, list box and combo box procedures share: the font the control keeps, no
// background of its own, painting through paint (void (HDC)), the state dropped with the window,
// and everything else to DefWindowProc. A procedure hands on every message it did not answer.
template <class State, class Paint>
LRESULT FinishControlMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam,
                             StateMap<State>& states, State* s, Paint&& paint) {
    switch (msg) {
    case WM_GETFONT:
        return s ? reinterpret_cast<LRESULT>(s->font) : 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        paint(hdc);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        states.Drop(h);
        break;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

// Window procedures of the system classes.
LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ComboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ScrollBarCtlProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK DialogClassProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK MenuPopupProc(HWND, UINT, WPARAM, LPARAM);

// Registers the control, dialog and menu classes and the menu hooks; safe to call often.
void EnsureRegistered();

// WM_COMMAND to the parent with the Win16 packing.
void Notify(HWND ctl, int code);
// WM_CTLCOLOR to the parent (the owner for a popup list); the default colours when it gives
// no brush.
HBRUSH CtlColor(HWND ctl, HDC hdc, int type);
HWND NotifyTarget(HWND ctl);

// Fonts: a control draws with the font of WM_SETFONT, else the system font.
HFONT FontOr(HFONT font);
int FontHeight(HFONT font);
int TextWidth(HDC hdc, const char* text, int length);

// Text with & prefixes: draws the mnemonic underlined (DrawText does it), finds the mnemonic.
char MnemonicOf(const char* text);
// The id a control's mnemonic or a menu item's & letter answers to, case-insensitively.
bool MnemonicMatches(const char* text, char ch);

// The control's class kind, by its class's window procedure.
enum class Kind { Other, Button, Static, Edit, ListBox, ComboBox, ScrollBar, Dialog };
Kind KindOf(HWND hwnd);

// Dialog manager pieces the controls need.
bool IsDialogWindow(HWND hwnd);
// Buttons: the default push button look changes when the focus moves among buttons.
void ButtonSetDefault(HWND button, bool isDefault);

// Draws a focus rectangle (dotted), as DrawFocusRect does.
void FocusRect(HDC hdc, const RECT& r);
// A gray text look for disabled controls (gray text colour).
COLORREF GrayText();

// List box internals shared with the combo box.
int ListBoxItemHeight(HWND list);
// Directory listings for LB_DIR, CB_DIR and the file dialogs; returns the index of the last
// item added (or LB_ERR / LB_ERRSPACE).
std::vector<std::string> DirectoryEntries(UINT attrs, const char* spec);
int FillDirectory(HWND list, UINT attrs, const char* spec, UINT addMessage);
// The combo box a dropped or simple list belongs to (nullptr for a plain list box).
HWND ComboOfList(HWND list);

// The menu bar hooks of the window manager.
void InstallMenuHooks();

} // namespace tq::controls
