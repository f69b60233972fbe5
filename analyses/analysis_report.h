// The report file of an analysis window, written whole.
#pragma once

#include <functional>

class CFileOutput;

// Writes body's lines through a CFileOutput into the file at path, beside an old one that it
// replaces only once every byte was written. 0 when written, else the errno of the failure
// (ENOSPC for a full disk).
int WriteAnalysisReport(const char* path, const std::function<void(CFileOutput&)>& body);
