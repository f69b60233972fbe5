// The list sections of a data file: their entry layouts and the blocks they are loaded into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "win/types.h"
#include "sysdata/record_windows.h"

namespace sysrec {

#pragma pack(push, 1)

// Section 33.
struct IoMapEntry {
    int16_t marker;    // 1 = the range is marked with '+'
    int16_t firstPort; // "%03Xh"
    int16_t lastPort;
    int16_t size;
    char userName[32]; // "<unknown>" when nobody is known to use the range
};

// Section 47.
struct TsrEntry {
    int16_t areaNumber; // grouped under "Memory Area %d"
    char startText[16];
    char endText[16];
    int32_t sizeBytes;
    char programName[64];
};

// Section 31; vector n at entry n.
struct InterruptVectorEntry {
    int16_t vectorNumber;
    char addressText[16];
    char pointsToText[16];
    char usualFunction[32];
};

// Section 32.
struct DeviceDriverEntry {
    char addressText[10]; // segment:offset
    char attributeText[6];
    int32_t sizeBytes;
    char deviceName[25];
    char description[72];
    char description2[36];
    int16_t showDescription2;
};

// Section 34.
struct BiosTableEntry {
    int16_t labelIndex; // into BiosDataFieldLabels
    int16_t offset;     // within segment 0040h
    char valueText[160];
};

// Section 36, in address order.
struct MemoryBlockEntry {
    uint8_t reserved[10];
    int32_t sizeBytes;
    int32_t startAddress;
    int32_t endAddress;
    int16_t useWord; // 0 = free
    char owner[40];
    int16_t detailCount;
    int16_t firstDetail; // index into section 37
    int16_t noteOffset;  // into section 38; 0 = no note
};

// Section 37.
struct MemoryMapDetail {
    char label[10];
    int32_t value;
    uint8_t reserved[10];
    char text[40];
};

// Section 40.
struct XmsHandleEntry {
    char handleText[8];
    char lockCountText[8];
    int32_t sizeK;
    char owner[20];
};

// Section 42.
struct EmsHandleEntry {
    char handleText[8];
    int16_t pageCount; // 16 K pages
    char handleName[40];
};

// Section 43.
struct EmsMappingEntry {
    int16_t segment;
    int16_t firstPage; // 0 = the page frame
    int16_t pageCount; // 1024 paragraphs each
};

// Section 45; entries 0 and 1 are the floppy drives.
struct LogicalDriveEntry {
    int16_t reserved0;
    int16_t phantom;
    int16_t reserved4;
    int16_t driveNumber; // 1 = A
    int16_t driveKind;
    double totalSize; // MB
    double freeSize;
    char location[32];
    char currentDirectory[128];
    int16_t compressionKind; // 0 none, 1 DoubleSpace, 2 Stacker, 3 SuperStor
};

#pragma pack(pop)

static_assert(sizeof(IoMapEntry) == 40);
static_assert(offsetof(IoMapEntry, marker) == 0);
static_assert(offsetof(IoMapEntry, firstPort) == 2);
static_assert(offsetof(IoMapEntry, lastPort) == 4);
static_assert(offsetof(IoMapEntry, size) == 6);
static_assert(offsetof(IoMapEntry, userName) == 8);

static_assert(sizeof(TsrEntry) == 102);
static_assert(offsetof(TsrEntry, areaNumber) == 0);
static_assert(offsetof(TsrEntry, startText) == 2);
static_assert(offsetof(TsrEntry, endText) == 18);
static_assert(offsetof(TsrEntry, sizeBytes) == 34);
static_assert(offsetof(TsrEntry, programName) == 38);

static_assert(sizeof(InterruptVectorEntry) == 66);
static_assert(offsetof(InterruptVectorEntry, vectorNumber) == 0);
static_assert(offsetof(InterruptVectorEntry, addressText) == 2);
static_assert(offsetof(InterruptVectorEntry, pointsToText) == 18);
static_assert(offsetof(InterruptVectorEntry, usualFunction) == 34);

static_assert(sizeof(DeviceDriverEntry) == 155);
static_assert(offsetof(DeviceDriverEntry, addressText) == 0);
static_assert(offsetof(DeviceDriverEntry, attributeText) == 10);
static_assert(offsetof(DeviceDriverEntry, sizeBytes) == 16);
static_assert(offsetof(DeviceDriverEntry, deviceName) == 20);
static_assert(offsetof(DeviceDriverEntry, description) == 45);
static_assert(offsetof(DeviceDriverEntry, description2) == 117);
static_assert(offsetof(DeviceDriverEntry, showDescription2) == 153);

static_assert(sizeof(BiosTableEntry) == 164);
static_assert(offsetof(BiosTableEntry, labelIndex) == 0);
static_assert(offsetof(BiosTableEntry, offset) == 2);
static_assert(offsetof(BiosTableEntry, valueText) == 4);

static_assert(sizeof(MemoryBlockEntry) == 70);
static_assert(offsetof(MemoryBlockEntry, sizeBytes) == 10);
static_assert(offsetof(MemoryBlockEntry, startAddress) == 14);
static_assert(offsetof(MemoryBlockEntry, endAddress) == 18);
static_assert(offsetof(MemoryBlockEntry, useWord) == 22);
static_assert(offsetof(MemoryBlockEntry, owner) == 24);
static_assert(offsetof(MemoryBlockEntry, detailCount) == 64);
static_assert(offsetof(MemoryBlockEntry, firstDetail) == 66);
static_assert(offsetof(MemoryBlockEntry, noteOffset) == 68);

static_assert(sizeof(MemoryMapDetail) == 64);
static_assert(offsetof(MemoryMapDetail, label) == 0);
static_assert(offsetof(MemoryMapDetail, value) == 10);
static_assert(offsetof(MemoryMapDetail, text) == 24);

static_assert(sizeof(XmsHandleEntry) == 40);
static_assert(offsetof(XmsHandleEntry, handleText) == 0);
static_assert(offsetof(XmsHandleEntry, lockCountText) == 8);
static_assert(offsetof(XmsHandleEntry, sizeK) == 16);
static_assert(offsetof(XmsHandleEntry, owner) == 20);

static_assert(sizeof(EmsHandleEntry) == 50);
static_assert(offsetof(EmsHandleEntry, handleText) == 0);
static_assert(offsetof(EmsHandleEntry, pageCount) == 8);
static_assert(offsetof(EmsHandleEntry, handleName) == 10);

static_assert(sizeof(EmsMappingEntry) == 6);
static_assert(offsetof(EmsMappingEntry, segment) == 0);
static_assert(offsetof(EmsMappingEntry, firstPage) == 2);
static_assert(offsetof(EmsMappingEntry, pageCount) == 4);

static_assert(sizeof(LogicalDriveEntry) == 188);
static_assert(offsetof(LogicalDriveEntry, phantom) == 2);
static_assert(offsetof(LogicalDriveEntry, driveNumber) == 6);
static_assert(offsetof(LogicalDriveEntry, driveKind) == 8);
static_assert(offsetof(LogicalDriveEntry, totalSize) == 10);
static_assert(offsetof(LogicalDriveEntry, freeSize) == 18);
static_assert(offsetof(LogicalDriveEntry, location) == 26);
static_assert(offsetof(LogicalDriveEntry, currentDirectory) == 58);
static_assert(offsetof(LogicalDriveEntry, compressionKind) == 186);

} // namespace sysrec

// One heap block holding a whole list section as loaded. `size` is the section's expanded size;
// the block has one zero byte more, so a text block always ends in a NUL.
struct SectionBlock {
    uint8_t* data = nullptr;
    uint32_t size = 0;

    bool Present() const { return data != nullptr; }
    const char* Text() const { return data ? reinterpret_cast<const char*>(data) : ""; }
    // The text starting at an offset into the block (a note of the memory map); empty when the
    // offset lies outside it.
    const char* TextAt(uint32_t offset) const {
        return data && offset < size ? reinterpret_cast<const char*>(data) + offset : "";
    }
};

// A list section of fixed-size entries; count = size / entry size, the remainder dropped.
template <class Entry> struct EntryList : SectionBlock {
    int count = 0;

    // Entry i copied out; a zero entry when i lies outside the list.
    Entry At(int i) const {
        Entry e;
        std::memset(&e, 0, sizeof e);
        if (data && i >= 0 && i < count)
            std::memcpy(&e, data + static_cast<size_t>(i) * sizeof(Entry), sizeof e);
        return e;
    }
    Entry operator[](int i) const { return At(i); }
};

struct SystemLists {
    EntryList<sysrec::IoMapEntry> ioMap;                      // 33
    EntryList<sysrec::TsrEntry> tsrList;                      // 47
    SectionBlock environment;                                 // 46, text
    EntryList<sysrec::InterruptVectorEntry> interruptVectors; // 31
    EntryList<sysrec::DeviceDriverEntry> deviceDrivers;       // 32
    EntryList<sysrec::BiosTableEntry> biosTable;              // 34
    EntryList<sysrec::MemoryBlockEntry> baseMemoryMap;        // 36
    EntryList<sysrec::MemoryMapDetail> baseMemoryMapDetails;  // 37
    SectionBlock baseMemoryMapNotes;                          // 38, text
    EntryList<sysrec::XmsHandleEntry> xmsMap;                 // 40
    EntryList<sysrec::EmsHandleEntry> emsMap;                 // 42
    EntryList<sysrec::EmsMappingEntry> emsMappings;           // 43
    EntryList<sysrec::LogicalDriveEntry> logicalDrives;       // 45
};

// A Windows-side block: global memory, kept locked while loaded.
struct GlobalBlock {
    HGLOBAL handle = nullptr;
    uint8_t* data = nullptr; // the locked pointer
    uint32_t size = 0;

    bool Present() const { return data != nullptr; }
};

// The Windows-side blocks, anchored beside the lists.
struct WindowsBlocks {
    GlobalBlock deviceCaps; // section 53, a sequence of DeviceCapsRecord
    int deviceCapsCount = 0;
    GlobalBlock windowsInfo; // section 50
    GlobalBlock freeList;    // section 58 without its count word: packed NUL-terminated lines
    int freeListCount = 0;
    GlobalBlock lockedList; // section 59, the same form
    int lockedListCount = 0;

    // Device record i copied out; zeros when i lies outside the block.
    sysrec::DeviceCapsRecord DeviceCaps(int i) const {
        sysrec::DeviceCapsRecord r;
        std::memset(&r, 0, sizeof r);
        if (deviceCaps.data && i >= 0 && i < deviceCapsCount &&
            (static_cast<size_t>(i) + 1) * sizeof r <= deviceCaps.size)
            std::memcpy(&r, deviceCaps.data + static_cast<size_t>(i) * sizeof r, sizeof r);
        return r;
    }

    // The Windows information record when section 50 was loaded (a Windows-side collection).
    bool GetWindowsInfo(sysrec::WindowsInfoRecord* out) const {
        if (!windowsInfo.data) return false;
        std::memset(out, 0, sizeof *out);
        std::memcpy(out, windowsInfo.data,
                    windowsInfo.size < sizeof *out ? windowsInfo.size : sizeof *out);
        return true;
    }
};
