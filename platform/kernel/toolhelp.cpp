// TOOLHELP over the program's own global blocks and the modules the host has loaded.
#include "toolhelp.h"
#include "win/kernel.h"

#include "internal/handle_table.h"
#include "kernel/global_heap.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <link.h>
#include <strings.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Presents the process as a Windows 3.1 global heap, module list and task, built from the
// program's own blocks and the ELF objects loaded in it. TheModules gathers the modules once, on
// first use, and the module and task calls answer from that table. GlobalFirst takes a fresh
// Snapshot of blocks and module segments into one shared walk, and GlobalNext steps through it, so
// GlobalFirst must come first. Position is carried in the caller's entry: dwNext is an index into
// the walk, wNext the handle of the next module.
struct Segment {
    uint32_t size;
    bool code;
};

struct Module {
    std::string name; // up to 8 characters, upper case
    std::string path; // host path
    std::vector<Segment> segments;
    bool isTask = false; // the one task: the program itself
    uint16_t module = 0; // for the task: its module's handle
};

// Modules and the task share one table so that a handle names one of them only.
struct Modules {
    tq::HandleTable<Module, 10> table;
    // The task is left out of this list, so walks over the modules never meet it.
    std::vector<uint16_t> order; // modules in load order, the executable first
    uint16_t task = 0;
    bool loaded = false;
};

// Takes the file name up to its first dot, cut to MAX_MODULE_NAME - 1 characters, with ASCII
// letters raised: "/lib/libc.so.6" gives "LIBC". A path ending in '/' leaves nothing and gives
// "MODULE".
std::string ModuleName(const std::string& path) {
    std::string base = path.substr(path.rfind('/') + 1);
    std::string name;
    for (char c : base) {
        if (c == '.' || name.size() == MAX_MODULE_NAME - 1) break;
        name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
    return name.empty() ? "MODULE" : name;
}

// Called by dl_iterate_phdr for each loaded object; returning 0 keeps the iteration going. Names
// are not set here, since the executable's path is still only a directory at this point.
int AddLoaded(dl_phdr_info* info, size_t, void* data) {
    auto* mods = static_cast<Modules*>(data);
    auto m = std::make_unique<Module>();
    m->path = info->dlpi_name ? info->dlpi_name : "";
    if (m->path.empty()) m->path = tq::ExecutableDirectory() + "/"; // the executable itself
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        // Sizes are clamped to 32 bits, as block sizes in GLOBALENTRY are DWORDs.
        m->segments.push_back({static_cast<uint32_t>(std::min<uint64_t>(ph.p_memsz, 0xFFFFFFFFu)),
                               (ph.p_flags & PF_X) != 0});
    }
    mods->order.push_back(mods->table.Add(std::move(m)));
    return 0;
}

Modules& TheModules() {
    static Modules mods;
    if (!mods.loaded) {
        mods.loaded = true;
        dl_iterate_phdr(AddLoaded, &mods);
        char exe[4096];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        // dl_iterate_phdr reports the main program first, so the front entry is the executable,
        // and its placeholder path is replaced when the link can be read.
        if (!mods.order.empty()) {
            Module* first = mods.table.Get(mods.order.front());
            if (n > 0) first->path.assign(exe, static_cast<size_t>(n));
        }
        // Must follow the path replacement above, as the names are derived from the paths.
        for (uint16_t v : mods.order) {
            Module* m = mods.table.Get(v);
            m->name = ModuleName(m->path);
        }
        auto task = std::make_unique<Module>();
        task->isTask = true;
        task->module = mods.order.empty() ? 0 : mods.order.front();
        if (Module* exeModule = mods.table.Get(task->module)) task->name = exeModule->name;
        mods.task = mods.table.Add(std::move(task));
    }
    return mods;
}

struct HeapWalk {
    std::vector<GLOBALENTRY> entries;
};

HeapWalk& TheWalk() {
    static HeapWalk walk;
    return walk;
}

// The program's blocks first, as they lie; then the modules' segments above them.
std::vector<GLOBALENTRY> Snapshot() {
    // The program's blocks are all owned by the executable's module, the first in load order.
    Modules& mods = TheModules();
    HANDLE owner = mods.order.empty() ? nullptr : HandleFromValue<HANDLE>(mods.order.front());
    std::vector<GLOBALENTRY> out;
    uint32_t end = 0;
    for (const auto& b : tq::kernel::GlobalBlocks()) {
        GLOBALENTRY e{};
        e.dwAddress = b.address;
        e.dwBlockSize = b.size;
        e.hBlock = HandleFromValue<HGLOBAL>(b.handle);
        e.wcLock = b.lockCount;
        e.hOwner = owner;
        e.wType = GT_UNKNOWN; // GlobalAlloc'd data is the program's private memory
        out.push_back(e);
        end = std::max(end, b.address + b.size);
    }
    // Module segments lie above every block, on 64 KB boundaries.
    uint64_t at = std::max<uint64_t>((uint64_t(end) + 0xFFFF) & ~uint64_t(0xFFFF), 0x00100000);
    // With blocks ending at 0x123456 the first segment starts at 0x130000; with blocks ending
    // below 1 MB it starts at 0x100000. A segment of 0x1234 bytes there puts the next at 0x110000.
    for (uint16_t v : mods.order) {
        const Module* m = mods.table.Get(v);
        bool first = true;
        for (const Segment& s : m->segments) {
            // The address is held in 64 bits so that this test sees an overflow instead of a
            // wrapped value. The break ends this module only; a later module's smaller segment may
            // still fit.
            if (at + s.size > 0xFFFFFFFFull) break;
            GLOBALENTRY e{};
            e.dwAddress = static_cast<DWORD>(at);
            e.dwBlockSize = s.size;
            e.hBlock = nullptr; // segments are no GlobalAlloc blocks: no handle of that table
            e.hOwner = HandleFromValue<HANDLE>(v);
            // GT_MODULE goes to a module's first segment only when that is not code; other
            // segments without execute permission are GT_DATA.
            e.wType = s.code ? GT_CODE : (first ? GT_MODULE : GT_DATA);
            e.wcPageLock = 0;
            out.push_back(e);
            at = (at + s.size + 0xFFFF) & ~uint64_t(0xFFFF);
            first = false;
        }
    }
    // Each entry names the index after its own, so the last one holds the entry count, at which
    // GlobalNext stops.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].dwNext = static_cast<DWORD>(i + 1);
    return out;
}

// The caller must set dwSize before a walk; the two accepted values are the 16-bit layout's size
// and this structure's own.
bool SizeOk(DWORD size) {
    return size == TOOLHELP_GLOBALENTRY_SIZE16 || size == sizeof(GLOBALENTRY);
}

void Copy(const GLOBALENTRY& from, GLOBALENTRY* to) {
    // Snapshot entries have dwSize 0. Without putting the caller's value back, the next GlobalNext
    // would fail SizeOk.
    DWORD size = to->dwSize;
    *to = from;
    to->dwSize = size;
}

void FillModule(const Module& m, uint16_t value, MODULEENTRY* entry) {
    DWORD size = entry->dwSize;
    std::memset(entry, 0, sizeof *entry);
    entry->dwSize = size;
    std::snprintf(entry->szModule, sizeof entry->szModule, "%s", m.name.c_str());
    std::string dos;
    // A path with no DOS form is reported as the host path.
    if (!tq::DosPathOf(m.path, &dos)) dos = m.path;
    std::snprintf(entry->szExePath, sizeof entry->szExePath, "%s", dos.c_str());
    entry->hModule = HandleFromValue<HMODULE>(value);
    entry->wcUsage = 1;
    Modules& mods = TheModules();
    auto it = std::find(mods.order.begin(), mods.order.end(), value);
    // Zero marks the last module, and ModuleNext ends the walk on it.
    entry->wNext = (it != mods.order.end() && it + 1 != mods.order.end()) ? *(it + 1) : 0;
}

} // namespace

BOOL GlobalFirst(GLOBALENTRY* entry, WORD flags) {
    if (!entry || !SizeOk(entry->dwSize)) return FALSE;
    HeapWalk& w = TheWalk();
    // The walk reads this copy, so blocks allocated or freed between calls do not shift its
    // indexes. A new GlobalFirst replaces the list for every caller.
    w.entries = Snapshot();
    if (flags == GLOBAL_FREE) w.entries.clear(); // our heap keeps no free blocks as entries
    if (w.entries.empty()) return FALSE;
    Copy(w.entries[0], entry);
    return TRUE;
}

BOOL GlobalNext(GLOBALENTRY* entry, WORD) {
    if (!entry || !SizeOk(entry->dwSize)) return FALSE;
    HeapWalk& w = TheWalk();
    if (entry->dwNext >= w.entries.size()) return FALSE;
    Copy(w.entries[entry->dwNext], entry);
    return TRUE;
}

HMODULE ModuleFindHandle(MODULEENTRY* entry, HMODULE module) {
    if (!entry) return nullptr;
    Modules& mods = TheModules();
    const Module* m = mods.table.Get(HandleValue(module));
    // The task's handle lives in the same table, so it must be turned away here.
    if (!m || m->isTask) return nullptr;
    FillModule(*m, HandleValue(module), entry);
    return module;
}

HMODULE ModuleFindName(MODULEENTRY* entry, LPCSTR name) {
    if (!entry || !name) return nullptr;
    Modules& mods = TheModules();
    for (uint16_t v : mods.order) {
        const Module* m = mods.table.Get(v);
        // Compares against the shortened name, and the first match in load order wins.
        if (strcasecmp(m->name.c_str(), name) == 0) {
            FillModule(*m, v, entry);
            return HandleFromValue<HMODULE>(v);
        }
    }
    return nullptr;
}

BOOL ModuleFirst(MODULEENTRY* entry) {
    Modules& mods = TheModules();
    if (!entry || mods.order.empty()) return FALSE;
    FillModule(*mods.table.Get(mods.order.front()), mods.order.front(), entry);
    return TRUE;
}

BOOL ModuleNext(MODULEENTRY* entry) {
    if (!entry || entry->wNext == 0) return FALSE;
    const Module* m = TheModules().table.Get(entry->wNext);
    if (!m) return FALSE;
    FillModule(*m, entry->wNext, entry);
    return TRUE;
}

BOOL TaskFindHandle(TASKENTRY* entry, HTASK task) {
    if (!entry) return FALSE;
    Modules& mods = TheModules();
    const Module* t = mods.table.Get(HandleValue(task));
    // A module's handle also resolves in the shared table, so only the task entry is accepted.
    if (!t || !t->isTask) return FALSE;
    DWORD size = entry->dwSize;
    // Fields not set below read as zero; dwSize is the only value kept from the caller.
    std::memset(entry, 0, sizeof *entry);
    entry->dwSize = size;
    entry->hTask = task;
    entry->hModule = HandleFromValue<HMODULE>(t->module);
    entry->hInst = HandleFromValue<HINSTANCE>(t->module);
    std::snprintf(entry->szModule, sizeof entry->szModule, "%s", t->name.c_str());
    return TRUE;
}

HTASK GetCurrentTask() {
    return HandleFromValue<HTASK>(TheModules().task);
}
