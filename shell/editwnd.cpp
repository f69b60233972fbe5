/*
 * Wraps a Windows EDIT control in a frame that loads, shows, prints and saves text files and the
 * copies stored in the data file. Text enters through SetText, which also rebuilds the Section
 * menu, and leaves through SaveTextTo. EditedFileName and EditedFileIsCopy say what is shown; they
 * feed the painted file line and choose between Save and Save As. The control's modified flag
 * tells SaveChangesFirst whether to ask, so that call has to come before the user's text is
 * replaced or the window closes. The controls are made in OnCreate, and the loading methods need
 * them.
 */
#include "editwnd.h"

#include "mainfrm.h"

#include "infowindows/drawing_helpers.h"
#include "infowindows/ext_file_dialog.h"
#include "infowindows/frame_globals.h"
#include "infowindows/report_files.h"
#include "infowindows/report_print.h"
#include "infowindows/wait_cursor.h"
#include "render/globals.h"
#include "sysdata/datafile.h"

#include "crt/io.h"

#include "resource.h"

#include <cstdio>
#include <cstring>

char EditedFileName[128] = "None";
uint8_t EditedFileIsCopy = 1;
// Room for an 8.3 name and its terminator; OnCreate cuts a longer name.
char DataFileBaseName[13] = "";

namespace {

constexpr long kEditorLimit = 31000;
constexpr int kMaxSections = ID_SECTION_LAST - ID_SECTION_FIRST + 1; // 72
// A full menu of 72 headings makes four columns of 15 and one of 12.
constexpr int kSectionsPerColumn = 15;

const char kOpenFilter[] =
    "Batch Files (*.bat) | *.bat | Ini Files (*.ini) | *.ini | All Files (*.*) | *.* ||";

// command is the id of both the button and the menu item, so both reach the same handler. section
// finds the copy in the data file, name goes on the file line and caption on the button.
struct StoredCopy {
    UINT command;
    uint16_t section;
    const char* name;
    const char* caption;
};
// The row index is also the index into copyButtons_ and is written out in the four OnShow
// handlers, so a changed order must be carried over there.
const StoredCopy kCopies[4] = {
    {ID_SHOW_AUTOEXEC, 56, "AUTOEXEC.BAT", "AUTOEXEC"},
    {ID_SHOW_CONFIG_SYS, 57, "CONFIG.SYS", "CONFIG"},
    {ID_SHOW_WIN_INI, 54, "WIN.INI", "WIN.INI"},
    {ID_SHOW_SYSTEM_INI, 55, "SYSTEM.INI", "SYSTEM.INI"},
};

// Cuts the name at 127 characters. The argument must not point into EditedFileName, since snprintf
// may not copy a buffer onto itself.
void SetName(const char* name) {
    std::snprintf(EditedFileName, sizeof EditedFileName, "%s", name);
}

} // namespace

// The Close button and the Section items have no entry here, because OnCommand takes them before
// the map is searched.
BEGIN_MESSAGE_MAP(CEditWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_COPY_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_DELETE, OnEditDelete)
    ON_COMMAND(ID_SHOW_AUTOEXEC, OnShowAutoexec)
    ON_COMMAND(ID_SHOW_CONFIG_SYS, OnShowConfigSys)
    ON_COMMAND(ID_SHOW_WIN_INI, OnShowWinIni)
    ON_COMMAND(ID_SHOW_SYSTEM_INI, OnShowSystemIni)
END_MESSAGE_MAP()

CEditWnd::CEditWnd(const char* filePattern, const char* defaultExtension) {
    std::snprintf(filePattern_, sizeof filePattern_, "%s", filePattern);
    std::snprintf(defaultExtension_, sizeof defaultExtension_, "%s", defaultExtension);
    // The editor greys Save itself; the framework must not enable it again.
    m_bAutoMenuEnable = FALSE;
}

CEditWnd::~CEditWnd() {
    if (editData_) ::GlobalFree(editData_);
    // The buttons are allocated in OnCreate and owned by this object. Their pointers start as
    // null, so a frame that was never created can be destroyed too.
    delete closeButton_;
    for (CButton* b : copyButtons_)
        delete b;
}

BOOL CEditWnd::CreateEditor() {
    LPCSTR cls =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)), InfoWindowIcon);
    if (!Create(cls, "System File Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                CRect(50, 120, 590, 440), nullptr, MAKEINTRESOURCE(IDR_SYSTEM_FILE_EDITOR)))
        return FALSE;
    // Create has already run OnCreate, so the edit control exists. The emptied text counts as
    // unmodified, so loading AUTOEXEC.BAT next asks no question.
    ClearFile(nullptr);
    OnShowAutoexec();
    return TRUE;
}

int CEditWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    // Passed below as the edit control's instance handle, the 16-bit Windows way to keep a
    // control's text out of the program's own data segment. The control relies on it while it
    // lives, so only the destructor frees it.
    editData_ = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 256);
    // ES_NOHIDESEL keeps a heading selected by JumpToSection visible while the focus is elsewhere.
    // The 100 by 100 size lasts only until Layout runs. A limit of 0 in EM_LIMITTEXT means the
    // control's own maximum, not an empty text.
    textEdit_ = ::CreateWindow("EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL |
                                   ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
                               8, 25, 100, 100, m_hWnd, reinterpret_cast<HMENU>(IDC_EDITOR_TEXT),
                               reinterpret_cast<HINSTANCE>(editData_), nullptr);
    ::SendMessage(textEdit_, WM_SETFONT,
                  reinterpret_cast<WPARAM>(::GetStockObject(SYSTEM_FIXED_FONT)), 0);
    ::SendMessage(textEdit_, EM_LIMITTEXT, 0, 0);
    closeButton_ = new CButton;
    closeButton_->Create("Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 100, 20), this,
                         IDOK);
    for (int i = 0; i < 4; ++i) {
        copyButtons_[i] = new CButton;
        copyButtons_[i]->Create(kCopies[i].caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                CRect(0, 0, 100, 20), this, kCopies[i].command);
        // A negative result means the data file holds no such copy. Only the button is disabled
        // here; the menu command still works and shows an empty text.
        if (FindSection(CurrentDataFilePath, kCopies[i].section, nullptr) < 0)
            copyButtons_[i]->EnableWindow(FALSE);
    }
    const char* slash = std::strrchr(CurrentDataFilePath, '\\');
    const char* base = slash ? slash + 1 : CurrentDataFilePath;
    // strncpy leaves the buffer without a terminator when the name fills it, so the last byte is
    // set by hand.
    std::strncpy(DataFileBaseName, base, sizeof DataFileBaseName - 1);
    DataFileBaseName[sizeof DataFileBaseName - 1] = '\0';
    return 0;
}

// For a client area of 600 by 400 the text box is 467 by 367 and ends at x = 475, the buttons
// start at x = 490, and the copy buttons stand at y = 85, 110, 135 and 160. The null checks cover
// a size message that comes before the controls exist.
void CEditWnd::Layout(int cx, int cy) {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (textEdit_) ::SetWindowPos(textEdit_, nullptr, 8, 25, cx - 133, cy - 33, flags);
    if (closeButton_) closeButton_->SetWindowPos(nullptr, cx - 110, 30, 100, 20, flags);
    for (int i = 0; i < 4; ++i)
        if (copyButtons_[i])
            copyButtons_[i]->SetWindowPos(nullptr, cx - 110, 85 + 25 * i, 100, 20, flags);
}

void CEditWnd::OnSize(UINT type, int cx, int cy) {
    CFrameWnd::OnSize(type, cx, cy);
    // A minimized window has no client area, and Layout would work out negative sizes: cx = 0
    // gives a width of -133.
    if (type == SIZE_MINIMIZED) return;
    Layout(cx, cy);
    Invalidate(TRUE);
}

void CEditWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    // Surrounds the four copy buttons placed by Layout, whose last one ends at y = 180; the two
    // sets of numbers must change together.
    Draw3dFrame(dc.m_hDC, CRect(w - 115, 65, w - 5, 190));
    COLORREF previous = dc.SetBkColor(RGB(192, 192, 192));
    CRect caption(w - 115, 58, w - 5, 78);
    // Drawn after the frame, so that its grey background covers the frame's top edge behind the
    // words. 15 is the length of the text, both outer spaces included.
    dc.DrawText(" Extract File: ", 15, &caption, DT_CENTER | DT_SINGLELINE);
    char line[300];
    if (EditedFileIsCopy == 1)
        std::snprintf(line, sizeof line, "Extracted File: %s from %s", EditedFileName,
                      DataFileBaseName);
    else
        std::snprintf(line, sizeof line, "Local File: %s", EditedFileName);
    CRect fileLine(8, 5, w - 125, 25);
    dc.DrawText(line, -1, &fileLine, DT_LEFT | DT_SINGLELINE);
    dc.SetBkColor(previous);
}

// Uses the same rectangle as the file line in OnPaint. UpdateWindow paints at once, so the line is
// right even when a message box or slow work follows.
void CEditWnd::RepaintFileLine() {
    CRect client;
    GetClientRect(&client);
    CRect fileLine(8, 5, client.right - 125, 25);
    InvalidateRect(&fileLine, TRUE);
    UpdateWindow();
}

// Changes only the look of the menu item, which must be in the first popup. SaveChangesFirst calls
// OnFileSave directly, whatever the item's state.
void CEditWnd::EnableSave(bool enable) {
    if (CMenu* menu = GetMenu())
        if (CMenu* file = menu->GetSubMenu(0))
            file->EnableMenuItem(ID_FILE_SAVE,
                                 MF_BYCOMMAND | (enable ? MF_ENABLED : (MF_GRAYED | MF_DISABLED)));
}

// Clears the modified flag, so that loaded text does not count as the user's typing when
// SaveChangesFirst looks.
void CEditWnd::SetText(const std::string& text) {
    ::SetWindowText(textEdit_, text.c_str());
    ::SendMessage(textEdit_, EM_SETMODIFY, FALSE, 0);
    BuildSectionMenu(text); // every load replaces the headings of the text before
}

// Replaces the text without asking, so a caller with user text in the window runs SaveChangesFirst
// first, as OnFileNew does.
void CEditWnd::ClearFile(const char* path) {
    if (path && ReportFileExists(path)) {
        LoadFile(path);
        SetName(path);
        EditedFileIsCopy = 0;
        RepaintFileLine();
        return;
    }
    SetText("");
    EditedFileIsCopy = 1;
    SetName("None");
    RepaintFileLine();
    EnableSave(false);
}

// Returns 0 and changes nothing when the file fits: 31000 bytes pass, 31001 do not. A negative
// length gets no question, only the emptied text. When this returns 1, the caller still has to
// grey Save and repaint the file line.
int CEditWnd::CheckFileSize(const char* path, const char* suggestedName) {
    long length = ReportFileLength(path);
    if (length >= 0 && length <= kEditorLimit) return 0;
    if (length > kEditorLimit &&
        MessageBox("The selected file is too large to display.\nWould your like to save it to "
                   "view with another program?",
                   AfxGetAppName(), MB_YESNO) == IDYES) {
        CExtFileDlg dlg(FALSE, "*", suggestedName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                        this);
        if (dlg.DoModal() == IDOK) {
            CString target = dlg.GetPathName();
            ReportFileText file;
            // Compared before anything is written, because writing would go over the very file
            // being read.
            if (SameDosFile(path, target))
                MessageBox("A file cannot be copied onto itself.", AfxGetAppName(),
                           MB_OK | MB_ICONEXCLAMATION);
            else if (!ReadReportFile(path, -1, file))
                ReportFileError("Unable to read %s.", path, this);
            else if (!WriteReportFile(target, file.text))
                ReportFileError("Unable to write %s.", target, this);
        }
    }
    SetText("");
    EditedFileIsCopy = 1;
    SetName("None");
    return 1;
}

// Sets the text and, when it is not empty, enables Save. The name and EditedFileIsCopy are left to
// the caller. A missing file leaves the old text in place, while a failed read empties it.
void CEditWnd::LoadFile(const char* path) {
    if (!ReportFileExists(path)) return;
    WaitCursor wait;
    // Read only: a file the user may not write is still shown.
    ReportFileText file;
    if (!ReadReportFile(path, -1, file)) {
        ReportFileError("Unable to read %s.", path, this);
        SetText("");
        return;
    }
    SetText(file.text);
    if (!file.text.empty()) EnableSave(true);
}

void CEditWnd::BuildSectionMenu(const std::string& text) {
    CMenu* menu = GetMenu();
    if (!menu) return;
    // The Section menu is taken to be the last popup on the menu bar, so a new popup must go
    // before it.
    CMenu* sections = menu->GetSubMenu(static_cast<int>(menu->GetMenuItemCount()) - 1);
    if (!sections) return;
    while (sections->GetMenuItemCount() > 0)
        sections->DeleteMenu(0, MF_BYPOSITION);
    // Keys and menu items are rebuilt together, because an item's id minus ID_SECTION_FIRST is its
    // index here.
    sectionKeys_.clear();
    for (size_t i = text.find('['); i != std::string::npos && sectionKeys_.size() < kMaxSections;
         i = text.find('[', i + 1)) {
        // A bracket right after an equals sign begins a value, not a heading.
        if (i > 0 && text[i - 1] == '=') continue;
        // A heading ends at its bracket or at the line's end, whichever comes first. "[fonts]"
        // gives the name fonts and the key "[fonts]"; an unclosed "[boot" keeps the key "[boot",
        // so the search can still find it.
        size_t end = text.find_first_of("]\r\n", i + 1);
        bool closed = end != std::string::npos && text[end] == ']';
        std::string name =
            text.substr(i + 1, (end == std::string::npos ? text.size() : end) - i - 1);
        // The item shows at most 255 characters; the jump looks for the whole heading.
        std::string shown = name.substr(0, 255);
        UINT flags = MF_STRING;
        // True at 15, 30, 45 and 60 headings: the 16th item, with id 144, opens the second column.
        if (!sectionKeys_.empty() && sectionKeys_.size() % kSectionsPerColumn == 0)
            flags |= MF_MENUBARBREAK;
        sections->AppendMenu(flags, ID_SECTION_FIRST + sectionKeys_.size(), shown.c_str());
        sectionKeys_.push_back("[" + name + (closed ? "]" : ""));
    }
    DrawMenuBar();
}

void CEditWnd::JumpToSection(UINT id) {
    size_t index = id - ID_SECTION_FIRST;
    // Catches ids in the Section range that have no heading behind them.
    if (index >= sectionKeys_.size()) return;
    WaitCursor wait;
    int length = ::GetWindowTextLength(textEdit_);
    // One character more than the text, for the terminator that GetWindowText writes; the resize
    // below drops it.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowText(textEdit_, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    const std::string& key = sectionKeys_[index];
    // Searches the text as it is now, not as it was loaded, so a heading the user has since
    // changed or deleted ends in the message.
    size_t p = text.find(key);
    if (p == std::string::npos) {
        MessageBox("Section entry not found.", AfxGetAppName(), MB_OK);
        return;
    }
    ::SendMessage(textEdit_, EM_SETSEL, 0, MAKELPARAM(p, p + key.size()));
    int line = static_cast<int>(::SendMessage(textEdit_, EM_LINEFROMCHAR, p, 0));
    int first = static_cast<int>(::SendMessage(textEdit_, EM_GETFIRSTVISIBLELINE, 0, 0));
    if (line > first) ::SendMessage(textEdit_, EM_LINESCROLL, 0, MAKELPARAM(line - first, 0));
}

// The frame gets the focus back after every dialog and box; typing goes on in the text.
void CEditWnd::OnSetFocus(CWnd* old) {
    if (textEdit_ && ::IsWindow(textEdit_))
        ::SetFocus(textEdit_);
    else
        CFrameWnd::OnSetFocus(old);
}

BOOL CEditWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // The low word of lParam is set for a message from a control and zero for one from a menu,
    // which tells the button from a menu command with the same id.
    if (id == IDOK && LOWORD(lParam) != 0) { // the Close button
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (id >= ID_SECTION_FIRST && id <= ID_SECTION_LAST && LOWORD(lParam) == 0) {
        JumpToSection(id);
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

// The save handlers return nothing, so the modified flag serves as their result: SaveTextTo clears
// it only after a successful write. A cancelled Save As or a failed write leaves it set, and the
// caller must stop.
bool CEditWnd::SaveChangesFirst() {
    if (!::SendMessage(textEdit_, EM_GETMODIFY, 0, 0)) return true;
    char text[200];
    std::snprintf(text, sizeof text, "Save changes to %s?", EditedFileName);
    switch (MessageBox(text, MainWindowTitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDNO:
        return true;
    case IDYES:
        if (EditedFileIsCopy == 0) {
            OnFileSave();
        } else {
            OnFileSaveAs();
        }
        // Only a text that reached its file may be replaced.
        return !::SendMessage(textEdit_, EM_GETMODIFY, 0, 0);
    default:
        return false;
    }
}

bool CEditWnd::SaveTextTo(const char* path) {
    WaitCursor wait;
    int length = ::GetWindowTextLength(textEdit_);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowText(textEdit_, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    if (!WriteReportFile(path, text)) {
        ReportFileError("Unable to write %s.", path, this);
        return false;
    }
    // The text now has a local file. In Save As the name is still the old one at this point, which
    // is why OnFileSaveAs repaints again after SetName.
    EditedFileIsCopy = 0;
    RepaintFileLine();
    ::SendMessage(textEdit_, EM_SETMODIFY, FALSE, 0);
    return true;
}

void CEditWnd::OnFileNew() {
    if (!SaveChangesFirst()) return;
    ClearFile(nullptr);
}

void CEditWnd::OnFileOpen() {
    CExtFileDlg dlg(TRUE, "*", "*.*", OFN_HIDEREADONLY, kOpenFilter, this);
    if (!SaveChangesFirst()) return;
    if (dlg.DoModal() != IDOK) return;
    WaitCursor wait;
    CString name = dlg.GetFileName(); // the dialog made its directory current
    CString path = dlg.GetPathName();
    SetName(name);
    // The bare name works only while the dialog's directory is current. When the file is refused,
    // this call also resets the name to "None".
    if (CheckFileSize(name, name) == 0) {
        LoadFile(name);
        // The full path is kept because a later Save writes to EditedFileName, and the current
        // directory may have changed by then.
        SetName(path);
        EditedFileIsCopy = 0;
    } else {
        EnableSave(false);
    }
    RepaintFileLine();
}

void CEditWnd::OnFileSave() {
    // A stored copy or nothing has no file of its own: Save As gives it one.
    if (EditedFileIsCopy == 1) return OnFileSaveAs();
    SaveTextTo(EditedFileName);
}

void CEditWnd::OnFileSaveAs() {
    CExtFileDlg dlg(FALSE, "*", "*.*", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
    if (dlg.DoModal() != IDOK) return;
    CString path = dlg.GetPathName();
    if (!SaveTextTo(path)) return; // the name stays that of the file the text came from
    SetName(path);
    RepaintFileLine();
    // From here on Save can write to this file without asking for a name.
    EnableSave(true);
}

// Prints what the control holds, unsaved typing included, under the window's title.
void CEditWnd::OnFilePrint() {
    WaitCursor wait;
    char title[128];
    GetWindowText(title, sizeof title);
    PrintOptions options;
    options.documentName = title;
    options.footer = false;
    options.progress = false;
    PrintEditLines(textEdit_, options);
}

void CEditWnd::OnFileClose() {
    // Goes through WM_CLOSE like the Close button, so OnClose asks about unsaved text in both
    // cases.
    SendMessage(WM_CLOSE);
}

void CEditWnd::OnClose() {
    if (!SaveChangesFirst()) return;
    // The main frame is told before the base class closes the window, so the handle it receives is
    // still valid. When the user cancels above, it hears nothing and the window stays.
    if (MainFrameHwnd && ::IsWindow(MainFrameHwnd))
        ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    CFrameWnd::OnClose();
}

void CEditWnd::OnEditUndo() {
    ::SendMessage(textEdit_, WM_UNDO, 0, 0);
}
void CEditWnd::OnEditCut() {
    ::SendMessage(textEdit_, WM_CUT, 0, 0);
}
void CEditWnd::OnEditCopy() {
    ::SendMessage(textEdit_, WM_COPY, 0, 0);
}
void CEditWnd::OnEditPaste() {
    ::SendMessage(textEdit_, WM_PASTE, 0, 0);
}
// Delete takes the text to the clipboard, as Cut does.
void CEditWnd::OnEditDelete() {
    ::SendMessage(textEdit_, WM_CUT, 0, 0);
}

// Extracts the stored section into a temporary file and loads it the way a local file is loaded.
// The temporary name never reaches the user: the title and the suggested file name come from name.
void CEditWnd::ShowStoredCopy(uint16_t section, const char* name) {
    if (!SaveChangesFirst()) return;
    WaitCursor wait;
    char temporary[144] = "";
    if (FindSection(CurrentDataFilePath, section, nullptr) < 0) {
        // Nothing stored (or no data file): an empty text, as the greyed button says.
        SetText("");
        SetName("None");
        EditedFileIsCopy = 1;
    } else if (!::GetTempFileName(0, "MF", 0, temporary) ||
               !ExtractSectionToFile(CurrentDataFilePath, section, temporary)) {
        char text[300];
        std::snprintf(text, sizeof text, "The stored copy of %s could not be extracted from %s.",
                      name, DataFileBaseName);
        MessageBox(text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
        SetText("");
        SetName("None");
        EditedFileIsCopy = 1;
    } else if (CheckFileSize(temporary, name) == 0) {
        LoadFile(temporary);
        EditedFileIsCopy = 1;
        SetName(name);
    }
    // GetTempFileName with a zero number creates the file as well, so it is deleted whether or not
    // the extraction or the load worked. The buffer stays empty when no file was made.
    if (temporary[0]) crt::_unlink(temporary);
    // Must follow LoadFile, which enables Save for any text that is not empty.
    EnableSave(false); // a stored copy is saved only with Save As
    RepaintFileLine();
}

void CEditWnd::OnShowAutoexec() {
    ShowStoredCopy(kCopies[0].section, kCopies[0].name);
}
void CEditWnd::OnShowConfigSys() {
    ShowStoredCopy(kCopies[1].section, kCopies[1].name);
}
void CEditWnd::OnShowWinIni() {
    ShowStoredCopy(kCopies[2].section, kCopies[2].name);
}
void CEditWnd::OnShowSystemIni() {
    ShowStoredCopy(kCopies[3].section, kCopies[3].name);
}
