/*
 * Builds up to three plain-text reports from sixteen selectable sections. A flag's index in the
 * selection is also its row in kSections, and each ReportFile claims a run of those indexes.
 * WriteVeldrinReports walks the three files; for a file with a flag set, WriteReport opens a
 * tq::WholeFileWriter, writes the header and passes the raw handle to each section writer in turn.
 * Every section writer makes its own CFileOutput on that handle, so sections share the file but no
 * row, column or buffer. The file counts as written once Commit succeeds.
 */
#include "render/veldrin_reports.h"

#include "resources/resource.h"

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
#include "tq/kernel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The longest name, tqdetail.rpt, takes 13 bytes with its null, so the unchecked strcpy calls
// below fit; a longer report name needs a larger array here and in the header.
char FirstVeldrinReportName[16] = "tqbasic.rpt";

namespace {

// The Reports directory from the settings file, with a trailing backslash; empty when unset.
std::string ReportsDirectory() {
    char directory[256];
    GetPrivateProfileString("Directories", "reports", "", directory, sizeof directory,
                            SettingsFileName);
    // Returning early also keeps back() below from being called on an empty string.
    if (!directory[0]) return {};
    std::string result = directory;
    if (result.back() != '\\') result += '\\';
    return result;
}

// A section: its heading, its content, then two empty lines.
template <class Content> bool Section(HFILE file, UINT heading, Content&& content) {
    // A fresh output starts its own row and column count, so content can place text without
    // knowing what earlier sections wrote. EndSection has to come after the content, because it
    // trims the line ends the content left and puts a fixed ending in their place.
    CFileOutput out;
    out.AttachFile(file);
    out.PutHeading(heading);
    content(out);
    out.EndSection();
    return !out.WriteFailed();
}

using SectionWriter = bool (*)(HFILE);

struct SectionInfo {
    SectionWriter write;
    bool (*applies)();   // null: always
};

// Fills the rows that have no condition; WriteReport calls applies without testing it for null, so
// each row has to name a function.
bool Always() { return true; }
bool HasNetwork() { return NetworkInfoRecord.networkKind != 0; }
bool HasCmosTable() { return SystemBoardRecord.configSource == 2; }
// A negative result counts as not found; section index 0 is still a hit.
bool HasDeviceCaps() { return FindSection(CurrentDataFilePath, 53, nullptr) >= 0; }

// The order must match the flags of VeldrinReportSelection and the index ranges of the three
// ReportFile constants. Moving a row changes which check box prints it and possibly which file it
// lands in.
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

// Both flag bounds are inclusive: 6 to 10 covers five sections. The three ranges together cover 0
// to 15 without gap or overlap.
struct ReportFile {
    const char* name;
    UINT title;
    int firstFlag, lastFlag;
};

const ReportFile kBasic{"tqbasic.rpt", IDS_VELDRIN_BASIC_REPORT, 0, 5};
const ReportFile kSetup{"tqsetup.rpt", IDS_VELDRIN_SETUP_REPORT, 6, 10};
const ReportFile kDetail{"tqdetail.rpt", IDS_VELDRIN_DETAIL_REPORT, 11, 15};

// Looks at the flags alone, not at applies. With flag 2 alone set and no network recorded,
// tqbasic.rpt is still written and holds just its header.
bool AnySelected(const VeldrinReportSelection& selection, const ReportFile& report) {
    for (int i = report.firstFlag; i <= report.lastFlag; ++i)
        if (selection.flag[i]) return true;
    return false;
}

// The message for a report the disk did not take: a full disk by name, else what the system says.
void ShowWriteFailure(int error) {
    if (error == ENOSPC) return ShowPageWarning(IDS_REPORT_DISK_FULL);
    char format[StringBufferSize];
    // Without the text or a handler there is no way to show the message, so the failure is then
    // silent here; the caller still returns false.
    if (LoadString(ResourceHandle, IDS_REPORT_NOT_WRITTEN, format, sizeof format) <= 0 ||
        !PageWarningHandler)
        return;
    // Twice the size of the format leaves room for the system's error text; snprintf cuts anything
    // longer.
    char text[2 * StringBufferSize];
    std::snprintf(text, sizeof text, format, std::strerror(error));
    PageWarningHandler(text, nullptr);
}

// Written beside the old report and put in its place only when the disk took all of it.
bool WriteReport(const ReportFile& report, const VeldrinReportSelection& selection,
                 const std::string& directory) {
    // This comes before the path is built, since an empty directory would leave a bare file name,
    // relative to the current directory.
    if (directory.empty()) {
        ShowPageWarning(IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY);
        return false;
    }
    std::string path = directory + report.name;
    tq::WholeFileWriter writer(path);
    HFILE file = writer.Handle();
    if (file == HFILE_ERROR) {
        // A full disk or a file too large can already show up at creation; these get the specific
        // message, other errors the general one.
        if (writer.Error() == ENOSPC || writer.Error() == EFBIG)
            ShowWriteFailure(writer.Error());
        else
            ShowPageWarning(IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED);
        return false;
    }
    {
        // The inner scope ends the header's output before a section opens another on the same
        // handle, so the two never buffer text for the file at the same time.
        CFileOutput header;
        header.AttachFile(file);
        header.PutReportHeader(report.title);
    }
    // A selected section that does not apply is skipped without a message. The writers' results
    // are not looked at here, because Commit decides.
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
    return Section(file, IDS_VELDRIN_SYSTEM_SUMMARY, [](CTextOutput& out) { WriteSystemSummary(out); });
}

// Does not use Section, as two blank rows go in before the heading.
bool WriteHardwareSection(HFILE file) {
    CFileOutput out;
    out.AttachFile(file);
    out.AdvanceRows(2);
    out.PutHeading(IDS_VELDRIN_HARDWARE_DETAILS);
    void (*const pages[])(CTextOutput&) = {
        WriteMainSystemPage, WriteVideoPage,    WriteMemoryPage,     WriteHardDrivesPage,
        WriteFloppyDrivesPage, WriteComPortsPage, WriteLptPortsPage, WriteSoundCardPage,
        WriteCdRomPage,      WriteInputDevicesPage, WriteFaxPage};
    for (auto page : pages) {
        // The port pages need their column headers first; the other pages are called as they are.
        // The test compares function addresses, so a renamed or replaced page must be changed here
        // as well.
        if (page == WriteComPortsPage) WriteComPortsHeader(out);
        if (page == WriteLptPortsPage) WriteLptPortsHeader(out);
        page(out);
        // The gap after the last page is not kept: EndSection cuts trailing line ends back to its
        // own three.
        out.AdvanceRows(3);
    }
    out.EndSection();
    return !out.WriteFailed();
}

bool WriteNetworkSection(HFILE file) {
    return Section(file, IDS_VELDRIN_NETWORK_INFORMATION, [](CTextOutput& out) { WriteNetworkPage(out); });
}

bool WriteMemorySection(HFILE file) {
    return Section(file, IDS_VELDRIN_MEMORY, [](CTextOutput& out) { WriteMemoryReport(out); });
}

bool WriteSummariesSection(HFILE file) {
    CFileOutput out;
    out.AttachFile(file);
    out.PutHeading(IDS_VELDRIN_WINDOWS_DETAIL);
    WriteWindowsSummary(out);
    out.AdvanceRows(2);
    out.PutHeading(IDS_VELDRIN_DOS_SUMMARY);
    WriteDosSummary(out);
    out.AdvanceRows(2);
    // A major version of 0 means no OS/2 part, and its heading is left out with it.
    if (Os2MiscRecord.os2Major > 0) {
        out.PutHeading(IDS_VELDRIN_OS_2_SUMMARY);
        WriteOs2Summary(out);
        out.AdvanceRows(2);
    }
    out.EndSection();
    return !out.WriteFailed();
}

bool WriteEnvironmentSection(HFILE file) {
    return Section(file, IDS_VELDRIN_ENVIRONMENT_VARIABLE, [](CTextOutput& out) { WriteEnvironmentPage(out); });
}

bool WriteCmosSection(HFILE file) {
    return Section(file, IDS_VELDRIN_CMOS_SETTINGS, [](CTextOutput& out) { WriteCmosSettings(out); });
}

bool WriteIrqSection(HFILE file) {
    return Section(file, IDS_VELDRIN_IRQ_ANALYSIS, [](CTextOutput& out) { WriteIrqHeader(out); WriteIrqRows(out); });
}

bool WriteBiosDataSection(HFILE file) {
    return Section(file, IDS_VELDRIN_BIOS_DATA_TABLE, [](CTextOutput& out) { WriteBiosDataHeader(out); WriteBiosDataRows(out); });
}

bool WriteIoMapSection(HFILE file) {
    return Section(file, IDS_VELDRIN_I_O_ADDRESS_MAP, [](CTextOutput& out) { WriteIoMapHeader(out); WriteIoMapRows(out); });
}

bool WriteHardDriveTableSection(HFILE file) {
    return Section(file, IDS_VELDRIN_HARD_DRIVE_TABLE, [](CTextOutput& out) {
        WriteHardDriveTableHeader(out);
        WriteHardDriveTableRows(out);
    });
}

bool WriteTsrSection(HFILE file) {
    return Section(file, IDS_VELDRIN_DOS_TSR_LISTING, [](CTextOutput& out) { WriteTsrHeader(out); WriteTsrRows(out); });
}

bool WriteVectorSection(HFILE file) {
    return Section(file, IDS_VELDRIN_INTERRUPT_VECTORS, [](CTextOutput& out) { WriteVectorHeader(out); WriteVectorRows(out); });
}

bool WriteDeviceCapsSection(HFILE file) {
    return Section(file, IDS_VELDRIN_DEVICE_CAPABILITIES, [](CTextOutput& out) {
        // With a count of 0 the section is its heading alone. The gap goes before each page but
        // the first, so three pages get two gaps.
        for (int i = 0; i < CurrentWindowsBlocks.deviceCapsCount; ++i) {
            if (i > 0) out.AdvanceRows(2);
            WriteDeviceCapsPage(out, i);
        }
    });
}

bool WriteDriverSection(HFILE file) {
    return Section(file, IDS_VELDRIN_DEVICE_DRIVERS, [](CTextOutput& out) { WriteDriverHeader(out); WriteDriverRows(out); });
}

bool WriteDriveSection(HFILE file) {
    return Section(file, IDS_VELDRIN_DOS_DRIVE_LIST, [](CTextOutput& out) { WriteDriveHeader(out); WriteDriveRows(out); });
}

// The three single-report functions leave FirstVeldrinReportName and the other report files
// untouched; that bookkeeping belongs to WriteVeldrinReports.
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
    // Resets the name an earlier call may have left, so a run that writes nothing ends with the
    // default.
    std::strcpy(FirstVeldrinReportName, "tqbasic.rpt");
    std::string directory = ReportsDirectory();
    const char* first = nullptr;
    // Runs backwards on purpose for first: each success overwrites it, so the last one, nearest to
    // basic, wins. If detail and setup succeed and basic fails, first ends as tqsetup.rpt.
    for (const ReportFile* report : {&kDetail, &kSetup, &kBasic}) {
        if (!AnySelected(selection, *report)) {
            // An old report not asked for goes; without a Reports directory nothing is deleted,
            // never the root of a drive. One that could not be written again stays.
            if (!directory.empty()) crt::remove((directory + report->name).c_str());
            continue;
        }
        if (WriteReport(*report, selection, directory)) {
            // Inserting at the front undoes the backward loop, so the caller gets basic, setup,
            // detail.
            written.insert(written.begin(), directory + report->name);
            first = report->name;
        }
    }
    if (first) std::strcpy(FirstVeldrinReportName, first);
    SetCursor(previous);
    return written;
}
