// Number conversions, full paths and the DOS environment of the Microsoft C run-time.
#pragma once

#include <cstddef>

#define _MAX_PATH 260

namespace crt {

char* _itoa(int value, char* buffer, int radix);
char* _ltoa(long value, char* buffer, int radix);
char* _ultoa(unsigned long value, char* buffer, int radix);
inline char* itoa(int v, char* b, int r) {
    return _itoa(v, b, r);
}
inline char* ltoa(long v, char* b, int r) {
    return _ltoa(v, b, r);
}
inline char* ultoa(unsigned long v, char* b, int r) {
    return _ultoa(v, b, r);
}

// The absolute DOS path of a path; NULL when it does not fit or names no drive.
char* _fullpath(char* buffer, const char* path, size_t size);

// The DOS environment: TEMP and TMP name the DOS temporary directory, COMSPEC the command
// interpreter, PATH the DOS search path; other names come from the host's environment.
const char* getenv(const char* name);

} // namespace crt
