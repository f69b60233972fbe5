// The controls of the information windows (Tab reporting, digit and hex filters, the inert
// edit) and the file dialog with a required extension.
#include "infowindows/ext_file_dialog.h"
#include "infowindows/filtering_controls.h"
#include "infowindows/info_messages.h"
#include "tq/dialogs.h"
#include "tq/user.h"

#include "crt/direct.h"

#include "window_test.h"

#include <memory>
#include <string>

namespace {

using Controls = WindowTest;

// Picks the control class that MakeEdit builds, so that one table of cases can drive all three
// filtering edits through the same key loop.
enum class Kind { Tab, Digit, Hex };

// The control is created through its base pointer, and the caller owns the C++ object that comes
// back. Creation is checked with EXPECT_TRUE because the fatal ASSERT macros need a function
// returning void, so a failed creation is recorded and the edit is still returned.
std::unique_ptr<CEdit> MakeEdit(Kind kind, CWnd* parent, UINT id) {
    std::unique_ptr<CEdit> edit;
    switch (kind) {
    case Kind::Tab:
        edit = std::make_unique<CTabEdit>();
        break;
    case Kind::Digit:
        edit = std::make_unique<CDigitEdit>();
        break;
    case Kind::Hex:
        edit = std::make_unique<CHexEdit>();
        break;
    }
    EXPECT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                             CRect(10, 10, 200, 34), parent, id));
    return edit;
}

// The buffer holds 63 characters and the terminator; a longer text would come back cut.
std::string TextOf(CWnd& w) {
    char text[64] = "";
    w.GetWindowText(text, sizeof text);
    return text;
}

// Every row gets a fresh edit with the focus, plays its keys one at a time and then compares three
// results: the text left in the edit, the beeps and the Tab reports to the main frame. In "7 -."
// the blank, the minus and the period are refused with a beep each, which leaves "7" and 3 beeps.
TEST_F(Controls, EditsFilterTypedCharactersAndReportTab) {
    const struct {
        Kind kind;
        const char* keys; // typed text; "\b" for Backspace, "\r" for Enter, "\t" Tab
        const char* want;
        int beeps;
        int tabs;
    } cases[] = {
        {Kind::Digit, "12a", "12", 1, 0},
        {Kind::Digit, "12\b3", "13", 0, 0},
        {Kind::Digit, "4\r", "4", 1, 0}, // Enter is no digit either
        {Kind::Digit, "7 -.", "7", 3, 0},
        {Kind::Digit, "5\t", "5", 0, 1},
        {Kind::Hex, "1F0h", "1F0h", 0, 0},
        {Kind::Hex, "aBcH9", "aBcH9", 0, 0},
        {Kind::Hex, "G1", "1", 1, 0},
        {Kind::Hex, "\t", "", 0, 1},
        {Kind::Tab, "ab 1", "ab 1", 0, 0},
        {Kind::Tab, "x\ty", "xy", 0, 1}, // Tab is not typed into the edit
    };
    // One id serves all rows, since each edit is destroyed before the next is made.
    const UINT id = 301;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto edit = MakeEdit(c.kind, MainFrame(), id);
        MessageLog log;
        // The log watches the parent, because that is where the edit reports Tab. It has to be
        // watching before the first key is played.
        log.Watch(MainFrame()->m_hWnd);
        edit->SetFocus();
        // The beep count runs on from row to row, so a row is judged by the difference from this
        // starting value.
        const int beeps = tq::BeepCount();
        for (const char* k = c.keys; *k; ++k) {
            // Backspace, Enter and Tab are pressed as named keys; other characters go in as typed
            // text, one per call, so that the order within the row is kept.
            if (*k == '\b')
                Key("backspace");
            else if (*k == '\r')
                Key("enter");
            else if (*k == '\t')
                Key("tab");
            else
                Type(std::string(1, *k).c_str());
        }
        EXPECT_EQ(TextOf(*edit), c.want);
        EXPECT_EQ(tq::BeepCount() - beeps, c.beeps);
        EXPECT_EQ(log.Count(WM_TABPRESSED), c.tabs);
        if (c.tabs) {
            // The report carries the control's id in wParam and zero in lParam.
            const MessageStep tab[] = {{WM_TABPRESSED, id, 0}};
            ExpectSequence(log, tab);
        }
        edit->DestroyWindow();
    }
}

// All three controls share one parent, so a single log shows their reports in order. Shift+Tab
// gives the same parameters as Tab: the id and a zero, with nothing to tell the direction.
TEST_F(Controls, ShiftTabAndTheOtherTabControlsReportTheirIds) {
    CTabButton button;
    ASSERT_TRUE(button.Create("OK", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, CRect(10, 50, 90, 74),
                              MainFrame(), 410));
    CTabListBox list;
    ASSERT_TRUE(list.Create(LBS_NOTIFY | WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 80, 120, 160),
                            MainFrame(), 420));
    list.AddString("one");
    auto edit = MakeEdit(Kind::Digit, MainFrame(), 430);
    MessageLog log;
    log.Watch(MainFrame()->m_hWnd);
    button.SetFocus();
    Key("tab");
    // The focus is placed by hand before every key, so the test does not depend on where a Tab
    // report would move it.
    list.SetFocus();
    Key("shift+tab");
    edit->SetFocus();
    Key("shift+tab");
    const MessageStep tabs[] = {
        {WM_TABPRESSED, 410, 0},
        {WM_TABPRESSED, 420, 0},
        {WM_TABPRESSED, 430, 0},
    };
    ExpectSequence(log, tabs);

    // Text set by the program is not filtered: only typing is.
    edit->SetWindowText("abc");
    EXPECT_EQ(TextOf(*edit), "abc");

    // Without a parent, Tab goes nowhere.
    CTabEdit lonely;
    // A top-level window with no parent leaves ReportTab nobody to tell, and it answers FALSE.
    ASSERT_TRUE(lonely.CreateEx(0, "EDIT", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 24, nullptr,
                                nullptr));
    EXPECT_FALSE(ReportTab(&lonely));
    lonely.DestroyWindow();
}

TEST_F(Controls, InertEditTakesNoClickAndShowsTheArrow) {
    CInertEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY,
                            CRect(10, 10, 200, 80), MainFrame(), 500));
    edit.SetWindowText("Conventional memory");
    CTabButton other;
    ASSERT_TRUE(other.Create("OK", BS_PUSHBUTTON | WS_CHILD | WS_VISIBLE, CRect(10, 90, 90, 114),
                             MainFrame(), 510));
    other.SetFocus();
    ClickIn(edit.m_hWnd, 20, 10);
    EXPECT_EQ(::GetFocus(), other.m_hWnd); // no focus, no caret, no selection
    // GetSel packs the start into the low word and the end into the high word; equal halves mean
    // an empty selection.
    EXPECT_EQ(LOWORD(edit.GetSel()), HIWORD(edit.GetSel()));

    ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
    // With the I-beam set just before, the arrow found afterwards must come from the edit's own
    // handling of this message. The hit-test code goes in the low word of lParam and the mouse
    // message in the high word.
    EXPECT_EQ(edit.SendMessage(WM_SETCURSOR, (WPARAM)edit.m_hWnd, MAKELONG(HTCLIENT, WM_MOUSEMOVE)),
              FALSE);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

// The comparison ignores case and takes the extension whole: "cm" is too short for "cmo" and
// "cmos" too long. A required "*" accepts everything, an empty extension included.
TEST(ExtFileDlgRule, TheChosenExtensionMustBeTheRequiredOne) {
    const struct {
        const char* ext;
        const char* required;
        bool accepted;
    } cases[] = {
        {"CMO", "cmo", true}, {"cmo", "CMO", true},   {"TXT", "cmo", false}, {"", "cmo", false},
        {"cm", "cmo", false}, {"cmos", "cmo", false}, {"", "*", true},       {"txt", "*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + " for " + c.required);
        EXPECT_EQ(CExtFileDlg::ExtensionAccepted(c.ext, c.required), c.accepted);
    }
}

TEST_F(Controls, FileDialogRefusesAnotherExtensionAndStaysOpen) {
    // The file must exist beforehand, because the second dialog below is expected to raise the
    // overwrite prompt for it.
    Machine().WriteDosFile("C:\\TQORVANE\\SETUP.CMO", "cmos");
    ASSERT_TRUE(CExtFileDlg::ChangeToDirectory("C:\\TQORVANE"));
    // Builds an answer that fills in the name field and posts OK. Posting lets the answer return
    // before the dialog handles the button.
    auto choose = [](const char* name) {
        return [name](HWND dlg, tq::ModalKind) {
            ::SetDlgItemText(dlg, edt1, name);
            ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
        };
    };

    // A name with another extension: the message, and the dialog stays open.
    CExtFileDlg refused(FALSE, "cmo", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "CMOS Files (*.cmo)|*.cmo||", MainFrame());
    HWND dialog = nullptr;
    bool helpHidden = false, openAfterBox = false;
    // Answers are queued before DoModal, which does not return until the dialog ends. This one
    // serves the file dialog, the next one the message box that follows.
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind kind) {
        dialog = dlg;
        HWND help = ::GetDlgItem(dlg, 1038);
        RECT r{};
        if (help) ::GetWindowRect(help, &r);
        // Help counts as hidden when the control is absent or has been shrunk to an empty
        // rectangle.
        helpHidden = !help || (r.right == r.left && r.bottom == r.top);
        choose("CMOS.TXT")(dlg, kind);
    });
    // The refusal leaves the dialog running, so this answer also posts Cancel to it; otherwise
    // DoModal would go on waiting.
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        openAfterBox = ::IsWindow(dialog) && ::IsWindowVisible(dialog);
        tq::dialogs::PressButton(IDOK)(box, kind);
        ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); // the user gives up
    });
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_TRUE(helpHidden);
    EXPECT_TRUE(openAfterBox);
    auto boxes = tq::dialogs::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "File extension must end in cmo!  Please try again");
    EXPECT_EQ(boxes[0].caption, AfxGetAppName());
    EXPECT_EQ(boxes[0].owner, dialog);
    // The low four bits hold the set of buttons, so an icon flag does not disturb the comparison.
    EXPECT_EQ(boxes[0].type & 0x0F, (UINT)MB_OK);

    // The required extension in any case is accepted (here after the overwrite prompt).
    tq::dialogs::ClearMessageBoxes();
    CExtFileDlg accepted(FALSE, "cmo", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         "CMOS Files (*.cmo)|*.cmo||", MainFrame());
    tq::dialogs::QueueAnswer(choose("setup.CMO"));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
    EXPECT_EQ(accepted.DoModal(), IDOK);
    EXPECT_EQ(std::string(accepted.GetFileName()), "setup.cmo");
    // The single box is the overwrite prompt, which shows that no message about the extension came
    // up.
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].caption, "Save As");

    // "*" takes any name, one without an extension too (nothing is appended to it).
    CExtFileDlg any(TRUE, "*", nullptr, OFN_HIDEREADONLY, "All Files (*.*)|*.*||", MainFrame());
    Machine().WriteDosFile("C:\\TQORVANE\\README", "x");
    tq::dialogs::QueueAnswer(choose("README"));
    EXPECT_EQ(any.DoModal(), IDOK);
    EXPECT_EQ(std::string(any.GetFileName()), "readme");
}

// The rows depend on their order, because the current drive and each drive's directory carry over.
// Drives count from 1 for A, so C is 3 and Z is 26. The last row starts on Z and fails, yet ends
// on C in the directory C had before.
TEST_F(Controls, ChangeToDirectoryTakesThePathsDriveOrC) {
    const struct {
        const char* path;
        BOOL ok;
        int drive; // current afterwards
        const char* cwd;
    } cases[] = {
        {"Z:\\", TRUE, 26, "Z:\\"},
        {"\\TQORVANE\\DATA", TRUE, 3, "C:\\TQORVANE\\DATA"}, // no drive letter: C
        {"z:\\", TRUE, 26, "Z:\\"},
        {"c:\\TQORVANE", TRUE, 3, "C:\\TQORVANE"},
        {"C:\\NO\\SUCH", FALSE, 3, "C:\\TQORVANE"},
        {"Z:\\", TRUE, 26, "Z:\\"},
        {"C:\\NO\\SUCH", FALSE, 3, "C:\\TQORVANE"}, // the drive changes even so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CExtFileDlg::ChangeToDirectory(c.path), c.ok);
        EXPECT_EQ(crt::_getdrive(), c.drive);
        char cwd[144] = "";
        crt::_getcwd(cwd, sizeof cwd);
        EXPECT_STRCASEEQ(cwd, c.cwd);
    }
}

} // namespace
