// The table of running DOS programs: starting host programs without a shell, collecting their
// output, reaping them from the message pump.
#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "internal/handle_table.h"
#include "kernel/process_internal.h"
#include "kernel/process_table.h"

// Runs DOS programs as host child processes, driven by polling. LaunchDosProgram starts a child or
// prepares a batch, ties its output to a pipe and enters it in one static table. PollDosPrograms
// then steps each running entry: it drains the pipe, reaps the child without blocking and lets a
// batch go on. Finish moves an ended program to a short history, from which FindDosProgram and
// DosProgramOutput still answer. MapDosProgram stands before all this, turning a marker file into
// the path of a host program.
extern char** environ;

namespace tq {

namespace dos {

namespace {

// Both limits bound memory: a program keeps only its latest output, and the oldest ended programs
// are forgotten first.
constexpr size_t kOutputKept = 64 * 1024;
constexpr size_t kEndedKept = 16;

// Environment of a DOS program: ours, with the machine's home and the DOS start-up directory.
std::vector<std::string> ChildEnvironment(const std::string& dosCwd) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        // Inherited values are dropped so that the ones added below are not duplicates, and so
        // that an empty dosCwd leaves the child without the variable instead of with ours.
        if (strncmp(*e, "TQ_HOME=", 8) == 0 || strncmp(*e, "TQ_DOS_CWD=", 11) == 0) continue;
        env.emplace_back(*e);
    }
    env.push_back("TQ_HOME=" + HomeDirectory());
    if (!dosCwd.empty()) env.push_back("TQ_DOS_CWD=" + dosCwd);
    return env;
}

} // namespace

pid_t Spawn(const SpawnRequest& request) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    // The child carries these actions out in order before the program starts. With /dev/null as
    // input, a read meets end of file at once instead of waiting on our terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (request.stdoutFd >= 0) {
        // The copies made by dup2 do not inherit close-on-exec, so 1 and 2 stay open in the
        // program while the original pipe or file descriptor closes.
        posix_spawn_file_actions_adddup2(&actions, request.stdoutFd, 1);
        posix_spawn_file_actions_adddup2(&actions, request.stdoutFd, 2);
    }
    if (!request.hostCwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.hostCwd.c_str());

    // envp points into these strings, so env must be complete before the pointers are taken and
    // must live until posix_spawn returns.
    std::vector<std::string> env = ChildEnvironment(request.dosCwd);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = request.hostProgram;
    std::string tail = request.tail;
    std::vector<char*> argv{program.data()};
    // A tail of "A B" gives argv[1] = "A B", not two arguments; an empty tail gives none.
    if (!tail.empty()) argv.push_back(tail.data()); // the whole tail as one argument
    argv.push_back(nullptr);

    pid_t pid = -1;
    // The result is an error number, not -1 with errno. The path is used as given, without a
    // search of PATH.
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

} // namespace dos

namespace {

using namespace dos;

// One table entry, and also the host its batch calls back. BatchRun keeps a reference to it, so
// the object must stay at one address; it is therefore held by unique_ptr.
struct DosProgram : BatchRun::Host {
    DosProgramInfo info;
    int readFd = -1;
    // Our own copy of the write end stays open between the programs of a batch. The pipe thus
    // shows no end of file while the entry lives; the end of a child is learnt from waitpid.
    int writeFd = -1;
    pid_t pid = -1;
    std::unique_ptr<BatchRun> batch;
    uintptr_t window = 0;
    bool windowOpen = false;
    std::string output;

    ~DosProgram() override {
        if (readFd >= 0) close(readFd);
        if (writeFd >= 0) close(writeFd);
    }

    pid_t Start(const std::string& hostProgram, const std::string& tail, const std::string& hostCwd,
                const std::string& dosCwd, const std::string& redirectHostPath,
                bool append) override {
        int fd = writeFd;
        int redirected = -1;
        if (!redirectHostPath.empty()) {
            redirected = open(redirectHostPath.c_str(),
                              O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
            // When the redirect file cannot be opened, the output goes to the program's usual
            // place.
            if (redirected >= 0) fd = redirected;
        }
        pid_t child = Spawn({hostProgram, tail, hostCwd, fd, dosCwd});
        // The child has its own copy by now, so ours is closed whether or not the start succeeded.
        if (redirected >= 0) close(redirected);
        return child;
    }

    void Output(const std::string& text) override { Append(text.data(), text.size()); }

    void Append(const char* bytes, size_t count);
    void Drain();
};

struct Table {
    HandleTable<DosProgram, 10> programs;
    // Oldest at the front, each with the output it had kept.
    std::deque<std::pair<DosProgramInfo, std::string>> ended;
    DosWindowHooks hooks;

    Table() {
        // Instance values 1..32 would read as WinExec errors; keep those slots taken.
        for (int i = 0; i < 32; ++i)
            programs.Add(std::make_unique<DosProgram>());
    }
};

Table& Programs() {
    static Table table;
    return table;
}

void DosProgram::Append(const char* bytes, size_t count) {
    if (count == 0) return;
    output.append(bytes, count);
    // Cuts from the front: with 65536 bytes kept and 100 new ones, the oldest 100 go. The window
    // below still gets the whole new piece.
    if (output.size() > kOutputKept) output.erase(0, output.size() - kOutputKept);
    Table& t = Programs();
    if (windowOpen && t.hooks.output) t.hooks.output(window, bytes, count);
}

void DosProgram::Drain() {
    // A program with inherited output has no read end, so there is nothing to collect.
    if (readFd < 0) return;
    char buf[4096];
    for (;;) {
        ssize_t n = read(readFd, buf, sizeof buf);
        if (n > 0) {
            Append(buf, static_cast<size_t>(n));
            continue;
        }
        // Only an interrupted read is tried again. An empty pipe fails with EAGAIN, since the read
        // end does not block, and ends the loop.
        if (n < 0 && errno == EINTR) continue;
        break;
    }
}

void Finish(uint16_t instance) {
    Table& t = Programs();
    // Taken out of the table before the close hook runs: the hook may pump messages, and a nested
    // call must not find the program again. A second Finish for the same instance gets null and
    // returns.
    std::unique_ptr<DosProgram> p = t.programs.Remove(instance);
    if (!p) return;
    // Last chance to read the pipe, while the window can still show the text; the descriptors
    // close when p goes out of scope.
    p->Drain();
    p->info.running = false;
    if (p->windowOpen && t.hooks.close) t.hooks.close(p->window);
    t.ended.emplace_back(p->info, std::move(p->output));
    while (t.ended.size() > kEndedKept)
        t.ended.pop_front();
}

// Steps one program; true when it has ended.
bool Step(DosProgram& p) {
    p.Drain();
    if (p.pid > 0) {
        int status = 0;
        pid_t r = waitpid(p.pid, &status, WNOHANG);
        if (r == 0) return false;
        int code = 0;
        // Exit status 3 gives 3; a child killed by a signal gives 255.
        if (r == p.pid) code = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
        // Once reaped, the pid may be given to another process, so it must not be waited for or
        // killed again.
        p.pid = -1;
        // The child may have written between the first drain and its exit.
        p.Drain();
        p.info.exitCode = code;
        if (p.batch) p.batch->ChildEnded(code);
    }
    if (p.batch && !p.batch->Ended()) {
        // Reached only when no child is running, so the batch goes on after its last program has
        // ended and its exit code is set as the error level.
        p.pid = p.batch->Step();
        if (p.pid > 0 || !p.batch->Ended()) return false;
        p.info.exitCode = p.batch->ErrorLevel();
    }
    return true;
}

} // namespace

uint16_t LaunchDosProgram(const LaunchRequest& request, UINT& error) {
    Table& t = Programs();
    auto program = std::make_unique<DosProgram>();
    // Moving the unique_ptr into the table leaves the object in place, so p remains valid after
    // program is given away.
    DosProgram& p = *program;
    p.info.title = request.title;
    p.info.program = request.dosProgram;
    p.info.pifPath = request.pifPath;
    p.info.hasPlacement = request.hasPlacement;
    p.info.placement = request.placement;
    p.info.running = true;

    if (request.inheritOutput) {
        // A duplicate, because the destructor closes writeFd and must not close our own standard
        // output.
        p.writeFd = dup(1);
    } else {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            error = 0;
            return 0;
        }
        // Only the read end stops blocking, so that draining never holds up the message pump; the
        // child's writes still wait when the pipe is full.
        fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        p.readFd = fds[0];
        p.writeFd = fds[1];
    }

    if (request.isBatch) {
        p.batch = std::make_unique<BatchRun>(p, request.dosProgram, request.tail, request.dosCwd);
    } else {
        p.pid =
            p.Start(request.hostProgram, request.tail, request.hostCwd, request.dosCwd, "", false);
        if (p.pid < 0) {
            error = 0; // out of memory, as Windows says of a task it cannot create
            return 0;
        }
    }

    uint16_t instance = t.programs.Add(std::move(program));
    if (instance == 0) {
        error = 0;
        return 0;
    }
    // The order matters: the open hook needs the instance, and the window must be open before the
    // first batch step so that its output is shown.
    p.info.instance = instance;
    if (t.hooks.open) {
        p.window = t.hooks.open(p.info);
        p.windowOpen = true;
    }
    // A batch runs its first lines at once, so a file that starts no program ends here too.
    if (p.batch && Step(p)) Finish(instance);
    // Still good for lookups when the batch has already ended, as the history holds it.
    return instance;
}

bool TerminateDosProgram(uint16_t instance) {
    DosProgram* p = Programs().programs.Get(instance);
    // Also refuses the placeholder slots, which are never running.
    if (!p || !p->info.running) return false;
    if (p->pid > 0) {
        kill(p->pid, SIGKILL);
        // The wait may block, but SIGKILL cannot be caught or ignored; it reaps the child so that
        // no zombie is left. A batch runs no further lines.
        waitpid(p->pid, nullptr, 0);
        p->pid = -1;
    }
    p->info.exitCode = 255;
    Finish(instance);
    return true;
}

void SetDosWindowHooks(DosWindowHooks hooks) {
    // Programs launched without an open hook have no window, so hooks set later get no output or
    // close calls for them.
    Programs().hooks = std::move(hooks);
}

int PollDosPrograms() {
    Table& t = Programs();
    // A window closed from here may pump messages, and the pump polls again: count, do no more.
    static bool polling = false;
    if (polling) {
        int running = 0;
        t.programs.ForEach([&](uint16_t, DosProgram& p) { running += p.info.running ? 1 : 0; });
        return running;
    }
    polling = true;
    // Finish removes entries from the table, so the ended ones are gathered first and finished
    // after the walk.
    std::vector<uint16_t> ended;
    int running = 0;
    t.programs.ForEach([&](uint16_t value, DosProgram& p) {
        if (!p.info.running) return; // a placeholder slot
        if (Step(p))
            ended.push_back(value);
        else
            ++running;
    });
    for (uint16_t v : ended)
        Finish(v);
    polling = false;
    return running;
}

bool WaitForDosPrograms(int timeoutMs) {
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    // Polls at least once, even with a timeout of 0; a negative timeout waits without limit.
    while (PollDosPrograms() > 0) {
        if (timeoutMs >= 0) {
            timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            // The nanosecond part may be negative: from 1.9 s to 3.1 s it is 2000 - 800 = 1200 ms.
            long elapsed =
                (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
            if (elapsed > timeoutMs) return false;
        }
        usleep(2000);
    }
    return true;
}

std::vector<DosProgramInfo> RunningDosPrograms() {
    std::vector<DosProgramInfo> out;
    Programs().programs.ForEach([&](uint16_t, DosProgram& p) {
        if (p.info.running) out.push_back(p.info);
    });
    return out;
}

bool IsDosProgramRunning(const char* title) {
    if (!title) return false;
    for (const auto& info : RunningDosPrograms())
        if (EqualNoCase(info.title, title)) return true;
    return false;
}

bool FindDosProgram(uint16_t instance, DosProgramInfo& info) {
    Table& t = Programs();
    if (DosProgram* p = t.programs.Get(instance); p && p->info.running) {
        info = p->info;
        return true;
    }
    // Newest first, so that if an instance value occurs twice the latest program answers.
    for (auto it = t.ended.rbegin(); it != t.ended.rend(); ++it) {
        if (it->first.instance == instance) {
            info = it->first;
            return true;
        }
    }
    return false;
}

std::string DosProgramOutput(uint16_t instance) {
    Table& t = Programs();
    if (DosProgram* p = t.programs.Get(instance); p && p->info.running) return p->output;
    for (auto it = t.ended.rbegin(); it != t.ended.rend(); ++it)
        if (it->first.instance == instance) return it->second;
    return "";
}

// ---- Host programs behind DOS program files -----------------------------------------------------

static const char kMarker[] = "TQPROG1 ";

std::string DosProgramMarker(const char* hostName) {
    return std::string(kMarker) + hostName + "\r\n";
}

std::string DosProgramDirectory() {
    if (const char* dir = getenv("TQ_DOSPROGS"); dir && *dir) return dir;
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no zero byte, so the string is built from the returned count.
    if (n <= 0) return ".";
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.find_last_of('/');
    // "/opt/bin/tq" gives "/opt/bin"; a program directly under the root gives "/", not an empty
    // string.
    return slash == std::string::npos ? "." : exe.substr(0, slash == 0 ? 1 : slash);
}

bool MapDosProgram(const char* hostPath, std::string& hostProgram, UINT& error) {
    // Set ahead of each stage so that a plain return reports the right cause; it has meaning only
    // when the result is false.
    error = WINEXEC_FILE_NOT_FOUND;
    int fd = open(hostPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char head[80];
    ssize_t n = read(fd, head, sizeof head);
    close(fd);
    error = WINEXEC_INVALID_EXE; // a real DOS executable, or anything else, cannot run here
    // Leaves out the terminating zero, which is not in the file: 8 bytes are compared.
    size_t markerLength = sizeof kMarker - 1;
    if (n < static_cast<ssize_t>(markerLength) || memcmp(head, kMarker, markerLength) != 0)
        return false;
    std::string name;
    for (ssize_t i = static_cast<ssize_t>(markerLength);
         i < n && head[i] != '\r' && head[i] != '\n'; ++i)
        name += head[i];
    // Only a plain program name in the stand-in directory: nothing else can be reached this way.
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    std::string program = DosProgramDirectory() + "/" + name;
    if (access(program.c_str(), X_OK) != 0) {
        error = WINEXEC_FILE_NOT_FOUND;
        return false;
    }
    hostProgram = program;
    return true;
}

} // namespace tq
