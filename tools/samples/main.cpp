// tqsamples OUTDIR: writes the sample data files that the first run installs, building them on
// a machine in a fresh temporary folder of its own.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "sample_systems.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "tq/kernel.h"

namespace fs = std::filesystem;

namespace {

int Usage(std::FILE* out) {
    std::fprintf(out, "usage: tqsamples OUTDIR\n"
                      "Writes the sample data files that the first run installs into OUTDIR (made"
                      " when missing).\n"
                      "  -h, --help  this text\n");
    return out == stdout ? 0 : 1;
}

// A fresh folder of our own for the machine the samples are built on; empty on failure.
fs::path FreshMachineFolder() {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "tqsamples-%08x", unsigned(random()));
        fs::path folder = temp / name;
        // create_directory is false when the folder was there already: never take it over.
        if (fs::create_directory(folder, ec)) return folder;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))
        return Usage(stdout);
    if (argc == 2 && argv[1][0] == '-') {
        std::fprintf(stderr, "tqsamples: unknown option %s\n", argv[1]);
        return Usage(stderr);
    }
    if (argc != 2) return Usage(stderr);
    std::error_code ec;
    fs::path out = fs::absolute(argv[1], ec);
    fs::create_directories(out, ec);
    if (!fs::is_directory(out)) {
        std::fprintf(stderr, "tqsamples: cannot make %s\n", argv[1]);
        return 1;
    }
    // A machine of our own for the build, with the output folder as drive S:.
    fs::path home = FreshMachineFolder();
    if (home.empty()) {
        std::fprintf(stderr, "tqsamples: no temporary folder for the machine\n");
        return 1;
    }
    tq::SetHomeDirectory(home.string());
    if (!tq::MapDrive('S', out.string())) {
        std::fprintf(stderr, "tqsamples: cannot map %s\n", out.c_str());
        fs::remove_all(home, ec);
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
