/*
 * Drives the collector through WinExec and loads or renders the data file it produced.
 * LoadCollected fills a record the caller owns, whereas BasicReport goes through the program's
 * global record and frees it before returning. LineAfter then picks single lines out of such a
 * report for comparison.
 */
#include "collect_fixture.h"

#include <windows.h>

#include "render/globals.h"
#include "render/veldrin_reports.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/dos.h"
#include "tq/kernel.h"
#include "tq/resources.h"

int Collect(const std::string& parameters) {
    std::string command = "C:\\WINDOWS\\tqcolect.pif " + parameters;
    UINT instance = WinExec(command.c_str(), SW_SHOWNORMAL);
    // WinExec reports failure with values up to 32; a larger one identifies the started program
    // and is used below to find its exit code.
    if (instance <= 32) return -1;
    if (!tq::WaitForDosPrograms(60000)) return -2;
    tq::DosProgramInfo info;
    return tq::FindDosProgram(static_cast<uint16_t>(instance), info) ? info.exitCode : -3;
}

std::unique_ptr<SystemData> LoadCollected(const std::string& dosPath) {
    auto sys = std::make_unique<SystemData>();
    if (LoadSystemData(*sys, dosPath.c_str()) != 1) return nullptr;
    return sys;
}

std::string BasicReport(const std::string& dosPath) {
    if (!LoadSystemData(dosPath.c_str())) return "";
    SetCurrentDataFile(dosPath.c_str());
    DataLoadedFlag = TRUE;
    tq::UseProgramResources();
    VeldrinReportSelection selection;
    for (auto& flag : selection.flag)
        flag = 1;
    std::vector<std::string> written = WriteVeldrinReports(selection);
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();
    DataLoadedFlag = FALSE;
    std::string text;
    for (const std::string& report : written) {
        // All reports are selected, but only the text of tqbasic.rpt is kept.
        if (report.find("tqbasic.rpt") == std::string::npos) continue;
        std::string host = tq::HostPathOf(report);
        if (FILE* f = fopen(host.c_str(), "rb")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
                text.append(buffer, n);
            fclose(f);
        }
    }
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    return plain;
}

std::string LineAfter(const std::string& text, const std::string& heading, int skip) {
    size_t at = text.find(heading);
    if (at == std::string::npos) return "(no " + heading + ")";
    at = text.find('\n', at);
    while (at != std::string::npos && at + 1 < text.size()) {
        size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        at = end;
        size_t b = line.find_first_not_of(" -"), e = line.find_last_not_of(' ');
        if (b == std::string::npos) continue;
        // Blank lines and rules don't use up skip: after heading "Ports", the lines "-----",
        // "COM1", "COM2" with skip 1 give "COM2".
        if (skip-- > 0) continue;
        // Only blanks are trimmed here, so a leading dash survives: "  - x " gives "- x".
        return line.substr(line.find_first_not_of(' '), e - line.find_first_not_of(' ') + 1);
    }
    return "";
}
