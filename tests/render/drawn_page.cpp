/*
 * Turns what a page draws into data that tests can compare. RenderDrawnPage and DrawOnScreen draw
 * into a metafile at a DOS path, ReadDrawnPage walks its records into texts and lines, and the
 * metafile is then deleted; WriteToFile does the same with report bytes. PageTest resets the
 * program's global system before and after each test, and Load or LoadSample fills it.
 */
#include "drawn_page.h"

#include "render/page_renderer.h"

#include <cstring>

namespace {

struct Player {
    DrawnPage* page;
    COLORREF color = 0;
    UINT align = 0;
    int x = 0, y = 0; // the current position
};

int CALLBACK Collect(HDC, void*, METARECORD* record, int, LPARAM data) {
    auto* p = reinterpret_cast<Player*>(data);
    const WORD* w = record->rdParm;
    // rdSize counts words and includes the three of the record header; what is left bounds the
    // reads of w below.
    size_t words = record->rdSize >= 3 ? record->rdSize - 3 : 0;
    switch (record->rdFunction) {
    case 0x0209: // SetTextColor
        // Low word first: 0x0000 then 0x0080 gives 0x00800000, which is RGB(0, 0, 128).
        if (words >= 2) p->color = COLORREF(w[0] | (DWORD(w[1]) << 16));
        break;
    case 0x012E: // SetTextAlign
        if (words >= 1) p->align = w[0] & (TA_LEFT | TA_RIGHT | TA_CENTER);
        break;
    case 0x0214: // MoveTo
        // Parameters lie in reverse of the call, y before x, and are signed 16-bit values.
        if (words >= 2) p->y = int16_t(w[0]), p->x = int16_t(w[1]);
        break;
    case 0x0213: // LineTo
        if (words >= 2) {
            int x = int16_t(w[1]), y = int16_t(w[0]);
            p->page->lines.push_back({p->x, p->y, x, y});
            // LineTo also moves the current position, so a following line starts here.
            p->x = x, p->y = y;
        }
        break;
    case 0x0521: { // TextOut: count, the string in words, y, x
        if (words < 1) break;
        // The string is padded to whole words: 5 characters take 3, so y is w[4] and x is w[5].
        size_t count = w[0], stringWords = (count + 1) / 2;
        if (words < 1 + stringWords + 2) break;
        DrawnText t;
        t.text.assign(reinterpret_cast<const char*>(w + 1), count);
        t.y = int16_t(w[1 + stringWords]);
        t.x = int16_t(w[2 + stringWords]);
        t.align = p->align;
        t.color = p->color;
        p->page->texts.push_back(t);
        break;
    }
    default:
        break;
    }
    // Nonzero keeps the enumeration going, also past records that are skipped.
    return 1;
}

} // namespace

const DrawnText* DrawnPage::Find(const std::string& text) const {
    for (const DrawnText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

std::string DrawnPage::Row(int y) const {
    std::string row;
    for (const DrawnText& t : texts) {
        if (t.y != y) continue;
        if (!row.empty()) row += "|";
        row += t.text;
    }
    return row;
}

DrawnPage ReadDrawnPage(const char* path) {
    DrawnPage page;
    HMETAFILE metafile = GetMetaFile(path);
    if (!metafile) return page;
    page.made = true;
    Player player{&page};
    EnumMetaFile(nullptr, metafile, Collect, reinterpret_cast<LPARAM>(&player));
    DeleteMetaFile(metafile);
    return page;
}

DrawnPage RenderDrawnPage(int kind, uint16_t device) {
    const char* path = "C:\\PAGE.WMF";
    // One variable carries the device in and the packed size out.
    uint32_t extent = device;
    RenderPageToMetafile(kind, path, &extent);
    DrawnPage page = ReadDrawnPage(path);
    page.extent = extent;
    OFSTRUCT of;
    OpenFile(path, &of, OF_DELETE);
    return page;
}

DrawnPage DrawOnScreen(const std::function<void(CScreenOutput&)>& draw) {
    const char* path = "C:\\SCREEN.WMF";
    HDC dc = CreateMetaFile(path);
    EXPECT_TRUE(dc);
    uint32_t extent = 0;
    {
        // The scope ends the output before CloseMetaFile invalidates its device context.
        CScreenOutput out;
        out.AttachDC(dc);
        draw(out);
        extent = uint32_t(out.GetExtentX() & 0xFFFF) | (uint32_t(out.GetExtentY() & 0xFFFF) << 16);
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    // Deleting the handle of a disk metafile leaves the file, which is read next.
    if (metafile) DeleteMetaFile(metafile);
    DrawnPage page = ReadDrawnPage(path);
    page.extent = extent;
    OFSTRUCT of;
    OpenFile(path, &of, OF_DELETE);
    return page;
}

std::string WriteToFile(const std::function<void(CFileOutput&)>& draw) {
    const char* path = "C:\\OUT.RPT";
    HFILE file = _lcreat(path, 0);
    EXPECT_NE(file, HFILE_ERROR);
    {
        CFileOutput out;
        out.AttachFile(file);
        draw(out);
        EXPECT_FALSE(out.WriteFailed());
    }
    _lclose(file);
    auto bytes = tqtest::ReadDosBytes(path);
    OFSTRUCT of;
    OpenFile(path, &of, OF_DELETE);
    return std::string(bytes.begin(), bytes.end());
}

PageTest::PageTest() : system_(std::make_unique<SystemData>()) {
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();
    SetCurrentDataFile("");
}

PageTest::~PageTest() {
    // machine_ is a member and so still exists while this body runs.
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();
    SetCurrentDataFile("");
}

void PageTest::Load(const std::function<void(tqtest::DataFileBuilder&)>& extra) {
    const char* path = "C:\\TEST.TQD";
    tqtest::DataFileBuilder builder(path);
    builder.Records(*system_);
    // extra may be empty, and calling an empty std::function throws.
    if (extra) extra(builder);
    // A failed ASSERT leaves only Load; the calling test runs on.
    ASSERT_TRUE(builder.Ok());
    ASSERT_EQ(LoadSystemData(path), 1);
    SetCurrentDataFile(path);
}

void PageTest::LoadSample(const char* name) {
    std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
    ASSERT_EQ(LoadSystemData(path.c_str()), 1) << path;
    SetCurrentDataFile(path.c_str());
}
