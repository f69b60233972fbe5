/*
 * Opens, measures, reads and compares whole files through the _lopen family of calls, and leaves
 * writing to the tq helpers. A read hands back the wanted bytes together with the file's full
 * length, so the caller can tell when a text was cut. A file exists here when it can be opened and
 * its length found. No state is kept between calls.
 */
#include "infowindows/report_files.h"

#include "tq/kernel.h"

#include <cstdio>
#include "crt/stdlib.h"
#include <cstring>

bool ReadReportFile(const char* path, long limit, ReportFileText& file) {
    file = ReportFileText{};
    HFILE h = ::_lopen(path, OF_READ);
    if (h == HFILE_ERROR) return false;
    long length = ::_llseek(h, 0, 2);
    ::_llseek(h, 0, 0);
    if (length < 0) {
        ::_lclose(h);
        return false;
    }
    file.fullLength = length;
    // With limit 1000, a file of 2500 bytes gives n = 1000 while fullLength stays 2500; limit -1
    // gives n = 2500.
    long n = limit >= 0 && length > limit ? limit : length;
    file.text.assign(static_cast<size_t>(n), '\0');
    long got = 0;
    while (got < n) {
        UINT chunk = static_cast<UINT>(std::min<long>(n - got, 32768));
        UINT r = ::_lread(h, file.text.data() + got, chunk);
        if (r == static_cast<UINT>(HFILE_ERROR) || r == 0) break;
        got += static_cast<long>(r);
    }
    ::_lclose(h);
    // A read that stops early fails the whole call, even though some bytes are already in
    // file.text.
    if (got != n) return false;
    return true;
}

long ReportFileLength(const char* path) {
    HFILE h = ::_lopen(path, OF_READ);
    if (h == HFILE_ERROR) return -1;
    long length = ::_llseek(h, 0, 2);
    ::_lclose(h);
    return length;
}

bool ReportFileExists(const char* path) {
    return ReportFileLength(path) >= 0;
}

bool SameDosFile(const char* a, const char* b) {
    char fa[260], fb[260];
    if (!crt::_fullpath(fa, a, sizeof fa) || !crt::_fullpath(fb, b, sizeof fb)) return false;
    if (::lstrcmpi(fa, fb) == 0) return true;
    // Two drives onto one folder name the same host file.
    std::string ha = tq::HostPathOf(fa), hb = tq::HostPathOf(fb);
    return !ha.empty() && ha == hb;
}

bool WriteReportFile(const char* path, const std::string& bytes) {
    return tq::WriteWholeFile(path, bytes);
}

void ReportFileError(const char* format, const char* path, CWnd* owner) {
    char text[400];
    std::snprintf(text, sizeof text, format, path);
    ::MessageBox(CWnd::SafeHwndOf(owner), text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
}
