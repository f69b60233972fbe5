// The application: from the framework's start to a maximised main window with a data file loaded,
// by the ordinary road (splash, dialog 125, the chosen file) or by the restart road that finishes
// a memory test after Windows was restarted into the program.
#pragma once

#include <afxwin.h>

class CMainFrame;

class CHostlensApp : public CWinApp {
public:
    CHostlensApp();
    BOOL InitApplication() override;
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// The empty document and view of the template the framework requires.
class CHostlensDoc : public CDocument {
    DECLARE_DYNCREATE(CHostlensDoc)
public:
    BOOL OnNewDocument() override { return TRUE; }
};

class CHostlensView : public CView {
    DECLARE_DYNCREATE(CHostlensView)
public:
    CHostlensDoc* GetDocument() const;
    void OnDraw(CDC*) override {}
};

// Shows a page builder's warning as a message box over the main window.
void ShowPageWarningBox(const char* text, const char* caption);
