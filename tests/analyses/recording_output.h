// A text output that records every piece of text with its row, column and colour, for the
// comparison tests; it can stand for a screen or for a report file.
#pragma once

#include "render/voutput.h"

#include <string>
#include <vector>

struct RecordedText {
    int row;
    int column;
    std::string text;
    COLORREF color;
};

class RecordingOutput : public CTextOutput {
public:
    explicit RecordingOutput(bool isFile = false) : isFile_(isFile) {}

    int16_t PutText(int16_t column, const char* text, int16_t) override;
    void PutGroupCaption(int16_t column, int16_t, const char* caption) override {
        PutText(column, caption, OUT_ALIGN_LEFT);
    }
    void PutBracket(int16_t, int16_t) override {}
    void PutReportHeader(UINT titleId) override { WriteHeader(0, titleId); }
    void PutHeading(UINT titleId) override { WriteHeading(0, titleId); }
    void PutCharRun(char ch, int16_t count) override {
        PutText(column_, std::string(size_t(count), ch).c_str(), OUT_ALIGN_LEFT);
    }
    COLORREF SetColor(COLORREF color) override {
        COLORREF previous = color_;
        color_ = color;
        return previous;
    }
    int16_t IsFile() override { return isFile_ ? 1 : 0; }

    // Each row as text, every piece placed at its column (later pieces overwrite).
    std::vector<std::string> Lines() const;
    // Every row joined with "\n", trailing blanks and empty trailing rows dropped.
    std::string Text() const;
    // The pieces of one row.
    std::vector<RecordedText> Row(int row) const;

    std::vector<RecordedText> pieces;
    COLORREF color_ = RGB(1, 2, 3); // a colour no comparison sets, to see it restored

private:
    bool isFile_;
};
