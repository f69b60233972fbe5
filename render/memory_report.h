// The Memory section of the basic report: the first megabyte block by block, XMS, EMS and the
// Windows memory figures.
#pragma once

#include "render/voutput.h"

void WriteMemoryReport(CTextOutput& out);
