// Global memory: GlobalAlloc and friends over a handle table.
#include "win/kernel.h"

#include "internal/handle_table.h"
#include "kernel/global_heap.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>

namespace {

// Blocks are laid out in a linear address space of their own, first fit from 64 KB on in
// 32-byte steps, so TOOLHELP shows addresses, gaps and order as a Windows heap would; host
// addresses would mean nothing to a 16-bit reader.
constexpr uint32_t kHeapBase = 0x00010000;
constexpr uint32_t kGranule = 32;
// Our choice: one block holds at most 16 MB, the most a 386 enhanced-mode block could.
constexpr uint32_t kMaxBlock = 16u * 1024 * 1024;

// size is what the caller asked for, capacity the host bytes really held, and span the room taken
// in the linear address space. A request for 100 bytes has size 100, capacity 100 and span 128;
// one for 0 bytes has 0, 1 and 32.
struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    uint32_t size = 0;
    uint32_t capacity = 0;
    uint32_t address = 0;
    uint32_t span = 0;
    uint16_t lockCount = 0;
    UINT flags = 0;
};

// used holds the same address and span as the blocks in table, so each change to a block's place
// must touch both. The hook gets the requested size and makes the request fail by returning true.
struct Heap {
    tq::HandleTable<Block, 13> table;
    std::map<uint32_t, uint32_t> used; // address -> span
    std::function<bool(uint32_t)> failureHook;
};

Heap& TheHeap() {
    static Heap heap;
    return heap;
}

// Rounds up to whole granules, at least one: 0 and 1 give 32, 33 gives 64. Callers check kMaxBlock
// first, so the addition cannot overflow.
uint32_t SpanOf(uint32_t size) {
    return std::max<uint32_t>(kGranule, (size + kGranule - 1) / kGranule * kGranule);
}

// Walks the used ranges in address order and stops at the first gap that is wide enough. With 0x40
// bytes used at 0x10000 and the next range at 0x10080, a span of 0x40 lands at 0x10040. If no gap
// fits, it goes after the last range.
uint32_t Place(uint32_t span) {
    Heap& h = TheHeap();
    uint32_t at = kHeapBase;
    for (const auto& [address, used] : h.used) {
        if (address >= at && address - at >= span) break;
        at = std::max(at, address + used);
    }
    h.used[at] = span;
    return at;
}

Block* Find(HGLOBAL handle) {
    return handle ? TheHeap().table.Get(HandleValue(handle)) : nullptr;
}

// At least one byte is allocated, so even an empty block has a real pointer. A failure has already
// dropped the old bytes of b, so callers pass a fresh Block.
bool Allocate(Block& b, uint32_t size, bool zero) {
    uint32_t capacity = std::max<uint32_t>(size, 1);
    b.bytes.reset(new (std::nothrow) unsigned char[capacity]);
    if (!b.bytes) return false;
    if (zero) std::memset(b.bytes.get(), 0, capacity);
    b.capacity = capacity;
    b.size = size;
    return true;
}

} // namespace

namespace tq {

void SetAllocationFailureHook(std::function<bool(uint32_t)> hook) {
    TheHeap().failureHook = std::move(hook);
}

} // namespace tq

namespace tq::kernel {

std::vector<GlobalBlockInfo> GlobalBlocks() {
    std::vector<GlobalBlockInfo> out;
    TheHeap().table.ForEach([&](uint16_t value, const Block& b) {
        // The size reported is the span, not the requested size, so that address plus size gives
        // the end of the range in use.
        out.push_back({b.address, b.span, value, b.lockCount, static_cast<uint16_t>(b.flags)});
    });
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.address < b.address; });
    return out;
}

} // namespace tq::kernel

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    Heap& h = TheHeap();
    if (size > kMaxBlock) return nullptr;
    if (h.failureHook && h.failureHook(size)) return nullptr;
    auto block = std::make_unique<Block>();
    if (!Allocate(*block, size, (flags & GMEM_ZEROINIT) != 0)) return nullptr;
    block->flags = flags & ~GMEM_ZEROINIT;
    block->span = SpanOf(size);
    block->address = Place(block->span);
    // The block is moved into the table on the next line, so its address is kept to undo the
    // placement if the table has no handle left.
    uint32_t address = block->address;
    uint16_t value = h.table.Add(std::move(block));
    if (!value) {
        h.used.erase(address);
        return nullptr;
    }
    return HandleFromValue<HGLOBAL>(value);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, DWORD size, UINT flags) {
    Block* b = Find(handle);
    if (!b) return nullptr;
    if (flags & GMEM_MODIFY) { // only the flags change
        b->flags = (b->flags & ~(GMEM_MOVEABLE | GMEM_DISCARDABLE)) |
                   (flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE));
        return handle;
    }
    Heap& h = TheHeap();
    if (size > kMaxBlock) return nullptr;
    if (h.failureHook && h.failureHook(size)) return nullptr;
    // Fits in the bytes already held: the pointer, address and span stay, and so does capacity, so
    // a block shrunk from 100 to 40 can grow back to 100 in place.
    if (size <= b->capacity) {
        if ((flags & GMEM_ZEROINIT) && size > b->size)
            std::memset(b->bytes.get() + b->size, 0, size - b->size);
        b->size = size;
        return handle;
    }
    // Growing moves the block; a locked block may move only when the caller allows it.
    if (b->lockCount > 0 && !(flags & GMEM_MOVEABLE)) return nullptr;
    // Filled on the side and swapped in only when complete, so a failed allocation leaves the old
    // block and its contents as they were.
    Block grown;
    if (!Allocate(grown, size, false)) return nullptr;
    std::memcpy(grown.bytes.get(), b->bytes.get(), b->size);
    if (flags & GMEM_ZEROINIT) std::memset(grown.bytes.get() + b->size, 0, size - b->size);
    b->bytes = std::move(grown.bytes);
    b->capacity = grown.capacity;
    b->size = size;
    // Its old range is released before Place looks for a new one, so the block may reuse that room
    // together with a gap beside it.
    h.used.erase(b->address);
    b->span = SpanOf(size);
    b->address = Place(b->span);
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    Heap& h = TheHeap();
    Block* b = Find(handle);
    if (!b) return handle; // failure gives the handle back
    h.used.erase(b->address);
    h.table.Remove(HandleValue(handle));
    return nullptr;
}

void* GlobalLock(HGLOBAL handle) {
    Block* b = Find(handle);
    if (!b || b->size == 0) return nullptr; // an empty block is a discarded one
    // The count stops at GMEM_LOCKCOUNT, the mask through which GlobalFlags reports it.
    if (b->lockCount < GMEM_LOCKCOUNT) ++b->lockCount;
    return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Block* b = Find(handle);
    if (!b) return FALSE;
    if (b->lockCount > 0) --b->lockCount;
    // TRUE means still locked: after two locks the first unlock gives TRUE and the second FALSE. A
    // bad handle also gives FALSE.
    return b->lockCount > 0;
}

DWORD GlobalSize(HGLOBAL handle) {
    Block* b = Find(handle);
    return b ? b->size : 0;
}

UINT GlobalFlags(HGLOBAL handle) {
    Block* b = Find(handle);
    if (!b) return 0;
    UINT flags = b->lockCount & GMEM_LOCKCOUNT;
    if (b->flags & GMEM_DISCARDABLE) flags |= GMEM_DISCARDABLE;
    if (b->size == 0) flags |= GMEM_DISCARDED;
    return flags;
}

// Scans the whole table and accepts a pointer anywhere inside a block, not just at its start.
// Blocks do not overlap, so at most one matches; no match gives null.
HGLOBAL GlobalHandle(const void* pointer) {
    HGLOBAL found = nullptr;
    const unsigned char* p = static_cast<const unsigned char*>(pointer);
    TheHeap().table.ForEach([&](uint16_t value, const Block& b) {
        if (p >= b.bytes.get() && p < b.bytes.get() + b.capacity)
            found = HandleFromValue<HGLOBAL>(value);
    });
    return found;
}
