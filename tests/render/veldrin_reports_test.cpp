/*
 * Checks how sixteen section flags turn into three report files: flags 0 to 5 go to tqbasic.rpt, 6
 * to 10 to tqsetup.rpt and 11 to 15 to tqdetail.rpt. The tests load a data file, call the writer
 * and compare the files left on the temporary machine, the returned paths, FirstVeldrinReportName
 * and the recorded warnings. Old reports matter too, since a run deletes those that were not asked
 * for but keeps one whose replacement fails.
 */
#include "render/page_messages.h"
#include "render/veldrin_reports.h"

#include "drawn_page.h"
#include "file_size_limit.h"

#include "tq/kernel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tqtest::SetText;

// The warning handler is a plain function and can carry no state, so it reaches the running test's
// list through this pointer, which is null between tests.
std::vector<std::string>* warnings = nullptr;
void RecordWarning(const char* text, const char*) {
    if (warnings) warnings->push_back(text);
}

const char kReports[] = "C:\\TQORVANE\\Reports\\";
const char kNoDirectory[] = "Could not find REPORTS directory!  Please check your TQORVANE.INI "
                            "file in the WINDOWS directory.";
const char kDiskFull[] = "Report could not be written!  The disk is full; the old report is kept.";
const char kNotCreated[] =
    "Report could not be created!  Please make sure that the REPORTS directory "
    "specified in the TQORVANE.INI file exist.";

std::vector<std::string> HostNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

VeldrinReportSelection Select(std::initializer_list<int> flags) {
    VeldrinReportSelection s;
    for (int f : flags)
        s.flag[f] = 1;
    return s;
}

class VeldrinReports : public PageTest {
protected:
    VeldrinReports() {
        warnings = &warnings_;
        PageWarningHandler = RecordWarning;
        std::strcpy(FirstVeldrinReportName, "unset");
    }
    ~VeldrinReports() override {
        // The handler has to go before warnings_ is destroyed, or a later warning would be written
        // to a dead list.
        PageWarningHandler = nullptr;
        warnings = nullptr;
    }

    // Leaves an old report of each name in the directory.
    void OldReports(const std::string& directory) {
        // The content tells the outcomes apart afterwards: still "old" means kept, other text
        // means replaced, no file means deleted. A failed assertion here leaves only this helper,
        // and the calling test goes on.
        for (const char* name : {"tqbasic.rpt", "tqsetup.rpt", "tqdetail.rpt"})
            ASSERT_TRUE(machine_.WriteDosFile(directory + name, "old"));
    }
    bool Exists(const char* name) { return machine_.DosFileExists(std::string(kReports) + name); }
    std::string Report(const char* name) {
        return machine_.ReadDosFile(std::string(kReports) + name);
    }

    void LoadWithDevices(bool withDeviceCaps) {
        std::vector<sysrec::DeviceDriverEntry> drivers(1);
        SetText(drivers[0].deviceName, "CON");
        std::vector<sysrec::DeviceCapsRecord> devices(1);
        std::memset(devices.data(), 0, sizeof devices[0]);
        SetText(devices[0].deviceName, "Display");
        Load([&](tqtest::DataFileBuilder& b) {
            b.List(SECTION_DEVICE_DRIVERS, drivers);
            if (withDeviceCaps) b.List(SECTION_DEVICE_CAPS, devices);
        });
    }

    std::vector<std::string> warnings_;
};

TEST_F(VeldrinReports, NothingSelectedDeletesTheOldReportsAndWritesNone) {
    Load();
    OldReports(kReports);
    EXPECT_TRUE(WriteVeldrinReports(VeldrinReportSelection{}).empty());
    for (const char* name : {"tqbasic.rpt", "tqsetup.rpt", "tqdetail.rpt"})
        EXPECT_FALSE(Exists(name)) << name;
    // With nothing written the name falls back to the basic report, although that file has just
    // been deleted.
    EXPECT_STREQ(FirstVeldrinReportName, "tqbasic.rpt");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(VeldrinReports, DeviceCapabilitiesOnlyWritesTheDetailReport) {
    LoadWithDevices(true);
    OldReports(kReports);
    std::vector<std::string> written = WriteVeldrinReports(Select({13}));
    EXPECT_EQ(written, std::vector<std::string>{std::string(kReports) + "tqdetail.rpt"});
    EXPECT_STREQ(FirstVeldrinReportName, "tqdetail.rpt");
    EXPECT_FALSE(Exists("tqbasic.rpt"));
    EXPECT_FALSE(Exists("tqsetup.rpt"));
    std::string detail = Report("tqdetail.rpt");
    EXPECT_NE(detail.find("Detail Report\r\n"), std::string::npos);
    EXPECT_NE(detail.find("Device Capabilities\r\n\r\n General Information - Display\r\n"),
              std::string::npos);
}

TEST_F(VeldrinReports, DosFileWithoutDeviceCapabilitiesSkipsOnlyThatSection) {
    LoadWithDevices(false);
    // Flag 13 finds no data and leaves out its heading as well, while flag 14 is written as usual.
    WriteVeldrinReports(Select({13, 14}));
    std::string detail = Report("tqdetail.rpt");
    EXPECT_EQ(detail.find("Device Capabilities"), std::string::npos);
    EXPECT_NE(detail.find("Device Drivers\r\n\r\nSeg:Off"), std::string::npos);
    EXPECT_STREQ(FirstVeldrinReportName, "tqdetail.rpt");
}

TEST_F(VeldrinReports, AllReportsInOrderAndTheBasicOneFirst) {
    LoadSample("DESK486.TQD");
    VeldrinReportSelection all;
    for (auto& f : all.flag)
        f = 1;
    std::vector<std::string> written = WriteVeldrinReports(all);
    const std::string dir = kReports;
    EXPECT_EQ(written, (std::vector<std::string>{dir + "tqbasic.rpt", dir + "tqsetup.rpt",
                                                 dir + "tqdetail.rpt"}));
    EXPECT_STREQ(FirstVeldrinReportName, "tqbasic.rpt");
    std::string basic = Report("tqbasic.rpt");
    const char* headings[] = {"System Summary", "Hardware Details", "Network Information", "Memory",
                              "Windows Detail", "DOS Summary",      "Environment Variable"};
    // Each search starts where the last heading was found, so the headings must appear in this
    // order and not just somewhere in the report.
    size_t at = 0;
    for (const char* h : headings) {
        size_t found = basic.find(std::string(h) + "\r\n\r\n", at);
        ASSERT_NE(found, std::string::npos) << h;
        at = found;
    }
    EXPECT_EQ(basic.find("OS/2 Summary"), std::string::npos); // not an OS/2 machine
    EXPECT_NE(basic.find("\r\n\r\n\r\n\r\n\r\n" + std::string(27, ' ') + "Hardware Details\r\n"),
              std::string::npos); // two line ends before it, after the summary's three
    EXPECT_NE(Report("tqsetup.rpt").find("CMOS Settings"), std::string::npos);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(VeldrinReports, SetupReportAsText) {
    // The data file gets this time when Load creates it. The clock moves on before the report is
    // written, so the two dates in the header differ: 08-03-1993 with leading zeros for the file,
    // 1-2-1994 without them for the report.
    tq::SetClock({1993, 8, 3, 0, 14, 5, 0, 0});
    SetText(System().record.UserInformationRecord.description, "Front desk");
    System().record.SystemBoardRecord.configSource = 1; // CMOS Settings is left out
    std::vector<sysrec::IoMapEntry> ports(1);
    ports[0] = {0, 0x3F8, 0x3FF, 8, {}};
    SetText(ports[0].userName, "COM1");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_IO_MAP, ports); });
    tq::SetClock({1994, 1, 2, 0, 9, 0, 0, 0});
    WriteVeldrinReports(Select({6, 9}));
    tq::UseHostClock();
    // Centred lines start at (70 - length) / 2, rounded down: 46 characters give 12 blanks, 10
    // give 30, and the 15 of I/O Address Map give 27.
    const std::string want =
        std::string(12, ' ') + "Information from:  TEST.TQD (08-03-1993 14:05)\r\n" +
        std::string(30, ' ') + "Front desk\r\n\r\n" + std::string(29, ' ') + "Setup Report\r\n" +
        std::string(31, ' ') + "1-2-1994\r\n\r\n" + std::string(27, ' ') +
        "I/O Address Map\r\n\r\n" + " Start  End    Size      Used By\r\n" + std::string(70, '-') +
        "\r\n\r\n" + " 3F8h   3FFh   8         COM1\r\n\r\n\r\n";
    EXPECT_EQ(Report("tqsetup.rpt"), want);
}

// An empty setting must not be taken as the root of the drive. Old reports are placed there to
// show that nothing is deleted. One warning comes for each of the two reports asked for; the
// detail report was not selected and adds none.
TEST_F(VeldrinReports, EmptyReportsSettingDeletesNothingAndWarnsPerReport) {
    Load();
    ASSERT_TRUE(
        machine_.WriteDosFile("C:\\WINDOWS\\TQORVANE.INI", "[Directories]\r\nReports=\r\n"));
    OldReports("C:\\");
    EXPECT_TRUE(WriteVeldrinReports(Select({0, 7})).empty());
    for (const char* name : {"tqbasic.rpt", "tqsetup.rpt", "tqdetail.rpt"})
        EXPECT_EQ(machine_.ReadDosFile(std::string("C:\\") + name), "old") << name;
    EXPECT_EQ(warnings_, (std::vector<std::string>{kNoDirectory, kNoDirectory}));
    EXPECT_STREQ(FirstVeldrinReportName, "tqbasic.rpt");
}

TEST_F(VeldrinReports, ReportsDirectoryThatCannotBeWritten) {
    Load();
    ASSERT_TRUE(machine_.WriteDosFile("C:\\WINDOWS\\TQORVANE.INI",
                                      "[Directories]\r\nReports=C:\\NO\\SUCH\\DIR\r\n"));
    // Flags 0, 7 and 12 fall in three different reports, so three files cannot be created and each
    // gives its own warning. The setting is present here, which is why the text differs from that
    // for an empty one.
    EXPECT_TRUE(WriteVeldrinReports(Select({0, 7, 12})).empty());
    EXPECT_EQ(warnings_, (std::vector<std::string>{kNotCreated, kNotCreated, kNotCreated}));
    EXPECT_STREQ(FirstVeldrinReportName, "tqbasic.rpt");
}

TEST_F(VeldrinReports, AFullDiskIsReported) {
    Load();
    // The report file is a device that takes no bytes: every write falls short.
    std::string host = machine_.HostPath(std::string(kReports) + "tqsetup.rpt");
    // /dev/full can be opened, but each write to it fails with the no-space error, so the failure
    // appears only once the report is being written.
    ASSERT_EQ(symlink("/dev/full", host.c_str()), 0);
    EXPECT_FALSE(WriteSetupReport(Select({9}), kReports));
    EXPECT_EQ(warnings_, std::vector<std::string>{kDiskFull});
    struct stat st;
    // lstat looks at the link itself; stat would follow it to the device. Writing a new file and
    // renaming it over the old name would leave a regular file here.
    ASSERT_EQ(lstat(host.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the device is written, never replaced";
}

TEST_F(VeldrinReports, AReportTheDiskCannotTakeLeavesTheOldOne) {
    Load();
    OldReports(kReports);
    std::vector<std::string> before = HostNames(machine_.HostPath(kReports));
    // Room for the small setup report, not for the basic one.
    int status = RunWithFileSizeLimit(600, [&] {
        // The lambda answers with a code: 1 when the list of written files is wrong, 2 when the
        // warnings are, 0 when both match.
        std::vector<std::string> written = WriteVeldrinReports(Select({0, 9}));
        const std::string tooLarge =
            "Report could not be written!  File too large; the old report is kept.";
        if (written != std::vector<std::string>{std::string(kReports) + "tqsetup.rpt"}) return 1;
        return warnings_ == std::vector<std::string>{tooLarge} ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Report("tqbasic.rpt"), "old");
    EXPECT_NE(Report("tqsetup.rpt"), "old");
    EXPECT_FALSE(Exists("tqdetail.rpt")) << "an old report not asked for still goes";
    // The detail report goes because it was not selected. All other names must be as they were,
    // including that of the basic report, whose replacement failed.
    before.erase(std::find(before.begin(), before.end(), "tqdetail.rpt"));
    EXPECT_EQ(HostNames(machine_.HostPath(kReports)), before) << "no partial file is left";
}

TEST_F(VeldrinReports, LongReportsDirectoryIsNotCut) {
    Load();
    // The directory is 3 + 60 + 1 + 60 = 124 characters, and 136 with the backslash and file name.
    // The setting has no closing backslash, so the writer has to add one.
    const std::string dir = "C:\\" + std::string(60, 'a') + "\\" + std::string(60, 'b');
    ASSERT_TRUE(machine_.WriteDosFile(dir + "\\keep", ""));
    ASSERT_TRUE(machine_.WriteDosFile("C:\\WINDOWS\\TQORVANE.INI",
                                      "[Directories]\r\nReports=" + dir + "\r\n"));
    std::vector<std::string> written = WriteVeldrinReports(Select({9}));
    EXPECT_EQ(written, std::vector<std::string>{dir + "\\tqsetup.rpt"});
    EXPECT_TRUE(machine_.DosFileExists(dir + "\\tqsetup.rpt"));
}

// Every section, written alone, ends with its last line and two empty lines.
TEST_F(VeldrinReports, EverySectionEndsWithTwoEmptyLines) {
    LoadSample("DESK486.TQD");
    const struct {
        int flag;
        const char* file;
        const char* lastLine;
    } cases[] = {
        {0, "tqbasic.rpt", "          Windows Version 3.10      DOS 5.00"},
        {1, "tqbasic.rpt", "                       50 (bit  0)"},
        {2, "tqbasic.rpt", "           Current Connections: 17 (31 peak)"},
        {3, "tqbasic.rpt", "    Largest Block:      6912 K"},
        {4, "tqbasic.rpt", "  Print:             Not installed"},
        {5, "tqbasic.rpt", "WINDIR=C:\\WINDOWS"},
        {6, "tqsetup.rpt", "  Size:         64"},
        {7, "tqsetup.rpt", "15    Unused      CONFLICT!   Mitsumi CD-ROM    MTMCDE.SYS"},
        {8, "tqsetup.rpt", "0040:008A  Floppy Drive Media Control 0Bh"},
        {9, "tqsetup.rpt", " 3F8h   3FFh   8         COM1:"},
        {10, "tqsetup.rpt", "0    No Drive or SCSI Drive"},
        {11, "tqdetail.rpt", "  D801:0000 to DC1A:000F 16800 (16.41 K)     SMARTDRV"},
        {12, "tqdetail.rpt", "FF   Unused                     0000:0000   Unused"},
        {13, "tqdetail.rpt", " RC_STRETCHDIB    Supports StretchDIBits:        No"},
        {14, "tqdetail.rpt", "CB84:0000   8004  3072    ANSI$       ANSI.SYS console driver"},
        {15, "tqdetail.rpt", "         Current Directory:  \\LEDGER\\1993"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // Each round selects one flag, and the run deletes reports of the round before unless it
        // writes them anew, so the file read back is from this round.
        WriteVeldrinReports(Select({c.flag}));
        const std::string report = Report(c.file);
        const std::string ending = std::string(c.lastLine) + "\r\n\r\n\r\n";
        // The size is unsigned, so without this check a short report would make the subtractions
        // below wrap. The extra 1 is for the character ahead of the ending.
        ASSERT_GE(report.size(), ending.size() + 1);
        EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
        EXPECT_EQ(report[report.size() - ending.size() - 1], '\n'); // the whole last line
    }
}

} // namespace
