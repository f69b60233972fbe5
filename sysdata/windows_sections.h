// The Windows-side sections: gathered from the running Windows and stored into a data file after
// a collection, and loaded back into global-memory blocks with the rest of a file.
#pragma once

#include <cstdint>
#include <functional>

#include "toolhelp.h"

#include "sysdata/system_record.h"

class DataFileReader;

// Letter groups of the settings file's [Exclude] Win key; each one present skips a gathering.
enum WindowsExcludeGroup : unsigned {
    EXCLUDE_DEVICE_CAPS = 1, // DEV: section 53
    EXCLUDE_INI_FILES = 2,   // FIL: sections 54, 55
    EXCLUDE_GENERAL = 4,     // GEN: sections 50, 58, 59 (and 24)
};
// The groups named in a Win key value, in any case.
unsigned ParseWindowsExcludeGroups(const char* value);
// Reads [Exclude] Win from the settings file (empty when absent).
unsigned WindowsExcludeGroups(const char* settingsFile);
// Stores the Windows-side sections the groups do not exclude; 1 when every store made succeeded.
int StoreWindowsSideSections(const char* path, unsigned excludeGroups);

// 1 + the number of WIN.INI [devices] keys (the 1 is the display).
int CountDevices();
// Fills count device records: the display, then one per [devices] key in WIN.INI's order.
void GatherDeviceCaps(uint8_t* block, int count);
// Gathers the device records and stores them as section 53; the store's result.
int StoreDeviceCapsSection(const char* path);
// Stores copies of WIN.INI (54) and SYSTEM.INI (55); 1 only when both stores succeeded.
int StoreIniFilesInDataFile(const char* path);
// Stores the Windows information record (50), the heap lists (58, 59) and, when Windows reports
// a mouse the collector missed, a corrected mouse record (24) into the current system and the
// file; 1 only when every store made succeeded.
int StoreWindowsSections(SystemData& sys, const char* path);
int StoreWindowsSections(const char* path);

// The two heap line lists of one walk of the global heap below 1 MB, each a malloc'd buffer in
// the section form: a uint16 line count, the NUL-terminated lines, an empty line, zeros.
struct GlobalHeapLists {
    uint8_t* freeList = nullptr;
    uint8_t* lockedList = nullptr;
    uint32_t freeSize = 0; // bytes of each buffer, count x 60
    uint32_t lockedSize = 0;
    int freeCount = 0;
    int lockedCount = 0;
    long gapTotal = 0; // bytes of the gaps between fixed or locked blocks
};
// Where a heap walk takes its entries and owner names from; empty functions mean TOOLHELP
// (GlobalFirst/GlobalNext over the whole heap, TaskFindHandle then ModuleFindHandle).
struct GlobalHeapSource {
    std::function<bool(GLOBALENTRY* entry, bool first)> next;
    std::function<const char*(HANDLE owner)> ownerName;

    bool Next(GLOBALENTRY* entry, bool first) const;
    const char* OwnerName(HANDLE owner, TASKENTRY* task, MODULEENTRY* module) const;
};

// Walks the heap twice (counting, then writing); false when the buffers cannot be had. The
// caller frees them with FreeGlobalHeapLists.
bool BuildGlobalHeapList(GlobalHeapLists* out);
bool BuildGlobalHeapList(GlobalHeapLists* out, const GlobalHeapSource& source);
void FreeGlobalHeapLists(GlobalHeapLists* lists);
// Line i of a loaded heap list block (count lines), or nullptr outside the block.
const char* HeapLine(const GlobalBlock& block, int count, int i);

int LoadDeviceCapsSection(SystemData& sys, const DataFileReader& file);
int LoadWindowsSections(SystemData& sys, const DataFileReader& file);
int LoadDeviceCapsSection(SystemData& sys, const char* path);
int LoadDeviceCapsSection(const char* path);
int LoadWindowsSections(SystemData& sys, const char* path);
int LoadWindowsSections(const char* path);
void FreeWindowsSections(SystemData& sys);
void FreeWindowsSections();
