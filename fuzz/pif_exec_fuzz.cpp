// Any bytes as a PIF file started by WinExec. The one program the machine has is a recording
// stand-in: when the PIF starts it, it must have been given the PIF's parameters as one
// argument, untouched (no shell sees them), in the PIF's start directory.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <strings.h>
#include <sys/stat.h>

#include "fuzz_machine.h"
#include "tq/dos.h"
#include "windows.h"

namespace {

std::string record; // host path the stand-in writes its argument to

void SetUpStandIn() {
    std::string programs = fuzz::Home() + "/dosprogs";
    std::filesystem::create_directories(programs);
    setenv("TQ_DOSPROGS", programs.c_str(), 1);
    record = fuzz::Home() + "/record";
    std::string script = programs + "/tqrec";
    fuzz::WriteHostFile(script,
                        "#!/bin/sh\nprintf '%s|%s' \"$TQ_DOS_CWD\" \"$1\" > '" + record + "'\n");
    chmod(script.c_str(), 0755);
    for (const char* dir : {"WINDOWS", "TQORVANE", "TQORVANE/DATA"})
        std::filesystem::create_directories(fuzz::Home() + "/drive_c/" + dir);
    fuzz::WriteDosFile("C:\\TQORVANE\\REC.EXE", tq::DosProgramMarker("tqrec"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(false);
    SetUpStandIn();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::WriteDosFile("C:\\WINDOWS\\F.PIF",
                       std::string_view(reinterpret_cast<const char*>(data), size));
    std::filesystem::remove(record);
    UINT instance = WinExec("C:\\WINDOWS\\F.PIF", SW_SHOWNORMAL);
    if (instance <= 32) return 0;
    tq::DosProgramInfo info;
    bool known = tq::FindDosProgram(uint16_t(instance), info);
    if (!tq::WaitForDosPrograms(10000)) std::abort(); // the stand-in ends at once
    if (!known) std::abort();

    tq::PifRecord pif;
    if (!tq::DecodePif(data, size, pif)) std::abort(); // it started, so it was read
    tq::PifInfo fields = tq::ReadPifFields(pif);
    if (strcasecmp(info.program.c_str(), "C:\\TQORVANE\\REC.EXE") != 0) return 0;
    // The record is "DOS directory|argument".
    std::string got = fuzz::ReadHostFile(record), tail = "|" + fields.parameters;
    if (got.size() <= tail.size() || got.compare(got.size() - tail.size(), tail.size(), tail) != 0)
        std::abort();
    return 0;
}
