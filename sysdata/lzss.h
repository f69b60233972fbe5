// The LZSS codec of the data-file sections: a 4096-byte ring window, 12-bit positions, 4-bit
// lengths and a binary tree of window positions as match finder. The bit stream is fixed: the
// data collector writes it and reads ours, so the compressor's output is a function of its input.
#pragma once

#include <cstdint>

#include "crt/stdio.h"

constexpr int LZSS_WINDOW_SIZE = 4096;
constexpr int LZSS_POSITION_BITS = 12;
constexpr int LZSS_LENGTH_BITS = 4;
constexpr int LZSS_BREAK_EVEN = 1; // a match has 2 bytes or more
constexpr int LZSS_LOOK_AHEAD = (1 << LZSS_LENGTH_BITS) + LZSS_BREAK_EVEN; // 17
constexpr int LZSS_TREE_ROOT = LZSS_WINDOW_SIZE;
constexpr int LZSS_END_OF_STREAM = 0;
constexpr int LZSS_UNUSED = 0; // node 0 also means "none"

// The state of one compression or expansion. Zero-fill it, set the files wanted, then open it.
struct BitStream {
    crt::FILE* inputFile;
    const uint8_t* inputStart;
    const uint8_t* inputCurrent;
    uint32_t inputSize;
    crt::FILE* outputFile;
    uint8_t* outputBase;
    uint8_t* outputCurrent;
    uint32_t outputCount; // bytes produced, stored or not
    int16_t ownsBuffer;
    uint32_t outputCapacity;
    uint8_t mask;
    uint16_t accumulator;
    int16_t writeFailed; // an output file refused a byte
};

// The largest stream any input of size bytes compresses to: every byte a 9-bit literal, and the
// 13-bit end token.
constexpr uint32_t LzssCompressBound(uint32_t size) {
    return (9 * size + 13 + 7) / 8;
}

// Opens a compression. Without an output file the output goes to outputBase when the caller has
// set it (outputCapacity bytes), else into an owned, zero-filled buffer of LzssCompressBound(size)
// bytes. Without an input file the input is the buffer. 0 when the buffer cannot be had.
int OpenCompressStream(BitStream* stream, const uint8_t* input, uint16_t size);
// Opens an expansion into the output file, the caller's outputBase or an owned buffer of
// capacity bytes. Without an input file the input is the buffer of size bytes.
int OpenExpandStream(BitStream* stream, const uint8_t* input, uint16_t size, uint16_t capacity);
// As OpenExpandStream, for inputs and outputs of any size (tools and tests).
int OpenExpandStreamLarge(BitStream* stream, const uint8_t* input, uint32_t size,
                          uint32_t capacity);

// Bytes written so far; the last partial byte counts only after FlushBitStream.
int32_t LzssCompress(BitStream* stream);
int32_t FlushBitStream(BitStream* stream);
// Bytes produced; a stream cut off before its end token ends at the first missing byte.
int32_t LzssExpand(BitStream* stream);
void FreeBitStream(BitStream* stream);

// Bit and byte steps. ReadBit and ReadBits give -1 once the input has ended.
void WriteBit(BitStream* stream, int bit);
void WriteBits(BitStream* stream, uint32_t value, int count);
int ReadBit(BitStream* stream);
int32_t ReadBits(BitStream* stream, int count);
int ReadStreamByte(BitStream* stream);
void WriteStreamByte(BitStream* stream, int byte);
