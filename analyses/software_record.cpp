/*
 * Reaches the 26 flags of a packed SoftwareRecord by number, through byte offsets, and writes a
 * record as a file of its own.
 */
#include "analyses/software_record.h"

#include "sysdata/dbobject.h"

#include <cstring>

namespace {

// The flags lie in three runs: 64-74, the EMS byte 79, and 84-97.
int FlagOffset(int i) {
    if (i < 0 || i >= SOFTWARE_FLAG_COUNT) return -1;
    // Flag 10 is at 74, 11 at 79, 12 at 84 and 25 at 97; the gaps hold the four-byte memoryK and
    // diskK.
    if (i < 11) return 64 + i;
    if (i == 11) return 79;
    return 84 + (i - 12);
}

} // namespace

uint8_t* SoftwareFlag(SoftwareRecord& record, int i) {
    int offset = FlagOffset(i);
    return offset < 0 ? nullptr : reinterpret_cast<uint8_t*>(&record) + offset;
}

uint8_t SoftwareFlagValue(const SoftwareRecord& record, int i) {
    int offset = FlagOffset(i);
    if (offset < 0) return 0;
    uint8_t value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, 1);
    return value;
}

int WriteSoftwareFile(const char* path, const SoftwareRecord& record) {
    return WriteSingleRecordFile(path, SOFTWARE_FILE_KIND, &record, sizeof record);
}
