// Start-up of the program: lays out the machine in TQ_HOME on the first run and reports it.
#include "tq/host.h"
#include "tq/kernel.h"
#if __has_include("tq/dos.h")
#include "tq/dos.h"
#define TQ_HAS_DOS_PROGRAMS 1
#endif

#include <cstdio>

int main(int argc, char** argv) {
    // The host options (--help among them); the window itself comes with the main frame.
    tq::host::Options options;
    if (!tq::host::ParseCommandLine(argc, argv, options)) return 2;
#ifdef TQ_HAS_DOS_PROGRAMS
    tq::RegisterDosProgramSetup(); // the DOS-program stand-ins and their PIF files
#endif
    bool existed = tq::MachineExists();
    tq::SetupLog log = tq::RunFirstRunSetup();
    std::printf("Tarquel PRO: Orvane\n");
    std::printf("Machine folder (TQ_HOME): %s\n", tq::HomeDirectory().c_str());
    if (tq::MachineExists()) {
        std::printf("  drive C: %s/dosdevices/c: -> drive_c\n", tq::HomeDirectory().c_str());
        std::printf("  drive Z: %s/dosdevices/z: -> /\n", tq::HomeDirectory().c_str());
    }
    if (log.items.empty()) {
        if (log.Succeeded())
            std::printf("%s\n", existed ? "The machine is already set up; nothing was added."
                                        : "Nothing could be laid out.");
    } else {
        std::printf("%s:\n", existed ? "Added to the machine" : "Set up a new machine");
        for (const tq::SetupLog::Item& item : log.items)
            std::printf("  %-18s %s\n", item.what.c_str(), item.where.c_str());
    }
    for (const tq::SetupLog::Failure& failure : log.failures)
        std::fprintf(stderr, "tqorvane: %s\n", failure.Message().c_str());
    if (!log.Succeeded() || !tq::MachineExists()) return 1;
    std::printf("Settings: C:\\WINDOWS\\TQORVANE.INI (%s)\n",
                tq::HostPathOf("C:\\WINDOWS\\TQORVANE.INI").c_str());
    return 0;
}
