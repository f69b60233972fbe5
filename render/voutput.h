// Text output by row and column: one builder writes a page onto a device context
// (CScreenOutput) or a section into a report file (CFileOutput) through the same calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Alignment codes of every text operation.
enum : int16_t { OUT_ALIGN_LEFT = 0, OUT_ALIGN_RIGHT = 1, OUT_ALIGN_CENTER = 2 };

class CTextOutput {
public:
    // The virtual operations, in the order the concrete classes override them.
    virtual int16_t PutFormatIntColored(int16_t column, UINT formatId, int16_t value,
                                        COLORREF color, int16_t align);
    virtual int16_t PutFormatInt(int16_t column, UINT formatId, int16_t value, int16_t align);
    // The format's one argument is a 32-bit number or a text: two typed overloads each.
    virtual int16_t PutFormatLongColored(int16_t column, UINT formatId, int32_t value,
                                         COLORREF color, int16_t align);
    virtual int16_t PutFormatLongColored(int16_t column, UINT formatId, const char* text,
                                         COLORREF color, int16_t align);
    virtual int16_t PutFormatLong(int16_t column, UINT formatId, int32_t value, int16_t align);
    virtual int16_t PutFormatLong(int16_t column, UINT formatId, const char* text, int16_t align);
    virtual int16_t PutStringColored(int16_t column, UINT stringId, COLORREF color, int16_t align);
    virtual int16_t PutString(int16_t column, UINT stringId, int16_t align);
    virtual int16_t PutTextColored(int16_t column, const char* text, COLORREF color, int16_t align);
    virtual int16_t PutText(int16_t column, const char* text, int16_t align) = 0;
    virtual int16_t PutFormatString(int16_t column, UINT formatId, UINT argumentId, int16_t align);
    virtual void PutCharColored(int16_t column, char ch, COLORREF color, int16_t align);
    virtual int16_t PutChar(int16_t column, char ch, int16_t align);
    virtual int16_t PutInt(int16_t column, int16_t value, int16_t align);
    virtual void PutIntColored(int16_t column, int16_t value, COLORREF color, int16_t align);
    virtual void PutLongColored(int16_t column, int32_t value, COLORREF color, int16_t align);
    virtual int16_t PutLong(int16_t column, int32_t value, int16_t align);
    virtual void PutDoubleColored(int16_t column, double value, COLORREF color, int16_t align,
                                  int16_t precision);
    virtual int16_t PutDouble(int16_t column, double value, int16_t align, int16_t precision);
    virtual void PutGroupCaptionId(int16_t column, int16_t width, UINT stringId);
    virtual void PutGroupCaption(int16_t column, int16_t width, const char* caption) = 0;
    virtual void PutBracket(int16_t column, int16_t rows) = 0;
    virtual void PutReportHeader(UINT titleId) = 0;
    virtual void PutHeading(UINT titleId) = 0;
    virtual void PutCharRun(char ch, int16_t count) = 0;
    virtual COLORREF SetColor(COLORREF color) = 0;
    virtual int16_t SetRow(int16_t row);
    virtual int16_t AdvanceRows(int16_t count);
    virtual int16_t SetColumn(int16_t column);
    virtual void NewLine();
    virtual int16_t GetRow() { return row_; }
    virtual int16_t GetLineHeight() { return lineHeight_; }
    virtual int16_t GetCellWidth() { return cellWidth_; }
    virtual int32_t GetExtentX() { return int32_t(widestColumn_) * cellWidth_; }
    virtual int32_t GetExtentY() { return int32_t(row_) * lineHeight_; }
    virtual int16_t IsFile() = 0;

protected:
    CTextOutput() = default;
    ~CTextOutput() = default; // outputs live on the stack of one builder
    CTextOutput(const CTextOutput&) = delete;
    CTextOutput& operator=(const CTextOutput&) = delete;

    void NoteColumn(int16_t column) {
        if (column > widestColumn_) widestColumn_ = column;
    }
    // Header and heading lines are centred on this column (24 on a screen, 1 in a file).
    void WriteHeader(int16_t column, UINT titleId);
    void WriteHeading(int16_t column, UINT titleId);

    int16_t row_ = 0;
    int16_t column_ = 0;
    int16_t cellWidth_ = 1;
    int16_t lineHeight_ = 1;
    int16_t widestColumn_ = 1;
};

// Draws onto a device context in a grid of 8 x 16 pixel cells.
class CScreenOutput : public CTextOutput {
public:
    CScreenOutput() = default;
    ~CScreenOutput() { dc_ = 0; } // forgets the DC; the creator releases it

    void AttachDC(HDC dc);

    int16_t PutText(int16_t column, const char* text, int16_t align) override;
    void PutGroupCaption(int16_t column, int16_t width, const char* caption) override;
    void PutBracket(int16_t column, int16_t rows) override;
    void PutReportHeader(UINT titleId) override { WriteHeader(24, titleId); }
    void PutHeading(UINT titleId) override { WriteHeading(24, titleId); }
    void PutCharRun(char, int16_t) override {}
    COLORREF SetColor(COLORREF color) override;
    int16_t IsFile() override { return 0; }

private:
    HDC dc_ = 0;
};

// Writes plain text with CR LF line ends into an open DOS file handle.
class CFileOutput : public CTextOutput {
public:
    CFileOutput() = default;
    ~CFileOutput() { // forgets the handle; the creator closes it
        Flush();
        file_ = HFILE_ERROR;
    }

    void AttachFile(HFILE file);

    int16_t PutText(int16_t column, const char* text, int16_t align) override;
    void PutGroupCaption(int16_t column, int16_t width, const char* caption) override;
    void PutBracket(int16_t, int16_t) override {}
    void PutReportHeader(UINT titleId) override { WriteHeader(1, titleId); }
    void PutHeading(UINT titleId) override { WriteHeading(1, titleId); }
    void PutCharRun(char ch, int16_t count) override;
    COLORREF SetColor(COLORREF) override { return 0; }
    int16_t SetRow(int16_t row) override;
    int16_t AdvanceRows(int16_t count) override;
    int16_t SetColumn(int16_t column) override;
    void NewLine() override;
    int16_t IsFile() override { return 1; }

    // True once any write to the file failed or fell short (a full disk), so that report
    // writers can say so. What is still held back is written first.
    bool WriteFailed() {
        Flush();
        return writeFailed_;
    }
    // Writes what the output holds back; a report's small pieces go out in few writes.
    void Flush();
    // Ends a report section: its last line is followed by exactly two empty lines, however many
    // line ends its content left behind.
    void EndSection();

    void WriteLeft(int16_t column, const char* text, int16_t length);
    void WriteRight(int16_t column, const char* text, int16_t length);
    void WriteCentered(const char* text, int16_t length);
    void WriteSpaces(int count);
    void WriteLineEnds(int count);

private:
    void Write(const char* bytes, size_t count);

    HFILE file_ = HFILE_ERROR;
    bool writeFailed_ = false;
    std::string pending_;
};

// Writes the report header (data source, description, title, today's date) at the top of an
// open report file; the file stays open.
void WriteReportHeader(HFILE file, UINT titleId);

// "Information from:  NAME (MM-DD-YYYY HH:MM)" for the loaded file. A file whose information
// cannot be read gives zeros for the date. buffer holds at least 256 characters.
char* FormatDataSourceLine(char* buffer);

// Drive number of a path for the change-drive service: A = 1; 3 without a drive letter.
int16_t DriveNumberOfPath(const char* path);
