// Check Floppy Disk: the floppy drives the kernel knows and whether a disk can be read in each.
#include <fcntl.h>
#include <unistd.h>

#include "dos_files.h"
#include "test_report.h"

using namespace dosprog;

int main() {
    TestReport report("Check Floppy Disk");
    int found = 0;
    for (int unit = 0; unit < 4; ++unit) {
        std::string sys = Format("/sys/block/fd%d", unit);
        if (!IsDirectory(sys)) continue;
        ++found;
        std::string drive = Format("Drive %c:", 'A' + unit);
        report.Check(drive, "drive present", true);
        int fd = open(Format("/dev/fd%d", unit).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char sector[512];
        bool readable =
            fd >= 0 && read(fd, sector, sizeof sector) == static_cast<ssize_t>(sizeof sector);
        if (fd >= 0) close(fd);
        report.Check(drive + " read",
                     readable ? "boot sector read" : "no disk, or the disk cannot be read",
                     readable);
    }
    if (found == 0) report.Check("Floppy drives", "no floppy drive found", false);
    return report.Write("tqfd.rpt", "tqfd.jnl", false, false) ? (report.AllPassed() ? 0 : 1) : 2;
}
