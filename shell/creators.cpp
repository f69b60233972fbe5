/*
 * Opens the information windows from one table and connects the report viewers to the analysis
 * windows. A command id finds its row, and OpenChildWindow either raises the window in the row's
 * slot or calls the row's make function and registers the result. The make templates differ in the
 * steps they take after the constructor has run. Report viewers bypass the table: hooks filled
 * during static initialisation raise them or create them in slots of their own. Both paths share
 * ChildWindowSlots, which holds one window per slot.
 */
#include "creators.h"

#include "mainfrm.h"
#include "report_windows.h"

#include "analyses/diffwnd.h"
#include "analyses/perforwn.h"
#include "analyses/wnosdiff.h"
#include "analyses/setadvwn.h"
#include "analyses/setup_analysis_wnd.h"
#include "analyses/shopper_analysis_wnd.h"
#include "analyses/sftwrewn.h"
#include "infowindows/cmos_wnd.h"
#include "infowindows/device_caps_wnd.h"
#include "infowindows/hardware_detail_wnd.h"
#include "infowindows/memory_wnd.h"
#include "infowindows/rptwnd.h"
#include "infowindows/simplewn.h"
#include "infowindows/table_wnds.h"
#include "render/page_kinds.h"
#include "sysdata/text_helpers.h"

#include "resource.h"

#include <cstdio>

namespace {

// The category windows render their pages while they are created.
template <class Window> CWnd* MakeCategoryWindow(const char* title, CMainFrame* frame) {
    return new Window(title, frame);
}

// A table window: its page, its captions, and a width that cannot shrink below the first.
template <class Window> CWnd* MakeTableWindow(const char* title, CMainFrame* frame) {
    auto* window = new Window(title, frame);
    // Without a handle the steps are skipped and the object is returned as it is, for
    // OpenChildWindow to delete.
    if (window->m_hWnd) {
        window->ShowContents();
        window->AddCaptions();
        window->SetShrinkable(0, 0);
    }
    return window;
}

// A frame-based window, made whole by its constructor.
template <class Window> CWnd* MakeFrameWindow(const char* title, CMainFrame* frame) {
    return new Window(title, frame);
}

// A Differences window that gave up (no file compared) has cleaned up after itself.
template <class Window> CWnd* MakeDiffWindow(const char* title, CMainFrame* frame) {
    auto* window = new Window(title, frame);
    // The object is deleted here and nullptr returned, so OpenChildWindow neither deletes it again
    // nor shows a failure message in the status bar.
    if (!window->IsValid()) {
        delete window;
        return nullptr;
    }
    window->ShowContents();
    window->AddCaptions();
    return window;
}

// The Differences windows' report viewers live in the main frame's slots.
int DiffReportSlot(UINT item) {
    // Every item but ID_WINDOW_FIND_DIFFERENCES_REPORT maps to the Win/OS slot.
    // OnRaiseDifferencesReport makes the same choice, and the two must agree or the menu item
    // raises the wrong viewer.
    return item == ID_WINDOW_FIND_DIFFERENCES_REPORT ? SLOT_CONFIG_DIFFERENCES_REPORT
                                                     : SLOT_WINOS_DIFFERENCES_REPORT;
}
bool RaiseDiffReport(UINT item) {
    CWnd* open = ChildWindowSlots[DiffReportSlot(item)];
    if (!open) return false;
    open->BringWindowToTop();
    return true;
}
void OpenDiffReport(UINT item, const char* title, const char* reportName) {
    // Finds the frame through its handle, and just if a permanent CWnd belongs to it; otherwise
    // the result is null and the viewer is deleted before its window is made.
    auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(MainFrameHwnd));
    auto* viewer = new CReportViewerWnd("*.rpt", "rpt");
    if (!frame || !viewer->CreateViewer(title, CRect(50, 120, 590, 400))) {
        delete viewer;
        return;
    }
    // The slot is filled before the report opens. Registering with item ties the viewer to the
    // Window-menu entry that later raises it.
    ChildWindowSlots[DiffReportSlot(item)] = viewer;
    viewer->OpenReport(reportName);
    frame->RegisterChildWindow(viewer, item, title);
}
// The bool exists for its initialiser: the comma expression assigns both hooks while static
// objects are initialised, and ends in true.
const bool kDiffReportHooks =
    (RaiseDiffReportViewer = RaiseDiffReport, OpenDiffReportViewer = OpenDiffReport, true);

// The analysis result windows' report viewers: kept in the frame's slot and its list of open
// windows, with no Window-menu item, and searched for the word that marks what needs doing.
bool RaiseSlotViewer(int slot) {
    CWnd* open = ChildWindowSlots[slot];
    if (!open) return false;
    open->BringWindowToTop();
    return true;
}
void OpenSlotViewer(int slot, const char* title, const char* reportName, const char* search) {
    auto* viewer = new CReportViewerWnd("*.rpt", "rpt");
    if (!viewer->CreateViewer(title, CRect(30, 120, 610, 450))) {
        delete viewer;
        return;
    }
    ChildWindowSlots[slot] = viewer;
    viewer->OpenReport(reportName);
    // Puts the search word, such as "Problem" for the setup report, into the viewer's edit field
    // when there is one.
    if (CEdit* edit = viewer->SearchEdit()) edit->SetWindowText(search);
    // No frame is at hand here, so the viewer goes into the list directly instead of through
    // RegisterChildWindow.
    OpenChildWindowList.AddTail(viewer);
}
// The hooks receive at most a report name, so each lambda adds the fixed slot and, for opening,
// the title and search word.
const bool kAnalysisReportHooks = (
    RaiseSetupReportViewer = [] { return RaiseSlotViewer(SLOT_ADVISOR_REPORT); },
    OpenSetupReportViewer =
        [](const char* name) {
            OpenSlotViewer(SLOT_ADVISOR_REPORT, "Setup Analysis Report", name, "Problem");
        },
    RaiseShopperReportViewer = [] { return RaiseSlotViewer(SLOT_SHOPPER_REPORT); },
    OpenShopperReportViewer =
        [](const char* name) {
            OpenSlotViewer(SLOT_SHOPPER_REPORT, "Software Shopper Report", name, "Upgrade");
        },
    true);

// Rate Performance's viewer: raised when open, else the report is written first (the viewer
// opens even when it could not be).
void ShowPerformanceReportViewer(CPerformanceWnd* window) {
    if (RaiseSlotViewer(SLOT_PERFORMANCE_REPORT)) return;
    window->WriteReport();
    OpenSlotViewer(SLOT_PERFORMANCE_REPORT, "Rate Performance Reports", "perform.rpt", "Current");
}
const bool kPerformanceReportHook = (ShowPerformanceReport = ShowPerformanceReportViewer, true);

// The page kind is a template argument because ChildWindowMaker has no parameter for it; each kind
// used in the table gets its own function.
template <int Kind> CWnd* MakeSummaryWindow(const char* title, CMainFrame* frame) {
    auto* window = new CSimpleWnd(title, frame);
    if (window->m_hWnd) {
        window->ShowPage(Kind);
        window->SetShrinkable(0, 0);
    }
    return window;
}

// Each kind's make function, wired as its window lands. A kind is listed with nullptr until then.
// Device Capabilities opens only when a device record is loaded; the two Differences windows are
// kept only when valid.
ChildWindowKind kKinds[] = {
    {ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL, "Hardware Detail",
     MakeCategoryWindow<CHardwareDetailWnd>},
    {ID_CONFIG_NETWORK_INFO, SLOT_NETWORK_INFO, "Network Info",
     MakeSummaryWindow<PAGE_NETWORK_INFO>},
    {ID_CONFIG_MEMORY, SLOT_MEMORY, "Memory", MakeFrameWindow<CMemoryWnd>},
    {ID_CONFIG_CMOS_DATA, SLOT_CMOS, "CMOS Setup Information", MakeFrameWindow<CCmosWnd>},
    {ID_CONFIG_IRQ_ANALYSIS, SLOT_IRQ_ANALYSIS, "IRQ Analysis", MakeTableWindow<CIrqWnd>},
    {ID_CONFIG_INTERRUPT_VECTORS, SLOT_INTERRUPT_VECTORS, "Interrupt Vectors",
     MakeTableWindow<CIntVectorWnd>},
    {ID_CONFIG_IO_ADDRESS_MAP, SLOT_IO_ADDRESS_MAP, "I/O Address Map", MakeTableWindow<CIoMapWnd>},
    {ID_CONFIG_BIOS_DATA, SLOT_BIOS_DATA, "BIOS Data", MakeTableWindow<CBiosDataWnd>},
    {ID_CONFIG_HARD_DRIVE_TABLE, SLOT_HARD_DRIVE_TABLE, "Hard Drive Table",
     MakeTableWindow<CHardDriveTableWnd>},
    {ID_CONFIG_DRIVE_LIST, SLOT_DRIVE_LIST, "Drive List", MakeTableWindow<CDriveListWnd>},
    {ID_WINOS_SYSTEM_FILE_EDITOR, SLOT_SYSTEM_FILE_EDITOR, "System File Editor",
     MakeSystemFileEditor},
    {ID_WINOS_DOS_SUMMARY, SLOT_DOS_SUMMARY, "DOS Summary", MakeSummaryWindow<PAGE_DOS_SUMMARY>},
    {ID_WINOS_DEVICE_DRIVERS, SLOT_DEVICE_DRIVERS, "Device Drivers",
     MakeTableWindow<CDeviceDriversWnd>},
    {ID_WINOS_TSR_LISTING, SLOT_TSR_LISTING, "TSR Listing", MakeTableWindow<CTsrWnd>},
    {ID_WINOS_ENVIRONMENT_VARIABLES, SLOT_ENVIRONMENT, "Environment Variables",
     MakeSummaryWindow<PAGE_ENVIRONMENT>},
    {ID_WINOS_WINDOWS_SUMMARY, SLOT_WINDOWS_SUMMARY, "Windows Summary",
     MakeSummaryWindow<PAGE_WINDOWS_SUMMARY>},
    {ID_WINOS_DEVICE_CAPABILITIES, SLOT_DEVICE_CAPABILITIES, "Device Capabilities",
     MakeCategoryWindow<CDeviceCapsWnd>},
    {ID_WINOS_OS2_SUMMARY, SLOT_OS2_SUMMARY, "OS/2 Summary", MakeSummaryWindow<PAGE_OS2_SUMMARY>},
    {ID_ANALYSIS_RATE_PERFORMANCE, SLOT_RATE_PERFORMANCE, "Rate Performance",
     MakeFrameWindow<CPerformanceWnd>},
    {ID_ANALYSIS_CONFIG_DIFFERENCES, SLOT_CONFIG_DIFFERENCES, "Config Differences Report",
     MakeDiffWindow<CConfigDiffWnd>},
    {ID_ANALYSIS_WINOS_DIFFERENCES, SLOT_WINOS_DIFFERENCES, "Win/OS Differences",
     MakeDiffWindow<COsDiffWnd>},
    {ID_ANALYSIS_SETUP_ADVISOR, SLOT_SETUP_ADVISOR, "Setup Advisor",
     MakeCategoryWindow<CSetupAdvisorWnd>},
    {ID_ANALYSIS_SOFTWARE_SHOPPER, SLOT_SOFTWARE_SHOPPER, "Software Shopper",
     MakeCategoryWindow<CShopperWnd>},
    {ID_TESTS_TEST_RESULTS, SLOT_TEST_RESULTS, "Test Results", MakeTestResultsWindow},
    {ID_TESTS_TEST_JOURNALS, SLOT_TEST_JOURNALS, "Test Journals", MakeTestJournalsWindow},
};

void StatusMessage(CMainFrame* frame, UINT formatId, const char* title) {
    // The text from the resource is used as the format, so it may hold one %s, for the title, and
    // no other conversion.
    char format[256];
    LoadString(ResourceHandle, formatId, format, sizeof format);
    char text[320];
    std::snprintf(text, sizeof text, format, title);
    frame->ShowStatus(text);
}

} // namespace

// Returns a pointer into the table, so a make function replaced later by SetChildWindowMaker is
// seen through it.
const ChildWindowKind* FindChildWindowKind(UINT command) {
    for (const ChildWindowKind& k : kKinds)
        if (k.command == command) return &k;
    return nullptr;
}

// Needs kKinds to stay non-const. A nullptr result can mean an unknown command or a kind that had
// no make function.
ChildWindowMaker SetChildWindowMaker(UINT command, ChildWindowMaker make) {
    for (ChildWindowKind& k : kKinds) {
        if (k.command == command) {
            ChildWindowMaker old = k.make;
            k.make = make;
            return old;
        }
    }
    return nullptr;
}

CWnd* OpenChildWindow(const ChildWindowKind& kind, CMainFrame* frame) {
    // A reference, so the assignment further down writes to ChildWindowSlots itself.
    CWnd*& slot = ChildWindowSlots[kind.slot];
    // A slot counts as open only when its object still has a live window; with a stale entry the
    // code goes on and makes a new one.
    if (slot && slot->m_hWnd && ::IsWindow(slot->m_hWnd)) {
        slot->BringWindowToTop();
        return slot;
    }
    if (!kind.make) {
        StatusMessage(frame, IDS_SHELL_NOT_AVAILABLE, kind.title);
        return nullptr;
    }
    CWnd* window = kind.make(kind.title, frame);
    if (!window) return nullptr; // it gave up and cleaned up after itself
    // An object whose window was not created is still owned here, so it is deleted; this function
    // has not yet touched the slot or the Window menu.
    if (!window->m_hWnd || !::IsWindow(window->m_hWnd)) {
        delete window;
        StatusMessage(frame, IDS_SHELL_WINDOW_FAILED, kind.title);
        return nullptr;
    }
    slot = window;
    frame->RegisterChildWindow(window, kind.command, kind.title);
    return window;
}
