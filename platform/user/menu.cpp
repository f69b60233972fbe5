// Menus.
#include "user/dialog_internal.h"

namespace tq::controls {

LRESULT CALLBACK MenuPopupProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(h, msg, wParam, lParam);
}
void InstallMenuHooks() {}
bool MenuLoopChoose(UINT, bool) { return false; }
bool MenuLoopRunning() { return false; }

} // namespace tq::controls

HMENU LoadMenu(HINSTANCE, LPCSTR) { return nullptr; }
