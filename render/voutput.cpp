/*
 * Turns numbers, string-table texts and captions into text placed by row and column, either drawn
 * on a device context or written to a file as padded plain text. The typed Put methods of
 * CTextOutput format their value and end in PutText, which CScreenOutput and CFileOutput each
 * implement. Both share the cursor row_ and column_; the base methods just move it, while the file
 * versions also emit the line ends and blanks that the move stands for. File text collects in
 * pending_ and goes out in blocks, with trailing line ends held back for EndSection.
 */
#include "render/voutput.h"

#include "resources/resource.h"

#include "render/globals.h"
#include "sysdata/datafile.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "crt/dos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kFormatBufferSize = 32; // characters, integers and short doubles

// Loads string id into a StringBufferSize buffer; false when the table lacks it.
bool LoadText(UINT id, char* buffer) {
    // LoadString returns the number of characters copied, so an empty string-table entry also
    // counts as lacking. The buffer must hold StringBufferSize bytes.
    return LoadString(ResourceHandle, id, buffer, StringBufferSize) > 0;
}

// Formats a string-table format whose argument is one text: every %s (with its flags, width and
// precision) takes the text; %% is a percent sign; any other conversion is copied as it stands,
// so a format meant for a number can never read the text as one.
void FormatWithText(char* out, size_t size, const char* format, const char* text) {
    // With the text COM1, the format "%-6s|%d%%" gives "COM1  |%d%": the first conversion is
    // padded to six, %d stays as written and %% becomes one sign.
    std::string result;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            result += *p;
            continue;
        }
        const char* start = p++;
        // The test of *p is needed because strchr also finds the terminating null and would carry
        // p past the end. The star is not in the set, so "%*s" is copied rather than formatted
        // with a width nobody passed.
        while (*p && std::strchr("-+ #0123456789.", *p))
            ++p;
        if (*p == '%') {
            result += '%';
        } else if (*p == 's') {
            // The spec runs from the percent sign through the s, so snprintf sees exactly one
            // conversion and one argument. The result of each conversion is cut at 511 characters.
            std::string spec(start, p + 1);
            char piece[512];
            std::snprintf(piece, sizeof piece, spec.c_str(), text ? text : "");
            result += piece;
        } else {
            result.append(start, *p ? p + 1 : p);
            // A format ending inside a conversion has p on the null already; without the break the
            // loop's ++p would step beyond it.
            if (!*p) break;
        }
    }
    std::snprintf(out, size, "%s", result.c_str());
}

} // namespace

// ---- CTextOutput
// ---------------------------------------------------------------------------------

int16_t CTextOutput::PutFormatIntColored(int16_t column, UINT formatId, int16_t value,
                                         COLORREF color, int16_t align) {
    // All the Colored methods follow this pattern: SetColor returns the color it replaced, and
    // that color is put back after the text, so the change does not reach later output.
    COLORREF previous = SetColor(color);
    int16_t n = PutFormatInt(column, formatId, value, align);
    SetColor(previous);
    return n;
}

int16_t CTextOutput::PutFormatInt(int16_t column, UINT formatId, int16_t value, int16_t align) {
    auto text = std::make_unique<char[]>(StringBufferSize);
    // A format missing from the table prints nothing and returns 0, the same result PutText gives
    // for empty text. The cursor does not move.
    if (!StringResourceLength(formatId)) return 0;
    LoadStringFormatInt(text.get(), formatId, value);
    return PutText(column, text.get(), align);
}

int16_t CTextOutput::PutFormatLongColored(int16_t column, UINT formatId, int32_t value,
                                          COLORREF color, int16_t align) {
    COLORREF previous = SetColor(color);
    int16_t n = PutFormatLong(column, formatId, value, align);
    SetColor(previous);
    return n;
}

int16_t CTextOutput::PutFormatLongColored(int16_t column, UINT formatId, const char* text,
                                          COLORREF color, int16_t align) {
    COLORREF previous = SetColor(color);
    int16_t n = PutFormatLong(column, formatId, text, align);
    SetColor(previous);
    return n;
}

int16_t CTextOutput::PutFormatLong(int16_t column, UINT formatId, int32_t value, int16_t align) {
    auto text = std::make_unique<char[]>(StringBufferSize);
    if (!StringResourceLength(formatId)) return 0;
    LoadStringFormatLong(text.get(), formatId, value);
    return PutText(column, text.get(), align);
}

// The text overload goes through FormatWithText instead of a number formatter, so a null argument
// prints as empty text inside the format.
int16_t CTextOutput::PutFormatLong(int16_t column, UINT formatId, const char* argument,
                                   int16_t align) {
    auto format = std::make_unique<char[]>(StringBufferSize);
    auto text = std::make_unique<char[]>(StringBufferSize);
    if (!LoadText(formatId, format.get())) return 0;
    FormatWithText(text.get(), StringBufferSize, format.get(), argument);
    return PutText(column, text.get(), align);
}

int16_t CTextOutput::PutStringColored(int16_t column, UINT stringId, COLORREF color,
                                      int16_t align) {
    COLORREF previous = SetColor(color);
    int16_t n = PutString(column, stringId, align);
    SetColor(previous);
    return n;
}

int16_t CTextOutput::PutString(int16_t column, UINT stringId, int16_t align) {
    auto text = std::make_unique<char[]>(StringBufferSize);
    if (!LoadText(stringId, text.get())) return 0;
    return PutText(column, text.get(), align);
}

int16_t CTextOutput::PutTextColored(int16_t column, const char* text, COLORREF color,
                                    int16_t align) {
    COLORREF previous = SetColor(color);
    int16_t n = PutText(column, text, align);
    SetColor(previous);
    return n;
}

int16_t CTextOutput::PutFormatString(int16_t column, UINT formatId, UINT argumentId,
                                     int16_t align) {
    auto format = std::make_unique<char[]>(StringBufferSize);
    auto argument = std::make_unique<char[]>(StringBufferSize);
    // Both strings must load; if either is missing nothing is printed, rather than a format with a
    // hole in it.
    if (!LoadText(formatId, format.get()) || !LoadText(argumentId, argument.get())) return 0;
    // The finished text is cut at 511 characters, whatever StringBufferSize is.
    char text[512];
    FormatWithText(text, sizeof text, format.get(), argument.get());
    return PutText(column, text, align);
}

void CTextOutput::PutCharColored(int16_t column, char ch, COLORREF color, int16_t align) {
    COLORREF previous = SetColor(color);
    PutChar(column, ch, align);
    SetColor(previous);
}

int16_t CTextOutput::PutChar(int16_t column, char ch, int16_t align) {
    // A null character makes an empty string, so PutText writes nothing for it.
    char text[2] = {ch, 0};
    return PutText(column, text, align);
}

int16_t CTextOutput::PutInt(int16_t column, int16_t value, int16_t align) {
    char text[kFormatBufferSize];
    std::snprintf(text, sizeof text, "%d", value);
    return PutText(column, text, align);
}

void CTextOutput::PutIntColored(int16_t column, int16_t value, COLORREF color, int16_t align) {
    COLORREF previous = SetColor(color);
    PutInt(column, value, align);
    SetColor(previous);
}

void CTextOutput::PutLongColored(int16_t column, int32_t value, COLORREF color, int16_t align) {
    COLORREF previous = SetColor(color);
    PutLong(column, value, align);
    SetColor(previous);
}

int16_t CTextOutput::PutLong(int16_t column, int32_t value, int16_t align) {
    char text[kFormatBufferSize];
    // The cast makes the argument match %ld whatever type int32_t is. The longest result,
    // -2147483648, has 11 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return PutText(column, text, align);
}

void CTextOutput::PutDoubleColored(int16_t column, double value, COLORREF color, int16_t align,
                                   int16_t precision) {
    COLORREF previous = SetColor(color);
    PutDouble(column, value, align, precision);
    SetColor(previous);
}

int16_t CTextOutput::PutDouble(int16_t column, double value, int16_t align, int16_t precision) {
    char text[kFormatBufferSize];
    // The precision is passed through the star: 3.14159 with precision 2 gives 3.14. Results
    // beyond 31 characters are cut, so very large values lose their last digits.
    std::snprintf(text, sizeof text, "%0.*lf", int(precision), value);
    return PutText(column, text, align);
}

void CTextOutput::PutGroupCaptionId(int16_t column, int16_t width, UINT stringId) {
    // Captions are cut at 31 characters; a missing or empty one draws no box at all.
    char caption[32];
    if (LoadString(ResourceHandle, stringId, caption, sizeof caption) <= 0) return;
    PutGroupCaption(column, width, caption);
}

int16_t CTextOutput::SetRow(int16_t row) {
    // A new row starts at column 0. This moves the cursor and nothing else; CFileOutput adds the
    // line ends before calling it.
    row_ = row;
    column_ = 0;
    return row_;
}

// Rows stop at the largest 16-bit row instead of wrapping to negative ones.
static int16_t AddRows(int16_t row, int count) {
    // The sum is made in int, where it cannot overflow, and is clamped before narrowing: row 32760
    // plus 20 is 32780 and becomes 32767.
    return int16_t(std::clamp(int(row) + count, -0x8000, 0x7FFF));
}

int16_t CTextOutput::AdvanceRows(int16_t count) {
    // Changes row_ directly instead of calling NewLine; CFileOutput overrides NewLine, and a call
    // from here would write its line ends a second time.
    row_ = AddRows(row_, count);
    column_ = 0;
    return row_;
}

int16_t CTextOutput::SetColumn(int16_t column) {
    column_ = column;
    NoteColumn(column);
    // Returns the widest column noted for this output, not the column just set.
    return widestColumn_;
}

void CTextOutput::NewLine() {
    row_ = AddRows(row_, 1);
    column_ = 0;
}

void CTextOutput::WriteHeader(int16_t column, UINT titleId) {
    char line[StringBufferSize];
    PutText(column, FormatDataSourceLine(line), OUT_ALIGN_CENTER);
    NewLine();
    // One byte more than the record's field, with a null set at the end, so a description that
    // fills its field completely still ends properly.
    char description[sizeof UserInformationRecord.description + 1];
    std::memcpy(description, UserInformationRecord.description, sizeof description - 1);
    description[sizeof description - 1] = 0;
    PutText(column, description, OUT_ALIGN_CENTER);
    AdvanceRows(2);
    PutString(column, titleId, OUT_ALIGN_CENTER);
    NewLine();
    // This is the day the header is written; the first line above carries the collection date from
    // the data file. The parts are not zero-padded, as in 3-7-1996.
    crt::_dosdate_t today;
    crt::_dos_getdate(&today);
    std::snprintf(line, sizeof line, "%d-%d-%d", today.month, today.day, today.year);
    PutText(column, line, OUT_ALIGN_CENTER);
    AdvanceRows(2);
}

void CTextOutput::WriteHeading(int16_t column, UINT titleId) {
    PutString(column, titleId, OUT_ALIGN_CENTER);
    AdvanceRows(2);
}

// ---- CScreenOutput
// -------------------------------------------------------------------------------

void CScreenOutput::AttachDC(HDC dc) {
    // Sets the fixed grid of 8 by 16 units per character that turns rows and columns into
    // coordinates. Until a context is attached, the drawing methods return without effect.
    dc_ = dc;
    cellWidth_ = 8;
    lineHeight_ = 16;
}

int16_t CScreenOutput::PutText(int16_t column, const char* text, int16_t align) {
    // The length is capped at 32767 before the cast, as a longer text would otherwise turn into a
    // negative int16_t.
    int16_t length = text ? int16_t(std::min<size_t>(std::strlen(text), 0x7FFF)) : 0;
    if (length == 0 || !dc_) return 0;
    SetColumn(column);
    UINT textAlign = TA_LEFT;
    switch (align) {
    // Right-aligned text ends at the given column, so column_ stays there. Left-aligned text moves
    // it by the full length, centered text by half: four characters centered on column 5 leave it
    // at 7.
    case OUT_ALIGN_RIGHT:
        textAlign = TA_RIGHT;
        break;
    case OUT_ALIGN_CENTER:
        column_ = int16_t(column_ + length / 2);
        textAlign = TA_CENTER;
        break;
    default:
        column_ = int16_t(column_ + length);
        break;
    }
    SetTextAlign(dc_, textAlign | TA_TOP);
    long x = long(column) * cellWidth_ + 2;
    // Computed in long, so the range test sees the true value. Row 2047 gives 32752 and is drawn;
    // row 2048 gives 32768 and is dropped, yet the cursor moves and the length is returned as
    // usual.
    long y = long(row_) * lineHeight_;
    // Rows below the 16-bit coordinate range are dropped rather than wrapped onto the page top.
    if (y >= 0 && y <= 0x7FFF && x <= 0x7FFF) TextOut(dc_, int(x), int(y), text, length);
    NoteColumn(column_);
    return length;
}

void CScreenOutput::PutGroupCaption(int16_t column, int16_t width, const char* caption) {
    if (!dc_) return;
    int16_t c = int16_t(column + 1);
    SetColumn(c);
    int length = caption ? int(std::strlen(caption)) : 0;
    int x = c * cellWidth_;
    int y = row_ * lineHeight_;
    int textWidth = length * cellWidth_;
    int boxWidth = width * cellWidth_;
    // Centers the caption in the top edge. With width 20 and ten characters the box is 160 wide,
    // the text 80 and the gap 40: the left line stops at x + 36 and the right one resumes at x +
    // 128.
    int gap = (boxWidth - textWidth) / 2;
    // The cursor moves before the range test, so later items on the row keep their place even when
    // the box is not drawn.
    column_ = int16_t(c + width + 1);
    NoteColumn(column_);
    if (long(y) + 4 > 0x7FFF || long(x) + boxWidth > 0x7FFF) return; // past the coordinate range

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousPen = SelectObject(dc_, pen);
    MoveTo(dc_, x, y + 4);
    LineTo(dc_, x, y);
    LineTo(dc_, x + gap - 4, y);
    MoveTo(dc_, x + textWidth + gap + 8, y);
    LineTo(dc_, x + boxWidth, y);
    LineTo(dc_, x + boxWidth, y + 4);
    // The pen has to be deselected before DeleteObject, since GDI objects must not be deleted
    // while selected in a context.
    SelectObject(dc_, previousPen);
    DeleteObject(pen);

    SetTextAlign(dc_, TA_LEFT | TA_TOP);
    // Raised by half a line height, so the line at y runs through the middle of the caption's
    // cell.
    if (length) TextOut(dc_, x + gap, y - 8, caption, length);
}

void CScreenOutput::PutBracket(int16_t column, int16_t rows) {
    if (!dc_) return;
    int x = column * cellWidth_;
    int y = row_ * lineHeight_;
    // Draws a bracket open to the right, from the current row down: three rows make it 48 units
    // high, with a tick of 4 units at each end.
    int h = rows * lineHeight_;
    SetColumn(column);
    if (long(y) + h > 0x7FFF || long(x) + 4 > 0x7FFF) return; // past the coordinate range
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousPen = SelectObject(dc_, pen);
    MoveTo(dc_, x + 4, y);
    LineTo(dc_, x, y);
    LineTo(dc_, x, y + h);
    LineTo(dc_, x + 4, y + h);
    SelectObject(dc_, previousPen);
    DeleteObject(pen);
}

COLORREF CScreenOutput::SetColor(COLORREF color) {
    // The 0 is a mere placeholder: a Colored method hands it back to SetColor, which ignores it
    // while no context is attached.
    if (!dc_) return 0;
    return SetTextColor(dc_, color);
}

// ---- CFileOutput
// ---------------------------------------------------------------------------------

void CFileOutput::AttachFile(HFILE file) {
    // Stores the handle without flushing, so text still in pending_ would go to the new file.
    file_ = file;
}

namespace {

// Where the run of line ends at the end of text starts.
size_t StartOfTrailingLineEnds(const std::string& text) {
    // Counts whole CR LF pairs only: for "A" followed by two line ends it returns 1, and for a
    // text of nothing but line ends it returns 0.
    size_t end = text.size();
    while (end >= 2 && text[end - 2] == '\r' && text[end - 1] == '\n')
        end -= 2;
    return end;
}

} // namespace

void CFileOutput::Write(const char* bytes, size_t count) {
    if (count == 0) return;
    // Small pieces gather here until 4096 bytes are reached, which saves a system call for each
    // field.
    pending_.append(bytes, count);
    if (pending_.size() < 4096) return;
    // Trailing line ends stay held back, so that EndSection can still count them.
    std::string held = pending_.substr(StartOfTrailingLineEnds(pending_));
    // If 4100 bytes end in two line ends, 4096 are written and 4 held. If the buffer is all line
    // ends, nothing is written and everything is held.
    pending_.resize(pending_.size() - held.size());
    Flush();
    pending_ = std::move(held);
}

void CFileOutput::EndSection() {
    // Works on pending_ alone, which is enough because Write never flushes trailing line ends. Of
    // the three pairs added, one ends the last line and two make the empty lines. row_ and column_
    // do not follow, so this belongs at the end of an output's work.
    pending_.resize(StartOfTrailingLineEnds(pending_));
    pending_ += "\r\n\r\n\r\n";
}

void CFileOutput::Flush() {
    if (pending_.empty()) return;
    if (file_ == HFILE_ERROR) {
        writeFailed_ = true;
    } else {
        UINT written = _lwrite(file_, pending_.data(), UINT(pending_.size()));
        // A full disk shows up as a short count rather than an error, so both are tested. The flag
        // is set but not cleared here, and a later good write does not hide an earlier failure.
        if (written == UINT(HFILE_ERROR) || written != pending_.size()) writeFailed_ = true;
    }
    // Cleared after a failure too, so lost bytes are not retried and the buffer does not keep
    // growing.
    pending_.clear();
}

void CFileOutput::WriteSpaces(int count) {
    // Callers pass plain differences, which are negative when the cursor is already past the
    // target; the test also keeps those from becoming a huge size_t.
    if (count <= 0) return;
    std::string run(size_t(count), ' ');
    Write(run.data(), run.size());
}

void CFileOutput::WriteLineEnds(int count) {
    if (count <= 0) return;
    std::string run;
    for (int i = 0; i < count; ++i)
        run += "\r\n";
    Write(run.data(), run.size());
}

int16_t CFileOutput::PutText(int16_t column, const char* text, int16_t align) {
    int16_t length = text ? int16_t(std::min<size_t>(std::strlen(text), 0x7FFF)) : 0;
    if (length == 0) return 0;
    switch (align) {
    case OUT_ALIGN_RIGHT:
        WriteRight(column, text, length);
        break;
    case OUT_ALIGN_CENTER:
        // Centered text ignores the column and is placed on a line of 70 characters.
        WriteCentered(text, length);
        break;
    default:
        WriteLeft(column, text, length);
        break;
    }
    NoteColumn(column_);
    return length;
}

void CFileOutput::WriteLeft(int16_t column, const char* text, int16_t length) {
    // With column 20 and the cursor at 12, eight blanks are written. With the cursor at 23, the
    // field before ran over and the text starts at 25. At exactly 20 nothing is added.
    if (column_ < column) {
        SetColumn(column);
    } else if (column_ > column) {
        Write("  ", 2); // an overflowing field keeps two blanks before the next
        column_ = int16_t(column_ + 2);
    }
    Write(text, size_t(length));
    column_ = int16_t(column_ + length);
}

void CFileOutput::WriteRight(int16_t column, const char* text, int16_t length) {
    // A text longer than its room is written unpadded from the current column.
    int room = column - column_ + 1;
    if (room > length) WriteSpaces(room - length);
    Write(text, size_t(length));
    column_ = int16_t(column + 1);
}

void CFileOutput::WriteCentered(const char* text, int16_t length) {
    // A text of 20 characters starts at 25 and leaves the cursor at 45.
    int start = (70 - length) / 2;
    if (column_ < start) WriteSpaces(start - column_);
    Write(text, size_t(length));
    column_ = int16_t(start + length);
}

void CFileOutput::PutGroupCaption(int16_t column, int16_t, const char* caption) {
    int length = caption ? int(std::strlen(caption)) : 0;
    // The width parameter is unused; captions are laid out on about 60 characters. "Ports" gives h
    // = 27: 26 dashes, a blank, the caption, a blank and 25 dashes.
    int h = (60 - length) / 2;
    std::string line;
    // Both limits leave out a run that would be empty, and for captions longer than 60, where h is
    // negative, they keep a negative count from being cast to size_t.
    if (h >= 2) line.append(size_t(h - 1), '-');
    line += ' ';
    line.append(caption ? caption : "");
    line += ' ';
    if (h >= 3) line.append(size_t(h - 2), '-');
    line += "\r\n";
    PutText(column, line.c_str(), OUT_ALIGN_LEFT);
}

void CFileOutput::PutCharRun(char ch, int16_t count) {
    // Writes the run without moving column_, so padding for a later field on the same row does not
    // count it.
    if (count <= 0) return;
    std::string run(size_t(count), ch);
    Write(run.data(), run.size());
}

int16_t CFileOutput::SetRow(int16_t row) {
    // Staying on the row keeps column_ as it is, so text can go on along the line; the base SetRow
    // would reset it to 0.
    if (row == row_) return row_;
    // From row 3 to row 7 writes four line ends. A lower row writes none, since a file cannot go
    // back up; just the cursor changes.
    WriteLineEnds(row - row_);
    return CTextOutput::SetRow(row);
}

int16_t CFileOutput::AdvanceRows(int16_t count) {
    WriteLineEnds(count);
    return CTextOutput::AdvanceRows(count);
}

int16_t CFileOutput::SetColumn(int16_t column) {
    if (column == column_) return widestColumn_;
    // From column 5 to 12 writes seven blanks. Moving left writes nothing and only changes
    // column_. This must run before the base call, which overwrites the old column.
    WriteSpaces(column - column_);
    return CTextOutput::SetColumn(column);
}

void CFileOutput::NewLine() {
    CTextOutput::NewLine();
    WriteLineEnds(1);
}

// ---- Free functions
// ------------------------------------------------------------------------------

void WriteReportHeader(HFILE file, UINT titleId) {
    // Uses an output of its own, so the caller needs nothing but the open handle.
    CFileOutput out;
    out.AttachFile(file);
    out.PutReportHeader(titleId);
}

// The buffer must hold StringBufferSize bytes and is returned, so the call can stand directly in a
// PutText argument, as in WriteHeader.
char* FormatDataSourceLine(char* buffer) {
    char format[StringBufferSize];
    if (!LoadText(IDS_REPORT_INFORMATION_FROM, format)) {
        // An empty line makes PutText write nothing, so a missing format just leaves that header
        // row blank.
        buffer[0] = 0;
        return buffer;
    }
    DataFileInfo info{};
    // If the file information cannot be read, the line still appears with the file name and zeros
    // for date and time.
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    if (ReadDataFileInfo(CurrentDataFilePath, &info)) {
        month = info.collectionDate.month;
        day = info.collectionDate.day;
        year = info.collectionDate.year;
        hour = info.collectionTime.hour;
        minute = info.collectionTime.minute;
    }
    // The format is the program's own string-table text: a name, then five numbers.
    std::snprintf(buffer, StringBufferSize, format, CurrentDataFileName, month, day, year, hour,
                  minute);
    return buffer;
}

int16_t DriveNumberOfPath(const char* path) {
    // The tests run left to right, so a null or empty path is never read at index 1.
    if (path && path[0] && path[1] == ':') {
        char letter = path[0];
        if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
        // Drives count from A = 1, and lower case is folded first: d:\data gives 4. A path without
        // a drive letter, such as \data, falls through to 3, the number of C.
        if (letter >= 'A' && letter <= 'Z') return int16_t(letter - 'A' + 1);
    }
    return 3;
}
