/*
 * Checks the environment, login time, network and CMOS output, as report text and as drawn pages.
 * Environment tests put a block into a data file with Load, while the network and CMOS tests write
 * straight into the program's global records, which the page functions then read. Fields set early
 * in a test stay set for its later renderings, so the order of the assignments matters.
 */
#include "render/environment_pages.h"
#include "render/page_kinds.h"

#include "drawn_page.h"

#include "sysdata/name_tables.h"

#include <cstring>
#include <string>

namespace {

using tqtest::SetText;

// The variables take these colours in turn, beginning with navy.
constexpr COLORREF Navy = RGB(0, 0, 128), Black = RGB(0, 0, 0);

class EnvironmentPages : public PageTest {};

TEST_F(EnvironmentPages, LongVariablesWrapEverySeventyCharacters) {
    // 5 + 136 characters make 141, which wraps as 70 + 70 + 1; 4 + 66 make exactly 70, which must
    // not start a second line.
    const std::string v141 = "PATH=" + std::string(136, 'p');
    const std::string v70 = "LIB=" + std::string(66, 'l');
    Load([&](tqtest::DataFileBuilder& b) {
        // The empty line between the two variables must yield neither a line nor a colour change.
        b.Text(SECTION_ENVIRONMENT, v141 + "\n\n" + v70 + "\nPROMPT=$p$g\n");
    });
    std::string text = WriteToFile([](CFileOutput& o) { WriteEnvironmentPage(o); });
    // Continuation lines are indented by five spaces, which on screen is column 5.
    EXPECT_EQ(text, v141.substr(0, 70) + "\r\n     " + v141.substr(70, 70) + "\r\n     " +
                        v141.substr(140) + "\r\n" + v70 + "\r\nPROMPT=$p$g\r\n");

    // Colours go by variable, not by line.
    DrawnPage page = RenderDrawnPage(PAGE_ENVIRONMENT);
    ASSERT_EQ(page.texts.size(), 5u);
    const struct {
        int x, y;
        COLORREF color;
    } want[] = {{ColumnX(0), RowY(0), Navy},
                {ColumnX(5), RowY(1), Navy},
                {ColumnX(5), RowY(2), Navy},
                {ColumnX(0), RowY(3), Black},
                {ColumnX(0), RowY(4), Navy}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.texts[i].x, want[i].x);
        EXPECT_EQ(page.texts[i].y, want[i].y);
        EXPECT_EQ(page.texts[i].color, want[i].color);
    }
    EXPECT_EQ(page.Height(), RowY(5));
}

TEST_F(EnvironmentPages, APageTallerThanSixteenBitsSaturates) {
    std::string block;
    // 4200 rows of 16 make 67200, above the 65535 that the height's half of the extent can hold;
    // cut to 16 bits it would read 1664.
    for (int i = 0; i < 4200; ++i)
        block += "V=" + std::to_string(i) + "\n";
    Load([&](tqtest::DataFileBuilder& b) { b.Text(SECTION_ENVIRONMENT, block); });
    DrawnPage page = RenderDrawnPage(PAGE_ENVIRONMENT);
    EXPECT_EQ(page.Height(), 0xFFFF);
    // Rows past the coordinate range are left out, never wrapped onto the top.
    ASSERT_EQ(page.texts.size(), 2048u);
    // Row 2047 lies at 32752, the last row top within a signed 16-bit coordinate; row 2048 would
    // be at 32768 and read back as -32768.
    EXPECT_EQ(page.texts.back().y, RowY(2047));
    for (const DrawnText& t : page.texts)
        EXPECT_GE(t.y, 0);
}

TEST_F(EnvironmentPages, StringsEndingInNulsAreVariablesToo) {
    Load([](tqtest::DataFileBuilder& b) {
        // The length is given because the block contains nuls: 22 characters and a nul, then 11
        // and a nul, make 35.
        b.Add(SECTION_ENVIRONMENT, "COMSPEC=C:\\COMMAND.COM\0PROMPT=$P$G\0\0", 35);
    });
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteEnvironmentPage(o); }),
              "COMSPEC=C:\\COMMAND.COM\r\nPROMPT=$P$G\r\n");
}

TEST_F(EnvironmentPages, NoEnvironmentBlockNoLines) {
    Load();
    EXPECT_EQ(WriteToFile([](CFileOutput& o) { WriteEnvironmentPage(o); }), "");
}

TEST_F(EnvironmentPages, LoginTimes) {
    // Years below 80 belong to the 2000s, so 79 is 2079 and 80 is 1980. Hours 0 and 12 both show
    // as 12, with AM and PM. A month of 0 or 13 and a weekday of 7 give empty names but keep their
    // spaces, and hour 24 drops the hour and its colon while the minutes stay.
    const struct {
        uint8_t year, month, day, hour, minute, weekday;
        const char* want;
    } cases[] = {
        {93, 3, 1, 14, 5, 1, "Monday March 1, 1993  2:05PM"},
        {79, 12, 31, 0, 0, 0, "Sunday December 31, 2079  12:00AM"},
        {80, 1, 2, 12, 30, 3, "Wednesday January 2, 1980  12:30PM"},
        {99, 6, 15, 11, 59, 6, "Saturday June 15, 1999  11:59AM"},
        {0, 7, 4, 23, 9, 2, "Tuesday July 4, 2000  11:09PM"},
        {93, 13, 1, 24, 45, 7, "  1, 1993  45AM"}, // out of range: empty names and hour
        {93, 0, 1, 1, 5, 4, "Thursday  1, 1993  1:05AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        uint8_t info[64] = {};
        const uint8_t time[7] = {c.year, c.month, c.day, c.hour, c.minute, 0, c.weekday};
        // The seven time bytes sit at offset 56, and the weekday is the last of them, after a byte
        // that the expected texts do not show.
        std::memcpy(info + 56, time, 7);
        char buffer[256];
        EXPECT_STREQ(FormatLoginTime(info, buffer), c.want);
    }
}

TEST_F(EnvironmentPages, NetworkGroupsFollowTheirFlags) {
    // A reference to the global record: each assignment changes what the next rendering shows,
    // without a Load.
    auto& net = NetworkInfoRecord;
    net.networkKind = 0;
    DrawnPage none = RenderDrawnPage(PAGE_NETWORK_INFO);
    ASSERT_EQ(none.texts.size(), 1u);
    EXPECT_EQ(none.texts[0].text, "No network");
    EXPECT_EQ(none.texts[0].x, ColumnX(28));

    net.networkKind = 1;
    net.hasLoginInfo = 1;
    SetText(net.userName, "SUPERVISOR");
    const uint8_t login[7] = {93, 3, 1, 14, 5, 0, 1};
    std::memcpy(net.loginTime, login, 7);
    net.ipxLoaded = 0;
    net.spxLoaded = 1; // without IPX, SPX shows as missing whatever its flag says
    net.odiLoaded = 1;
    net.netbiosLoaded = 0;
    net.hasServerInfo = 0;
    std::string text = WriteToFile([](CFileOutput& o) { WriteNetworkPage(o); });
    // Labels are right-aligned to 31 characters: "IPX:" gets 27 spaces before it, then one space
    // and the value.
    auto line = [](const char* label, const char* value) {
        return std::string(31 - std::strlen(label), ' ') + label + " " + value + "\r\n";
    };
    const std::string workstation =
        std::string(23, '-') + " WORKSTATION " + std::string(22, '-') + "\r\n";
    const std::string server = std::string(26, '-') + " SERVER " + std::string(25, '-') + "\r\n";
    EXPECT_EQ(text, "\r\n" + workstation + "\r\n" + line("User Name:", "SUPERVISOR") +
                        line("Login Time:", "Monday March 1, 1993  2:05PM") +
                        line("Type:", "Novell Netware") + line("IPX:", "Not installed") +
                        line("SPX:", "Not installed") + line("ODI LSL:", "Installed") +
                        line("Netbios:", "Not installed") + "\r\n\r\n" + server + "\r\n");

    // Another network: the workstation lines its flags allow, none of the NetWare lines.
    net.networkKind = 3;
    // The user name and login bytes are still in the record, but the cleared flag hides them, so
    // Connection Number moves up to row 2.
    net.hasLoginInfo = 0;
    net.hasConnectionInfo = 1;
    net.connectionNumber = 7;
    // Both addresses print as hex in stored byte order, two digits a byte, with leading zeros
    // kept.
    const uint8_t number[4] = {0, 0, 0x12, 0x34};
    std::memcpy(net.networkNumber, number, 4);
    const uint8_t node[6] = {0, 0, 0xC0, 0x4A, 0x01, 0xFF};
    std::memcpy(net.nodeAddress, node, 6);
    DrawnPage page = RenderDrawnPage(PAGE_NETWORK_INFO);
    EXPECT_EQ(page.Row(RowY(2)), "Connection Number:|7");
    EXPECT_EQ(page.Row(RowY(3)), "Network Number:|00001234");
    EXPECT_EQ(page.Row(RowY(4)), "Node Address:|0000C04A01FF");
    EXPECT_EQ(page.Find("Node Address:")->x, ColumnX(30));
    EXPECT_EQ(page.Find("Node Address:")->align, UINT(TA_RIGHT));
    EXPECT_EQ(page.Find("0000C04A01FF")->x, ColumnX(32));
    // Kind 1 printed an IPX line even with ipxLoaded at 0, so its absence here comes from the
    // network kind and not from the flag.
    EXPECT_FALSE(page.Find("IPX:"));
    EXPECT_FALSE(page.Find("Type:"));
    // The server caption is drawn even though hasServerInfo is 0.
    EXPECT_TRUE(page.Find("SERVER"));
}

TEST_F(EnvironmentPages, NetworkServerBlock) {
    auto& net = NetworkInfoRecord;
    net.networkKind = 2;
    net.ipxLoaded = 1;
    net.spxLoaded = 1;
    net.spxVersion[0] = 3;
    net.spxVersion[1] = 2;
    net.hasServerInfo = 1;
    SetText(net.defaultServer, "ACCOUNTS");
    // Bytes 13, 14 and 21 form the version text 3.11.1.
    net.serverInfo[13] = 3, net.serverInfo[14] = 11, net.serverInfo[21] = 1;
    net.serverInfo[15] = 0x01, net.serverInfo[16] = 0x02; // 258 users, high byte first
    // Two more pairs with the high byte first: 17 and 18 give 12, 24 and 25 give the peak of 40.
    net.serverInfo[17] = 0, net.serverInfo[18] = 12;
    net.serverInfo[24] = 0, net.serverInfo[25] = 40;
    net.serverInfo[23] = 1;
    DrawnPage page = RenderDrawnPage(PAGE_NETWORK_INFO);
    EXPECT_TRUE(page.Find("v3.2 Installed"));
    EXPECT_TRUE(page.Find("3.11.1 (258 user)"));
    EXPECT_TRUE(page.Find("12 (40 peak)"));
    const DrawnText* server = page.Find("ACCOUNTS");
    ASSERT_TRUE(server);
    EXPECT_EQ(page.Row(server->y + 16), "Type:|Novell Netware");
}

TEST_F(EnvironmentPages, CmosSettingsAsReportText) {
    auto& cmos = CmosSettingsRecord;
    SetText(cmos.clockDate, "08/03/93");
    SetText(cmos.clockTime, "14:05:10");
    cmos.floppyTypes[0] = 2;
    cmos.floppyTypes[1] = 4;
    cmos.hardDiskTypes[0] = 1;
    cmos.hardDiskTypes[1] = 0;
    CmosDriveTableRecord.entryCount = 1;
    // The drive type indexes this table. 306 cylinders x 4 heads x 17 sectors x 512 bytes are
    // 10653696 bytes, shown as 10 MB.
    CmosDriveTableRecord.entries[1] = {306, 4, 0, 128, 0, 0, 0, {}, 305, 17, {}};
    cmos.videoCode = 0;
    cmos.baseMemoryK = 640;
    cmos.extendedMemoryK = 3072;
    cmos.batteryBad = 0;
    cmos.checksum = 0x0A3F;
    cmos.checksumBad = 0;
    SetText(cmos.cmosTypeText, "AT compatible");
    cmos.cmosByteCount = 64;
    std::string text = WriteToFile([](CFileOutput& o) { WriteCmosSettings(o); });
    // Values start in column 16: two spaces, then label and padding filling 14. "Date:" gets 9
    // spaces.
    auto pad = [](const char* label) { return std::string(14 - std::strlen(label), ' '); };
    std::string want = "Real Time Clock\r\n";
    want += std::string("  Date:") + pad("Date:") + "08/03/93\r\n";
    want += std::string("  Time:") + pad("Time:") + "14:05:10\r\n\r\n";
    want += "Floppy Drives\r\n";
    want += std::string("  A:") + pad("A:") + "1.2M(5 1/4\")\r\n";
    want += std::string("  B:") + pad("B:") + "1.44M(3 1/2\")\r\n\r\n";
    want += "Hard Drives\r\n";
    want += "  0:" + pad("0:") + "Type 1:  10 MB\r\n" + std::string(16, ' ') +
            "306 Cyl X 4 Hd X 17 Sect\r\n";
    want += "  1:" + pad("1:") + "Type 0:\r\n" + std::string(16, ' ') +
            "No Drive or SCSI Drive\r\n\r\n";
    want += "Video Adapter\r\n" + std::string(16, ' ') + "MDA (80 Columns)\r\n\r\n";
    want += "Memory\r\n";
    want += std::string("  Base:") + pad("Base:") + "640 K\r\n";
    want += std::string("  Extended:") + pad("Extended:") + "3072 K\r\n\r\n";
    want += "CMOS Status\r\n";
    want += std::string("  Battery:") + pad("Battery:") + "Good\r\n";
    want += std::string("  Checksum:") + pad("Checksum:") + "Good 0A3Fh\r\n";
    want += std::string("  CMOS Type:") + pad("CMOS Type:") + "AT compatible\r\n";
    want += std::string("  Size:") + pad("Size:") + "64\r\n\r\n";
    EXPECT_EQ(text, want);

    // An invalid entry and a type beyond the table both read as extended or invalid.
    cmos.hardDiskTypes[0] = 2;
    cmos.hardDiskTypes[1] = 300;
    cmos.checksumBad = 1;
    text = WriteToFile([](CFileOutput& o) { WriteCmosSettings(o); });
    EXPECT_NE(text.find("Type 2:\r\n                Extended or Invalid Entry\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Type 300:\r\n                Extended or Invalid Entry\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Bad! Invalid!"), std::string::npos);

    // On a screen the size follows the type label instead of overwriting it.
    cmos.hardDiskTypes[0] = 1;
    // The second drive still has type 300, so the exact text "Type 1:" can only be the first
    // drive's.
    DrawnPage page = DrawOnScreen([](CScreenOutput& o) { WriteCmosSettings(o); });
    const DrawnText* type = page.Find("Type 1:");
    const DrawnText* size = page.Find("10 MB");
    ASSERT_TRUE(type && size);
    EXPECT_EQ(size->y, type->y);
    // Value column 16, seven characters of "Type 1:" and one space make column 24.
    EXPECT_EQ(size->x, ColumnX(16 + 7 + 1));
}

} // namespace
