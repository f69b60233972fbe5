// Load Data and Save Data As: the data-file dialog's description and its checks, and the copy
// that Save Data As makes, byte for byte, onto a new file and onto the loaded file itself.
#include "shell_fixture.h"

#include "shell/datacmds.h"
#include "shell/datafile_commands.h"
#include "infowindows/descfiledlg.h"

#include "render/globals.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "resource.h"
#include "tq/dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// Reads the description from the file itself and not from the loaded record. The record starts
// zeroed, so a read that fills nothing gives an empty string, and the last byte is forced to zero
// so that a full field cannot run on past its end.
std::string DescriptionIn(const std::string& path) {
    sysrec::UserInformationRecord record{};
    ReadSection(path.c_str(), SECTION_USER_INFORMATION, &record, sizeof record);
    record.description[sizeof record.description - 1] = '\0';
    return record.description;
}

std::string EditText(HWND dlg, int id) {
    char text[256] = "";
    ::GetDlgItemText(dlg, id, text, sizeof text);
    return text;
}

// Points the file list at name as a click would.
void SelectFile(HWND dlg, const char* name) {
    // LB_FINDSTRINGEXACT ignores case, so "xt8088.tqd" finds the entry however the list spells it.
    // LB_SETCURSEL moves the selection without notifying the parent, so the dialog has to be sent
    // LBN_SELCHANGE separately or it would not update the description.
    HWND list = ::GetDlgItem(dlg, lst1);
    LRESULT i = ::SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), (LPARAM)name);
    // A failed ASSERT leaves only this helper. The caller goes on with no file selected, and its
    // own checks fail after it.
    ASSERT_GE(i, 0) << name;
    ::SendMessage(list, LB_SETCURSEL, WPARAM(i), 0);
    ::SendMessage(dlg, WM_COMMAND, lst1, MAKELPARAM(0, LBN_SELCHANGE)); // as the list tells
}

} // namespace

using DataFileCommands = ShellTest;

TEST_F(DataFileCommands, SaveAsCopiesTheLoadedFileWholeWithTheNewDescription) {
    StartFrame("DESK486.TQD");
    const std::string source = machine->ReadDosFile(SamplePath("DESK486.TQD"));
    const std::string target = SamplePath("COPY.TQD");
    // The old target is twice the size of the source. A copy that wrote over it without cutting it
    // would leave a tail of x characters, and the byte comparison would find them.
    machine->WriteDosFile(target, std::string(source.size() * 2, 'x')); // larger, replaced

    // Saving also makes the target the loaded file: the current path moves to COPY.TQD while
    // DESK486.TQD keeps its bytes.
    ASSERT_TRUE(SaveDataFileAs(target.c_str(), "A copy", frame));
    EXPECT_STRCASEEQ(CurrentDataFilePath, target.c_str());
    EXPECT_EQ(machine->ReadDosFile(SamplePath("DESK486.TQD")), source);
    EXPECT_EQ(DescriptionIn(target), "A copy");
    size_t files = 0; // the samples and the copy, nothing left beside them
    for (const auto& entry :
         std::filesystem::directory_iterator(machine->HostPath("C:\\TQORVANE\\DATA")))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 5u);

    // The same bytes as the source with its section 1 stored anew.
    machine->WriteDosFile("C:\\EXPECT.TQD", source);
    // StoreUserInformation is given only a path and writes the record in memory. This has to come
    // after SaveDataFileAs, which has already put "A copy" into that record.
    StoreUserInformation("C:\\EXPECT.TQD");
    EXPECT_EQ(machine->ReadDosFile(target), machine->ReadDosFile("C:\\EXPECT.TQD"));

    // Onto the loaded file itself: only the description changes, nothing is cut.
    const std::string before = machine->ReadDosFile(target);
    machine->WriteDosFile("C:\\EXPECT.TQD", before);
    // The path names the loaded file in lower case, so recognising it as the same file must not
    // depend on case. Emptying the target before reading the source would destroy the data here.
    ASSERT_TRUE(SaveDataFileAs("c:\\tqorvane\\data\\copy.tqd", "", frame));
    // Copies only the terminator. The characters of the old description after it stay in the
    // record, and the byte comparison covers them too.
    lstrcpyn(UserInformationRecord.description, "", 2);
    StoreUserInformation("C:\\EXPECT.TQD");
    EXPECT_EQ(machine->ReadDosFile(target), machine->ReadDosFile("C:\\EXPECT.TQD"));
    EXPECT_EQ(DescriptionIn(target), "");
    EXPECT_GE(machine->ReadDosFile(target).size(), source.size());
    EXPECT_TRUE(BoxTexts().empty());
}

// The directory does not exist, so the write fails. One message names the path, and both the
// current path and the source bytes stay as they were.
TEST_F(DataFileCommands, SaveAsThatCannotWriteChangesNothing) {
    StartFrame("DESK486.TQD");
    const std::string source = machine->ReadDosFile(SamplePath("DESK486.TQD"));
    EXPECT_FALSE(SaveDataFileAs("C:\\NO\\SUCH\\COPY.TQD", "x", frame));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The data could not be saved as "
                                                   "C:\\NO\\SUCH\\COPY.TQD.  Nothing was "
                                                   "changed."});
    EXPECT_STRCASEEQ(CurrentDataFilePath, SamplePath("DESK486.TQD").c_str());
    EXPECT_EQ(machine->ReadDosFile(SamplePath("DESK486.TQD")), source);
}

TEST_F(DataFileCommands, OpenDialogShowsTheDescriptionOfTheFilePointedAt) {
    StartFrame("DESK486.TQD");
    // This file exists, so when its name is typed later the refusal can only be about its
    // extension.
    machine->WriteDosFile(SamplePath("NOTES.TXT"), "notes");
    // Held as a string of its own, so a change to the global record during the dialog would show
    // in the last check.
    const std::string loadedDescription = UserInformationRecord.description;
    ASSERT_TRUE(CDescFileDlg::ChangeToDirectory("C:\\TQORVANE\\DATA"));
    // An open dialog has no description to hand back, so it gets a null buffer; the save dialog
    // below passes a real one.
    CDescFileDlg dialog(TRUE, "TQD", "*.TQD", 0, DataFileFilter, frame, nullptr, 40);
    std::string shown;
    bool readOnly = false, helpHidden = false;
    HWND dlg = nullptr;
    tq::dialogs::QueueAnswer([&](HWND hwnd, tq::ModalKind) {
        dlg = hwnd;
        HWND edit = ::GetDlgItem(hwnd, 128);
        readOnly = edit && (::GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
        RECT client{}, help{};
        ::GetClientRect(hwnd, &client);
        ::GetWindowRect(::GetDlgItem(hwnd, pshHelp), &help);
        ::ScreenToClient(hwnd, reinterpret_cast<POINT*>(&help.right));
        // GetWindowRect gives screen coordinates, and the right and bottom members lie together in
        // a RECT like a POINT, so ScreenToClient converts that corner in place. A right edge at or
        // below zero puts the whole button to the left of the client area.
        helpHidden = help.right <= 0;
        SelectFile(hwnd, "xt8088.tqd");
        shown = EditText(hwnd, 128);
        ::SetDlgItemText(hwnd, edt1, "nosuch.tqd");
        ::PostMessage(hwnd, WM_COMMAND, IDOK, 0);
    });
    // Each refusal returns to the same dialog, so each box's answer supplies the next move:
    // NOTES.TXT after the missing file, then Cancel after the wrong extension. Without that Cancel
    // the dialog would stay open.
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        tq::dialogs::PressButton(IDOK)(box, kind);
        ::SetDlgItemText(dlg, edt1, "NOTES.TXT");
        ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
    });
    tq::dialogs::QueueAnswer([&](HWND box, tq::ModalKind kind) {
        tq::dialogs::PressButton(IDOK)(box, kind);
        ::PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, DescriptionIn(SamplePath("XT8088.TQD")));
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(helpHidden);
    // Each box's answer tries the next name while the box closes: the boxes nest.
    auto boxes = BoxTexts();
    // The boxes may be recorded in either order, so they are sorted first. Capital letters sort
    // before small ones, which puts "File" ahead of "c:".
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "File extension must end in TQD!  Please try again",
                         "c:\\tqorvane\\data\\nosuch.tqd doesn't exist.\nPlease try again."}));
    // Pointing at XT8088.TQD showed its description, but the loaded record must not have taken it
    // over.
    EXPECT_EQ(UserInformationRecord.description, loadedDescription);
}

TEST_F(DataFileCommands, SaveDialogHandsBackTheTypedDescription) {
    StartFrame("DESK486.TQD");
    ASSERT_TRUE(CDescFileDlg::ChangeToDirectory("C:\\TQORVANE\\DATA"));
    char description[40] = "";
    // OFN_OVERWRITEPROMPT would ask about an existing file. Only one answer is queued, so the name
    // typed below must not be in the directory yet.
    CDescFileDlg dialog(FALSE, "TQD", "*.tqd", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        DataFileFilter, frame, description, 40);
    bool editable = false;
    tq::dialogs::QueueAnswer([&](HWND hwnd, tq::ModalKind) {
        HWND edit = ::GetDlgItem(hwnd, 128);
        // The result is collected in a flag because the dialog is gone when the checks run. A
        // missing control leaves it false, so the test fails and does not pass by chance.
        editable = edit && !(::GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
        // The description edit follows the name edit in the tab order.
        editable = editable && ::GetNextDlgTabItem(hwnd, ::GetDlgItem(hwnd, edt1), FALSE) == edit;
        ::SetDlgItemText(hwnd, 128, "The office machine, second floor, by the window");
        ::SetDlgItemText(hwnd, edt1, "NEWONE.TQD");
        ::PostMessage(hwnd, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(editable);
    EXPECT_STREQ(description, "The office machine, second floor, by th"); // 39 characters
}
