// The Rate Performance window: the loaded system ranked against up to ten benchmark files on
// seven tests, drawn as a bar graph, with the test chosen by category and button, a system to
// compare picked by its numbered button, Save as a benchmark file, Select, and the report.
#pragma once

#include "analyses/performance_data.h"
#include "infowindows/csignon.h"
#include "infowindows/info_messages.h"
#include "resources/resource.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

#define IDC_PERF_FIRST_TEST 2201
#define IDC_PERF_SECOND_TEST 2202
#define IDC_PERF_THIRD_TEST 2203
#define IDC_PERF_SELECT 2221
#define IDC_PERF_SAVE 2223
#define IDC_PERF_REPORT 2342
#define IDC_PERF_TEST_TYPE 2216
#define IDC_PERF_SYSTEM_FIRST 500 // the numbered buttons 500-509

// The bars, drawn from a copy of the shown test's values.
class CPerformanceGraphPane : public CWnd {
public:
    CPerformanceGraphPane();

    CDoubleArray Values; // eleven entries
    double ScaleBottom = 0.0;
    double ScaleTop = 100.0;
    int16_t SelectedSystem = 1;

    void Rescale();
    void InvalidateBar(int system, BOOL erase);
    RECT BarRect(int system) const;
    void PaintContents(HDC dc);

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

class CPerformanceWnd : public CInfoFrameWnd {
public:
    CPerformanceWnd(LPCSTR title, CWnd* parent);

    CPerformanceGraphPane Pane;
    CButton OkButton, SelectButton, SaveButton, ReportButton;
    CButton TestTypeGroup;
    CButton FirstTestButton, SecondTestButton, ThirdTestButton;
    CListBox CategoryList;
    RECT CurrentBox{}, RankBox{}, ValueBox{};
    CButton* NumberButtons[kComparisonSlots] = {};
    int16_t Ranks[kPerformanceSystems];
    PerformanceData Data; // descriptions, file names and the ten value sets
    int16_t LineHeight = 16;
    int16_t Category = PERF_CATEGORY_SYSTEM;
    int16_t Test = PERF_TEST_CPU;
    int16_t SelectedSystem = 1;
    int16_t ValidCount = 0;
    int16_t HigherIsBetter = 1;
    UINT UnitTextId = IDS_PERF_CPU_UNITS;

    void ShowTest();
    void RankDisplayedValues();
    void RefreshGraph();
    void SelectSystem(int id);
    void InitComparisonFiles();
    void LoadComparisons();
    // Writes perform.rpt; a failure is said with a warning box.
    void WriteReport();
    // What OnPaint draws, on any device context.
    void PaintContents(HDC dc);
    // The "Compared To:" line's distance below the "Current System:" line.
    int LowerLineOffset() const;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnOK();
    afx_msg void OnSelectSystems();
    afx_msg void OnSave();
    afx_msg void OnReport();
    afx_msg void OnFirstTest();
    afx_msg void OnSecondTest();
    afx_msg void OnThirdTest();
    afx_msg void OnCategoryChange();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCloseHook() override;
    DECLARE_MESSAGE_MAP()

private:
    void ChooseTest(int16_t test);
    void SetTestButtons(const char* first, const char* second, const char* third);
};

// Save's question: the file to write and the description typed for it; false when cancelled.
// The default asks with the program's file dialog and offers the loaded file's description.
using AskBenchmarkFileFn = bool (*)(CWnd* owner, std::string* path, std::string* description);
extern AskBenchmarkFileFn AskBenchmarkFile;

// Report's viewer: raises the viewer already open, or calls the window's WriteReport and opens
// perform.rpt of the Reports directory in a new one. The main frame sets it; without it the
// report is written and not shown.
class CPerformanceWnd;
using ShowPerformanceReportFn = void (*)(CPerformanceWnd* window);
extern ShowPerformanceReportFn ShowPerformanceReport;
