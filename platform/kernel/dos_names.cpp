#include "kernel/dos_names.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::kernel {

namespace {

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

// Characters DOS accepts in a file name (besides letters and digits); bytes above 127 too.
bool IsNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128) return true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

std::string ShortField(std::string_view text, size_t length) {
    std::string out;
    for (char c : text) {
        if (out.size() == length) break;
        if (IsNameChar(c)) out.push_back(Upper(c));
    }
    return out;
}

// The 11 characters of a name as a file control block holds it.
std::string FcbForm(std::string_view name) {
    std::string fcb(11, ' ');
    size_t dot = name.find('.');
    std::string_view stem = name.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    for (size_t i = 0; i < stem.size() && i < 8; ++i)
        fcb[i] = Upper(stem[i]);
    for (size_t i = 0; i < ext.size() && i < 3; ++i)
        fcb[8 + i] = Upper(ext[i]);
    return fcb;
}

std::string FcbPattern(std::string_view pattern) {
    std::string fcb(11, ' ');
    size_t dot = pattern.find('.');
    std::string_view stem = pattern.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    auto fill = [&](std::string_view part, size_t at, size_t length) {
        for (size_t i = 0; i < part.size() && i < length; ++i) {
            if (part[i] == '*') {
                for (size_t j = i; j < length; ++j)
                    fcb[at + j] = '?';
                return;
            }
            fcb[at + i] = Upper(part[i]);
        }
    };
    fill(stem, 0, 8);
    fill(ext, 8, 3);
    return fcb;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(Upper(a[i]));
        unsigned char y = static_cast<unsigned char>(Upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Upper(c);
    return out;
}

bool IsShortName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    size_t dot = name.find('.');
    std::string_view stem = name.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (stem.empty() || stem.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string_view::npos && ext.empty()) return false; // "NAME." is not a stored name
    for (char c : stem)
        if (!IsNameChar(c)) return false;
    for (char c : ext)
        if (!IsNameChar(c)) return false;
    return true;
}

std::vector<DirectoryEntry> ListDirectory(const std::string& hostDirectory) {
    std::vector<DirectoryEntry> entries;
    DIR* dir = opendir(hostDirectory.c_str());
    if (!dir) return entries;
    while (dirent* d = readdir(dir)) {
        if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, "..")) continue;
        DirectoryEntry e;
        e.hostName = d->d_name;
        struct stat st;
        std::string full = hostDirectory + "/" + e.hostName;
        if (::stat(full.c_str(), &st) != 0) continue; // a dangling link is not shown
        e.isDirectory = S_ISDIR(st.st_mode);
        e.readOnly = !(st.st_mode & S_IWUSR);
        // Our choice: host dot-files are hidden files, as a shell hides them.
        e.hidden = e.hostName.front() == '.';
        e.size = st.st_size > 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
        e.modified = st.st_mtime;
        entries.push_back(std::move(e));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.hostName < b.hostName;
    });

    // Short names first keep their own name; the first of names equal ignoring case wins.
    std::set<std::string> taken;
    std::vector<size_t> needAlias;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (IsShortName(entries[i].hostName) && taken.insert(UpperCase(entries[i].hostName)).second)
            entries[i].dosName = UpperCase(entries[i].hostName);
        else
            needAlias.push_back(i);
    }
    for (size_t i : needAlias) {
        const std::string& host = entries[i].hostName;
        size_t dot = host.rfind('.');
        std::string_view name(host);
        std::string stem =
            ShortField(dot == 0 || dot == std::string::npos ? name : name.substr(0, dot), 6);
        std::string ext =
            (dot == 0 || dot == std::string::npos) ? "" : ShortField(name.substr(dot + 1), 3);
        if (stem.empty()) stem = "_";
        for (int n = 1; n < 1000000; ++n) {
            std::string suffix = "~" + std::to_string(n);
            std::string alias = stem.substr(0, std::min(stem.size(), 8 - suffix.size())) + suffix;
            if (!ext.empty()) alias += "." + ext;
            if (taken.insert(alias).second) {
                entries[i].dosName = alias;
                break;
            }
        }
    }
    return entries;
}

std::string MatchComponent(const std::string& hostDirectory, std::string_view component) {
    std::string exact = hostDirectory + "/" + std::string(component);
    struct stat st;
    if (lstat(exact.c_str(), &st) == 0) return std::string(component);
    std::vector<DirectoryEntry> entries = ListDirectory(hostDirectory);
    for (const DirectoryEntry& e : entries)
        if (EqualsIgnoringCase(e.hostName, component)) return e.hostName;
    for (const DirectoryEntry& e : entries)
        if (EqualsIgnoringCase(e.dosName, component)) return e.hostName;
    return {};
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (name == "." || name == "..") {
        // The directory's own entries answer to their names and to patterns of wildcards only.
        if (pattern == name) return true;
        std::string p = FcbPattern(pattern);
        return p.substr(0, 8) == "????????" && (p.substr(8) == "???" || p.substr(8) == "   ");
    }
    std::string n = FcbForm(name);
    std::string p = FcbPattern(pattern);
    for (size_t i = 0; i < 11; ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

} // namespace tq::kernel
