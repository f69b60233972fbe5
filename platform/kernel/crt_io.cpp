// Low-level file functions (io.h) over DOS handles.
#include "crt/io.h"
#include "crt/sys/stat.h"

#include "kernel/file_handles.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace crt {

using namespace tq::kernel;

int _access(const char* path, int mode) {
    std::string host;
    if (!path || !tq::HostPathOf(path, &host)) return -1;
    // Bit 2 asks for writing and bit 4 for reading, so mode 6 asks for both and mode 0 only
    // whether the path exists.
    int how = F_OK;
    if (mode & 2) how |= W_OK;
    if (mode & 4) how |= R_OK;
    return access(host.c_str(), how) == 0 ? 0 : -1;
}

int _unlink(const char* path) {
    std::string host;
    struct ::stat st;
    bool known = false;
    if (!path || !ResolveHostPath(path, &host, &st, &known)) return -1;
    // When the resolution did not fill in the status, lstat does, so that a link is judged as a
    // link and not by its target.
    if (!known && ::lstat(host.c_str(), &st) != 0) return -1;
    // A read-only file stays, as DOS has it; a link goes whatever it points at.
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))) return -1;
    return ::unlink(host.c_str()) == 0 ? 0 : -1;
}

int _open(const char* path, int flags, int permission) {
    int host = 0;
    switch (flags & 3) {
    case _O_WRONLY:
        host = O_WRONLY;
        break;
    case _O_RDWR:
        host = O_RDWR;
        break;
    default:
        host = O_RDONLY;
        break;
    }
    if (flags & _O_APPEND) host |= O_APPEND;
    if (flags & _O_CREAT) host |= O_CREAT;
    if (flags & _O_TRUNC) host |= O_TRUNC;
    if (flags & _O_EXCL) host |= O_EXCL;
    // The new file is made read-only just when _O_CREAT comes with a permission that is not zero
    // and lacks _S_IWRITE; zero counts as writable.
    int mode = (permission & _S_IWRITE) || !(flags & _O_CREAT) || permission == 0 ? 0666 : 0444;
    int fd = OpenHostFile(path, host, mode);
    if (fd < 0) return -1;
    struct ::stat st;
    // The host opens a directory for reading without complaint, so the refusal is made here, and
    // the descriptor is closed before it is lost.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return -1;
    }
    return AddHandle(fd, (flags & _O_TEXT) != 0);
}

int _creat(const char* path, int permission) {
    return _open(path, _O_RDWR | _O_CREAT | _O_TRUNC | _O_BINARY, permission);
}

int _close(int handle) {
    return CloseHandle(handle);
}

int _read(int handle, void* buffer, unsigned count) {
    int fd = HostDescriptor(handle);
    if (fd < 0 || (!buffer && count)) return -1;
    if (!IsTextHandle(handle)) {
        ssize_t n = read(fd, buffer, count);
        return n < 0 ? -1 : static_cast<int>(n);
    }
    // Text mode: CR LF becomes LF, and Ctrl-Z ends the file (the position stays at it).
    char* out = static_cast<char*>(buffer);
    unsigned stored = 0;
    // The count limits what is stored, not what is read: for A, CR, LF, B and a count of 3 this
    // takes four bytes from the file and returns 3.
    while (stored < count) {
        char c;
        // One byte at a time keeps the host position right behind the last byte used, which _tell,
        // _lseek and _eof rely on.
        ssize_t n = read(fd, &c, 1);
        if (n < 0) return -1;
        if (n == 0) break;
        if (c == 0x1A) {
            lseek(fd, -1, SEEK_CUR);
            break;
        }
        if (c == '\r') {
            char next;
            ssize_t m = read(fd, &next, 1);
            // A CR without LF is kept, and the byte read after it is given back to be read in its
            // own turn.
            if (m == 1 && next == '\n')
                c = '\n';
            else if (m == 1)
                lseek(fd, -1, SEEK_CUR);
        }
        out[stored++] = c;
    }
    return static_cast<int>(stored);
}

int _write(int handle, const void* buffer, unsigned count) {
    int fd = HostDescriptor(handle);
    if (fd < 0 || (!buffer && count)) return -1;
    const char* in = static_cast<const char*>(buffer);
    if (!IsTextHandle(handle)) {
        ssize_t n = write(fd, in, count);
        // errno is passed on at once, before another call can change it. A short write is not
        // noted; the caller sees it in the count.
        if (n < 0) NoteWriteFailure(handle, errno);
        return n < 0 ? -1 : static_cast<int>(n);
    }
    std::string text;
    text.reserve(count + count / 8);
    for (unsigned i = 0; i < count; ++i) {
        if (in[i] == '\n') text += '\r';
        text += in[i];
    }
    size_t done = 0;
    // The host may take less than offered, so the rest is offered again; a write that takes
    // nothing is noted as a full disk.
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            NoteWriteFailure(handle, n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    // The added CRs are not counted: an a and a newline go out as three bytes, and 2 is returned.
    return static_cast<int>(count);
}

long _lseek(int handle, long offset, int origin) {
    int fd = HostDescriptor(handle);
    if (fd < 0 || origin < 0 || origin > 2) return -1;
    off_t r = lseek(fd, offset, origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END);
    return r < 0 ? -1 : static_cast<long>(r);
}

long _tell(int handle) {
    return _lseek(handle, 0, 1);
}

long _filelength(int handle) {
    int fd = HostDescriptor(handle);
    struct ::stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

int _eof(int handle) {
    long length = _filelength(handle);
    long at = _tell(handle);
    if (length < 0 || at < 0) return -1;
    // A position beyond the end, as a seek can leave it, counts as the end too.
    return at >= length ? 1 : 0;
}

int _chsize(int handle, long size) {
    int fd = HostDescriptor(handle);
    if (fd < 0 || size < 0) return -1;
    return ftruncate(fd, size) == 0 ? 0 : -1;
}

} // namespace crt
