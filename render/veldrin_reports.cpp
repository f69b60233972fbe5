#include "render/veldrin_reports.h"

#include "render/dos_pages.h"
#include "render/dump0.h"
#include "render/environment_pages.h"
#include "render/globals.h"
#include "render/memory_report.h"
#include "render/page_messages.h"
#include "render/summary_pages.h"
#include "render/table_pages.h"
#include "render/voutput.h"
#include "render/windows_page.h"
#include "sysdata/datafile.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "crt/stdio.h"
#include "resources/resource.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

char FirstVeldrinReportName[16] = "tqbasic.rpt";

namespace {

// The Reports directory from the settings file, with a trailing backslash; empty when unset.
std::string ReportsDirectory() {
    char directory[256];
    GetPrivateProfileString("Directories", "reports", "", directory, sizeof directory,
                            SettingsFileName);
    if (!directory[0]) return {};
    std::string result = directory;
    if (result.back() != '\\') result += '\\';
    return result;
}

// A section: its heading, its content, then the rows that close it.
template <class Content> bool Section(HFILE file, UINT heading, Content&& content, int16_t after = 2) {
    CFileOutput out;
    out.AttachFile(file);
    out.PutHeading(heading);
    content(out);
    out.AdvanceRows(after);
    return !out.WriteFailed();
}

using SectionWriter = bool (*)(HFILE);

struct SectionInfo {
    SectionWriter write;
    bool (*applies)();   // null: always
};

bool Always() { return true; }
bool HasNetwork() { return NetworkInfoRecord.networkKind != 0; }
bool HasCmosTable() { return SystemBoardRecord.configSource == 2; }
bool HasDeviceCaps() { return FindSection(CurrentDataFilePath, 53, nullptr) >= 0; }

const SectionInfo kSections[16] = {
    {WriteSummarySection, Always},        {WriteHardwareSection, Always},
    {WriteNetworkSection, HasNetwork},    {WriteMemorySection, Always},
    {WriteSummariesSection, Always},      {WriteEnvironmentSection, Always},
    {WriteCmosSection, HasCmosTable},     {WriteIrqSection, Always},
    {WriteBiosDataSection, Always},       {WriteIoMapSection, Always},
    {WriteHardDriveTableSection, Always}, {WriteTsrSection, Always},
    {WriteVectorSection, Always},         {WriteDeviceCapsSection, HasDeviceCaps},
    {WriteDriverSection, Always},         {WriteDriveSection, Always},
};

struct ReportFile {
    const char* name;
    UINT title;
    int firstFlag, lastFlag;
};

const ReportFile kBasic{"tqbasic.rpt", 51678, 0, 5};
const ReportFile kSetup{"tqsetup.rpt", 51679, 6, 10};
const ReportFile kDetail{"tqdetail.rpt", 51680, 11, 15};

bool AnySelected(const VeldrinReportSelection& selection, const ReportFile& report) {
    for (int i = report.firstFlag; i <= report.lastFlag; ++i)
        if (selection.flag[i]) return true;
    return false;
}

// The message for a report the disk did not take: a full disk by name, else what the system says.
void ShowWriteFailure(int error) {
    if (error == ENOSPC) return ShowPageWarning(IDS_REPORT_DISK_FULL);
    char format[StringBufferSize];
    if (LoadString(ResourceHandle, IDS_REPORT_NOT_WRITTEN, format, sizeof format) <= 0 ||
        !PageWarningHandler)
        return;
    char text[2 * StringBufferSize];
    std::snprintf(text, sizeof text, format, std::strerror(error));
    PageWarningHandler(text, nullptr);
}

// Written beside the old report and put in its place only when the disk took all of it.
bool WriteReport(const ReportFile& report, const VeldrinReportSelection& selection,
                 const std::string& directory) {
    if (directory.empty()) {
        ShowPageWarning(IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY);
        return false;
    }
    std::string path = directory + report.name;
    tq::WholeFileWriter writer(path);
    HFILE file = writer.Handle();
    if (file == HFILE_ERROR) {
        if (writer.Error() == ENOSPC || writer.Error() == EFBIG)
            ShowWriteFailure(writer.Error());
        else
            ShowPageWarning(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED);
        return false;
    }
    {
        CFileOutput header;
        header.AttachFile(file);
        header.PutReportHeader(report.title);
    }
    for (int i = report.firstFlag; i <= report.lastFlag; ++i)
        if (selection.flag[i] && kSections[i].applies()) kSections[i].write(file);
    // A failed write through the handle fails the commit.
    if (!writer.Commit()) {
        ShowWriteFailure(writer.Error());
        return false;
    }
    return true;
}

} // namespace

bool WriteSummarySection(HFILE file) {
    return Section(file, 51411, [](CTextOutput& out) { WriteSystemSummary(out); }, 3);
}

bool WriteHardwareSection(HFILE file) {
    CFileOutput out;
    out.AttachFile(file);
    out.AdvanceRows(2);
    out.PutHeading(51412);
    void (*const pages[])(CTextOutput&) = {
        WriteMainSystemPage, WriteVideoPage,    WriteMemoryPage,     WriteHardDrivesPage,
        WriteFloppyDrivesPage, WriteComPortsPage, WriteLptPortsPage, WriteSoundCardPage,
        WriteCdRomPage,      WriteInputDevicesPage, WriteFaxPage};
    for (auto page : pages) {
        if (page == WriteComPortsPage) WriteComPortsHeader(out);
        if (page == WriteLptPortsPage) WriteLptPortsHeader(out);
        page(out);
        out.AdvanceRows(3);
    }
    return !out.WriteFailed();
}

bool WriteNetworkSection(HFILE file) {
    return Section(file, 51413, [](CTextOutput& out) { WriteNetworkPage(out); });
}

bool WriteMemorySection(HFILE file) {
    return Section(file, 51414, [](CTextOutput& out) { WriteMemoryReport(out); });
}

bool WriteSummariesSection(HFILE file) {
    CFileOutput out;
    out.AttachFile(file);
    out.PutHeading(51416);
    WriteWindowsSummary(out);
    out.AdvanceRows(2);
    out.PutHeading(51757);
    WriteDosSummary(out);
    out.AdvanceRows(2);
    if (Os2MiscRecord.os2Major > 0) {
        out.PutHeading(51798);
        WriteOs2Summary(out);
        out.AdvanceRows(2);
    }
    return !out.WriteFailed();
}

bool WriteEnvironmentSection(HFILE file) {
    return Section(file, 51689, [](CTextOutput& out) { WriteEnvironmentPage(out); });
}

bool WriteCmosSection(HFILE file) {
    return Section(file, 51417, [](CTextOutput& out) { WriteCmosSettings(out); });
}

bool WriteIrqSection(HFILE file) {
    return Section(file, 51418, [](CTextOutput& out) { WriteIrqHeader(out); WriteIrqRows(out); });
}

bool WriteBiosDataSection(HFILE file) {
    return Section(file, 51419, [](CTextOutput& out) { WriteBiosDataHeader(out); WriteBiosDataRows(out); });
}

bool WriteIoMapSection(HFILE file) {
    return Section(file, 51420, [](CTextOutput& out) { WriteIoMapHeader(out); WriteIoMapRows(out); });
}

bool WriteHardDriveTableSection(HFILE file) {
    return Section(file, 51421, [](CTextOutput& out) {
        WriteHardDriveTableHeader(out);
        WriteHardDriveTableRows(out);
    });
}

bool WriteTsrSection(HFILE file) {
    return Section(file, 51410, [](CTextOutput& out) { WriteTsrHeader(out); WriteTsrRows(out); });
}

bool WriteVectorSection(HFILE file) {
    return Section(file, 51422, [](CTextOutput& out) { WriteVectorHeader(out); WriteVectorRows(out); });
}

bool WriteDeviceCapsSection(HFILE file) {
    return Section(file, 51423, [](CTextOutput& out) {
        for (int i = 0; i < CurrentWindowsBlocks.deviceCapsCount; ++i) {
            WriteDeviceCapsPage(out, i);
            out.AdvanceRows(2);
        }
    });
}

bool WriteDriverSection(HFILE file) {
    return Section(file, 51424, [](CTextOutput& out) { WriteDriverHeader(out); WriteDriverRows(out); });
}

bool WriteDriveSection(HFILE file) {
    return Section(file, 51425, [](CTextOutput& out) { WriteDriveHeader(out); WriteDriveRows(out); });
}

bool WriteBasicReport(const VeldrinReportSelection& selection, const std::string& directory) {
    return WriteReport(kBasic, selection, directory);
}

bool WriteSetupReport(const VeldrinReportSelection& selection, const std::string& directory) {
    return WriteReport(kSetup, selection, directory);
}

bool WriteDetailReport(const VeldrinReportSelection& selection, const std::string& directory) {
    return WriteReport(kDetail, selection, directory);
}

std::vector<std::string> WriteVeldrinReports(const VeldrinReportSelection& selection) {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    std::vector<std::string> written;
    std::strcpy(FirstVeldrinReportName, "tqbasic.rpt");
    std::string directory = ReportsDirectory();
    const char* first = nullptr;
    for (const ReportFile* report : {&kDetail, &kSetup, &kBasic}) {
        if (!AnySelected(selection, *report)) {
            // An old report not asked for goes; without a Reports directory nothing is deleted,
            // never the root of a drive. One that could not be written again stays.
            if (!directory.empty()) crt::remove((directory + report->name).c_str());
            continue;
        }
        if (WriteReport(*report, selection, directory)) {
            written.insert(written.begin(), directory + report->name);
            first = report->name;
        }
    }
    if (first) std::strcpy(FirstVeldrinReportName, first);
    SetCursor(previous);
    return written;
}
