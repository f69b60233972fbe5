#include "gdi/hostpath.h"

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <strings.h>

namespace tq::gdi {

std::string HomeDirectory() {
    if (const char* home = std::getenv("TQ_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/tqorvane";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : "/tmp") + "/.local/share/tqorvane";
}

// The entry of `dir` whose name matches `name` ignoring case, else `name` as given (new files
// take the case the program gives).
static std::string MatchComponent(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            if (found == name) break;
        }
    }
    closedir(d);
    return found;
}

std::string HostPathOf(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char drive = 'c';
    std::string rest = path;
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        drive = static_cast<char>(std::tolower(static_cast<unsigned char>(path[0])));
        rest = path.substr(2);
    }
    std::string host = HomeDirectory() + "/dosdevices/" + drive + ":";
    size_t i = 0;
    while (i < rest.size()) {
        size_t j = rest.find_first_of("\\/", i);
        if (j == std::string::npos) j = rest.size();
        std::string part = rest.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Never above the drive's root.
            size_t slash = host.rfind('/');
            if (host.size() > HomeDirectory().size() + 14 && slash != std::string::npos &&
                host.substr(slash + 1).find(':') == std::string::npos)
                host.resize(slash);
            continue;
        }
        host += "/" + MatchComponent(host, part);
    }
    return host;
}

} // namespace tq::gdi
