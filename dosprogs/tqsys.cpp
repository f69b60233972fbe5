// Check System Board: processor, coprocessor, timer and real-time clock.
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dos_files.h"
#include "test_report.h"

using namespace dosprog;

namespace {

std::string CpuInfoField(const std::string& cpuinfo, const char* key) {
    size_t at = 0;
    while ((at = cpuinfo.find(key, at)) != std::string::npos) {
        if (at == 0 || cpuinfo[at - 1] == '\n') {
            size_t colon = cpuinfo.find(':', at);
            size_t end = cpuinfo.find('\n', at);
            if (colon != std::string::npos && colon < end) {
                size_t b = colon + 1;
                while (b < end && cpuinfo[b] == ' ')
                    ++b;
                return cpuinfo.substr(b, end - b);
            }
        }
        ++at;
    }
    return "";
}

// CRC-32 of a fixed text: exercises shifts, xors and table-free bit loops.
uint32_t Crc32(const char* text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char* p = text; *p; ++p) {
        crc ^= static_cast<uint8_t>(*p);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

double Now(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

} // namespace

int main() {
    TestReport report("Check System Board");
    std::string cpuinfo = ReadText("/proc/cpuinfo");
    std::string vendor = CpuInfoField(cpuinfo, "vendor_id");
    std::string model = CpuInfoField(cpuinfo, "model name");
    std::string mhz = CpuInfoField(cpuinfo, "cpu MHz");
    report.Line("Processor: " + (model.empty() ? std::string("not named by the system") : model));
    if (!vendor.empty()) report.Line("Vendor: " + vendor);
    if (!mhz.empty()) report.Line("Clock: " + mhz + " MHz");
    report.Line("");

    // Integer unit: known results of arithmetic the processor must get right.
    volatile uint32_t a = 123456789u, b = 987654321u;
    volatile int64_t c = -7;
    bool integer = Crc32("123456789") == 0xCBF43926u && a * b == 0xFBFF5385u &&
                   (b / 1000u) == 987654u && (b % 1000u) == 321u && (c >> 1) == -4 &&
                   static_cast<uint64_t>(a) * b == 121932631112635269ull;
    report.Check("Processor",
                 integer ? "integer and logic results correct" : "wrong integer results", integer);

    bool hasFpu = cpuinfo.empty() || cpuinfo.find(" fpu ") != std::string::npos ||
                  CpuInfoField(cpuinfo, "fpu") == "yes";
    volatile double two = 2.0, third = 1.0 / 3.0;
    bool fpu =
        std::fabs(std::sqrt(two) * std::sqrt(two) - 2.0) < 1e-12 &&
        std::fabs(std::sin(0.5) * std::sin(0.5) + std::cos(0.5) * std::cos(0.5) - 1.0) < 1e-12 &&
        std::fabs(third * 3.0 - 1.0) < 1e-15 && std::fabs(std::atan(1.0) * 4.0 - M_PI) < 1e-15;
    report.Check("Coprocessor",
                 hasFpu ? (fpu ? "present, results correct" : "present, wrong results")
                        : "not present",
                 hasFpu && fpu);

    // Timer: a 100 ms wait must take about 100 ms on the monotonic clock.
    double t0 = Now(CLOCK_MONOTONIC);
    timespec wait{0, 100 * 1000 * 1000};
    nanosleep(&wait, nullptr);
    double elapsed = (Now(CLOCK_MONOTONIC) - t0) * 1000.0;
    report.Check("Timer", Format("100 ms wait took %.1f ms", elapsed),
                 elapsed >= 99.0 && elapsed < 1000.0);

    // Real-time clock against the system time (the RTC keeps UTC on Linux).
    std::string date = FirstLine("/sys/class/rtc/rtc0/date"),
                time = FirstLine("/sys/class/rtc/rtc0/time");
    if (!date.empty() && !time.empty()) {
        tm t{};
        bool parsed = sscanf(date.c_str(), "%d-%d-%d", &t.tm_year, &t.tm_mon, &t.tm_mday) == 3 &&
                      sscanf(time.c_str(), "%d:%d:%d", &t.tm_hour, &t.tm_min, &t.tm_sec) == 3;
        t.tm_year -= 1900;
        t.tm_mon -= 1;
        long diff = parsed ? static_cast<long>(timegm(&t) - ::time(nullptr)) : 0;
        report.Check("Real-time clock",
                     Format("%s %s, %ld s from system time", date.c_str(), time.c_str(), diff),
                     parsed && labs(diff) <= 5);
    } else {
        time_t now = ::time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        report.Check("Real-time clock", "not readable; system clock " + Timestamp(),
                     local.tm_year + 1900 >= 1980);
    }
    return report.Write("tqsys.rpt", "tqsys.jnl", false, false) ? (report.AllPassed() ? 0 : 1) : 2;
}
