// Pieces shared by the sample systems: list entries and texts most PCs of the time have.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sysdata/system_record.h"

namespace samples {

struct VectorHook {
    int vector;
    const char* address;
    const char* pointsTo;
};
// All 256 vectors: BIOS and DOS defaults with their usual functions, then the hooks.
std::vector<sysrec::InterruptVectorEntry> InterruptVectors(const std::vector<VectorHook>& hooks,
                                                           bool atClass);

sysrec::IoMapEntry IoRange(int first, int last, const char* user, bool marked = false);
sysrec::TsrEntry Tsr(int area, const char* start, const char* end, long size, const char* name);
sysrec::DeviceDriverEntry Driver(const char* address, const char* attribute, long size,
                                 const char* name, const char* description,
                                 const char* description2 = nullptr);
sysrec::BiosTableEntry BiosValue(int label, int offset, const char* value);
sysrec::MemoryBlockEntry MemoryBlock(long start, long size, int use, const char* owner,
                                     int detailCount, int firstDetail, int noteOffset);
sysrec::MemoryMapDetail Detail(const char* label, long value, const char* text);
sysrec::XmsHandleEntry XmsHandle(const char* handle, const char* locks, long sizeK,
                                 const char* owner);
sysrec::EmsHandleEntry EmsHandle(const char* handle, int pages, const char* name);
sysrec::EmsMappingEntry EmsMapping(int segment, int firstPage, int pages);
sysrec::LogicalDriveEntry Drive(int number, int kind, double totalMB, double freeMB,
                                const char* location, const char* directory, int phantom = 0,
                                int compression = 0);
sysrec::IrqUsageEntry Irq(int status, const char* hardware, const char* software,
                          const char* standard);
sysrec::DeviceCapsRecord Device(const char* driver, const char* name, int technology, int horzSize,
                                int vertSize, int horzRes, int vertRes, int bitsPixel, int planes,
                                int numColors, int logPixels, int rasterCaps);

// An environment block: the strings, each NUL-terminated, then one more NUL.
std::string EnvironmentBlock(const std::vector<std::string>& strings);
// Notes of the base memory map, packed at the offsets the blocks name; returns the offsets.
std::string NotesBlock(const std::vector<std::string>& notes, std::vector<int>* offsets);
// Text file contents with CR LF line ends.
std::string DosText(const std::vector<std::string>& lines);

} // namespace samples
