// The clipboard: formats with global-memory handles, CF_TEXT bridged to the host's clipboard.
#include "user/wm.h"

#include "win/kernel.h"

#include <cstring>
#include <map>

namespace tq::user {

namespace {
// Holds one table of format numbers and memory handles, which can be changed only between
// OpenClipboard and CloseClipboard. Opening first pulls in newer text from the host, and closing
// pushes CF_TEXT back out if the program changed anything. The table owns its handles: they are
// freed when replaced or emptied, so a program must not free one it has given or been given.
struct Clipboard {
    HWND openBy = nullptr;
    bool open = false;
    HWND owner = nullptr;
    std::map<UINT, HANDLE> data;
    bool changed = false;
} clip;

void FreeAll() {
    for (auto& [format, handle] : clip.data)
        if (handle) GlobalFree(handle);
    clip.data.clear();
}

HANDLE TextHandle(const std::string& text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    if (!h) return nullptr;
    char* p = static_cast<char*>(GlobalLock(h));
    if (!p) {
        GlobalFree(h);
        return nullptr;
    }
    memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    return h;
}

// The length is bounded by the block's size, because a program may hand over text without a NUL or
// in a larger block.
std::string TextOf(HANDLE h) {
    std::string out;
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (!p) return out;
    DWORD size = GlobalSize(h);
    out.assign(p, strnlen(p, size));
    GlobalUnlock(h);
    return out;
}

std::string lastPushed; // what the program last gave the host clipboard
// Tells "nothing pushed yet" from an empty text that was pushed.
bool pushedAny = false;

// Text another host program copied since the program's last copy replaces the clipboard.
void PullHostText() {
    UserState& u = UserModuleState();
    if (!u.host) return;
    std::string text;
    if (!u.host->GetClipboardText(text)) return;
    // The host still holds the program's own copy. Replacing it would throw away the other formats
    // stored beside the text.
    if (pushedAny && text == lastPushed) return;
    auto it = clip.data.find(CF_TEXT);
    // This text is already here, so handles fetched earlier stay valid.
    if (it != clip.data.end() && it->second && TextOf(it->second) == text) return;
    FreeAll();
    clip.owner = nullptr;
    clip.data[CF_TEXT] = TextHandle(text);
}
} // namespace

void ClipboardWindowGone(HWND hwnd) {
    if (clip.openBy == hwnd && clip.open) clip.openBy = nullptr;
    if (clip.owner == hwnd) clip.owner = nullptr;
}

} // namespace tq::user

using namespace tq::user;

BOOL OpenClipboard(HWND hwnd) {
    if (clip.open) return FALSE;
    clip.open = true;
    clip.openBy = hwnd;
    clip.changed = false;
    PullHostText();
    return TRUE;
}

BOOL CloseClipboard() {
    if (!clip.open) return FALSE;
    clip.open = false;
    UserState& u = UserModuleState();
    // A program that only read the clipboard pushes nothing back to the host.
    if (clip.changed && u.host) {
        auto it = clip.data.find(CF_TEXT);
        if (it != clip.data.end() && it->second) {
            lastPushed = TextOf(it->second);
            pushedAny = true;
            u.host->SetClipboardText(lastPushed);
        }
    }
    clip.openBy = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!clip.open) return FALSE;
    // The old owner hears of it while its handles still exist; a window emptying its own data is
    // not told.
    if (clip.owner && clip.owner != clip.openBy) SendMessage(clip.owner, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll();
    clip.owner = clip.openBy;
    clip.changed = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!clip.open) return nullptr;
    auto it = clip.data.find(format);
    // Setting the same handle again must not free it, as it is stored once more just below.
    if (it != clip.data.end() && it->second && it->second != data) GlobalFree(it->second);
    clip.data[format] = data;
    clip.changed = true;
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!clip.open) return nullptr;
    auto it = clip.data.find(format);
    if (it != clip.data.end()) return it->second;
    // CF_OEMTEXT from CF_TEXT, as Windows converts it (the bytes stand; our text is cp1252).
    if (format == CF_OEMTEXT) {
        auto t = clip.data.find(CF_TEXT);
        if (t != clip.data.end()) return t->second;
    }
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    // Asked while closed, as for a Paste menu item, this looks at the host first. While open, the
    // contents must not change under the program.
    if (!clip.open) PullHostText();
    if (clip.data.count(format)) return TRUE;
    return format == CF_OEMTEXT && clip.data.count(CF_TEXT);
}

int CountClipboardFormats() {
    return static_cast<int>(clip.data.size());
}

UINT EnumClipboardFormats(UINT format) {
    if (!clip.open) return 0;
    // The map is sorted, so the next larger number follows: with formats 1 and 8 stored, 0 gives
    // 1, 1 gives 8, and 8 gives 0 for the end.
    auto it = format ? clip.data.upper_bound(format) : clip.data.begin();
    return it == clip.data.end() ? 0 : it->first;
}

HWND GetClipboardOwner() {
    return clip.owner;
}
HWND GetOpenClipboardWindow() {
    return clip.open ? clip.openBy : nullptr;
}
