/*
 * Looks up a drive type's geometry in the loaded table and multiplies it out.
 */
#include "render/cmos_capacity.h"

#include "sysdata/system_record.h"

int64_t CmosDriveTypeCapacity(int16_t type) {
    constexpr int kEntries = sizeof CmosDriveTableRecord.entries / sizeof CmosDriveTableRecord.entries[0];
    if (type < 0 || type >= kEntries) return 0;
    const auto& e = CmosDriveTableRecord.entries[type];
    if (e.cylinders < 1 || e.cylinders > 1024 || e.heads < 1 || e.heads > 64 ||
        e.parkZone > e.cylinders + 1)
        return 0;
    // Widened first, since 1024 x 64 x 255 x 512 would overflow 32 bits.
    int64_t capacity = int64_t(e.cylinders) * e.heads * e.sectorsPerTrack * 512;
    return capacity >= 5000000 ? capacity : 0;
}
