// Find-first/next, drives, disk space and the INT 21h services the program asks for.
#include "crt/dos.h"

#include "kernel/dos_names.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace tq::kernel {

namespace {

// Answers the DOS calls for file searches, drives, disk space and INT 21h. _dos_findfirst reads
// and sorts all matches at once and keeps them in a shared table; the id it writes into the
// caller's find_t lets _dos_findnext carry on, so the same block must come back with its reserved
// bytes intact. The drive calls share the current drive in the kernel state, where 1 is A. intdos
// serves its registers from these same functions.
struct Found {
    std::string name;
    char attrib;
    uint16_t time;
    uint16_t date;
    uint32_t size;
};

struct Search {
    std::vector<Found> results;
    size_t next = 0;
};

// Searches live until they run out; a program that stops early leaves one behind, so only the
// most recent ones are kept (our choice: 64, more than any program nests).
constexpr size_t kMaxSearches = 64;
// Marks a find_t whose reserved bytes hold a search id. It has no terminator, so it is compared
// and copied as four bytes.
constexpr char kMagic[4] = {'T', 'Q', 'F', 'S'};

struct Searches {
    std::map<uint32_t, Search> byId;
    // The ids in byId, oldest first. Both are changed together, so that the oldest search can be
    // dropped when there are too many.
    std::deque<uint32_t> order;
    uint32_t nextId = 1;
};

Searches& TheSearches() {
    static Searches s;
    return s;
}

void PackTime(int64_t hostSeconds, uint16_t* time, uint16_t* date) {
    time_t t = static_cast<time_t>(hostSeconds);
    struct tm local;
    // DOS dates count from 1980, so an earlier time cannot be packed.
    if (!localtime_r(&t, &local) || local.tm_year < 80) {
        *time = 0;
        *date = (1 << 5) | 1; // 1 January 1980, the earliest DOS date
        return;
    }
    // The year has 7 bits, and 1980 + 127 is 2107. Seconds are stored halved: 13:45:30 packs to 13
    // << 11 | 45 << 5 | 15 = 28079.
    int year = std::min(local.tm_year + 1900, 2107);
    *time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    *date = static_cast<uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

// Leaves the reserved bytes alone, since they carry the search id between calls. A name too long
// for the field is cut so that the terminator stays.
void Fill(const Found& f, crt::find_t* out) {
    out->attrib = f.attrib;
    out->wr_time = f.time;
    out->wr_date = f.date;
    out->size = f.size;
    std::memset(out->name, 0, sizeof out->name);
    std::memcpy(out->name, f.name.c_str(), std::min(f.name.size(), sizeof out->name - 1));
}

} // namespace

void ResetSearches() {
    TheSearches() = Searches();
}

} // namespace tq::kernel

namespace crt {

using namespace tq::kernel;

// Returns 0 with the first match, or a DOS error code: 2 for missing arguments, 3 when the
// directory is not found, 18 when nothing matches.
unsigned _dos_findfirst(const char* pattern, unsigned attributes, find_t* result) {
    if (!pattern || !result) return 2;
    std::memset(result, 0, sizeof *result);
    std::string full;
    if (!tq::FullDosPath(pattern, &full)) return 3;
    size_t slash = full.rfind('\\');
    std::string directory = full.substr(0, slash + 1);
    std::string name = full.substr(slash + 1);
    if (name.empty()) return 18;
    std::string host;
    struct ::stat st;
    if (!tq::HostPathOf(directory, &host) || ::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return 3;

    Search search;
    // Hidden, system and directory entries come only when asked for; the others always.
    unsigned wanted = attributes & (_A_HIDDEN | _A_SYSTEM | _A_SUBDIR);
    if (attributes == _A_VOLID) return 18; // our drives carry no volume label
    bool isRoot = directory.size() == 3;
    if (!isRoot && (wanted & _A_SUBDIR)) {
        uint16_t t, d;
        PackTime(st.st_mtime, &t, &d);
        // Both entries get the time of the searched directory itself. A root has neither of them,
        // as in DOS.
        for (const char* dot : {".", ".."})
            if (MatchesPattern(dot, name)) search.results.push_back({dot, _A_SUBDIR, t, d, 0});
    }
    for (const DirectoryEntry& e : ListDirectory(host)) {
        char attrib = 0;
        if (e.isDirectory)
            attrib |= _A_SUBDIR;
        else
            attrib |= _A_ARCH; // our choice: every file counts as not yet backed up
        if (e.readOnly) attrib |= _A_RDONLY;
        if (e.hidden) attrib |= _A_HIDDEN;
        // Skips an entry with any special attribute that was not asked for; a hidden directory
        // needs both _A_HIDDEN and _A_SUBDIR in the request.
        if ((attrib & (_A_HIDDEN | _A_SYSTEM | _A_SUBDIR)) & ~wanted) continue;
        if (!MatchesPattern(e.dosName, name)) continue;
        Found f{e.dosName, attrib, 0, 0, e.isDirectory ? 0 : e.size};
        PackTime(e.modified, &f.time, &f.date);
        search.results.push_back(std::move(f));
    }
    // Makes the order of the results independent of the order in which the host lists the
    // directory.
    std::stable_sort(
        search.results.begin(), search.results.end(),
        [](const Found& a, const Found& b) { return CompareIgnoringCase(a.name, b.name) < 0; });
    if (search.results.empty()) return 18;

    Fill(search.results[0], result);
    search.next = 1;
    // A single match needs no stored search: the reserved bytes stay zero, and _dos_findnext
    // answers 18.
    if (search.results.size() > 1) {
        Searches& all = TheSearches();
        uint32_t id = all.nextId++;
        // Skips 0 when the counter wraps.
        if (all.nextId == 0) all.nextId = 1;
        all.byId[id] = std::move(search);
        all.order.push_back(id);
        // A search dropped here simply ends: its next _dos_findnext returns 18.
        while (all.order.size() > kMaxSearches) {
            all.byId.erase(all.order.front());
            all.order.pop_front();
        }
        std::memcpy(result->reserved, kMagic, 4);
        std::memcpy(result->reserved + 4, &id, 4);
    }
    return 0;
}

unsigned _dos_findnext(find_t* result) {
    if (!result || std::memcmp(result->reserved, kMagic, 4) != 0) return 18;
    uint32_t id;
    std::memcpy(&id, result->reserved + 4, 4);
    Searches& all = TheSearches();
    auto it = all.byId.find(id);
    if (it == all.byId.end()) return 18;
    Search& s = it->second;
    if (s.next >= s.results.size()) return 18;
    Fill(s.results[s.next++], result);
    // The last result has been copied out, so the search is removed at once, and clearing the mark
    // makes the next call return 18. s is dead after the erase.
    if (s.next >= s.results.size()) {
        all.byId.erase(it);
        all.order.erase(std::find(all.order.begin(), all.order.end(), id));
        std::memset(result->reserved, 0, 8);
    }
    return 0;
}

void _dos_getdrive(unsigned* drive) {
    if (drive) *drive = static_cast<unsigned>(GetState().currentDrive);
}

// A drive that does not exist leaves the current one as it was; no error is returned, so a caller
// has to ask _dos_getdrive.
void _dos_setdrive(unsigned drive, unsigned* driveCount) {
    if (drive >= 1 && drive <= 26 && tq::DriveExists(static_cast<char>('A' + drive - 1)))
        GetState().currentDrive = static_cast<int>(drive);
    if (driveCount) *driveCount = 26; // LASTDRIVE=Z
}

unsigned _dos_getdiskfree(unsigned drive, _diskfree_t* result) {
    if (!result) return 15;
    if (drive == 0) drive = static_cast<unsigned>(GetState().currentDrive);
    if (drive < 1 || drive > 26 || !tq::DriveExists(static_cast<char>('A' + drive - 1))) return 15;
    struct statvfs vfs;
    if (statvfs(DriveLink(static_cast<char>('A' + drive - 1)).c_str(), &vfs) != 0) return 15;
    // Report in 32 KB clusters of 512-byte sectors, the largest FAT16 cluster, capped at 65535
    // clusters as FAT16 is (our choice: a 2 GB disk at most, as DOS could show).
    const uint64_t cluster = 64 * 512;
    // Multiplied in 64 bits, since a large disk's byte count does not fit in 32. 1 GB makes 32768
    // clusters.
    uint64_t total = static_cast<uint64_t>(vfs.f_blocks) * vfs.f_frsize / cluster;
    uint64_t avail = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize / cluster;
    result->total_clusters = static_cast<unsigned>(std::min<uint64_t>(total, 65535));
    result->avail_clusters = static_cast<unsigned>(std::min<uint64_t>(avail, 65535));
    result->sectors_per_cluster = 64;
    result->bytes_per_sector = 512;
    return 0;
}

// Works on a copy, so in and out may be the same block. A function not handled here comes back
// with the carry flag set and the other registers unchanged.
int intdos(const REGS* in, REGS* out) {
    if (!in || !out) return 0;
    REGS r = *in;
    r.x.cflag = 0;
    switch (r.h.ah) {
    case 0x33:
        if (r.h.al == 0x05)
            r.h.dl = static_cast<uint8_t>(tq::BootDrive() - 'A' + 1);
        else
            r.x.cflag = 1;
        break;
    case 0x30: // DOS 6.22
        r.h.al = 6;
        r.h.ah = 22;
        r.x.bx = 0;
        r.x.cx = 0;
        break;
    case 0x2A: { // date from the platform clock
        _dosdate_t d;
        _dos_getdate(&d);
        r.x.cx = static_cast<uint16_t>(d.year);
        r.h.dh = d.month;
        r.h.dl = d.day;
        r.h.al = d.dayofweek;
        break;
    }
    case 0x2C: {
        _dostime_t t;
        _dos_gettime(&t);
        r.h.ch = t.hour;
        r.h.cl = t.minute;
        r.h.dh = t.second;
        r.h.dl = t.hsecond;
        break;
    }
    case 0x19:
        // DOS counts drives from 0 here and the kernel state from 1: drive C is 3 there and 2 in
        // AL. Function 0x0E adds the 1 back.
        r.h.al = static_cast<uint8_t>(GetState().currentDrive - 1);
        break;
    case 0x0E: {
        unsigned count;
        _dos_setdrive(r.h.dl + 1u, &count);
        r.h.al = static_cast<uint8_t>(count);
        break;
    }
    default:
        r.x.cflag = 1;
        break;
    }
    *out = r;
    return r.x.ax;
}

// Any interrupt but 0x21 returns the input registers with the carry flag set.
int int86(int interrupt, const REGS* in, REGS* out) {
    if (interrupt == 0x21) return intdos(in, out);
    if (out && in) {
        *out = *in;
        out->x.cflag = 1;
    }
    return out ? out->x.ax : 0;
}

} // namespace crt
