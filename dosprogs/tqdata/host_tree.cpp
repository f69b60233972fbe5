#include "host_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos_files.h"

namespace tqdata {

HostTree::HostTree(std::string root) : root_(std::move(root)) {
    while (!root_.empty() && root_.back() == '/')
        root_.pop_back();
}

std::string HostTree::Read(const std::string& absolute) const {
    return dosprog::ReadText(Path(absolute));
}

std::string HostTree::Line(const std::string& absolute) const {
    return dosprog::FirstLine(Path(absolute));
}

std::vector<std::string> HostTree::List(const std::string& absolute) const {
    return dosprog::ListDirectory(Path(absolute));
}

bool HostTree::IsDirectory(const std::string& absolute) const {
    return dosprog::IsDirectory(Path(absolute));
}

bool HostTree::Exists(const std::string& absolute) const {
    struct stat st;
    return lstat(Path(absolute).c_str(), &st) == 0;
}

std::string HostTree::LinkTarget(const std::string& absolute) const {
    char target[1024];
    ssize_t n = readlink(Path(absolute).c_str(), target, sizeof target);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

std::string HostTree::LinkName(const std::string& absolute) const {
    std::string link = LinkTarget(absolute);
    return link.substr(link.find_last_of('/') + 1);
}

bool HostTree::ReadBytes(const std::string& absolute, uint64_t offset, size_t size,
                         std::vector<uint8_t>& bytes) const {
    bytes.assign(size, 0);
    int fd = open(Path(absolute).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t got = 0;
    while (got < size) {
        ssize_t n = pread(fd, bytes.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return got == size;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

} // namespace tqdata
