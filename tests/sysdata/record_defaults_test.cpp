// The defaults a system holds before and after loading, and the bytes a reset leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data_file_builder.h"
#include "temp_machine.h"
#include "sysdata/load_data.h"

using tqtest::DataFileBuilder;
using tqtest::Val;
using tqtest::SetText;

namespace {

const char* kPath = "C:\\TQORVANE\\DATA\\EMPTY.TQD";

struct DefaultCase {
    const char* field;
    long (*read)(const SystemRecord& r);
    long want;
};

long Int(int16_t v) { return v; }

const DefaultCase kDefaults[] = {
    {"VideoAdapterRecord[0].adapterType", [](const SystemRecord& r) { return Int(r.VideoAdapterRecord[0].adapterType); }, 13},
    {"VideoAdapterRecord[1].monitorType", [](const SystemRecord& r) { return Int(r.VideoAdapterRecord[1].monitorType); }, 6},
    {"VideoAdapterRecord[0].biosMakerCode", [](const SystemRecord& r) { return Int(r.VideoAdapterRecord[0].biosMakerCode); }, 1},
    {"HardDiskRecord[1].interfaceType", [](const SystemRecord& r) { return Int(r.HardDiskRecord[1].interfaceType); }, 9},
    {"HardDiskRecord[0].encoding", [](const SystemRecord& r) { return Int(r.HardDiskRecord[0].encoding); }, 8},
    {"HardDiskRecord[1].partitions[3].systemCode", [](const SystemRecord& r) { return Int(r.HardDiskRecord[1].partitions[3].systemCode); }, 15},
    {"FloppyDriveRecord[3].driveType", [](const SystemRecord& r) { return Int(r.FloppyDriveRecord[3].driveType); }, 16},
    {"MouseRecord.mouseType", [](const SystemRecord& r) { return Int(r.MouseRecord.mouseType); }, 8},
    {"MouseRecord.driverVersion[0]", [](const SystemRecord& r) { return Int(r.MouseRecord.driverVersion[0]); }, -2},
    {"KeyboardRecord.keyboardType", [](const SystemRecord& r) { return Int(r.KeyboardRecord.keyboardType); }, 4},
    {"SoundCardRecord.soundDevice", [](const SystemRecord& r) { return Int(r.SoundCardRecord.soundDevice); }, 1},
    {"SoundCardRecord.featureFlags", [](const SystemRecord& r) { return static_cast<long>(r.SoundCardRecord.featureFlags); }, 8},
    {"SoundCardRecord.ioAddress", [](const SystemRecord& r) { return Int(r.SoundCardRecord.ioAddress); }, 96},
    {"SystemBoardRecord.clockType", [](const SystemRecord& r) { return Int(r.SystemBoardRecord.clockType); }, 5},
    {"SystemBoardRecord.configSource", [](const SystemRecord& r) { return Int(r.SystemBoardRecord.configSource); }, 3},
    {"SystemBoardRecord.cpuType", [](const SystemRecord& r) { return Int(r.SystemBoardRecord.cpuType); }, 0},
    {"MachineSummaryRecord.biosMakerCode", [](const SystemRecord& r) { return Int(r.MachineSummaryRecord.biosMakerCode); }, 1},
    {"MachineSummaryRecord.modelCode", [](const SystemRecord& r) { return Int(r.MachineSummaryRecord.modelCode); }, 48},
    {"MachineSummaryRecord.machineClass", [](const SystemRecord& r) { return Int(r.MachineSummaryRecord.machineClass); }, 2},
    {"ComPortRecord[3].uartType", [](const SystemRecord& r) { return Int(r.ComPortRecord[3].uartType); }, 5},
    {"ComPortRecord[2].reserved8", [](const SystemRecord& r) { return Int(r.ComPortRecord[2].reserved8); }, -2},
    {"LptPortRecord[2].reserved4", [](const SystemRecord& r) { return Int(r.LptPortRecord[2].reserved4); }, 1},
    {"LptPortRecord[0].reserved8", [](const SystemRecord& r) { return Int(r.LptPortRecord[0].reserved8); }, -2},
    {"reservedWordsAfterFloppies[1][3]", [](const SystemRecord& r) { return Int(r.reservedWordsAfterFloppies[1][3]); }, -2},
    {"reservedWordsAfterFloppies[0][1]", [](const SystemRecord& r) { return Int(r.reservedWordsAfterFloppies[0][1]); }, -1},
    {"NetworkInfoRecord.networkKind", [](const SystemRecord& r) { return Int(r.NetworkInfoRecord.networkKind); }, 0},
    {"UserInformationRecord.platform", [](const SystemRecord& r) { return Int(r.UserInformationRecord.platform); }, 0},
    {"Os2MiscRecord.os2Major", [](const SystemRecord& r) { return Int(r.Os2MiscRecord.os2Major); }, 0},
};

void ExpectDefaults(const SystemData& sys) {
    for (const auto& c : kDefaults) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.read(sys.record), c.want);
    }
    const SystemRecord& r = sys.record;
    EXPECT_STREQ(r.FloppyDriveRecord[0].dosNames, "A");
    EXPECT_STREQ(r.FloppyDriveRecord[3].dosNames, "D");
    EXPECT_STREQ(r.HardDiskRecord[0].dosNames, "C");
    EXPECT_STREQ(r.HardDiskRecord[1].dosNames, "D");
    EXPECT_EQ(Val(r.BenchmarkRecord.cpuUnits), 0.0);
    EXPECT_EQ(sys.lists.ioMap.data, nullptr);
    EXPECT_EQ(sys.lists.ioMap.count, 0);
}

} // namespace

TEST(RecordDefaults, FreshSystemAndEmptyFileHoldTheDefaults) {
    TempMachine m;
    auto sys = std::make_unique<SystemData>();
    ExpectDefaults(*sys);

    DataFileBuilder f(kPath);
    ASSERT_TRUE(f.Ok());
    EXPECT_EQ(LoadSystemData(*sys, kPath), 1);
    ExpectDefaults(*sys);
}

TEST(RecordDefaults, CurrentSystemIsReachedByRecordNames) {
    EXPECT_EQ(&SystemBoardRecord, &CurrentSystem.record.SystemBoardRecord);
    EXPECT_EQ(&HardDiskRecord[1], &CurrentSystem.record.HardDiskRecord[1]);
    EXPECT_EQ(&CurrentLists, &CurrentSystem.lists);
}

TEST(RecordDefaults, ResetLeavesTheCarriedBytesAlone) {
    auto sys = std::make_unique<SystemData>();
    SystemRecord& r = sys->record;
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
    EXPECT_STREQ(r.NetworkInfoRecord.defaultServer, "OLD_SERVER");
    EXPECT_EQ(Val(r.NetworkInfoRecord.networkKind), 0);
    EXPECT_EQ(Val(r.NetworkInfoRecord.connectionNumber), 0);
    EXPECT_EQ(Val(r.SystemBoardRecord.reserved48[0]), 0x22);
    EXPECT_EQ(Val(r.SystemBoardRecord.cpuType), 0);
    EXPECT_EQ(Val(r.reservedAfterVideo[7]), 0x33);
    EXPECT_EQ(Val(r.reservedBeforeLpt[31]), 0x44);
    EXPECT_EQ(Val(r.reservedAfterLpt[0]), 0x55);
    EXPECT_EQ(Val(r.reservedAfterMouse[247]), 0x66);
    EXPECT_EQ(Val(r.reservedBeforeCmos[19]), 0);
    EXPECT_EQ(Val(r.reservedAfterFloppies[3][15]), 0);
}
