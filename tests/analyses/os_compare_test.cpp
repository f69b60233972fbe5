/*
 * Builds small data files, turns them into comparison records and compares those records as text.
 * BuildFile writes fixed system values plus whichever configuration copies a fixture names;
 * RecordOf loads the file, presets a record and fills it. The fill tests check which fields leave
 * their presets, and the comparison tests check which sections appear, how items are counted and
 * how long texts wrap. Compare and the recording output keep text and counts together, so no
 * window is needed.
 */
#include "analyses/os_compare.h"

#include "analyses/diff_items.h"
#include "data_file_builder.h"
#include "recording_output.h"
#include "temp_machine.h"

#include "resources/resource.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using tqtest::DataFileBuilder;

// Three lines under [Fonts] give a font count of 3. There is no double-click setting, so that
// field must stay 0.
const char kWinIni[] = "[windows]\r\n"
                       "load=nwpopup.exe\r\n"
                       "KeyboardSpeed=31\r\n"
                       "CursorBlinkRate=530\r\n"
                       "device=PDF Printer,pdf,LPT1:\r\n"
                       "[Fonts]\r\n"
                       "Arial (TrueType)=ARIAL.FOT\r\n"
                       "Courier 10,12,15=COURE.FON\r\n"
                       "Symbol (TrueType)=SYMBOL.FOT\r\n";
// The network and language descriptions have a parenthesis to test where the text is cut, and with
// no mouse entry the mouse driver stays "--".
const char kSystemIni[] = "[boot]\r\n"
                          "shell=progman.exe\r\n"
                          "[boot.description]\r\n"
                          "network.drv=Novell NetWare (v4.0)\r\n"
                          "language.dll=English (American)\r\n"
                          "display.drv=VGA\r\n"
                          "[386Enh]\r\n"
                          "32BitDiskAccess=OFF\r\n";
// FILES=99 stands in a REM line, so 40 must win. The mixed-case keys and the lower-case drive
// letter test that case is ignored and that the letter comes out as Q.
const char kConfigSys[] = "REM FILES=99\r\n"
                          "Files = 40\r\n"
                          "BUFFERS=25\r\n"
                          "LastDrive=q\r\n";
// The first line is a remark holding another path, which must not be taken. DISKCACHE has a second
// part after the comma, and just the 1024 is kept.
const char kOs2ConfigSys[] = "REM set path=c:\\none\r\n"
                             "SET PATH=C:\\OS2;C:\\OS2\\SYSTEM;C:\\OS2\\APPS;C:\\TOOLS\r\n"
                             "LIBPATH=.;C:\\OS2\\DLL\r\n"
                             "DEVINFO=SCR,VGA,C:\\OS2\\VIOTBL.DCP\r\n"
                             "DISKCACHE=1024,LW\r\n"
                             "THREADS=256\r\n"
                             "PROTSHELL=C:\\OS2\\PMSHELL.EXE\r\n";

struct Fixture {
    // The cases below use 0 for a DOS file and 3 for an OS/2 file.
    int16_t platform;
    const char* winIni;    // null: no copy
    const char* systemIni; // null: no copy
    const char* configSys; // null: no copy
};

// A data file of the given copies; its system has DOS 5.0, FILES=30 and BUFFERS=20.
std::string BuildFile(const char* name, const Fixture& f) {
    std::string path = std::string("C:\\") + name;
    auto system = std::make_unique<SystemData>();
    SystemRecord& r = system->record;
    tqtest::SetText(r.UserInformationRecord.description, name);
    r.UserInformationRecord.platform = f.platform;
    r.DosMiscRecord.dosMajor = 5;
    r.DosMiscRecord.files = 30;
    r.DosMiscRecord.buffers = 20;
    // Drive numbers count from 1, so 5 is shown as "E".
    r.DosMiscRecord.lastDrive = 5;
    r.DosMiscRecord.comspecSize = 47845;
    tqtest::SetText(r.DosMiscRecord.comspec, "C:\\COMMAND.COM");
    r.DosMiscRecord.loadPlaceCode = 2;
    // The OS/2 version is stored in the DOS files as well, so a preset "--" in their records shows
    // that the fill did not take it from there.
    r.Os2MiscRecord.os2Major = 2;
    r.Os2MiscRecord.os2Minor = 10;
    DataFileBuilder file(path);
    file.Records(*system);
    // A null copy adds no section at all, which is not the same as a section with little in it.
    if (f.winIni) file.File(SECTION_WIN_INI, f.winIni);
    if (f.systemIni) file.File(SECTION_SYSTEM_INI, f.systemIni);
    if (f.configSys) file.File(SECTION_CONFIG_SYS, f.configSys);
    EXPECT_TRUE(file.Ok());
    return path;
}

OsDiffRecord RecordOf(const std::string& path) {
    auto system = std::make_unique<SystemData>();
    LoadSystemData(*system, path.c_str());
    OsDiffRecord record;
    // The presets must be in place before the fill, because fields the file says nothing about are
    // left as they were.
    ClearOsDiffRecord(record);
    FillOsDiffRecord(record, *system, path.c_str());
    // The Windows sections are released before the system data they were loaded with. The record
    // is returned by value after both are freed.
    FreeWindowsSections(*system);
    FreeSystemData(*system);
    return record;
}

// The "MF" files left in the machine's temporary directory.
int TempFiles(TempMachine& machine) {
    // With the error argument a missing directory gives an empty loop instead of an exception, and
    // the count is then 0.
    int n = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(machine.Home() + "/tmp", error))
        if (entry.path().filename().string().rfind("MF", 0) == 0) ++n;
    return n;
}

TEST(OsDiffRecordFill, ReadsTheStoredCopies) {
    TempMachine machine;
    std::string path = BuildFile("WIN.TQD", {0, kWinIni, kSystemIni, kConfigSys});
    OsDiffRecord r = RecordOf(path);
    EXPECT_EQ(r.dosPresent, 1);
    EXPECT_STREQ(r.description, "WIN.TQD");
    EXPECT_STREQ(r.dosVersion, "5.0");
    // No file date is stored here, so blanks follow the size; trailing blanks are part of the
    // expected text.
    EXPECT_STREQ(r.comspecFile, "47845 bytes    ");
    EXPECT_STREQ(r.dosLocation, "HMA");
    // CONFIG.SYS halves: letter case does not matter, a REM line does not count.
    EXPECT_STREQ(r.files, "30 (BIOS), 40 (CONFIG.SYS)");
    EXPECT_STREQ(r.buffers, "20 (BIOS), 25 (CONFIG.SYS)");
    EXPECT_STREQ(r.lastDrive, "E (BIOS), Q (CONFIG.SYS)");
    EXPECT_STREQ(r.print, "Not Installed");

    EXPECT_EQ(r.windowsPresent, 1);
    EXPECT_STREQ(r.windowsVersion, "--"); // no Windows information record in this file
    EXPECT_STREQ(r.loadString, "nwpopup.exe");
    EXPECT_STREQ(r.networkDriver, "Novell NetWare "); // up to the parenthesis, blank included
    EXPECT_STREQ(r.language, "English ");
    EXPECT_STREQ(r.diskAccess32, "OFF");
    EXPECT_STREQ(r.shell, "progman.exe");
    EXPECT_STREQ(r.displayDriver, "VGA");
    EXPECT_STREQ(r.mouseDriver, "--");
    EXPECT_EQ(r.keyboardSpeed, 31);
    EXPECT_EQ(r.cursorBlinkRate, 530);
    EXPECT_EQ(r.doubleClickSpeed, 0);
    EXPECT_EQ(r.fontCount, 3);

    // A DOS file's OS/2 fields keep their presets.
    EXPECT_EQ(r.os2Present, 0);
    EXPECT_STREQ(r.os2Version, "--");
    EXPECT_STREQ(r.path, "--");
    EXPECT_EQ(r.threads, 0);
    // Reading the stored copies must not leave temporary files behind.
    EXPECT_EQ(TempFiles(machine), 0);
}

TEST(OsDiffRecordFill, MissingCopiesKeepThePresets) {
    TempMachine machine;
    struct Case {
        const char* name;
        Fixture fixture;
        uint8_t windows;
        uint8_t os2;
        const char* lastDrive;
        int16_t fonts;
    };
    // Windows counts as present only with both WIN.INI and SYSTEM.INI, even if no fonts are
    // listed. OS/2 needs both platform 3 and a CONFIG.SYS copy. With no LASTDRIVE line the BIOS
    // half stands alone and keeps its comma and blank: "E (BIOS), ".
    const Case cases[] = {
        {"no copies at all", {0, nullptr, nullptr, nullptr}, 0, 0, "E (BIOS), ", 0},
        {"WIN.INI without SYSTEM.INI", {0, kWinIni, nullptr, nullptr}, 0, 0, "E (BIOS), ", 0},
        {"WIN.INI without fonts", {0, "[windows]\r\n", kSystemIni, nullptr}, 1, 0, "E (BIOS), ", 0},
        {"OS/2 without CONFIG.SYS", {3, nullptr, nullptr, nullptr}, 0, 0, "E (BIOS), ", 0},
        {"OS/2 data on a DOS platform",
         {0, nullptr, nullptr, kOs2ConfigSys},
         0,
         0,
         "E (BIOS), ",
         0},
        {"OS/2", {3, nullptr, nullptr, kOs2ConfigSys}, 0, 1, "E (BIOS), ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = BuildFile("CASE.TQD", c.fixture);
        OsDiffRecord r = RecordOf(path);
        EXPECT_EQ(r.windowsPresent, c.windows);
        EXPECT_EQ(r.os2Present, c.os2);
        EXPECT_STREQ(r.lastDrive, c.lastDrive);
        EXPECT_EQ(r.fontCount, c.fonts);
        EXPECT_EQ(TempFiles(machine), 0);
        // A WIN.INI without SYSTEM.INI must not fill in part of the Windows fields: its keyboard
        // speed of 31 has to stay out of the record.
        if (!c.windows) {
            EXPECT_STREQ(r.shell, "--");
            EXPECT_EQ(r.keyboardSpeed, 0);
        }
    }
}

TEST(OsDiffRecordFill, Os2Settings) {
    TempMachine machine;
    OsDiffRecord r = RecordOf(BuildFile("OS2.TQD", {3, nullptr, nullptr, kOs2ConfigSys}));
    EXPECT_STREQ(r.os2Version, "2.10");
    EXPECT_STREQ(r.path, "C:\\OS2;C:\\OS2\\SYSTEM;C:\\OS2\\APPS;C:\\TOOLS");
    EXPECT_STREQ(r.libPath, ".;C:\\OS2\\DLL");
    // The leading "SCR" is dropped but the comma after it stays.
    EXPECT_STREQ(r.devInfo, ",VGA,C:\\OS2\\VIOTBL.DCP");
    EXPECT_STREQ(r.protShell, "C:\\OS2\\PMSHELL.EXE");
    EXPECT_EQ(r.diskCache, 1024);
    EXPECT_EQ(r.threads, 256);
    // The copy has no autostart line, so the preset remains even in a file with OS/2 data.
    EXPECT_STREQ(r.autostart, "--");
}

struct OsRun {
    std::string text;
    DiffCounts counts;
};

OsRun Compare(const OsDiffRecord& l, const OsDiffRecord& r, int16_t expanded) {
    RecordingOutput out;
    DiffCounts counts;
    // The comparison adds up its result in the local counts, which are then returned with the
    // recorded text.
    CompareOperatingSystems(out, {l, r, "A.TQD", "B.TQD", counts}, expanded);
    return {out.Text(), counts};
}

TEST(OsDifferences, SectionsFollowWhatEitherFileCarries) {
    TempMachine machine;
    OsDiffRecord dosOnly = RecordOf(BuildFile("DOS.TQD", {0, nullptr, nullptr, kConfigSys}));
    OsDiffRecord windows = RecordOf(BuildFile("WIN.TQD", {0, kWinIni, kSystemIni, kConfigSys}));
    OsDiffRecord os2 = RecordOf(BuildFile("OS2.TQD", {3, nullptr, nullptr, kOs2ConfigSys}));

    // A record against itself gives no differences although the file names passed in, A.TQD and
    // B.TQD, differ, so the name line is not counted as one.
    OsRun same = Compare(dosOnly, dosOnly, 1);
    EXPECT_EQ(same.counts.items, 11);
    EXPECT_EQ(same.counts.differences, 0);
    EXPECT_EQ(same.text.find("Windows Summary"), std::string::npos);

    OsRun againstWindows = Compare(dosOnly, windows, 0);
    // The item count is independent of the form shown: the compressed form still counts 11 general
    // and DOS items plus 19 for Windows, 30 in all.
    EXPECT_EQ(againstWindows.counts.items, 11 + 19);
    EXPECT_NE(againstWindows.text.find("Windows Summary\n"
                                       "  Setup\n"
                                       "    Load String:      --                      nwpopup.exe"),
              std::string::npos)
        << againstWindows.text;
    // A speed of 0 means no value and prints as "--", while 31 prints with its unit.
    EXPECT_NE(againstWindows.text.find("  Keyboard\n"
                                       "    Keyboard Speed:   --                      31 "
                                       "milliseconds"),
              std::string::npos);
    EXPECT_LE(SummaryDifferences(againstWindows.counts), againstWindows.counts.items);

    OsRun againstOs2 = Compare(windows, os2, 0);
    // One file has just Windows and the other just OS/2, so both sections appear: 11 + 19 + 21
    // makes 51 items. The path wraps after a semicolon, since a third entry would take the first
    // row from 21 to 33 characters in a 24-character column.
    EXPECT_EQ(againstOs2.counts.items, 11 + 19 + 21);
    EXPECT_NE(againstOs2.text.find("  Paths\n"
                                   "    Executable        --                      C:\\OS2;"
                                   "C:\\OS2\\SYSTEM;\n"
                                   "                                              "
                                   "C:\\OS2\\APPS;C:\\TOOLS"),
              std::string::npos)
        << againstOs2.text;
}

TEST(OsDifferences, ComspecIsOneItemOfTwoTexts) {
    OsDiffRecord l, r;
    ClearOsDiffRecord(l);
    ClearOsDiffRecord(r);
    l.dosPresent = r.dosPresent = 1;
    std::strcpy(l.comspec, "C:\\COMMAND.COM");
    std::strcpy(r.comspec, "C:\\COMMAND.COM");
    std::strcpy(l.comspecFile, "47845 bytes  04-09-91  5:00a");
    std::strcpy(r.comspecFile, "52925 bytes  03-10-93  6:00a");
    RecordingOutput out(true);
    DiffCounts counts;
    // The section is called directly, so the text starts at its own heading. Form 0 leaves out
    // equal items, and the preset fields on both sides vanish from the output.
    CompareDosSection(out, {l, r, "", "", counts}, 0);
    // The star stands on the file name's row although the names agree, because the size and date
    // below belong to the same item. Each 28-character text wraps at the blank before the time.
    EXPECT_EQ(out.Text(), "DOS Summary\n"
                          "* Comspec:            C:\\COMMAND.COM          C:\\COMMAND.COM\n"
                          "                      47845 bytes  04-09-91   52925 bytes  03-10-93\n"
                          "                      5:00a                   6:00a");
    // Two differing rows of one item count once.
    EXPECT_EQ(counts.differences, 1);
    for (const RecordedText& p : out.pieces)
        if (p.row > 0) {
            // Row 0 is the heading. Everything under it is red, including the two equal file
            // names, since the colour follows the item and not the single text.
            EXPECT_EQ(p.color, kDiffRed) << p.text;
        }
}

} // namespace
