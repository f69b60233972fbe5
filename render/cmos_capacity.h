// Capacity of a CMOS hard-drive type from the loaded drive type table.
#pragma once

#include <cstdint>

// Bytes of drive type t: cylinders x heads x sectors x 512, computed in 64 bits; 0 when the entry
// is no usable geometry (cylinders 1-1024, heads 1-64, landing zone at most cylinders + 1) or
// holds less than 5,000,000 bytes, and for a type outside the table.
int64_t CmosDriveTypeCapacity(int16_t type);
