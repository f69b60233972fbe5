// The expander on any bytes, into a bounded buffer and across the switch from the word-wise
// path to the bit-wise one; then the input itself through compression and back.
#include "sysdata/lzss.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the capacity; the rest is the stream.
    uint32_t capacity = uint32_t(data[0]) | uint32_t(data[1]) << 8;
    const uint8_t* stream = data + 2;
    uint32_t streamSize = uint32_t(size - 2);

    std::vector<uint8_t> out(capacity + 64, 0xA5);
    BitStream s{};
    s.outputBase = out.data();
    OpenExpandStreamLarge(&s, stream, streamSize, capacity);
    int32_t produced = LzssExpand(&s);
    // A byte at most for every bit read, and nothing stored past the capacity.
    if (produced < 0 || uint64_t(produced) > uint64_t(streamSize) * 8) std::abort();
    for (size_t k = capacity; k < out.size(); ++k)
        if (out[k] != 0xA5) std::abort();
    // The bit-wise path alone (a one-byte stored bound) must count the same.
    std::vector<uint8_t> one(1);
    BitStream t{};
    t.outputBase = one.data();
    OpenExpandStreamLarge(&t, stream, streamSize, 1);
    if (LzssExpand(&t) != produced) std::abort();
    if (capacity >= 1 && produced > 0 && one[0] != out[0]) std::abort();

    if (streamSize < 65536) {
        BitStream c{};
        if (!OpenCompressStream(&c, stream, uint16_t(streamSize))) return 0;
        LzssCompress(&c);
        int32_t packed = FlushBitStream(&c);
        if (uint32_t(packed) > LzssCompressBound(streamSize)) std::abort();
        std::vector<uint8_t> back(streamSize + 1);
        BitStream e{};
        e.outputBase = back.data();
        OpenExpandStreamLarge(&e, c.outputBase, uint32_t(packed), streamSize + 1);
        if (LzssExpand(&e) != int32_t(streamSize)) std::abort();
        if (streamSize && std::memcmp(back.data(), stream, streamSize) != 0) std::abort();
        FreeBitStream(&c);
    }
    return 0;
}
