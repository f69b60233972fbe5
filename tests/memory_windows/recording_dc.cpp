/*
 * Turns the drawing made on a metafile device context into two searchable lists, filled rectangles
 * with their brush colour and strings with their position. A test draws on the context and calls
 * Finish, which closes the metafile and replays its records through ReadRecord. The lists are
 * empty until then. To know the brush behind each fill, the replay keeps its own copy of the
 * metafile's object table.
 */
#include "recording_dc.h"

#include <cstring>

namespace {

// The record functions of the metafile format that the reading needs.
enum : WORD {
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kTextOut = 0x0521,
    kPatBlt = 0x061D,
    kExtTextOut = 0x0A32,
};

struct Slot {
    bool used = false;
    bool brush = false;
    COLORREF colour = 0;
};

struct Reader {
    RecordingDC* out;
    std::vector<Slot> slots;
    COLORREF brush = RGB(255, 255, 255);
};

// Coordinates are signed 16-bit values stored in unsigned words, so 0xFFF6 has to read as -10.
int Param(const METARECORD* r, int i) {
    return int16_t(r->rdParm[i]);
}

int CALLBACK ReadRecord(HDC, void*, METARECORD* r, int, LPARAM data) {
    Reader& rd = *reinterpret_cast<Reader*>(data);
    const WORD f = r->rdFunction;
    auto create = [&](Slot s) {
        s.used = true;
        // Records name objects by index, and a new object takes the lowest free one. Pens and
        // fonts must therefore occupy slots too, or later brush indexes would shift.
        for (Slot& slot : rd.slots)
            if (!slot.used) {
                slot = s;
                return;
            }
        rd.slots.push_back(s);
    };
    switch (f) {
    case kCreateBrush: {
        Slot s;
        s.brush = true;
        // The colour is split into low and high words: pure blue, 0x00FF0000, arrives as 0 and
        // 0x00FF.
        s.colour = COLORREF(r->rdParm[1] | (DWORD(r->rdParm[2]) << 16));
        create(s);
        break;
    }
    case kCreatePen:
    case kCreateFont:
        create(Slot{});
        break;
    case kDeleteObject:
        if (size_t(r->rdParm[0]) < rd.slots.size()) rd.slots[r->rdParm[0]] = Slot{};
        break;
    case kSelectObject:
        if (size_t(r->rdParm[0]) < rd.slots.size() && rd.slots[r->rdParm[0]].brush)
            rd.brush = rd.slots[r->rdParm[0]].colour;
        break;
    case kPatBlt: {
        // Parameters are stored in reverse order: height, width, y, x after the two words of the
        // raster operation.
        RECT rect{Param(r, 5), Param(r, 4), Param(r, 5) + Param(r, 3), Param(r, 4) + Param(r, 2)};
        rd.out->fills.push_back({rect, rd.brush});
        break;
    }
    case kTextOut: {
        int count = r->rdParm[0];
        // The string is padded to whole words, so five characters take three, with y at index 4
        // and x at 5.
        int words = (count + 1) / 2;
        std::string text(reinterpret_cast<const char*>(&r->rdParm[1]), size_t(count));
        rd.out->texts.push_back({Param(r, 2 + words), Param(r, 1 + words), text});
        break;
    }
    case kExtTextOut: {
        int count = r->rdParm[2];
        int options = r->rdParm[3];
        // A clipping or opaque rectangle puts four more words before the string.
        int at = 4 + ((options & (ETO_OPAQUE | ETO_CLIPPED)) ? 4 : 0);
        std::string text(reinterpret_cast<const char*>(&r->rdParm[at]), size_t(count));
        rd.out->texts.push_back({Param(r, 1), Param(r, 0), text});
        break;
    }
    default:
        break;
    }
    return 1;
}

} // namespace

RecordingDC::RecordingDC() : dc_(::CreateMetaFile(nullptr)) {}

RecordingDC::~RecordingDC() {
    if (dc_) metafile_ = ::CloseMetaFile(dc_);
    if (metafile_) ::DeleteMetaFile(metafile_);
}

void RecordingDC::Finish() {
    // A second call does nothing, so the lists are not filled twice.
    if (!dc_) return;
    metafile_ = ::CloseMetaFile(dc_);
    dc_ = nullptr;
    Reader reader{this, {}, RGB(255, 255, 255)};
    if (metafile_)
        ::EnumMetaFile(nullptr, metafile_, ReadRecord, reinterpret_cast<LPARAM>(&reader));
}

// The result points into texts and is the first match in drawing order, or null.
const RecordedText* RecordingDC::Text(const std::string& s) const {
    for (const RecordedText& t : texts)
        if (t.text == s) return &t;
    return nullptr;
}

std::vector<RECT> RecordingDC::FillsOf(COLORREF colour) const {
    std::vector<RECT> out;
    for (const RecordedFill& f : fills)
        if (f.colour == colour) out.push_back(f.rect);
    return out;
}
