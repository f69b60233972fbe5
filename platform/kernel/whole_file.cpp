// Whole-file rewrites: a new file beside the old one, renamed over it once it is on the disk, so a
// full disk or a failed write never leaves less than there was.
#include "kernel/file_handles.h"
#include "tq/kernel.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

std::string FolderOf(const std::string& hostPath) {
    size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// The file a link leads to is the one rewritten; the link stays.
std::string FollowLinks(const std::string& hostPath) {
    struct stat st;
    if (::lstat(hostPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return hostPath;
    char resolved[PATH_MAX];
    if (::realpath(hostPath.c_str(), resolved)) return resolved;
    // A link to a file not yet there: the link's own target, once.
    ssize_t n = ::readlink(hostPath.c_str(), resolved, sizeof resolved - 1);
    if (n <= 0) return hostPath;
    std::string target(resolved, static_cast<size_t>(n));
    return target[0] == '/' ? target : FolderOf(hostPath) + "/" + target;
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder's entry for the rename reaches the disk too; a failure here loses no data.
void FlushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

WholeFileWriter::WholeFileWriter(std::string_view dosPath) {
    std::string host;
    if (!HostPathOf(dosPath, &host)) {
        Fail(ENOTDIR); // no such drive
        return;
    }
    Open(host);
}

WholeFileWriter WholeFileWriter::ForHostPath(const std::string& hostPath) {
    WholeFileWriter writer;
    writer.Open(hostPath);
    return writer;
}

WholeFileWriter::WholeFileWriter(WholeFileWriter&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      handle_(other.handle_), error_(other.error_), committed_(other.committed_),
      inPlace_(other.inPlace_) {
    other.handle_ = -1;
    other.temporary_.clear();
}

WholeFileWriter::~WholeFileWriter() {
    if (handle_ >= 0) kernel::CloseHandle(handle_);
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void WholeFileWriter::Fail(int error) {
    if (!error_) error_ = error ? error : EIO;
}

void WholeFileWriter::Open(const std::string& hostPath) {
    target_ = FollowLinks(hostPath);
    struct stat st;
    mode_t mode = NewFileMode();
    if (::stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe has no old bytes to keep and cannot be replaced: written as it is.
            int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) return Fail(errno);
            inPlace_ = true;
            handle_ = kernel::AddHandle(fd, false);
            if (handle_ < 0) Fail(errno);
            return;
        }
        // DOS writes no read-only file, though the host user could replace it.
        if (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) return Fail(EACCES);
        mode = st.st_mode & 07777;
    }
    size_t slash = target_.rfind('/');
    std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // A dot-file, so a DOS directory listing never shows it.
    std::string temporary = FolderOf(target_) + "/." + name + ".new-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    temporary_ = temporary;
    if (::fchmod(fd, mode) != 0) {
        int error = errno;
        ::close(fd);
        return Fail(error);
    }
    handle_ = kernel::AddHandle(fd, false);
    if (handle_ < 0) Fail(errno);
}

bool WholeFileWriter::Write(std::string_view bytes) {
    int fd = kernel::HostDescriptor(handle_);
    if (fd < 0) {
        Fail(EBADF);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = n < 0 ? errno : ENOSPC;
            kernel::NoteWriteFailure(handle_, error);
            Fail(error);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WholeFileWriter::Commit() {
    if (committed_) return true;
    int fd = kernel::HostDescriptor(handle_);
    if (fd < 0) {
        Fail(EBADF);
        return false;
    }
    if (int failure = kernel::WriteFailure(handle_)) Fail(failure);
    if (!error_ && !inPlace_ && ::fsync(fd) != 0) Fail(errno);
    int closed = kernel::CloseHandle(handle_);
    handle_ = -1;
    if (!error_ && closed != 0) Fail(errno);
    if (!error_ && !inPlace_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    if (error_) return false;
    committed_ = true;
    if (!inPlace_) FlushFolder(FolderOf(target_));
    return true;
}

bool WriteWholeFile(std::string_view dosPath, std::string_view bytes, int* error) {
    WholeFileWriter writer(dosPath);
    bool ok = writer.Handle() >= 0 && writer.Write(bytes) && writer.Commit();
    if (error) *error = ok ? 0 : writer.Error();
    return ok;
}

bool WriteWholeHostFile(const std::string& hostPath, std::string_view bytes, int* error) {
    WholeFileWriter writer = WholeFileWriter::ForHostPath(hostPath);
    bool ok = writer.Handle() >= 0 && writer.Write(bytes) && writer.Commit();
    if (error) *error = ok ? 0 : writer.Error();
    return ok;
}

} // namespace tq
