// The Memory window: the loaded system's memory in four modes, one at a time (Windows heap and
// swap file, the map of the first megabyte, the XMS driver, the EMS driver), each a picture of
// 3-D bars in the top part and one or two lists or texts below it, switched by the buttons on
// the right. Everything comes from the loaded record and its lists; the lists and texts are
// filled once at creation, the pictures read the record at each paint.
#pragma once

#include "infowindows/csignon.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"

#include <afxwin.h>

#include <cstdint>

#define IDC_MEM_WINDOWS 2217
#define IDC_MEM_BASE_UPPER 2218
#define IDC_MEM_EXPANDED 2219
#define IDC_MEM_EXTENDED 2220
#define IDC_MEM_XMS_LIST 2111
#define IDC_MEM_EMS_LIST 2112
#define IDC_MEM_BASE_LIST 2113
#define IDC_MEM_FREE_TEXT 2114
#define IDC_MEM_USED_TEXT 2115
#define IDC_MEM_EMS_MAP_TEXT 2651
#define IDC_MEM_DETAIL_TEXT 2652

enum MemoryWindowMode : int16_t {
    MEMMODE_WINDOWS = 0,
    MEMMODE_BASE_UPPER = 1,
    MEMMODE_EXTENDED = 2,
    MEMMODE_EXPANDED = 3,
};

// A range in K on a bar; -1, -1 when nothing is selected.
struct MemorySelection {
    int32_t start = -1;
    int32_t end = -1;
};

class CMemoryWnd : public CInfoFrameWnd {
public:
    CMemoryWnd(LPCSTR title, CWnd* parent);
    ~CMemoryWnd() override;

    CButton OkButton, WindowsButton, BaseUpperButton, ExtendedButton, ExpandedButton;
    CInertEdit FreeText, UsedText, EmsMapText, DetailText;
    CListBox EmsList, BaseList, XmsList;

    RECT GraphArea{};
    RECT SummaryStrip{};
    RECT InfoBand{};
    RECT DosButtonBox{};
    RECT WindowsButtonBox{};
    int16_t Mode = MEMMODE_EXPANDED;
    MemorySelection BaseSelection, XmsSelection, EmsSelection;
    int16_t EmsListValid = 0;

    // What OnPaint draws, on any device context: the frames, the mode's caption and its picture.
    void PaintContents(HDC dc);
    // The part of the picture a selection change repaints.
    RECT BarRegion() const;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnOK();
    afx_msg void OnWindowsMode();
    afx_msg void OnBaseUpperMode();
    afx_msg void OnExtendedMode();
    afx_msg void OnExpandedMode();
    afx_msg void OnXmsListSelChange();
    afx_msg void OnEmsListSelChange();
    afx_msg void OnBaseListSelChange();

private:
    void FillMemoryLists();
    void FillHeapTexts();
    // Stores the mode, shows its controls and hides the others.
    void ShowModeControls(int16_t mode);
    void EnterListMode(int16_t mode, CListBox& list);
    void RunSelectionHandler(int16_t mode);

    void PaintWindowsMode(HDC dc);
    void PaintBaseUpperMode(HDC dc);
    void PaintExtendedMode(HDC dc);
    void PaintExpandedMode(HDC dc);

    DECLARE_MESSAGE_MAP()
};

// The line formats of the lists and texts, shared with the tests.
namespace memwnd {
// Appends text to a zero-terminated buffer of size bytes, as far as it fits.
void AppendBounded(char* buffer, size_t size, const char* text, size_t length);
void AppendBounded(char* buffer, size_t size, const char* text);
// One EMS page mapping line, "\r\n" included.
void FormatEmsMapping(char* buffer, size_t size, int16_t segment, int16_t firstPage,
                      int16_t pageCount);
// A figure in pixels, truncated toward zero and held within 16-bit coordinates.
int ToPixels(double value);
// The highlight of length units starting offset units into a bar of scale units drawn barWidth
// pixels wide from barX: x and width by truncation, the width one more when the highlight would
// stop one pixel short of the bar's end (a last item reaches it).
void HighlightSpan(int barX, int barWidth, double offset, double length, double scale, int* x,
                   int* width);
} // namespace memwnd
