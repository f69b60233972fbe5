// "Setup Advisor": the library of add-in boards. It lists every board of every board file (.adv)
// in the advisor directory, shows the selected board's requests in edit fields, stores them as a
// new board file (Save As), clears them (New) and analyses them against the loaded system
// (Analyze, in a "Setup Advisor: Analysis" window that it owns). The main frame's command creates
// it; it tells the main frame when it goes (WM_CHILDCLOSED) and frees its board index then.
#pragma once

#include "analyses/board_record.h"
#include "analyses/title_file_index.h"
#include "infowindows/csignon.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"

#include <cstdint>
#include <string>

// Control ids: the board list, the four buttons, then the 36 fields in record order.
#define IDC_ADV_BOARD_LIST 2610
#define IDC_ADV_CLOSE 2611
#define IDC_ADV_NEW 2612
#define IDC_ADV_SAVE_AS 2613
#define IDC_ADV_ANALYZE 2614
#define IDC_ADV_BOARD_NAME 2615
#define IDC_ADV_MANUFACTURER 2616
#define IDC_ADV_FIRST_DIGIT 2617
#define IDC_ADV_FIRST_ADDRESS 2633
#define IDC_ADV_LAST_FIELD 2650

constexpr int ADV_TAB_ENTRIES = 41;

// The Setup Advisor window while it exists; the analysis window sends it WM_ANALYSISCLOSED.
extern HWND SetupAdvisorHwnd;

class CSetupAdvisorWnd : public CInfoFrameWnd {
public:
    // Builds the controls and creates the frame (20, 20)-(610, 470), owned by mainFrame.
    CSetupAdvisorWnd(LPCSTR title, CWnd* mainFrame);
    ~CSetupAdvisorWnd() override;

    BoardRecord CurrentBoard;
    int16_t Modified;
    int16_t NoBoard;
    CRect RequestArea;
    CTabListBox BoardList;
    CTabButton CloseButton, NewButton, SaveAsButton, AnalyzeButton;
    CTabEdit BoardNameEdit, ManufacturerEdit;
    CDigitEdit DigitEdits[16];
    CHexEdit AddressEdits[18];
    int16_t LineHeight;
    int16_t CharWidth;
    TitleFileIndex BoardIndex; // slot i names the file of list item i
    char CurrentFile[13];
    int16_t AnalysisOpen;
    HWND TabOrder[ADV_TAB_ENTRIES];

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnClose();
    afx_msg void CloseIfSaved();
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnSetFocus(CWnd* old);
    afx_msg void Analyze();
    afx_msg void SaveBoardAsCommand();
    afx_msg void NewBoard();
    afx_msg void OnBoardSelChange();
    afx_msg LRESULT OnAnalysisClosed(WPARAM, LPARAM);
    afx_msg LRESULT OnTabPressed(WPARAM id, LPARAM);

    // 1 saved (or nothing to save), 0 not.
    int SaveBoardAs();
    // The number of boards in the index and the file name of slot i ("" outside the count).
    int IndexCount() const { return BoardIndex.Count(); }
    const char* IndexSlot(int i) const { return BoardIndex.Slot(i); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCloseHook() override;

protected:
    int ReadControls();
    void ShowRecord();
    void ClearControls();
    int QuerySave();
    int CheckBoardName();
    void LoadBoardList();
    void RemoveIndexEntry(const char* fileName);
    void OpenAnalysisWindow();

    // The edit of record field i (0-35).
    CEdit* FieldEdit(int i);
    // Makes the advisor directory current (with its messages); false when it cannot be.
    bool EnterAdvisorDirectory(char (&directory)[128]);
    // The first list item of that board from that file, or -1.
    int ItemOf(const std::string& boardName, const char* fileName);
    void RepaintFileBand();
    void Box(UINT stringId, UINT type);

    DECLARE_MESSAGE_MAP()
};
