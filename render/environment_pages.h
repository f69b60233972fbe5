// The environment, network and CMOS settings pages.
#pragma once

#include "render/voutput.h"

#include <cstdint>

void WriteEnvironmentPage(CTextOutput& out);
void WriteNetworkPage(CTextOutput& out);
void WriteCmosSettings(CTextOutput& out);

// "Monday March 1, 1993  2:05PM" from the 64-byte connection-information block (the login time
// lies 56 bytes into it). buffer holds at least 256 characters.
char* FormatLoginTime(const uint8_t* connectionInfo, char* buffer);
