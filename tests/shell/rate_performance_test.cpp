// Rate Performance from the main menu: the window in its slot, its report in a viewer of its own
// that a second Report raises.
#include "analyses/perforwn.h"
#include "analyses/sample_prf_files.h"

#include "infowindows/rptwnd.h"
#include "tq/host.h"
#include "tq/resources.h"

#include "resource.h"
#include "shell_fixture.h"

#include <string>

namespace {

class RatePerformance : public ShellTest {
protected:
    void SetUp() override {
        tq::UseProgramResources();
        RegisterSampleBenchmarkSetup();
        ShellTest::SetUp();
    }
    void Command(CWnd* target, UINT id) {
        target->SendMessage(WM_COMMAND, id);
        tq::host::RunUntilIdle();
    }
};

TEST_F(RatePerformance, OpensInItsSlotAndShowsItsReportInOneViewer) {
    StartFrame("DESK486.TQD");
    Command(frame, ID_ANALYSIS_RATE_PERFORMANCE);
    auto* window = dynamic_cast<CPerformanceWnd*>(ChildWindowSlots[SLOT_RATE_PERFORMANCE]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowItems(), (std::vector<std::string>{"Rate Performance"}));
    EXPECT_EQ(window->Data.fileNames[1], "386DX25.PRF");

    Command(window, IDC_PERF_REPORT);
    auto* viewer = dynamic_cast<CReportViewerWnd*>(ChildWindowSlots[SLOT_PERFORMANCE_REPORT]);
    ASSERT_NE(viewer, nullptr);
    EXPECT_NE(viewer->ShownPath().find("perform.rpt"), std::string::npos);
    char search[32] = "";
    ::GetWindowText(viewer->SearchEdit()->m_hWnd, search, sizeof search);
    EXPECT_STREQ(search, "Current");
    char title[64] = "";
    ::GetWindowText(viewer->m_hWnd, title, sizeof title);
    EXPECT_STREQ(title, "Rate Performance Reports");
    const int listed = OpenChildWindowList.GetCount();
    EXPECT_EQ(listed, 2);

    // A second Report raises the same viewer.
    Command(window, IDC_PERF_REPORT);
    EXPECT_EQ(ChildWindowSlots[SLOT_PERFORMANCE_REPORT], viewer);
    EXPECT_EQ(OpenChildWindowList.GetCount(), listed);

    // Closed, the viewer leaves its slot; the next Report makes a new one.
    viewer->SendMessage(WM_CLOSE);
    tq::host::RunUntilIdle();
    EXPECT_EQ(ChildWindowSlots[SLOT_PERFORMANCE_REPORT], nullptr);
    EXPECT_EQ(OpenChildWindowList.GetCount(), 1);
}

} // namespace
