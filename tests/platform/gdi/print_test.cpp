#include "gdi_fixture.h"

#include <cstdio>
#include <cstring>

namespace {

// Runs the command through the shell and gathers its standard output. A command that cannot be
// started gives an empty string, and the exit status is dropped, so callers judge by the text.
std::string CommandOutput(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::vector<std::string> SpoolFiles(const TempHome& home) {
    std::vector<std::string> out;
    // With an error code the iterator does not throw when the spool directory is missing; the loop
    // then runs zero times, and the result is as empty as for a directory without files.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(home.File("spool"), ec))
        out.push_back(e.path().string());
    return out;
}

// The print routine's page: a Courier New font of VERTRES / 66 selected for every page.
HFONT PrintFont(HDC dc) {
    // On the 3300-line page this gives 50. A positive height asks for the whole character cell,
    // which is why tmHeight is later expected to be 50. The caller deletes the font.
    int line = GetDeviceCaps(dc, VERTRES) / 66;
    return CreateFont(line, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0x20,
                      PROOF_QUALITY, 0x34, "Courier New");
}

} // namespace

TEST(Print, DeviceCapsAreConsistent) {
    HDC display = CreateIC("display", nullptr, nullptr, nullptr);
    HDC printer = CreateIC("PDF", "PDF Printer", "FILE:", nullptr);
    // Without a file name the metafile is kept in memory. CloseMetaFile ends this DC and yields
    // the metafile handle, so it is released by DeleteMetaFile and not by DeleteDC.
    HDC meta = CreateMetaFile(nullptr);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(display, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(meta, TECHNOLOGY), DT_METAFILE);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(meta, LOGPIXELSY), 96); // the page font's height is the screen's
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 300);
    // At 300 dots per inch this is 11 inches, so 66 lines come to six per inch.
    EXPECT_EQ(GetDeviceCaps(printer, VERTRES), 3300);
    for (HDC dc : {display, printer, meta}) {
        EXPECT_EQ(GetDeviceCaps(dc, CLIPCAPS), CP_RECTANGLE);
        EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT);
        // Size in millimetres agrees with resolution and dots per inch.
        int mm = GetDeviceCaps(dc, HORZRES) * 254 / (GetDeviceCaps(dc, LOGPIXELSX) * 10);
        // An inch is 25.4 mm, written as 254 over 10 to stay in integers. For the display 1024 *
        // 254 / 960 truncates to 270; the tolerance of 1 allows for a driver that rounds
        // differently.
        EXPECT_NEAR(GetDeviceCaps(dc, HORZSIZE), mm, 1);
    }
    EXPECT_EQ(CreateIC("HPPCL5", "LaserJet", "LPT1:", nullptr), nullptr); // no such driver
    DeleteDC(display);
    DeleteDC(printer);
    DeleteMetaFile(CloseMetaFile(meta));
}

// The display's record is stored in data files: its values stay put.
TEST(Print, DisplayCapsAreFixed) {
    HDC display = CreateIC("display", nullptr, nullptr, nullptr);
    // The values also have to agree with one another: 768 lines at 96 per inch are 203 mm, and
    // ASPECTXY 51 is the rounded diagonal of 36 by 36.
    const std::pair<int, int> want[] = {
        {DRIVERVERSION, 0x030A},
        {TECHNOLOGY, DT_RASDISPLAY},
        {HORZSIZE, 270},
        {VERTSIZE, 203},
        {HORZRES, 1024},
        {VERTRES, 768},
        {BITSPIXEL, 24},
        {PLANES, 1},
        {NUMBRUSHES, -1},
        {NUMPENS, -1},
        {NUMMARKERS, 0},
        {NUMFONTS, 0},
        {NUMCOLORS, -1},
        {PDEVICESIZE, 0x20},
        {ASPECTX, 36},
        {ASPECTY, 36},
        {ASPECTXY, 51},
        {LOGPIXELSX, 96},
        {LOGPIXELSY, 96},
        {SIZEPALETTE, 0},
        {NUMRESERVED, 0},
        {COLORRES, 24},
        {CLIPCAPS, CP_RECTANGLE},
        {RASTERCAPS, 0x2E99},
        {CURVECAPS, 0x89},
        {LINECAPS, 0xA2},
        {POLYGONALCAPS, 0x83},
        {TEXTCAPS, 0x3C05},
    };
    // The index is streamed so that a failure names the capability that changed.
    for (auto [index, value] : want)
        EXPECT_EQ(GetDeviceCaps(display, index), value) << index;
    // An index that stands for no capability answers 0.
    EXPECT_EQ(GetDeviceCaps(display, 1000), 0);
    DeleteDC(display);
}

TEST(Print, NewFrameGivesTheDefaultsBack) {
    TempHome home;
    HDC dc = CreateDC("PDF", "PDF Printer", "FILE:", nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFO doc{sizeof(DOCINFO), "Report", nullptr};
    ASSERT_GT(StartDoc(dc, &doc), 0);
    HFONT font = PrintFont(dc);
    SelectObject(dc, font);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 50);
    // Ends the page and resets the DC's attributes, while the job itself stays open for the next
    // page.
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16); // the System font again: the font must be selected anew
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    // The value returned shows that the page end took the font out of the DC, yet its handle is
    // still valid and can be selected again.
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    // One page is already finished at this point, so the abort has to discard completed output
    // too.
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_TRUE(SpoolFiles(home).empty()); // an aborted job leaves nothing
    DeleteDC(dc);
    DeleteObject(font);
}

TEST(Print, TwoPagePdf) {
    TempHome home;
    HDC dc = CreateDC("PDF", "PDF Printer", "FILE:", nullptr);
    DOCINFO doc{sizeof(DOCINFO), "C:\\TQORVANE\\REPORTS\\SYSTEM.RPT", nullptr};
    ASSERT_GT(StartDoc(dc, &doc), 0);
    HFONT font = PrintFont(dc);
    for (const char* text : {"First page line", "Second page line"}) {
        // Selected inside the loop because NEWFRAME resets the DC. Putting the old font back each
        // time also leaves the created one unselected when it is deleted.
        HGDIOBJ old = SelectObject(dc, font);
        TextOut(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
        MoveTo(dc, 0, 100);
        LineTo(dc, 2000, 100);
        SelectObject(dc, old);
        ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    }
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    DeleteObject(font);
    std::vector<std::string> files = SpoolFiles(home);
    ASSERT_EQ(files.size(), 1u);
    // The dot in the title's SYSTEM.RPT becomes an underscore in the spool file's name.
    EXPECT_NE(files[0].find("SYSTEM_RPT"), std::string::npos);
    std::vector<uint8_t> pdf = ReadBytes(files[0]);
    ASSERT_GT(pdf.size(), 4u);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
    // The inspection tools are optional: the shell's command -v succeeds when the tool is found,
    // and otherwise the block is skipped.
    if (std::system("command -v pdfinfo > /dev/null 2>&1") == 0) {
        std::string info = CommandOutput("pdfinfo '" + files[0] + "'");
        size_t at = info.find("Pages:");
        ASSERT_NE(at, std::string::npos);
        // Steps over the six characters of "Pages:"; atoi skips the blanks before the number.
        EXPECT_EQ(std::atoi(info.c_str() + at + 6), 2);
    }
    if (std::system("command -v pdftotext > /dev/null 2>&1") == 0) {
        // The trailing dash sends the extracted text to standard output, where CommandOutput can
        // collect it.
        std::string text = CommandOutput("pdftotext '" + files[0] + "' -");
        size_t first = text.find("First page line"), second = text.find("Second page line");
        EXPECT_NE(first, std::string::npos) << text;
        EXPECT_NE(second, std::string::npos);
        EXPECT_NE(text.find('\f', first), std::string::npos); // a page break between them
    }
}

TEST(Print, PortsAndOutputFiles) {
    TempHome home;
    // The PDF driver writes to a file the port names (a DOS path), or to DOCINFO's output.
    HDC dc = CreateDC("PDF", "PDF Printer", "C:\\OUT.PDF", nullptr);
    DOCINFO doc{sizeof(DOCINFO), "x", nullptr};
    ASSERT_GT(StartDoc(dc, &doc), 0);
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(EndDoc(dc), 0);
    // C:\OUT.PDF is found as OUT.PDF in the home's drive_c directory.
    EXPECT_TRUE(std::filesystem::exists(home.File("drive_c/OUT.PDF")));
    std::string named = home.File("named.pdf");
    DOCINFO toFile{sizeof(DOCINFO), "y", named.c_str()};
    // The same DC takes a second job once the first has ended, and the output named in DOCINFO is
    // used in place of the port given to CreateDC.
    ASSERT_GT(StartDoc(dc, &toFile), 0);
    EXPECT_EQ(StartDoc(dc, &toFile), SP_ERROR); // one job at a time
    // The refused StartDoc must leave the running job intact, so this EndDoc still succeeds and
    // the file appears though no page was ended.
    EXPECT_GT(EndDoc(dc), 0);
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_EQ(EndDoc(dc), SP_ERROR); // no job
    DeleteDC(dc);
    // Nothing prints on a DC that has no job, nor on an information DC.
    HDC ic = CreateIC("PDF", "PDF Printer", "FILE:", nullptr);
    EXPECT_EQ(StartDoc(ic, &doc), SP_ERROR);
    DeleteDC(ic);
}

// An abort procedure that says stop ends the job at the next page.
TEST(Print, AbortProcStopsTheJob) {
    TempHome home;
    HDC dc = CreateDC("PDF", "PDF Printer", "FILE:", nullptr);
    // A lambda without captures converts to a plain function pointer, which the escape takes
    // directly as its data argument.
    ABORTPROC stop = [](HDC, int) -> BOOL { return FALSE; };
    EXPECT_GT(Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(stop), nullptr), 0);
    DOCINFO doc{sizeof(DOCINFO), "z", nullptr};
    ASSERT_GT(StartDoc(dc, &doc), 0);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
    // The abort has already closed the job, so there is nothing left to end and the spool is
    // empty.
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_TRUE(SpoolFiles(home).empty());
    DeleteDC(dc);
}

// The LP driver hands the finished PDF to the host's lp with an argument vector: a queue name
// that could be an option or hold shell syntax is refused.
TEST(Print, LpDriverRunsLpWithArguments) {
    TempHome home;
    std::string bin = home.File("bin");
    std::filesystem::create_directories(bin);
    std::string log = home.File("lp.log");
    {
        // The inner scope closes the script before it is run; a file still open for writing cannot
        // be executed on Linux.
        std::ofstream lp(bin + "/lp");
        // Logs each argument on its own line, then lets a second loop leave the last one, the file
        // name, in f and appends that file's first four bytes. This happens while lp runs because
        // the driver removes the file afterwards.
        lp << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << log << "'\n"
           << "for a in \"$@\"; do f=\"$a\"; done\nhead -c 4 \"$f\" >> '" << log << "'\n";
    }
    std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The new directory goes in front so that this lp is found before one installed on the host.
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    EXPECT_EQ(CreateDC("LP", "Office", "-dx", nullptr), nullptr);
    EXPECT_EQ(CreateDC("LP", "Office", "a;rm -rf x", nullptr), nullptr);
    HDC dc = CreateDC("LP", "Office", "office_queue", nullptr);
    ASSERT_NE(dc, nullptr);
    // A shell would expand $(report); the log has to show the title unchanged.
    DOCINFO doc{sizeof(DOCINFO), "My $(report)", nullptr};
    ASSERT_GT(StartDoc(dc, &doc), 0);
    TextOut(dc, 0, 0, "x", 1);
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    setenv("PATH", oldPath.c_str(), 1);

    // The log is read without waiting, so EndDoc must not return before lp has finished.
    std::vector<uint8_t> out = ReadBytes(log);
    std::string args(out.begin(), out.end());
    // Everything before the "--" that ends the options is compared: the queue after -d and the
    // title after -t.
    EXPECT_EQ(args.substr(0, args.find("--")), "-d\noffice_queue\n-t\nMy $(report)\n");
    EXPECT_NE(args.find("%PDF"), std::string::npos);
    EXPECT_TRUE(SpoolFiles(home).empty()); // handed over, then removed
}

TEST(Print, PrinterNamedByWinIni) {
    TempHome home;
    // An output stream does not create directories, so the path has to exist before the file is
    // opened.
    std::filesystem::create_directories(home.File("drive_c/WINDOWS"));
    {
        std::ofstream ini(home.File("drive_c/WINDOWS/WIN.INI"), std::ios::binary);
        ini << "[windows]\r\ndevice=PDF Printer,PDF,FILE:\r\n[devices]\r\n"
            << "PDF Printer=PDF,FILE:\r\nOffice=LP, office \r\nOld=HPPCL,LPT1:\r\n";
    }
    // With the driver left null, both driver and port come from the entry "PDF Printer=PDF,FILE:"
    // in [devices].
    HDC pdf = CreateIC(nullptr, "PDF Printer", nullptr, nullptr);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(GetDeviceCaps(pdf, TECHNOLOGY), DT_RASPRINTER);
    DeleteDC(pdf);
    HDC lp = CreateIC("LP", "Office", nullptr, nullptr); // port from the entry, blanks trimmed
    EXPECT_NE(lp, nullptr);
    DeleteDC(lp);
    EXPECT_EQ(CreateIC(nullptr, "Old", nullptr, nullptr), nullptr);     // driver we lack
    EXPECT_EQ(CreateIC(nullptr, "Missing", nullptr, nullptr), nullptr); // no entry
}
