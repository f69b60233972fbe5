// The System File Editor: the Section menu and its jumps, the size refusal, the stored copies,
// and the save questions as a state machine.
#include "shell/editwnd.h"

#include "infowindows/report_print.h"
#include "render/globals.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include "infowindows/ext_file_dialog.h"
#include "resource.h"
#include "shell_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every test reaches the editor through the main frame's menu command, as a user would. Answers to
// modal dialogs are queued beforehand, because the handler that raises a dialog does not return
// until the dialog is over.
class Editor : public ShellTest {
protected:
    // The window is picked up from its slot in ChildWindowSlots, so a null result means the
    // command registered no CEditWnd. EXPECT_TRUE does not stop the test, which is why each caller
    // asserts the pointer again. A null sample is passed on to StartFrame for the test without a
    // data file.
    CEditWnd* Open(const char* sample = "DESK486.TQD") {
        StartFrame(sample);
        frame->SendMessage(WM_COMMAND, ID_WINOS_SYSTEM_FILE_EDITOR);
        tq::host::RunUntilIdle();
        auto* e = dynamic_cast<CEditWnd*>(ChildWindowSlots[SLOT_SYSTEM_FILE_EDITOR]);
        EXPECT_TRUE(e);
        return e;
    }
    // The file dialog's answer: the name typed, then OK.
    static tq::dialogs::Answer Choose(std::string name) {
        // The name is captured by value since the answer runs later, when Choose has long
        // returned. OK is posted and not sent, so the dialog handles it only after this function
        // has ended.
        return [name](HWND dlg, tq::ModalKind) {
            ::SetDlgItemText(dlg, edt1, name.c_str());
            ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
        };
    }
    static tq::dialogs::Answer Press(int id) { return tq::dialogs::PressButton(id); }
    // The answer has to be in the queue before OnFileOpen. If the editor holds edited text, a save
    // question would come first and take the answer meant for the file dialog.
    void OpenLocal(CEditWnd* e, const std::string& path) {
        tq::dialogs::QueueAnswer(Choose(path));
        e->OnFileOpen();
        tq::host::RunUntilIdle();
    }
    static std::string Text(CEditWnd* e) {
        int n = ::GetWindowTextLength(e->TextEdit());
        // One byte more than the text leaves room for the terminating zero that GetWindowText
        // writes; the resize below cuts it off again. An empty text gives a one-byte buffer and
        // the result "".
        std::string s(static_cast<size_t>(n) + 1, '\0');
        ::GetWindowText(e->TextEdit(), s.data(), n + 1);
        s.resize(static_cast<size_t>(n));
        return s;
    }
    // The Section menu is found by its place as the last item of the menu bar. A menu added to its
    // right would make every test here look at the wrong popup.
    static CMenu* SectionMenu(CEditWnd* e) {
        CMenu* menu = e->GetMenu();
        return menu->GetSubMenu(static_cast<int>(menu->GetMenuItemCount()) - 1);
    }
    static bool SaveGrey(CEditWnd* e) {
        return (e->GetMenu()->GetMenuState(ID_FILE_SAVE, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
};

std::string Sections(int n, const char* prefix = "Section") {
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += "[" + std::string(prefix) + std::to_string(i) + "]\r\nkey=value\r\n\r\n";
    return s;
}

TEST_F(Editor, SectionMenuListsHeadingsInColumnsOf15UpTo72) {
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    const std::string longName(300, 'L');
    // Of the three bracketed words in the batch file only "tag" is expected; the other two follow
    // an equals sign on their line. A heading without its closing bracket counts up to the end of
    // the text.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> items; // empty: checked by count only
        int count;
        // Positions count from 0, so 15 is the sixteenth item. With 80 sections the breaks end at
        // 60, because the next one, 75, lies past the 72 items that are kept.
        std::vector<int> breaks; // positions that start a new column
    } cases[] = {
        {"20 sections", Sections(20), {}, 20, {15}},
        {"80 sections", Sections(80), {}, 72, {15, 30, 45, 60}},
        {"batch file", "SET X=[abc]\r\nREM [tag] here\r\nECHO=[no]", {"tag"}, 1, {}},
        {"bracket first", "[first]\r\n", {"first"}, 1, {}},
        {"unclosed at the end", "a [open", {"open"}, 1, {}},
        {"long heading", "[" + longName + "]\r\n", {longName.substr(0, 255)}, 1, {}},
        {"no headings", "just text\r\n", {}, 0, {}},
    };
    // One editor loads all the texts in turn, so a pass also shows that the items of the file
    // before are gone: after 72 items the batch file must leave a single one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        machine->WriteDosFile("C:\\WORK\\TEST.INI", c.text);
        OpenLocal(e, "C:\\WORK\\TEST.INI");
        CMenu* sections = SectionMenu(e);
        // This stops the test on a wrong count, so that the loop below does not ask for positions
        // the menu lacks.
        ASSERT_EQ(static_cast<int>(sections->GetMenuItemCount()), c.count);
        for (int i = 0; i < c.count; ++i) {
            // The command numbers run on without gaps from ID_SECTION_FIRST, also across column
            // breaks. The jump test below counts on this when it adds an item's position to the
            // first number.
            EXPECT_EQ(sections->GetMenuItemID(i), static_cast<UINT>(ID_SECTION_FIRST + i));
            bool isBreak = (sections->GetMenuState(i, MF_BYPOSITION) & MF_MENUBARBREAK) != 0;
            bool wantBreak = std::find(c.breaks.begin(), c.breaks.end(), i) != c.breaks.end();
            EXPECT_EQ(isBreak, wantBreak) << i;
            // The buffer is larger than the 255 characters expected of the long heading, so a cut
            // at 255 comes from the menu and not from this call.
            char name[300] = "";
            sections->GetMenuString(i, name, sizeof name, MF_BYPOSITION);
            if (!c.items.empty()) {
                EXPECT_EQ(name, c.items[i]);
            }
        }
    }
}

TEST_F(Editor, SectionItemsJumpToTheirHeadings) {
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    // The item for this heading shows 255 characters of 300, so a search for the item's text
    // between two brackets would find nothing. The jump still has to select the whole heading.
    const std::string longName(300, 'L');
    const std::string text = Sections(20) + "[" + longName + "]\r\nx=1\r\n";
    machine->WriteDosFile("C:\\WORK\\WIN.INI", text);
    OpenLocal(e, "C:\\WORK\\WIN.INI");
    // The three items are the first one, one from the second column and the last one.
    for (int item : {0, 16, 20}) { // 20: the heading longer than an item shows
        SCOPED_TRACE(item);
        tq::dialogs::ClearMessageBoxes();
        e->SendMessage(WM_COMMAND, ID_SECTION_FIRST + item);
        std::string key =
            item == 20 ? "[" + longName + "]" : "[Section" + std::to_string(item + 1) + "]";
        // The key includes the closing bracket, so "[Section1]" does not match "[Section17]". For
        // item 16 the heading starts at 9 * 25 + 7 * 26 = 407 and the selection must end at 418;
        // for item 20 the range is 511 to 813.
        size_t at = text.find(key);
        // EM_GETSEL packs start and end into one 16-bit word each, which suffices here as the
        // whole text is under 1000 characters long.
        DWORD sel = static_cast<DWORD>(::SendMessage(e->TextEdit(), EM_GETSEL, 0, 0));
        EXPECT_EQ(LOWORD(sel), at);
        EXPECT_EQ(HIWORD(sel), at + key.size());
        int line = static_cast<int>(::SendMessage(e->TextEdit(), EM_LINEFROMCHAR, at, 0));
        EXPECT_EQ(::SendMessage(e->TextEdit(), EM_GETFIRSTVISIBLELINE, 0, 0), line);
        EXPECT_TRUE(BoxTexts().empty());
    }
    // A heading no longer in the text.
    ::SetWindowText(e->TextEdit(), "edited away");
    tq::dialogs::ClearMessageBoxes();
    // Item 3 was made for Section4, which the new text no longer holds. The command is sent
    // directly, so this does not depend on whether the menu still shows the item.
    e->SendMessage(WM_COMMAND, ID_SECTION_FIRST + 3);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Section entry not found."});
}

TEST_F(Editor, FilesOver31000BytesAreRefusedAndMayBeCopiedElsewhere) {
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    const std::string question = "The selected file is too large to display.\nWould your like to "
                                 "save it to view with another program?";
    // The two sizes lie on either side of the limit: 31000 bytes is the largest file shown, and
    // one byte more is refused. The larger one must stay last, because the copy cases below use
    // the file it leaves behind.
    const struct {
        size_t size;
        bool shown;
    } cases[] = {{31000, true}, {31001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        machine->WriteDosFile("C:\\WORK\\BIG.INI", std::string(c.size, 'x'));
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(Choose("C:\\WORK\\BIG.INI"));
        // Only the refused file raises a question. An answer queued for the shown one would remain
        // in the queue and be given to the next dialog.
        if (!c.shown) tq::dialogs::QueueAnswer(Press(IDNO));
        e->OnFileOpen();
        // A refusal does not keep the text that was there before: the editor ends up empty, is
        // named "None" and has the copy flag set.
        EXPECT_EQ(Text(e).size(), c.shown ? c.size : 0u);
        EXPECT_STRCASEEQ(EditedFileName, c.shown ? "C:\\WORK\\BIG.INI" : "None");
        EXPECT_EQ(EditedFileIsCopy, c.shown ? 0 : 1);
        EXPECT_EQ(BoxTexts(),
                  c.shown ? std::vector<std::string>{} : std::vector<std::string>{question});
    }
    // Yes: the copy goes where the user says, but never onto the file itself.
    const struct {
        const char* target;
        const char* refusal;
    } copies[] = {{"C:\\WORK\\COPY.INI", nullptr},
                  {"C:\\WORK\\BIG.INI", "A file cannot be copied onto itself."}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.target);
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(Choose("C:\\WORK\\BIG.INI"));
        tq::dialogs::QueueAnswer(Press(IDYES));
        // The order of the queue is the order of the dialogs: the file to open, the question about
        // its size, the target of the copy, and for an existing target the overwrite question.
        tq::dialogs::QueueAnswer(Choose(c.target));
        if (c.refusal) tq::dialogs::QueueAnswer(Press(IDYES)); // the overwrite question
        e->OnFileOpen();
        // In the second case the target is the source itself, so reading back all 31001 bytes
        // shows that the refused copy did not truncate the file.
        EXPECT_EQ(machine->ReadDosFile(c.target), std::string(31001, 'x'));
        std::vector<std::string> boxes = BoxTexts();
        // After a successful copy the size question is still the last box, so success is silent.
        // After a refused one the refusal comes last.
        EXPECT_EQ(boxes.back(), c.refusal ? c.refusal : question);
    }
}

TEST_F(Editor, StoredCopiesAreShownNamedAndSavedOnlyWithSaveAs) {
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    EXPECT_STREQ(EditedFileName, "AUTOEXEC.BAT"); // the editor opens on the stored AUTOEXEC.BAT
    EXPECT_STREQ(DataFileBaseName, "DESK486.TQD");
    EXPECT_TRUE(SaveGrey(e));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(e->CopyButton(i)->IsWindowEnabled()) << i;
    // The handler is called directly and replaces AUTOEXEC.BAT without a question, as nothing was
    // edited.
    e->OnShowWinIni();
    EXPECT_STREQ(EditedFileName, "WIN.INI");
    EXPECT_EQ(EditedFileIsCopy, 1);
    EXPECT_TRUE(SaveGrey(e));
    EXPECT_NE(Text(e).find("["), std::string::npos);
    EXPECT_GT(SectionMenu(e)->GetMenuItemCount(), 0u);
    // The folder is relative to the directory the test runs in, and create_directories accepts one
    // that exists. Running until idle first lets pending painting finish before the picture is
    // taken.
    std::filesystem::create_directories("screens");
    tq::host::RunUntilIdle();
    tq::host::Screenshot("screens/system_file_editor.png");

    // Save As makes it a local file.
    tq::dialogs::QueueAnswer(Choose("C:\\WORK\\MYWIN.INI"));
    // The folder must exist before OnFileSaveAs writes into it. Doing this after queueing the
    // answer is fine, since the answer is not used until the call.
    std::filesystem::create_directories(machine->HostPath("C:\\WORK"));
    e->OnFileSaveAs();
    EXPECT_STRCASEEQ(EditedFileName, "C:\\WORK\\MYWIN.INI");
    EXPECT_EQ(EditedFileIsCopy, 0);
    EXPECT_FALSE(SaveGrey(e));
    // The file must equal the edit control's text byte for byte, line ends included.
    EXPECT_EQ(machine->ReadDosFile("C:\\WORK\\MYWIN.INI"), Text(e));

    // A copy that cannot be taken out (no room for the temporary file): said, and "None".
    const std::string temp = machine->Home() + "/tmp";
    // Deleting the folder alone might not be enough, as it could be created again. With a plain
    // file under its name, neither the folder nor a file inside it can be made.
    std::filesystem::remove_all(temp);
    machine->WriteDosFile("C:\\BLOCK", "");
    std::filesystem::rename(machine->HostPath("C:\\BLOCK"), temp); // a file where the folder was
    tq::dialogs::ClearMessageBoxes();
    e->OnShowConfigSys();
    std::filesystem::remove(temp);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"The stored copy of CONFIG.SYS could not be extracted from "
                                       "DESK486.TQD."});
    EXPECT_STREQ(EditedFileName, "None");
    EXPECT_EQ(Text(e), "");
    EXPECT_EQ(SectionMenu(e)->GetMenuItemCount(), 0u);

    // A data file without the section: quietly nothing.
    std::filesystem::remove(machine->HostPath(CurrentDataFilePath));
    tq::dialogs::ClearMessageBoxes();
    // The whole data file has been removed, while CurrentDataFilePath still names it. Unlike the
    // failed extraction above, this case must not raise a box.
    e->OnShowWinIni();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_STREQ(EditedFileName, "None");
}

// Each row opens an editor, edits its text, starts an action that would discard the text and
// answers the question. The checks then cover the wording of the question, whether the action went
// ahead, and what is on disk.
TEST_F(Editor, SaveQuestionsFollowTheStateOfTheText) {
    enum Action { New, ShowCopy, Close };
    const struct {
        const char* what;
        bool local;        // a local file, else a stored copy
        bool brokenFolder; // the local file's folder is gone: the save fails
        Action action;
        int answer;          // to "Save changes to %s?"; 0: no question expected
        const char* saveAs;  // the Save As name given; nullptr: Save As cancelled
        bool goesOn;         // the action went ahead
        const char* written; // the file that holds the edited text afterwards
    } cases[] = {
        {"local, No", true, false, New, IDNO, nullptr, true, nullptr},
        {"local, Yes saves in place", true, false, New, IDYES, nullptr, true, "C:\\WORK\\A.INI"},
        {"local, Cancel", true, false, New, IDCANCEL, nullptr, false, nullptr},
        {"local, Yes but the write fails", true, true, Close, IDYES, nullptr, false, nullptr},
        {"copy, Yes then Save As", false, false, ShowCopy, IDYES, "C:\\WORK\\B.INI", true,
         "C:\\WORK\\B.INI"},
        {"copy, Yes then Save As cancelled", false, false, Close, IDYES, nullptr, false, nullptr},
        {"copy, No", false, false, Close, IDNO, nullptr, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEditWnd* e = Open();
        ASSERT_TRUE(e);
        // The file is written in the rows for stored copies too. There it shows that saving or
        // dropping a copy leaves an unrelated local file alone.
        machine->WriteDosFile("C:\\WORK\\A.INI", "[old]\r\n");
        if (c.local) OpenLocal(e, "C:\\WORK\\A.INI");
        ::SendMessage(e->TextEdit(), EM_SETSEL, 0, MAKELPARAM(0, 0));
        ::SendMessage(e->TextEdit(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("edited "));
        // EM_REPLACESEL marks the text of an edit control as modified, which SetWindowText does
        // not, so the insertion above acts like typing. In a local row the text is now "edited
        // [old]" with its line end.
        const std::string edited = Text(e);
        // The folder goes only after the file has been opened, so that loading works and the later
        // write fails.
        if (c.brokenFolder) std::filesystem::remove_all(machine->HostPath("C:\\WORK"));
        // A close that goes ahead destroys the window, and then e can no longer be used. The
        // handle is kept to ask IsWindow about it.
        HWND hwnd = e->m_hWnd;
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(Press(c.answer));
        // A stored copy has no file to be written back to, so Yes leads on to Save As and a second
        // answer is needed. A local file is saved in place and shows no further dialog.
        if (c.answer == IDYES && !c.local) {
            if (c.saveAs)
                tq::dialogs::QueueAnswer(Choose(c.saveAs));
            else
                tq::dialogs::QueueAnswer(
                    [](HWND dlg, tq::ModalKind) { ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0); });
        }
        // The name is copied because the action may change EditedFileName, while the question has
        // to name the text being given up.
        std::string before = EditedFileName;
        switch (c.action) {
        case New:
            e->OnFileNew();
            break;
        case ShowCopy:
            e->OnShowSystemIni();
            break;
        case Close:
            e->SendMessage(WM_CLOSE);
            break;
        }
        tq::host::RunUntilIdle();
        std::vector<std::string> boxes = BoxTexts();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0], "Save changes to " + before + "?");
        if (c.brokenFolder) {
            EXPECT_STRCASEEQ(boxes.back().c_str(), "Unable to write C:\\WORK\\A.INI.");
        }
        if (c.action == Close) {
            // Only a Close row tests the window; in the other rows the editor lives on, and its
            // text tells whether it was replaced. A cancelled action must leave the edited text as
            // it was.
            EXPECT_EQ(::IsWindow(hwnd) == FALSE, c.goesOn);
        } else {
            EXPECT_EQ(Text(e) != edited, c.goesOn);
        }
        if (c.written) {
            EXPECT_EQ(machine->ReadDosFile(c.written), edited);
        } else if (!c.brokenFolder) {
            // Where nothing was saved the file keeps its old content. The row with the broken
            // folder is left out, as its file was deleted with the folder.
            EXPECT_EQ(machine->ReadDosFile("C:\\WORK\\A.INI"), "[old]\r\n");
        }
        // Each row needs a new machine and frame, since the one before may have closed its window
        // or lost its folder. The SetUp after the last row is matched by the TearDown that the
        // test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(Editor, PrintsTheTextWithoutFootersOrProgressWindow) {
    // The check needs the pdftotext program to read the printed page back; where it is not
    // installed the test is skipped and does not fail.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    std::string text;
    for (int i = 1; i <= 62; ++i)
        text += "REM line " + std::to_string(i) + "\r\n";
    ::SetWindowText(e->TextEdit(), text.c_str());
    tq::dialogs::ClearMessageBoxes();
    e->OnFilePrint();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(::FindWindow(nullptr, "Printing"), nullptr);
    std::vector<std::string> pdfs;
    for (const auto& f : std::filesystem::directory_iterator(machine->Home() + "/spool"))
        pdfs.push_back(f.path().string());
    // Exactly one file in the spool folder means one print job, and the index 0 used below is then
    // valid.
    ASSERT_EQ(pdfs.size(), 1u);
    std::string out;
    if (FILE* p = ::popen(("pdftotext '" + pdfs[0] + "' -").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    // 63 lines (the last one empty): two pages, no page numbers.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 2);
    // This is the last line that has text, so nothing was lost at the page break or at the end.
    EXPECT_NE(out.find("REM line 62"), std::string::npos);
    EXPECT_EQ(out.find("- 1 -"), std::string::npos);
}

TEST_F(Editor, WithoutADataFileTheCopyButtonsAreGreyAndNothingIsShown) {
    // The boxes are cleared before Open, since a message about the missing data file would appear
    // while the editor opens.
    tq::dialogs::ClearMessageBoxes();
    CEditWnd* e = Open(nullptr);
    ASSERT_TRUE(e);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(e->CopyButton(i)->IsWindowEnabled()) << i;
    EXPECT_STREQ(EditedFileName, "None");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(SaveGrey(e));
}

TEST_F(Editor, AnUnchangedTextIsReplacedWithoutAQuestion) {
    CEditWnd* e = Open();
    ASSERT_TRUE(e);
    // Two replacements follow, the stored AUTOEXEC.BAT by WIN.INI and that by an empty text.
    // Loading a text must not count as editing it, or a question would appear here.
    tq::dialogs::ClearMessageBoxes();
    e->OnShowWinIni();
    e->OnFileNew();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_STREQ(EditedFileName, "None");
    e->SendMessage(WM_CLOSE);
    EXPECT_EQ(ChildWindowSlots[SLOT_SYSTEM_FILE_EDITOR], nullptr); // told the main frame
}

} // namespace
