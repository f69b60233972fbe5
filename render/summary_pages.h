// The System Summary section of the basic report and the device-capabilities page.
#pragma once

#include "render/voutput.h"

void WriteSystemSummary(CTextOutput& out);

// The capabilities of the recorded device at index (the display first, then the printers);
// nothing when no device block is loaded or the index lies outside it.
void WriteDeviceCapsPage(CTextOutput& out, int index);
