/*
 * Starts the program's own application with its start-up dialogs answered in advance, then lets a
 * test load samples, send menu commands and read back the Window menu, page file names and window
 * rectangles. LoadSample and Command both call Idle before they return, so what a test reads next
 * is the settled state. A command's result is found through the shared ChildWindowSlots table, not
 * through the message's return value.
 */
#include "page_window_test.h"

#include "menu_texts.h"

#include "render/globals.h"
#include "shell/application.h"
#include "tq/dialogs.h"

#include "resource.h"

#include <algorithm>
#include <cctype>

const char* const kSamples[4] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper((unsigned char)c));
    return s;
}

} // namespace

CWinApp* PageWindowTest::MakeApplication() {
    return new CHostlensApp;
}

bool PageWindowTest::StartApplication() {
    using namespace tq::dialogs;
    std::string name = Sample() ? Sample() : "DESK486.TQD";
    // Both answers are queued before the base class starts the application, in the order they are
    // used: the radio choice, then the file name. PendingAnswers() at zero afterwards shows that
    // both were taken.
    QueueAnswer(Then(
        [](HWND dlg) {
            ::CheckRadioButton(dlg, IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT,
                               IDC_STARTUP_OTHER_FILE);
        },
        IDOK));
    QueueAnswer(Then([name](HWND dlg) { ::SetDlgItemText(dlg, 1152, name.c_str()); }, IDOK));
    if (!WindowTest::StartApplication()) return false;
    return PendingAnswers() == 0 && DataLoadedFlag;
}

bool PageWindowTest::LoadSample(const char* name) {
    std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
    bool loaded = LoadDataFile(path.c_str(), Frame(), FALSE);
    Idle();
    return loaded;
}

CWnd* PageWindowTest::Command(UINT id, int slot) {
    ::SendMessage(Frame()->m_hWnd, WM_COMMAND, id, 0);
    Idle();
    return ChildWindowSlots[slot];
}

std::vector<std::string> PageWindowTest::WindowMenuItems() const {
    return MenuItemTexts(WindowPopup(Frame()), 2); // after Close All and the separator
}

bool PageWindowTest::MenuItemEnabled(int popup, UINT id) const {
    CMenu* menu = Frame()->GetMenu();
    CMenu* sub = menu ? menu->GetSubMenu(popup) : nullptr;
    if (!sub) return false;
    // GetMenuState gives -1 for an id the popup lacks; that has both bits set, so a missing item
    // counts as disabled.
    return (sub->GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

std::string PageWindowTest::FileNameOf(const char* dosPath) {
    std::string s(dosPath);
    size_t slash = s.find_last_of('\\');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    return Upper(s);
}

std::vector<std::string> PageWindowTest::PageFileNames() const {
    std::vector<std::string> names;
    for (const std::string& path : PageFiles())
        names.push_back(FileNameOf(path.c_str()));
    std::sort(names.begin(), names.end());
    return names;
}

RECT PageWindowTest::RectInParent(HWND hwnd) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    // The RECT is converted in place as two POINTs, left/top and then right/bottom.
    HWND parent = ::GetParent(hwnd);
    ::ScreenToClient(parent, (POINT*)&r);
    ::ScreenToClient(parent, ((POINT*)&r) + 1);
    return r;
}
