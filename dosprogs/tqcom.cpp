// Check Serial Ports: the serial ports the kernel knows, their I/O addresses, IRQs, UARTs and
// line settings.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "dos_files.h"
#include "test_report.h"

using namespace dosprog;

namespace {

const char* UartName(int type) {
    // The kernel's serial port type numbers
    static const char* const names[] = {"unknown", "8250",  "16450",   "16550", "16550A",
                                        "Cirrus",  "16650", "16650V2", "16750", "Startech",
                                        "16C950",  "16654", "16850",   "RSA"};
    return type >= 0 && type < static_cast<int>(sizeof names / sizeof names[0]) ? names[type]
                                                                                : "other";
}

long Baud(speed_t s) {
    switch (s) {
    case B300:
        return 300;
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

std::string LineSettings(const std::string& device) {
    int fd = open(device.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return "settings not readable";
    termios t{};
    std::string out = "settings not readable";
    if (tcgetattr(fd, &t) == 0) {
        int bits = (t.c_cflag & CSIZE) == CS5   ? 5
                   : (t.c_cflag & CSIZE) == CS6 ? 6
                   : (t.c_cflag & CSIZE) == CS7 ? 7
                                                : 8;
        char parity = !(t.c_cflag & PARENB) ? 'N' : (t.c_cflag & PARODD) ? 'O' : 'E';
        out = Format("%ld,%c,%d,%d", Baud(cfgetospeed(&t)), parity, bits,
                     (t.c_cflag & CSTOPB) ? 2 : 1);
    }
    close(fd);
    return out;
}

} // namespace

int main() {
    TestReport report("Check Serial Ports");
    report.Line(Format("%-28s%s", "Port", "Address  IRQ  UART  Settings"));
    int found = 0;
    for (int line = 0; line < 32; ++line) {
        std::string sys = Format("/sys/class/tty/ttyS%d", line);
        if (!IsDirectory(sys)) continue;
        int type = atoi(FirstLine(sys + "/type").c_str());
        if (type == 0) continue; // no UART answers at this line
        ++found;
        unsigned long port = strtoul(FirstLine(sys + "/port").c_str(), nullptr, 0);
        int irq = atoi(FirstLine(sys + "/irq").c_str());
        std::string name = line < 4 ? Format("COM%d", line + 1) : Format("ttyS%d", line);
        std::string detail = Format("%04lX  IRQ %d  %s  %s", port, irq, UartName(type),
                                    LineSettings(Format("/dev/ttyS%d", line)).c_str());
        report.Check(name, detail, port != 0 || irq != 0);
    }
    if (found == 0) report.Line("No serial ports found.");
    return report.Write("tqcom.rpt", "tqcom.jnl", false, false) ? (report.AllPassed() ? 0 : 1) : 2;
}
