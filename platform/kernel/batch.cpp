// A small COMMAND.COM batch interpreter: one command a line, run in slices from the poll so the
// program's message loop goes on while a batch file works.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "kernel/process_internal.h"

namespace tq::dos {

namespace {

// Runs DOS batch files line by line for a Host that prints the output and starts the programs.
// Each batch in progress is a Frame on a stack: CALL pushes one, a batch named without CALL
// replaces the top one, and the end of its lines pops it. Step takes lines from the top frame,
// Execute interprets one, and RunCommand starts a program, whose pid goes back through Step to the
// caller. Directory, echo state and error level belong to the run, so they carry over from one
// batch file to the next.
constexpr size_t kMaxLines = 10000;
constexpr size_t kMaxLineLength = 1024;
constexpr int kLinesPerStep = 500; // a GOTO loop must not stall the message pump
constexpr int kMaxCallDepth = 8;
// A batch that enters itself (or another) without CALL, over and over: with a growing argument
// it would grow without end.
constexpr int kMaxChained = 64;

bool ReadHostFile(const std::string& hostPath, std::string& text) {
    int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[8192];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        text.append(buf, static_cast<size_t>(n));
        // Tested after a whole chunk is added, so text ends at most 8192 bytes above 1,280,000.
        if (text.size() > kMaxLines * 128) break;
    }
    close(fd);
    return true;
}

// First word of text (up to a blank or a switch), and the rest after the blanks that follow it.
void SplitWord(const std::string& text, std::string& word, std::string& rest) {
    size_t i = 0;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t')
        ++i;
    word = text.substr(0, i);
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // rest may be the same string as text, as in SplitWord(rest, word, rest): text is read here
    // for the last time, before the assignment. word must be another string, because it is written
    // earlier.
    rest = text.substr(i);
}

// Takes a "> file" or ">> file" redirection off the line (outside double quotes).
void TakeRedirection(std::string& line, std::string& target, bool& append) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] != '>' || quoted) continue;
        append = i + 1 < line.size() && line[i + 1] == '>';
        std::string after = Trim(line.substr(i + (append ? 2 : 1)));
        std::string rest;
        SplitWord(after, target, rest);
        // Only the first redirection is taken: "/a > x /b" gives the target x and leaves "/a",
        // blanks and "/b". With nothing after the '>' the target is empty, which callers treat as
        // no redirection.
        line = line.substr(0, i) + (rest.empty() ? "" : " " + rest);
        // COMMAND.COM drops the blank before the '>' from the echoed text
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        return;
    }
}

} // namespace

// One batch file in progress. frames_.back() is the one running; those below wait at the line
// after their CALL.
struct BatchRun::Frame {
    std::string dosPath;
    std::vector<std::string> lines;
    std::vector<std::string> args; // %0 .. %9
    // Index of the next line to run. Step advances it before the line executes, so GOTO can simply
    // overwrite it.
    size_t next = 0;
};

// Returns the full DOS path, or an empty string when nothing matches. Without an extension the
// order decides: EDIT finds EDIT.COM before EDIT.EXE, and EDIT.BAT last. There is no search path:
// a bare name is looked up in dosCwd alone.
std::string FindDosProgram(const std::string& command, const std::string& dosCwd) {
    if (command.empty()) return "";
    std::vector<std::string> names;
    if (ExtensionOf(command).empty()) {
        for (const char* ext : {".COM", ".EXE", ".BAT"})
            names.push_back(command + ext);
    } else {
        names.push_back(command);
    }
    for (const auto& name : names) {
        std::string dos = AbsoluteDosPathFrom(name, dosCwd);
        std::string host;
        if (HostPathOf(dos, host) && HostFileExists(host)) return dos;
    }
    return "";
}

BatchRun::BatchRun(Host& host, const std::string& dosBatchPath, const std::string& arguments,
                   const std::string& dosCwd)
    : host_(host), dosCwd_(dosCwd) {
    if (!Load(dosBatchPath, arguments)) ended_ = true;
}

// Defined here because Frame is complete only in this file, and destroying the owned frames needs
// the complete type.
BatchRun::~BatchRun() = default;

// Pushes the new frame only at the very end, so a failed load adds nothing to the stack. Each
// failure has already printed its message.
bool BatchRun::Load(const std::string& dosPath, const std::string& arguments) {
    std::string host, text;
    if (!HostPathOf(dosPath, host) || !ReadHostFile(host, text)) {
        host_.Output("Batch file missing\r\n");
        return false;
    }
    // This ends the whole run, callers included, not just the new batch.
    if (arguments.size() > kMaxLineLength) {
        Stop("Batch line too long\r\n");
        return false;
    }
    auto frame = std::make_unique<Frame>();
    frame->dosPath = dosPath;
    size_t i = 0;
    while (i < text.size() && frame->lines.size() < kMaxLines) {
        size_t j = text.find('\n', i);
        if (j == std::string::npos) j = text.size();
        // A longer line is cut to its first 1024 characters; the remainder is dropped, not run as
        // another line.
        std::string line = text.substr(i, std::min(j - i, kMaxLineLength));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eof = line.find('\x1A'); // DOS end-of-file mark
        if (eof != std::string::npos) {
            frame->lines.push_back(line.substr(0, eof));
            break;
        }
        frame->lines.push_back(line);
        i = j + 1;
    }
    frame->args.push_back(dosPath);
    std::string rest = Trim(arguments), word;
    // "A B" gives %1 = A and %2 = B, with the batch's own path as %0. Words after the ninth are
    // ignored.
    while (!rest.empty() && frame->args.size() < 10) {
        SplitWord(rest, word, rest);
        frame->args.push_back(word);
    }
    frames_.push_back(std::move(frame));
    return true;
}

// Replaces %0 to %9 and %%; any other % stays as it is, so %PATH% comes out unchanged. With %1 =
// disk, "50%% of %1" becomes "50% of disk". Returns false when the result exceeds kMaxLineLength.
bool BatchRun::Expand(const std::string& line, std::string* expanded) const {
    const Frame& f = *frames_.back();
    std::string& out = *expanded;
    out.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        if (out.size() > kMaxLineLength) return false;
        if (line[i] != '%' || i + 1 >= line.size()) {
            out += line[i];
            continue;
        }
        char c = line[i + 1];
        if (c == '%') {
            out += '%';
            ++i;
        } else if (c >= '0' && c <= '9') {
            size_t n = static_cast<size_t>(c - '0');
            // The test at the top of the loop keeps out.size() at 1024 or less here, so the count
            // is at least 1 and cannot wrap. One character over the limit may go in, which is what
            // makes the function return false. An argument that was not given expands to nothing.
            if (n < f.args.size()) out.append(f.args[n], 0, kMaxLineLength + 1 - out.size());
            ++i;
        } else {
            out += '%';
        }
    }
    return out.size() <= kMaxLineLength;
}

// Drops every frame, so the next check in Step ends the run. References to a Frame are dead
// afterwards, and callers must return without touching one.
void BatchRun::Stop(const char* message) {
    host_.Output(message);
    frames_.clear();
}

// Runs until a program starts, the budget is used up or no frame is left. A result above 0 is the
// started program's pid, and the batch goes on only with the next call; 0 means either more to do
// or the end, which ended_ tells apart.
pid_t BatchRun::Step() {
    for (int budget = kLinesPerStep; budget > 0 && !frames_.empty(); --budget) {
        Frame& f = *frames_.back();
        if (f.next >= f.lines.size()) {
            frames_.pop_back();
            continue;
        }
        // Execute takes its line by value: chaining to another batch destroys the frame that owns
        // this string while the command is still being handled.
        pid_t pid = Execute(f.lines[f.next++]);
        if (pid > 0) return pid;
    }
    if (frames_.empty()) ended_ = true;
    return 0;
}

void BatchRun::Echo(const std::string& text, const std::string& redirect, bool append) {
    if (redirect.empty()) {
        host_.Output(text + "\r\n");
        return;
    }
    std::string host;
    if (!HostPathOf(AbsoluteDosPathFrom(redirect, dosCwd_), host)) return;
    // The file is opened and closed for each ECHO, so a program started by a later line finds the
    // text already there.
    int fd =
        open(host.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) {
        host_.Output("File creation error\r\n");
        return;
    }
    std::string bytes = text + "\r\n";
    if (write(fd, bytes.data(), bytes.size()) < 0) host_.Output("Write fault\r\n");
    close(fd);
}

// Returns the pid of a program it started, or 0 when the line is finished. expanded is true only
// for the command behind an IF, where a second pass would turn a % left by %% into an argument.
pid_t BatchRun::Execute(std::string line, bool expanded) {
    line = Trim(line);
    if (line.empty() || line[0] == ':') return 0;
    bool quiet = false;
    while (!line.empty() && line[0] == '@') {
        quiet = true;
        line = Trim(line.substr(1));
    }
    if (!expanded) {
        std::string text;
        if (!Expand(line, &text)) {
            Stop("Batch line too long\r\n");
            return 0;
        }
        line = std::move(text);
    }
    // Comes after expansion, so the echoed line shows the arguments' values.
    if (echo_ && !quiet) host_.Output(dosCwd_ + ">" + line + "\r\n");

    std::string redirect;
    bool append = false;
    std::string command, rest;
    SplitWord(line, command, rest);
    std::string verb = Upper(command);
    if (verb == "REM") return 0;
    // The '>' in "IF EXIST a ECHO hi > b" belongs to the ECHO, so it is left in place for the
    // nested Execute call.
    if (verb != "IF") TakeRedirection(rest, redirect, append);

    if (verb == "ECHO" || verb.rfind("ECHO.", 0) == 0) {
        if (verb != "ECHO") {
            // The text starts right behind the dot: "ECHO.hi there" prints "hi there", and "ECHO."
            // alone prints an empty line.
            std::string text = command.substr(5);
            Echo(rest.empty() ? text : text + " " + rest, redirect, append);
        } else if (rest.empty()) {
            Echo(echo_ ? "ECHO is on" : "ECHO is off", redirect, append);
        } else if (EqualNoCase(rest, "OFF") || EqualNoCase(rest, "ON")) {
            echo_ = EqualNoCase(rest, "ON");
        } else {
            Echo(rest, redirect, append);
        }
        return 0;
    }
    if (verb == "GOTO") {
        std::string label, ignored;
        SplitWord(rest, label, ignored);
        if (!label.empty() && label[0] == ':') label.erase(0, 1);
        Frame& f = *frames_.back();
        // Searches from the top, so labels behind the GOTO and before it are both found, and the
        // first of two equal labels wins.
        for (size_t i = 0; i < f.lines.size(); ++i) {
            std::string l = Trim(f.lines[i]);
            if (l.empty() || l[0] != ':') continue;
            std::string name;
            SplitWord(l.substr(1), name, ignored);
            // DOS compares the first eight characters of a label
            if (EqualNoCase(name.substr(0, 8), label.substr(0, 8))) {
                f.next = i + 1;
                return 0;
            }
        }
        host_.Output("Label not found\r\n");
        frames_.clear();
        return 0;
    }
    if (verb == "IF") {
        bool negate = false;
        std::string word;
        SplitWord(rest, word, rest);
        if (EqualNoCase(word, "NOT")) {
            negate = true;
            SplitWord(rest, word, rest);
        }
        bool condition = false;
        if (EqualNoCase(word, "EXIST")) {
            std::string name;
            SplitWord(rest, name, rest);
            std::string host;
            condition =
                HostPathOf(AbsoluteDosPathFrom(name, dosCwd_), host) && HostFileExists(host);
        } else if (EqualNoCase(word, "ERRORLEVEL")) {
            std::string number;
            SplitWord(rest, number, rest);
            int n = 0;
            for (char c : number) {
                if (c < '0' || c > '9') break;
                n = n * 10 + (c - '0');
                // Stopping once n passes 255 keeps it at 2559 or less, so a long row of digits
                // cannot overflow.
                if (n > 255) break;
            }
            // True for the given code and all higher ones: with an error level of 2, ERRORLEVEL 1
            // holds.
            condition = errorLevel_ >= n;
        } else {
            size_t eq = word.find("==");
            if (eq == std::string::npos) {
                host_.Output("Syntax error\r\n");
                return 0;
            }
            // Compares with case, quotes included. Without a first argument, "%1"=="" has expanded
            // to ""=="", which is true.
            condition = word.substr(0, eq) == word.substr(eq + 2);
        }
        if (condition != negate && !rest.empty()) {
            bool saved = echo_;
            echo_ = false;                   // the line was echoed once already
            pid_t pid = Execute(rest, true); // its % signs were expanded with the IF
            echo_ = saved;
            return pid;
        }
        return 0;
    }
    if (verb == "PAUSE") {
        host_.Output("Press any key to continue . . .\r\n");
        return 0;
    }
    if (verb == "CLS") return 0;
    if (verb == "EXIT") {
        // Ends the calling batch files too.
        frames_.clear();
        return 0;
    }
    if (verb == "CD" || verb == "CHDIR") {
        if (rest.empty()) {
            Echo(dosCwd_, redirect, append);
            return 0;
        }
        std::string dos = AbsoluteDosPathFrom(rest, dosCwd_), host;
        if (HostPathOf(dos, host) && HostDirectoryExists(host))
            dosCwd_ = dos;
        else
            host_.Output("Invalid directory\r\n");
        return 0;
    }
    if (verb == "CALL") {
        // Only a batch file needs special care here; for any other program the word CALL is simply
        // dropped and RunCommand gets the rest.
        SplitWord(rest, command, rest);
        std::string found = FindDosProgram(command, dosCwd_);
        if (ExtensionOf(found) == "BAT") {
            // The first batch counts as a frame, so at most seven CALLs can be nested.
            if (frames_.size() >= kMaxCallDepth) {
                host_.Output("Too many nested batch files\r\n");
                return 0;
            }
            Load(found, rest);
            return 0;
        }
    }
    return RunCommand(command, rest, redirect, append);
}

pid_t BatchRun::RunCommand(const std::string& command, const std::string& tail,
                           const std::string& redirect, bool append) {
    std::string found = FindDosProgram(command, dosCwd_);
    if (found.empty()) {
        host_.Output("Bad command or file name\r\n");
        errorLevel_ = 0;
        return 0;
    }
    if (ExtensionOf(found) == "BAT") {
        // Without CALL, control passes to the other batch file for good.
        if (++chained_ > kMaxChained) {
            Stop("Too many batch files chained\r\n");
            return 0;
        }
        // Only the top frame goes: when a called batch chains to another, control still returns to
        // the original caller after that one ends.
        frames_.pop_back();
        Load(found, tail);
        return 0;
    }
    std::string host, program;
    UINT error = 0;
    if (!HostPathOf(found, host) || !MapDosProgram(host.c_str(), program, error)) {
        host_.Output("Cannot execute " + DosFileNameOf(found) + "\r\n");
        return 0;
    }
    std::string hostCwd, redirectHost;
    HostPathOf(dosCwd_, hostCwd);
    if (!redirect.empty()) HostPathOf(AbsoluteDosPathFrom(redirect, dosCwd_), redirectHost);
    pid_t pid = host_.Start(program, tail, hostCwd, dosCwd_, redirectHost, append);
    if (pid <= 0) host_.Output("Insufficient memory\r\n");
    return pid;
}

} // namespace tq::dos
