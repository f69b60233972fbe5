// The fixed-record sections: board, memory, disks, ports, video, network, devices, IRQs and the
// benchmark measurements.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "collect.h"
#include "dos_files.h"
#include "test_report.h"
#include "tq/kernel.h"
#include "windows.h"

using dosprog::FirstLine;
using dosprog::Format;
using dosprog::IsDirectory;
using dosprog::ListDirectory;
using dosprog::ReadText;

namespace tqdata {

namespace {

template <size_t N> void CopyText(char (&field)[N], const std::string& text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    memcpy(field, text.data(), n);
    field[n] = 0;
}

std::string CpuInfo(const char* key) {
    static const std::string cpuinfo = ReadText("/proc/cpuinfo");
    size_t at = 0;
    while ((at = cpuinfo.find(key, at)) != std::string::npos) {
        if (at == 0 || cpuinfo[at - 1] == '\n') {
            size_t colon = cpuinfo.find(':', at), end = cpuinfo.find('\n', at);
            if (colon != std::string::npos && colon < end) {
                std::string v = cpuinfo.substr(colon + 1, end - colon - 1);
                size_t b = v.find_first_not_of(' ');
                return b == std::string::npos ? "" : v.substr(b);
            }
        }
        ++at;
    }
    return "";
}

long MemInfoK(const char* key) {
    std::string text = ReadText("/proc/meminfo");
    size_t at = text.find(std::string(key) + ":");
    return at == std::string::npos ? -1 : atol(text.c_str() + at + strlen(key) + 1);
}

int16_t VendorCode(const std::string& vendor) {
    if (vendor == "GenuineIntel") return 1;
    if (vendor == "AuthenticAMD") return 4;
    if (vendor == "CyrixInstead") return 5;
    if (vendor == "NexGenDriven" || vendor.empty()) return 0;
    return 10; // Unknown
}

bool HasFlag(const char* flag) {
    std::string flags = " " + CpuInfo("flags") + " ";
    return flags.find(std::string(" ") + flag + " ") != std::string::npos;
}

// Block devices that are disks (not loops, RAM disks, optical or floppy drives).
std::vector<std::string> Disks() {
    std::vector<std::string> disks;
    for (const auto& name : ListDirectory("/sys/block")) {
        if (name.rfind("loop", 0) == 0 || name.rfind("ram", 0) == 0 || name.rfind("sr", 0) == 0 ||
            name.rfind("fd", 0) == 0 || name.rfind("zram", 0) == 0 || name.rfind("dm-", 0) == 0 ||
            name.rfind("md", 0) == 0)
            continue;
        if (atoll(FirstLine("/sys/block/" + name + "/size").c_str()) <= 0) continue;
        disks.push_back(name);
    }
    return disks;
}

// The disk (as /sys/block names it) that holds a host path.
std::string DiskOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "";
    char target[512];
    ssize_t n = readlink(Format("/sys/dev/block/%u:%u", major(st.st_dev), minor(st.st_dev)).c_str(),
                         target, sizeof target - 1);
    if (n <= 0) return "";
    std::string link(target, static_cast<size_t>(n));
    std::string last = link.substr(link.find_last_of('/') + 1);
    std::string parent = link.substr(0, link.find_last_of('/'));
    parent = parent.substr(parent.find_last_of('/') + 1);
    return IsDirectory("/sys/block/" + parent) ? parent : last;
}

// Letters of the virtual drives on a disk ("C" or "C, D").
std::string DosNamesOn(const std::string& disk) {
    std::string names;
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (!tq::DriveExists(letter)) continue;
        if (DiskOf(tq::HostPathOf(std::string(1, letter) + ":\\")) != disk) continue;
        names += (names.empty() ? "" : ", ") + std::string(1, letter) + ":";
    }
    return names;
}

} // namespace

void CollectBoard(SystemData& sys) {
    sysrec::SystemBoardRecord& board = sys.record.SystemBoardRecord;
    // The table names processors up to the 486; anything later is Unknown.
    int family = atoi(CpuInfo("cpu family").c_str()), model = atoi(CpuInfo("model").c_str());
    board.cpuType = 20;
    if (family == 3) board.cpuType = 12;                               // 80386DX
    if (family == 4 && (model == 0 || model == 1)) board.cpuType = 19; // 80486DX
    if (family == 4 && model == 2) board.cpuType = 17;                 // 80486SX
    if (family == 4 && (model == 3 || model == 7)) board.cpuType = 18; // 80486DX2
    board.cpuVendor = VendorCode(CpuInfo("vendor_id"));
    double mhz = atof(CpuInfo("cpu MHz").c_str());
    if (mhz <= 0)
        mhz = atof(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()) /
              1000.0;
    board.cpuMhz = mhz > 0 ? mhz : 0.0;
    board.cpuMode = 2; // a Linux program runs in protected mode
    if (HasFlag("fpu")) {
        board.npuType = 8; // Integrated NPU
        board.npuVendor = board.cpuVendor;
    }
    std::string rtc = FirstLine("/sys/class/rtc/rtc0/name");
    if (rtc.find("cmos") != std::string::npos) board.clockType = 3;

    sysrec::MachineSummaryRecord& machine = sys.record.MachineSummaryRecord;
    int month = 0, day = 0, year = 0;
    if (sscanf(FirstLine("/sys/class/dmi/id/bios_date").c_str(), "%d/%d/%d", &month, &day, &year) ==
            3 &&
        month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        machine.biosDate.day = static_cast<uint8_t>(day);
        machine.biosDate.month = static_cast<uint8_t>(month);
        machine.biosDate.year = static_cast<int16_t>(year);
    }

    // The DOS of the virtual machine the collector runs in.
    sysrec::DosMiscRecord& dos = sys.record.DosMiscRecord;
    DWORD version = GetVersion();
    dos.dosMajor = HIBYTE(HIWORD(version));
    dos.dosMinor = LOBYTE(HIWORD(version));
    dos.bootDrive = static_cast<int16_t>(tq::BootDrive() - 'A');
    std::string config =
        ReadText(tq::HostPathOf(std::string(1, tq::BootDrive()) + ":\\CONFIG.SYS"));
    for (size_t at = 0; at < config.size();) {
        size_t end = config.find('\n', at);
        std::string line =
            config.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? config.size() : end + 1;
        for (char& c : line)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        if (line.rfind("FILES=", 0) == 0) dos.files = static_cast<int16_t>(atoi(line.c_str() + 6));
        if (line.rfind("BUFFERS=", 0) == 0)
            dos.buffers = static_cast<int16_t>(atoi(line.c_str() + 8));
        if (line.rfind("LASTDRIVE=", 0) == 0 && line.size() > 10 && line[10] >= 'A' &&
            line[10] <= 'Z')
            dos.lastDrive = static_cast<int16_t>(line[10] - 'A' + 1);
    }
}

void CollectMemory(SystemData& sys) {
    sysrec::BaseMemoryRecord& m = sys.record.BaseMemoryRecord;
    long total = MemInfoK("MemTotal"), available = MemInfoK("MemAvailable");
    if (total > 1024) {
        // Everything above the first megabyte is extended memory to a DOS program.
        m.extendedK[0] = static_cast<int32_t>(total - 1024);
        if (available >= 0)
            m.extendedK[1] =
                static_cast<int32_t>(available < total - 1024 ? available : total - 1024);
        m.hasExtended = 1;
    }
    // Base memory: the System RAM below 640 K, when the kernel shows its addresses.
    std::string iomem = ReadText("/proc/iomem");
    for (size_t at = 0; at < iomem.size();) {
        size_t end = iomem.find('\n', at);
        std::string line =
            iomem.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? iomem.size() : end + 1;
        unsigned long first = 0, last = 0;
        if (line.find(": System RAM") == std::string::npos ||
            sscanf(line.c_str(), "%lx-%lx", &first, &last) != 2)
            continue;
        if (last > first && first < 0x10000 && last < 0xA0000)
            m.baseK[0] = static_cast<int32_t>((last + 1) / 1024);
        break; // only the first System RAM range can be base memory
    }
}

void CollectDisks(SystemData& sys) {
    std::vector<std::string> disks = Disks();
    for (size_t i = 0; i < disks.size() && i < 2; ++i) {
        sysrec::HardDiskRecord& d = sys.record.HardDiskRecord[i];
        std::string sys_ = "/sys/block/" + disks[i];
        long long sectors = atoll(FirstLine(sys_ + "/size").c_str());
        d.sizeK[0] = static_cast<int32_t>(sectors / 2 > 0x7FFFFFFF ? 0x7FFFFFFF : sectors / 2);
        std::string names = DosNamesOn(disks[i]);
        CopyText(d.dosNames, names);
        if (disks[i].rfind("sd", 0) == 0)
            d.interfaceType = 6; // SCSI (and what the kernel drives as SCSI)
        char target[256];
        ssize_t n = readlink((sys_ + "/device/driver").c_str(), target, sizeof target - 1);
        if (n > 0) {
            std::string driver(target, static_cast<size_t>(n));
            CopyText(d.driverName, driver.substr(driver.find_last_of('/') + 1));
        }
        int p = 0;
        for (const auto& part : ListDirectory(sys_)) {
            if (p >= 4 || part.rfind(disks[i], 0) != 0 ||
                !IsDirectory(sys_ + "/" + part + "/partition"))
                continue;
            sysrec::PartitionRecord& pr = d.partitions[p++];
            long long psectors = atoll(FirstLine(sys_ + "/" + part + "/size").c_str());
            pr.sizeK = static_cast<int32_t>(psectors / 2 > 0x7FFFFFFF ? 0x7FFFFFFF : psectors / 2);
            CopyText(pr.name, part);
        }
    }
    if (disks.empty()) sys.record.HardDiskRecord[0].interfaceType = 0;
    for (int unit = 0; unit < 2; ++unit) {
        sysrec::FloppyDriveRecord& f = sys.record.FloppyDriveRecord[unit];
        std::string dir = Format("/sys/block/fd%d", unit);
        if (!IsDirectory(dir)) {
            f.driveType = 0;
            continue;
        }
        switch (atoi(FirstLine(dir + "/size").c_str())) {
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

void CollectPorts(SystemData& sys) {
    for (int line = 0; line < 4; ++line) {
        sysrec::ComPortRecord& c = sys.record.ComPortRecord[line];
        c.portNumber = static_cast<int16_t>(line + 1);
        std::string dir = Format("/sys/class/tty/ttyS%d", line);
        int type = atoi(FirstLine(dir + "/type").c_str());
        if (!IsDirectory(dir) || type == 0) continue;
        c.ioAddress = static_cast<int16_t>(strtoul(FirstLine(dir + "/port").c_str(), nullptr, 0));
        // The kernel's UART numbers to the table's: 8250, 16450, 16550A; others are Unknown.
        c.uartType = type == 1 ? 1 : type == 2 ? 2 : type == 4 ? 3 : 5;
        c.fifoEnabled = type == 4 ? 1 : 0;
        int fd =
            open(Format("/dev/ttyS%d", line).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        termios t{};
        if (fd >= 0 && tcgetattr(fd, &t) == 0) {
            static const struct {
                speed_t code;
                long baud;
            } speeds[] = {{B300, 300},     {B1200, 1200},   {B2400, 2400},
                          {B4800, 4800},   {B9600, 9600},   {B19200, 19200},
                          {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
            for (const auto& s : speeds)
                if (cfgetospeed(&t) == s.code) c.baudRate = static_cast<int32_t>(s.baud);
            c.parity = !(t.c_cflag & PARENB) ? 0 : (t.c_cflag & PARODD) ? 4 : 3;
            c.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
            tcflag_t size = t.c_cflag & CSIZE;
            c.dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
        }
        if (fd >= 0) close(fd);
    }
    for (int n = 0; n < 3; ++n) {
        sysrec::LptPortRecord& l = sys.record.LptPortRecord[n];
        l.portNumber = static_cast<int16_t>(n + 1);
        std::string dir = Format("/proc/sys/dev/parport/parport%d", n);
        std::string base = FirstLine(dir + "/base-addr");
        if (base.empty()) continue;
        l.ioAddress = static_cast<int16_t>(strtoul(base.c_str(), nullptr, 10));
        l.bidirectional = FirstLine(dir + "/modes").find("TRISTATE") != std::string::npos ? 1 : 0;
    }
}

void CollectVideo(SystemData& sys) {
    for (const auto& dev : ListDirectory("/sys/bus/pci/devices")) {
        // PCI class 03 00 00: a VGA-compatible controller
        if (FirstLine("/sys/bus/pci/devices/" + dev + "/class") == "0x030000") {
            sys.record.VideoAdapterRecord[0].adapterType = 8;
            break;
        }
    }
    for (const auto& connector : ListDirectory("/sys/class/drm")) {
        std::string dir = "/sys/class/drm/" + connector;
        if (FirstLine(dir + "/status") != "connected") continue;
        std::string mode = FirstLine(dir + "/modes");
        if (!mode.empty()) CopyText(sys.record.VideoAdapterRecord[0].modeTexts[1], mode);
        break;
    }
}

void CollectNetwork(SystemData& sys) {
    for (const auto& name : ListDirectory("/sys/class/net")) {
        if (name == "lo" || FirstLine("/sys/class/net/" + name + "/operstate") != "up") continue;
        sysrec::NetworkInfoRecord& net = sys.record.NetworkInfoRecord;
        net.networkKind = 5; // none of the table's network kinds: Unknown Network
        unsigned a[6];
        if (sscanf(FirstLine("/sys/class/net/" + name + "/address").c_str(), "%x:%x:%x:%x:%x:%x",
                   &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) == 6)
            for (int i = 0; i < 6; ++i)
                net.nodeAddress[i] = static_cast<uint8_t>(a[i]);
        break;
    }
}

void CollectDevices(SystemData& sys) {
    for (const auto& name : ListDirectory("/sys/block")) {
        if (name.rfind("sr", 0) != 0) continue;
        sysrec::CdRomRecord& cd = sys.record.CdRomRecord;
        cd.present = 1;
        CopyText(cd.interfaceText, FirstLine("/sys/block/" + name + "/device/model"));
        break;
    }
    std::string cards = ReadText("/proc/asound/cards");
    if (!cards.empty() && cards.find("no soundcards") == std::string::npos) {
        sys.record.SoundCardRecord.soundDevice = 14; // a card, of none of the table's kinds
        sys.record.SoundCardRecord.interfaceCode = 2;
    }
    std::string input = ReadText("/proc/bus/input/devices");
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find("\n\n", at);
        std::string block =
            input.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? input.size() : end + 2;
        if (block.find("Handlers=") == std::string::npos) continue;
        if (block.find("kbd") != std::string::npos &&
            block.find("AT Translated Set 2 keyboard") != std::string::npos)
            sys.record.KeyboardRecord.keyboardType = 3;
        if (block.find("mouse") != std::string::npos && block.find("PS/2") != std::string::npos)
            sys.record.MouseRecord.mouseType = 4;
    }
    struct Lock {
        const char* led;
        char* text;
    } locks[] = {{"scrolllock", sys.record.KeyboardRecord.scrollLockText},
                 {"numlock", sys.record.KeyboardRecord.numLockText},
                 {"capslock", sys.record.KeyboardRecord.capsLockText}};
    for (const auto& name : ListDirectory("/sys/class/leds")) {
        for (auto& lock : locks) {
            if (name.size() < strlen(lock.led) ||
                name.compare(name.size() - strlen(lock.led), std::string::npos, lock.led) != 0)
                continue;
            bool on = atoi(FirstLine("/sys/class/leds/" + name + "/brightness").c_str()) > 0;
            strcpy(lock.text, on ? "On" : "Off");
        }
    }
}

void CollectIrqs(SystemData& sys) {
    static const char* const standard[16] = {
        "Timer",      "Keyboard",    "Cascade",         "COM2",       "COM1",      "LPT2",
        "Floppy",     "LPT1",        "Real-Time Clock", "Redirected", "Available", "Available",
        "PS/2 Mouse", "Coprocessor", "Hard Disk",       "Hard Disk 2"};
    sysrec::IrqUsageRecord& irq = sys.record.IrqUsageRecord;
    irq.entryCount = 16;
    for (int i = 0; i < 16; ++i) {
        sysrec::IrqUsageEntry& e = irq.entries[3 + i];
        e.status = 2; // FREE unless the kernel lists a handler
        CopyText(e.texts[2], standard[i]);
    }
    std::string text = ReadText("/proc/interrupts");
    size_t at = text.find('\n');
    while (at != std::string::npos && at < text.size()) {
        size_t end = text.find('\n', at + 1);
        std::string line =
            text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        at = end;
        char* rest = nullptr;
        long n = strtol(line.c_str(), &rest, 10);
        if (rest == line.c_str() || *rest != ':' || n < 0 || n > 15) continue;
        // The device names close the line, after the counts and the controller's words
        // ("IO-APIC 4-edge ttyS0"); the trigger word is the last one before them.
        std::vector<std::string> words;
        for (size_t w = 0; w < line.size();) {
            size_t b = line.find_first_not_of(" \t", w);
            if (b == std::string::npos) break;
            size_t e2 = line.find_first_of(" \t", b);
            words.push_back(line.substr(b, e2 == std::string::npos ? std::string::npos : e2 - b));
            w = e2 == std::string::npos ? line.size() : e2;
        }
        size_t first = words.size();
        for (size_t w = 0; w < words.size(); ++w)
            if (words[w].find("-edge") != std::string::npos ||
                words[w].find("-level") != std::string::npos ||
                words[w].find("-fasteoi") != std::string::npos)
                first = w + 1;
        if (first == words.size() && !words.empty()) first = words.size() - 1;
        std::string devices;
        for (size_t w = first; w < words.size(); ++w)
            devices += (devices.empty() ? "" : " ") + words[w];
        sysrec::IrqUsageEntry& e = irq.entries[3 + n];
        e.status = 4; // In-Use
        e.deviceCount = 1;
        CopyText(e.texts[0], devices);
    }
}

void CollectBenchmark(SystemData& sys, const std::string& scratchDirectory) {
    sysrec::BenchmarkRecord& bench = sys.record.BenchmarkRecord;
    auto seconds = [] {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec + t.tv_nsec / 1e9;
    };
    // Processor and coprocessor units: millions of simple operations a second.
    volatile uint32_t x = 1;
    double t0 = seconds();
    for (uint32_t i = 0; i < 20000000u; ++i)
        x = x * 1664525u + 1013904223u;
    double cpu = seconds() - t0;
    volatile double y = 1.0;
    t0 = seconds();
    for (int i = 0; i < 5000000; ++i)
        y = y * 1.0000001 + 0.0000001;
    double npu = seconds() - t0;
    bench.cpuUnits = cpu > 0 ? 20.0 / cpu : 0.0;
    bench.npuUnits = npu > 0 ? 5.0 / npu : 0.0;

    // Disk: a 4 MB write and read-back on the disk of the data directory.
    std::string path = scratchDirectory + "/tqdata.tmp";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        std::vector<uint8_t> block(64 * 1024, 0x5A);
        bool ok = true;
        for (int i = 0; i < 64 && ok; ++i)
            ok = write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        ok = ok && fsync(fd) == 0;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        t0 = seconds();
        for (int i = 0; i < 64 && ok; ++i)
            ok = pread(fd, block.data(), block.size(), static_cast<off_t>(i) * 65536) > 0;
        double read = seconds() - t0;
        uint32_t r = 7;
        t0 = seconds();
        for (int i = 0; i < 64 && ok; ++i) {
            r = r * 1103515245u + 12345u;
            ok = pread(fd, block.data(), 512, static_cast<off_t>((r >> 8) % 64) * 65536) > 0;
        }
        double seek = seconds() - t0;
        close(fd);
        unlink(path.c_str());
        if (ok) {
            bench.drives[0].measured = 1;
            bench.drives[0].throughput = read > 0 ? 4096.0 / read : 0.0; // K a second
            bench.drives[0].averageSeek = seek * 1000.0 / 64;            // ms
        }
    }
    bench.benchmarkValid = 1;
}

} // namespace tqdata
