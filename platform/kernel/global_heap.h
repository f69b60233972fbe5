// The global heap as TOOLHELP sees it.
#pragma once

#include <cstdint>
#include <vector>

namespace tq::kernel {

struct GlobalBlockInfo {
    uint32_t address; // linear address in the platform's own layout of the heap
    uint32_t size;
    uint16_t handle;
    uint16_t lockCount;
    uint16_t flags; // GMEM_* given at allocation
};

// Every live block, in address order.
std::vector<GlobalBlockInfo> GlobalBlocks();

} // namespace tq::kernel
