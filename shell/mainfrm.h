// The main frame: the summary face of the loaded data file, the tool bar and status bar, the
// registry of open information windows (OpenChildWindowList, ChildWindowSlots and the Window menu
// items that mirror them) and the menu-enable flags derived from each loaded file.
//
// Information windows are top-level windows owned by the frame. A creator (creators.cpp) enters a
// window into its slot, the Window menu and the list; the window sends WM_CHILDCLOSED while it is
// destroyed and the frame forgets it. No code touches a window object after sending it WM_CLOSE.
#pragma once

#include "render/veldrin_reports.h"

#include <afxext.h>

#ifndef WM_CHILDCLOSED
// wParam: the closing window's handle; sent to MainFrameHwnd while the window is destroyed.
#define WM_CHILDCLOSED (WM_USER + 100)
#endif

// One slot per single-instance window kind.
enum ChildSlot : int {
    SLOT_HARDWARE_DETAIL,
    SLOT_NETWORK_INFO,
    SLOT_MEMORY,
    SLOT_CMOS,
    SLOT_IRQ_ANALYSIS,
    SLOT_INTERRUPT_VECTORS,
    SLOT_IO_ADDRESS_MAP,
    SLOT_BIOS_DATA,
    SLOT_HARD_DRIVE_TABLE,
    SLOT_DRIVE_LIST,
    SLOT_SYSTEM_FILE_EDITOR,
    SLOT_DOS_SUMMARY,
    SLOT_DEVICE_DRIVERS,
    SLOT_TSR_LISTING,
    SLOT_ENVIRONMENT,
    SLOT_WINDOWS_SUMMARY,
    SLOT_DEVICE_CAPABILITIES,
    SLOT_OS2_SUMMARY,
    SLOT_RATE_PERFORMANCE,
    SLOT_CONFIG_DIFFERENCES,
    SLOT_WINOS_DIFFERENCES,
    SLOT_SETUP_ADVISOR,
    SLOT_SOFTWARE_SHOPPER,
    SLOT_VELDRIN_REPORTS,
    SLOT_TEST_RESULTS,
    SLOT_TEST_JOURNALS,
    // The analysis windows' own report viewers; their windows fill these.
    SLOT_PERFORMANCE_REPORT,
    SLOT_SHOPPER_REPORT,
    SLOT_ADVISOR_REPORT,
    SLOT_CONFIG_DIFFERENCES_REPORT,
    SLOT_WINOS_DIFFERENCES_REPORT,
    CHILD_SLOT_COUNT = 36
};

extern HWND MainFrameHwnd;
extern CObList OpenChildWindowList;
extern CWnd* ChildWindowSlots[CHILD_SLOT_COUNT];
extern int16_t WindowsSummaryEnabled, DeviceCapsEnabled, Os2SummaryEnabled, CmosDataEnabled,
    HardDriveTableEnabled, NetworkInfoEnabled, IrqAnalysisEnabled;
extern int16_t HelpOpened;
extern const char MainWindowTitle[];
extern char MainWindowClassName[64];
extern HICON InfoWindowIcon;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Creates the window with the registered main class, the title, menu 2 and its bars.
    CMainFrame();
    ~CMainFrame() override;

    CRect TextPanel;
    CRect PicturePanel;
    CRect LoadedLineRect;
    CRect PlatformLineRect;
    VeldrinReportSelection ReportSelection;
    CBitmap PictureBitmap;
    int16_t PictureIndex = 50;
    CStatusBar StatusBar;
    CToolBar ToolBar;
    CBitmapButton UpButton, DownButton;

    // Loads the picture PictureIndex names (picture 50 for an index outside 50-56).
    void LoadPicture();
    // Puts a text into the status bar's message pane.
    void ShowStatus(const char* text);
    // Says in the status bar that a command's part of the program is not there yet.
    void ShowNotAvailable(const char* what);

    // Sends WM_CLOSE to every listed window. FALSE when one refused: it keeps its slot, Window
    // item and list entry, and the windows after it stay open.
    BOOL CloseAllChildWindows();
    // Enters a newly created window into the Window menu (item id, its title) and the list.
    void RegisterChildWindow(CWnd* window, UINT itemId, const char* title);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Draws the summary lines of the current system into the text panel (a fresh DC's state).
    void DrawSummaryLines(CDC* dc);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg LRESULT OnChildClosed(WPARAM wParam, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);

    // Commands (commands.cpp).
    afx_msg void OnCollectData();
    afx_msg void OnLoadData();
    afx_msg void OnSaveDataAs();
    afx_msg void OnVeldrinReports();
    afx_msg void OnExit();
    afx_msg void OnChildWindowCommand(UINT id);
    afx_msg void OnDosTest(UINT id);
    afx_msg void OnTestResults();
    afx_msg void OnTestJournals();
    afx_msg void OnCloseAll();
    afx_msg void OnHelpIndex();
    afx_msg void OnReferenceLibrary();
    afx_msg void OnAbout();
    afx_msg void OnRaiseDifferencesReport(UINT id);
    afx_msg void OnUpdateOs2Summary(CCmdUI* ui);
    afx_msg void OnUpdateWindowsSummary(CCmdUI* ui);
    afx_msg void OnUpdateCmosData(CCmdUI* ui);
    afx_msg void OnUpdateNetworkInfo(CCmdUI* ui);
    afx_msg void OnUpdateIrqAnalysis(CCmdUI* ui);
    afx_msg void OnUpdateHardDriveTable(CCmdUI* ui);
    afx_msg void OnUpdateUnchanged(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    void ComputeLayout();
    void OpenHelpFile(const char* fileName);
};

// Makes the file at path current: loads it into a second system and swaps it in only when it
// could be read (else a message names the file and the loaded system, names and flags stay);
// then records path and name, takes the picture index and sets the menu-enable flags.
BOOL OnDataLoaded(const char* path, CMainFrame* frame);
// OnDataLoaded, then (when reloadPicture) the picture of the new file; repaints the face.
BOOL LoadDataFile(const char* path, CMainFrame* frame, BOOL reloadPicture);
// Clears every slot that holds the window with this handle.
void ForgetChildWindow(HWND hwnd);
// Raises the Test Results window, or creates it on reportName.
void ShowTestResults(const char* reportName, CMainFrame* frame);
// Makes the Reports directory current, deletes the three old Veldrin reports there and writes the
// frame's selection; the previous directory comes back. FALSE, with a message naming the
// directory, when it cannot be made current: then nothing is deleted or written.
BOOL WriteVeldrinReportsInReportsDirectory(CMainFrame* frame);
// The "Platform:" line's name for a platform code; a code outside 0-4 reads "Unknown".
const char* FacePlatformName(int code);
// The Window popup: the menu's second-to-last popup.
CMenu* WindowPopup(CWnd* frame);
