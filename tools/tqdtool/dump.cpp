// tqdtool dump FILE: every named field of a data file as the program loads it.
#include "tqdtool.h"

#include <cstdio>
#include <memory>
#include <string>

#include "sysdata/load_data.h"
#include "sysdata/record_dump.h"
#include "sysdata/windows_sections.h"

namespace {

// Loads the file into a system of its own, so the tool never touches the current one.
int RunDump(char** args) {
    std::string path;
    if (!tqdtool::InputPath(args[0], &path)) return 1;
    auto sys = std::make_unique<SystemData>();
    if (!LoadSystemData(*sys, path.c_str()))
        return tqdtool::Fail("%s: not a readable data file", args[0]);
    std::string text = DumpSystemData(*sys);
    std::fwrite(text.data(), 1, text.size(), stdout);
    FreeWindowsSections(*sys);
    return 0;
}

const tqdtool::CommandRegistration dump{
    {"dump", "FILE", 1, 1, RunDump, "print every record, list and Windows block as loaded"}};

} // namespace
