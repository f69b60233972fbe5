/*
 * Checks the system, device, Windows, DOS and OS/2 summary pages, as text written to a file and as
 * items drawn on a page. A test sets values in System().record, calls Load with the sections its
 * data file should hold, then runs a page writer and compares text, columns or colours. The
 * fixture gathers warnings through PageWarningHandler: a missing INI copy, or a missing CONFIG.SYS
 * on the OS/2 page, gives a warning and an empty drawn page, but a line of text in a file. Several
 * tests compare TempFiles before and after writing to show that no temporary copy stays behind.
 */
#include "render/dos_pages.h"
#include "render/page_kinds.h"
#include "render/page_messages.h"
#include "render/summary_pages.h"
#include "render/windows_page.h"

#include "drawn_page.h"

#include "sysdata/name_tables.h"

#include <dirent.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tqtest::SetText;

// The handler is a plain function without a context argument, so it reaches the running fixture's
// list through this pointer. It is null while no fixture exists.
std::vector<std::string>* warnings = nullptr;
// Only the message is kept; the second argument is dropped. Without a fixture the call does
// nothing.
void RecordWarning(const char* text, const char*) {
    if (warnings) warnings->push_back(text);
}

class SummaryPages : public PageTest {
protected:
    SummaryPages() {
        warnings = &warnings_;
        PageWarningHandler = RecordWarning;
    }
    // The handler goes first, then the pointer to warnings_, which is about to be destroyed. Doing
    // this in the destructor also covers a test that leaves early through a failed ASSERT.
    ~SummaryPages() override {
        PageWarningHandler = nullptr;
        warnings = nullptr;
    }

    // The files the temporary-name service has made and not removed.
    std::vector<std::string> TempFiles() {
        char name[144];
        // The nonzero number makes the service form a name without creating a file. Zero would
        // create one, and the listing would then count it.
        GetTempFileName(0, "MF", 1, name); // a name only: it tells the directory
        std::string directory = machine_.HostPath(name);
        directory = directory.substr(0, directory.find_last_of('/'));
        std::vector<std::string> files;
        // A directory that cannot be opened gives an empty list rather than a failure.
        if (DIR* dir = opendir(directory.c_str())) {
            // The prefix is accepted in upper or lower case, but not mixed, since the host's file
            // names may carry either.
            while (dirent* d = readdir(dir))
                if (std::strncmp(d->d_name, "MF", 2) == 0 || std::strncmp(d->d_name, "mf", 2) == 0)
                    files.push_back(d->d_name);
            closedir(dir);
        }
        return files;
    }

    std::vector<std::string> warnings_;
};

bool Has(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A DOS summary line: the label at column 2, the value at column 21.
std::string DosLine(const std::string& label, const std::string& value) {
    std::string line = "  " + label;
    // Pads to the value column: "  Files:" has 8 characters and gets 13 blanks. A label of more
    // than 19 characters would be cut here.
    line.resize(21, ' ');
    return line + value + "\r\n";
}

// ---- System Summary ---------------------------------------------------------------------------

TEST_F(SummaryPages, SystemSummaryEdgeCases) {
    // The AT case has 640 + 3072 = 3712 K, about 3.6 MB, and shows 4 MB. With class 0 the extended
    // memory is left out and the base stays in K, even at 1024. The speed fills three places with
    // at most two significant digits: 25 gives " 25", 4.77 gives "4.8" and 6 gives "  6". Only a
    // count of exactly one port takes the singular.
    const struct {
        const char* name;
        int16_t machineClass;
        int32_t baseK, extendedK;
        double mhz;
        int comPorts;
        const char* memory;
        const char* speed;
        const char* ports;
    } cases[] = {
        {"AT class", 1, 640, 3072, 25.0, 1, "4 MB Memory", ",  25 mHz", "1 COM Port"},
        {"XT class", 0, 640, 3072, 4.77, 0, "640 K Memory", ", 4.8 mHz", "0 COM Ports"},
        {"a megabyte", 0, 1024, 0, 6.0, 2, "1024 K Memory", ",   6 mHz", "2 COM Ports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = System().record;
        r.MachineSummaryRecord.machineClass = c.machineClass;
        r.BaseMemoryRecord.baseK[0] = c.baseK;
        r.BaseMemoryRecord.extendedK[0] = c.extendedK;
        r.SystemBoardRecord.cpuMhz = c.mhz;
        // All four ports are written in each round, so none remains from the case before. Two
        // ports get 0x3F8 and 0x2F8; an address of 0 stands for no port.
        for (int i = 0; i < 4; ++i)
            r.ComPortRecord[i].ioAddress = i < c.comPorts ? int16_t(0x3F8 - 0x100 * i) : 0;
        r.UserInformationRecord.platform = 0;
        r.MouseRecord.mouseType = 0;
        Load();
        DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteSystemSummary(o); });
        const DrawnText* memory = page.Find(c.memory);
        ASSERT_TRUE(memory);
        EXPECT_EQ(memory->x, ColumnX(10));
        const DrawnText* ports = page.Find(c.ports);
        ASSERT_TRUE(ports);
        EXPECT_EQ(ports->x, ColumnX(10));
        // The speed is looked for at the end of a longer text, since it shares its item with words
        // in front of it that this test does not fix.
        bool speedFound = false;
        for (const DrawnText& t : page.texts)
            speedFound = speedFound || (t.text.size() > std::strlen(c.speed) &&
                                        t.text.compare(t.text.size() - std::strlen(c.speed),
                                                       std::string::npos, c.speed) == 0);
        EXPECT_TRUE(speedFound) << c.speed;
        EXPECT_TRUE(page.Find("Loaded - TEST.TQD"));
        EXPECT_EQ(page.Find("Loaded - TEST.TQD")->align, UINT(TA_CENTER));
        EXPECT_EQ(page.Find("Platform - DOS")->x, ColumnX(24));
        EXPECT_TRUE(page.Find("No Mouse"));
        EXPECT_TRUE(page.Find("No Network Adapter"));
        // Load runs once per case, so each round frees what it loaded before the next one loads
        // again.
        FreeWindowsSections(CurrentSystem);
        FreeSystemData();
    }
}

TEST_F(SummaryPages, DosCollectionShowsNoWindowsVersion) {
    auto& r = System().record;
    r.DosMiscRecord.dosMajor = 5;
    r.UserInformationRecord.platform = 1; // Windows platforms name the Windows mouse driver
    r.MouseRecord.mouseType = 0;
    Load();
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteSystemSummary(o); });
    // This will point into page.texts, so it may be used only until page is assigned again further
    // down.
    const DrawnText* dos = nullptr;
    for (const DrawnText& t : page.texts)
        if (t.text.rfind("DOS ", 0) == 0) dos = &t;
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->x, ColumnX(36));
    // Row gives the text at that height; being equal to the DOS item alone means that nothing else
    // was drawn beside it.
    EXPECT_EQ(page.Row(dos->y), dos->text); // nothing at column 10 on that row
    EXPECT_TRUE(page.Find("Windows Mouse Driver"));

    sysrec::WindowsInfoRecord windows{};
    windows.windowsMajor = 3;
    windows.windowsMinor = 10;
    // The same machine is loaded again with a Windows record, and now the version does appear at
    // column 10.
    Load([&](tqtest::DataFileBuilder& b) { b.Record_(SECTION_WINDOWS_MISC, windows); });
    page = DrawOnScreen([](CScreenOutput& o) { WriteSystemSummary(o); });
    EXPECT_EQ(page.Find("Windows Version 3.10")->x, ColumnX(10));
}

TEST_F(SummaryPages, DeviceCapabilitiesPage) {
    std::vector<sysrec::DeviceCapsRecord> devices(2);
    std::memset(devices.data(), 0, devices.size() * sizeof devices[0]);
    SetText(devices[0].deviceName, "Display");
    devices[0].horzSize = 240;
    // Shown as four hexadecimal digits with an H, so 0x300 becomes 0300H.
    devices[0].driverVersion = 0x300;
    devices[0].clipCaps = 1;
    devices[0].rasterCaps = 0x0001; // RC_BITBLT
    SetText(devices[1].deviceName, "HP LaserJet III");
    Load([&](tqtest::DataFileBuilder& b) { b.List(SECTION_DEVICE_CAPS, devices); });

    std::string text = WriteToFile([](CFileOutput& o) { WriteDeviceCapsPage(o, 0); });
    // Cutting at the first line end leaves the heading alone. In a file it starts with a blank,
    // which the drawn heading checked below does not have.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), " General Information - Display");
    EXPECT_TRUE(Has(text, "\r\n\r\n Width in millimeters:                          240\r\n"));
    // The label takes 15 characters, then come 31 blanks and the 5 of "0300H", so the row ends at
    // 51 like the Yes and No rows below.
    EXPECT_TRUE(Has(text, " DRIVERVERSION:" + std::string(10 + 21, ' ') + "0300H\r\n"));
    EXPECT_TRUE(Has(text, " CP_RECTANGLE     Can Clip To Rectangle:        Yes\r\n"));
    EXPECT_TRUE(Has(text, " RC_BITBLT        Capable of simple BitBlt:     Yes\r\n"));
    // rasterCaps has only bit 0x0001 set, and banding is a different bit, so this row must say No.
    // The answer is right-aligned, hence one blank more than before Yes.
    EXPECT_TRUE(Has(text, " RC_BANDING       Requires banding support:      No\r\n"));

    // The second argument picks the device by its index in the list, counted from 0.
    DrawnPage printer = RenderDrawnPage(PAGE_DEVICE_CAPS, 1);
    ASSERT_FALSE(printer.texts.empty());
    EXPECT_EQ(printer.texts[0].text, "General Information - HP LaserJet III");
    EXPECT_EQ(printer.texts[0].y, 0); // no top row on this page
    // An index past the records draws nothing.
    EXPECT_TRUE(RenderDrawnPage(PAGE_DEVICE_CAPS, 2).texts.empty());
}

// ---- Windows detail page ----------------------------------------------------------------------

const char kWinIni[] =
    "[windows]\r\nload=nwpopup.exe\r\nrun=\r\nDevice=HP LaserJet III,HPPCL5A,LPT1:\r\n"
    "KeyboardDelay=2\r\nCursorBlinkRate=530\r\nScreenSaveTimeOut=120\r\n"
    "Spooler=yes\r\nDeviceNotSelectedTimeout=15\r\n"
    "[Devices]\r\nHP LaserJet III=HPPCL5A,LPT1:\r\nGeneric / Text Only=TTY,FILE:\r\n"
    "[fonts]\r\nArial (TrueType)=ARIAL.FOT\r\nModern=MODERN.FON\r\nSymbol 8,10 (VGA "
    "res=SYMBOLE.FON\r\n";
// The page takes the shell from [boot] and the 32-bit access setting from [386Enh].
const char kSystemIni[] = "[boot]\r\nshell=progman.exe\r\n[boot.description]\r\nkeyboard.typ="
                          "Enhanced 101 or 102 key US\r\n"
                          "display.drv=VGA\r\n[386Enh]\r\n32BitDiskAccess=OFF\r\n";

TEST_F(SummaryPages, WindowsPageFromTheStoredIniCopiesWithoutSection50) {
    // Only the two INI copies are stored. Without SECTION_WINDOWS_MISC the Version and Memory
    // parts each hold the "not available" line, while the parts read from the INI files are still
    // filled.
    Load([](tqtest::DataFileBuilder& b) {
        b.File(SECTION_WIN_INI, kWinIni);
        b.File(SECTION_SYSTEM_INI, kSystemIni);
    });
    std::vector<std::string> before = TempFiles();
    std::string text = WriteToFile([](CFileOutput& o) { WriteWindowsSummary(o); });
    EXPECT_EQ(TempFiles(), before); // both copies are gone again

    const std::string notAvailable =
        "     Information not available - data collected from DOS or OS2\r\n";
    EXPECT_EQ(text.rfind("Version\r\n" + notAvailable, 0), 0u);
    EXPECT_TRUE(Has(text, "Memory\r\n" + notAvailable));
    EXPECT_TRUE(
        Has(text, "Setup\r\n     Load String:             nwpopup.exe\r\n" // an empty Run: no line
                  "     32 Bit Access:           OFF\r\n"
                  "     Shell:                   progman.exe\r\n\r\n"));
    EXPECT_TRUE(Has(text, "     Keyboard Delay:          2 milliseconds\r\n"));
    EXPECT_TRUE(Has(text, "     Screen Saver:            120 seconds\r\n"));
    // These are the keys of [Devices], not their values. The label stands only on the first row,
    // and later names are indented to the value column.
    EXPECT_TRUE(Has(text, "     Other Devices:           HP LaserJet III\r\n"
                          "                              Generic / Text Only\r\n"));
    EXPECT_TRUE(Has(text, "     Not Sel Timeout:         15 seconds\r\n"));
    // The count is the number of keys in [fonts]. Each key is split at "(": "Arial (TrueType)"
    // gives a name and a kind, while "Modern" has no bracket and so no kind.
    EXPECT_TRUE(Has(text, "     Number of Fonts:         3\r\n"
                          "     Arial                                TrueType\r\n"
                          "     Modern\r\n"
                          "     Symbol 8,10 \r\n\r\n")); // no ')': no kind

    // On the screen the value column is 30 and the heading is red.
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteWindowsSummary(o); });
    const DrawnText* kind = page.Find("TrueType");
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->x, ColumnX(30));
    // The name keeps the blank that stood before the bracket, so the search text needs it too.
    EXPECT_EQ(page.Find("Arial ")->x, ColumnX(5));
    EXPECT_EQ(page.Find("Fonts")->color, RGB(255, 0, 0));
    EXPECT_EQ(page.Find("Arial ")->color, RGB(0, 0, 0));
}

// Complements the test before it: here the Windows record is stored, and WIN.INI has a run line
// but no load line.
TEST_F(SummaryPages, WindowsPageWithARunKeyAndTheWindowsRecord) {
    sysrec::WindowsInfoRecord windows{};
    windows.windowsMajor = 3;
    windows.windowsMinor = 10;
    windows.winComSize = 50904;
    SetText(windows.winComTime, "Tue Mar 10 03:10:00 1992");
    SetText(windows.winComPath, "C:\\WINDOWS\\WIN.COM");
    SetText(windows.windowsDirectory, "C:\\WINDOWS");
    // Type 1 is shown as Permanent further down.
    windows.swapFileType = 1;
    windows.freeResources = 72;
    Load([&](tqtest::DataFileBuilder& b) {
        b.Record_(SECTION_WINDOWS_MISC, windows);
        b.File(SECTION_WIN_INI, "[windows]\r\nrun=clock.exe\r\n");
        b.File(SECTION_SYSTEM_INI, "[boot]\r\n");
    });
    std::string text = WriteToFile([](CFileOutput& o) { WriteWindowsSummary(o); });
    EXPECT_EQ(text.rfind("Version\r\n     Revision:                3.10\r\n"
                         "     Executable Specs:        50904 Bytes\r\n"
                         "                              Tue Mar 10 03:10:00 1992\r\n"
                         "     Windows Program File:    C:\\WINDOWS\\WIN.COM\r\n"
                         "     Windows Directory:       C:\\WINDOWS\r\n\r\n",
                         0),
              0u);
    // The run value has no label of its own. It stands after 30 blanks, in the value column, and
    // with no load line it is the first row under Setup.
    EXPECT_TRUE(Has(text, "Setup\r\n                              clock.exe\r\n"));
    EXPECT_TRUE(Has(text, "     Swap File Type:          Permanent\r\n"));
    EXPECT_TRUE(Has(text, "     Free Resources:          72 %\r\n"));
}

TEST_F(SummaryPages, WindowsPageWithoutItsIniCopies) {
    // WIN.INI is stored but SYSTEM.INI is not, so the message takes the place of the whole page.
    Load([](tqtest::DataFileBuilder& b) { b.File(SECTION_WIN_INI, kWinIni); });
    std::vector<std::string> before = TempFiles();
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteWindowsSummary(o); }),
              "The SYSTEM.INI file does not exist in the current configuration file!\r\n");
    // Leaving early must not leave a temporary file behind either.
    EXPECT_EQ(TempFiles(), before);
    // Now both files are missing, yet only WIN.INI is reported, so the page stops at the first one
    // it lacks.
    Load();
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteWindowsSummary(o); });
    EXPECT_TRUE(page.texts.empty());
    // The list covers the whole test, so a size of 1 also shows that the file output above raised
    // no warning. The size has to hold before element 0 is read.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], "The WIN.INI file does not exist in the current configuration file!");
}

TEST_F(SummaryPages, SplitFontNames) {
    // The name ends at "(" or at "=", whichever the key has, or at the end of the key. The kind is
    // the text between the brackets; without a closing one it is empty, as for "Symbol (VGA res".
    const struct {
        const char* key;
        const char* name;
        const char* kind;
    } cases[] = {
        {"Arial (TrueType)", "Arial ", "TrueType"},
        {"Symbol (VGA res", "Symbol ", ""},
        {"Modern=MODERN.FON", "Modern", ""},
        {"Roman", "Roman", ""},
    };
    for (const auto& c : cases) {
        std::string name, kind;
        SplitFontName(c.key, &name, &kind);
        EXPECT_EQ(name, c.name) << c.key;
        EXPECT_EQ(kind, c.kind) << c.key;
    }
    // A list of zero-terminated strings that an empty string ends, so "zzz" is not counted. sizeof
    // is needed because strlen would stop after "a".
    const char keys[] = "a\0bc\0\0zzz";
    EXPECT_EQ(CountStrings(keys, sizeof keys), 2);
    // Three bytes hold "a", its zero and the "b" of the next string; a string cut off by the size
    // still counts.
    EXPECT_EQ(CountStrings(keys, 3), 2);
    EXPECT_EQ(CountStrings(keys, 0), 0);
}

// ---- DOS and OS/2 summaries -------------------------------------------------------------------

TEST_F(SummaryPages, DosSummarySetsDosAgainstConfigSys) {
    auto& dos = System().record.DosMiscRecord;
    dos.dosMajor = 6;
    dos.dosMinor = 20;
    dos.files = 40;
    dos.buffers = 30;
    // Drive numbers have two bases here: lastDrive counts from 1, so 26 is Z, but bootDrive counts
    // from 0, so 2 is C.
    dos.lastDrive = 26;
    dos.bootDrive = 2;
    SetText(dos.comspec, "C:\\COMMAND.COM");
    Load([](tqtest::DataFileBuilder& b) {
        // The first line is a remark, so its FILES=99 must not be taken and the later 40 is. The
        // lower-case z has to come out as Z.
        b.File(
            SECTION_CONFIG_SYS,
            "REM "
            "FILES=99\r\nDEVICE=C:\\DOS\\HIMEM.SYS\r\nFILES=40\r\nBUFFERS=30\r\nLASTDRIVE=z\r\n");
    });
    std::vector<std::string> before = TempFiles();
    std::string text = WriteToFile([](CFileOutput& o) { WriteDosSummary(o); });
    EXPECT_EQ(TempFiles(), before);
    EXPECT_EQ(text.rfind("Summary\r\n" + DosLine("DOS Version:", "6.20") +
                             DosLine("Comspec:", "C:\\COMMAND.COM"),
                         0),
              0u);
    EXPECT_TRUE(Has(text, DosLine("Boot Drive:", "C")));
    // One joined string also fixes the order of these five rows and that nothing stands between
    // them.
    EXPECT_TRUE(Has(text, DosLine("Last Drive:", "Z (BIOS), Z (CONFIG.SYS)") +
                              DosLine("Files:", "40 (BIOS), 40 (CONFIG.SYS)") +
                              DosLine("Buffers:", "30 (BIOS), 30 (CONFIG.SYS)") +
                              DosLine("Share:", "Not installed") +
                              DosLine("Print:", "Not installed")));

    // The same loaded data is drawn again, because colours and columns can be checked only on a
    // drawn page.
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteDosSummary(o); });
    const struct {
        const char* label;
        COLORREF color;
    } rows[] = {{"DOS Version:", RGB(128, 0, 0)},
                {"Comspec:", RGB(0, 0, 0)},
                {"Boot Drive:", RGB(0, 0, 0)},
                {"Publisher:", RGB(128, 0, 0)},
                {"Print:", RGB(128, 0, 0)}};
    for (const auto& r : rows) {
        ASSERT_TRUE(page.Find(r.label)) << r.label;
        EXPECT_EQ(page.Find(r.label)->color, r.color) << r.label;
        EXPECT_EQ(page.Find(r.label)->x, ColumnX(2));
    }
}

TEST_F(SummaryPages, DosSummaryConfigValuesAndMissingConfigSys) {
    auto& dos = System().record.DosMiscRecord;
    dos.lastDrive = 5;
    dos.files = 30;
    Load([](tqtest::DataFileBuilder& b) {
        // Lower case on both lines: the remark is still skipped and files=20 is still found, so
        // case does not matter for either.
        b.File(SECTION_CONFIG_SYS, "rem files=99\r\nfiles=20\r\n");
    });
    std::string text = WriteToFile([](CFileOutput& o) { WriteDosSummary(o); });
    // Drive 5 counted from 1 is E. DosLine puts the line end straight after the value, so this
    // also checks that nothing follows the comma and blank.
    EXPECT_TRUE(Has(text, DosLine("Last Drive:", "E (BIOS), "))); // no lastdrive line: BIOS only
    EXPECT_TRUE(Has(text, DosLine("Files:", "30 (BIOS), 20 (CONFIG.SYS)")));

    // Loads again without CONFIG.SYS. Unlike the OS/2 page, this one is still written: the BIOS
    // numbers come from the record and the CONFIG.SYS numbers become 0.
    Load();
    text = WriteToFile([](CFileOutput& o) { WriteDosSummary(o); });
    EXPECT_TRUE(Has(text, DosLine("Files:", "30 (BIOS), 0 (CONFIG.SYS)")));
    EXPECT_TRUE(Has(text, DosLine("Buffers:", "0 (BIOS), 0 (CONFIG.SYS)")));
}

TEST_F(SummaryPages, Os2SummaryFromConfigSys) {
    // The two numbers are printed as they are stored, so 20 and 10 give 20.10.
    System().record.Os2MiscRecord.os2Major = 20;
    System().record.Os2MiscRecord.os2Minor = 10;
    Load([](tqtest::DataFileBuilder& b) {
        b.File(SECTION_CONFIG_SYS,
               "PROTSHELL=C:\\OS2\\PMSHELL.EXE\r\nBUFFERS=90\r\nSET COMSPEC=C:\\OS2\\CMD.EXE\r\n"
               "SET PATH=C:\\OS2;C:\\OS2\\SYSTEM\r\nDEVINFO=SCR,VGA,C:\\OS2\\VIOTBL.DCP\r\n"
               "BASEDEV=IBM1FLPY.ADD\r\nBASEDEV=IBMKBD.SYS\r\nDEVICE=C:\\OS2\\COM.SYS\r\n");
    });
    std::vector<std::string> before = TempFiles();
    std::string text = WriteToFile([](CFileOutput& o) { WriteOs2Summary(o); });
    EXPECT_EQ(TempFiles(), before);
    EXPECT_EQ(text.rfind("Version:            20.10\r\n", 0), 0u);
    EXPECT_TRUE(Has(text, "Buffers             90\r\n"));
    // The heading comes once, above ComSpec, though PROTSHELL comes first in the file.
    EXPECT_TRUE(Has(text, "Shell\r\n  ComSpec           C:\\OS2\\CMD.EXE\r\n"
                          "  ProtShell         C:\\OS2\\PMSHELL.EXE\r\n"));
    // The first and the last match are at the same place, so there is just one heading. The line
    // end in the search text keeps the ProtShell row from matching.
    EXPECT_EQ(text.find("Shell\r\n"), text.rfind("Shell\r\n"));
    // For a DEVINFO line that starts with SCR, the second of the comma-separated fields is shown:
    // VGA.
    EXPECT_TRUE(Has(text, "DEVINFO (Display)   VGA\r\n"));
    // SET PATH fills the Executable row. The file sets no library or data path, and those rows say
    // None instead of being left out.
    EXPECT_TRUE(Has(text, "Paths\r\n  Executable        C:\\OS2;C:\\OS2\\SYSTEM\r\n"
                          "  Library           None\r\n  Data              None\r\n"));
    // Repeated keys are listed in file order, with the label on the first row only and later
    // values under it at column 20.
    EXPECT_TRUE(Has(text, "BASEDEV             IBM1FLPY.ADD\r\n                    IBMKBD.SYS\r\n"
                          "DEVICE              C:\\OS2\\COM.SYS\r\n"));
}

TEST_F(SummaryPages, Os2SummaryWithoutConfigSys) {
    Load();
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteOs2Summary(o); }),
              "The CONFIG.SYS file does not exist in the current configuration file!\r\n");
    // Goes through the page kind instead of calling the writer directly. The missing file must
    // then give an empty page and a warning.
    DrawnPage page = RenderDrawnPage(PAGE_OS2_SUMMARY);
    EXPECT_TRUE(page.texts.empty());
    // The file output above put its message in the text, so the one warning comes from the drawn
    // page.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0],
              "The CONFIG.SYS file does not exist in the current configuration file!");
}

} // namespace
