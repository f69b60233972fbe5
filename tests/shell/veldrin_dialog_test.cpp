// The Veldrin Reports dialog: the boxes each sample greys, All Reports saving and restoring the
// earlier states, and OK enabled only while a box that writes something is checked.
#include "shell/veldrin_dlg.h"

#include "tq/dialogs.h"
#include "tq/host.h"

#include "resource.h"
#include "shell_fixture.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using VeldrinDialog = ShellTest;

bool Enabled(HWND dlg, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dlg, id)) != FALSE;
}
bool Checked(HWND dlg, int id) {
    return ::SendMessage(::GetDlgItem(dlg, id), BM_GETCHECK, 0, 0) == 1;
}
// What an automatic check box does on a click: toggle, then tell the dialog.
void ClickBox(HWND dlg, int id) {
    HWND box = ::GetDlgItem(dlg, id);
    ::SendMessage(box, BM_SETCHECK, Checked(dlg, id) ? 0 : 1, 0);
    ::SendMessage(dlg, WM_COMMAND, id, MAKELPARAM(reinterpret_cast<UINT_PTR>(box), BN_CLICKED));
}
std::vector<int> CheckedSections(HWND dlg) {
    std::vector<int> ids;
    for (int id = IDC_VR_FIRST_SECTION; id <= IDC_VR_LAST_SECTION; ++id)
        if (Checked(dlg, id)) ids.push_back(id);
    return ids;
}

// Runs the dialog on the frame's selection; inside runs while it is shown, then it ends by end.
int RunDialog(CMainFrame* frame, std::function<void(HWND)> inside, int end) {
    CVeldrinReportsDlg dialog(frame, &frame->ReportSelection);
    tq::dialogs::QueueAnswer(tq::dialogs::Then(std::move(inside), end));
    return dialog.DoModal();
}

TEST_F(VeldrinDialog, EachSampleGreysTheSectionsItHasNoDataFor) {
    const struct {
        const char* sample;
        std::set<int> grey;
    } cases[] = {
        {"DESK486.TQD", {}}, // a networked machine with every block
        {"AT386SX.TQD", {IDC_VR_NETWORK, IDC_VR_DEVICE_CAPS}},
        {"XT8088.TQD", {IDC_VR_NETWORK, IDC_VR_CMOS, IDC_VR_HARD_DRIVE_TABLE, IDC_VR_DEVICE_CAPS}},
        {"OS2DEV.TQD", {IDC_VR_IRQ, IDC_VR_DEVICE_CAPS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        CMainFrame* f = StartFrame(c.sample);
        ASSERT_TRUE(f);
        std::set<int> grey;
        RunDialog(
            f,
            [&](HWND dlg) {
                for (int id = IDC_VR_FIRST_SECTION; id <= IDC_VR_ALL_REPORTS; ++id)
                    if (!Enabled(dlg, id)) grey.insert(id);
            },
            IDCANCEL);
        EXPECT_EQ(grey, c.grey);
        TearDown();
        SetUp();
    }
}

TEST_F(VeldrinDialog, AllReportsChecksTheEnabledBoxesAndGivesTheEarlierStatesBack) {
    CMainFrame* f = StartFrame("XT8088.TQD");
    ASSERT_TRUE(f);
    // An earlier choice: System Summary, Network (grey now) and TSR Listing.
    f->ReportSelection = VeldrinReportSelection{};
    f->ReportSelection.flag[0] = f->ReportSelection.flag[2] = f->ReportSelection.flag[11] = 1;
    const std::vector<int> earlier = {IDC_VR_SYSTEM_SUMMARY, IDC_VR_NETWORK, IDC_VR_TSR};
    int result = RunDialog(
        f,
        [&](HWND dlg) {
            EXPECT_EQ(CheckedSections(dlg), earlier); // a grey box still shows its earlier state
            ClickBox(dlg, IDC_VR_ALL_REPORTS);
            for (int id = IDC_VR_FIRST_SECTION; id <= IDC_VR_LAST_SECTION; ++id)
                EXPECT_EQ(Checked(dlg, id), Enabled(dlg, id) || id == IDC_VR_NETWORK) << id;
            ClickBox(dlg, IDC_VR_ALL_REPORTS);
            EXPECT_EQ(CheckedSections(dlg), earlier);

            // A section clicked after All Reports unchecks it and leaves the others.
            ClickBox(dlg, IDC_VR_ALL_REPORTS);
            ClickBox(dlg, IDC_VR_MEMORY);
            EXPECT_FALSE(Checked(dlg, IDC_VR_ALL_REPORTS));
            EXPECT_FALSE(Checked(dlg, IDC_VR_MEMORY));
            EXPECT_TRUE(Checked(dlg, IDC_VR_DRIVES));
            tq::host::RunUntilIdle();
            std::filesystem::create_directories("screens");
            tq::host::Screenshot("screens/veldrin_reports_dialog.png");
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    // OK stores the sixteen states: every enabled box but Memory, and the grey Network as shown.
    for (int i = 0; i < 16; ++i) {
        int id = IDC_VR_FIRST_SECTION + i;
        bool grey = id == IDC_VR_CMOS || id == IDC_VR_HARD_DRIVE_TABLE || id == IDC_VR_DEVICE_CAPS;
        EXPECT_EQ(f->ReportSelection.flag[i], (id != IDC_VR_MEMORY && !grey) ? 1 : 0) << id;
    }
}

TEST_F(VeldrinDialog, OkOnlyWhileABoxThatWritesSomethingIsChecked) {
    CMainFrame* f = StartFrame("XT8088.TQD");
    ASSERT_TRUE(f);
    f->ReportSelection = VeldrinReportSelection{};
    f->ReportSelection.flag[2] = 1; // Network, grey on this sample: it would write headers alone
    VeldrinReportSelection before = f->ReportSelection;
    int result = RunDialog(
        f,
        [&](HWND dlg) {
            EXPECT_FALSE(Enabled(dlg, IDOK));
            ClickBox(dlg, IDC_VR_DRIVES);
            EXPECT_TRUE(Enabled(dlg, IDOK));
            ClickBox(dlg, IDC_VR_DRIVES);
            EXPECT_FALSE(Enabled(dlg, IDOK));
            ClickBox(dlg, IDC_VR_ALL_REPORTS);
            EXPECT_TRUE(Enabled(dlg, IDOK));
            ClickBox(dlg, IDC_VR_ALL_REPORTS);
            EXPECT_FALSE(Enabled(dlg, IDOK));
        },
        IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    // Cancel changes nothing.
    EXPECT_EQ(std::vector<uint8_t>(f->ReportSelection.flag, f->ReportSelection.flag + 16),
              std::vector<uint8_t>(before.flag, before.flag + 16));
}

} // namespace
