// The message-sequence helper itself: what it lets through and what it catches.
#include "infowindows/info_messages.h"

#include "message_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageSequence, MatchesIdsParametersAndOptionalSteps) {
    // Made-up handles are enough, as the recorded messages are plain data and no window is called.
    HWND a = reinterpret_cast<HWND>(0x10), frame = reinterpret_cast<HWND>(0x20);
    const std::vector<RecordedMessage> closing = {
        {a, WM_CLOSE, 0, 0},     {a, WM_SHOWWINDOW, 0, 0},
        {a, WM_DESTROY, 0, 0},   {frame, WM_CHILDCLOSED, (WPARAM)a, 0},
        {a, WM_NCDESTROY, 0, 0},
    };
    // The initializers give message, wParam, lParam, whether the step is required, and the window.
    // The first and last steps here leave out the window, while the middle one insists on the
    // frame.
    const MessageStep exact[] = {
        {WM_DESTROY, 0, 0}, {WM_CHILDCLOSED, (WPARAM)a, 0, required, frame}, {WM_NCDESTROY, 0, 0}};
    // WM_CLOSE is in the recording and WM_PAINT is not, so both outcomes of an optional step are
    // tried.
    const MessageStep withOptional[] = {{WM_CLOSE, 0, 0, optional},
                                        {WM_DESTROY, 0, 0},
                                        {WM_PAINT, 0, 0, optional},
                                        {WM_CHILDCLOSED, kAnyWParam, kAnyLParam},
                                        {WM_NCDESTROY, 0, 0}};
    const MessageStep swapped[] = {{WM_CHILDCLOSED, 0, (LPARAM)a}};
    // The recording has this message at the frame, so asking for it at the other window must fail
    // although the parameters agree.
    const MessageStep wrongWindow[] = {{WM_CHILDCLOSED, (WPARAM)a, 0, required, a}};
    const MessageStep missing[] = {{WM_DESTROY, 0, 0}, {WM_NCDESTROY, 0, 0}, {WM_PAINT, 0, 0}};
    const MessageStep tooFew[] = {{WM_DESTROY, 0, 0}}; // WM_CLOSE is not named: fine
    const MessageStep outOfOrder[] = {{WM_NCDESTROY, 0, 0}, {WM_DESTROY, 0, 0}};
    // One recorded message may not satisfy two steps.
    const MessageStep notOnce[] = {{WM_CHILDCLOSED, kAnyWParam, 0},
                                   {WM_CHILDCLOSED, kAnyWParam, 0}};
    const struct {
        const char* what;
        // The spans only refer to the arrays above, which differ in length and must outlive the
        // table.
        std::span<const MessageStep> steps;
        bool matches;
    } cases[] = {
        {"exact", exact, true},
        {"optional steps present and absent", withOptional, true},
        {"wParam and lParam swapped", swapped, false},
        {"sent to another window", wrongWindow, false},
        {"a step that never came", missing, false},
        {"other messages between", tooFew, true},
        {"out of order", outOfOrder, false},
        {"expected twice, came once", notOnce, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<bool>(MatchSequence(closing, c.steps)), c.matches);
    }
    // A message the steps name that comes once too often fails.
    std::vector<RecordedMessage> twice = closing;
    // The extra message comes after every step of the exact list has been met. A search that
    // stopped at the last step would still accept the recording; the helper must also reject a
    // surplus of a named message.
    twice.push_back({frame, WM_CHILDCLOSED, (WPARAM)a, 0});
    EXPECT_FALSE(MatchSequence(twice, exact));
}

} // namespace
