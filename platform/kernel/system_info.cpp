// System facts: directories, mode and processor flags, version, free memory, arithmetic.
#include "win/kernel.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

UINT CopyOut(const char* text, LPSTR buffer, UINT size) {
    UINT length = static_cast<UINT>(std::strlen(text));
    if (!buffer || size <= length) return length + 1; // the size needed, as Windows answers
    std::memcpy(buffer, text, length + 1);
    return length;
}

} // namespace

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    return CopyOut("C:\\WINDOWS", buffer, size);
}

UINT GetSystemDirectory(LPSTR buffer, UINT size) {
    return CopyOut("C:\\WINDOWS\\SYSTEM", buffer, size);
}

DWORD GetWinFlags() {
    // A protected-mode 486 with a coprocessor: the most Windows 3.1 can name of a modern CPU.
    DWORD flags = WF_PMODE | WF_CPU486 | WF_80x87;
    const char* mode = std::getenv("TQ_WINMODE");
    bool standard = tq::kernel::GetState().standardMode || (mode && !std::strcmp(mode, "standard"));
    flags |= standard ? WF_STANDARD : WF_ENHANCED;
    return flags;
}

// Windows 3.10 on DOS 6.22 (our choice of DOS version).
DWORD GetVersion() {
    return MAKELONG(MAKEWORD(3, 10), MAKEWORD(22, 6));
}

DWORD GetFreeSpace(UINT) {
    // MemAvailable of the host, capped below 2 GB so that signed readers stay positive.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kb = 0;
    while (meminfo >> key) {
        if (key == "MemAvailable:") {
            meminfo >> kb;
            break;
        }
        meminfo.ignore(1 << 12, '\n');
    }
    if (kb == 0) kb = 16 * 1024; // nothing to read: a 16 MB machine
    unsigned long long bytes = kb * 1024;
    return bytes > 0x7FFFFFFFull ? 0x7FFFFFFFu : static_cast<DWORD>(bytes);
}

DWORD GlobalCompact(DWORD) {
    return GetFreeSpace(0);
}

// Rounded to the nearest, halves away from zero; -1 for a zero denominator or a result that
// does not fit (our choice where Windows 3.1 gave 32767 or -32768 for its 16-bit int).
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long half = (denominator < 0 ? -(long long)denominator : denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product) + half;
    long long result = magnitude / (denominator < 0 ? -(long long)denominator : denominator);
    if (negative) result = -result;
    if (result > INT_MAX || result < INT_MIN) return -1;
    return static_cast<int>(result);
}

LPSTR lstrcpy(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcpy(destination, source);
}

LPSTR lstrcpyn(LPSTR destination, LPCSTR source, int size) {
    if (!destination || !source || size <= 0) return nullptr;
    size_t n = std::strlen(source);
    if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
    std::memcpy(destination, source, n);
    destination[n] = '\0';
    return destination;
}

LPSTR lstrcat(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcat(destination, source);
}

int lstrlen(LPCSTR text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

static int CompareText(LPCSTR a, LPCSTR b, bool foldCase) {
    if (!a) a = "";
    if (!b) b = "";
    auto fold = [foldCase](unsigned char c) {
        return foldCase && c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
    };
    for (;; ++a, ++b) {
        unsigned char x = fold(static_cast<unsigned char>(*a)),
                      y = fold(static_cast<unsigned char>(*b));
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

int lstrcmp(LPCSTR a, LPCSTR b) {
    return CompareText(a, b, false);
}

int lstrcmpi(LPCSTR a, LPCSTR b) {
    return CompareText(a, b, true);
}

namespace tq {

using namespace tq::kernel;

void SetBootDrive(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
    if (letter >= 'A' && letter <= 'Z') GetState().bootDrive = letter;
}

char BootDrive() {
    return GetState().bootDrive;
}

void SetStandardMode(bool standard) {
    GetState().standardMode = standard;
}

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string exe(path, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == 0 ? "/" : exe.substr(0, slash);
}

void SetProgramDirectory(const std::string& dosPath) {
    GetState().programDirectory = dosPath;
}

std::string ProgramDirectory() {
    if (!GetState().programDirectory.empty()) return GetState().programDirectory;
    std::string dos;
    return DosPathOf(ExecutableDirectory(), &dos) ? dos : std::string();
}

} // namespace tq
