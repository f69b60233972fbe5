// Profile (INI) files, written to the disk at every call and read as they are on the disk, as
// other programs and the next read must see each change at once. What was read is kept while
// the file's status shows it unchanged, so an unchanged file is not read and parsed again.
#include "win/kernel.h"

#include "kernel/dos_names.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using tq::kernel::EqualsIgnoringCase;

enum class LineKind { Other, Section, Key, Comment };

struct Line {
    std::string text; // as in the file, without its line end
    LineKind kind = LineKind::Other;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed
};

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return std::string(s.substr(b, e - b));
}

Line Classify(std::string text) {
    Line line;
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '[') {
        size_t close = t.find(']');
        line.kind = LineKind::Section;
        line.name = Trim(std::string_view(t).substr(
            1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (!t.empty() && t[0] == ';') {
        line.kind = LineKind::Comment;
    } else if (size_t eq = t.find('='); eq != std::string::npos && eq > 0) {
        line.kind = LineKind::Key;
        line.name = Trim(std::string_view(t).substr(0, eq));
        line.value = Trim(std::string_view(t).substr(eq + 1));
    }
    line.text = std::move(text);
    return line;
}

// A bare file name means the Windows directory, as on Windows 3.1.
std::string ProfilePath(const char* file) {
    std::string name = file ? file : "";
    if (name.find_first_of("\\/:") == std::string::npos) return "C:\\WINDOWS\\" + name;
    return name;
}

std::vector<Line> Parse(std::string bytes) {
    std::vector<Line> lines;
    if (size_t z = bytes.find('\x1A'); z != std::string::npos) bytes.resize(z); // DOS end of file
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back(Classify(std::move(text)));
        start = end + 1;
    }
    return lines;
}

// A file as last read. Its status is trusted to show any later change only when the file's last
// change came before the clock tick in which the status was taken: a file system that stamps
// changes with the tick gives a second change in the same tick the same stamp.
struct Known {
    std::string host;
    struct stat seen = {};
    bool settled = false;
    bool bytesKept = false; // a large file's bytes are not kept
    std::string bytes;
    std::vector<Line> lines;
};

constexpr size_t kKnownFiles = 8;
constexpr off_t kLargestKept = 1 << 20;

std::vector<Known>& KnownFiles() {
    static std::vector<Known> known;
    return known;
}

bool SameStatus(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

bool Before(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void Forget(const std::string& host) {
    auto& known = KnownFiles();
    for (size_t i = 0; i < known.size(); ++i)
        if (known[i].host == host) {
            known.erase(known.begin() + static_cast<long>(i));
            return;
        }
}

// Reads the open file whole and closes it.
void ReadFile(int fd, std::string* bytes, struct stat* status, bool* settled) {
    struct timespec tick;
    clock_gettime(CLOCK_REALTIME_COARSE, &tick);
    bool known = fstat(fd, status) == 0;
    if (!known) *status = {};
    *settled = known && S_ISREG(status->st_mode) && Before(status->st_ctim, tick) &&
               status->st_size <= kLargestKept;
    size_t want = known && S_ISREG(status->st_mode) && status->st_size < kLargestKept
                      ? static_cast<size_t>(status->st_size) + 1
                      : 4096;
    for (;;) {
        size_t at = bytes->size();
        bytes->resize(at + want);
        ssize_t n = read(fd, bytes->data() + at, want);
        bytes->resize(at + static_cast<size_t>(n > 0 ? n : 0));
        if (n < 0 && errno == EINTR) continue;
        // Short of what the status promised, a regular file is at its end.
        if (n <= 0 || (static_cast<size_t>(n) < want && known && S_ISREG(status->st_mode))) break;
        want = 4096;
    }
    close(fd);
}

Known* KnownFile(const std::string& host) {
    for (Known& k : KnownFiles())
        if (k.host == host) return &k;
    return nullptr;
}

// The lines read from the open file, which it closes, kept for the host path.
const std::vector<Line>* Remember(const std::string& host, int fd) {
    std::string bytes;
    struct stat status;
    bool settled = false;
    ReadFile(fd, &bytes, &status, &settled);
    auto& known = KnownFiles();
    Known* k = KnownFile(host);
    if (!k) {
        if (known.size() == kKnownFiles) known.erase(known.begin());
        known.push_back(Known());
        k = &known.back();
        k->host = host;
    } else if (k->bytesKept && k->bytes == bytes) {
        // The same bytes again: the lines parsed from them stand.
        k->seen = status;
        k->settled = settled;
        return &k->lines;
    }
    k->lines = Parse(bytes);
    k->bytesKept = bytes.size() <= size_t(kLargestKept);
    k->bytes = k->bytesKept ? std::move(bytes) : std::string();
    k->seen = status;
    k->settled = settled;
    return &k->lines;
}

// The lines of the profile file; null when it cannot be read.
const std::vector<Line>* LinesOf(const std::string& host, const struct stat* entry) {
    if (Known* k = KnownFile(host); k && k->settled) {
        // The entry's own status serves unless it is a link.
        struct stat now;
        if (entry && !S_ISLNK(entry->st_mode))
            now = *entry;
        else if (::stat(host.c_str(), &now) != 0)
            now = {};
        if (SameStatus(now, k->seen)) return &k->lines;
    }
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Forget(host);
        return nullptr;
    }
    return Remember(host, fd);
}

struct Profile {
    std::string host;
    bool exists = false;
    std::vector<Line> lines;
};

// The host path of a profile file and its lines (null for a file that is not there).
bool Find(const char* file, std::string* host, const std::vector<Line>** lines) {
    if (!file || !*file) return false;
    std::string dos = ProfilePath(file);
    // A file that must be read anyway is opened by its name as spelled: when that opens, it is
    // the file the path resolves to, and the look at the path is saved.
    std::string exact = tq::kernel::ExactHostPath(dos);
    if (Known* k = exact.empty() ? nullptr : KnownFile(exact); !k || !k->settled) {
        if (int fd = exact.empty() ? -1 : open(exact.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            *host = std::move(exact);
            *lines = Remember(*host, fd);
            return true;
        }
    }
    struct stat entry;
    bool entryKnown = false;
    if (!tq::kernel::ResolveHostPath(dos, host, &entry, &entryKnown)) return false;
    *lines = LinesOf(*host, entryKnown ? &entry : nullptr);
    return true;
}

bool Load(const char* file, Profile* profile) {
    const std::vector<Line>* lines = nullptr;
    if (!Find(file, &profile->host, &lines)) return false;
    profile->exists = lines != nullptr;
    if (lines) profile->lines = *lines;
    return true;
}

bool Save(const Profile& profile) {
    Forget(profile.host);
    std::string bytes;
    for (const Line& line : profile.lines)
        bytes += line.text + "\r\n";
    // A profile that cannot be written whole stays as it was.
    return tq::WriteWholeHostFile(profile.host, bytes);
}

// The first section of that name: [begin, end) covers its header and its lines.
bool FindSection(const std::vector<Line>& lines, const char* section, size_t* begin, size_t* end,
                 size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !EqualsIgnoringCase(lines[i].name, section))
            continue;
        size_t j = i + 1;
        while (j < lines.size() && lines[j].kind != LineKind::Section)
            ++j;
        *begin = i;
        *end = j;
        return true;
    }
    return false;
}

int CopyValue(const std::string& value, LPSTR buffer, int size) {
    size_t n =
        value.size() < static_cast<size_t>(size - 1) ? value.size() : static_cast<size_t>(size - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Names, each NUL-ended, and one more NUL. Cut short, the buffer keeps size - 2 characters of
// names and ends in two NULs, as Windows does.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    std::string list;
    for (const std::string& n : names) {
        list += n;
        list += '\0';
    }
    if (list.size() + 1 <= static_cast<size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size >= 2) buffer[1] = '\0'; // an empty list still ends in two NULs
        return static_cast<int>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), static_cast<size_t>(size - 2));
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

} // namespace

namespace tq::kernel {

void ResetProfiles() {
    KnownFiles().clear();
}

} // namespace tq::kernel

int GetPrivateProfileString(LPCSTR sectionName, LPCSTR keyName, LPCSTR defaultValue, LPSTR buffer,
                            int size, LPCSTR file) {
    if (!buffer || size <= 0) return 0;
    // The caller's names are trimmed as the file's are, as Windows does.
    std::string sectionText = sectionName ? Trim(sectionName) : "";
    std::string keyText = keyName ? Trim(keyName) : "";
    const char* section = sectionName ? sectionText.c_str() : nullptr;
    const char* key = keyName ? keyText.c_str() : nullptr;
    std::string fallback = defaultValue ? defaultValue : "";
    std::string host;
    const std::vector<Line>* found = nullptr;
    if (!Find(file, &host, &found)) return CopyValue(fallback, buffer, size);
    static const std::vector<Line> kNoLines;
    const std::vector<Line>& lines = found ? *found : kNoLines;
    if (!section) { // our choice, as later Windows: the section names
        std::vector<std::string> names;
        for (const Line& l : lines)
            if (l.kind == LineKind::Section) names.push_back(l.name);
        return CopyList(names, buffer, size);
    }
    size_t begin, end;
    if (!FindSection(lines, section, &begin, &end)) return CopyValue(fallback, buffer, size);
    if (!key) {
        std::vector<std::string> names;
        for (size_t i = begin + 1; i < end; ++i) {
            if (lines[i].kind != LineKind::Key) continue;
            bool seen = false;
            for (const std::string& n : names)
                seen = seen || EqualsIgnoringCase(n, lines[i].name);
            if (!seen) names.push_back(lines[i].name);
        }
        return CopyList(names, buffer, size);
    }
    for (size_t i = begin + 1; i < end; ++i)
        if (lines[i].kind == LineKind::Key && EqualsIgnoringCase(lines[i].name, key))
            return CopyValue(lines[i].value, buffer, size);
    return CopyValue(fallback, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
    char value[256];
    // A value no profile line can hold tells an absent key from a present one.
    static const char kAbsent[] = "\x01\x02";
    GetPrivateProfileString(section, key, kAbsent, value, sizeof value, file);
    if (!std::strcmp(value, kAbsent)) return static_cast<UINT>(defaultValue);
    const char* p = value;
    bool negative = *p == '-';
    if (negative) ++p;
    long long n = 0;
    while (*p >= '0' && *p <= '9' && n < 0x7FFFFFFF)
        n = n * 10 + (*p++ - '0');
    return static_cast<UINT>(negative ? -n : n); // digits up to the first other character
}

BOOL WritePrivateProfileString(LPCSTR sectionName, LPCSTR keyName, LPCSTR value, LPCSTR file) {
    if (!sectionName) return keyName == nullptr && value == nullptr; // a cache flush: nothing to do
    std::string sectionText = Trim(sectionName);
    std::string keyText = keyName ? Trim(keyName) : "";
    const char* section = sectionText.c_str();
    const char* key = keyName ? keyText.c_str() : nullptr;
    Profile p;
    if (!Load(file, &p)) return FALSE;
    size_t begin, end;
    if (!key) {
        bool changed = false;
        while (FindSection(p.lines, section, &begin, &end)) {
            p.lines.erase(p.lines.begin() + static_cast<long>(begin),
                          p.lines.begin() + static_cast<long>(end));
            changed = true;
        }
        return !changed || Save(p);
    }
    if (!value) {
        bool changed = false;
        size_t from = 0;
        while (FindSection(p.lines, section, &begin, &end, from)) {
            for (size_t i = end; i-- > begin + 1;) {
                if (p.lines[i].kind == LineKind::Key && EqualsIgnoringCase(p.lines[i].name, key)) {
                    p.lines.erase(p.lines.begin() + static_cast<long>(i));
                    --end;
                    changed = true;
                }
            }
            from = end;
        }
        return !changed || Save(p);
    }
    if (FindSection(p.lines, section, &begin, &end)) {
        size_t last = begin;
        for (size_t i = begin + 1; i < end; ++i) {
            Line& l = p.lines[i];
            if (l.kind == LineKind::Key && EqualsIgnoringCase(l.name, key)) {
                // The key keeps the spelling it has in the file.
                l = Classify(l.name + "=" + value);
                return Save(p);
            }
            if (!Trim(l.text).empty()) last = i;
        }
        p.lines.insert(p.lines.begin() + static_cast<long>(last + 1),
                       Classify(std::string(key) + "=" + value));
        return Save(p);
    }
    // A new section goes at the end, after a blank line when the file has text.
    if (!p.lines.empty() && !Trim(p.lines.back().text).empty()) p.lines.push_back(Classify(""));
    p.lines.push_back(Classify("[" + std::string(section) + "]"));
    p.lines.push_back(Classify(std::string(key) + "=" + value));
    return Save(p);
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "WIN.INI");
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileString(section, key, value, "WIN.INI");
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, "WIN.INI");
}
