// Global memory and the TOOLHELP walk over it.
#include "temp_machine.h"

#include "toolhelp.h"
#include "win/kernel.h"

#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <vector>

TEST(GlobalMemory, AllocLockReAllocFree) {
    HGLOBAL h = GlobalAlloc(GHND, 100);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 100u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(p[i], 0) << i;
    std::memset(p, 7, 100);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(GlobalHandle(p + 50), h);

    // A locked block grows only when it may move.
    EXPECT_EQ(GlobalReAlloc(h, 4000, GMEM_ZEROINIT), nullptr);
    EXPECT_EQ(GlobalReAlloc(h, 4000, GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(p[99], 7);
    EXPECT_EQ(p[100], 0);
    EXPECT_EQ(p[3999], 0);
    EXPECT_EQ(GlobalSize(h), 4000u);
    EXPECT_TRUE(GlobalUnlock(h));  // still locked once
    EXPECT_FALSE(GlobalUnlock(h)); // now unlocked
    EXPECT_EQ(GlobalFree(h), nullptr);

    // The handle is stale now.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x7FFFFFFF), nullptr);
}

TEST(GlobalMemory, AllocationFailureHook) {
    tq::SetAllocationFailureHook([](uint32_t size) { return size == 32000; });
    EXPECT_EQ(GlobalAlloc(GHND, 32000), nullptr);
    HGLOBAL h = GlobalAlloc(GHND, 100);
    EXPECT_NE(h, nullptr);
    EXPECT_EQ(GlobalReAlloc(h, 32000, GMEM_MOVEABLE), nullptr);
    tq::SetAllocationFailureHook({});
    HGLOBAL big = GlobalAlloc(GHND, 32000);
    EXPECT_NE(big, nullptr);
    GlobalFree(big);
    GlobalFree(h);
}

TEST(Toolhelp, WalkShowsTheProgramsBlocksAndNamesTheirOwner) {
    TempMachine m(TempMachine::Layout::Drives); // Z: reaches the executable
    HGLOBAL a = GlobalAlloc(GMEM_FIXED, 1000);
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 5000);
    ASSERT_TRUE(a && b);
    GlobalLock(b);

    GLOBALENTRY e{};
    e.dwSize = 36; // the 16-bit size the program sets
    std::vector<GLOBALENTRY> walk;
    for (BOOL ok = GlobalFirst(&e, GLOBAL_ALL); ok; ok = GlobalNext(&e, GLOBAL_ALL))
        walk.push_back(e);
    ASSERT_GE(walk.size(), 2u);
    for (size_t i = 1; i < walk.size(); ++i)
        EXPECT_GE(walk[i].dwAddress, walk[i - 1].dwAddress);

    const GLOBALENTRY* ea = nullptr;
    const GLOBALENTRY* eb = nullptr;
    for (const GLOBALENTRY& g : walk) {
        if (g.hBlock == a) ea = &g;
        if (g.hBlock == b) eb = &g;
    }
    ASSERT_TRUE(ea && eb);
    EXPECT_GE(ea->dwBlockSize, 1000u);
    EXPECT_GE(eb->dwBlockSize, 5000u);
    EXPECT_EQ(eb->wcLock, 1);
    EXPECT_EQ(ea->wcLock, 0);
    EXPECT_LT(ea->dwAddress, 0x100000u); // the program's blocks lie in the first megabyte
    // Blocks never overlap.
    EXPECT_TRUE(ea->dwAddress + ea->dwBlockSize <= eb->dwAddress ||
                eb->dwAddress + eb->dwBlockSize <= ea->dwAddress);

    // The owner is the program's module; it is not a task.
    TASKENTRY te{};
    te.dwSize = sizeof te;
    EXPECT_FALSE(TaskFindHandle(&te, reinterpret_cast<HTASK>(ea->hOwner)));
    MODULEENTRY me{};
    me.dwSize = sizeof me;
    ASSERT_EQ(ModuleFindHandle(&me, reinterpret_cast<HMODULE>(ea->hOwner)),
              reinterpret_cast<HMODULE>(ea->hOwner));
    // The running executable, named by a DOS path.
    EXPECT_TRUE(std::filesystem::equivalent(tq::HostPathOf(me.szExePath), "/proc/self/exe"))
        << me.szExePath;
    EXPECT_GT(std::strlen(me.szModule), 0u);
    EXPECT_LE(std::strlen(me.szModule), 8u);

    // The task names the same module.
    ASSERT_TRUE(TaskFindHandle(&te, GetCurrentTask()));
    EXPECT_STREQ(te.szModule, me.szModule);
    EXPECT_EQ(te.hModule, me.hModule);
    EXPECT_EQ(ModuleFindHandle(&me, reinterpret_cast<HMODULE>(GetCurrentTask())), nullptr);

    // The host's shared libraries are modules too.
    EXPECT_NE(ModuleFindName(&me, "LIBC"), nullptr);

    // Freed, a block leaves the walk.
    GlobalUnlock(b);
    GlobalFree(b);
    bool found = false;
    for (BOOL ok = GlobalFirst(&e, GLOBAL_ALL); ok; ok = GlobalNext(&e, GLOBAL_ALL))
        found = found || e.hBlock == b;
    EXPECT_FALSE(found);
    GlobalFree(a);

    e.dwSize = 12;
    EXPECT_FALSE(GlobalFirst(&e, GLOBAL_ALL));
}
