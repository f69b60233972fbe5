#include "test_report.h"

#include "tq/kernel.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace dosprog {

std::string Format(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string Timestamp() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return Format("%02d-%02d-%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

TestReport::TestReport(std::string title) : title_(std::move(title)) {
    report_.push_back(title_);
    report_.push_back("Date: " + Timestamp());
    report_.push_back("");
    Journal(title_ + " started");
}

void TestReport::Line(const std::string& text) {
    report_.push_back(text);
}

void TestReport::Check(const std::string& name, const std::string& detail, bool pass) {
    ++checks_;
    if (!pass) ++failures_;
    std::string line = name;
    line.resize(line.size() < 28 ? 28 : line.size() + 1, ' ');
    line += detail;
    line.resize(line.size() < 66 ? 66 : line.size() + 1, ' ');
    line += pass ? "Pass" : "Fail";
    report_.push_back(line);
    Journal(name + ": " + detail + (pass ? " - Pass" : " - Fail"));
}

void TestReport::Journal(const std::string& text) {
    journal_.push_back(Timestamp() + "  " + text);
    printf("%s\n", text.c_str());
    fflush(stdout);
}

static bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                       bool append) {
    std::string bytes;
    for (const auto& l : lines)
        bytes += l + "\r\n";
    // A file written anew goes beside the old one first: a full disk leaves the old result whole.
    if (!append) return tq::WriteWholeHostFile(path, bytes);
    FILE* f = fopen(path.c_str(), "ab");
    if (!f) return false;
    bool written = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && written;
}

bool TestReport::Write(const std::string& reportPath, const std::string& journalPath,
                       bool appendReport, bool appendJournal) {
    Journal(title_ + (failures_ ? " ended: Fail" : " ended: Pass"));
    std::vector<std::string> report = report_;
    report.push_back("");
    report.push_back(Format("%d check(s), %d failed. Overall result: %s", checks_, failures_,
                            failures_ ? "Fail" : "Pass"));
    bool ok = WriteLines(reportPath, report, appendReport);
    return WriteLines(journalPath, journal_, appendJournal) && ok;
}

} // namespace dosprog
