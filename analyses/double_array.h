// A small array of doubles whose capacity is set once; it never grows, and what does not fit is
// dropped.
#pragma once

#include <cstdint>

class CDoubleArray {
public:
    CDoubleArray() = default;
    explicit CDoubleArray(int16_t capacity) { SetCapacity(capacity); }
    ~CDoubleArray() { Release(); }
    CDoubleArray(const CDoubleArray&) = delete;
    CDoubleArray& operator=(const CDoubleArray&) = delete;

    // Allocates n doubles; without the memory, says "Out of memory!" and keeps the capacity.
    void SetCapacity(int16_t n);
    void Add(double value);
    double GetAt(int i) const { return i >= 0 && i < count_ ? data_[i] : 0.0; }
    void SetAt(int i, double value) {
        if (i >= 0 && i < capacity_ && i < count_) data_[i] = value;
    }
    double& ElementAt(int i) { return data_[i]; } // callers stay below the count
    int16_t GetSize() const { return count_; }
    int16_t GetCapacity() const { return capacity_; }
    double GetMin() const;
    double GetMax() const;
    void Release();

private:
    int16_t count_ = 0;
    int16_t capacity_ = 0;
    double* data_ = nullptr;
};
