// Answering modal loops without a person: queued answers, the message box log, control helpers.
#include "tq/dialogs.h"
#include "user/dialog_internal.h"

#include <deque>

namespace tq::dialogs {
namespace {

// Lets modal dialogs, message boxes and menus be answered by queued callbacks instead of a person.
// QueueAnswer installs a hook and appends to a process-wide queue; when a modal loop starts, the
// hook takes the front answer and runs it with the loop's window. The answers find a control and
// click it through injected mouse input, or end the menu loop directly. An answer has to be queued
// before its loop starts, because the hook does nothing when the queue is empty. Shown message
// boxes are kept in a separate log, and AnswerUnattended ends a dialog that nobody can answer.
std::deque<Answer>& Answers() {
    static std::deque<Answer> list;
    return list;
}
std::vector<MessageBoxRecord>& Log() {
    static std::vector<MessageBoxRecord> list;
    return list;
}
int unattended = 0;

void OnModalStart(HWND hwnd, tq::ModalKind kind, void*) {
    // Move, size and scroll-tracking loops use up no answer, so the queue stays lined up with
    // dialogs, message boxes and menus.
    if (kind == tq::ModalKind::MoveSize || kind == tq::ModalKind::ScrollTrack) return;
    if (Answers().empty()) return;
    // The answer leaves the queue before it runs, because it may open a nested modal loop that
    // must get the next answer. An empty answer still uses up its turn.
    Answer a = std::move(Answers().front());
    Answers().pop_front();
    if (a) a(hwnd, kind);
}

void InstallHook() {
    tq::SetModalLoopHook(OnModalStart, nullptr);
}

std::string WithoutAmpersands(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // "&File" becomes "File" and "A && B" becomes "A & B"; a lone ampersand at the very end is
        // kept.
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        out += s[i];
    }
    return out;
}

} // namespace

void QueueAnswer(Answer answer) {
    InstallHook();
    Answers().push_back(std::move(answer));
}

void ClearAnswers() {
    Answers().clear();
}
size_t PendingAnswers() {
    return Answers().size();
}

Answer PressButton(int id) {
    return [id](HWND hwnd, tq::ModalKind) {
        if (HWND c = FindControl(hwnd, id)) ClickControl(c);
    };
}

Answer PressButtonText(const std::string& text) {
    return [text](HWND hwnd, tq::ModalKind) {
        if (HWND c = FindControlByText(hwnd, text)) ClickControl(c);
    };
}

Answer ChooseMenuCommand(UINT id) {
    return [id](HWND, tq::ModalKind kind) {
        // For a loop of another kind nothing happens, but the answer has already been taken from
        // the queue.
        if (kind == tq::ModalKind::Menu) controls::MenuLoopChoose(id, false);
    };
}

Answer CancelMenu() {
    return [](HWND, tq::ModalKind kind) {
        if (kind == tq::ModalKind::Menu) controls::MenuLoopChoose(0, true);
    };
}

Answer Then(std::function<void(HWND)> fn, int id) {
    return [fn, id](HWND hwnd, tq::ModalKind) {
        if (fn) fn(hwnd);
        if (HWND c = FindControl(hwnd, id)) ClickControl(c);
    };
}

HWND FindControl(HWND dlg, int id) {
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(c) == id) return c;
        // The search is depth first: a control's own children are tried before its next sibling.
        if (HWND inner = FindControl(c, id)) return inner;
    }
    return nullptr;
}

// Looks at direct children only, ignoring case and ampersands, and compares at most 255 characters
// of each control's text.
HWND FindControlByText(HWND dlg, const std::string& text) {
    std::string want = WithoutAmpersands(text);
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char buf[256];
        GetWindowText(c, buf, sizeof buf);
        if (strcasecmp(WithoutAmpersands(buf).c_str(), want.c_str()) == 0) return c;
    }
    return nullptr;
}

void ClickControl(HWND ctl) {
    RECT r;
    if (!GetWindowRect(ctl, &r)) return;
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    tq::InjectMouseMove(x, y);
    tq::InjectMouseButton(0, true, x, y);
    tq::InjectMouseButton(0, false, x, y);
}

void TypeInto(HWND ctl, const std::string& text) {
    SetFocus(ctl);
    for (char c : text)
        tq::InjectChar(static_cast<BYTE>(c));
}

bool ChooseMenuItem(UINT id) {
    return controls::MenuLoopChoose(id, false);
}
HWND OpenPopupWindow() {
    return controls::MenuLoopPopup();
}
std::vector<RECT> PopupItemRects(HMENU menu) {
    return controls::MenuPopupItemRects(menu);
}

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return Log();
}
void ClearMessageBoxes() {
    Log().clear();
}

bool DescribeMessageBox(HWND box, MessageBoxRecord& r) {
    r = MessageBoxRecord{};
    return controls::MessageBoxDescribe(box, r);
}

HWND CurrentModal() {
    return controls::InnermostModal();
}

int UnattendedAnswers() {
    return unattended;
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner,
                               DLGPROC proc, LPARAM param) {
    return controls::CreateDialogFrom(instance, t, owner, proc, param, tq::ModalKind::Dialog);
}

int DialogBoxIndirectParam(HINSTANCE instance, const tq::DialogTemplate& t, HWND owner,
                           DLGPROC proc, LPARAM param) {
    tq::DialogTemplate copy = t;
    // The dialog is created hidden because RunModal is what shows it. The caller's template stays
    // unchanged, as only the copy is edited.
    copy.style &= ~WS_VISIBLE;
    HWND dlg =
        controls::CreateDialogFrom(instance, copy, owner, proc, param, tq::ModalKind::Dialog);
    return dlg ? controls::RunModal(dlg, owner) : -1;
}

void EnsureControls() {
    controls::EnsureRegistered();
}

} // namespace tq::dialogs

namespace tq::controls {

void AnswerUnattended(HWND dlg, tq::ModalKind kind) {
    ++dialogs::unattended;
    DialogState* s = DialogStateOf(dlg);
    if (!s) return;
    // A message box ends with its default button; other dialogs, or a box that cannot be
    // described, end with IDCANCEL.
    int id = IDCANCEL;
    if (kind == tq::ModalKind::MessageBox) {
        dialogs::MessageBoxRecord r;
        if (MessageBoxDescribe(dlg, r)) id = r.defaultId;
    }
    EndDialog(dlg, id);
}

void LogMessageBox(const dialogs::MessageBoxRecord& r) {
    dialogs::Log().push_back(r);
}

} // namespace tq::controls
