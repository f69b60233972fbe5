// The platform clock: the host's, or a fixed time that tests set and move.
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include "crt/dos.h"
#include "crt/time.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace tq::kernel {

namespace {

// Gives the platform and the C and DOS time functions their date, time and tick count, from the
// host or from a fixed time in one shared Clock. Everything passes through a single number, local
// milliseconds since 1970: NowLocalMilliseconds produces it and FromLocalMilliseconds splits it
// into calendar fields. A time_t from time() is therefore local seconds, not UTC, and localtime
// and mktime apply no time zone of their own.
struct Clock {
    bool fixed = false;
    int64_t fixedMilliseconds = 0; // local milliseconds since 1970
    uint32_t fixedTicks = 0;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

int64_t HostMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Counts from the first call, which returns about 0, and wraps after 2^32 milliseconds, roughly
// 49.7 days. The steady clock keeps it from jumping when the host's date is changed.
uint32_t HostTicks() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the very
    // end of a year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The adjustment rounds down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves day 0 to 1970-01-01. For that date y is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

ClockTime FromLocalMilliseconds(int64_t ms) {
    // Both divisions round down, so that times before 1970 keep a positive time of day: -1 ms is
    // second -1, day -1 and rest 86399, which is 1969-12-31 23:59:59.
    int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    // Civil date from days (inverse of DaysFromCivil).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. For 1970-01-01 doe is 135080: (135080 - 92 +
    // 3 - 0) / 365 = 369, and with era 4 y is 1969 until January adds the year back below.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    ClockTime t;
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    // days % 7 lies between -6 and 6; adding 11, which is 4 for Thursday plus 7, keeps the sum
    // positive. Day -1 gives 10 % 7 = 3, a Wednesday.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    t.hundredths = static_cast<int>(((ms % 1000) + 1000) % 1000 / 10);
    return t;
}

// The inverse of FromLocalMilliseconds, to a hundredth of a second. The weekday in t is ignored.
int64_t LocalMilliseconds(const ClockTime& t) {
    int64_t days =
        DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    return ((days * 86400) + t.hour * 3600 + t.minute * 60 + t.second) * 1000 + t.hundredths * 10;
}

int64_t NowLocalMilliseconds() {
    Clock& c = TheClock();
    if (c.fixed) return c.fixedMilliseconds;
    int64_t ms = HostMilliseconds();
    return LocalSecondsOfHostTime(ms / 1000) * 1000 + ms % 1000;
}

} // namespace

// Breaks the time down in the host's time zone and counts the result as if it had no zone, which
// adds the zone's offset: one hour east of UTC, 0 becomes 3600. If the conversion fails, the
// host's value is returned unshifted.
int64_t LocalSecondsOfHostTime(int64_t hostSeconds) {
    time_t t = static_cast<time_t>(hostSeconds);
    struct tm local;
    if (!localtime_r(&t, &local)) return hostSeconds;
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) *
               86400 +
           local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void ResetClock() {
    TheClock() = Clock();
}

} // namespace tq::kernel

namespace tq {

using namespace tq::kernel;

// Freezes the clock: date and ticks stand still until AdvanceClock moves them. The ticks restart
// at 0.
void SetClock(const ClockTime& time) {
    Clock& c = TheClock();
    c.fixed = true;
    c.fixedMilliseconds = LocalMilliseconds(time);
    c.fixedTicks = 0;
}

void UseHostClock() {
    TheClock().fixed = false;
}

// Moves the date and the ticks together, so intervals measured with either agree. Does nothing
// while the host clock is in use.
void AdvanceClock(uint32_t milliseconds) {
    Clock& c = TheClock();
    if (!c.fixed) return;
    c.fixedMilliseconds += milliseconds;
    c.fixedTicks += milliseconds;
}

ClockTime Now() {
    return FromLocalMilliseconds(NowLocalMilliseconds());
}

uint32_t TickCount() {
    Clock& c = TheClock();
    return c.fixed ? c.fixedTicks : HostTicks();
}

} // namespace tq

namespace crt {

using namespace tq::kernel;

void _dos_getdate(_dosdate_t* date) {
    if (!date) return;
    tq::ClockTime t = tq::Now();
    date->day = static_cast<unsigned char>(t.day);
    date->month = static_cast<unsigned char>(t.month);
    date->year = static_cast<unsigned>(t.year);
    date->dayofweek = static_cast<unsigned char>(t.weekday);
}

void _dos_gettime(_dostime_t* time) {
    if (!time) return;
    tq::ClockTime t = tq::Now();
    time->hour = static_cast<unsigned char>(t.hour);
    time->minute = static_cast<unsigned char>(t.minute);
    time->second = static_cast<unsigned char>(t.second);
    time->hsecond = static_cast<unsigned char>(t.hundredths);
}

time_t time(time_t* result) {
    time_t now = static_cast<time_t>(NowLocalMilliseconds() / 1000);
    if (result) *result = now;
    return now;
}

// Returns one static buffer that the next call overwrites, including the call made inside mktime.
struct tm* localtime(const time_t* value) {
    static struct tm buffer;
    if (!value) return nullptr;
    tq::ClockTime t = FromLocalMilliseconds(static_cast<int64_t>(*value) * 1000);
    buffer = {};
    buffer.tm_year = t.year - 1900;
    buffer.tm_mon = t.month - 1;
    buffer.tm_mday = t.day;
    buffer.tm_wday = t.weekday;
    buffer.tm_hour = t.hour;
    buffer.tm_min = t.minute;
    buffer.tm_sec = t.second;
    buffer.tm_yday =
        static_cast<int>(DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(t.year, 1, 1));
    return &buffer;
}

time_t mktime(struct tm* value) {
    if (!value) return -1;
    int64_t months = value->tm_year + 1900LL;
    // Counting in months carries a tm_mon outside 0 to 11 into the year: 2023 with tm_mon 12 is
    // month 24288, which is January 2024, and tm_mon -1 is December 2022.
    months = months * 12 + value->tm_mon;
    int64_t year = months >= 0 ? months / 12 : (months - 11) / 12;
    unsigned month = static_cast<unsigned>(months - year * 12) + 1;
    // Starts from the first of the month and adds the rest as plain seconds, so day 32 or minute
    // 75 runs on into the next month or hour.
    int64_t seconds = (DaysFromCivil(year, month, 1) + value->tm_mday - 1) * 86400 +
                      value->tm_hour * 3600LL + value->tm_min * 60LL + value->tm_sec;
    time_t result = static_cast<time_t>(seconds);
    *value = *localtime(&result); // normalised, as mktime does
    return result;
}

char* asctime(const struct tm* value) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static char buffer[32];
    if (!value) return nullptr;
    int wday = value->tm_wday >= 0 && value->tm_wday < 7 ? value->tm_wday : 0;
    int mon = value->tm_mon >= 0 && value->tm_mon < 12 ? value->tm_mon : 0;
    // The remainders keep each number short enough for the buffer, even from a tm with wild
    // fields.
    std::snprintf(buffer, sizeof buffer, "%s %s %02d %02d:%02d:%02d %d\n", days[wday], months[mon],
                  value->tm_mday % 100, value->tm_hour % 100, value->tm_min % 100,
                  value->tm_sec % 100, (value->tm_year + 1900) % 10000);
    return buffer;
}

char* ctime(const time_t* value) {
    return value ? crt::asctime(crt::localtime(value)) : nullptr;
}

namespace {
// Writes three characters, the two digits and after; the last call in _strdate and _strtime passes
// the terminator, so their buffers need 9 bytes.
void TwoDigits(char* out, int value, char after) {
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
    out[2] = after;
}
} // namespace

char* _strdate(char* buffer) {
    tq::ClockTime t = tq::Now();
    TwoDigits(buffer, t.month, '/');
    TwoDigits(buffer + 3, t.day, '/');
    TwoDigits(buffer + 6, t.year % 100, '\0');
    return buffer;
}

char* _strtime(char* buffer) {
    tq::ClockTime t = tq::Now();
    TwoDigits(buffer, t.hour, ':');
    TwoDigits(buffer + 3, t.minute, ':');
    TwoDigits(buffer + 6, t.second, '\0');
    return buffer;
}

} // namespace crt
