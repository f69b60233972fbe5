// Private: starting an entry of the running-program table.
#pragma once

#include <string>

#include "tq/dos.h"
#include "win/exec.h"

namespace tq {

struct LaunchRequest {
    std::string title;
    std::string dosProgram;  // absolute DOS path
    std::string hostProgram; // the mapped host program (not for batch files)
    std::string tail;
    std::string dosCwd;
    std::string hostCwd;
    std::string pifPath;
    bool hasPlacement = false;
    RECT placement{};
    bool isBatch = false;
    bool inheritOutput = false; // write to our own standard output instead of a window
};

// Returns the instance (above 32), or 0 with the WinExec error in error.
uint16_t LaunchDosProgram(const LaunchRequest& request, UINT& error);

} // namespace tq
