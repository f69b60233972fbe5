// Drawing every page kind of the largest sample into a disk metafile, and writing the full set of
// Veldrin reports of it. The targets: under 1 ms a page and under 5 ms for the three reports.
#include "render/globals.h"
#include "render/page_renderer.h"
#include "render/veldrin_reports.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/resources.h"

#include "temp_machine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const char kSample[] = "C:\\TQORVANE\\DATA\\DESK486.TQD"; // the largest of the samples

// One machine with the sample loaded as the current file, for the whole run.
class LoadedSample {
public:
    LoadedSample() : machine_(std::make_unique<TempMachine>()) {
        tq::UseProgramResources();
        loaded_ = LoadSystemData(kSample) == 1;
        SetCurrentDataFile(kSample);
    }
    ~LoadedSample() {
        FreeWindowsSections(CurrentSystem);
        FreeSystemData();
    }
    bool Loaded() const { return loaded_; }

private:
    std::unique_ptr<TempMachine> machine_;
    bool loaded_ = false;
};

LoadedSample& Sample() {
    static LoadedSample* sample = new LoadedSample;
    return *sample;
}

void BM_RenderPage(benchmark::State& state) {
    if (!Sample().Loaded()) {
        state.SkipWithError("the sample did not load");
        return;
    }
    const int kind = int(state.range(0));
    uint32_t extent = 0;
    for (auto _ : state) {
        extent = 0; // device 0 for the capabilities page
        RenderPageToMetafile(kind, "C:\\BENCH.WMF", &extent);
        benchmark::DoNotOptimize(extent);
    }
    state.counters["width"] = double(extent & 0xFFFF);
    state.counters["height"] = double(extent >> 16);
}
BENCHMARK(BM_RenderPage)->DenseRange(1, 25)->Unit(benchmark::kMicrosecond);

// Every kind once per iteration: the cost of a full set of pages.
void BM_RenderAllPages(benchmark::State& state) {
    if (!Sample().Loaded()) {
        state.SkipWithError("the sample did not load");
        return;
    }
    for (auto _ : state) {
        for (int kind = 1; kind <= 25; ++kind) {
            uint32_t extent = 0;
            RenderPageToMetafile(kind, "C:\\BENCH.WMF", &extent);
            benchmark::DoNotOptimize(extent);
        }
    }
    state.counters["per_page_us"] = benchmark::Counter(
        25.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RenderAllPages)->Unit(benchmark::kMillisecond);

void BM_WriteVeldrinReports(benchmark::State& state) {
    if (!Sample().Loaded()) {
        state.SkipWithError("the sample did not load");
        return;
    }
    VeldrinReportSelection all;
    for (auto& f : all.flag)
        f = 1;
    size_t written = 0;
    for (auto _ : state) {
        written = WriteVeldrinReports(all).size();
        benchmark::DoNotOptimize(written);
    }
    if (written != 3) state.SkipWithError("not all three reports were written");
}
BENCHMARK(BM_WriteVeldrinReports)->Unit(benchmark::kMillisecond);

} // namespace
