/*
 * Starts PIFs and programs with WinExec and checks how the command is resolved, what the program
 * receives, which error code comes back and what the window hooks are told. PROBE.EXE is the usual
 * target: it writes its arguments and directory to probe.out in the directory it runs in, which
 * the tests read back after WaitForDosPrograms. Details of a start are looked up with
 * FindDosProgram, using the WinExec result as the instance. Window placement comes from
 * DOSAPP.INI, under the path of the PIF.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dos_machine.h"
#include "tq/dos.h"
#include "windows.h"

namespace {

std::string PifFile(const char* title, const char* program, const char* dir, const char* params) {
    tq::PifRecord pif = tq::MakePif(title, program, dir, params);
    uint8_t b[tq::kPifFileSize];
    tq::EncodePif(pif, b);
    // The length is given because the record contains zero bytes, at which a plain C string would
    // end.
    return std::string(reinterpret_cast<char*>(b), sizeof b);
}

} // namespace

TEST(WinExec, PifRunsItsProgramInItsDirectoryWithItsParameters) {
    DosMachine m;
    // The parameters hold quotes, a semicolon, $( ), backquotes and a pipe, all of which a shell
    // would act on.
    m.Write("C:\\WINDOWS\\probe.pif",
            PifFile("Probe Window", "C:\\TQORVANE\\PROBE.EXE", "C:\\TQORVANE\\DATA",
                    "X.TQD /N:\"a; $(b) `c` | d\""));
    UINT r = WinExec("C:\\WINDOWS\\probe.pif", SW_SHOWNORMAL);
    ASSERT_GT(r, 32u);
    tq::DosProgramInfo info;
    ASSERT_TRUE(tq::FindDosProgram(static_cast<uint16_t>(r), info));
    EXPECT_EQ(info.title, "Probe Window");
    EXPECT_TRUE(tq::IsDosProgramRunning("PROBE WINDOW")); // until the pump has reaped it
    ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    EXPECT_FALSE(tq::IsDosProgramRunning("Probe Window"));

    // The whole tail arrives as one argument, untouched by any shell.
    std::string out = m.Read("C:\\TQORVANE\\DATA\\probe.out");
    EXPECT_NE(out.find("argc=2\narg=X.TQD /N:\"a; $(b) `c` | d\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("/drive_c/TQORVANE/DATA\n"), std::string::npos) << out;
    EXPECT_NE(out.find("doscwd=C:\\TQORVANE\\DATA\n"), std::string::npos) << out;
    // The output can still be fetched by instance after the program has ended.
    EXPECT_EQ(tq::DosProgramOutput(static_cast<uint16_t>(r)), "probe ran\n");
}

TEST(WinExec, CommandLineParametersReplaceThePifsAndProgramsRunDirectly) {
    DosMachine m;
    m.Write("C:\\WINDOWS\\probe.pif",
            PifFile("P", "C:\\TQORVANE\\PROBE.EXE", "C:\\TQORVANE", "pif"));
    ASSERT_GT(WinExec("C:\\WINDOWS\\probe.pif given", SW_SHOWNORMAL), 32u);
    // No extension: .EXE is found; no PIF: the start-up directory is the program's own.
    UINT direct = WinExec("C:\\TQORVANE\\probe EXIT=7", SW_SHOWNORMAL);
    ASSERT_GT(direct, 32u);
    // A bare name is looked for in the current, Windows and system directories.
    UINT bare = WinExec("tqsys.pif", SW_SHOWNORMAL);
    ASSERT_GT(bare, 32u);
    tq::DosProgramInfo found;
    ASSERT_TRUE(tq::FindDosProgram(static_cast<uint16_t>(bare), found));
    EXPECT_EQ(found.pifPath, "C:\\WINDOWS\\tqsys.pif");
    ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    // Both probe runs write here: the first because its PIF names C:\TQORVANE as directory, the
    // second because that is where the program lies. "given" has to appear and the PIF's own "pif"
    // must not.
    std::string out = m.Read("C:\\TQORVANE\\probe.out");
    EXPECT_NE(out.find("arg=given\n"), std::string::npos) << out;
    EXPECT_NE(out.find("arg=EXIT=7\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("arg=pif"), std::string::npos) << out;
    tq::DosProgramInfo info;
    // An ended program can still be found, now with its exit code. Without a PIF the title is the
    // base name of the program in capitals.
    ASSERT_TRUE(tq::FindDosProgram(static_cast<uint16_t>(direct), info));
    EXPECT_EQ(info.title, "PROBE");
    EXPECT_EQ(info.exitCode, 7);
}

TEST(WinExec, Errors) {
    DosMachine m;
    m.Write("C:\\TQORVANE\\REAL.EXE", "MZ\x90\x00\x03");
    m.Write("C:\\TQORVANE\\ESCAPE.EXE", tq::DosProgramMarker("../../bin/sh"));
    m.Write("C:\\TQORVANE\\GONE.EXE", tq::DosProgramMarker("no_such_program"));
    m.Write("C:\\TQORVANE\\README.TXT", "text");
    m.Write("C:\\WINDOWS\\short.pif", "too short");
    m.Write("C:\\WINDOWS\\noprog.pif", PifFile("N", "C:\\TQORVANE\\MISSING.EXE", "", ""));
    m.Write("C:\\WINDOWS\\nodir.pif", PifFile("N", "C:\\TQORVANE\\PROBE.EXE", "C:\\NOWHERE", ""));
    // The results are the classic WinExec codes: 2 for a file not found, 3 for a path not found,
    // 11 for a file that is no valid program. A fault behind a PIF counts like a direct one:
    // noprog.pif gives 2 for its missing program, nodir.pif 3 for its missing directory.
    struct Case {
        const char* command;
        UINT want;
    } cases[] = {
        {"C:\\WINDOWS\\missing.pif", 2},
        {"C:\\NOWHERE\\x.pif", 3},
        {"C:\\TQORVANE\\MISSING.EXE", 2},
        {"C:\\TQORVANE\\REAL.EXE", 11},
        {"C:\\TQORVANE\\ESCAPE.EXE", 11},
        {"C:\\TQORVANE\\GONE.EXE", 2},
        {"C:\\TQORVANE\\README.TXT", 11},
        {"C:\\WINDOWS\\short.pif", 11},
        {"C:\\WINDOWS\\noprog.pif", 2},
        {"C:\\WINDOWS\\nodir.pif", 3},
        {"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(WinExec(c.command, SW_SHOWNORMAL), c.want);
    }
    // A failed start must leave no entry among the running programs.
    EXPECT_TRUE(tq::RunningDosPrograms().empty());
}

TEST(WinExec, DosAppIniPlacementAndWindowHooks) {
    DosMachine m;
    WritePrivateProfileString("DOS Applications", "C:\\WINDOWS\\tqcom.pif",
                              "0 1 -1 -1 10 20 300 400", "DOSAPP.INI");
    std::vector<std::string> events;
    std::string shown;
    std::vector<tq::DosProgramInfo> opened;
    // The first hook returns a handle for the window, here 42. The output and close hooks get it
    // back, which ties their calls to the program that was opened.
    tq::SetDosWindowHooks({[&](const tq::DosProgramInfo& info) {
                               opened.push_back(info);
                               events.push_back("open " + info.title);
                               return uintptr_t{42};
                           },
                           [&](uintptr_t w, const char* b, size_t n) {
                               if (w == 42) shown.append(b, n);
                           },
                           [&](uintptr_t w) { events.push_back("close " + std::to_string(w)); }});
    ASSERT_GT(WinExec("C:\\WINDOWS\\tqcom.pif", SW_SHOWNORMAL), 32u);
    ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    // A PIF without an entry is placed by the window layer's default.
    WritePrivateProfileString("DOS Applications", "C:\\WINDOWS\\tqsys.pif", nullptr, "DOSAPP.INI");
    ASSERT_GT(WinExec("C:\\WINDOWS\\tqsys.pif", SW_SHOWNORMAL), 32u);
    ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    // The hooks hold references to locals of this test, so they are taken out before those locals
    // go.
    tq::SetDosWindowHooks({});

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].title, "Check Serial Ports");
    EXPECT_TRUE(opened[0].hasPlacement);
    // The entry "0 1 -1 -1 10 20 300 400" places the window by its last four numbers, in the order
    // left, top, right, bottom.
    EXPECT_EQ(opened[0].placement.left, 10);
    EXPECT_EQ(opened[0].placement.bottom, 400);
    EXPECT_FALSE(opened[1].hasPlacement);
    // The wait between the two starts makes this order certain: the first window closes before the
    // second opens.
    EXPECT_EQ(events, (std::vector<std::string>{"open Check Serial Ports", "close 42",
                                                "open Check System Board", "close 42"}));
    EXPECT_NE(shown.find("Check Serial Ports started"), std::string::npos) << shown;
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\Reports\\tqcom.rpt"));
    EXPECT_TRUE(m.Exists("C:\\TQORVANE\\Reports\\tqsys.jnl"));
}

TEST(WinExec, PlacementIsTheLastFourFields) {
    DosMachine m;
    // Counting runs from the end, so any number of fields may come before the four. "2 9 8 7 6 5 4
    // 3 2 1" gives 4, 3, 2, 1, taken as it stands although right is less than left. With three
    // numbers, or none, there is no placement.
    struct Case {
        const char* value;
        bool has;
        RECT rect;
    } cases[] = {
        {"0 1 -1 -1 100 200 500 340", true, {100, 200, 500, 340}},
        {" 100 200 579 315", true, {100, 200, 579, 315}},
        {"2 9 8 7 6 5 4 3 2 1", true, {4, 3, 2, 1}},
        {"100 200 500", false, {}},
        {"none", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WritePrivateProfileString("DOS Applications", "C:\\WINDOWS\\tqlpt.pif", c.value,
                                  "DOSAPP.INI");
        UINT r = WinExec("C:\\WINDOWS\\tqlpt.pif", SW_SHOWNORMAL);
        ASSERT_GT(r, 32u);
        tq::DosProgramInfo info;
        ASSERT_TRUE(tq::FindDosProgram(static_cast<uint16_t>(r), info));
        EXPECT_EQ(info.hasPlacement, c.has);
        if (c.has) {
            EXPECT_EQ(info.placement.left, c.rect.left);
            EXPECT_EQ(info.placement.top, c.rect.top);
            EXPECT_EQ(info.placement.right, c.rect.right);
            EXPECT_EQ(info.placement.bottom, c.rect.bottom);
        }
        // Each round waits for its program to end before the next one rewrites the entry and
        // starts the same PIF.
        ASSERT_TRUE(tq::WaitForDosPrograms(10000));
    }
}
