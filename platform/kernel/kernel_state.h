// The kernel's process-wide state: TQ_HOME, current drive and directories, facts set for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace tq::kernel {

struct State {
    std::string home;                 // host folder, without a trailing '/'
    int currentDrive = 3;             // 1 is A
    std::string currentDirectory[26]; // per drive, "\" or "\DIR\SUB" as given
    char bootDrive = 'C';
    bool standardMode = false;
    std::string programDirectory; // DOS path; empty means the executable's folder
};

State& GetState();

// The DOS path of the directory for temporary files, and the host path it leads to.
std::string TempDirectory(std::string* hostPath = nullptr);

// Host path of dosdevices/<letter>: for a drive letter.
std::string DriveLink(char letter);

// HostPathOf that also gives the entry's lstat when it looked at the entry on the way.
bool ResolveHostPath(std::string_view dosPath, std::string* hostPath, struct stat* entry = nullptr,
                     bool* entryKnown = nullptr);

// The host path of a DOS path whose components all exist as spelled, without looking; what
// HostPathOf gives whenever that path can be opened. Empty for a drive's root or a bad path.
std::string ExactHostPath(std::string_view dosPath);

// Local time as DOS counts it, in seconds since 1970 with no time zone.
int64_t LocalSecondsOfHostTime(int64_t hostSeconds);

// Called by SetHomeDirectory so each part can drop what it keeps of the old machine.
void ResetClock();
void ResetFileHandles();
void ResetSearches();
void ResetTempDirectory();
void ResetProfiles();

} // namespace tq::kernel
