// cp1252 <-> UTF-8 for text that leaves the program (dumps, the host clipboard).
#include "host/host_internal.h"

#include <cstdint>

namespace tq::host {

// cp1252 0x80-0x9F; 0 where the code page has no character.
static const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Converts text byte by byte through Unicode code points, with kHigh covering the range where
// cp1252 and Unicode differ. Cp1252ToUtf8 looks a byte up and lets PutUtf8 encode it; Utf8ToCp1252
// decodes a sequence and searches the same table backwards. PutUtf8 writes at most three bytes,
// enough for every value its caller passes.
static void PutUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    for (unsigned char b : text) {
        uint32_t c = b;
        // An unassigned byte such as 0x81 becomes U+FFFD, which turns into '?' on the way back.
        if (b >= 0x80 && b < 0xA0) c = kHigh[b - 0x80] ? kHigh[b - 0x80] : 0xFFFD;
        PutUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t c;
        size_t n;
        if (b < 0x80) {
            c = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            n = 4;
        } else {
            // A byte that cannot start a sequence costs one '?', and decoding resumes at the next
            // byte.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text gives a single '?'.
        if (i + n > text.size()) {
            out += '?';
            break;
        }
        for (size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        // Code points 0x80-0x9F are left out, since those bytes mean other characters in cp1252;
        // they end as '?'.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        // The table's zeros cannot match, because a c of 0 was handled above. 0x20AC matches at k
        // = 0 and gives 0x80.
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace tq::host
