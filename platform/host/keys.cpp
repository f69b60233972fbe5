// Key names of the script and the test hooks.
#include "host/host_internal.h"

#include <cctype>
#include <cstring>

namespace tq::host {

// Turns key names into virtual keys. ParseKeyName lowercases the name, strips the modifiers in
// front, then tries NamedKey on what is left and, for a single character, VkKeyScan. NamedKey
// compares exactly, so it relies on that lowercasing.
static bool NamedKey(const std::string& n, UINT& vk) {
    static const struct {
        const char* name;
        UINT vk;
    } names[] = {
        {"enter", VK_RETURN},
        {"return", VK_RETURN},
        {"tab", VK_TAB},
        {"esc", VK_ESCAPE},
        {"escape", VK_ESCAPE},
        {"space", VK_SPACE},
        {"backspace", VK_BACK},
        {"bksp", VK_BACK},
        {"delete", VK_DELETE},
        {"del", VK_DELETE},
        {"insert", VK_INSERT},
        {"ins", VK_INSERT},
        {"home", VK_HOME},
        {"end", VK_END},
        {"pgup", VK_PRIOR},
        {"pageup", VK_PRIOR},
        {"pgdn", VK_NEXT},
        {"pagedown", VK_NEXT},
        {"up", VK_UP},
        {"down", VK_DOWN},
        {"left", VK_LEFT},
        {"right", VK_RIGHT},
        {"capslock", VK_CAPITAL},
        {"numlock", VK_NUMLOCK},
        {"scrolllock", VK_SCROLL},
        {"alt", VK_MENU},
        {"menu", VK_MENU},
        {"ctrl", VK_CONTROL},
        {"control", VK_CONTROL},
        {"shift", VK_SHIFT},
        {"pause", VK_PAUSE},
    };
    for (const auto& k : names)
        if (n == k.name) {
            vk = k.vk;
            return true;
        }
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' &&
        isdigit(static_cast<unsigned char>(n[1]))) {
        int f = atoi(n.c_str() + 1);
        // The range turns away "f0" and "f13"; "f10" gives VK_F1 + 9.
        if (f >= 1 && f <= 12) {
            vk = static_cast<UINT>(VK_F1 + f - 1);
            return true;
        }
    }
    return false;
}

bool ParseKeyName(const std::string& name, KeyChord& chord) {
    // Starting afresh drops modifiers left from an earlier call. After a failure the chord may
    // hold the modifiers read so far, so it counts only when the result is true.
    chord = KeyChord{};
    std::string rest;
    for (char c : name)
        rest += static_cast<char>(tolower(static_cast<unsigned char>(c)));
    // Modifiers come first; the last part is the key ("ctrl++" presses plus).
    for (;;) {
        // Searching from index 1 lets a leading plus be the key: "ctrl++" splits at 4 and leaves
        // "+", which is not split again.
        size_t plus = rest.find('+', 1);
        if (plus == std::string::npos) break;
        std::string mod = rest.substr(0, plus);
        if (mod == "alt")
            chord.alt = true;
        else if (mod == "shift")
            chord.shift = true;
        else if (mod == "ctrl" || mod == "control")
            chord.ctrl = true;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    // A name that stops after a modifier's plus, such as "alt+", has no key.
    if (rest.empty()) return false;
    if (NamedKey(rest, chord.vk)) return true;
    if (rest.size() == 1) {
        SHORT scan = VkKeyScan(static_cast<unsigned char>(rest[0]));
        if (scan == -1) return false;
        // The low byte is the key and bit 0x100 asks for Shift: 0x131 gives key 0x31 with Shift.
        chord.vk = scan & 0xFF;
        if (scan & 0x100) chord.shift = true;
        return true;
    }
    return false;
}

} // namespace tq::host
