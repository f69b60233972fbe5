// The CMOS data file (.cmo): the CMOS bytes of the loaded system as a small text file.
#pragma once

// Writes the current CmosSettingsRecord to path; description null uses the CMOS type text.
// 1 when the file was created and written, 0 when it could not be created or a write failed.
int WriteCmosDataFile(const char* path, const char* description = nullptr);
