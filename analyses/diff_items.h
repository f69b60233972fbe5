// The item operations of the two Differences comparisons: each compares one item of the loaded
// and the compared system and prints it through a CTextOutput, label at column 2 (4 inside a
// group), the loaded value at 22 and the compared value at 46.
//
// A differing item is red and adds 1 to the difference counter; in a file its row begins with
// "*". An equal item is printed (black label, dark-blue values) only in the expanded form. The
// section and group heads are written on the way to the first printed item and flag themselves
// as written, so a compressed section whose items are all equal leaves nothing behind.
#pragma once

#include "render/voutput.h"

#include <cstdint>

constexpr COLORREF kDiffRed = RGB(255, 0, 0);
constexpr COLORREF kDiffBlack = RGB(0, 0, 0);
constexpr COLORREF kDiffBlue = RGB(0, 0, 128);

// Columns of the layout.
constexpr int16_t kDiffHeadColumn = 0;
constexpr int16_t kDiffItemColumn = 2;
constexpr int16_t kDiffSubItemColumn = 4;
constexpr int16_t kDiffLoadedColumn = 22;
constexpr int16_t kDiffComparedColumn = 46;
// A value longer than this is wrapped by the long-text forms.
constexpr int kDiffValueWidth = 25;

// Texts are equal when they differ only in the case of the letters A-Z.
bool DiffTextsEqual(const char* a, const char* b);

// The section head above an item, once: only while sectionHead is 0 (it is set to 1).
void PutDiffSectionHead(CTextOutput& out, int16_t& sectionHead, UINT head);

void CompareTextItem(CTextOutput& out, const char* loaded, const char* compared,
                     int16_t& sectionHead, UINT head, UINT label, int16_t expanded,
                     int16_t& differences);
void CompareTextSubItem(CTextOutput& out, const char* loaded, const char* compared,
                        int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group, UINT label,
                        int16_t expanded, int16_t& differences);
// The group head is groupFormat with groupNumber ("Port %d").
void CompareTextNumberedSubItem(CTextOutput& out, const char* loaded, const char* compared,
                                int16_t& sectionHead, int16_t& groupHead, UINT head,
                                UINT groupFormat, int16_t groupNumber, UINT label, int16_t expanded,
                                int16_t& differences);
void CompareLongTextItem(CTextOutput& out, const char* loaded, const char* compared,
                         int16_t& sectionHead, UINT head, UINT label, char breakChar,
                         int16_t expanded, int16_t& differences);
void CompareLongTextSubItem(CTextOutput& out, const char* loaded, const char* compared,
                            int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                            UINT label, char breakChar, int16_t expanded, int16_t& differences);
// A value of 0 prints "--".
void CompareIntItem(CTextOutput& out, int16_t loaded, int16_t compared, int16_t& sectionHead,
                    UINT head, UINT label, int16_t expanded, int16_t& differences);
void CompareIntSubItem(CTextOutput& out, int16_t loaded, int16_t compared, int16_t& sectionHead,
                       int16_t& groupHead, UINT head, UINT group, UINT label, int16_t expanded,
                       int16_t& differences);
void CompareFormattedIntItem(CTextOutput& out, int16_t loaded, int16_t compared, UINT formatId,
                             int16_t& sectionHead, UINT head, UINT label, int16_t expanded,
                             int16_t& differences);
void CompareFormattedIntSubItem(CTextOutput& out, int16_t loaded, int16_t compared, UINT formatId,
                                int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                                UINT label, int16_t expanded, int16_t& differences);

// Both values wrapped at 25 characters after breakChar, side by side from the current row on,
// red when they differ, else dark blue; ends every row it writes.
void PutWrappedPair(CTextOutput& out, const char* loaded, const char* compared, char breakChar);

// The two values of a text item on the label's row: one row when both fit, else wrapped.
void PutLongValues(CTextOutput& out, const char* loaded, const char* compared, char breakChar,
                   COLORREF color);

// Adds to a 16-bit counter without wrapping past its largest value.
void AddToCounter(int16_t& counter, int amount);
