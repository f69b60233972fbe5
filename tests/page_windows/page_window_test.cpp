#include "page_window_test.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"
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

BEGIN_MESSAGE_MAP(CTestMainFrame, CFrameWnd)
ON_MESSAGE(WM_CHILDCLOSED, OnChildClosed)
END_MESSAGE_MAP()

LRESULT CTestMainFrame::OnChildClosed(WPARAM wParam, LPARAM lParam) {
    EXPECT_EQ(lParam, 0);
    closed.push_back((HWND)wParam);
    return 0;
}

namespace {

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Tarquel PRO: Orvane") {}
};

} // namespace

void PageWindowTest::SetUp() {
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    tq::dialogs::ClearMessageBoxes();
    tq::dialogs::ClearAnswers();
    tq::UseProgramResources();
    app_ = new CTestApp;
    AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    InfoWindowIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_INFOWINDOW));
    frame_ = new CTestMainFrame;
    ASSERT_TRUE(frame_->Create(nullptr, "Tarquel PRO: Orvane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, 1024, 768)));
    app_->m_pMainWnd = frame_;
    MainFrameHwnd = frame_->m_hWnd;
    tq::host::RunUntilIdle();
}

void PageWindowTest::TearDown() {
    MainFrameHwnd = nullptr;
    InfoWindowIcon = nullptr;
    if (frame_) frame_->DestroyWindow();
    tq::afx::DeleteTempMaps();
    delete app_;
    FreeWindowsSections();
    FreeSystemData();
    SetCurrentDataFile("");
    tq::host::StartForTest();
    tq::afx::ResetForTest();
}

void PageWindowTest::LoadSample(const char* name) {
    FreeWindowsSections();
    FreeSystemData();
    std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
    ASSERT_EQ(LoadSystemData(path.c_str()), 1) << path;
    SetCurrentDataFile(path.c_str());
}

std::string PageWindowTest::FileNameOf(const char* dosPath) {
    std::string s(dosPath);
    size_t slash = s.find_last_of('\\');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    for (char& c : s)
        c = char(std::toupper((unsigned char)c));
    return s;
}

std::vector<std::string> PageWindowTest::PageFiles() const {
    char probe[144];
    GetTempFileName(0, "MF", 1, probe); // the name only: where the files go
    std::string dir(probe);
    dir = dir.substr(0, dir.find_last_of('\\'));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(machine_.HostPath(dir))) {
        std::string n = entry.path().filename().string();
        for (char& c : n)
            c = char(std::toupper((unsigned char)c));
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
