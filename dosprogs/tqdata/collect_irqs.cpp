// IRQ usage: which of the sixteen ISA lines a device holds, from /proc/interrupts and
// /sys/kernel/irq.
#include <cstdlib>
#include <vector>

#include "collect.h"
#include "test_report.h"

namespace tqdata {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (size_t w = 0; w < line.size();) {
        size_t b = line.find_first_not_of(" \t", w);
        if (b == std::string::npos) break;
        size_t e = line.find_first_of(" \t", b);
        words.push_back(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
        w = e == std::string::npos ? line.size() : e;
    }
    return words;
}

// The interrupt controllers whose pins are the ISA lines: "IO-APIC" ("IR-IO-APIC" with interrupt
// remapping, "IO-APIC-edge" from older kernels) and "XT-PIC".
bool IsIsaChip(std::string chip) {
    if (chip.rfind("IR-", 0) == 0) chip = chip.substr(3);
    return chip.rfind("IO-APIC", 0) == 0 || chip.rfind("XT-PIC", 0) == 0;
}

} // namespace

void CollectIrqs(const HostTree& host, SystemData& sys) {
    static const char* const standard[16] = {
        "Timer",      "Keyboard",    "Cascade",         "COM2",       "COM1",      "LPT2",
        "Floppy",     "LPT1",        "Real-Time Clock", "Redirected", "Available", "Available",
        "PS/2 Mouse", "Coprocessor", "Hard Disk",       "Hard Disk 2"};
    sysrec::IrqUsageRecord& irq = sys.record.IrqUsageRecord;
    irq.entryCount = 16;
    std::string devices[16];
    for (int i = 0; i < 16; ++i) {
        sysrec::IrqUsageEntry& e = irq.entries[3 + i];
        e.status = 2; // FREE unless a device holds the line
        CopyText(e.texts[2], standard[i]);
    }
    std::vector<std::string> lines = Lines(host.Read("/proc/interrupts"));
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        char* rest = nullptr;
        long n = strtol(line.c_str(), &rest, 10);
        if (rest == line.c_str() || *rest != ':' || n < 0) continue;
        // "  26:  0 ... 0  IO-APIC   4-edge      ttyS0": the counts, the chip, the pin with its
        // trigger, then the devices.
        std::vector<std::string> words = Words(rest + 1);
        size_t chipAt = words.size();
        for (size_t w = 0; w < words.size() && chipAt == words.size(); ++w)
            if (words[w].find_first_not_of("0123456789") != std::string::npos) chipAt = w;
        if (chipAt == words.size()) continue;
        std::string chip = words[chipAt];
        long pin = -1;
        size_t first = chipAt + 1;
        if (first < words.size() && isdigit(static_cast<unsigned char>(words[first][0]))) {
            pin = strtol(words[first].c_str(), nullptr, 10);
            ++first;
        } else if (first < words.size() && (words[first] == "edge" || words[first] == "level" ||
                                            words[first] == "fasteoi")) {
            ++first;
        }
        // The kernel's own account where it gives one.
        const std::string sysIrq = dosprog::Format("/sys/kernel/irq/%ld/", n);
        std::string hwirq = host.Line(sysIrq + "hwirq"), chipName = host.Line(sysIrq + "chip_name");
        if (!hwirq.empty() && !chipName.empty()) {
            chip = chipName;
            pin = strtol(hwirq.c_str(), nullptr, 10);
        }
        if (!IsIsaChip(chip)) continue;
        // The kernel keeps the ISA numbers for its legacy lines (IRQ 0 may sit on pin 2); lines
        // it numbers above them are known by their pin.
        long line16 = n < 16 ? n : pin;
        if (line16 < 0 || line16 > 15) continue;
        std::string names;
        for (size_t w = first; w < words.size(); ++w)
            names += (names.empty() ? "" : " ") + words[w];
        std::string actions = host.Line(sysIrq + "actions");
        if (names.empty() && !actions.empty()) names = actions;
        if (names.empty()) continue; // no device holds the line
        std::string& list = devices[line16];
        list += (list.empty() ? "" : ", ") + names;
        sysrec::IrqUsageEntry& e = irq.entries[3 + line16];
        e.status = 4; // In-Use
        e.deviceCount = static_cast<int16_t>(e.deviceCount + 1);
        CopyText(e.texts[0], list);
    }
}

} // namespace tqdata
