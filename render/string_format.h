// Formatting string-table formats and fixed formats with several typed arguments.
#pragma once

#include "sysdata/text_helpers.h"

#include <cstdio>
#include <string>

// The format text of string id filled with the arguments; empty when the table lacks the text.
// The formats are the program's own resources, and every argument is passed as the type its
// conversion reads (int for %d/%X/%c, long for %ld, const char* for %s).
template <class... Args> std::string FormatStringId(UINT id, Args... args) {
    char format[StringBufferSize];
    if (LoadString(ResourceHandle, id, format, sizeof format) <= 0) return {};
    char text[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    std::snprintf(text, sizeof text, format, args...);
#pragma GCC diagnostic pop
    return text;
}

template <class... Args> std::string FormatText(const char* format, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
