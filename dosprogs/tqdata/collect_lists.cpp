// The list and text sections: I/O address map, loaded modules, logical drives, environment and
// the boot drive's start-up files.
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "collect.h"
#include "dos_files.h"
#include "sysdata/system_lists.h"
#include "tq/kernel.h"

extern char** environ;

using dosprog::FirstLine;
using dosprog::ReadText;

namespace tqdata {

namespace {

template <size_t N> void CopyText(char (&field)[N], const std::string& text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    memcpy(field, text.data(), n);
    field[n] = 0;
}

template <class Entry> void AddList(TqdWriter& out, int id, const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    std::vector<uint8_t> bytes(entries.size() * sizeof(Entry));
    memcpy(bytes.data(), entries.data(), bytes.size());
    out.Add(id, bytes.data(), bytes.size());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A variable whose value may be a credential is stored without it.
bool MayHoldSecret(const std::string& name) {
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
    for (const char* word : {"TOKEN", "SECRET", "PASSWORD", "PASSWD", "KEY", "CREDENTIAL", "AUTH",
                             "COOKIE", "SESSION"})
        if (upper.find(word) != std::string::npos) return true;
    return false;
}

} // namespace

void WriteIoMap(TqdWriter& out) {
    // The ports of a PC's I/O space as the kernel has handed them out (top-level ranges and the
    // ranges within the first 1000h ports).
    std::vector<sysrec::IoMapEntry> entries;
    for (const auto& line : Lines(ReadText("/proc/ioports"))) {
        unsigned long first = 0, last = 0;
        char name[128] = "";
        if (sscanf(line.c_str(), " %lx-%lx : %127[^\n]", &first, &last, name) < 2) continue;
        if (last < first || last > 0xFFFF || (first == 0 && last == 0))
            continue; // hidden addresses
        if (line.rfind("PCI Bus", line.find(':')) != std::string::npos && first == 0) continue;
        sysrec::IoMapEntry e{};
        e.firstPort = static_cast<int16_t>(first);
        e.lastPort = static_cast<int16_t>(last);
        e.size = static_cast<int16_t>(last - first + 1);
        CopyText(e.userName, name[0] ? std::string(name) : std::string("<unknown>"));
        entries.push_back(e);
        if (entries.size() >= 65535 / sizeof e) break;
    }
    AddList(out, 33, entries);
}

void WriteDeviceDrivers(TqdWriter& out) {
    // The kernel's loaded modules stand for the device drivers.
    std::vector<sysrec::DeviceDriverEntry> entries;
    for (const auto& line : Lines(ReadText("/proc/modules"))) {
        char name[64] = "", users[256] = "";
        long size = 0;
        int count = 0;
        if (sscanf(line.c_str(), "%63s %ld %d %255s", name, &size, &count, users) < 3) continue;
        sysrec::DeviceDriverEntry e{};
        e.sizeBytes = static_cast<int32_t>(size);
        CopyText(e.deviceName, name);
        CopyText(e.description, "Loaded module");
        std::string by = users;
        if (!by.empty() && by != "-") {
            if (by.back() == ',') by.pop_back();
            CopyText(e.description2, "Used by " + by);
            e.showDescription2 = 1;
        }
        entries.push_back(e);
        if (entries.size() >= 65535 / sizeof e) break;
    }
    AddList(out, 32, entries);
}

void WriteLogicalDrives(TqdWriter& out) {
    std::vector<sysrec::LogicalDriveEntry> entries;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        bool exists = tq::DriveExists(letter);
        if (!exists && letter > 'B') continue; // entries 0 and 1 are always the floppy drives
        sysrec::LogicalDriveEntry e{};
        e.driveNumber = static_cast<int16_t>(letter - 'A' + 1);
        e.driveKind = 10; // Unknown
        if (exists) {
            std::string host = tq::HostPathOf(std::string(1, letter) + ":\\");
            struct statvfs vfs;
            if (statvfs(host.c_str(), &vfs) == 0) {
                e.driveKind = 5; // Fixed
                e.totalSize = static_cast<double>(vfs.f_blocks) * vfs.f_frsize / 1048576.0;
                e.freeSize = static_cast<double>(vfs.f_bavail) * vfs.f_frsize / 1048576.0;
            }
            char target[512];
            std::string link =
                tq::HomeDirectory() + "/dosdevices/" + static_cast<char>(tolower(letter)) + ":";
            ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            CopyText(e.location, n > 0 ? std::string(target, static_cast<size_t>(n)) : host);
            CopyText(e.currentDirectory, std::string(1, letter) + ":\\");
        }
        entries.push_back(e);
    }
    AddList(out, 45, entries);
}

void WriteEnvironment(TqdWriter& out) {
    std::string block;
    for (char** e = environ; e && *e; ++e) {
        std::string var = *e;
        size_t eq = var.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        std::string name = var.substr(0, eq);
        if (name.rfind("TQ_", 0) == 0) continue; // the platform's own, not the machine's
        if (MayHoldSecret(name)) var = name + "=(withheld)";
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
        if (host.empty() || access(host.c_str(), R_OK) != 0) continue;
        std::string text = ReadText(host);
        if (text.size() < 65536) out.Add(f.id, text.data(), text.size());
    }
}

} // namespace tqdata
