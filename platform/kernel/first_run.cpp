// The first-run set-up: lays out a machine in TQ_HOME, and only what is missing.
#include "win/kernel.h"

#include "kernel/dos_names.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using tq::SetupLog;

// Steps in the order they were registered, which is the order they run in. The list is built on
// the first call, so a step can be registered even during static initialisation.
std::vector<std::pair<std::string, tq::SetupStep>>& Steps() {
    static std::vector<std::pair<std::string, tq::SetupStep>> steps;
    return steps;
}

bool IsDirectory(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: every missing folder down to host; false (and the failure logged) when one cannot be
// made or a file stands where a folder should be.
bool MakeFolders(const std::string& host, const char* what, SetupLog& log) {
    if (IsDirectory(host)) return true;
    // The search starts at 1 to pass the leading slash. For "/home/u/tq" the loop tries "/home",
    // "/home/u" and then, with at equal to npos, the whole path.
    for (size_t at = host.find('/', 1);; at = host.find('/', at + 1)) {
        std::string folder = host.substr(0, at);
        if (!folder.empty() && !IsDirectory(folder) && mkdir(folder.c_str(), 0755) != 0) {
            int error = errno;
            // EEXIST with a folder in place means someone else made it since the check, which is
            // as good as making it here. With anything else in place it is reported as ENOTDIR.
            if (error == EEXIST && !IsDirectory(folder)) error = ENOTDIR;
            if (error != EEXIST) {
                log.Failed(what, folder, error);
                return false;
            }
        }
        if (at == std::string::npos) return true;
    }
}

bool MakeLink(char letter, const char* target, const char* what, SetupLog& log) {
    std::string link = tq::kernel::DriveLink(letter);
    struct stat st;
    // lstat does not follow the link, so a link whose target is gone still counts as present and
    // is left as it is.
    if (lstat(link.c_str(), &st) == 0) return true;
    if (!tq::MapDrive(letter, target)) {
        log.Failed(what, link, errno);
        return false;
    }
    log.Created(what, link);
    return true;
}

// TQ_HOME with its parents, drive C: and Z:, and the temporary folder; false when the machine
// has no drive C: to lay anything out on.
bool LayOutDrives(SetupLog& log) {
    const std::string home = tq::HomeDirectory();
    // Asked before MakeFolders, which returns true for old and new folders alike; without it the
    // log would claim to have created a folder that was already there.
    bool existed = IsDirectory(home);
    if (!MakeFolders(home, "the machine folder", log)) return false;
    if (!existed) log.Created("machine folder", home);
    std::string driveC = home + "/drive_c";
    bool hadDriveC = IsDirectory(driveC);
    if (!MakeFolders(driveC, "drive C:", log)) return false;
    if (!hadDriveC) log.Created("drive C", driveC);
    if (!MakeFolders(home + "/dosdevices", "the drive folder", log)) return false;
    // The relative target counts from the dosdevices folder and so leads to home/drive_c. Drive C:
    // is required, while a failure for Z: or the temporary folder is logged and the set-up goes
    // on.
    if (!MakeLink('C', "../drive_c", "drive C: link", log)) return false;
    MakeLink('Z', "/", "drive Z: link", log);
    std::string tmp = home + "/tmp";
    bool hadTmp = IsDirectory(tmp);
    if (MakeFolders(tmp, "the temporary folder", log) && !hadTmp)
        log.Created("temporary files", tmp);
    return tq::DriveExists('C');
}

// The device line in [windows] picks the default printer by name, driver and port, so it has to
// agree with the entry of that name in [devices].
const char kWinIni[] = "[windows]\r\n"
                       "load=\r\n"
                       "run=\r\n"
                       "device=PDF Printer,PDF,FILE:\r\n"
                       "\r\n"
                       "[devices]\r\n"
                       "PDF Printer=PDF,FILE:\r\n"
                       "\r\n"
                       "[PrinterPorts]\r\n"
                       "PDF Printer=PDF,FILE:,15,45\r\n"
                       "\r\n"
                       "[ports]\r\n"
                       "FILE:=\r\n";

const char kSystemIni[] = "[boot]\r\n"
                          "shell=progman.exe\r\n"
                          "\r\n"
                          "[386Enh]\r\n"
                          "PagingDrive=C:\r\n"
                          "MaxPagingFileSize=4096\r\n";

// Just the section header; InstallDosPrograms adds the entries below it when its step runs.
const char kDosAppIni[] = "[DOS Applications]\r\n";

// SetupDirectory makes one level only, so WINDOWS comes before SYSTEM and both before the files in
// them.
void LayOutWindows(SetupLog& log) {
    tq::SetupDirectory("C:\\WINDOWS", log);
    tq::SetupDirectory("C:\\WINDOWS\\SYSTEM", log);
    tq::SetupFile("C:\\WINDOWS\\WIN.INI", kWinIni, log);
    tq::SetupFile("C:\\WINDOWS\\SYSTEM.INI", kSystemIni, log);
    tq::SetupFile("C:\\WINDOWS\\DOSAPP.INI", kDosAppIni, log);
}

// The program directory and the settings file naming it and the directories below it.
void LayOutProgram(SetupLog& log) {
    const char* program = "C:\\TQORVANE";
    tq::SetupDirectory(program, log);
    // Settings key first, folder name second. They differ for the last pair, which gives the line
    // "Setup Advisor=C:\TQORVANE\Advisor".
    const std::pair<const char*, const char*> directories[] = {
        {"Reports", "Reports"},   {"Help", "Help"}, {"PRF", "PRF"},
        {"Software", "Software"}, {"DATA", "DATA"}, {"Setup Advisor", "Advisor"},
    };
    for (const auto& [key, folder] : directories)
        tq::SetupDirectory(std::string(program) + "\\" + folder, log);

    std::string ini = "[Directories]\r\nProgram=C:\\TQORVANE\r\n";
    for (const auto& [key, folder] : directories)
        ini += std::string(key) + "=" + program + "\\" + folder + "\r\n";
    ini += "PIF Files=C:\\WINDOWS\r\n";
    // Written into C:\WINDOWS, so LayOutWindows must have run. InstallHelpFiles and
    // InstallDosPrograms read their directories from these keys and therefore come later.
    tq::SetupFile("C:\\WINDOWS\\TQORVANE.INI", ini, log);
}

// Sample data files: TQ_SAMPLES_DIR, else samples/ beside the executable.
void CopySamples(SetupLog& log) {
    const char* env = std::getenv("TQ_SAMPLES_DIR");
    std::string folder = env && *env ? env : tq::ExecutableDirectory() + "/samples";
    DIR* dir = opendir(folder.c_str());
    // No samples folder is not a failure: nothing is copied and nothing is logged.
    if (!dir) return;
    std::vector<std::string> names;
    while (dirent* d = readdir(dir)) {
        std::string name = d->d_name;
        if (name.size() > 4 && tq::kernel::EqualsIgnoringCase(name.substr(name.size() - 4), ".TQD"))
            names.push_back(name);
    }
    closedir(dir);
    // readdir gives no fixed order. Sorting settles which file wins when two names differ only in
    // case: "A.TQD" comes before "a.tqd", both map to the same DOS name, and SetupFile keeps the
    // one already there.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        tq::SetupCopy(folder + "/" + name, "C:\\TQORVANE\\DATA\\" + tq::kernel::UpperCase(name),
                      log);
}

} // namespace

namespace tq {

// A name registered twice keeps its first place in the order but runs the newer step. A null name
// is treated as the empty name.
void RegisterSetupStep(const char* name, SetupStep step) {
    std::string n = name ? name : "";
    for (auto& [existing, s] : Steps()) {
        if (existing == n) {
            s = std::move(step);
            return;
        }
    }
    Steps().emplace_back(std::move(n), std::move(step));
}

bool MachineExists() {
    return DriveExists('C');
}

// The form for an errno, stored as its text; callers with a reason of their own use the form that
// takes a string.
void SetupLog::Failed(const std::string& what, const std::string& hostPath, int error) {
    failures.push_back({what, hostPath, std::strerror(error)});
}

std::string SetupLog::Failure::Message() const {
    return "cannot create " + what + " " + where + ": " + reason;
}

// Each stage needs the one before: drives, then Windows, then the program directory and its
// settings file, then what is copied into them. Registered steps come last and can count on all of
// it. Without a drive C: the log returns with the failures so far.
SetupLog RunFirstRunSetup() {
    SetupLog log;
    if (!LayOutDrives(log)) return log;
    LayOutWindows(log);
    LayOutProgram(log);
    CopySamples(log);
    InstallHelpFiles(log);
    for (auto& [name, step] : Steps())
        if (step) step(log);
    return log;
}

// Makes the last folder of the path only, so the parents must exist. A folder already there gives
// true without a log entry.
bool SetupDirectory(const std::string& dosPath, SetupLog& log) {
    std::string host, full;
    if (!FullDosPath(dosPath, &full) || !HostPathOf(full, &host)) {
        log.Failed("folder", dosPath, "no DOS drive reaches this path");
        return false;
    }
    if (IsDirectory(host)) return true;
    if (mkdir(host.c_str(), 0755) != 0) {
        // IsDirectory has just said no, so EEXIST means that something other than a folder holds
        // the name.
        log.Failed("folder", host, errno == EEXIST ? ENOTDIR : errno);
        return false;
    }
    log.Created("directory", full);
    return true;
}

bool SetupFile(const std::string& dosPath, std::string_view bytes, SetupLog& log) {
    std::string host, full;
    if (!FullDosPath(dosPath, &full) || !HostPathOf(full, &host)) {
        log.Failed("file", dosPath, "no DOS drive reaches this path");
        return false;
    }
    // O_EXCL: a file that is there, the user's or ours, stays as it is.
    int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return true;
        log.Failed("file", host, errno);
        return false;
    }
    size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            // A write that returns 0 sets no errno; ENOSPC stands in, so that error is not 0 and
            // the clean-up below runs.
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts too, unless an
    // earlier error is already held.
    if (close(fd) != 0 && !error) error = errno;
    if (error) {
        // A partial file must not stay: the next run would meet it through O_EXCL, take it for a
        // finished one and keep it.
        unlink(host.c_str());
        log.Failed("file", host, error);
        return false;
    }
    log.Created("file", full);
    return true;
}

// The source is read whole before the target is opened, so a read error cannot leave half a copy
// behind.
bool SetupCopy(const std::string& hostSource, const std::string& dosPath, SetupLog& log) {
    std::FILE* in = std::fopen(hostSource.c_str(), "rbe");
    if (!in) return false; // a source that is not there is no part of the machine
    std::string bytes;
    char chunk[1 << 14];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        bytes.append(chunk, n);
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok && SetupFile(dosPath, bytes, log);
}

} // namespace tq
