// Check Parallel Ports: the parallel ports the kernel drives, with their I/O addresses and IRQs.
#include <cstdlib>

#include "dos_files.h"
#include "test_report.h"

using namespace dosprog;

int main() {
    TestReport report("Check Parallel Ports");
    report.Line(Format("%-28s%s", "Port", "Address  IRQ  Modes"));
    int found = 0;
    const std::string root = "/proc/sys/dev/parport";
    for (const auto& name : ListDirectory(root)) {
        if (name.rfind("parport", 0) != 0) continue;
        std::string dir = root + "/" + name;
        std::string base = FirstLine(dir + "/base-addr");
        if (base.empty()) continue;
        unsigned long address = strtoul(base.c_str(), nullptr, 10);
        int irq = atoi(FirstLine(dir + "/irq").c_str());
        std::string modes = FirstLine(dir + "/modes");
        int number = atoi(name.c_str() + 7);
        ++found;
        std::string detail =
            Format("%04lX  IRQ %s  %s", address, irq < 0 ? "none" : Format("%d", irq).c_str(),
                   modes.empty() ? "-" : modes.c_str());
        report.Check(Format("LPT%d", number + 1), detail, address != 0);
    }
    if (found == 0) report.Line("No parallel ports found.");
    return report.Write("tqlpt.rpt", "tqlpt.jnl", false, false) ? (report.AllPassed() ? 0 : 1) : 2;
}
