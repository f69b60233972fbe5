#include "infowindows/csignon.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"

namespace {

// Both kinds of information window close alike: the main frame is told while the window still
// exists (it reads its title to find its Window-menu item), the window drops what it made, and
// the main frame comes back to the top.
template <class Base, class Window> void DestroyInfoWindow(Window& window) {
    if (MainFrameHwnd) ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)window.m_hWnd, 0);
    window.OnCloseHook();
    window.Base::OnDestroy();
    if (MainFrameHwnd) ::BringWindowToTop(MainFrameHwnd);
}

// A window whose creation fails is left to its creator, whatever the derived class did.
void NoteCreationResult(int16_t& validFlag, UINT message, LRESULT result) {
    if ((message == WM_CREATE && result == -1) || (message == WM_NCCREATE && !result))
        validFlag = 0;
}

} // namespace

// ---- CInfoChildWnd ----

BEGIN_MESSAGE_MAP(CInfoChildWnd, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CInfoChildWnd::CInfoChildWnd() : ValidFlag(1) {}

void CInfoChildWnd::OnCloseHook() {}

void CInfoChildWnd::OnDestroy() {
    DestroyInfoWindow<CWnd>(*this);
}

LRESULT CInfoChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    NoteCreationResult(ValidFlag, message, result);
    return result;
}

void CInfoChildWnd::PostNcDestroy() {
    if (ValidFlag == 1) delete this;
}

// ---- CInfoFrameWnd ----

BEGIN_MESSAGE_MAP(CInfoFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CInfoFrameWnd::CInfoFrameWnd() : ValidFlag(1) {}

void CInfoFrameWnd::OnCloseHook() {}

void CInfoFrameWnd::OnDestroy() {
    DestroyInfoWindow<CFrameWnd>(*this);
}

LRESULT CInfoFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
    NoteCreationResult(ValidFlag, message, result);
    return result;
}

// A frame deletes itself after its last message; one whose creation failed inside its own
// constructor must not, or its creator would delete it a second time.
void CInfoFrameWnd::PostNcDestroy() {
    if (ValidFlag == 1) delete this;
}
