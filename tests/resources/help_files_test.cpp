// The two help files that the first run installs: they parse, their links lead somewhere, every
// menu command and every data-file section has its topic, and the help window shows and follows
// them as a user drives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resource.h"
#include "sysdata/name_tables.h"
#include "temp_machine.h"
#include "tq/host.h"
#include "tq/user.h"
#include "win/winhelp.h"
#include "windows.h"

namespace {

// Both paths are DOS paths on the temporary machine. The same strings serve its file helpers and
// WinHelp, so a test reads the very file that the help window opens.
const char kIndexFile[] = "C:\\TQORVANE\\Help\\tqorvane.hlp";
const char kReferenceFile[] = "C:\\TQORVANE\\Help\\techref.hlp";

// The help window is 768/1024 of a 1024-pixel screen; its fixed-pitch lines must fit it.
const size_t kWidestFixedLine = 100;

// A failed read is recorded but does not stop the test, because a function that returns a value
// cannot use ASSERT. Callers therefore check the size of the result before they touch topics[0].
std::vector<tq::help::TopicInfo> Topics(const char* path) {
    std::vector<tq::help::TopicInfo> topics;
    EXPECT_TRUE(tq::help::ReadHelpTopics(path, &topics)) << path;
    return topics;
}

// TQ_HELP_SCREENSHOTS=DIR keeps pictures of the help window, to look at.
void Shot(const char* name) {
    // The wait runs even when no pictures are wanted, so a call to Shot also lets pending input
    // and painting finish before the test goes on.
    tq::host::RunUntilIdle();
    if (const char* dir = std::getenv("TQ_HELP_SCREENSHOTS"))
        tq::host::Screenshot(std::string(dir) + "/" + name);
}

// The machine is a member, so it is built before SetUp starts the host and destroyed only after
// TearDown has finished. Its files therefore exist for as long as the host and the help window may
// use them.
class HelpFiles : public ::testing::Test {
protected:
    void SetUp() override { tq::host::StartForTest(); }
    // Help opened by one test must not still be showing a topic when the next one begins, so it is
    // told to quit before the host is started afresh.
    void TearDown() override {
        ::WinHelp(nullptr, nullptr, HELP_QUIT, 0);
        tq::host::StartForTest();
    }
    TempMachine machine;
};

} // namespace

TEST_F(HelpFiles, TheFirstRunInstallsBothAndLeavesAUsersFileAlone) {
    for (const char* path : {kIndexFile, kReferenceFile})
        EXPECT_TRUE(machine.DosFileExists(path)) << path;
    // Each comparison adds 0 or 1. The length test wants at least one character before the
    // extension, and ends_with minds case, so ".hlp" and ".HLP" are both tried. Exactly two
    // entries must be logged, one for each help file.
    int logged = 0;
    for (const auto& item : machine.SetupLog().items)
        logged +=
            item.where.size() > 4 && (item.where.ends_with(".hlp") || item.where.ends_with(".HLP"));
    EXPECT_EQ(logged, 2);
    // A second run keeps what is there, whoever wrote it.
    ASSERT_TRUE(machine.WriteDosFile(kIndexFile, "TQHELP 1\r\n#topic 1 Mine\r\n"));
    tq::RunFirstRunSetup();
    EXPECT_EQ(machine.ReadDosFile(kIndexFile), "TQHELP 1\r\n#topic 1 Mine\r\n");
}

TEST_F(HelpFiles, NoLineIsLongerThanTheViewerReadsInOne) {
    for (const char* path : {kIndexFile, kReferenceFile}) {
        std::istringstream text(machine.ReadDosFile(path));
        std::string line;
        int number = 0;
        // getline removes only the line feed, so a carriage return still counts towards the
        // length: 3999 characters pass and 4000 fail.
        while (std::getline(text, line)) {
            ++number;
            EXPECT_LT(line.size(), 4000u) << path << " line " << number;
        }
        // A missing or empty file would pass the loop without a single check; this count makes it
        // fail.
        EXPECT_GT(number, 100) << path;
    }
}

TEST_F(HelpFiles, TheHelpDirectoryOfTheSettingsFileIsWhereTheyGo) {
    // This second machine is separate from the fixture's and goes away at the end of the test
    // body, before TearDown. Its settings file has to be written before InstallHelpFiles runs,
    // since that is where the Help directory comes from.
    TempMachine elsewhere(TempMachine::Layout::Drives);
    ASSERT_TRUE(elsewhere.WriteDosFile("C:\\WINDOWS\\TQORVANE.INI",
                                       "[Directories]\r\nHelp=C:\\DOCS\\HLP\\\r\n"));
    tq::SetupLog log;
    tq::InstallHelpFiles(log);
    EXPECT_TRUE(elsewhere.DosFileExists("C:\\DOCS\\HLP\\tqorvane.hlp"));
    EXPECT_TRUE(elsewhere.DosFileExists("C:\\DOCS\\HLP\\techref.hlp"));
}

TEST_F(HelpFiles, EveryLinkLeadsToATopicAndEveryTopicIsReachedFromTheIndex) {
    for (const char* path : {kIndexFile, kReferenceFile}) {
        SCOPED_TRACE(path);
        std::vector<tq::help::TopicInfo> topics = Topics(path);
        ASSERT_GT(topics.size(), 10u);
        EXPECT_EQ(topics[0].context, 1u); // the index that HELP_INDEX opens
        // Maps a context number to its position in topics. emplace refuses a number that is
        // already there, which is how a duplicate shows up.
        std::map<unsigned long, size_t> byContext;
        for (size_t i = 0; i < topics.size(); ++i) {
            EXPECT_FALSE(topics[i].title.empty()) << topics[i].context;
            EXPECT_TRUE(byContext.emplace(topics[i].context, i).second)
                << "context " << topics[i].context << " twice";
            EXPECT_LE(topics[i].widestFixedLine, kWidestFixedLine) << topics[i].title;
        }
        std::set<unsigned long> reached = {1};
        std::vector<unsigned long> todo = {1};
        while (!todo.empty()) {
            auto it = byContext.find(todo.back());
            todo.pop_back();
            // Only contexts found in byContext are pushed later, so this can fail only when the
            // starting topic 1 is itself missing.
            ASSERT_NE(it, byContext.end());
            for (unsigned long link : topics[it->second].links) {
                EXPECT_TRUE(byContext.count(link))
                    << topics[it->second].title << " links to the missing topic " << link;
                // insert reports whether the context is new, so each topic is queued once and
                // links that run in circles still end. If 1 links to 2 and 2 links back to 1, the
                // second visit to 1 adds nothing. A missing target is reported above but not
                // queued, so the walk carries on.
                if (byContext.count(link) && reached.insert(link).second) todo.push_back(link);
            }
        }
        for (const auto& t : topics)
            EXPECT_TRUE(reached.count(t.context)) << t.title << " cannot be reached";
    }
}

TEST_F(HelpFiles, EveryMenuCommandHasATopicUnderItsOwnNumber) {
    // Help > Help Index opens the index; a topic per command, numbered as the command, is
    // what a context call for that command would show.
    const UINT commands[] = {
        ID_FILE_COLLECT_DATA,
        ID_FILE_LOAD_DATA,
        ID_FILE_SAVE_DATA_AS,
        ID_FILE_VELDRIN_REPORTS,
        ID_FILE_EXIT,
        ID_CONFIG_HARDWARE,
        ID_CONFIG_NETWORK_INFO,
        ID_CONFIG_MEMORY,
        ID_CONFIG_CMOS_DATA,
        ID_CONFIG_IRQ_ANALYSIS,
        ID_CONFIG_INTERRUPT_VECTORS,
        ID_CONFIG_IO_ADDRESS_MAP,
        ID_CONFIG_BIOS_DATA,
        ID_CONFIG_HARD_DRIVE_TABLE,
        ID_CONFIG_DRIVE_LIST,
        ID_WINOS_SYSTEM_FILE_EDITOR,
        ID_WINOS_DOS_SUMMARY,
        ID_WINOS_DEVICE_DRIVERS,
        ID_WINOS_TSR_LISTING,
        ID_WINOS_ENVIRONMENT_VARIABLES,
        ID_WINOS_WINDOWS_SUMMARY,
        ID_WINOS_DEVICE_CAPABILITIES,
        ID_WINOS_OS2_SUMMARY,
        ID_ANALYSIS_RATE_PERFORMANCE,
        ID_ANALYSIS_CONFIG_DIFFERENCES,
        ID_ANALYSIS_WINOS_DIFFERENCES,
        ID_ANALYSIS_SETUP_ADVISOR,
        ID_ANALYSIS_SOFTWARE_SHOPPER,
        ID_TESTS_TEST_EVERYTHING,
        ID_TESTS_SYSTEM_BOARD,
        ID_TESTS_SERIAL_PORT,
        ID_TESTS_PARALLEL_PORT,
        ID_TESTS_HARD_DISK,
        ID_TESTS_FLOPPY_DISK,
        ID_TESTS_MEMORY,
        ID_TESTS_TEST_RESULTS,
        ID_TESTS_TEST_JOURNALS,
        ID_WINDOW_CLOSE_ALL,
        ID_HELP_HELP_INDEX,
        ID_HELP_REFERENCE_LIBRARY,
        ID_HELP_ABOUT,
    };
    std::vector<tq::help::TopicInfo> topics = Topics(kIndexFile);
    std::set<unsigned long> contexts, linkedFromIndex;
    for (const auto& t : topics)
        contexts.insert(t.context);
    ASSERT_FALSE(topics.empty());
    // Only the first topic's own links are taken, so a command has to be listed on the index page
    // itself; being reachable through another topic is not enough.
    linkedFromIndex.insert(topics[0].links.begin(), topics[0].links.end());
    for (UINT id : commands) {
        EXPECT_TRUE(contexts.count(id)) << "no topic for command " << id;
        EXPECT_TRUE(linkedFromIndex.count(id)) << "the index does not list command " << id;
    }
}

TEST_F(HelpFiles, TheReferenceNamesEverySectionAsTheProgramDoes) {
    std::string text = machine.ReadDosFile(kReferenceFile);
    ASSERT_FALSE(text.empty());
    for (int id = 0; id <= 60; ++id) {
        char row[64];
        // Builds the start of a table row as the reference prints it: for id 7, a bar, "7", three
        // blanks, then the name padded to 28 columns and one more blank. The leading newline ties
        // the match to the start of a line, and the closing blank keeps a longer name from
        // matching by its beginning. The message prints row + 1 to leave the newline out.
        std::snprintf(row, sizeof row, "\n|%-3d %-28s ", id,
                      DecodeNameTable.Run(RunSectionNames, id));
        EXPECT_NE(text.find(row), std::string::npos) << "section " << id << ": " << row + 1;
    }
    for (const char* file :
         {"tqbasic.rpt", "tqsetup.rpt", "tqdetail.rpt", "perform.rpt", "condiff.rpt", "osdiff.rpt",
          "advisor.rpt", "shopper.rpt", ".jnl", ".prf", ".cmo", ".sfw", ".adv"})
        EXPECT_NE(text.find(file), std::string::npos) << file;
}

TEST_F(HelpFiles, TheHelpWindowFollowsLinksByMouseAndKeysAndGoesBack) {
    // WinHelp measures in 1024ths of the screen, so 768 asks for three quarters of its width and
    // height, from the top left corner.
    HELPWININFO pos{14, 0, 0, 768, 768, 0, {0, 0}};
    ASSERT_TRUE(::WinHelp(nullptr, nullptr, HELP_SETWINPOS, (UINT_PTR)&pos));
    ASSERT_TRUE(::WinHelp(nullptr, kIndexFile, HELP_INDEX, 0));
    HWND help = tq::help::HelpWindow();
    ASSERT_NE(help, nullptr);
    tq::host::RunUntilIdle();
    const std::string index = tq::help::CurrentTopicTitle();
    EXPECT_EQ(index, "Tarquel PRO: Orvane Help Index");

    // Tab frames the first link, Enter follows it; Backspace comes back.
    ASSERT_FALSE(tq::help::CurrentTopicLinks().empty());
    tq::host::PressKey("tab");
    Shot("help-index-tab.png");
    tq::host::PressKey("enter");
    tq::host::RunUntilIdle();
    EXPECT_EQ(tq::help::CurrentTopicTitle(), "The main window");
    tq::host::PressKey("backspace");
    tq::host::RunUntilIdle();
    EXPECT_EQ(tq::help::CurrentTopicTitle(), index);

    Shot("help-index.png");
    RECT wr;
    GetWindowRect(help, &wr);
    POINT client = {0, 0};
    ClientToScreen(help, &client);
    // A click on a link: down the left margin, the first link line hit changes the topic.
    bool followed = false;
    // Click takes screen coordinates, hence the client origin converted above. Steps of 4 pixels
    // are smaller than a line of text, so no link line is jumped over. The loop stops at the first
    // changed title; if none changes, it runs out at the window's bottom edge and the check below
    // fails.
    for (int y = client.y + 40; y < wr.bottom && !followed; y += 4) {
        tq::host::Click(client.x + 12, y);
        tq::host::RunUntilIdle();
        followed = tq::help::CurrentTopicTitle() != index;
    }
    EXPECT_TRUE(followed);
    Shot("help-topic.png");
    EXPECT_FALSE(tq::help::CurrentTopicLinks().empty()); // every topic leads back

    // The Contents button returns to the index from anywhere.
    tq::host::PressKey("alt+c");
    tq::host::RunUntilIdle();
    EXPECT_EQ(tq::help::CurrentTopicTitle(), index);

    // A long topic scrolls; the window stays the same.
    ASSERT_TRUE(::WinHelp(nullptr, kReferenceFile, HELP_CONTEXT, 3));
    EXPECT_EQ(tq::help::HelpWindow(), help);
    EXPECT_EQ(tq::help::CurrentTopicTitle(), "Data-file sections by number");
    tq::host::RunUntilIdle();
    Shot("help-sections.png");
    // The position is compared with the earlier one and not with a fixed number, because the size
    // of a page depends on the window and its font.
    int before = GetScrollPos(help, SB_VERT);
    tq::host::PressKey("pgdn");
    tq::host::RunUntilIdle();
    EXPECT_GT(GetScrollPos(help, SB_VERT), before);
    Shot("help-sections-pgdn.png");
    tq::host::PressKey("home");
    tq::host::RunUntilIdle();
    EXPECT_EQ(GetScrollPos(help, SB_VERT), 0);
}

TEST_F(HelpFiles, KeywordsFindTheirTopics) {
    struct Case {
        const char* file;
        UINT command;
        const char* key;
        const char* title;
    };
    const Case cases[] = {
        {kIndexFile, HELP_KEY, "xms", "Memory"},
        {kIndexFile, HELP_KEY, "Veldrin", "Veldrin Reports"},
        {kIndexFile, HELP_PARTIALKEY, "tool b", "The tool bar"},
        {kReferenceFile, HELP_KEY, "condiff.rpt", "condiff.rpt: Config Differences"},
        {kReferenceFile, HELP_KEY, "Board files (.adv)", "Board files (.adv)"}, // a title
    };
    // The help window stays open from case to case, and neighbouring cases expect different
    // titles, so a lookup that did nothing would leave the previous title and fail. The title is
    // read straight after the call, with no wait for idle: WinHelp must have changed the topic by
    // the time it returns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(::WinHelp(nullptr, c.file, c.command, (UINT_PTR)c.key));
        EXPECT_EQ(tq::help::CurrentTopicTitle(), c.title);
    }
}
