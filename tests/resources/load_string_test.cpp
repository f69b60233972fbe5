// LoadString and the module registry over a small hand-made module.
#include <gtest/gtest.h>

#include <cstring>

#include "tq/resources.h"
#include "windows.h"

namespace {

const tq::StringResource kStrings[] = {
    {1, 0, ""},
    {5, 5, "Hello"},
    {65535, 3, "end"},
};
const tq::ResourceModule kModule = {kStrings, 3,       nullptr, 0,       nullptr, 0,       nullptr,
                                    0,        nullptr, 0,       nullptr, 0,       nullptr, 0};
const tq::StringResource kOtherStrings[] = {{5, 5, "Other"}};
const tq::ResourceModule kOther = {kOtherStrings, 1, nullptr, 0, nullptr, 0, nullptr, 0,
                                   nullptr,       0, nullptr, 0, nullptr, 0};

const HINSTANCE kInstance = HandleFromValue<HINSTANCE>(0x0042);
const HINSTANCE kOtherInstance = HandleFromValue<HINSTANCE>(0x0043);

class LoadStringTest : public ::testing::Test {
protected:
    void SetUp() override { tq::RegisterResourceModule(kInstance, &kModule); }
    void TearDown() override {
        tq::RegisterResourceModule(kInstance, nullptr);
        tq::RegisterResourceModule(kOtherInstance, nullptr);
        tq::RegisterResourceModule(nullptr, nullptr);
    }
};

} // namespace

TEST_F(LoadStringTest, TruncatesToSizeMinusOneAndTerminates) {
    struct Case {
        UINT id;
        int size;
        int want;
        const char* text; // buffer afterwards; the buffer starts as "xxxxxxx"
    };
    const Case cases[] = {
        {5, 64, 5, "Hello"},   {5, 6, 5, "Hello"},
        {5, 5, 4, "Hell"},     {5, 2, 1, "H"},
        {5, 1, 0, ""},         {5, 0, 0, "xxxxxxx"}, // size 0: nothing written
        {5, -3, 0, "xxxxxxx"}, {1, 64, 0, ""},       // an empty string
        {2, 64, 0, "xxxxxxx"},                       // missing: the buffer keeps what it had
        {65535, 64, 3, "end"}, {65536 + 5, 64, 0, "xxxxxxx"}, // ids are 16-bit; no wrap onto 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " size " << c.size);
        char buf[16] = "xxxxxxx";
        EXPECT_EQ(LoadString(kInstance, c.id, buf, c.size), c.want);
        EXPECT_STREQ(buf, c.text);
    }
    EXPECT_EQ(LoadString(kInstance, 5, nullptr, 10), 0);
}

TEST_F(LoadStringTest, InstancesAndTheDefaultModule) {
    char buf[16] = "";
    // An instance without a module of its own and no default module: nothing.
    EXPECT_EQ(LoadString(kOtherInstance, 5, buf, sizeof buf), 0);
    EXPECT_EQ(tq::FindResourceModule(kOtherInstance), nullptr);

    tq::RegisterResourceModule(nullptr, &kOther);
    EXPECT_EQ(LoadString(kOtherInstance, 5, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Other");
    EXPECT_EQ(LoadString(kInstance, 5, buf, sizeof buf), 5); // its own module wins
    EXPECT_STREQ(buf, "Hello");

    tq::RegisterResourceModule(kInstance, nullptr);
    EXPECT_EQ(LoadString(kInstance, 5, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Other");
}

// Menu and accelerator flags go to the menu and accelerator calls unchanged.
#ifdef MF_GRAYED
static_assert(tq::kMenuItemGrayed == MF_GRAYED && tq::kMenuItemInactive == MF_DISABLED &&
              tq::kMenuItemChecked == MF_CHECKED && tq::kMenuItemPopup == MF_POPUP &&
              tq::kMenuItemBarBreak == MF_MENUBARBREAK && tq::kMenuItemBreak == MF_MENUBREAK &&
              tq::kMenuItemSeparator == MF_SEPARATOR);
#endif
#ifdef FVIRTKEY
static_assert(tq::kAccelVirtKey == FVIRTKEY && tq::kAccelShift == FSHIFT &&
              tq::kAccelControl == FCONTROL && tq::kAccelAlt == FALT);
#endif
