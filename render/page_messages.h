// Messages a page builder gives instead of its page: a line in a report file, a warning box on
// the screen.
#pragma once

#include "render/voutput.h"

#include <windows.h>

// Shows a warning box with text and caption (null: no caption). The shell sets it once message
// boxes exist; without it a screen warning is dropped and the page stays empty.
extern void (*PageWarningHandler)(const char* text, const char* caption);

// String id in a warning box (through the handler).
void ShowPageWarning(UINT id);

// String id as a line at column 0 of a report file, or as a warning box on the screen.
void ReportPageMessage(CTextOutput& out, UINT id);

// The out-of-memory message with the caption of the part that gave up.
void ReportPageOutOfMemory(const char* caption);
