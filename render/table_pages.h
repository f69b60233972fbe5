// The table pages: one row writer per list (the page builder of its kind) and one column-header
// writer for the reports.
#pragma once

#include "render/voutput.h"

#include <windows.h>

constexpr COLORREF RowNavy = RGB(0, 0, 128);
constexpr COLORREF RowBlack = RGB(0, 0, 0);
constexpr COLORREF MarkGreen = RGB(0, 128, 0);
constexpr COLORREF MarkBlue = RGB(0, 0, 255);
constexpr COLORREF MarkRed = RGB(255, 0, 0);

// Rows alternate navy and black, starting with navy.
inline COLORREF RowColor(int index) {
    return (index % 2 == 0) ? RowNavy : RowBlack;
}

void WriteIrqRows(CTextOutput& out);
void WriteIrqHeader(CTextOutput& out);
void WriteBiosDataRows(CTextOutput& out);
void WriteBiosDataHeader(CTextOutput& out);
void WriteIoMapRows(CTextOutput& out);
void WriteIoMapHeader(CTextOutput& out);
void WriteHardDriveTableRows(CTextOutput& out);
void WriteHardDriveTableHeader(CTextOutput& out);
void WriteTsrRows(CTextOutput& out);
void WriteTsrHeader(CTextOutput& out);
void WriteVectorRows(CTextOutput& out);
void WriteVectorHeader(CTextOutput& out);
void WriteDriverRows(CTextOutput& out);
void WriteDriverHeader(CTextOutput& out);
void WriteDriveRows(CTextOutput& out);
void WriteDriveHeader(CTextOutput& out);
