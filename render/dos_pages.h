// The DOS and OS/2 summary pages: what DOS reported set against the stored CONFIG.SYS.
#pragma once

#include "render/voutput.h"

void WriteDosSummary(CTextOutput& out);
void WriteOs2Summary(CTextOutput& out);
