/*
 * Checks two things that the 16-bit handles rest on: a table that hands out 16-bit values for
 * owned objects, and the macros that pack such values into messages. A freed handle has to stop
 * working without soon naming another object.
 */
#include "internal/handle_table.h"
#include "win/types.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(HandleTable, StaleHandleIsDetectedAndNotReusedSoon) {
    tq::HandleTable<int, 8> table;
    uint16_t a = table.Add(std::make_unique<int>(1));
    ASSERT_NE(a, 0);
    EXPECT_EQ(*table.Get(a), 1);
    table.Remove(a);
    EXPECT_EQ(table.Get(a), nullptr);

    // The next many allocations never hand out the freed value again.
    std::set<uint16_t> seen;
    // Nothing is removed in this loop, so all 100 values also have to differ from one another.
    for (int i = 0; i < 100; ++i) {
        uint16_t h = table.Add(std::make_unique<int>(i));
        ASSERT_NE(h, 0);
        EXPECT_NE(h, a);
        seen.insert(h);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(HandleTable, FullTableRefusesThenRecycles) {
    tq::HandleTable<int, 4> table;   // 15 usable slots
    std::vector<uint16_t> hs;
    for (size_t i = 0; i < table.Capacity(); ++i) hs.push_back(table.Add(std::make_unique<int>(0)));
    EXPECT_EQ(table.Add(std::make_unique<int>(0)), 0);
    table.Remove(hs[3]);
    uint16_t again = table.Add(std::make_unique<int>(7));
    EXPECT_NE(again, 0);
    // Only the freed slot was available, so it was reused, yet the value differs. That keeps the
    // old handle from reaching the new object.
    EXPECT_NE(again, hs[3]);
    EXPECT_EQ(table.Get(hs[3]), nullptr);
    EXPECT_EQ(*table.Get(again), 7);
}

TEST(Win16Types, PackingsKeepTheir16BitMeaning) {
    LPARAM l = MAKELPARAM(0x1234, 0xABCD);
    EXPECT_EQ(LOWORD(l), 0x1234);
    EXPECT_EQ(HIWORD(l), 0xABCD);
    EXPECT_EQ(MAKELONG(0xFFFF, 0xFFFF), -1);
    HWND w = HandleFromValue<HWND>(0x4321);
    EXPECT_EQ((HWND)(UINT_PTR)LOWORD(MAKELPARAM(HandleValue(w), 5)), w);
    HPEN pen = HandleFromValue<HPEN>(9);
    HGDIOBJ obj = pen;   // GDI kinds convert to HGDIOBJ without a cast
    EXPECT_EQ(HandleValue(obj), 9);
    // Red is in the lowest byte, so 1, 2, 3 reads backwards in hexadecimal.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

} // namespace
