// WinExec and ExitWindowsExec for DOS programs: PIF files, .EXE/.COM files that stand for host
// programs, and batch files.
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "kernel/process_internal.h"
#include "kernel/process_table.h"
#include "tq/kernel.h"
#include "windows.h"

namespace tq {

using namespace dos;

namespace {

// PIF is left out on purpose of the check in Launch: Exec unpacks a PIF before it gets there, so a
// PIF that names another PIF ends in WINEXEC_INVALID_EXE.
bool IsRunnableExtension(const std::string& ext) {
    return ext == "EXE" || ext == "COM" || ext == "BAT";
}

// A program name as WinExec looks for it: the path given, or for a bare name the current
// directory, the Windows directory and the system directory; without an extension .EXE, .COM,
// .BAT and .PIF are tried in that order.
std::string FindProgramFile(const std::string& name, UINT& error) {
    std::vector<std::string> names;
    if (ExtensionOf(name).empty()) {
        for (const char* ext : {".EXE", ".COM", ".BAT", ".PIF"})
            names.push_back(name + ext);
    } else {
        names.push_back(name);
    }
    // The extension is the outer loop and the directory the inner one. For a bare "EDIT", EDIT.EXE
    // is tried in all three directories before EDIT.COM in any, so an .EXE in the system directory
    // beats a .COM in the current one.
    std::vector<std::string> candidates;
    bool bare = name.find_first_of("\\/:") == std::string::npos;
    for (const auto& n : names) {
        if (bare) {
            candidates.push_back(AbsoluteDosPath(n));
            candidates.push_back(WindowsDirectory() + "\\" + n);
            candidates.push_back(WindowsDirectory() + "\\SYSTEM\\" + n);
        } else {
            candidates.push_back(AbsoluteDosPath(n));
        }
    }
    for (const auto& c : candidates) {
        std::string host;
        if (HostPathOf(c, host) && HostFileExists(host)) return c;
    }
    // error is written only when nothing was found. A bare name always reports a missing file; a
    // name with a path reports a missing path if its directory is not there.
    error = WINEXEC_FILE_NOT_FOUND;
    if (!bare) {
        std::string host;
        std::string dir = DosDirectoryOf(AbsoluteDosPath(name));
        if (!HostPathOf(dir, host) || !HostDirectoryExists(host)) error = WINEXEC_PATH_NOT_FOUND;
    }
    return "";
}

bool ReadPif(const std::string& dosPath, PifRecord& pif) {
    std::string host;
    if (!HostPathOf(dosPath, host)) return false;
    int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t bytes[kPifFileSize];
    size_t got = 0;
    // read may return less than asked, so it repeats until the buffer is full, the file ends or an
    // error occurs. DecodePif gets the count and decides whether that is enough; bytes past
    // kPifFileSize are not read.
    while (got < sizeof bytes) {
        ssize_t n = read(fd, bytes + got, sizeof bytes - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return DecodePif(bytes, got, pif);
}

// The window rectangle Windows keeps for a PIF: the last four fields of its DOSAPP.INI entry.
bool PlacementOf(const std::string& pifPath, RECT& rect) {
    // A missing entry yields the empty default, which has no fields and so ends in false with rect
    // untouched.
    char value[256];
    GetPrivateProfileString("DOS Applications", pifPath.c_str(), "", value, sizeof value,
                            "DOSAPP.INI");
    std::vector<long> fields;
    std::istringstream in(value);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        long v = strtol(word.c_str(), &end, 10);
        // A word counts only if strtol consumes all of it, so "12a" clears the list too. "5 x 10
        // 20 300 200" leaves 10, 20, 300 and 200.
        if (end == word.c_str() || *end) {
            fields.clear(); // only the trailing run of numbers counts
            continue;
        }
        fields.push_back(v);
    }
    if (fields.size() < 4) return false;
    size_t n = fields.size();
    // Limits each coordinate to the signed 16-bit range: 40000 becomes 32767.
    auto clamp = [](long v) {
        return static_cast<int>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
    };
    // Whether the rectangle has a positive size is not checked here; OpenDosBox falls back to
    // default placement when it has not.
    rect = {clamp(fields[n - 4]), clamp(fields[n - 3]), clamp(fields[n - 2]), clamp(fields[n - 1])};
    return true;
}

// Cuts at the first dot: "C:\DOS\EDIT.COM" gives "EDIT". Launch uses it when no title came from a
// PIF.
std::string TitleOfProgram(const std::string& dosProgram) {
    std::string name = Upper(DosFileNameOf(dosProgram));
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Completes the request and starts the program. The result follows WinExec: an instance number on
// success, otherwise an error code. The request is taken by value because the missing fields are
// filled in here.
UINT Launch(LaunchRequest request) {
    std::string ext = ExtensionOf(request.dosProgram);
    // A PIF may name its program without an extension, which is then searched for as on a command
    // line.
    if (ext.empty()) {
        UINT error = 0;
        std::string found = FindProgramFile(request.dosProgram, error);
        if (found.empty()) return error;
        request.dosProgram = found;
        ext = ExtensionOf(found);
    }
    if (!IsRunnableExtension(ext)) return WINEXEC_INVALID_EXE;
    std::string host;
    if (!HostPathOf(request.dosProgram, host)) return WINEXEC_PATH_NOT_FOUND;
    // A program named with its extension has not been looked for yet when it comes from a PIF, so
    // the missing file and the missing directory are told apart here.
    if (!HostFileExists(host)) {
        std::string dirHost;
        bool dirThere =
            HostPathOf(DosDirectoryOf(request.dosProgram), dirHost) && HostDirectoryExists(dirHost);
        return dirThere ? WINEXEC_FILE_NOT_FOUND : WINEXEC_PATH_NOT_FOUND;
    }
    // Without a startup directory the program starts in its own folder. This must come after the
    // search above, which may have replaced dosProgram with a full path.
    if (request.dosCwd.empty()) request.dosCwd = DosDirectoryOf(request.dosProgram);
    request.dosCwd = AbsoluteDosPath(request.dosCwd);
    if (!HostPathOf(request.dosCwd, request.hostCwd) || !HostDirectoryExists(request.hostCwd))
        return WINEXEC_PATH_NOT_FOUND;
    // A batch file has no host program to map to; isBatch tells LaunchDosProgram which kind it
    // got.
    request.isBatch = ext == "BAT";
    if (!request.isBatch) {
        UINT error = 0;
        if (!MapDosProgram(host.c_str(), request.hostProgram, error)) return error;
    }
    if (request.title.empty()) request.title = TitleOfProgram(request.dosProgram);
    UINT error = 0;
    uint16_t instance = LaunchDosProgram(request, error);
    // Instance 0 means that nothing started, and error then holds the reason.
    return instance ? instance : error;
}

// The name ends at the first blank or tab, so a program path cannot contain blanks. "EDIT  A.TXT"
// splits into "EDIT" and "A.TXT"; a line without blanks has an empty tail.
UINT Exec(const char* commandLine, bool inheritOutput) {
    if (!commandLine) return WINEXEC_FILE_NOT_FOUND;
    std::string line = Trim(commandLine);
    size_t blank = line.find_first_of(" \t");
    std::string name = line.substr(0, blank);
    std::string tail = blank == std::string::npos ? "" : Trim(line.substr(blank));
    if (name.empty()) return WINEXEC_FILE_NOT_FOUND;

    UINT error = 0;
    std::string found = FindProgramFile(name, error);
    if (found.empty()) return error;

    LaunchRequest request;
    request.inheritOutput = inheritOutput;
    // Without a PIF the title, directory and placement stay unset, and Launch supplies the first
    // two.
    if (ExtensionOf(found) != "PIF") {
        request.dosProgram = found;
        request.tail = tail;
        return Launch(std::move(request));
    }
    PifRecord pif;
    if (!ReadPif(found, pif)) return WINEXEC_INVALID_EXE;
    PifInfo fields = ReadPifFields(pif);
    if (fields.program.empty()) return WINEXEC_FILE_NOT_FOUND;
    request.pifPath = found;
    request.title = fields.title;
    request.dosProgram = AbsoluteDosPath(fields.program);
    request.dosCwd = fields.startupDirectory;
    // Parameters given on the command line take the place of the PIF's own.
    request.tail = tail.empty() ? fields.parameters : tail;
    // The entry may be keyed by the name as typed or by the full path found, and the typed form is
    // tried first. A failed lookup leaves placement alone.
    request.hasPlacement =
        PlacementOf(name, request.placement) || PlacementOf(found, request.placement);
    return Launch(std::move(request));
}

// ---- ExitWindowsExec ----------------------------------------------------------------------------

struct ExitState {
    // Tells whether last holds a real call.
    bool called = false;
    ExitWindowsExecCall last;
    // Called in a headless run in place of starting the DOS program.
    std::function<void()> endRun;
    // When set, it takes over the call completely and its result goes back to the caller.
    std::function<BOOL(const ExitWindowsExecCall&)> handler;
};

// Being local to the function, the state is constructed on first use, so hooks can be set even
// during static initialisation elsewhere.
ExitState& Exit() {
    static ExitState state;
    return state;
}

// Whoever can start DOS programs gets them installed by the set-up.
const bool kSetupRegistered = (RegisterDosProgramSetup(), true);

bool Headless() {
    const char* display = getenv("TQ_DISPLAY");
    return display && strcmp(display, "headless") == 0;
}

// Falls back to the path as given when it cannot be resolved, so callers always have something to
// compare.
std::string RealPath(const std::string& path) {
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// The kernel separates the arguments with NUL bytes, so splitting there keeps blanks inside an
// argument and also empty arguments. An unreadable file gives an empty list, and ExitWindowsExec
// then does not relaunch.
std::vector<std::string> ReadCommandLine() {
    std::vector<std::string> args;
    int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return args;
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        all.append(buf, static_cast<size_t>(n));
    close(fd);
    size_t i = 0;
    while (i < all.size()) {
        size_t j = all.find('\0', i);
        if (j == std::string::npos) j = all.size();
        args.push_back(all.substr(i, j - i));
        i = j + 1;
    }
    return args;
}

} // namespace

// Runs the DOS program to its end, then the load= programs. A program that fails to start does not
// stop the second half; exitCode just keeps its initial value.
ComeBackResult RunExitWindowsProgram(const ExitWindowsExecCall& call, bool inheritTerminal) {
    ComeBackResult result;
    std::string command = call.program;
    if (!call.parameters.empty()) command += " " + call.parameters;
    UINT instance = Exec(command.c_str(), inheritTerminal);
    // Results up to 32 are error codes, larger ones are instances. The wait comes first because
    // the exit code is final only once the program has ended.
    if (instance > 32) {
        WaitForDosPrograms(-1);
        DosProgramInfo info;
        if (FindDosProgram(static_cast<uint16_t>(instance), info)) result.exitCode = info.exitCode;
    }

    // Windows comes back up and starts what load= names (blank or comma separated).
    char load[512];
    GetProfileString("windows", "load", "", load, sizeof load);
    std::string self = RealPath("/proc/self/exe");
    std::string list = load;
    for (char& c : list)
        if (c == ',') c = ' ';
    std::istringstream in(list);
    std::string entry;
    while (in >> entry) {
        UINT error = 0;
        std::string found = FindProgramFile(entry, error);
        if (found.empty()) continue;
        std::string host, program;
        // An entry that maps to the running executable is not started as a second process; it only
        // sets relaunchSelf, and the caller restarts itself. PIF and batch entries skip this
        // comparison and are always started through Exec.
        if (ExtensionOf(found) != "PIF" && ExtensionOf(found) != "BAT" && HostPathOf(found, host) &&
            MapDosProgram(host.c_str(), program, error) && RealPath(program) == self) {
            result.relaunchSelf = true;
            continue;
        }
        if (Exec(found.c_str(), false) > 32) result.started.push_back(found);
    }
    return result;
}

// Leaves call untouched when nothing was recorded.
bool LastExitWindowsExec(ExitWindowsExecCall& call) {
    if (!Exit().called) return false;
    call = Exit().last;
    return true;
}

// Forgets the recorded call but keeps the handler and the end-of-run hook.
void ClearExitWindowsExecRecord() {
    Exit().called = false;
    Exit().last = {};
}

void SetEndRunHook(std::function<void()> hook) {
    Exit().endRun = std::move(hook);
}

void SetExitWindowsExecHandler(std::function<BOOL(const ExitWindowsExecCall&)> handler) {
    Exit().handler = std::move(handler);
}

} // namespace tq

UINT WINAPI WinExec(LPCSTR lpCmdLine, UINT) {
    return tq::Exec(lpCmdLine, false);
}

// The call is recorded before anything can return, so LastExitWindowsExec sees refused and handled
// calls too. A handler goes first, then the headless case; past both and the check for running
// programs, this function does not return.
BOOL WINAPI ExitWindowsExec(LPCSTR lpszExe, LPCSTR lpszParams) {
    tq::ExitWindowsExecCall call{lpszExe ? lpszExe : "", lpszParams ? lpszParams : ""};
    tq::ExitState& state = tq::Exit();
    state.called = true;
    state.last = call;
    if (state.handler) return state.handler(call);
    if (tq::Headless()) {
        if (state.endRun) state.endRun();
        return FALSE;
    }
    // Windows will not leave while a DOS program is still running.
    if (tq::PollDosPrograms() > 0) return FALSE;
    // The DOS program runs in the terminal the program was started from; without one its output
    // goes to a log in the temporary folder, as no window system is left to show it.
    if (!(isatty(0) && isatty(1))) {
        std::string log = tq::HomeDirectory() + "/tmp/exitwin.log";
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // The copy on descriptor 1 does not inherit O_CLOEXEC, so the log stays open in
            // programs started from here and across execv. If the log cannot be opened, output
            // stays where it was.
            dup2(fd, 1);
            close(fd);
        }
    }
    std::vector<std::string> args = tq::ReadCommandLine();
    tq::ComeBackResult back = tq::RunExitWindowsProgram(call, true);
    if (back.relaunchSelf && !args.empty()) {
        // The pointers refer to the strings in args, which must stay unchanged until execv; the
        // array has to end with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
    }
    // Reached when no relaunch is wanted or execv failed. _exit skips static destructors and
    // atexit handlers.
    _exit(0);
}
