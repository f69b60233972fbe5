/*
 * Runs a window that compares the loaded system with one chosen from a file. Creation takes the
 * loaded side, then asks for the other file at once, and the window exists only if one is chosen
 * and loaded. Each selection renders the comparison twice into temporary metafiles, expanded and
 * compressed, and the radio buttons merely switch the pane between them. The base class drives
 * this flow, while the derived class supplies the two snapshots, the sections and the report's
 * identity. Counts is shared by the displays, the panel text and the report.
 */
#include "analyses/diffwnd.h"

#include "analyses/config_compare.h"
#include "analyses/diff_items.h"
#include "analyses/diff_report.h"
#include "infowindows/drawing_helpers.h"
#include "infowindows/descfiledlg.h"
#include "infowindows/frame_globals.h"
#include "infowindows/info_window_class.h"
#include "render/globals.h"
#include "render/voutput.h"
#include "resources/resource.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"
#include "sysdata/windows_sections.h"

#include <cstdio>
#include <memory>

// Both hooks may stay null; OnReport tests each before calling it.
bool (*RaiseDiffReportViewer)(UINT windowItem) = nullptr;
void (*OpenDiffReportViewer)(UINT windowItem, const char* title, const char* reportName) = nullptr;

BEGIN_MESSAGE_MAP(CDiffWnd, CSimpleWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
    ON_COMMAND(IDC_DIFF_SELECT, OnSelect)
    ON_COMMAND(IDC_DIFF_EXPANDED, OnExpanded)
    ON_COMMAND(IDC_DIFF_COMPRESSED, OnCompressed)
    ON_COMMAND(IDC_DIFF_REPORT, OnReport)
    ON_MESSAGE(WM_TABPRESSED, OnTabPressed)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CConfigDiffWnd, CDiffWnd)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

const CRect kPlace(40, 110, 630, 460);
const CRect kViewerPlace(50, 120, 590, 400);

// Brings an extent into 0 to 32767, so it fits one signed 16-bit half of the packed extent: 40000
// becomes 32767 and -5 becomes 0.
int16_t Saturate16(int32_t value) {
    return int16_t(value > 0x7FFF ? 0x7FFF : value < 0 ? 0 : value);
}

// Emptying the path afterwards makes a second call do nothing, so OnSelect and OnCloseHook can
// both call this without checking.
void RemoveFile(CString& path) {
    if (path.IsEmpty()) return;
    OFSTRUCT unused;
    OpenFile(path, &unused, OF_DELETE);
    path.Empty();
}

} // namespace

bool ChooseComparedFile(CWnd* parent, std::string* path, std::string* name) {
    CDescFileDlg dialog(TRUE, "tqd", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "TQD Files (*.tqd) | *.tqd ||", parent, nullptr, 40);
    // The data directory must be reachable before the dialog is shown. On failure or cancel, path
    // and name are left as they were.
    if (!CDescFileDlg::ChangeToDirectory(DataDirectory)) {
        MessageBoxById(IDS_CMOS_COULD_NOT_FIND_DATA_DIRECTORY, MB_ICONERROR, nullptr);
        return false;
    }
    if (dialog.DoModal() != IDOK) return false;
    *path = (const char*)dialog.GetPathName();
    *name = (const char*)dialog.GetFileName();
    return true;
}

// Create runs OnCreate before it returns, and OnCreate calls functions of the derived class. This
// must therefore be called from the derived constructor's body, where those overrides are already
// in force, and not from the base constructor.
void CDiffWnd::CreateDiffWindow(LPCSTR title, CWnd* parent) {
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, kPlace, parent, 0);
}

void CDiffWnd::AddCaptions() {
    CRect c;
    GetClientRect(&c);
    char text[StringBufferSize];
    LoadString(ResourceHandle, IDS_DIFF_LOADED, text, sizeof text);
    // A position is packed with x in the low word and y in the high word, as OnPaint unpacks it.
    // With a client top of 0, y is 84, between the panel's bottom at 74 and the pane's top at 100.
    AddCaption(MAKELONG(c.left + 186, c.top + 84), text);
    LoadString(ResourceHandle, IDS_DIFF_COMPARED, text, sizeof text);
    AddCaption(MAKELONG(c.left + 378, c.top + 84), text);
}

// The right-hand 230 pixels hold the view group and the buttons; the caption panel takes the
// remaining width. For cw 590 the panel spans 10 to 360, the group 370 to 490 and the buttons 500
// to 580. Each control is moved only once its window exists.
void CDiffWnd::LayOutControls(int cw, int ch) {
    CaptionPanelRect = CRect(10, 10, cw - 230, 74);
    ViewGroupRect = CRect(CaptionPanelRect.right + 10, CaptionPanelRect.top,
                          CaptionPanelRect.right + 130, CaptionPanelRect.bottom);
    int radioTop = ViewGroupRect.top + (ViewGroupRect.Height() - 46) / 2;
    if (CompressedButton.m_hWnd)
        CompressedButton.MoveWindow(ViewGroupRect.left + 10, radioTop, 100, 18, TRUE);
    if (ExpandedButton.m_hWnd)
        ExpandedButton.MoveWindow(ViewGroupRect.left + 10, radioTop + 28, 100, 18, TRUE);
    int buttonLeft = ViewGroupRect.right + 10;
    // The group is 64 high, so step is (64 - 52) / 2 + 24 = 30 and the buttons start at 10, 40 and
    // 70. The last ends at 94, just above the pane's top at 100.
    int step = (ViewGroupRect.Height() - 52) / 2 + 24;
    if (OkButton.m_hWnd) OkButton.MoveWindow(buttonLeft, ViewGroupRect.top, 80, 24, TRUE);
    if (SelectButton.m_hWnd)
        SelectButton.MoveWindow(buttonLeft, ViewGroupRect.top + step, 80, 24, TRUE);
    if (ReportButton.m_hWnd)
        ReportButton.MoveWindow(buttonLeft, ViewGroupRect.top + 2 * step, 80, 24, TRUE);
    if (Pane.m_hWnd)
        Pane.MoveWindow(10, CaptionPanelRect.bottom + 26, cw - 20,
                        ch - 10 - (CaptionPanelRect.bottom + 26), TRUE);
}

int CDiffWnd::OnCreate(LPCREATESTRUCT cs) {
    // The base makes the pane and OK; they are placed in this window's layout below.
    if (CSimpleWnd::OnCreate(cs) == -1) return -1;
    SetShrinkable(0, 1);
    SetShrinkable(1, 1);
    CRect c;
    GetClientRect(&c);
    // The controls start with an empty rectangle and get their real places from LayOutControls.
    CRect none(0, 0, 0, 0);
    VERIFY(CompressedButton.Create("Compressed", BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE, none,
                                   this, IDC_DIFF_COMPRESSED));
    VERIFY(ExpandedButton.Create("Expanded", BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE, none, this,
                                 IDC_DIFF_EXPANDED));
    VERIFY(SelectButton.Create("Select", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, none, this,
                               IDC_DIFF_SELECT));
    VERIFY(ReportButton.Create("Report", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, none, this,
                               IDC_DIFF_REPORT));
    // Filled after the buttons are created, since it stores their handles. OnTabPressed relies on
    // these positions.
    TabOrder[0] = OkButton.m_hWnd;
    TabOrder[1] = SelectButton.m_hWnd;
    TabOrder[2] = ReportButton.m_hWnd;
    TabOrder[3] = CompressedButton.m_hWnd;
    TabOrder[4] = ExpandedButton.m_hWnd;
    LayOutControls(c.Width(), c.Height());

    Counts = DiffCounts{};
    // The flag and the radio button's check must agree, because OnSelect picks the display by the
    // flag alone.
    ShowingExpanded = 1;
    Compared = 0;
    ExpandedButton.SetCheck(1);
    // The loaded side has to be taken before OnSelect, which renders both sides as soon as a file
    // is loaded.
    TakeLoadedSide();
    ComparedFileName[0] = 0;
    OnSelect();
    // Compared is still 0 if the dialog was cancelled or the load failed. The frame is told that
    // the child is closed, and -1 makes window creation fail.
    if (!Compared) {
        ValidFlag = 0;
        if (MainFrameHwnd) ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)m_hWnd, 0);
        return -1;
    }
    OkButton.SetFocus();
    return 0;
}

void CDiffWnd::OnSize(UINT, int cx, int cy) {
    LayOutControls(cx, cy);
    // OnPaint draws the panel and group frames at places that depend on the size, so the whole
    // client area is repainted.
    Invalidate(TRUE);
}

void CDiffWnd::OnSelect() {
    std::string path, name;
    // Cancelling changes nothing, so a comparison already shown stays.
    if (!ChooseComparedFile(this, &path, &name)) return;

    HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    // The compared file goes into a system of its own; the current one stays as it is.
    auto system = std::make_unique<SystemData>();
    if (!LoadSystemData(*system, path.c_str())) {
        ::SetCursor(previous);
        char format[StringBufferSize] = "";
        LoadString(ResourceHandle, IDS_SHELL_LOAD_FAILED, format, sizeof format);
        char text[2 * StringBufferSize];
        std::snprintf(text, sizeof text, format, name.c_str());
        char title[64] = "";
        GetWindowText(title, sizeof title);
        MessageBox(text, title, MB_ICONEXCLAMATION | MB_OK);
        return; // the comparison shown, if any, stays
    }
    Compared = 1;
    // The old files go before BuildDiffDisplay puts new names into these paths; afterwards their
    // names would be lost and the files left behind.
    RemoveFile(ExpandedMetafilePath);
    RemoveFile(CompressedMetafilePath);
    CopyString(ComparedFileName, name.c_str(), sizeof ComparedFileName);
    // What the display and the report need later must be taken here, because the compared system
    // is freed on the next line.
    TakeComparedSide(*system, path.c_str());
    system.reset();

    // Each build starts Counts afresh, so the panel shows the figures of the compressed run, which
    // comes last. The file name must be set by now, as the sections print it.
    BuildDiffDisplay(ExpandedMetafilePath, ExpandedExtent, 1);
    BuildDiffDisplay(CompressedMetafilePath, CompressedExtent, 0);
    if (ShowingExpanded)
        Pane.SetMetafile(ExpandedMetafilePath, ExpandedExtent);
    else
        Pane.SetMetafile(CompressedMetafilePath, CompressedExtent);
    ::SetCursor(previous);
    Pane.Invalidate(TRUE);
    InvalidateRect(&CaptionPanelRect, TRUE);
}

void CDiffWnd::BuildDiffDisplay(CString& path, uint32_t& extent, int16_t expanded) {
    char name[144] = "";
    GetTempFileName(0, "MF", 0, name);
    // GetTempFileName already creates the file, so the path is kept even if no metafile can be
    // opened; RemoveFile then still finds it.
    path = name;
    extent = 0;
    HDC dc = CreateMetaFile(name);
    if (!dc) return;
    HFONT font = CreatePageFont();
    HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    {
        // The output has a scope of its own, so it is gone before the font is put back and the
        // metafile closed.
        CScreenOutput out;
        out.AttachDC(dc);
        out.SetRow(0);
        Counts = DiffCounts{};
        RunSections(out, expanded);
        // Width goes into the low word and height into the high word: 600 by 900 gives 900 * 65536
        // + 600 = 58983000.
        extent = uint32_t(uint16_t(Saturate16(out.GetExtentX()))) |
                 (uint32_t(uint16_t(Saturate16(out.GetExtentY()))) << 16);
    }
    // A font must not be deleted while it is selected into a device context, so the previous one
    // is put back first.
    if (font) {
        SelectObject(dc, previousFont);
        DeleteObject(font);
    }
    // Closing finishes the file on disk. Deleting the handle frees only the memory object; the
    // file stays for the pane to use.
    if (HMETAFILE metafile = CloseMetaFile(dc)) DeleteMetaFile(metafile);
}

void CDiffWnd::OnExpanded() {
    // Acts only when the button is now checked. Nothing is compared again, so Counts stays as it
    // is.
    if (!ExpandedButton.GetCheck()) return;
    ShowingExpanded = 1;
    Pane.SetMetafile(ExpandedMetafilePath, ExpandedExtent);
    Pane.Invalidate(TRUE);
}

void CDiffWnd::OnCompressed() {
    if (!CompressedButton.GetCheck()) return;
    ShowingExpanded = 0;
    Pane.SetMetafile(CompressedMetafilePath, CompressedExtent);
    Pane.Invalidate(TRUE);
}

bool CDiffWnd::WriteDiffReport() {
    DiffReportSides sides{LoadedDescription(), CurrentDataFileName, ComparedDescription(),
                          ComparedFileName};
    // The report is always expanded, whichever form the pane shows. The sections run again and
    // leave their figures in Counts.
    return WriteDiffReportFile(ReportName(), ReportTitleId(), sides, Counts,
                               [this](CTextOutput& out) { RunSections(out, 1); });
}

void CDiffWnd::OnReport() {
    // If a viewer for this report could be raised, that is all that happens: no new file is
    // written.
    if (RaiseDiffReportViewer && RaiseDiffReportViewer(ReportWindowItem())) return;
    if (!Compared) {
        MessageBoxById(IDS_OSDIFF_PLEASE_SELECT_A_MACHINE_FIRST, MB_ICONERROR, nullptr);
        return;
    }
    WriteDiffReport(); // the viewer opens all the same, on what the Reports directory holds
    if (OpenDiffReportViewer)
        OpenDiffReportViewer(ReportWindowItem(), ReportViewerTitle(), ReportName());
}

void CDiffWnd::OnPaint() {
    CPaintDC dc(this);
    HDC hdc = dc.GetSafeHdc();
    const CRect& panel = CaptionPanelRect;
    Draw3dRect(hdc, POINT{panel.left, panel.top}, POINT{panel.right, panel.bottom}, TRUE);
    DrawGroupFrame(hdc, POINT{ViewGroupRect.left, ViewGroupRect.top},
                   POINT{ViewGroupRect.right, ViewGroupRect.bottom}, IDS_DIFF_VIEW);

    dc.SetBkMode(TRANSPARENT);
    COLORREF previous = dc.SetTextColor(kDiffBlue);
    for (int i = 0; i < CaptionTexts.GetSize(); ++i) {
        // The casts to SHORT keep the sign of a coordinate, which LOWORD and HIWORD alone would
        // drop.
        DWORD at = CaptionPositions[i];
        const CString& text = CaptionTexts[i];
        dc.TextOut((SHORT)LOWORD(at), (SHORT)HIWORD(at), text, text.GetLength());
    }
    dc.SetTextColor(previous);

    int x = panel.left + 5;
    int y = panel.top + 8;
    DrawResStringAtColored(hdc, x, y, IDS_DIFF_LOADED, kDiffBlue, TA_LEFT);
    DrawTextBoxColored(hdc, LoadedDescription(), CRect(x + 85, y, panel.right, y + 16), kDiffBlue,
                       DT_LEFT);
    DrawResStringAtColored(hdc, x, y + 16, IDS_DIFF_COMPARED, kDiffBlue, TA_LEFT);
    if (Compared)
        DrawTextBoxColored(hdc, ComparedDescription(), CRect(x + 85, y + 16, panel.right, y + 32),
                           kDiffBlue, DT_LEFT);
    DrawResStringAtColored(hdc, x, y + 32, IDS_DIFF_DIFFERENCES, kDiffRed, TA_LEFT);
    // Until a file has been compared there is no description or figure to show, so only the labels
    // are drawn.
    if (Compared) {
        char text[64];
        std::snprintf(text, sizeof text, "%d out of %d configuration items",
                      int(SummaryDifferences(Counts)), int(Counts.items));
        DrawTextBoxColored(hdc, text, CRect(x + 85, y + 32, panel.right, y + 48), kDiffRed,
                           DT_LEFT);
    }
}

HBRUSH CDiffWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush means the helper does not handle this control type, and the base class decides.
    if (HBRUSH brush = GreyButtonBrush(dc->m_hDC, ctlColor)) return brush;
    return CSimpleWnd::OnCtlColor(dc, wnd, ctlColor);
}

// The id names the control that Tab was pressed in, and next is the index of its successor in
// TabOrder. Expanded, the last one, has no case of its own and wraps to OK through the default.
LRESULT CDiffWnd::OnTabPressed(WPARAM id, LPARAM) {
    int next = 0;
    switch (id) {
    case IDC_INFO_OK:
        next = 1;
        break;
    case IDC_DIFF_SELECT:
        next = 2;
        break;
    case IDC_DIFF_REPORT:
        next = 3;
        break;
    case IDC_DIFF_COMPRESSED:
        next = 4;
        break;
    default:
        next = 0;
        break;
    }
    if (TabOrder[next]) ::SetFocus(TabOrder[next]);
    return 0;
}

void CDiffWnd::OnCloseHook() {
    // The temporary files last only as long as the window, so they are removed on closing.
    RemoveFile(ExpandedMetafilePath);
    RemoveFile(CompressedMetafilePath);
    CSimpleWnd::OnCloseHook();
}

// ---- Config Differences ----------------------------------------------------------------------

CConfigDiffWnd::CConfigDiffWnd(LPCSTR title, CWnd* parent) {
    // Both snapshots hold their preset texts before the window exists, since creating it already
    // runs the selection and may paint.
    ClearConfigSnapshot(LoadedSnapshot);
    ClearConfigSnapshot(ComparedSnapshot);
    CreateDiffWindow(title, parent);
}

void CConfigDiffWnd::TakeLoadedSide() {
    ClearConfigSnapshot(LoadedSnapshot);
    FillConfigSnapshot(LoadedSnapshot, CurrentDataFilePath);
}

void CConfigDiffWnd::TakeComparedSide(SystemData& system, const char* path) {
    // Clearing first matters on a second selection: the fill expects a cleared snapshot, and texts
    // of the earlier file could otherwise remain.
    ClearConfigSnapshot(ComparedSnapshot);
    FillConfigSnapshot(ComparedSnapshot, system, path);
}

// One routine serves both metafiles and the report; only the output and the expanded flag differ.
void CConfigDiffWnd::RunSections(CTextOutput& out, int16_t expanded) {
    CompareConfigurations(
        out, {LoadedSnapshot, ComparedSnapshot, CurrentDataFileName, ComparedFileName, Counts},
        expanded);
}

UINT CConfigDiffWnd::ReportTitleId() const {
    return IDS_DIFF_CONFIG_DIFFERENCES_REPORT;
}

UINT CConfigDiffWnd::ReportWindowItem() const {
    return ID_WINDOW_FIND_DIFFERENCES_REPORT;
}

// Focus given to the window itself is passed to OK, the first control in the Tab order.
void CConfigDiffWnd::OnSetFocus(CWnd*) {
    if (OkButton.m_hWnd) OkButton.SetFocus();
}
