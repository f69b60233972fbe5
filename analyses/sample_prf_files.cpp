/*
 * Writes each sample benchmark whose file is absent from a directory, and registers a set-up step
 * that does so for the configured PRF directory and logs the outcome.
 */
#include "analyses/sample_prf_files.h"

#include "analyses/benchmark_file.h"
#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/text_helpers.h"
#include "sample_benchmarks.h"

#include "tq/kernel.h"

#include <windows.h>

#include <string>

int WriteSampleBenchmarkFiles(const char* directory) {
    int failed = 0;
    for (const SampleBenchmark& sample : SampleBenchmarks()) {
        std::string path = std::string(directory) + "\\" + sample.fileName;
        OFSTRUCT of;
        if (OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR) continue;
        // WritePrfFile reports success with 0. A failure is only counted, so the remaining samples
        // are still tried, and a file already present is not a failure.
        if (WritePrfFile(SampleBenchmarkSystem(sample), path.c_str(), sample.description) != 0)
            ++failed;
    }
    return failed;
}

void RegisterSampleBenchmarkSetup() {
    tq::RegisterSetupStep("Rate Performance benchmark files", [](tq::SetupLog& log) {
        char directory[128] = "";
        GetPrivateProfileString("Directories", "PRF", "", directory, sizeof directory,
                                SettingsFileName);
        if (!directory[0]) return;
        // Tested before any writing, so a program without its string resources logs a failure and
        // creates no file.
        if (!StringResourceLength(IDS_PRF_BENCHMARKS)) {
            log.Failed("the sample benchmark files", directory, "the program's texts are missing");
            return;
        }
        if (WriteSampleBenchmarkFiles(directory) == 0)
            log.Created("sample benchmark files", directory);
        else
            log.Failed("the sample benchmark files", directory, "they cannot be written");
    });
}
