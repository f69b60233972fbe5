// What both Differences comparisons share: their counters and the General section.
#pragma once

#include "render/voutput.h"

#include <cstdint>

// The difference counter and the item counter of one comparison run.
struct DiffCounts {
    int16_t differences = 0;
    int16_t items = 0;
};

// The two names of the General section's "Filename:" line, and the platform and date items.
struct DiffGeneralItems {
    const char* loadedFileName;
    const char* comparedFileName;
    const char* loadedPlatform;
    const char* comparedPlatform;
    const char* loadedDate;
    const char* comparedDate;
};

// In a file, the column heading first; then "General:", the uncompared "Filename:" line, the
// platform (wrapped when longPlatform) and the date, and one empty row. Adds no items.
void CompareGeneralItems(CTextOutput& out, const DiffGeneralItems& items, bool longPlatform,
                         int16_t expanded, DiffCounts& counts);

// The report's "Summary:" line never claims more differing items than were compared.
int16_t SummaryDifferences(const DiffCounts& counts);
