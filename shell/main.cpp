// The program: the host display, the program's resources and DOS windows, the first-run set-up,
// then the framework's WinMain with the one application object.
#include "application.h"

#include "analyses/sample_boards.h"
#include "analyses/sample_prf_files.h"
#include "analyses/sample_software.h"
#include "render/page_messages.h"

#include "tq/dos.h"
#include "tq/host.h"
#include "tq/kernel.h"
#include "tq/resources.h"

#include <cstdio>
#include <string>

namespace {

// What the first run lays out beside the platform's own: the DOS programs and the sample files.
void RegisterSetupSteps() {
    tq::RegisterDosProgramSetup();
    RegisterSampleBoardSetup();
    RegisterSampleSoftwareSetup();
    RegisterSampleBenchmarkSetup();
}

// Lays out a missing machine; what could not be laid out is named with its reason.
bool FirstRun() {
    tq::SetupLog log = tq::RunFirstRunSetup();
    for (const tq::SetupLog::Failure& failure : log.failures)
        std::fprintf(stderr, "tqorvane: %s\n", failure.Message().c_str());
    return log.Succeeded() && tq::MachineExists();
}

} // namespace

int main(int argc, char** argv) {
    // The host comes first: no GDI object may exist before the display does.
    if (!tq::host::StartFromCommandLine(argc, argv)) {
        // With nothing to show on, a first run still lays out the machine.
        if (!tq::host::NeedsDisplayOrScript() || tq::MachineExists()) return 2;
        tq::UseProgramResources(); // the set-up steps write files from the program's texts
        RegisterSetupSteps();
        if (!FirstRun()) return 1;
        std::printf("tqorvane: laid out a new machine in %s (drive C: is its drive_c folder)\n",
                    tq::HomeDirectory().c_str());
        return 0;
    }
    tq::UseProgramResources();
    tq::InstallDosWindows();
    RegisterSetupSteps();
    if (!tq::MachineExists() && !FirstRun()) {
        tq::host::Stop();
        return 1;
    }
    PageWarningHandler = ShowPageWarningBox;

    std::string cmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmdLine += ' ';
        cmdLine += argv[i];
    }
    int code;
    {
        CHostlensApp app;
        app.m_pszExeName = "TQORVANE";
        code = AfxWinMain(nullptr, nullptr, cmdLine.data(), SW_SHOWNORMAL);
    }
    tq::host::Stop();
    return code;
}
