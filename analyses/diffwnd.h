// The two Differences windows. Each compares the loaded data file with a second one the user
// selects, shows the comparison in a scrolling pane in an Expanded and a Compressed form between
// which two radio buttons switch, compares again on Select and writes its report on Report.
//
// The main frame's creator constructs the window with (title, frame); the constructor creates
// it and, during creation, asks for the compared file. Cancelling that (or a file that cannot be
// read) makes the window give up: its valid flag is cleared, WM_CHILDCLOSED goes to the main
// frame, and the creator deletes the object.
//
// The compared file is loaded into a system of its own beside the current one, so the main
// window's system is never freed or reloaded.
#pragma once

#include "analyses/config_snapshot.h"
#include "analyses/diff_general.h"
#include "infowindows/simplewn.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

struct SystemData;
class CTextOutput;

// The controls of both windows (OK is IDC_INFO_OK).
#define IDC_DIFF_REPORT 2212
#define IDC_DIFF_EXPANDED 2219
#define IDC_DIFF_SELECT 2221
#define IDC_DIFF_COMPRESSED 2228

// The report viewers belong to the main frame. RaiseDiffReportViewer brings the open viewer of
// a Window-menu item (300 or 301) to the top (true) or finds none (false); OpenDiffReportViewer
// opens one titled title on reportName and lists it under that item. Null hooks show nothing.
extern bool (*RaiseDiffReportViewer)(UINT windowItem);
extern void (*OpenDiffReportViewer)(UINT windowItem, const char* title, const char* reportName);

// The file to compare with, chosen in the data directory: its full path and its name. false on
// Cancel, and (after IDS_CMOS_COULD_NOT_FIND_DATA_DIRECTORY) when the data directory cannot be made
// current.
bool ChooseComparedFile(CWnd* parent, std::string* path, std::string* name);

// What both Differences windows share; a kind supplies its two sides and its sections.
class CDiffWnd : public CSimpleWnd {
public:
    // Creates the window at (40,110)-(630,460), overlapped and visible, owned by parent.
    void CreateDiffWindow(LPCSTR title, CWnd* parent);

    void ShowContents() {}
    // "Loaded:" and "Compared:" above the two value columns of the pane.
    void AddCaptions();
    // Removes both metafiles.
    void OnCloseHook() override;

    CTabButton SelectButton;
    CTabButton CompressedButton;
    CTabButton ReportButton;
    CTabButton ExpandedButton;
    CRect CaptionPanelRect;
    CRect ViewGroupRect;
    int16_t Compared = 0;
    char ComparedFileName[13] = "";
    HWND TabOrder[5] = {};
    CString ExpandedMetafilePath;
    CString CompressedMetafilePath;
    uint32_t ExpandedExtent = 0;
    uint32_t CompressedExtent = 0;
    DiffCounts Counts;
    int16_t ShowingExpanded = 1;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnSelect();
    afx_msg void OnExpanded();
    afx_msg void OnCompressed();
    afx_msg void OnReport();
    afx_msg LRESULT OnTabPressed(WPARAM id, LPARAM);

    // The comparison into a new temporary metafile; the counters hold its counts afterwards.
    void BuildDiffDisplay(CString& path, uint32_t& extent, int16_t expanded);
    // The report file; false when it could not be written (a message said why).
    bool WriteDiffReport();

protected:
    CDiffWnd() = default;

    // The loaded side, from the current system as the main frame loaded it.
    virtual void TakeLoadedSide() = 0;
    // The compared side, from the compared file loaded into system.
    virtual void TakeComparedSide(SystemData& system, const char* path) = 0;
    virtual void RunSections(CTextOutput& out, int16_t expanded) = 0;
    virtual const char* LoadedDescription() const = 0;
    virtual const char* ComparedDescription() const = 0;
    virtual const char* ReportName() const = 0;
    virtual UINT ReportTitleId() const = 0;
    virtual UINT ReportWindowItem() const = 0;
    virtual const char* ReportViewerTitle() const = 0;

    // The rectangles and controls for a client area of cw x ch.
    void LayOutControls(int cw, int ch);
    DECLARE_MESSAGE_MAP()
};

// Config Differences: the hardware of the two systems, eleven sections.
class CConfigDiffWnd : public CDiffWnd {
public:
    CConfigDiffWnd(LPCSTR title, CWnd* parent);

    ConfigSnapshot LoadedSnapshot;
    ConfigSnapshot ComparedSnapshot;

    afx_msg void OnSetFocus(CWnd* old);

protected:
    void TakeLoadedSide() override;
    void TakeComparedSide(SystemData& system, const char* path) override;
    void RunSections(CTextOutput& out, int16_t expanded) override;
    const char* LoadedDescription() const override { return LoadedSnapshot.description; }
    const char* ComparedDescription() const override { return ComparedSnapshot.description; }
    const char* ReportName() const override { return "condiff.rpt"; }
    UINT ReportTitleId() const override;
    UINT ReportWindowItem() const override;
    const char* ReportViewerTitle() const override { return "Find Differences Report"; }
    DECLARE_MESSAGE_MAP()
};
