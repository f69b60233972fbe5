/*
 * Pins the texts and layout of the name tables, mostly by comparing single entries with literal
 * strings. Several tables are one flat array read through overlapping runs or views, so a code
 * beyond its own run lands in a neighbour's names, and the tests fix that behaviour as well as the
 * ordinary lookups. The partition and device-caps tests walk whole tables to check ordering,
 * uniqueness and padding. The machine-class test differs in needing a string table, which its
 * fixture registers and later takes away again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "sysdata/name_tables.h"
#include "sysdata/record_windows.h"
#include "tq/resources.h"

namespace {

// The three performance-class texts, as the program's string table holds them.
const tq::StringResource ClassTexts[] = {
    {51909, 25, "Ultra-high Performance PC"},
    {51910, 19, "High Performance PC"},
    {51912, 21, "Generic AT Compatible"},
};
// The lambda runs once during static initialisation. The module starts zeroed, so fields other
// than the strings and their count stay empty. The count is written by hand and has to follow the
// number of rows in ClassTexts.
const tq::ResourceModule ClassModule = [] {
    tq::ResourceModule m{};
    m.strings = ClassTexts;
    m.stringCount = 3;
    return m;
}();

// Swaps the module registered under the null handle for ClassModule during each test and puts the
// earlier one back afterwards, so later tests in the same process see the registration they
// expect.
class MachineClass : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the registration below, which takes over the same null key.
        previous = tq::FindResourceModule(nullptr);
        tq::RegisterResourceModule(nullptr, &ClassModule);
    }
    void TearDown() override { tq::RegisterResourceModule(nullptr, previous); }
    const tq::ResourceModule* previous = nullptr;
};

// One expected run: its starting index in the flat table, its length, and the names at both ends.
// The length counts an entry shared with the next run, so lengths do not simply add up to the
// table size.
struct RunEnds {
    int first;
    int entries;
    const char* firstName;
    const char* lastName;
};

// The first and last name of every run, so a name slipped into the wrong run shows at once.
const RunEnds Runs[] = {
    {RunSectionNames, 61, "Free Slot", "End of List"},
    {RunNoYes, 2, "No", "Yes"},
    {RunOffOn, 2, "Off", "On"},
    {RunPresence, 2, "Not Present", "Present"},
    {RunNoneWord, 1, "None", "None"},
    {RunUnknownWord, 1, "Unknown", "Unknown"},
    {RunBiosMakers, 38, "N/A", "Zenith"},
    {RunMachineModels, 88, "%s XT Compatible", "?"},
    {RunMachineMakers, 24, "Generic", "?"},
    {RunBusTypes, 5, "Unknown", "?"},
    {RunConfigSources, 5, "None", "?"},
    {RunDosPublishers, 15, "Unknown", "?"},
    {RunCompressionKinds, 4, "Unknown", "SuperStor"},
    {RunVendors, 11, "", "Unknown"},
    {RunCpuTypes, 21, "None", "Unknown"},
    {RunCpuModes, 4, "Unknown", "V8086"},
    {RunCoprocessorTypes, 14, "None", "Unknown"},
    {RunClockKinds, 6, "None", "Unknown"},
    {RunCmosVideo, 4, "MDA (80 Columns)", "EGA/VGA or beyond"},
    {RunVideoAdapters, 14, "None", "Unknown"},
    {RunVideoChips, 18, "Unknown", "N/A"},
    {RunMonitors, 7, "None", "Unknown"},
    {RunFloppyTypes, 17, "None", "Unknown"},
    {RunHardDiskInterfaces, 10, "None", "Unknown"},
    {RunHardDiskEncodings, 9, "N/A", "Unknown"},
    {RunPartitionKinds, 17, "Not Defined", "Unknown"},
    {RunHardDiskBiosKinds, 8, "No", "?"},
    {RunLogicalDriveKinds, 22, "360K", "Device Driver"},
    {RunUartTypes, 6, "None", "Unknown"},
    {RunParities, 7, "None", "Unknown"},
    {RunKeyboardTypes, 5, "None", "Unknown"},
    {RunMouseTypes, 9, "None", "Unknown"},
    {RunKeyboardControllers, 3, "None", "Standard PS/2"},
    {RunSoundDevices, 15, "None", "Unknown"},
    {RunSoundInterfaces, 3, "N/A", "Internal Card"},
    {RunNetworkSoftware, 6, "No Network Driver Loaded", "Unknown Network"},
};

TEST(DecodeNameTable, EveryRunBeginsAndEndsWithItsNames) {
    int expectedFirst = 0;
    for (const RunEnds& r : Runs) {
        SCOPED_TRACE(r.firstName);
        // Runs follow each other without gaps; the CPU types share their last entry.
        EXPECT_EQ(r.first, expectedFirst);
        // The next run normally starts right after this one: the section names take 0 to 60, so
        // the no/yes run starts at 61. The CPU types start at 259 with 21 entries, but the CPU
        // modes start at 279 rather than 280, because entry 279 serves both. Adding or removing a
        // name shifts all later starts.
        expectedFirst = r.first + r.entries - (r.first == RunCpuTypes ? 1 : 0);
        EXPECT_STREQ(DecodeNameTable.Run(r.first, 0), r.firstName);
        EXPECT_STREQ(DecodeNameTable.Run(r.first, r.entries - 1), r.lastName);
    }
    // The lengths add up to 484; taking off the shared entry gives 483. This catches names
    // appended after the last run, which the loop alone would miss.
    EXPECT_EQ(expectedFirst, DecodeNameCount);
    EXPECT_EQ(DecodeNameCount, 483);
}

// A code is added to the run's start and only the whole table bounds the result. The bus types
// start at 219, so code 5 reads entry 224 in the next run and code -1 reads entry 218 in the
// previous one. The network software starts at 477, so code 6 gives 483, the first index outside,
// and reads "Unknown".
TEST(DecodeNameTable, CodesOutsideTheirRun) {
    struct Case {
        int run;
        long code;
        const char* want;
    } cases[] = {
        {RunBusTypes, 5, "None"},     // past the end: the next run's first name
        {RunBusTypes, -1, "?"},       // before the start: the previous run's last name
        {RunCpuTypes, 20, "Unknown"}, // the entry shared with the CPU modes
        {RunCpuTypes, 21, "Real"},
        {RunNetworkSoftware, 6, "Unknown"}, // past the whole table
        {RunSectionNames, -1, "Unknown"},
        {RunSectionNames, 482, "Unknown Network"},
        {RunMouseTypes, 32767, "Unknown"},
        {RunMouseTypes, -32768, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(DecodeNameTable.Run(c.run, c.code), c.want);
    }
}

TEST(DecodeNameTable, NamesWithMarksKeepThem) {
    EXPECT_STREQ(DecodeNameTable.Run(RunFloppyTypes, 1), "360K(5 1/4\")");
    EXPECT_STREQ(DecodeNameTable.Run(RunFloppyTypes, 6), "2.88M(3 1/2\")");
    // Only the four generic machine models are format texts.
    int formats = 0;
    // Walks the flat table by plain index, so each entry is seen once, the shared one included. A
    // percent sign in any other name would be dangerous wherever names are used as format texts,
    // hence the exact count.
    for (int i = 0; i < DecodeNameCount; ++i)
        if (std::strchr(DecodeNameTable[i], '%')) ++formats;
    EXPECT_EQ(formats, 4);
}

// The four views start at 0, 9, 75 and 78 of one array. Index 9 of the states is therefore index 0
// of the BIOS labels, and BIOS label 66 is entry 75, the first load place.
TEST(StatusNames, ResourceStatesBiosLabelsAndDosNames) {
    EXPECT_STREQ(ResourceStatusNames[0], "Unknown");
    EXPECT_STREQ(ResourceStatusNames[2], "FREE");
    EXPECT_STREQ(ResourceStatusNames[8], "CONFLICT!");
    EXPECT_STREQ(ResourceStatusNames[9], "Reserved");
    EXPECT_STREQ(BiosDataFieldLabels[0], "Reserved"); // the same entry
    EXPECT_STREQ(BiosDataFieldLabels[1], "COM1: - COM4: Base Address");
    EXPECT_STREQ(BiosDataFieldLabels[65], "Reserved for Basic");
    EXPECT_STREQ(BiosDataFieldLabels[66], "Base Memory"); // runs on into the load places
    EXPECT_STREQ(DosLoadPlaceNames[2], "HMA");
    EXPECT_STREQ(DosMakerNames[0], "Unknown");
    EXPECT_STREQ(DosMakerNames[4], "Novell");
    // Outside the array every view reads "Unknown".
    for (long i : {-1L, 83L, 40000L}) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(ResourceStatusNames[i], "Unknown");
        // Subtracting the view's start makes all four lookups hit the same array slot. For 83, the
        // first slot past the end, the indexes are 83, 74, 8 and 5.
        EXPECT_STREQ(BiosDataFieldLabels[i - 9], "Unknown");
        EXPECT_STREQ(DosLoadPlaceNames[i - 75], "Unknown");
        EXPECT_STREQ(DosMakerNames[i - 78], "Unknown");
    }
}

TEST(HeapBlockTypeNames, ByWalkerType) {
    EXPECT_STREQ(HeapBlockTypeNames[0], "ALLOC");
    EXPECT_STREQ(HeapBlockTypeNames[7], "FREE");
    EXPECT_STREQ(HeapBlockTypeNames[10], "BURGERMASTER");
}

// Id 0 marks the end of the table, so no real entry may carry it. The terminator sits at index
// PartitionTypeCount, outside the count, and still has a readable name.
TEST(PartitionTypeTable, FortyIdsThenTheTerminator) {
    std::set<uint16_t> ids;
    for (int i = 0; i < PartitionTypeCount; ++i) {
        EXPECT_NE(PartitionTypeTable[i].id, 0);
        // The set drops repeated ids, so the size check below counts distinct ones.
        ids.insert(PartitionTypeTable[i].id);
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(PartitionTypeTable[PartitionTypeCount].id, 0);
    EXPECT_STREQ(PartitionTypeTable[PartitionTypeCount].name, "undefined");
    EXPECT_STREQ(PartitionTypeTable[5].name, "DOS 3.31+ Large File System");
    EXPECT_EQ(PartitionTypeTable[5].id, 0x06);
}

// Both copies must list the same capabilities in the same order; they differ in the name column,
// 13 characters wide. "HORZSIZE" has 8 characters and gets 5 blanks before its label.
TEST(DeviceCapsTable, TheNamedCopyIsTheNamePaddedBeforeTheLabel) {
    EXPECT_STREQ(DeviceCapsTable[0].caps[0].label, "HORZSIZE     Width in millimeters:");
    EXPECT_STREQ(DeviceCapsTable[1].caps[0].label, "Width in millimeters:");
    for (int i = 0; i < 20; ++i) {
        const std::string named = DeviceCapsTable[0].caps[i].label;
        const std::string plain = DeviceCapsTable[1].caps[i].label;
        SCOPED_TRACE(plain);
        EXPECT_EQ(DeviceCapsTable[0].caps[i].index, DeviceCapsTable[1].caps[i].index);
        // Has to stop the test on failure: with a shorter named label the unsigned difference
        // below would wrap and substr would throw.
        ASSERT_GT(named.size(), plain.size());
        EXPECT_EQ(named.substr(named.size() - plain.size()), plain);
        EXPECT_EQ(named.size() - plain.size(), 13u);
    }
    uint16_t previous = 0;
    for (int i = 0; i < 12; ++i) {
        const RasterCapsLabel& named = DeviceCapsTable[0].raster[i];
        const RasterCapsLabel& plain = DeviceCapsTable[1].raster[i];
        SCOPED_TRACE(plain.name);
        EXPECT_EQ(named.bit, plain.bit);
        // Strictly rising from 0, so no bit is zero or listed twice.
        EXPECT_GT(plain.bit, previous);
        previous = plain.bit;
        std::string padded = plain.name;
        // Names of up to 12 characters are padded to 13. A longer one still gets a single blank,
        // so a 13-character name takes 14 columns.
        padded.resize(std::max<size_t>(13, padded.size() + 1), ' ');
        EXPECT_EQ(std::string(named.description), padded + plain.description);
    }
}

// The cases sit on the limits. Type 17 reaches the top class at 33.0 MHz but not at 32.9, and type
// 16 misses it even at 50. From type 10 up the middle class applies even at 8 MHz, while type 9
// stays generic at 66, so speed does not make up for a lower type.
TEST_F(MachineClass, ByCpuTypeAndClock) {
    struct Case {
        int16_t cpuType;
        double mhz;
        const char* want;
    } cases[] = {
        {17, 33.0, "Ultra-high Performance PC"}, {19, 66.0, "Ultra-high Performance PC"},
        {17, 32.9, "High Performance PC"},       {16, 50.0, "High Performance PC"},
        {10, 8.0, "High Performance PC"},        {9, 66.0, "Generic AT Compatible"},
        {-1, 0.0, "Generic AT Compatible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpuType);
        char buffer[256];
        EXPECT_STREQ(MachineClassText(c.cpuType, c.mhz, buffer), c.want);
    }
}

} // namespace
