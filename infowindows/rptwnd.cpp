/*
 * Shows a report file in a frame window with an edit, a search row and a menu, and lets the user
 * open, save, search and print reports. File names are resolved against the Reports directory of
 * the settings file. Text reaches the main edit through ShowText, which also records the file's
 * path, whether the text was cut and where the next search starts; Save As and Find depend on
 * those three. OpenReport builds the child controls and must run before the handlers that use
 * them; until it has finished, controlsReady_ keeps resizing away from them. Printing hands an
 * edit control to PrintEditLines, either the visible one or a hidden one made for each file of
 * Print All.
 */
#include "infowindows/rptwnd.h"
#include "infowindows/wait_cursor.h"

#include "infowindows/ext_file_dialog.h"
#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"
#include "infowindows/info_window_class.h"
#include "infowindows/report_files.h"
#include "render/globals.h"

#include "resource.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// What Open and a list selection show of a file the edit refuses whole.
constexpr long kCutViewLength = 30999;

const char kOpenFilter[] =
    "Test Results (*.rpt) | *.rpt | Test Journals (*.jnl) | *.jnl | All Files (*.*) | *.* ||";

// ES_NOHIDESEL keeps a found text highlighted while the focus is in the search box or on the Find
// button.
DWORD ReportEditStyle(bool visible) {
    return WS_CHILD | (visible ? WS_VISIBLE : 0) | WS_BORDER | WS_HSCROLL | WS_VSCROLL |
           ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY;
}

// Works in place and keeps the length, so a position found in the lowered text is also valid in
// the original.
void Lower(char* s) {
    for (; *s; ++s)
        *s = static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
}

} // namespace

std::string ReportsDirectoryOrDefault(const char* def) {
    char directory[144];
    ::GetPrivateProfileString("Directories", "Reports", def, directory, sizeof directory,
                              SettingsFileName);
    std::string d = directory;
    // "c:\reports\" becomes "c:\reports", while a root such as "c:\" is three characters long and
    // keeps its backslash.
    while (d.size() > 3 && (d.back() == '\\' || d.back() == '/'))
        d.pop_back();
    return d;
}

std::string ReportPath(const char* name, const char* def) {
    std::string d = ReportsDirectoryOrDefault(def);
    // A missing key leaves the name alone, in the current directory (not the root).
    if (d.empty()) return name;
    // "c:\reports" and "a.rpt" give "c:\reports\a.rpt". A bare "c:" gets no backslash and gives
    // "c:a.rpt", which means the current directory of that drive.
    if (d.back() != '\\' && d.back() != ':') d += '\\';
    return d + name;
}

BEGIN_MESSAGE_MAP(CReportViewerWnd, CFrameWnd)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE_COPY_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_ALL, OnPrintAll)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_FIND, OnFind)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CTLCOLOR()
    ON_EN_CHANGE(IDC_SEARCH_EDIT, OnSearchTextChange)
END_MESSAGE_MAP()

CReportViewerWnd::CReportViewerWnd() {
    // The viewer greys its own items (Print All); the framework must not enable them again.
    m_bAutoMenuEnable = FALSE;
}

CReportViewerWnd::CReportViewerWnd(const char* filePattern, const char* defaultExtension)
    : CReportViewerWnd() {
    std::snprintf(filePattern_, sizeof filePattern_, "%s", filePattern);
    std::snprintf(defaultExtension_, sizeof defaultExtension_, "%s", defaultExtension);
    char directory[128];
    ::GetPrivateProfileString("Directories", "Reports", "", directory, sizeof directory,
                              SettingsFileName);
    // Changes the current directory for the whole program, and only when the settings name a
    // Reports directory.
    if (directory[0]) CExtFileDlg::ChangeToDirectory(directory);
}

CReportViewerWnd::~CReportViewerWnd() {
    if (editData_) ::GlobalFree(editData_);
    delete searchLabel_;
    delete searchEdit_;
    delete findButton_;
}

BOOL CReportViewerWnd::CreateViewer(const char* title, const RECT& rect) {
    return Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr,
                  MAKEINTRESOURCE(IDR_REPORT_VIEWER));
}

// Creates the report edit first, then fills it, then adds the search row. A report that cannot be
// read leaves the edit empty without a message, and the window stays usable.
void CReportViewerWnd::OpenReport(const char* name) {
    std::string path = ReportPath(name, "c:");
    std::snprintf(CurrentReportName, sizeof CurrentReportName, "%s", name);

    CRect client;
    GetClientRect(&client);
    // A Windows 3.x edit keeps its text in the data segment of the instance it is created with.
    // Passing this block as the instance gives the text a segment of its own instead of the
    // program's. The destructor frees the block.
    editData_ = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 256);
    if (editData_) {
        reportEdit_ =
            ::CreateWindow("EDIT", "", ReportEditStyle(true), 10, 40, client.Width() - 20,
                           client.Height() - 50, m_hWnd, reinterpret_cast<HMENU>(IDC_REPORT_EDIT),
                           reinterpret_cast<HINSTANCE>(editData_), nullptr);
        ::SendMessage(reportEdit_, WM_SETFONT,
                      reinterpret_cast<WPARAM>(::GetStockObject(SYSTEM_FIXED_FONT)), 0);
        ::SendMessage(reportEdit_, EM_LIMITTEXT, 0, 0);
    }

    ReportFileText file;
    if (ReadReportFile(path.c_str(), kReportViewLimit, file)) {
        if (file.fullLength >= kReportViewLimit)
            MessageBox("Report file is too large.\nOnly a portion will be displayed.", "Warning",
                       MB_OK | MB_ICONEXCLAMATION);
        // The cut flag is set only when bytes were really left out; Save As then offers to copy
        // the whole file.
        ShowText(file.text.c_str(), path, file.fullLength > kReportViewLimit);
    }

    searchLabel_ = new CStatic;
    searchLabel_->Create("Search For:", WS_CHILD | WS_VISIBLE | SS_LEFT,
                         CRect(client.right - 315, 12, client.right - 235, 36), this,
                         IDC_SEARCH_LABEL);
    searchEdit_ = new CEdit;
    searchEdit_->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                        CRect(client.right - 230, 8, client.right - 110, 32), this,
                        IDC_SEARCH_EDIT);
    findButton_ = new CButton;
    findButton_->Create("Find", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                        CRect(client.right - 90, 8, client.right - 10, 32), this, ID_EDIT_FIND);

    // Print All walks the entries of the list control, so without that child there is nothing for
    // it to print.
    if (!::GetDlgItem(m_hWnd, IDC_REPORT_LIST)) {
        if (CMenu* menu = GetMenu())
            if (CMenu* file = menu->GetSubMenu(0))
                file->EnableMenuItem(ID_FILE_PRINT_ALL, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
    }
    // From here on OnSize may move the controls, and a change in the search box counts as the
    // user's typing.
    controlsReady_ = 'Y';
}

// Path, cut flag and search position must change together with the text: Save As would otherwise
// copy the wrong file, and Find would start at a place in the old text.
void CReportViewerWnd::ShowText(const char* text, const std::string& path, bool cut) {
    if (reportEdit_) ::SetWindowText(reportEdit_, text);
    shownPath_ = path;
    shownTextCut_ = cut;
    searchPosition_ = 0;
}

// An entry such as "Disk test  DISK1.RPT" gives "DISK1.RPT", the part after the last blank; an
// entry without blanks is taken whole. An empty entry or a bad index gives an empty string.
std::string ReportListFileName(HWND list, int index) {
    int length = static_cast<int>(::SendMessage(list, CB_GETLBTEXTLEN, index, 0));
    if (length <= 0) return "";
    // CB_GETLBTEXTLEN does not count the terminator, which CB_GETLBTEXT does write; the extra byte
    // holds it.
    std::string entry(static_cast<size_t>(length) + 1, '\0');
    ::SendMessage(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(std::strlen(entry.c_str()));
    size_t blank = entry.rfind(' ');
    return blank == std::string::npos ? entry : entry.substr(blank + 1);
}

// Reads the file without a limit and lets the edit decide. False means that the file could not be
// read and the shown text was left as it was.
bool CReportViewerWnd::LoadReportFile(const char* path) {
    ReportFileText file;
    if (!ReadReportFile(path, -1, file)) return false;
    ShowText(file.text.c_str(), path, false);
    // An edit that refuses a text stays empty, so length 0 after setting a text that is not empty
    // means refusal. A shorter piece is then shown and marked as cut.
    if (!file.text.empty() && ::GetWindowTextLength(reportEdit_) == 0) {
        MessageBox("Report file is too large to display.", "Warning", MB_OK | MB_ICONEXCLAMATION);
        file.text.resize(kCutViewLength);
        ShowText(file.text.c_str(), path, true);
    }
    // The name the progress window shows when this text is printed.
    const char* slash = std::strrchr(path, '\\');
    const char* colon = std::strrchr(path, ':');
    // "c:\rep\a.rpt" and "c:a.rpt" both give "a.rpt"; the colon counts only when there is no
    // backslash.
    const char* base = slash ? slash + 1 : colon ? colon + 1 : path;
    std::snprintf(CurrentReportName, sizeof CurrentReportName, "%s", base);
    return true;
}

// Returns no answer: the caller goes on after Yes and No alike, and also when the Save As dialog
// is cancelled.
void CReportViewerWnd::AskToSaveChanges() {
    if (reportEdit_ && ::SendMessage(reportEdit_, EM_GETMODIFY, 0, 0) &&
        MessageBox("Save changes?", AfxGetAppName(), MB_YESNO | MB_ICONQUESTION) == IDYES)
        OnFileSaveAs();
}

void CReportViewerWnd::OnFileOpen() {
    AskToSaveChanges();
    // The dialog follows the current directory, so it is set before the dialog object is made.
    CExtFileDlg::ChangeToDirectory(ReportsDirectoryOrDefault("c:\\").c_str());
    CExtFileDlg dlg(TRUE, defaultExtension_, filePattern_, OFN_HIDEREADONLY, kOpenFilter, this);
    if (dlg.DoModal() != IDOK) return;
    CString path = dlg.GetPathName();
    // Cancelling the dialog keeps the old report on view, but a chosen file that cannot be read
    // empties the edit and its path becomes the shown one.
    if (!LoadReportFile(path)) ShowText("", std::string(path), false);
}

void CReportViewerWnd::OnFileSaveAs() {
    CExtFileDlg::ChangeToDirectory(ReportsDirectoryOrDefault("c:\\").c_str());
    CExtFileDlg dlg(FALSE, defaultExtension_, filePattern_, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    nullptr, this);
    // A text cut to the viewer's limit is only part of its file: offer the whole file instead.
    bool wholeFile = false;
    // Yes copies the file from disk, No saves just the text in the edit, and Cancel ends the
    // command before the file dialog appears.
    if (shownTextCut_) {
        int answer = MessageBox("Only part of the report file is shown.\nSave the whole file?",
                                AfxGetAppName(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return;
        wholeFile = answer == IDYES;
    }
    if (dlg.DoModal() != IDOK) return;
    CString target = dlg.GetPathName();
    std::string bytes;
    if (wholeFile) {
        // Needed only for the whole-file copy. Saving the edit's own text may replace the file it
        // came from, after the dialog's overwrite prompt.
        if (SameDosFile(shownPath_.c_str(), target)) {
            MessageBox("A file cannot be copied onto itself.", AfxGetAppName(),
                       MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        ReportFileText file;
        if (!ReadReportFile(shownPath_.c_str(), -1, file)) {
            ReportFileError("Unable to read %s.", shownPath_.c_str(), this);
            return;
        }
        bytes = std::move(file.text);
    } else {
        int length = ::GetWindowTextLength(reportEdit_);
        // GetWindowText also writes a terminator, so the buffer is made longer than the text and
        // cut back to its length afterwards.
        bytes.assign(static_cast<size_t>(length) + 5, '\0');
        ::GetWindowText(reportEdit_, bytes.data(), length + 1);
        bytes.resize(static_cast<size_t>(length));
    }
    if (!WriteReportFile(target, bytes)) ReportFileError("Unable to write %s.", target, this);
}

void CReportViewerWnd::OnFilePrint() {
    char title[128];
    GetWindowText(title, sizeof title);
    PrintOptions options;
    // The options keep only the pointer. That is enough because PrintEditLines returns after the
    // job is over, while title still exists.
    options.documentName = title;
    PrintEditLines(reportEdit_, options);
}

void CReportViewerWnd::OnPrintAll() {
    HWND list = ::GetDlgItem(m_hWnd, IDC_REPORT_LIST);
    if (!list) return;
    // Without a printer every file would say so: it is said once.
    if (!PrinterIsNamed()) return;
    WaitCursor wait;
    int count = static_cast<int>(::SendMessage(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::string name = ReportListFileName(list, i);
        // Set before each job, since the progress window copies its document name from here when
        // it is created.
        std::snprintf(CurrentReportName, sizeof CurrentReportName, "%s", name.c_str());
        std::string path = ReportPath(name.c_str(), "");
        // Each file is a print job of its own. An entry whose file is gone is skipped without a
        // message, and the loop goes on.
        if (ReportFileExists(path.c_str())) PrintReportFile(path.c_str());
    }
}

// PrintEditLines takes its lines from an edit control, so the file is loaded into a hidden one
// that lives for this job only. The report on view, its path and its search position are not
// touched.
void CReportViewerWnd::PrintReportFile(const char* path) {
    ReportFileText file;
    if (!ReadReportFile(path, kReportViewLimit, file)) return;
    CRect client;
    GetClientRect(&client);
    HWND edit =
        ::CreateWindow("EDIT", "", ReportEditStyle(false), 10, 40, client.Width() - 20,
                       client.Height() - 50, m_hWnd, reinterpret_cast<HMENU>(IDC_PRINT_EDIT),
                       reinterpret_cast<HINSTANCE>(editData_), nullptr);
    ::SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(SYSTEM_FIXED_FONT)),
                  0);
    ::SendMessage(edit, EM_LIMITTEXT, 0, 0);
    if (file.fullLength >= kReportViewLimit)
        MessageBox("Report file is too large.\nOnly a portion will be printed.", "Warning",
                   MB_OK | MB_ICONEXCLAMATION);
    ::SetWindowText(edit, file.text.c_str());
    PrintOptions options;
    options.documentName = path;
    // The result can be dropped, because PrintEditLines has already told the user of any failure.
    PrintEditLines(edit, options);
    ::DestroyWindow(edit);
}

void CReportViewerWnd::OnFileClose() {
    // Takes the same way as the window's own close box, so OnClose asks about changes and tells
    // the main frame.
    SendMessage(WM_CLOSE);
}

void CReportViewerWnd::OnEditCopy() {
    if (reportEdit_) ::SendMessage(reportEdit_, WM_COPY, 0, 0);
}

// Keeps the menu item and the button the same: "Find Next" while a search is under way, "Find"
// once the search text changes.
void CReportViewerWnd::SetFindCaption(const char* caption) {
    if (CMenu* menu = GetMenu())
        if (CMenu* edit = menu->GetSubMenu(1))
            edit->ModifyMenu(ID_EDIT_FIND, MF_BYCOMMAND | MF_STRING, ID_EDIT_FIND, caption);
    if (findButton_) findButton_->SetWindowText(caption);
}

void CReportViewerWnd::OnFind() {
    if (!reportEdit_ || !searchEdit_) return;
    char typed[64] = "";
    searchEdit_->GetWindowText(typed, 63);
    // The typed text is taken over only when no search is under way. Later calls go on with the
    // stored text until OnSearchTextChange clears it.
    if (!searchText_[0]) {
        std::snprintf(searchText_, sizeof searchText_, "%s", typed);
        Lower(searchText_);
    }
    if (!searchText_[0]) return; // nothing to look for
    WaitCursor wait;
    SetFindCaption("Find Next");

    int length = ::GetWindowTextLength(reportEdit_);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowText(reportEdit_, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    // Both the report and the search text are lowered, so upper and lower case match each other.
    Lower(text.data());
    // With the text "abcabc" and the search "abc", the first call selects 0 to 3, the second 3 to
    // 6. The third finds nothing from 6, sets the position to 0 and selects 0 to 3 again. The loop
    // makes at most two passes.
    for (;;) {
        size_t from = std::min<size_t>(searchPosition_, text.size());
        size_t p = text.find(searchText_, from);
        if (p != std::string::npos) {
            size_t end = p + std::strlen(searchText_);
            ::SendMessage(reportEdit_, EM_SETSEL, 0, MAKELPARAM(p, end));
            searchPosition_ = static_cast<uint32_t>(end);
            break;
        }
        // A miss from position 0 has covered the whole text, so only then is the user told.
        if (searchPosition_ == 0) {
            char message[96];
            std::snprintf(message, sizeof message, "'%s' not found.", searchText_);
            MessageBox(message, "Warning", MB_OK);
            break;
        }
        searchPosition_ = 0; // wrap around once
    }
}

void CReportViewerWnd::OnSearchTextChange() {
    // A change notice that arrives before the controls are ready is not the user's typing: it is
    // swallowed once and marks them ready.
    if (controlsReady_ != 'Y') {
        controlsReady_ = 'Y';
        return;
    }
    searchText_[0] = '\0';
    searchPosition_ = 0;
    SetFindCaption("Find");
}

void CReportViewerWnd::OnClose() {
    AskToSaveChanges();
    // Sent before the base class destroys the window, so the handle passed on is still valid while
    // the main frame handles the message.
    if (MainFrameHwnd && ::IsWindow(MainFrameHwnd))
        ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    CFrameWnd::OnClose();
}

void CReportViewerWnd::OnSize(UINT type, int cx, int cy) {
    CFrameWnd::OnSize(type, cx, cy);
    // A minimized window reports no useful size, and before OpenReport has finished the controls
    // are not all there.
    if ((type != SIZE_RESTORED && type != SIZE_MAXIMIZED) || controlsReady_ != 'Y') return;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    // These figures repeat the layout in OpenReport and must be changed together with it. At cx =
    // 600 the label starts at 285, the search box at 370 and the button at 510, which leaves 10
    // pixels at the right.
    if (reportEdit_) ::SetWindowPos(reportEdit_, nullptr, 10, 40, cx - 20, cy - 50, flags);
    if (searchLabel_) searchLabel_->SetWindowPos(nullptr, cx - 315, 12, 80, 24, flags);
    if (searchEdit_) searchEdit_->SetWindowPos(nullptr, cx - 230, 8, 120, 24, flags);
    if (findButton_) findButton_->SetWindowPos(nullptr, cx - 90, 8, 80, 24, flags);
}

void CReportViewerWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
    CFrameWnd::OnGetMinMaxInfo(info);
    // Set after the base class call so that these values stand. They keep differences such as cx -
    // 315 and cy - 50 in OnSize above zero.
    info->ptMinTrackSize.x = 540;
    info->ptMinTrackSize.y = 170;
}

HBRUSH CReportViewerWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    switch (ctlColor) {
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_LISTBOX:
    case CTLCOLOR_BTN:
    case CTLCOLOR_STATIC:
        // The text background has the same grey as the brush, or captions would stand in boxes of
        // another colour. The stock brush needs no deleting.
        dc->SetBkColor(RGB(192, 192, 192));
        return static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
    default:
        return CFrameWnd::OnCtlColor(dc, wnd, ctlColor);
    }
}
