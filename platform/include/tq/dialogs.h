// Answering modal dialogs, message boxes, menus and file dialogs without a person: the hooks
// headless runs and tests drive them through, and dialogs from templates built in code.
#pragma once

#include "tq/resources.h"
#include "tq/user.h"
#include "win/user_controls.h"

#include <functional>
#include <string>
#include <vector>

namespace tq::dialogs {

// An answer runs when a dialog, message box, menu loop or file dialog starts waiting, before
// its first message (hwnd: the dialog or box; for a menu loop, the window that owns the menu).
// Queued answers are used in order, one per loop; a loop with no answer waits for input.
using Answer = std::function<void(HWND hwnd, tq::ModalKind kind)>;
void QueueAnswer(Answer answer);
void ClearAnswers();
size_t PendingAnswers();

// Ready-made answers.
Answer PressButton(int id);                      // clicks the control with this id
Answer PressButtonText(const std::string& text); // the button whose text (without &) matches
Answer ChooseMenuCommand(UINT id);               // the menu loop ends choosing this command
Answer CancelMenu();                             // the menu loop ends choosing nothing
// Runs fn, then clicks id: fill in the dialog, then close it.
Answer Then(std::function<void(HWND)> fn, int id);

// Finding and working controls.
HWND FindControl(HWND dlg, int id);
HWND FindControlByText(HWND dlg, const std::string& text); // the text without & compared
// A click through the mouse input at the control's centre; it happens when the loop reads it.
void ClickControl(HWND ctl);
// Focuses the control and types the text through the keyboard input.
void TypeInto(HWND ctl, const std::string& text);
// Chooses a menu command in the running menu loop (false when none runs).
bool ChooseMenuItem(UINT id);
// The open popup menu window of the running menu loop (nullptr when none) and where its items
// lie (client coordinates of that window).
HWND OpenPopupWindow();
std::vector<RECT> PopupItemRects(HMENU menu);

// Message boxes shown since the last clear, in order, with what they answered.
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    UINT type = 0;
    std::vector<std::string> buttons; // texts as shown ("OK", "Cancel", ...)
    std::vector<int> ids;             // the matching results (IDOK, IDCANCEL, ...)
    int defaultId = 0;
    HWND owner = nullptr;
    bool ownerDisabled = false; // the owner was disabled while the box ran
    int result = 0;
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();
// What a running box shows (false when hwnd is not a message box).
bool DescribeMessageBox(HWND box, MessageBoxRecord& record);

// The innermost running modal dialog or message box, nullptr when none.
HWND CurrentModal();

// When a modal loop waits and nothing can ever arrive (no host display, no queued input, no
// timers), it is answered by default so tests cannot hang: a dialog ends with IDCANCEL, a
// message box with its default button, a menu with nothing chosen. Counted here.
int UnattendedAnswers();

// Dialogs from templates built in code (the compiled-template layout).
HWND CreateDialogIndirectParam(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner,
                               DLGPROC proc, LPARAM param);
int DialogBoxIndirectParam(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner,
                           DLGPROC proc, LPARAM param);

// The standard classes are registered when the platform's controls are linked in; this makes
// sure of it (and costs nothing after the first call).
void EnsureControls();

} // namespace tq::dialogs
