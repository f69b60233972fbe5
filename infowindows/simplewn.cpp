/*
 * Runs a window made of a caption band, a page pane and an OK button. Create sends WM_CREATE, in
 * which OnCreate builds the two children; from then on each size change goes through LayOut.
 * ShowPage renders to a temporary file and hands it to the pane, while captions wait in two
 * parallel arrays until OnPaint draws them.
 */
#include "infowindows/simplewn.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_window_class.h"
#include "render/page_renderer.h"

BEGIN_MESSAGE_MAP(CSimpleWnd, CInfoChildWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CHAR()
    ON_WM_CTLCOLOR()
    ON_COMMAND(IDC_INFO_OK, OnOK)
END_MESSAGE_MAP()

namespace {

const CRect kFirstPlace(40, 110, 600, 450); // screen coordinates

} // namespace

CSimpleWnd::CSimpleWnd()
    : InitialClientRect(0, 0, 0, 0), WidthShrinkable(1), HeightShrinkable(1),
      CaptionBandHeight(36) {}

// Derived windows go through the default constructor instead and call Create themselves, so that
// they can set their band height first.
CSimpleWnd::CSimpleWnd(LPCSTR title, CWnd* parent) : CSimpleWnd() {
    CaptionBandHeight = 36;
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, kFirstPlace, parent, 0);
}

BOOL CSimpleWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, void* context) {
    ASSERT(parent != nullptr);
    return CreateEx(0, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, SafeHwndOf(parent), (HMENU)(uintptr_t)id, context);
}

int CSimpleWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoChildWnd::OnCreate(cs) == -1) return -1;
    // Creation resets both flags, so SetShrinkable has an effect only when called after the window
    // exists.
    WidthShrinkable = 1;
    HeightShrinkable = 1;
    CRect r;
    GetClientRect(&r);
    if (r.Width() > 640 || r.Height() > 480) {
        MoveWindow(kFirstPlace.left, kFirstPlace.top, kFirstPlace.Width(), kFirstPlace.Height(),
                   TRUE);
        r = kFirstPlace;
    }
    InitialClientRect = r;

    CRect pane(r.left + 10, r.top + 36, r.right - 10, r.bottom - 44);
    LPCSTR paneClass =
        AfxRegisterWndClass(CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            (HBRUSH)::GetStockObject(WHITE_BRUSH), nullptr);
    VERIFY(Pane.Create(paneClass, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, pane,
                       this, 0));
    // Centres the 80-pixel button under the pane: a 550-pixel client gives a pane 530 wide, an
    // offset of 225 and a button from x 235 to 315.
    int offset = (pane.Width() - 80) / 2;
    CRect ok(pane.left + offset, pane.bottom + 10, pane.left + offset + 80, pane.bottom + 34);
    VERIFY(OkButton.Create("OK", BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE, ok, this, IDC_INFO_OK));
    return 0;
}

void CSimpleWnd::LayOut(int cw, int ch) {
    CRect pane(10, CaptionBandHeight, cw - 10, ch - 44);
    // The handles are tested because WM_SIZE can arrive before the children exist, as when
    // OnCreate itself moves the window. The 44 pixels below the pane hold a gap of 10, the
    // button's 24 and another 10.
    if (Pane.m_hWnd) Pane.MoveWindow(pane.left, pane.top, pane.Width(), pane.Height(), TRUE);
    int offset = (pane.Width() - 80) / 2;
    if (OkButton.m_hWnd) OkButton.MoveWindow(pane.left + offset, pane.bottom + 10, 80, 24, TRUE);
}

void CSimpleWnd::OnSize(UINT type, int cx, int cy) {
    LayOut(cx, cy);
    Invalidate(TRUE);
}

void CSimpleWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = 400;
    info->ptMinTrackSize.y = 200;
    // Replaces the general minimum of 400: a first client width of 552 gives 560.
    if (WidthShrinkable == 0) info->ptMinTrackSize.x = InitialClientRect.Width() + 8;
    if (HeightShrinkable == 0) info->ptMinTrackSize.y = InitialClientRect.Height();
}

void CSimpleWnd::OnPaint() {
    CPaintDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < CaptionTexts.GetSize(); ++i) {
        // Entry i of both arrays belongs to one caption; the SHORT casts restore the sign of
        // negative coordinates.
        DWORD at = CaptionPositions[i];
        const CString& text = CaptionTexts[i];
        dc.TextOut((SHORT)LOWORD(at), (SHORT)HIWORD(at), text, text.GetLength());
    }
}

void CSimpleWnd::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == 13) // Enter closes the window, but only while it has the focus itself
        DestroyWindow();
}

void CSimpleWnd::OnOK() {
    DestroyWindow();
}

void CSimpleWnd::ShowPage(int kind) {
    char path[128] = "";
    // With 0 as its number argument the call picks an unused name and creates the file, which the
    // renderer then fills.
    GetTempFileName(0, "MF", 0, path);
    uint32_t extent = 0;
    RenderPageToMetafile(kind, path, &extent);
    Pane.SetMetafile(path, extent);
    // Stored as well as used below, so that a later LayOut keeps the pane at y 16. The pane's
    // bottom edge stays at 44 above the client's, so the button need not move.
    CaptionBandHeight = 16;
    CRect client;
    GetClientRect(&client);
    Pane.MoveWindow(10, 16, client.Width() - 20, client.Height() - 16 - 44, TRUE);
}

void CSimpleWnd::AddCaption(DWORD position, LPCSTR text) {
    // Both arrays must grow together. Nothing is invalidated here, so the caption appears with the
    // next paint.
    CaptionPositions.Add(position);
    CaptionTexts.Add(text);
}

void CSimpleWnd::RemoveCaptions() {
    CaptionPositions.RemoveAll();
    CaptionTexts.RemoveAll();
}

void CSimpleWnd::SetShrinkable(int axis, int16_t flag) {
    if (axis == 0)
        WidthShrinkable = flag;
    else if (axis == 1)
        HeightShrinkable = flag;
}

void CSimpleWnd::OnCloseHook() {
    RemoveCaptions();
    CInfoChildWnd::OnCloseHook();
}
