// The section compressor as a plain reading of its format, for tests and fuzzing to hold the
// codec's own output against.
#pragma once

#include <cstdint>
#include <vector>

namespace tq::test {

// The compressor as a plain reading of the format: bit at a time, the window indexed modulo
// its size, the tree in three arrays. The codec's own output must match it bit for bit.
class ReferenceCompressor {
public:
    // Call it once per object: the window, the tree, the bit position and out_ all carry over from
    // one call to the next. Empty input gives only the 13 closing bits, as two zero bytes; the
    // single byte 0x41 gives A0 80 00.
    std::vector<uint8_t> Run(const std::vector<uint8_t>& in) {
        size_t next = 0;
        auto read = [&]() { return next < in.size() ? int(in[next++]) : -1; };
        int current = 1, lookAhead = 0;
        for (; lookAhead < 17; ++lookAhead) {
            int c = read();
            if (c < 0) break;
            window_[current + lookAhead] = uint8_t(c);
        }
        larger_[4096] = uint16_t(current);
        parent_[current] = 4096;
        int matchLength = 0, matchPosition = 0;
        while (lookAhead > 0) {
            // Insert compares 17 window bytes even when fewer are left of the input, so near the
            // end a match can run past it and is cut here.
            if (matchLength > lookAhead) matchLength = lookAhead;
            int replace;
            // A match costs 1+12+4 = 17 bits and a literal 1+8 = 9, so a match pays from two bytes
            // on. Storing the length less 2 lets four bits cover 2 to 17.
            if (matchLength <= 1) {
                Bits(1, 1);
                Bits(window_[current], 8);
                replace = 1;
            } else {
                Bits(0, 1);
                Bits(uint32_t(matchPosition), 12);
                Bits(uint32_t(matchLength - 2), 4);
                replace = matchLength;
            }
            for (int i = 0; i < replace; ++i) {
                // The slot about to be overwritten has to leave the tree first, or a node would
                // stand for a string that has changed under it.
                Delete((current + 17) % 4096);
                int c = read();
                if (c < 0)
                    --lookAhead;
                else
                    window_[(current + 17) % 4096] = uint8_t(c);
                current = (current + 1) % 4096;
                if (lookAhead) matchLength = Insert(current, &matchPosition);
            }
        }
        // A zero flag and position 0 end the stream. Insert never enters position 0 in the tree,
        // so no match carries it.
        Bits(0, 13);
        if (mask_ != 0x80) out_.push_back(accumulator_);
        return out_;
    }

private:
    void Bits(uint32_t value, int count) {
        for (int b = count - 1; b >= 0; --b) {
            if ((value >> b) & 1) accumulator_ |= mask_;
            mask_ >>= 1;
            if (!mask_) {
                out_.push_back(accumulator_);
                accumulator_ = 0;
                mask_ = 0x80;
            }
        }
    }
    int Insert(int pos, int* matchPosition) {
        if (pos == 0) return 0;
        int test = larger_[4096], best = 0;
        for (;;) {
            int i = 0, delta = 0;
            for (; i < 17; ++i) {
                delta = window_[(pos + i) % 4096] - window_[(test + i) % 4096];
                if (delta) break;
            }
            // On a tie the node met later wins. With > the lengths would stay the same, but the
            // positions written could differ.
            if (i >= best) {
                best = i;
                *matchPosition = test;
                // Two strings equal over all 17 bytes cannot be ordered, so the newer position
                // takes over the old node's place and links.
                if (best >= 17) {
                    Replace(test, pos);
                    return best;
                }
            }
            uint16_t* child = delta >= 0 ? &larger_[test] : &smaller_[test];
            if (*child == 0) {
                *child = uint16_t(pos);
                parent_[pos] = uint16_t(test);
                larger_[pos] = smaller_[pos] = 0;
                return best;
            }
            test = *child;
        }
    }
    void Contract(int oldNode, int newNode) {
        parent_[newNode] = parent_[oldNode];
        if (larger_[parent_[oldNode]] == oldNode)
            larger_[parent_[oldNode]] = uint16_t(newNode);
        else
            smaller_[parent_[oldNode]] = uint16_t(newNode);
        parent_[oldNode] = 0;
    }
    void Replace(int oldNode, int newNode) {
        int p = parent_[oldNode];
        if (smaller_[p] == oldNode)
            smaller_[p] = uint16_t(newNode);
        else
            larger_[p] = uint16_t(newNode);
        parent_[newNode] = parent_[oldNode];
        smaller_[newNode] = smaller_[oldNode];
        larger_[newNode] = larger_[oldNode];
        parent_[smaller_[newNode]] = uint16_t(newNode);
        parent_[larger_[newNode]] = uint16_t(newNode);
        parent_[oldNode] = 0;
    }
    void Delete(int p) {
        if (parent_[p] == 0) return;
        if (larger_[p] == 0) {
            Contract(p, smaller_[p]);
        } else if (smaller_[p] == 0) {
            Contract(p, larger_[p]);
        } else {
            // With two children, the largest node under the smaller child takes p's place. It must
            // be unlinked before Replace copies p's links.
            int r = smaller_[p];
            while (larger_[r])
                r = larger_[r];
            Delete(r);
            Replace(p, r);
        }
    }

    // Slot 4096 is no window position: its larger_ link holds the root, so the root is relinked
    // like any other child. A link of 0 means no node.
    uint16_t parent_[4097] = {}, smaller_[4097] = {}, larger_[4097] = {};
    uint8_t window_[4096] = {};
    uint8_t mask_ = 0x80, accumulator_ = 0;
    std::vector<uint8_t> out_;
};

} // namespace tq::test
