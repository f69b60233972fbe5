// The constant name tables that turn the codes of the collected records into display texts.
#pragma once

#include <cstdint>

// A view of one constant table whose look-up never leaves the table: an index outside it gives
// the table's fallback entry instead.
struct NameTable {
    const char* const* entries;
    int16_t count;
    int16_t fallback; // entry given for an index outside the table (may lie before entries)

    const char* operator[](long index) const {
        if (index < 0 || index >= count) return entries[fallback];
        return entries[index];
    }
    // Entry (first + code) of a run: a code past its run names an entry of a neighbouring run,
    // as the stored codes have always been read; only the whole table bounds the look-up.
    const char* Run(int first, long code) const { return (*this)[first + code]; }
};

// First entries of the runs of DecodeNameTable; a field's code c selects entry (run + c).
enum DecodeRun : int {
    RunSectionNames = 0,
    RunNoYes = 61,
    RunOffOn = 63,
    RunPresence = 65,
    RunNoneWord = 67,
    RunUnknownWord = 68,
    RunBiosMakers = 69,
    RunMachineModels = 107,
    RunMachineMakers = 195,
    RunBusTypes = 219,
    RunConfigSources = 224,
    RunDosPublishers = 229,
    RunCompressionKinds = 244,
    RunVendors = 248,
    RunCpuTypes = 259,
    RunCpuModes = 279,
    RunCoprocessorTypes = 283,
    RunClockKinds = 297,
    RunCmosVideo = 303,
    RunVideoAdapters = 307,
    RunVideoChips = 321,
    RunMonitors = 339,
    RunFloppyTypes = 346,
    RunHardDiskInterfaces = 363,
    RunHardDiskEncodings = 373,
    RunPartitionKinds = 382,
    RunHardDiskBiosKinds = 399,
    RunLogicalDriveKinds = 407,
    RunUartTypes = 429,
    RunParities = 435,
    RunKeyboardTypes = 442,
    RunMouseTypes = 447,
    RunKeyboardControllers = 456,
    RunSoundDevices = 459,
    RunSoundInterfaces = 474,
    RunNetworkSoftware = 477,
};

constexpr int DecodeNameCount = 483;
// Outside the whole table a code reads "Unknown" (entry 68).
extern const NameTable DecodeNameTable;

// The second array: resource states (0..9), BIOS data-area labels (9..74, label 0 is entry 9),
// DOS load places (75..77) and DOS makers (78..82). Each view reaches to the end of the array;
// outside it a look-up reads the state "Unknown" (entry 0).
constexpr int StatusNameCount = 83;
extern const NameTable ResourceStatusNames;
extern const NameTable BiosDataFieldLabels;
extern const NameTable DosLoadPlaceNames;
extern const NameTable DosMakerNames;

// Partition system ids and their names, ended by the terminator {0, "undefined"}.
struct PartitionTypeEntry {
    uint16_t id;
    const char* name;
};
constexpr int PartitionTypeCount = 40;
extern const PartitionTypeEntry PartitionTypeTable[PartitionTypeCount + 1];

// GetDeviceCaps indexes and RASTERCAPS bits with their labels.
struct DeviceCapsLabel {
    int16_t index;
    const char* label;
};
struct RasterCapsLabel {
    uint16_t bit;
    const char* name;
    const char* description;
};
struct DeviceCapsLabels {
    DeviceCapsLabel caps[20];
    RasterCapsLabel raster[12];
};
// [0]: labels with the constant name in front ("HORZSIZE     Width in millimeters:");
// [1]: the labels alone, as the device-capabilities page shows them.
extern const DeviceCapsLabels DeviceCapsTable[2];

// The performance class of a machine whose maker is unknown, loaded from the string table into
// buffer (256 bytes); returns buffer.
char* MachineClassText(int16_t cpuType, double cpuMhz, char* buffer);
