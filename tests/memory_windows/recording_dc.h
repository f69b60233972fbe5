// A device context that records what a paint draws: paint into it, then read back the texts and
// filled rectangles with their brush colours, as the metafile holds them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct RecordedText {
    int x, y;
    std::string text;
};

struct RecordedFill {
    RECT rect;
    COLORREF colour; // the brush's colour
};

class RecordingDC {
public:
    RecordingDC();
    ~RecordingDC();
    RecordingDC(const RecordingDC&) = delete;
    RecordingDC& operator=(const RecordingDC&) = delete;

    HDC dc() const { return dc_; }
    // Ends the recording and reads it; call once, after painting.
    void Finish();

    std::vector<RecordedText> texts;
    std::vector<RecordedFill> fills;

    // The first text equal to s, or null.
    const RecordedText* Text(const std::string& s) const;
    bool HasText(const std::string& s) const { return Text(s) != nullptr; }
    // The fills of one colour, in drawing order.
    std::vector<RECT> FillsOf(COLORREF colour) const;

private:
    HDC dc_;
    HMETAFILE metafile_ = nullptr;
};
