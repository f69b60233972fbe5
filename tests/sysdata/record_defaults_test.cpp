// The defaults a system holds before and after loading, and the bytes a reset leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "data_file_builder.h"
#include "temp_machine.h"
#include "sysdata/load_data.h"
#include "sysdata/record_dump.h"

using tqtest::DataFileBuilder;
using tqtest::SetText;
using tqtest::Val;

namespace {

const char* kPath = "C:\\TQORVANE\\DATA\\EMPTY.TQD";

// Field name and value as the dump prints them.
const std::pair<const char*, const char*> kDefaults[] = {
    {"VideoAdapterRecord[0].adapterType", "13"},
    {"VideoAdapterRecord[1].monitorType", "6"},
    {"VideoAdapterRecord[0].biosMakerCode", "1"},
    {"HardDiskRecord[1].interfaceType", "9"},
    {"HardDiskRecord[0].encoding", "8"},
    {"HardDiskRecord[1].partitions[3].systemCode", "15"},
    {"HardDiskRecord[0].dosNames", "\"C\""},
    {"HardDiskRecord[1].dosNames", "\"D\""},
    {"FloppyDriveRecord[3].driveType", "16"},
    {"FloppyDriveRecord[0].dosNames", "\"A\""},
    {"FloppyDriveRecord[3].dosNames", "\"D\""},
    {"MouseRecord.mouseType", "8"},
    {"MouseRecord.driverVersion[0]", "-2"},
    {"KeyboardRecord.keyboardType", "4"},
    {"SoundCardRecord.soundDevice", "1"},
    {"SoundCardRecord.featureFlags", "8"},
    {"SoundCardRecord.ioAddress", "96"},
    {"SystemBoardRecord.clockType", "5"},
    {"SystemBoardRecord.configSource", "3"},
    {"SystemBoardRecord.cpuType", "0"},
    {"SystemBoardRecord.cpuMhz", "0"},
    {"MachineSummaryRecord.biosMakerCode", "1"},
    {"MachineSummaryRecord.modelCode", "48"},
    {"MachineSummaryRecord.machineClass", "2"},
    {"ComPortRecord[3].uartType", "5"},
    {"NetworkInfoRecord.networkKind", "0"},
    {"UserInformationRecord.platform", "0"},
    {"UserInformationRecord.description", "\"\""},
    {"Os2MiscRecord.os2Major", "0"},
    {"IoMapEntry.count", "0"},
    {"InterruptVectorEntry.count", "0"},
    {"DeviceCapsRecord.count", "0"},
    {"WindowsInfoRecord.present", "0"},
};

// Compares through the text dump, so a failure names the field. Each dump line is split into a map
// entry, and the expected pairs are then looked up in it. The words checked directly at the end
// need their own lines because the dump leaves them out.
void ExpectDefaults(const SystemData& sys) {
    std::map<std::string, std::string> dump;
    std::istringstream lines(DumpSystemData(sys));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first equals sign, so a value that contains one stays whole.
        size_t eq = line.find('=');
        dump[line.substr(0, eq)] = line.substr(eq + 1);
    }
    // Looking up a field that the dump lacks inserts an empty string. This still fails the
    // comparison, since no expected value is empty: even an empty text is printed as a pair of
    // quotes.
    for (const auto& [field, want] : kDefaults)
        EXPECT_EQ(dump[field], want) << field;
    // Words the dump does not name.
    const SystemRecord& r = sys.record;
    EXPECT_EQ(Val(r.ComPortRecord[2].reserved8), -2);
    EXPECT_EQ(Val(r.LptPortRecord[2].reserved4), 1);
    EXPECT_EQ(Val(r.LptPortRecord[0].reserved8), -2);
    EXPECT_EQ(Val(r.reservedWordsAfterFloppies[1][3]), -2);
    EXPECT_EQ(Val(r.reservedWordsAfterFloppies[0][1]), -1);
    EXPECT_EQ(sys.lists.ioMap.data, nullptr);
}

} // namespace

// The defaults have to come from two paths: construction alone, and a successful load of a file to
// which no records were added. The machine is declared first and so is destroyed last, after the
// builder and the system.
TEST(RecordDefaults, FreshSystemAndEmptyFileHoldTheDefaults) {
    TempMachine m;
    auto sys = std::make_unique<SystemData>();
    ExpectDefaults(*sys);

    DataFileBuilder f(kPath);
    ASSERT_TRUE(f.Ok());
    EXPECT_EQ(LoadSystemData(*sys, kPath), 1);
    ExpectDefaults(*sys);
}

// Compares addresses, not values: the short record names must refer to the storage inside
// CurrentSystem. With copies, a write through a name would never reach the system record.
TEST(RecordDefaults, CurrentSystemIsReachedByRecordNames) {
    EXPECT_EQ(&SystemBoardRecord, &CurrentSystem.record.SystemBoardRecord);
    EXPECT_EQ(&HardDiskRecord[1], &CurrentSystem.record.HardDiskRecord[1]);
    EXPECT_EQ(&CurrentLists, &CurrentSystem.lists);
}

// A reset is not a plain clear of the whole record. Some areas and single fields keep their old
// bytes while neighbours in the same record return to defaults, so replacing it with one memset or
// a fresh object would break this test.
TEST(RecordDefaults, ResetLeavesTheCarriedBytesAlone) {
    auto sys = std::make_unique<SystemData>();
    SystemRecord& r = sys->record;
    // Each area gets its own fill value, so bytes that end up in the wrong area are noticed as
    // well as bytes that are lost.
    std::memset(r.reservedLead, 0x11, sizeof r.reservedLead);
    SetText(r.NetworkInfoRecord.defaultServer, "OLD_SERVER");
    r.NetworkInfoRecord.networkKind = 1;
    r.NetworkInfoRecord.connectionNumber = 7;
    r.SystemBoardRecord.reserved48[0] = 0x22;
    r.SystemBoardRecord.cpuType = 19;
    std::memset(r.reservedAfterVideo, 0x33, sizeof r.reservedAfterVideo);
    std::memset(r.reservedBeforeLpt, 0x44, sizeof r.reservedBeforeLpt);
    std::memset(r.reservedAfterLpt, 0x55, sizeof r.reservedAfterLpt);
    std::memset(r.reservedAfterMouse, 0x66, sizeof r.reservedAfterMouse);
    std::memset(r.reservedBeforeCmos, 0x77, sizeof r.reservedBeforeCmos);
    std::memset(r.reservedAfterFloppies, 0x88, sizeof r.reservedAfterFloppies);

    ResetSystemData(*sys);

    EXPECT_EQ(Val(r.reservedLead[151]), 0x11);
    // The server name survives although the kind and connection number beside it go back to 0. The
    // system board record is split in the same way: its reserved byte stays and its CPU type is
    // cleared.
    EXPECT_STREQ(r.NetworkInfoRecord.defaultServer, "OLD_SERVER");
    EXPECT_EQ(Val(r.NetworkInfoRecord.networkKind), 0);
    EXPECT_EQ(Val(r.NetworkInfoRecord.connectionNumber), 0);
    EXPECT_EQ(Val(r.SystemBoardRecord.reserved48[0]), 0x22);
    EXPECT_EQ(Val(r.SystemBoardRecord.cpuType), 0);
    EXPECT_EQ(Val(r.reservedAfterVideo[7]), 0x33);
    EXPECT_EQ(Val(r.reservedBeforeLpt[31]), 0x44);
    EXPECT_EQ(Val(r.reservedAfterLpt[0]), 0x55);
    EXPECT_EQ(Val(r.reservedAfterMouse[247]), 0x66);
    // These two areas were filled like the others but must come back as zero. Being reserved is
    // therefore not what decides whether bytes are kept.
    EXPECT_EQ(Val(r.reservedBeforeCmos[19]), 0);
    EXPECT_EQ(Val(r.reservedAfterFloppies[3][15]), 0);
}
