// Realized fonts: a LOGFONT mapped to an installed face through the substitution table, with
// Windows-style metrics and a per-character advance table for the font's code page.
#pragma once

#include "win/gdi.h"

#include <cairo.h>
#include <string>

namespace tq::gdi {

struct Font {
    TEXTMETRIC tm{};
    double emPixels = 0; // the face's em square in pixels
    cairo_scaled_font_t* scaled = nullptr;
    unsigned glyph[256] = {}; // glyph index of each byte
    int advance[256] = {};    // pixels
    uint32_t unicode[256] = {};
    int underlinePosition = 0; // pixels below the baseline
    int underlineThickness = 1;
    int strikeoutPosition = 0; // pixels above the baseline
    std::string face;          // the Windows face name GetTextFace reports
    std::string installedFamily;

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();
};

// Never null: a font that cannot be found falls back to the System font's face.
const Font& RealizeFont(HFONT font);
// The installed family a Windows face name maps to ("Times New Roman" -> "Liberation Serif").
const char* SubstituteFace(const char* face, BYTE pitchAndFamily);

int TextWidth(const Font& font, const char* text, int count);

} // namespace tq::gdi
