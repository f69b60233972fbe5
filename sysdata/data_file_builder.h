// Building data files in code: a fresh container, records and list sections stored through the
// container's store, and setters for record fields. The sample builder makes the installed
// sample files with it, and the tests their own files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

namespace tqdata {

// A fixed-width text field set from a text, cut to fit and always NUL-terminated.
template <size_t N> inline void SetText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::snprintf(field, N, "%s", text ? text : "");
}

// The bytes of a record or entry, for storing.
template <class T> inline std::vector<uint8_t> Bytes(const T& value) {
    std::vector<uint8_t> b(sizeof(T));
    std::memcpy(b.data(), &value, sizeof(T));
    return b;
}

template <class T> inline std::vector<uint8_t> Bytes(const std::vector<T>& values) {
    std::vector<uint8_t> b(sizeof(T) * values.size());
    if (!values.empty()) std::memcpy(b.data(), values.data(), b.size());
    return b;
}

// A data file under construction at a DOS path; every Add stores one section at once.
class DataFileBuilder {
public:
    explicit DataFileBuilder(std::string path) : path_(std::move(path)) {
        ok_ = CreateDataFile(path_.c_str()) == 1;
    }

    const char* Path() const { return path_.c_str(); }
    // False once any store failed.
    bool Ok() const { return ok_; }

    DataFileBuilder& Add(int id, const void* data, size_t size) {
        if (!StoreBufferAsSection(path_.c_str(), id, data, static_cast<uint16_t>(size)))
            ok_ = false;
        return *this;
    }
    DataFileBuilder& Add(int id, const std::vector<uint8_t>& bytes) {
        return Add(id, bytes.data(), bytes.size());
    }
    // A record, whole or cut to its first `size` bytes.
    template <class Record>
    DataFileBuilder& Record_(int id, const Record& record, size_t size = sizeof(Record)) {
        auto b = Bytes(record);
        return Add(id, b.data(), size < b.size() ? size : b.size());
    }
    template <class Entry> DataFileBuilder& List(int id, const std::vector<Entry>& entries) {
        return Add(id, Bytes(entries));
    }
    // A text block, stored with its closing NUL.
    DataFileBuilder& Text(int id, const std::string& text) {
        return Add(id, text.c_str(), text.size() + 1);
    }
    // A file's bytes as a section, as the store of a copied file does.
    DataFileBuilder& File(int id, const std::string& contents) {
        return Add(id, contents.data(), contents.size());
    }

    // Every fixed record section of a system, in the collector's order of ids.
    DataFileBuilder& Records(const SystemData& sys) {
        const SystemRecord& r = sys.record;
        Record_(SECTION_USER_INFORMATION, r.UserInformationRecord);
        Record_(SECTION_MACHINE_SUMMARY, r.MachineSummaryRecord);
        Record_(SECTION_BASE_MEMORY, r.BaseMemoryRecord);
        Record_(SECTION_EXPANDED_MEMORY, r.ExpandedMemoryRecord);
        Record_(SECTION_EXTENDED_MEMORY, r.ExtendedMemoryRecord);
        Record_(SECTION_SYSTEM_BOARD, r.SystemBoardRecord);
        Record_(SECTION_HARD_DISK_1, r.HardDiskRecord[0]);
        Record_(SECTION_HARD_DISK_2, r.HardDiskRecord[1]);
        Record_(SECTION_FLOPPY_1, r.FloppyDriveRecord[0]);
        Record_(SECTION_FLOPPY_2, r.FloppyDriveRecord[1]);
        for (int i = 0; i < 4; ++i)
            Record_(SECTION_COM1 + i, r.ComPortRecord[i]);
        for (int i = 0; i < 3; ++i)
            Record_(SECTION_LPT1 + i, r.LptPortRecord[i]);
        Record_(SECTION_PRIMARY_VIDEO, r.VideoAdapterRecord[0]);
        Record_(SECTION_SECONDARY_VIDEO, r.VideoAdapterRecord[1]);
        Record_(SECTION_NETWORK, r.NetworkInfoRecord);
        Record_(SECTION_CDROM, r.CdRomRecord);
        Record_(SECTION_SOUND_CARD, r.SoundCardRecord);
        Record_(SECTION_MOUSE, r.MouseRecord);
        Record_(SECTION_KEYBOARD, r.KeyboardRecord);
        Record_(SECTION_FAX_CARD, r.FaxCardRecord);
        Record_(SECTION_CMOS_SETTINGS, r.CmosSettingsRecord);
        Record_(SECTION_IRQ_USAGE, r.IrqUsageRecord);
        Record_(SECTION_BENCHMARK, r.BenchmarkRecord);
        Record_(SECTION_XMS_MAP_INFO, r.XmsMapInfoRecord);
        Record_(SECTION_EMS_MAP_INFO, r.EmsMapInfoRecord);
        Record_(SECTION_CMOS_DRIVE_TABLE, r.CmosDriveTableRecord);
        Record_(SECTION_DOS_MISC, r.DosMiscRecord);
        Record_(SECTION_OS2_MISC, r.Os2MiscRecord);
        return *this;
    }

    // A heap line list section: the count word, the lines, an empty line, zeros to 60 x count.
    DataFileBuilder& HeapLines(int id, const std::vector<std::string>& lines) {
        return Add(id, HeapLineSection(lines));
    }

    static std::vector<uint8_t> HeapLineSection(const std::vector<std::string>& lines) {
        size_t count = lines.size();
        std::vector<uint8_t> b((count > 0 ? count : 1) * 60, 0);
        uint16_t c = static_cast<uint16_t>(count);
        std::memcpy(b.data(), &c, 2);
        size_t pos = 2;
        for (const auto& l : lines) {
            if (pos + l.size() + 2 > b.size()) break;
            std::memcpy(b.data() + pos, l.c_str(), l.size() + 1);
            pos += l.size() + 1;
        }
        return b;
    }

private:
    std::string path_;
    bool ok_ = false;
};

} // namespace tqdata
