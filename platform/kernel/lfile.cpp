// KERNEL file handles: _lopen and friends, OpenFile and GetTempFileName.
#include "win/kernel.h"

#include "crt/stdlib.h"
#include "kernel/dos_names.h"
#include "kernel/file_handles.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tq::kernel;

namespace {

// Only the low two bits choose the access. The sharing bits and the other OpenFile style bits are
// ignored, and the unused value 3 opens for reading.
int HostAccess(int mode) {
    switch (mode & 3) {
    case OF_WRITE:
        return O_WRONLY;
    case OF_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

bool IsRegularFile(const std::string& dosPath) {
    std::string host;
    struct stat st;
    return tq::HostPathOf(dosPath, &host) && ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Takes a DOS path and follows links on the host; a path that no drive reaches counts as no
// directory.
bool IsDirectory(const std::string& dosPath) {
    std::string host;
    struct stat st;
    return tq::HostPathOf(dosPath, &host) && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// DOS error for a path that could not be opened: 3 when its directory is missing.
int DosErrorOfPath(const std::string& full, int error) {
    if (error == ENOENT) {
        size_t slash = full.rfind('\\');
        // The backslash stays on the directory, so "C:\A.TXT" asks about the root "C:\" and not
        // about "C:". For "C:\NODIR\A.TXT" with no such folder the answer is 3 instead of 2.
        if (slash != std::string::npos && !IsDirectory(full.substr(0, slash + 1))) return 3;
    }
    return DosErrorOfErrno(error);
}

std::string JoinDos(const std::string& directory, const std::string& name) {
    if (!directory.empty() && directory.back() == '\\') return directory + name;
    return directory + "\\" + name;
}

// Windows 3.1 looks for a bare name in the current directory, the Windows directory, the system
// directory, the program's directory and then the PATH.
bool SearchBareName(const std::string& name, std::string* found) {
    std::vector<std::string> places;
    // Drives count from 1: currentDrive 3 gives the letter C and entry 2 of currentDirectory.
    std::string current = std::string(1, static_cast<char>('A' + GetState().currentDrive - 1)) +
                          ":" + GetState().currentDirectory[GetState().currentDrive - 1];
    places.push_back(current);
    places.push_back("C:\\WINDOWS");
    places.push_back("C:\\WINDOWS\\SYSTEM");
    std::string program = tq::ProgramDirectory();
    if (!program.empty()) places.push_back(program);
    std::string path = crt::getenv("PATH") ? crt::getenv("PATH") : "";
    size_t start = 0;
    // An empty piece, as in "C:\DOS;;D:\BIN", is skipped. For the last piece end is the length of
    // the path, so start passes it and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find(';', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        if (!dir.empty()) places.push_back(dir);
        start = end + 1;
    }
    for (const std::string& dir : places) {
        std::string full;
        // Only a regular file ends the search; a folder of the same name in an earlier place is
        // passed over.
        if (tq::FullDosPath(JoinDos(dir, name), &full) && IsRegularFile(full)) {
            *found = full;
            return true;
        }
    }
    return false;
}

void DosStamp(int fd, BYTE stamp[4]) {
    struct stat st;
    std::memset(stamp, 0, 4);
    if (fstat(fd, &st) != 0) return;
    time_t t = st.st_mtime;
    struct tm local;
    // tm_year counts from 1900 and DOS dates begin in 1980, so an earlier time leaves the stamp
    // all zero.
    if (!localtime_r(&t, &local) || local.tm_year < 80) return;
    uint16_t date = static_cast<uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) |
                                          local.tm_mday);
    // Hours from bit 11, minutes from bit 5, and seconds in steps of two: 13:30:07 gives 26624 +
    // 960 + 3 = 27587. The date goes into the first two bytes of the stamp and the time into the
    // last two.
    uint16_t time =
        static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    std::memcpy(stamp, &date, 2);
    std::memcpy(stamp + 2, &time, 2);
}

} // namespace

HFILE _lopen(LPCSTR path, int mode) {
    int fd = OpenHostFile(path, HostAccess(mode));
    if (fd < 0) return HFILE_ERROR;
    struct stat st;
    // The host lets a directory be opened for reading, so it has to be turned away here, before it
    // gets a handle.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return HFILE_ERROR;
    }
    // When no handle is left, AddHandle closes fd and returns -1, which is HFILE_ERROR.
    return AddHandle(fd, false);
}

HFILE _lcreat(LPCSTR path, int attribute) {
    // Attribute 1 makes the file read-only for later opens; this handle may still write.
    int fd = OpenHostFile(path, O_RDWR | O_CREAT | O_TRUNC, (attribute & 1) ? 0444 : 0666);
    if (fd < 0) return HFILE_ERROR;
    return AddHandle(fd, false);
}

UINT _lread(HFILE file, void* buffer, UINT count) {
    int fd = HostDescriptor(file);
    if (fd < 0 || (!buffer && count)) return static_cast<UINT>(HFILE_ERROR);
    size_t done = 0;
    char* out = static_cast<char*>(buffer);
    // One read may return less than asked, so the loop goes on until the buffer is full or the
    // file ends. A count below the one asked for therefore means end of file.
    while (done < count) {
        ssize_t n = read(fd, out + done, count - done);
        if (n < 0) return static_cast<UINT>(HFILE_ERROR);
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<UINT>(done);
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
    int fd = HostDescriptor(file);
    if (fd < 0 || (!buffer && count)) return static_cast<UINT>(HFILE_ERROR);
    // lseek by 0 only asks for the position. To shorten a file to 100 bytes, a caller seeks to 100
    // and writes 0 bytes; the buffer may then be null.
    if (count == 0) { // as DOS: a write of no bytes cuts the file at the position
        off_t at = lseek(fd, 0, SEEK_CUR);
        if (at >= 0 && ftruncate(fd, at) == 0) return 0;
        NoteWriteFailure(file, errno);
        return static_cast<UINT>(HFILE_ERROR);
    }
    size_t done = 0;
    const char* in = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = write(fd, in + done, count - done);
        // An interrupted write that wrote nothing is tried again. Other failures are noted on the
        // handle, so WriteFailure can still tell the first one later.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            NoteWriteFailure(file, n < 0 ? errno : ENOSPC);
            return static_cast<UINT>(HFILE_ERROR);
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<UINT>(done);
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    int fd = HostDescriptor(file);
    if (fd < 0 || origin < 0 || origin > 2) return HFILE_ERROR;
    off_t r = lseek(fd, offset, origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END);
    // LONG has 32 bits, so a position above 0x7FFFFFFF cannot be returned and counts as an error.
    if (r < 0 || r > 0x7FFFFFFF) return HFILE_ERROR;
    return static_cast<LONG>(r);
}

HFILE _lclose(HFILE file) {
    return CloseHandle(file) == 0 ? 0 : HFILE_ERROR;
}

// Works in stages: settle the full name, store it in info, then parse, delete, or open as style
// asks. Failures go through fail, which puts the DOS error in nErrCode; callers that pass no info
// get a scratch one, so the stages need no null checks.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT style) {
    OFSTRUCT scratch{};
    if (!info) info = &scratch;
    // Copied before szPathName is rewritten below, because OF_REOPEN takes its name from that very
    // field, as an earlier call left it.
    std::string name =
        (style & OF_REOPEN) ? std::string(info->szPathName) : std::string(fileName ? fileName : "");
    info->cBytes = sizeof(OFSTRUCT);
    info->nErrCode = 0;
    std::memset(info->reserved, 0, sizeof info->reserved);
    auto fail = [&](int error) {
        info->nErrCode = static_cast<WORD>(error);
        return HFILE_ERROR;
    };
    if (name.empty()) return fail(2);

    std::string full;
    bool bare = name.find_first_of("\\/:") == std::string::npos;
    bool searched = false;
    // A file to be created belongs in the current directory, so OF_CREATE does not search, and
    // OF_PARSE only needs the name. When the search finds nothing, the name is completed by
    // FullDosPath and the open below reports the error.
    if (bare && !(style & (OF_CREATE | OF_PARSE))) searched = SearchBareName(name, &full);
    if (!searched && !tq::FullDosPath(name, &full)) return fail(3);
    full = UpperCase(full); // the fully qualified name as DOS spells it
    std::snprintf(info->szPathName, sizeof info->szPathName, "%s", full.c_str());
    info->fFixedDisk = full[0] >= 'C' ? 1 : 0;
    // snprintf has cut a name too long for szPathName; opening goes no further, since a later
    // OF_REOPEN would use the cut name.
    if (full.size() >= sizeof info->szPathName) return fail(3);
    if (style & OF_PARSE) return 0;

    if (style & OF_DELETE) {
        std::string host;
        if (!tq::HostPathOf(full, &host) || !IsRegularFile(full)) return fail(2);
        // The host's unlink looks at the directory's permissions and not at the file's, so the DOS
        // rule for read-only files needs its own check.
        if (IsReadOnlyFile(host)) return fail(5);
        if (unlink(host.c_str()) != 0) return fail(DosErrorOfPath(full, errno));
        // Deleting leaves nothing open; 1 only says that it worked and is no handle.
        return 1;
    }
    int fd;
    if (style & OF_CREATE)
        fd = OpenHostFile(full.c_str(), O_RDWR | O_CREAT | O_TRUNC);
    else
        fd = OpenHostFile(full.c_str(), HostAccess(style));
    if (fd < 0) return fail(DosErrorOfPath(full, errno));
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return fail(5);
    }
    // Needs the descriptor open, so it comes before AddHandle, which closes fd if the table is
    // full.
    DosStamp(fd, info->reserved);
    HFILE h = AddHandle(fd, false);
    if (h == HFILE_ERROR) return fail(4);
    // OF_EXIST opens and closes again; the number of the closed handle says "found".
    if (style & OF_EXIST) CloseHandle(h);
    return h;
}

// The argument is ignored: the letter is that of the temporary directory, or C when there is none.
BYTE GetTempDrive(char) {
    std::string temp = TempDirectory();
    return temp.empty() ? 'C' : static_cast<BYTE>(temp[0]);
}

UINT GetTempFileName(BYTE driveLetter, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    if (!tempFileName) return 0;
    std::string directory, hostDirectory;
    // The flag shares the byte with the drive letter, so it is masked off first. The flag without
    // a letter falls back to the temporary directory.
    char letter = static_cast<char>(driveLetter & ~TF_FORCEDRIVE);
    if ((driveLetter & TF_FORCEDRIVE) && letter) {
        // Our choice: a forced drive means that drive's root.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
        directory = std::string(1, letter) + ":\\";
        if (unique == 0 && !tq::HostPathOf(directory, &hostDirectory)) hostDirectory.clear();
    } else {
        directory = TempDirectory(&hostDirectory);
    }
    std::string pre;
    for (const char* p = prefix ? prefix : ""; *p && pre.size() < 3; ++p)
        pre += *p;
    // The prefix has at most three characters and the number four hex digits, so the name fits
    // 8.3: prefix "TQ" and number 26 give "TQ001A.TMP".
    auto fileOf = [&](UINT number) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", number & 0xFFFF);
        return pre + hex + ".TMP";
    };
    if (unique != 0) { // the name only; the caller makes the file
        std::string name = JoinDos(directory, fileOf(unique));
        // The API has the caller supply 144 bytes, and a longer name is cut to fit.
        std::snprintf(tempFileName, 144, "%s", name.c_str());
        return unique & 0xFFFF;
    }
    // A plain 8.3 name is free when no entry has it in any case: one listing of the directory
    // answers for every number tried. Other names go the long way, path by path.
    bool plain =
        !hostDirectory.empty() && IsShortName(fileOf(1)) && pre.find('~') == std::string::npos;
    std::set<std::string> taken;
    if (plain)
        for (const std::string& n : ListNames(hostDirectory))
            taken.insert(UpperCase(n));
    // Starting from the clock and the process number makes it unlikely that two programs try the
    // same numbers. The loop wraps at 0xFFFF and tries each number once, except 0, which is the
    // return value for failure.
    UINT start = (tq::TickCount() + static_cast<UINT>(getpid())) & 0xFFFF;
    for (UINT i = 0; i < 0x10000; ++i) {
        UINT number = (start + i) & 0xFFFF;
        if (number == 0) continue;
        std::string file = fileOf(number);
        int fd;
        if (plain) {
            // O_EXCL below is still needed: another process may take the name after the listing
            // was made. That gives EEXIST, and the next number is tried.
            if (taken.count(UpperCase(file))) continue;
            fd = open((hostDirectory + "/" + file).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                      0666);
        } else {
            fd = OpenHostFile(JoinDos(directory, file).c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
        }
        if (fd >= 0) {
            // The empty file stays behind to hold the name until the caller opens it.
            close(fd);
            std::string name = JoinDos(directory, file);
            std::snprintf(tempFileName, 144, "%s", name.c_str());
            return number;
        }
        // Any other error, such as a missing directory or no permission, would come back for each
        // number, so trying more is pointless.
        if (errno != EEXIST) break;
    }
    tempFileName[0] = '\0';
    return 0;
}
