// Date and time from the platform clock. A time_t counts local seconds since 1 January 1970
// (DOS has no time zones), so localtime(time()) is the clock's own date and time.
#pragma once

#include <ctime>

namespace crt {

time_t time(time_t* result);
struct tm* localtime(const time_t* value); // a static buffer, as the run-time has it
time_t mktime(struct tm* value);
char* ctime(const time_t* value); // "Wed Jan 02 02:03:55 1980\n"
char* asctime(const struct tm* value);
char* _strdate(char* buffer); // "MM/DD/YY"
char* _strtime(char* buffer); // "HH:MM:SS"

} // namespace crt
