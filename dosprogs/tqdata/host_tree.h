// The host's /proc, /sys, /dev and /run as the collector reads them: under a root folder that is
// "/" on a real machine and a small fake tree in the tests (TQDATA_ROOT).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tqdata {

class HostTree {
public:
    explicit HostTree(std::string root = "");

    // The host path of an absolute path of the tree ("/proc/cpuinfo").
    std::string Path(const std::string& absolute) const { return root_ + absolute; }

    std::string Read(const std::string& absolute) const; // at most 1 MB; empty when unreadable
    std::string Line(const std::string& absolute) const; // the first line, without its end
    std::vector<std::string> List(const std::string& absolute) const; // sorted, no . and ..
    bool IsDirectory(const std::string& absolute) const;
    bool Exists(const std::string& absolute) const;
    // The text of a symbolic link; empty when it is none.
    std::string LinkTarget(const std::string& absolute) const;
    // The last component of a link's target ("../../bus/pci/drivers/ahci" gives "ahci").
    std::string LinkName(const std::string& absolute) const;
    // size bytes at offset of a file or device; false when fewer can be read.
    bool ReadBytes(const std::string& absolute, uint64_t offset, size_t size,
                   std::vector<uint8_t>& bytes) const;

private:
    std::string root_;
};

// The lines of a text, without their ends.
std::vector<std::string> Lines(const std::string& text);

} // namespace tqdata
