/*
 * Builds a temporary directory tree and points TQDATA_ROOT at it until the object is destroyed.
 * The writing methods take absolute paths and create parent directories as needed. The Put helpers
 * fill byte buffers that the caller has already sized, for use with WriteAt.
 */
#include "fake_host.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

FakeHost::FakeHost() {
    std::string pattern = (fs::temp_directory_path() / "tqdata-host-XXXXXX").string();
    root_ = mkdtemp(pattern.data()) ? pattern : std::string();
    setenv("TQDATA_ROOT", root_.c_str(), 1);
}

FakeHost::~FakeHost() {
    unsetenv("TQDATA_ROOT");
    std::error_code ignored;
    // root_ is empty when mkdtemp failed, and then there is nothing to remove.
    if (!root_.empty()) fs::remove_all(root_, ignored);
}

void FakeHost::Write(const std::string& path, std::string_view text) {
    // Joined as strings because the path operator / would drop root_ when its right side is
    // absolute.
    fs::path host = root_ + path;
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

void FakeHost::Link(const std::string& path, const std::string& target) {
    fs::path host = root_ + path;
    fs::create_directories(host.parent_path());
    fs::create_symlink(target, host);
}

void FakeHost::WriteAt(const std::string& path, uint64_t offset,
                       const std::vector<uint8_t>& bytes) {
    fs::path host = root_ + path;
    fs::create_directories(host.parent_path());
    // Without O_TRUNC, later calls add to the same image and keep earlier bytes.
    int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ssize_t written = pwrite(fd, bytes.data(), bytes.size(), off_t(offset));
    (void)written;
    close(fd);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
    Put32(b, at, uint32_t(v));
    Put32(b, at + 4, uint32_t(v >> 32));
}

void PutGuid(std::vector<uint8_t>& b, size_t at, const std::string& text) {
    std::string hex;
    for (char c : text)
        if (c != '-') hex += c;
    uint8_t raw[16];
    for (int i = 0; i < 16; ++i)
        raw[i] = uint8_t(std::stoul(hex.substr(size_t(2 * i), 2), nullptr, 16));
    // The first three fields are stored with their bytes reversed, the last eight bytes as
    // written: 01020304-0506-0708 becomes 04 03 02 01 06 05 08 07.
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i)
        b[at + size_t(order[i])] = raw[i];
}
