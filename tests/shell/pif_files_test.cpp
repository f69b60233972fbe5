// The PIF patchers, the DOSAPP.INI placements, EMS from CONFIG.SYS and the report-file clean-up.
#include "dos_fixture.h"

#include "shell/pif_files.h"

#include <cstring>
#include <vector>

namespace {

// The tests below rewrite this one file before each patch, so nothing a previous call left in it
// can influence the next result.
const char kPif[] = "C:\\WINDOWS\\TEST.PIF";

// 545 bytes that are all different from a blank, so any byte written shows.
std::string PatternedPif(size_t size = kPifSize) {
    // The high bit is set in each byte, so none can be mistaken for a blank (0x20) or a zero. Byte
    // 0 is 0x83 and byte 1 is 0x8A; since 7 is odd, the low seven bits repeat only after 128
    // bytes, so text written at a slightly wrong offset shows as well. A size other than the
    // default makes a PIF that is too short.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(0x80 | (i * 7 + 3));
    return bytes;
}

// The field as the patcher leaves it: blanks, then the text and its zero.
std::string Field(const std::string& pif, UINT offset, UINT blanks) {
    // The length covers the whole blanked area, not just the text, so a comparison also catches
    // old bytes left behind the zero. The file must reach past the offset: substr throws beyond
    // the end and silently shortens a range that crosses it.
    return pif.substr(offset, blanks);
}

// Ranges are half open: a field at offset 10 with length 62 covers bytes 10 to 71, and byte 72
// already has to be unchanged.
bool InAnyField(size_t i, const std::vector<std::pair<UINT, UINT>>& fields) {
    for (auto [offset, length] : fields)
        if (i >= offset && i < offset + length) return true;
    return false;
}

} // namespace

using PifFiles = DosProgramsTest;

TEST_F(PifFiles, TestPifWritesOnlyProgramAndStartDirectory) {
    StartFrame();
    machine->WriteDosFile(kPif, PatternedPif());
    EXPECT_EQ(WriteTestPif(kPif, "tqcom.exe"), PIF_DONE);
    std::string before = PatternedPif(), after = Read(kPif);
    // Stops the test on a wrong length, because the loop below indexes up to kPifSize and a
    // patcher must neither grow nor cut the file.
    ASSERT_EQ(after.size(), size_t(kPifSize));

    std::string program = "C:\\TQORVANE\\tqcom.exe";
    // The path has 21 characters, so with its zero and 40 blanks it makes up the 62 bytes
    // compared.
    std::string wantProgram = program + '\0' + std::string(62 - program.size() - 1, ' ');
    EXPECT_EQ(Field(after, kPifProgramOffset, 62), wantProgram);
    EXPECT_EQ(after[kPifProgramOffset + 62], before[kPifProgramOffset + 62]); // not blanked
    std::string reports = Setting("Directories", "Reports", SettingsFileName);
    EXPECT_EQ(Field(after, kPifStartDirOffset, 64),
              reports + '\0' + std::string(64 - reports.size() - 1, ' '));
    // Each byte outside the two fields must still hold the pattern. The assertion ends the test at
    // the first difference, which keeps a shifted write from reporting hundreds of bytes.
    for (size_t i = 0; i < kPifSize; ++i)
        if (!InAnyField(i, {{kPifProgramOffset, 62}, {kPifStartDirOffset, 64}})) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
}

TEST_F(PifFiles, CollectorPifWritesProgramAndParametersOnly) {
    StartFrame();
    machine->WriteDosFile(kPif, PatternedPif());
    EXPECT_EQ(WriteCollectorPif(kPif, "NEW.TQD /X:MEM", "tqdata.exe"), PIF_DONE);
    std::string before = PatternedPif(), after = Read(kPif);
    // The caller passes only the first 14 characters; the patcher appends a blank and the /N:
    // switch with its quoted default text, 20 characters more. The 34 characters, the zero and 29
    // blanks make 64 bytes.
    std::string tail = "NEW.TQD /X:MEM /N:\"No Description\"";
    EXPECT_EQ(Field(after, kPifParametersOffset, 64),
              tail + '\0' + std::string(64 - tail.size() - 1, ' '));
    for (size_t i = 0; i < kPifSize; ++i)
        if (!InAnyField(i, {{kPifProgramOffset, 62}, {kPifParametersOffset, 64}})) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }

    // The collector patch leaves the start directory alone, as the loop above shows, so setting it
    // to the data directory takes this separate call. Only the text and its zero are compared
    // here, not the blanks behind them.
    EXPECT_EQ(SetPifStartDirToData(kPif), PIF_DONE);
    std::string data = Setting("Directories", "Data", SettingsFileName);
    EXPECT_EQ(Read(kPif).substr(kPifStartDirOffset, data.size() + 1), data + '\0');
}

TEST_F(PifFiles, TextsPastTheirFieldsAndShortOrMissingPifsAreRefusedUntouched) {
    StartFrame();
    const std::string longDirectory = "C:\\" + std::string(60, 'D');
    // One row drives both patchers, because the same setting can stop one and not the other:
    // Reports goes only into the test PIF, and the parameters only into the collector PIF.
    struct Case {
        const char* name;
        size_t pifSize; // 0: no PIF file
        const char* key;
        std::string value;
        int test, collector;
        size_t parameterLength = 43; // 63 characters with /N:"No Description"
    } cases[] = {
        {"a short PIF counts as missing", 544, nullptr, "", PIF_MISSING, PIF_MISSING},
        {"no PIF at all", 0, nullptr, "", PIF_MISSING, PIF_MISSING},
        {"no program directory", kPifSize, "Program", "", PIF_NO_PROGRAM_DIRECTORY,
         PIF_NO_PROGRAM_DIRECTORY},
        {"a program path of 63 characters", kPifSize, "Program", longDirectory,
         PIF_NO_PROGRAM_DIRECTORY, PIF_NO_PROGRAM_DIRECTORY},
        {"a start-up directory of 64 characters", kPifSize, "Reports", longDirectory + "\\ABCD",
         PIF_TEXT_TOO_LONG, PIF_DONE},
        {"parameters of 64 characters", kPifSize, "Program", "C:\\TQORVANE", PIF_DONE,
         PIF_TEXT_TOO_LONG, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are saved before the row changes one and written back at its end.
        // Otherwise the empty Program of one row would still be in force in the next and hide the
        // result that row is about.
        std::string program = Setting("Directories", "Program", SettingsFileName);
        std::string reports = Setting("Directories", "Reports", SettingsFileName);
        if (c.key)
            WritePrivateProfileString("Directories", c.key, c.value.c_str(), SettingsFileName);
        // For a row without a PIF a one-byte file is written first and then deleted, so the file
        // is gone whatever the row before left there.
        machine->WriteDosFile(kPif, PatternedPif(c.pifSize ? c.pifSize : 1));
        if (!c.pifSize) ::OpenFile(kPif, nullptr, OF_DELETE);
        std::string before = Read(kPif);
        // With the 20 characters appended by the patcher, 43 become 63 and leave room for the zero
        // in the 64-byte field; 44 become 64 and leave none, so the text is refused.
        const std::string parameters(c.parameterLength, 'P');
        EXPECT_EQ(WriteTestPif(kPif, "tqcom.exe"), c.test);
        // Contents are compared only for a refusal, which must happen before any byte is written.
        // What a successful patch writes is covered by the two tests above.
        if (c.test != PIF_DONE) {
            EXPECT_EQ(Read(kPif), before);
        }
        // The test patcher may have succeeded and changed the file, so the collector patcher gets
        // a fresh one. It has the same pattern as the first, which is why the earlier copy still
        // serves for the comparison.
        machine->WriteDosFile(kPif, PatternedPif(c.pifSize ? c.pifSize : 1));
        if (!c.pifSize) ::OpenFile(kPif, nullptr, OF_DELETE);
        EXPECT_EQ(WriteCollectorPif(kPif, parameters.c_str(), "tqdata.exe"), c.collector);
        if (c.collector != PIF_DONE) {
            EXPECT_EQ(Read(kPif), before);
        }
        WritePrivateProfileString("Directories", "Program", program.c_str(), SettingsFileName);
        WritePrivateProfileString("Directories", "Reports", reports.c_str(), SettingsFileName);
    }
    EXPECT_EQ(SetPifStartDirToReports("C:\\WINDOWS\\NONE.PIF"), -1);
}

TEST_F(PifFiles, PathErrorNamesTheSettingAtFault) {
    StartFrame();
    ShowPathError(PIF_NO_PROGRAM_DIRECTORY);
    ShowPathError(PIF_MISSING);
    auto boxes = BoxTexts();
    // Checked as an assertion because the next lines index both boxes; they are expected in the
    // order of the calls.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(
        boxes[0],
        "The PROGRAM path specified in the TQORVANE.INI file is incorrect.  Please change it");
    EXPECT_EQ(boxes[1], "The PIF FILES path specified in the TQORVANE.INI file is incorrect.  "
                        "Please change it");
}

// The text is cut at the blank before the fourth field from the end and the new placement, which
// brings its own leading blank, goes there. At least five fields are therefore needed: "1 2 3 4 5"
// keeps "1", while "1 2 3 4" has nothing in front of its last four and stays as it was.
TEST(DosAppPlacement, TheLastFourFieldsAreReplaced) {
    const struct {
        const char* value;
        BOOL replaced;
        const char* want;
    } cases[] = {
        {"0 1 -1 -1 10 20 30 40", TRUE, "0 1 -1 -1 100 200 500 340"},
        {"1 2 3 4 5", TRUE, "1 100 200 500 340"},
        {"x y z 7 6 5 4 3 2 1", TRUE, "x y z 7 6 5 100 200 500 340"},
        {"1 2 3 4", FALSE, "1 2 3 4"},
        {"5 6 7", FALSE, "5 6 7"},
        {"", FALSE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The edit is made in place and can lengthen the text: "1 2 3 4 5" grows from 9 to 17
        // characters. The buffer is therefore much larger than the longest row and its size is
        // passed along.
        char value[128];
        std::strcpy(value, c.value);
        EXPECT_EQ(ReplacePlacementFields(value, sizeof value, " 100 200 500 340"), c.replaced);
        EXPECT_STREQ(value, c.want);
    }
}

TEST_F(PifFiles, PlacementIsRewrittenOnlyWhereWindowsKeepsOne) {
    StartFrame();
    const char* pif = "C:\\WINDOWS\\tqcom.pif";
    WritePrivateProfileString("DOS Applications", pif, "0 1 -1 -1 1 2 3 4", "DOSAPP.INI");
    SetDosAppPlacement(pif, " 100 200 500 340");
    EXPECT_EQ(Setting("DOS Applications", pif, "DOSAPP.INI"), "0 1 -1 -1 100 200 500 340");
    // No entry exists under this path, and the call must not create one; Setting then reports
    // "(absent)".
    SetDosAppPlacement("C:\\WINDOWS\\NEW.PIF", " 100 200 500 340");
    EXPECT_EQ(Setting("DOS Applications", "C:\\WINDOWS\\NEW.PIF", "DOSAPP.INI"), "(absent)");
}

TEST_F(PifFiles, EmsIsUsableUnlessConfigSysSaysNoemsOrFrames) {
    StartFrame();
    // Two zero bytes stand between the lines on purpose. The row below passes sizeof less one as
    // the length, since a string built from the bare pointer would end after "FILES=40" and its
    // line break and never contain the EMM386 line.
    static const char kZero[] = "FILES=40\r\n\0\0DEVICE=EMM386.EXE NoEms";
    const struct {
        std::string config;
        bool present;
        int usable;
    } cases[] = {
        {"DEVICE=C:\\DOS\\EMM386.EXE noems\r\n", true, 0},
        {"DEVICE=C:\\DOS\\EMM386.EXE NOEMS\r\n", true, 0},
        {"DEVICE=C:\\DOS\\EMM386.EXE FRAMES=D000\r\n", true, 0},
        {"DEVICE=C:\\DOS\\HIMEM.SYS\r\nDEVICE=C:\\DOS\\EMM386.EXE RAM\r\n", true, 1},
        {std::string(kZero, sizeof kZero - 1), true, 0}, // a zero byte does not hide the rest
        {"", false, 0},
    };
    // The boot drive counts from 0 for A, so a value of 2 gives C:\CONFIG.SYS.
    std::string path = std::string(1, char('A' + GetBootDrive())) + ":\\CONFIG.SYS";
    // Each row replaces the file of the row before; the last one deletes it, and a machine without
    // CONFIG.SYS counts as having no usable EMS.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present ? c.config : "(none)");
        if (c.present)
            machine->WriteDosFile(path, c.config);
        else
            ::OpenFile(path.c_str(), nullptr, OF_DELETE);
        EXPECT_EQ(IsEmsUsable(), c.usable);
    }
}

TEST_F(PifFiles, ReportFilesOfAPatternAreDeleted) {
    StartFrame();
    std::string reports = Setting("Directories", "Reports", SettingsFileName);
    for (const char* name : {"tqcom.rpt", "tqcom.jnl", "tqlpt.rpt", "keep.txt"})
        machine->WriteDosFile(reports + "\\" + name, "x");
    DeleteReportFiles("tqfd.rpt"); // none there: nothing happens
    // Takes tqcom.rpt and tqcom.jnl, so the next pattern finds just tqlpt.rpt; keep.txt matches
    // neither and must survive.
    DeleteReportFiles("tqcom.*");
    DeleteReportFiles("*.rpt");
    EXPECT_FALSE(machine->DosFileExists(reports + "\\tqcom.rpt"));
    EXPECT_FALSE(machine->DosFileExists(reports + "\\tqcom.jnl"));
    EXPECT_FALSE(machine->DosFileExists(reports + "\\tqlpt.rpt"));
    EXPECT_TRUE(machine->DosFileExists(reports + "\\keep.txt"));
}
