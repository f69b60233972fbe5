// The JSON dump of the window tree: what a test or a script needs to find its way.
#include "host/host_internal.h"

#include "user/wm.h"

#include <cstdio>
#include <fstream>

namespace tq::host {

static std::string Quote(const std::string& cp1252) {
    std::string s = Cp1252ToUtf8(cp1252);
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

static std::string Rect(const RECT& r) {
    // Four 32-bit numbers of at most 11 characters, 8 of punctuation and the terminator come to 53
    // bytes, so the buffer is large enough.
    char buf[80];
    snprintf(buf, sizeof buf, "[%d, %d, %d, %d]", r.left, r.top, r.right, r.bottom);
    return buf;
}

static std::string Handle(HWND h) {
    return std::to_string(HandleValue(h));
}

// Appends one window and, by recursion, everything below it. It writes no comma or newline after
// the closing brace; the caller adds them, as only it knows whether a sibling follows. z is the
// window's index in its parent's child list.
static void DumpWindow(const user::Window* w, int z, int depth, std::string& out) {
    const user::UserState& u = user::UserModuleState();
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    char style[16], ex[16];
    snprintf(style, sizeof style, "0x%08X", static_cast<unsigned>(w->style));
    snprintf(ex, sizeof ex, "0x%08X", static_cast<unsigned>(w->exStyle));
    // The id and parent are real only for child windows and 0 for others, and a window without an
    // owner gives 0 too. Styles are written as strings because JSON has no hexadecimal numbers.
    out += pad + "{\"handle\": " + Handle(w->hwnd) + ", \"class\": " + Quote(w->cls->name) +
           ", \"id\": " + std::to_string(w->IsChild() ? w->id : 0) +
           ", \"title\": " + Quote(w->text) + ", \"window\": " + Rect(user::WindowRectOnScreen(w)) +
           ", \"client\": " + Rect(user::ClientRectOnScreen(w)) + ", \"style\": \"" + style +
           "\", \"exStyle\": \"" + ex +
           "\", \"visible\": " + (IsWindowVisible(w->hwnd) ? "true" : "false") +
           ", \"enabled\": " + ((w->style & WS_DISABLED) ? "false" : "true") +
           ", \"minimized\": " + (w->Minimized() ? "true" : "false") +
           ", \"maximized\": " + (w->Maximized() ? "true" : "false") +
           ", \"owner\": " + (w->owner ? Handle(w->owner->hwnd) : "0") +
           ", \"parent\": " + (w->IsChild() ? Handle(w->parent->hwnd) : "0") +
           ", \"z\": " + std::to_string(z) +
           ", \"focus\": " + (u.focus == w->hwnd ? "true" : "false") +
           ", \"active\": " + (u.active == w->hwnd ? "true" : "false");
    std::string menu;
    // The menu text is inserted without quoting, so the dumpMenu hook has to return JSON itself. A
    // child window, a window without a menu, an unset hook or an empty result all give null.
    if (!w->IsChild() && w->menu && user::Menus().dumpMenu) menu = user::Menus().dumpMenu(w->menu);
    out += ", \"menu\": " + (menu.empty() ? std::string("null") : menu);
    out += ", \"children\": [";
    if (!w->children.empty()) {
        out += "\n";
        int cz = 0;
        for (size_t i = 0; i < w->children.size(); ++i) {
            // The depth grows by 2 and each level is two spaces, so children are indented four
            // spaces deeper than their parent.
            DumpWindow(w->children[i], cz++, depth + 2, out);
            out += i + 1 < w->children.size() ? ",\n" : "\n";
        }
        out += pad;
    }
    out += "]}";
}

std::string DumpJson() {
    const user::UserState& u = user::UserModuleState();
    user::Window* d = user::DesktopWindow();
    std::string out = "{\"screen\": [" + std::to_string(u.screenWidth) + ", " +
                      std::to_string(u.screenHeight) + "], \"focus\": " + Handle(u.focus) +
                      ", \"active\": " + Handle(u.active) + ", \"capture\": " + Handle(u.capture) +
                      ", \"modalDepth\": " + std::to_string(u.modalDepth) + ", \"windows\": [\n";
    int z = 0;
    // The desktop window itself gets no entry; its children form the top-level list, in the order
    // in which they are stored.
    for (size_t i = 0; i < d->children.size(); ++i) {
        DumpWindow(d->children[i], z++, 1, out);
        out += i + 1 < d->children.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

bool DumpJsonToFile(const std::string& path) {
    // Binary mode writes the newlines unchanged. The result is false if the file can't be opened
    // or the stream reports an error after the write.
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f << DumpJson();
    return static_cast<bool>(f);
}

} // namespace tq::host
