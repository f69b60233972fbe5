#include "sysdata/lzss_match_tree.h"

#if defined(__x86_64__) && !defined(TQ_LZSS_PORTABLE)

namespace lzss_tree {

// The descent of the match tree in x86-64 assembly. Each step's loads of both children's links
// and strings go out before its comparison ends, which then picks one of each by conditional
// move: a step costs about one load of latency, and nothing in it branches on the data. It does
// what DescendMatchTreePortable does, step for step.
int DescendMatchTree(uint64_t key, uint64_t second, Descent& d) {
    uint64_t s, l, t1, t2, t3;
    uint64_t t = uint64_t(d.test), c = uint64_t(d.steps);
    uint64_t links = d.links, first = d.other, more = d.more;
    int32_t found = d.found;
    asm("1:\n\t"
        "movzwl %w[n], %k[s]\n\t"
        "mov %k[n], %k[l]\n\t"
        "shr $16, %k[l]\n\t"
        // t2:t1 = the string's 16 bytes xor the node's, and whether they are all equal
        "mov %[sec], %[t1]\n\t"
        "xor %[more], %[t1]\n\t"
        "mov %[key], %[t2]\n\t"
        "xor %[first], %[t2]\n\t"
        "mov %[t1], %[t3]\n\t"
        "or %[t2], %[t3]\n\t"
        "jz 7f\n\t"
        // CF = key:second below first:more; then the chosen child's links and string
        "cmp %[more], %[sec]\n\t"
        "mov %[key], %[t3]\n\t"
        "sbb %[first], %[t3]\n\t"
        "mov (%[base],%[l],4), %k[n]\n\t"
        "cmovc (%[base],%[s],4), %k[n]\n\t"
        "mov %c[w](%[base],%[l]), %[first]\n\t"
        "cmovc %c[w](%[base],%[s]), %[first]\n\t"
        "mov %c[w8](%[base],%[l]), %[more]\n\t"
        "cmovc %c[w8](%[base],%[s]), %[more]\n\t"
        "cmovc %[s], %[l]\n\t"
        "sbb %[t3], %[t3]\n\t"
        "bswap %[first]\n\t"
        "bswap %[more]\n\t"
        // the top differing bit of the 128, in bytes from the end, against the best so far
        "bsr %[t1], %[s]\n\t"
        "bsr %[t2], %[t2]\n\t"
        "lea 64(%[t2]), %[t2]\n\t"
        "cmovnz %[t2], %[s]\n\t"
        "and $-8, %k[s]\n\t"
        "shl $13, %k[s]\n\t"
        "mov %k[s], %k[t1]\n\t"
        "or %k[t], %k[t1]\n\t"
        "cmp %k[found], %k[s]\n\t"
        "cmovle %k[t1], %k[found]\n\t"
        "test %k[l], %k[l]\n\t"
        "jz 8f\n\t"
        "mov %[l], %[t]\n\t"
        "decq %[c]\n\t"
        "jnz 1b\n\t"
        "mov %[boundEnd], %k[t1]\n\t"
        "jmp 9f\n"
        "7:\n\t"
        "mov %[longEnd], %k[t1]\n\t"
        "jmp 9f\n"
        "8:\n\t"
        "mov %[leafEnd], %k[t1]\n"
        "9:"
        : [n] "+r"(links), [first] "+r"(first), [more] "+r"(more), [t] "+r"(t), [found] "+r"(found),
          [c] "+r"(c), [s] "=&r"(s), [l] "=&r"(l), [t1] "=&r"(t1), [t2] "=&r"(t2), [t3] "=&r"(t3)
        : [base] "r"(&work), [w] "i"(offsetof(WorkArea, window)),
          [w8] "i"(offsetof(WorkArea, window) + 8), [key] "m"(key), [sec] "m"(second),
          [leafEnd] "i"(kDescentLeaf), [longEnd] "i"(kDescentLong), [boundEnd] "i"(kDescentBound)
        : "cc", "memory");
    d.test = int(t);
    d.steps = int(c);
    d.links = uint32_t(links);
    d.other = first;
    d.more = more;
    d.found = found;
    d.below = t3;
    return int(t1);
}

} // namespace lzss_tree

#endif
