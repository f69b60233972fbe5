// Loading a sample data file into a system of its own, as the program does when a file is opened:
// every section, the Windows-side blocks included. The target: 0.5 ms or less for a sample.
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"

#include "temp_machine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// DESK486 is the largest of the samples.
const char* const kSamples[] = {"C:\\TQORVANE\\DATA\\DESK486.TQD",
                                "C:\\TQORVANE\\DATA\\AT386SX.TQD", "C:\\TQORVANE\\DATA\\OS2DEV.TQD",
                                "C:\\TQORVANE\\DATA\\XT8088.TQD"};

TempMachine& Machine() {
    static TempMachine* machine = new TempMachine;
    return *machine;
}

void BM_LoadSystemData(benchmark::State& state) {
    Machine();
    const char* path = kSamples[state.range(0)];
    state.SetLabel(path + 17);
    auto sys = std::make_unique<SystemData>();
    int loaded = 0;
    for (auto _ : state) {
        loaded = LoadSystemData(*sys, path);
        benchmark::DoNotOptimize(loaded);
    }
    FreeWindowsSections(*sys);
    FreeSystemData(*sys);
    if (loaded != 1) state.SkipWithError("the sample did not load");
}
BENCHMARK(BM_LoadSystemData)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
