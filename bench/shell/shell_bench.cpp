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
#include <vector>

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
    // The run quits without Exit, so no Last Used is written and every start asks the same.
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system(command.c_str()));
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

// The program's main frame with a sample loaded, on a fresh headless screen.
struct Program {
    TempMachine machine;
    CHostlensApp* app = nullptr;
    CMainFrame* frame = nullptr;
    explicit Program(const char* sample = "DESK486.TQD") {
        tq::host::StartForTest();
        tq::afx::ResetForTest();
        tq::UseProgramResources();
        app = new CHostlensApp;
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
        frame = new CMainFrame;
        app->m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        LoadDataFile((std::string("C:\\TQORVANE\\DATA\\") + sample).c_str(), frame, TRUE);
        DataLoadedFlag = 1;
        tq::host::RunUntilIdle();
    }
    ~Program() {
        frame->DestroyWindow();
        app->m_pMainWnd = nullptr;
        tq::afx::DeleteTempMaps();
        delete app;
        tq::host::StartForTest();
        tq::afx::ResetForTest();
    }
    // Opens a kind from its menu command and closes it by WM_CLOSE, as a user would.
    bool Cycle(UINT command) {
        const ChildWindowKind* kind = FindChildWindowKind(command);
        frame->SendMessage(WM_COMMAND, command);
        tq::host::RunUntilIdle();
        CWnd* w = ChildWindowSlots[kind->slot];
        if (!w) return false;
        w->SendMessage(WM_CLOSE);
        tq::host::RunUntilIdle();
        return true;
    }
};

// Every kind whose window exists.
std::vector<UINT> BuiltKinds() {
    std::vector<UINT> kinds;
    for (UINT id = 32800; id < 32960; ++id)
        if (const ChildWindowKind* k = FindChildWindowKind(id); k && k->make) kinds.push_back(id);
    return kinds;
}

void BM_OpenCloseFromTheMenu(benchmark::State& state) {
    UINT command = UINT(state.range(0));
    // OS/2 Summary is greyed for a DOS machine: it opens on the OS/2 sample.
    Program program(command == ID_WINOS_OS2_SUMMARY ? "OS2DEV.TQD" : "DESK486.TQD");
    state.SetLabel(FindChildWindowKind(command)->title);
    for (int i = 0; i < 5; ++i)
        program.Cycle(command); // warm-up
    for (auto _ : state)
        if (!program.Cycle(command)) state.SkipWithError("the window did not open");
}

// Peak memory with every window open, and the growth over 1000 open/close cycles of each kind.
void BM_MemoryOverThousandCycles(benchmark::State& state) {
    Program program;
    std::vector<UINT> kinds = BuiltKinds();
    for (UINT k : kinds)
        program.Cycle(k); // warm-up
    for (UINT k : kinds)
        program.frame->SendMessage(WM_COMMAND, k);
    tq::host::RunUntilIdle();
    long allOpen = ResidentKilobytes("VmRSS:");
    program.frame->SendMessage(WM_COMMAND, ID_WINDOW_CLOSE_ALL);
    tq::host::RunUntilIdle();
    long before = ResidentKilobytes("VmRSS:");
    for (auto _ : state)
        for (UINT k : kinds)
            program.Cycle(k);
    long after = ResidentKilobytes("VmRSS:");
    state.counters["rss_all_open_kb"] = double(allOpen);
    state.counters["rss_growth_kb"] = double(after - before);
    state.counters["peak_rss_kb"] = double(ResidentKilobytes("VmHWM:"));
}

int RegisterKinds() {
    for (UINT k : BuiltKinds())
        benchmark::RegisterBenchmark("BM_OpenCloseFromTheMenu", BM_OpenCloseFromTheMenu)
            ->Arg(k)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(50)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_MemoryOverThousandCycles", BM_MemoryOverThousandCycles)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1000);
    return 0;
}
const int registered = RegisterKinds();

} // namespace
