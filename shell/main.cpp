// The program: the host display, the program's resources and DOS windows, the first-run set-up,
// then the framework's WinMain with the one application object.
#include "application.h"

#include "render/page_messages.h"

#include "tq/dos.h"
#include "tq/host.h"
#include "tq/kernel.h"
#include "tq/resources.h"

#include <string>

int main(int argc, char** argv) {
    // The host comes first: no GDI object may exist before the display does.
    if (!tq::host::StartFromCommandLine(argc, argv)) return 2;
    tq::UseProgramResources();
    tq::InstallDosWindows();
    tq::RegisterDosProgramSetup();
    if (!tq::MachineExists()) tq::RunFirstRunSetup();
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
