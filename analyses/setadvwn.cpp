/*
 * Runs the window in which a board's resource requests are picked, edited, saved and handed to the
 * analysis. OnCreate builds the controls, fills the list from the record files and loads the first
 * item. CurrentBoard holds the record: ShowRecord copies it into the edits, and ReadControls
 * copies the edits back before a save or an analysis. Picking another board, New and closing go
 * through QuerySave first, and a 0 from it stops the action. List items and index slots share
 * their positions, so an item's number also finds its file.
 */
#include "analyses/setadvwn.h"

#include "analyses/setup_analysis_wnd.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/ext_file_dialog.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "sysdata/dbobject.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <cstring>
#include <string>

// Set at the end of a successful OnCreate; OnCloseHook and the destructor clear it only while it
// still holds their own window's handle.
HWND SetupAdvisorHwnd = nullptr;

// The Close button and the frame's own close command both end in CloseIfSaved, so neither destroys
// the window before QuerySave agrees.
BEGIN_MESSAGE_MAP(CSetupAdvisorWnd, CInfoFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(IDC_ADV_CLOSE, CloseIfSaved)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_SETFOCUS()
    ON_COMMAND(IDC_ADV_ANALYZE, Analyze)
    ON_COMMAND(IDC_ADV_SAVE_AS, SaveBoardAsCommand)
    ON_COMMAND(IDC_ADV_NEW, NewBoard)
    ON_LBN_SELCHANGE(IDC_ADV_BOARD_LIST, OnBoardSelChange)
    ON_MESSAGE(WM_ANALYSISCLOSED, OnAnalysisClosed)
    ON_MESSAGE(WM_TABPRESSED, OnTabPressed)
END_MESSAGE_MAP()

namespace {

// Both the title given to the new window and the text Analyze passes to FindWindow, which compares
// the whole title, so the two uses must stay the same.
const char kAnalysisTitle[] = "Setup Advisor: Analysis";

// The rows of the request area: label, format hint and their top below the area's top.
struct Row {
    UINT label; // 0: none
    const char* hint;
    int top;
};
// OnCreate places the edits at these tops and OnPaint draws label and hint 8 pixels lower, so
// moving a row here moves both.
const Row kDigitRows[4] = {{IDS_ADV_IRQ_ASSIGNMENT, "nn", 22},
                           {IDS_ADV_ALTERNATES, "nn", 49},
                           {IDS_ADV_DMA_CHANNEL, "n", 79},
                           {IDS_ADV_ALTERNATES, "n", 106}};
// The last row has no label and no hint: OnPaint skips its texts, and its fourth field takes up
// the hint column.
const Row kAddressRows[6] = {
    {IDS_ADV_I_O_PORT_ADDRESS, "nnnnH", 136}, {IDS_ADV_ALTERNATES, "nnnnH", 163},
    {IDS_ADV_MEMORY_ADDRESS, "nnnnH", 193},   {IDS_ADV_ALTERNATES, "nnnnH", 220},
    {IDS_ADV_ROM_LOCATION, "nnnnH", 250},     {0, nullptr, 277}};
// Fields per address row: I/O, alternates, memory, alternates, ROM start and end, ROM alternates.
const int kAddressRowFields[6] = {3, 3, 3, 3, 2, 4};

// Record field i's size in the record: name and maker 64, digits 5, addresses 11.
int FieldSize(int i) {
    // Field 17 is the last digit field and gives 5, field 18 is the first address and gives 11.
    // ReadControls passes these as buffer sizes, so they may not exceed the record's own.
    return i < 2 ? 64 : i < 18 ? 5 : 11;
}

} // namespace

CSetupAdvisorWnd::CSetupAdvisorWnd(LPCSTR title, CWnd* mainFrame)
    : Modified(0), NoBoard(1), RequestArea(0, 0, 0, 0), LineHeight(16), CharWidth(8),
      AnalysisOpen(0) {
    std::memset(&CurrentBoard, 0, sizeof CurrentBoard);
    CurrentFile[0] = '\0';
    for (HWND& h : TabOrder)
        h = nullptr;
    // Create sends WM_CREATE before it returns, so OnCreate runs inside this call and the members
    // must have their start values by now. A -1 from OnCreate makes Create fail.
    if (!Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 610, 470),
                mainFrame))
        ValidFlag = 0;
}

CSetupAdvisorWnd::~CSetupAdvisorWnd() {
    if (SetupAdvisorHwnd && SetupAdvisorHwnd == m_hWnd) SetupAdvisorHwnd = nullptr;
}

// Maps a record field number to its edit: 0 and 1 are the names, 2-17 the digits, and the
// addresses follow from 18. Field 31, for example, is AddressEdits[13]: twelve I/O and memory
// fields, then ROM start, then ROM end. Any other number gives null.
CEdit* CSetupAdvisorWnd::FieldEdit(int i) {
    if (i == 0) return &BoardNameEdit;
    if (i == 1) return &ManufacturerEdit;
    if (i >= 2 && i < 18) return &DigitEdits[i - 2];
    if (i >= 18 && i < BOARD_TEXT_FIELDS) return &AddressEdits[i - 18];
    return nullptr;
}

int CSetupAdvisorWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
    LineHeight = 16;
    CharWidth = 8;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();

    int tab = 0;
    // The order of these calls is the tab order, so a control created elsewhere in the sequence
    // also moves there. The bound keeps the writes inside TabOrder.
    auto enter = [&](CWnd& control) {
        if (tab < ADV_TAB_ENTRIES) TabOrder[tab++] = control.m_hWnd;
    };
    VERIFY(BoardList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
                            CRect(10, 26, 150, h - 44), this, IDC_ADV_BOARD_LIST));
    enter(BoardList);
    // Four buttons of 80 pixels leave five equal gaps. A client width of 580 gives a step of 52
    // and left edges at 52, 184, 316 and 448; the last button ends at 528, again 52 from the edge.
    const int step = (w - 320) / 5;
    CTabButton* buttons[4] = {&CloseButton, &NewButton, &SaveAsButton, &AnalyzeButton};
    const char* texts[4] = {"Close", "New", "Save As", "Analyze"};
    for (int i = 0; i < 4; ++i) {
        const int x = step + i * (step + 80);
        // The ids count up from IDC_ADV_CLOSE, so the resource ids must be consecutive in the
        // order of these arrays, or a button would send another one's command.
        VERIFY(buttons[i]->Create(texts[i], BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE,
                                  CRect(x, h - 34, x + 80, h - 10), this, IDC_ADV_CLOSE + i));
        enter(*buttons[i]);
    }
    char label[StringBufferSize] = "";
    LoadString(ResourceHandle, IDS_ADV_BOARD, label, sizeof label);
    // The edits start after the label, estimated at 8 pixels a character: six characters give 160
    // + 48 + 10 = 218.
    const int fieldX = 160 + CharWidth * int(std::strlen(label)) + 10;
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    VERIFY(BoardNameEdit.Create(editStyle, CRect(fieldX, 10, fieldX + 240, 34), this,
                                IDC_ADV_BOARD_NAME));
    enter(BoardNameEdit);
    VERIFY(ManufacturerEdit.Create(editStyle, CRect(fieldX, 37, fieldX + 240, 61), this,
                                   IDC_ADV_MANUFACTURER));
    enter(ManufacturerEdit);
    // 63 characters and the NUL fill the record's 64 bytes.
    BoardNameEdit.LimitText(63);
    ManufacturerEdit.LimitText(63);

    RequestArea = CRect(160, 61 + 10, w - 10, h - 44);
    const CRect& a = RequestArea;
    // The space left between the columns. 314 is 130 for the labels, four edits of 26 and 80 for
    // the hint; 384 is 130, three edits of 58 and 80. An area 410 wide gives gaps of 32 and 13.
    const int gap4 = (a.Width() - 314) / 3, gap2 = (a.Width() - 384) / 2;
    int id = IDC_ADV_FIRST_DIGIT;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k, ++id) {
            CDigitEdit& edit = DigitEdits[id - IDC_ADV_FIRST_DIGIT];
            const int x = a.left + 130 + k * (gap4 + 26), y = a.top + kDigitRows[row].top;
            VERIFY(edit.Create(editStyle, CRect(x, y, x + 26, y + 24), this, id));
            edit.LimitText(row < 2 ? 2 : 1);
            enter(edit);
        }
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < kAddressRowFields[row]; ++k, ++id) {
            // The id runs on from the 16 digit fields, so IDC_ADV_FIRST_ADDRESS must be
            // IDC_ADV_FIRST_DIGIT + 16 for this index to start at 0.
            CHexEdit& edit = AddressEdits[id - IDC_ADV_FIRST_ADDRESS];
            const int x = a.left + 130 + k * (gap2 + 58), y = a.top + kAddressRows[row].top;
            VERIFY(edit.Create(editStyle, CRect(x, y, x + 58, y + 24), this, id));
            edit.LimitText(5);
            enter(edit);
        }
    if (tab != ADV_TAB_ENTRIES) {
        AfxMessageBox("Setup Advisor: the tab order is incomplete", MB_OK | MB_ICONSTOP);
        return -1;
    }
    Modified = 0;
    NoBoard = 1;

    if (!BoardIndex.Allocate()) {
        ::MessageBox(m_hWnd, "OnCreate", nullptr, MB_OK);
        return -1;
    }
    LoadBoardList();
    std::memset(&CurrentBoard, 0, sizeof CurrentBoard);
    CurrentFile[0] = '\0';
    AnalysisOpen = 0;
    SetupAdvisorHwnd = m_hWnd;
    BoardList.SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so the handler is called directly. With an empty list the
    // selection is negative and no record is loaded.
    OnBoardSelChange();
    BoardList.SetFocus();
    return 0;
}

void CSetupAdvisorWnd::OnCloseHook() {
    BoardIndex.Free();
    if (SetupAdvisorHwnd == m_hWnd) SetupAdvisorHwnd = nullptr;
    CInfoFrameWnd::OnCloseHook();
}

// ---- The board index ----

// The file now holds one board only: every entry that came from it goes.
void CSetupAdvisorWnd::RemoveIndexEntry(const char* fileName) {
    // Runs backwards because a removal shifts the later entries down; those still to be visited
    // keep their numbers.
    for (int i = IndexCount() - 1; i >= 0; --i)
        if (lstrcmpi(IndexSlot(i), fileName) == 0) BoardIndex.RemoveAt(BoardList, i);
}

// ---- The advisor directory and the list ----

void CSetupAdvisorWnd::Box(UINT stringId, UINT type) {
    MessageBoxWithTitle(*this, stringId, type);
}

// Taking the array by reference lets sizeof give the full 128 bytes; a plain pointer parameter
// would give the pointer's size.
bool CSetupAdvisorWnd::EnterAdvisorDirectory(char (&directory)[128]) {
    return EnterRecordDirectory(*this, "Setup Advisor", IDS_ADV_COULD_NOT_FIND_ADVISOR_DIRECTORY,
                                directory, sizeof directory);
}

void CSetupAdvisorWnd::LoadBoardList() {
    char directory[128];
    // Without the directory the list stays empty, but OnCreate goes on and the window still opens.
    if (!EnterAdvisorDirectory(directory)) return;
    LoadTitleFiles(BoardIndex, BoardList, WithoutTrailingBackslash(directory).c_str(), "*.adv",
                   BOARD_FILE_KIND, sizeof(BoardRecord));
}

// Compares name and file, since different files can hold boards of the same name. Returns the
// first match, or -1, which SetCurSel takes as no selection.
int CSetupAdvisorWnd::ItemOf(const std::string& boardName, const char* fileName) {
    for (int i = 0; i < BoardList.GetCount(); ++i) {
        CString text;
        BoardList.GetText(i, text);
        if (lstrcmpi(text, boardName.c_str()) == 0 && lstrcmpi(IndexSlot(i), fileName) == 0)
            return i;
    }
    return -1;
}

void CSetupAdvisorWnd::RepaintFileBand() {
    const CRect& a = RequestArea;
    // Covers just the file name that OnPaint draws at y 45: the area's top is 71, so the band runs
    // from 45 to 66. The background is erased, or a longer old name would show behind a shorter
    // one.
    CRect band(a.right - 115, a.top - 26, a.right + 10, a.top - 5);
    InvalidateRect(&band, TRUE);
}

void CSetupAdvisorWnd::OnBoardSelChange() {
    // What was chosen, before a save can move the list under it.
    int selection = BoardList.GetCurSel();
    if (selection < 0) {
        QuerySave();
        return;
    }
    CString chosen;
    BoardList.GetText(selection, chosen);
    // A copy, since a save inside QuerySave can remove or add index entries.
    std::string chosenFile = IndexSlot(selection);
    int sameBefore = 0; // the items of this name and file above it
    for (int i = 0; i < selection; ++i) {
        CString text;
        BoardList.GetText(i, text);
        if (lstrcmpi(text, chosen) == 0 && lstrcmpi(IndexSlot(i), chosenFile.c_str()) == 0)
            ++sameBefore;
    }
    if (!QuerySave()) {
        // The edited board stays, and so does its item.
        BoardList.SetCurSel(NoBoard ? -1
                                    : ItemOf(BoundedText(CurrentBoard.boardName), CurrentFile));
        return;
    }
    // After Save As the same item is found again by its name and file.
    selection = -1;
    // seen goes up only on a match, because it stands last in the condition. If the second of two
    // equal items was chosen, sameBefore is 1: the first match compares 0 and is passed over, the
    // second compares 1 and is taken.
    for (int i = 0, seen = 0; i < BoardList.GetCount(); ++i) {
        CString text;
        BoardList.GetText(i, text);
        if (lstrcmpi(text, chosen) == 0 && lstrcmpi(IndexSlot(i), chosenFile.c_str()) == 0 &&
            seen++ == sameBefore) {
            selection = i;
            break;
        }
    }
    // The save may have replaced the chosen file and with it this entry; then no other record is
    // loaded.
    if (selection < 0) return;
    BoardList.SetCurSel(selection);

    char directory[128];
    if (!EnterAdvisorDirectory(directory)) return;
    const std::string path = WithoutTrailingBackslash(directory) + "\\" + chosenFile;
    DBObject file;
    if (file.Open(path.c_str(), BOARD_FILE_KIND, sizeof(BoardRecord))) {
        BoardRecord record;
        if (FindRecordByTitle(file, sizeof record, chosen, &record)) {
            CurrentBoard = record;
            ShowRecord();
            Modified = 0;
            NoBoard = 0;
        }
        file.Close();
    }
    CopyString(CurrentFile, chosenFile.c_str(), sizeof CurrentFile);
    RepaintFileBand();
}

// ---- The fields ----

void CSetupAdvisorWnd::ClearControls() {
    for (int i = 0; i < BOARD_TEXT_FIELDS; ++i)
        if (CEdit* edit = FieldEdit(i); edit && edit->m_hWnd) edit->SetWindowText("");
}

void CSetupAdvisorWnd::ShowRecord() {
    ClearControls();
    for (int i = 0; i < BOARD_TEXT_FIELDS; ++i) {
        int size = 0;
        const char* field = BoardField(CurrentBoard, i, &size);
        // The length is bounded because a field read from a file need not end in a NUL.
        std::string text(field, strnlen(field, size_t(size - 1)));
        if (CEdit* edit = FieldEdit(i); edit && edit->m_hWnd) edit->SetWindowText(text.c_str());
    }
}

int CSetupAdvisorWnd::ReadControls() {
    // Clearing first leaves zeros behind short texts, so nothing of the previous board gets into
    // the saved record.
    std::memset(&CurrentBoard, 0, sizeof CurrentBoard);
    for (int i = 0; i < BOARD_TEXT_FIELDS; ++i) {
        int size = 0;
        char* field = BoardField(CurrentBoard, i, &size);
        if (CEdit* edit = FieldEdit(i); edit && edit->m_hWnd)
            edit->GetWindowText(field, FieldSize(i)); // 63, 4 or 10 characters and the NUL
    }
    const struct {
        const char* start;
        const char* end;
        int endField; // the index of the end field
    } ranges[] = {{CurrentBoard.romStart, CurrentBoard.romEnd, 31},
                  {CurrentBoard.romAlternate1Start, CurrentBoard.romAlternate1End, 33},
                  {CurrentBoard.romAlternate2Start, CurrentBoard.romAlternate2End, 35}};
    for (const auto& r : ranges) {
        // A range without a start is skipped, even if its end is filled in.
        if (!r.start[0]) continue;
        if (!r.end[0]) {
            Box(IDS_ADV_AN_ENDING_VALUE_FOR_THE, MB_OK);
            FieldEdit(r.endField)->SetFocus();
            return 0;
        }
        // Equal ends are refused too: C800 to C800 fails, C800 to CC00 passes. The focus goes to
        // the end field so that it can be corrected.
        if (HexToLong(r.start) >= HexToLong(r.end)) {
            Box(IDS_ADV_THE_RANGE_ENTERED_FOR_THE, MB_OK);
            FieldEdit(r.endField)->SetFocus();
            return 0;
        }
    }
    return 1;
}

int CSetupAdvisorWnd::CheckBoardName() {
    if (BoardNameEdit.GetWindowTextLength() > 0) return 1;
    Box(IDS_ADV_PLEASE_ENTER_A_BOARD_NAME, MB_OK);
    return 0;
}

// Nonzero means the caller may go on; the save it may run is SaveBoardAs, whose 0 stands for a
// cancelled or failed save.
int CSetupAdvisorWnd::QuerySave() {
    return SaveOrDiscardChanges(*this, Modified, [this] { return SaveBoardAs(); });
}

BOOL CSetupAdvisorWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) && HIWORD(lParam) == EN_CHANGE) Modified = 1;
    return CInfoFrameWnd::OnCommand(wParam, lParam);
}

// ---- Commands ----

void CSetupAdvisorWnd::SaveBoardAsCommand() {
    SaveBoardAs();
}

int CSetupAdvisorWnd::SaveBoardAs() {
    // Nothing to save counts as success, so that QuerySave's callers are not held up.
    if (NoBoard && !Modified) return 1;
    if (!CheckBoardName() || !ReadControls()) return 0;
    char directory[128];
    if (!EnterAdvisorDirectory(directory)) return 0;
    if (!ReadControls()) return 0;

    CExtFileDlg dialog(FALSE, "adv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Software Files (*.adv) | *.adv ||", this);
    if (dialog.DoModal() != IDOK) return 0;
    const CString path = dialog.GetPathName();
    const CString name = dialog.GetFileName();

    // The new file first: until it is on the disk whole, the list and the old file stay.
    if (!WriteSingleRecordFile(path, BOARD_FILE_KIND, &CurrentBoard, sizeof CurrentBoard)) {
        Box(IDS_SHOP_FILE_CREATION_WAS_UNSUCCESSFUL, MB_OK);
        return 0;
    }

    const std::string listed = WithoutTrailingBackslash(directory) + "\\" + (LPCSTR)name;
    // Only a file saved in the advisor directory itself belongs in the list. One saved elsewhere
    // is written, but the list and the shown file name stay as they were.
    if (lstrcmpi(listed.c_str(), path) == 0) {
        // An overwritten file loses its old entries before the new one is added, or it would be
        // listed twice.
        RemoveIndexEntry(name);
        const int position =
            BoardIndex.Add(BoardList, BoundedText(CurrentBoard.boardName).c_str(), name);
        BoardList.SetCurSel(position);
        CopyString(CurrentFile, name, sizeof CurrentFile);
        RepaintFileBand();
    }
    Modified = 0;
    NoBoard = 0;
    return 1;
}

void CSetupAdvisorWnd::NewBoard() {
    if (!QuerySave()) return;
    ClearControls();
    std::memset(&CurrentBoard, 0, sizeof CurrentBoard);
    Modified = 0;
    NoBoard = 1;
    BoardList.SetCurSel(-1);
    CurrentFile[0] = '\0';
    RepaintFileBand();
}

void CSetupAdvisorWnd::OnClose() {
    CloseIfSaved();
}

void CSetupAdvisorWnd::CloseIfSaved() {
    if (QuerySave()) DestroyWindow();
}

void CSetupAdvisorWnd::Analyze() {
    // One analysis window at a time: a second request brings the open one to the front. The flag
    // is cleared by WM_ANALYSISCLOSED.
    if (AnalysisOpen) {
        if (HWND analysis = ::FindWindow(nullptr, kAnalysisTitle)) {
            ::ShowWindow(analysis, SW_SHOWNORMAL);
            ::BringWindowToTop(analysis);
        }
        return;
    }
    if (NoBoard && !Modified) {
        Box(IDS_ADV_PLEASE_SELECT_A_HARDWARE_TO, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The analysis takes what the fields hold now, saved or not; a bad ROM range stops it here.
    if (!ReadControls()) return;
    OpenAnalysisWindow();
}

void CSetupAdvisorWnd::OpenAnalysisWindow() {
    auto* window = new CSetupAnalysisWnd(kAnalysisTitle, this);
    if (!window->IsValid()) {
        delete window;
        return;
    }
    window->ShowContents(CurrentBoard);
    window->AddCaptions();
    AnalysisOpen = 1;
}

LRESULT CSetupAdvisorWnd::OnAnalysisClosed(WPARAM, LPARAM) {
    AnalysisOpen = 0;
    return 0;
}

LRESULT CSetupAdvisorWnd::OnTabPressed(WPARAM id, LPARAM) {
    // The last field and any id outside the range give 0, the board list, so tabbing wraps round
    // to the start.
    int next = id >= IDC_ADV_BOARD_LIST && id < IDC_ADV_LAST_FIELD ? int(id) - 2609 : 0;
    if (TabOrder[next]) ::SetFocus(TabOrder[next]);
    return 0;
}

void CSetupAdvisorWnd::OnSetFocus(CWnd*) {
    // The frame passes the focus on so that a control has the keyboard; the test covers the time
    // before the button is created.
    if (CloseButton.m_hWnd) CloseButton.SetFocus();
}

HBRUSH CSetupAdvisorWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH brush = GreyButtonBrush(dc->m_hDC, ctlColor)) return brush;
    return CInfoFrameWnd::OnCtlColor(dc, wnd, ctlColor);
}

void CSetupAdvisorWnd::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    const CRect& a = RequestArea;
    Draw3dRect(dc, CPoint(a.left, a.top), CPoint(a.right, a.bottom), TRUE);
    DrawResStringAt(dc, 10, 10, IDS_ADV_HARDWARE, TA_LEFT);
    DrawResStringAt(dc, 160, 18, IDS_ADV_BOARD, TA_LEFT);
    DrawResStringAt(dc, 160, 45, IDS_ADV_MANUF, TA_LEFT);
    DrawTextAt(dc, a.right - 110, 45, CurrentFile, TA_LEFT);
    DrawResStringAt(dc, a.right - 70, a.top + 3, IDS_ADV_FORMAT, TA_LEFT);
    for (const Row& row : kDigitRows) {
        DrawResStringAt(dc, a.left + 120, a.top + row.top + 8, row.label, TA_RIGHT);
        DrawTextAt(dc, a.right - 70, a.top + row.top + 8, row.hint, TA_LEFT);
    }
    for (const Row& row : kAddressRows) {
        if (!row.label) continue;
        DrawResStringAt(dc, a.left + 120, a.top + row.top + 8, row.label, TA_RIGHT);
        DrawTextAt(dc, a.right - 70, a.top + row.top + 8, row.hint, TA_LEFT);
    }
    // The same column gap as in OnCreate; the two must agree for the dashes to fall between the
    // fields.
    const int gap2 = (a.Width() - 384) / 2;
    // Two pixels past the first field, which ends at 130 + 58 = 188. Below, the third field ends
    // at 304 + 2 * gap2, hence the 306.
    DrawTextAt(dc, a.left + 190, a.top + 250 + 5, "--", TA_LEFT);
    DrawTextAt(dc, a.left + 190, a.top + 277 + 5, "--", TA_LEFT);
    DrawTextAt(dc, a.left + 2 * gap2 + 306, a.top + 277 + 5, "--", TA_LEFT);
}
