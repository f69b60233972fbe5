// The program's bitmaps and icons exist at the sizes the windows that show them are laid out for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "resource.h"
#include "tq/resources.h"
#include "windows.h"

namespace {

// memcpy lets p be at any alignment. On a little-endian host the bytes 28 00 00 00 give 40.
int32_t Le32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The tests look things up under the null instance, the default module; TearDown clears that
// registration so that it does not leak into other tests.
class ProgramArtwork : public ::testing::Test {
protected:
    void SetUp() override { tq::UseProgramResources(); }
    void TearDown() override { tq::RegisterResourceModule(nullptr, nullptr); }
};

} // namespace

TEST_F(ProgramArtwork, BitmapsHaveTheirSizes) {
    struct Case {
        LPCSTR name;
        int width, height;
    };
    // Names come as numbers or as strings. The lower-case "idb_dnarrd" is deliberate: string names
    // must be found whatever their case.
    const Case cases[] = {
        {MAKEINTRESOURCE(IDR_MAINFRAME), 16 * 32, 32}, // sixteen tool bar images
        {MAKEINTRESOURCE(IDB_PICTURE_DESKTOP), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_TOWER), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_MINITOWER), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_LAPTOP), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_NOTEBOOK), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_PORTABLE), 210, 232},
        {MAKEINTRESOURCE(IDB_PICTURE_SERVER), 210, 232},
        {MAKEINTRESOURCE(IDB_SPLASH), 281, 225},
        {MAKEINTRESOURCE(IDB_ABOUT), 446, 340},
        {MAKEINTRESOURCE(IDB_BETTER_UP), 64, 16},
        {MAKEINTRESOURCE(IDB_BETTER_DOWN), 64, 16},
        {"IDB_UPARRU", 16, 12},
        {"IDB_UPARRD", 16, 12},
        {"IDB_DNARRU", 16, 12},
        {"idb_dnarrd", 16, 12},
        // the add and remove buttons of the comparison dialog: normal, pressed, focused
        {"IDB_RGTARRU", 77, 23},
        {"IDB_RGTARRD", 77, 23},
        {"IDB_RGTARRF", 77, 23},
        {"IDB_LFTARRU", 77, 23},
        {"IDB_LFTARRD", 77, 23},
        {"IDB_LFTARRF", 77, 23},
    };
    for (const Case& c : cases) {
        // A numeric id is not a real pointer, so it must be printed as a number; making a
        // std::string from it would read a bad address.
        SCOPED_TRACE(IS_INTRESOURCE(c.name) ? std::to_string(reinterpret_cast<uintptr_t>(c.name))
                                            : std::string(c.name));
        const tq::RawResource* b = tq::FindBitmapData(nullptr, c.name);
        ASSERT_NE(b, nullptr);
        // The header's 40 bytes must be present before the width at offset 4 and the height at
        // offset 8 are read. The data starts at this header, with no file header in front.
        ASSERT_GE(b->size, 40u);
        EXPECT_EQ(Le32(b->data), 40); // BITMAPINFOHEADER
        EXPECT_EQ(Le32(b->data + 4), c.width);
        EXPECT_EQ(Le32(b->data + 8), c.height);
    }
}

TEST_F(ProgramArtwork, IconsAre32By32) {
    for (UINT id : {IDR_MAINFRAME, IDI_STARTUP, IDI_NOTICE, IDI_INFOWINDOW}) {
        SCOPED_TRACE(id);
        const tq::RawResource* i = tq::FindIconData(nullptr, MAKEINTRESOURCE(id));
        ASSERT_NE(i, nullptr);
        // 22 bytes are the 6-byte icon directory plus one 16-byte entry, whose first two bytes are
        // width and height.
        ASSERT_GE(i->size, 22u);
        EXPECT_EQ(i->data[6], 32);
        EXPECT_EQ(i->data[7], 32);
    }
}
