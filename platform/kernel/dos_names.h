// DOS file names: 8.3 names of host entries, and wildcard matching on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::kernel {

struct DirectoryEntry {
    std::string hostName;
    std::string dosName; // 8.3, upper case
    bool isDirectory = false;
    bool readOnly = false;
    bool hidden = false;
    uint32_t size = 0;
    int64_t modified = 0; // host seconds since 1970
};

// Every entry of a host directory with the 8.3 name DOS would show for it, in host-name order.
// Names that are not 8.3 names (or that clash ignoring case) get a NAME~N.EXT alias.
std::vector<DirectoryEntry> ListDirectory(const std::string& hostDirectory);

bool IsShortName(std::string_view name);

// The host names ListDirectory would show (dangling links left out), in host-name order, found
// without looking at each entry's status.
std::vector<std::string> ListNames(const std::string& hostDirectory);

// The 8.3 names of host names given in host-name order, as ListDirectory gives them.
std::vector<std::string> DosNamesOf(const std::vector<std::string>& hostNames);

// The host entry that a DOS component names: the exact name, else the same letters in another
// case, else its 8.3 alias. Empty when nothing matches.
std::string MatchComponent(const std::string& hostDirectory, std::string_view component);

// MatchComponent for a component whose exact name is known not to be there.
std::string MatchListedComponent(const std::string& hostDirectory, std::string_view component);

// DOS wildcard match of an 8.3 name against a pattern, field by field as the file control block
// holds them: '*' fills the rest of its field with '?', and '?' also matches a blank, so it
// matches nothing at the end of the name or extension.
bool MatchesPattern(std::string_view name, std::string_view pattern);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
int CompareIgnoringCase(std::string_view a, std::string_view b);
std::string UpperCase(std::string_view text);

} // namespace tq::kernel
