// Cursors: the system cursors by IDC_ number, the current cursor and its show count.
#include "user/wm.h"

namespace tq::user {

static const uint16_t kCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32640,
                                      32641, 32642, 32643, 32644, 32645};
constexpr int kCursorCount = sizeof(kCursorIds) / sizeof(kCursorIds[0]);
// System cursor handles sit in a range of their own, clear of the resource module's icons.
constexpr uint16_t kCursorHandleBase = 0x7F00;

static HCURSOR current = nullptr;
static int showCount = 0;

int SystemCursorIndex(HCURSOR cursor) {
    uint16_t v = HandleValue(cursor);
    if (v >= kCursorHandleBase && v < kCursorHandleBase + kCursorCount)
        return v - kCursorHandleBase;
    return -1;
}

void SetCursorShapeFor(HCURSOR cursor) {
    UserState& u = UserModuleState();
    if (!u.host) return;
    int index = SystemCursorIndex(cursor);
    u.host->SetCursorShape(showCount >= 0 && cursor ? (index >= 0 ? kCursorIds[index] : 32512) : 0);
}

} // namespace tq::user

using namespace tq::user;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    if (instance || !name || !IS_INTRESOURCE(name))
        return nullptr; // the program has no cursors of its own
    uint16_t id = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(name));
    for (int i = 0; i < kCursorCount; ++i)
        if (kCursorIds[i] == id)
            return HandleFromValue<HCURSOR>(static_cast<uint16_t>(kCursorHandleBase + i));
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = current;
    if (cursor != current) {
        current = cursor;
        SetCursorShapeFor(cursor);
    }
    return old;
}

HCURSOR GetCursor() {
    return current;
}

int ShowCursor(BOOL show) {
    showCount += show ? 1 : -1;
    SetCursorShapeFor(current);
    return showCount;
}
