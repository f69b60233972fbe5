// The settings file: what the start-up check adds, what it leaves alone and what it says.
#include "shell_fixture.h"

#include "shell/utility.h"

#include "render/globals.h"

#include "crt/direct.h"
#include "crt/io.h"
#include "tq/dialogs.h"

#include <string>
#include <vector>

namespace {

// The default text tells a missing key from an empty one: "PRF=" reads as "", a key that is not
// there as "(absent)".
std::string Read(const char* key) {
    char value[256];
    GetPrivateProfileString("Directories", key, "(absent)", value, sizeof value, SettingsFileName);
    return value;
}

// Has an entry for each key the check would otherwise add, so it must pass without a single box.
const char kFull[] = "[Directories]\r\nProgram=C:\\TQORVANE\r\nReports=C:\\TQORVANE\\Reports\r\n"
                     "Help=C:\\TQORVANE\\Help\r\nPRF=C:\\TQORVANE\\PRF\r\n"
                     "Software=C:\\TQORVANE\\Software\r\nDATA=C:\\TQORVANE\\DATA\r\n"
                     "Setup Advisor=C:\\TQORVANE\\Advisor\r\nPIF Files=C:\\WINDOWS\r\n";

// Builds the whole box text, double blank included, because the boxes are compared for equality.
std::string Missing(const char* key) {
    return std::string("The TQORVANE.INI file does not contain a ") + key +
           " entry in the Directories section.  The entry is being added";
}

} // namespace

using SettingsFile = ShellTest;

// There are two ways through the check. Without a file or a program directory, one box announces a
// default configuration and the gaps are filled quietly; otherwise each missing key gets a box of
// its own and a value built from Program. Keys already present keep their values either way, such
// as Reports=D:\R.
TEST_F(SettingsFile, CheckAddsMissingKeysAndLeavesThePresentOnes) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no settings file at all
        std::vector<std::string> boxes;
        std::vector<std::pair<const char*, const char*>> keys; // key, value afterwards
        // What DataDirectory holds after the check: the data path, read or just added, when
        // Program was present, and empty in the rows where the default configuration is created.
        const char* dataCache;
    };
    const Case cases[] = {
        {"complete", kFull, {}, {{"Reports", "C:\\TQORVANE\\Reports"}}, "C:\\TQORVANE\\DATA"},
        {"no file",
         nullptr,
         {"Unable to find TQORVANE.INI file.\nA default configuration will be created."},
         {{"Program", "C:\\TQORVANE"},
          {"Reports", "C:\\TQORVANE\\Reports"},
          {"Setup Advisor", "C:\\TQORVANE\\Advisor"},
          {"PIF Files", "C:\\WINDOWS"}},
         ""},
        {"no program",
         "[Directories]\r\nReports=D:\\R\r\n",
         {"You must have the program directory in your TQORVANE.INI file.\nA default "
          "configuration will be created."},
         {{"Program", "C:\\TQORVANE"}, {"Reports", "D:\\R"}, {"Help", "C:\\TQORVANE\\Help"}},
         ""},
        {"program NONE",
         "[Directories]\r\nProgram=NONE\r\n",
         {"You must have the program directory in your TQORVANE.INI file.\nA default "
          "configuration will be created."},
         {{"Program", "C:\\TQORVANE"}},
         ""},
        {"reports NONE, help and PIF missing, program ends in a backslash",
         "[Directories]\r\nProgram=C:\\TQ\\\r\nReports=NONE\r\nPRF=\r\nSoftware=S\r\n"
         "DATA=C:\\TQ\\DATA\r\nSetup Advisor=A\r\n",
         {Missing("Reports"), Missing("Help"), Missing("PIF Files")},
         {{"Reports", "C:\\TQ\\\\Reports"},
          {"Help", "C:\\TQ\\\\Help"},
          {"PRF", ""},
          {"PIF Files", "C:\\WINDOWS"}},
         "C:\\TQ\\DATA"},
        {"PIF Files loses one trailing backslash",
         "[Directories]\r\nProgram=C:\\TQ\r\nReports=R\r\nHelp=H\r\nPRF=P\r\nSoftware=S\r\n"
         "PIF Files=C:\\PIF\\\\\r\n",
         {Missing("DATA"), Missing("Setup Advisor")},
         {{"PIF Files", "C:\\PIF\\"},
          {"DATA", "C:\\TQ\\DATA"},
          {"Setup Advisor", "C:\\TQ\\Advisor"}},
         "C:\\TQ\\DATA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes accumulate and DataDirectory is a global, so both are emptied for each row;
        // otherwise a path from the row before could pass for a result of this one.
        tq::dialogs::ClearMessageBoxes();
        DataDirectory[0] = 0;
        // A row without a file has to delete the one the row before it wrote.
        if (c.file)
            ASSERT_TRUE(machine->WriteDosFile("C:\\WINDOWS\\TQORVANE.INI", c.file));
        else
            crt::_unlink("C:\\WINDOWS\\TQORVANE.INI");
        CheckSettingsFile();
        // Compares number, order and wording, so an extra box fails as surely as a missing one.
        EXPECT_EQ(BoxTexts(), c.boxes);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Read(key), value) << key;
        EXPECT_STREQ(DataDirectory, c.dataCache);
    }
}

TEST_F(SettingsFile, PresenceTreatsNoneAsAbsentAndEmptyAsPresent) {
    machine->WriteDosFile("C:\\WINDOWS\\TQORVANE.INI",
                          "[S]\r\nNone=NONE\r\nLower=none\r\nEmpty=\r\nSet=x\r\n");
    EXPECT_EQ(IsSettingPresent("S", "None"), 0);
    EXPECT_EQ(IsSettingPresent("S", "Absent"), 0);
    EXPECT_EQ(IsSettingPresent("S", "Lower"), 1); // compared case-sensitively
    EXPECT_EQ(IsSettingPresent("S", "Empty"), 1);
    // Section and key names are looked up without regard to case, unlike the value NONE above.
    EXPECT_EQ(IsSettingPresent("s", "SET"), 1);
}

TEST_F(SettingsFile, ChangeDriveAndDirectoryNeedsADriveLetter) {
    char start[128];
    crt::_chdir("C:\\TQORVANE");
    crt::_getcwd(start, sizeof start);
    // The paths are arrays rather than literals because the function writes to its argument.
    // Without a drive letter it reports success but leaves the current directory as it was,
    // although \WINDOWS exists.
    char noDrive[] = "\\WINDOWS";
    EXPECT_TRUE(ChangeDriveAndDirectory(noDrive));
    char now[128];
    crt::_getcwd(now, sizeof now);
    EXPECT_STREQ(now, start);

    char data[] = "c:\\tqorvane\\data";
    EXPECT_TRUE(ChangeDriveAndDirectory(data));
    EXPECT_STREQ(data, "C:\\TQORVANE\\DATA"); // upper-cased in place
    crt::_getcwd(now, sizeof now);
    EXPECT_STREQ(now, "C:\\TQORVANE\\DATA");

    // With a drive letter the change is really attempted, so a directory that does not exist gives
    // FALSE.
    char missing[] = "C:\\NO\\SUCH";
    EXPECT_FALSE(ChangeDriveAndDirectory(missing));
}
