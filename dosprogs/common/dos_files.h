// Small helpers of the test programs: reading /proc and /sys, DOS paths of their arguments.
#pragma once

#include <string>
#include <vector>

namespace dosprog {

// The whole text of a small host file (at most 1 MB); empty when it cannot be read.
std::string ReadText(const std::string& hostPath);
std::string FirstLine(const std::string& hostPath);
std::vector<std::string> ListDirectory(const std::string& hostPath); // sorted, no . and ..
bool IsDirectory(const std::string& hostPath);

// The host path of a DOS path on the machine's virtual drives (TQ_HOME comes from the
// environment); a path without a drive or backslash is taken as a host path as it stands.
std::string HostPathOfArgument(const std::string& path);

// Splits the DOS command tail (argv[1], one string) into blank-separated words; a double-quoted
// stretch stays inside its word without the quotes.
std::vector<std::string> SplitTail(int argc, char** argv);

} // namespace dosprog
