// The DOS environment the program sees.
#include "crt/stdlib.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace tq::kernel {

// TEMP from the host when it names a DOS path that exists, else $TQ_HOME/tmp through a drive.
std::string TempDirectory() {
    if (const char* temp = std::getenv("TEMP"); temp && tq::IsDosPath(temp)) {
        std::string full, host;
        struct stat st;
        if (tq::FullDosPath(temp, &full) && tq::HostPathOf(full, &host) &&
            ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return full;
    }
    std::string host = GetState().home + "/tmp";
    mkdir(GetState().home.c_str(), 0755);
    mkdir(host.c_str(), 0755);
    std::string dos;
    if (tq::DosPathOf(host, &dos)) return dos;
    return "C:\\";
}

} // namespace tq::kernel

namespace crt {

const char* getenv(const char* name) {
    if (!name) return nullptr;
    static std::string temp, comspec, path;
    std::string n = name;
    for (char& c : n)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (n == "TEMP" || n == "TMP") {
        temp = tq::kernel::TempDirectory();
        return temp.c_str();
    }
    if (n == "COMSPEC") {
        comspec = "C:\\COMMAND.COM";
        return comspec.c_str();
    }
    if (n == "PATH") {
        // Our choice: the DOS search path comes from TQ_DOSPATH, else the Windows directories.
        const char* p = std::getenv("TQ_DOSPATH");
        path = p ? p : "C:\\WINDOWS;C:\\WINDOWS\\SYSTEM;C:\\DOS";
        return path.c_str();
    }
    return std::getenv(name);
}

} // namespace crt
