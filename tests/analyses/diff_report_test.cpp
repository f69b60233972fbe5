/*
 * Compares two hand-filled operating system records and checks the written report text down to the
 * spacing. The section callback runs the comparison inside WriteDiffReportFile, so the header is
 * built from the counts passed in, while the comparison leaves its own counts in the same
 * variable. The date line is cut off before the exact match.
 */
#include "analyses/diff_report.h"

#include "analyses/os_compare.h"
#include "temp_machine.h"

#include "render/globals.h"
#include "resources/resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The report from its "Loaded:" line on; the header above it carries today's date.
std::string Body(const std::string& report) {
    // Without a "Loaded:" line the whole report is returned, so a failed match shows all that was
    // written.
    size_t at = report.find("Loaded:");
    return at == std::string::npos ? report : report.substr(at);
}

TEST(DiffReport, WinOsReportText) {
    TempMachine machine;
    OsDiffRecord l, r;
    ClearOsDiffRecord(l);
    ClearOsDiffRecord(r);
    std::strcpy(l.description, "Front desk");
    std::strcpy(r.description, "Lab machine");
    std::strcpy(l.platform, "DOS");
    std::strcpy(r.platform, "DOS");
    l.dosPresent = r.dosPresent = 1;
    std::strcpy(l.dosVersion, "5.0");
    std::strcpy(r.dosVersion, "6.0");
    // These texts differ only in letter case and must not count as a difference; the DOS version
    // is the one starred item.
    std::strcpy(l.files, "30 (BIOS), 40 (CONFIG.SYS)");
    std::strcpy(r.files, "30 (BIOS), 40 (config.sys)");

    // The summary shows the counts of the last display, held to the items compared.
    DiffCounts counts{13, 11};
    // The lambda captures counts by reference. The header turns 13 differences out of 11 items
    // into "11 out of 11", and the comparison run here then leaves 11 items and 1 difference.
    auto sections = [&](CTextOutput& out) {
        CompareOperatingSystems(out, {l, r, "FRONT.TQD", "LAB.TQD", counts}, 1);
    };
    ASSERT_TRUE(WriteDiffReportFile("osdiff.rpt", IDS_OSDIFF_OS_DIFFERENCE_REPORT,
                                    {l.description, "FRONT.TQD", r.description, "LAB.TQD"}, counts,
                                    sections));
    EXPECT_EQ(counts.items, 11);
    EXPECT_EQ(counts.differences, 1);
    std::string report = machine.ReadDosFile("C:\\TQORVANE\\REPORTS\\OSDIFF.RPT");
    EXPECT_NE(report.find("OS Difference Report"), std::string::npos);
    // Unmarked lines are expected too, because the last argument of the comparison, 1, asks for
    // the expanded form. The Files text is 26 characters in a 24-character column, so it pushes
    // the right-hand text along instead of being cut.
    EXPECT_EQ(Body(report),
              "Loaded:   Front desk                              FRONT.TQD\r\n"
              "Compared: Lab machine                             LAB.TQD\r\n"
              "Summary:  11 out of 11 configuration items\r\n"
              "\r\n"
              "Item                  Loaded:                 Compared:\r\n"
              "----------------------------------------------------------------------\r\n"
              "General:\r\n"
              "  Filename:           FRONT.TQD               LAB.TQD\r\n"
              "  Platform:           DOS                     DOS\r\n"
              "  Date:               --                      --\r\n"
              "\r\n"
              "DOS Summary\r\n"
              "* DOS Version:        5.0                     6.0\r\n"
              "  Comspec:            --                      --\r\n"
              "                      --                      --\r\n"
              "  Boot Drive:         --                      --\r\n"
              "  Publisher:          --                      --\r\n"
              "  DOS loaded in:      --                      --\r\n"
              "  Last Drive:         --                      --\r\n"
              "  Files:              30 (BIOS), 40 (CONFIG.SYS)  30 (BIOS), 40 (config.sys)\r\n"
              "  Buffers:            --                      --\r\n"
              "  Print:              --                      --\r\n"
              "  Share:              --                      --\r\n"
              "\r\n");
}

} // namespace
