// The dialog manager's state and the modal loop that message boxes and the file dialogs share.
#pragma once

#include "user/controls_internal.h"
#include "tq/dialogs.h"
#include "tq/resources.h"

#include <string>
#include <vector>

namespace tq::controls {

struct DialogState {
    DLGPROC proc = nullptr;
    HFONT font = nullptr;
    bool ownFont = false;
    int baseX = 6, baseY = 13; // base units of the dialog font
    bool modal = false;
    bool ended = false;
    int result = 0;
    UINT defId = IDOK;
    HWND focusSave = nullptr;
    tq::ModalKind kind = tq::ModalKind::Dialog;
    HWND disabledOwner = nullptr; // the owner the modal loop disabled, enabled again at the end
};

DialogState* DialogStateOf(HWND dlg);

// Creates a dialog from a template (hidden unless the template says WS_VISIBLE); nullptr when
// the dialog procedure destroyed it during WM_INITDIALOG or a class is unknown.
HWND CreateDialogFrom(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner, DLGPROC proc,
                      LPARAM param, tq::ModalKind kind);
// Shows the dialog, disables its owner and pumps until EndDialog; destroys the dialog.
int RunModal(HWND dlg, HWND owner);

// The innermost running modal dialog or message box (nullptr when none).
HWND InnermostModal();

// Sets the focus as the dialog manager does: an edit's whole text is selected.
void DialogSetFocus(HWND dlg, HWND ctl);
// The dialog whose control or self hwnd is (nullptr when none).
HWND DialogOf(HWND hwnd);

// What happens when a modal loop waits and nothing can ever arrive (no host, no input, no
// timers): the loop is answered by default so a test cannot hang.
void AnswerUnattended(HWND dlg, tq::ModalKind kind);

// Message boxes: what a running box shows, and the log of shown boxes.
bool MessageBoxDescribe(HWND box, tq::dialogs::MessageBoxRecord& record);
void LogMessageBox(const tq::dialogs::MessageBoxRecord& record);

// Menus: the running menu loop ends with this command (0: nothing chosen); false when no menu
// loop runs.
bool MenuLoopChoose(UINT id, bool cancel);
bool MenuLoopRunning();
HWND MenuLoopPopup();
std::vector<RECT> MenuPopupItemRects(HMENU menu);

} // namespace tq::controls
