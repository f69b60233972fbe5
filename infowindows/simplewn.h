// The single-page window: a band of column captions at the top, the page in a scrolling pane
// below it and a centred OK button at the bottom. OK, Enter (while the window itself has the
// focus) and the system menu close it. The main frame uses it directly for the one-page
// summaries (construct with title and main frame, ShowPage, SetShrinkable(0, 0)); the table,
// Differences and analysis-result windows derive from it, adding ShowContents and AddCaptions.
#pragma once

#include "infowindows/csignon.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"
#include "infowindows/scrollvi.h"

#include <afxcoll.h>

#include <cstdint>

class CSimpleWnd : public CInfoChildWnd {
public:
    // Constructs the members; creates no window (the derived constructor sets CaptionBandHeight
    // and calls Create).
    CSimpleWnd();
    // Creates the window at (40,110)-(600,450), overlapped and visible, owned by parent.
    CSimpleWnd(LPCSTR title, CWnd* parent);

    // As CConfigWnd::Create; a missing parent is an internal error.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* context = nullptr) override;

    // Renders page kind into a new temporary "MF" file and shows it; the pane owns the file.
    virtual void ShowPage(int kind);

    // position: low word x, high word y, client coordinates.
    void AddCaption(DWORD position, LPCSTR text);
    void RemoveCaptions();
    // axis 0: the width, 1: the height; flag 0 keeps that size from shrinking below the first one.
    void SetShrinkable(int axis, int16_t flag);
    // Removes the captions, then the base clean-up.
    void OnCloseHook() override;

    CTabButton OkButton;
    CMetafileScrollView Pane;
    CDWordArray CaptionPositions;
    CStringArray CaptionTexts;
    CRect InitialClientRect;
    int16_t WidthShrinkable;
    int16_t HeightShrinkable;
    int16_t CaptionBandHeight;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnOK();

protected:
    // Moves the pane to (10, CaptionBandHeight)-(W-10, H-44) and OK centred 10 pixels below it.
    void LayOut(int cw, int ch);
    DECLARE_MESSAGE_MAP()
};
