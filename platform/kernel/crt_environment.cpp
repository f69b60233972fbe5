// The DOS environment the program sees.
#include "crt/stdlib.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace tq::kernel {

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The DOS name found for $TQ_HOME/tmp, kept while the drive links are as they were, the folder
// is the same one and the name still leads to it: finding it anew resolves every drive's link.
struct KnownTemp {
    std::string home;
    std::string dos;
    struct stat devices = {};
    struct stat folder = {};
};

KnownTemp& Known() {
    static KnownTemp known;
    return known;
}

// The host path the DOS name leads to, when it is the folder.
bool LeadsTo(const std::string& dos, const struct stat& folder, std::string* host) {
    struct stat st;
    bool known = false;
    if (!ResolveHostPath(dos, host, &st, &known)) return false;
    if ((!known || S_ISLNK(st.st_mode)) && ::stat(host->c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_dev == folder.st_dev && st.st_ino == folder.st_ino;
}

} // namespace

void ResetTempDirectory() {
    Known() = KnownTemp();
}

// TEMP from the host when it names a DOS path that exists, else $TQ_HOME/tmp through a drive.
std::string TempDirectory(std::string* hostPath) {
    std::string scratch;
    if (!hostPath) hostPath = &scratch;
    if (const char* temp = std::getenv("TEMP"); temp && tq::IsDosPath(temp)) {
        std::string full;
        struct stat st;
        if (tq::FullDosPath(temp, &full) && tq::HostPathOf(full, hostPath) &&
            ::stat(hostPath->c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return full;
    }
    const std::string& home = GetState().home;
    std::string host = home + "/tmp";
    std::string devices = home + "/dosdevices";
    KnownTemp& known = Known();
    struct stat folder, links;
    if (!known.dos.empty() && known.home == home && ::stat(host.c_str(), &folder) == 0 &&
        folder.st_dev == known.folder.st_dev && folder.st_ino == known.folder.st_ino &&
        ::stat(devices.c_str(), &links) == 0 && SameEntry(links, known.devices) &&
        LeadsTo(known.dos, folder, hostPath))
        return known.dos;
    known = KnownTemp();
    if (mkdir(host.c_str(), 0755) != 0 && errno == ENOENT) {
        mkdir(home.c_str(), 0755);
        mkdir(host.c_str(), 0755);
    }
    std::string dos;
    if (!tq::DosPathOf(host, &dos)) {
        tq::HostPathOf("C:\\", hostPath);
        return "C:\\";
    }
    // The status is taken after the name was found: a change in between makes it look new.
    if (::stat(host.c_str(), &folder) == 0 && ::stat(devices.c_str(), &links) == 0 &&
        LeadsTo(dos, folder, hostPath)) {
        known.home = home;
        known.dos = dos;
        known.folder = folder;
        known.devices = links;
    } else {
        tq::HostPathOf(dos, hostPath);
    }
    return dos;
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
