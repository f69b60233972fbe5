/*
 * Keeps one process-wide table from DOS file handles to host descriptors and opens host files
 * under DOS rules. OpenHostFile resolves a DOS path and returns a bare host descriptor; AddHandle
 * then takes ownership of it and gives out the number that the other calls look up. CloseHandle
 * and ResetFileHandles close the descriptors and free their numbers. The open calls leave the
 * reason for a failure in errno, which DosErrorOfErrno turns into a DOS error code.
 */
#include "kernel/file_handles.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::kernel {

namespace {

struct Handle {
    int descriptor;
    bool text;
    int writeFailure = 0;
};

std::map<int, Handle>& Handles() {
    static std::map<int, Handle> handles;
    return handles;
}

constexpr int kFirstHandle = 5; // 0-4 are the DOS standard devices
constexpr int kMaxHandles = 255;

} // namespace

// The map is sorted, so the first key that differs from the running count marks the lowest gap:
// with 5, 6 and 8 open, h stops at 7. With 255 handles open h reaches 260 and the call fails; the
// descriptor is closed here, so the caller must not close it again.
int AddHandle(int hostDescriptor, bool text) {
    auto& handles = Handles();
    int h = kFirstHandle;
    for (const auto& [value, handle] : handles) {
        if (value != h) break;
        ++h;
    }
    if (h >= kFirstHandle + kMaxHandles) {
        close(hostDescriptor);
        errno = EMFILE;
        return -1;
    }
    handles[h] = {hostDescriptor, text, 0};
    return h;
}

int HostDescriptor(int handle) {
    auto it = Handles().find(handle);
    return it == Handles().end() ? -1 : it->second.descriptor;
}

bool IsTextHandle(int handle) {
    auto it = Handles().find(handle);
    return it != Handles().end() && it->second.text;
}

void NoteWriteFailure(int handle, int error) {
    auto it = Handles().find(handle);
    // The first error sticks until the handle is closed. An error of 0 is stored as EIO, because 0
    // means that no write failed.
    if (it != Handles().end() && it->second.writeFailure == 0)
        it->second.writeFailure = error ? error : EIO;
}

int WriteFailure(int handle) {
    auto it = Handles().find(handle);
    return it == Handles().end() ? 0 : it->second.writeFailure;
}

int CloseHandle(int handle) {
    auto it = Handles().find(handle);
    if (it == Handles().end()) return -1;
    int result = close(it->second.descriptor);
    // The entry goes even when close reports an error, so the number can be handed out again
    // either way.
    Handles().erase(it);
    return result == 0 ? 0 : -1;
}

void ResetFileHandles() {
    for (auto& [value, handle] : Handles())
        close(handle.descriptor);
    Handles().clear();
}

int OpenHostFile(const char* dosPath, int hostFlags, int permission) {
    std::string host;
    struct stat st;
    bool known = false;
    if (!dosPath || !ResolveHostPath(dosPath, &host, &st, &known)) {
        errno = ENOTDIR; // no such drive: DOS says "path not found"
        return -1;
    }
    // A read-only file refuses writers, as DOS has it, even when the host user could write.
    // The entry's status from the path's resolution serves unless it is a link.
    if ((hostFlags & O_ACCMODE) != O_RDONLY &&
        ((known && !S_ISLNK(st.st_mode)) || ::stat(host.c_str(), &st) == 0) &&
        S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) {
        errno = EACCES;
        return -1;
    }
    if ((hostFlags & O_TRUNC) && (hostFlags & O_ACCMODE) != O_RDONLY)
        return OpenHostEmptied(host, hostFlags, permission);
    return open(host.c_str(), hostFlags | O_CLOEXEC, permission);
}

int OpenHostEmptied(const std::string& hostPath, int hostFlags, int permission) {
    int fd = open(hostPath.c_str(), (hostFlags & ~O_TRUNC) | O_CLOEXEC, permission);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // An empty file only takes the new modification time O_TRUNC would give it.
        static const struct timespec kTimes[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        int r = st.st_size > 0 ? ftruncate(fd, 0) : futimens(fd, kTimes);
        if (r != 0 && st.st_size > 0) {
            // close may overwrite errno, so the reason for the failed truncation is carried across
            // it.
            int error = errno;
            close(fd);
            errno = error;
            return -1;
        }
    }
    return fd;
}

bool IsReadOnlyFile(const std::string& hostPath) {
    struct stat st;
    return ::lstat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

int DosErrorOfErrno(int error) {
    switch (error) {
    case ENOENT:
        return 2;
    case ENOTDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST:
        return 5;
    default:
        return 5;
    }
}

} // namespace tq::kernel
