// The LISTBOX class.
#include "user/controls_internal.h"

namespace tq::controls {

LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(h, msg, wParam, lParam);
}

} // namespace tq::controls
