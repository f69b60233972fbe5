/*
 * Runs a small MFC application inside a test, on a temporary machine and a simulated screen. SetUp
 * builds the layers from the bottom up: machine, host, framework state, application and, if the
 * test names one, a sample data file. TearDown takes them down the other way, with the machine
 * last. The input helpers end in Idle, so a test sees the result of a key or click as soon as the
 * call returns. CountResources takes a snapshot of windows, GDI objects, memory blocks and page
 * files that tests can compare.
 */
#include "window_test.h"

#include "infowindows/frame_globals.h"
#include "infowindows/info_messages.h"
#include "render/globals.h"
#include "resource.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/afx.h"
#include "tq/dialogs.h"
#include "tq/dos.h"
#include "tq/gdi.h"
#include "tq/host.h"
#include "tq/kernel.h"
#include "tq/resources.h"

#include <toolhelp.h>

#include <filesystem>
#include <ostream>

#ifndef TQ_SCREENS_DIR
#define TQ_SCREENS_DIR "screens"
#endif

BEGIN_MESSAGE_MAP(CTestMainFrame, CFrameWnd)
    ON_MESSAGE(WM_CHILDCLOSED, OnChildClosed)
END_MESSAGE_MAP()

LRESULT CTestMainFrame::OnChildClosed(WPARAM hwnd, LPARAM) {
    char title[64] = "";
    ::GetWindowText((HWND)hwnd, title, sizeof title);
    // Handle and title are appended together, so the same index in both lists means the same
    // window.
    ClosedWindows.push_back((HWND)hwnd);
    ClosedTitles.push_back(title);
    return 0;
}

CTestProgramApp::CTestProgramApp() : CWinApp("Tarquel PRO: Orvane") {}

BOOL CTestProgramApp::InitInstance() {
    SetDialogBkColor();
    InfoWindowIcon = LoadIcon(IDI_INFOWINDOW);
    auto* frame = new CTestMainFrame;
    if (!frame->Create(nullptr, "Tarquel PRO: Orvane", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                       CRect(0, 0, 640, 480))) {
        delete frame;
        return FALSE;
    }
    // StopApplication reaches the frame through m_pMainWnd to destroy it.
    m_pMainWnd = frame;
    MainFrameHwnd = frame->m_hWnd;
    return TRUE;
}

// GoogleTest finds this overload by the argument's type and uses it to print the counts when a
// comparison fails.
void PrintTo(const ProgramResources& r, std::ostream* os) {
    *os << "{windows " << r.windows << ", GDI objects " << r.gdiObjects << ", global blocks "
        << r.globalBlocks << ", page files " << r.pageFiles << "}";
}

void WindowTest::SetUp() {
    tq::RegisterDosProgramSetup(); // the machine gets the DOS programs, as the program's does
    // The machine first: laying out TQ_HOME resets the kernel's clock, which the screen then
    // fixes, so the program's timers (the splash's three seconds) run on virtual time.
    machine_ = std::make_unique<TempMachine>(TempMachine::Layout::Full);
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    // Answers and message boxes are kept outside the fixture, so what an earlier test left would
    // otherwise reach this one.
    tq::dialogs::ClearAnswers();
    tq::dialogs::ClearMessageBoxes();
    tq::UseProgramResources();
    app_ = MakeApplication();
    // A fatal failure here ends SetUp, but GoogleTest still calls TearDown, which is why
    // StopApplication checks app_ for null.
    ASSERT_NE(app_, nullptr);
    ASSERT_TRUE(StartApplication());
    if (const char* sample = Sample()) {
        ASSERT_TRUE(LoadSample(sample)) << sample;
    }
    Idle();
}

void WindowTest::TearDown() {
    StopApplication();
    tq::dialogs::ClearAnswers();
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    machine_.reset();
}

CWinApp* WindowTest::MakeApplication() {
    return new CTestProgramApp;
}

// Follows the start order of an MFC program, but instead of entering the message loop with Run it
// handles what is pending and returns to the test.
bool WindowTest::StartApplication() {
    if (!AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL)) return false;
    if (!app_->InitApplication()) return false;
    if (!app_->InitInstance()) return false;
    Idle();
    return true;
}

// The old data is freed before the load, so a failed load leaves none behind. The current file and
// DataLoadedFlag are set only once the load has returned 1.
bool WindowTest::LoadSample(const char* name) {
    std::string path = std::string("C:\\TQORVANE\\DATA\\") + name;
    FreeWindowsSections();
    FreeSystemData();
    if (LoadSystemData(path.c_str()) != 1) return false;
    SetCurrentDataFile(path.c_str());
    DataLoadedFlag = TRUE;
    return true;
}

void WindowTest::StopApplication() {
    if (app_) {
        // The window goes while the application object still exists, and Idle then handles what
        // its destruction left in the queue. Only after that may ExitInstance run and the object
        // be deleted.
        if (CWnd* main = app_->m_pMainWnd; main && main->m_hWnd) main->DestroyWindow();
        Idle();
        app_->ExitInstance();
        tq::afx::DeleteTempMaps();
        DeleteApplication(app_);
        app_ = nullptr;
    }
    // These run even without an application, so the globals are back to empty for the next test
    // however far SetUp got.
    FreeWindowsSections();
    FreeSystemData();
    SetCurrentDataFile("");
    DataLoadedFlag = FALSE;
    MainFrameHwnd = nullptr;
    InfoWindowIcon = nullptr;
}

// Null when the main window is of another frame class.
CTestMainFrame* WindowTest::TestFrame() const {
    return dynamic_cast<CTestMainFrame*>(MainFrame());
}

void WindowTest::Idle() {
    tq::host::RunUntilIdle();
    // Temporary wrapper objects last only until idle time, so a test must not keep a CWnd pointer
    // from FromHandle across any helper that calls Idle.
    tq::afx::DeleteTempMaps();
}

void WindowTest::Key(const char* name) {
    tq::host::PressKey(name);
    Idle();
}

void WindowTest::Type(const char* text) {
    tq::host::TypeText(text);
    Idle();
}

void WindowTest::Click(int x, int y) {
    tq::host::Click(x, y);
    Idle();
}

void WindowTest::ClickIn(HWND hwnd, int x, int y) {
    RECT r;
    ::GetClientRect(hwnd, &r);
    // A negative coordinate means the middle on that axis: in a client area of 200 by 100, (-1,
    // 10) clicks at (100, 10).
    POINT p{x < 0 ? (r.right - r.left) / 2 : x, y < 0 ? (r.bottom - r.top) / 2 : y};
    ::ClientToScreen(hwnd, &p);
    Click(p.x, p.y);
}

namespace {

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    EnumChildWindows(hwnd, CountWindow, counter);
    return TRUE;
}

// The TEMP directory as GetTempFileName names it, without making a file.
std::string TempDirectory() {
    char name[144] = "";
    GetTempFileName(0, "MF", 1, name);
    std::string path = name;
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::vector<std::string> WindowTest::PageFiles() const {
    std::vector<std::string> files;
    std::string dir = TempDirectory();
    std::error_code ec;
    // With the error code passed in, a directory that cannot be opened gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(tq::HostPathOf(dir), ec)) {
        std::string name = entry.path().filename().string();
        if (name.size() >= 2 && (name[0] == 'M' || name[0] == 'm') &&
            (name[1] == 'F' || name[1] == 'f'))
            files.push_back(dir + "\\" + name);
    }
    return files;
}

ProgramResources WindowTest::CountResources() const {
    ProgramResources r;
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&r.windows));
    r.gdiObjects = TqGdiObjectCount();
    GLOBALENTRY e{};
    // ToolHelp requires the structure's size to be filled in before the first call.
    e.dwSize = sizeof e;
    for (BOOL ok = GlobalFirst(&e, GLOBAL_ALL); ok; ok = GlobalNext(&e, GLOBAL_ALL))
        ++r.globalBlocks;
    r.pageFiles = static_cast<int>(PageFiles().size());
    return r;
}

std::string WindowTest::Screenshot(const std::string& name) const {
    std::error_code ec;
    std::filesystem::create_directories(TQ_SCREENS_DIR, ec);
    std::string path = std::string(TQ_SCREENS_DIR) + "/" + name + ".png";
    // Pending paints are handled first, so the picture shows the windows' current state.
    tq::host::RunUntilIdle();
    EXPECT_TRUE(tq::host::Screenshot(path)) << path;
    return path;
}
