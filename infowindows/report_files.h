// Reading and writing the whole text files the viewers and the System File Editor show.
#pragma once

#include <afxwin.h>

#include <string>

struct ReportFileText {
    std::string text; // the bytes read (at most the limit asked for)
    long fullLength = 0;
};

// Reads a file (a DOS path), at most limit bytes (all of it when limit < 0); false when it cannot
// be opened or read.
bool ReadReportFile(const char* path, long limit, ReportFileText& file);
bool ReportFileExists(const char* path);
// The file's length; -1 when it does not exist.
long ReportFileLength(const char* path);
// True when both paths name the same file.
bool SameDosFile(const char* a, const char* b);
// Writes bytes as the whole file: beside the old one, renamed over it once all is written.
bool WriteReportFile(const char* path, const std::string& bytes);
// A message box naming the file: format holds one %s.
void ReportFileError(const char* format, const char* path, CWnd* owner);
