// Any bytes as a profile file, and a section, key and value (the input's parts between NULs):
// every read stays inside its buffer, and a write of a well-formed key reads back as written,
// leaves every other section in place and is undone by its deletion.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_machine.h"
#include "windows.h"

namespace {

const char kFile[] = "F.INI";

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return std::string(s.substr(b, e - b));
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\x1A\0", 4)) != std::string_view::npos;
}

// A name or value the file's line syntax can carry back unchanged.
bool WellFormed(std::string_view section, std::string_view key, std::string_view value) {
    std::string s = Trim(section), k = Trim(key);
    return !s.empty() && !k.empty() && !HasLineBreak(section) && !HasLineBreak(key) &&
           !HasLineBreak(value) && section.find(']') == std::string_view::npos &&
           key.find('=') == std::string_view::npos && k[0] != '[' && k[0] != ';';
}

// A read into a buffer of size bytes with a guard behind it.
std::string Read(const char* section, const char* key, int size) {
    std::vector<char> buffer(size_t(size) + 16, '\x5A');
    int n = GetPrivateProfileString(section, key, "\x01", buffer.data(), size, kFile);
    if (n < 0 || n >= size) std::abort();
    for (size_t i = size_t(size); i < buffer.size(); ++i)
        if (buffer[i] != '\x5A') std::abort();
    return std::string(buffer.data(), size_t(n));
}

// The section names, as the NULL-section read lists them.
std::vector<std::string> Sections() {
    std::string list = Read(nullptr, nullptr, 1 << 16);
    std::vector<std::string> names;
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find('\0', at);
        if (end == std::string::npos) end = list.size();
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(false);
    std::filesystem::create_directories(fuzz::Home() + "/drive_c/WINDOWS");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    std::string_view parts[4];
    fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), parts);
    const std::string section(parts[1]), key(parts[2]), value(parts[3]);
    fuzz::WriteDosFile("C:\\WINDOWS\\F.INI", parts[0]);

    for (int small : {1, 2, 7})
        Read(section.c_str(), key.c_str(), small), Read(section.c_str(), nullptr, small),
            Read(nullptr, nullptr, small);
    GetPrivateProfileInt(section.c_str(), key.c_str(), 5, kFile);
    std::vector<std::string> before = Sections();

    BOOL written = WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kFile);
    if (!WellFormed(section, key, value)) return 0;
    if (!written) std::abort();
    if (Read(section.c_str(), key.c_str(), 1 << 16) != Trim(value)) std::abort();
    std::vector<std::string> after = Sections();
    for (const std::string& name : before)
        if (!Contains(after, name)) std::abort();
    if (!Contains(after, Trim(section))) std::abort();

    if (!WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, kFile)) std::abort();
    if (Read(section.c_str(), key.c_str(), 64) != "\x01") std::abort();
    return 0;
}
