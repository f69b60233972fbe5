// The data-file tool's command table. A command lives in a file of its own and enters itself
// with a static registration object:
//
//     static int RunDump(char** args) { ... }
//     static const tqdtool::CommandRegistration dump{
//         {"dump", "FILE", 1, 1, RunDump, "print the loaded records"}};
//
// A command gets its own arguments (after its name) and returns the exit status; Fail prints
// the one-line message.
#pragma once

#include <string>

namespace tqdtool {

struct Command {
    const char* name;
    const char* arguments; // for the usage text, "FILE ID SOURCE"
    int minArguments;
    int maxArguments;
    int (*run)(char** args);
    const char* summary;
};

class CommandRegistration {
public:
    explicit CommandRegistration(const Command& command);
};

// The path the run-time functions open for a tool argument. A path with a drive letter or a
// backslash is a DOS path and stays as it is; anything else is a host path, turned into the DOS
// path of the drive that reaches it (Z: is made the host's root when no drive does). The
// empty string when that fails.
std::string DosPathArgument(const char* argument);

// The DOS path of a file the command reads, after asking the system whether it can be read;
// otherwise prints the argument and the system's reason ("No such file or directory", "Is a
// directory", "Permission denied") and returns false.
bool InputPath(const char* argument, std::string* dosPath);
// The same for a file the command writes: its folder must exist and it must not be a folder.
bool OutputPath(const char* argument, std::string* dosPath);

// Prints "tqdtool: " and the message to standard error; returns 1.
int Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A decimal number in [minimum, maximum], else false.
bool ParseNumber(const char* text, long minimum, long maximum, long* value);

} // namespace tqdtool
