// First-run set-up of the help files: tqorvane.hlp and techref.hlp into the Help directory that
// the settings file names, from TQ_HELP_DIR or help/ beside the executable.
#include "windows.h"

#include "tq/kernel.h"

#include <cstdlib>
#include <string>

namespace tq {

void InstallHelpFiles(SetupLog& log) {
    const char* env = std::getenv("TQ_HELP_DIR");
    std::string source = env && *env ? env : ExecutableDirectory() + "/help";

    // The key the Help commands read; missing, it is what start-up writes: Program\Help.
    char help[145];
    GetPrivateProfileString("Directories", "Help", "C:\\TQORVANE\\Help", help, sizeof help,
                            "TQORVANE.INI");
    std::string dir = help;
    while (!dir.empty() && (dir.back() == ' ' || dir.back() == '\\'))
        dir.pop_back();
    if (dir.empty()) dir = "C:";
    // Every directory on the way, as the folder may be new.
    for (size_t at = dir.find('\\', 3); at != std::string::npos; at = dir.find('\\', at + 1))
        SetupDirectory(dir.substr(0, at), log);
    if (dir.size() > 2) SetupDirectory(dir, log);
    std::string prefix = dir + "\\";
    for (const char* name : {"tqorvane.hlp", "techref.hlp"})
        SetupCopy(source + "/" + name, prefix + name, log);
}

} // namespace tq
