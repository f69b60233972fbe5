// TQ_HOME, the virtual drives and DOS path resolution.
#include "kernel/dos_names.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tq::kernel {

namespace {

// A variable that is set but empty counts as unset, so the search goes on to the next one; with
// none of the three usable the home is /tmp/.local/share/tqorvane.
std::string DefaultHome() {
    if (const char* home = std::getenv("TQ_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tqorvane";
    const char* user = std::getenv("HOME");
    return std::string(user && *user ? user : "/tmp") + "/.local/share/tqorvane";
}

// Drops every trailing slash but leaves a lone "/" whole: "/data//" becomes "/data". Other paths
// are built by appending "/dosdevices" and the like to the result.
std::string StripSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

// The state is built on the first call and lives until the process ends. SetHomeDirectory assigns
// over the same object, so references obtained earlier stay valid but then show the new values.
State& GetState() {
    static State state = [] {
        State s;
        s.home = StripSlashes(DefaultHome());
        for (auto& d : s.currentDirectory)
            d = "\\";
        return s;
    }();
    return state;
}

std::string DriveLink(char letter) {
    // Setting bit 0x20 lowers an ASCII letter: 'C' (0x43) becomes 'c' (0x63). The caller must pass
    // a letter, as nothing here checks it.
    char lower = static_cast<char>(letter | 0x20);
    return GetState().home + "/dosdevices/" + lower + ":";
}

} // namespace tq::kernel

namespace tq {

using namespace tq::kernel;

std::string HomeDirectory() {
    return GetState().home;
}

// Replaces the whole state, so the current drive and directories start afresh along with the home.
// The resets come after the new home is in place and clear what other parts keep outside State.
void SetHomeDirectory(const std::string& hostDirectory) {
    State& s = GetState();
    s = State();
    s.home = StripSlashes(hostDirectory);
    for (auto& d : s.currentDirectory)
        d = "\\";
    ResetClock();
    ResetFileHandles();
    ResetSearches();
    ResetTempDirectory();
    ResetProfiles();
}

bool MapDrive(char letter, const std::string& target) {
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    std::string devices = GetState().home + "/dosdevices";
    // Results are ignored because the directories usually exist already; a real failure shows up
    // when symlink fails below.
    mkdir(GetState().home.c_str(), 0755);
    mkdir(devices.c_str(), 0755);
    std::string link = DriveLink(letter);
    // symlink does not overwrite, so an existing mapping has to go first. The target is not
    // checked: a link to nothing can be made, and DriveExists then answers false.
    unlink(link.c_str());
    return symlink(target.c_str(), link.c_str()) == 0;
}

bool DriveExists(char letter) {
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    struct stat st;
    // stat follows the link, so a drive whose target is gone or is not a directory does not exist.
    return ::stat(DriveLink(letter).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace tq

namespace tq::kernel {

namespace {

// The full DOS path without asking whether its drive exists.
bool NormalisedDosPath(std::string_view path, std::string* fullPath) {
    State& s = GetState();
    std::string p(path);
    for (char& c : p)
        if (c == '/') c = '\\';
    // currentDrive counts from 1: 3 gives 'C'.
    char drive = static_cast<char>('A' + s.currentDrive - 1);
    std::string_view rest = p;
    if (p.size() >= 2 && p[1] == ':') {
        char d = p[0];
        if (d >= 'a' && d <= 'z') d = static_cast<char>(d - 32);
        if (d < 'A' || d > 'Z') return false;
        drive = d;
        rest = std::string_view(p).substr(2);
    }
    // A path without a leading backslash starts from the current directory of its own drive, not
    // of the current drive: "D:A.TXT" with \WORK current on D: becomes \WORK\A.TXT. Doubled
    // backslashes from the join are dropped as empty parts below.
    std::string joined = rest.empty() || rest.front() != '\\'
                             ? s.currentDirectory[drive - 'A'] + "\\" + std::string(rest)
                             : std::string(rest);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('\\', start);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back(); // the root is as high as a path goes
            continue;
        }
        // The drive prefix is already cut off, so a colon here lies inside a component and makes
        // the path invalid.
        if (part.find(':') != std::string::npos) return false;
        parts.push_back(std::move(part));
    }
    // The result always begins with "X:\", and the root is exactly those three characters. Callers
    // rely on this when they test for size 3 and read components from index 3.
    std::string out(1, drive);
    out += ":\\";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '\\';
        out += parts[i];
    }
    *fullPath = std::move(out);
    return true;
}

} // namespace

// Builds the path by text alone, keeping the spelling given and never looking at the disk. The
// result is empty for an invalid path and also for a drive's root.
std::string ExactHostPath(std::string_view dosPath) {
    std::string full;
    if (!NormalisedDosPath(dosPath, &full) || full.size() <= 3) return {};
    std::string exact = DriveLink(full[0]);
    exact += '/';
    for (size_t i = 3; i < full.size(); ++i)
        exact += full[i] == '\\' ? '/' : full[i];
    return exact;
}

// True means that the path could be formed, not that the file exists; callers that need the file
// must check for it. The entry is filled only when entryKnown comes back true, which happens only
// for a name found exactly as spelled.
bool ResolveHostPath(std::string_view dosPath, std::string* hostPath, struct stat* entry,
                     bool* entryKnown) {
    if (entryKnown) *entryKnown = false;
    std::string full;
    if (!NormalisedDosPath(dosPath, &full)) return false;
    std::string host = DriveLink(full[0]);
    if (full.size() > 3) {
        // Names that exist as given are what matching each component would find, and the path
        // through the drive's link shows that the drive is there: one look instead of one a
        // component.
        std::string exact = host;
        exact += '/';
        for (size_t i = 3; i < full.size(); ++i)
            exact += full[i] == '\\' ? '/' : full[i];
        struct stat st;
        // lstat does not follow a link in the last component, so a dangling link counts as found
        // and the entry describes the link itself.
        if (::lstat(exact.c_str(), &st) == 0) {
            if (entry) *entry = st;
            if (entryKnown) *entryKnown = true;
            if (hostPath) *hostPath = std::move(exact);
            return true;
        }
        // A new name, or another spelling of the last name, in a directory named as it is.
        size_t slash = exact.rfind('/');
        // errno still belongs to the lstat above, so no system call may come between. Directly
        // under the root the parent is the drive link itself, which lstat would accept even when
        // dangling; hence DriveExists there.
        if (errno == ENOENT &&
            (slash == host.size() ? DriveExists(full[0])
                                  : ::lstat(exact.substr(0, slash).c_str(), &st) == 0)) {
            std::string parent = exact.substr(0, slash);
            std::string name =
                MatchListedComponent(parent, std::string_view(exact).substr(slash + 1));
            // An unmatched name keeps its given spelling, so that the caller can create the file
            // under it.
            if (hostPath) *hostPath = name.empty() ? std::move(exact) : parent + "/" + name;
            return true;
        }
    }
    if (!DriveExists(full[0])) return false;
    // After the first component without a match nothing below it can exist, so the remaining ones
    // are appended as given without reading directories.
    bool exists = true;
    size_t start = 3;
    while (start < full.size()) {
        size_t end = full.find('\\', start);
        if (end == std::string::npos) end = full.size();
        std::string_view part = std::string_view(full).substr(start, end - start);
        start = end + 1;
        std::string name;
        if (exists) name = MatchComponent(host, part);
        if (name.empty()) {
            exists = false;
            name = std::string(part);
        }
        host += "/" + name;
    }
    if (hostPath) *hostPath = std::move(host);
    return true;
}

} // namespace tq::kernel

namespace tq {

// Only the drive has to exist; the rest of the path is not looked up.
bool FullDosPath(std::string_view path, std::string* fullPath) {
    std::string full;
    if (!NormalisedDosPath(path, &full) || !DriveExists(full[0])) return false;
    if (fullPath) *fullPath = std::move(full);
    return true;
}

bool HostPathOf(std::string_view dosPath, std::string* hostPath) {
    return ResolveHostPath(dosPath, hostPath);
}

std::string HostPathOf(std::string_view dosPath) {
    std::string host;
    return HostPathOf(dosPath, &host) ? host : std::string();
}

// The reverse of HostPathOf, for host paths that exist, since realpath fails otherwise. When
// several drives contain the path the one with the longest root wins, and equal roots go to the
// earlier letter.
bool DosPathOf(const std::string& hostPath, std::string* dosPath) {
    char resolved[PATH_MAX];
    if (!realpath(hostPath.c_str(), resolved)) return false;
    std::string target = resolved;
    size_t best = 0;
    char bestDrive = 0;
    // Only the links that exist are resolved: one directory read instead of 26 failed walks.
    bool linked[26] = {};
    if (DIR* devices = opendir((GetState().home + "/dosdevices").c_str())) {
        while (dirent* e = readdir(devices)) {
            char c = e->d_name[0];
            if (c >= 'a' && c <= 'z' && e->d_name[1] == ':' && e->d_name[2] == 0)
                linked[c - 'a'] = true;
        }
        closedir(devices);
    }
    for (char d = 'A'; d <= 'Z'; ++d) {
        char root[PATH_MAX];
        if (!linked[d - 'A'] || !realpath(DriveLink(d).c_str(), root)) continue;
        std::string r = root;
        // The host root becomes an empty prefix, so the test for a following '/' works for it as
        // for other roots.
        if (r == "/") r.clear();
        // The character after the prefix must be a slash: a root of /srv/c contains /srv/c/A but
        // not /srv/cd.
        bool inside = target.compare(0, r.size(), r) == 0 &&
                      (target.size() == r.size() || target[r.size()] == '/');
        if (inside && (bestDrive == 0 || r.size() + 1 > best)) {
            best = r.size() + 1;
            bestDrive = d;
        }
    }
    if (!bestDrive) return false;
    // best is the root's length plus one, so this keeps the leading slash: root /srv/c and target
    // /srv/c/A/B leave "/A/B", which becomes "C:\A\B".
    std::string rest = target.substr(best - 1);
    std::string out(1, bestDrive);
    out += ':';
    for (char c : rest)
        out += c == '/' ? '\\' : c;
    if (out.size() == 2) out += '\\';
    if (dosPath) *dosPath = std::move(out);
    return true;
}

// A single backslash anywhere is enough, and so is a drive prefix without one, as in "C:A.TXT".
// Forward slashes alone mean a host path.
bool IsDosPath(std::string_view path) {
    if (path.find('\\') != std::string_view::npos) return true;
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Host paths pass through unchanged; a DOS path that cannot be resolved gives an empty string.
std::string ToolPath(std::string_view path) {
    return IsDosPath(path) ? HostPathOf(path) : std::string(path);
}

} // namespace tq
