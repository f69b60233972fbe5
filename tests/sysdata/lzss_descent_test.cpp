// The match tree's descent, the fast form against the portable one it must equal step for step.
#include "sysdata/lzss.h"
#include "sysdata/lzss_match_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using namespace lzss_tree;

// Leaves the tree of a compression of size bytes of text in the work area.
void CompressText(uint32_t seed, size_t size) {
    // The seed fixes the word sequence, so a failure can be repeated from the seed in the trace.
    std::mt19937 random(seed);
    const char* words[] = {"IRQ ", "Base ", "Memory ", "COM1 ", "\r\n", "0000:", "FREE ", "x"};
    std::vector<uint8_t> in;
    while (in.size() < size) {
        const char* w = words[random() % 8];
        in.insert(in.end(), w, w + std::strlen(w));
    }
    in.resize(size);
    BitStream s{};
    ASSERT_EQ(OpenCompressStream(&s, in.data(), uint16_t(in.size())), 1);
    LzssCompress(&s);
    FreeBitStream(&s);
}

// Builds the state a descent holds on arriving at node: its links, and the 16 window bytes at its
// position as two big-endian words, the first eight in other and the next eight in more.
Descent From(int node, int steps) {
    Descent d{};
    d.test = node;
    d.found = FoundAbove(0) | 77;
    d.steps = steps;
    d.links = LoadNode(node);
    d.other = LoadBigEndian64(work.window + node);
    d.more = LoadBigEndian64(work.window + node + 8);
    return d;
}

void ExpectSameDescent(uint64_t key, uint64_t second, const Descent& start) {
    Descent fast = start, portable = start;
    const int end = DescendMatchTree(key, second, fast);
    ASSERT_EQ(end, DescendMatchTreePortable(key, second, portable));
    EXPECT_EQ(fast.test, portable.test);
    EXPECT_EQ(fast.found, portable.found);
    EXPECT_EQ(fast.steps, portable.steps);
    // At a leaf the two forms need to agree on whether below is null, not on its value, and the
    // three loaded fields are left out.
    if (end == kDescentLeaf) {
        EXPECT_EQ(fast.below != 0, portable.below != 0);
    } else {
        EXPECT_EQ(fast.links, portable.links);
        EXPECT_EQ(fast.other, portable.other);
        EXPECT_EQ(fast.more, portable.more);
    }
}

TEST(LzssDescent, FastFormEqualsThePortableOne) {
    std::mt19937_64 random(18);
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        CompressText(seed, 9000 + seed * 3000);
        const int root = work.node[LZSS_TREE_ROOT].child[kLarger];
        ASSERT_NE(root, LZSS_UNUSED);
        for (int i = 0; i < 4000; ++i) {
            // Keys of the window's own strings (long matches, equal ones), shifted ones, and noise.
            const int at = int(random() % LZSS_WINDOW_SIZE);
            uint64_t key = LoadBigEndian64(work.window + at);
            uint64_t second = LoadBigEndian64(work.window + at + 8);
            // Flipping one bit of second keeps the first eight bytes equal, so the difference
            // falls in bytes 8 to 15.
            if (i % 3 == 1) second ^= uint64_t(1) << (random() % 64);
            if (i % 3 == 2) key = random(), second = random();
            // Every fifth round allows just 1 to 4 steps, so the descent can also end by running
            // out of them.
            const int steps = i % 5 == 0 ? 1 + int(random() % 4) : kNodes;
            ExpectSameDescent(key, second, From(root, steps));
            ExpectSameDescent(key, second, From(at == 0 ? root : at, steps));
            // An ASSERT inside the helper returns from the helper alone, so the loop has to stop
            // itself.
            if (HasFailure()) return;
        }
    }
}

} // namespace
