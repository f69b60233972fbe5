// A table of objects addressed by 16-bit handle values with a generation count, so that a stale
// handle is detected and a freed value is not handed out again soon.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace tq {

// Values are (generation << IndexBits) | index with index >= 1, so 0 is never a handle.
// Freed slots are reused oldest first, and each reuse bumps the slot's generation.
template <class T, unsigned IndexBits = 12>
class HandleTable {
    static_assert(IndexBits >= 4 && IndexBits <= 15);
    static constexpr uint32_t kSlots = 1u << IndexBits;
    static constexpr uint32_t kGenerations = 1u << (16 - IndexBits);

public:
    // Takes ownership; returns 0 when the table is full.
    uint16_t Add(std::unique_ptr<T> object) {
        uint32_t index;
        if (!free_.empty() && (slots_.size() + 1 >= kSlots || free_.size() > kSlots / 8)) {
            index = free_.front();
            free_.pop_front();
        } else if (slots_.size() + 1 < kSlots) {
            if (slots_.empty()) slots_.emplace_back();   // index 0 is never used
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        } else {
            return 0;
        }
        Slot& s = slots_[index];
        s.object = std::move(object);
        ++live_;
        return Value(index, s.generation);
    }

    T* Get(uint16_t value) const {
        uint32_t index = value & (kSlots - 1);
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        if (!s.object || s.generation != (value >> IndexBits)) return nullptr;
        return s.object.get();
    }

    // Removes and returns the object; the value becomes stale at once.
    std::unique_ptr<T> Remove(uint16_t value) {
        if (!Get(value)) return nullptr;
        uint32_t index = value & (kSlots - 1);
        Slot& s = slots_[index];
        std::unique_ptr<T> out = std::move(s.object);
        s.generation = (s.generation + 1) % kGenerations;
        free_.push_back(index);
        --live_;
        return out;
    }

    size_t Count() const { return live_; }
    static constexpr size_t Capacity() { return kSlots - 1; }

    // Calls f(value, T&) for every live object in index order.
    template <class F> void ForEach(F&& f) const {
        for (uint32_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].object) f(Value(i, slots_[i].generation), *slots_[i].object);
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        uint32_t generation = 0;
    };
    static uint16_t Value(uint32_t index, uint32_t generation) {
        return static_cast<uint16_t>((generation << IndexBits) | index);
    }
    std::vector<Slot> slots_;
    std::deque<uint32_t> free_;
    size_t live_ = 0;
};

} // namespace tq
