/*
 * Builds a throwaway home directory with a C: drive and points the platform layer at it, so that
 * tests can use DOS paths on real files. The constructor works in a fixed order: home, drive
 * mapping, folders, then files, because Write needs the mapping to find a host path and does not
 * create folders. The destructor ends the DOS programs before it deletes the tree.
 */
#include "dos_machine.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kernel/process_internal.h"
#include "tq/dos.h"
#include "tq/kernel.h"
#include "windows.h"

DosMachine::DosMachine() {
    char pattern[] = "/tmp/tqdos-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    home = mkdtemp(pattern);
    setenv("TQ_HOME", home.c_str(), 1);
    tq::SetHomeDirectory(home);
    std::filesystem::create_directories(home + "/drive_c");
    tq::MapDrive('C', "../drive_c");
    for (const char* dir :
         {"WINDOWS", "WINDOWS/SYSTEM", "TQORVANE", "TQORVANE/Reports", "TQORVANE/DATA"})
        std::filesystem::create_directories(home + "/drive_c/" + dir);
    Write("C:\\WINDOWS\\TQORVANE.INI",
          "[Directories]\r\nProgram=C:\\TQORVANE\r\nReports=C:\\TQORVANE\\Reports\r\n"
          "DATA=C:\\TQORVANE\\DATA\r\nPIF Files=C:\\WINDOWS\r\n");
    Write("C:\\WINDOWS\\WIN.INI", "[windows]\r\nload=\r\n");
    tq::SetupLog log;
    tq::dos::InstallDosPrograms(log);
    Write("C:\\TQORVANE\\PROBE.EXE", tq::DosProgramMarker("dos_probe"));
}

DosMachine::~DosMachine() {
    if (!tq::WaitForDosPrograms(10000))
        for (const auto& p : tq::RunningDosPrograms())
            tq::TerminateDosProgram(p.instance);
    std::error_code ignored;
    // The error_code overload reports a failure instead of throwing out of the destructor.
    std::filesystem::remove_all(home, ignored);
}

std::string DosMachine::Host(const std::string& dosPath) const {
    return tq::HostPathOf(dosPath);
}

void DosMachine::Write(const std::string& dosPath, const std::string& bytes) const {
    std::ofstream out(Host(dosPath), std::ios::binary);
    out << bytes;
}

std::string DosMachine::Read(const std::string& dosPath) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(Host(dosPath), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool DosMachine::Exists(const std::string& dosPath) const {
    struct stat st;
    return stat(Host(dosPath).c_str(), &st) == 0;
}

void DosMachine::Remove(const std::string& dosPath) const {
    unlink(Host(dosPath).c_str());
}
