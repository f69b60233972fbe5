// GetDriveType over the drive links of TQ_HOME.
#include "win/kernel.h"

#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <climits>
#include <cstdlib>
#include <string>

// Our choice of kinds: A: and B: are the floppy drives; a drive whose folder lies inside TQ_HOME
// (drive_c) is a fixed disk; one that reaches any other host folder is shared into the machine
// from outside, as a network drive is.
UINT GetDriveType(int drive) {
    if (drive < 0 || drive >= 26) return 0;
    char letter = static_cast<char>('A' + drive);
    if (!tq::DriveExists(letter)) return 0;
    if (drive < 2) return DRIVE_REMOVABLE;
    char target[PATH_MAX], home[PATH_MAX];
    if (!realpath(tq::kernel::DriveLink(letter).c_str(), target) ||
        !realpath(tq::HomeDirectory().c_str(), home))
        return DRIVE_REMOTE;
    std::string inside = std::string(home) + "/";
    return std::string(target).rfind(inside, 0) == 0 ? DRIVE_FIXED : DRIVE_REMOTE;
}
