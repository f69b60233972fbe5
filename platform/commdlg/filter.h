// The file dialogs' filter strings: pairs of a description and a pattern.
#pragma once

#include <string>
#include <vector>

namespace tq::commdlg {

struct FilterPair {
    std::string description;
    std::string pattern; // one or more patterns joined with ';'
};

// Reads NUL-separated pairs up to the double NUL; a filter written with '|' between its parts
// (as the framework's filter strings are) is read the same way, and ends at its first NUL. Blanks
// around each part are dropped; a pair without a pattern is skipped. At most 32K characters are
// read.
std::vector<FilterPair> ParseFilter(const char* filter);

// "*.txt; *.doc" -> {"*.txt", "*.doc"}.
std::vector<std::string> SplitPatterns(const std::string& patterns);

} // namespace tq::commdlg
