/*
 * Records GDI calls into metafiles on disk or in memory and checks the result as file bytes, as a
 * list of records, and as pixels beside the same calls drawn directly. CloseMetaFile ends a
 * recording and yields the handle that is then enumerated, played and given to DeleteMetaFile.
 * Playing a metafile into a second recorder must reproduce its records, which tests recorder and
 * player together. The damage tests write a good file first and then patch or shorten its bytes.
 */
#include "gdi_fixture.h"

#include <cstdio>
#include <cstring>

namespace {

// One record as comparable values. The size is not kept because it follows from the number of
// parameter words.
struct Rec {
    WORD function;
    std::vector<WORD> params;
    bool operator==(const Rec& o) const { return function == o.function && params == o.params; }
};

std::vector<Rec> Records(HMETAFILE mf) {
    std::vector<Rec> out;
    // No DC is needed, since the callback only copies the records and plays none of them.
    EnumMetaFile(
        nullptr, mf,
        [](HDC, void*, METARECORD* r, int, LPARAM data) {
            auto* v = reinterpret_cast<std::vector<Rec>*>(data);
            Rec rec{r->rdFunction, {}};
            // rdSize counts 16-bit words, three of them for the size and the function, so a 5-word
            // record has 2 parameters. Adding 3 to i avoids the unsigned wrap that rdSize - 3
            // would give for a smaller size.
            for (DWORD i = 0; i + 3 < r->rdSize; ++i)
                rec.params.push_back(r->rdParm[i]);
            v->push_back(rec);
            // A nonzero result keeps the enumeration going; zero would stop it after the first
            // record.
            return 1;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

// A page as the text output draws one: fonts, colours, alignments, texts and lines.
void DrawPage(HDC dc) {
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                            CLIP_TT_ALWAYS, PROOF_QUALITY, 0x22, "Times New Roman");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 128));
    SetTextAlign(dc, TA_CENTER);
    TextOut(dc, 194, 0, "System Summary", 14);
    SetTextAlign(dc, TA_LEFT);
    TextOut(dc, 2, 16, "Processor:", 10);
    SetTextAlign(dc, TA_RIGHT);
    TextOut(dc, 202, 16, "80486DX", 7);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveTo(dc, 10, 40);
    LineTo(dc, 10, 36);
    LineTo(dc, 100, 36);
    // Selecting the old pen back while recording adds it to the object table as well, which is why
    // the round-trip test counts three objects.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    Rectangle(dc, 5, 50, 60, 70);
    // As the page renderer does: the font is deleted while still selected.
    DeleteObject(font);
    SelectObject(dc, oldFont);
}

} // namespace

TEST(Metafile, SmallFileByteExact) {
    TempHome home;
    std::string path = home.File("small.wmf");
    HDC dc = CreateMetaFile(path.c_str());
    ASSERT_NE(dc, nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    MoveTo(dc, 1, 2);
    LineTo(dc, 3, 4);
    TextOut(dc, 5, 6, "abc", 3);
    HMETAFILE mf = CloseMetaFile(dc);
    ASSERT_NE(mf, nullptr);
    // Numbers are stored low byte first and parameters last one first, so MoveTo(1, 2) holds 2 and
    // then 1. The header gives the length in words: 9 + 5 + 5 + 5 + 8 + 3 = 35, or 0x23, and the
    // largest record, 8 words. The text "abc" is padded to an even length.
    const std::vector<uint8_t> want = {
        0x02, 0x00, 0x09, 0x00, 0x00, 0x03, 0x23, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,             // header
        0x05, 0x00, 0x00, 0x00, 0x09, 0x02, 0x01, 0x02, 0x03, 0x00, // SetTextColor
        0x05, 0x00, 0x00, 0x00, 0x14, 0x02, 0x02, 0x00, 0x01, 0x00, // MoveTo
        0x05, 0x00, 0x00, 0x00, 0x13, 0x02, 0x04, 0x00, 0x03, 0x00, // LineTo
        0x08, 0x00, 0x00, 0x00, 0x21, 0x05, 0x03, 0x00, 'a',  'b',
        'c',  0x00, 0x06, 0x00, 0x05, 0x00,  // TextOut
        0x03, 0x00, 0x00, 0x00, 0x00, 0x00}; // end
    EXPECT_EQ(ReadBytes(path), want);
    DeleteMetaFile(mf);
    EXPECT_TRUE(std::filesystem::exists(path)); // the handle goes, the file stays
}

TEST(Metafile, RoundTripRecordsTheSameCalls) {
    TempHome home;
    std::string a = home.File("a.wmf"), b = home.File("b.wmf");
    HDC dc = CreateMetaFile(a.c_str());
    DrawPage(dc);
    DeleteMetaFile(CloseMetaFile(dc));

    HMETAFILE page = GetMetaFile(a.c_str());
    ASSERT_NE(page, nullptr);
    std::vector<Rec> recorded = Records(page);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded[0].function, 0x02FB); // the font is created where it is first selected
    EXPECT_EQ(recorded[1].function, 0x012D);

    HDC again = CreateMetaFile(b.c_str());
    // Playing into a recording DC sends each record through the recorder again, so a parameter
    // read in the wrong order shows up as a different record.
    EXPECT_TRUE(PlayMetaFile(again, page));
    HMETAFILE copy = CloseMetaFile(again);
    EXPECT_EQ(Records(copy), recorded);
    // The header counts the object table's slots and the largest record.
    std::vector<uint8_t> bytes = ReadBytes(a);
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(bytes[10] | (bytes[11] << 8), 3); // font, pen, and the stock pen put back
    // Only the low half of the header's size field is read, which is enough for a page this small.
    // It counts words, hence the doubling.
    EXPECT_EQ(static_cast<size_t>(bytes[6] | (bytes[7] << 8)) * 2, bytes.size());
    EXPECT_EQ(ReadBytes(a), ReadBytes(b));
    DeleteMetaFile(copy);

    // Playing onto a raster DC draws the same page the direct calls draw.
    Canvas direct(220, 80), played(220, 80);
    DrawPage(direct.dc());
    PlayMetaFile(played.dc(), page);
    for (int y = 0; y < 80; ++y)
        ASSERT_EQ(played.Row(y), direct.Row(y)) << y;
    // And leaves the DC with its own objects.
    LOGFONT lf;
    // SelectObject returns the font that was selected when playing ended. It must be the DC's
    // default and not the one the metafile created.
    GetObject(SelectObject(played.dc(), GetStockObject(SYSTEM_FONT)), sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "System");
    DeleteMetaFile(page);
}

namespace {

// A 4 x 3 memory bitmap to blit from: white, a red pixel at 0,0 and a blue one at corner.
class SourceBitmap {
public:
    // The bitmap is made from the surface DC and not from the memory DC, because a new memory DC
    // holds a monochrome bitmap and would give a monochrome result without the red and blue.
    explicit SourceBitmap(POINT blue)
        : screenLike_(TqCreateSurfaceDC(8, 8)), dc_(CreateCompatibleDC(screenLike_)),
          bitmap_(CreateCompatibleBitmap(screenLike_, 4, 3)), old_(SelectObject(dc_, bitmap_)) {
        PatBlt(dc_, 0, 0, 4, 3, WHITENESS);
        SetPixel(dc_, 0, 0, RGB(255, 0, 0));
        SetPixel(dc_, blue.x, blue.y, RGB(0, 0, 255));
    }
    // Undoes the constructor in reverse: the bitmap has to leave the DC before it can be deleted.
    ~SourceBitmap() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        DeleteDC(screenLike_);
    }
    HDC dc() const { return dc_; }

private:
    // Members are initialised in this order, and each depends on earlier ones: the memory DC and
    // the bitmap need screenLike_, and the selection needs both.
    HDC screenLike_, dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// Every record kind the player draws, each call with arguments that differ from one another so
// that a player taking them in another order draws something else.
void DrawEveryRecordKind(HDC dc, HDC bitmapSource) {
    SetBkColor(dc, RGB(200, 220, 240));
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, RGB(10, 20, 30));
    SetROP2(dc, R2_COPYPEN);
    SetPolyFillMode(dc, WINDING);
    SetStretchBltMode(dc, COLORONCOLOR);
    LOGPEN lp{PS_SOLID, POINT{1, 0}, RGB(0, 0, 160)};
    HPEN pen = CreatePenIndirect(&lp);
    LOGBRUSH lb{BS_SOLID, RGB(0, 150, 0), 0};
    HBRUSH brush = CreateBrushIndirect(&lb);
    LOGFONT lf{};
    lf.lfHeight = 14;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SaveDC(dc);
    // The clip applies to the next three figures only and cuts into the rounded rectangle and its
    // surroundings. RestoreDC with -1 returns to the latest saved state, so the drawing after it
    // is not clipped.
    IntersectClipRect(dc, 2, 3, 150, 90);
    ExcludeClipRect(dc, 20, 14, 31, 52);
    RoundRect(dc, 4, 6, 70, 44, 18, 7);
    Ellipse(dc, 74, 5, 120, 29);
    Rectangle(dc, 80, 33, 141, 47);
    RestoreDC(dc, -1);
    MoveTo(dc, 3, 60);
    LineTo(dc, 57, 51);
    const POINT line[] = {{60, 50}, {72, 58}, {66, 70}};
    Polyline(dc, line, 3);
    const POINT shape[] = {{90, 52}, {120, 55}, {110, 75}, {95, 69}};
    Polygon(dc, shape, 4);
    // The two pixels mirror each other's coordinates in different colours, so a player that swaps
    // x and y would exchange red and green.
    SetPixel(dc, 145, 3, RGB(250, 0, 0));
    SetPixel(dc, 3, 145, RGB(0, 250, 0));
    PatBlt(dc, 125, 60, 20, 7, PATCOPY);
    SetTextAlign(dc, TA_RIGHT);
    TextOut(dc, 140, 78, "Right", 5);
    SetTextAlign(dc, TA_LEFT);
    RECT box{5, 80, 60, 97};
    // Explicit distances between the characters, all different, so lost or reordered spacing
    // changes the picture.
    const int dx[] = {9, 7, 8, 10};
    ExtTextOut(dc, 7, 81, ETO_OPAQUE | ETO_CLIPPED, &box, "Wide", 4, dx);
    // The width grows by 1.5 and the height by 3, so mixing up the two sizes shows.
    StretchBlt(dc, 150, 20, 6, 9, bitmapSource, 0, 0, 4, 3, SRCCOPY);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(font);
    DeleteObject(brush);
    DeleteObject(pen);
}

} // namespace

TEST(Metafile, EveryRecordKindPlaysBackAsDrawn) {
    SourceBitmap source(POINT{3, 1});
    const HDC mem = source.dc();

    HDC rec = CreateMetaFile(nullptr);
    DrawEveryRecordKind(rec, mem);
    HMETAFILE mf = CloseMetaFile(rec);
    const std::vector<Rec> recorded = Records(mf);
    // The kinds of records the player draws, by their function numbers.
    const struct {
        WORD function;
        const char* name;
    } kinds[] = {
        {0x0201, "SetBkColor"},      {0x0102, "SetBkMode"},
        {0x0209, "SetTextColor"},    {0x0104, "SetROP2"},
        {0x0106, "SetPolyFillMode"}, {0x0107, "SetStretchBltMode"},
        {0x02FA, "CreatePen"},       {0x02FC, "CreateBrush"},
        {0x02FB, "CreateFont"},      {0x012D, "SelectObject"},
        {0x01F0, "DeleteObject"},    {0x001E, "SaveDC"},
        {0x0127, "RestoreDC"},       {0x0416, "IntersectClipRect"},
        {0x0415, "ExcludeClipRect"}, {0x061C, "RoundRect"},
        {0x0418, "Ellipse"},         {0x041B, "Rectangle"},
        {0x0214, "MoveTo"},          {0x0213, "LineTo"},
        {0x0325, "Polyline"},        {0x0324, "Polygon"},
        {0x041F, "SetPixel"},        {0x061D, "PatBlt"},
        {0x012E, "SetTextAlign"},    {0x0521, "TextOut"},
        {0x0A32, "ExtTextOut"},      {0x0B41, "DibStretchBlt"},
    };
    // Checked before the round trip, because a kind the recorder dropped would be missing from
    // both lists and the comparison would still succeed.
    for (const auto& k : kinds) {
        bool found = false;
        for (const Rec& r : recorded)
            found = found || r.function == k.function;
        EXPECT_TRUE(found) << k.name;
    }

    // Played into a recorder it records the same calls with the same arguments...
    HDC again = CreateMetaFile(nullptr);
    EXPECT_TRUE(PlayMetaFile(again, mf));
    HMETAFILE copy = CloseMetaFile(again);
    EXPECT_EQ(Records(copy), recorded);
    DeleteMetaFile(copy);
    // ...and played onto pixels it draws what the calls drew.
    Canvas direct(160, 150), played(160, 150);
    DrawEveryRecordKind(direct.dc(), mem);
    EXPECT_TRUE(PlayMetaFile(played.dc(), mf));
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(played.At(x, y), direct.At(x, y)) << x << "," << y;
    // Two blank canvases would also match, so this confirms that the drawing reached the pixels.
    EXPECT_EQ(direct.At(145, 3), RGB(250, 0, 0));
    DeleteMetaFile(mf);
}

TEST(Metafile, ShadowStateAnswersLikeADC) {
    HDC dc = CreateMetaFile(nullptr);
    // Each setter returns the value it replaces, so the first call shows the default and the
    // second shows that the recorder remembered the first.
    EXPECT_EQ(SetTextColor(dc, RGB(1, 1, 1)), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(dc, RGB(2, 2, 2)), RGB(1, 1, 1));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetTextAlign(dc, TA_RIGHT), static_cast<UINT>(TA_LEFT | TA_TOP));
    EXPECT_EQ(SetTextAlign(dc, TA_LEFT), static_cast<UINT>(TA_RIGHT));
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(MoveTo(dc, 3, 4), static_cast<DWORD>(MAKELONG(0, 0)));
    // The old position comes back packed, x in the low word and y in the high word.
    EXPECT_EQ(MoveTo(dc, 5, 6), static_cast<DWORD>(MAKELONG(3, 4)));
    // Origins are kept by the DC but never recorded.
    SetWindowOrg(dc, 10, 10);
    SetViewportOrg(dc, 5, 5);
    HMETAFILE mf = CloseMetaFile(dc);
    for (const Rec& r : Records(mf)) {
        EXPECT_NE(r.function, 0x020B);
        EXPECT_NE(r.function, 0x020D);
        EXPECT_NE(r.function, 0x0103);
    }
    DeleteMetaFile(mf);
    DeleteObject(pen);
}

TEST(Metafile, CoordinatesAreClampedNotWrapped) {
    HDC dc = CreateMetaFile(nullptr);
    MoveTo(dc, 40000, -40000);
    TextOut(dc, 70000, 32767, "x", 1);
    HMETAFILE mf = CloseMetaFile(dc);
    std::vector<Rec> r = Records(mf);
    ASSERT_EQ(r.size(), 2u);
    // The y value is stored first, so params[0] comes from -40000 and params[1] from 40000. Cut to
    // 16 bits, 40000 would have become -25536 and the text's 70000 would have become 4464.
    EXPECT_EQ(static_cast<int16_t>(r[0].params[0]), -32768);
    EXPECT_EQ(static_cast<int16_t>(r[0].params[1]), 32767);
    EXPECT_EQ(static_cast<int16_t>(r[1].params.back()), 32767);
    DeleteMetaFile(mf);
}

TEST(Metafile, DamagedFilesDrawNothing) {
    TempHome home;
    std::string good = home.File("good.wmf");
    HDC dc = CreateMetaFile(good.c_str());
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 0, 10, 10);
    DeleteMetaFile(CloseMetaFile(dc));
    std::vector<uint8_t> bytes = ReadBytes(good);
    // Offsets: header 18 bytes, the brush record (7 words), the select (4), the rectangle (7).
    const size_t rectangle = 18 + 14 + 8;
    // One way of damaging the good file: bytes written over it at an offset, and whether
    // GetMetaFile should still open the result.
    struct Case {
        const char* what;
        size_t at;
        std::vector<uint8_t> patch;
        bool opens;
    };
    // The header counts its size in 16-bit words, and the end record takes 3 of them, so words - 3
    // claims a file that stops just before that record.
    const uint32_t words = uint32_t(bytes.size() / 2);
    auto le32 = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16),
                                    uint8_t(v >> 24)};
    };
    const Case cases[] = {
        {"record size 0", rectangle, {0, 0, 0, 0}, false},
        {"record past the end", rectangle, {0xFF, 0x00, 0, 0}, false},
        {"huge record size", rectangle, {0xFF, 0xFF, 0xFF, 0xFF}, false},
        {"not a metafile", 0, {'M', 'Z'}, false},
        {"header size wrong", 2, {0x0A}, false},
        {"end record past the size in the header", 6, le32(words - 3), false},
        {"size in the header past the end", 6, le32(words + 100), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> damaged = bytes;
        // The patch overwrites bytes in place and leaves the file length alone, so each case
        // differs from the good file only in the patched field.
        std::copy(k.patch.begin(), k.patch.end(), damaged.begin() + static_cast<long>(k.at));
        std::string path = home.File("bad.wmf");
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(damaged.data(), 1, damaged.size(), f);
        std::fclose(f);
        HMETAFILE mf = GetMetaFile(path.c_str());
        EXPECT_EQ(mf != nullptr, k.opens);
        if (!mf) continue;
        Canvas c(12, 12);
        EXPECT_TRUE(PlayMetaFile(c.dc(), mf)); // the end record comes before the file's end
        DeleteMetaFile(mf);
    }
    // A file cut short before its end record, or inside the header, does not open.
    for (size_t length : {bytes.size() - 6, bytes.size() - 1, size_t(10)}) {
        // The end record is 6 bytes long: the first length removes exactly that record, the second
        // cuts into it, and 10 stops inside the 18-byte header.
        SCOPED_TRACE(length);
        std::string cut = home.File("cut.wmf");
        FILE* f = std::fopen(cut.c_str(), "wb");
        std::fwrite(bytes.data(), 1, length, f);
        std::fclose(f);
        EXPECT_EQ(GetMetaFile(cut.c_str()), nullptr);
    }
    EXPECT_EQ(GetMetaFile(home.File("missing.wmf").c_str()), nullptr);
}

TEST(Metafile, DeletedObjectsLeaveTheTable) {
    HDC dc = CreateMetaFile(nullptr);
    HPEN a = CreatePen(PS_SOLID, 1, RGB(1, 0, 0));
    HPEN b = CreatePen(PS_SOLID, 1, RGB(2, 0, 0));
    // An object enters the table when it is first selected, not when it is created. Pen a takes
    // slot 0, b slot 1 and the stock pen slot 2.
    SelectObject(dc, a);
    SelectObject(dc, b);
    // Selecting the stock pen also writes a create record, which makes the third 0x02FA in the
    // expected list.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(a); // slot 0 frees; the next object takes it
    HBRUSH c = CreateSolidBrush(RGB(3, 0, 0));
    SelectObject(dc, c);
    HMETAFILE mf = CloseMetaFile(dc);
    std::vector<Rec> r = Records(mf);
    std::vector<WORD> functions;
    for (const Rec& x : r)
        functions.push_back(x.function);
    const std::vector<WORD> want = {0x02FA, 0x012D, 0x02FA, 0x012D, 0x02FA,
                                    0x012D, 0x01F0, 0x02FC, 0x012D};
    EXPECT_EQ(functions, want);
    EXPECT_EQ(r[6].params[0], 0); // DeleteObject of slot 0
    EXPECT_EQ(r[8].params[0], 0); // the brush reuses it
    DeleteMetaFile(mf);
    DeleteObject(b);
    DeleteObject(c);
}

// An independent reader finds the page's texts and lines.
TEST(Metafile, ReadableByWmf2svg) {
    // The tool is optional on the test machine, so its absence skips the test instead of failing
    // it.
    if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0) GTEST_SKIP() << "no wmf2svg";
    TempHome home;
    std::string wmf = home.File("page.wmf"), svg = home.File("page.svg");
    HDC dc = CreateMetaFile(wmf.c_str());
    DrawPage(dc);
    DeleteMetaFile(CloseMetaFile(dc));
    std::string cmd = "wmf2svg -o '" + svg + "' '" + wmf + "' > /dev/null 2>&1";
    // Stops here when the converter fails, since there would be no valid output to search.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<uint8_t> out = ReadBytes(svg);
    std::string text(out.begin(), out.end());
    EXPECT_NE(text.find("System Summary"), std::string::npos);
    EXPECT_NE(text.find("Processor:"), std::string::npos);
    EXPECT_NE(text.find("80486DX"), std::string::npos);
    EXPECT_NE(text.find("<line"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find("<rect"), std::string::npos);
}

// Pictures travel as DIBs: a blit recorded and played matches the blit drawn directly.
TEST(Metafile, BlitsCarryTheirPixels) {
    SourceBitmap source(POINT{3, 2});
    const HDC mem = source.dc();
    auto draw = [&](HDC dc) {
        BitBlt(dc, 1, 1, 4, 3, mem, 0, 0, SRCCOPY);
        // Starting at x = 8 with width -4 covers x = 4 to 7 and turns the picture left to right.
        // It overlaps the first blit at x = 4, so the playing order matters too.
        StretchBlt(dc, 8, 0, -4, 6, mem, 0, 0, 4, 3, SRCCOPY); // mirrored, doubled in height
    };
    Canvas direct(12, 8), played(12, 8);
    draw(direct.dc());
    HDC rec = CreateMetaFile(nullptr);
    draw(rec);
    HMETAFILE mf = CloseMetaFile(rec);
    std::vector<Rec> records = Records(mf);
    ASSERT_EQ(records.size(), 2u);
    // A plain BitBlt is recorded under the same number as StretchBlt, the one listed as
    // DibStretchBlt above.
    EXPECT_EQ(records[0].function, 0x0B41);
    EXPECT_TRUE(PlayMetaFile(played.dc(), mf));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(played.At(x, y), direct.At(x, y)) << x << "," << y;
    EXPECT_EQ(direct.At(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(direct.At(7, 0), RGB(255, 0, 0)); // the mirror puts the red corner on the right
    DeleteMetaFile(mf);
}

// A picture whose height cannot be turned over (INT32_MIN rows, bottom up or top down) is refused
// wherever a DIB is read.
TEST(Metafile, DibWithTheLowestHeightIsRefused) {
    TempHome home;
    HDC screenLike = TqCreateSurfaceDC(4, 4);
    HDC mem = CreateCompatibleDC(screenLike);
    HBITMAP bm = CreateCompatibleBitmap(screenLike, 2, 2);
    HGDIOBJ oldBm = SelectObject(mem, bm);
    // A black picture on a white canvas means that anything drawn later would show up in Ink.
    PatBlt(mem, 0, 0, 2, 2, BLACKNESS);
    std::string path = home.File("dib.wmf");
    HDC rec = CreateMetaFile(path.c_str());
    BitBlt(rec, 0, 0, 2, 2, mem, 0, 0, SRCCOPY);
    DeleteMetaFile(CloseMetaFile(rec));
    SelectObject(mem, oldBm);
    DeleteObject(bm);
    DeleteDC(mem);
    DeleteDC(screenLike);

    std::vector<uint8_t> bytes = ReadBytes(path);
    // The header, the record's size and function, its ten words, then the DIB's own header.
    const size_t height = 18 + 6 + 20 + 8;
    ASSERT_GT(bytes.size(), height + 4);
    // This is INT32_MIN stored low byte first. Its positive counterpart does not fit in 32 bits,
    // so the usual change of sign between the two row orders is impossible.
    const uint8_t lowest[4] = {0x00, 0x00, 0x00, 0x80};
    std::copy(lowest, lowest + 4, bytes.begin() + static_cast<long>(height));
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    HMETAFILE mf = GetMetaFile(path.c_str());
    ASSERT_NE(mf, nullptr);
    Canvas c(4, 4);
    // Playing still reports success: the refused picture is left out without stopping the rest of
    // the metafile.
    EXPECT_TRUE(PlayMetaFile(c.dc(), mf));
    EXPECT_EQ(c.Ink().right, -1); // nothing drawn
    DeleteMetaFile(mf);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 2;
    header.biHeight = INT32_MIN;
    header.biPlanes = 1;
    header.biBitCount = 24;
    // The same height given directly must be refused with a null handle, even though no pixel data
    // is passed.
    EXPECT_EQ(CreateDIBitmap(nullptr, &header, 0, nullptr, nullptr, 0), nullptr);
}
