// Hard disks and their partitions from /sys/block, the partition tables on the disks (or udev's
// record of them when the disk cannot be read), and floppy drives.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "collect.h"
#include "test_report.h"
#include "tq/kernel.h"

namespace tqdata {

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint64_t Le64(const std::vector<uint8_t>& b, size_t at) {
    return Le32(b, at) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}

// One entry of a disk's partition table, in 512-byte sectors.
struct TableEntry {
    uint64_t start = 0;
    uint64_t sectors = 0;
    int mbrType = -1;    // the MBR type byte, -1 on a GPT disk
    std::string gptType; // the GPT type GUID in its usual text form
};

struct DiskTable {
    bool read = false;
    bool gpt = false;
    std::vector<TableEntry> entries;
};

std::string GuidText(const std::vector<uint8_t>& b, size_t at) {
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += dosprog::Format("%02x", b[at + static_cast<size_t>(order[i])]);
    }
    return text;
}

void ReadGpt(const HostTree& host, const std::string& device, uint64_t sectorSize,
             DiskTable& table) {
    std::vector<uint8_t> header;
    if (!host.ReadBytes(device, sectorSize, 92, header) ||
        std::string(header.begin(), header.begin() + 8) != "EFI PART")
        return;
    uint64_t entriesAt = Le64(header, 72);
    uint32_t count = std::min<uint32_t>(Le32(header, 80), 256), size = Le32(header, 84);
    if (size < 128 || size > 4096) return;
    std::vector<uint8_t> entries;
    if (!host.ReadBytes(device, entriesAt * sectorSize, size_t{count} * size, entries)) return;
    table.read = table.gpt = true;
    for (uint32_t i = 0; i < count; ++i) {
        size_t at = size_t{i} * size;
        TableEntry e;
        e.gptType = GuidText(entries, at);
        if (e.gptType == "00000000-0000-0000-0000-000000000000") continue;
        uint64_t first = Le64(entries, at + 32), last = Le64(entries, at + 40);
        e.start = first * sectorSize / 512;
        e.sectors = last >= first ? (last - first + 1) * sectorSize / 512 : 0;
        table.entries.push_back(e);
    }
}

// The MBR with the logical partitions of its extended partition, or the GPT behind a
// protective MBR.
DiskTable ReadTable(const HostTree& host, const std::string& disk) {
    DiskTable table;
    std::string device = "/dev/" + disk;
    uint64_t sectorSize = strtoull(
        host.Line("/sys/block/" + disk + "/queue/logical_block_size").c_str(), nullptr, 10);
    if (sectorSize < 512 || sectorSize > 65536) sectorSize = 512;
    std::vector<uint8_t> mbr;
    if (!host.ReadBytes(device, 0, 512, mbr) || mbr[510] != 0x55 || mbr[511] != 0xAA) return table;
    for (int i = 0; i < 4; ++i)
        if (mbr[446 + 16 * i + 4] == 0xEE) {
            ReadGpt(host, device, sectorSize, table);
            return table;
        }
    table.read = true;
    for (int i = 0; i < 4; ++i) {
        size_t at = 446 + 16 * static_cast<size_t>(i);
        TableEntry e;
        e.mbrType = mbr[at + 4];
        e.start = uint64_t{Le32(mbr, at + 8)} * sectorSize / 512;
        e.sectors = uint64_t{Le32(mbr, at + 12)} * sectorSize / 512;
        if (e.mbrType == 0) continue;
        table.entries.push_back(e);
        if (e.mbrType != 0x05 && e.mbrType != 0x0F && e.mbrType != 0x85) continue;
        // The chain of extended boot records, each with one logical partition.
        uint64_t extended = Le32(mbr, at + 8), next = extended;
        for (int hops = 0; hops < 128; ++hops) {
            std::vector<uint8_t> ebr;
            if (!host.ReadBytes(device, next * sectorSize, 512, ebr) || ebr[510] != 0x55 ||
                ebr[511] != 0xAA)
                break;
            if (ebr[446 + 4] != 0) {
                TableEntry logical;
                logical.mbrType = ebr[446 + 4];
                logical.start = (next + Le32(ebr, 446 + 8)) * sectorSize / 512;
                logical.sectors = uint64_t{Le32(ebr, 446 + 12)} * sectorSize / 512;
                table.entries.push_back(logical);
            }
            if (ebr[462 + 4] == 0 || Le32(ebr, 462 + 8) == 0) break;
            next = extended + Le32(ebr, 462 + 8);
        }
    }
    return table;
}

bool Holds(const std::vector<uint8_t>& b, size_t at, const char* text) {
    size_t n = strlen(text);
    return at + n <= b.size() && std::equal(text, text + n, b.begin() + static_cast<long>(at));
}

// The file system at the start of a partition ("vfat" with "FAT32", "ext4", "swap" ...), as
// udev's names have it.
std::string FileSystemAt(const HostTree& host, const std::string& device, uint64_t start,
                         std::string& version) {
    std::vector<uint8_t> b;
    host.ReadBytes(device, start * 512, 65608, b); // a short read leaves zeros
    if (Holds(b, 82, "FAT32   ")) return version = "FAT32", "vfat";
    if (Holds(b, 54, "FAT16   ")) return version = "FAT16", "vfat";
    if (Holds(b, 54, "FAT12   ")) return version = "FAT12", "vfat";
    if (Holds(b, 3, "NTFS    ")) return "ntfs";
    if (Holds(b, 3, "EXFAT   ")) return "exfat";
    if (b[0x438] == 0x53 && b[0x439] == 0xEF) return "ext4";
    if (Holds(b, 0, "XFSB")) return "xfs";
    if (Holds(b, 65600, "_BHRfS_M")) return "btrfs";
    if (Holds(b, 4086, "SWAPSPACE2") || Holds(b, 4086, "SWAP-SPACE")) return "swap";
    if (Holds(b, 512, "LABELONE")) return "LVM2_member";
    if (Holds(b, 0, "LUKS\xba\xbe")) return "crypto_LUKS";
    return "";
}

// The DOS type code of a file system on a GPT disk; 15 (NON-DOS) for what has none.
int DosTypeOf(const std::string& fs, const std::string& version, uint64_t sectors,
              const std::string& gptType) {
    if (fs == "vfat") {
        if (version == "FAT12") return 0x01;
        if (version == "FAT16") return sectors < 65536 ? 0x04 : 0x06;
        return 0x0C;
    }
    if (fs == "ntfs" || fs == "exfat") return 0x07;
    static const char* const linux[] = {"ext2",  "ext3", "ext4", "xfs",
                                        "btrfs", "jfs",  "f2fs", "reiserfs"};
    for (const char* name : linux)
        if (fs == name) return 0x83;
    if (fs == "swap") return 0x82;
    if (fs == "LVM2_member") return 0x8E;
    if (fs == "linux_raid_member") return 0xFD;
    if (fs == "crypto_LUKS") return 0xE8;
    // No file system that tells: the partition's type.
    static const struct {
        const char* guid;
        int code;
    } types[] = {{"0fc63daf-8483-4772-8e79-3d69d8477de4", 0x83},
                 {"0657fd6d-a4ab-43c4-84e5-0933c84b4f4f", 0x82},
                 {"e6d6d379-f507-44c2-a23c-238f2a3df928", 0x8E},
                 {"a19d880f-05fc-4d3b-a006-743f0f84911e", 0xFD},
                 {"ebd0a0a2-b9e5-4433-87c0-68b6b72699c7", 0x07},
                 {"c12a7328-f81f-11d2-ba4b-00a0c93ec93b", 0xEF}};
    std::string lower = gptType;
    for (char& c : lower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    for (const auto& t : types)
        if (lower == t.guid) return t.code;
    return 15;
}

// udev's record of a block device ("E:ID_FS_TYPE=vfat" lines), by its "8:1" number.
std::string UdevValue(const HostTree& host, const std::string& number, const std::string& key) {
    for (const std::string& line : Lines(host.Read("/run/udev/data/b" + number)))
        if (line.rfind("E:" + key + "=", 0) == 0) return line.substr(key.size() + 3);
    return "";
}

// Block devices that are disks (not loops, RAM disks, optical or floppy drives).
std::vector<std::string> Disks(const HostTree& host) {
    std::vector<std::string> disks;
    for (const auto& name : host.List("/sys/block")) {
        if (name.rfind("loop", 0) == 0 || name.rfind("ram", 0) == 0 || name.rfind("sr", 0) == 0 ||
            name.rfind("fd", 0) == 0 || name.rfind("zram", 0) == 0 || name.rfind("dm-", 0) == 0 ||
            name.rfind("md", 0) == 0)
            continue;
        if (atoll(host.Line("/sys/block/" + name + "/size").c_str()) <= 0) continue;
        disks.push_back(name);
    }
    return disks;
}

// Where a virtual drive's folder lies: its disk and partition as /sys/block names them (the
// partition empty for a file system on the whole disk).
struct Place {
    std::string disk, partition;
};

Place PlaceOf(const HostTree& host, const std::string& path) {
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) return {};
    std::string link = host.LinkTarget(
        dosprog::Format("/sys/dev/block/%u:%u", major(st.st_dev), minor(st.st_dev)));
    if (link.empty()) return {};
    std::string last = link.substr(link.find_last_of('/') + 1);
    std::string parent = link.substr(0, link.find_last_of('/'));
    parent = parent.substr(parent.find_last_of('/') + 1);
    if (host.IsDirectory("/sys/block/" + parent + "/" + last)) return {parent, last};
    return {last, ""};
}

// The letters of the virtual drives ("C:, D:") whose folders lie on a disk, or on one partition
// of it.
std::string DrivesOn(const HostTree& host, const std::string& disk, const std::string* partition) {
    std::string names;
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (!tq::DriveExists(letter)) continue;
        Place place = PlaceOf(host, tq::HostPathOf(std::string(1, letter) + ":\\"));
        if (place.disk != disk || (partition && place.partition != *partition)) continue;
        names += (names.empty() ? "" : ", ") + std::string(1, letter) + ":";
    }
    return names;
}

void CollectPartitions(const HostTree& host, const std::string& disk, sysrec::HardDiskRecord& d) {
    const std::string dir = "/sys/block/" + disk;
    struct Part {
        int number;
        std::string name;
    };
    std::vector<Part> parts;
    for (const auto& name : host.List(dir))
        if (name.rfind(disk, 0) == 0 && host.Exists(dir + "/" + name + "/partition"))
            parts.push_back({atoi(host.Line(dir + "/" + name + "/partition").c_str()), name});
    std::sort(parts.begin(), parts.end(),
              [](const Part& a, const Part& b) { return a.number < b.number; });
    DiskTable table = ReadTable(host, disk);
    for (size_t p = 0; p < 4; ++p) {
        sysrec::PartitionRecord& pr = d.partitions[p];
        pr = {};
        if (p >= parts.size()) continue; // an empty slot of the table: type 0
        const std::string part = dir + "/" + parts[p].name;
        uint64_t start = strtoull(host.Line(part + "/start").c_str(), nullptr, 10);
        uint64_t sectors = strtoull(host.Line(part + "/size").c_str(), nullptr, 10);
        int code = -1;
        std::string gptType, fs, version;
        for (const TableEntry& e : table.entries) {
            if (e.start != start) continue;
            if (e.mbrType >= 0) code = e.mbrType;
            gptType = e.gptType;
            if (e.mbrType >= 0 && e.sectors > sectors) sectors = e.sectors; // extended partition
        }
        if (table.read && table.gpt) {
            fs = FileSystemAt(host, "/dev/" + disk, start, version);
        } else if (!table.read) {
            // The disk cannot be read (not root): what udev found on it.
            std::string number = host.Line(part + "/dev");
            std::string scheme = UdevValue(host, number, "ID_PART_ENTRY_SCHEME");
            std::string type = UdevValue(host, number, "ID_PART_ENTRY_TYPE");
            if (scheme == "dos") code = static_cast<int>(strtol(type.c_str(), nullptr, 16));
            if (scheme == "gpt") gptType = type;
            fs = UdevValue(host, number, "ID_FS_TYPE");
            version = UdevValue(host, number, "ID_FS_VERSION");
        }
        if (code < 0) code = DosTypeOf(fs, version, sectors, gptType);
        pr.systemCode = static_cast<int16_t>(code);
        pr.sizeK = Saturated<int32_t>(static_cast<long long>(sectors / 2),
                                      ("Partition " + parts[p].name).c_str());
        std::string text = dosprog::Format("%s at %lluK", parts[p].name.c_str(),
                                           static_cast<unsigned long long>(start / 2));
        std::string drives = DrivesOn(host, disk, &parts[p].name);
        CopyText(pr.name, drives.empty() ? text : text + " " + drives);
    }
}

} // namespace

void CollectDisks(const HostTree& host, SystemData& sys) {
    std::vector<std::string> disks = Disks(host);
    for (size_t i = 0; i < 2; ++i) {
        sysrec::HardDiskRecord& d = sys.record.HardDiskRecord[i];
        if (i >= disks.size()) {
            // No such disk: the interface says so, and nothing else is left to show.
            d.interfaceType = 0;
            d.dosNames[0] = 0;
            for (auto& pr : d.partitions)
                pr = {};
            continue;
        }
        std::string dir = "/sys/block/" + disks[i];
        long long sectors = atoll(host.Line(dir + "/size").c_str());
        d.sizeK[0] = Saturated<int32_t>(sectors / 2, ("Hard disk " + disks[i]).c_str());
        CopyText(d.dosNames, DrivesOn(host, disks[i], nullptr));
        if (disks[i].rfind("sd", 0) == 0)
            d.interfaceType = 6; // SCSI (and what the kernel drives as SCSI)
        std::string driver = host.LinkName(dir + "/device/driver");
        if (!driver.empty()) CopyText(d.driverName, driver);
        CollectPartitions(host, disks[i], d);
    }
    for (int unit = 0; unit < 2; ++unit) {
        sysrec::FloppyDriveRecord& f = sys.record.FloppyDriveRecord[unit];
        std::string dir = dosprog::Format("/sys/block/fd%d", unit);
        if (!host.IsDirectory(dir)) {
            f.driveType = 0;
            continue;
        }
        switch (atoi(host.Line(dir + "/size").c_str())) {
        case 720:
            f.driveType = 1;
            break;
        case 2400:
            f.driveType = 2;
            break;
        case 1440:
            f.driveType = 3;
            break;
        case 2880:
            f.driveType = 4;
            break;
        case 5760:
            f.driveType = 6;
            break;
        default:
            break;
        }
    }
}

} // namespace tqdata
