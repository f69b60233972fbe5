// Platform extras of the kernel that have no Win16 name: TQ_HOME and the virtual drives, host
// paths for tools, whole-file rewrites, the clock, the allocation-failure hook, machine facts for
// tests and the first-run set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// ---- TQ_HOME and drives ------------------------------------------------------------------------

// The folder holding dosdevices/, drive_c/ and tmp/: $TQ_HOME, else $XDG_DATA_HOME/tqorvane,
// else ~/.local/share/tqorvane.
std::string HomeDirectory();

// Points the platform at another TQ_HOME and starts afresh: drives, current drive (C) and the
// current directory of every drive (its root), the clock (the host's), facts set for tests.
void SetHomeDirectory(const std::string& hostDirectory);

// Makes dosdevices/<letter>: a link to target (relative links are relative to dosdevices/).
bool MapDrive(char letter, const std::string& target);
bool DriveExists(char letter);

// The absolute DOS form of path ("C:\TQORVANE\DATA\X.TQD"): drive and current directory
// applied, "." and ".." removed, '/' read as '\'. The letters keep the case given; the drive
// letter is upper case. False when the path names no existing drive or is malformed.
bool FullDosPath(std::string_view path, std::string* fullPath);

// The host path of a DOS path: each existing component matched ignoring case (and by the 8.3
// name find-first shows), the rest as given. False as FullDosPath.
bool HostPathOf(std::string_view dosPath, std::string* hostPath);
std::string HostPathOf(std::string_view dosPath); // empty on failure

// The DOS path of a host path, through the drive whose link reaches it most closely.
bool DosPathOf(const std::string& hostPath, std::string* dosPath);

// For tools that take either form: a path with a drive letter or a backslash is a DOS path.
bool IsDosPath(std::string_view path);
std::string ToolPath(std::string_view path); // the host path to open

// ---- Whole-file rewrites ----------------------------------------------------------------------

// Contract: a new file beside the old one, flushed, renamed over it only if every byte was written.
// Otherwise the old file stays as it was and the new one is removed. A device or a pipe has no
// old bytes to keep and is written as it stands.
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string_view dosPath);
    static WholeFileWriter ForHostPath(const std::string& hostPath);
    WholeFileWriter(WholeFileWriter&& other) noexcept;
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(WholeFileWriter&&) = delete;
    ~WholeFileWriter(); // without a Commit that succeeded, the new file is removed

    // A DOS file handle on the new file for _lwrite and _write; -1 when it could not be made.
    // A failed write through it makes Commit fail.
    int Handle() const { return handle_; }
    bool Write(std::string_view bytes);
    // Flushes and closes the new file and renames it over the old one; true once that is done.
    bool Commit();
    // The errno of the first failure (ENOSPC: the disk is full; EFBIG: over the size limit).
    int Error() const { return error_; }

private:
    WholeFileWriter() = default;
    void Open(const std::string& hostPath);
    void Fail(int error);
    std::string target_, temporary_;
    int handle_ = -1;
    int error_ = 0;
    bool committed_ = false;
    bool inPlace_ = false; // a device or pipe, written straight
};

// The whole of a file replaced by bytes as WholeFileWriter does; *error as its Error().
bool WriteWholeFile(std::string_view dosPath, std::string_view bytes, int* error = nullptr);
bool WriteWholeHostFile(const std::string& hostPath, std::string_view bytes, int* error = nullptr);

// ---- Clock -------------------------------------------------------------------------------------

struct ClockTime {
    int year = 1993; // full year
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int weekday = 5; // 0 = Sunday; computed by SetClock
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};

// Fixes the clock at a local date and time; it then moves only by AdvanceClock.
void SetClock(const ClockTime& time);
void UseHostClock();
void AdvanceClock(uint32_t milliseconds);
ClockTime Now();
// Milliseconds since the platform started (or since SetClock for a fixed clock).
uint32_t TickCount();

// ---- Memory ------------------------------------------------------------------------------------

// Called before every global allocation with its size; returning true makes it fail.
// An empty function removes the hook.
void SetAllocationFailureHook(std::function<bool(uint32_t size)> hook);

// ---- Machine facts -----------------------------------------------------------------------------

void SetBootDrive(char letter); // default 'C'
char BootDrive();
// Standard mode instead of 386 enhanced mode (also TQ_WINMODE=standard in the environment).
void SetStandardMode(bool standard);
// The directory OpenFile searches as the program's own; default the running executable's.
void SetProgramDirectory(const std::string& dosPath);
std::string ProgramDirectory();
// The host folder of the running executable.
std::string ExecutableDirectory();

// ---- First-run set-up --------------------------------------------------------------------------

// What a set-up run laid out: one line per item created, with its DOS path (or host path); and
// what it could not lay out: the host path and the reason as the system gave it.
class SetupLog {
public:
    void Created(const std::string& what, const std::string& where) {
        items.push_back({what, where});
    }
    // A failure with the system's error number (errno), or with a reason in words.
    void Failed(const std::string& what, const std::string& hostPath, int error);
    void Failed(const std::string& what, const std::string& where, const char* reason) {
        failures.push_back({what, where, reason});
    }
    struct Item {
        std::string what;
        std::string where;
    };
    struct Failure {
        std::string what;
        std::string where; // the host path
        std::string reason;
        // "cannot create the machine folder /x/tqorvane: Permission denied"
        std::string Message() const;
    };
    std::vector<Item> items;
    std::vector<Failure> failures;
    bool Succeeded() const { return failures.empty(); }
};

using SetupStep = std::function<void(SetupLog& log)>;

// Adds a step to every later set-up run, after the kernel's own (drives, Windows directory, INI
// files, program directories, sample data). Steps run in the order registered; a step with a
// name already registered replaces it. A step must leave what exists alone.
void RegisterSetupStep(const char* name, SetupStep step);

// True when TQ_HOME holds a machine (dosdevices/c: exists).
bool MachineExists();

// Lays out whatever of the machine is missing, the missing parent folders of TQ_HOME included.
// Running it again changes nothing; a user's file is never overwritten. When TQ_HOME or its drive
// C: cannot be made, the log holds that failure and nothing else is tried.
SetupLog RunFirstRunSetup();

// Helpers for steps: each creates only what is missing and logs what it created, or what failed.
bool SetupDirectory(const std::string& dosPath, SetupLog& log);
bool SetupFile(const std::string& dosPath, std::string_view bytes, SetupLog& log);
bool SetupCopy(const std::string& hostSource, const std::string& dosPath, SetupLog& log);

// The set-up's step for the help files: tqorvane.hlp and techref.hlp from TQ_HELP_DIR (else
// help/ beside the executable) into the Help directory of TQORVANE.INI; a file there stays.
void InstallHelpFiles(SetupLog& log);

} // namespace tq
