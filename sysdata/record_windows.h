// Records of the Windows-side sections that the program adds to a data file itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sysrec {

#pragma pack(push, 1)

// One device of section 53: the display first, then one per WIN.INI [devices] printer. Every
// number is what GetDeviceCaps returned for that device.
struct DeviceCapsRecord {
    char driverName[80]; // first part of the printer's [devices] value; empty for the display
    char deviceName[80]; // "Display" or the printer's [devices] key
    int16_t driverVersion;
    int16_t technology;
    int16_t horzSize; // horzSize .. colorRes: the order the device-capabilities page walks
    int16_t vertSize;
    int16_t horzRes;
    int16_t vertRes;
    int16_t bitsPixel;
    int16_t planes;
    int16_t numBrushes;
    int16_t numPens;
    int16_t numMarkers;
    int16_t numFonts;
    int16_t numColors;
    int16_t pdeviceSize;
    int16_t aspectX;
    int16_t aspectY;
    int16_t aspectXY;
    int16_t logPixelsX;
    int16_t logPixelsY;
    int16_t sizePalette;
    int16_t numReserved;
    int16_t colorRes;
    int16_t clipCaps;
    int16_t rasterCaps;
    int16_t curveCaps;
    int16_t lineCaps;
    int16_t polygonalCaps;
    int16_t textCaps;
};

// Section 50.
struct WindowsInfoRecord {
    char windowsDirectory[128];
    char winComPath[128]; // the Windows directory followed by "\WIN.COM"
    int16_t windowsMajor; // low byte of GetVersion
    int16_t windowsMinor; // high byte of GetVersion
    int32_t winComSize;
    char winComTime[30];  // ctime form without its line feed
    int32_t freeBelow1MK; // total of the heap gaps below 1 MB, in K
    int32_t swapFileK;
    int16_t swapFileType;  // 0 none, 1 permanent, 2 temporary
    int16_t freeResources; // percent of system resources free
    int32_t availableK;    // GetFreeSpace(0) / 1024
    int32_t largestFreeK;  // GlobalCompact(0) / 1024
};

#pragma pack(pop)

static_assert(sizeof(DeviceCapsRecord) == 216);
static_assert(offsetof(DeviceCapsRecord, driverName) == 0);
static_assert(offsetof(DeviceCapsRecord, deviceName) == 80);
static_assert(offsetof(DeviceCapsRecord, driverVersion) == 160);
static_assert(offsetof(DeviceCapsRecord, technology) == 162);
static_assert(offsetof(DeviceCapsRecord, horzSize) == 164);
static_assert(offsetof(DeviceCapsRecord, vertSize) == 166);
static_assert(offsetof(DeviceCapsRecord, horzRes) == 168);
static_assert(offsetof(DeviceCapsRecord, vertRes) == 170);
static_assert(offsetof(DeviceCapsRecord, bitsPixel) == 172);
static_assert(offsetof(DeviceCapsRecord, planes) == 174);
static_assert(offsetof(DeviceCapsRecord, numBrushes) == 176);
static_assert(offsetof(DeviceCapsRecord, numPens) == 178);
static_assert(offsetof(DeviceCapsRecord, numMarkers) == 180);
static_assert(offsetof(DeviceCapsRecord, numFonts) == 182);
static_assert(offsetof(DeviceCapsRecord, numColors) == 184);
static_assert(offsetof(DeviceCapsRecord, pdeviceSize) == 186);
static_assert(offsetof(DeviceCapsRecord, aspectX) == 188);
static_assert(offsetof(DeviceCapsRecord, aspectY) == 190);
static_assert(offsetof(DeviceCapsRecord, aspectXY) == 192);
static_assert(offsetof(DeviceCapsRecord, logPixelsX) == 194);
static_assert(offsetof(DeviceCapsRecord, logPixelsY) == 196);
static_assert(offsetof(DeviceCapsRecord, sizePalette) == 198);
static_assert(offsetof(DeviceCapsRecord, numReserved) == 200);
static_assert(offsetof(DeviceCapsRecord, colorRes) == 202);
static_assert(offsetof(DeviceCapsRecord, clipCaps) == 204);
static_assert(offsetof(DeviceCapsRecord, rasterCaps) == 206);
static_assert(offsetof(DeviceCapsRecord, curveCaps) == 208);
static_assert(offsetof(DeviceCapsRecord, lineCaps) == 210);
static_assert(offsetof(DeviceCapsRecord, polygonalCaps) == 212);
static_assert(offsetof(DeviceCapsRecord, textCaps) == 214);

static_assert(sizeof(WindowsInfoRecord) == 314);
static_assert(offsetof(WindowsInfoRecord, windowsDirectory) == 0);
static_assert(offsetof(WindowsInfoRecord, winComPath) == 128);
static_assert(offsetof(WindowsInfoRecord, windowsMajor) == 256);
static_assert(offsetof(WindowsInfoRecord, windowsMinor) == 258);
static_assert(offsetof(WindowsInfoRecord, winComSize) == 260);
static_assert(offsetof(WindowsInfoRecord, winComTime) == 264);
static_assert(offsetof(WindowsInfoRecord, freeBelow1MK) == 294);
static_assert(offsetof(WindowsInfoRecord, swapFileK) == 298);
static_assert(offsetof(WindowsInfoRecord, swapFileType) == 302);
static_assert(offsetof(WindowsInfoRecord, freeResources) == 304);
static_assert(offsetof(WindowsInfoRecord, availableK) == 306);
static_assert(offsetof(WindowsInfoRecord, largestFreeK) == 310);

// The twenty values horzSize .. colorRes, by their index in the device-capabilities table.
inline int16_t DeviceCapsTableValue(const DeviceCapsRecord& r, int i) {
    if (i < 0 || i >= 20) return 0;
    int16_t v;
    std::memcpy(&v,
                reinterpret_cast<const char*>(&r) + offsetof(DeviceCapsRecord, horzSize) + 2 * i,
                sizeof v);
    return v;
}

} // namespace sysrec

// Block type names of the heap walker, indexed by its block type (0..10); in the name tables.
extern const char* const HeapBlockTypeNames[11];
