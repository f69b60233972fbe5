// The COMBOBOX class.
#include "user/controls_internal.h"

namespace tq::controls {

LRESULT CALLBACK ComboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(h, msg, wParam, lParam);
}

LRESULT CALLBACK ComboListProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ListBoxProc(h, msg, wParam, lParam);
}

} // namespace tq::controls
