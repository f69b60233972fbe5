// The fixed-record sections: board, memory, ports, video, network, devices and the benchmark
// measurements.
#include <fcntl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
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

namespace tqdata {

namespace {

// The cast to unsigned char matters: toupper is undefined for a negative char, and bytes above
// 0x7F are negative where char is signed.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

// Returns the value of the first line that starts with the key, so on a machine with several
// processors the first one answers. The key is only a prefix: "model" would also accept "model
// name", and it works because the kernel prints the model number first. A missing key or a blank
// value gives an empty string.
std::string CpuInfo(const HostTree& host, const char* key) {
    std::string cpuinfo = host.Read("/proc/cpuinfo");
    size_t at = 0;
    while ((at = cpuinfo.find(key, at)) != std::string::npos) {
        // A hit inside a line does not count, such as "flags" within "vmx flags".
        if (at == 0 || cpuinfo[at - 1] == '\n') {
            size_t colon = cpuinfo.find(':', at), end = cpuinfo.find('\n', at);
            // A colon past the line's end belongs to a later line. On a last line without a
            // newline, end is npos, which is larger than any colon position, and substr clips the
            // length.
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

// Gives the number in kB as the kernel prints it, or -1 when the key is missing, so callers can
// tell a missing line from a zero.
long long MemInfoK(const HostTree& host, const char* key) {
    std::string text = host.Read("/proc/meminfo");
    // The newline in front and the colon behind tie the match to a whole key. The first line has
    // no newline before it and is tested separately.
    size_t at = text.find(std::string("\n") + key + ":");
    if (text.rfind(std::string(key) + ":", 0) == 0)
        at = 0;
    else if (at != std::string::npos)
        ++at;
    // The offset steps over the key and its colon; atoll skips the padding blanks and stops before
    // "kB".
    return at == std::string::npos ? -1 : atoll(text.c_str() + at + strlen(key) + 1);
}

// Compares whole vendor strings. An empty one, which CpuInfo returns when there is no vendor_id
// line, gets code 0 and not the 10 for an unknown name.
int16_t VendorCode(const std::string& vendor) {
    if (vendor == "GenuineIntel") return 1;
    if (vendor == "AuthenticAMD") return 4;
    if (vendor == "CyrixInstead") return 5;
    if (vendor == "NexGenDriven" || vendor.empty()) return 0;
    return 10; // Unknown
}

// Blanks around both the list and the flag make this a whole-word search: "sse" is not found in
// "sse2", and the first and last flags match like the others.
bool HasFlag(const HostTree& host, const char* flag) {
    std::string flags = " " + CpuInfo(host, "flags") + " ";
    return flags.find(std::string(" ") + flag + " ") != std::string::npos;
}

// The code of the first name of a maker table that the DMI text begins with as a whole word;
// -1 when none does.
int MakerCode(const std::string& dmiText, const char* const* names, int count) {
    std::string text = Upper(dmiText);
    for (int code = 0; code < count; ++code) {
        std::string name = Upper(names[code]);
        // An empty name only holds its place in a table, so that the index stays the code. It has
        // to be skipped because it would match any text.
        if (name.empty() || text.compare(0, name.size(), name) != 0) continue;
        // The character after the name decides: "Dell Inc." matches "Dell" because a blank
        // follows, while "Intelligent" does not match "Intel".
        if (text.size() == name.size() || !isalnum(static_cast<unsigned char>(text[name.size()])))
            return code;
    }
    return -1;
}

// Texts that boards carry where the maker forgot to fill in its name.
bool IsPlaceholder(const std::string& text) {
    // Empty text counts as a placeholder too, so a machine without a system vendor falls back to
    // its board's names in CollectDmi.
    std::string u = Upper(text);
    return u.empty() || u.find("O.E.M") != std::string::npos ||
           u.find("SYSTEM MANUFACTURER") != std::string::npos || u == "DEFAULT STRING";
}

// BIOS maker, machine maker and model from the DMI tables, as far as the name tables know them.
void CollectDmi(const HostTree& host, sysrec::MachineSummaryRecord& machine) {
    const std::string dmi = "/sys/class/dmi/id/";
    if (!host.IsDirectory(dmi)) return; // no DMI tables: everything stays Unknown
    std::string biosVendor = host.Line(dmi + "bios_vendor");
    std::string system = host.Line(dmi + "sys_vendor");
    std::string product = host.Line(dmi + "product_name");
    // Vendor and product are replaced together, so that a board maker is not paired with the
    // product name of a system.
    if (IsPlaceholder(system)) {
        system = host.Line(dmi + "board_vendor");
        product = host.Line(dmi + "board_name");
    }
    printf("BIOS: %s %s %s\n", biosVendor.c_str(), host.Line(dmi + "bios_version").c_str(),
           host.Line(dmi + "bios_date").c_str());
    // With both names missing only the joining blank remains; the printf below tests for exactly
    // that to leave the board out.
    std::string board = host.Line(dmi + "board_vendor") + " " + host.Line(dmi + "board_name");
    printf("System: %s %s%s\n", system.c_str(), product.c_str(),
           board == " " ? "" : (", board " + board).c_str());

    // The position in this table is the code stored in the record, so a name must not be moved or
    // inserted in the middle. The two empty names keep codes 0 and 1 from being returned.
    static const char* const biosMakers[] = {
        "",         "",           "Access Methods", "AMI",    "Amstrad",     "ATI",
        "Award",    "C&T",        "Cirrus",         "Compaq", "Cordata",     "Digital",
        "DTK",      "DTK/ERSO",   "Epson",          "Excel",  "Gemini",      "Headland",
        "IBM",      "Intel",      "Mitsubishi",     "NCR",    "Oak Tech",    "Olivetti",
        "Phoenix",  "Quadtel",    "Tandy",          "Telex",  "TIGA",        "Toshiba",
        "Trident",  "Tseng Labs", "SystemSoft",     "Vano",   "Video Seven", "Western Digital",
        "Yangtech", "Zenith"};
    // The count must match the table's length. "Phoenix Technologies LTD", for example, gives 24.
    int bios = MakerCode(biosVendor, biosMakers, 38);
    static const char* const ami[] = {"American Megatrends"};
    // DMI text may carry this maker's full name, which the table holds only as "AMI"; a hit in the
    // one-name list returns 0 and is turned into the table's code.
    if (bios < 0 && MakerCode(biosVendor, ami, 1) == 0) bios = 3; // AMI
    if (bios >= 0) machine.biosMakerCode = static_cast<int16_t>(bios);

    // Index and code are the same here as well, and the alias codes below point into this table:
    // 11 is Hewlett-Packard, 16 is Olivetti.
    static const char* const machineMakers[] = {
        "",        "Addonics",        "Amstrad",       "ALR",     "AST",
        "Compaq",  "Cordata",         "Dell",          "Digital", "DTK",
        "Epson",   "Hewlett-Packard", "IBM",           "Kaypro",  "Mitsubishi",
        "NCR",     "Olivetti",        "Sun Moon Star", "Tandy",   "Telex",
        "Toshiba", "Wells American",  "Zenith"};
    int maker = MakerCode(system, machineMakers, 23);
    // "HPE" needs its own entry, since the whole-word rule keeps "HP" from matching it.
    static const struct {
        const char* name;
        int code;
    } aliases[] = {{"HP", 11}, {"HPE", 11}, {"SEIKO EPSON", 10}, {"AT&T", 16}, {"DEC", 8}};
    // Each alias is passed to MakerCode as a table of one name, so a match returns 0. The test on
    // maker keeps a code that was already found.
    for (const auto& a : aliases)
        if (maker < 0 && MakerCode(system, &a.name, 1) == 0) maker = a.code;
    // A maker that neither list knows leaves both the maker and the model code as they were.
    if (maker > 0) {
        machine.makerCode = static_cast<int16_t>(maker);
        machine.modelCode = 1; // "%s AT Compatible": what every PC of today is to a DOS program
    }
}

} // namespace

void CollectBoard(const HostTree& host, SystemData& sys) {
    sysrec::SystemBoardRecord& board = sys.record.SystemBoardRecord;
    // The table names processors up to the 486; anything later is Unknown.
    int family = atoi(CpuInfo(host, "cpu family").c_str());
    // A missing line reads as 0 through atoi. Family 0 matches none of the tests below, so the
    // type then stays at 20.
    int model = atoi(CpuInfo(host, "model").c_str());
    // The default that the tests below replace: family 6 keeps 20, while family 4 with model 2
    // becomes 17.
    board.cpuType = 20;
    if (family == 3) board.cpuType = 12;                               // 80386DX
    if (family == 4 && (model == 0 || model == 1)) board.cpuType = 19; // 80486DX
    if (family == 4 && model == 2) board.cpuType = 17;                 // 80486SX
    if (family == 4 && (model == 3 || model == 7)) board.cpuType = 18; // 80486DX2
    board.cpuVendor = VendorCode(CpuInfo(host, "vendor_id"));
    double mhz = atof(CpuInfo(host, "cpu MHz").c_str());
    // Some processors have no "cpu MHz" line. The cpufreq file gives kHz, so 3600000 becomes 3600
    // MHz.
    if (mhz <= 0)
        mhz = atof(host.Line("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()) /
              1000.0;
    board.cpuMhz = mhz > 0 ? mhz : 0.0;
    board.cpuMode = 2; // a Linux program runs in protected mode
    // Without the flag, the coprocessor fields keep the values they came with.
    if (HasFlag(host, "fpu")) {
        board.npuType = 8; // Integrated NPU
        board.npuVendor = board.cpuVendor;
    }
    std::string rtc = host.Line("/sys/class/rtc/rtc0/name");
    if (rtc.find("cmos") != std::string::npos) board.clockType = 3;

    sysrec::MachineSummaryRecord& machine = sys.record.MachineSummaryRecord;
    int month = 0, day = 0, year = 0;
    // The firmware writes the date as month/day/year. %d reads "08" as 8, where %i would take the
    // leading zero for octal. All three numbers must parse and month and day must be in range
    // before they are narrowed to bytes; otherwise the record's date is not touched.
    if (sscanf(host.Line("/sys/class/dmi/id/bios_date").c_str(), "%d/%d/%d", &month, &day, &year) ==
            3 &&
        month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        machine.biosDate.day = static_cast<uint8_t>(day);
        machine.biosDate.month = static_cast<uint8_t>(month);
        machine.biosDate.year = static_cast<int16_t>(year);
    }
    CollectDmi(host, machine);

    // The DOS of the virtual machine the collector runs in.
    sysrec::DosMiscRecord& dos = sys.record.DosMiscRecord;
    // The DOS version is in the high word, with the major number in its upper byte: a high word of
    // 0x0616 gives 6 and 22, that is DOS 6.22.
    DWORD version = GetVersion();
    dos.dosMajor = HIBYTE(HIWORD(version));
    dos.dosMinor = LOBYTE(HIWORD(version));
    // This number counts from 0, so C is 2, whereas lastDrive below counts from 1, so Z is 26.
    dos.bootDrive = static_cast<int16_t>(tq::BootDrive() - 'A');
    std::string config =
        dosprog::ReadText(tq::HostPathOf(std::string(1, tq::BootDrive()) + ":\\CONFIG.SYS"));
    for (std::string line : Lines(config)) {
        // CONFIG.SYS keywords may be in either case. When a setting is repeated, the later line
        // overwrites the earlier one.
        line = Upper(line);
        if (line.rfind("FILES=", 0) == 0) dos.files = static_cast<int16_t>(atoi(line.c_str() + 6));
        if (line.rfind("BUFFERS=", 0) == 0)
            dos.buffers = static_cast<int16_t>(atoi(line.c_str() + 8));
        // "LASTDRIVE=" is ten characters long, so the letter is at index 10 and the size test must
        // come before that access.
        if (line.rfind("LASTDRIVE=", 0) == 0 && line.size() > 10 && line[10] >= 'A' &&
            line[10] <= 'Z')
            dos.lastDrive = static_cast<int16_t>(line[10] - 'A' + 1);
    }
}

void CollectMemory(const HostTree& host, SystemData& sys) {
    sysrec::BaseMemoryRecord& m = sys.record.BaseMemoryRecord;
    long long total = MemInfoK(host, "MemTotal"), available = MemInfoK(host, "MemAvailable");
    // A missing MemTotal is -1 and fails this test, which also keeps the subtraction below from
    // going negative.
    if (total > 1024) {
        // Everything above the first megabyte is extended memory to a DOS program.
        m.extendedK[0] = Saturated<int32_t>(total - 1024, "Extended memory");
        // The available figure covers all memory, the first megabyte included, so it is capped at
        // the extended total to keep free from exceeding installed.
        if (available >= 0)
            m.extendedK[1] = Saturated<int32_t>(available < total - 1024 ? available : total - 1024,
                                                "Available extended memory");
        m.hasExtended = 1;
    }
    // Base memory: the System RAM below 640 K, when the kernel shows its addresses.
    for (const std::string& line : Lines(host.Read("/proc/iomem"))) {
        unsigned long long first = 0, last = 0;
        if (line.find(": System RAM") == std::string::npos ||
            sscanf(line.c_str(), "%llx-%llx", &first, &last) != 2)
            continue;
        // A range of 1000-9fbff gives (0x9fbff + 1) / 1024 = 639 K, counted from address 0
        // although the range starts later. Where the kernel hides the addresses both ends are 0,
        // last > first fails and the field is left alone.
        if (last > first && first < 0x10000 && last < 0xA0000)
            m.baseK[0] = static_cast<int32_t>((last + 1) / 1024);
        break; // only the first System RAM range can be base memory
    }
}

void CollectPorts(const HostTree& host, SystemData& sys) {
    for (int line = 0; line < 4; ++line) {
        sysrec::ComPortRecord& c = sys.record.ComPortRecord[line];
        // Set before the presence test, so an absent port still carries its number.
        c.portNumber = static_cast<int16_t>(line + 1);
        std::string dir = dosprog::Format("/sys/class/tty/ttyS%d", line);
        int type = atoi(host.Line(dir + "/type").c_str());
        // The kernel can create ttyS entries for ports with no hardware behind them, and these
        // report type 0. A type that does not parse also becomes 0 and is skipped.
        if (!host.IsDirectory(dir) || type == 0) continue;
        // An I/O address is a bit pattern the pages show in hex.
        c.ioAddress = static_cast<int16_t>(strtoul(host.Line(dir + "/port").c_str(), nullptr, 0));
        // The kernel's UART numbers to the table's: 8250, 16450, 16550A; others are Unknown.
        c.uartType = type == 1 ? 1 : type == 2 ? 2 : type == 4 ? 3 : 5;
        // Derived from the UART type alone; the chip is not asked.
        c.fifoEnabled = type == 4 ? 1 : 0;
        // O_NONBLOCK keeps open from waiting for a carrier signal, and O_NOCTTY keeps the port
        // from becoming the program's controlling terminal.
        int fd = open(host.Path(dosprog::Format("/dev/ttyS%d", line)).c_str(),
                      O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        termios t{};
        // Opening often needs extra rights. On failure the address and type found above stay, and
        // only the line settings are left unset.
        if (fd >= 0 && tcgetattr(fd, &t) == 0) {
            static const struct {
                speed_t code;
                long baud;
            } speeds[] = {{B300, 300},     {B1200, 1200},   {B2400, 2400},
                          {B4800, 4800},   {B9600, 9600},   {B19200, 19200},
                          {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
            // The speed codes are not portable as numbers, hence the table. A speed outside it
            // leaves baudRate unchanged.
            for (const auto& s : speeds)
                if (cfgetospeed(&t) == s.code) c.baudRate = static_cast<int32_t>(s.baud);
            // PARODD means something only while PARENB is on, so PARENB is tested first: 0 is no
            // parity, 4 odd, 3 even.
            c.parity = !(t.c_cflag & PARENB) ? 0 : (t.c_cflag & PARODD) ? 4 : 3;
            c.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
            // The size is a field of several bits, so it is masked and compared as a whole; CS8 is
            // the remaining case.
            tcflag_t size = t.c_cflag & CSIZE;
            c.dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
        }
        // Outside the block above, because the port can be open even though tcgetattr failed.
        if (fd >= 0) close(fd);
    }
    for (int n = 0; n < 3; ++n) {
        sysrec::LptPortRecord& l = sys.record.LptPortRecord[n];
        l.portNumber = static_cast<int16_t>(n + 1);
        std::string dir = dosprog::Format("/proc/sys/dev/parport/parport%d", n);
        std::string base = host.Line(dir + "/base-addr");
        if (base.empty()) continue;
        // parport prints its addresses in decimal, so base 10 is required: "888" is port 0x378.
        // Conversion stops after the first number if another follows.
        l.ioAddress = static_cast<int16_t>(strtoul(base.c_str(), nullptr, 10));
        // TRISTATE is parport's word for a port whose data lines can be switched to input.
        l.bidirectional = host.Line(dir + "/modes").find("TRISTATE") != std::string::npos ? 1 : 0;
    }
}

void CollectVideo(const HostTree& host, SystemData& sys) {
    // Display controllers on the PCI bus, in bus order: VGA compatible (03 00), XGA (03 01) and
    // the others of class 03.
    int adapters = 0;
    for (const auto& dev : host.List("/sys/bus/pci/devices")) {
        std::string pciClass = host.Line("/sys/bus/pci/devices/" + dev + "/class");
        // The count is tested as well as the class because the record has only two adapter slots.
        if (adapters >= 2 || pciClass.rfind("0x03", 0) != 0) continue;
        sysrec::VideoAdapterRecord& v = sys.record.VideoAdapterRecord[adapters++];
        // The class text has the form 0x030000. The first six characters cover class and subclass
        // and leave out the programming interface.
        v.adapterType = pciClass.rfind("0x0300", 0) == 0   ? 8
                        : pciClass.rfind("0x0301", 0) == 0 ? 11
                                                           : 13;
    }
    // A display the kernel drives without a PCI controller (a frame buffer of the board).
    if (adapters == 0 &&
        (!host.List("/sys/class/drm").empty() || host.Exists("/sys/class/graphics/fb0")))
        ++adapters;
    // Clears the slots that no adapter took. A frame buffer counted just above uses slot 0, which
    // therefore keeps the values it came with.
    for (int i = adapters; i < 2; ++i) {
        sys.record.VideoAdapterRecord[i].adapterType = 0;
        sys.record.VideoAdapterRecord[i].monitorType = 0;
        sys.record.VideoAdapterRecord[i].biosMakerCode = 0; // N/A
    }
    for (const auto& connector : host.List("/sys/class/drm")) {
        std::string dir = "/sys/class/drm/" + connector;
        if (adapters == 0 || host.Line(dir + "/status") != "connected") continue;
        std::string mode = host.Line(dir + "/modes");
        if (!mode.empty()) CopyText(sys.record.VideoAdapterRecord[0].modeTexts[1], mode);
        // The first connected output ends the search, even if it listed no mode.
        break;
    }
}

void CollectNetwork(const HostTree& host, SystemData& sys) {
    for (const auto& name : host.List("/sys/class/net")) {
        // Loopback is left out by name; other interfaces must report "up", so one without a link
        // is passed over.
        if (name == "lo" || host.Line("/sys/class/net/" + name + "/operstate") != "up") continue;
        sysrec::NetworkInfoRecord& net = sys.record.NetworkInfoRecord;
        net.networkKind = 5; // none of the table's network kinds: Unknown Network
        unsigned a[6];
        // The array is not initialised, so it may be copied only when all six parts were read.
        // Otherwise the address in the record stays as it was.
        if (sscanf(host.Line("/sys/class/net/" + name + "/address").c_str(), "%x:%x:%x:%x:%x:%x",
                   &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) == 6)
            for (int i = 0; i < 6; ++i)
                net.nodeAddress[i] = static_cast<uint8_t>(a[i]);
        // The record describes one interface, and the first that is up fills it.
        break;
    }
}

namespace {

// A bit of a bitmap of an input device block ("B: KEY=1f0000 0 0 0 0", "B: EV=120013").
bool HasBit(const std::string& block, const std::string& map, unsigned bit) {
    // Including "B: " and "=" in the key keeps a short map name such as "EV" from matching
    // elsewhere in the block.
    const std::string key = "B: " + map + "=";
    size_t at = block.find(key);
    if (at == std::string::npos) return false;
    size_t end = block.find('\n', at);
    at += key.size();
    // The last line of a block has no newline, because the caller cuts the block before it; npos
    // then takes the rest of the text.
    std::string value = block.substr(at, end == std::string::npos ? end : end - at);
    std::vector<unsigned long long> words; // most significant first, one long each
    for (size_t w = 0; w < value.size();) {
        size_t b = value.find_first_not_of(' ', w);
        if (b == std::string::npos) break;
        size_t e = value.find(' ', b);
        words.push_back(strtoull(value.substr(b, e - b).c_str(), nullptr, 16));
        w = e == std::string::npos ? value.size() : e;
    }
    const unsigned bits = 8 * sizeof(long);
    size_t index = bit / bits;
    // The kernel drops leading zero words, so an index beyond the list means a clear bit.
    if (index >= words.size()) return false;
    // With 64-bit words, bit 0x110 (272) is bit 16 of word 4. In "1f0000 0 0 0 0" word 4 is the
    // leftmost, 1f0000, whose bit 16 is set.
    return (words[words.size() - 1 - index] >> (bit % bits)) & 1;
}

std::string KernelVersion(const HostTree& host) {
    return host.Line("/proc/sys/kernel/osrelease");
}

} // namespace

void CollectDevices(const HostTree& host, SystemData& sys) {
    for (const auto& name : host.List("/sys/block")) {
        // The kernel names optical drives sr0, sr1 and so on; the first one listed fills the
        // record.
        if (name.rfind("sr", 0) != 0) continue;
        sysrec::CdRomRecord& cd = sys.record.CdRomRecord;
        cd.present = 1;
        CopyText(cd.interfaceText, host.Line("/sys/block/" + name + "/device/model"));
        break;
    }
    std::string cards = host.Read("/proc/asound/cards");
    // Without a card ALSA still provides the file, with the text "no soundcards" in it, so a
    // non-empty file alone proves nothing.
    if (!cards.empty() && cards.find("no soundcards") == std::string::npos) {
        sys.record.SoundCardRecord.soundDevice = 14; // a card, of none of the table's kinds
        sys.record.SoundCardRecord.interfaceCode = 2;
    } else if (!host.Exists("/sys/bus/platform/devices/pcspkr")) {
        // When there is no card but the speaker device exists, neither branch runs and the record
        // keeps its incoming values.
        sys.record.SoundCardRecord.soundDevice = 0; // not even the speaker
    }

    bool keyboard = false, mouse = false;
    sysrec::KeyboardRecord& kbd = sys.record.KeyboardRecord;
    sysrec::MouseRecord& m = sys.record.MouseRecord;
    std::string input = host.Read("/proc/bus/input/devices");
    size_t at = 0;
    while (at < input.size()) {
        size_t end = input.find("\n\n", at);
        std::string block =
            input.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Moves past the blank line before any continue below can be reached; otherwise a skipped
        // block would be read again forever.
        at = end == std::string::npos ? input.size() : end + 2;
        size_t nameAt = block.find("N: Name=");
        std::string name;
        // The name keeps the quotes the kernel puts around it, which is why the tests below search
        // within it instead of comparing it whole.
        if (nameAt != std::string::npos)
            name = block.substr(nameAt + 8, block.find('\n', nameAt) - nameAt - 8);
        if (block.find("Handlers=") == std::string::npos) continue;
        // A keyboard: a kbd handler on a device that says so or has lock lights (buttons and
        // speakers have kbd handlers too).
        if (!keyboard && block.find("kbd") != std::string::npos &&
            (Upper(name).find("KEYBOARD") != std::string::npos || HasBit(block, "EV", 0x11))) {
            keyboard = true;
            kbd.keyboardType =
                name.find("AT Translated Set 2 keyboard") != std::string::npos ? 3 : 4;
        }
        size_t handlers = block.find("Handlers=");
        // Only the handler line is searched, so a device that merely has "mouse" in its name is
        // not taken for one.
        std::string handlerList = block.substr(handlers, block.find('\n', handlers) - handlers);
        if (!mouse && handlerList.find("mouse") != std::string::npos) {
            mouse = true;
            m.mouseType = name.find("PS/2") != std::string::npos ? 4 : 8;
            m.buttons = 0;
            // Counts the set bits among eight button codes: KEY=1f0000 0 0 0 0 on a 64-bit kernel
            // has bits 0x110 to 0x114 set, which makes five buttons.
            for (unsigned button = 0x110; button < 0x118; ++button) // BTN_LEFT .. BTN_TASK
                m.buttons =
                    static_cast<int16_t>(m.buttons + (HasBit(block, "KEY", button) ? 1 : 0));
            // The kernel's own input driver is the mouse driver.
            int major = 0, minor = 0;
            // A release such as "6.1.0-13-amd64" gives 6 and 1; text that does not parse leaves
            // the zeros.
            sscanf(KernelVersion(host).c_str(), "%d.%d", &major, &minor);
            m.driverVersion[0] = static_cast<int16_t>(major);
            m.driverVersion[1] = static_cast<int16_t>(minor);
        }
    }
    // Absence is known only after the last block has been looked at, so these resets must follow
    // the loop.
    if (!keyboard) kbd.keyboardType = 0;
    if (!mouse) {
        m.mouseType = 0;
        m.buttons = 0;
        m.driverVersion[0] = m.driverVersion[1] = 0;
    }
    // Ties the ending of an LED's name to the field for its state. The pointers lead straight into
    // the keyboard record.
    struct Lock {
        const char* led;
        char* text;
    } locks[] = {{"scrolllock", kbd.scrollLockText},
                 {"numlock", kbd.numLockText},
                 {"capslock", kbd.capsLockText}};
    for (const auto& name : host.List("/sys/class/leds")) {
        for (auto& lock : locks) {
            // LED names look like "input3::numlock", so the ending is compared. The length test
            // must come first, or the subtraction would wrap around. If several keyboards have the
            // same light, the last one listed decides.
            if (!keyboard || name.size() < strlen(lock.led) ||
                name.compare(name.size() - strlen(lock.led), std::string::npos, lock.led) != 0)
                continue;
            bool on = atoi(host.Line("/sys/class/leds/" + name + "/brightness").c_str()) > 0;
            strcpy(lock.text, on ? "On" : "Off");
        }
    }
}

void CollectBenchmark(SystemData& sys, const std::string& scratchDirectory) {
    sysrec::BenchmarkRecord& bench = sys.record.BenchmarkRecord;
    // A monotonic clock, so that setting the system time during a run cannot distort a
    // measurement.
    auto seconds = [] {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec + t.tv_nsec / 1e9;
    };
    // Processor and coprocessor units: millions of simple operations a second.
    volatile uint32_t x = 1;
    // The operands are volatile, so the compiler has to carry out every load and store and cannot
    // remove the loop. The memory traffic is thus part of the figure.
    double t0 = seconds();
    for (uint32_t i = 0; i < 20000000u; ++i)
        x = x * 1664525u + 1013904223u;
    double cpu = seconds() - t0;
    volatile double y = 1.0;
    t0 = seconds();
    for (int i = 0; i < 5000000; ++i)
        y = y * 1.0000001 + 0.0000001;
    double npu = seconds() - t0;
    // The loop ran 20 million times, so 0.05 seconds gives 400 units. The coprocessor loop ran 5
    // million times, hence its 5.0.
    bench.cpuUnits = cpu > 0 ? 20.0 / cpu : 0.0;
    bench.npuUnits = npu > 0 ? 5.0 / npu : 0.0;

    // Disk: a 4 MB write and read-back on the disk of the data directory.
    std::string path = scratchDirectory + "/tqdata.tmp";
    // If the file cannot be created, the drive's fields are left alone and only the processor
    // figures are filled in.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        std::vector<uint8_t> block(64 * 1024, 0x5A);
        bool ok = true;
        // 64 blocks of 64 K make 4 MB. A short write counts as a failure, and ok then skips the
        // later steps.
        for (int i = 0; i < 64 && ok; ++i)
            ok = write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        // The sync must come before the cache is dropped: POSIX_FADV_DONTNEED does not discard
        // pages still waiting to be written, and the read below would then come from memory.
        ok = ok && fsync(fd) == 0;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        t0 = seconds();
        for (int i = 0; i < 64 && ok; ++i)
            ok = pread(fd, block.data(), block.size(), static_cast<off_t>(i) * 65536) > 0;
        double read = seconds() - t0;
        uint32_t r = 7;
        t0 = seconds();
        for (int i = 0; i < 64 && ok; ++i) {
            // A fixed seed gives the same order of blocks on every run. The low eight bits are
            // shifted out because they repeat quickly in this kind of generator.
            r = r * 1103515245u + 12345u;
            ok = pread(fd, block.data(), 512, static_cast<off_t>((r >> 8) % 64) * 65536) > 0;
        }
        double seek = seconds() - t0;
        close(fd);
        // Reached after a failed read or write too, so the scratch file does not stay behind.
        unlink(path.c_str());
        if (ok) {
            bench.drives[0].measured = 1;
            // 4096 K read in 0.02 seconds gives 204800; 64 short reads in 0.032 seconds average
            // 0.5 ms.
            bench.drives[0].throughput = read > 0 ? 4096.0 / read : 0.0; // K a second
            bench.drives[0].averageSeek = seek * 1000.0 / 64;            // ms
        }
    }
    // Set even if the disk part failed; the drive's own measured field tells whether its figures
    // count.
    bench.benchmarkValid = 1;
}

} // namespace tqdata
