/*
 * Runs the performance window: the category list and the test buttons choose a value set, and
 * ShowTest copies it into the graph pane, ranks it and repaints. The pane draws from its own copy,
 * so whenever the loaded data changes ShowTest has to follow. The numbered buttons choose which
 * comparison system is shown next to the current one. Layout is computed once in OnCreate, and
 * painting and invalidation derive their positions from the boxes stored there and the pane's
 * client size. Saving and choosing systems read the comparison files again; the report is written
 * from the same data.
 */
#include "analyses/perforwn.h"

#include "analyses/benchmark_file.h"
#include "analyses/compares.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/descfiledlg.h"
#include "infowindows/frame_globals.h"
#include "infowindows/info_window_class.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include <cstdio>
#include <cstring>

namespace {

// Red marks the current system, blue the selected comparison system and green the others, in the
// bars as well as in the text lines.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// OnCategoryChange compares the selected list text with these names, so both places must be
// changed together.
const char* const kCategories[] = {"System", "Hard Drive 0", "Hard Drive 1", "Video"};

// The dialog is given the local buffer for the description, so the buffer is declared first and
// outlives it; it holds 30 characters and a null. On Cancel neither output is touched.
bool AskWithFileDialog(CWnd* owner, std::string* path, std::string* description) {
    char typed[31] = "";
    CDescFileDlg dialog(FALSE, "prf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Perf Files (*.prf) | *.prf ||", owner, typed, sizeof typed);
    if (dialog.DoModal() != IDOK) return false;
    *path = (LPCSTR)dialog.GetPathName();
    *description = typed;
    return true;
}

void FillRectColor(HDC dc, const RECT& r, COLORREF color) {
    // The brush is a GDI object of its own and has to be deleted after each fill, or every repaint
    // would use up another one.
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

RECT Moved(const RECT& r, int dy) {
    return RECT{r.left, r.top + dy, r.right, r.bottom + dy};
}

// An unused slot has an empty name and must not match. The comparison ignores case, as DOS file
// names do.
bool SameName(const std::string& a, const std::string& b) {
    return !a.empty() && lstrcmpi(a.c_str(), b.c_str()) == 0;
}

} // namespace

// Both pointers can be replaced. With AskBenchmarkFile null, OnSave stops before writing; with
// ShowPerformanceReport null, OnReport writes the report file directly.
AskBenchmarkFileFn AskBenchmarkFile = AskWithFileDialog;
ShowPerformanceReportFn ShowPerformanceReport = nullptr;

// ---- The graph pane ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPerformanceGraphPane, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPerformanceGraphPane::CPerformanceGraphPane() {
    // This only reserves room; the eleven entries are added by CPerformanceWnd::OnCreate.
    Values.SetCapacity(kPerformanceSystems);
}

// Has to run after Values change and before bars are placed, since BarRect divides by this range.
void CPerformanceGraphPane::Rescale() {
    ScaleBottom = 0.0;
    ScaleTop = PerformanceScaleTop(Values);
}

RECT CPerformanceGraphPane::BarRect(int system) const {
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    return PerformanceBarRect(system, Values.GetAt(system), ScaleTop - ScaleBottom, client.Width(),
                              client.Height());
}

void CPerformanceGraphPane::InvalidateBar(int system, BOOL erase) {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    RECT bar = BarRect(system);
    // The whole column: a bar that shrinks leaves its old top behind.
    bar.top = 0;
    InvalidateRect(&bar, erase);
}

void CPerformanceGraphPane::OnPaint() {
    CPaintDC paint(this);
    PaintContents(paint.m_hDC);
}

// Needs a range above zero. With no values at all, Rescale still gives a top of 3.99.
void CPerformanceGraphPane::PaintContents(HDC dc) {
    CRect client;
    GetClientRect(&client);
    ASSERT(ScaleTop - ScaleBottom > 0);
    HBRUSH black = (HBRUSH)::GetStockObject(BLACK_BRUSH);
    for (int i = 0; i < kPerformanceSystems; ++i) {
        // kNoValue is stored as exactly -1.0, so an equality test is enough to skip systems
        // without a measurement.
        if (Values.GetAt(i) == kNoValue || i >= Values.GetSize()) continue;
        RECT bar = BarRect(i);
        // System 0 is tested first, so it stays red whatever is selected.
        COLORREF color = i == 0 ? kRed : i == SelectedSystem ? kBlue : kGreen;
        FillRectColor(dc, bar, color);
        ::FrameRect(dc, &bar, black);
        if (i == 0) {
            // The current system's level, for the bars drawn after it.
            HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
            // The old pen goes back into the device context before the new one is deleted, because
            // a pen must not be deleted while selected.
            HGDIOBJ old = ::SelectObject(dc, pen);
            ::MoveToEx(dc, 0, bar.top, nullptr);
            ::LineTo(dc, client.Width(), bar.top);
            ::SelectObject(dc, old);
            ::DeleteObject(pen);
        }
    }
}

void CPerformanceGraphPane::OnDestroy() {
    Values.Release();
    CWnd::OnDestroy();
}

// ---- The window --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPerformanceWnd, CInfoFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_CHAR()
    ON_COMMAND(IDC_INFO_OK, OnOK)
    ON_COMMAND(IDC_PERF_SELECT, OnSelectSystems)
    ON_COMMAND(IDC_PERF_SAVE, OnSave)
    ON_COMMAND(IDC_PERF_REPORT, OnReport)
    ON_COMMAND(IDC_PERF_FIRST_TEST, OnFirstTest)
    ON_COMMAND(IDC_PERF_SECOND_TEST, OnSecondTest)
    ON_COMMAND(IDC_PERF_THIRD_TEST, OnThirdTest)
    ON_LBN_SELCHANGE(IDC_CATEGORY_LIST, OnCategoryChange)
END_MESSAGE_MAP()

CPerformanceWnd::CPerformanceWnd(LPCSTR title, CWnd* parent) {
    // Set before Create, which runs OnCreate before it returns. Done afterwards, this would wipe
    // out the ranks already computed there.
    for (int16_t& rank : Ranks)
        rank = -1;
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(45, 100, 635, 465),
           parent);
}

// Builds the controls from top to bottom, each placed relative to the one before, then loads the
// data and shows the first test. Returning -1 makes the window's creation fail.
int CPerformanceWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
    CRect c;
    GetClientRect(&c);
    LineHeight = 16;

    CRect list(c.left + 10, c.top + 10, c.left + 120, c.top + 80);
    // The list has no LBS_SORT style, so the categories keep the order of kCategories and entry 0
    // is "System".
    CategoryList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY, list, this,
                        IDC_CATEGORY_LIST);
    for (const char* category : kCategories)
        CategoryList.AddString(category);
    // Setting the selection from code sends no LBN_SELCHANGE, so Category and Test are set
    // separately further down.
    CategoryList.SetCurSel(0);

    CRect group(list.left, list.bottom + 10, list.right, list.bottom + 100);
    TestTypeGroup.Create("Test Type", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, group, this,
                         IDC_PERF_TEST_TYPE);
    CRect radio(group.left + 8, group.top + 20, group.right - 8, group.top + 38);
    FirstTestButton.Create("CPU Units", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, radio, this,
                           IDC_PERF_FIRST_TEST);
    radio.OffsetRect(0, 23);
    SecondTestButton.Create("NPU Units", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, radio, this,
                            IDC_PERF_SECOND_TEST);
    radio.OffsetRect(0, 23);
    // Created without WS_VISIBLE because the first category has two tests; SetTestButtons shows it
    // for the drives.
    ThirdTestButton.Create("Track Seek", WS_CHILD | BS_AUTORADIOBUTTON, radio, this,
                           IDC_PERF_THIRD_TEST);
    FirstTestButton.SetCheck(1);
    // The frame lies under its buttons, which siblings above it would hide.
    ::SetWindowPos(TestTypeGroup.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // Centres the 80-wide buttons under the group, which is 110 wide like the list: (110 - 80) / 2
    // = 15.
    const int left = group.left + (group.Width() - 80) / 2;
    CRect button(left, group.bottom + 10, left + 80, group.bottom + 34);
    const struct {
        CButton* button;
        const char* text;
        UINT id;
    } buttons[] = {{&OkButton, "OK", IDC_INFO_OK},
                   {&SelectButton, "Select", IDC_PERF_SELECT},
                   {&SaveButton, "Save", IDC_PERF_SAVE},
                   {&ReportButton, "Report", IDC_PERF_REPORT}};
    for (const auto& b : buttons) {
        b.button->Create(b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button, this, b.id);
        button.OffsetRect(0, 34);
    }

    // The 130 kept free on the right holds a gap of 10, the rank box of 30, another gap of 10, the
    // value box of 70 and a margin of 10.
    CurrentBox = RECT{c.left + 190, c.top + 26, c.right - 130, c.top + 46};
    RankBox = RECT{CurrentBox.right + 10, CurrentBox.top, CurrentBox.right + 40, CurrentBox.bottom};
    ValueBox = RECT{RankBox.right + 10, CurrentBox.top, RankBox.right + 80, CurrentBox.bottom};

    LPCSTR paneClass =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            (HBRUSH)::GetStockObject(WHITE_BRUSH), nullptr);
    // The pane is as wide as the three boxes together. The 90 below it takes the selection marker,
    // the numbered buttons and the second line of boxes with its captions.
    CRect pane(CurrentBox.left, CurrentBox.bottom + 10, ValueBox.right, c.bottom - 90);
    Pane.Create(paneClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, pane, this, 0xFFFF);

    CRect paneWindow;
    Pane.GetWindowRect(&paneWindow);
    // The same spacing formula as for the bars keeps each button under its bar.
    const int w = PerformanceBarSpacing(paneWindow.Width());
    for (int k = 0; k < kComparisonSlots; ++k) {
        char number[4];
        std::snprintf(number, sizeof number, "%d", k + 1);
        // Button k stands for system k + 1; system 0 has no button, so the first column stays
        // free.
        int x = pane.left + (w + 30) * (k + 1);
        // The window owns these buttons, and OnCloseHook deletes them.
        NumberButtons[k] = new CButton;
        NumberButtons[k]->Create(number, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                 CRect(x, pane.bottom + 10, x + 30, pane.bottom + 34), this,
                                 IDC_PERF_SYSTEM_FIRST + k);
    }

    Category = PERF_CATEGORY_SYSTEM;
    Test = PERF_TEST_CPU;
    SelectedSystem = Pane.SelectedSystem = 1;
    // ShowTest replaces entries by index, so all eleven must exist before it runs.
    for (int i = 0; i < kPerformanceSystems; ++i)
        Pane.Values.Add(kNoValue);
    Pane.ScaleBottom = 0.0;
    Pane.ScaleTop = 100.0;

    // The order matters: the file list must be known before the files are loaded, and the data
    // must be complete before ShowTest copies and ranks it.
    FillCurrentSystemValues(Data);
    InitComparisonFiles();
    HigherIsBetter = 1;
    UnitTextId = IDS_PERF_CPU_UNITS;
    LoadComparisons();
    ShowTest();
    // With 0 here SelectSystem finds no earlier selection to repaint; the call then makes system 1
    // the selected one.
    SelectedSystem = 0;
    SelectSystem(IDC_PERF_SYSTEM_FIRST);
    return 0;
}

void CPerformanceWnd::InitComparisonFiles() {
    // PERF_NO_FILES gets no message: the graph then simply shows the current system alone.
    if (InitComparisonFileList(Data) == PERF_NO_PRF_DIRECTORY)
        MessageBoxById(IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, MB_ICONERROR, nullptr);
}

void CPerformanceWnd::LoadComparisons() {
    if (LoadComparisonSystems(Data) == PERF_NO_PRF_DIRECTORY)
        MessageBoxById(IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, MB_ICONERROR, nullptr);
}

// A category and test that do not belong together leave the display as it is. Ranks are taken from
// the pane's copy, so copying comes first.
void CPerformanceWnd::ShowTest() {
    int set = PerformanceValueSetOf(Category, Test);
    if (set < 0) return;
    HigherIsBetter = PerformanceHigherIsBetter(Test);
    UnitTextId = PerformanceUnitTextId(Test);
    for (int i = 0; i < kPerformanceSystems; ++i)
        Pane.Values.SetAt(i, Data.Value(set, i));
    RankDisplayedValues();
    RefreshGraph();
}

void CPerformanceWnd::RankDisplayedValues() {
    // These ranks use the 0.01 tolerance, so they can differ from the exact ranks in the report.
    ValidCount = RankForScreen(Pane.Values, HigherIsBetter != 0, Ranks);
}

// The distance from the upper line of boxes to the lower one, used for painting and for
// invalidating alike. With a pane height of 200 and a line height of 16 it is 290.
int CPerformanceWnd::LowerLineOffset() const {
    CRect client;
    if (Pane.m_hWnd) Pane.GetClientRect(&client);
    return client.Height() + LineHeight + 74;
}

void CPerformanceWnd::RefreshGraph() {
    // The scale is updated even without a window, so the pane's numbers stay consistent; only the
    // repainting needs one.
    Pane.Rescale();
    if (!m_hWnd) return;
    Pane.Invalidate(TRUE);
    CRect client;
    Pane.GetClientRect(&client);
    RECT lower = Moved(CurrentBox, LowerLineOffset());
    // Extends the area over the lower rank and value boxes, whose right edge lies 40 + 80 = 120
    // beyond CurrentBox.
    lower.right += 120;
    InvalidateRect(&lower, TRUE);
    InvalidateRect(&CurrentBox, TRUE);
    InvalidateRect(&RankBox, TRUE);
    InvalidateRect(&ValueBox, TRUE);
    // The strip left of the pane with the tick labels, the unit text and the arrow, all of which
    // can change with the test.
    RECT axis{CurrentBox.left - 65, CurrentBox.top, CurrentBox.left,
              CurrentBox.top + client.Height() + 80};
    InvalidateRect(&axis, TRUE);
}

void CPerformanceWnd::SelectSystem(int id) {
    // The small bar under the selected system's column. PaintContents repeats this geometry, so a
    // change here must be made there too, or old markers stay on the screen.
    auto marker = [this](int system) {
        CRect client;
        Pane.GetClientRect(&client);
        const int w = PerformanceBarSpacing(client.Width());
        int x = (w + 30) * system + CurrentBox.left + 5;
        int y = CurrentBox.top + client.Height() + 35;
        return RECT{x, y, x + 13, y + 4};
    };
    // The old bar and marker are invalidated while SelectedSystem still names them; after the
    // assignment their position would be lost and the blue would remain.
    if (m_hWnd && SelectedSystem >= 1) {
        Pane.InvalidateBar(SelectedSystem, TRUE);
        RECT old = marker(SelectedSystem);
        InvalidateRect(&old, TRUE);
    }
    // The first button's id gives 1 and the tenth gives 10, matching the indexes in Data.
    SelectedSystem = Pane.SelectedSystem = int16_t(id - (IDC_PERF_SYSTEM_FIRST - 1));
    if (!m_hWnd) return;
    Pane.InvalidateBar(SelectedSystem, TRUE);
    RECT lower = Moved(CurrentBox, LowerLineOffset());
    lower.right += 120;
    InvalidateRect(&lower, TRUE);
    RECT now = marker(SelectedSystem);
    InvalidateRect(&now, TRUE);
}

// Reads the 16-bit form of WM_COMMAND, with the control's window in the low word of lParam and the
// notification in the high word. The ten numbered buttons are caught here by id range instead of
// ten message map entries, and the message still goes on to the base class.
BOOL CPerformanceWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = UINT(wParam);
    if (LOWORD(lParam) && HIWORD(lParam) == BN_CLICKED && id >= IDC_PERF_SYSTEM_FIRST &&
        id < IDC_PERF_SYSTEM_FIRST + kComparisonSlots)
        SelectSystem(int(id));
    return CInfoFrameWnd::OnCommand(wParam, lParam);
}

void CPerformanceWnd::OnPaint() {
    CPaintDC paint(this);
    PaintContents(paint.m_hDC);
}

void CPerformanceWnd::PaintContents(HDC dc) {
    CRect pane;
    Pane.GetClientRect(&pane);
    const int p = pane.Height();
    const int d = LowerLineOffset();
    const RECT* boxes[3] = {&CurrentBox, &RankBox, &ValueBox};
    for (int line = 0; line < 2; ++line)
        for (const RECT* box : boxes) {
            RECT r = Moved(*box, line * d);
            Draw3dRect(dc, POINT{r.left, r.top}, POINT{r.right, r.bottom}, TRUE);
        }
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const char* captions[2][3] = {{"Current System:", "Rank", "Value"},
                                  {"Compared To:", "Rank", "Value"}};
    for (int line = 0; line < 2; ++line)
        for (int b = 0; b < 3; ++b)
            DrawTextAt(dc, boxes[b]->left, boxes[b]->top + line * d - 16, captions[line][b],
                       TA_LEFT | TA_TOP);

    // Writes one system's description, rank and value in its colour. A system without a value for
    // this test shows only its description. The previous text colour is put back for what is drawn
    // next.
    auto systemLine = [&](int system, int dy, COLORREF color) {
        COLORREF old = ::SetTextColor(dc, color);
        RECT text = Moved(CurrentBox, dy + 2);
        text.left += 5;
        text.right -= 5;
        DrawTextBox(dc, Data.descriptions[system].c_str(), text, DT_NOPREFIX);
        if (Pane.Values.GetAt(system) != kNoValue) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%d", Ranks[system]);
            DrawTextAt(dc, RankBox.left + 5, RankBox.top + dy + 2, buffer, TA_LEFT | TA_TOP);
            std::snprintf(buffer, sizeof buffer, "%-5.1f", Pane.Values.GetAt(system));
            DrawTextAt(dc, ValueBox.left + 5, ValueBox.top + dy + 2, buffer, TA_LEFT | TA_TOP);
        }
        ::SetTextColor(dc, old);
    };
    systemLine(0, 0, kRed);
    if (SelectedSystem >= 1 && SelectedSystem <= kComparisonSlots)
        systemLine(SelectedSystem, d, kBlue);

    const int w = PerformanceBarSpacing(pane.Width());
    // The marker lies between the pane and the buttons and is 13 wide like the bars.
    const int mx = (w + 30) * SelectedSystem + CurrentBox.left + 5;
    FillRectColor(dc, RECT{mx, CurrentBox.top + p + 35, mx + 13, CurrentBox.top + p + 39}, kBlue);

    const int x = CurrentBox.left;
    for (int k = 0; k <= 5; ++k) {
        // Ticks count upward from the pane's bottom edge. The step is a whole number, so with a
        // height of 203 it is 40 and the top tick stands 3 below the pane's top.
        int y = CurrentBox.bottom + p + 10 - k * (p / 5);
        ::MoveToEx(dc, x, y, nullptr);
        ::LineTo(dc, x - 5, y);
        std::string label = PerformanceTickLabel(Pane.ScaleBottom, Pane.ScaleTop, k);
        // Right-aligned text keeps the numbers ending at the same distance from the axis however
        // many digits they have.
        DrawTextAt(dc, x - 8, y - 8, label.c_str(), TA_RIGHT | TA_TOP);
    }
    char unit[StringBufferSize] = "";
    if (::LoadString(AfxGetResourceHandle(), UnitTextId, unit, sizeof unit) > 0)
        DrawTextAt(dc, x - 55, CurrentBox.bottom - 16, unit, TA_LEFT | TA_TOP);

    HBITMAP arrow = ::LoadBitmap(AfxGetResourceHandle(),
                                 MAKEINTRESOURCE(HigherIsBetter ? IDB_BETTER_UP : IDB_BETTER_DOWN));
    HDC memory = ::CreateCompatibleDC(dc);
    ASSERT(arrow && memory);
    if (arrow && memory) {
        // The DC's own bitmap is selected back afterwards, since the arrow cannot be deleted while
        // it is selected. The two deletions below are tested one by one, because either object may
        // be missing.
        HGDIOBJ old = ::SelectObject(memory, arrow);
        ::BitBlt(dc, x - 55, CurrentBox.bottom + p + 20, 64, 16, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
    }
    if (memory) ::DeleteDC(memory);
    if (arrow) ::DeleteObject(arrow);
    ::SetBkMode(dc, oldMode);
}

HBRUSH CPerformanceWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_BTN) {
        // Compares window handles and not pointers, because MFC may pass a temporary CWnd object.
        // The null test covers the time after OnCloseHook has cleared the array.
        for (CButton* number : NumberButtons)
            if (number && wnd && number->m_hWnd == wnd->m_hWnd)
                return (HBRUSH)::GetStockObject(BLACK_BRUSH);
        dc->SetBkMode(TRANSPARENT);
        // Stock brushes belong to the system and need no deletion.
        return (HBRUSH)::GetStockObject(LTGRAY_BRUSH);
    }
    return CInfoFrameWnd::OnCtlColor(dc, wnd, ctlColor);
}

// 13 is the carriage return, so Enter closes the window like the OK button.
void CPerformanceWnd::OnChar(UINT ch, UINT, UINT) {
    if (ch == 13) OnOK();
}

void CPerformanceWnd::OnOK() {
    DestroyWindow();
}

// Clicking the test already shown does nothing. OnCategoryChange does not use this function, since
// going from drive 0 to drive 1 keeps the same test but needs other values.
void CPerformanceWnd::ChooseTest(int16_t test) {
    if (test == Test) return;
    Test = test;
    ShowTest();
}

void CPerformanceWnd::OnFirstTest() {
    // Indexed by Category, so the entries follow PerformanceCategory; both drives share the same
    // first test.
    static const int16_t tests[] = {PERF_TEST_CPU, PERF_TEST_THROUGHPUT, PERF_TEST_THROUGHPUT,
                                    PERF_TEST_BIOS};
    if (Category >= 0 && Category < 4) ChooseTest(tests[Category]);
}

void CPerformanceWnd::OnSecondTest() {
    static const int16_t tests[] = {PERF_TEST_NPU, PERF_TEST_AVERAGE_SEEK, PERF_TEST_AVERAGE_SEEK,
                                    PERF_TEST_DIRECT};
    if (Category >= 0 && Category < 4) ChooseTest(tests[Category]);
}

void CPerformanceWnd::OnThirdTest() {
    // Only the drives have a third test; the button is hidden for the other categories.
    if (Category == PERF_CATEGORY_DRIVE0 || Category == PERF_CATEGORY_DRIVE1)
        ChooseTest(PERF_TEST_TRACK_SEEK);
}

// Passing null for third hides that button. The checks are set one by one because SetCheck, unlike
// a click, does not clear the other buttons of the group, and it sends no click message either.
void CPerformanceWnd::SetTestButtons(const char* first, const char* second, const char* third) {
    FirstTestButton.SetWindowText(first);
    SecondTestButton.SetWindowText(second);
    if (third) ThirdTestButton.SetWindowText(third);
    ThirdTestButton.ShowWindow(third ? SW_SHOW : SW_HIDE);
    FirstTestButton.SetCheck(1);
    SecondTestButton.SetCheck(0);
    ThirdTestButton.SetCheck(0);
}

void CPerformanceWnd::OnCategoryChange() {
    int selected = CategoryList.GetCurSel();
    if (selected == LB_ERR) return;
    CString text;
    // The category is recognised by its text, so the list order could change without affecting
    // this function.
    CategoryList.GetText(selected, text);
    if (text == "System") {
        Category = PERF_CATEGORY_SYSTEM;
        // Each category starts again at its first test, matching the button SetTestButtons checks.
        Test = PERF_TEST_CPU;
        SetTestButtons("CPU Units", "NPU Units", nullptr);
    } else if (text == "Hard Drive 0" || text == "Hard Drive 1") {
        Category = text == "Hard Drive 0" ? PERF_CATEGORY_DRIVE0 : PERF_CATEGORY_DRIVE1;
        Test = PERF_TEST_THROUGHPUT;
        SetTestButtons("Throughput", "Avg Seek", "Track Seek");
    } else if (text == "Video") {
        Category = PERF_CATEGORY_VIDEO;
        Test = PERF_TEST_BIOS;
        SetTestButtons("BIOS", "Direct", nullptr);
    } else {
        return;
    }
    ShowTest();
}

void CPerformanceWnd::OnSave() {
    std::string directory;
    // The directory is made here if it does not exist, unlike when the window opens, where a
    // missing one is only reported.
    if (!EnterPrfDirectory(&directory, true)) {
        MessageBoxById(IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, MB_ICONERROR, nullptr);
        return;
    }
    std::string path, typed;
    if (!AskBenchmarkFile || !AskBenchmarkFile(this, &path, &typed)) return;
    // The typed text gets its platform keyword before the file is written, so the description is
    // stored with it.
    std::string description = SaveDescription(typed.c_str(), UserInformationRecord.platform);
    if (WritePrfFile(path.c_str(), description.c_str()) != 0) {
        MessageBoxById(IDS_PERF_NOT_WRITTEN, MB_ICONEXCLAMATION, nullptr);
        return;
    }
    // Leaves only the file name for comparison with the slots: C:\PRF\DESK.PRF and C:DESK.PRF both
    // give DESK.PRF.
    size_t slash = path.find_last_of("\\:");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int i = 1; i <= kComparisonSlots; ++i) {
        // Reloading is needed only when the saved name is among the selected systems. One reload
        // covers all ten slots, so the loop ends at the first match.
        if (!SameName(Data.fileNames[i], name)) continue;
        LoadComparisons();
        ShowTest();
        break;
    }
}

void CPerformanceWnd::OnSelectSystems() {
    CCompareSystemsDlg dialog(this);
    // Cancel leaves the loaded systems and the graph as they are.
    if (dialog.DoModal() != IDOK) return;
    LoadComparisons();
    ShowTest();
}

void CPerformanceWnd::WriteReport() {
    // The returned id is nonzero only on failure and names the message directly.
    if (UINT failure = WritePerformanceReportFile(Data))
        MessageBoxById(failure, MB_ICONEXCLAMATION, nullptr);
}

void CPerformanceWnd::OnReport() {
    if (ShowPerformanceReport)
        ShowPerformanceReport(this);
    else
        WriteReport();
}

// Releases what OnCreate and the loaders set up, then lets the base class finish. The button
// pointers are set to null so that OnCtlColor skips them and a second pass would delete nothing
// twice.
void CPerformanceWnd::OnCloseHook() {
    for (CButton*& number : NumberButtons) {
        delete number;
        number = nullptr;
    }
    for (int i = 0; i < kPerformanceSystems; ++i) {
        Data.descriptions[i].clear();
        Data.fileNames[i].clear();
        Ranks[i] = -1;
    }
    for (CDoubleArray& set : Data.sets)
        set.Release();
    CInfoFrameWnd::OnCloseHook();
}
