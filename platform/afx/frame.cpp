// CFrameWnd: creation from resources, control-bar layout, command routing, menu prompts and
// update handlers of popups.
#include "afx_state.h"

#include <afxext.h>

// Builds a frame window from one resource id, stacks control bars along the top and bottom of its
// client area and gives what remains to the pane. Commands and their update queries go to the
// active view, then the frame, then the application. Menu selection and WM_SETMESSAGESTRING both
// end in OnSetMessageString, which writes the prompt to the status bar. m_pViewActive also decides
// who takes the focus and whether the background is erased. Frames must be created with new,
// because PostNcDestroy deletes the object once its window is gone.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() {
    // Covers a frame deleted without passing through OnDestroy: the application would otherwise
    // keep a pointer to freed memory.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MENUSELECT()
    ON_WM_INITMENUPOPUP()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR menuName, DWORD exStyle, void* context) {
    HMENU menu = nullptr;
    if (menuName) {
        // Loaded before the window is created, so a missing menu fails with nothing to undo.
        menu = ::LoadMenu(AfxGetResourceHandle(), menuName);
        if (!menu) return FALSE;
    }
    if (!className)
        className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                        (HBRUSH)(uintptr_t)(COLOR_WINDOW + 1), nullptr);
    m_strTitle = title;
    // Sizes in 16 bits as on Win16: rectDefault's 0 - CW_USEDEFAULT comes back as CW_USEDEFAULT.
    int width = int16_t(rect.right - rect.left), height = int16_t(rect.bottom - rect.top);
    if (!CreateEx(exStyle, className, title, style, rect.left, rect.top, width, height,
                  SafeHwndOf(parent), menu, context)) {
        // A window destroys its own menu, so the handle is freed here just when creation failed.
        // Only locals are used from here on: a refused WM_CREATE may already have led to
        // PostNcDestroy and deleted this frame.
        if (menu) ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, void* context) {
    CString title;
    // A missing string leaves the title empty and creation goes on; a missing menu, in contrast,
    // makes Create fail.
    title.LoadString(resourceId);
    HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId));
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                     (HBRUSH)(uintptr_t)(COLOR_WINDOW + 1), icon);
    if (!Create(cls, title, style, rectDefault, parent, MAKEINTRESOURCE(resourceId), 0, context))
        return FALSE;
    // Null when the id has no accelerator table; PreTranslateMessage then leaves keys alone.
    m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId));
    return TRUE;
}

void CFrameWnd::PostNcDestroy() {
    // AfxCallWndProc calls this as its last step for WM_NCDESTROY, after the handle is detached,
    // so the destructor does not try to destroy the window again.
    delete this;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    // TranslateAccelerator sends the WM_COMMAND itself, so TRUE means the key is used up and needs
    // no further dispatch.
    if (m_hAccelTable && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return ::TranslateAccelerator(m_hWnd, m_hAccelTable, msg) != 0;
    return FALSE;
}

// The active view first, then the frame, then the application.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // The first object that handles the command ends the search. CN_UPDATE_COMMAND_UI takes the
    // same route, so a view can both override a frame command and control its enabled state.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    return CWnd::OnCommand(wParam, lParam);
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnClose() {
    // Destroying the main frame ends the program (WM_NCDESTROY posts the quit).
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        ::WinHelp(m_hWnd, nullptr, HELP_QUIT, 0);
        ::PostQuitMessage(0);
        // With the pointer cleared, the WM_NCDESTROY step in AfxCallWndProc does not take this
        // frame for the main window and post a second quit.
        app->m_pMainWnd = nullptr;
    }
    Default();
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    // A bar listed twice would take its height twice in RecalcLayout. The list holds plain
    // pointers and does not own the bars; bars added earlier get the outer positions.
    if (!m_listControlBars.Find(bar)) m_listControlBars.AddTail(bar);
}
void CFrameWnd::RemoveControlBar(CControlBar* bar) {
    if (POSITION pos = m_listControlBars.Find(bar)) m_listControlBars.RemoveAt(pos);
}

void CFrameWnd::RecalcLayout() {
    // Each visible bar cuts a strip off the remaining client rectangle. With a height of 300, a
    // top bar of 28 and a bottom bar of 20, the bars start at 0 and 280 and the pane gets 28 to
    // 280.
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* bar = (CControlBar*)m_listControlBars.GetNext(pos);
        // Tests the bar's own style bit, so bars are placed even while the frame itself is still
        // hidden.
        if (!bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE)) continue;
        int h = bar->GetBarHeight();
        if (bar->m_bAlignTop) {
            bar->MoveWindow(client.left, client.top, client.Width(), h);
            client.top += h;
        } else {
            bar->MoveWindow(client.left, client.bottom - h, client.Width(), h);
            client.bottom -= h;
        }
    }
    // Bars higher than the window would give the pane a negative height: 30 high with bars of 28
    // and 20 leaves top 28 and bottom 10, so bottom becomes 28.
    if (client.bottom < client.top) client.bottom = client.top;
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(&client);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A minimised frame keeps its previous layout until it is sized again.
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* dc) {
    // The view covers the client area; without one, the class background shows.
    if (m_pViewActive) return TRUE;
    return CWnd::OnEraseBkgnd(dc);
}

void CFrameWnd::OnSetFocus(CWnd* old) {
    // The view object can be present without a window, in which case the frame keeps the focus
    // itself.
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(old);
}

void CFrameWnd::OnUpdateControlBars() {
    POSITION pos = m_listControlBars.GetHeadPosition();
    while (pos) {
        auto* bar = (CControlBar*)m_listControlBars.GetNext(pos);
        if (bar->m_hWnd && (bar->GetStyle() & WS_VISIBLE)) bar->OnUpdateCmdUI(this, TRUE);
    }
}

CWnd* CFrameWnd::GetMessageBar() {
    return GetDlgItem(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const {
    if (!message.LoadString(id)) message.Empty();
    // A prompt may carry a tool tip after a newline; the bar shows the first part.
    int nl = message.Find('\n');
    // "Open a file\nOpen" has its newline at 11, so the first 11 characters remain.
    if (nl >= 0) message = message.Left(nl);
}

void CFrameWnd::SetMessageText(LPCSTR text) {
    if (CWnd* bar = GetMessageBar()) {
        bar->SetWindowText(text ? text : "");
        // Paints at once, since a menu loop or a long command may hold up the ordinary WM_PAINT.
        bar->UpdateWindow();
    }
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    CString message;
    // Text in lParam wins over the string id in wParam; with both zero the bar is cleared.
    if (lParam)
        message = (LPCSTR)lParam;
    else if (wParam)
        GetMessageString((UINT)wParam, message);
    SetMessageText(message);
    m_nIDTracking = (UINT)wParam;
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT itemID, UINT flags, HMENU menu) {
    // This pair is how Windows reports a closed menu. It must be tested first, because 0xFFFF also
    // contains the popup and separator bits tested below.
    if (flags == 0xFFFF && !menu) {
        // The menu closed: the bar shows the idle prompt again.
        OnSetMessageString(AFX_IDS_IDLEMESSAGE, 0);
        return;
    }
    if (flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) {
        OnSetMessageString(0, (LPARAM) "");
        return;
    }
    OnSetMessageString(itemID, 0);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    (void)index;
    // The system menu holds window commands of the system, not commands of the application.
    if (sysMenu || !popup) return;
    UINT count = popup->GetMenuItemCount();
    for (UINT i = 0; i < count; ++i) {
        UINT id = popup->GetMenuItemID((int)i);
        if (id == 0 || id == (UINT)-1) continue; // separators and popups
        // A new CCmdUI for each item keeps the state set for one item from carrying over to the
        // next.
        CCmdUI ui;
        ui.m_pMenu = popup;
        ui.m_nIndex = i;
        ui.m_nIndexMax = count;
        ui.m_nID = id;
        ui.DoUpdate(this, m_bAutoMenuEnable);
    }
}
