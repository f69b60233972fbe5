// Windows Metafile records: the recorder behind a metafile DC and the player.
#pragma once

#include "gdi/dc.h"
#include "win/gdi.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tq::gdi {

// Record functions (the low byte numbers the call, the high byte its parameter words).
enum : uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_REALIZEPALETTE = 0x0035,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_RESTOREDC = 0x0127,
    META_SELECTCLIPREGION = 0x012C,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_ROUNDRECT = 0x061C,
    META_PATBLT = 0x061D,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
};

#pragma pack(push, 1)
struct MetaHeader {
    uint16_t mtType;       // 1 memory, 2 disk
    uint16_t mtHeaderSize; // in words: 9
    uint16_t mtVersion;    // 0x0300
    uint32_t mtSize;       // the whole metafile, in words
    uint16_t mtNoObjects;  // slots of the object table
    uint32_t mtMaxRecord;  // the largest record, in words
    uint16_t mtNoParameters;
};
#pragma pack(pop)
static_assert(sizeof(MetaHeader) == 18);
static_assert(offsetof(MetaHeader, mtType) == 0);
static_assert(offsetof(MetaHeader, mtHeaderSize) == 2);
static_assert(offsetof(MetaHeader, mtVersion) == 4);
static_assert(offsetof(MetaHeader, mtSize) == 6);
static_assert(offsetof(MetaHeader, mtNoObjects) == 10);
static_assert(offsetof(MetaHeader, mtMaxRecord) == 12);
static_assert(offsetof(MetaHeader, mtNoParameters) == 16);

struct Recorder {
    std::string hostPath;        // empty: a memory metafile
    std::vector<uint16_t> words; // the records, header excluded
    std::vector<HGDIOBJ> table;  // object table; nullptr marks a free slot
    uint32_t maxRecord = 0;

    void Record(uint16_t function, const uint16_t* params, size_t count);
    void Record(uint16_t function, std::initializer_list<int> params);
    // The slot of an object, creating it in the table (with its record) when it is new.
    int Slot(HGDIOBJ object);
    void Delete(HGDIOBJ object);
    // Drops an object from the table without a record (objects a playback made and frees).
    void Forget(HGDIOBJ object);
};

// The recording side of the GDI calls (dc.kind == Metafile).
void RecordSelect(DC& dc, HGDIOBJ object);
inline uint16_t Lo(COLORREF c) {
    return static_cast<uint16_t>(c & 0xFFFF);
}
inline uint16_t Hi(COLORREF c) {
    return static_cast<uint16_t>(c >> 16);
}
void RecordText(DC& dc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
                const int* dx);

// Plays a DIB transfer record's bitmap (a packed DIB) onto the DC.
bool PlayDibStretchBlt(HDC hdc, const uint8_t* dib, size_t size, int x, int y, int w, int h, int xs,
                       int ys, int ws, int hs, DWORD rop);

// DeleteObject of an object that a recording metafile holds deletes it there too.
void MetafileObjectDeleted(HGDIOBJ object);

} // namespace tq::gdi
