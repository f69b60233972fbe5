/*
 * Builds and lays out the category window's three controls and moves the focus between two of
 * them. OnCreate and OnSize take their positions from the same three rectangle functions, so the
 * first layout and every later one agree. OnCreate also stores the window handles that the focus
 * handlers use, and a derived OnCreate must let it finish before filling the list or the pane.
 */
#include "infowindows/configwn.h"

BEGIN_MESSAGE_MAP(CConfigWnd, CInfoChildWnd)
    ON_COMMAND(IDC_INFO_OK, OnOK)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_TABPRESSED, OnTabPressed)
END_MESSAGE_MAP()

namespace {

// The three rectangles share 10-pixel margins. In a client area of 400 by 200 the list covers
// 10,10 to 125,156, OK 22,166 to 113,190 centred under it, and the pane 135,10 to 390,190.
CRect ListRect(int w, int h) {
    return CRect(10, 10, 125, h - 44);
}
CRect OkRect(int w, int h) {
    return CRect(22, h - 34, 113, h - 10);
}
CRect PaneRect(int w, int h) {
    return CRect(135, 10, w - 10, h - 10);
}

} // namespace

CConfigWnd::CConfigWnd() : CategoryListHwnd(nullptr), OkHwnd(nullptr) {}

BOOL CConfigWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context) {
    return CreateEx(0, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, SafeHwndOf(parent), (HMENU)(uintptr_t)id, context);
}

int CConfigWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoChildWnd::OnCreate(cs) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    // VERIFY still evaluates its argument in release builds, where ASSERT would drop the creation
    // call altogether.
    VERIFY(CategoryList.Create(LBS_NOTIFY | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                               ListRect(w, h), this, IDC_CATEGORY_LIST));
    CategoryListHwnd = CategoryList.m_hWnd;
    VERIFY(OkButton.Create("OK", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, OkRect(w, h), this,
                           IDC_INFO_OK));
    OkHwnd = OkButton.m_hWnd;
    LPCSTR paneClass =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            (HBRUSH)::GetStockObject(WHITE_BRUSH), nullptr);
    VERIFY(Pane.Create(paneClass, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                       PaneRect(w, h), this, 0));
    return 0;
}

void CConfigWnd::OnOK() {
    DestroyWindow();
}

void CConfigWnd::OnSize(UINT type, int cx, int cy) {
    CRect r = ListRect(cx, cy);
    // Each control is moved only once it has a window, because a size message may arrive before
    // OnCreate has made them.
    if (CategoryList.m_hWnd) CategoryList.MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
    r = OkRect(cx, cy);
    if (OkButton.m_hWnd) OkButton.MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
    r = PaneRect(cx, cy);
    if (Pane.m_hWnd) Pane.MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
    Invalidate(TRUE);
}

void CConfigWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = 400;
    info->ptMinTrackSize.y = 200;
}

void CConfigWnd::OnSetFocus(CWnd* old) {
    if (OkHwnd) ::SetFocus(OkHwnd);
}

LRESULT CConfigWnd::OnTabPressed(WPARAM id, LPARAM) {
    ::SetFocus(id == IDC_CATEGORY_LIST ? OkHwnd : CategoryListHwnd);
    return 0;
}
