// CWinApp, the program's start-up order, the global accessors and the framework's message boxes.
#include "afx_state.h"

#include "tq/afx.h"

#include <cstdio>
#include <cstring>

using tq::afx::FrameworkState;

// Takes the program from start-up to its exit code. The application object registers itself in the
// shared state when constructed, so it must exist before AfxWinMain runs; that function fills in
// its start-up fields, calls InitApplication and InitInstance, then hands control to Run. Run
// alternates idle work with PumpMessage until WM_QUIT arrives, and ExitInstance turns that last
// message into the exit code. The global accessors, profile functions and message boxes all work
// from the same application object or shared state.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp* AfxGetApp() {
    return FrameworkState().app;
}
const char* AfxGetAppName() {
    // Gives an empty string, not null, while there is no application or it has no name, so the
    // result can go straight to MessageBox as a caption.
    return FrameworkState().app && FrameworkState().app->m_pszAppName
               ? FrameworkState().app->m_pszAppName
               : "";
}
HINSTANCE AfxGetInstanceHandle() {
    return FrameworkState().instance;
}
HINSTANCE AfxGetResourceHandle() {
    // Resources come from the program itself until another module is set; setting null returns to
    // that default.
    return FrameworkState().resources ? FrameworkState().resources : FrameworkState().instance;
}
void AfxSetResourceHandle(HINSTANCE instance) {
    FrameworkState().resources = instance;
}

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {
    ASSERT(FrameworkState().app == nullptr); // one application object
    FrameworkState().app = this;
}

CWinApp::~CWinApp() {
    // The list holds untyped pointers, hence the cast. GetNext moves pos on before the template is
    // deleted, so a template's destructor doesn't disturb the walk.
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos)
        delete (CDocTemplate*)m_templateList.GetNext(pos);
    m_templateList.RemoveAll();
    if (m_hDlgBkBrush) ::DeleteObject(m_hDlgBkBrush);
    if (FrameworkState().app == this) FrameworkState().app = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
END_MESSAGE_MAP()

BOOL CWinApp::InitApplication() {
    return TRUE;
}
BOOL CWinApp::InitInstance() {
    return TRUE;
}
int CWinApp::ExitInstance() {
    // After WM_QUIT, wParam holds the value given to PostQuitMessage, which becomes the process's
    // exit code.
    return (int)m_msgCur.wParam;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    // The window the message is for and its parents, up to the main window, may take it.
    for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
        // Only windows with a permanent object are asked; others are stepped over and the walk
        // goes on to their parent. No temporary object is made here.
        if (CWnd* w = CWnd::FromHandlePermanent(h)) {
            if (w->PreTranslateMessage(msg)) return TRUE;
        }
        // The test comes after the call, so the main window itself still gets its turn.
        if (m_pMainWnd && h == m_pMainWnd->m_hWnd) break;
    }
    return FALSE;
}

BOOL CWinApp::PumpMessage() {
    // GetMessage returns zero for WM_QUIT, and that ends Run's loop.
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    // A message claimed here is neither translated nor dispatched, so an accelerator key, for
    // instance, doesn't also arrive as a character.
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

// Idle time: control bars update from their handlers, temporary objects go.
BOOL CWinApp::OnIdle(LONG count) {
    // The first call of a round updates the bars and asks for another by returning TRUE; the
    // second, with count 1, frees temporary objects and ends the round.
    if (count <= 0) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            ((CFrameWnd*)m_pMainWnd)->OnUpdateControlBars();
        return TRUE;
    }
    // Temporary wrappers die here, so a pointer to one must not be kept beyond the message that
    // obtained it.
    tq::afx::DeleteTempMaps();
    return FALSE;
}

int CWinApp::Run() {
    LONG idleCount = 0;
    for (;;) {
        MSG peek;
        // While the queue is empty, OnIdle gets 0 and then 1; its FALSE leaves the loop, and
        // PumpMessage then blocks until a message comes. PM_NOREMOVE leaves a waiting message for
        // PumpMessage to fetch.
        while (!::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) break;
        }
        if (!PumpMessage()) break;
        // Keyboard and mouse messages start a new round of idle processing.
        idleCount = 0;
    }
    return ExitInstance();
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelpIndex() {
    WinHelp(0, HELP_INDEX);
}

void CWinApp::WinHelp(DWORD data, UINT command) {
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelp(owner, m_pszHelpFilePath, command, data);
}

HICON CWinApp::LoadIcon(LPCSTR name) const {
    return ::LoadIcon(AfxGetResourceHandle(), name);
}
HCURSOR CWinApp::LoadCursor(LPCSTR name) const {
    return ::LoadCursor(AfxGetResourceHandle(), name);
}

void CWinApp::SetDialogBkColor(COLORREF background, COLORREF text) {
    // The application owns this brush: a new colour replaces it here, and the destructor frees the
    // last one.
    if (m_hDlgBkBrush) ::DeleteObject(m_hDlgBkBrush);
    m_hDlgBkBrush = ::CreateSolidBrush(background);
    m_dlgTextColor = text;
}

void CWinApp::DoWaitCursor(int code) {
    // Calls nest. After +1, +1, -1, -1 the cursor is saved at the first call and restored at the
    // last; a surplus -1 is ignored. Zero only shows the wait cursor again if a wait is still
    // running, as AfxMessageBox needs after its box closes.
    if (code > 0) {
        if (m_nWaitCursorCount++ == 0)
            m_hcurWaitRestore = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    } else if (code < 0) {
        if (m_nWaitCursorCount > 0 && --m_nWaitCursorCount == 0) ::SetCursor(m_hcurWaitRestore);
    } else if (m_nWaitCursorCount > 0) {
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    }
}

// The settings file: the program's profile name, else WIN.INI.
UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
    if (m_pszProfileName)
        return ::GetPrivateProfileInt(section, entry, defaultValue, m_pszProfileName);
    return ::GetProfileInt(section, entry, defaultValue);
}
BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 is enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return WriteProfileString(section, entry, text);
}
CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) {
    // A stored value longer than 255 characters comes back cut to that length.
    char buf[256];
    if (m_pszProfileName)
        ::GetPrivateProfileString(section, entry, defaultValue ? defaultValue : "", buf,
                                  (int)sizeof buf, m_pszProfileName);
    else
        ::GetProfileString(section, entry, defaultValue ? defaultValue : "", buf, (int)sizeof buf);
    return CString(buf);
}
BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
    if (m_pszProfileName)
        return ::WritePrivateProfileString(section, entry, value, m_pszProfileName);
    return ::WriteProfileString(section, entry, value);
}

void CWinApp::LoadStdProfileSettings(UINT maxMRU) {
    // At most sixteen recent files, as the framework allows.
    m_nMaxMRU = maxMRU > 16 ? 16 : maxMRU;
    m_recentFiles.RemoveAll();
    // Entries are read as File1, File2 and so on, and the first empty one ends the list: with
    // File1 and File3 stored, only File1 is loaded.
    for (UINT i = 0; i < m_nMaxMRU; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "File%u", i + 1);
        CString file = GetProfileString("Recent File List", key, "");
        if (file.IsEmpty()) break;
        m_recentFiles.Add(file);
    }
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::AddToRecentFileList(LPCSTR path) {
    // A limit of zero means no list is kept.
    if (m_nMaxMRU == 0 || !path || !*path) return;
    // A path already listed moves to the front instead of appearing twice, whatever its case:
    // adding "b" to A, B, C gives b, A, C.
    for (int i = 0; i < m_recentFiles.GetSize(); ++i) {
        if (m_recentFiles[i].CompareNoCase(path) == 0) {
            m_recentFiles.RemoveAt(i);
            break;
        }
    }
    m_recentFiles.InsertAt(0, path);
    // One entry at most was added, so this drops just the oldest.
    if (m_recentFiles.GetSize() > (int)m_nMaxMRU) m_recentFiles.SetSize((int)m_nMaxMRU);
}

CString CWinApp::GetRecentFile(int index) const {
    if (index < 0 || index >= m_recentFiles.GetSize()) return CString();
    return m_recentFiles[index];
}

void CWinApp::AddDocTemplate(CDocTemplate* templ) {
    // The application takes ownership and deletes the template in its destructor, so it must come
    // from new and be added once.
    if (templ) m_templateList.AddTail(templ);
}

// ---- Start-up ----
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    // Stored even without an application object, so AfxGetInstanceHandle works either way.
    FrameworkState().instance = instance;
    CWinApp* app = FrameworkState().app;
    if (app) {
        app->m_hInstance = instance;
        app->m_hPrevInstance = prevInstance;
        app->m_lpCmdLine = cmdLine;
        app->m_nCmdShow = cmdShow;
        // A name given to the constructor wins, then the executable's name, then an empty string.
        if (!app->m_pszAppName) app->m_pszAppName = app->m_pszExeName ? app->m_pszExeName : "";
        // The settings file is named after the program, as the framework does it.
        if (!app->m_pszProfileName && app->m_pszExeName) {
            app->m_strProfileName = CString(app->m_pszExeName) + ".INI";
            // This points into m_strProfileName's buffer, so that string must not change while the
            // pointer is in use.
            app->m_pszProfileName = app->m_strProfileName;
        }
    }
    return TRUE;
}

void AfxWinTerm() {
    tq::afx::DeleteTempMaps();
}

int AfxWinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow) {
    // This value is returned when there is no application object or InitApplication fails.
    int code = -1;
    CWinApp* app = AfxGetApp();
    if (!AfxWinInit(instance, prevInstance, cmdLine, cmdShow) || !app) {
        AfxWinTerm();
        return code;
    }
    if (!prevInstance && !app->InitApplication()) {
        AfxWinTerm();
        return code;
    }
    // FALSE is also the normal way for a program to finish without a message loop, so ExitInstance
    // still supplies the code.
    if (!app->InitInstance()) {
        // The program ends before the message loop.
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        code = app->ExitInstance();
        AfxWinTerm();
        return code;
    }
    code = app->Run();
    AfxWinTerm();
    return code;
}

// ---- Message boxes ----
int AfxMessageBox(LPCSTR text, UINT type, UINT helpId) {
    (void)helpId;
    CWinApp* app = AfxGetApp();
    HWND owner = nullptr;
    if (app && app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->m_hWnd)) {
        // The box belongs to the popup last active, so it appears above an open dialog; if that
        // popup is disabled, the main window owns it instead.
        owner = ::GetLastActivePopup(app->m_pMainWnd->m_hWnd);
        if (!::IsWindowEnabled(owner)) owner = app->m_pMainWnd->m_hWnd;
    }
    // An icon is added only when the caller chose none: plain MB_YESNO gets a question mark, while
    // MB_YESNO with MB_ICONSTOP stays as it is.
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    int result = ::MessageBox(owner, text, AfxGetAppName(), type);
    if (app) app->DoWaitCursor(0);
    return result;
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
    CString text;
    text.LoadString(textId);
    return AfxMessageBox(text, type, helpId == (UINT)-1 ? textId : helpId);
}

namespace tq::afx {

// The framework's words for each cause, with the file named.
static const char* FileErrorFormat(int cause) {
    // Each format takes exactly one %s, because ReportException passes the file name and nothing
    // else.
    switch (cause) {
    case CFileException::fileNotFound:
        return "%s was not found.";
    case CFileException::badPath:
        return "%s contains an invalid path.";
    case CFileException::tooManyOpenFiles:
        return "%s could not be opened because there are too many open files.";
    case CFileException::accessDenied:
        return "Access to %s was denied.";
    case CFileException::invalidFile:
        return "An unsupported operation was attempted on %s.";
    case CFileException::directoryFull:
        return "%s could not be created because the directory is full.";
    case CFileException::badSeek:
        return "A seek error occurred on %s.";
    case CFileException::hardIO:
        return "A hardware I/O error was reported while accessing %s.";
    case CFileException::sharingViolation:
        return "A sharing violation occurred while accessing %s.";
    case CFileException::lockViolation:
        return "A locking violation occurred while accessing %s.";
    case CFileException::diskFull:
        return "Disk full while accessing %s.";
    case CFileException::endOfFile:
        return "An attempt was made to access %s past its end.";
    default:
        return "An unexpected error occurred while accessing %s.";
    }
}

void ReportException(CException* e) {
    // The exception is only reported, not deleted; that stays with the caller.
    if (e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        auto* fe = static_cast<CFileException*>(e);
        const char* name = *fe->GetFileName() ? fe->GetFileName() : "an unnamed file";
        char text[400];
        std::snprintf(text, sizeof text, FileErrorFormat(fe->m_cause), name);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    } else if (e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
        AfxMessageBox("Out of memory.", MB_OK | MB_ICONSTOP);
    } else {
        AfxMessageBox("An unsupported operation was attempted.", MB_OK | MB_ICONSTOP);
    }
}

} // namespace tq::afx
