// Private to the DOS-program layer: path mapping, spawning, and the batch interpreter.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tq/dos.h"
#include "tq/kernel.h"

namespace tq::dos {

// ---- DOS paths on the host ----------------------------------------------------------------------
// The host path of a DOS path (relative ones against the current DOS directory). The file need
// not exist; existing components are matched ignoring case. False when the drive has no mapping.
bool HostPathOf(const std::string& dosPath, std::string& hostPath);
// The absolute DOS form of a path ("C:\X\Y"), "." and ".." resolved.
std::string AbsoluteDosPath(const std::string& dosPath);
std::string AbsoluteDosPathFrom(const std::string& dosPath, const std::string& dosCwd);
std::string CurrentDosDirectory();
std::string WindowsDirectory();
std::string HomeDirectory(); // TQ_HOME on the host
bool HostFileExists(const std::string& hostPath);
bool HostDirectoryExists(const std::string& hostPath);

// The set-up step (tests run it on a machine of their own).
void InstallDosPrograms(SetupLog& log);

// ---- Text ---------------------------------------------------------------------------------------
std::string Upper(std::string s);
std::string Trim(const std::string& s);
bool EqualNoCase(const std::string& a, const std::string& b);
std::string DosDirectoryOf(const std::string& dosPath); // "C:\X" of "C:\X\Y.EXE"
std::string DosFileNameOf(const std::string& dosPath);  // "Y.EXE"
std::string ExtensionOf(const std::string& dosPath);    // "EXE", upper case, "" when none

// ---- Host processes -----------------------------------------------------------------------------
struct SpawnRequest {
    std::string hostProgram;
    std::string tail; // the DOS command tail, handed over as one argument
    std::string hostCwd;
    int stdoutFd = -1;  // where the program's output goes (also its stderr)
    std::string dosCwd; // told to the program in TQ_DOS_CWD
};
// -1 when the program could not be started.
pid_t Spawn(const SpawnRequest& request);

// ---- Batch files --------------------------------------------------------------------------------
// A .BAT run, stepped from the poll: each step runs lines until a program has been started (then
// the run waits for it) or the file ends.
class BatchRun {
public:
    // How the batch starts a program: returns the child's pid (or -1 when it could not start).
    struct Host {
        virtual ~Host() = default;
        virtual pid_t Start(const std::string& hostProgram, const std::string& tail,
                            const std::string& hostCwd, const std::string& dosCwd,
                            const std::string& redirectHostPath, bool append) = 0;
        virtual void Output(const std::string& text) = 0;
    };

    BatchRun(Host& host, const std::string& dosBatchPath, const std::string& arguments,
             const std::string& dosCwd);
    ~BatchRun();

    // Runs until a program is started or the batch ends; returns the pid waited for, 0 at the end.
    pid_t Step();
    void ChildEnded(int exitCode) { errorLevel_ = exitCode; }
    bool Ended() const { return ended_; }
    int ErrorLevel() const { return errorLevel_; }

private:
    struct Frame;
    bool Load(const std::string& dosPath, const std::string& arguments);
    // A line as read; once expanded (the command of an IF) its % signs are text.
    pid_t Execute(std::string line, bool expanded = false);
    pid_t RunCommand(const std::string& command, const std::string& tail,
                     const std::string& redirect, bool append);
    void Echo(const std::string& text, const std::string& redirect, bool append);
    // False when the expanded line would pass the longest line a batch file may have.
    bool Expand(const std::string& line, std::string* expanded) const;
    void Stop(const char* message);

    Host& host_;
    std::vector<std::unique_ptr<Frame>> frames_; // CALL nests a batch
    std::string dosCwd_;
    int chained_ = 0; // batch files entered without CALL
    int errorLevel_ = 0;
    bool echo_ = true;
    bool ended_ = false;
};

// Resolves a command word as COMMAND.COM does: a name with or without extension, found in the
// given directory (or at its path), trying .COM, .EXE, .BAT. Empty when not found.
std::string FindDosProgram(const std::string& command, const std::string& dosCwd);

} // namespace tq::dos
