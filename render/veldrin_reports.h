// The Veldrin reports: tqbasic.rpt, tqsetup.rpt and tqdetail.rpt in the Reports directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

// One flag (0 or 1) per section of the Veldrin Reports dialog, in its order.
struct VeldrinReportSelection {
    uint8_t flag[16] = {};
};

// The file name (without directory) of the first report written, in the order basic, setup,
// detail; "tqbasic.rpt" when none was.
extern char FirstVeldrinReportName[16];

// Deletes the three old reports and writes each one that has a section selected. Returns the
// DOS paths of the files written completely; a file that could not be created or written is
// reported in a message and left out.
std::vector<std::string> WriteVeldrinReports(const VeldrinReportSelection& selection);

// One report each into reportsDirectory (with its trailing backslash); true when the file was
// written completely.
bool WriteBasicReport(const VeldrinReportSelection& selection, const std::string& reportsDirectory);
bool WriteSetupReport(const VeldrinReportSelection& selection, const std::string& reportsDirectory);
bool WriteDetailReport(const VeldrinReportSelection& selection, const std::string& reportsDirectory);

// The section writers; each writes through its own output onto the open report file and
// returns false when a write failed.
bool WriteSummarySection(HFILE file);
bool WriteHardwareSection(HFILE file);
bool WriteNetworkSection(HFILE file);
bool WriteMemorySection(HFILE file);
bool WriteSummariesSection(HFILE file);
bool WriteEnvironmentSection(HFILE file);
bool WriteCmosSection(HFILE file);
bool WriteIrqSection(HFILE file);
bool WriteBiosDataSection(HFILE file);
bool WriteIoMapSection(HFILE file);
bool WriteHardDriveTableSection(HFILE file);
bool WriteTsrSection(HFILE file);
bool WriteVectorSection(HFILE file);
bool WriteDeviceCapsSection(HFILE file);
bool WriteDriverSection(HFILE file);
bool WriteDriveSection(HFILE file);
