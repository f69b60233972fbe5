// tqafxdemo: a small program on the framework classes, for trying them under the SDL and
// headless displays. A frame with a menu, a tool bar and a status bar (menu prompts and the
// lock-key indicators), a modal dialog with data exchange, a message box, an item its update
// handler keeps greyed, and File > Exit.
#include "afxdemo_ids.h"
#include "tq/host.h"
#include "tq/resources.h"

#include <afxext.h>

#include <cstdio>
#include <string>

// Defined by the compiled resource script (afxdemo.rc).
const tq::ResourceModule& AfxDemoResources();

namespace {

// The settings the dialog edits and the view shows.
struct Settings {
    CString name = "World";
    int loud = FALSE;
};

CString Greeting(const Settings& s) {
    CString format;
    if (!format.LoadString(IDS_GREETING)) format = "Hello, %s.";
    char text[300];
    std::snprintf(text, sizeof text, (LPCSTR)format, (LPCSTR)s.name);
    CString greeting = text;
    if (s.loud) greeting.MakeUpper();
    return greeting;
}

// ---- The options dialog ----
class COptionsDialog : public CDialog {
public:
    explicit COptionsDialog(CWnd* parent) : CDialog(IDD_OPTIONS, parent) {}
    CString m_name;
    int m_loud = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        CDialog::DoDataExchange(dx);
        DDX_Text(dx, IDC_OPTIONS_NAME, m_name);
        DDV_MaxChars(dx, m_name, 40);
        DDX_Check(dx, IDC_OPTIONS_LOUD, m_loud);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CenterWindow();
        // The whole name is selected, so typing replaces it.
        if (CWnd* edit = GetDlgItem(IDC_OPTIONS_NAME)) {
            edit->SendMessage(EM_SETSEL, 0, MAKELPARAM(0, -1));
            GotoDlgCtrl(edit);
        }
        return FALSE; // the focus is set
    }
};

// ---- The view: the client area between the bars ----
class CDemoView : public CWnd {
public:
    explicit CDemoView(const Settings& settings) : m_settings(settings) {}

protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.SetBkMode(TRANSPARENT);
        CString greeting = Greeting(m_settings);
        dc.SetTextColor(RGB(0, 0, 128));
        dc.TextOut(16, 16, greeting, greeting.GetLength());
        CString about;
        about.LoadString(IDS_SETTINGS);
        dc.SetTextColor(RGB(0, 0, 0));
        CRect text(16, 44, client.right - 16, client.bottom - 8);
        dc.DrawText(about, about.GetLength(), &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    const Settings& m_settings;
};

BEGIN_MESSAGE_MAP(CDemoView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// ---- The main frame ----
class CMainFrame : public CFrameWnd {
public:
    explicit CMainFrame(Settings& settings) : m_settings(settings) {}

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        static const UINT buttons[] = {ID_DEMO_OPTIONS, ID_DEMO_MESSAGE, ID_SEPARATOR,
                                       ID_DEMO_NEVER,   ID_SEPARATOR,    ID_APP_ABOUT};
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                          ID_INDICATOR_SCRL};
        if (!m_toolBar.Create(this) || !m_toolBar.LoadBitmap(IDR_MAINFRAME) ||
            !m_toolBar.SetButtons(buttons, (int)(sizeof buttons / sizeof buttons[0])))
            return -1;
        if (!m_statusBar.Create(this) ||
            !m_statusBar.SetIndicators(indicators, (int)(sizeof indicators / sizeof indicators[0])))
            return -1;
        auto* view = new CDemoView(m_settings);
        LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                         (HBRUSH)(uintptr_t)(COLOR_WINDOW + 1));
        if (!view->CreateEx(0, cls, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                            (HMENU)(uintptr_t)AFX_IDW_PANE_FIRST)) {
            delete view;
            return -1;
        }
        SetMessageText("Ready");
        RecalcLayout();
        return 0;
    }

    afx_msg void OnOptions() {
        COptionsDialog dlg(this);
        dlg.m_name = m_settings.name;
        dlg.m_loud = m_settings.loud;
        if (dlg.DoModal() != IDOK) return;
        m_settings.name = dlg.m_name;
        m_settings.loud = dlg.m_loud;
        if (CWnd* view = GetDlgItem(AFX_IDW_PANE_FIRST)) view->Invalidate();
    }
    afx_msg void OnMessage() { AfxMessageBox(Greeting(m_settings), MB_OK | MB_ICONINFORMATION); }
    // Has a handler, so automatic enabling would enable it; its update handler says no.
    afx_msg void OnNever() { AfxMessageBox("This command is never available."); }
    afx_msg void OnUpdateNever(CCmdUI* ui) { ui->Enable(FALSE); }

    afx_msg void OnViewToolBar() { ToggleBar(m_toolBar); }
    afx_msg void OnViewStatusBar() { ToggleBar(m_statusBar); }
    afx_msg void OnUpdateViewToolBar(CCmdUI* ui) { ui->SetCheck(m_toolBar.IsWindowVisible()); }
    afx_msg void OnUpdateViewStatusBar(CCmdUI* ui) { ui->SetCheck(m_statusBar.IsWindowVisible()); }
    DECLARE_MESSAGE_MAP()

private:
    void ToggleBar(CControlBar& bar) {
        bar.ShowWindow(bar.IsWindowVisible() ? SW_HIDE : SW_SHOWNA);
        RecalcLayout();
    }
    Settings& m_settings;
    CToolBar m_toolBar;
    CStatusBar m_statusBar;
};

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_DEMO_OPTIONS, OnOptions)
    ON_COMMAND(ID_DEMO_MESSAGE, OnMessage)
    ON_COMMAND(ID_DEMO_NEVER, OnNever)
    ON_UPDATE_COMMAND_UI(ID_DEMO_NEVER, OnUpdateNever)
    ON_COMMAND(ID_VIEW_TOOLBAR_DEMO, OnViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_DEMO, OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR_DEMO, OnUpdateViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_DEMO, OnUpdateViewStatusBar)
END_MESSAGE_MAP()

// ---- The application ----
class CDemoApp : public CWinApp {
public:
    CDemoApp() : CWinApp("Framework Demo") {}
    Settings m_settings; // outlives the frame

    BOOL InitInstance() override {
        SetDialogBkColor();
        auto* frame = new CMainFrame(m_settings);
        if (!frame->LoadFrame(IDR_MAINFRAME)) {
            delete frame;
            return FALSE;
        }
        m_pMainWnd = frame;
        frame->ShowWindow(m_nCmdShow);
        frame->UpdateWindow();
        return TRUE;
    }

protected:
    afx_msg void OnAppAbout() {
        AfxMessageBox("Framework Demo\nA small program on the framework classes.",
                      MB_OK | MB_ICONINFORMATION);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

} // namespace

int main(int argc, char** argv) {
    if (!tq::host::StartFromCommandLine(argc, argv)) return 2;
    // The program has one resource module: the default one, found through any instance.
    tq::RegisterResourceModule(nullptr, &AfxDemoResources());
    std::string cmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmdLine += ' ';
        cmdLine += argv[i];
    }
    int code;
    CString greeting;
    bool closed;
    {
        CDemoApp app;
        code = AfxWinMain(nullptr, nullptr, cmdLine.data(), SW_SHOWNORMAL);
        greeting = Greeting(app.m_settings);
        closed = app.m_pMainWnd == nullptr;
    }
    tq::host::Stop();
    // One line for scripted runs to check: the settings the dialog left, and whether the main
    // window was closed (File > Exit) rather than the run ended.
    std::printf("tqafxdemo: exit %d, main window %s, greeting \"%s\"\n", code,
                closed ? "closed" : "open", (LPCSTR)greeting);
    return code;
}
