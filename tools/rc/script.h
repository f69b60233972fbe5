// What a resource script holds once compiled: the model the parser fills and the emitters read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rc {

// Where a statement came from, for messages.
struct Location {
    std::string file;
    int line = 0;
};

// A resource is named by a 16-bit number or by an upper-case name.
struct ResourceName {
    bool isNumber = true;
    uint16_t number = 0;
    std::string name;
    bool operator<(const ResourceName& o) const {
        if (isNumber != o.isNumber) return isNumber;
        return isNumber ? number < o.number : name < o.name;
    }
    bool operator==(const ResourceName& o) const {
        return isNumber == o.isNumber && (isNumber ? number == o.number : name == o.name);
    }
    std::string Describe() const { return isNumber ? std::to_string(number) : name; }
};

// Menu item flags, with the Win16 MF_ values.
enum : uint16_t {
    kMenuGrayed = 0x0001,
    kMenuInactive = 0x0002,
    kMenuChecked = 0x0008,
    kMenuPopup = 0x0010,
    kMenuBarBreak = 0x0020,
    kMenuBreak = 0x0040,
    kMenuSeparator = 0x0800,
    kMenuHelp = 0x4000,
};

struct MenuItem {
    uint16_t flags = 0;
    uint16_t id = 0;
    std::string text;
    std::vector<MenuItem> items; // a popup's items
};

struct Menu {
    ResourceName name;
    Location where;
    std::vector<MenuItem> items;
};

struct DialogControl {
    std::string
        className; // BUTTON, EDIT, STATIC, LISTBOX, COMBOBOX, SCROLLBAR or a registered class
    std::string text;
    uint16_t textOrdinal = 0; // non-zero when the text names a resource by number (icons)
    uint16_t id = 0;
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
    ResourceName name;
    Location where;
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string className;
    bool hasMenu = false;
    ResourceName menu;
    std::string fontName;
    uint16_t pointSize = 0; // 0: no FONT statement
    std::vector<DialogControl> controls;
};

// Accelerator flags, with the Win16 F... values.
enum : uint8_t {
    kAccelVirtKey = 0x01,
    kAccelNoInvert = 0x02,
    kAccelShift = 0x04,
    kAccelControl = 0x08,
    kAccelAlt = 0x10,
};

struct Accelerator {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t id = 0;
};

struct AcceleratorTable {
    ResourceName name;
    Location where;
    std::vector<Accelerator> entries;
};

enum class RawKind { Bitmap, Icon, Cursor };

// A BITMAP, ICON or CURSOR resource: the file's bytes (a bitmap without its 14-byte file header).
struct RawResource {
    RawKind kind = RawKind::Bitmap;
    ResourceName name;
    Location where;
    std::string file;
    std::vector<uint8_t> data;
};

struct StringEntry {
    std::string text;
    Location where;
};

struct Script {
    std::map<uint16_t, StringEntry> strings;
    std::vector<Menu> menus;
    std::vector<Dialog> dialogs;
    std::vector<AcceleratorTable> accelerators;
    std::vector<RawResource> raws;
    std::vector<std::string> files; // every file read, for the build's dependency list
};

} // namespace rc
