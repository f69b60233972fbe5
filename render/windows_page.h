// The Windows summary page: the Windows information record and the stored WIN.INI and SYSTEM.INI.
#pragma once

#include "render/voutput.h"

#include <string>

void WriteWindowsSummary(CTextOutput& out);

// The parts of the page, in the order the page writes them after its version part.
void SearchForSetup(CTextOutput& out, const char* winIni, const char* systemIni);
void SearchForIO(CTextOutput& out, const char* winIni, const char* systemIni);
void SearchForMemory(CTextOutput& out);
void SearchForDevices(CTextOutput& out, const char* winIni);
void SearchForFonts(CTextOutput& out, const char* winIni);

// Number of NUL-terminated strings in the first length bytes of buffer (a key list).
int CountStrings(const char* buffer, int length);

// "Arial (TrueType)" is the name "Arial " and the kind "TrueType"; a key without '(' is its name
// up to a '=' and no kind.
void SplitFontName(const char* key, std::string* name, std::string* kind);
