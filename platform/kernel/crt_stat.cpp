// File status and directories (sys/stat.h, direct.h).
#include "crt/direct.h"
#include "crt/sys/stat.h"

#include "kernel/dos_names.h"
#include "kernel/file_handles.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace crt {

using namespace tq::kernel;

namespace {

// Within this namespace a plain struct stat is the run-time's own and ::stat the host's. The drive
// counts from 0 for A: and fills both device fields.
void FillStat(const struct ::stat& host, int drive, struct stat* out) {
    *out = {};
    out->st_dev = static_cast<short>(drive);
    out->st_rdev = static_cast<short>(drive);
    out->st_nlink = 1;
    // What is not a directory is reported as a regular file, and reading is granted whatever the
    // host's bits say; the owner's write bit alone decides on writing.
    out->st_mode = S_ISDIR(host.st_mode) ? _S_IFDIR | _S_IEXEC : _S_IFREG;
    out->st_mode |= _S_IREAD;
    if (host.st_mode & S_IWUSR) out->st_mode |= _S_IWRITE;
    out->st_size = S_ISDIR(host.st_mode) ? 0 : static_cast<long>(host.st_size);
    out->st_atim.tv_sec = static_cast<time_t>(LocalSecondsOfHostTime(host.st_atime));
    out->st_mtim.tv_sec = static_cast<time_t>(LocalSecondsOfHostTime(host.st_mtime));
    out->st_ctim.tv_sec = static_cast<time_t>(LocalSecondsOfHostTime(host.st_ctime));
}

// A path that names an existing directory, as a full DOS path.
bool ExistingDirectory(const char* path, std::string* full) {
    std::string host;
    struct ::stat st;
    return path && tq::FullDosPath(path, full) && tq::HostPathOf(*full, &host) &&
           ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int stat(const char* path, struct stat* result) {
    std::string full, host;
    if (!path || !result || !tq::FullDosPath(path, &full) || !tq::HostPathOf(full, &host))
        return -1;
    struct ::stat st;
    if (::stat(host.c_str(), &st) != 0) return -1;
    // The full path begins with its drive letter, so C: gives 2.
    FillStat(st, full[0] - 'A', result);
    return 0;
}

int fstat(int handle, struct stat* result) {
    int fd = HostDescriptor(handle);
    struct ::stat st;
    if (fd < 0 || !result || ::fstat(fd, &st) != 0) return -1;
    // A handle does not tell its drive, so the current one is reported; it is kept counting from
    // 1, while FillStat counts from 0.
    FillStat(st, GetState().currentDrive - 1, result);
    return 0;
}

int _chdir(const char* path) {
    std::string full;
    if (!ExistingDirectory(path, &full)) return -1;
    // DOS changes the current directory of the drive named, not the current drive.
    GetState().currentDirectory[full[0] - 'A'] = UpperCase(full.substr(2));
    return 0;
}

// Drive 0 means the current one, 1 is A: and 26 is Z:. The caller must supply the buffer; nothing
// is allocated for a null one.
char* _getdcwd(int drive, char* buffer, int size) {
    State& s = GetState();
    if (drive == 0) drive = s.currentDrive;
    if (drive < 1 || drive > 26 || !tq::DriveExists(static_cast<char>('A' + drive - 1)))
        return nullptr;
    std::string cwd =
        std::string(1, static_cast<char>('A' + drive - 1)) + ":" + s.currentDirectory[drive - 1];
    // The terminator needs room too: C:\WINDOWS takes a size of at least 11.
    if (!buffer || size <= 0 || cwd.size() + 1 > static_cast<size_t>(size)) return nullptr;
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return buffer;
}

char* _getcwd(char* buffer, int size) {
    return _getdcwd(0, buffer, size);
}

int _mkdir(const char* path) {
    std::string host;
    if (!path || !tq::HostPathOf(path, &host)) return -1;
    return ::mkdir(host.c_str(), 0777) == 0 ? 0 : -1;
}

int _rmdir(const char* path) {
    std::string full, host;
    if (!path || !tq::FullDosPath(path, &full) || !tq::HostPathOf(full, &host)) return -1;
    // DOS refuses to remove a drive's current directory.
    State& s = GetState();
    // The comparison is with the directory of the drive named in the path, whether or not that
    // drive is the current one.
    if (EqualsIgnoringCase(full.substr(2), s.currentDirectory[full[0] - 'A'])) return -1;
    return ::rmdir(host.c_str()) == 0 ? 0 : -1;
}

int _getdrive() {
    return GetState().currentDrive;
}

int _chdrive(int drive) {
    if (drive < 1 || drive > 26 || !tq::DriveExists(static_cast<char>('A' + drive - 1))) return -1;
    GetState().currentDrive = drive;
    return 0;
}

} // namespace crt
