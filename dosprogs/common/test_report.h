// The result file (<name>.rpt) and the timestamped journal (<name>.jnl) that every test program
// leaves in its start-up directory. Both are DOS text files (CR LF).
#pragma once

#include <string>
#include <vector>

namespace dosprog {

class TestReport {
public:
    TestReport(std::string title);

    // A line of the result file as it stands.
    void Line(const std::string& text);
    // One check: its name, what was found, and "Pass" or "Fail" at the end of the line.
    void Check(const std::string& name, const std::string& detail, bool pass);
    // A line of the journal with the time it happened; also shown on the program's output.
    void Journal(const std::string& text);

    bool AllPassed() const { return failures_ == 0; }
    int Checks() const { return checks_; }

    // Writes both files; false when one could not be written.
    bool Write(const std::string& reportPath, const std::string& journalPath, bool appendReport,
               bool appendJournal);

private:
    std::string title_;
    std::vector<std::string> report_;
    std::vector<std::string> journal_;
    int checks_ = 0;
    int failures_ = 0;
};

std::string Timestamp(); // "12-26-1993 09:55:00", local time
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace dosprog
