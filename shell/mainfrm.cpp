/*
 * Runs the main window: it builds the bars and picture buttons, paints the face of the loaded
 * file, tracks the open child windows and makes a new data file current. LoadDataFile goes through
 * OnDataLoaded, which swaps the new system in and sets the enable flags and menu items; the
 * invalidated rectangles then make OnPaint draw the new data. Child windows enter through
 * RegisterChildWindow and leave through WM_CHILDCLOSED, which clears slot, menu item and list
 * entry together. On exit the children must close before the shared system data is freed.
 */
#include "mainfrm.h"

#include "creators.h"
#include "datacmds.h"
#include "utility.h"

#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/text_helpers.h"
#include "sysdata/windows_sections.h"

#include "resource.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

// The list holds plain pointers and does not own the windows; 10 is the block size by which it
// grows, not a limit.
CObList OpenChildWindowList(10);
CWnd* ChildWindowSlots[CHILD_SLOT_COUNT];
int16_t WindowsSummaryEnabled, DeviceCapsEnabled, Os2SummaryEnabled, CmosDataEnabled,
    HardDriveTableEnabled, NetworkInfoEnabled, IrqAnalysisEnabled;
int16_t HelpOpened;
const char MainWindowTitle[] = "Tarquel PRO: Orvane";
// While this is empty, the constructor passes a null class name and the framework supplies its
// default frame class.
char MainWindowClassName[64];

// In the map below, a range whose two ends are equal still serves a purpose: ON_COMMAND_RANGE
// passes the command id to its handler, so one OnChildWindowCommand can serve many menu items.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_KEYUP()
    ON_MESSAGE(WM_CHILDCLOSED, OnChildClosed)
    ON_WM_GETMINMAXINFO()
    ON_WM_DRAWITEM() // the picture buttons draw themselves
    ON_COMMAND(ID_FILE_COLLECT_DATA, OnCollectData)
    ON_COMMAND(ID_FILE_LOAD_DATA, OnLoadData)
    ON_COMMAND(ID_FILE_SAVE_DATA_AS, OnSaveDataAs)
    ON_COMMAND(ID_FILE_VELDRIN_REPORTS, OnVeldrinReports)
    ON_COMMAND(ID_FILE_EXIT, OnExit)
    ON_COMMAND_RANGE(ID_CONFIG_HARDWARE, ID_CONFIG_HARDWARE, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_NETWORK_INFO, ID_CONFIG_NETWORK_INFO, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_MEMORY, ID_CONFIG_MEMORY, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_CMOS_DATA, ID_CONFIG_CMOS_DATA, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_IRQ_ANALYSIS, ID_CONFIG_IRQ_ANALYSIS, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_INTERRUPT_VECTORS, ID_CONFIG_INTERRUPT_VECTORS, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_IO_ADDRESS_MAP, ID_CONFIG_IO_ADDRESS_MAP, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_BIOS_DATA, ID_CONFIG_BIOS_DATA, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_HARD_DRIVE_TABLE, ID_CONFIG_HARD_DRIVE_TABLE, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_CONFIG_DRIVE_LIST, ID_CONFIG_DRIVE_LIST, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_SYSTEM_FILE_EDITOR, ID_WINOS_SYSTEM_FILE_EDITOR, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_DOS_SUMMARY, ID_WINOS_DOS_SUMMARY, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_DEVICE_DRIVERS, ID_WINOS_DEVICE_DRIVERS, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_TSR_LISTING, ID_WINOS_TSR_LISTING, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_ENVIRONMENT_VARIABLES, ID_WINOS_ENVIRONMENT_VARIABLES,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_WINDOWS_SUMMARY, ID_WINOS_WINDOWS_SUMMARY, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_DEVICE_CAPABILITIES, ID_WINOS_DEVICE_CAPABILITIES,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_WINOS_OS2_SUMMARY, ID_WINOS_OS2_SUMMARY, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_ANALYSIS_RATE_PERFORMANCE, ID_ANALYSIS_RATE_PERFORMANCE,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_ANALYSIS_CONFIG_DIFFERENCES, ID_ANALYSIS_CONFIG_DIFFERENCES,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_ANALYSIS_WINOS_DIFFERENCES, ID_ANALYSIS_WINOS_DIFFERENCES,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_ANALYSIS_SETUP_ADVISOR, ID_ANALYSIS_SETUP_ADVISOR, OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_ANALYSIS_SOFTWARE_SHOPPER, ID_ANALYSIS_SOFTWARE_SHOPPER,
                     OnChildWindowCommand)
    ON_COMMAND_RANGE(ID_TESTS_TEST_EVERYTHING, ID_TESTS_TEST_EVERYTHING, OnDosTest)
    ON_COMMAND_RANGE(ID_TESTS_SYSTEM_BOARD, ID_TESTS_SYSTEM_BOARD, OnDosTest)
    ON_COMMAND_RANGE(ID_TESTS_MEMORY, ID_TESTS_SERIAL_PORT, OnDosTest)
    ON_COMMAND_RANGE(ID_TESTS_PARALLEL_PORT, ID_TESTS_FLOPPY_DISK, OnDosTest)
    ON_COMMAND(ID_TESTS_TEST_RESULTS, OnTestResults)
    ON_COMMAND(ID_TESTS_TEST_JOURNALS, OnTestJournals)
    ON_COMMAND(ID_WINDOW_CLOSE_ALL, OnCloseAll)
    ON_COMMAND(ID_HELP_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_HELP_REFERENCE_LIBRARY, OnReferenceLibrary)
    ON_COMMAND(ID_HELP_ABOUT, OnAbout)
    ON_COMMAND_RANGE(ID_WINDOW_FIND_DIFFERENCES_REPORT, ID_WINDOW_OSDIFF_REPORT,
                     OnRaiseDifferencesReport)
    ON_UPDATE_COMMAND_UI(ID_WINOS_OS2_SUMMARY, OnUpdateOs2Summary)
    ON_UPDATE_COMMAND_UI(ID_WINOS_WINDOWS_SUMMARY, OnUpdateWindowsSummary)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_CMOS_DATA, OnUpdateCmosData)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_NETWORK_INFO, OnUpdateNetworkInfo)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_IRQ_ANALYSIS, OnUpdateIrqAnalysis)
    ON_UPDATE_COMMAND_UI(ID_CONFIG_HARD_DRIVE_TABLE, OnUpdateHardDriveTable)
    ON_UPDATE_COMMAND_UI(ID_ANALYSIS_WINOS_DIFFERENCES, OnUpdateUnchanged)
    ON_UPDATE_COMMAND_UI(ID_ANALYSIS_CONFIG_DIFFERENCES, OnUpdateUnchanged)
    ON_UPDATE_COMMAND_UI(ID_WINOS_DOS_SUMMARY, OnUpdateUnchanged)
END_MESSAGE_MAP()

namespace {

// SetButtons assigns the images of the tool bar bitmap in this order, so moving or inserting an id
// here needs the same change in the bitmap.
const UINT kToolBarButtons[] = {
    ID_FILE_LOAD_DATA,
    ID_CONFIG_HARDWARE,
    ID_CONFIG_NETWORK_INFO,
    ID_CONFIG_MEMORY,
    ID_CONFIG_CMOS_DATA,
    ID_CONFIG_IRQ_ANALYSIS,
    ID_WINOS_WINDOWS_SUMMARY,
    ID_WINOS_DOS_SUMMARY,
    ID_CONFIG_DRIVE_LIST,
    ID_ANALYSIS_SETUP_ADVISOR,
    ID_ANALYSIS_CONFIG_DIFFERENCES,
    ID_ANALYSIS_RATE_PERFORMANCE,
    ID_ANALYSIS_SOFTWARE_SHOPPER,
    ID_HELP_REFERENCE_LIBRARY,
    ID_HELP_HELP_INDEX,
    ID_FILE_EXIT,
};

// The leading separator is the pane that takes message text, which is where ShowStatus writes.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// A two-pixel sunken frame around a rectangle.
void DrawSunkenFrame(CDC* dc, const CRect& r) {
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc->m_hDC, grey);
    auto line = [dc](int x1, int y1, int x2, int y2) {
        MoveTo(dc->m_hDC, x1, y1);
        LineTo(dc->m_hDC, x2, y2);
    };
    line(r.left, r.top, r.right, r.top);
    line(r.left, r.top + 1, r.right, r.top + 1);
    line(r.left, r.top, r.left, r.bottom);
    line(r.left + 1, r.top, r.left + 1, r.bottom - 1);
    // White follows grey because the two overlap at the inner top right corner, where the white
    // edge is to win. LineTo leaves out its end pixel, which is why the lines meet without running
    // past each other.
    SelectObject(dc->m_hDC, GetStockObject(WHITE_PEN));
    line(r.right, r.top, r.right, r.bottom);
    line(r.right - 1, r.top + 1, r.right - 1, r.bottom);
    line(r.left, r.bottom, r.right, r.bottom);
    line(r.left + 1, r.bottom - 1, r.right, r.bottom - 1);
    // Puts the caller's pen back first, so that neither pen of this function stays selected when
    // the grey one is deleted.
    SelectObject(dc->m_hDC, old);
    DeleteObject(grey);
}

void SetMenuItemState(CMenu* popup, UINT id, BOOL enabled) {
    // A null popup is ignored, so callers may pass the result of GetSubMenu unchecked.
    if (popup)
        popup->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

// Exchanges two loaded systems: records, list blocks and Windows-side blocks.
void SwapSystems(SystemData& a, SystemData& b) {
    // The three parts have to change over together; leaving one out would mix data of the new file
    // with that of the old.
    std::swap(a.record, b.record);
    std::swap(a.lists, b.lists);
    std::swap(a.windows, b.windows);
}

} // namespace

const char* FacePlatformName(int code) {
    // The range check comes before the lookup, so a code such as -1 or 5 from a data file does not
    // index the table.
    return code >= 0 && code < 5 ? PlatformNames[code] : "Unknown";
}

CMenu* WindowPopup(CWnd* frame) {
    CMenu* menu = frame ? frame->GetMenu() : nullptr;
    if (!menu) return nullptr;
    // The cast matters: a failed count comes back as -1 and then fails the test below, giving
    // null. For a menu of seven items the result is the popup at index 5.
    int count = (int)menu->GetMenuItemCount();
    ASSERT(count >= 2);
    return count >= 2 ? menu->GetSubMenu(count - 2) : nullptr;
}

CMainFrame::CMainFrame() {
    ReportSelection = VeldrinReportSelection{};
    CRect rect(10, 40, 627, 420);
    // Create sends WM_CREATE, so OnCreate has already run when it returns. Anything OnCreate
    // depends on must be set before this call. The rectangle makes the window 617 by 380 pixels.
    Create(MainWindowClassName[0] ? MainWindowClassName : nullptr, MainWindowTitle,
           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect, nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
}

CMainFrame::~CMainFrame() = default;

// Any result of -1 makes the window's creation fail, which is how a missing tool bar or status bar
// stops the start.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    ReportSelection = VeldrinReportSelection{};
    if (CFrameWnd::OnCreate(cs) == -1) return -1;

    // A memory test restarted Windows into the program: the saved load= line comes back.
    char saved[4096]; // the whole line, however long
    // The default "\x01" tells a missing key from an empty one. A missing key yields that default
    // and nothing is restored; an empty key yields length 0, and an empty load= line is written
    // back.
    if (GetProfileString("windows", "saveload", "\x01", saved, sizeof saved) == 0 ||
        std::strcmp(saved, "\x01") != 0) {
        WriteProfileString("windows", "load", saved);
        // Writing a null value deletes the key, so the line is restored once and later changes to
        // load= are left alone.
        WriteProfileString("windows", "saveload", nullptr);
    }

    if (!ToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !ToolBar.LoadBitmap(IDR_MAINFRAME) ||
        !ToolBar.SetButtons(kToolBarButtons, int(sizeof kToolBarButtons / sizeof(UINT)))) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    ToolBar.SetSizes(CSize(38, 38), CSize(32, 32));
    if (!StatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !StatusBar.SetIndicators(kIndicators, int(sizeof kIndicators / sizeof(UINT)))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    // The buttons below are placed relative to PicturePanel, so the rectangles have to be computed
    // first.
    ComputeLayout();
    CRect up(PicturePanel.left + 8, PicturePanel.top + 8, PicturePanel.left + 24,
             PicturePanel.top + 20);
    // CBitmapButton draws its own bitmaps, which needs the BS_OWNERDRAW style and the WM_DRAWITEM
    // entry in the message map.
    UpButton.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | BS_OWNERDRAW, up, this, IDC_PICTURE_UP);
    VERIFY(UpButton.LoadBitmaps("IDB_UPARRU", "IDB_UPARRD"));
    CRect down = up;
    down.OffsetRect(0, 12);
    DownButton.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | BS_OWNERDRAW, down, this,
                      IDC_PICTURE_DOWN);
    VERIFY(DownButton.LoadBitmaps("IDB_DNARRU", "IDB_DNARRD"));

    MainFrameHwnd = m_hWnd;
    // Keeps the framework from enabling or greying items by whether a handler exists, so the
    // states OnDataLoaded sets directly on the menu are not overridden that way.
    m_bAutoMenuEnable = FALSE;
    return 0;
}

void CMainFrame::ComputeLayout() {
    CRect c;
    GetClientRect(&c);
    int w = c.right - c.left;
    // The panels share the client width with a 4-pixel gap around the middle. In a client area of
    // 600 by 340, the picture panel spans 4 to 298 and the text panel 302 to 596, both from 75
    // down to 318. The two text lines lie above them, between 45 and 65.
    PicturePanel.SetRect(c.left + 4, c.top + 75, w / 2 - 2, c.bottom - 22);
    TextPanel.SetRect(w / 2 + 2, c.top + 75, c.right - 4, c.bottom - 22);
    LoadedLineRect.SetRect(c.left + 4, c.top + 45, c.left + 450, c.top + 65);
    PlatformLineRect.SetRect(c.left + 460, c.top + 45, c.right - 4, c.top + 65);
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    WaitCursor wait;
    CFrameWnd::OnSize(type, cx, cy);
    // A minimised window has no useful client area, so the last layout is kept until it is
    // restored.
    if (type == SIZE_MINIMIZED) return;
    ComputeLayout();
    CRect c;
    GetClientRect(&c);
    // A size message can arrive before the buttons exist, hence the handle checks. The positions
    // repeat those of OnCreate: panel left 4 plus 8 is 12, panel top 75 plus 8 is 83. Change both
    // places together.
    if (UpButton.m_hWnd) UpButton.MoveWindow(c.left + 12, c.top + 83, 16, 12, TRUE);
    if (DownButton.m_hWnd) DownButton.MoveWindow(c.left + 12, c.top + 95, 16, 12, TRUE);
    Invalidate(TRUE);
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* info) {
    // The base class fills in its values first; the minimum set afterwards would otherwise be open
    // to being overwritten.
    CFrameWnd::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = 435;
    info->ptMinTrackSize.y = 200;
}

void CMainFrame::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    // The arrow keys send the same command as the picture buttons, so OnCommand holds the only
    // stepping code. Acting on release means that holding a key down moves one picture, not many.
    if (key == VK_UP) SendMessage(WM_COMMAND, IDC_PICTURE_UP);
    if (key == VK_DOWN) SendMessage(WM_COMMAND, IDC_PICTURE_DOWN);
    CFrameWnd::OnKeyUp(key, repeat, flags);
}

void CMainFrame::LoadPicture() {
    // The old bitmap must go first, as a CBitmap can hold only one handle. If loading then fails,
    // the handle stays null and OnPaint leaves the picture out.
    PictureBitmap.DeleteObject();
    int index = PictureIndex >= 50 && PictureIndex <= 56 ? PictureIndex : 50;
    PictureBitmap.LoadBitmap(index);
}

void CMainFrame::ShowStatus(const char* text) {
    SetMessageText(text);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    if (id == IDC_PICTURE_UP || id == IDC_PICTURE_DOWN) {
        // Stepping wraps within 50 to 56: down from 56 gives 50, up from 50 gives 56. An index
        // outside that range is left as it is, and LoadPicture shows picture 50 for it.
        if (PictureIndex >= 50 && PictureIndex <= 56) {
            if (id == IDC_PICTURE_DOWN)
                PictureIndex = PictureIndex == 56 ? 50 : int16_t(PictureIndex + 1);
            else
                PictureIndex = PictureIndex == 50 ? 56 : int16_t(PictureIndex - 1);
        }
        LoadPicture();
        InvalidateRect(&PicturePanel, TRUE);
        // The user information is loaded again before one field is changed and the whole is
        // stored, so the store is based on what that load supplies for the other fields.
        LoadUserInformation(CurrentDataFilePath);
        UserInformationRecord.pictureIndex = PictureIndex;
        StoreUserInformation(CurrentDataFilePath);
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::OnPaint() {
    CPaintDC dc(this);
    // Centres a picture area of 210 by 232 in the panel. A panel from 4 to 298 is 294 wide, so x
    // is 4 + 42 = 46. In a panel narrower than the picture the offset turns negative, and x is
    // held 2 pixels inside, clear of the frame.
    int x = PicturePanel.left + (PicturePanel.Width() - 210) / 2;
    if (x < PicturePanel.left + 2) x = PicturePanel.left + 2;
    int y = PicturePanel.top + (PicturePanel.Height() - 232) / 2;
    if (y < PicturePanel.top + 2) y = PicturePanel.top + 2;
    DrawSunkenFrame(&dc, PicturePanel);
    DrawSunkenFrame(&dc, TextPanel);
    // Without loaded data only the two empty frames are drawn; everything below reads the records
    // of the current system.
    if (!DataLoadedFlag) return;

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    // A null oldBitmap also serves as the sign that there is no picture, and both the copy and the
    // final restore test it.
    HGDIOBJ oldBitmap =
        PictureBitmap.m_hObject ? SelectObject(memory.m_hDC, PictureBitmap.m_hObject) : nullptr;
    CFont statusFont;
    HGDIOBJ oldFont;
    // The negative height asks for 8-point characters at the screen's resolution: at 96 dots per
    // inch, 8 * 96 / 72 rounds to 11.
    if (statusFont.CreateFont(-MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 400, 0, 0, 0,
                              ANSI_CHARSET, 0, 0, 0, 0x22, "MS Sans Serif")) {
        oldFont = SelectObject(dc.m_hDC, statusFont.m_hObject);
    } else {
        TRACE("Warning: Using system font for status font\n");
        oldFont = SelectObject(dc.m_hDC, GetStockObject(SYSTEM_FONT));
    }
    COLORREF oldBk = dc.SetBkColor(RGB(192, 192, 192));

    // The description is read within its 80-byte field, terminated or not.
    const char* description = UserInformationRecord.description;
    int descriptionLength = int(strnlen(description, sizeof UserInformationRecord.description));
    char text[256];
    std::snprintf(text, sizeof text, "Loaded: %s - %.*s", CurrentDataFileName, descriptionLength,
                  description);
    CRect loaded = LoadedLineRect;
    // DT_NOPREFIX prints an ampersand in a file name or description as it is, instead of
    // underlining the next character.
    dc.DrawText(text, -1, &loaded, DT_NOPREFIX);
    std::snprintf(text, sizeof text, "Platform: %s",
                  FacePlatformName(UserInformationRecord.platform));
    CRect platform = PlatformLineRect;
    dc.DrawText(text, -1, &platform, DT_NOPREFIX);

    CRect c;
    GetClientRect(&c);
    dc.MoveTo(c.left, c.top + 65);
    dc.LineTo(c.right, c.top + 65);
    if (oldBitmap) {
        // The area is the panel's, but never wider or taller than the picture itself: past its
        // edges a copy would paint whatever lies beyond the bitmap.
        int width = PicturePanel.Width() - 8 - x, height = PicturePanel.Height() - 4;
        BITMAP info;
        if (GetObject(PictureBitmap.m_hObject, sizeof info, &info)) {
            if (width > info.bmWidth) width = info.bmWidth;
            if (height > info.bmHeight) height = info.bmHeight;
        }
        dc.BitBlt(x, y, width, height, &memory, 0, 0, SRCCOPY);
    }

    DrawSummaryLines(&dc);

    dc.SetBkColor(oldBk);
    // Both objects are deselected before the function ends: statusFont is destroyed before dc, and
    // PictureBitmap must be free for LoadPicture to delete and for the next paint to select.
    SelectObject(dc.m_hDC, oldFont);
    if (oldBitmap) SelectObject(memory.m_hDC, oldBitmap);
}

BOOL CMainFrame::CloseAllChildWindows() {
    // Handles are taken first: a closed window's object is gone and is never touched again.
    struct Entry {
        CWnd* window;
        HWND hwnd;
    };
    std::vector<Entry> open;
    // The loop below works from a copy because each closing window sends WM_CHILDCLOSED, and
    // OnChildClosed removes entries from the list meanwhile.
    for (POSITION pos = OpenChildWindowList.GetHeadPosition(); pos;) {
        CWnd* w = (CWnd*)OpenChildWindowList.GetNext(pos);
        open.push_back({w, w->m_hWnd});
    }
    for (const Entry& e : open) {
        // Closing one window may already have taken another with it, so each handle is tested
        // again when its turn comes.
        if (!e.hwnd || !::IsWindow(e.hwnd)) continue;
        ::SendMessage(e.hwnd, WM_CLOSE, 0, 0);
        // SendMessage returns only after the window has handled WM_CLOSE, so a handle that is
        // still valid means that the window refused.
        if (::IsWindow(e.hwnd)) {
            char title[32] = "";
            ::GetWindowText(e.hwnd, title, sizeof title);
            char text[256];
            LoadString(ResourceHandle, IDS_SHELL_REFUSED_CLOSE, text, sizeof text);
            char message[320];
            // The resource string is the format itself and receives the window title as its one
            // argument.
            std::snprintf(message, sizeof message, text, title);
            ShowStatus(message);
            return FALSE;
        }
        ForgetChildWindow(e.hwnd);
        // A window gone without WM_CHILDCLOSED leaves no stale entry behind (compared, not read).
        if (POSITION at = OpenChildWindowList.Find(e.window)) OpenChildWindowList.RemoveAt(at);
    }
    return TRUE;
}

// The title must equal the window's caption, because OnChildClosed finds the menu item by
// comparing the two texts.
void CMainFrame::RegisterChildWindow(CWnd* window, UINT itemId, const char* title) {
    CMenu* popup = WindowPopup(this);
    ASSERT(popup);
    if (popup) {
        VERIFY(popup->AppendMenu(MF_STRING, itemId, title));
        DrawMenuBar();
    }
    OpenChildWindowList.AddTail(window);
}

LRESULT CMainFrame::OnChildClosed(WPARAM wParam, LPARAM) {
    WaitCursor wait;
    HWND hwnd = (HWND)wParam;
    POSITION found = nullptr;
    for (POSITION pos = OpenChildWindowList.GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following entry, so the position of the current one is kept
        // for RemoveAt.
        POSITION at = pos;
        CWnd* w = (CWnd*)OpenChildWindowList.GetNext(pos);
        if (w->m_hWnd == hwnd) found = at;
    }
    if (found) {
        char title[32] = "";
        ::GetWindowText(hwnd, title, sizeof title);
        if (CMenu* popup = WindowPopup(this)) {
            UINT count = popup->GetMenuItemCount();
            // The search starts at position 2, so the first two items of the popup are never
            // deleted. Both texts are cut at 31 characters and compared without regard to case, so
            // longer titles still match. Of two equal captions, the first item goes.
            for (UINT i = 2; i < count; ++i) {
                char item[32] = "";
                popup->GetMenuString(i, item, sizeof item, MF_BYPOSITION);
                if (lstrcmpi(item, title) == 0) {
                    popup->DeleteMenu(i, MF_BYPOSITION);
                    DrawMenuBar();
                    break;
                }
            }
        }
        ForgetChildWindow(hwnd);
        OpenChildWindowList.RemoveAt(found);
    }
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;
}

void CMainFrame::OnClose() {
    WaitCursor wait;
    // Written before the windows are asked to close, so the path is recorded even when one of them
    // cancels the exit.
    WritePrivateProfileString("Configuration Files", "Last Used", CurrentDataFilePath,
                              SettingsFileName);
    if (!CloseAllChildWindows()) return; // a window kept itself open: Exit is cancelled
    // Reached only when every child window has closed, so none remains open over data that is
    // being freed.
    FreeSystemData();
    FreeWindowsSections();
    if (HelpOpened) ::WinHelp(m_hWnd, nullptr, HELP_QUIT, 0);
    CFrameWnd::OnClose();
}

void ForgetChildWindow(HWND hwnd) {
    // The slot is taken by reference, so that the array entry itself is cleared and not a copy of
    // the pointer.
    for (CWnd*& slot : ChildWindowSlots)
        if (slot && slot->m_hWnd == hwnd) slot = nullptr;
}

BOOL OnDataLoaded(const char* path, CMainFrame* frame) {
    // The new file is read beside the loaded one; only a file that loads becomes current.
    auto next = std::make_unique<SystemData>();
    // A failed load returns before any shared state has been touched; the partly filled system is
    // freed with its unique_ptr.
    if (!LoadSystemData(*next, path)) {
        FormattedMessageBox(frame ? frame->m_hWnd : nullptr, IDS_SHELL_LOAD_FAILED, path, nullptr,
                            MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    FreeWindowsSections();
    SwapSystems(CurrentSystem, *next);
    next.reset(); // frees the system loaded before
    SetCurrentDataFile(path);
    // From here on the records are those of the new file, so the picture index and the flags must
    // be read after the swap.
    if (frame) frame->PictureIndex = UserInformationRecord.pictureIndex;

    // The Windows summary needs both sections in the file; one alone leaves its item grey.
    WindowsSummaryEnabled = HasWinIniSection(path) && HasSystemIniSection(path);
    DeviceCapsEnabled = CurrentWindowsBlocks.deviceCapsCount > 0 ? 1 : 0;
    Os2SummaryEnabled = Os2MiscRecord.os2Major > 0;
    CmosDataEnabled = HardDriveTableEnabled = SystemBoardRecord.configSource == 2;
    IrqAnalysisEnabled = IrqUsageRecord.entryCount > 0;
    NetworkInfoEnabled = NetworkInfoRecord.networkKind != 0;

    // Without a frame or menu the flags above are still set, and only the menu update is skipped.
    CMenu* menu = frame ? frame->GetMenu() : nullptr;
    if (menu) {
        // The popups are found by position, so inserting or moving a top-level menu means changing
        // these numbers.
        CMenu* file = menu->GetSubMenu(0);
        CMenu* winos = menu->GetSubMenu(2);
        CMenu* tests = menu->GetSubMenu(4);
        ASSERT(file && winos && tests);
        CMenu* config = menu->GetSubMenu(1);
        SetMenuItemState(winos, ID_WINOS_WINDOWS_SUMMARY, WindowsSummaryEnabled);
        SetMenuItemState(winos, ID_WINOS_DEVICE_CAPABILITIES, DeviceCapsEnabled);
        SetMenuItemState(winos, ID_WINOS_OS2_SUMMARY, Os2SummaryEnabled);
        SetMenuItemState(config, ID_CONFIG_CMOS_DATA, CmosDataEnabled);
        SetMenuItemState(config, ID_CONFIG_HARD_DRIVE_TABLE, HardDriveTableEnabled);
        SetMenuItemState(config, ID_CONFIG_IRQ_ANALYSIS, IrqAnalysisEnabled);
        SetMenuItemState(config, ID_CONFIG_NETWORK_INFO, NetworkInfoEnabled);
        // Collecting data and the DOS tests listed below are offered only when Windows runs in 386
        // enhanced mode. This depends on the running machine, not on the loaded file.
        BOOL enhanced = (GetWinFlags() & WF_ENHANCED) != 0;
        SetMenuItemState(file, ID_FILE_COLLECT_DATA, enhanced);
        const UINT dosTests[] = {ID_TESTS_TEST_EVERYTHING, ID_TESTS_SYSTEM_BOARD,
                                 ID_TESTS_SERIAL_PORT,     ID_TESTS_PARALLEL_PORT,
                                 ID_TESTS_HARD_DISK,       ID_TESTS_FLOPPY_DISK};
        for (UINT id : dosTests)
            SetMenuItemState(tests, id, enhanced);
    }
    return TRUE;
}

BOOL LoadDataFile(const char* path, CMainFrame* frame, BOOL reloadPicture) {
    if (!OnDataLoaded(path, frame)) return FALSE;
    if (!frame) return TRUE;
    // OnCommand steps only from 50 upwards, so an index below that, such as 0, is raised here;
    // otherwise the picture buttons would have no effect for this file.
    if (frame->PictureIndex < 50) frame->PictureIndex = 50;
    if (reloadPicture) frame->LoadPicture();
    // These four rectangles hold everything on the face that depends on the file, so the bars and
    // buttons outside them need no repainting.
    frame->InvalidateRect(&frame->PicturePanel, TRUE);
    frame->InvalidateRect(&frame->TextPanel, TRUE);
    frame->InvalidateRect(&frame->LoadedLineRect, TRUE);
    frame->InvalidateRect(&frame->PlatformLineRect, TRUE);
    return TRUE;
}
