// First-run set-up of the DOS programs: the stand-in program files in the program directory,
// their PIF files in the PIF directory, and a DOSAPP.INI placement for each.
#include <cstring>

#include "kernel/process_internal.h"
#include "tq/kernel.h"
#include "windows.h"

namespace tq {

namespace {

struct DosProgramEntry {
    const char* dosName;  // in the program directory
    const char* hostName; // the stand-in it maps to; nullptr for the batch file
    const char* pifName;  // nullptr when the program has no PIF
    const char* title;
    bool startInData; // the collector starts in the data directory, the tests in Reports
};

const DosProgramEntry kPrograms[] = {
    {"TQDATA.EXE", "tqdata", "tqcolect.pif", "Collect System Data", true},
    {"TQCOM.EXE", "tqcom", "tqcom.pif", "Check Serial Ports", false},
    {"TQLPT.EXE", "tqlpt", "tqlpt.pif", "Check Parallel Ports", false},
    {"TQHD.EXE", "tqhd", "tqhd.pif", "Check Hard Disk", false},
    {"TQFD.EXE", "tqfd", "tqfd.pif", "Check Floppy Disk", false},
    {"TQSYS.EXE", "tqsys", "tqsys.pif", "Check System Board", false},
    {"TQMEM.EXE", "tqmem", nullptr, nullptr, false},
    {"TQRUN.BAT", nullptr, "tqrun.pif", "Run All Tests", false},
    {"TQORVANE.EXE", "tqorvane", nullptr, nullptr, false},
};

std::string Setting(const char* key, const std::string& fallback) {
    char value[256];
    GetPrivateProfileString("Directories", key, fallback.c_str(), value, sizeof value,
                            "TQORVANE.INI");
    std::string v = dos::Trim(value);
    while (v.size() > 3 && v.back() == '\\')
        v.pop_back();
    return v.empty() ? fallback : v;
}

std::string Join(const std::string& dir, const char* name) {
    return dir + (!dir.empty() && dir.back() == '\\' ? "" : "\\") + name;
}

// Runs the five tests from the Reports directory and leaves the marker that makes the program
// go on with the memory test outside Windows.
std::string RunAllBatch(const std::string& programDir) {
    std::string text = "@ECHO OFF\r\n"
                       "REM Runs every test in turn; the memory test follows outside Windows\r\n"
                       "ECHO Running all tests\r\n";
    for (const char* test : {"TQSYS.EXE", "TQCOM.EXE", "TQLPT.EXE", "TQHD.EXE", "TQFD.EXE"})
        text += Join(programDir, test) + "\r\n";
    text += "ECHO The memory test follows> halt.tst\r\n";
    return text;
}

} // namespace

void dos::InstallDosPrograms(SetupLog& log) {
    std::string windowsDir = dos::WindowsDirectory();
    std::string programDir = Setting("Program", "C:\\TQORVANE");
    std::string pifDir = Setting("PIF Files", windowsDir);
    std::string reportsDir = Setting("Reports", Join(programDir, "Reports"));
    std::string dataDir = Setting("DATA", Join(programDir, "DATA"));
    SetupDirectory(programDir, log);
    SetupDirectory(pifDir, log);

    for (const auto& p : kPrograms) {
        std::string path = Join(programDir, p.dosName);
        if (p.hostName)
            SetupFile(path, DosProgramMarker(p.hostName), log);
        else
            SetupFile(path, RunAllBatch(programDir), log);
        if (!p.pifName) continue;

        std::string parameters = p.startInData ? "TQPRO.TQD /N:\"No Description\"" : "";
        PifRecord pif = MakePif(p.title, path.c_str(),
                                (p.startInData ? dataDir : reportsDir).c_str(), parameters.c_str());
        uint8_t bytes[kPifFileSize];
        EncodePif(pif, bytes);
        std::string pifPath = Join(pifDir, p.pifName);
        SetupFile(pifPath, std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes),
                  log);

        // Windows keeps the window placement of a PIF here once it has run it.
        char existing[8];
        if (GetPrivateProfileString("DOS Applications", pifPath.c_str(), "", existing,
                                    sizeof existing, "DOSAPP.INI") == 0) {
            const char* placement =
                p.startInData ? "0 1 -1 -1 100 200 579 315" : "0 1 -1 -1 100 200 500 340";
            if (WritePrivateProfileString("DOS Applications", pifPath.c_str(), placement,
                                          "DOSAPP.INI"))
                log.Created("DOSAPP.INI entry", pifPath);
            else
                log.Failed("the DOSAPP.INI entry of", pifPath,
                           "C:\\WINDOWS\\DOSAPP.INI cannot be written");
        }
    }
}

void RegisterDosProgramSetup() {
    RegisterSetupStep("DOS programs", dos::InstallDosPrograms);
}

} // namespace tq
