/*
 * Gathers device capabilities, the two Windows ini files, a summary record and two line lists from
 * a walk of the global heap, and stores them as sections of a data file; it also reads the
 * sections other than the ini files back into global memory blocks. Storing fills a temporary
 * buffer and hands it to StoreBufferAsSection, while loading goes through a DataFileReader into
 * the blocks of sys.windows. The heap is walked twice, first to count lines and then to write
 * them. A load overwrites the block handles, so earlier blocks must be freed first; loaded blocks
 * stay locked until they are freed.
 */
#include "sysdata/windows_sections.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "windows.h"
#include "toolhelp.h"
#include "crt/sys/stat.h"
#include "crt/time.h"
#include "sysdata/datafile.h"
#include "sysdata/load_data.h"
#include "sysdata/datafile_reader.h"

namespace {

// This is also the stored layout: the loader divides the section size by it to get the record
// count, so a change to the record changes the file format.
constexpr int kDeviceRecordSize = sizeof(sysrec::DeviceCapsRecord);
// An allowance per line, not a limit on one line, since the lines share one pool. It gives 65535 /
// 60 = 1092 lines at most, or 65520 bytes, which still fits a 16-bit section size.
constexpr int kHeapLineBytes = 60;
// A heap list section must stay below 65536 bytes.
constexpr int kMaxHeapLines = 65535 / kHeapLineBytes;
// The device section likewise.
constexpr int kMaxDevices = 65535 / kDeviceRecordSize;
constexpr DWORD kOneMegabyte = 0x100000;

// The size includes the NUL. A null source gives an empty text, and strnlen reads at most size - 1
// characters, so a longer source is cut.
void CopyText(char* to, size_t size, const char* from) {
    if (size == 0) return;
    size_t n = from ? strnlen(from, size - 1) : 0;
    if (n) std::memcpy(to, from, n);
    to[n] = 0;
}

// Appends to a text in a buffer of size bytes, cut to fit.
void AppendText(char* to, size_t size, const char* from) {
    // The buffer must already hold a terminated text. When no room is left for another character,
    // it stays as it was.
    size_t used = std::strlen(to);
    if (used + 1 < size) CopyText(to + used, size - used, from);
}

// The n-th (from 1) comma-separated token of a text, blanks around it removed; empty tokens
// are skipped, as the run-time's tokenizer does.
bool CommaToken(const char* text, int n, char* out, size_t size) {
    // Cleared first, so that a false result leaves an empty text. The buffer must hold at least
    // one byte.
    out[0] = 0;
    const char* p = text;
    int index = 0;
    while (*p) {
        // Runs of commas count as one separator: ",," has no tokens, and in "a,,b" the second
        // token is "b".
        while (*p == ',')
            ++p;
        if (!*p) break;
        const char* start = p;
        while (*p && *p != ',')
            ++p;
        const char* end = p;
        while (start < end && (*start == ' ' || *start == '\t'))
            ++start;
        while (end > start && (end[-1] == ' ' || end[-1] == '\t'))
            --end;
        // A token of blanks alone still takes a number but gives false: in "a, ,b" token 2 fails
        // and "b" is token 3.
        if (++index == n) {
            size_t len = static_cast<size_t>(end - start);
            if (len >= size) len = size - 1;
            std::memcpy(out, start, len);
            out[len] = 0;
            return len > 0;
        }
    }
    return false;
}

void ReadCaps(HDC dc, sysrec::DeviceCapsRecord& r) {
    // Each capability is narrowed to 16 bits for the record; a colour count of -1, which GDI gives
    // for deep colour devices, stays -1.
    auto caps = [dc](int index) { return static_cast<int16_t>(GetDeviceCaps(dc, index)); };
    r.driverVersion = caps(DRIVERVERSION);
    r.technology = caps(TECHNOLOGY);
    r.horzSize = caps(HORZSIZE);
    r.vertSize = caps(VERTSIZE);
    r.horzRes = caps(HORZRES);
    r.vertRes = caps(VERTRES);
    r.bitsPixel = caps(BITSPIXEL);
    r.planes = caps(PLANES);
    r.numBrushes = caps(NUMBRUSHES);
    r.numPens = caps(NUMPENS);
    r.numMarkers = caps(NUMMARKERS);
    r.numFonts = caps(NUMFONTS);
    r.numColors = caps(NUMCOLORS);
    r.pdeviceSize = caps(PDEVICESIZE);
    r.aspectX = caps(ASPECTX);
    r.aspectY = caps(ASPECTY);
    r.aspectXY = caps(ASPECTXY);
    r.logPixelsX = caps(LOGPIXELSX);
    r.logPixelsY = caps(LOGPIXELSY);
    r.sizePalette = caps(SIZEPALETTE);
    r.numReserved = caps(NUMRESERVED);
    r.colorRes = caps(COLORRES);
    r.clipCaps = caps(CLIPCAPS);
    r.rasterCaps = caps(RASTERCAPS);
    r.curveCaps = caps(CURVECAPS);
    r.lineCaps = caps(LINECAPS);
    r.polygonalCaps = caps(POLYGONALCAPS);
    r.textCaps = caps(TEXTCAPS);
}

// Copies bytes at offset i * record size. The caller must keep i below the number of records the
// block was made for.
void PutRecord(uint8_t* block, int i, const sysrec::DeviceCapsRecord& r) {
    std::memcpy(block + static_cast<size_t>(i) * kDeviceRecordSize, &r, sizeof r);
}

// One line list being built: counting only (no buffer) or writing into the buffer.
struct LineSink {
    // Without a buffer, Add only counts, so the same walk serves for both measuring and writing.
    uint8_t* buffer = nullptr;
    uint32_t size = 0;
    int limit = 0; // lines the buffer was made for
    int count = 0;
    uint32_t used = 2; // after the count word

    void Add(const char* line) {
        // The heap can change between the two walks. The limit stops the writing pass at the
        // number of lines counted before, and the general cap keeps the section below 64K.
        if (count >= kMaxHeapLines || (buffer && count >= limit)) return;
        if (buffer) {
            size_t len = std::strlen(line) + 1;
            if (used + len + 1 > size) // keep room for the closing empty line
                return;
            std::memcpy(buffer + used, line, len);
            // Moves past the line and its NUL, so the next line follows directly. A line that
            // found no room has already returned and is not counted, which keeps the count word
            // equal to the lines written.
            used += static_cast<uint32_t>(len);
        }
        ++count;
    }
};

// Looks the owner up as a task first, then as a module. The result points into the caller's task
// or module structure, so it must be used before the next lookup. An unknown owner gives an empty
// name.
const char* ToolhelpOwnerName(HANDLE owner, TASKENTRY* task, MODULEENTRY* module) {
    task->dwSize = sizeof *task;
    if (TaskFindHandle(task, reinterpret_cast<HTASK>(owner))) return task->szModule;
    module->dwSize = sizeof *module;
    if (ModuleFindHandle(module, reinterpret_cast<HMODULE>(owner))) return module->szModule;
    return "";
}

// One walk of the global heap below 1 MB; returns the gap total.
long WalkGlobalHeap(const GlobalHeapSource& source, LineSink& freeSink, LineSink& lockedSink) {
    GLOBALENTRY entry;
    std::memset(&entry, 0, sizeof entry);
    // ToolHelp checks the size field, so it must be set before the first step of the walk.
    entry.dwSize = TOOLHELP_GLOBALENTRY_SIZE16;
    if (!source.Next(&entry, true)) return 0;
    // Two ends are tracked: previousEnd is the end of the last listed block, lastEntryEnd that of
    // the last entry of whatever kind. Both start at the first entry's address, so no gap is
    // reported before it.
    DWORD previousEnd = entry.dwAddress;
    DWORD lastEntryEnd = entry.dwAddress;
    long gapTotal = 0;
    char line[128];
    TASKENTRY task;
    MODULEENTRY module;
    for (;;) {
        // A copy, because the sentinel below alters its fields while the walk must continue from
        // the untouched entry.
        GLOBALENTRY e = entry;
        bool last = false;
        if (e.dwAddress >= kOneMegabyte) {
            // Close the walk with a sentinel at the end of the previous entry, carrying the size
            // and owner of the entry that stopped it.
            e.dwAddress = lastEntryEnd;
            // The odd, nonzero handle gets the sentinel past the test below, so a gap that runs up
            // to the end of the last entry is still reported.
            e.hBlock = HandleFromValue<HGLOBAL>(0xFFFF);
            e.wType = GT_SENTINEL;
            last = true;
        }
        uint16_t handle = HandleValue(e.hBlock);
        // Skips free blocks, entries without a handle, and blocks with an even handle and no lock
        // of either kind. Since previousEnd does not move for them, their space merges into the
        // gap before the next listed block: unlocked movable memory counts as free.
        bool passOver = e.wType == GT_FREE || handle == 0 ||
                        ((handle & 1) == 0 && e.wcLock == 0 && e.wcPageLock == 0);
        if (!passOver) {
            if (e.dwAddress > previousEnd) {
                // With previousEnd at 1000h and the next listed block at 3000h, the gap is 2000h
                // and the line reads "001000", a tab and "8192 bytes".
                DWORD gap = e.dwAddress - previousEnd;
                std::snprintf(line, sizeof line, "%06lX\t%04ld bytes",
                              static_cast<unsigned long>(previousEnd), static_cast<long>(gap));
                freeSink.Add(line);
                gapTotal += static_cast<long>(gap);
            }
            previousEnd = e.dwAddress + e.dwBlockSize;
            // The type indexes the name table only up to 10; a higher type gets an empty name.
            const char* typeName = e.wType <= 10 ? HeapBlockTypeNames[e.wType] : "";
            std::snprintf(line, sizeof line, "%06lX\t%04ld bytes\t(%s %s)",
                          static_cast<unsigned long>(e.dwAddress), static_cast<long>(e.dwBlockSize),
                          source.OwnerName(e.hOwner, &task, &module), typeName);
            lockedSink.Add(line);
        }
        if (last) break;
        // Updated for skipped entries too, so that the sentinel lies after them and the last gap
        // includes their space.
        lastEntryEnd = entry.dwAddress + entry.dwBlockSize;
        if (!source.Next(&entry, false)) break;
    }
    return gapTotal;
}

bool NewLineBuffer(LineSink& sink, int count) {
    if (count > kMaxHeapLines) count = kMaxHeapLines;
    // A list without lines still holds its count word and closing empty line.
    int lines = count > 0 ? count : 1;
    // A count of 0 gives a buffer of 60 bytes but a limit of 0, so the second walk cannot add
    // lines to it.
    sink.size = static_cast<uint32_t>(lines) * kHeapLineBytes;
    // The zero fill supplies the closing empty line, which is never written explicitly.
    sink.buffer = static_cast<uint8_t*>(std::calloc(sink.size, 1));
    sink.limit = count;
    sink.count = 0;
    sink.used = 2;
    return sink.buffer != nullptr;
}

void FinishLineBuffer(LineSink& sink) {
    // The narrowing loses nothing, as a sink holds at most 1092 lines.
    uint16_t count = static_cast<uint16_t>(sink.count);
    std::memcpy(sink.buffer, &count, sizeof count);
}

bool AllocGlobal(GlobalBlock& block, uint32_t size) {
    // GHND gives movable, zero-filled memory. At least one byte is asked for, because a movable
    // block of size 0 has no memory to lock. The block is filled in only once both calls have
    // succeeded.
    HGLOBAL h = GlobalAlloc(GHND, size > 0 ? size : 1);
    if (!h) return false;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return false;
    }
    block.handle = h;
    block.data = static_cast<uint8_t*>(p);
    block.size = size;
    return true;
}

void FreeGlobal(GlobalBlock& block) {
    if (block.handle) {
        GlobalUnlock(block.handle);
        GlobalFree(block.handle);
    }
    // Resetting the handle makes a second call do nothing.
    block = GlobalBlock{};
}

// Lines that lie wholly inside a list block, up to the count it claims.
int CountLines(const uint8_t* data, uint32_t size, int claimed) {
    // The claimed count comes from the file, so the lines are counted again against the bytes
    // present. A line without a NUL inside the block ends the count.
    int lines = 0;
    uint32_t pos = 0;
    while (lines < claimed && pos < size) {
        const void* nul = std::memchr(data + pos, 0, size - pos);
        if (!nul) break;
        pos = static_cast<uint32_t>(static_cast<const uint8_t*>(nul) - data) + 1;
        ++lines;
    }
    return lines;
}

// Section 58 or 59 into its list block: the count word, then the lines. False when the section
// is absent or a block cannot be had (the loader stops there).
bool LoadHeapList(const DataFileReader& file, uint16_t id, GlobalBlock& block, int& count) {
    uint32_t size = 0;
    if (!file.FindBoundedSection(id, MAX_LIST_SECTION_SIZE, &size)) return false;
    auto* temp = static_cast<uint8_t*>(std::calloc(size + 1, 1));
    if (!temp) return false;
    file.ReadSection(id, temp, size);
    // The count word is not kept in the block: a section of 10 bytes gives 8 bytes of lines in a
    // block of 9.
    uint32_t linesSize = size >= 2 ? size - 2 : 0;
    // One zero byte past the lines, so the last one always ends.
    if (!AllocGlobal(block, linesSize + 1)) {
        std::free(temp);
        return false;
    }
    // The size is set back to the lines alone; HeapLine adds the extra zero byte again when it
    // searches.
    block.size = linesSize;
    int claimed = 0;
    if (size >= 2) {
        uint16_t word;
        std::memcpy(&word, temp, sizeof word);
        claimed = word;
        std::memcpy(block.data, temp + 2, linesSize);
    }
    // The extra zero byte is included, so a last line cut short in the file still counts, if the
    // count word claims it.
    count = CountLines(block.data, linesSize + 1, claimed);
    std::free(temp);
    return true;
}

} // namespace

// Three letters anywhere in the value are enough, in either case: "Devices, files" sets the device
// and ini file groups. An empty or null value excludes nothing.
unsigned ParseWindowsExcludeGroups(const char* value) {
    char upper[256];
    CopyText(upper, sizeof upper, value);
    for (char* p = upper; *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    unsigned groups = 0;
    if (std::strstr(upper, "DEV")) groups |= EXCLUDE_DEVICE_CAPS;
    if (std::strstr(upper, "FIL")) groups |= EXCLUDE_INI_FILES;
    if (std::strstr(upper, "GEN")) groups |= EXCLUDE_GENERAL;
    return groups;
}

unsigned WindowsExcludeGroups(const char* settingsFile) {
    char value[256];
    GetPrivateProfileString("Exclude", "Win", "", value, sizeof value, settingsFile);
    return ParseWindowsExcludeGroups(value);
}

// A failed group clears the result but does not stop the later groups. An excluded group is not a
// failure.
int StoreWindowsSideSections(const char* path, unsigned excludeGroups) {
    int ok = 1;
    if (!(excludeGroups & EXCLUDE_DEVICE_CAPS) && !StoreDeviceCapsSection(path)) ok = 0;
    if (!(excludeGroups & EXCLUDE_INI_FILES) && !StoreIniFilesInDataFile(path)) ok = 0;
    if (!(excludeGroups & EXCLUDE_GENERAL) && !StoreWindowsSections(path)) ok = 0;
    return ok;
}

// The count starts at 1 for the display, which has no entry in the "devices" section. It must
// follow the same rules as GatherDeviceCaps, which fills one record per counted device.
int CountDevices() {
    constexpr int kKeyBufferSize = 32000;
    char* keys = static_cast<char*>(std::malloc(kKeyBufferSize));
    if (!keys) return 1;
    int count = 1;
    // With a null key the call returns the key names one after another, each ended by a NUL and
    // the list by an empty name, which stops the loop.
    int n = GetProfileString("devices", nullptr, "", keys, kKeyBufferSize);
    for (const char* k = keys; n > 0 && *k && k < keys + n; k += std::strlen(k) + 1)
        ++count;
    std::free(keys);
    return count;
}

// The block must be zero-filled and hold count records. Should the device list have shrunk since
// it was counted, the remaining records stay zero; should it have grown, the surplus devices are
// left out.
void GatherDeviceCaps(uint8_t* block, int count) {
    if (count <= 0) return;
    sysrec::DeviceCapsRecord r;
    std::memset(&r, 0, sizeof r);
    CopyText(r.deviceName, sizeof r.deviceName, "Display");
    // If no display context can be made, record 0 still goes in with its name and zero
    // capabilities.
    if (HDC dc = CreateDC("display", nullptr, nullptr, nullptr)) {
        ReadCaps(dc, r);
        DeleteDC(dc);
    }
    PutRecord(block, 0, r);

    constexpr int kKeyBufferSize = 32000;
    char* keys = static_cast<char*>(std::malloc(kKeyBufferSize));
    if (!keys) return;
    int n = GetProfileString("devices", nullptr, "", keys, kKeyBufferSize);
    int i = 1;
    for (const char* k = keys; i < count && n > 0 && *k && k < keys + n; k += std::strlen(k) + 1) {
        std::memset(&r, 0, sizeof r);
        CopyText(r.deviceName, sizeof r.deviceName, k);
        char value[256];
        // An entry has the form driver,port, such as "PSCRIPT,LPT1:". The default ",," holds no
        // tokens, so a device without a value is not opened.
        GetProfileString("devices", k, ",,", value, sizeof value);
        char port[128];
        bool hasDriver = CommaToken(value, 1, r.driverName, sizeof r.driverName);
        bool hasPort = CommaToken(value, 2, port, sizeof port);
        if (hasDriver && hasPort) {
            if (HDC dc = CreateDC(r.driverName, k, port, nullptr)) {
                ReadCaps(dc, r);
                DeleteDC(dc);
            }
        }
        // Stored even when the device could not be opened, so that each listed device keeps its
        // name and place.
        PutRecord(block, i++, r);
    }
    std::free(keys);
}

int StoreDeviceCapsSection(const char* path) {
    int count = CountDevices();
    // Keeps the size within the 16 bits that the section size is cast to below.
    if (count > kMaxDevices) count = kMaxDevices;
    size_t size = static_cast<size_t>(count) * kDeviceRecordSize;
    auto* block = static_cast<uint8_t*>(std::calloc(size, 1));
    if (!block) return 0;
    GatherDeviceCaps(block, count);
    int ok = StoreBufferAsSection(path, SECTION_DEVICE_CAPS, block, static_cast<uint16_t>(size));
    std::free(block);
    return ok;
}

int StoreIniFilesInDataFile(const char* path) {
    char windows[128];
    GetWindowsDirectory(windows, sizeof windows);
    char file[160];
    std::snprintf(file, sizeof file, "%s\\win.ini", windows);
    int winIni = StoreFileAsSection(path, SECTION_WIN_INI, file);
    std::snprintf(file, sizeof file, "%s\\system.ini", windows);
    // Stored even when win.ini failed; the result is 1 only when both succeeded.
    int systemIni = StoreFileAsSection(path, SECTION_SYSTEM_INI, file);
    return winIni && systemIni;
}

bool GlobalHeapSource::Next(GLOBALENTRY* entry, bool first) const {
    // A supplied function takes the place of ToolHelp, so the walk can run over entries from
    // elsewhere.
    if (next) return next(entry, first);
    return first ? GlobalFirst(entry, GLOBAL_ALL) != 0 : GlobalNext(entry, GLOBAL_ALL) != 0;
}

const char* GlobalHeapSource::OwnerName(HANDLE owner, TASKENTRY* task, MODULEENTRY* module) const {
    if (ownerName) return ownerName(owner);
    return ToolhelpOwnerName(owner, task, module);
}

bool BuildGlobalHeapList(GlobalHeapLists* out) {
    return BuildGlobalHeapList(out, GlobalHeapSource{});
}

bool BuildGlobalHeapList(GlobalHeapLists* out, const GlobalHeapSource& source) {
    *out = GlobalHeapLists{};
    // These sinks have no buffer, so the first walk only measures, and its gap total is dropped.
    LineSink countFree, countLocked;
    WalkGlobalHeap(source, countFree, countLocked);

    LineSink freeSink, lockedSink;
    // On failure the output stays cleared and the caller has nothing to free. On success it owns
    // both lists and must pass them to FreeGlobalHeapLists.
    if (!NewLineBuffer(freeSink, countFree.count)) return false;
    if (!NewLineBuffer(lockedSink, countLocked.count)) {
        std::free(freeSink.buffer);
        return false;
    }
    // The total is taken from the walk that writes the lines, so both describe the same state of
    // the heap.
    out->gapTotal = WalkGlobalHeap(source, freeSink, lockedSink);
    FinishLineBuffer(freeSink);
    FinishLineBuffer(lockedSink);
    out->freeList = freeSink.buffer;
    out->freeSize = freeSink.size;
    out->freeCount = freeSink.count;
    out->lockedList = lockedSink.buffer;
    out->lockedSize = lockedSink.size;
    out->lockedCount = lockedSink.count;
    return true;
}

void FreeGlobalHeapLists(GlobalHeapLists* lists) {
    std::free(lists->freeList);
    std::free(lists->lockedList);
    *lists = GlobalHeapLists{};
}

// Whatever cannot be found stays 0 in the record. Each section is attempted even if an earlier one
// failed, and one failure makes the result 0.
int StoreWindowsSections(SystemData& sys, const char* path) {
    sysrec::WindowsInfoRecord info;
    std::memset(&info, 0, sizeof info);

    char windows[256];
    GetWindowsDirectory(windows, sizeof windows);
    CopyText(info.windowsDirectory, sizeof info.windowsDirectory, windows);
    CopyText(info.winComPath, sizeof info.winComPath, info.windowsDirectory);
    AppendText(info.winComPath, sizeof info.winComPath, "\\WIN.COM");
    struct crt::stat st;
    // Without a WIN.COM at that path, its size and time stay empty.
    if (crt::stat(info.winComPath, &st) == 0) {
        info.winComSize = static_cast<int32_t>(st.st_size);
        time_t modified = st.st_mtime;
        if (const char* text = crt::ctime(&modified)) {
            CopyText(info.winComTime, sizeof info.winComTime, text);
            // ctime ends its text with a newline, which is dropped here.
            if (char* nl = std::strchr(info.winComTime, '\n')) *nl = 0;
        }
    }

    DWORD version = GetVersion();
    // The low byte holds the major version and the next one the minor: 0A03h is 3.10.
    info.windowsMajor = LOBYTE(LOWORD(version));
    info.windowsMinor = HIBYTE(LOWORD(version));

    char value[64];
    // A file name without a path is looked up in the Windows directory. A permanent swap file
    // takes precedence (type 1); the paging file limit is read only without one (type 2), and with
    // neither the type stays 0.
    GetPrivateProfileString("386enh", "PermSwapSizeK", "", value, sizeof value, "system.ini");
    if (value[0]) {
        info.swapFileK = static_cast<int32_t>(std::strtol(value, nullptr, 10));
        info.swapFileType = 1;
    } else {
        GetPrivateProfileString("386enh", "MaxPagingFileSize", "", value, sizeof value,
                                "system.ini");
        if (value[0]) {
            info.swapFileK = static_cast<int32_t>(std::strtol(value, nullptr, 10));
            info.swapFileType = 2;
        }
    }

    // A percentage, unlike the two values after it, which are turned from bytes into K.
    info.freeResources = static_cast<int16_t>(GetFreeSystemResources(GFSR_SYSTEMRESOURCES));
    info.availableK = static_cast<int32_t>(GetFreeSpace(0) / 1024);
    info.largestFreeK = static_cast<int32_t>(GlobalCompact(0) / 1024);

    GlobalHeapLists heap;
    bool haveHeap = BuildGlobalHeapList(&heap);
    // The gaps are added up in bytes and divided once, so rounding down costs less than 1K in
    // total.
    if (haveHeap) info.freeBelow1MK = static_cast<int32_t>(heap.gapTotal / 1024);

    int ok = 1;
    uint8_t block[sizeof info];
    std::memcpy(block, &info, sizeof block);
    if (!StoreBufferAsSection(path, SECTION_WINDOWS_MISC, block, sizeof block)) ok = 0;
    if (haveHeap) {
        // The casts to 16 bits hold because NewLineBuffer caps each list at 65520 bytes.
        if (!StoreBufferAsSection(path, SECTION_WIN_FREE_BLOCKS, heap.freeList,
                                  static_cast<uint16_t>(heap.freeSize)))
            ok = 0;
        if (!StoreBufferAsSection(path, SECTION_WIN_LOCKED_BLOCKS, heap.lockedList,
                                  static_cast<uint16_t>(heap.lockedSize)))
            ok = 0;
        FreeGlobalHeapLists(&heap);
    } else {
        ok = 0;
    }

    sysrec::MouseRecord& mouse = sys.record.MouseRecord;
    // Fills in a mouse only when none is recorded yet. This changes the system in memory as well
    // as the file.
    if (mouse.mouseType == 0 && GetSystemMetrics(SM_MOUSEPRESENT) > 0) {
        mouse.mouseType = 7; // Windows Mouse Driver
        mouse.buttons = 2;
        // The whole record, so the driver version survives the next load.
        uint8_t m[sizeof mouse];
        std::memcpy(m, &mouse, sizeof m);
        if (!StoreBufferAsSection(path, SECTION_MOUSE, m, sizeof m)) ok = 0;
    }
    return ok;
}

int StoreWindowsSections(const char* path) {
    return StoreWindowsSections(CurrentSystem, path);
}

// Searches from the start of the block on each call, so the cost grows with i. The result points
// into the block and is valid until that is freed; an index outside 0 to count - 1 gives null.
const char* HeapLine(const GlobalBlock& block, int count, int i) {
    if (!block.data || i < 0 || i >= count) return nullptr;
    uint32_t total = block.size + 1; // the block holds one zero byte past its lines
    uint32_t pos = 0;
    for (int k = 0; k < i; ++k) {
        const void* nul = std::memchr(block.data + pos, 0, total - pos);
        if (!nul) return nullptr;
        // The next line starts just after this NUL; reaching the end of the block means there is
        // no such line.
        pos = static_cast<uint32_t>(static_cast<const uint8_t*>(nul) - block.data) + 1;
        if (pos >= total) return nullptr;
    }
    return reinterpret_cast<const char*>(block.data + pos);
}

int LoadDeviceCapsSection(SystemData& sys, const DataFileReader& file) {
    WindowsBlocks& w = sys.windows;
    uint32_t size = 0;
    if (!file.FindBoundedSection(SECTION_DEVICE_CAPS, MAX_LIST_SECTION_SIZE, &size)) return 0;
    if (!AllocGlobal(w.deviceCaps, size)) return 0;
    // The division drops an incomplete record at the end. The block and count remain set even when
    // the read below fails, until the blocks are freed.
    w.deviceCapsCount = static_cast<int>(size / kDeviceRecordSize);
    return file.ReadSection(SECTION_DEVICE_CAPS, w.deviceCaps.data, size) ? 1 : 0;
}

int LoadWindowsSections(SystemData& sys, const DataFileReader& file) {
    WindowsBlocks& w = sys.windows;
    uint32_t size = 0;
    if (!file.FindBoundedSection(SECTION_WINDOWS_MISC, MAX_LIST_SECTION_SIZE, &size)) return 0;
    // A short record is read into a zero-filled block of the full record.
    uint32_t blockSize = size < sizeof(sysrec::WindowsInfoRecord)
                             ? static_cast<uint32_t>(sizeof(sysrec::WindowsInfoRecord))
                             : size;
    if (!AllocGlobal(w.windowsInfo, blockSize)) return 0;
    // Reads only the stored size; the fields beyond a short record keep their zeros.
    int ok = file.ReadSection(SECTION_WINDOWS_MISC, w.windowsInfo.data, size) ? 1 : 0;
    // A missing list ends the load with 0, but the blocks loaded before it stay in sys.windows and
    // still need freeing.
    if (!LoadHeapList(file, SECTION_WIN_FREE_BLOCKS, w.freeList, w.freeListCount)) return 0;
    if (!LoadHeapList(file, SECTION_WIN_LOCKED_BLOCKS, w.lockedList, w.lockedListCount)) return 0;
    return ok;
}

// The counts are cleared together with the blocks, so none outlives the lines or records it
// describes.
static void FreeWindowsBlocks(WindowsBlocks& w) {
    if (w.deviceCaps.Present()) FreeGlobal(w.deviceCaps);
    w.deviceCapsCount = 0;
    if (w.windowsInfo.Present()) FreeGlobal(w.windowsInfo);
    if (w.freeList.Present()) FreeGlobal(w.freeList);
    w.freeListCount = 0;
    if (w.lockedList.Present()) FreeGlobal(w.lockedList);
    w.lockedListCount = 0;
}

void FreeWindowsSections(SystemData& sys) {
    FreeWindowsBlocks(sys.windows);
}

// Lets a system that goes out of scope free its Windows blocks.
static const bool kReleaseHookSet = [] {
    // Runs during static initialisation, so no caller has to install the hook.
    ReleaseWindowsBlocksHook = FreeWindowsBlocks;
    return true;
}();

int LoadDeviceCapsSection(SystemData& sys, const char* path) {
    // The reader is a temporary that lasts for this one call; to load several sections, a caller
    // can share one reader through the overloads above.
    return LoadDeviceCapsSection(sys, DataFileReader(path));
}
int LoadWindowsSections(SystemData& sys, const char* path) {
    return LoadWindowsSections(sys, DataFileReader(path));
}
int LoadDeviceCapsSection(const char* path) {
    return LoadDeviceCapsSection(CurrentSystem, path);
}
int LoadWindowsSections(const char* path) {
    return LoadWindowsSections(CurrentSystem, path);
}
void FreeWindowsSections() {
    FreeWindowsSections(CurrentSystem);
}
