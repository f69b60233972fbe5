// The report windows from the main menu: Veldrin Reports writes and lists the reports, Test
// Results and Test Journals list the test files there are.
#include "shell/report_windows.h"

#include "infowindows/slrptwnd.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include "resource.h"
#include "shell_fixture.h"

#include <string>
#include <vector>

namespace {

using ReportWindows = ShellTest;

// Reads the list in display order, so the comparisons check the order too. GetLBText copies
// without knowing the buffer's size, so an entry has to stay under 96 characters; "Detail" padded
// to 32 plus "tqdetail.rpt" takes 44.
std::vector<std::string> Entries(CReportListViewerWnd* v) {
    std::vector<std::string> out;
    for (int i = 0; i < v->ReportList()->GetCount(); ++i) {
        char buf[96] = "";
        v->ReportList()->GetLBText(i, buf);
        out.push_back(buf);
    }
    return out;
}

// An entry is a label filled with blanks to a fixed column, followed by the file name. "Basic" at
// width 32 gets 27 blanks. A label longer than the width would be cut by resize, so the width must
// exceed the longest label.
std::string Padded(const char* label, int width, const char* file) {
    std::string s = label;
    s.resize(static_cast<size_t>(width), ' ');
    return s + file;
}

// Line ends count as two characters each, which matters for the exact lengths expected below.
int TextLength(CReportListViewerWnd* v) {
    return ::GetWindowTextLength(v->ReportEdit());
}

TEST_F(ReportWindows, VeldrinReportsWritesTheChosenReportsAndListsThem) {
    StartFrame("DESK486.TQD");
    // Basic and Detail only.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) {
            // BM_SETCHECK changes the box without telling the dialog, so the click notification is
            // sent by hand after it, as a real click would do.
            for (int id : {IDC_VR_SYSTEM_SUMMARY, IDC_VR_DRIVES}) {
                HWND box = ::GetDlgItem(dlg, id);
                ::SendMessage(box, BM_SETCHECK, 1, 0);
                ::SendMessage(dlg, WM_COMMAND, id,
                              MAKELPARAM(reinterpret_cast<UINT_PTR>(box), BN_CLICKED));
            }
        },
        IDOK));
    // The dialog runs inside this SendMessage, so its answer has to be queued beforehand.
    frame->SendMessage(WM_COMMAND, ID_FILE_VELDRIN_REPORTS);
    tq::host::RunUntilIdle();
    auto* v = dynamic_cast<CReportListViewerWnd*>(ChildWindowSlots[SLOT_VELDRIN_REPORTS]);
    ASSERT_TRUE(v);
    EXPECT_EQ(Entries(v), (std::vector<std::string>{Padded("Basic", 32, "tqbasic.rpt"),
                                                    Padded("Detail", 32, "tqdetail.rpt")}));
    EXPECT_EQ(v->ReportList()->GetCurSel(), 0);
    EXPECT_GT(TextLength(v), 0);
    EXPECT_STREQ(CurrentReportName, "tqbasic.rpt");
    EXPECT_EQ(WindowItems(), std::vector<std::string>{"Veldrin Reports"});
    // Print All is available with two reports listed; the Test Results window in the next test
    // lists one and has it greyed.
    EXPECT_EQ(v->GetMenu()->GetMenuState(ID_FILE_PRINT_ALL, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // The list selection follows to the file shown and the name printed.
    v->ReportList()->SetCurSel(1);
    // SetCurSel sends no selection notification, so the handler is called directly.
    v->OnReportSelChange();
    EXPECT_STREQ(CurrentReportName, "tqdetail.rpt");

    // Again: the open window comes up, without the dialog.
    frame->SendMessage(WM_COMMAND, ID_FILE_VELDRIN_REPORTS);
    EXPECT_EQ(ChildWindowSlots[SLOT_VELDRIN_REPORTS], v);
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    v->SendMessage(WM_CLOSE);
    tq::host::RunUntilIdle();
    // Closing must empty the slot as well as remove the Window menu item; a pointer left there
    // would make the next command raise a window that is gone.
    EXPECT_EQ(ChildWindowSlots[SLOT_VELDRIN_REPORTS], nullptr);
    EXPECT_TRUE(WindowItems().empty());
}

TEST_F(ReportWindows, TestResultsAndJournalsListTheFilesThereAre) {
    StartFrame("DESK486.TQD");
    machine->WriteDosFile("C:\\TQORVANE\\Reports\\tqmem.rpt", "Memory test: Fail\r\n");
    machine->WriteDosFile("C:\\TQORVANE\\Reports\\tqsys.jnl", "journal\r\n");
    machine->WriteDosFile("C:\\TQORVANE\\Reports\\tqhd.jnl", "journal 2\r\n");
    frame->SendMessage(WM_COMMAND, ID_TESTS_TEST_RESULTS);
    auto* results = dynamic_cast<CReportListViewerWnd*>(ChildWindowSlots[SLOT_TEST_RESULTS]);
    ASSERT_TRUE(results);
    EXPECT_EQ(Entries(results), std::vector<std::string>{Padded("Memory", 28, "tqmem.rpt")});
    // "Memory test: Fail" has 17 characters, and its line end makes 19.
    EXPECT_EQ(TextLength(results), 19);
    char search[16] = "";
    results->SearchEdit()->GetWindowText(search, sizeof search);
    EXPECT_STREQ(search, "Fail");
    // Greyed, unlike in the Veldrin Reports window: there is a single file to print.
    EXPECT_NE(results->GetMenu()->GetMenuState(ID_FILE_PRINT_ALL, MF_BYCOMMAND) & MF_GRAYED, 0u);

    frame->SendMessage(WM_COMMAND, ID_TESTS_TEST_JOURNALS);
    auto* journals = dynamic_cast<CReportListViewerWnd*>(ChildWindowSlots[SLOT_TEST_JOURNALS]);
    ASSERT_TRUE(journals);
    EXPECT_EQ(Entries(journals), (std::vector<std::string>{Padded("System Board", 28, "tqsys.jnl"),
                                                           Padded("Hard Disk", 28, "tqhd.jnl")}));
    // Nine characters are "journal" and its line end. The second file would give 11, so this shows
    // that the first entry is the one displayed.
    EXPECT_EQ(TextLength(journals), 9);
    EXPECT_EQ(WindowItems(), (std::vector<std::string>{"Test Results", "Test Journals"}));
}

} // namespace
