// The eleven hardware pages of Hardware Detail, written identically to a screen or a report.
#pragma once

#include "render/voutput.h"

#include <cstdint>
#include <string>

void WriteMainSystemPage(CTextOutput& out);
void WriteVideoPage(CTextOutput& out);
void WriteMemoryPage(CTextOutput& out);
void WriteHardDrivesPage(CTextOutput& out);
void WriteFloppyDrivesPage(CTextOutput& out);
void WriteComPortsPage(CTextOutput& out);
void WriteLptPortsPage(CTextOutput& out);
void WriteSoundCardPage(CTextOutput& out);
void WriteCdRomPage(CTextOutput& out);
void WriteInputDevicesPage(CTextOutput& out);
void WriteFaxPage(CTextOutput& out);

// The report's group captions above the port sections (the screen pages have none).
void WriteComPortsHeader(CTextOutput& out);
void WriteLptPortsHeader(CTextOutput& out);

// Name of a partition system id; "Unknown" for an id the table lacks, "undefined" for 0.
const char* PartitionTypeName(uint16_t id);

// Writes every "key = value" line of a CONFIG.SYS-like text: the key once at column 0, each
// value upper-cased at column 20, one row each.
void WriteConfigKeyLines(CTextOutput& out, const char* text, const char* key);

// A record's text field as a string, read within the field even when it has no NUL.
template <size_t N> std::string FieldText(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n]) ++n;
    return std::string(field, n);
}
