// String and number helpers of the run-time that the host lacks. ASCII only.
#include "crt/stdlib.h"
#include "crt/string.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace crt {

namespace {
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// Digits come out lowest first and are then copied in reverse: 26 in radix 16 gives a, then 1, and
// reads 1a. A radix out of range leaves an empty string. The buffer's size is not known here, so
// the caller must have room for the digits, the sign and the terminator.
char* UnsignedToText(unsigned long value, bool negative, char* buffer, int radix) {
    if (!buffer) return nullptr;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    // A 64-bit value in radix 2 has 64 digits, the longest case.
    char digits[72];
    int n = 0;
    // The test comes last so that 0 still gives one digit.
    do {
        unsigned d = static_cast<unsigned>(value % static_cast<unsigned>(radix));
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= static_cast<unsigned>(radix);
    } while (value);
    char* p = buffer;
    if (negative) *p++ = '-';
    while (n)
        *p++ = digits[--n];
    *p = '\0';
    return buffer;
}
} // namespace

char* strupr(char* text) {
    if (text)
        for (char* p = text; *p; ++p)
            *p = Upper(*p);
    return text;
}

char* strlwr(char* text) {
    if (text)
        for (char* p = text; *p; ++p)
            *p = Lower(*p);
    return text;
}

// Compared as lower case, as the Microsoft run-time does ('_' sorts before letters).
int stricmp(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // Bytes are compared unsigned, so those above 127 sort behind ASCII.
        unsigned char x = static_cast<unsigned char>(Lower(*a));
        unsigned char y = static_cast<unsigned char>(Lower(*b));
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

int strnicmp(const char* a, const char* b, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        unsigned char x = static_cast<unsigned char>(Lower(a[i]));
        unsigned char y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
    return 0;
}

char* strrev(char* text) {
    if (!text) return text;
    size_t n = std::strlen(text);
    // With an odd length the middle character stays where it is.
    for (size_t i = 0; i < n / 2; ++i)
        std::swap(text[i], text[n - 1 - i]);
    return text;
}

// Negative values carry a sign in radix 10 only; other radixes show the two's complement.
char* _itoa(int value, char* buffer, int radix) {
    // Subtracting from an unsigned zero gives the magnitude even of the smallest int, whose
    // negation would overflow as an int.
    if (radix == 10 && value < 0)
        return UnsignedToText(0ul - static_cast<unsigned long>(static_cast<long>(value)), true,
                              buffer, radix);
    // Passing through unsigned keeps the other radixes at the width of an int: where long is 64
    // bits, -1 in radix 16 gives ffffffff and not sixteen digits.
    return UnsignedToText(radix == 10 ? static_cast<unsigned long>(value)
                                      : static_cast<unsigned long>(static_cast<unsigned>(value)),
                          false, buffer, radix);
}

char* _ltoa(long value, char* buffer, int radix) {
    if (radix == 10 && value < 0)
        return UnsignedToText(0ul - static_cast<unsigned long>(value), true, buffer, radix);
    return UnsignedToText(static_cast<unsigned long>(value), false, buffer, radix);
}

char* _ultoa(unsigned long value, char* buffer, int radix) {
    return UnsignedToText(value, false, buffer, radix);
}

char* _fullpath(char* buffer, const char* path, size_t size) {
    std::string full;
    if (!tq::FullDosPath(path ? path : "", &full)) return nullptr;
    // With no buffer one is allocated at the exact length, the size argument is ignored, and the
    // caller has to free the result.
    if (!buffer) {
        buffer = static_cast<char*>(std::malloc(full.size() + 1));
        if (!buffer) return nullptr;
    } else if (full.size() + 1 > size) {
        return nullptr;
    }
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return buffer;
}

} // namespace crt
