// The sample script as the build compiles it, read back through the platform's lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "sample.h"
#include "tq/resources.h"
#include "windows.h"

namespace rctest {
// The compiled sample script defines this function and no header included here declares it, so the
// name and namespace must match that definition exactly.
const tq::ResourceModule& SampleResources();
}

namespace {

// Each test runs with the sample module registered under a made-up instance handle, and TearDown
// registers null in its place so that no test leaves its module behind for the next.
class SampleModule : public ::testing::Test {
protected:
    void SetUp() override { tq::RegisterResourceModule(kInstance, &rctest::SampleResources()); }
    void TearDown() override { tq::RegisterResourceModule(kInstance, nullptr); }
    const HINSTANCE kInstance = HandleFromValue<HINSTANCE>(0x1234);
};

// Binary mode keeps the bytes exactly as stored, which the memcmp checks depend on. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The expected lengths count characters after escapes are resolved, without the terminator: 5 +
// tab + 5 + newline is 12, and a doubled backslash counts once in the 17.
TEST_F(SampleModule, StringsCarryTheirEscapes) {
    char buf[64];
    EXPECT_EQ(LoadString(kInstance, IDS_HELLO, buf, sizeof buf), 12);
    EXPECT_STREQ(buf, "Hello\tworld\n");
    EXPECT_EQ(LoadString(kInstance, IDS_QUOTED, buf, sizeof buf), 17);
    EXPECT_STREQ(buf, "Say \"hi\" to C:\\TQ");
}

// The ASSERT on each count guards the indexing after it. Flags are compared for equality, so a
// stray extra bit fails too, and an item without a submenu must have a null items pointer.
TEST_F(SampleModule, MenuTree) {
    const tq::MenuTemplate* m = tq::FindMenuTemplate(kInstance, MAKEINTRESOURCE(IDM_SAMPLE));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->count, 2);
    const tq::MenuItemTemplate& file = m->items[0];
    EXPECT_EQ(file.flags, tq::kMenuItemPopup);
    EXPECT_STREQ(file.text, "&File");
    ASSERT_EQ(file.count, 3);
    EXPECT_STREQ(file.items[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(file.items[0].id, ID_OPEN);
    EXPECT_EQ(file.items[1].flags, tq::kMenuItemSeparator);
    EXPECT_EQ(file.items[2].flags, tq::kMenuItemGrayed);
    EXPECT_EQ(file.items[2].id, ID_EXIT);
    EXPECT_EQ(m->items[1].flags, tq::kMenuItemHelp);
    EXPECT_EQ(m->items[1].items, nullptr);
}

TEST_F(SampleModule, DialogTemplate) {
    // "#20" is the text form of IDD_SAMPLE, so this also covers lookup by hash number.
    const tq::DialogTemplate* d = tq::FindDialogTemplate(kInstance, "#20");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style, 0x80C800C0u); // WS_POPUP | WS_SYSMENU | DS_MODALFRAME, CAPTION, FONT
    EXPECT_EQ(d->x, 10);
    EXPECT_EQ(d->cx, 180);
    EXPECT_STREQ(d->caption, "Sample");
    EXPECT_STREQ(d->fontName, "MS Sans Serif");
    EXPECT_EQ(d->pointSize, 8);
    EXPECT_EQ(d->menu, nullptr);
    ASSERT_EQ(d->count, 4);
    EXPECT_STREQ(d->items[0].className, "STATIC");
    // The 16-bit form of -1; the compiler's Number16 stores both -1 and 65535 this way.
    EXPECT_EQ(d->items[0].id, 0xFFFF);
    EXPECT_STREQ(d->items[1].className, "EDIT");
    EXPECT_EQ(d->items[1].id, IDC_NAME);
    EXPECT_EQ(d->items[1].style,
              0x50810080u); // WS_CHILD|WS_VISIBLE|WS_BORDER|WS_TABSTOP|ES_AUTOHSCROLL
    // Child, visible and tab stop bits plus 0x1, the style the compiler gives a DEFPUSHBUTTON that
    // has no style of its own.
    EXPECT_EQ(d->items[2].style, 0x50010001u);
    EXPECT_STREQ(d->items[3].text, "APPICON");
    EXPECT_EQ(d->items[3].textOrdinal, 0);
}

// Names match in either case but must match whole, so "SampleKey" finds nothing. Each resource
// type has its own ids: 30 is a bitmap and not an icon, and 20 is a dialog and not a menu. After
// "#" there must be digits and nothing else.
TEST_F(SampleModule, LookupByNumberNameOrHashNumber) {
    EXPECT_NE(tq::FindAcceleratorTemplate(kInstance, "SampleKeys"), nullptr);
    EXPECT_NE(tq::FindAcceleratorTemplate(kInstance, "SAMPLEKEYS"), nullptr);
    EXPECT_EQ(tq::FindAcceleratorTemplate(kInstance, "SampleKey"), nullptr);
    EXPECT_NE(tq::FindIconData(kInstance, "appicon"), nullptr);
    EXPECT_EQ(tq::FindIconData(kInstance, MAKEINTRESOURCE(IDB_TINY)), nullptr);
    EXPECT_NE(tq::FindBitmapData(kInstance, MAKEINTRESOURCE(IDB_TINY)), nullptr);
    EXPECT_NE(tq::FindBitmapData(kInstance, "#30"), nullptr);
    EXPECT_EQ(tq::FindBitmapData(kInstance, "#30x"), nullptr);
    EXPECT_EQ(tq::FindBitmapData(kInstance, "#"), nullptr);
    EXPECT_EQ(tq::FindMenuTemplate(kInstance, MAKEINTRESOURCE(IDD_SAMPLE)), nullptr);
}

TEST_F(SampleModule, AcceleratorsAndFileData) {
    const tq::AcceleratorTemplate* a = tq::FindAcceleratorTemplate(kInstance, "SAMPLEKEYS");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count, 2);
    // 'O' is 0x4F, and 0x4F & 0x1F is 0x0F.
    EXPECT_EQ(a->entries[0].key, 0x0F); // ^O
    EXPECT_EQ(a->entries[0].id, ID_OPEN);
    EXPECT_EQ(a->entries[1].key, 0x73); // VK_F4
    EXPECT_EQ(a->entries[1].flags, tq::kAccelVirtKey | tq::kAccelAlt);

    std::string bmp = ReadFile(TQ_SAMPLE_DIR "/tiny.bmp"),
                ico = ReadFile(TQ_SAMPLE_DIR "/tiny.ico");
    // The bitmap resource lacks the file's first 14 bytes, while the icon below is the file
    // unchanged. Sizes are asserted first so that memcmp stays within both buffers.
    const tq::RawResource* b = tq::FindBitmapData(kInstance, MAKEINTRESOURCE(IDB_TINY));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->size, bmp.size() - 14);
    EXPECT_EQ(std::memcmp(b->data, bmp.data() + 14, b->size), 0);
    const tq::RawResource* i = tq::FindIconData(kInstance, "APPICON");
    ASSERT_NE(i, nullptr);
    ASSERT_EQ(i->size, ico.size());
    EXPECT_EQ(std::memcmp(i->data, ico.data(), i->size), 0);
}

TEST_F(SampleModule, LoadAcceleratorsGivesOneHandlePerTable) {
    HACCEL a = LoadAccelerators(kInstance, "SampleKeys");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LoadAccelerators(kInstance, "SAMPLEKEYS"), a);
    EXPECT_EQ(tq::AcceleratorTemplateFromHandle(a),
              tq::FindAcceleratorTemplate(kInstance, "SAMPLEKEYS"));
    EXPECT_EQ(LoadAccelerators(kInstance, "NoSuchTable"), nullptr);
    EXPECT_EQ(tq::AcceleratorTemplateFromHandle(nullptr), nullptr);
    // Flipping one bit of a real handle gives a non-null value that was not handed out, which must
    // be refused like null.
    EXPECT_EQ(tq::AcceleratorTemplateFromHandle(HandleFromValue<HACCEL>(HandleValue(a) ^ 0x1000)),
              nullptr);
}
