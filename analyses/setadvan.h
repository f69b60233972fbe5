// The Setup Advisor analysis: one board's resource requests checked against a loaded system's
// free IRQ lines, I/O ranges without a known user and free blocks of the base memory map. Each
// of the five sections lists what is available, what was requested and what is recommended, and
// raises the verdict; the same text goes to the screen and into the report file.
#pragma once

#include "analyses/board_record.h"

#include <cstdint>

#include <windows.h>

class CTextOutput;
struct SystemData;

// The verdict, raised by the sections and never lowered within one run.
enum : int16_t {
    SETUP_VERDICT_OK = 0,      // every section recommended all it required, no DMA request
    SETUP_VERDICT_CHECK = 1,   // DMA channels were requested: they cannot be tested
    SETUP_VERDICT_PROBLEM = 2, // some required assignment is not possible
};

// The verdict's string id (OK for a value outside 0-2).
UINT SetupVerdictTextId(int16_t verdict);

// Sets *verdict to OK, then writes the IRQ, DMA, I/O, memory and ROM sections on out.
void RunSetupAnalysis(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                      int16_t* verdict);
// The same against the current system.
void RunSetupAnalysis(const BoardRecord& board, CTextOutput& out, int16_t* verdict);

// The report's first lines: the header, the board and maker, and the verdict.
void WriteSetupReportHeading(const BoardRecord& board, CTextOutput& out, int16_t verdict);

// Writes the whole report (heading and sections, against the current system) into the file at
// path, beside an old one that it replaces only once every byte was written. 0 when written,
// else the errno of the failure (ENOSPC for a full disk).
int WriteSetupReportFile(const char* path, const BoardRecord& board, int16_t verdict);
