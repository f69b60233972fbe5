// System facts, arithmetic, formatting, string helpers, the clock and INT 21h.
#include "temp_machine.h"

#include "crt/dos.h"
#include "crt/stdlib.h"
#include "crt/string.h"
#include "crt/sys/stat.h"
#include "crt/time.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <climits>
#include <cstring>

// Checks the system side of the kernel and C runtime: version and mode flags, directories,
// rounding arithmetic, formatting, string helpers, the clock and the DOS interrupt. Most
// expectations are exact values that a Windows 3.1 program would see. Time comes from a clock that
// the tests set and advance themselves, so dates, ticks and DOS time services can be compared to
// the digit. Mode, clock and boot drive are changed through tq calls, and the checks that follow
// each change depend on it.
TEST(System, VersionModeAndDirectories) {
    TempMachine m(TempMachine::Layout::Drives);
    DWORD v = GetVersion();
    // The low word holds the major version in its low byte and the minor in its high byte, so 3.10
    // reads as 3 and 10.
    EXPECT_EQ(LOBYTE(LOWORD(v)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(v)), 10);
    EXPECT_TRUE(GetWinFlags() & WF_ENHANCED);
    EXPECT_TRUE(GetWinFlags() & WF_PMODE);
    tq::SetStandardMode(true);
    EXPECT_FALSE(GetWinFlags() & WF_ENHANCED);
    EXPECT_TRUE(GetWinFlags() & WF_STANDARD);

    char dir[32];
    EXPECT_EQ(GetWindowsDirectory(dir, sizeof dir), 10u);
    EXPECT_STREQ(dir, "C:\\WINDOWS");
    // On success the length leaves out the NUL, 10 here; when the buffer is too small the result
    // counts it, hence 11.
    EXPECT_EQ(GetWindowsDirectory(dir, 5), 11u); // too small: the size needed
    EXPECT_EQ(GetSystemDirectory(dir, sizeof dir), 17u);
    EXPECT_STREQ(dir, "C:\\WINDOWS\\SYSTEM");
    EXPECT_GT(GetFreeSpace(0), 0u);
    // The upper bound keeps the value positive for a program that stores it in a signed 32-bit
    // long.
    EXPECT_LE(GetFreeSpace(0), 0x7FFFFFFFu);
}

TEST(System, MulDiv) {
    // Halves round away from zero: 10*1/4 is 2.5 and gives 3, and -2.5 gives -3. The product needs
    // more than 32 bits, as 100000*100000 shows. Division by zero and a result too large for int
    // both give -1.
    struct Case {
        int a, b, c, want;
    } cases[] = {
        {10, 3, 4, 8},
        {10, 1, 4, 3},
        {-10, 1, 4, -3},
        {7, 1, 2, 4},
        {-7, 1, 2, -4},
        {7, -1, 2, -4},
        {100000, 100000, 1000, 10000000},
        {1, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}

TEST(System, Wsprintf) {
    char b[2048];
    EXPECT_EQ(wsprintf(b, "%d %i %u", -5, 7, 4000000000u), 15);
    EXPECT_STREQ(b, "-5 7 4000000000");
    wsprintf(b, "%ld K", 123456789L);
    EXPECT_STREQ(b, "123456789 K");
    wsprintf(b, "%lx %lX %04x %#x", 0xABCDEFL, 0xABCDEFL, 0x1Fu, 255u);
    EXPECT_STREQ(b, "abcdef ABCDEF 001f 0xff");
    wsprintf(b, "[%-5s][%5s][%.2s]", "ab", "ab", "abc");
    EXPECT_STREQ(b, "[ab   ][   ab][ab]");
    wsprintf(b, "%c%c %d%%", 'O', 'K', 50);
    EXPECT_STREQ(b, "OK 50%");
    // An unsupported conversion is copied as it stands and takes no argument, so none is passed.
    wsprintf(b, "%f");
    EXPECT_STREQ(b, "%f");
    // Longer than the buffer as well as the limit, so without the cut at 1023 characters the call
    // would write past b.
    std::string longText(3000, 'x');
    EXPECT_EQ(wsprintf(b, "%s", longText.c_str()), 1023); // at most 1024 bytes with the NUL
    EXPECT_EQ(std::strlen(b), 1023u);
}

TEST(System, StringHelpers) {
    char s[] = "Mixed Case 123 \xE9";
    EXPECT_STREQ(crt::strupr(s), "MIXED CASE 123 \xE9"); // ASCII only
    EXPECT_STREQ(crt::strlwr(s), "mixed case 123 \xE9");
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0}, {"abc", "abd", -1}, {"B", "a", 1}, {"_", "a", -1}, {"ab", "abc", -1}};
    for (const Case& c : cases) {
        int r = crt::stricmp(c.a, c.b);
        // Only the sign of the result is fixed, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    }
    // The first seven characters, "CONFIG.", match when case is ignored; the eighth sets S against
    // b.
    EXPECT_EQ(crt::strnicmp("CONFIG.SYS", "config.bak", 7), 0);
    EXPECT_NE(crt::strnicmp("CONFIG.SYS", "config.bak", 8), 0);
    char n[40];
    EXPECT_STREQ(crt::_itoa(-42, n, 10), "-42");
    EXPECT_STREQ(crt::_itoa(255, n, 16), "ff");
    EXPECT_STREQ(crt::_ltoa(-1L, n, 10), "-1");
    EXPECT_STREQ(crt::_ultoa(4096ul, n, 2), "1000000000000");
}

TEST(System, ClockDrivesDosDateTimeAndTime) {
    TempMachine m(TempMachine::Layout::Drives);
    // The weekday is passed as 0, yet a Wednesday is expected below: it is worked out from the
    // date.
    tq::SetClock({1993, 7, 14, 0, 13, 45, 30, 25});
    crt::_dosdate_t d;
    crt::_dostime_t t;
    crt::GetDosDate(&d);
    crt::GetDosTime(&t);
    EXPECT_EQ(d.year, 1993u);
    EXPECT_EQ(d.month, 7);
    EXPECT_EQ(d.day, 14);
    EXPECT_EQ(d.dayofweek, 3); // a Wednesday
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 45);
    EXPECT_EQ(t.second, 30);
    EXPECT_EQ(t.hsecond, 25);

    tq::AdvanceClock(12 * 3600 * 1000); // past midnight
    crt::_dos_getdate(&d);
    crt::_dos_gettime(&t);
    EXPECT_EQ(d.day, 15);
    EXPECT_EQ(d.dayofweek, 4);
    EXPECT_EQ(t.hour, 1);
    // Ticks count only the time advanced, not the jump to 1993.
    EXPECT_EQ(tq::TickCount(), 12u * 3600 * 1000);

    time_t now = crt::time(nullptr);
    EXPECT_STREQ(crt::ctime(&now), "Thu Jul 15 01:45:30 1993\n");
    char buffer[9];
    EXPECT_STREQ(crt::_strdate(buffer), "07/15/93");
    EXPECT_STREQ(crt::_strtime(buffer), "01:45:30");
    struct tm* local = crt::localtime(&now);
    EXPECT_EQ(crt::mktime(local), now);

    tq::SetClock({2000, 2, 29, 0, 23, 59, 59, 99});
    crt::_dos_getdate(&d);
    EXPECT_EQ(d.dayofweek, 2); // a Tuesday
    // From 23:59:59.99, ten milliseconds are one hundredth, enough to carry through every field.
    // 2000 is a leap year, so the day before March 1 is February 29.
    tq::AdvanceClock(10);
    crt::_dos_getdate(&d);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
}

TEST(System, BootDriveAndDosServices) {
    TempMachine m(TempMachine::Layout::Drives);
    crt::REGS in{}, out{};
    in.x.ax = 0x3305;
    crt::intdos(&in, &out);
    EXPECT_EQ(out.h.dl, 3); // C:, 1 is A
    EXPECT_EQ(out.x.cflag, 0);
    tq::SetBootDrive('a');
    crt::intdos(&in, &out);
    EXPECT_EQ(out.h.dl, 1);
    in.x.ax = 0x1900;
    crt::intdos(&in, &out);
    // The current drive counts from 0 for A, unlike the boot drive, so 2 is C:. Moving the boot
    // drive to A leaves it alone.
    EXPECT_EQ(out.h.al, 2);
    tq::SetClock({1994, 3, 9, 0, 8, 5, 7, 0});
    in.x.ax = 0x2A00;
    crt::intdos(&in, &out);
    EXPECT_EQ(out.x.cx, 1994);
    EXPECT_EQ(out.h.dh, 3);
    EXPECT_EQ(out.h.dl, 9);
    EXPECT_EQ(out.h.al, 3); // a Wednesday
    in.x.ax = 0x2C00;
    crt::intdos(&in, &out);
    EXPECT_EQ(out.h.ch, 8);
    EXPECT_EQ(out.h.cl, 5);
    EXPECT_EQ(out.h.dh, 7);
    in.x.ax = 0x4C00; // not a service we answer
    crt::intdos(&in, &out);
    EXPECT_EQ(out.x.cflag, 1);

    crt::_diskfree_t f;
    EXPECT_EQ(crt::_dos_getdiskfree(3, &f), 0u);
    EXPECT_GT(f.total_clusters, 0u);
    // Drive 17 is Q:, which this machine lacks; 15 is the DOS error for an invalid drive.
    EXPECT_EQ(crt::_dos_getdiskfree(17, &f), 15u);

    char full[64];
    // The folder x does not exist: the ".." is resolved in the text of the path alone.
    ASSERT_EQ(crt::_fullpath(full, "x\\..\\y.txt", sizeof full), full);
    EXPECT_STREQ(full, "C:\\y.txt");
    EXPECT_EQ(crt::_fullpath(full, "C:\\a-rather-long-name.txt", 8), nullptr);
}
