// tqsamples OUTDIR: writes the sample data files that the first run installs.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "sample_systems.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "tq/kernel.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tqsamples OUTDIR\n");
        return 1;
    }
    std::error_code ec;
    fs::path out = fs::absolute(argv[1], ec);
    fs::create_directories(out, ec);
    if (!fs::is_directory(out)) {
        std::fprintf(stderr, "tqsamples: cannot make %s\n", argv[1]);
        return 1;
    }
    // A machine of our own for the build, with the output folder as drive S:.
    fs::path home = out.string() + ".home";
    fs::remove_all(home, ec);
    tq::SetHomeDirectory(home.string());
    if (!tq::MapDrive('S', out.string())) {
        std::fprintf(stderr, "tqsamples: cannot map %s\n", out.c_str());
        return 1;
    }
    int failed = 0;
    bool present[60] = {};
    for (const auto& sample : SampleFiles()) {
        tq::SetClock(sample.collected);
        std::string path = std::string("S:\\") + sample.fileName;
        auto loaded = std::make_unique<SystemData>();
        if (!sample.write(path.c_str()) || !LoadSystemData(*loaded, path.c_str())) {
            std::fprintf(stderr, "tqsamples: could not write %s\n", sample.fileName);
            ++failed;
            continue;
        }
        for (int id = 1; id < 60; ++id)
            present[id] =
                present[id] || FindSection(path.c_str(), static_cast<uint16_t>(id), nullptr) >= 0;
    }
    // Every section a data file can hold is shown by at least one sample.
    for (int id = 1; id < 60; ++id) {
        if (!present[id]) {
            std::fprintf(stderr, "tqsamples: no sample holds section %d\n", id);
            ++failed;
        }
    }
    fs::remove_all(home, ec);
    return failed ? 1 : 0;
}
