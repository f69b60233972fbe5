/*
 * Drives MessageBox with queued answers and checks its buttons, result, record and size. The call
 * blocks until the box closes, so a callback has to be handed to QueueAnswer first; it runs while
 * the box is up and closes it with a click or a key. What only the live box can tell is copied out
 * inside the callback, and the rest is read afterwards from MessageBoxes(). That list carries over
 * from call to call, so a test clears it or looks at its last entry.
 */
#include "controls_fixture.h"

using MessageBoxTest = ControlsTest;

TEST_F(MessageBoxTest, ButtonsDefaultsAndAnswers) {
    struct Case {
        UINT type;
        std::vector<std::string> buttons;
        int defaultId;
        int press;
    };
    // Where the pressed button differs from the default, the result has to come from the click:
    // MB_YESNOCANCEL | MB_DEFBUTTON2 makes No the default, yet pressing Yes must return IDYES.
    const Case cases[] = {
        {MB_OK, {"OK"}, IDOK, IDOK},
        {MB_OKCANCEL, {"OK", "Cancel"}, IDOK, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {"&Yes", "&No"}, IDYES, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {"&Yes", "&No", "Cancel"}, IDNO, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONEXCLAMATION,
         {"&Yes", "&No", "Cancel"},
         IDCANCEL,
         IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONSTOP, {"&Retry", "Cancel"}, IDRETRY, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {"&Abort", "&Retry", "&Ignore"}, IDIGNORE, IDABORT},
        {MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL, {"OK"}, IDOK, IDOK},
        // A default beyond the buttons falls back to the first.
        {MB_OK | MB_DEFBUTTON3, {"OK"}, IDOK, IDOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::MessageBoxRecord seen;
        tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
            EXPECT_EQ(kind, tq::ModalKind::MessageBox);
            EXPECT_TRUE(tq::dialogs::DescribeMessageBox(box, seen));
            EXPECT_EQ(tq::dialogs::CurrentModal(), box);
            tq::dialogs::ClickControl(tq::dialogs::FindControl(box, c.press));
        });
        EXPECT_EQ(MessageBox(parent, "Some text", "Caption", c.type), c.press);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultId, c.defaultId);
        // Fatal, because the next line reads element 0. The count is 1 since the list was cleared
        // at the start of this round.
        ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
        const auto& r = tq::dialogs::MessageBoxes()[0];
        EXPECT_EQ(r.text, "Some text");
        EXPECT_EQ(r.caption, "Caption");
        EXPECT_EQ(r.result, c.press);
        EXPECT_TRUE(r.ownerDisabled);
        EXPECT_TRUE(IsWindowEnabled(parent));
    }
}

TEST_F(MessageBoxTest, NullCaptionReadsErrorAndKeysAnswer) {
    struct Case {
        UINT type;
        const char* key;
        int want;
    };
    const Case cases[] = {
        {MB_OK, "enter", IDOK},         {MB_OK, "esc", IDOK}, // a box with OK alone takes Esc as OK
        {MB_OKCANCEL, "esc", IDCANCEL}, {MB_YESNO, "n", IDNO},
        {MB_YESNO, "alt+y", IDYES},     {MB_YESNOCANCEL | MB_DEFBUTTON2, "enter", IDNO},
        {MB_YESNO, "tab", -1}, // then Enter presses the focused No
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tq::dialogs::QueueAnswer([&](HWND, tq::ModalKind) {
            tq::host::PressKey(c.key);
            // A want of -1 is no button id but marks the row with two keys: Tab moves the focus
            // from Yes to No, and Enter then returns IDNO.
            if (c.want == -1) tq::host::PressKey("enter");
        });
        int got = MessageBox(parent, "Text", nullptr, c.type);
        EXPECT_EQ(got, c.want == -1 ? IDNO : c.want);
        EXPECT_EQ(tq::dialogs::MessageBoxes().back().caption, "Error");
    }
}

TEST_F(MessageBoxTest, UnattendedBoxTakesItsDefaultButton) {
    // The counter is a running total, so only its rise by one is checked.
    int before = tq::dialogs::UnattendedAnswers();
    EXPECT_EQ(MessageBox(nullptr, "Nobody answers", "T", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(tq::dialogs::UnattendedAnswers(), before + 1);
}

TEST_F(MessageBoxTest, SizeFollowsText) {
    RECT small{}, large{};
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind) {
        GetWindowRect(box, &small);
        tq::host::PressKey("enter");
    });
    MessageBox(parent, "Hi", "T", MB_OK);
    std::string longText(300, 'w');
    // Blanks at 10, 21, 32 and so on leave words of ten letters, so the text can wrap and the box
    // grow taller within the width limit of 800.
    for (size_t i = 10; i < longText.size(); i += 11)
        longText[i] = ' ';
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind) {
        GetWindowRect(box, &large);
        tq::host::PressKey("enter");
    });
    MessageBox(parent, longText.c_str(), "T", MB_OK);
    EXPECT_GT(large.right - large.left, small.right - small.left);
    EXPECT_GT(large.bottom - large.top, small.bottom - small.top);
    EXPECT_LE(large.right - large.left, 800);
}

TEST_F(MessageBoxTest, NestedBoxFromAnAnswer) {
    // A box opened while another runs (as a handler may do) keeps both owners right.
    int inner = 0;
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind) {
        // The inner answer is queued before the inner call blocks. Once OK has closed that box the
        // outer one must be active again, so that Esc reaches it and gives IDCANCEL.
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
        inner = MessageBox(box, "Inner", "T", MB_OK);
        EXPECT_EQ(GetActiveWindow(), box);
        tq::host::PressKey("esc");
    });
    EXPECT_EQ(MessageBox(parent, "Outer", "T", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(inner, IDOK);
    EXPECT_TRUE(IsWindowEnabled(parent));
}
