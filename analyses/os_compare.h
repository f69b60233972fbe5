// The four sections of Win/OS Differences: General, DOS Summary, Windows Summary and OS/2
// Summary, comparing two OsDiffRecords through the item operations.
#pragma once

#include "analyses/diff_general.h"
#include "analyses/os_diff_record.h"
#include "render/voutput.h"

#include <cstdint>

struct OsComparison {
    const OsDiffRecord& loaded;
    const OsDiffRecord& compared;
    const char* loadedFileName;
    const char* comparedFileName;
    DiffCounts& counts;
};

void CompareGeneralSection(CTextOutput& out, const OsComparison& c, int16_t expanded);
// Compared only when either record has DOS (always, once filled).
void CompareDosSection(CTextOutput& out, const OsComparison& c, int16_t expanded);
// Compared only when either file carries the WIN.INI and SYSTEM.INI copies.
void CompareWindowsSection(CTextOutput& out, const OsComparison& c, int16_t expanded);
// Compared only when either is an OS/2 file with a readable CONFIG.SYS copy.
void CompareOs2Section(CTextOutput& out, const OsComparison& c, int16_t expanded);

// The four sections in order.
void CompareOperatingSystems(CTextOutput& out, const OsComparison& c, int16_t expanded);
