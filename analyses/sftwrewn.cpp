/*
 * Builds the Software Shopper window and moves one package between a .sfw file, Record and the
 * controls. Choosing a title goes through OnTitleSelected, which settles unsaved changes, finds
 * the record in its file and hands it to ShowRecord; ReadControls carries values the other way
 * before a save or an analysis. List items and TitleIndex slots are paired by position, so titles
 * are added and removed through TitleIndex. Changed and Untitled decide whether there is something
 * to save, and CurrentFile names the file behind the shown record.
 */
#include "analyses/sftwrewn.h"

#include "analyses/sftwredl.h"
#include "analyses/shopper_analysis_wnd.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/ext_file_dialog.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "sysdata/dbobject.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>

// Set near the end of OnCreate, once the name index exists and the list is loaded; cleared by
// OnCloseHook or the destructor.
HWND SoftwareShopperHwnd = nullptr;

BEGIN_MESSAGE_MAP(CShopperWnd, CInfoFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
    ON_COMMAND(IDC_SHOP_CLOSE, OnClose)
    ON_COMMAND(IDC_SHOP_NEW, OnNew)
    ON_COMMAND(IDC_SHOP_SAVE_AS, OnSaveAsCommand)
    ON_COMMAND(IDC_SHOP_ANALYZE, OnAnalyze)
    ON_COMMAND(IDC_SHOP_VENDOR, OnVendor)
    ON_LBN_SELCHANGE(IDC_SHOP_TITLE_LIST, OnTitleSelected)
    ON_MESSAGE(WM_ANALYSISCLOSED, OnAnalysisClosed)
    ON_MESSAGE(WM_TABPRESSED, OnTabPressed)
END_MESSAGE_MAP()

namespace {

// Used both to create the analysis window and to find it again in OnAnalyze, so the two must keep
// the same text.
const char kAnalysisTitle[] = "Software Shopper: Analysis";

// A check box: its text and place, x and width from the frame's left, y below its top + 10.
struct FlagBox {
    const char* text;
    int x, width, y;
};
// In record order (SoftwareFlag numbers).
const FlagBox kFlagBoxes[SOFTWARE_FLAG_COUNT] = {
    {"8086/88", 100, 90, 0},
    {"286", 200, 90, 0},
    {"386", 300, 90, 0},
    {"486", 100, 90, 18},
    {"Pentium", 200, 90, 18},
    {"Required", 200, 90, 42},
    {"Optional", 300, 90, 42},
    {"MS-DOS", 100, 90, 84},
    {"Windows", 200, 90, 84},
    {"OS/2", 300, 90, 84},
    {"Graphics Req", 100, 110, 108},
    {"EMS Sup", 300, 90, 138},
    {"5 1/4", 100, 90, 192},
    {"3 1/2", 200, 90, 192},
    {"CD ROM", 300, 90, 192},
    {"Netware", 100, 90, 216},
    {"Lan Manager", 200, 110, 216},
    {"NetBIOS", 100, 90, 234},
    {"Other", 200, 90, 234},
    {"Windows for Workgroups", 100, 180, 252},
    {"Mouse", 100, 90, 276},
    {"Joystick", 200, 90, 276},
    {"Sound", 100, 90, 294},
    {"CD ROM", 200, 90, 294},
    {"Modem", 100, 90, 312},
    {"FAX Card", 200, 90, 312},
};

// Flag ids are not contiguous: the memory edit (2254) and disk edit (2256) sit among them. The
// flags are 2243-2253, 2255 and 2257-2270, which makes 11 + 1 + 14 = 26.
bool IsFlagControl(int id) {
    return (id >= IDC_SHOP_FIRST_FLAG && id < IDC_SHOP_MEMORY) || id == IDC_SHOP_EMS ||
           (id > IDC_SHOP_DISK && id <= IDC_SHOP_FAX);
}

} // namespace

int ShopperFlagControlId(int i) {
    if (i < 0 || i >= SOFTWARE_FLAG_COUNT) return 0;
    // Steps over the two edit ids: flag 10 is 2253, flag 11 is 2255, flag 12 is 2257 and flag 25
    // is 2270, the FAX box.
    if (i < 11) return IDC_SHOP_FIRST_FLAG + i;
    if (i == 11) return IDC_SHOP_EMS;
    return IDC_SHOP_DISK + 1 + (i - 12);
}

int32_t ParseKilobytes(const char* text) {
    int64_t value = 0;
    // Stops at the first character that is not a digit, so "640K" gives 640 and "-5" gives 0. A
    // null pointer also gives 0.
    for (const char* p = text; p && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Tested after each digit, so the 64-bit value never overflows however long the text is;
        // "2147483648" gives 2147483647.
        if (value > INT32_MAX) return INT32_MAX;
    }
    return int32_t(value);
}

CShopperWnd::CShopperWnd(LPCSTR title, CWnd* mainFrame)
    : Changed(0), Untitled(1), RequirementsFrame(0, 0, 0, 0), LineHeight(16), CharWidth(8),
      AnalysisOpen(0) {
    // Record, CurrentFile and TabOrder are set before Create because WM_CREATE arrives during that
    // call and OnCreate fills TabOrder. Clearing it afterwards would lose the handles.
    std::memset(&Record, 0, sizeof Record);
    CurrentFile[0] = '\0';
    for (HWND& h : TabOrder)
        h = nullptr;
    if (!Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 30, 630, 470),
                mainFrame))
        ValidFlag = 0;
}

CShopperWnd::~CShopperWnd() {
    // Clears the global only if it still holds this window's handle, so a handle stored by another
    // window survives.
    if (SoftwareShopperHwnd && SoftwareShopperHwnd == m_hWnd) SoftwareShopperHwnd = nullptr;
}

int CShopperWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
    LineHeight = 16;
    CharWidth = 8;
    CRect client;
    GetClientRect(&client);
    const int L = client.left, T = client.top, R = client.right, B = client.bottom;

    // Files a control under its id less 2236, so tab order follows the ids and not the order of
    // creation: Vendor (2241) gets slot 5 and the title edit (2242) slot 6, though the edit is
    // created first.
    auto enter = [&](CWnd& control, int id) {
        if (id >= IDC_SHOP_TITLE_LIST && id < IDC_SHOP_TITLE_LIST + SHOPPER_TAB_ENTRIES)
            TabOrder[id - IDC_SHOP_TITLE_LIST] = control.m_hWnd;
    };
    // The 146 below the list is room for the four buttons: a gap of 10, three steps of 34, a
    // height of 24 and 10 left at the bottom.
    const CRect list(L + 10, T + 26, L + 150, B - 146);
    VERIFY(TitleList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_SORT,
                            list, this, IDC_SHOP_TITLE_LIST));
    enter(TitleList, IDC_SHOP_TITLE_LIST);
    CTabButton* buttons[4] = {&CloseButton, &NewButton, &SaveAsButton, &AnalyzeButton};
    const char* texts[4] = {"Close", "New", "Save As", "Analyze"};
    const int buttonX = list.left + (list.Width() - 80) / 2;
    for (int i = 0; i < 4; ++i) {
        const int y = list.bottom + 10 + 34 * i;
        VERIFY(buttons[i]->Create(texts[i], BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE,
                                  CRect(buttonX, y, buttonX + 80, y + 24), this,
                                  IDC_SHOP_CLOSE + i));
        enter(*buttons[i], IDC_SHOP_CLOSE + i);
    }
    // The edit starts after its label, whose width is estimated as the length of the string at 8
    // units a character.
    const int titleX = L + 160 + StringResourceLength(IDS_SHOP_TITLE) * CharWidth;
    VERIFY(TitleEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                            CRect(titleX, T + 10, titleX + 250, T + 34), this, IDC_SHOP_TITLE));
    // One less than Record.title, which leaves room for the terminating NUL.
    TitleEdit.LimitText(63);
    enter(TitleEdit, IDC_SHOP_TITLE);

    RequirementsFrame = CRect(L + 160, T + 44, R - 10, B - 10);
    const CRect& f = RequirementsFrame;
    VERIFY(VendorButton.Create("Vendor", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE,
                               CRect(f.right - 85, f.bottom - 29, f.right - 5, f.bottom - 5), this,
                               IDC_SHOP_VENDOR));
    enter(VendorButton, IDC_SHOP_VENDOR);
    Changed = 0;
    Untitled = 1;

    const int x = f.left, y = f.top + 10;
    for (int i = 0; i < SOFTWARE_FLAG_COUNT; ++i) {
        const FlagBox& b = kFlagBoxes[i];
        const int id = ShopperFlagControlId(i);
        VERIFY(FlagBoxes[i].Create(b.text, BS_AUTOCHECKBOX | WS_CHILD | WS_VISIBLE,
                                   CRect(x + b.x, y + b.y, x + b.x + b.width, y + b.y + 18), this,
                                   id));
        enter(FlagBoxes[i], id);
    }
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    VERIFY(MemoryEdit.Create(editStyle, CRect(x + 130, y + 132, x + 220, y + 156), this,
                             IDC_SHOP_MEMORY));
    VERIFY(
        DiskEdit.Create(editStyle, CRect(x + 130, y + 162, x + 220, y + 186), this, IDC_SHOP_DISK));
    // Matches the 12-byte buffer in ReadControls: 11 characters and the NUL.
    MemoryEdit.LimitText(11);
    DiskEdit.LimitText(11);
    enter(MemoryEdit, IDC_SHOP_MEMORY);
    enter(DiskEdit, IDC_SHOP_DISK);
    [[maybe_unused]] int entered = 0;
    for (HWND h : TabOrder)
        entered += h != nullptr;
    // One list, five buttons, the title edit, 26 boxes and two number edits make 35. A new control
    // needs an id in the range and a larger SHOPPER_TAB_ENTRIES.
    ASSERT(entered == SHOPPER_TAB_ENTRIES);

    // Must come before LoadTitleList, since TitleIndex.Add refuses entries while there is no
    // block. Returning -1 makes the window's creation fail.
    if (!TitleIndex.Allocate()) {
        OutOfMemoryBox("Software Shopper", MB_OK | MB_ICONSTOP);
        return -1;
    }
    LoadTitleList();
    std::memset(&Record, 0, sizeof Record);
    CurrentFile[0] = '\0';
    AnalysisOpen = 0;
    SoftwareShopperHwnd = m_hWnd;
    // SetCurSel sends no LBN_SELCHANGE, so the handler is called directly to show the first title.
    // With an empty list nothing is selected and the handler returns at once, leaving the controls
    // blank.
    TitleList.SetCurSel(0);
    OnTitleSelected();
    TitleList.SetFocus();
    return 0;
}

void CShopperWnd::OnCloseHook() {
    // After this Count() is 0 and Slot() gives an empty string; a second Free does nothing.
    TitleIndex.Free();
    if (SoftwareShopperHwnd == m_hWnd) SoftwareShopperHwnd = nullptr;
    CInfoFrameWnd::OnCloseHook();
}

// ---- The Software directory and the list ----

void CShopperWnd::Box(UINT stringId, UINT type) {
    MessageBoxWithTitle(*this, stringId, type);
}

bool CShopperWnd::EnterSoftwareDirectory(char (&directory)[256]) {
    return EnterRecordDirectory(*this, "Software", IDS_SHOP_COULD_NOT_FIND_SOFTWARE_DIRECTORY,
                                directory, sizeof directory);
}

void CShopperWnd::LoadTitleList() {
    char directory[256];
    // LoadTitleFiles searches for the bare pattern in the current directory, so the Software
    // directory must be entered first. The folder passed to it serves only to open the files
    // found.
    if (!EnterSoftwareDirectory(directory)) return;
    LoadTitleFiles(TitleIndex, TitleList, WithoutTrailingBackslash(directory).c_str(), "*.sfw",
                   SOFTWARE_FILE_KIND, sizeof(SoftwareRecord));
}

void CShopperWnd::RepaintFileName() {
    const CRect& f = RequirementsFrame;
    // Covers the place right of the title edit where OnPaint draws CurrentFile; erasing the
    // background removes a longer earlier name.
    CRect band(f.right - 115, f.top - 25, f.right + 10, f.top - 5);
    InvalidateRect(&band, TRUE);
}

void CShopperWnd::OnTitleSelected() {
    // What was chosen, before a save can move the list under it.
    int selection = TitleList.GetCurSel();
    if (selection < 0) return;
    CString chosen;
    TitleList.GetText(selection, chosen);
    // Copied, because IndexSlot points into the index block and a save may shift the slots there.
    const std::string file = IndexSlot(selection);
    int sameBefore = 0; // the items of this title and file above it
    // A title may be listed more than once, so an entry is told by its title and file together,
    // the file without regard to case.
    auto same = [&](int i) {
        CString text;
        TitleList.GetText(i, text);
        return lstrcmp(text, chosen) == 0 && lstrcmpi(IndexSlot(i), file.c_str()) == 0;
    };
    // Counts the twins above the choice so that it can be found again by rank. If one file lists
    // "Paint" at 4 and 5 and 5 is chosen, sameBefore is 1.
    for (int i = 0; i < selection; ++i)
        sameBefore += same(i);
    if (!SaveIfChanged()) {
        // The shown record stays, and so does its entry's selection.
        int shown = -1;
        // Looks for the entry whose title and file match Record and CurrentFile. Without a match
        // shown stays -1, and SetCurSel(-1) clears the selection.
        for (int i = 0; i < TitleList.GetCount() && shown < 0; ++i) {
            CString text;
            TitleList.GetText(i, text);
            if (lstrcmp(text, BoundedText(Record.title).c_str()) == 0 &&
                lstrcmpi(IndexSlot(i), CurrentFile) == 0)
                shown = i;
        }
        TitleList.SetCurSel(shown);
        return;
    }
    selection = -1;
    // Finds the chosen entry where it is now. In the example above, a save that inserts an item
    // higher up moves the pair to 5 and 6; the second match, 6, is taken. seen advances only on a
    // match.
    for (int i = 0, seen = 0; i < TitleList.GetCount(); ++i)
        if (same(i) && seen++ == sameBefore) {
            selection = i;
            break;
        }
    if (selection < 0) return; // the save replaced its file
    TitleList.SetCurSel(selection);
    char directory[256];
    if (!EnterSoftwareDirectory(directory)) return;
    DBObject db;
    if (!db.Open((WithoutTrailingBackslash(directory) + "\\" + file).c_str(), SOFTWARE_FILE_KIND,
                 sizeof(SoftwareRecord)))
        return;
    // Read into a local, so Record is replaced only when the title is found.
    SoftwareRecord record;
    if (FindRecordByTitle(db, sizeof record, chosen, &record)) {
        Record = record;
        ShowRecord();
        // Cleared after ShowRecord, because setting an edit's text sends EN_CHANGE, the code
        // OnCommand looks for when it sets Changed.
        Changed = 0;
        Untitled = 0;
    }
    db.Close();
    CopyString(CurrentFile, file.c_str(), sizeof CurrentFile);
    RepaintFileName();
}

// ---- Controls and record ----

void CShopperWnd::ClearControls() {
    TitleEdit.SetWindowText("");
    MemoryEdit.SetWindowText("");
    DiskEdit.SetWindowText("");
    for (CTabButton& box : FlagBoxes)
        box.SetCheck(0);
}

void CShopperWnd::ShowRecord() {
    // Clearing first leaves a number edit blank when its value is not positive, as the code below
    // writes only values above 0.
    ClearControls();
    TitleEdit.SetWindowText(BoundedText(Record.title).c_str());
    for (int i = 0; i < SOFTWARE_FLAG_COUNT; ++i)
        FlagBoxes[i].SetCheck(SoftwareFlagValue(Record, i) ? 1 : 0);
    char text[16];
    if (Record.memoryK > 0) {
        std::snprintf(text, sizeof text, "%ld", long(Record.memoryK));
        MemoryEdit.SetWindowText(text);
    }
    if (Record.diskK > 0) {
        std::snprintf(text, sizeof text, "%ld", long(Record.diskK));
        DiskEdit.SetWindowText(text);
    }
}

// Fills the title, the flags and the two sizes. The vendor fields of Record are left as they are,
// since CShopperInfoDlg writes those itself.
void CShopperWnd::ReadControls() {
    char text[64] = "";
    TitleEdit.GetWindowText(text, sizeof text);
    SetBoundedText(Record.title, text);
    for (int i = 0; i < SOFTWARE_FLAG_COUNT; ++i)
        *SoftwareFlag(Record, i) = FlagBoxes[i].GetCheck() ? 1 : 0;
    char number[12] = "";
    MemoryEdit.GetWindowText(number, sizeof number);
    Record.memoryK = ParseKilobytes(number);
    // Emptied between the two reads so that the memory figure cannot be taken for the disk size.
    number[0] = '\0';
    DiskEdit.GetWindowText(number, sizeof number);
    Record.diskK = ParseKilobytes(number);
}

// Push buttons send BN_CLICKED too, so clicks count as a change only for the ids IsFlagControl
// accepts. The message goes on to the base class in either case.
BOOL CShopperWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (LOWORD(lParam)) {
        if (HIWORD(lParam) == EN_CHANGE)
            Changed = 1;
        else if (HIWORD(lParam) == BN_CLICKED && IsFlagControl(id))
            Changed = 1;
    }
    return CInfoFrameWnd::OnCommand(wParam, lParam);
}

int CShopperWnd::SaveIfChanged() {
    return SaveOrDiscardChanges(*this, Changed, [this] { return SaveAs(); });
}

// ---- Commands ----

void CShopperWnd::OnNew() {
    if (!SaveIfChanged()) return;
    ClearControls();
    std::memset(&Record, 0, sizeof Record);
    // Reset after ClearControls, whose SetWindowText calls send EN_CHANGE. Untitled set with
    // Changed clear is the blank state, which SaveAs and OnAnalyze test for.
    Changed = 0;
    Untitled = 1;
    TitleList.SetCurSel(-1);
    CurrentFile[0] = '\0';
    RepaintFileName();
}

void CShopperWnd::OnSaveAsCommand() {
    SaveAs();
}

int CShopperWnd::SaveAs() {
    // A blank new record has nothing to write and counts as saved, so the caller may go on.
    if (Untitled && !Changed) return 1;
    if (TitleEdit.GetWindowTextLength() == 0) {
        Box(IDS_SHOP_PLEASE_ENTER_A_TITLE, MB_OK);
        return 0;
    }
    // A new package gets its vendor fields asked for here, before Record is written, so they go
    // into the same file.
    if (Untitled) OnVendor();
    CExtFileDlg dialog(FALSE, "sfw", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Software Files (*.sfw) | *.sfw ||", this);
    char directory[256];
    // Entered before the dialog is shown; the directory text is needed again below to tell whether
    // the chosen path lies there.
    if (!EnterSoftwareDirectory(directory)) return 0;
    ReadControls();
    if (dialog.DoModal() != IDOK) return 0;
    const CString path = dialog.GetPathName();
    const CString name = dialog.GetFileName();

    // The new file first: until it is on the disk whole, the list keeps the old file's title.
    if (!WriteSoftwareFile(path, Record)) {
        Box(IDS_SHOP_FILE_CREATION_WAS_UNSUCCESSFUL, MB_OK);
        return 0;
    }
    // FindFile gives -1 for a name not yet listed, which RemoveAt ignores. For a listed one the
    // old entry goes before the new title is added, so the saved file does not gain a second
    // entry.
    TitleIndex.RemoveAt(TitleList, TitleIndex.FindFile(name));
    const std::string listed = WithoutTrailingBackslash(directory) + "\\" + (LPCSTR)name;
    // Only a file saved in the Software directory is listed. With "C:\SW\" and PAINT.SFW the text
    // compared is "C:\SW\PAINT.SFW", without regard to case. A file saved elsewhere leaves the
    // list selection and CurrentFile alone.
    if (lstrcmpi(listed.c_str(), path) == 0 && IndexCount() < MAX_SHOPPER_TITLES) {
        const int position = TitleIndex.Add(TitleList, BoundedText(Record.title).c_str(), name);
        if (position >= 0) TitleList.SetCurSel(position);
        CopyString(CurrentFile, name, sizeof CurrentFile);
        RepaintFileName();
    }
    Changed = 0;
    Untitled = 0;
    return 1;
}

void CShopperWnd::OnClose() {
    if (SaveIfChanged()) DestroyWindow();
}

void CShopperWnd::OnVendor() {
    CShopperInfoDlg dialog(this);
    dialog.DoModal();
    // The frame does not keep the focus: OnSetFocus hands it on to the Close button.
    SetFocus();
}

void CShopperWnd::OnAnalyze() {
    // One analysis window at a time: while the flag is set, the open window is brought up and the
    // package is not checked again. OnAnalysisClosed clears the flag.
    if (AnalysisOpen) {
        if (HWND analysis = ::FindWindow(nullptr, kAnalysisTitle))
            ::ShowWindow(analysis, SW_SHOWNORMAL);
        return;
    }
    if (Untitled && !Changed) {
        Box(IDS_SHOP_PLEASE_CHOOSE_A_SOFTWARE_PACKAGE, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The package is checked as it stands in the controls, saved or not.
    ReadControls();
    auto* window = new CShopperAnalysisWnd(kAnalysisTitle, this);
    ASSERT(window != nullptr);
    if (!window->IsValid()) {
        delete window;
        return;
    }
    window->ShowContents(Record);
    // Set only once the window is valid and filled; after a failed creation the command can be
    // tried again.
    AnalysisOpen = 1;
}

LRESULT CShopperWnd::OnAnalysisClosed(WPARAM, LPARAM) {
    AnalysisOpen = 0;
    return 0;
}

LRESULT CShopperWnd::OnTabPressed(WPARAM id, LPARAM) {
    // The id gives the control's own slot, and 1 more is the next: Memory (2254) is slot 18, so
    // slot 19, the EMS box (2255), follows. FAX (2270) gives 35, which wraps to 0.
    int next = int(id) - IDC_SHOP_TITLE_LIST + 1;
    if (next < 0 || next >= SHOPPER_TAB_ENTRIES) next = 0; // after FAX Card the title list
    if (TabOrder[next]) ::SetFocus(TabOrder[next]);
    return 0;
}

void CShopperWnd::OnSetFocus(CWnd*) {
    // The frame can receive the focus before its controls exist, hence the test of the handle.
    if (CloseButton.m_hWnd) CloseButton.SetFocus();
}

// Characters that reach the frame itself are dropped without default handling.
void CShopperWnd::OnChar(UINT, UINT, UINT) {}

HBRUSH CShopperWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH brush = GreyButtonBrush(dc->m_hDC, ctlColor)) return brush;
    return CInfoFrameWnd::OnCtlColor(dc, wnd, ctlColor);
}

void CShopperWnd::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    const CRect& f = RequirementsFrame;
    Draw3dRect(dc, CPoint(f.left, f.top), CPoint(f.right, f.bottom), TRUE);
    DrawResStringAt(dc, 10, 10, IDS_SHOP_SOFTWARE, TA_LEFT);
    DrawResStringAt(dc, 160, 34 - LineHeight, IDS_SHOP_TITLE, TA_LEFT);
    DrawTextAt(dc, f.right - 110, 34 - LineHeight, CurrentFile, TA_LEFT);
    // Label offsets count from one line height above the frame, while the controls count from 10
    // below its top. Disk space at 196 is therefore f.top + 180, beside the edit at f.top + 172 to
    // 196. Moving a row in kFlagBoxes or OnCreate means changing its offset here too.
    const int x = f.left + 4, Y = f.top - LineHeight;
    const struct {
        UINT id;
        int dy;
    } labels[] = {{IDS_SHOP_PROCESSOR, 28},
                  {IDS_SHOP_MATH_COPROCESSOR, 70},
                  {IDS_SHOP_OPERATING_SYSTEM, 94},
                  {IDS_SHOP_VIDEO, 136},
                  {IDS_SHOP_MEMORY_REQUIRED, 166},
                  {IDS_SHOP_DISK_SPACE, 196},
                  {IDS_SHOP_INSTALL_MEDIA, 220},
                  {IDS_SHOP_NETWORK, 244},
                  {IDS_SHOP_OTHER, 304}};
    for (const auto& label : labels)
        DrawResStringAt(dc, x, Y + label.dy, label.id, TA_LEFT);
    // The number edits end at f.left + 220, so the unit starts 4 to the right of them.
    DrawResStringAt(dc, f.left + 224, Y + 166, IDS_SHOP_KBYTES, TA_LEFT);
    DrawResStringAt(dc, f.left + 224, Y + 196, IDS_SHOP_KBYTES, TA_LEFT);
}
