/*
 * Turns a file dialog's filter text into description and pattern pairs, and a pattern list into
 * single patterns. ParseFilter first gathers the NUL-ended parts, then cuts them at bars, so both
 * notations end as one flat list that is paired two by two. SplitPatterns works on text such as
 * the pattern half of a pair.
 */
#include "commdlg/filter.h"

#include <cstring>

namespace tq::commdlg {
namespace {

constexpr size_t kMaxFilter = 32768;

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

} // namespace

std::vector<FilterPair> ParseFilter(const char* filter) {
    std::vector<FilterPair> out;
    if (!filter) return out;
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < kMaxFilter && filter[i]) {
        size_t n = strnlen(filter + i, kMaxFilter - i);
        parts.emplace_back(filter + i, n);
        // A filter written with bars is one string: nothing after its NUL belongs to it.
        if (i == 0 && parts[0].find('|') != std::string::npos) break;
        i += n + 1;
    }
    // Parts with bars in them are split at the bars.
    std::vector<std::string> pieces;
    for (const std::string& p : parts) {
        size_t start = 0;
        for (;;) {
            size_t bar = p.find('|', start);
            // An empty piece is pushed too: dropping it here would shift each later description
            // onto a pattern's place.
            pieces.push_back(
                p.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    // "Text|*.txt|" gives the pieces "Text", "*.txt" and ""; the unpaired last one is left out.
    for (size_t k = 0; k + 1 < pieces.size(); k += 2) {
        FilterPair f{Trim(pieces[k]), Trim(pieces[k + 1])};
        if (f.pattern.empty()) continue;
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<std::string> SplitPatterns(const std::string& patterns) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t semi = patterns.find(';', start);
        std::string p = Trim(
            patterns.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (!p.empty()) out.push_back(p);
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // Text without a pattern in it, such as "" or " ; ", matches everything, so the result is
    // never empty.
    if (out.empty()) out.push_back("*.*");
    return out;
}

} // namespace tq::commdlg
