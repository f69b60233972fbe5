// "Software Shopper": the database of software packages and their requirements. It lists the
// titles of every record of every requirement file (.sfw) in the Software directory, shows the
// selected one in check boxes and edit fields, clears them (New), stores them as a new file
// (Save As), edits the vendor (dialog 1036) and checks the package against the loaded system
// (Analyze, in a "Software Shopper: Analysis" window that it owns). The main frame's command
// creates it; it tells the main frame when it goes (WM_CHILDCLOSED) and frees its name index then.
#pragma once

#include "analyses/software_record.h"
#include "analyses/title_file_index.h"
#include "infowindows/csignon.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"

#include <cstdint>

// Control ids: the list, the five buttons, the title, then the requirements in record order.
#define IDC_SHOP_TITLE_LIST 2236
#define IDC_SHOP_CLOSE 2237
#define IDC_SHOP_NEW 2238
#define IDC_SHOP_SAVE_AS 2239
#define IDC_SHOP_ANALYZE 2240
#define IDC_SHOP_VENDOR 2241
#define IDC_SHOP_TITLE 2242
#define IDC_SHOP_FIRST_FLAG 2243
#define IDC_SHOP_MEMORY 2254
#define IDC_SHOP_EMS 2255
#define IDC_SHOP_DISK 2256
#define IDC_SHOP_FAX 2270

constexpr int SHOPPER_TAB_ENTRIES = 35;

// The Software Shopper window while it exists; the analysis window sends it WM_ANALYSISCLOSED.
extern HWND SoftwareShopperHwnd;

// The control id of requirement flag i (SoftwareFlag numbers); 0 outside 0-25.
int ShopperFlagControlId(int i);
// An edit's decimal digits as kilobytes, held at the largest 32-bit value; empty or no digit: 0.
int32_t ParseKilobytes(const char* text);

class CShopperWnd : public CInfoFrameWnd {
public:
    // Creates the frame (40, 30)-(630, 470), owned by mainFrame.
    CShopperWnd(LPCSTR title, CWnd* mainFrame);
    ~CShopperWnd() override;

    SoftwareRecord Record;
    int16_t Changed;
    int16_t Untitled;
    HWND TabOrder[SHOPPER_TAB_ENTRIES];
    CRect RequirementsFrame;
    CTabListBox TitleList;
    CTabButton CloseButton, NewButton, SaveAsButton, AnalyzeButton, VendorButton;
    CTabEdit TitleEdit;
    CDigitEdit MemoryEdit, DiskEdit;
    CTabButton FlagBoxes[SOFTWARE_FLAG_COUNT]; // in record order
    int16_t LineHeight;
    int16_t CharWidth;
    TitleFileIndex TitleIndex; // slot k names the file of list item k
    char CurrentFile[13];
    int16_t AnalysisOpen;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void OnClose();
    afx_msg void OnNew();
    afx_msg void OnSaveAsCommand();
    afx_msg void OnAnalyze();
    afx_msg void OnVendor();
    afx_msg void OnTitleSelected();
    afx_msg LRESULT OnAnalysisClosed(WPARAM, LPARAM);
    afx_msg LRESULT OnTabPressed(WPARAM id, LPARAM);

    // 1 saved (or nothing to save), 0 not.
    int SaveAs();
    // 1 when the shown record may be left (saved, or the user does not want it saved).
    int SaveIfChanged();
    int IndexCount() const { return TitleIndex.Count(); }
    const char* IndexSlot(int i) const { return TitleIndex.Slot(i); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCloseHook() override;

protected:
    void LoadTitleList();
    void ShowRecord();
    void ReadControls();
    void ClearControls();
    bool EnterSoftwareDirectory(char (&directory)[256]);
    void RepaintFileName();
    void Box(UINT stringId, UINT type);

    DECLARE_MESSAGE_MAP()
};
