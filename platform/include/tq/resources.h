// Compiled resources: the tables the resource compiler (tools/rc) generates from a resource
// script, and the lookups that LoadString, LoadMenu, CreateDialog, LoadBitmap and LoadIcon
// build on.
//
// How a module's resources reach HINSTANCE lookups: the compiler emits one C++ file that defines
// a function returning its `ResourceModule` (the program's is `tq::ProgramResources()`, in the
// library `tqresources`). Nothing registers itself behind the linker's back (a static library
// drops objects nobody references); the program registers its module once at start-up:
//
//     tq::RegisterResourceModule(hInstance, &tq::ProgramResources());
//
// or `tq::UseProgramResources()`, which registers it as the default module. A lookup through an
// instance with no module of its own uses the default module (registered under a null instance):
// there is one module with resources in the program, and a test need not know its instance.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win/types.h"

namespace tq {

// A resource is named by a 16-bit number (name == nullptr) or by an upper-case name.
struct ResourceId {
    uint16_t number;
    const char* name;
};

// One string-table entry; text is NUL-terminated and length bytes long (at most 255).
struct StringResource {
    uint16_t id;
    uint16_t length;
    const char* text;
};

// Menu item flags carry the Win16 MF_ values, so they go to AppendMenu unchanged.
enum : uint16_t {
    kMenuItemGrayed = 0x0001,    // MF_GRAYED
    kMenuItemInactive = 0x0002,  // MF_DISABLED
    kMenuItemChecked = 0x0008,   // MF_CHECKED
    kMenuItemPopup = 0x0010,     // MF_POPUP
    kMenuItemBarBreak = 0x0020,  // MF_MENUBARBREAK
    kMenuItemBreak = 0x0040,     // MF_MENUBREAK
    kMenuItemSeparator = 0x0800, // MF_SEPARATOR
    kMenuItemHelp = 0x4000,      // MF_HELP
};

struct MenuItemTemplate {
    uint16_t flags;
    uint16_t id;                   // command id; 0 for popups and separators
    const char* text;              // as written, with its & and \t; "" for a separator
    const MenuItemTemplate* items; // a popup's items (nullptr when it has none)
    uint16_t count;
};

struct MenuTemplate {
    ResourceId name;
    const MenuItemTemplate* items;
    uint16_t count;
};

// A dialog template in dialog units. The compiler has already applied the statement defaults:
// every control has WS_CHILD | WS_VISIBLE and its statement's class style (PUSHBUTTON:
// BS_PUSHBUTTON | WS_TABSTOP, LTEXT: SS_LEFT | WS_GROUP ...); the dialog's style is its STYLE
// (else WS_POPUP | WS_BORDER | WS_SYSMENU) with WS_CAPTION for a CAPTION and DS_SETFONT for a FONT.
struct DialogItemTemplate {
    int16_t x, y, cx, cy;
    uint16_t id; // IDC_STATIC (-1) is 0xFFFF
    DWORD style;
    const char* className; // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX",
                           // "SCROLLBAR" or a registered class name
    const char* text;      // "" when the text is a resource number
    uint16_t textOrdinal;  // non-zero: the text names resource number textOrdinal (icons)
};

struct DialogTemplate {
    ResourceId name;
    DWORD style;
    int16_t x, y, cx, cy;
    const char* caption;    // "" without CAPTION
    const char* className;  // "" without CLASS: the dialog class
    const ResourceId* menu; // nullptr without MENU
    const char* fontName;   // "" without FONT
    uint16_t pointSize;     // 0 without FONT
    const DialogItemTemplate* items;
    uint16_t count;
};

// Accelerator flags carry the Win16 F... values.
enum : uint8_t {
    kAccelVirtKey = 0x01,  // FVIRTKEY
    kAccelNoInvert = 0x02, // FNOINVERT
    kAccelShift = 0x04,    // FSHIFT
    kAccelControl = 0x08,  // FCONTROL
    kAccelAlt = 0x10,      // FALT
};

struct AcceleratorEntry {
    uint8_t flags;
    uint16_t key; // a virtual key with kAccelVirtKey, else a character code
    uint16_t id;
};

struct AcceleratorTemplate {
    ResourceId name;
    const AcceleratorEntry* entries;
    uint16_t count;
};

// A BITMAP resource is the .bmp file without its 14-byte file header (a BITMAPINFOHEADER or
// BITMAPCOREHEADER, the colour table, the bits). ICON and CURSOR resources are the whole .ico or
// .cur file (directory and images); the loader picks the image.
struct RawResource {
    ResourceId name;
    const uint8_t* data;
    uint32_t size;
};

// Everything one compiled script holds. Strings are sorted by id; the other lists are in
// script order.
struct ResourceModule {
    const StringResource* strings;
    size_t stringCount;
    const MenuTemplate* menus;
    size_t menuCount;
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const AcceleratorTemplate* accelerators;
    size_t acceleratorCount;
    const RawResource* bitmaps;
    size_t bitmapCount;
    const RawResource* icons;
    size_t iconCount;
    const RawResource* cursors;
    size_t cursorCount;
};

// Makes module the resources of instance (a null instance: the default module); a null module
// removes the registration.
void RegisterResourceModule(HINSTANCE instance, const ResourceModule* module);

// The module a lookup through instance uses: its own, else the default one; nullptr when none.
const ResourceModule* FindResourceModule(HINSTANCE instance);

// Lookups by name: MAKEINTRESOURCE(number), "#number", or a name (matched ignoring case).
// nullptr when the module has no such resource.
const StringResource* FindStringResource(HINSTANCE instance, UINT id);
const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name);
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);
const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE instance, LPCSTR name);
const RawResource* FindBitmapData(HINSTANCE instance, LPCSTR name);
const RawResource* FindIconData(HINSTANCE instance, LPCSTR name);
const RawResource* FindCursorData(HINSTANCE instance, LPCSTR name);

// The table behind a handle from LoadAccelerators (for TranslateAccelerator); nullptr when the
// handle is not one.
const AcceleratorTemplate* AcceleratorTemplateFromHandle(HACCEL accel);

// True when a resource's id matches a lookup name as above.
bool ResourceNameMatches(const ResourceId& id, LPCSTR name);

// The program's own resources (resources/tqorvane.rc), defined by the tqresources library.
const ResourceModule& ProgramResources();

// Registers the program's resources as the default module.
inline void UseProgramResources() {
    RegisterResourceModule(nullptr, &ProgramResources());
}

} // namespace tq
