// The sample benchmark files the first run installs in the PRF directory: machines from an XT
// to a 486DX2, each with its clock and the results of the seven tests, so that a new user sees
// a ranking at once. The figures are our own, in the units the collector measures (CPU units
// against an XT at 4.77 MHz, KB/s, milliseconds, characters per second).
#pragma once

#include "sysdata/system_record.h"

#include <cstdint>
#include <vector>

struct SampleBenchmark {
    const char* fileName; // 8.3, as stored in the PRF directory
    const char* description;
    int16_t cpuType; // codes of the processor and coprocessor name tables
    double cpuMhz;
    int16_t npuType;
    int16_t adapterType;
    int32_t diskK;
    const char* driveLetters;
    double cpuUnits, npuUnits; // NPU units 0: no coprocessor
    double throughput, averageSeek, trackSeek;
    double videoBios, videoDirect;
};

const std::vector<SampleBenchmark>& SampleBenchmarks();

// A system record holding what the benchmark file of the sample stores.
SystemRecord SampleBenchmarkSystem(const SampleBenchmark& sample);
