#include "page_window_test.h"

#include "infowindows/frame_globals.h"
#include "render/globals.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/host.h"
#include "tq/resources.h"

#include "resource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

const char* const kSamples[4] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};

namespace {

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(MainWindowTitle) {}
};

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper((unsigned char)c));
    return s;
}

} // namespace

// As the application's start: the frame's class, the frame shown maximised, the windows' icon.
void PageWindowTest::SetUp() {
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::ClearAnswers();
    tq::UseProgramResources();
    app_ = new CTestApp;
    AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    LPCSTR cls =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                            (HBRUSH)::GetStockObject(LTGRAY_BRUSH),
                            ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME)));
    lstrcpyn(MainWindowClassName, cls, sizeof MainWindowClassName);
    frame_ = new CMainFrame;
    ASSERT_TRUE(frame_->m_hWnd);
    app_->m_pMainWnd = frame_;
    frame_->ShowWindow(SW_SHOWMAXIMIZED);
    InfoWindowIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_INFOWINDOW));
    tq::host::RunUntilIdle();
}

void PageWindowTest::TearDown() {
    if (frame_ && ::IsWindow(frame_->m_hWnd)) {
        frame_->CloseAllChildWindows();
        frame_->DestroyWindow();
    }
    MainFrameHwnd = nullptr;
    InfoWindowIcon = nullptr;
    tq::afx::DeleteTempMaps();
    delete app_;
    FreeWindowsSections();
    FreeSystemData();
    SetCurrentDataFile("");
    tq::host::StartForTest();
    tq::afx::ResetForTest();
}

void PageWindowTest::LoadSample(const char* name) {
    std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
    ASSERT_TRUE(LoadDataFile(path.c_str(), frame_, FALSE)) << path;
    tq::host::RunUntilIdle();
}

CWnd* PageWindowTest::Command(UINT id, int slot) {
    ::SendMessage(frame_->m_hWnd, WM_COMMAND, id, 0);
    tq::host::RunUntilIdle();
    return ChildWindowSlots[slot];
}

std::vector<std::string> PageWindowTest::WindowMenuItems() const {
    std::vector<std::string> items;
    CMenu* popup = WindowPopup(frame_);
    if (!popup) return items;
    for (UINT i = 2; i < popup->GetMenuItemCount(); ++i) {
        char text[64] = "";
        popup->GetMenuString(i, text, sizeof text, MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}

bool PageWindowTest::MenuItemEnabled(int popup, UINT id) const {
    CMenu* menu = frame_->GetMenu();
    CMenu* sub = menu ? menu->GetSubMenu(popup) : nullptr;
    if (!sub) return false;
    return (sub->GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

std::string PageWindowTest::FileNameOf(const char* dosPath) {
    std::string s(dosPath);
    size_t slash = s.find_last_of('\\');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    return Upper(s);
}

std::vector<std::string> PageWindowTest::PageFiles() const {
    char probe[144];
    GetTempFileName(0, "MF", 1, probe); // the name only: where the files go
    std::string dir(probe);
    dir = dir.substr(0, dir.find_last_of('\\'));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(machine_.HostPath(dir))) {
        std::string n = Upper(entry.path().filename().string());
        if (n.rfind("MF", 0) == 0) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

HWND PageWindowTest::Child(HWND parent, int id) {
    return ::GetDlgItem(parent, id);
}

RECT PageWindowTest::RectInParent(HWND hwnd) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    HWND parent = ::GetParent(hwnd);
    ::ScreenToClient(parent, (POINT*)&r);
    ::ScreenToClient(parent, ((POINT*)&r) + 1);
    return r;
}

void PageWindowTest::KeepScreenshot(const char* name) {
    std::filesystem::path dir = std::filesystem::path(TQ_BUILD_DIR) / "screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(tq::host::Screenshot((dir / (std::string(name) + ".png")).string()));
}
