// wsprintf: the formatter of Windows, which knows integers, characters and strings only.
#include "win/kernel.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Builds the result in a string and copies it to the caller's buffer once, at the end, cut so that
// text and NUL fit kLimit. wvsprintf rebuilds each conversion as a small format of its own for
// snprintf, which does the padding and the digits; wsprintf only turns its arguments into a
// va_list and hands them on.
constexpr size_t kLimit = 1024; // Windows writes at most 1024 bytes, the NUL included

} // namespace

int wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    if (!buffer) return 0;
    if (!format) {
        buffer[0] = '\0';
        return 0;
    }
    std::string out;
    const char* p = format;
    while (*p && out.size() < kLimit) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // Kept so that an unknown conversion can be copied out as it was written, from its percent
        // sign on.
        const char* start = p++;
        std::string spec = "%";
        while (*p && std::strchr("-#0", *p))
            spec += *p++;
        while (*p >= '0' && *p <= '9')
            spec += *p++;
        if (*p == '.') {
            spec += *p++;
            while (*p >= '0' && *p <= '9')
                spec += *p++;
        }
        // The size letter stays out of spec and picks the type read from args; reading the wrong
        // width would shift the arguments after it.
        bool isLong = false;
        if (*p == 'l' || *p == 'L') {
            isLong = true;
            ++p;
        } else if (*p == 'h') { // a short arrives as an int
            ++p;
        }
        char conversion = *p;
        if (!conversion) break;
        ++p;
        char piece[kLimit + 64];
        piece[0] = '\0';
        switch (conversion) {
        case 'd':
        case 'i':
            if (isLong)
                std::snprintf(piece, sizeof piece, (spec + "ld").c_str(), va_arg(args, long));
            else
                std::snprintf(piece, sizeof piece, (spec + "d").c_str(), va_arg(args, int));
            break;
        case 'u':
        case 'x':
        case 'X': {
            std::string s = spec + (isLong ? "l" : "") + conversion;
            if (isLong)
                std::snprintf(piece, sizeof piece, s.c_str(), va_arg(args, unsigned long));
            else
                std::snprintf(piece, sizeof piece, s.c_str(), va_arg(args, unsigned));
            break;
        }
        case 'c':
            std::snprintf(piece, sizeof piece, (spec + "c").c_str(), va_arg(args, int));
            break;
        case 's': {
            const char* s = va_arg(args, const char*);
            std::snprintf(piece, sizeof piece, (spec + "s").c_str(), s ? s : "(null)");
            break;
        }
        case '%':
            std::strcpy(piece, "%");
            break;
        // No argument is consumed here, so "%5q" comes out as "%5q" and the next conversion still
        // gets its own argument.
        default: // not a conversion Windows knows: the text stands as written
            out.append(start, static_cast<size_t>(p - start));
            continue;
        }
        out += piece;
    }
    // The loop tests the length only between pieces, so the last one can overshoot: 1020
    // characters and a piece of 10 make 1030, cut here to 1023 plus the NUL.
    if (out.size() > kLimit - 1) out.resize(kLimit - 1);
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return static_cast<int>(out.size());
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = wvsprintf(buffer, format, args);
    va_end(args);
    return n;
}
