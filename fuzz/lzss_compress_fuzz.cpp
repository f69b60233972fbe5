// The compressor against a plain reading of its format. The input is a recipe rather than the
// text itself, so that short inputs still make texts that run across several wraps of the
// window: the first bytes give the length and the alphabet, the rest a pattern that is either
// repeated or stirred with a generator it seeds.
#include "sysdata/lzss.h"
#include "tests/support/lzss_reference.h"

#include <cstdlib>
#include <vector>

namespace {

std::vector<uint8_t> TextOf(const uint8_t* data, size_t size) {
    const size_t length = (size_t(data[0]) | size_t(data[1]) << 8) % 40000 + 1;
    const unsigned alphabet = 2 + data[2] % 255u;
    const bool stirred = data[3] & 1;
    const uint8_t* pattern = data + 4;
    const size_t patternSize = size - 4;
    uint32_t state = 2463534242u;
    for (size_t i = 0; i < patternSize; ++i)
        state = state * 31 + pattern[i];
    std::vector<uint8_t> text(length);
    for (size_t i = 0; i < length; ++i) {
        unsigned byte = pattern[i % patternSize];
        if (stirred) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            byte += state >> (8 + byte % 8);
        }
        text[i] = uint8_t(byte % alphabet);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const std::vector<uint8_t> text = TextOf(data, size);
    std::vector<uint8_t> packed(LzssCompressBound(uint32_t(text.size())));
    BitStream s{};
    s.outputBase = packed.data();
    s.outputCapacity = uint32_t(packed.size());
    OpenCompressStream(&s, text.data(), uint16_t(text.size()));
    LzssCompress(&s);
    packed.resize(size_t(FlushBitStream(&s)));
    if (packed != tq::test::ReferenceCompressor().Run(text)) std::abort();
    return 0;
}
