/*
 * Builds and clears away the world each shell test runs in, and turns a metafile into a list of
 * drawn texts. SetUp lays out the machine, resets the host and creates the application object;
 * StartFrame then adds the main window, checks the settings and may load a sample. Much of the
 * program's state is global, so TearDown has to reset it by hand or one test would leak into the
 * next. CloseAndReadTexts works independently of the fixture and gathers its texts through an
 * enumeration callback.
 */
#include "shell_fixture.h"

#include "menu_texts.h"

#include "shell/creators.h"
#include "shell/startup.h"
#include "shell/utility.h"

#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"

#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/resources.h"

#include <cstring>

void ShellTest::SetUp() {
    // The machine first: setting up TQ_HOME resets the kernel's clock, which the screen fixes.
    machine = new TempMachine;
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::ClearAnswers();
    tq::UseProgramResources();
    app = new CHostlensApp;
    app->m_pszExeName = "TQORVANE";
    AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
}

// The order matters: the window is destroyed while the application object still exists, then the
// globals are reset, and the machine with its files goes last. A new global that the shell changes
// needs its reset here too.
void ShellTest::TearDown() {
    if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
    tq::afx::DeleteTempMaps();
    delete app;
    OpenChildWindowList.RemoveAll();
    // The slots are only cleared, not deleted.
    for (CWnd*& slot : ChildWindowSlots)
        slot = nullptr;
    DataLoadedFlag = 0;
    HelpOpened = 0;
    StartupChoice = 0;
    DataDirectory[0] = ReportsDirectory[0] = 0;
    FreeSystemData();
    FreeWindowsSections();
    SetCurrentDataFile("");
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    tq::dialogs::ClearAnswers();
    delete machine;
}

CMainFrame* ShellTest::StartFrame(const char* sample) {
    LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                     (HBRUSH)GetStockObject(LTGRAY_BRUSH), nullptr);
    // The name must be stored before the frame is constructed, because the constructor already
    // creates the window, as the check of m_hWnd after it shows.
    lstrcpyn(MainWindowClassName, cls, sizeof MainWindowClassName);
    frame = new CMainFrame;
    EXPECT_TRUE(frame->m_hWnd);
    app->m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    CheckSettingsFile(); // fills the data and reports directories
    if (sample) {
        EXPECT_TRUE(LoadDataFile(SamplePath(sample).c_str(), frame, TRUE));
        DataLoadedFlag = 1;
    }
    tq::host::RunUntilIdle();
    return frame;
}

std::vector<std::string> ShellTest::WindowItems() const {
    return MenuItemTexts(WindowPopup(frame), 2); // after Close All and the separator
}

std::vector<std::string> ShellTest::BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& b : tq::dialogs::MessageBoxes())
        texts.push_back(b.text);
    return texts;
}

namespace {
// The record size counts words, including the three of its header, hence the subtraction. A text
// takes a count word, its bytes rounded up to whole words, then y and x: "Hello" needs 1 + 3 + 2
// words, with y at index 4 and x at 5. Records too short for their count are passed over.
// Coordinates go through int16_t so that negative ones keep their sign.
int CALLBACK CollectText(HDC, void*, METARECORD* record, int, LPARAM data) {
    auto* out = reinterpret_cast<std::vector<DrawnText>*>(data);
    const WORD* w = record->rdParm;
    size_t words = record->rdSize >= 3 ? record->rdSize - 3 : 0;
    if (record->rdFunction == 0x0521 && words >= 1) { // TextOut: count, string, y, x
        size_t count = w[0], stringWords = (count + 1) / 2;
        if (words >= 1 + stringWords + 2) {
            DrawnText t;
            t.text.assign(reinterpret_cast<const char*>(w + 1), count);
            t.y = int16_t(w[1 + stringWords]);
            t.x = int16_t(w[2 + stringWords]);
            out->push_back(t);
        }
    }
    // A nonzero result keeps the enumeration going; zero would end it at this record.
    return 1;
}
} // namespace

std::vector<DrawnText> CloseAndReadTexts(HDC metafileDc) {
    std::vector<DrawnText> texts;
    // Closing ends the DC, so the caller must not draw on it or close it again. The metafile
    // handle is deleted below, which makes the result readable just once.
    HMETAFILE mf = CloseMetaFile(metafileDc);
    if (!mf) return texts;
    HDC screen = GetDC(nullptr);
    EnumMetaFile(screen, mf, CollectText, reinterpret_cast<LPARAM>(&texts));
    ReleaseDC(nullptr, screen);
    DeleteMetaFile(mf);
    return texts;
}
