#include "infowindows/csignon.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"

// ---- CInfoChildWnd ----

BEGIN_MESSAGE_MAP(CInfoChildWnd, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CInfoChildWnd::CInfoChildWnd() : ValidFlag(1) {}

void CInfoChildWnd::OnCloseHook() {}

void CInfoChildWnd::OnDestroy() {
    HWND self = m_hWnd;
    // The window still exists: the main frame reads its title to find its Window-menu item.
    if (MainFrameHwnd) ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)self, 0);
    OnCloseHook();
    CWnd::OnDestroy();
    if (MainFrameHwnd) ::BringWindowToTop(MainFrameHwnd);
}

LRESULT CInfoChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // A window whose creation fails is left to its creator, whatever the derived class did.
    if ((message == WM_CREATE && result == -1) || (message == WM_NCCREATE && !result))
        ValidFlag = 0;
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
    HWND self = m_hWnd;
    if (MainFrameHwnd) ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)self, 0);
    OnCloseHook();
    CFrameWnd::OnDestroy();
    if (MainFrameHwnd) ::BringWindowToTop(MainFrameHwnd);
}

LRESULT CInfoFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
    if ((message == WM_CREATE && result == -1) || (message == WM_NCCREATE && !result))
        ValidFlag = 0;
    return result;
}

// A frame deletes itself after its last message; one whose creation failed inside its own
// constructor must not, or its creator would delete it a second time.
void CInfoFrameWnd::PostNcDestroy() {
    if (ValidFlag == 1) delete this;
}
