/*
 * Maps host file names to the names a DOS program sees and finds the host entry behind a DOS name.
 * A directory is read, sorted and passed to DosNamesOf, which keeps names that fit 8.3 and makes
 * up aliases with a ~ for the rest. No alias is stored: MatchListedComponent works them out anew
 * from the directory, so both ways of listing must yield the same names in the same order for an
 * alias to lead back to its file. Letter case is folded for ASCII alone.
 */
#include "kernel/dos_names.h"

#include <algorithm>
#include <cerrno>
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
    // strchr also finds the terminator of the list, so a null character has to be ruled out apart.
    return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

// Characters that DOS does not accept, spaces and dots among them, are dropped and do not count
// towards the length.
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
    // Stem and extension sit at fixed places, padded with blanks: README.TXT becomes README, two
    // blanks and TXT. Longer parts are cut.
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

// A second dot fails too, as it lands in the extension and is no name character: A.B.C is refused.
// Lower case is accepted, and DosNamesOf folds it.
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

// The result runs parallel to the input. The order of the input matters, as it decides which of
// two clashing names keeps its own and which gets the lower number.
std::vector<std::string> DosNamesOf(const std::vector<std::string>& hostNames) {
    std::vector<std::string> dosNames(hostNames.size());
    // Short names first keep their own name; the first of names equal ignoring case wins.
    std::set<std::string> taken;
    std::vector<size_t> needAlias;
    for (size_t i = 0; i < hostNames.size(); ++i) {
        if (IsShortName(hostNames[i]) && taken.insert(UpperCase(hostNames[i])).second)
            dosNames[i] = UpperCase(hostNames[i]);
        else
            needAlias.push_back(i);
    }
    for (size_t i : needAlias) {
        const std::string& host = hostNames[i];
        size_t dot = host.rfind('.');
        std::string_view name(host);
        // The last dot parts the name, but a leading one does not: "Long File Name.text" gives
        // LONGFI and TEX, while .profile gives PROFIL and no extension.
        std::string stem =
            ShortField(dot == 0 || dot == std::string::npos ? name : name.substr(0, dot), 6);
        std::string ext =
            (dot == 0 || dot == std::string::npos) ? "" : ShortField(name.substr(dot + 1), 3);
        if (stem.empty()) stem = "_";
        for (int n = 1; n < 1000000; ++n) {
            std::string suffix = "~" + std::to_string(n);
            // The stem gives way as the number grows, to stay within eight characters: LONGFI~1,
            // later LONGF~10.
            std::string alias = stem.substr(0, std::min(stem.size(), 8 - suffix.size())) + suffix;
            if (!ext.empty()) alias += "." + ext;
            if (taken.insert(alias).second) {
                dosNames[i] = alias;
                break;
            }
        }
    }
    return dosNames;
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
        // The size field holds 32 bits, so a file of 4 GB or more shows the largest value.
        e.size = st.st_size > 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
        e.modified = st.st_mtime;
        entries.push_back(std::move(e));
    }
    closedir(dir);
    // readdir gives no fixed order; sorting keeps the alias numbers from changing with it, and
    // must come before DosNamesOf.
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.hostName < b.hostName;
    });
    std::vector<std::string> hostNames;
    hostNames.reserve(entries.size());
    for (const DirectoryEntry& e : entries)
        hostNames.push_back(e.hostName);
    std::vector<std::string> dosNames = DosNamesOf(hostNames);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].dosName = std::move(dosNames[i]);
    return entries;
}

// Gathers the names ListDirectory would show, but mostly without a stat for each entry, which
// makes looking up a path component cheaper.
std::vector<std::string> ListNames(const std::string& hostDirectory) {
    std::vector<std::string> names;
    DIR* dir = opendir(hostDirectory.c_str());
    if (!dir) return names;
    bool checked = false; // one entry's status tells whether the directory can be searched
    while (dirent* d = readdir(dir)) {
        if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, "..")) continue;
        // The directory entry's type says the entry is there; only links may dangle.
        if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN || !checked) {
            struct stat st;
            std::string full = hostDirectory + "/" + d->d_name;
            if (::stat(full.c_str(), &st) != 0) {
                // A dangling link is not shown, nor an entry gone since; a directory that
                // cannot be searched shows nothing, as no entry in it can be looked at.
                if (errno != ENOENT && d->d_type != DT_LNK && d->d_type != DT_UNKNOWN) {
                    names.clear();
                    break;
                }
                continue;
            }
            // One success spares the remaining plain entries; links and entries of unknown type
            // are still looked at one by one.
            if (d->d_type != DT_LNK && d->d_type != DT_UNKNOWN) checked = true;
        }
        names.emplace_back(d->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Host names go first, so a file whose own name holds a ~ wins over an alias spelled the same. Of
// names that differ in case alone, the first in sorted order is taken. An empty result means no
// match.
std::string MatchListedComponent(const std::string& hostDirectory, std::string_view component) {
    std::vector<std::string> names = ListNames(hostDirectory);
    for (const std::string& n : names)
        if (EqualsIgnoringCase(n, component)) return n;
    // Only aliases hold a '~' that the host name lacks; any other 8.3 name matched above.
    if (component.find('~') == std::string_view::npos) return {};
    // The whole list is needed, since an alias depends on the other names in the directory.
    std::vector<std::string> dosNames = DosNamesOf(names);
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoringCase(dosNames[i], component)) return names[i];
    return {};
}

std::string MatchComponent(const std::string& hostDirectory, std::string_view component) {
    std::string exact = hostDirectory + "/" + std::string(component);
    struct stat st;
    // The exact spelling costs one lstat and spares reading the directory. lstat finds a dangling
    // link as well, which the listing leaves out.
    if (lstat(exact.c_str(), &st) == 0) return std::string(component);
    return MatchListedComponent(hostDirectory, component);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (name == "." || name == "..") {
        // The directory's own entries answer to their names and to patterns of wildcards only.
        if (pattern == name) return true;
        std::string p = FcbPattern(pattern);
        // Both *.* and * pass this test, with the extension all question marks or all blanks.
        return p.substr(0, 8) == "????????" && (p.substr(8) == "???" || p.substr(8) == "   ");
    }
    std::string n = FcbForm(name);
    std::string p = FcbPattern(pattern);
    // A question mark also stands for the padding, so A?.TXT matches A.TXT. A lone * leaves the
    // extension blank and so matches only names without one.
    for (size_t i = 0; i < 11; ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

} // namespace tq::kernel
