/*
 * Manages the storage of the array: setting a capacity swaps the buffer, adding fills it in order,
 * and the minimum and maximum scan the filled part alone, giving 0.0 when it is empty.
 */
#include "analyses/double_array.h"

#include <windows.h>

#include <new>

void CDoubleArray::SetCapacity(int16_t n) {
    if (n < 0) n = 0;
    // The new block is obtained before the old one is freed, so a failed allocation leaves the
    // array as it was.
    double* data = new (std::nothrow) double[n > 0 ? n : 1];
    if (!data) {
        MessageBox(nullptr, "Out of memory!", nullptr, MB_OK);
        return;
    }
    delete[] data_;
    data_ = data;
    capacity_ = n;
    if (count_ > n) count_ = n;
}

void CDoubleArray::Add(double value) {
    if (count_ < capacity_) data_[count_++] = value;
}

double CDoubleArray::GetMin() const {
    if (!count_) return 0.0;
    double m = data_[0];
    for (int i = 1; i < count_; ++i)
        if (data_[i] < m) m = data_[i];
    return m;
}

double CDoubleArray::GetMax() const {
    if (!count_) return 0.0;
    double m = data_[0];
    for (int i = 1; i < count_; ++i)
        if (data_[i] > m) m = data_[i];
    return m;
}

void CDoubleArray::Release() {
    delete[] data_;
    data_ = nullptr;
    capacity_ = 0;
    count_ = 0;
}
