// The report windows the main frame fills itself: Veldrin Reports, Test Results and Test
// Journals, each a list viewer, and the System File Editor.
#pragma once

#include <afxwin.h>

class CMainFrame;

// The Veldrin Reports command: the dialog, the three reports written, the list viewer.
void OpenVeldrinReports(CMainFrame* frame);
// The report Test Results opens on next (set by ShowTestResults).
extern const char* TestResultsReportName;
CWnd* MakeTestResultsWindow(const char* title, CMainFrame* frame);
CWnd* MakeTestJournalsWindow(const char* title, CMainFrame* frame);
CWnd* MakeSystemFileEditor(const char* title, CMainFrame* frame);
