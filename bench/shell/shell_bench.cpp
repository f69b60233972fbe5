// The program's start against the framework demo's, and the main frame's window registry: the
// cost of opening and closing a window from its menu command, and the memory it keeps.
#include "shell/application.h"
#include "shell/creators.h"
#include "shell/mainfrm.h"

#include "render/globals.h"
#include "sysdata/load_data.h"

#include "resource.h"
#include "temp_machine.h"
#include "tq/afx.h"
#include "tq/host.h"
#include "tq/resources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const std::string kBuild = TQ_BUILD_DIR;

std::string WriteScript(const char* name, const char* text) {
    std::string path = kBuild + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// Start to the main window painted with a sample loaded (the start-up choice answered), then quit.
void BM_ProgramStartToFacePainted(benchmark::State& state) {
    std::string script =
        WriteScript("bench-start.txt", "key space\nkey up\nkey enter\n"
                                       "type DESK486.TQD\nkey enter\nidle\nquit\n");
    std::string home = kBuild + "/bench-shell-home";
    std::string command = "TQ_DISPLAY=headless TQ_HOME=" + home + " " + kBuild +
                          "/tqorvane --headless --script " + script + " > /dev/null 2>&1";
    std::system(("rm -rf " + home).c_str());
    std::system(command.c_str()); // the first run lays out the machine
    for (auto _ : state) {
        std::system(("sed -i '/Last Used/d' " + home +
                     "/drive_c/windows/tqorvane.ini 2>/dev/null; sed -i '/Last Used/d' " + home +
                     "/drive_c/WINDOWS/TQORVANE.INI 2>/dev/null")
                        .c_str());
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
}
BENCHMARK(BM_ProgramStartToFacePainted)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FrameworkDemoStartToQuit(benchmark::State& state) {
    std::string script = WriteScript("bench-demo.txt", "idle\nquit\n");
    std::string command = "TQ_DISPLAY=headless TQ_HOME=" + kBuild + "/bench-demo-home " + kBuild +
                          "/tools/afxdemo/tqafxdemo --headless --script " + script +
                          " > /dev/null 2>&1";
    if (std::system(("test -x " + kBuild + "/tools/afxdemo/tqafxdemo").c_str()) != 0)
        command = "TQ_DISPLAY=headless TQ_HOME=" + kBuild + "/bench-demo-home " + kBuild +
                  "/tqafxdemo --headless --script " + script + " > /dev/null 2>&1";
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(BM_FrameworkDemoStartToQuit)->Unit(benchmark::kMillisecond)->Iterations(10);

long ResidentKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// A window as the information windows behave: owned, announcing its end, deleting itself.
class CBenchWnd : public CWnd {
public:
    CBenchWnd(const char* title, CMainFrame* frame) {
        CreateEx(0, AfxRegisterWndClass(0), title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 20, 20,
                 300, 200, frame->m_hWnd, nullptr);
    }

protected:
    afx_msg void OnDestroy() { ::SendMessage(MainFrameHwnd, WM_CHILDCLOSED, (WPARAM)m_hWnd, 0); }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBenchWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* MakeBenchWindow(const char* title, CMainFrame* frame) {
    return new CBenchWnd(title, frame);
}

// Open from the menu command and close again, through the registry (slot, Window item, list).
void BM_OpenCloseThroughTheRegistry(benchmark::State& state) {
    TempMachine machine;
    tq::host::StartForTest();
    tq::afx::ResetForTest();
    tq::UseProgramResources();
    {
        CHostlensApp app;
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
        auto* frame = new CMainFrame;
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        LoadDataFile("C:\\TQORVANE\\DATA\\DESK486.TQD", frame, TRUE);
        DataLoadedFlag = 1;
        ChildWindowMaker old = SetChildWindowMaker(ID_CONFIG_MEMORY, MakeBenchWindow);
        auto cycle = [&] {
            frame->SendMessage(WM_COMMAND, ID_CONFIG_MEMORY);
            tq::host::RunUntilIdle();
            ChildWindowSlots[SLOT_MEMORY]->SendMessage(WM_CLOSE);
            tq::host::RunUntilIdle();
        };
        for (int i = 0; i < 50; ++i)
            cycle(); // warm-up
        long before = ResidentKilobytes("VmRSS:");
        for (auto _ : state)
            cycle();
        long after = ResidentKilobytes("VmRSS:");
        state.counters["rss_growth_kb"] = double(after - before);
        state.counters["peak_rss_kb"] = double(ResidentKilobytes("VmHWM:"));
        SetChildWindowMaker(ID_CONFIG_MEMORY, old);
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
    tq::host::StartForTest();
    tq::afx::ResetForTest();
}
BENCHMARK(BM_OpenCloseThroughTheRegistry)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
