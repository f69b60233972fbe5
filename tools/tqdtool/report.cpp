// tqdtool report FILE [SELECTION]: the Veldrin reports of a data file, written into the Reports
// directory of the machine's settings as the program's Veldrin Reports command writes them.
#include "tqdtool.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <windows.h>

#include "render/globals.h"
#include "render/page_messages.h"
#include "render/veldrin_reports.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/kernel.h"
#include "tq/resources.h"

namespace {

// The messages the program shows in boxes go to standard error.
void PrintWarning(const char* text, const char* caption) {
    if (caption && *caption)
        std::fprintf(stderr, "tqdtool: %s: %s\n", caption, text);
    else
        std::fprintf(stderr, "tqdtool: %s\n", text);
}

int RunReport(char** args) {
    VeldrinReportSelection selection;
    const char* flags = args[1] ? args[1] : "1111111111111111";
    if (std::strlen(flags) != 16 || std::strspn(flags, "01") != 16)
        return tqdtool::Fail("%s: a selection is 16 characters of 0 and 1", flags);
    for (int i = 0; i < 16; ++i)
        selection.flag[i] = uint8_t(flags[i] - '0');

    std::string path;
    if (!tqdtool::InputPath(args[0], &path)) return 1;
    if (!LoadSystemData(path.c_str()))
        return tqdtool::Fail("%s: not a readable data file", args[0]);
    SetCurrentDataFile(path.c_str());
    DataLoadedFlag = TRUE;
    tq::UseProgramResources();
    PageWarningHandler = PrintWarning;

    std::vector<std::string> written = WriteVeldrinReports(selection);
    for (const std::string& report : written)
        std::printf("%s\n", report.c_str());
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();

    int wanted = 0;
    for (int first : {0, 6, 11}) {
        bool any = false;
        for (int i = first; i < (first == 0 ? 6 : first == 6 ? 11 : 16); ++i)
            any = any || selection.flag[i];
        wanted += any;
    }
    return int(written.size()) == wanted ? 0 : 1;
}

const tqdtool::CommandRegistration report{
    {"report", "FILE [SELECTION]", 1, 2, RunReport,
     "write the Veldrin reports of FILE into the Reports directory and print the paths written;"
     " SELECTION is 16 flags of 0 and 1 (default: all)"}};

} // namespace
