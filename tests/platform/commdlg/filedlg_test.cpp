/*
 * Drives the common file dialogs for opening and saving from the inside, over a temporary machine
 * with a small directory tree. The dialog calls block, so a test first queues answers, functions
 * that receive the dialog window and work its controls, and then makes the call. A refusal or a
 * prompt opens a message box within the dialog and takes the next queued answer, which makes the
 * order of queueing part of each such test. What the answers saw is kept in locals and compared
 * after the call, together with the OPENFILENAME fields, the error code and the current directory.
 */
#include <gtest/gtest.h>

#include "commdlg.h"
#include "commdlg/filter.h"
#include "crt/direct.h"
#include "temp_machine.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "windows.h"

#include <cstring>
#include <memory>

namespace {

// Reads the entries of a list box, or of a combo box if the caller passes the CB_ messages, which
// take their parameters in the same way.
std::vector<std::string> Items(HWND dlg, int id, UINT countMsg = LB_GETCOUNT,
                               UINT textMsg = LB_GETTEXT) {
    std::vector<std::string> out;
    int n = static_cast<int>(SendDlgItemMessage(dlg, id, countMsg, 0, 0));
    for (int i = 0; i < n; ++i) {
        // LB_GETTEXT and CB_GETLBTEXT are given no buffer size, so the entries have to fit into
        // 160 bytes with their null.
        char buf[160];
        SendDlgItemMessage(dlg, id, textMsg, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        out.push_back(buf);
    }
    return out;
}

std::string Cwd() {
    char buf[160];
    // A failure gives an empty string, which equals none of the directories the tests expect.
    return crt::_getcwd(buf, sizeof buf) ? buf : "";
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine = std::make_unique<TempMachine>(TempMachine::Layout::Drives);
        tq::host::StartForTest(800, 600);
        tq::dialogs::EnsureControls();
        tq::dialogs::ClearAnswers();
        tq::dialogs::ClearMessageBoxes();
        // B is written before A so that a listing in the order a, b shows sorting and not the
        // order of creation. The last file also brings the SUB directory into being.
        machine->WriteDosFile("C:\\LIST\\B.TQD", "x");
        machine->WriteDosFile("C:\\LIST\\A.TQD", "x");
        machine->WriteDosFile("C:\\LIST\\NOTE.TXT", "x");
        machine->WriteDosFile("C:\\LIST\\SUB\\X.TQD", "x");
        crt::_chdir("C:\\LIST");
        // The file buffer is input as well as output, as its text is the name the dialog starts
        // with, so it has to begin empty.
        memset(file, 0, sizeof file);
        memset(title, 0, sizeof title);
        // Clearing the whole structure leaves the owner, the hook and the initial directory null
        // until a test sets them.
        memset(&ofn, 0, sizeof ofn);
        ofn.lStructSize = sizeof ofn;
        // Descriptions and patterns alternate, separated by nulls. The literal's own null after
        // the last written one forms the double null that ends the list.
        ofn.lpstrFilter =
            "Config Files (*.tqd)\0*.tqd\0Text (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
        // Filters count from 1, so this is the *.tqd pair.
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
    }
    // Drops answers that a failed test left unused, which the next dialog would otherwise take.
    void TearDown() override { tq::dialogs::ClearAnswers(); }

    // Types a name and presses OK.
    static tq::dialogs::Answer Choose(const std::string& name) {
        // The name is captured by value, because the answer runs long after the argument may be
        // gone.
        return [name](HWND dlg, tq::ModalKind) {
            SetDlgItemText(dlg, 1152, name.c_str());
            tq::dialogs::ClickControl(tq::dialogs::FindControl(dlg, IDOK));
        };
    }

    std::unique_ptr<TempMachine> machine;
    OPENFILENAME ofn;
    char file[128];
    char title[32];
};

} // namespace

TEST(FileFilter, PairsBarsAndBlanks) {
    struct Case {
        const char* filter;
        std::vector<std::pair<std::string, std::string>> want;
    };
    // The rows mix bars and nulls as separators. Blanks around a part are cut off, and a
    // description with a missing or blank pattern is dropped as a pair: in the fifth row "No
    // pattern" goes and B is still read correctly.
    const Case cases[] = {
        {"Config Files (*.tqd) | *.tqd | All Files (*.*) | *.* ||",
         {{"Config Files (*.tqd)", "*.tqd"}, {"All Files (*.*)", "*.*"}}},
        {"Text\0*.txt;*.doc\0All\0*.*\0", {{"Text", "*.txt;*.doc"}, {"All", "*.*"}}},
        {"Only a description\0", {}},
        {"A|*.a|No pattern| |B|*.b", {{"A", "*.a"}, {"B", "*.b"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The trace prints only up to the first null, so a row separated by nulls shows just its
        // first description.
        SCOPED_TRACE(c.filter);
        auto got = tq::commdlg::ParseFilter(c.filter);
        std::vector<std::pair<std::string, std::string>> pairs;
        for (auto& f : got)
            pairs.push_back({f.description, f.pattern});
        EXPECT_EQ(pairs, c.want);
    }
    // Blanks around a pattern go, and the semicolon at the end does not produce an empty pattern.
    EXPECT_EQ(tq::commdlg::SplitPatterns(" *.txt ; *.doc;"),
              (std::vector<std::string>{"*.txt", "*.doc"}));
}

TEST_F(FileDialogTest, LayoutIdsAndListings) {
    std::vector<std::string> files, dirs, types, drives;
    std::string dirText;
    // Both start at the opposite of what is expected, so the checks fail if the answer never ran.
    bool helpVisible = true, readOnlyVisible = false;
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        // The ids are the fixed ones that programs and their hooks rely on: 1152 the name box,
        // 1120 the files, 1121 the directories, 1136 the types, 1137 the drives, 1088 the
        // directory text, 1038 Help and 1040 the read-only box.
        for (int id : {1152, 1120, 1121, 1136, 1137, 1088, 1038, 1040, IDOK, IDCANCEL})
            EXPECT_TRUE(GetDlgItem(dlg, id)) << id;
        files = Items(dlg, 1120);
        dirs = Items(dlg, 1121);
        types = Items(dlg, 1136, CB_GETCOUNT, CB_GETLBTEXT);
        drives = Items(dlg, 1137, CB_GETCOUNT, CB_GETLBTEXT);
        char buf[64];
        GetDlgItemText(dlg, 1088, buf, sizeof buf);
        dirText = buf;
        helpVisible = IsWindowVisible(GetDlgItem(dlg, 1038));
        readOnlyVisible = IsWindowVisible(GetDlgItem(dlg, 1040));
        char caption[32];
        GetWindowText(dlg, caption, sizeof caption);
        EXPECT_STREQ(caption, "Open");
        tq::dialogs::ClickControl(GetDlgItem(dlg, IDCANCEL));
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    // FALSE is returned both for a cancel and for an error, and the code 0 tells that this was a
    // cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(files, (std::vector<std::string>{"a.tqd", "b.tqd"}));
    // The list holds the path from the root down to the current directory, followed by its
    // subdirectories.
    EXPECT_EQ(dirs, (std::vector<std::string>{"c:\\", "list", "sub"}));
    EXPECT_EQ(types, (std::vector<std::string>{"Config Files (*.tqd)", "Text (*.txt)",
                                               "All Files (*.*)"}));
    EXPECT_EQ(drives, (std::vector<std::string>{"c:", "z:"}));
    EXPECT_EQ(dirText, "c:\\list");
    EXPECT_FALSE(helpVisible);
    EXPECT_TRUE(readOnlyVisible);
}

TEST_F(FileDialogTest, OpenReturnsThePathAndMovesTheDirectory) {
    // Starting at the root shows that the listing comes from the initial directory and not from
    // the current one.
    crt::_chdir("C:\\");
    ofn.lpstrInitialDir = "C:\\LIST\\SUB";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    tq::dialogs::QueueAnswer(Choose("x.tqd"));
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\list\\sub\\x.tqd");
    EXPECT_STREQ(title, "x.tqd");
    // The offsets count from 0: "c:\", "list\" and "sub\" take 3, 5 and 4 characters, so the name
    // starts at 12. The dot is at 13 and the extension follows at 14.
    EXPECT_EQ(ofn.nFileOffset, 12);
    EXPECT_EQ(ofn.nFileExtension, 14);
    EXPECT_EQ(Cwd(), "C:\\LIST\\SUB");

    // OFN_NOCHANGEDIR puts the directory back.
    crt::_chdir("C:\\");
    ofn.Flags |= OFN_NOCHANGEDIR;
    tq::dialogs::QueueAnswer(Choose("list\\a.tqd"));
    // Without an initial directory the typed relative path is taken from the current one, here the
    // root.
    ofn.lpstrInitialDir = nullptr;
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\list\\a.tqd");
    EXPECT_EQ(Cwd(), "C:\\");
}

TEST_F(FileDialogTest, MissingFileIsRefusedWithABox) {
    ofn.Flags = OFN_FILEMUSTEXIST;
    // Two answers are needed: pressing OK in the first opens the message box, and that takes the
    // second while the dialog is still up.
    tq::dialogs::QueueAnswer(Choose("nothere.tqd"));
    tq::dialogs::QueueAnswer([](HWND box, tq::ModalKind kind) {
        EXPECT_EQ(kind, tq::ModalKind::MessageBox);
        tq::dialogs::ClickControl(tq::dialogs::FindControl(box, IDOK));
        // Then the dialog is still there: cancel it.
        tq::dialogs::ClickControl(tq::dialogs::FindControl(
            GetParent(box) ? GetParent(box) : GetWindow(box, GW_OWNER), IDCANCEL));
    });
    // The refused name does not end the call; only the cancel from the second answer does.
    EXPECT_FALSE(GetOpenFileName(&ofn));
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find("File not found"), std::string::npos);
    EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find("c:\\list\\nothere.tqd"), std::string::npos);
}

TEST_F(FileDialogTest, SaveOverwritePromptAndDefaultExtension) {
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    ofn.lpstrDefExt = "tqd";
    struct Case {
        const char* typed;
        int answer; // to the prompt; 0: no prompt expected
        BOOL result;
        const char* file;
    };
    // The directory already has a.tqd, so typing "a" leads to a prompt only because the extension
    // is added before the check for an existing file.
    const Case cases[] = {
        {"new", 0, TRUE, "c:\\list\\new.tqd"}, // the default extension is added
        {"a", IDYES, TRUE, "c:\\list\\a.tqd"},
        {"note.txt", IDNO, FALSE, ""}, // No keeps the dialog open; then Cancel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        tq::dialogs::ClearMessageBoxes();
        // The buffer would otherwise carry the last result into the next dialog, and the row that
        // expects an empty name would find the old one.
        memset(file, 0, sizeof file);
        crt::_chdir("C:\\LIST");
        tq::dialogs::QueueAnswer(Choose(c.typed));
        if (c.answer) {
            int answer = c.answer;
            tq::dialogs::QueueAnswer([answer](HWND box, tq::ModalKind) {
                tq::dialogs::ClickControl(tq::dialogs::FindControl(box, answer));
                // Yes ends the dialog by itself. After No it stays open, and without the cancel
                // the call would go on waiting for input.
                if (answer == IDNO)
                    tq::dialogs::ClickControl(
                        tq::dialogs::FindControl(GetWindow(box, GW_OWNER), IDCANCEL));
            });
        }
        EXPECT_EQ(GetSaveFileName(&ofn), c.result);
        EXPECT_STREQ(file, c.file);
        EXPECT_EQ(tq::dialogs::MessageBoxes().size(), c.answer ? 1u : 0u);
        if (c.result) {
            // The rows that succeed end up with the default extension, so the flag has to stay
            // clear for them.
            EXPECT_EQ((ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, strcmp(c.typed, "note.txt") == 0);
        }
    }
}

TEST_F(FileDialogTest, BufferTooSmall) {
    // The buffer is really larger; only the size told to the dialog is too small for the path.
    ofn.nMaxFile = 8;
    tq::dialogs::QueueAnswer(Choose("a.tqd"));
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    WORD need;
    // On this error the first two bytes of the buffer hold the size needed. The path
    // "c:\list\a.tqd" has 13 characters, and the null makes 14.
    memcpy(&need, file, sizeof need);
    EXPECT_EQ(need, 14);
}

TEST_F(FileDialogTest, FilterTypeAndPatterns) {
    ofn.nFilterIndex = 2;
    std::vector<std::string> first, afterType, afterPattern;
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        first = Items(dlg, 1120);
        char buf[32];
        GetDlgItemText(dlg, 1152, buf, sizeof buf);
        // The name box starts with the pattern of the chosen filter, the second pair here.
        EXPECT_STREQ(buf, "*.txt");
        // The type combo changes the pattern, as the user's choice there does.
        SendDlgItemMessage(dlg, 1136, CB_SETCURSEL, 2, 0);
        // Setting the selection by message sends no notification, so the test sends the one a
        // user's choice would cause. Index 2 counts from 0 and is the third type, *.*.
        SendMessage(dlg, WM_COMMAND, 1136,
                    MAKELPARAM(HandleValue(GetDlgItem(dlg, 1136)), CBN_SELCHANGE));
        afterType = Items(dlg, 1120);
        // A pattern typed into the name box lists those files and keeps the dialog open.
        SetDlgItemText(dlg, 1152, "b*.*");
        // The text holds wildcards, so OK filters the list instead of returning a file. Of the
        // three files only b.tqd fits "b*.*".
        SendMessage(dlg, WM_COMMAND, IDOK, 0);
        afterPattern = Items(dlg, 1120);
        tq::dialogs::ClickControl(GetDlgItem(dlg, IDCANCEL));
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(first, (std::vector<std::string>{"note.txt"}));
    EXPECT_EQ(afterType, (std::vector<std::string>{"a.tqd", "b.tqd", "note.txt"}));
    EXPECT_EQ(afterPattern, (std::vector<std::string>{"b.tqd"}));
}

namespace {
// What the hook saw, along with the message numbers it compares against. refuseFirst is how many
// presses of OK it still turns down.
struct HookLog {
    bool gotInit = false;
    LPARAM initParam = 0;
    int fileOks = 0;
    std::vector<int> selChanges;
    UINT fileOkMsg = 0, selMsg = 0;
    int refuseFirst = 1;
};
// The hook is a plain function without room for an object of the test, so it finds the log here.
// The pointer has to be set before the dialog opens, because the first message already writes
// through it.
HookLog* hookLog = nullptr;

UINT CALLBACK Hook(HWND dlg, UINT msg, WPARAM, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        hookLog->gotInit = true;
        hookLog->initParam = lParam;
        // The hook may reshape the dialog: hide a control, add one, move the dialog.
        ShowWindow(GetDlgItem(dlg, 1137), SW_HIDE);
        CreateWindow("STATIC", "Extra", WS_CHILD | WS_VISIBLE, 4, 4, 40, 12, dlg,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(999)), nullptr, nullptr);
        // Only the position changes; SWP_NOSIZE makes the two zeros for the size ignored.
        SetWindowPos(dlg, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }
    // The number is given out at run time by RegisterWindowMessage, so it is compared as a
    // variable and cannot be a case label.
    if (msg == hookLog->fileOkMsg) {
        ++hookLog->fileOks;
        // A nonzero reply refuses the file. With refuseFirst at 1 the first call returns 1 and
        // leaves 0, and the second returns 0 and lets the dialog close.
        return hookLog->refuseFirst-- > 0 ? 1 : 0;
    }
    // The low word of lParam is the index of the selected item.
    if (msg == hookLog->selMsg) hookLog->selChanges.push_back(LOWORD(lParam));
    return 0;
}
} // namespace

TEST_F(FileDialogTest, HookMessages) {
    HookLog log;
    // Dialog and hook agree on these messages by their text alone, so the strings have to be
    // spelled exactly like this.
    log.fileOkMsg = RegisterWindowMessage("commdlg_FileNameOK");
    log.selMsg = RegisterWindowMessage("commdlg_LBSelChangedNotify");
    hookLog = &log;
    ofn.Flags = OFN_ENABLEHOOK;
    ofn.lpfnHook = Hook;
    RECT where{};
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        // The answer already sees the hook's changes, as WM_INITDIALOG is handled before the
        // dialog takes input.
        GetWindowRect(dlg, &where);
        EXPECT_TRUE(GetDlgItem(dlg, 999));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, 1137)));
        // A click in the file list selects b.tqd and tells the hook.
        HWND list = GetDlgItem(dlg, 1120);
        RECT r;
        GetWindowRect(list, &r);
        int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        // Aims at the middle of the second row: 1 for the border, one full row and half of the
        // next. With rows 16 high that is 25 below the top edge.
        tq::host::Click(r.left + 10, r.top + 1 + h + h / 2);
        // OK twice: the hook refuses the first.
        tq::dialogs::ClickControl(GetDlgItem(dlg, IDOK));
        tq::dialogs::ClickControl(GetDlgItem(dlg, IDOK));
    });
    EXPECT_TRUE(GetOpenFileName(&ofn));
    EXPECT_TRUE(log.gotInit);
    // The hook receives the caller's own structure and not a copy of it.
    EXPECT_EQ(log.initParam, reinterpret_cast<LPARAM>(&ofn));
    EXPECT_EQ(where.left, 5);
    EXPECT_EQ(log.selChanges, (std::vector<int>{1}));
    EXPECT_EQ(log.fileOks, 2);
    EXPECT_STREQ(file, "c:\\list\\b.tqd");
}

TEST_F(FileDialogTest, DirectoryListAndDrivesNavigate) {
    std::vector<std::string> subFiles, rootDirs;
    std::string subText;
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        // Stands for a double click on a directory. The selection is set first, because the
        // notification does not say which entry was meant.
        auto open = [&](int index) {
            SendDlgItemMessage(dlg, 1121, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            SendMessage(dlg, WM_COMMAND, 1121,
                        MAKELPARAM(HandleValue(GetDlgItem(dlg, 1121)), LBN_DBLCLK));
        };
        open(2); // "sub" below c:\ and list
        subFiles = Items(dlg, 1120);
        char buf[64];
        GetDlgItemText(dlg, 1088, buf, sizeof buf);
        subText = buf;
        // Entry 0 stays the root however deep the dialog is, so this leaves two levels at once.
        open(0); // the root
        rootDirs = Items(dlg, 1121);
        // The drives combo moves to another drive.
        int z = static_cast<int>(SendDlgItemMessage(
            dlg, 1137, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("z:")));
        SendDlgItemMessage(dlg, 1137, CB_SETCURSEL, static_cast<WPARAM>(z), 0);
        SendMessage(dlg, WM_COMMAND, 1137,
                    MAKELPARAM(HandleValue(GetDlgItem(dlg, 1137)), CBN_SELCHANGE));
        GetDlgItemText(dlg, 1088, buf, sizeof buf);
        // Only the drive letter matters here, as the directory on z: is not part of the test.
        EXPECT_EQ(buf[0], 'z');
        // Then a file chosen by double click in the list, back on C:.
        SetDlgItemText(dlg, 1152, "c:\\list\\*.tqd");
        // A pattern with a full path moves drive and directory together and then lists the
        // matches, so index 1 below is b.tqd again.
        SendMessage(dlg, WM_COMMAND, IDOK, 0);
        SendDlgItemMessage(dlg, 1120, LB_SETCURSEL, 1, 0);
        // A real double click first reports the new selection, and the same order is kept here.
        SendMessage(dlg, WM_COMMAND, 1120,
                    MAKELPARAM(HandleValue(GetDlgItem(dlg, 1120)), LBN_SELCHANGE));
        SendMessage(dlg, WM_COMMAND, 1120,
                    MAKELPARAM(HandleValue(GetDlgItem(dlg, 1120)), LBN_DBLCLK));
    });
    EXPECT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(subFiles, (std::vector<std::string>{"x.tqd"}));
    EXPECT_EQ(subText, "c:\\list\\sub");
    EXPECT_EQ(rootDirs, (std::vector<std::string>{"c:\\", "list"}));
    EXPECT_STREQ(file, "c:\\list\\b.tqd");
    // Although the dialog went through other directories, the current one ends up where the chosen
    // file is.
    EXPECT_EQ(Cwd(), "C:\\LIST");
}

// After every refusal the file name is selected again: what the user types next replaces it.
TEST_F(FileDialogTest, RefusedNameIsSelectedForTheNextTry) {
    // Each row has one way to be refused and a second name that is accepted. The last one needs
    // the save dialog, since only there an existing file leads to a question.
    struct Case {
        bool save;
        DWORD flags;
        const char* refused;
        const char* refusal; // the box's words
        int button;          // the box is answered with it
        const char* retyped;
        const char* want;
    } cases[] = {
        {false, OFN_FILEMUSTEXIST, "nothere.tqd", "File not found", IDOK, "a.tqd",
         "c:\\list\\a.tqd"},
        {false, OFN_PATHMUSTEXIST, "nodir\\x.tqd", "Path does not exist", IDOK, "b.tqd",
         "c:\\list\\b.tqd"},
        {false, OFN_FILEMUSTEXIST, "q:\\x.tqd", "file name is invalid", IDOK, "sub\\x.tqd",
         "c:\\list\\sub\\x.tqd"},
        {true, OFN_OVERWRITEPROMPT, "a.tqd", "already exists", IDNO, "new.tqd",
         "c:\\list\\new.tqd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        tq::dialogs::ClearMessageBoxes();
        // The accepted name may have moved the current directory, and the relative names of the
        // next row count on C:\LIST.
        crt::_chdir("C:\\LIST");
        memset(file, 0, sizeof file);
        ofn.Flags = c.flags | OFN_HIDEREADONLY;
        tq::dialogs::QueueAnswer(Choose(c.refused));
        std::string retyped = c.retyped;
        int button = c.button;
        tq::dialogs::QueueAnswer([retyped, button](HWND box, tq::ModalKind kind) {
            EXPECT_EQ(kind, tq::ModalKind::MessageBox);
            // The box is closed before the keys are queued. The typing does not clear the name
            // box, so the result is right only if the refused name is selected: otherwise "a.tqd"
            // would be mixed with "nothere.tqd".
            tq::dialogs::ClickControl(tq::dialogs::FindControl(box, button));
            // Typed as a user would, into whatever has the focus once the box is gone.
            tq::host::QueueCommands({"type " + retyped, "key enter"});
        });
        BOOL chosen = c.save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
        EXPECT_TRUE(chosen);
        EXPECT_STREQ(file, c.want);
        // A single box shows that the retyped name was accepted at once.
        ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
        EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find(c.refusal), std::string::npos)
            << tq::dialogs::MessageBoxes()[0].text;
    }
}

// The Directories list draws open folders down to the current directory, indented by depth, and
// closed ones below it; the Drives box a picture of each drive's kind.
TEST_F(FileDialogTest, FoldersAndDrivesArePictured) {
    std::vector<DWORD> folders, drives;
    COLORREF subFolder = 0, beforeSub = 0;
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        for (int i = 0; i < 3; ++i)
            folders.push_back(static_cast<DWORD>(
                SendDlgItemMessage(dlg, 1121, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        for (int i = 0; i < 2; ++i)
            drives.push_back(static_cast<DWORD>(
                SendDlgItemMessage(dlg, 1137, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        // The closed folder of "sub" lies two levels in, nothing drawn before it.
        HWND list = GetDlgItem(dlg, 1121);
        // Painting is forced now, because the pixels read below exist only after the list has been
        // drawn.
        UpdateWindow(list);
        int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        HDC dc = GetDC(list);
        // The picture starts after a margin of 2 and two levels of 8, and 6 more reaches its
        // middle: x is 24. It is 12 high and centred in the row, so with rows of 16 y is 8, and
        // the third row adds 32.
        int x = 2 + 2 * 8 + 6, y = (height - 12) / 2 + 6;
        subFolder = GetPixel(dc, x, 2 * height + y);
        // Two levels further left is where a folder at depth 0 would be. White there shows that
        // the indent is left empty.
        beforeSub = GetPixel(dc, x - 2 * 8, 2 * height + y);
        ReleaseDC(list, dc);
        tq::dialogs::ClickControl(GetDlgItem(dlg, IDCANCEL));
    });
    GetOpenFileName(&ofn);
    EXPECT_EQ(subFolder, RGB(255, 255, 0));
    EXPECT_EQ(beforeSub, RGB(255, 255, 255));
    // c:\ and list open at depths 0 and 1; sub closed at depth 2.
    EXPECT_EQ(folders, (std::vector<DWORD>{MAKELONG(0, 1), MAKELONG(1, 1), MAKELONG(2, 0)}));
    // The item data of a drive is its type, which selects the picture.
    EXPECT_EQ(drives, (std::vector<DWORD>{DRIVE_FIXED, DRIVE_REMOTE}));
    // The argument is a drive number that counts from 0 for A, so 2 is C and 25 is Z. A drive that
    // does not exist gives 0.
    EXPECT_EQ(GetDriveType(0), 0u);
    EXPECT_EQ(GetDriveType(2), UINT(DRIVE_FIXED));
    EXPECT_EQ(GetDriveType(25), UINT(DRIVE_REMOTE));
}
