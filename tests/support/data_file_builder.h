// The data-file builder for tests, with what only tests need beside it: a fresh system's
// records, copies of packed fields, and raw file bytes at DOS paths.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "crt/stdio.h"
#include "sysdata/data_file_builder.h"
#include "sysdata/system_record.h"

namespace tqtest {

using tqdata::Bytes;
using tqdata::DataFileBuilder;
using tqdata::SetText;

// The records of a fresh system, holding their defaults: copy a record from it and set fields.
inline const SystemRecord& Defaults() {
    static const auto* fresh = new SystemData();
    return fresh->record;
}

// A copy of a record field: packed fields may lie at odd addresses, where a test's comparison
// must not bind a reference to them.
template <class T> inline T Val(T value) {
    return value;
}

// Writes raw bytes to a DOS path; true when all were written.
inline bool WriteDosBytes(const char* path, const std::vector<uint8_t>& bytes) {
    crt::FILE* f = crt::fopen(path, "wb");
    if (!f) return false;
    bool ok = bytes.empty() || crt::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return crt::fclose(f) == 0 && ok;
}

inline std::vector<uint8_t> ReadDosBytes(const char* path) {
    std::vector<uint8_t> bytes;
    crt::FILE* f = crt::fopen(path, "rb");
    if (!f) return bytes;
    uint8_t buf[4096];
    size_t n;
    while ((n = crt::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    crt::fclose(f);
    return bytes;
}

} // namespace tqtest
