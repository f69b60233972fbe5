// Loading a data file: record sections, the stop rules, list sections and hostile files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_file_builder.h"
#include "temp_machine.h"
#include "sysdata/load_data.h"
#include "sysdata/record_dump.h"
#include "sysdata/windows_sections.h"

using tqtest::DataFileBuilder;
using tqtest::SetText;
using tqtest::Val;

namespace {

// Tests can share this path because each has its own TempMachine.
const char* kPath = "C:\\TQORVANE\\DATA\\TEST.TQD";

// Members are built in order and destroyed in reverse, so the machine outlives the SystemData
// loaded from it.
struct LoadDataTest : ::testing::Test {
    TempMachine machine;
    std::unique_ptr<SystemData> sys = std::make_unique<SystemData>();
};

// Starts from the default port rather than zeros, so the fields not set here hold the same values
// as after a reset.
sysrec::ComPortRecord Com(int n, int address) {
    auto c = tqtest::Defaults().ComPortRecord[0];
    c.portNumber = static_cast<int16_t>(n);
    c.ioAddress = static_cast<int16_t>(address);
    return c;
}

// Overwrites the directory entry fields of the slot holding `id` in the file's header.
void PatchEntry(TempMachine& m, int id, uint32_t offsetAt4, uint32_t expandedAt8) {
    std::string bytes = m.ReadDosFile(kPath);
    // The directory ends at 86 + 60 * 29 = 1826; a shorter file would make the loop below read and
    // write past the string.
    ASSERT_GE(bytes.size(), 1826u);
    for (int slot = 0; slot < 60; ++slot) {
        size_t at = 86 + 29 * slot;
        uint16_t sid;
        // Copied with memcpy because entries are 29 bytes apart and so not aligned: slot 1 starts
        // at 115.
        std::memcpy(&sid, bytes.data() + at, 2);
        if (sid != id) continue;
        // Zero means leave the field alone, so this helper cannot set an offset or a size to 0.
        if (offsetAt4 != 0) std::memcpy(bytes.data() + at + 4, &offsetAt4, 4);
        if (expandedAt8 != 0) std::memcpy(bytes.data() + at + 8, &expandedAt8, 4);
    }
    ASSERT_TRUE(m.WriteDosFile(kPath, bytes));
}

} // namespace

TEST_F(LoadDataTest, ShortSectionKeepsTheRestOfItsRecord) {
    sysrec::MouseRecord mouse{};
    mouse.mouseType = 7;
    mouse.buttons = 2;
    mouse.driverVersion[0] = 9;
    // Stores just the first four bytes, which hold the type and the button count. The driver
    // version set above never reaches the file.
    DataFileBuilder(kPath).Record_(SECTION_MOUSE, mouse, 4);
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(Val(sys->record.MouseRecord.mouseType), 7);
    EXPECT_EQ(Val(sys->record.MouseRecord.buttons), 2);
    EXPECT_EQ(Val(sys->record.MouseRecord.driverVersion[0]), -2); // the default, not the 9
}

TEST_F(LoadDataTest, LongerSectionIsCutToItsRecord) {
    std::vector<uint8_t> bytes(200, 0x01);
    // The DOS section is there because the OS/2 record is not loaded without it, as the next test
    // shows. The first section carries 200 bytes, more than its record holds.
    DataFileBuilder(kPath).Add(SECTION_OS2_MISC, bytes).Add(SECTION_DOS_MISC, bytes.data(), 122);
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(Val(sys->record.Os2MiscRecord.os2Major), 0x0101);
    EXPECT_EQ(sys->lists.ioMap.data, nullptr); // nothing written past the last record
}

TEST_F(LoadDataTest, MultiSectionLoadersStopAtTheFirstAbsentSection) {
    sysrec::Os2MiscRecord os2{2, 10};
    auto summary = tqtest::Defaults().MachineSummaryRecord;
    summary.modelCode = 3;
    auto video = tqtest::Defaults().VideoAdapterRecord[0];
    video.adapterType = 8;
    // Each section added after COM1 lacks the one its loader needs first, so its distinct value
    // must not show up in the records.
    DataFileBuilder(kPath)
        .Record_(SECTION_COM1, Com(1, 0x3F8))
        .Record_(SECTION_COM1 + 2, Com(3, 0x3E8))  // COM3 without COM2
        .Record_(SECTION_OS2_MISC, os2)            // without DOS Miscellany
        .Record_(SECTION_MACHINE_SUMMARY, summary) // without System Board Info
        .Record_(SECTION_SECONDARY_VIDEO, video);  // without the primary adapter
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(Val(sys->record.ComPortRecord[0].ioAddress), 0x3F8);
    // COM3 is in the file, but the loader stopped at the absent COM2 and the address stays 0.
    EXPECT_EQ(Val(sys->record.ComPortRecord[2].ioAddress), 0);
    EXPECT_EQ(Val(sys->record.Os2MiscRecord.os2Major), 0);
    // The default model, not the 3 stored in the file.
    EXPECT_EQ(Val(sys->record.MachineSummaryRecord.modelCode), 48);
    EXPECT_EQ(Val(sys->record.VideoAdapterRecord[1].adapterType), 13);
    // COM1 was loaded, yet the result is 0 because the chain of four ports was not completed.
    EXPECT_EQ(LoadComPorts(*sys, kPath), 0);
}

TEST_F(LoadDataTest, ListCountsDropTheRemainder) {
    // Entries are 40, 66 and 102 bytes long. So 85 bytes make 2 entries with 5 left over, 208 make
    // 3 with 10 left over, and 101 fall one byte short of a single entry.
    std::vector<uint8_t> io(85, 0);
    std::vector<uint8_t> vectors(66 * 3 + 10, 0);
    std::vector<uint8_t> tsr(101, 0);
    DataFileBuilder(kPath)
        .Add(SECTION_IO_MAP, io)
        .Add(SECTION_INTERRUPT_VECTORS, vectors)
        .Add(SECTION_TSR_LIST, tsr);
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(sys->lists.ioMap.count, 2);
    // The size keeps the full byte length, including the remainder that the count drops.
    EXPECT_EQ(sys->lists.ioMap.size, 85u);
    EXPECT_EQ(sys->lists.interruptVectors.count, 3); // the real count, never 256
    // A section too short for one entry is still present: the data pointer is set while the count
    // is 0. An absent section has a null pointer.
    EXPECT_NE(sys->lists.tsrList.data, nullptr);
    EXPECT_EQ(sys->lists.tsrList.count, 0);
    EXPECT_EQ(sys->lists.deviceDrivers.data, nullptr);
    // Outside the list, At gives a zero entry instead of reading past the block.
    EXPECT_EQ(Val(sys->lists.interruptVectors.At(255).vectorNumber), 0);
}

TEST_F(LoadDataTest, ListEntriesAndTextBlocksReadBack) {
    sysrec::IoMapEntry e{};
    e.firstPort = 0x3F8;
    e.lastPort = 0x3FF;
    SetText(e.userName, "COM1:");
    // The length is explicit because of the NUL in the middle: 11 characters, the NUL, then 11
    // more make 23. The second variable therefore starts at offset 12.
    std::string env("PATH=C:\\DOS\0PROMPT=$P$G", 23);
    DataFileBuilder(kPath)
        .List(SECTION_IO_MAP, std::vector<sysrec::IoMapEntry>{e, e})
        .Add(SECTION_ENVIRONMENT, env.data(), env.size()); // no closing NUL in the file
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    ASSERT_EQ(sys->lists.ioMap.count, 2);
    EXPECT_STREQ(sys->lists.ioMap[1].userName, "COM1:");
    EXPECT_EQ(Val(sys->lists.ioMap[1].lastPort), 0x3FF);
    ASSERT_EQ(sys->lists.environment.size, env.size());
    EXPECT_EQ(sys->lists.environment.data[env.size()], 0); // terminated one byte past its end
    EXPECT_STREQ(sys->lists.environment.Text() + 12, "PROMPT=$P$G");
}

TEST_F(LoadDataTest, MemoryMapLoadersChainTheirSections) {
    sysrec::XmsMapInfoRecord xms{};
    xms.totalK = 3072;
    // Sections build on earlier ones: the notes need the map details and the EMS map needs its
    // header, so both are skipped here. The XMS map has its info record and loads, 80 bytes giving
    // 2 entries.
    DataFileBuilder(kPath)
        .Add(SECTION_BASE_MEMORY_MAP, std::vector<uint8_t>(140, 0))
        .Add(SECTION_BASE_MEMORY_MAP_NOTES, "note", 5) // without the details
        .Record_(SECTION_XMS_MAP_INFO, xms)
        .Add(SECTION_XMS_MAP, std::vector<uint8_t>(80, 0))
        .Add(SECTION_EMS_MAP, std::vector<uint8_t>(50, 0)); // without its header
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(sys->lists.baseMemoryMap.count, 2);
    EXPECT_EQ(sys->lists.baseMemoryMapNotes.data, nullptr);
    EXPECT_EQ(Val(sys->record.XmsMapInfoRecord.totalK), 3072);
    EXPECT_EQ(sys->lists.xmsMap.count, 2);
    EXPECT_EQ(sys->lists.emsMap.data, nullptr);
}

TEST_F(LoadDataTest, LoadResultTellsWhetherTheHeaderCouldBeRead) {
    EXPECT_EQ(LoadSystemData(*sys, "C:\\TQORVANE\\DATA\\NONE.TQD"), 0);
    // One byte short of the 1826-byte header, so the load fails before any section is looked up.
    ASSERT_TRUE(machine.WriteDosFile(kPath, std::string(1825, '\0')));
    EXPECT_EQ(LoadSystemData(*sys, kPath), 0);
    // A failed load still leaves the records at their defaults.
    EXPECT_EQ(Val(sys->record.MouseRecord.mouseType), 8);
    // Constructing the builder is enough to leave a readable header. A file without sections
    // counts as loaded.
    DataFileBuilder f(kPath);
    EXPECT_EQ(LoadSystemData(*sys, kPath), 1);
}

TEST_F(LoadDataTest, LoadingAnotherFileReplacesTheLists) {
    auto net = tqtest::Defaults().NetworkInfoRecord;
    SetText(net.defaultServer, "SERVER_A");
    net.networkKind = 1;
    DataFileBuilder(kPath)
        .Record_(SECTION_NETWORK, net)
        .Add(SECTION_IO_MAP, std::vector<uint8_t>(80, 0))
        .Add(SECTION_TSR_LIST, std::vector<uint8_t>(102, 0));
    const char* pathB = "C:\\TQORVANE\\DATA\\B.TQD";
    DataFileBuilder(pathB).Add(SECTION_IO_MAP, std::vector<uint8_t>(40, 0));

    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(sys->lists.tsrList.count, 1);
    // Lists and Windows sections are released by separate calls, so a full cleanup needs both.
    FreeSystemData(*sys);
    FreeWindowsSections(*sys);
    EXPECT_EQ(sys->lists.ioMap.data, nullptr);
    ASSERT_EQ(LoadSystemData(*sys, pathB), 1);
    EXPECT_EQ(sys->lists.ioMap.count, 1);
    EXPECT_EQ(sys->lists.tsrList.data, nullptr);
    // File B has no network section: nothing is shown, the old texts stay in memory.
    EXPECT_EQ(Val(sys->record.NetworkInfoRecord.networkKind), 0);
    EXPECT_STREQ(sys->record.NetworkInfoRecord.defaultServer, "SERVER_A");
    // A load without the free first releases the old blocks itself.
    EXPECT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(LoadSystemData(*sys, pathB), 1);
    EXPECT_EQ(sys->lists.ioMap.count, 1);
}

TEST_F(LoadDataTest, ASecondInstanceLeavesTheCurrentSystemAlone) {
    auto board = tqtest::Defaults().SystemBoardRecord;
    board.cpuType = 19;
    DataFileBuilder(kPath).Record_(SECTION_SYSTEM_BOARD, board);
    // The calls without an instance work on the current system, which the bare name
    // SystemBoardRecord reads. Calls with *sys touch that instance alone.
    FreeSystemData();
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(Val(sys->record.SystemBoardRecord.cpuType), 19);
    EXPECT_EQ(Val(SystemBoardRecord.cpuType), 0);
    ASSERT_EQ(LoadSystemData(kPath), 1);
    EXPECT_EQ(Val(SystemBoardRecord.cpuType), 19);
    // The current system is global and outlives the fixture, so it is released here for the tests
    // that follow.
    FreeSystemData();
    FreeWindowsSections();
}

TEST_F(LoadDataTest, UserInformationRoundTrips) {
    // Storing goes into an existing data file, so one is created first.
    DataFileBuilder f(kPath);
    SetText(sys->record.UserInformationRecord.description, "Front office");
    sys->record.UserInformationRecord.pictureIndex = 53;
    sys->record.UserInformationRecord.platform = 4;
    ASSERT_EQ(StoreUserInformation(*sys, kPath), 1);
    // Loads into a fresh instance, so the values compared can only have come from the file.
    auto other = std::make_unique<SystemData>();
    ASSERT_EQ(LoadUserInformation(*other, kPath), 1);
    EXPECT_STREQ(other->record.UserInformationRecord.description, "Front office");
    EXPECT_EQ(Val(other->record.UserInformationRecord.pictureIndex), 53);
    EXPECT_EQ(Val(other->record.UserInformationRecord.platform), 4);
}

TEST_F(LoadDataTest, HostileListSectionsAreTreatedAsAbsent) {
    DataFileBuilder(kPath)
        .Add(SECTION_IO_MAP, std::vector<uint8_t>(80, 0))
        .Add(SECTION_TSR_LIST, std::vector<uint8_t>(102, 0))
        .Add(SECTION_ENVIRONMENT, "A=B", 4)
        .Add(SECTION_DEVICE_DRIVERS, std::vector<uint8_t>(155, 0));
    // The builder is a temporary that is finished at the end of the statement above, so the file
    // is complete when its directory is patched.
    PatchEntry(machine, SECTION_IO_MAP, 0, 0x7FFFFFF0u);   // a huge expanded size
    PatchEntry(machine, SECTION_TSR_LIST, 0x00F00000u, 0); // stored bytes past the end
    PatchEntry(machine, SECTION_ENVIRONMENT, 0, 65536);    // just too large
    // Sections that are refused do not fail the load; the result is still 1.
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_EQ(sys->lists.ioMap.data, nullptr);
    EXPECT_EQ(sys->lists.ioMap.count, 0);
    EXPECT_EQ(sys->lists.tsrList.data, nullptr);
    EXPECT_EQ(sys->lists.environment.data, nullptr);
    // The untouched section still loads after the refused ones, its 155 bytes giving one entry.
    EXPECT_EQ(sys->lists.deviceDrivers.count, 1);
}

TEST(SampleSystems, FirstRunInstallsThemAndTheyLoad) {
    // The test writes no data file itself: the samples have to be present on a newly made machine.
    TempMachine machine;
    struct Case {
        const char* file;
        int16_t cpuType;
        int16_t machineClass;
        bool windows;
    } cases[] = {
        {"DESK486.TQD", 19, 1, true},
        {"AT386SX.TQD", 10, 1, false},
        {"XT8088.TQD", 1, 0, false},
        {"OS2DEV.TQD", 17, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = std::string("C:\\TQORVANE\\DATA\\") + c.file;
        // A new instance per file, so lists from one sample cannot satisfy the checks for the
        // next.
        auto sys = std::make_unique<SystemData>();
        ASSERT_EQ(LoadSystemData(*sys, path.c_str()), 1);
        EXPECT_EQ(Val(sys->record.SystemBoardRecord.cpuType), c.cpuType);
        EXPECT_EQ(Val(sys->record.MachineSummaryRecord.machineClass), c.machineClass);
        EXPECT_EQ(sys->windows.windowsInfo.Present(), c.windows);
        EXPECT_GT(sys->lists.ioMap.count, 10);
        // At least 256 entries, one for each interrupt number of the processor.
        EXPECT_GT(sys->lists.interruptVectors.count, 255);
    }
}

TEST_F(LoadDataTest, ScrambledDirectoryLoadsWithoutHarm) {
    // Every slot names a section at an arbitrary offset with an arbitrary size, over a file of
    // arbitrary bytes: the loaders must stay inside their blocks whatever the directory says.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Drops the low eight bits, which vary least in a generator of this type, and leaves
        // values below 2^24.
        return seed >> 8;
    };
    for (int round = 0; round < 4; ++round) {
        std::string bytes(6000, '\0');
        for (char& c : bytes)
            c = static_cast<char>(next());
        for (int slot = 0; slot < 60; ++slot) {
            size_t at = 86 + 29 * slot;
            // Gives ids 1 to 59 for the first 59 slots. Slot 59 wraps to id 1 again, so the
            // directory also holds a duplicate.
            uint16_t id = static_cast<uint16_t>(1 + slot % 59);
            // Offsets run to 6999 while the file has 6000 bytes, so some point past its end.
            uint32_t offset = next() % 7000;
            // The first round uses sizes up to 2^24 - 1. Later rounds stay below 70000, which
            // gives many acceptable sizes and some just above the list limit.
            uint32_t expanded = round == 0 ? next() : next() % 70000;
            std::memcpy(&bytes[at], &id, 2);
            std::memcpy(&bytes[at + 4], &offset, 4);
            std::memcpy(&bytes[at + 8], &expanded, 4);
        }
        ASSERT_TRUE(machine.WriteDosFile(kPath, bytes));
        // The header is long enough to be read, so the load succeeds however senseless the
        // sections are. The same instance is reused, so each round also replaces the blocks of the
        // one before.
        EXPECT_EQ(LoadSystemData(*sys, kPath), 1);
        EXPECT_LE(sys->lists.ioMap.size, MAX_LIST_SECTION_SIZE);
        EXPECT_LE(sys->windows.deviceCaps.size, MAX_LIST_SECTION_SIZE);
        // Every line counted must also be found, so the count cannot exceed what the block really
        // holds.
        for (int i = 0; i < sys->windows.lockedListCount; ++i)
            EXPECT_NE(HeapLine(sys->windows.lockedList, sys->windows.lockedListCount, i), nullptr);
        // Dumping walks through the loaded data, and finding this field shows that the dump got as
        // far as the OS/2 record.
        std::string dump = DumpSystemData(*sys);
        EXPECT_NE(dump.find("Os2MiscRecord.os2Minor="), std::string::npos);
    }
    FreeSystemData(*sys);
    FreeWindowsSections(*sys);
}
