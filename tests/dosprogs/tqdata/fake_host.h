// A fake /proc, /sys, /dev and /run in a temporary folder, which the collector reads in place of
// the machine's own while the object lives (TQDATA_ROOT).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    const std::string& Root() const { return root_; }
    // A file at an absolute path of the tree, with its directories.
    void Write(const std::string& path, std::string_view text);
    void Link(const std::string& path, const std::string& target);
    // Bytes at an offset of a (sparse) file, such as a disk image under /dev.
    void WriteAt(const std::string& path, uint64_t offset, const std::vector<uint8_t>& bytes);

private:
    std::string root_;
};

// Little-endian fields into a sector buffer.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v);
void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v);
// A GUID in its text form as it is stored on a GPT disk.
void PutGuid(std::vector<uint8_t>& b, size_t at, const std::string& text);
