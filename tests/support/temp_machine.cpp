/*
 * Gives a test its own home directory, points the platform at it and puts the earlier one back at
 * the end. The constructor makes the directory before it maps drives or runs the set-up, since
 * both work on the home then in force. The file helpers translate DOS paths to host paths and then
 * use ordinary host file calls.
 */
#include "temp_machine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

TempMachine::TempMachine(Layout layout) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tq-machine-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. When it fails, home_ stays empty, and the destructor
    // then removes nothing.
    if (mkdtemp(pattern.data())) home_ = pattern;
    previousHome_ = tq::HomeDirectory();
    tq::SetHomeDirectory(home_);
    if (layout == Layout::Full) {
        log_ = tq::RunFirstRunSetup();
    } else {
        std::filesystem::create_directories(home_ + "/drive_c");
        tq::MapDrive('C', "../drive_c");
        tq::MapDrive('Z', "/");
    }
}

TempMachine::~TempMachine() {
    tq::SetHomeDirectory(previousHome_);
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
}

bool TempMachine::WriteDosFile(const std::string& dosPath, std::string_view bytes) {
    std::string full;
    if (!tq::FullDosPath(dosPath, &full)) return false;
    // The search starts after the "C:\" root, so C:\A\B\F.TXT makes C:\A and then C:\A\B. A
    // directory that already exists just makes mkdir fail, which is ignored.
    for (size_t at = full.find('\\', 3); at != std::string::npos; at = full.find('\\', at + 1))
        mkdir(tq::HostPathOf(full.substr(0, at)).c_str(), 0755);
    std::ofstream out(tq::HostPathOf(full), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string TempMachine::ReadDosFile(const std::string& dosPath) const {
    std::ifstream in(tq::HostPathOf(dosPath), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempMachine::DosFileExists(const std::string& dosPath) const {
    struct stat st;
    std::string host = tq::HostPathOf(dosPath);
    return !host.empty() && ::stat(host.c_str(), &st) == 0;
}

std::string TempMachine::HostPath(const std::string& dosPath) const {
    return tq::HostPathOf(dosPath);
}
