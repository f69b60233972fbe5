/*
 * Exercises dialogs end to end: templates turned into windows, keyboard navigation, default and
 * cancel buttons, modal results and the item helper calls. Most tests build one shared template
 * whose dialog procedure writes what it receives to a log, reached through a file-level pointer
 * that the fixture aims at its own member. Modeless dialogs are driven by a key press followed by
 * a pump through IsDialogMessage. Modal calls block until the dialog ends, so their input is
 * queued as an answer beforehand. The log must be in place before a dialog is created, because
 * WM_INITDIALOG already reads its settings.
 */
#include "controls_fixture.h"

#include <cstring>

namespace {

// The radio ids leave 203 free; ItemHelpers passes the range 201 to 204 to CheckRadioButton and
// depends on that gap.
enum { kName = 101, kRadio1 = 201, kRadio2 = 202, kRadio4 = 204, kCheck = 301, kCount = 401 };

// Array order is tab order, so moving an entry changes the focus ids the navigation tests expect.
// WS_GROUP starts a group that runs to the next WS_GROUP: 201, 202 and 204 form one, the check box
// and the count edit the next. The label stands right before the name edit because its mnemonic
// goes to the following control. Positions and sizes are in dialog units.
const tq::DialogItemTemplate kItems[] = {
    {8, 8, 40, 10, 0xFFFF, WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP, "STATIC", "&Name:", 0},
    {50, 6, 80, 12, kName, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "EDIT",
     "", 0},
    {8, 24, 60, 10, kRadio1, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
     "BUTTON", "&First", 0},
    {8, 36, 60, 10, kRadio2, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, "BUTTON", "&Second", 0},
    {8, 48, 60, 10, kRadio4, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, "BUTTON", "F&ourth", 0},
    {8, 62, 60, 10, kCheck, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
     "BUTTON", "&Keep", 0},
    {80, 62, 30, 12, kCount, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, "EDIT", "12", 0},
    {140, 6, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
     "BUTTON", "OK", 0},
    {140, 24, 40, 14, IDCANCEL, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON",
     "Cancel", 0},
};

// The result points at the static item table, so it can be copied and returned freely. Modeless
// tests add WS_VISIBLE through extraStyle; the modal ones add nothing.
tq::DialogTemplate Template(DWORD extraStyle = 0) {
    tq::DialogTemplate t{};
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | extraStyle;
    t.x = 20;
    t.y = 20;
    t.cx = 190;
    t.cy = 80;
    t.caption = "Options";
    t.className = "";
    t.fontName = "";
    t.items = kItems;
    // Taken from the array, so the count follows when items are added or removed.
    t.count = sizeof kItems / sizeof kItems[0];
    return t;
}

// Works in both directions: initFocus and disableOk are set by a test before the dialog is
// created, the other fields are filled in by OptionsProc.
struct DialogLog {
    std::vector<std::pair<int, int>> commands; // id, code
    // Returned from WM_INITDIALOG: TRUE lets the dialog manager set the focus to the first tab
    // stop, FALSE leaves the focus alone.
    bool initFocus = true;
    bool disableOk = false;
    HWND initWParam = nullptr;
    LPARAM initParam = 0;
};
// OptionsProc dereferences this directly, so it must point to a live log before any dialog with
// that procedure is created.
DialogLog* current = nullptr;

// Uses the 16-bit message layout: wParam of WM_COMMAND is the bare control id, and the
// notification code sits in the high word of lParam.
BOOL CALLBACK OptionsProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        current->initWParam = reinterpret_cast<HWND>(wParam);
        current->initParam = lParam;
        if (current->disableOk) EnableWindow(GetDlgItem(dlg, IDOK), FALSE);
        return current->initFocus;
    case WM_COMMAND:
        current->commands.push_back({static_cast<int>(wParam), HIWORD(lParam)});
        // The command is logged first, so the log still shows it after the dialog has ended. The
        // button id becomes the dialog's result, which is what the modal test compares.
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dlg, static_cast<int>(wParam));
        return TRUE;
    }
    return FALSE;
}

// A modeless dialog's own loop: what the program's main loop does with IsDialogMessage.
void Pump(HWND dlg) {
    // The bound keeps a dialog that goes on posting messages from hanging the test run; normally
    // the empty queue ends the loop.
    for (int guard = 0; guard < 10000; ++guard) {
        MSG m;
        if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) break;
        // When IsDialogMessage returns TRUE it has already processed the message; dispatching it
        // here as well would deliver it twice.
        if (!IsDialogMessage(dlg, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
}

} // namespace

// GoogleTest builds a new fixture object for each test, so every test starts with an empty log and
// the default settings.
class DialogTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        current = &log;
    }
    // Pumps before returning, so messages left over from creation are handled and the focus has
    // settled. The 77 arrives as lParam of WM_INITDIALOG. An argument replaces WS_VISIBLE rather
    // than adding to it. The caller destroys the window.
    HWND Modeless(DWORD extraStyle = WS_VISIBLE) {
        tq::DialogTemplate t = Template(extraStyle);
        HWND dlg = tq::dialogs::CreateDialogIndirectParam(nullptr, t, parent, OptionsProc, 77);
        Pump(dlg);
        return dlg;
    }
    // Drains the queue after the key, so focus and log can be checked as soon as this returns.
    void Press(HWND dlg, const char* key) {
        tq::host::PressKey(key);
        Pump(dlg);
    }
    int FocusId() { return GetDlgCtrlID(GetFocus()); }
    DialogLog log;
};

TEST_F(DialogTest, TemplateInDialogUnits) {
    // Without a FONT statement the dialog and its controls keep the system font, and dialog
    // units are the system font's; with one, the dialog makes that font and gives it to each.
    struct Case {
        const char* name;
        const char* font;
    };
    const Case cases[] = {{"no FONT", ""}, {"FONT 8, \"MS Sans Serif\"", "MS Sans Serif"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tq::DialogTemplate t = Template(WS_VISIBLE);
        t.fontName = c.font;
        t.pointSize = 8;
        HWND dlg = tq::dialogs::CreateDialogIndirectParam(nullptr, t, parent, OptionsProc, 77);
        Pump(dlg);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(log.initParam, 77);
        EXPECT_EQ(log.initWParam, GetDlgItem(dlg, kName)); // the first tab stop
        // MapDialogRect scales x by base width / 4 and y by base height / 8, so the input 4, 8
        // comes back as the base units themselves. With base units of 8 by 16, the 80 by 12 name
        // edit would measure 160 by 24 pixels.
        RECT unit{4, 8, 0, 0};
        ASSERT_TRUE(MapDialogRect(dlg, &unit));
        RECT r;
        GetWindowRect(GetDlgItem(dlg, kName), &r);
        EXPECT_EQ(r.right - r.left, MulDiv(80, unit.left, 4));
        EXPECT_EQ(r.bottom - r.top, MulDiv(12, unit.top, 8));
        // The template's cx and cy describe the client area; caption and frame come on top, so the
        // window rectangle would not match here.
        GetClientRect(dlg, &r);
        EXPECT_EQ(r.right, MulDiv(190, unit.left, 4));
        EXPECT_GT(unit.left, 3);
        EXPECT_GT(unit.top, 10);
        // The low word holds the system font's base width, the high word its height.
        DWORD system = GetDialogBaseUnits();
        LRESULT font = SendMessage(dlg, WM_GETFONT, 0, 0);
        if (*c.font) {
            EXPECT_NE(font, 0);
            EXPECT_LT(unit.left, LOWORD(system));
        } else {
            EXPECT_EQ(font, 0);
            EXPECT_EQ(unit.left, LOWORD(system));
            EXPECT_EQ(unit.top, HIWORD(system));
        }
        // Holds in both cases: the controls report the dialog's own font handle, or 0 like the
        // dialog when the system font is in use.
        EXPECT_EQ(SendMessage(GetDlgItem(dlg, kName), WM_GETFONT, 0, 0), font);
        char caption[32];
        GetWindowText(dlg, caption, sizeof caption);
        EXPECT_STREQ(caption, "Options");
        // The reply packs the default button's id in the low word and the DC_HASDEFID flag in the
        // high word.
        EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
        DestroyWindow(dlg);
    }
}

// A dialog in which nothing has the focus still takes Tab, Enter and Esc: they come to it as
// system keys without Alt and are taken as the plain keys.
TEST_F(DialogTest, KeysReachADialogWithoutAFocus) {
    struct Case {
        const char* key;
        int focus;   // the control focused afterwards (0: none)
        int command; // the command sent (0: none)
    };
    const Case cases[] = {{"tab", kName, 0}, {"enter", 0, IDOK}, {"esc", 0, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The log outlives each dialog in this loop, so commands of the previous case have to go
        // first.
        log.commands.clear();
        HWND dlg = Modeless();
        ASSERT_TRUE(dlg);
        // Takes the focus away while the dialog stays the active window. The assertion below
        // guards that precondition, since keys pressed without a focus go to the active window.
        SetFocus(nullptr);
        ASSERT_EQ(GetActiveWindow(), dlg);
        Press(dlg, c.key);
        // Only the Tab row has a focus to check; Enter and Esc end the dialog.
        if (c.focus) {
            EXPECT_EQ(FocusId(), c.focus);
        }
        std::vector<int> buttons; // the edit's focus notices are left out
        for (const auto& [id, code] : log.commands)
            if (id == IDOK || id == IDCANCEL) buttons.push_back(id);
        EXPECT_EQ(buttons, c.command ? std::vector<int>{c.command} : std::vector<int>{});
        // The Enter and Esc rows have called EndDialog by now, so the window is destroyed only if
        // it still exists.
        if (IsWindow(dlg)) DestroyWindow(dlg);
    }
}

TEST_F(DialogTest, TabAndArrowNavigation) {
    HWND dlg = Modeless();
    EXPECT_EQ(FocusId(), kName);
    struct Step {
        const char* key;
        int focus;
    };
    // The steps build on each other, each starting where the last one left the focus. Six Tabs go
    // once round the tab stops and back to the name edit, with the radio group counting as one
    // stop. The arrows then stay inside the group and wrap: 201, 202, 204, 201, and Up from 201
    // gives 204.
    const Step steps[] = {
        {"tab", kRadio1},      {"tab", kCheck},       {"tab", kCount},         {"tab", IDOK},
        {"tab", IDCANCEL},     {"tab", kName},        {"shift+tab", IDCANCEL}, {"shift+tab", IDOK},
        {"shift+tab", kCount}, {"shift+tab", kCheck}, {"shift+tab", kRadio1},  {"down", kRadio2},
        {"down", kRadio4},     {"down", kRadio1},     {"up", kRadio4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        Press(dlg, s.key);
        EXPECT_EQ(FocusId(), s.focus);
    }
    // Arrows selected the radio buttons they moved to.
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio4), 1u);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1), 0u);
    // Tab now enters the group at its checked button.
    Press(dlg, "tab");
    // The first Tab went from 204 to the check box. Coming back lands on 204 because it is
    // checked, although 201 is the button given WS_TABSTOP in the template.
    Press(dlg, "shift+tab");
    EXPECT_EQ(FocusId(), kRadio4);
    DestroyWindow(dlg);
}

TEST_F(DialogTest, EnterEscSpaceAndMnemonics) {
    HWND dlg = Modeless();
    struct Case {
        int focusId;
        const char* key;
        std::pair<int, int> command;
        // A value of -1 means the focus is not checked, as in the rows that end the dialog.
        int focusAfter;
    };
    const Case cases[] = {
        {kName, "enter", {IDOK, BN_CLICKED}, -1},        // the default button
        {IDCANCEL, "enter", {IDCANCEL, BN_CLICKED}, -1}, // the focused push button
        {kName, "esc", {IDCANCEL, BN_CLICKED}, -1},
        {kCheck, "space", {kCheck, BN_CLICKED}, kCheck},
        {kName, "alt+k", {kCheck, BN_CLICKED}, kCheck},
        {kCheck, "s", {kRadio2, BN_CLICKED}, kRadio2}, // a button has the focus: no Alt needed
        {kCheck, "alt+n", {0, 0}, kName}, // a label's mnemonic goes to the next control
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The focus change may send notices of its own, so it is pumped and the log cleared before
        // the key under test is pressed.
        SetFocus(GetDlgItem(dlg, c.focusId));
        Pump(dlg);
        log.commands.clear();
        Press(dlg, c.key);
        if (c.command.first) {
            ASSERT_FALSE(log.commands.empty());
            // Compares only the last entry, since focus notices may come before the click.
            EXPECT_EQ(log.commands.back(), c.command);
        } else {
            // The label row expects no click, but the edit may still report gaining the focus, so
            // the log need not be empty.
            for (auto& cmd : log.commands)
                EXPECT_NE(cmd.second, BN_CLICKED);
        }
        if (c.focusAfter > 0) {
            EXPECT_EQ(FocusId(), c.focusAfter);
        }
        // The OK and Cancel rows run EndDialog, which hides the window; the next row needs the
        // same dialog visible again.
        ShowWindow(dlg, SW_SHOW);
    }
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio2), 1u);
    DestroyWindow(dlg);
}

TEST_F(DialogTest, ModalResultsOwnerAndDisabledDefault) {
    struct Case {
        const char* keys;
        bool disableOk;
        int result;
    };
    const Case cases[] = {
        {"enter", false, IDOK},
        {"esc", false, IDCANCEL},
        {"enter esc", true, IDCANCEL}, // a disabled default button ignores Enter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Assigns into the existing object instead of replacing it, so the file-level pointer
        // stays valid.
        log = DialogLog{};
        log.disableOk = c.disableOk;
        bool ownerDisabled = false;
        // Has to be queued before the modal call, which returns only once the dialog has ended.
        // Capturing locals by reference works because the answer runs inside that call.
        tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind kind) {
            EXPECT_EQ(kind, tq::ModalKind::Dialog);
            ownerDisabled = !IsWindowEnabled(parent);
            EXPECT_EQ(GetActiveWindow(), dlg);
            std::string keys = c.keys;
            size_t at = 0;
            // Splits the keys at spaces. For "enter esc" the first space is at 5, giving "enter";
            // the search from 6 finds none, so sp becomes the length 9 and gives "esc"; at is then
            // 10 and the loop ends.
            while (at < keys.size()) {
                size_t sp = keys.find(' ', at);
                if (sp == std::string::npos) sp = keys.size();
                tq::host::PressKey(keys.substr(at, sp - at));
                at = sp + 1;
            }
        });
        EXPECT_EQ(tq::dialogs::DialogBoxIndirectParam(nullptr, Template(), parent, OptionsProc, 0),
                  c.result);
        EXPECT_TRUE(ownerDisabled);
        // The owner is disabled only while the dialog runs and must accept input again afterwards.
        EXPECT_TRUE(IsWindowEnabled(parent));
        if (c.disableOk) {
            for (auto& cmd : log.commands)
                EXPECT_NE(cmd.first, IDOK);
        }
    }
}

TEST_F(DialogTest, InitDialogFalseKeepsFocusAndCloseBoxCancels) {
    log.initFocus = false;
    // Gives the focus a known place outside the dialog, so the check below shows that no control
    // in it took the focus.
    SetFocus(parent);
    HWND dlg = Modeless();
    EXPECT_NE(GetParent(GetFocus()), dlg);
    log.commands.clear();
    // Closing is turned into an IDCANCEL command, so a dialog procedure needs no WM_CLOSE case of
    // its own.
    SendMessage(dlg, WM_CLOSE, 0, 0);
    Pump(dlg);
    ASSERT_FALSE(log.commands.empty());
    EXPECT_EQ(log.commands.back().first, IDCANCEL);
    DestroyWindow(dlg);
}

TEST_F(DialogTest, ItemHelpers) {
    HWND dlg = Modeless();
    log.commands.clear();
    // Ids inside the range without a control (203) are skipped.
    CheckRadioButton(dlg, kRadio1, kRadio4, kRadio4);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio4), 1u);
    CheckRadioButton(dlg, kRadio1, kRadio4, kRadio2);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio4), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio2), 1u);
    CheckDlgButton(dlg, kCheck, 1);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), 1u);
    EXPECT_TRUE(log.commands.empty()); // none of these notify

    // The limits are those of a 16-bit int: 0 to 65535 unsigned, -32768 to 32767 signed, which is
    // why 40000 fails as signed. Spaces around the number are accepted, a trailing letter is not,
    // and a failure gives the value 0.
    struct IntCase {
        const char* text;
        BOOL isSigned;
        BOOL ok;
        int value;
    };
    const IntCase ints[] = {
        {"12", FALSE, TRUE, 12},   {" 42 ", FALSE, TRUE, 42},     {"-5", TRUE, TRUE, -5},
        {"-5", FALSE, FALSE, 0},   {"65535", FALSE, TRUE, 65535}, {"65536", FALSE, FALSE, 0},
        {"40000", TRUE, FALSE, 0}, {"12a", FALSE, FALSE, 0},      {"", FALSE, FALSE, 0},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(dlg, kCount, c.text);
        // Neither TRUE nor FALSE, so a call that never writes the flag fails the comparison.
        BOOL ok = 99;
        UINT v = GetDlgItemInt(dlg, kCount, &ok, c.isSigned);
        EXPECT_EQ(ok, c.ok);
        // The cast undoes the unsigned return type: -5 comes back as 0xFFFFFFFB and turns into -5
        // again.
        EXPECT_EQ(static_cast<int>(v), c.value);
    }
    SetDlgItemInt(dlg, kCount, static_cast<UINT>(-7), TRUE);
    char buf[16];
    GetDlgItemText(dlg, kCount, buf, sizeof buf);
    EXPECT_STREQ(buf, "-7");
    EXPECT_EQ(GetDlgItemText(dlg, 999, buf, sizeof buf), 0);
    // TRUE asks for the previous item: going back from the first radio button wraps to the last
    // one in its group.
    EXPECT_EQ(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, kRadio1), TRUE), GetDlgItem(dlg, kRadio4));
    // Cancel is the last tab stop, so the search wraps to the start and passes over the label,
    // which has no WS_TABSTOP.
    EXPECT_EQ(GetNextDlgTabItem(dlg, GetDlgItem(dlg, IDCANCEL), FALSE), GetDlgItem(dlg, kName));
    DestroyWindow(dlg);
}

namespace {
int innerResult = 0;
// Opens a message box while its own dialog is still being initialized, so one modal call runs
// inside another. The inner answer is queued before MessageBox, because that call takes it before
// returning.
BOOL CALLBACK OpensBoxInInit(HWND dlg, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) {
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO));
        innerResult = MessageBox(dlg, "During init", "Init", MB_YESNO);
        // Answers are used in order: the dialog's own comes after the box's.
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
        return TRUE;
    }
    if (msg == WM_COMMAND) {
        // Ends with 5 whatever the command, so the test can tell EndDialog's value from the id of
        // the button pressed.
        EndDialog(dlg, 5);
        return TRUE;
    }
    return FALSE;
}
} // namespace

TEST_F(DialogTest, ModalInsideInitDialog) {
    EXPECT_EQ(tq::dialogs::DialogBoxIndirectParam(nullptr, Template(), parent, OpensBoxInInit, 0),
              5);
    EXPECT_EQ(innerResult, IDNO);
    // Two modal windows were nested, and the owner must still end up enabled.
    EXPECT_TRUE(IsWindowEnabled(parent));
}

TEST_F(DialogTest, FromTheResourcesByName) {
    static const tq::DialogItemTemplate items[] = {
        {10, 10, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, "BUTTON",
         "OK", 0},
    };
    static tq::DialogTemplate dialogs[] = {Template(WS_VISIBLE)};
    // A resource is identified either by name, with number 0, or by number with a null name, as
    // the next template does with 7.
    dialogs[0].name = tq::ResourceId{0, "OPTIONS"};
    static tq::DialogTemplate small{};
    small.name = tq::ResourceId{7, nullptr};
    small.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    small.cx = 60;
    small.cy = 30;
    small.caption = "Small";
    small.className = "";
    small.fontName = "";
    small.items = items;
    small.count = 1;
    // Copies both templates, so their names and fields must be filled in before this line.
    static tq::DialogTemplate both[] = {dialogs[0], small};
    tq::ResourceModule module{};
    module.dialogs = both;
    module.dialogCount = 2;
    // Registers the address of a local, which is why the registration is taken back at the end of
    // the test.
    tq::RegisterResourceModule(nullptr, &module);
    // The lower-case name finds "OPTIONS": resource names match without regard to case.
    HWND modeless = CreateDialog(nullptr, "options", parent, OptionsProc);
    ASSERT_TRUE(modeless);
    EXPECT_TRUE(IsWindowVisible(modeless)); // WS_VISIBLE in the template shows it
    DestroyWindow(modeless);
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDOK));
    EXPECT_EQ(DialogBox(nullptr, MAKEINTRESOURCE(7), parent, OptionsProc), IDOK);
    // A missing template is reported by the return value: -1 from DialogBox, a null handle from
    // CreateDialog.
    EXPECT_EQ(DialogBox(nullptr, "MISSING", parent, OptionsProc), -1);
    EXPECT_EQ(CreateDialog(nullptr, "MISSING", parent, OptionsProc), nullptr);
    tq::RegisterResourceModule(nullptr, nullptr);
}
