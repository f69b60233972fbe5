/*
 * Collects the commands that other files register before main starts, picks the one named on the
 * command line and runs it with the remaining arguments. Handlers get the raw arguments and turn
 * them into DOS paths through InputPath and OutputPath, which check the host side first. Both rely
 * on the machine's drives, so main sets up a machine, if there is none, before it calls a handler.
 * Handlers report failures through Fail, whose result of 1 becomes the exit code.
 */
#include "tqdtool.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "tq/kernel.h"

namespace tqdtool {

namespace {

// Being local to the function, the table is built on first use; a global one could still be
// unconstructed when another file's registration runs, since the order between files is not fixed.
std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

int Usage(FILE* out) {
    std::fprintf(out, "usage: tqdtool COMMAND ARGUMENTS\n");
    for (const Command& c : Table())
        std::fprintf(out, "  tqdtool %s %s\n      %s\n", c.name, c.arguments, c.summary);
    std::fprintf(out, "A path with a drive letter or a backslash is a DOS path of TQ_HOME's drives;"
                      " any other is a host path.\n");
    // Help that was asked for is a success; the same text on stderr means a wrong call.
    return out == stdout ? 0 : 1;
}

} // namespace

CommandRegistration::CommandRegistration(const Command& command) {
    Table().push_back(command);
}

int Fail(const char* format, ...) {
    std::fputs("tqdtool: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    return 1;
}

// Accepts decimal digits only, so signs, blanks and empty text fail; value is written only on
// success.
bool ParseNumber(const char* text, long minimum, long maximum, long* value) {
    if (!text || !*text) return false;
    long v = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        v = v * 10 + (*p - '0');
        // Checking after each digit stops long input before v can grow far past the limit: with a
        // maximum of 65535, the text 65536 fails at its last digit.
        if (v > maximum) return false;
    }
    if (v < minimum) return false;
    *value = v;
    return true;
}

namespace {

// The host file an argument names: a DOS path through its drive, else the path itself.
bool HostFile(const char* argument, std::string* host) {
    if (tq::IsDosPath(argument)) return tq::HostPathOf(argument, host);
    std::error_code error;
    *host = std::filesystem::absolute(argument, error).string();
    return !error;
}

std::string Reason(std::errc error) {
    return std::make_error_code(error).message();
}

// Fails with reason when there is one, else with the argument's DOS path (it needs one).
bool AcceptPath(const char* argument, const std::string& reason, std::string* dosPath) {
    if (!reason.empty()) {
        Fail("%s: %s", argument, reason.c_str());
        return false;
    }
    *dosPath = DosPathArgument(argument);
    if (dosPath->empty()) {
        Fail("%s: no DOS drive reaches this path", argument);
        return false;
    }
    return true;
}

} // namespace

bool InputPath(const char* argument, std::string* dosPath) {
    std::string host;
    if (!HostFile(argument, &host)) {
        Fail("%s: no DOS drive reaches this path", argument);
        return false;
    }
    std::error_code error;
    // Directories are ruled out before fopen is tried, because some systems let it open them for
    // reading.
    std::filesystem::file_status status = std::filesystem::status(host, error);
    std::string reason;
    if (error)
        reason = error.message();
    else if (std::filesystem::is_directory(status))
        reason = Reason(std::errc::is_a_directory);
    else if (std::FILE* f = std::fopen(host.c_str(), "rb"))
        std::fclose(f);
    else
        reason = std::generic_category().message(errno);
    return AcceptPath(argument, reason, dosPath);
}

bool OutputPath(const char* argument, std::string* dosPath) {
    std::string host;
    if (!HostFile(argument, &host)) {
        Fail("%s: no DOS drive reaches this path", argument);
        return false;
    }
    std::filesystem::path file(host);
    std::error_code error;
    std::string reason;
    if (std::filesystem::is_directory(file, error)) {
        reason = Reason(std::errc::is_a_directory);
    } else {
        // A missing output file is fine, but its folder must exist. This call also replaces any
        // error that is_directory left for the missing file.
        std::filesystem::file_status folder = std::filesystem::status(file.parent_path(), error);
        if (error)
            reason = "the folder " + file.parent_path().string() + ": " + error.message();
        else if (!std::filesystem::is_directory(folder))
            reason = "the folder " + file.parent_path().string() + ": " +
                     Reason(std::errc::not_a_directory);
    }
    return AcceptPath(argument, reason, dosPath);
}

std::string DosPathArgument(const char* argument) {
    if (tq::IsDosPath(argument)) return argument;
    std::error_code error;
    std::filesystem::path host = std::filesystem::absolute(argument, error);
    // A path ending in a slash names no file and is refused.
    if (error || !host.has_filename()) return "";
    // The file itself may not exist yet: map its folder and add the name.
    std::string folder = host.parent_path().string(), dos;
    if (!tq::DosPathOf(folder, &dos)) {
        // When no drive covers the folder, Z: is mapped to the host's root, provided that letter
        // is still free, and the lookup is tried once more. An existing Z: is left as it is and
        // the result is empty.
        if (tq::DriveExists('Z') || !tq::MapDrive('Z', "/") || !tq::DosPathOf(folder, &dos))
            return "";
    }
    // A drive's root already ends in a backslash, so a second one must not be added.
    if (dos.back() != '\\') dos += '\\';
    return dos + host.filename().string();
}

} // namespace tqdtool

int main(int argc, char** argv) {
    using namespace tqdtool;
    if (argc < 2) return Usage(stderr);
    if (!std::strcmp(argv[1], "help") || !std::strcmp(argv[1], "--help")) return Usage(stdout);
    for (const Command& c : Table()) {
        if (std::strcmp(c.name, argv[1]) != 0) continue;
        // Counted before the machine check, so a wrong call never starts the first-run setup.
        int count = argc - 2;
        if (count < c.minArguments || count > c.maxArguments)
            return Fail("usage: tqdtool %s %s", c.name, c.arguments);
        // As the program does when it starts: a machine that was never set up is laid out, so
        // that host paths reach the user's files through its drives.
        if (!tq::MachineExists()) {
            tq::SetupLog log = tq::RunFirstRunSetup();
            if (!log.Succeeded()) return Fail("%s", log.failures[0].Message().c_str());
        }
        // A handler's args[0] is thus the first word after the command name.
        return c.run(argv + 2);
    }
    return Fail("unknown command \"%s\" (tqdtool help lists them)", argv[1]);
}
