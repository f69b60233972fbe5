// A machine of the fuzz run's own: a temporary TQ_HOME with drive C:, removed at exit.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

#include "tq/kernel.h"

namespace fuzz {

inline std::string& Home() {
    static std::string home;
    return home;
}

inline void RemoveMachine() {
    std::error_code ignored;
    std::filesystem::remove_all(Home(), ignored);
}

// fullSetup lays out the whole machine as a first run does (Windows directory, settings,
// Reports, samples); otherwise C:\ holds only what the target writes.
inline void SetUpMachine(bool fullSetup) {
    char folder[] = "/tmp/tq-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    Home() = folder;
    std::atexit(RemoveMachine);
    setenv("TQ_HOME", folder, 1);
    std::filesystem::create_directories(Home() + "/drive_c");
    tq::SetHomeDirectory(Home());
    if (!tq::MapDrive('C', "../drive_c")) std::abort();
    if (fullSetup) tq::RunFirstRunSetup();
}

inline std::string HostPath(std::string_view dosPath) {
    std::string host = tq::HostPathOf(dosPath);
    if (host.empty()) std::abort();
    return host;
}

inline void WriteHostFile(const std::string& host, std::string_view bytes) {
    std::ofstream out(host, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

inline void WriteDosFile(std::string_view dosPath, std::string_view bytes) {
    WriteHostFile(HostPath(dosPath), bytes);
}

inline std::string ReadHostFile(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits the input at its first NUL bytes into up to n parts (the last takes the rest).
template <size_t N> void Split(std::string_view input, std::string_view (&parts)[N]) {
    for (size_t i = 0; i < N; ++i) {
        size_t nul = i + 1 < N ? input.find('\0') : std::string_view::npos;
        parts[i] = input.substr(0, nul);
        input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
    }
}

} // namespace fuzz
