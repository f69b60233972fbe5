/*
 * Records drawing calls as 16-bit metafile records, keeps finished metafiles as bytes behind
 * handles, and plays them back on a DC. CreateMetaFile gives a new DC a Recorder, which collects
 * words until CloseMetaFile puts a header in front, writes the file if a path was given and adds
 * the bytes to Table(). GetMetaFile loads such bytes from disk. PlayMetaFile and EnumMetaFile
 * split them with ParseRecords before acting on any record. Records name objects by slot number,
 * so Recorder::Slot and Player::Place must assign slots by the same rule.
 */
#include "gdi/metafile.h"

#include "gdi/hostpath.h"
#include "internal/handle_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tq::gdi {

namespace {

struct MetaFileData {
    std::vector<uint8_t> bytes; // header and records
};

HandleTable<MetaFileData, 10>& Table() {
    // Never destroyed: objects may still be alive, and refer to each other, at exit.
    static HandleTable<MetaFileData, 10>& table = *new HandleTable<MetaFileData, 10>;
    return table;
}

// Recorders of the open metafile DCs, which own them. CloseMetaFile must take its entry out before
// freeing the recorder, or MetafileObjectDeleted would call into freed memory.
std::vector<Recorder*>& Recording() {
    static auto& recorders = *new std::vector<Recorder*>;
    return recorders;
}

// The 50-byte Win16 LOGFONT as the font record carries it.
#pragma pack(push, 1)
struct LogFont16 {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    char lfFaceName[32];
};
#pragma pack(pop)
// The struct is copied to and from records as raw bytes, so padding or a wider field would shift
// everything after it.
static_assert(sizeof(LogFont16) == 50);
static_assert(offsetof(LogFont16, lfWeight) == 8);
static_assert(offsetof(LogFont16, lfItalic) == 10);
static_assert(offsetof(LogFont16, lfCharSet) == 13);
static_assert(offsetof(LogFont16, lfPitchAndFamily) == 17);
static_assert(offsetof(LogFont16, lfFaceName) == 18);

} // namespace

// Appends one record: its size in words, low half first, then the function and the parameters. The
// size counts its own two words and the function, so two parameters give 5. maxRecord follows the
// largest size for the header.
void Recorder::Record(uint16_t function, const uint16_t* params, size_t count) {
    uint32_t size = static_cast<uint32_t>(3 + count);
    words.push_back(static_cast<uint16_t>(size & 0xFFFF));
    words.push_back(static_cast<uint16_t>(size >> 16));
    words.push_back(function);
    words.insert(words.end(), params, params + count);
    maxRecord = std::max(maxRecord, size);
}

// Short form for up to 16 parameters; further ones are dropped. Each int is cut to its low 16
// bits, so -1 is stored as 0xFFFF. An empty list gives a bare record of 3 words.
void Recorder::Record(uint16_t function, std::initializer_list<int> params) {
    uint16_t buf[16];
    size_t n = 0;
    for (int p : params)
        if (n < 16) buf[n++] = static_cast<uint16_t>(p);
    Record(function, buf, n);
}

// Returns the object's slot number. The first use also writes its creation record, so calling this
// can add to the metafile; later uses find the handle in the table and write nothing. A stale
// handle, or a kind that is not carried, gives -1.
int Recorder::Slot(HGDIOBJ object) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == object) return static_cast<int>(i);
    GdiObject* o = GetGdiObject(object);
    if (!o) return -1;
    std::vector<uint16_t> p;
    switch (o->kind) {
    case ObjectKind::Pen:
        // The order and number of words here must match what Player::Play reads back: style, both
        // widths, then the colour with its low half first.
        p = {static_cast<uint16_t>(o->pen.lopnStyle),
             static_cast<uint16_t>(Clamp16(o->pen.lopnWidth.x)),
             static_cast<uint16_t>(Clamp16(o->pen.lopnWidth.y)), Lo(o->pen.lopnColor),
             Hi(o->pen.lopnColor)};
        Record(META_CREATEPENINDIRECT, p.data(), p.size());
        break;
    case ObjectKind::Brush:
        p = {static_cast<uint16_t>(o->brush.lbStyle), Lo(o->brush.lbColor), Hi(o->brush.lbColor),
             static_cast<uint16_t>(o->brush.lbHatch)};
        Record(META_CREATEBRUSHINDIRECT, p.data(), p.size());
        break;
    case ObjectKind::Font: {
        const LOGFONT& f = o->font;
        LogFont16 lf{Clamp16(f.lfHeight),
                     Clamp16(f.lfWidth),
                     Clamp16(f.lfEscapement),
                     Clamp16(f.lfOrientation),
                     Clamp16(f.lfWeight),
                     f.lfItalic,
                     f.lfUnderline,
                     f.lfStrikeOut,
                     f.lfCharSet,
                     f.lfOutPrecision,
                     f.lfClipPrecision,
                     f.lfQuality,
                     f.lfPitchAndFamily,
                     {}};
        // At most 31 bytes are copied, and the rest of the name was zeroed above, so it ends in a
        // NUL.
        std::memcpy(lf.lfFaceName, f.lfFaceName, strnlen(f.lfFaceName, sizeof lf.lfFaceName - 1));
        p.resize(sizeof lf / 2);
        std::memcpy(p.data(), &lf, sizeof lf);
        Record(META_CREATEFONTINDIRECT, p.data(), p.size());
        break;
    }
    default:
        return -1; // bitmaps and regions are not carried by our metafiles
    }
    // A new object takes the lowest free slot, as the player assigns them.
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i]) {
            // With slots 0, 1 and 2 taken and 1 then deleted, the next object gets 1 and the one
            // after it 3.
            table[i] = object;
            return static_cast<int>(i);
        }
    table.push_back(object);
    return static_cast<int>(table.size() - 1);
}

// Writes a deletion record only if this metafile has used the object. The slot is emptied so that
// a later object, or a reused handle value, gets a creation record of its own.
void Recorder::Delete(HGDIOBJ object) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == object) {
            Record(META_DELETEOBJECT, {static_cast<int>(i)});
            table[i] = nullptr;
        }
}

// Empties the slot without writing a record. PlayMetaFile needs this for its temporary objects: a
// later Delete for the same handle finds nothing and stays silent.
void Recorder::Forget(HGDIOBJ object) {
    for (auto& slot : table)
        if (slot == object) slot = nullptr;
}

// Slot runs first because it may append the creation record, which has to precede the selection.
// Objects without a slot are not recorded at all. The DC must have a recorder.
void RecordSelect(DC& dc, HGDIOBJ object) {
    int slot = dc.recorder->Slot(object);
    if (slot >= 0) dc.recorder->Record(META_SELECTOBJECT, {slot});
}

// An object may have been used in several open metafiles, so each recorder is told.
void MetafileObjectDeleted(HGDIOBJ object) {
    for (Recorder* r : Recording())
        r->Delete(object);
}

// Plain text becomes META_TEXTOUT: count, string, y, x. Options, a rectangle or spacing call for
// META_EXTTEXTOUT: y, x, count, options, perhaps a rectangle, string, perhaps spacing. The string
// is padded to whole words, so 5 bytes take 3 words with a zero at the end.
void RecordText(DC& dc, int x, int y, UINT options, const RECT* rect, const char* text, int count,
                const int* dx) {
    count = std::clamp(count, 0, 32767);
    std::vector<uint16_t> p;
    std::vector<uint16_t> str((static_cast<size_t>(count) + 1) / 2, 0);
    if (count > 0) std::memcpy(str.data(), text, static_cast<size_t>(count));
    bool extended = options || rect || dx;
    if (!extended) {
        p.push_back(static_cast<uint16_t>(count));
        p.insert(p.end(), str.begin(), str.end());
        p.push_back(static_cast<uint16_t>(Clamp16(y)));
        p.push_back(static_cast<uint16_t>(Clamp16(x)));
        dc.recorder->Record(META_TEXTOUT, p.data(), p.size());
        return;
    }
    p = {static_cast<uint16_t>(Clamp16(y)), static_cast<uint16_t>(Clamp16(x)),
         static_cast<uint16_t>(count), static_cast<uint16_t>(options)};
    // The rectangle is written only under these flags, because the player tests the same ones to
    // tell whether it is there. A rectangle stored without them would be read as the start of the
    // string.
    if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED)))
        for (int v : {rect->left, rect->top, rect->right, rect->bottom})
            p.push_back(static_cast<uint16_t>(Clamp16(v)));
    p.insert(p.end(), str.begin(), str.end());
    // No flag marks the spacing; the player infers it from the words left after the string.
    if (dx)
        for (int i = 0; i < count; ++i)
            p.push_back(static_cast<uint16_t>(Clamp16(dx[i])));
    dc.recorder->Record(META_EXTTEXTOUT, p.data(), p.size());
}

namespace {

// Reads a little-endian word at a byte offset without needing alignment. The caller must make sure
// that both bytes exist.
uint16_t W(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct RecordSpan {
    size_t offset; // of the record's parameters
    size_t words;  // parameter words
    uint16_t function;
};

// Every record of a metafile, or false when the file is damaged: a record size below the
// record header, or records that do not reach the end record within the size the header gives
// (a file cut short).
bool ParseRecords(const std::vector<uint8_t>& bytes, std::vector<RecordSpan>& out) {
    if (bytes.size() < sizeof(MetaHeader)) return false;
    size_t at = static_cast<size_t>(W(bytes, 2)) * 2;
    if (at < sizeof(MetaHeader)) return false;
    // The size is doubled in 64 bits, as a 32-bit word count could overflow. The smaller of the
    // header's size and the real one sets the limit.
    uint64_t sizeWords = W(bytes, 6) | (static_cast<uint32_t>(W(bytes, 8)) << 16);
    size_t end = static_cast<size_t>(std::min<uint64_t>(sizeWords * 2, bytes.size()));
    while (at + 6 <= end) {
        uint32_t size = W(bytes, at) | (static_cast<uint32_t>(W(bytes, at + 2)) << 16);
        uint16_t function = W(bytes, at + 4);
        // A size of 0 would never advance the loop, and one beyond the limit would let the player
        // read past the bytes. A record of size 5 at offset 18 has 2 parameter words at 24, and
        // the next record starts at 28.
        if (size < 3 || size > (end - at) / 2) return false;
        // The end record is not put in the list, and bytes after it are ignored.
        if (function == META_EOF) return true;
        out.push_back(RecordSpan{at + 6, size - 3, function});
        at += static_cast<size_t>(size) * 2;
    }
    return false;
}

bool ValidHeader(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < sizeof(MetaHeader)) return false;
    MetaHeader h;
    std::memcpy(&h, bytes.data(), sizeof h);
    return (h.mtType == 1 || h.mtType == 2) && h.mtHeaderSize == 9 &&
           (h.mtVersion == 0x0300 || h.mtVersion == 0x0100);
}

// An empty file still returns true with no bytes; ValidHeader then turns it down.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    out.clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

struct Player {
    HDC hdc;
    // The index is the object number used in the records; null marks a slot that was deleted and
    // may be taken again.
    std::vector<HGDIOBJ> objects;

    void Place(HGDIOBJ h) {
        if (!h) return;
        for (auto& slot : objects)
            if (!slot) {
                slot = h;
                return;
            }
        // Object numbers are 16-bit words, so the table is capped. An object beyond the cap is
        // freed at once, since nothing could refer to it.
        if (objects.size() < 65535)
            objects.push_back(h);
        else
            DeleteObject(h);
    }
    HGDIOBJ At(int i) const {
        return i >= 0 && static_cast<size_t>(i) < objects.size() ? objects[static_cast<size_t>(i)]
                                                                 : nullptr;
    }

    // Carries out one record. Parameters mostly stand in reverse order of the call's arguments, so
    // Rectangle reads left from word 3 and bottom from word 0. Each case checks the word count
    // before reading, and a record that is too short is skipped. Coordinates go through s to keep
    // their sign.
    void Play(const std::vector<uint8_t>& b, const RecordSpan& r) {
        size_t n = r.words;
        auto w = [&](size_t i) { return W(b, r.offset + i * 2); };
        auto s = [&](size_t i) { return static_cast<int16_t>(w(i)); };
        auto color = [&](size_t i) { return static_cast<COLORREF>(w(i) | (w(i + 1) << 16)); };
        switch (r.function) {
        case META_SETTEXTCOLOR:
            if (n >= 2) SetTextColor(hdc, color(0));
            break;
        case META_SETBKCOLOR:
            if (n >= 2) SetBkColor(hdc, color(0));
            break;
        case META_SETBKMODE:
            if (n >= 1) SetBkMode(hdc, w(0));
            break;
        case META_SETROP2:
            if (n >= 1) SetROP2(hdc, w(0));
            break;
        case META_SETPOLYFILLMODE:
            if (n >= 1) SetPolyFillMode(hdc, w(0));
            break;
        case META_SETSTRETCHBLTMODE:
            if (n >= 1) SetStretchBltMode(hdc, w(0));
            break;
        case META_ROUNDRECT:
            if (n >= 6) RoundRect(hdc, s(5), s(4), s(3), s(2), s(1), s(0));
            break;
        case META_SETTEXTALIGN:
            if (n >= 1) SetTextAlign(hdc, w(0));
            break;
        case META_MOVETO:
            if (n >= 2) MoveTo(hdc, s(1), s(0));
            break;
        case META_LINETO:
            if (n >= 2) LineTo(hdc, s(1), s(0));
            break;
        case META_RECTANGLE:
            if (n >= 4) Rectangle(hdc, s(3), s(2), s(1), s(0));
            break;
        case META_ELLIPSE:
            if (n >= 4) Ellipse(hdc, s(3), s(2), s(1), s(0));
            break;
        case META_INTERSECTCLIPRECT:
            if (n >= 4) IntersectClipRect(hdc, s(3), s(2), s(1), s(0));
            break;
        case META_EXCLUDECLIPRECT:
            if (n >= 4) ExcludeClipRect(hdc, s(3), s(2), s(1), s(0));
            break;
        case META_SETPIXEL:
            if (n >= 4) SetPixel(hdc, s(3), s(2), color(0));
            break;
        case META_PATBLT:
            // The raster operation fills words 0 and 1; color() merely joins the two halves.
            if (n >= 6) PatBlt(hdc, s(5), s(4), s(3), s(2), color(0));
            break;
        case META_SAVEDC:
            SaveDC(hdc);
            break;
        case META_RESTOREDC:
            if (n >= 1) RestoreDC(hdc, s(0));
            break;
        case META_POLYLINE:
        case META_POLYGON: {
            if (n < 1) break;
            size_t count = w(0);
            // Dividing the words left avoids trusting the count: with 9 words, at most 4 points
            // fit. Unlike the other coordinates here, points are stored x first.
            if (count > (n - 1) / 2) break;
            std::vector<POINT> pts(count);
            for (size_t i = 0; i < count; ++i)
                pts[i] = POINT{s(1 + 2 * i), s(2 + 2 * i)};
            if (r.function == META_POLYLINE)
                Polyline(hdc, pts.data(), static_cast<int>(count));
            else
                Polygon(hdc, pts.data(), static_cast<int>(count));
            break;
        }
        case META_TEXTOUT: {
            if (n < 1) break;
            size_t count = w(0);
            // The position follows the padded string. With a count of 5 the string takes words 1
            // to 3, y is word 4 and x word 5, so at least 6 words are needed.
            size_t strWords = (count + 1) / 2;
            if (n < 1 + strWords + 2) break;
            const char* text = reinterpret_cast<const char*>(&b[r.offset + 2]);
            TextOut(hdc, s(1 + strWords + 1), s(1 + strWords), text, static_cast<int>(count));
            break;
        }
        case META_EXTTEXTOUT: {
            if (n < 4) break;
            size_t count = w(2);
            UINT options = w(3);
            size_t at = 4;
            RECT rect{}, *prect = nullptr;
            if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
                if (n < at + 4) break;
                rect = RECT{s(at), s(at + 1), s(at + 2), s(at + 3)};
                prect = &rect;
                at += 4;
            }
            size_t strWords = (count + 1) / 2;
            if (n < at + strWords) break;
            const char* text = reinterpret_cast<const char*>(&b[r.offset + at * 2]);
            std::vector<int> dx;
            // Spacing is used only if a full set of count values is present; otherwise the call
            // gets null.
            if (n >= at + strWords + count && count > 0) {
                dx.resize(count);
                for (size_t i = 0; i < count; ++i)
                    dx[i] = s(at + strWords + i);
            }
            ExtTextOut(hdc, s(1), s(0), options, prect, text, static_cast<UINT>(count),
                       dx.empty() ? nullptr : dx.data());
            break;
        }
        case META_CREATEPENINDIRECT:
            if (n >= 5) {
                LOGPEN lp{w(0), POINT{s(1), s(2)}, color(3)};
                Place(CreatePenIndirect(&lp));
            }
            break;
        case META_CREATEBRUSHINDIRECT:
            if (n >= 4) {
                LOGBRUSH lb{w(0), color(1), s(3)};
                Place(CreateBrushIndirect(&lb));
            }
            break;
        case META_CREATEFONTINDIRECT: {
            // Writers may shorten the face name; what is there is used.
            LogFont16 lf{};
            // The fields before the face name are required. The rest of lf is zero, so a shortened
            // name still ends properly.
            size_t bytes = std::min(sizeof lf, n * 2);
            if (bytes < offsetof(LogFont16, lfFaceName)) break;
            std::memcpy(&lf, &b[r.offset], bytes);
            lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
            Place(CreateFont(lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation,
                             lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet,
                             lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,
                             lf.lfPitchAndFamily, lf.lfFaceName));
            break;
        }
        case META_SELECTOBJECT:
            if (n >= 1)
                if (HGDIOBJ h = At(w(0))) SelectObject(hdc, h);
            break;
        case META_DELETEOBJECT:
            if (n >= 1)
                if (HGDIOBJ h = At(w(0))) {
                    DeleteObject(h);
                    // Emptying the slot lets the next creation reuse the number, in step with
                    // Recorder::Slot, and keeps PlayMetaFile from deleting the object a second
                    // time.
                    objects[w(0)] = nullptr;
                }
            break;
        case META_DIBSTRETCHBLT:
            // The first 10 words are the raster operation and eight coordinates; the bitmap starts
            // at byte 20 and runs to the end of the record, so at least one word of it must exist.
            if (n > 10)
                PlayDibStretchBlt(hdc, &b[r.offset + 20], (n - 10) * 2, s(9), s(8), s(7), s(6),
                                  s(5), s(4), s(3), s(2), color(0));
            break;
        default:
            break; // records we do not draw are passed over
        }
    }
};

} // namespace

} // namespace tq::gdi

using namespace tq::gdi;

// A null or empty path makes a metafile that lives in memory only; hostPath then stays empty,
// which is how CloseMetaFile tells the two apart.
HDC CreateMetaFile(LPCSTR path) {
    auto dc = std::make_unique<DC>();
    dc->kind = DeviceKind::Metafile;
    dc->caps = MetafileCaps();
    dc->recorder = std::make_unique<Recorder>();
    if (path && *path) {
        dc->recorder->hostPath = HostPathOf(path);
        // The file is made at once, so a path that cannot be written fails here. No O_TRUNC:
        // truncating a file at open makes some file systems write it out on close.
        int fd = ::open(dc->recorder->hostPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return nullptr;
        ::close(fd);
    }
    // Taken before the DC is moved away. The recorder has its own allocation, so its address
    // survives the move.
    Recorder* r = dc->recorder.get();
    HDC h = AddDC(std::move(dc));
    if (h) Recording().push_back(r);
    return h;
}

// Ends the recording and uses up the DC, even when writing the file fails. The end record is added
// first so that the sizes in the header include it: an empty metafile has 9 + 3 = 12 words.
HMETAFILE CloseMetaFile(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->recorder) return nullptr;
    Recorder& r = *dc->recorder;
    r.Record(META_EOF, {});
    MetaHeader h{};
    h.mtType = r.hostPath.empty() ? 1 : 2;
    h.mtHeaderSize = 9;
    h.mtVersion = 0x0300;
    h.mtSize = static_cast<uint32_t>(9 + r.words.size());
    // Slots are reused but never removed from the table, so its length is the largest number of
    // objects in use at one time.
    h.mtNoObjects = static_cast<uint16_t>(std::min<size_t>(r.table.size(), 65535));
    h.mtMaxRecord = r.maxRecord;
    h.mtNoParameters = 0;
    auto data = std::make_unique<MetaFileData>();
    data->bytes.resize(sizeof h + r.words.size() * 2);
    std::memcpy(data->bytes.data(), &h, sizeof h);
    for (size_t i = 0; i < r.words.size(); ++i) {
        data->bytes[sizeof h + 2 * i] = static_cast<uint8_t>(r.words[i] & 0xFF);
        data->bytes[sizeof h + 2 * i + 1] = static_cast<uint8_t>(r.words[i] >> 8);
    }
    bool ok = true;
    if (!r.hostPath.empty()) {
        // Written over the old bytes and cut to length afterwards (see CreateMetaFile).
        int fd = ::open(r.hostPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        ok = fd >= 0;
        size_t done = 0;
        // A write may take only part of the data, so the loop goes on from where it stopped.
        while (ok && done < data->bytes.size()) {
            ssize_t n = ::write(fd, data->bytes.data() + done, data->bytes.size() - done);
            if (n <= 0) ok = false;
            else done += size_t(n);
        }
        // Without this, a longer old file would leave its tail behind the new records.
        if (ok && ::ftruncate(fd, off_t(data->bytes.size())) != 0) ok = false;
        // An error in delayed writing may be reported only at close, so its result counts too.
        if (fd >= 0 && ::close(fd) != 0) ok = false;
    }
    auto& rec = Recording();
    // Done while the recorder still exists, since its address identifies the entry; r must not be
    // used after the reset below.
    rec.erase(std::remove(rec.begin(), rec.end(), &r), rec.end());
    // The DC is gone whatever happened; a file that could not be written gives no metafile.
    dc->recorder.reset();
    dc->kind = DeviceKind::Info;
    DeleteDC(hdc);
    if (!ok) return nullptr;
    return HandleFromValue<HMETAFILE>(Table().Add(std::move(data)));
}

// The whole file is kept in memory, so playback does not need it again. The parsed list only
// serves to reject a damaged file here; PlayMetaFile builds its own.
HMETAFILE GetMetaFile(LPCSTR path) {
    if (!path || !*path) return nullptr;
    auto data = std::make_unique<MetaFileData>();
    if (!ReadFile(HostPathOf(path), data->bytes) || !ValidHeader(data->bytes)) return nullptr;
    std::vector<RecordSpan> records;
    if (!ParseRecords(data->bytes, records)) return nullptr; // cut short or damaged
    return HandleFromValue<HMETAFILE>(Table().Add(std::move(data)));
}

// Drops the bytes held in memory; a file on disk stays.
BOOL DeleteMetaFile(HMETAFILE metafile) {
    return Table().Remove(HandleValue(metafile)) ? TRUE : FALSE;
}

BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile) {
    MetaFileData* data = Table().Get(HandleValue(metafile));
    DC* dc = DCOf(hdc);
    if (!data || !dc) return FALSE;
    std::vector<RecordSpan> records;
    if (!ParseRecords(data->bytes, records)) return FALSE; // damaged: nothing is drawn
    MetaHeader h;
    std::memcpy(&h, data->bytes.data(), sizeof h);
    Player player{hdc, {}};
    player.objects.reserve(h.mtNoObjects);
    // Remembered before playback, as the records may select other objects or delete these.
    HGDIOBJ pen = dc->state.pen, brush = dc->state.brush, font = dc->state.font;
    for (const RecordSpan& r : records)
        player.Play(data->bytes, r);
    // Objects the metafile made are freed; the DC keeps none of them. A recording DC takes
    // this silently, so that playing into it records just the metafile.
    dc = DCOf(hdc);
    if (!dc) return TRUE;
    // True for objects the playback created and has not deleted; only these are about to be freed
    // below.
    auto made = [&](HGDIOBJ o) {
        return o &&
               std::find(player.objects.begin(), player.objects.end(), o) != player.objects.end();
    };
    // For a recording DC the state is set directly, because going through SelectObject could add
    // records. An old object that no longer exists gives way to a stock one, and Forget must come
    // before the deletion below to keep that silent as well.
    if (dc->recorder) {
        if (made(dc->state.pen))
            dc->state.pen = static_cast<HPEN>(GetGdiObject(pen) ? pen : StockObject(BLACK_PEN));
        if (made(dc->state.brush))
            dc->state.brush =
                static_cast<HBRUSH>(GetGdiObject(brush) ? brush : StockObject(WHITE_BRUSH));
        if (made(dc->state.font))
            dc->state.font =
                static_cast<HFONT>(GetGdiObject(font) ? font : StockObject(SYSTEM_FONT));
        for (HGDIOBJ o : player.objects)
            if (o) dc->recorder->Forget(o);
    } else {
        // Our choice: a drawing DC gets back every object it had before the playback, also
        // when the metafile deleted what it had selected (pages delete their font last).
        if (GetGdiObject(pen)) SelectObject(hdc, pen);
        if (GetGdiObject(brush)) SelectObject(hdc, brush);
        if (GetGdiObject(font)) SelectObject(hdc, font);
    }
    for (HGDIOBJ o : player.objects)
        if (o) DeleteObject(o);
    return TRUE;
}

// Hands each record except the end record to proc, in order. A zero result stops the walk and
// returns FALSE, the same as for a damaged metafile. The hdc is only passed along.
BOOL EnumMetaFile(HDC hdc, HMETAFILE metafile, MFENUMPROC proc, LPARAM data) {
    MetaFileData* mf = Table().Get(HandleValue(metafile));
    if (!mf || !proc) return FALSE;
    std::vector<RecordSpan> records;
    if (!ParseRecords(mf->bytes, records)) return FALSE;
    // METARECORD wants DWORD alignment: build each record in 32-bit storage.
    std::vector<uint32_t> buf;
    // Nothing is created here, so the callback gets an empty handle table with a count of 0.
    HGDIOBJ table[1] = {nullptr};
    for (const RecordSpan& r : records) {
        // Room for the 6 header bytes and the parameters, rounded up with some zeroed slack: 2
        // parameter words need 10 bytes and get 16. The buffer is reused, so a callback that wants
        // to keep a record has to copy it.
        buf.assign((6 + r.words * 2) / 4 + 2, 0);
        auto* bytes = reinterpret_cast<uint8_t*>(buf.data());
        uint32_t size = static_cast<uint32_t>(3 + r.words);
        std::memcpy(bytes, &size, 4);
        std::memcpy(bytes + 4, &r.function, 2);
        if (r.words) std::memcpy(bytes + 6, &mf->bytes[r.offset], r.words * 2);
        METARECORD* rec = reinterpret_cast<METARECORD*>(buf.data());
        if (!proc(hdc, table, rec, 0, data)) return FALSE;
    }
    return TRUE;
}
