// The Software Shopper window: the title list and its name index, the record in the controls,
// the changed flag and the save prompt, Save As, the vendor dialog, Tab, and the analysis window.
#include "shell/mainfrm.h"
#include "analyses/sample_software.h"
#include "analyses/sftwrean.h"
#include "analyses/sftwrewn.h"
#include "analyses/shopper_analysis_wnd.h"

#include "sysdata/dbobject.h"

#include "commdlg.h"
#include "crt/stdio.h"
#include "resources/resource.h"
#include "tq/dialogs.h"

#include "file_size_limit.h"
#include "library_window_helpers.h"
#include "window_test.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kSoftware[] = "C:\\TQORVANE\\Software";

SoftwareRecord Titled(const char* title, const char* company) {
    SoftwareRecord r;
    std::memset(&r, 0, sizeof r);
    SetBoundedText(r.title, title);
    SetBoundedText(r.company, company);
    return r;
}

void WritePackages(const std::string& path, const std::vector<SoftwareRecord>& records) {
    DBObject file;
    ASSERT_TRUE(file.Create(path.c_str(), SOFTWARE_FILE_KIND, sizeof(SoftwareRecord)));
    for (const SoftwareRecord& r : records)
        ASSERT_TRUE(file.Append(&r));
    file.Close();
}

// The first item with exactly this text, or -1.
int FindItem(CListBox& list, const std::string& text) {
    for (int i = 0; i < list.GetCount(); ++i)
        if (ListText(list, i) == text) return i;
    return -1;
}

std::string DialogText(HWND dlg, int id) {
    char text[128] = "";
    ::GetDlgItemText(dlg, id, text, sizeof text);
    return text;
}

class SoftwareShopperTest : public LibraryWindowTest<CShopperWnd, &CShopperWnd::TitleList,
                                                     &CShopperWnd::Changed, IDC_SHOP_TITLE_LIST> {
protected:
    void SetUp() override {
        RegisterSampleSoftwareSetup();
        LibraryWindowTest::SetUp();
    }
    CShopperWnd* Open() { return OpenWindow("Software Shopper"); }
    // Clicks a check box as the mouse does.
    void Check(int id) {
        HWND box = ::GetDlgItem(hwnd_, id);
        ASSERT_NE(box, nullptr);
        ClickIn(box);
    }
};

TEST_F(SoftwareShopperTest, ListsTheSamplesAndShowsTheFirst) {
    ASSERT_TRUE(Machine().DosFileExists(std::string(kSoftware) + "\\SAMPLES.SFW"));
    CShopperWnd* w = Open();
    const char* titles[] = {"Archivon Database 4.0", "Draftwright CAD 12",
                            "Ledgerline Spreadsheet 3.1", "Quillmark Writer 2.0",
                            "Starfall Frontier"};
    ASSERT_EQ(w->TitleList.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ListText(w->TitleList, i), titles[i]);
        EXPECT_STREQ(w->IndexSlot(i), "SAMPLES.SFW");
    }
    EXPECT_EQ(Text(w->TitleEdit), "Archivon Database 4.0");
    EXPECT_EQ(Text(w->MemoryEdit), "1024");
    EXPECT_EQ(Text(w->DiskEdit), "8192");
    EXPECT_EQ(w->FlagBoxes[1].GetCheck(), 1);  // 286
    EXPECT_EQ(w->FlagBoxes[0].GetCheck(), 0);  // 8086/88
    EXPECT_EQ(w->FlagBoxes[15].GetCheck(), 1); // Netware
    EXPECT_STREQ(w->CurrentFile, "SAMPLES.SFW");
    EXPECT_EQ(w->Changed, 0);
    EXPECT_EQ(w->Untitled, 0);
    EXPECT_EQ(SoftwareShopperHwnd, w->m_hWnd);
    EXPECT_EQ(::GetWindow(w->m_hWnd, GW_OWNER), MainFrame()->m_hWnd);
    Select(3);
    EXPECT_EQ(Text(w->TitleEdit), "Quillmark Writer 2.0");
    EXPECT_EQ(w->FlagBoxes[0].GetCheck(), 1);
    Screenshot("software-shopper");
}

TEST_F(SoftwareShopperTest, EachEntryOpensItsOwnFileAndTextsAreBounded) {
    crt::remove((std::string(kSoftware) + "\\SAMPLES.SFW").c_str());
    WritePackages(std::string(kSoftware) + "\\ONE.SFW", {Titled("Same Title", "first")});
    WritePackages(std::string(kSoftware) + "\\TWO.SFW",
                  {Titled("Other", "other"), Titled("SAME TITLE", "second")});
    // A record whose every byte is text: listed and shown to 63 characters.
    SoftwareRecord full;
    std::memset(&full, 'x', sizeof full);
    full.memoryK = 640;
    WritePackages(std::string(kSoftware) + "\\FULL.SFW", {full});
    // A file of another record size lists nothing.
    ASSERT_TRUE(Machine().WriteDosFile(std::string(kSoftware) + "\\BAD.SFW",
                                       std::string("\x64\x00\x96\x01", 4) + std::string(406, 'y')));
    CShopperWnd* w = Open();
    ASSERT_EQ(w->TitleList.GetCount(), 4);
    ExpectListAndIndexPaired();
    int same = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Select(i);
        const std::string file = w->IndexSlot(i);
        EXPECT_EQ(w->CurrentFile, file);
        const std::string title = ListText(w->TitleList, i);
        if (lstrcmpi(title.c_str(), "same title") == 0) {
            ++same;
            EXPECT_STREQ(w->Record.company, file == "ONE.SFW" ? "first" : "second");
        } else if (file == "FULL.SFW") {
            EXPECT_EQ(title, std::string(63, 'x'));
            EXPECT_EQ(Text(w->TitleEdit), std::string(63, 'x'));
            EXPECT_EQ(Text(w->MemoryEdit), "640");
        }
    }
    EXPECT_EQ(same, 2);
}

TEST_F(SoftwareShopperTest, ChangedFlagAndSavePrompt) {
    CShopperWnd* w = Open();
    // New, then Close: nothing to ask.
    Command(IDC_SHOP_NEW);
    EXPECT_EQ(Text(w->TitleEdit), "");
    EXPECT_EQ(w->FlagBoxes[1].GetCheck(), 0);
    EXPECT_EQ(w->Untitled, 1);
    EXPECT_EQ(w->TitleList.GetCurSel(), -1);
    EXPECT_STREQ(w->CurrentFile, "");
    tq::dialogs::ClearMessageBoxes();
    Command(IDC_SHOP_ANALYZE);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "Please choose a software package to analyze!");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONEXCLAMATION);

    // A check box click marks the record; Cancel keeps it and the window.
    Select(0);
    EXPECT_EQ(w->Changed, 0);
    Check(IDC_SHOP_FIRST_FLAG + 4); // Pentium
    EXPECT_EQ(w->FlagBoxes[4].GetCheck(), 1);
    EXPECT_EQ(w->Changed, 1);
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    ::SendMessage(hwnd_, WM_CLOSE, 0, 0);
    Idle();
    ExpectSavePromptShown();
    EXPECT_TRUE(::IsWindow(hwnd_));

    // Choosing another title: Cancel stays; No discards and loads it.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDCANCEL));
    Select(2);
    EXPECT_EQ(w->FlagBoxes[4].GetCheck(), 1);
    EXPECT_EQ(w->TitleList.GetCurSel(), 0);
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO));
    Select(2);
    EXPECT_EQ(Text(w->TitleEdit), "Ledgerline Spreadsheet 3.1");
    EXPECT_EQ(w->Changed, 0);

    // Yes saves first, then the chosen title is shown, wherever the save moved it.
    Check(IDC_SHOP_FIRST_FLAG + 4);
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
    tq::dialogs::QueueAnswer(ChooseFile("LEDGER.SFW"));
    Select(4);
    EXPECT_TRUE(Machine().DosFileExists(std::string(kSoftware) + "\\LEDGER.SFW"));
    EXPECT_EQ(w->TitleList.GetCount(), 6);
    EXPECT_EQ(Text(w->TitleEdit), "Starfall Frontier");
    EXPECT_EQ(ListText(w->TitleList, w->TitleList.GetCurSel()), "Starfall Frontier");
    EXPECT_EQ(w->Changed, 0);
    Select(2);

    // The vendor fields alone do not mark the record.
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) { ::SetDlgItemText(dlg, IDC_SHOP_INFO_PRICE, "$1"); }, IDOK));
    Command(IDC_SHOP_VENDOR);
    EXPECT_STREQ(w->Record.retailPrice, "$1");
    EXPECT_EQ(w->Changed, 0);

    // Typing a title, then Close asks; No closes and tells the main frame.
    TypeIn(IDC_SHOP_TITLE, "Typed");
    EXPECT_EQ(w->Changed, 1);
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDNO));
    Command(IDC_SHOP_CLOSE);
    EXPECT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_FALSE(::IsWindow(hwnd_));
    EXPECT_EQ(SoftwareShopperHwnd, nullptr);
    ASSERT_NE(TestFrame(), nullptr);
    ASSERT_EQ(TestFrame()->ClosedWindows.size(), 1u);
    EXPECT_EQ(TestFrame()->ClosedWindows[0], hwnd_);
}

TEST_F(SoftwareShopperTest, VendorDialogShowsBoundsAndKeepsOnCancel) {
    CShopperWnd* w = Open();
    const SoftwareRecord before = w->Record;
    std::string shown[6];
    const int ids[6] = {IDC_SHOP_INFO_CATEGORY, IDC_SHOP_INFO_PRICE, IDC_SHOP_INFO_DATE,
                        IDC_SHOP_INFO_COMPANY,  IDC_SHOP_INFO_PHONE, IDC_SHOP_INFO_SUPPORT};
    std::string caption;
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [&](HWND dlg) {
            char text[64] = "";
            ::GetWindowText(dlg, text, sizeof text);
            caption = text;
            Screenshot("software-shopper-vendor");
            for (int i = 0; i < 6; ++i)
                shown[i] = DialogText(dlg, ids[i]);
            for (int id : ids)
                ::SetDlgItemText(dlg, id, "changed");
        },
        IDCANCEL));
    Command(IDC_SHOP_VENDOR);
    EXPECT_EQ(caption, "Software Shopper: $ Info");
    const char* want[6] = {"Database",       "$695",          "02/22/1993", "Keystone Data Corp.",
                           "(206) 555-0171", "(206) 555-0172"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown[i], want[i]) << i;
    EXPECT_EQ(std::memcmp(&w->Record, &before, sizeof before), 0);

    // OK: each field takes at most its size less the NUL, typed (the company) or set.
    tq::dialogs::QueueAnswer([&](HWND dlg, tq::ModalKind) {
        for (int id : ids)
            ::SetDlgItemText(dlg, id, std::string(70, '7').c_str());
        ::SetDlgItemText(dlg, IDC_SHOP_INFO_COMPANY, "");
        tq::dialogs::TypeInto(::GetDlgItem(dlg, IDC_SHOP_INFO_COMPANY), std::string(70, '7'));
        tq::dialogs::ClickControl(::GetDlgItem(dlg, IDOK)); // after the typing
    });
    Command(IDC_SHOP_VENDOR);
    EXPECT_EQ(std::string(w->Record.category), std::string(31, '7'));
    EXPECT_EQ(std::string(w->Record.retailPrice, 7), std::string(7, '7'));
    EXPECT_EQ(w->Record.retailPrice[7], '\0');
    EXPECT_EQ(std::string(w->Record.releaseDate), std::string(10, '7'));
    EXPECT_EQ(std::string(w->Record.company), std::string(63, '7'));
    EXPECT_EQ(std::string(w->Record.phone), std::string(14, '7'));
    EXPECT_EQ(std::string(w->Record.supportPhone), std::string(14, '7'));
}

TEST_F(SoftwareShopperTest, SaveAsWritesTheRecordAndListsIt) {
    CShopperWnd* w = Open();
    Command(IDC_SHOP_NEW);
    tq::dialogs::ClearMessageBoxes();
    Command(IDC_SHOP_SAVE_AS); // nothing entered: nothing to save
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
    Check(IDC_SHOP_FIRST_FLAG + 2); // 386
    Command(IDC_SHOP_SAVE_AS);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "Please enter a title!");

    TypeIn(IDC_SHOP_TITLE, "Brand New Package");
    TypeIn(IDC_SHOP_MEMORY, "640");
    TypeIn(IDC_SHOP_DISK, "99999999999"); // held at the largest 32-bit value
    Check(IDC_SHOP_FAX);
    // A new record: the vendor first, then the file.
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::QueueAnswer(tq::dialogs::Then(
        [](HWND dlg) { ::SetDlgItemText(dlg, IDC_SHOP_INFO_COMPANY, "New Company"); }, IDOK));
    tq::dialogs::QueueAnswer(ChooseFile("NEWPKG.SFW"));
    Command(IDC_SHOP_SAVE_AS);
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
    EXPECT_EQ(w->Changed, 0);
    EXPECT_EQ(w->Untitled, 0);

    const std::string bytes = Machine().ReadDosFile(std::string(kSoftware) + "\\NEWPKG.SFW");
    ASSERT_EQ(bytes.size(), 4u + 243u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x64\x00\xF3\x00", 4));
    EXPECT_EQ(std::string(bytes.c_str() + 4), "Brand New Package");
    EXPECT_EQ(bytes[4 + 66], 1);                                            // 386
    EXPECT_EQ(bytes.substr(4 + 75, 4), std::string("\x80\x02\x00\x00", 4)); // 640
    EXPECT_EQ(bytes.substr(4 + 80, 4), std::string("\xFF\xFF\xFF\x7F", 4));
    EXPECT_EQ(bytes[4 + 97], 1); // FAX Card
    EXPECT_EQ(std::string(bytes.c_str() + 4 + 149), "New Company");

    ASSERT_EQ(w->TitleList.GetCount(), 6);
    const int item = w->TitleList.GetCurSel();
    EXPECT_EQ(ListText(w->TitleList, item), "Brand New Package");
    EXPECT_STRCASEEQ(w->IndexSlot(item), "NEWPKG.SFW");
    EXPECT_STRCASEEQ(w->CurrentFile, "NEWPKG.SFW");
    ExpectListAndIndexPaired();

    // Shown again as stored; an empty memory edit is stored as 0 and shown empty.
    Select(item == 0 ? 1 : 0);
    Select(FindItem(w->TitleList, "Brand New Package"));
    EXPECT_EQ(Text(w->MemoryEdit), "640");
    EXPECT_EQ(Text(w->DiskEdit), "2147483647");
    TypeIn(IDC_SHOP_MEMORY, "");
    tq::dialogs::QueueAnswer(ChooseFile("NEWPKG.SFW"));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES)); // overwrite
    Command(IDC_SHOP_SAVE_AS);
    EXPECT_EQ(int32_t(w->Record.memoryK), 0);
    EXPECT_EQ(Text(w->MemoryEdit), "");
    EXPECT_EQ(w->TitleList.GetCount(), 6);
    ExpectListAndIndexPaired();
}

TEST_F(SoftwareShopperTest, SaveAsOverAnotherFileAndElsewhere) {
    WritePackages(std::string(kSoftware) + "\\OTHER.SFW", {Titled("Old Title", "old")});
    CShopperWnd* w = Open();
    ASSERT_EQ(w->TitleList.GetCount(), 6);
    // The shown record saved over another listed file: its old title goes, the new one comes.
    TypeIn(IDC_SHOP_TITLE, "Aardvark Tools");
    tq::dialogs::QueueAnswer(ChooseFile("OTHER.SFW"));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
    Command(IDC_SHOP_SAVE_AS);
    ASSERT_EQ(w->TitleList.GetCount(), 6);
    EXPECT_EQ(FindItem(w->TitleList, "Old Title"), -1);
    EXPECT_EQ(ListText(w->TitleList, 0), "Aardvark Tools");
    EXPECT_STRCASEEQ(w->IndexSlot(0), "OTHER.SFW");
    EXPECT_EQ(w->TitleList.GetCurSel(), 0);
    ExpectListAndIndexPaired();

    // Into another directory: written, not listed; the listed file of that name loses its entry.
    TypeIn(IDC_SHOP_TITLE, "Elsewhere Tools");
    tq::dialogs::QueueAnswer(ChooseFile("C:\\TQORVANE\\OTHER.SFW"));
    Command(IDC_SHOP_SAVE_AS);
    EXPECT_TRUE(Machine().DosFileExists("C:\\TQORVANE\\OTHER.SFW"));
    EXPECT_EQ(w->TitleList.GetCount(), 5);
    EXPECT_EQ(FindItem(w->TitleList, "Elsewhere Tools"), -1);
    ExpectListAndIndexPaired();
    EXPECT_EQ(w->Changed, 0);
}

TEST_F(SoftwareShopperTest, AFailedSaveLeavesTheFileAndTheList) {
    const std::string samples = Machine().ReadDosFile(std::string(kSoftware) + "\\SAMPLES.SFW");
    CShopperWnd* w = Open();
    TypeIn(IDC_SHOP_TITLE, "Too Big For The Disk");
    // On a disk that takes 100 bytes a file, the new file cannot be written whole.
    const int result = RunWithFileSizeLimit(100, [&] {
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(ChooseFile("SAMPLES.SFW"));
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
        Command(IDC_SHOP_SAVE_AS);
        int bad = 0;
        if (tq::dialogs::MessageBoxes().size() != 2 ||
            tq::dialogs::MessageBoxes()[1].text != "File creation was unsuccessful!")
            bad |= 1;
        if (w->TitleList.GetCount() != 5 || w->IndexCount() != 5) bad |= 2;
        if (w->Changed != 1) bad |= 4;
        return bad;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Machine().ReadDosFile(std::string(kSoftware) + "\\SAMPLES.SFW"), samples);
}

TEST_F(SoftwareShopperTest, TabGoesRoundInIdOrder) {
    Open();
    const TabStep steps[] = {{IDC_SHOP_TITLE_LIST, IDC_SHOP_CLOSE},
                             {IDC_SHOP_TITLE, IDC_SHOP_FIRST_FLAG},
                             {IDC_SHOP_MEMORY, IDC_SHOP_EMS},
                             {IDC_SHOP_FAX, IDC_SHOP_TITLE_LIST}};
    ExpectTabSteps(steps);
}

TEST_F(SoftwareShopperTest, AnalysisWindowOnceWithItsResultAndReport) {
    CShopperWnd* w = Open();
    Select(2); // the spreadsheet: its coprocessor is optional on the loaded 486
    ASSERT_EQ(Text(w->TitleEdit), "Ledgerline Spreadsheet 3.1");
    Command(IDC_SHOP_ANALYZE);
    HWND analysis = ::FindWindow(nullptr, "Software Shopper: Analysis");
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(::GetWindow(analysis, GW_OWNER), w->m_hWnd);
    EXPECT_EQ(w->AnalysisOpen, 1);
    auto* window = static_cast<CShopperAnalysisWnd*>(CWnd::FromHandlePermanent(analysis));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Result, SHOPPER_RESULT_UPGRADE_OPTIONAL);
    EXPECT_EQ(PageFiles().size(), 1u);
    Screenshot("software-shopper-analysis");

    // Analyze again shows the same window; it keeps its copy of the package.
    Select(4);
    Command(IDC_SHOP_ANALYZE);
    EXPECT_EQ(::FindWindow(nullptr, "Software Shopper: Analysis"), analysis);
    EXPECT_STREQ(window->Package.title, "Ledgerline Spreadsheet 3.1");

    // Report writes shopper.rpt and hands it to the viewer.
    static std::string shown;
    auto open = OpenShopperReportViewer;
    auto raise = RaiseShopperReportViewer;
    OpenShopperReportViewer = [](const char* name) { shown = name; };
    RaiseShopperReportViewer = [] { return false; };
    ::SendMessage(analysis, WM_COMMAND, IDC_SHOP_REPORT, 0);
    Idle();
    OpenShopperReportViewer = open;
    RaiseShopperReportViewer = raise;
    EXPECT_EQ(shown, "shopper.rpt");
    const std::string report = Machine().ReadDosFile("C:\\TQORVANE\\Reports\\shopper.rpt");
    EXPECT_NE(report.find("    Ledgerline Spreadsheet 3.1\r\n"), std::string::npos);
    EXPECT_NE(report.find("Analysis:       Upgrade optional\r\n"), std::string::npos);

    // OK closes it: the Shopper window clears its flag and no page file is left.
    ::SendMessage(analysis, WM_COMMAND, IDC_INFO_OK, 0);
    Idle();
    EXPECT_FALSE(::IsWindow(analysis));
    EXPECT_EQ(w->AnalysisOpen, 0);
    EXPECT_TRUE(PageFiles().empty());
}

// The program's report viewer opens on the report, searching for "Upgrade".
TEST_F(SoftwareShopperTest, ReportOpensTheViewer) {
    CShopperWnd* w = Open();
    Select(4); // the game
    Command(IDC_SHOP_ANALYZE);
    HWND analysis = ::FindWindow(nullptr, "Software Shopper: Analysis");
    ASSERT_NE(analysis, nullptr);
    ::SendMessage(analysis, WM_COMMAND, IDC_SHOP_REPORT, 0);
    Idle();
    HWND viewer = ::FindWindow(nullptr, "Software Shopper Report");
    ASSERT_NE(viewer, nullptr);
    // The program keeps it in the frame's slot and list of open windows, without a Window item.
    CWnd* slot = ChildWindowSlots[SLOT_SHOPPER_REPORT];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_hWnd, viewer);
    EXPECT_NE(OpenChildWindowList.Find(slot), nullptr);
    ::SendMessage(analysis, WM_COMMAND, IDC_SHOP_REPORT, 0); // raised, not a second one
    Idle();
    EXPECT_EQ(::FindWindow(nullptr, "Software Shopper Report"), viewer);
    Screenshot("software-shopper-report");
    // This fixture's stand-in frame does not keep the registry: forget the viewer as the
    // program's frame does when it hears WM_CHILDCLOSED.
    ForgetChildWindow(viewer);
    OpenChildWindowList.RemoveAt(OpenChildWindowList.Find(slot));
    ::SendMessage(viewer, WM_CLOSE, 0, 0);
    Idle();
    (void)w;
}

} // namespace
