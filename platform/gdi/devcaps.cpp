// The capabilities each kind of device reports. Values are fixed so that stored device
// records and layouts are repeatable.
#include "gdi/dc.h"
#include "gdi/screen.h"

namespace tq::gdi {

// Answers capability queries from three constant tables, one each for the display, metafiles and
// the printer. The metafile and printer tables start as copies of the display table and replace
// some fields, so an edit to a display value also reaches them unless they override it. A caller
// takes a table from one of the accessors and passes it to CapsValue, which turns an index into a
// field. Only the display's resolution and its size in millimetres depend on state outside the
// tables: they are worked out on each query from the current screen surface.
struct DeviceCaps {
    int driverVersion, technology, horzSize, vertSize, horzRes, vertRes, bitsPixel, planes;
    int numBrushes, numPens, numMarkers, numFonts, numColors, pDeviceSize, aspectX, aspectY,
        aspectXY, logPixelsX, logPixelsY, sizePalette, numReserved, colorRes;
    int clipCaps, rasterCaps, curveCaps, lineCaps, polygonalCaps, textCaps;
};

namespace {

// This mask and the four below end up in all three tables, because the printer and metafile copies
// do not override them. Adding a bit here announces the ability for each kind of device.
constexpr int kRasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
                            RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
constexpr int kCurveCaps = CC_CIRCLES | CC_ELLIPSES | CC_INTERIORS;
constexpr int kLineCaps = LC_POLYLINE | LC_STYLED | LC_INTERIORS;
constexpr int kPolygonCaps = PC_POLYGON | PC_RECTANGLE | PC_INTERIORS;
constexpr int kTextCaps =
    TC_OP_CHARACTER | TC_CP_STROKE | TC_IA_ABLE | TC_UA_ABLE | TC_SO_ABLE | TC_RA_ABLE;

// A true-colour display at 96 dots per inch; the resolution follows the screen surface.
constexpr DeviceCaps kDisplay{.driverVersion = 0x030A,
                              .technology = DT_RASDISPLAY,
                              .horzSize = 270,
                              .vertSize = 203,
                              .horzRes = 1024,
                              .vertRes = 768,
                              .bitsPixel = 24,
                              .planes = 1,
                              .numBrushes = -1,
                              .numPens = -1,
                              .numMarkers = 0,
                              .numFonts = 0,
                              .numColors = -1,
                              .pDeviceSize = 0x20,
                              .aspectX = 36,
                              .aspectY = 36,
                              .aspectXY = 51,
                              .logPixelsX = 96,
                              .logPixelsY = 96,
                              .sizePalette = 0,
                              .numReserved = 0,
                              .colorRes = 24,
                              .clipCaps = CP_RECTANGLE,
                              .rasterCaps = kRasterCaps,
                              .curveCaps = kCurveCaps,
                              .lineCaps = kLineCaps,
                              .polygonalCaps = kPolygonCaps,
                              .textCaps = kTextCaps};

// Metafile DCs answer as the display that plays them, apart from the technology.
constexpr DeviceCaps kMetafile = [] {
    // Because the technology differs from DT_RASDISPLAY, CapsValue does not consult the screen for
    // this table: a metafile keeps reporting 1024 by 768 whatever the real surface measures.
    DeviceCaps c = kDisplay;
    c.technology = DT_METAFILE;
    return c;
}();

// A letter page at 300 dots per inch, the whole sheet printable.
constexpr DeviceCaps kPrinter = [] {
    DeviceCaps c = kDisplay;
    c.technology = DT_RASPRINTER;
    // The size and resolution must agree: 8.5 by 11 inches at 300 dots per inch is 2550 by 3300
    // pixels, or 216 by 279 millimetres rounded. aspectXY is the diagonal of the two aspects, 300
    // * sqrt(2), about 424.
    c.horzSize = 216;
    c.vertSize = 279;
    c.horzRes = 2550;
    c.vertRes = 3300;
    c.aspectX = 300;
    c.aspectY = 300;
    c.aspectXY = 424;
    c.logPixelsX = 300;
    c.logPixelsY = 300;
    return c;
}();

} // namespace

// The accessors return pointers to static constants, which stay valid for the whole run and must
// not be freed.
const DeviceCaps* DisplayCaps() {
    return &kDisplay;
}
const DeviceCaps* MetafileCaps() {
    return &kMetafile;
}
const DeviceCaps* PrinterCaps() {
    return &kPrinter;
}

// The table pointer must not be null. An unknown index gives 0, which a caller cannot tell from a
// field that really is 0, such as numFonts.
int CapsValue(const DeviceCaps* c, int index, const DC* dc) {
    switch (index) {
    case DRIVERVERSION:
        return c->driverVersion;
    case TECHNOLOGY:
        return c->technology;
    case HORZSIZE:
    case HORZRES:
    case VERTSIZE:
    case VERTRES: {
        int horzRes = c->horzRes, vertRes = c->vertRes;
        if (c->technology == DT_RASDISPLAY) {
            ScreenPixels p = GetScreenPixels();
            // Without a screen surface the table's 1024 by 768 stands in.
            if (p.pixels) {
                horzRes = p.width;
                vertRes = p.height;
            }
        }
        if (index == HORZRES) return horzRes;
        if (index == VERTRES) return vertRes;
        // The printer's size comes from the table because the integer division below truncates:
        // 2550 * 254 / 3000 would give 215, not 216. For the others, multiplying by 254 before
        // dividing by ten times the dots per inch keeps the 25.4 millimetres of an inch in whole
        // numbers: 1024 * 254 / 960 gives 270.
        if (c->technology == DT_RASPRINTER) return index == HORZSIZE ? c->horzSize : c->vertSize;
        // Millimetres at the device's resolution.
        return index == HORZSIZE ? horzRes * 254 / (c->logPixelsX * 10)
                                 : vertRes * 254 / (c->logPixelsY * 10);
    }
    case BITSPIXEL:
        return c->bitsPixel;
    case PLANES:
        return c->planes;
    case NUMBRUSHES:
        return c->numBrushes;
    case NUMPENS:
        return c->numPens;
    case NUMMARKERS:
        return c->numMarkers;
    case NUMFONTS:
        return c->numFonts;
    case NUMCOLORS:
        return c->numColors;
    case PDEVICESIZE:
        return c->pDeviceSize;
    case ASPECTX:
        return c->aspectX;
    case ASPECTY:
        return c->aspectY;
    case ASPECTXY:
        return c->aspectXY;
    case LOGPIXELSX:
        return c->logPixelsX;
    case LOGPIXELSY:
        return c->logPixelsY;
    case SIZEPALETTE:
        return c->sizePalette;
    case NUMRESERVED:
        return c->numReserved;
    case COLORRES:
        return c->colorRes;
    case CLIPCAPS:
        return c->clipCaps;
    case RASTERCAPS:
        return c->rasterCaps;
    case CURVECAPS:
        return c->curveCaps;
    case LINECAPS:
        return c->lineCaps;
    case POLYGONALCAPS:
        return c->polygonalCaps;
    case TEXTCAPS:
        return c->textCaps;
    default:
        return 0;
    }
}

} // namespace tq::gdi
