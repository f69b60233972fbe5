// The framework's extension classes: control bars (tool bar, status bar) and bitmap buttons.
#pragma once

#include "afxwin.h"

#define CBRS_TOP 0x2000
#define CBRS_BOTTOM 0x8000

// A bar along an edge of its frame; the frame lays the bars out in RecalcLayout.
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    // Height of the bar at the frame's client width.
    virtual int GetBarHeight() const = 0;
    // Asks the bar's handlers (along the frame's command route) for the state of each item.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
    BOOL m_bAlignTop = TRUE;
    int m_cxLeftBorder = 6;
    int m_cyTopBorder = 1;
    int m_cyBottomBorder = 1;

protected:
    BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
    void PostNcDestroy() override;
    BOOL m_bAutoDelete = FALSE;
    CFrameWnd* m_pFrame = nullptr;
};

// Buttons drawn from one bitmap of equal-sized images, with separators between groups.
class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_TOOLBAR);
    // sizeButton includes the border around the image.
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int height) { m_cyForced = height; }
    BOOL LoadBitmap(LPCSTR name);
    BOOL LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }
    // ids: the commands in order, ID_SEPARATOR for a gap; NULL ids make count separators.
    BOOL SetButtons(const UINT* ids, int count);

    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    // Style bits of a button: TBBS_ values.
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    int GetCount() const { return (int)m_buttons.size(); }

    int GetBarHeight() const override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

protected:
    struct Button {
        UINT id;
        UINT style;
        int image;
    };
    int HitTest(CPoint point) const;
    void InvalidateButton(int index);
    std::vector<Button> m_buttons;
    CSize m_sizeButton{24, 22};
    CSize m_sizeImage{16, 15};
    int m_cyForced = 0;
    CBitmap m_bitmap;
    int m_tracking = -1;
};

#define TBBS_BUTTON 0x00
#define TBBS_SEPARATOR 0x01
#define TBBS_CHECKBOX 0x02
#define TBBS_PRESSED 0x0100
#define TBBS_DISABLED 0x0200
#define TBBS_CHECKED 0x0400
#define TBBS_INDETERMINATE 0x0800

// Panes of text: pane 0 stretches and takes the menu prompts; indicator panes show their string
// when their update handler (or, for CAP, NUM and SCRL, the key state) says so.
class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
    void GetPaneText(int index, CString& text) const;
    CString GetPaneText(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    int GetCount() const { return (int)m_panes.size(); }

    int GetBarHeight() const override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

protected:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
    };
    std::vector<Pane> m_panes;
    HFONT m_hFont = nullptr;
};

#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_DISABLED 0x0400
#define SBPS_STRETCH 0x0800

// A push button drawn from bitmaps: up, down (pressed), focused and disabled.
class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton() = default;
    BOOL LoadBitmaps(LPCSTR up, LPCSTR down = nullptr, LPCSTR focus = nullptr,
                     LPCSTR disabled = nullptr);
    BOOL AutoLoad(UINT id, CWnd* parent);
    // The button takes the size of its up bitmap.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    // Which bitmap a state draws: 0 up, 1 down, 2 focus, 3 disabled (falling back to up).
    static int BitmapForState(UINT itemState, BOOL haveDown, BOOL haveFocus, BOOL haveDisabled);

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
