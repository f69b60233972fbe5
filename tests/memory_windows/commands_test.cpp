// The main frame's Memory and CMOS commands open their windows on every sample (CMOS where its
// command is enabled) and raise the one already open; closing a window empties its slot.
#include "infowindows/cmos_wnd.h"
#include "infowindows/memory_wnd.h"
#include "render/globals.h"
#include "shell/application.h"
#include "shell/mainfrm.h"
#include "tq/dialogs.h"

#include "window_test.h"

#include "resources/resource.h"

namespace {

const char* const kSamples[] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};

class ProgramCommands : public WindowTest {
protected:
    CWinApp* MakeApplication() override { return new CHostlensApp; }
    bool StartApplication() override {
        using namespace tq::dialogs;
        // The start-up choice "Load a different file", then the file dialog with the sample.
        QueueAnswer(Then(
            [](HWND dlg) {
                ::CheckRadioButton(dlg, IDC_STARTUP_LAST_FILE, IDC_STARTUP_COLLECT,
                                   IDC_STARTUP_OTHER_FILE);
            },
            IDOK));
        QueueAnswer(Then([](HWND dlg) { ::SetDlgItemText(dlg, 1152, "DESK486.TQD"); }, IDOK));
        if (!WindowTest::StartApplication()) return false;
        return PendingAnswers() == 0 && DataLoadedFlag;
    }
    bool LoadSample(const char* name) override {
        std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
        bool loaded = LoadDataFile(path.c_str(), Frame(), FALSE);
        Idle();
        return loaded;
    }
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(MainFrame()); }
    CWnd* Command(UINT id, int slot) {
        ::SendMessage(Frame()->m_hWnd, WM_COMMAND, id, 0);
        Idle();
        return ChildWindowSlots[slot];
    }
};

TEST_F(ProgramCommands, MemoryAndCmosOpenOnEverySample) {
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(LoadSample(sample));
        CWnd* memory = Command(ID_CONFIG_MEMORY, SLOT_MEMORY);
        ASSERT_NE(dynamic_cast<CMemoryWnd*>(memory), nullptr);
        HWND hwnd = memory->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        // A second command raises the same window.
        EXPECT_EQ(Command(ID_CONFIG_MEMORY, SLOT_MEMORY), memory);
        EXPECT_EQ(memory->m_hWnd, hwnd);

        CWnd* cmos = Command(ID_CONFIG_CMOS_DATA, SLOT_CMOS);
        if (CmosDataEnabled) {
            ASSERT_NE(dynamic_cast<CCmosWnd*>(cmos), nullptr);
            EXPECT_TRUE(::IsWindowVisible(cmos->m_hWnd));
        }
        if (cmos) ::SendMessage(cmos->m_hWnd, WM_CLOSE, 0, 0);
        ::SendMessage(hwnd, WM_CLOSE, 0, 0);
        Idle();
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_EQ(ChildWindowSlots[SLOT_MEMORY], nullptr);
        EXPECT_EQ(ChildWindowSlots[SLOT_CMOS], nullptr);
    }
}

} // namespace
