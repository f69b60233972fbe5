// The pane that shows one page: a bordered child window that plays a disk metafile on every
// paint, scrolls it with its own scroll bars, and deletes the file it shows when it goes away.
// Its owner creates it (CWnd::Create, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL), hands it
// pages with SetMetafile and moves it on resizing.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CSimpleView : public CWnd {
public:
    CSimpleView() = default;
};

class CMetafileScrollView : public CSimpleView {
public:
    CMetafileScrollView();
    ~CMetafileScrollView() override;

    // Shows the page in the metafile at path (a DOS path), extent: width in the low word,
    // height in the high word; from the top-left corner. The pane owns the file from now on;
    // the file of an earlier page is left on the disk. A file that cannot be played shows an
    // empty page. The caller invalidates the pane when the page is to appear at once.
    void SetMetafile(const char* path, uint32_t extent);
    // Closes the metafile, deletes its file and forgets the path.
    void ReleaseMetafile();

    // The ranges for a client area of cw x ch; 0 hides the bar.
    int HorizontalRange(int cw) const;
    int VerticalRange(int ch) const;

    CString MetafilePath;
    int16_t ExtentX;
    int16_t ExtentY;
    int16_t ScrollX;
    int16_t ScrollY;
    HMETAFILE Metafile;
    int16_t LineStepY;
    int16_t LineStepX;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);

protected:
    void ScrollBy(int bar, UINT code, UINT pos);
    DECLARE_MESSAGE_MAP()
};
