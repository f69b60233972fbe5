#include "sysdata/lzss.h"
#include "tests/support/lzss_reference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

Bytes Compress(const Bytes& in) {
    BitStream s{};
    EXPECT_EQ(OpenCompressStream(&s, in.data(), uint16_t(in.size())), 1);
    LzssCompress(&s);
    int32_t n = FlushBitStream(&s);
    EXPECT_LE(uint32_t(n), s.outputCapacity);
    Bytes out(s.outputBase, s.outputBase + n);
    FreeBitStream(&s);
    return out;
}

// Expands into a buffer of capacity bytes (filled with 0xEE beforehand); returns the count and
// leaves the buffer's contents in out.
int32_t Expand(const Bytes& packed, uint32_t capacity, Bytes* out) {
    out->assign(capacity + 32, 0xEE);
    BitStream s{};
    s.outputBase = out->data();
    OpenExpandStreamLarge(&s, packed.data(), uint32_t(packed.size()), capacity);
    return LzssExpand(&s);
}

Bytes RoundTrip(const Bytes& packed, uint32_t size) {
    Bytes out;
    int32_t n = Expand(packed, size, &out);
    EXPECT_EQ(uint32_t(n), size);
    out.resize(size);
    return out;
}

Bytes TextLike(size_t n, uint32_t seed) {
    static const char* const words[] = {"Device", "=",    "C:\\WINDOWS\\", "SYSTEM",
                                        ".DRV",   "\r\n", "[boot]",        "yes",
                                        "no",     " ",    "386",           "Enabled"};
    std::mt19937 random(seed);
    Bytes out;
    while (out.size() < n) {
        const char* w = words[random() % 12];
        out.insert(out.end(), w, w + std::strlen(w));
        if (random() % 5 == 0) out.push_back(uint8_t('0' + random() % 10));
    }
    out.resize(n);
    return out;
}

Bytes RandomLike(size_t n, uint32_t seed, int alphabet) {
    std::mt19937 random(seed);
    Bytes out(n);
    for (auto& b : out)
        b = uint8_t(random() % alphabet);
    return out;
}

// Fixed-size records: small numbers, short names and zero padding.
Bytes RecordLike(size_t n, uint32_t seed) {
    static const char* const names[] = {"COM1", "LPT2", "HIMEM.SYS", "MOUSE.COM", "SMARTDRV"};
    std::mt19937 random(seed);
    Bytes out;
    while (out.size() < n) {
        uint8_t record[40] = {};
        record[0] = uint8_t(random() % 8);
        record[2] = uint8_t(random());
        record[3] = uint8_t(random() % 4);
        const char* name = names[random() % 5];
        std::memcpy(record + 8, name, std::strlen(name));
        out.insert(out.end(), record, record + sizeof record);
    }
    out.resize(n);
    return out;
}

TEST(Lzss, KnownStreams) {
    struct Case {
        std::string in;
        Bytes want;
    };
    const Case cases[] = {
        {"", {0x00, 0x00}},
        {"a", {0xB0, 0x80, 0x00}},
        {"abc", {0xB0, 0xD8, 0xAC, 0x60, 0x00}},
        {"aaaaaaaaaa", {0xB0, 0x80, 0x05, 0xC0, 0x00}}, // a match overlapping itself
        {"abcabcabcabc", {0xB0, 0xD8, 0xAC, 0x60, 0x01, 0x70, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        Bytes packed = Compress(ToBytes(c.in));
        EXPECT_EQ(packed, c.want);
        EXPECT_EQ(RoundTrip(packed, uint32_t(c.in.size())), ToBytes(c.in));
    }
}

// Inputs across the window's wrap, long runs and the largest size: the stream is the reference's
// byte for byte, expands to the input, and stays within the bound the store sizes its buffer by.
TEST(Lzss, MatchesReferenceAndRoundTrips) {
    struct Case {
        const char* name;
        Bytes in;
    };
    const Case cases[] = {
        {"text across the wrap", TextLike(9000, 1)},  {"text, largest size", TextLike(65535, 2)},
        {"three letters", RandomLike(12000, 3, 3)},   {"incompressible", RandomLike(5000, 4, 256)},
        {"one long run", Bytes(10000, 'x')},          {"zeros", Bytes(4200, 0)},
        {"just below the window", TextLike(4095, 5)}, {"just above the window", TextLike(4114, 6)},
        {"records", RecordLike(20000, 7)},
        // Removing node 0 at a wrap cuts a subtree off the tree in these two.
        {"two letters, a subtree cut off", RandomLike(20000, 282, 2)},
        {"three letters, a subtree cut off", RandomLike(9000, 195, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes packed = Compress(c.in);
        EXPECT_EQ(packed, tq::test::ReferenceCompressor().Run(c.in));
        EXPECT_LE(packed.size(), LzssCompressBound(uint32_t(c.in.size())));
        EXPECT_EQ(RoundTrip(packed, uint32_t(c.in.size())), c.in);
    }
}

// Many small inputs of every kind, each across at least one wrap of the window.
TEST(Lzss, AssortedInputsMatchReference) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const size_t n = 4100 + seed * 397;
        const Bytes inputs[] = {TextLike(n, seed), RecordLike(n, seed),
                                RandomLike(n, seed, 2 + int(seed % 5))};
        for (const Bytes& in : inputs) {
            SCOPED_TRACE(seed);
            ASSERT_EQ(Compress(in), tq::test::ReferenceCompressor().Run(in));
        }
    }
}

TEST(Lzss, NoMatchNamesPositionZero) {
    // A position-0 match would read as the end token, so the expansion would stop short.
    Bytes in = Bytes(8200, 'a');
    Bytes packed = Compress(in);
    EXPECT_EQ(RoundTrip(packed, uint32_t(in.size())), in);
}

TEST(Lzss, CapacityBoundsTheStoredBytes) {
    Bytes in = TextLike(6000, 7);
    Bytes packed = Compress(in);
    for (uint32_t capacity : {0u, 1u, 16u, 17u, 18u, 100u, 4096u, 5999u}) {
        SCOPED_TRACE(capacity);
        Bytes out;
        EXPECT_EQ(Expand(packed, capacity, &out), 6000); // counted, not stored
        EXPECT_TRUE(std::equal(in.begin(), in.begin() + capacity, out.begin()));
        for (size_t k = capacity; k < out.size(); ++k)
            ASSERT_EQ(out[k], 0xEE) << "written past the capacity at " << k;
    }
}

TEST(Lzss, CutOffStreamEndsWithTheBytesDecoded) {
    Bytes in = TextLike(3000, 8);
    Bytes packed = Compress(in);
    int32_t last = 0;
    for (size_t cut = 0; cut < packed.size(); cut += 1 + cut / 7) {
        Bytes part(packed.begin(), packed.begin() + cut), out;
        int32_t n = Expand(part, 3000, &out);
        ASSERT_LE(n, 3000);
        ASSERT_GE(n, last) << "a longer prefix decoded fewer bytes";
        EXPECT_TRUE(std::equal(in.begin(), in.begin() + n, out.begin()));
        EXPECT_EQ(out[size_t(n)], 0xEE);
        last = n;
    }
}

// A hand-made stream naming window positions never written: they read as the window's initial
// zeros, with and without the word-wise path.
TEST(Lzss, UnwrittenWindowReadsAsZero) {
    BitStream w{};
    uint8_t packed[16] = {};
    w.outputBase = packed;
    w.outputCapacity = sizeof packed;
    OpenCompressStream(&w, nullptr, 0);
    WriteBits(&w, 0x100 | 'q', 9); // literal q at position 1
    WriteBits(&w, 4000, 13);       // match at 4000, untouched
    WriteBits(&w, 1, 4);           //   length 3
    WriteBits(&w, 1, 13);          // match at 1: q and the zeros after it
    WriteBits(&w, 0, 4);
    WriteBits(&w, 0, 13);
    int32_t n = FlushBitStream(&w);
    const Bytes want = {'q', 0, 0, 0, 'q', 0};
    for (uint32_t capacity : {6u, 64u}) {
        Bytes out;
        EXPECT_EQ(Expand(Bytes(packed, packed + n), capacity, &out), 6);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 6), want);
    }
}

TEST(Lzss, BitSteps) {
    uint8_t buffer[4] = {};
    BitStream w{};
    w.outputBase = buffer;
    w.outputCapacity = 2; // the third byte is counted, not stored
    OpenCompressStream(&w, nullptr, 0);
    WriteBit(&w, 1);
    WriteBits(&w, 0x2A, 7); // 1 0101010
    WriteBits(&w, 0x1FF, 9);
    WriteStreamByte(&w, 0x55);
    EXPECT_EQ(FlushBitStream(&w), 4);
    EXPECT_EQ(buffer[0], 0xAA);
    EXPECT_EQ(buffer[1], 0xFF);
    EXPECT_EQ(buffer[2], 0x00);

    const uint8_t in[] = {0xA5, 0x0F};
    BitStream r{};
    OpenExpandStream(&r, in, 2, 0);
    EXPECT_EQ(ReadBit(&r), 1);
    EXPECT_EQ(ReadBits(&r, 3), 2);
    EXPECT_EQ(ReadBits(&r, 8), 0x50);
    EXPECT_EQ(ReadStreamByte(&r), -1); // both bytes fetched
    EXPECT_EQ(ReadBits(&r, 4), 0xF);
    EXPECT_EQ(ReadBit(&r), -1);
    FreeBitStream(&r);
}

} // namespace
