// The codec's work area and one descent of its match tree: shared by the codec (lzss.cpp) and the
// x86-64 form of the descent (lzss_descend_x86_64.cpp). Nothing outside the codec and its tests
// includes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sysdata/lzss.h"

namespace lzss_tree {

constexpr int kWindowMask = LZSS_WINDOW_SIZE - 1;
constexpr int kNodes = LZSS_WINDOW_SIZE + 1;
// The window carries a copy of its first look-ahead bytes behind its end, so a string that runs
// through position 0 compares without wrapping; the pad keeps 8-byte loads inside the area.
constexpr int kWindowBytes = LZSS_WINDOW_SIZE + LZSS_LOOK_AHEAD + 8;

// One area for both directions: only one compression or expansion runs at a time.
// A node is its two children side by side, 4 bytes, so that all 4097 stay in the first-level
// cache beside the window while the tree is searched. A string's bytes do not change while
// its node is in the tree: the window byte at p is replaced only after the string at p has
// been removed.
constexpr int kSmaller = 0;
constexpr int kLarger = 1;
struct alignas(4) Node {
    uint16_t child[2];
};
struct WorkArea {
    Node node[kNodes];
    uint16_t parent[kNodes];
    // The strings of the tree in their order, LZSS_TREE_ROOT standing before the first and
    // after the last. Kept while the tree is a whole tree (ordered); see RemoveString.
    uint16_t prior[kNodes];
    uint16_t following[kNodes];
    alignas(64) uint8_t window[kWindowBytes];
    int ordered;
    // What the last insertion found. The string one on from its match shares all but the first
    // of the matched bytes with the next string, and is most often its neighbour in the order.
    int lastLength;
    int lastPosition;
};
extern WorkArea work;

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline uint64_t LoadBigEndian64(const uint8_t* p) {
    return __builtin_bswap64(Load64(p));
}

inline uint32_t LoadNode(int node) {
    uint32_t v;
    std::memcpy(&v, &work.node[node], 4);
    return v;
}

// The part of the best so far that stands for a length of i equal bytes.
constexpr int32_t FoundAbove(int i) {
    return (15 - i) * 65536;
}

// Where a descent is: the node whose string is being compared (test), its child links (low word
// the smaller child), its string's bytes 0..7 and 8..15 big-endian, the best match so far (as
// Insert keeps it), and the steps left before a damaged tree stops it.
struct Descent {
    int test;
    uint32_t links;
    uint64_t other;
    uint64_t more;
    int32_t found;
    int steps;
    uint64_t below; // after kDescentLeaf: all ones when the string goes on test's smaller side
};

enum DescentEnd : int {
    kDescentLeaf = 0,  // test is the parent to be; below says which side
    kDescentLong = 1,  // test's string equals the key in 16 bytes; the caller goes on
    kDescentBound = 2, // the steps ran out
};

// Descends from d.test towards the string key:second, keeping d.found, until one of the ends.
// On x86-64 this is the assembly form; the portable form is the reference it is tested against.
int DescendMatchTree(uint64_t key, uint64_t second, Descent& d);
int DescendMatchTreePortable(uint64_t key, uint64_t second, Descent& d);

} // namespace lzss_tree
