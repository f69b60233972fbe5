/*
 * Turns a LOGFONT into a ready Font: pixel metrics, a glyph, width and code point for each of the
 * 256 byte values, and a cairo scaled font. RealizeFont tries the last result, then a cache, and
 * calls Realize on a miss. Realize picks a family through SubstituteFace, asks Fontconfig for a
 * file and measures it with FreeType. The cache erases nothing, so returned references stay valid.
 * TextWidth adds up the same width table.
 */
#include "gdi/font.h"

#include "gdi/objects.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <strings.h>
#include <tuple>

namespace tq::gdi {

namespace {

// Windows faces and the installed faces that stand in for them (metric-compatible where the
// Liberation family has one).
struct Substitute {
    const char* windowsFace;
    const char* family;
};
const Substitute kSubstitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Swiss", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Modern", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
};

// The bytes 0x80-0x9F of cp1252; the rest of the code page is Latin-1.
const uint16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// For an ANSI font 0x93 reads entry 0x13 of kCp1252High and gives 0x201C, while 0xE9 passes
// through unchanged; for an OEM font 0x80 reads entry 0 of kCp437High and gives 0x00C7.
uint32_t ToUnicode(unsigned char c, bool oem) {
    if (c < 0x80) return c;
    if (oem) return kCp437High[c - 0x80];
    if (c < 0xA0) return kCp1252High[c - 0x80];
    return c;
}

using Key = std::tuple<int, int, int, int, int, int, int, int, std::string>;

std::map<Key, std::unique_ptr<Font>>& Cache() {
    static auto& cache = *new std::map<Key, std::unique_ptr<Font>>; // kept to the end
    return cache;
}
// The most recent result and the LOGFONT it came from. The Font belongs to the cache, so the
// pointer cannot dangle.
const Font* lastFont = nullptr;
LOGFONT lastLogFont{};

// Fontconfig keeps its configuration until FcFini: at exit it is let go, so leak checkers see a
// clean exit. Cairo's caches stay (DCs may still be alive at exit and hold fonts).
void ReleaseFonts() {
    FcFini();
}

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        Cache();
        std::atexit(ReleaseFonts);
        return l;
    }();
    return lib;
}

// Returns an empty string if nothing matches. Fontconfig matches by nearness, so the file may
// belong to another family than the one asked for. Without a match index is left alone, hence the
// caller sets it to 0 first.
std::string FindFontFile(const char* family, bool bold, bool italic, int* index) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
        FcChar8* f = nullptr;
        // The string belongs to the match pattern, so it is copied before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch)
            file = reinterpret_cast<const char*>(f);
        if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch) *index = 0;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

const cairo_user_data_key_t kFaceKey{};

// The stock faces whose metrics layouts rely on, whatever the installed fonts measure.
struct FixedFace {
    const char* face;
    int height, ascent, internalLeading, aveWidth, maxWidth, weight;
    bool fixedPitch;
    // Pixels of the em square used to scale the outlines; 13 is the 16-pixel height less the
    // internal leading of 3.
    double em;
};
const FixedFace kFixedFaces[] = {
    {"System", 16, 13, 3, 7, 14, FW_BOLD, false, 13.0},
    {"Fixedsys", 16, 12, 3, 8, 8, FW_NORMAL, true, 13.0},
    {"Terminal", 16, 12, 3, 8, 8, FW_NORMAL, true, 13.0},
};

// If no font file can be opened, the metrics are still filled in from default proportions, while
// the glyph indexes stay 0 and scaled stays null.
std::unique_ptr<Font> Realize(const LOGFONT& lf) {
    auto font = std::make_unique<Font>();
    const FixedFace* fixed = nullptr;
    // The fixed metrics apply at height 0 or at 16 in either sign; System at height 24 is measured
    // like other faces.
    for (const FixedFace& f : kFixedFaces)
        if (strcasecmp(lf.lfFaceName, f.face) == 0 &&
            (lf.lfHeight == 0 || std::abs(lf.lfHeight) == 16))
            fixed = &f;
    bool bold = fixed ? fixed->weight >= FW_SEMIBOLD : lf.lfWeight >= FW_SEMIBOLD;
    bool italic = lf.lfItalic != 0;
    font->face = lf.lfFaceName[0] ? lf.lfFaceName : "System";
    font->installedFamily = SubstituteFace(lf.lfFaceName, lf.lfPitchAndFamily);
    int index = 0;
    std::string file = FindFontFile(font->installedFamily.c_str(), bold, italic, &index);
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(Library(), file.c_str(), index, &face) != 0) face = nullptr;

    // These values are in font units; value * emPixels / upem gives pixels. The defaults hold when
    // there is no face or it lacks the table concerned.
    double upem = face ? face->units_per_EM : 2048;
    double winAscent = upem * 0.905, winDescent = upem * 0.212, lineGap = upem * 0.033;
    double hheaAscent = winAscent, hheaDescent = winDescent;
    double avgWidth = upem * 0.5, maxWidth = upem;
    if (face) {
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
            winAscent = os2->usWinAscent;
            winDescent = os2->usWinDescent;
            avgWidth = os2->xAvgCharWidth;
        }
        if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
            lineGap = hhea->Line_Gap;
            hheaAscent = hhea->Ascender;
            hheaDescent = -hhea->Descender;
        }
        maxWidth = static_cast<double>(face->bbox.xMax - face->bbox.xMin);
    }
    TEXTMETRIC& tm = font->tm;
    double cell = winAscent + winDescent;
    if (fixed) {
        font->emPixels = fixed->em;
        tm.tmHeight = fixed->height;
        tm.tmAscent = fixed->ascent;
        tm.tmInternalLeading = fixed->internalLeading;
        tm.tmAveCharWidth = fixed->aveWidth;
        tm.tmMaxCharWidth = fixed->maxWidth;
        tm.tmWeight = fixed->weight;
    } else {
        // Negative heights are character (em) heights, positive ones cell heights; 0 asks for
        // the default size, a 16-pixel cell.
        int height = lf.lfHeight == 0 ? 16 : lf.lfHeight;
        // With the default proportions, height -12 gives an em of 12, an ascent of 10.86 rounded
        // to 11 and a descent of 2.54 rounded to 3, hence a cell of 14.
        if (height < 0) {
            font->emPixels = -height;
            tm.tmAscent = static_cast<int>(std::lround(winAscent * font->emPixels / upem));
            tm.tmHeight =
                tm.tmAscent + static_cast<int>(std::lround(winDescent * font->emPixels / upem));
        } else {
            // The em is scaled so that ascent plus descent fill the cell: with the default
            // proportions a height of 16 gives 16 / 1.117, about 14.3, and an ascent of 13.
            font->emPixels = height * upem / cell;
            tm.tmHeight = height;
            tm.tmAscent = static_cast<int>(std::lround(winAscent * font->emPixels / upem));
        }
        tm.tmInternalLeading =
            std::max(0, tm.tmHeight - static_cast<int>(std::lround(font->emPixels)));
        // Only the part of the line gap that the Windows cell does not already cover counts: a gap
        // of 100, a cell of 2300 and an hhea height of 2250 leave 50 units. A negative rest
        // becomes 0.
        double external = lineGap - (cell - (hheaAscent + hheaDescent));
        tm.tmExternalLeading =
            std::max(0, static_cast<int>(std::lround(external * font->emPixels / upem)));
        tm.tmAveCharWidth =
            std::max(1, static_cast<int>(std::lround(avgWidth * font->emPixels / upem)));
        tm.tmMaxCharWidth =
            std::max(1, static_cast<int>(std::lround(maxWidth * font->emPixels / upem)));
        tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    }
    tm.tmDescent = tm.tmHeight - tm.tmAscent;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    bool oem = lf.lfCharSet == OEM_CHARSET;
    tm.tmCharSet = oem ? OEM_CHARSET : ANSI_CHARSET;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = oem ? 0x20 : 0x80;
    tm.tmBreakChar = 0x20;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    bool monospace = fixed ? fixed->fixedPitch : font->installedFamily == "Liberation Mono";
    BYTE family = lf.lfPitchAndFamily & 0xF0;
    if (family == 0)
        family = font->installedFamily == "Liberation Serif"  ? FF_ROMAN
                 : font->installedFamily == "Liberation Mono" ? FF_MODERN
                                                              : FF_SWISS;
    // The pitch bit is set for variable-pitch fonts; outline faces are TrueType.
    tm.tmPitchAndFamily = static_cast<BYTE>(family | (monospace ? 0 : TMPF_FIXED_PITCH) |
                                            (fixed ? 0 : TMPF_TRUETYPE | TMPF_VECTOR));

    for (int c = 0; c < 256; ++c)
        font->unicode[c] = ToUnicode(static_cast<unsigned char>(c), oem);
    if (face) {
        // At 72 dpi a point is a pixel, so the em in pixels times 64 is the 26.6 size. It must be
        // set before the glyphs are loaded, as their advances depend on it.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(font->emPixels * 64)), 72,
                         72);
        for (int c = 0; c < 256; ++c) {
            unsigned g = FT_Get_Char_Index(face, font->unicode[c]);
            font->glyph[c] = g;
            int adv = 0;
            if (FT_Load_Glyph(face, g, FT_LOAD_DEFAULT) == 0)
                adv = static_cast<int>((face->glyph->advance.x + 32) >> 6);
            font->advance[c] = c < 0x20 ? 0 : adv;
        }
        // FreeType gives a position below the baseline as negative, so it is negated. The minimum
        // of 1 keeps the line apart from the baseline and visible in small fonts.
        font->underlinePosition = std::max(
            1, static_cast<int>(std::lround(-face->underline_position * font->emPixels / upem)));
        font->underlineThickness = std::max(
            1, static_cast<int>(std::lround(face->underline_thickness * font->emPixels / upem)));
        font->strikeoutPosition = static_cast<int>(std::lround(tm.tmAscent * 0.3));
    }
    // One width for the bytes from 0x20 up keeps columns aligned even where the outline's own
    // advance differs or no face was opened.
    if (monospace)
        for (int c = 0x20; c < 256; ++c)
            font->advance[c] = tm.tmAveCharWidth;
    // Has to follow the width table: a rounded or hinted advance can exceed the width taken from
    // the bounding box.
    if (!fixed) {
        int widest = 0;
        for (int c = 0x20; c < 256; ++c)
            widest = std::max(widest, font->advance[c]);
        tm.tmMaxCharWidth = std::max(tm.tmMaxCharWidth, widest);
    }
    if (face) {
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        // Cairo uses the FT_Face for as long as its font face lives, so closing it is left to this
        // destructor. The scaled font holds its own reference to the font face.
        cairo_font_face_set_user_data(cf, &kFaceKey, face,
                                      [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
        cairo_matrix_t fm, ctm;
        cairo_matrix_init_scale(&fm, font->emPixels, font->emPixels);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* opt = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
        font->scaled = cairo_scaled_font_create(cf, &fm, &ctm, opt);
        cairo_font_options_destroy(opt);
        cairo_font_face_destroy(cf);
    }
    return font;
}

} // namespace

Font::~Font() {
    if (scaled) cairo_scaled_font_destroy(scaled);
}

const char* SubstituteFace(const char* face, BYTE pitchAndFamily) {
    for (const Substitute& s : kSubstitutes)
        if (face && strcasecmp(face, s.windowsFace) == 0) return s.family;
    // An unknown face: the family, then the pitch, chooses.
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return "Liberation Serif";
    case FF_MODERN:
        return "Liberation Mono";
    case FF_SWISS:
        return "Liberation Sans";
    default:
        break;
    }
    // The low two bits hold the pitch, the last hint left for an unknown face without one of the
    // families above.
    return (pitchAndFamily & 0x03) == FIXED_PITCH ? "Liberation Mono" : "Liberation Sans";
}

// The shortcut compares raw bytes, so a difference in bytes that carry no meaning costs just a map
// lookup, which finds the same Font.
const Font& RealizeFont(HFONT handle) {
    GdiObject* o = GetGdiObject(handle, ObjectKind::Font);
    if (!o) o = GetGdiObject(StockObject(SYSTEM_FONT), ObjectKind::Font);
    const LOGFONT& lf = o->font;
    // Pages select the same font for hundreds of lines.
    if (lastFont && std::memcmp(&lastLogFont, &lf, sizeof lf) == 0) return *lastFont;
    // Folding the case lets ARIAL and Arial share one Font. Fields that Realize does not read,
    // such as lfEscapement, are left out of the key; if Realize comes to use one, it must be
    // added.
    std::string face = lf.lfFaceName;
    for (char& c : face)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Key key{lf.lfHeight,    lf.lfWidth,   lf.lfWeight,         lf.lfItalic, lf.lfUnderline,
            lf.lfStrikeOut, lf.lfCharSet, lf.lfPitchAndFamily, face};
    // Called ahead of Realize so that the exit hook is registered even when no font file is found.
    Library();
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Realize(lf)).first;
    lastFont = it->second.get();
    lastLogFont = lf;
    return *lastFont;
}

// A count of 0 or less gives 0. The cast keeps bytes from 0x80 up from becoming negative indexes
// where char is signed.
int TextWidth(const Font& font, const char* text, int count) {
    int w = 0;
    for (int i = 0; i < count; ++i)
        w += font.advance[static_cast<unsigned char>(text[i])];
    return w;
}

} // namespace tq::gdi
