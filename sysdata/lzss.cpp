#include "sysdata/lzss.h"

#include <cstdlib>
#include <cstddef>
#include <cstring>

#include "sysdata/lzss_match_tree.h"

namespace lzss_tree {
WorkArea work;
} // namespace lzss_tree

namespace {

using namespace lzss_tree;

inline void StoreWindowByte(int position, uint8_t byte) {
    work.window[position] = byte;
    if (position < LZSS_LOOK_AHEAD) work.window[position + LZSS_WINDOW_SIZE] = byte;
}

// ---- Match tree ------------------------------------------------------------------------------

inline void Splice(int oldNode, int newNode) {
    int up = work.parent[oldNode];
    work.parent[newNode] = uint16_t(up);
    // The side by index: which one it is is data, and a branch on it mispredicts.
    const int side = work.node[up].child[kLarger] == oldNode ? kLarger : kSmaller;
    work.node[up].child[side] = uint16_t(newNode);
    work.parent[oldNode] = LZSS_UNUSED;
}

// A "none" child sets node 0's parent; node 0 is never in the tree, but the stream depends on
// this staying exactly so.
inline void Substitute(int oldNode, int newNode) {
    const int up = work.parent[oldNode];
    const int side = work.node[up].child[kSmaller] == oldNode ? kSmaller : kLarger;
    work.node[up].child[side] = uint16_t(newNode);
    work.parent[newNode] = uint16_t(up);
    const uint32_t links = LoadNode(oldNode);
    std::memcpy(&work.node[newNode], &links, 4);
    work.parent[links & 0xFFFF] = uint16_t(newNode);
    work.parent[links >> 16] = uint16_t(newNode);
    work.parent[oldNode] = LZSS_UNUSED;
}

inline int Predecessor(int node) {
    int next = work.node[node].child[kSmaller];
    // A sound tree has fewer than kNodes levels; the bound only stops a damaged one.
    for (int steps = 0; work.node[next].child[kLarger] != LZSS_UNUSED && steps < kNodes; ++steps)
        next = work.node[next].child[kLarger];
    return next;
}

// Depth bounds the recursion only for a damaged tree; a sound one recurses once.
void Remove(int position, int depth = 0) {
    if (work.parent[position] == LZSS_UNUSED) return;
    const int smaller = work.node[position].child[kSmaller];
    const int larger = work.node[position].child[kLarger];
    if (smaller == LZSS_UNUSED || larger == LZSS_UNUSED) {
        Splice(position, smaller | larger); // the one child there is, or none
    } else if (depth < kNodes) {
        // The predecessor has no larger child, so its own removal is a splice.
        const int replacement = Predecessor(position);
        if (work.parent[replacement] != LZSS_UNUSED) {
            const int rs = work.node[replacement].child[kSmaller];
            const int rl = work.node[replacement].child[kLarger];
            if (rs == LZSS_UNUSED || rl == LZSS_UNUSED)
                Splice(replacement, rs | rl);
            else
                Remove(replacement, depth + 1);
        }
        Substitute(position, replacement);
    }
}

// ---- Order of the strings --------------------------------------------------------------------

inline void LinkBetween(int node, int before, int after) {
    work.following[before] = uint16_t(node);
    work.prior[node] = uint16_t(before);
    work.following[node] = uint16_t(after);
    work.prior[after] = uint16_t(node);
}

inline void Unlink(int node) {
    const int before = work.prior[node], after = work.following[node];
    work.following[before] = uint16_t(after);
    work.prior[after] = uint16_t(before);
}

// Node 0 is never in the tree, but its parent link is set whenever a node loses a child. Its
// removal then rewrites a child link of that parent: harmless while the parent has a free side,
// but with two children it cuts the smaller subtree off, and the strings left below it go on
// being removed through links that no longer hold. The stream depends on all of this, so the
// tree keeps doing it; the order is only given up from there on, and insertions search from
// the root as they always could.
void RemoveString(int position);

inline void Attach(int position, int parent, int side) {
    work.node[parent].child[side] = uint16_t(position);
    work.parent[position] = uint16_t(parent);
    work.node[position].child[kLarger] = LZSS_UNUSED;
    work.node[position].child[kSmaller] = LZSS_UNUSED;
    if (work.ordered) {
        if (side == kLarger)
            LinkBetween(position, parent, work.following[parent]);
        else
            LinkBetween(position, work.prior[parent], parent);
    }
}

// A string equal to the node's in all 17 bytes takes its place in the tree and in the order.
inline void Replace(int oldNode, int newNode) {
    Substitute(oldNode, newNode);
    if (work.ordered) LinkBetween(newNode, work.prior[oldNode], work.following[oldNode]);
}

// How many strings on an insertion may look past the one it began at.
constexpr int kBesideSteps = 1;

struct Order {
    int sign;   // of the string against the node's
    int common; // equal leading bytes, 17 for equal strings
};

inline Order CompareWith(uint64_t key, uint64_t second, int last, int node) {
    const uint64_t other = LoadBigEndian64(work.window + node);
    const uint64_t more = LoadBigEndian64(work.window + node + 8);
    if (key != other) return {key < other ? -1 : 1, __builtin_clzll(key ^ other) >> 3};
    if (second != more) return {second < more ? -1 : 1, 8 + (__builtin_clzll(second ^ more) >> 3)};
    const int c = work.window[node + 16];
    if (last != c) return {last < c ? -1 : 1, 16};
    return {0, 17};
}

// Places the string at position between its two neighbours in the order when they lie within
// kBesideSteps + 1 strings of near, a string of the ordered tree; -1 when they lie further off.
//
// A search from the root passes both neighbours of a new string, the smaller where it turns to
// the larger side last and the larger where it turns to the smaller side last, and ends at the
// deeper of the two, which has its side towards the string free. Every other string it passes
// on the way shares no more leading bytes with the new one than the neighbour on its side, and
// lies above it, so the longest match it keeps is a neighbour's: the deeper one's when the two
// are as long. Placing the string between its neighbours gives the same tree and the same match.
inline int InsertBeside(int position, int near, uint64_t key, uint64_t second, int* matchPosition) {
    const int last = work.window[position + 16];
    Order toNear = CompareWith(key, second, last, near);
    int beyond, beyondCommon = 0;
    for (int step = 0;; ++step) {
        if (toNear.sign == 0) {
            *matchPosition = near;
            Replace(near, position);
            return LZSS_LOOK_AHEAD;
        }
        beyond = toNear.sign > 0 ? work.following[near] : work.prior[near];
        if (beyond == LZSS_TREE_ROOT) break;
        const Order toBeyond = CompareWith(key, second, last, beyond);
        if (toBeyond.sign != toNear.sign) {
            if (toBeyond.sign == 0) {
                *matchPosition = beyond;
                Replace(beyond, position);
                return LZSS_LOOK_AHEAD;
            }
            beyondCommon = toBeyond.common;
            break;
        }
        if (step == kBesideSteps) return -1;
        near = beyond;
        toNear = toBeyond;
    }
    const int smaller = toNear.sign > 0 ? near : beyond;
    const int larger = toNear.sign > 0 ? beyond : near;
    int parent, side, other;
    if (smaller != LZSS_TREE_ROOT && work.node[smaller].child[kLarger] == LZSS_UNUSED) {
        parent = smaller, side = kLarger, other = larger;
    } else if (larger != LZSS_TREE_ROOT && work.node[larger].child[kSmaller] == LZSS_UNUSED) {
        parent = larger, side = kSmaller, other = smaller;
    } else {
        return -1; // not so in an ordered tree; the root search decides
    }
    const int parentCommon = parent == near ? toNear.common : beyondCommon;
    const int otherCommon = parent == near ? beyondCommon : toNear.common;
    Attach(position, parent, side);
    if (other != LZSS_TREE_ROOT && otherCommon > parentCommon) {
        *matchPosition = other;
        return otherCommon;
    }
    *matchPosition = parent;
    return parentCommon;
}

// Strings equal to the node's in their first 16 bytes: the last decides. Returns the side to go
// on to, or -1 when all 17 bytes are equal.
inline int CompareRest(int position, int test, int32_t& found) {
    const int a = work.window[position + 16], b = work.window[test + 16];
    if (a == b) return -1;
    if (FoundAbove(16) <= found) found = FoundAbove(16) | test;
    return a < b ? kSmaller : kLarger;
}

int SearchFromRoot(int position, uint64_t key, uint64_t second, int* matchPosition);

int Insert(int position, int* matchPosition) {
    if (position == LZSS_UNUSED) {
        work.lastLength = 0;
        return 0;
    }
    const uint64_t key = LoadBigEndian64(work.window + position);
    const uint64_t second = LoadBigEndian64(work.window + position + 8);
    int length = -1;
    // After a match of 3 bytes or more the string one on from the match is most often the new
    // string's neighbour; after shorter ones it seldom is.
    if (work.ordered && work.lastLength >= 3) {
        const int near = (work.lastPosition + 1) & kWindowMask;
        if (near != LZSS_UNUSED && work.parent[near] != LZSS_UNUSED)
            length = InsertBeside(position, near, key, second, matchPosition);
    }
    if (length < 0) length = SearchFromRoot(position, key, second, matchPosition);
    work.lastLength = length;
    work.lastPosition = *matchPosition;
    return length;
}

__attribute__((noinline)) int SearchFromRoot(int position, uint64_t key, uint64_t second,
                                             int* matchPosition) {
    Descent d;
    d.test = work.node[LZSS_TREE_ROOT].child[kLarger];
    // The best so far as one signed number: 15 less its length, above the node it was found at,
    // so that one comparison keeps both and a later node of the same length wins.
    d.found = FoundAbove(0) | (*matchPosition & 0xFFFF);
    d.steps = kNodes; // a sound tree has fewer levels; the bound only stops a damaged one
    d.links = LoadNode(d.test);
    d.other = LoadBigEndian64(work.window + d.test);
    d.more = LoadBigEndian64(work.window + d.test + 8);
    for (;;) {
        const int end = DescendMatchTree(key, second, d);
        if (end == kDescentBound) break;
        if (end == kDescentLeaf) {
            Attach(position, d.test, d.below ? kSmaller : kLarger);
            break;
        }
        const int side = CompareRest(position, d.test, d.found);
        if (side < 0) {
            *matchPosition = d.test;
            Replace(d.test, position);
            return LZSS_LOOK_AHEAD;
        }
        const int next = work.node[d.test].child[side];
        if (next == LZSS_UNUSED) {
            Attach(position, d.test, side);
            break;
        }
        if (--d.steps == 0) break;
        d.test = next;
        d.links = LoadNode(d.test);
        d.other = LoadBigEndian64(work.window + d.test);
        d.more = LoadBigEndian64(work.window + d.test + 8);
    }
    *matchPosition = int(d.found & 0xFFFF);
    return 15 - (d.found >> 16);
}

// ---- Output ----------------------------------------------------------------------------------

inline void PutByte(BitStream* s, uint8_t byte) {
    if (s->outputFile) {
        if (crt::fputc(byte, s->outputFile) == EOF) s->writeFailed = 1;
    } else if (s->outputCount < s->outputCapacity) {
        *s->outputCurrent++ = byte;
    }
    ++s->outputCount;
}

// ---- Input -----------------------------------------------------------------------------------

inline int GetByte(BitStream* s) {
    if (s->inputFile) return crt::fgetc(s->inputFile);
    if (uint32_t(s->inputCurrent - s->inputStart) < s->inputSize) return *s->inputCurrent++;
    return -1;
}

int32_t ExpandByBits(BitStream* s, int current);
int32_t ExpandFromMemory(BitStream* s);

} // namespace

// ---- Streams ---------------------------------------------------------------------------------

int OpenCompressStream(BitStream* stream, const uint8_t* input, uint16_t size) {
    if (!stream->outputFile) {
        if (!stream->outputBase) {
            uint32_t capacity = LzssCompressBound(size);
            stream->outputBase = static_cast<uint8_t*>(std::calloc(capacity, 1));
            if (!stream->outputBase) {
                stream->outputCapacity = 0;
                return 0;
            }
            stream->ownsBuffer = 1;
            stream->outputCapacity = capacity;
        }
        stream->outputCurrent = stream->outputBase;
    }
    if (!stream->inputFile) {
        stream->inputStart = input;
        stream->inputCurrent = input;
        stream->inputSize = size;
    }
    stream->outputCount = 0;
    stream->accumulator = 0;
    stream->mask = 0x80;
    stream->writeFailed = 0;
    return 1;
}

int OpenExpandStreamLarge(BitStream* stream, const uint8_t* input, uint32_t size,
                          uint32_t capacity) {
    if (!stream->outputFile) {
        if (!stream->outputBase) {
            stream->outputBase = static_cast<uint8_t*>(std::calloc(capacity ? capacity : 1, 1));
            if (!stream->outputBase) {
                stream->outputCapacity = 0;
                return 0;
            }
            stream->ownsBuffer = 1;
        }
        stream->outputCurrent = stream->outputBase;
        stream->outputCapacity = capacity;
    }
    if (!stream->inputFile) {
        stream->inputStart = input;
        stream->inputCurrent = input;
        stream->inputSize = size;
    }
    stream->outputCount = 0;
    stream->accumulator = 0;
    stream->mask = 0x80;
    stream->writeFailed = 0;
    return 1;
}

int OpenExpandStream(BitStream* stream, const uint8_t* input, uint16_t size, uint16_t capacity) {
    return OpenExpandStreamLarge(stream, input, size, capacity);
}

void FreeBitStream(BitStream* stream) {
    if (stream->ownsBuffer && stream->outputBase) std::free(stream->outputBase);
    if (stream->ownsBuffer) {
        stream->outputBase = nullptr;
        stream->outputCurrent = nullptr;
        stream->ownsBuffer = 0;
    }
}

// ---- Bits and bytes --------------------------------------------------------------------------

int ReadStreamByte(BitStream* stream) {
    return GetByte(stream);
}

void WriteStreamByte(BitStream* stream, int byte) {
    PutByte(stream, uint8_t(byte));
}

void WriteBit(BitStream* stream, int bit) {
    if (bit) stream->accumulator |= stream->mask;
    stream->mask >>= 1;
    if (stream->mask == 0) {
        PutByte(stream, uint8_t(stream->accumulator));
        stream->accumulator = 0;
        stream->mask = 0x80;
    }
}

void WriteBits(BitStream* stream, uint32_t value, int count) {
    for (int bit = count - 1; bit >= 0; --bit)
        WriteBit(stream, (value >> bit) & 1);
}

int ReadBit(BitStream* stream) {
    if (stream->mask == 0x80) {
        int byte = GetByte(stream);
        if (byte < 0) return -1;
        stream->accumulator = uint16_t(byte);
    }
    int bit = (stream->accumulator & stream->mask) != 0;
    stream->mask >>= 1;
    if (stream->mask == 0) stream->mask = 0x80;
    return bit;
}

int32_t ReadBits(BitStream* stream, int count) {
    int32_t value = 0;
    for (int i = 0; i < count; ++i) {
        int bit = ReadBit(stream);
        if (bit < 0) return -1;
        value = (value << 1) | bit;
    }
    return value;
}

int32_t FlushBitStream(BitStream* stream) {
    if (stream->mask != 0x80) {
        PutByte(stream, uint8_t(stream->accumulator));
        stream->accumulator = 0;
        stream->mask = 0x80;
    }
    return int32_t(stream->outputCount);
}

// ---- Match tree ------------------------------------------------------------------------------

namespace {

void StartTree(int position, int ordered) {
    work.node[LZSS_TREE_ROOT].child[kLarger] = uint16_t(position);
    work.parent[position] = LZSS_TREE_ROOT;
    work.node[position].child[kLarger] = LZSS_UNUSED;
    work.node[position].child[kSmaller] = LZSS_UNUSED;
    work.ordered = ordered;
    work.lastLength = 0;
    if (ordered) LinkBetween(position, LZSS_TREE_ROOT, LZSS_TREE_ROOT);
}

void RemoveString(int position) {
    if (work.parent[position] == LZSS_UNUSED) return;
    if (!work.ordered) {
        Remove(position);
        return;
    }
    if (position == LZSS_UNUSED) {
        const Node& up = work.node[work.parent[position]];
        if (up.child[kSmaller] != LZSS_UNUSED && up.child[kLarger] != LZSS_UNUSED) work.ordered = 0;
        Remove(position);
        return;
    }
    // In a whole tree the predecessor is the string before in the order, and has no larger
    // child: the steps of Remove without its walk.
    const uint32_t links = LoadNode(position);
    const int smaller = int(links & 0xFFFF), larger = int(links >> 16);
    const int before = work.prior[position];
    Unlink(position);
    if (smaller == LZSS_UNUSED || larger == LZSS_UNUSED) {
        Splice(position, smaller | larger);
    } else {
        Splice(before, work.node[before].child[kSmaller]);
        Substitute(position, before);
    }
}

} // namespace

// ---- Compression -----------------------------------------------------------------------------

namespace {

// A compression's ends, copied out of the stream while it runs so that the window's byte stores
// do not make them be read again from it.
class CompressionIo {
public:
    explicit CompressionIo(BitStream* s)
        : stream_(s), inputFile_(s->inputFile), input_(s->inputCurrent),
          inputEnd_(s->inputStart + s->inputSize), outputFile_(s->outputFile),
          output_(s->outputCurrent), count_(s->outputCount), capacity_(s->outputCapacity) {
        // Bits the stream already holds (none after an open) stay in front.
        for (uint8_t m = 0x80; m != s->mask; m >>= 1)
            ++pending_;
        bits_ = s->accumulator >> (8 - pending_);
    }

    int Get() {
        if (inputFile_) return crt::fgetc(inputFile_);
        return input_ < inputEnd_ ? *input_++ : -1;
    }

    // Writes whole bytes of a right-aligned bit queue; the partial byte stays queued.
    void Put(uint32_t value, int n) {
        bits_ = (bits_ << n) | value;
        pending_ += n;
        while (pending_ >= 8) {
            pending_ -= 8;
            PutByte(uint8_t(bits_ >> pending_));
        }
    }

    // Hands everything back, the partial byte to the stream's own mask and accumulator.
    int32_t Finish() {
        BitStream* s = stream_;
        if (!inputFile_) s->inputCurrent = input_;
        s->outputCurrent = output_;
        s->outputCount = count_;
        s->accumulator = uint16_t((bits_ << (8 - pending_)) & 0xFF);
        s->mask = uint8_t(0x80 >> pending_);
        return int32_t(count_);
    }

private:
    void PutByte(uint8_t byte) {
        if (outputFile_) {
            if (crt::fputc(byte, outputFile_) == EOF) stream_->writeFailed = 1;
        } else if (count_ < capacity_) {
            *output_++ = byte;
        }
        ++count_;
    }

    BitStream* stream_;
    crt::FILE* inputFile_;
    const uint8_t* input_;
    const uint8_t* inputEnd_;
    crt::FILE* outputFile_;
    uint8_t* output_;
    uint32_t count_, capacity_;
    uint64_t bits_ = 0;
    int pending_ = 0;
};

} // namespace

int32_t LzssCompress(BitStream* s) {
    std::memset(&work, 0, sizeof work);
    CompressionIo io(s);

    int current = 1;
    int lookAhead = 0;
    for (; lookAhead < LZSS_LOOK_AHEAD; ++lookAhead) {
        int c = io.Get();
        if (c < 0) break;
        StoreWindowByte(current + lookAhead, uint8_t(c));
    }
    StartTree(current, 1);
    int matchLength = 0;
    int matchPosition = 0;
    while (lookAhead > 0) {
        if (matchLength > lookAhead) matchLength = lookAhead;
        int replaceCount;
        if (matchLength <= LZSS_BREAK_EVEN) {
            io.Put(0x100u | work.window[current], 9);
            replaceCount = 1;
        } else {
            io.Put((uint32_t(matchPosition) << LZSS_LENGTH_BITS) |
                       uint32_t(matchLength - (LZSS_BREAK_EVEN + 1)),
                   1 + LZSS_POSITION_BITS + LZSS_LENGTH_BITS);
            replaceCount = matchLength;
        }
        for (int i = 0; i < replaceCount; ++i) {
            int incoming = (current + LZSS_LOOK_AHEAD) & kWindowMask;
            RemoveString(incoming);
            int c = io.Get();
            if (c < 0)
                --lookAhead;
            else
                StoreWindowByte(incoming, uint8_t(c));
            current = (current + 1) & kWindowMask;
            if (lookAhead != 0) matchLength = Insert(current, &matchPosition);
        }
    }
    io.Put(LZSS_END_OF_STREAM, 1 + LZSS_POSITION_BITS);
    return io.Finish();
}

// ---- Expansion -------------------------------------------------------------------------------

int32_t LzssExpand(BitStream* s) {
    if (!s->inputFile && !s->outputFile && s->mask == 0x80) return ExpandFromMemory(s);
    std::memset(work.window, 0, sizeof work.window);
    return ExpandByBits(s, 1);
}

namespace {

// The general expansion, a bit at a time through the stream's own state, from the window as it
// stands at current.
int32_t ExpandByBits(BitStream* s, int current) {
    for (;;) {
        int flag = ReadBit(s);
        if (flag < 0) break;
        if (flag) {
            int32_t c = ReadBits(s, 8);
            if (c < 0) break;
            PutByte(s, uint8_t(c));
            work.window[current] = uint8_t(c);
            current = (current + 1) & kWindowMask;
        } else {
            int32_t position = ReadBits(s, LZSS_POSITION_BITS);
            if (position <= LZSS_END_OF_STREAM) break;
            int32_t length = ReadBits(s, LZSS_LENGTH_BITS);
            if (length < 0) break;
            length += LZSS_BREAK_EVEN + 1;
            for (int i = 0; i < length; ++i) {
                uint8_t c = work.window[(position + i) & kWindowMask];
                PutByte(s, c);
                work.window[current] = c;
                current = (current + 1) & kWindowMask;
            }
        }
    }
    return int32_t(s->outputCount);
}

// Copies a match of 2..17 bytes whose source ends before its destination starts.
inline void CopyMatch(uint8_t* to, const uint8_t* from, int length) {
    if (length >= 8) {
        uint64_t a, b, c;
        std::memcpy(&a, from, 8);
        if (length <= 16) {
            std::memcpy(&b, from + length - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + length - 8, &b, 8);
        } else {
            std::memcpy(&b, from + 8, 8);
            std::memcpy(&c, from + length - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + 8, &b, 8);
            std::memcpy(to + length - 8, &c, 8);
        }
    } else if (length >= 4) {
        uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + length - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + length - 4, &b, 4);
    } else {
        uint16_t a, b;
        std::memcpy(&a, from, 2);
        std::memcpy(&b, from + length - 2, 2);
        std::memcpy(to, &a, 2);
        std::memcpy(to + length - 2, &b, 2);
    }
}

// Memory to memory: the output itself is the window (output byte k went to window position
// k + 1), and bits come a word at a time. Near the end of the capacity the bit-wise expansion
// takes over with the window rebuilt from the output.
int32_t ExpandFromMemory(BitStream* s) {
    const uint8_t* const start = s->inputStart;
    const uint8_t* in = s->inputCurrent;
    const uint8_t* const end = start + s->inputSize;
    uint8_t* const out = s->outputBase;
    const uint32_t capacity = s->outputCapacity;
    uint32_t count = s->outputCount;
    uint64_t bits = 0; // left-aligned
    int available = 0;

    for (;;) {
        if (available < 17) {
            if (end - in >= 8) {
                bits |= LoadBigEndian64(in) >> available;
                in += (63 - available) >> 3;
                available |= 56;
            } else {
                while (available <= 56 && in < end) {
                    bits |= uint64_t(*in++) << (56 - available);
                    available += 8;
                }
            }
        }
        if (count + LZSS_LOOK_AHEAD > capacity) break;
        if (available < 1) break;
        if (bits >> 63) {
            if (available < 9) break;
            out[count++] = uint8_t(bits >> 55);
            bits <<= 9;
            available -= 9;
            continue;
        }
        if (available < 13) break;
        int position = int(bits >> 51) & kWindowMask;
        if (position == LZSS_END_OF_STREAM) {
            bits <<= 13;
            available -= 13;
            s->inputCurrent = in;
            s->outputCount = count;
            return int32_t(count);
        }
        if (available < 17) break;
        int length = int(bits >> 47) & 0xF;
        length += LZSS_BREAK_EVEN + 1;
        bits <<= 17;
        available -= 17;
        // Output byte k sits at window position k + 1, so the source lies distance bytes back.
        int distance = (int(count + 1) - position) & kWindowMask;
        if (distance == 0) distance = LZSS_WINDOW_SIZE;
        int64_t from = int64_t(count) - distance;
        if (from >= 0 && distance >= length) {
            CopyMatch(out + count, out + from, length);
            count += uint32_t(length);
        } else if (from >= 0) {
            // The copy runs over the bytes it is writing and repeats them.
            for (int i = 0; i < length; ++i, ++count)
                out[count] = out[count - distance];
        } else {
            // Window positions not yet written hold their initial zero.
            for (int i = 0; i < length; ++i, ++count) {
                int64_t k = int64_t(count) - distance;
                out[count] = k >= 0 ? out[k] : 0;
            }
        }
    }

    // Unwind the word of unread bits into the stream's byte position and mask.
    uint64_t consumed = uint64_t(in - start) * 8 - uint64_t(available);
    s->inputCurrent = start + consumed / 8;
    if (consumed % 8) {
        s->accumulator = *s->inputCurrent++;
        s->mask = uint8_t(0x80 >> (consumed % 8));
    } else {
        s->mask = 0x80;
    }
    s->outputCount = count;
    s->outputCurrent = out + count;
    std::memset(work.window, 0, sizeof work.window);
    uint32_t first = count > LZSS_WINDOW_SIZE ? count - LZSS_WINDOW_SIZE : 0;
    for (uint32_t k = first; k < count; ++k)
        work.window[(k + 1) & kWindowMask] = out[k];
    return ExpandByBits(s, int((count + 1) & kWindowMask));
}

} // namespace

namespace lzss_tree {

int DescendMatchTreePortable(uint64_t key, uint64_t second, Descent& d) {
    for (;;) {
        const uint64_t x = key ^ d.other, y = second ^ d.more;
        if ((x | y) == 0) return kDescentLong;
        const int i = x ? __builtin_clzll(x) >> 3 : 8 + (__builtin_clzll(y) >> 3);
        if (FoundAbove(i) <= d.found) d.found = FoundAbove(i) | d.test;
        const bool smaller = x ? key < d.other : second < d.more;
        const int child = smaller ? int(d.links & 0xFFFF) : int(d.links >> 16);
        d.below = smaller ? ~uint64_t(0) : 0;
        if (child == LZSS_UNUSED) return kDescentLeaf;
        d.test = child;
        d.links = LoadNode(child);
        d.other = LoadBigEndian64(work.window + child);
        d.more = LoadBigEndian64(work.window + child + 8);
        if (--d.steps == 0) return kDescentBound;
    }
}

#if !defined(__x86_64__) || defined(TQ_LZSS_PORTABLE)
int DescendMatchTree(uint64_t key, uint64_t second, Descent& d) {
    return DescendMatchTreePortable(key, second, d);
}
#endif

} // namespace lzss_tree
