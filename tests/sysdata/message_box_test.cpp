// The string-table message boxes, answered through the headless dialog hooks.
#include "sysdata/text_helpers.h"

#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The middle number is the text's length without its terminator: "Disk is full!!" has 14
// characters.
const tq::StringResource Texts[] = {{200, 14, "Disk is full!!"}};
const tq::ResourceModule Module = [] {
    tq::ResourceModule m{};
    m.strings = Texts;
    m.stringCount = 1;
    return m;
}();

// Swaps the default module, registered under null, for one holding a single string, and puts the
// earlier one back so that other tests find it unchanged.
class StringMessageBox : public ::testing::Test {
protected:
    void SetUp() override {
        tq::host::StartForTest();
        // Must be read before the next line replaces the registration.
        previous = tq::FindResourceModule(nullptr);
        tq::RegisterResourceModule(nullptr, &Module);
        tq::dialogs::ClearMessageBoxes();
    }
    void TearDown() override {
        tq::RegisterResourceModule(nullptr, previous);
        tq::dialogs::ClearAnswers();
    }
    const tq::ResourceModule* previous = nullptr;
};

TEST_F(StringMessageBox, ShowsTheTextAndGivesTheAnswer) {
    // The answer is queued first because the call below takes it while the box is being shown.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    EXPECT_EQ(MessageBoxById(200, MB_OKCANCEL | MB_ICONEXCLAMATION, "Save"), IDCANCEL);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "Disk is full!!");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].caption, "Save");
}

TEST_F(StringMessageBox, AMissingTextShowsNothing) {
    // Id 999 is not in Texts, so the result is 0 and no answer needs to be queued.
    EXPECT_EQ(MessageBoxById(999, MB_OK, nullptr), 0);
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
}

TEST_F(StringMessageBox, OutOfMemoryIsSystemModal) {
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    EXPECT_EQ(OutOfMemoryBox("SearchForFonts", MB_OK), IDOK);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    const auto& box = tq::dialogs::MessageBoxes()[0];
    EXPECT_EQ(box.caption, "SearchForFonts");
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(box.text.rfind("Out of memory!  Try closing", 0), 0u);
    EXPECT_NE(box.type & MB_SYSTEMMODAL, 0u);
}

} // namespace
