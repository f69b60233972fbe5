// Any text as a batch file (the input's first part, up to a NUL, its arguments), run by the
// batch interpreter against a host that records the programs it would start: every line it
// hands on stays within a batch line, and the run ends or goes on within bounded steps.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "fuzz_machine.h"
#include "kernel/process_internal.h"
#include "tq/dos.h"

namespace {

struct RecordingHost : tq::dos::BatchRun::Host {
    int started = 0;
    size_t shown = 0;
    pid_t Start(const std::string& hostProgram, const std::string& tail, const std::string&,
                const std::string& dosCwd, const std::string&, bool) override {
        if (hostProgram.empty() || tail.size() > 1024 || dosCwd.empty()) std::abort();
        return 100000 + ++started;
    }
    void Output(const std::string& text) override { shown += text.size(); }
};

void LayOut() {
    std::string drive = fuzz::Home() + "/drive_c";
    std::error_code ignored;
    std::filesystem::remove_all(drive, ignored); // what the last batch wrote goes
    std::filesystem::create_directories(drive + "/TQORVANE/DATA");
    fuzz::WriteDosFile("C:\\TQORVANE\\REC.EXE", tq::DosProgramMarker("tqrec"));
    fuzz::WriteDosFile("C:\\TQORVANE\\SUB.BAT", "@ECHO sub %1\r\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(false);
    std::string programs = fuzz::Home() + "/dosprogs";
    std::filesystem::create_directories(programs);
    setenv("TQ_DOSPROGS", programs.c_str(), 1);
    fuzz::WriteHostFile(programs + "/tqrec", "#!/bin/sh\n");
    chmod((programs + "/tqrec").c_str(), 0755);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    std::string_view parts[2];
    fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), parts);
    LayOut();
    fuzz::WriteDosFile("C:\\TQORVANE\\T.BAT", parts[1]);
    RecordingHost host;
    tq::dos::BatchRun run(host, "C:\\TQORVANE\\T.BAT", std::string(parts[0]), "C:\\TQORVANE");
    // A GOTO loop runs for ever, a slice at a time: a few slices are enough.
    for (int step = 0; step < 8 && !run.Ended(); ++step) {
        if (run.Step() > 0) run.ChildEnded(step % 3);
    }
    return 0;
}
