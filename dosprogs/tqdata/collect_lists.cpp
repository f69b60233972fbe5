// The list and text sections: I/O address map, device drivers, logical drives, environment and
// the boot drive's start-up files.
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "collect.h"
#include "dos_files.h"
#include "test_report.h"
#include "sysdata/system_lists.h"
#include "tq/kernel.h"

namespace tqdata {

namespace {

// Copies the entries byte for byte into one section, so Entry must be a plain record without
// pointers or strings of its own. An empty list writes no section at all.
template <class Entry> void AddList(TqdWriter& out, int id, const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    std::vector<uint8_t> bytes(entries.size() * sizeof(Entry));
    memcpy(bytes.data(), entries.data(), bytes.size());
    out.Add(id, bytes.data(), bytes.size());
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

// Module names and driver names differ only in '-' against '_'.
std::string ModuleName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

} // namespace

void WriteIoMap(const HostTree& host, TqdWriter& out) {
    // The ports of a PC's I/O space as the kernel has handed them out. The top-level PCI Bus
    // windows hold the other ranges and are nobody's.
    std::vector<sysrec::IoMapEntry> entries;
    for (const auto& line : Lines(host.Read("/proc/ioports"))) {
        unsigned long first = 0, last = 0;
        char name[128] = "";
        // The blank at the start of the format skips the indentation of nested ranges. Two fields
        // are enough, so a range without a name is kept and shown as "<unknown>".
        if (sscanf(line.c_str(), " %lx-%lx : %127[^\n]", &first, &last, name) < 2) continue;
        if (last < first || last > 0xFFFF || (first == 0 && last == 0))
            continue; // hidden addresses
        // Indentation marks a range inside another one, so a PCI Bus window is dropped only at the
        // outermost level.
        bool topLevel = !line.empty() && line[0] != ' ' && line[0] != '\t';
        if (topLevel && strncmp(name, "PCI Bus", 7) == 0) continue;
        sysrec::IoMapEntry e{};
        // The ends are port numbers the page shows in hex; the size is a count.
        e.firstPort = static_cast<int16_t>(first);
        // Ports from 0x8000 up turn negative in the 16-bit field but keep their bits, so 0xFFFF is
        // stored as -1.
        e.lastPort = static_cast<int16_t>(last);
        // Both ends are included: 0x60 to 0x6F is 16 ports. The full range would be 65536, too
        // many for the field, hence Saturated instead of a plain cast.
        e.size = Saturated<int16_t>(static_cast<long long>(last - first + 1), nullptr);
        CopyText(e.userName, name[0] ? std::string(name) : std::string("<unknown>"));
        entries.push_back(e);
        // Keeps the whole section within 65535 bytes.
        if (entries.size() >= 65535 / sizeof e) break;
    }
    AddList(out, 33, entries);
}

void WriteDeviceDrivers(const HostTree& host, TqdWriter& out) {
    // The kernel's loaded modules, then the drivers bound to devices that no module listed
    // stands for (built into the kernel, or a kernel without /proc/modules).
    std::vector<sysrec::DeviceDriverEntry> entries;
    // Filled by the first loop and consulted by the second, so the modules have to be read before
    // the buses.
    std::set<std::string> modules;
    for (const auto& line : Lines(host.Read("/proc/modules"))) {
        char name[64] = "", users[256] = "";
        long long size = 0;
        int count = 0;
        // The list of users is optional; name, size and use count are required.
        if (sscanf(line.c_str(), "%63s %lld %d %255s", name, &size, &count, users) < 3) continue;
        sysrec::DeviceDriverEntry e{};
        e.sizeBytes = Saturated<int32_t>(size, nullptr);
        CopyText(e.deviceName, name);
        CopyText(e.description, "Loaded module");
        std::string by = users;
        if (!by.empty() && by != "-") {
            // The kernel ends the list with a comma: "snd_pcm,snd_timer," becomes "Used by
            // snd_pcm,snd_timer".
            if (by.back() == ',') by.pop_back();
            CopyText(e.description2, "Used by " + by);
            e.showDescription2 = 1;
        }
        modules.insert(ModuleName(name));
        entries.push_back(e);
    }
    // Exists only so that the size of its description2 field can be taken below.
    const sysrec::DeviceDriverEntry e0{};
    // Entries of a driver's directory that are not devices. "module" has to be named here because
    // it is a link, just as the devices are.
    static const std::set<std::string> controls = {"bind",   "unbind",    "uevent",       "module",
                                                   "new_id", "remove_id", "drivers_probe"};
    for (const auto& bus : host.List("/sys/bus")) {
        const std::string busDir = "/sys/bus/" + bus + "/drivers";
        for (const auto& driver : host.List(busDir)) {
            const std::string dir = busDir + "/" + driver;
            std::string devices;
            int bound = 0;
            for (const auto& item : host.List(dir)) {
                if (controls.count(item) || host.LinkTarget(dir + "/" + item).empty()) continue;
                // As many whole device names as the second line holds.
                std::string more = (devices.empty() ? "" : ", ") + item;
                if (devices.size() + more.size() < sizeof e0.description2 - 4)
                    devices += more;
                else if (devices.find("...") == std::string::npos)
                    devices += ", ...";
                // Counts devices whose names no longer fit as well, so the number in the
                // description is the full one.
                ++bound;
            }
            if (bound == 0) continue;
            // A driver without a module link is looked up under its own name. One whose module is
            // already listed is skipped, to avoid a second entry for the same code.
            std::string module = host.LinkName(dir + "/module");
            if (modules.count(ModuleName(module.empty() ? driver : module))) continue;
            sysrec::DeviceDriverEntry e{};
            CopyText(e.deviceName, driver);
            CopyText(e.description, dosprog::Format("Driver on the %s bus, %d device%s",
                                                    bus.c_str(), bound, bound == 1 ? "" : "s"));
            CopyText(e.description2, devices);
            e.showDescription2 = 1;
            entries.push_back(e);
        }
    }
    // Modules were added first, so the cut removes bus drivers before it removes any module.
    if (entries.size() > 65535 / sizeof(sysrec::DeviceDriverEntry))
        entries.resize(65535 / sizeof(sysrec::DeviceDriverEntry));
    AddList(out, 32, entries);
}

void WriteLogicalDrives(TqdWriter& out) {
    std::vector<sysrec::LogicalDriveEntry> entries;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        bool exists = tq::DriveExists(letter);
        if (!exists && letter > 'B') continue; // entries 0 and 1 are always the floppy drives
        sysrec::LogicalDriveEntry e{};
        // Counts from 1, so C is 3.
        e.driveNumber = static_cast<int16_t>(letter - 'A' + 1);
        // Stays in place when the drive does not exist or statvfs fails; the sizes are then zero.
        e.driveKind = 10; // Unknown
        if (exists) {
            std::string host = tq::HostPathOf(std::string(1, letter) + ":\\");
            struct statvfs vfs;
            if (statvfs(host.c_str(), &vfs) == 0) {
                e.driveKind = 5; // Fixed
                // Blocks are counted in units of f_frsize. The conversion to double comes first so
                // the product cannot overflow an integer: 2621440 blocks of 4096 bytes give 10240
                // MB.
                e.totalSize = static_cast<double>(vfs.f_blocks) * vfs.f_frsize / 1048576.0;
                // f_bavail leaves out the blocks reserved for the superuser, so this is what an
                // ordinary program can still use.
                e.freeSize = static_cast<double>(vfs.f_bavail) * vfs.f_frsize / 1048576.0;
            }
            char target[512];
            std::string link =
                tq::HomeDirectory() + "/dosdevices/" + static_cast<char>(tolower(letter)) + ":";
            // readlink does not terminate the text, so the string is built from the returned
            // length. Without a link the host path is shown instead.
            ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            CopyText(e.location, n > 0 ? std::string(target, static_cast<size_t>(n)) : host);
            CopyText(e.currentDirectory, std::string(1, letter) + ":\\");
        }
        entries.push_back(e);
    }
    AddList(out, 45, entries);
}

// Judges by the name alone, in two ways: a few endings, which catch joined names such as
// PGPASSWORD, and whole words between separators, which catch AWS_ACCESS_KEY_ID through KEY.
bool NameMarksSecret(const std::string& name) {
    static const char* const words[] = {
        "PASS", "PASSWD", "PASSWORD", "PASSPHRASE", "SECRET", "TOKEN",
        "KEY",  "APIKEY", "AUTH",     "CRED",       "CREDS",  "CREDENTIALS",
        "PAT",  "DSN",    "PRIVATE",  "COOKIE",     "BEARER", "SIGNATURE"};
    std::string upper = Upper(name);
    // Only long words are tested as endings. KEY would also hit MONKEY, so the short ones must
    // stand alone; for the same reason PAT does not match PATH.
    for (const char* end : {"PASSWORD", "PASSWD", "TOKEN", "SECRET"}) {
        size_t n = strlen(end);
        if (upper.size() >= n && upper.compare(upper.size() - n, n, end) == 0) return true;
    }
    size_t at = 0;
    // Ends once at has passed the size. A separator at the end of the name yields one last empty
    // word, which matches nothing.
    while (at <= upper.size()) {
        size_t end = upper.find_first_of("_-.", at);
        if (end == std::string::npos) end = upper.size();
        std::string word = upper.substr(at, end - at);
        for (const char* w : words)
            if (word == w) return true;
        at = end + 1;
    }
    return false;
}

std::string WithholdUrlPasswords(const std::string& value) {
    std::string text = value;
    size_t at = 0;
    while ((at = text.find("://", at)) != std::string::npos) {
        size_t user = at + 3;
        size_t authorityEnd = text.find_first_of("/?#\"' \t", user);
        if (authorityEnd == std::string::npos) authorityEnd = text.size();
        size_t atSign = text.find('@', user);
        // An @ beyond the end of the authority belongs to a path or to later text and does not
        // mark a login.
        if (atSign != std::string::npos && atSign < authorityEnd) {
            size_t colon = text.find(':', user);
            if (colon != std::string::npos && colon < atSign) {
                text.replace(colon + 1, atSign - colon - 1, "(withheld)");
                // The replacement changes the length of the text, so the old position of the @ no
                // longer holds and is computed again.
                atSign = colon + 1 + strlen("(withheld)");
            }
            at = atSign + 1;
        } else {
            at = user;
        }
    }
    return text;
}

void WriteEnvironment(char** environment, TqdWriter& out) {
    std::string block;
    for (char** e = environment; e && *e; ++e) {
        std::string var = *e;
        size_t eq = var.find('=');
        // Entries without a name in front of the equals sign cannot be judged or shown, so they
        // are skipped.
        if (eq == std::string::npos || eq == 0) continue;
        std::string name = var.substr(0, eq);
        if (name.rfind("TQ_", 0) == 0 || name == "TQDATA_ROOT")
            continue; // the platform's own, not the machine's
        // A telling name hides the whole value; with other names only passwords within URLs are
        // replaced.
        if (NameMarksSecret(name))
            var = name + "=(withheld)";
        else
            var = name + "=" + WithholdUrlPasswords(var.substr(eq + 1));
        // One line a variable, whatever its value holds.
        std::replace(var.begin(), var.end(), '\n', ' ');
        std::replace(var.begin(), var.end(), '\r', ' ');
        // Stops at the first variable that does not fit, so the text ends with a complete line and
        // nothing after that variable is written.
        if (block.size() + var.size() + 1 > 32000) break;
        block += var + "\n";
    }
    if (!block.empty()) out.Add(46, block.data(), block.size());
}

void WriteStartupFiles(TqdWriter& out) {
    const struct {
        int id;
        const char* name;
    } files[] = {{56, "AUTOEXEC.BAT"}, {57, "CONFIG.SYS"}};
    for (const auto& f : files) {
        std::string host = tq::HostPathOf(std::string(1, tq::BootDrive()) + ":\\" + f.name);
        // An unreadable file gets no section, while a readable but empty one gets a section of
        // length zero.
        if (host.empty() || access(host.c_str(), R_OK) != 0) continue;
        std::string text = dosprog::ReadText(host);
        // A file of 65536 bytes or more is left out entirely, not cut short.
        if (text.size() < 65536) out.Add(f.id, text.data(), text.size());
    }
}

} // namespace tqdata
