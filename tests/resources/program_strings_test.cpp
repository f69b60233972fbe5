// The program's string table: every id the program loads is there, with its text as written.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <string>

#include "resource.h"
#include "tq/resources.h"
#include "windows.h"

namespace {

// The tests pass a null instance to LoadString, which makes it use the default module. SetUp has
// to install the program's resources before any string is loaded, and TearDown removes the default
// module again.
class ProgramStrings : public ::testing::Test {
protected:
    void SetUp() override { tq::UseProgramResources(); }
    void TearDown() override { tq::RegisterResourceModule(nullptr, nullptr); }
};

// Every string id the program's code loads by number.
const UINT kUsedIds[] = {
    2,     32822, 32824, 32825, 32826, 32854, 32855, 32857, 32858, 32859, 32860, 32861, 32862,
    32865, 32877, 32880, 32881, 32882, 32886, 32889, 32890, 32891, 32892, 32893, 32894, 32903,
    32911, 32912, 32914, 32925, 32927, 32929, 32930, 32931, 32932, 32933, 32934, 32935, 32939,
    32940, 32943, 32947, 51204, 51205, 51206, 51208, 51209, 51210, 51211, 51212, 51213, 51214,
    51215, 51216, 51217, 51218, 51219, 51220, 51221, 51222, 51223, 51224, 51225, 51226, 51227,
    51229, 51231, 51232, 51233, 51234, 51235, 51236, 51237, 51238, 51240, 51241, 51251, 51252,
    51253, 51254, 51255, 51256, 51257, 51258, 51259, 51260, 51261, 51262, 51263, 51265, 51267,
    51268, 51269, 51270, 51272, 51273, 51274, 51275, 51276, 51277, 51278, 51279, 51280, 51281,
    51282, 51283, 51284, 51285, 51287, 51289, 51290, 51291, 51294, 51296, 51326, 51330, 51331,
    51332, 51333, 51334, 51335, 51336, 51337, 51338, 51339, 51340, 51341, 51342, 51343, 51344,
    51345, 51347, 51348, 51349, 51350, 51351, 51352, 51353, 51354, 51355, 51356, 51357, 51358,
    51359, 51360, 51361, 51362, 51363, 51364, 51365, 51366, 51367, 51369, 51373, 51374, 51375,
    51381, 51386, 51389, 51390, 51391, 51392, 51393, 51394, 51398, 51399, 51400, 51401, 51402,
    51405, 51406, 51407, 51410, 51411, 51412, 51413, 51414, 51416, 51417, 51418, 51419, 51420,
    51421, 51422, 51423, 51424, 51425, 51426, 51427, 51428, 51429, 51430, 51431, 51432, 51434,
    51436, 51438, 51439, 51513, 51514, 51515, 51516, 51517, 51518, 51519, 51540, 51541, 51542,
    51543, 51544, 51545, 51551, 51552, 51553, 51554, 51555, 51556, 51558, 51559, 51560, 51561,
    51562, 51563, 51564, 51565, 51566, 51567, 51568, 51569, 51570, 51571, 51572, 51573, 51574,
    51575, 51576, 51577, 51578, 51579, 51580, 51581, 51582, 51583, 51584, 51585, 51586, 51587,
    51588, 51589, 51590, 51591, 51592, 51593, 51595, 51596, 51597, 51598, 51599, 51600, 51601,
    51602, 51603, 51604, 51605, 51606, 51607, 51608, 51609, 51622, 51623, 51624, 51625, 51626,
    51627, 51628, 51629, 51630, 51631, 51632, 51633, 51634, 51636, 51637, 51638, 51639, 51640,
    51641, 51642, 51643, 51644, 51645, 51646, 51647, 51649, 51650, 51651, 51652, 51653, 51655,
    51656, 51657, 51658, 51659, 51660, 51661, 51662, 51663, 51664, 51665, 51667, 51668, 51669,
    51670, 51671, 51672, 51673, 51674, 51675, 51676, 51677, 51678, 51679, 51680, 51682, 51683,
    51684, 51685, 51686, 51687, 51688, 51689, 51690, 51692, 51693, 51694, 51697, 51699, 51700,
    51701, 51702, 51703, 51704, 51705, 51706, 51707, 51708, 51709, 51710, 51711, 51712, 51713,
    51714, 51715, 51716, 51717, 51718, 51719, 51720, 51721, 51722, 51723, 51724, 51725, 51726,
    51727, 51730, 51731, 51732, 51733, 51735, 51736, 51737, 51738, 51741, 51742, 51743, 51744,
    51745, 51746, 51747, 51748, 51749, 51750, 51752, 51757, 51758, 51759, 51760, 51761, 51762,
    51763, 51764, 51765, 51766, 51767, 51768, 51769, 51771, 51772, 51773, 51774, 51775, 51776,
    51777, 51778, 51779, 51780, 51781, 51782, 51783, 51784, 51785, 51786, 51787, 51788, 51789,
    51790, 51791, 51792, 51793, 51794, 51795, 51796, 51797, 51798, 51799, 51801, 51802, 51803,
    51804, 51805, 51806, 51807, 51808, 51809, 51810, 51811, 51812, 51813, 51814, 51815, 51816,
    51817, 51818, 51819, 51820, 51821, 51822, 51823, 51824, 51825, 51826, 51827, 51828, 51829,
    51830, 51831, 51832, 51833, 51834, 51835, 51836, 51838, 51839, 51840, 51841, 51842, 51843,
    51844, 51845, 51846, 51847, 51848, 51849, 51850, 51851, 51852, 51853, 51854, 51855, 51856,
    51857, 51858, 51859, 51860, 51861, 51862, 51863, 51864, 51865, 51868, 51869, 51870, 51871,
    51872, 51873, 51874, 51875, 51876, 51877, 51878, 51880, 51881, 51882, 51883, 51884, 51885,
    51886, 51887, 51888, 51889, 51890, 51891, 51892, 51893, 51894, 51895, 51896, 51897, 51898,
    51899, 51900, 51901, 51902, 51903, 51904, 51905, 51907, 51908, 51909, 51910, 51912, 51913,
    51914, 51915, 51916, 51917, 51918, 51919, 51920, 51921, 51922, 51923, 59137, 59138, 59139,
};

} // namespace

TEST_F(ProgramStrings, EveryIdTheCodeLoadsIsThere) {
    char buf[256];
    for (UINT id : kUsedIds) {
        // LoadString returns the number of characters copied, without the terminator, and 0 for a
        // missing or an empty string, so both count as missing here.
        int n = LoadString(nullptr, id, buf, sizeof buf);
        EXPECT_GT(n, 0) << "string " << id << " is missing";
        // The two lengths differ when a text holds a zero byte: with one after 3 of 10 characters,
        // LoadString would return 10 and strlen 3. Text cut to the 255 characters that fit in buf
        // would still pass, as both lengths would agree.
        EXPECT_EQ(static_cast<size_t>(n), std::strlen(buf)) << "string " << id;
    }
}

// Each IDS_ name of resource.h names a string (command prompts are in the list above).
TEST_F(ProgramStrings, EveryNameInTheHeaderIsThere) {
    // The header is read as text while the test runs, so a new IDS_ name is covered without adding
    // it to a list here. The build has to supply its path in TQ_RESOURCE_HEADER.
    std::ifstream in(TQ_RESOURCE_HEADER);
    ASSERT_TRUE(in) << TQ_RESOURCE_HEADER;
    // Group 1 is the name and group 2 its decimal number: "#define IDS_X 51204" gives "IDS_X" and
    // "51204". The number must end the line apart from blanks, which also lets a carriage return
    // through. A define with a hexadecimal value or a comment behind it does not match and goes
    // unchecked.
    std::regex define(R"(^#define\s+(IDS_\w+)\s+(\d+)\s*$)");
    std::string line;
    int names = 0;
    char buf[256];
    while (std::getline(in, line)) {
        std::smatch m;
        // Other lines, among them defines that start with ID_ or IDR_, are passed over without an
        // error.
        if (!std::regex_match(line, m, define)) continue;
        ++names;
        EXPECT_GT(LoadString(nullptr, std::stoul(m[2]), buf, sizeof buf), 0)
            << m[1] << " is missing";
    }
    // If the pattern stopped matching the header's layout, the loop would check nothing and still
    // succeed; this makes that case fail.
    EXPECT_GT(names, 0);
}

// LoadString copies text and does no formatting, so "%s%ld, %s" and "%B %d, 19%y" must arrive with
// their percent signs intact, ready for the code that fills them in. Line feeds and blanks at
// either end belong to the text as well.
TEST_F(ProgramStrings, TextsKeepTheirEscapesBlanksAndPercents) {
    struct Case {
        UINT id;
        const char* text;
    };
    // The comparison is exact, down to spelling and punctuation, so a change to one of these texts
    // in the resources has to be made here too.
    const Case cases[] = {
        {IDR_MAINFRAME, "Tarquel PRO: Orvane Windows Application\nHostln\nHOSTLN Document"},
        {IDS_PRF_TARQUEL_PRO_2_0_DATA, "# Tarquel Pro 2.0 data file\n"},
        {IDS_PRF_DATE_LINE, "# %B %d, 19%y\n\n"},
        {IDS_PRF_HARD_DRIVE_LINE, "%s%ld, %s\n"},
        {IDS_PRF_BIOS, "BIOS = "},
        {IDS_PRF_HARD_DRIVE_TYPE, "Hard Drive %c type = "},
        {IDS_HW_C_MS, ", C/MS"},
        {IDS_DIFF_PERCENT_BETTER, "% Better"},
        {IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, "Could not find PRF directory!  Please check your "
                                                "TQORVANE.INI file in the WINDOWS directory."},
        {IDS_ADV_THE_RANGE_ENTERED_FOR_THE,
         "The range entered for the ROM adresses is invalid.  The ending value must be greater "
         "than the starting value."},
        {IDS_NET_NODE_ADDRESS_FORMAT, "%02X%02X%02X%02X%02X%02X"},
        {IDS_NET_NEWTWARE_OS_MAPPING, "Newtware OS Mapping:"},
        {ID_FILE_EXIT, "Quit Tarquel PRO: Orvane"},
        {IDS_INDICATOR_SCRL, "SCRL"},
    };
    char buf[256];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The length shows a lost blank or a cut text at once: "BIOS = " must give 7, and without
        // its last blank it would give 6. Each expected text is shorter than buf, so none is
        // truncated.
        EXPECT_EQ(LoadString(nullptr, c.id, buf, sizeof buf),
                  static_cast<int>(std::strlen(c.text)));
        EXPECT_STREQ(buf, c.text);
    }
}
