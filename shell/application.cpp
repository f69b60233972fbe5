/*
 * Starts the program: InitInstance creates the main frame, gets a data file loaded or collected,
 * and then registers the document template. A restart flag in the settings file leads straight to
 * the last used file and the test results; otherwise a dialog asks where the data should come
 * from. Returning FALSE from InitInstance ends the program. The outcome is left in globals such as
 * DataLoadedFlag and ResourceHandle.
 */
#include "application.h"
#include "collection.h"

#include "datacmds.h"
#include "infowindows/descfiledlg.h"
#include "mainfrm.h"
#include "startup.h"
#include "utility.h"

#include "render/globals.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "resource.h"

#include <afxdlgs.h>

#include <cstdio>
#include <cstring>
#include <memory>

// The document template creates both classes through their runtime class information, which needs
// these macros.
IMPLEMENT_DYNCREATE(CHostlensDoc, CDocument)
IMPLEMENT_DYNCREATE(CHostlensView, CView)

CHostlensDoc* CHostlensView::GetDocument() const {
    // Checked in debug builds only; a release build relies on the template having paired this view
    // with a CHostlensDoc.
    ASSERT(m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(CHostlensDoc)));
    return (CHostlensDoc*)m_pDocument;
}

BEGIN_MESSAGE_MAP(CHostlensApp, CWinApp)
END_MESSAGE_MAP()

void ShowPageWarningBox(const char* text, const char* caption) {
    // When there is no main window the box is shown without an owner.
    CWnd* main = MainWindow();
    ::MessageBox(main ? main->m_hWnd : nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

CHostlensApp::CHostlensApp() : CWinApp(nullptr) {}

BOOL CHostlensApp::InitApplication() {
    return TRUE;
}

BOOL CHostlensApp::InitInstance() {
    CSelectConfigDlg choice;
    HCURSOR previous = SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    // Shared exit for a start given up after the frame exists: it restores the cursor and yields
    // the FALSE that InitInstance returns.
    auto fail = [&previous]() {
        PostQuitMessage(0);
        SetCursor(previous);
        return FALSE;
    };

    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                     (HBRUSH)GetStockObject(LTGRAY_BRUSH), LoadIcon(IDR_MAINFRAME));
    // AfxRegisterWndClass returns a pointer to MFC's own buffer, which a later registration may
    // overwrite, so the name is copied at once.
    lstrcpyn(MainWindowClassName, cls, sizeof MainWindowClassName);

    auto* frame = new CMainFrame;
    if (!frame->m_hWnd) {
        delete frame;
        SetCursor(previous);
        return FALSE;
    }
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);

    CheckSettingsFile();

    char restart[255];
    GetPrivateProfileString("System", "Restart", "FALSE", restart, sizeof restart,
                            SettingsFileName);
    char last[128];
    if (lstrcmpi(restart, "TRUE") == 0) {
        // The flag is cleared before the file is loaded, so a restart is followed only once; even
        // if the load fails, the next start shows the dialog again.
        WritePrivateProfileString("System", "Restart", "FALSE", SettingsFileName);
        GetPrivateProfileString("Configuration Files", "Last Used", LastUsedDefault, last,
                                sizeof last, SettingsFileName);
        if (LoadDataFile(last, frame, FALSE)) DataLoadedFlag = 1;
        ShowTestResults("tqmem.rpt", frame);
    } else {
        {
            auto splash = std::make_unique<CSplashWnd>();
            if (splash->m_hWnd) {
                splash->ShowWindow(SW_SHOWNORMAL);
                splash->UpdateWindow();
                splash->SendMessage(WM_CLOSE);
            }
        }
        char windows[255];
        GetWindowsDirectory(windows, sizeof windows);
        char data[255];
        // The Windows directory is the default when the settings name no DATA directory.
        GetPrivateProfileString("Directories", "DATA", windows, data, sizeof data,
                                SettingsFileName);
        ChangeDriveAndDirectory(data);

        // The hourglass gives way to the earlier cursor while a dialog waits for the user, and
        // comes back for the loading after it. The cases below follow the same pattern.
        SetCursor(previous);
        if (choice.DoModal() == IDCANCEL) return fail();
        SetCursor(::LoadCursor(nullptr, IDC_WAIT));
        switch (StartupChoice) {
        case IDC_STARTUP_LAST_FILE:
            GetPrivateProfileString("Configuration Files", "Last Used", LastUsedDefault, last,
                                    sizeof last, SettingsFileName);
            // A failed load doesn't stop the start: the flag is just not set here and the frame
            // opens anyway.
            if (LoadDataFile(last, frame, FALSE)) DataLoadedFlag = 1;
            break;
        case IDC_STARTUP_OTHER_FILE: {
            auto dialog = std::make_unique<CDescFileDlg>(TRUE, "TQD", "*.TQD", 0, DataFileFilter,
                                                         frame, nullptr, 40);
            SetCursor(previous);
            if (dialog->DoModal() != IDOK) return fail();
            SetCursor(::LoadCursor(nullptr, IDC_WAIT));
            if (LoadDataFile(dialog->GetPathName(), frame, FALSE)) DataLoadedFlag = 1;
            break;
        }
        case IDC_STARTUP_COLLECT:
            SetCursor(previous);
            // Any result other than 1 ends the program, unlike a failed load in the cases above.
            if (CollectData(0, frame) != 1) return fail();
            break;
        case 2:
            return fail();
        default:
            break;
        }
    }

    // Indexes below 50 are raised to 50: 12 becomes 50, while 57 stays 57. The index is set before
    // LoadPicture is called.
    frame->PictureIndex = UserInformationRecord.pictureIndex < 50
                              ? int16_t(50)
                              : int16_t(UserInformationRecord.pictureIndex);
    frame->LoadPicture();
    frame->Invalidate(TRUE);

    LoadStdProfileSettings();
    // This only registers the template; the main frame already exists, made by hand above. The
    // application object owns the template and deletes it.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CHostlensDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CHostlensView)));
    ResourceHandle = m_hInstance;
    InfoWindowIcon = LoadIcon(IDI_INFOWINDOW);
    SetCursor(previous);
    return TRUE;
}
