/*
 * Paints 16 by 12 pixel pictures of folders and drives from tables of characters. DrawFolder and
 * DrawDrive pick a table, and Draw walks it, asking ColorOf for each character's colour and
 * setting one pixel at a time. Nothing is kept between calls; what the device context already
 * shows stays visible wherever the table has a dot.
 */
#include "commdlg/pictures.h"

namespace tq::commdlg {
namespace {

// One character a pixel: K black, W white, G grey, g dark grey, Y yellow, y dark yellow,
// N green; '.' leaves the background.
const char* const kClosedFolder[kPictureHeight] = {
    "..KKKKK.........", ".KWWWWWK........", "KKKKKKKKKKKKKKK.", "KWWWWWWWWWWWWyK.",
    "KYYYYYYYYYYYYyK.", "KYYYYYYYYYYYYyK.", "KYYYYYYYYYYYYyK.", "KYYYYYYYYYYYYyK.",
    "KYYYYYYYYYYYYyK.", "KyyyyyyyyyyyyyK.", "KKKKKKKKKKKKKKK.", "................",
};
const char* const kOpenFolder[kPictureHeight] = {
    "..KKKK..........", ".KyyyyK.........", "KyyyyyKKKKKKK...", "KyyyyyyyyyyyK...",
    "KyyKKKKKKKKKKKKK", "KyyKWWWWWWWWWWWK", "KyKYYYYYYYYYYYK.", "KyKYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYK..", "KKYYYYYYYYYYYK..", "KKKKKKKKKKKKK...", "................",
};
// Also the picture for drive types that have no table of their own, such as CD-ROM drives.
const char* const kFixedDrive[kPictureHeight] = {
    "................", "................", "KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWgK",
    "KWGGGGGGGGGGGGgK", "KWGGGGGGGGGNNGgK", "KWGGGGGGGGGGGGgK", "KWgggggggggggggK",
    "KKKKKKKKKKKKKKKK", "................", "................", "................",
};
const char* const kFloppyDrive[kPictureHeight] = {
    "................", "................", "KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWgK",
    "KWGGKKKKKKKKGGgK", "KWGGGGGGGGGGGGgK", "KWGGGGGGGGGGKGgK", "KWgggggggggggggK",
    "KKKKKKKKKKKKKKKK", "................", "................", "................",
};
// The first nine rows match kFixedDrive; the last three, blank there, hold the cable.
const char* const kNetworkDrive[kPictureHeight] = {
    "................", "................", "KKKKKKKKKKKKKKKK", "KWWWWWWWWWWWWWgK",
    "KWGGGGGGGGGGGGgK", "KWGGGGGGGGGNNGgK", "KWGGGGGGGGGGGGgK", "KWgggggggggggggK",
    "KKKKKKKKKKKKKKKK", ".......KK.......", ".......KK.......", "..KKKKKKKKKKKK..",
};
COLORREF ColorOf(char c) {
    switch (c) {
    case 'K':
        return RGB(0, 0, 0);
    case 'W':
        return RGB(255, 255, 255);
    case 'G':
        return RGB(192, 192, 192);
    case 'g':
        return RGB(128, 128, 128);
    case 'Y':
        return RGB(255, 255, 0);
    case 'y':
        return RGB(128, 128, 0);
    case 'N':
        return RGB(0, 255, 0);
    default:
        // CLR_INVALID is no drawable colour, so it can stand for both '.' and an unknown letter;
        // Draw skips it.
        return CLR_INVALID;
    }
}

void Draw(HDC hdc, int x, int y, const char* const rows[kPictureHeight]) {
    // The test of rows[r][c] stops at the string's NUL, so a row shorter than 16 leaves its right
    // end as background instead of being read past its end. The twelve row pointers themselves are
    // not tested and have to be set.
    for (int r = 0; r < kPictureHeight; ++r)
        for (int c = 0; c < kPictureWidth && rows[r][c]; ++c)
            if (COLORREF color = ColorOf(rows[r][c]); color != CLR_INVALID)
                SetPixel(hdc, x + c, y + r, color);
}

} // namespace

void DrawFolder(HDC hdc, int x, int y, bool open) {
    Draw(hdc, x, y, open ? kOpenFolder : kClosedFolder);
}

void DrawDrive(HDC hdc, int x, int y, UINT driveType) {
    Draw(hdc, x, y,
         driveType == DRIVE_REMOVABLE ? kFloppyDrive
         : driveType == DRIVE_REMOTE  ? kNetworkDrive
                                      : kFixedDrive);
}

} // namespace tq::commdlg
