// DOS paths as the DOS-program layer needs them.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "kernel/process_internal.h"
#include "tq/kernel.h"
#include "win/kernel.h"

namespace tq::dos {

// Text and path helpers for the DOS-program layer, most of them plain string work that never
// touches the disk. AbsoluteDosPath asks the kernel's FullDosPath first and falls back on
// AbsoluteDosPathFrom, which resolves by text alone against a directory the caller gives. Some
// functions only forward to the outer namespace, and the existence checks ask the host through
// stat.
std::string Upper(std::string s) {
    // Only a to z change, whatever the locale; bytes above 127 stay as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    // Stops at b, so a string of blanks gives an empty result.
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return s.substr(b, e - b);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return Upper(a) == Upper(b);
}

std::string DosDirectoryOf(const std::string& dosPath) {
    size_t slash = dosPath.find_last_of("\\/");
    // Without a slash only a drive can remain: "C:Y.EXE" gives "C:", "Y.EXE" gives "".
    if (slash == std::string::npos)
        return dosPath.size() >= 2 && dosPath[1] == ':' ? dosPath.substr(0, 2) : "";
    // The root keeps its backslash: "C:\Y.EXE" gives "C:\", since "C:" alone would mean the
    // drive's current directory.
    if (slash == 2 && dosPath[1] == ':') return dosPath.substr(0, 3);
    return dosPath.substr(0, slash);
}

std::string DosFileNameOf(const std::string& dosPath) {
    // The colon counts as a separator too, so "C:Y.EXE" gives "Y.EXE".
    size_t slash = dosPath.find_last_of("\\/:");
    return slash == std::string::npos ? dosPath : dosPath.substr(slash + 1);
}

std::string ExtensionOf(const std::string& dosPath) {
    // The directory goes first, so that the dot in "C:\A.B\RUN" is not taken for an extension.
    std::string name = DosFileNameOf(dosPath);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? "" : Upper(name.substr(dot + 1));
}

std::string HomeDirectory() {
    // Without the tq:: this would call itself.
    return tq::HomeDirectory();
}

std::string WindowsDirectory() {
    char dir[144];
    UINT n = GetWindowsDirectory(dir, sizeof dir);
    // For a buffer that is too small the call returns the size needed, so only a smaller count
    // means a complete path.
    return n > 0 && n < sizeof dir ? std::string(dir) : std::string("C:\\WINDOWS");
}

std::string CurrentDosDirectory() {
    std::string cwd;
    return FullDosPath(".", &cwd) ? cwd : std::string("C:\\");
}

std::string AbsoluteDosPath(const std::string& dosPath) {
    std::string full;
    return FullDosPath(dosPath, &full) ? full : AbsoluteDosPathFrom(dosPath, CurrentDosDirectory());
}

// Resolves against a directory of the caller's (a batch file keeps its own), not the kernel's.
std::string AbsoluteDosPathFrom(const std::string& dosPathIn, const std::string& cwdIn) {
    std::string path = dosPathIn;
    for (char& c : path)
        if (c == '/') c = '\\';
    // From here on cwd has a drive letter and colon, which the indexing and substr(2) below rely
    // on.
    std::string cwd = cwdIn.size() >= 2 && cwdIn[1] == ':' ? cwdIn : "C:\\";
    char drive = static_cast<char>(toupper(static_cast<unsigned char>(cwd[0])));
    std::string rest;
    if (path.size() >= 2 && path[1] == ':') {
        drive = static_cast<char>(toupper(static_cast<unsigned char>(path[0])));
        rest = path.substr(2);
        if (rest.empty() || rest[0] != '\\') {
            // "D:NAME" is relative to that drive's current directory; only C's is known here.
            std::string base =
                (drive == toupper(static_cast<unsigned char>(cwd[0]))) ? cwd.substr(2) : "\\";
            // With cwd "C:\GAMES", "C:RUN.BAT" becomes "\GAMES\RUN.BAT" and "D:RUN.BAT" becomes
            // "\RUN.BAT".
            rest = base + (base.size() > 1 ? "\\" : "") + rest;
        }
    } else if (!path.empty() && path[0] == '\\') {
        rest = path;
    } else {
        std::string base = cwd.substr(2);
        if (base.empty()) base = "\\";
        rest = base + (base.back() == '\\' ? "" : "\\") + path;
    }
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= rest.size()) {
        size_t j = rest.find('\\', i);
        if (j == std::string::npos) j = rest.size();
        std::string part = rest.substr(i, j - i);
        if (part == "..") {
            // At the root ".." has no effect: "C:\..\X" gives "C:\X".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out(1, drive);
    out += ":\\";
    // Backslashes go only between parts, so the root stays "C:\" and other paths have none at the
    // end.
    for (size_t k = 0; k < parts.size(); ++k)
        out += (k ? "\\" : "") + parts[k];
    return out;
}

bool HostFileExists(const std::string& hostPath) {
    struct stat st;
    // stat follows symbolic links; a failed call counts as no file.
    return stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HostDirectoryExists(const std::string& hostPath) {
    struct stat st;
    return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HostPathOf(const std::string& dosPath, std::string& hostPath) {
    return tq::HostPathOf(dosPath, &hostPath);
}

} // namespace tq::dos
