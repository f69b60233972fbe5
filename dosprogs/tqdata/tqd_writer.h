// Writes a new data file: the 1826-byte header, then each section LZSS-compressed, appended in
// the order stored, with its directory entry dated by the local clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tqdata {

class TqdWriter {
public:
    // Sections below 65536 bytes; false when the section cannot be added (too large, directory
    // full).
    bool Add(int sectionId, const void* payload, size_t size);
    // Writes the whole file; false (and no file) when it cannot be written.
    bool Write(const std::string& hostPath) const;

private:
    struct Section {
        int id;
        uint32_t expandedSize;
        std::vector<uint8_t> stored;
    };
    std::vector<Section> sections_;
};

} // namespace tqdata
