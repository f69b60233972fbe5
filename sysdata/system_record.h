// SystemRecord: the in-memory image of one collected data file, and the program's current one.
//
// Each fixed-size section's payload is copied byte for byte into its record, so the layout of a
// record here is the layout of its section. Types live in namespace sysrec; the program's current
// system is reached through the global record names (`SystemBoardRecord.cpuType`,
// `HardDiskRecord[0].sizeK[1]`), which refer into `CurrentSystem`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sysdata/system_lists.h"

namespace sysrec {

#pragma pack(push, 1)

struct CmosDriveTypeEntry {
    uint16_t cylinders;
    uint8_t heads;
    uint16_t reducedWriteCylinder;
    int16_t writePrecomp;
    uint8_t maxEccBurst;
    uint8_t controlByte;
    uint8_t stepRate;
    uint8_t reserved10[2];
    uint16_t parkZone;
    uint8_t sectorsPerTrack;
    uint8_t reserved15[1];
};

struct BiosDate {
    uint8_t day;
    uint8_t month;
    int16_t year;
    uint8_t extra;
};

struct DiskGeometry {
    uint16_t cylinders;
    int16_t heads;
    int16_t sectors;
    int16_t extra[3];
};

struct PartitionRecord {
    int16_t systemCode;
    uint8_t reserved2[2];
    int32_t sizeK;
    char name[35];
};

struct IrqUsageEntry {
    int16_t status;
    int16_t deviceCount;
    uint8_t reserved4[2];
    char texts[3][60];
};

struct BenchmarkVideo {
    int16_t measured;
    double directSpeed;
    double biosSpeed;
};

struct BenchmarkDrive {
    int16_t measured;
    double throughput;
    double averageSeek;
    double trackSeek;
};

// Section 44: the BIOS fixed-disk parameter table, entry n = CMOS drive type n.
struct CmosDriveTableRecord {
    int16_t entryCount;
    CmosDriveTypeEntry entries[255];
};

// Section 21.
struct NetworkInfoRecord {
    uint8_t reserved0[2];
    char defaultServer[35];
    uint8_t serverInfo[269];
    uint8_t serialNumber[4];
    uint8_t applicationNumber[2];
    char osTexts[3][40];
    uint8_t reserved432[2];
    int16_t shellVersion[4];
    union {
        uint8_t connectionInfo[64]; // as the network software returns it
        struct {
            uint16_t connectionLength;
            uint8_t objectId[4];
            uint16_t objectType;
            char userName[48];
            uint8_t loginTime[7]; // year, month, day, hour, minute, second, weekday
            uint8_t connectionEnd;
        };
    };
    uint8_t reserved506[1];
    uint8_t networkNumber[4];
    uint8_t nodeAddress[6];
    uint8_t reserved517[2];
    int16_t networkKind;
    int16_t hasServerInfo;
    uint8_t reserved523[2];
    int16_t hasServerSerial;
    int16_t hasShellInfo;
    int16_t hasLoginInfo;
    int16_t hasConnectionInfo;
    int16_t ipxLoaded;
    int16_t spxLoaded;
    int16_t spxVersion[2];
    int16_t odiLoaded;
    int16_t netbiosLoaded;
    uint8_t reserved545[4];
    int16_t connectionNumber;
    uint8_t reserved551[167];
};

// Section 3.
struct MachineSummaryRecord {
    int16_t machineClass;
    int16_t modelCode;
    uint8_t reserved4[2];
    int16_t makerCode;
    uint8_t reserved8[80];
    uint8_t idBytes[2];
    uint8_t reserved90[6];
    int16_t biosMakerCode;
    BiosDate biosDate;
    uint8_t reserved103[12];
    int32_t biosSizeK;
    uint8_t reserved119[7];
};

// Section 48.
struct DosMiscRecord {
    int16_t dosMajor;
    int16_t dosMinor;
    uint8_t reserved4[2];
    int16_t publisherCode;
    int16_t loadPlaceCode;
    int16_t bootDrive;
    char comspec[64];
    char comspecDate[16];
    char comspecTime[16];
    int32_t comspecSize;
    int16_t lastDrive;
    int16_t files;
    int16_t buffers;
    int16_t printInstalled;
    int16_t shareInstalled;
};

// Section 7.
struct SystemBoardRecord {
    uint8_t reserved0[2];
    int16_t cpuType;
    int16_t cpuVendor;
    double cpuMhz;
    int16_t cpuMode;
    int16_t a20Enabled;
    int16_t npuType;
    int16_t npuVendor;
    uint8_t reserved22[10];
    int16_t busType;
    int16_t busWidth;
    uint8_t reserved36[4];
    int16_t clockType;
    uint8_t reserved42[2];
    int16_t configSource;
    uint8_t reserved46[2];
    uint8_t reserved48[104];
};

// Sections 19 and 20.
struct VideoAdapterRecord {
    int16_t adapterType;
    int16_t chipSetCode;
    int16_t biosMakerCode;
    int32_t videoRamK;
    uint8_t reserved10[8];
    char modeTexts[4][80];
    uint8_t reserved338[116];
    int16_t monitorType;
    uint8_t reserved456[2];
    char vesaId[80];
    char vesaVersion[80];
    uint8_t reserved618[6];
};

// Section 4.
struct BaseMemoryRecord {
    uint8_t reserved0[8];
    int32_t baseK[4];
    int32_t extendedK[4];
    int32_t upperK[4];
    int32_t emsK[4];
    int32_t xmsK[4];
    int32_t hmaK[4];
    int16_t hasExtended;
    int16_t hasUpper;
    int16_t hasEms;
    int16_t hasXms;
    int16_t hasHma;
    uint8_t reserved114[192];
};

// Section 5.
struct ExpandedMemoryRecord {
    int16_t pageFrameSegment;
    int32_t pageFrameK;
    int32_t backfillK;
    uint8_t reserved10[16];
    uint16_t emsVersion;
    uint8_t reserved28[74];
};

// Section 6.
struct ExtendedMemoryRecord {
    uint16_t xmsVersion;
    uint16_t xmsDriverRevision;
    uint8_t reserved4[290];
};

// Sections 10 and 11.
struct FloppyDriveRecord {
    int16_t driveType;
    char dosNames[35];
    int16_t tracks;
    int16_t heads;
    int16_t sectors;
};

// Sections 8 and 9.
struct HardDiskRecord {
    int16_t interfaceType;
    int16_t encoding;
    int32_t sizeK[2];
    char dosNames[35];
    DiskGeometry geometry[2];
    uint8_t reserved71[80];
    PartitionRecord partitions[4];
    char driverName[80];
};

// Sections 12..15.
struct ComPortRecord {
    int16_t portNumber;
    int16_t ioAddress;
    int16_t uartType;
    int16_t fifoEnabled;
    int16_t reserved8;
    int32_t baudRate;
    int16_t parity;
    int16_t stopBits;
    int16_t dataBits;
};

// Sections 16..18.
struct LptPortRecord {
    int16_t portNumber;
    int16_t ioAddress;
    int16_t reserved4;
    int16_t bidirectional;
    int16_t reserved8;
};

// Section 23.
struct SoundCardRecord {
    int16_t soundDevice;
    int16_t interfaceCode;
    uint16_t featureFlags;
    uint8_t reserved6[2];
    int16_t ioAddress;
    uint8_t reserved10[8];
    uint16_t version;
};

// Section 25.
struct KeyboardRecord {
    int16_t keyboardType;
    uint8_t reserved2[8];
    char scrollLockText[16];
    char numLockText[16];
    char capsLockText[16];
};

// Section 24.
struct MouseRecord {
    int16_t mouseType;
    int16_t buttons;
    uint8_t reserved4[2];
    int16_t driverVersion[2];
};

// Section 35.
struct BenchmarkRecord {
    uint8_t reserved0[94];
    int16_t benchmarkValid;
    double npuUnits;
    double cpuUnits;
    BenchmarkVideo video[2];
    BenchmarkDrive drives[2];
};

// Section 1.
struct UserInformationRecord {
    char description[80];
    int16_t pictureIndex;
    int16_t platform;
};

// Section 30: 0 unknown IRQ, 1 no IRQ, 2 not shown, 3..18 IRQ 0..15.
struct IrqUsageRecord {
    int16_t entryCount;
    IrqUsageEntry entries[19];
};

// Section 29.
struct CmosSettingsRecord {
    char cmosTypeText[80];
    char clockDate[32];
    char clockTime[32];
    uint8_t cmosBytes[128];
    int16_t cmosByteCount;
    uint8_t reserved274[2];
    int16_t floppyTypes[2];
    int16_t hardDiskTypes[2];
    uint8_t reserved284[160];
    int32_t baseMemoryK;
    int32_t extendedMemoryK;
    int16_t videoCode;
    uint8_t reserved454[2];
    int16_t batteryBad;
    uint16_t checksum;
    int16_t checksumBad;
};

// Section 22.
struct CdRomRecord {
    char interfaceText[64];
    char driverText[64];
    char versionText[32];
    uint8_t reserved160[4];
    int16_t present;
    char dosNames[32];
};

// Section 28.
struct FaxCardRecord {
    uint8_t reserved0[2];
    uint16_t casMux;
    uint8_t reserved4[4];
    int16_t present;
    char model[41];
    char casRevision[11];
    char software[76];
    char casPath[81];
    char phonebook[14];
    char logo[14];
    char sender[33];
    uint8_t reserved280[4];
    uint16_t speedMask;
    uint8_t reserved286[2];
};

// Section 39, the header of the XMS map.
struct XmsMapInfoRecord {
    int32_t totalK;
    int32_t availableK;
    int16_t handles;
    int16_t handlesAvailable;
    char hmaText[40];
    char versionText[16];
    char driverRevisionText[16];
};

// Section 41, the header of the EMS map.
struct EmsMapInfoRecord {
    int32_t totalK;
    int32_t availableK;
    uint8_t reserved8[40];
    int16_t handles;
    int16_t handlesAvailable;
    char pageFrameText[40];
    char versionText[16];
    uint8_t reserved108[4];
};

// Section 49.
struct Os2MiscRecord {
    int16_t os2Major;
    int16_t os2Minor;
};

#pragma pack(pop)

static_assert(sizeof(CmosDriveTypeEntry) == 16);
static_assert(offsetof(CmosDriveTypeEntry, cylinders) == 0);
static_assert(offsetof(CmosDriveTypeEntry, heads) == 2);
static_assert(offsetof(CmosDriveTypeEntry, reducedWriteCylinder) == 3);
static_assert(offsetof(CmosDriveTypeEntry, writePrecomp) == 5);
static_assert(offsetof(CmosDriveTypeEntry, maxEccBurst) == 7);
static_assert(offsetof(CmosDriveTypeEntry, controlByte) == 8);
static_assert(offsetof(CmosDriveTypeEntry, stepRate) == 9);
static_assert(offsetof(CmosDriveTypeEntry, parkZone) == 12);
static_assert(offsetof(CmosDriveTypeEntry, sectorsPerTrack) == 14);

static_assert(sizeof(BiosDate) == 5);
static_assert(offsetof(BiosDate, day) == 0);
static_assert(offsetof(BiosDate, month) == 1);
static_assert(offsetof(BiosDate, year) == 2);
static_assert(offsetof(BiosDate, extra) == 4);

static_assert(sizeof(DiskGeometry) == 12);
static_assert(offsetof(DiskGeometry, cylinders) == 0);
static_assert(offsetof(DiskGeometry, heads) == 2);
static_assert(offsetof(DiskGeometry, sectors) == 4);
static_assert(offsetof(DiskGeometry, extra) == 6);

static_assert(sizeof(PartitionRecord) == 43);
static_assert(offsetof(PartitionRecord, systemCode) == 0);
static_assert(offsetof(PartitionRecord, sizeK) == 4);
static_assert(offsetof(PartitionRecord, name) == 8);

static_assert(sizeof(IrqUsageEntry) == 186);
static_assert(offsetof(IrqUsageEntry, status) == 0);
static_assert(offsetof(IrqUsageEntry, deviceCount) == 2);
static_assert(offsetof(IrqUsageEntry, texts) == 6);

static_assert(sizeof(BenchmarkVideo) == 18);
static_assert(offsetof(BenchmarkVideo, measured) == 0);
static_assert(offsetof(BenchmarkVideo, directSpeed) == 2);
static_assert(offsetof(BenchmarkVideo, biosSpeed) == 10);

static_assert(sizeof(BenchmarkDrive) == 26);
static_assert(offsetof(BenchmarkDrive, measured) == 0);
static_assert(offsetof(BenchmarkDrive, throughput) == 2);
static_assert(offsetof(BenchmarkDrive, averageSeek) == 10);
static_assert(offsetof(BenchmarkDrive, trackSeek) == 18);

static_assert(sizeof(CmosDriveTableRecord) == 4082);
static_assert(offsetof(CmosDriveTableRecord, entryCount) == 0);
static_assert(offsetof(CmosDriveTableRecord, entries) == 2);

static_assert(sizeof(NetworkInfoRecord) == 718);
static_assert(offsetof(NetworkInfoRecord, defaultServer) == 2);
static_assert(offsetof(NetworkInfoRecord, serverInfo) == 37);
static_assert(offsetof(NetworkInfoRecord, serialNumber) == 306);
static_assert(offsetof(NetworkInfoRecord, applicationNumber) == 310);
static_assert(offsetof(NetworkInfoRecord, osTexts) == 312);
static_assert(offsetof(NetworkInfoRecord, shellVersion) == 434);
static_assert(offsetof(NetworkInfoRecord, connectionInfo) == 442);
static_assert(offsetof(NetworkInfoRecord, userName) == 450);
static_assert(offsetof(NetworkInfoRecord, loginTime) == 498);
static_assert(offsetof(NetworkInfoRecord, networkNumber) == 507);
static_assert(offsetof(NetworkInfoRecord, nodeAddress) == 511);
static_assert(offsetof(NetworkInfoRecord, networkKind) == 519);
static_assert(offsetof(NetworkInfoRecord, hasServerInfo) == 521);
static_assert(offsetof(NetworkInfoRecord, hasServerSerial) == 525);
static_assert(offsetof(NetworkInfoRecord, hasShellInfo) == 527);
static_assert(offsetof(NetworkInfoRecord, hasLoginInfo) == 529);
static_assert(offsetof(NetworkInfoRecord, hasConnectionInfo) == 531);
static_assert(offsetof(NetworkInfoRecord, ipxLoaded) == 533);
static_assert(offsetof(NetworkInfoRecord, spxLoaded) == 535);
static_assert(offsetof(NetworkInfoRecord, spxVersion) == 537);
static_assert(offsetof(NetworkInfoRecord, odiLoaded) == 541);
static_assert(offsetof(NetworkInfoRecord, netbiosLoaded) == 543);
static_assert(offsetof(NetworkInfoRecord, connectionNumber) == 549);

static_assert(sizeof(MachineSummaryRecord) == 126);
static_assert(offsetof(MachineSummaryRecord, machineClass) == 0);
static_assert(offsetof(MachineSummaryRecord, modelCode) == 2);
static_assert(offsetof(MachineSummaryRecord, makerCode) == 6);
static_assert(offsetof(MachineSummaryRecord, idBytes) == 88);
static_assert(offsetof(MachineSummaryRecord, biosMakerCode) == 96);
static_assert(offsetof(MachineSummaryRecord, biosDate) == 98);
static_assert(offsetof(MachineSummaryRecord, biosSizeK) == 115);

static_assert(sizeof(DosMiscRecord) == 122);
static_assert(offsetof(DosMiscRecord, dosMajor) == 0);
static_assert(offsetof(DosMiscRecord, dosMinor) == 2);
static_assert(offsetof(DosMiscRecord, publisherCode) == 6);
static_assert(offsetof(DosMiscRecord, loadPlaceCode) == 8);
static_assert(offsetof(DosMiscRecord, bootDrive) == 10);
static_assert(offsetof(DosMiscRecord, comspec) == 12);
static_assert(offsetof(DosMiscRecord, comspecDate) == 76);
static_assert(offsetof(DosMiscRecord, comspecTime) == 92);
static_assert(offsetof(DosMiscRecord, comspecSize) == 108);
static_assert(offsetof(DosMiscRecord, lastDrive) == 112);
static_assert(offsetof(DosMiscRecord, files) == 114);
static_assert(offsetof(DosMiscRecord, buffers) == 116);
static_assert(offsetof(DosMiscRecord, printInstalled) == 118);
static_assert(offsetof(DosMiscRecord, shareInstalled) == 120);

static_assert(sizeof(SystemBoardRecord) == 152);
static_assert(offsetof(SystemBoardRecord, cpuType) == 2);
static_assert(offsetof(SystemBoardRecord, cpuVendor) == 4);
static_assert(offsetof(SystemBoardRecord, cpuMhz) == 6);
static_assert(offsetof(SystemBoardRecord, cpuMode) == 14);
static_assert(offsetof(SystemBoardRecord, a20Enabled) == 16);
static_assert(offsetof(SystemBoardRecord, npuType) == 18);
static_assert(offsetof(SystemBoardRecord, npuVendor) == 20);
static_assert(offsetof(SystemBoardRecord, busType) == 32);
static_assert(offsetof(SystemBoardRecord, busWidth) == 34);
static_assert(offsetof(SystemBoardRecord, clockType) == 40);
static_assert(offsetof(SystemBoardRecord, configSource) == 44);
static_assert(offsetof(SystemBoardRecord, reserved48) == 48);

static_assert(sizeof(VideoAdapterRecord) == 624);
static_assert(offsetof(VideoAdapterRecord, adapterType) == 0);
static_assert(offsetof(VideoAdapterRecord, chipSetCode) == 2);
static_assert(offsetof(VideoAdapterRecord, biosMakerCode) == 4);
static_assert(offsetof(VideoAdapterRecord, videoRamK) == 6);
static_assert(offsetof(VideoAdapterRecord, modeTexts) == 18);
static_assert(offsetof(VideoAdapterRecord, monitorType) == 454);
static_assert(offsetof(VideoAdapterRecord, vesaId) == 458);
static_assert(offsetof(VideoAdapterRecord, vesaVersion) == 538);

static_assert(sizeof(BaseMemoryRecord) == 306);
static_assert(offsetof(BaseMemoryRecord, baseK) == 8);
static_assert(offsetof(BaseMemoryRecord, extendedK) == 24);
static_assert(offsetof(BaseMemoryRecord, upperK) == 40);
static_assert(offsetof(BaseMemoryRecord, emsK) == 56);
static_assert(offsetof(BaseMemoryRecord, xmsK) == 72);
static_assert(offsetof(BaseMemoryRecord, hmaK) == 88);
static_assert(offsetof(BaseMemoryRecord, hasExtended) == 104);
static_assert(offsetof(BaseMemoryRecord, hasUpper) == 106);
static_assert(offsetof(BaseMemoryRecord, hasEms) == 108);
static_assert(offsetof(BaseMemoryRecord, hasXms) == 110);
static_assert(offsetof(BaseMemoryRecord, hasHma) == 112);

static_assert(sizeof(ExpandedMemoryRecord) == 102);
static_assert(offsetof(ExpandedMemoryRecord, pageFrameSegment) == 0);
static_assert(offsetof(ExpandedMemoryRecord, pageFrameK) == 2);
static_assert(offsetof(ExpandedMemoryRecord, backfillK) == 6);
static_assert(offsetof(ExpandedMemoryRecord, emsVersion) == 26);

static_assert(sizeof(ExtendedMemoryRecord) == 294);
static_assert(offsetof(ExtendedMemoryRecord, xmsVersion) == 0);
static_assert(offsetof(ExtendedMemoryRecord, xmsDriverRevision) == 2);

static_assert(sizeof(FloppyDriveRecord) == 43);
static_assert(offsetof(FloppyDriveRecord, driveType) == 0);
static_assert(offsetof(FloppyDriveRecord, dosNames) == 2);
static_assert(offsetof(FloppyDriveRecord, tracks) == 37);
static_assert(offsetof(FloppyDriveRecord, heads) == 39);
static_assert(offsetof(FloppyDriveRecord, sectors) == 41);

static_assert(sizeof(HardDiskRecord) == 403);
static_assert(offsetof(HardDiskRecord, interfaceType) == 0);
static_assert(offsetof(HardDiskRecord, encoding) == 2);
static_assert(offsetof(HardDiskRecord, sizeK) == 4);
static_assert(offsetof(HardDiskRecord, dosNames) == 12);
static_assert(offsetof(HardDiskRecord, geometry) == 47);
static_assert(offsetof(HardDiskRecord, partitions) == 151);
static_assert(offsetof(HardDiskRecord, driverName) == 323);

static_assert(sizeof(ComPortRecord) == 20);
static_assert(offsetof(ComPortRecord, portNumber) == 0);
static_assert(offsetof(ComPortRecord, ioAddress) == 2);
static_assert(offsetof(ComPortRecord, uartType) == 4);
static_assert(offsetof(ComPortRecord, fifoEnabled) == 6);
static_assert(offsetof(ComPortRecord, reserved8) == 8);
static_assert(offsetof(ComPortRecord, baudRate) == 10);
static_assert(offsetof(ComPortRecord, parity) == 14);
static_assert(offsetof(ComPortRecord, stopBits) == 16);
static_assert(offsetof(ComPortRecord, dataBits) == 18);

static_assert(sizeof(LptPortRecord) == 10);
static_assert(offsetof(LptPortRecord, portNumber) == 0);
static_assert(offsetof(LptPortRecord, ioAddress) == 2);
static_assert(offsetof(LptPortRecord, reserved4) == 4);
static_assert(offsetof(LptPortRecord, bidirectional) == 6);
static_assert(offsetof(LptPortRecord, reserved8) == 8);

static_assert(sizeof(SoundCardRecord) == 20);
static_assert(offsetof(SoundCardRecord, soundDevice) == 0);
static_assert(offsetof(SoundCardRecord, interfaceCode) == 2);
static_assert(offsetof(SoundCardRecord, featureFlags) == 4);
static_assert(offsetof(SoundCardRecord, ioAddress) == 8);
static_assert(offsetof(SoundCardRecord, version) == 18);

static_assert(sizeof(KeyboardRecord) == 58);
static_assert(offsetof(KeyboardRecord, keyboardType) == 0);
static_assert(offsetof(KeyboardRecord, scrollLockText) == 10);
static_assert(offsetof(KeyboardRecord, numLockText) == 26);
static_assert(offsetof(KeyboardRecord, capsLockText) == 42);

static_assert(sizeof(MouseRecord) == 10);
static_assert(offsetof(MouseRecord, mouseType) == 0);
static_assert(offsetof(MouseRecord, buttons) == 2);
static_assert(offsetof(MouseRecord, driverVersion) == 6);

static_assert(sizeof(BenchmarkRecord) == 200);
static_assert(offsetof(BenchmarkRecord, benchmarkValid) == 94);
static_assert(offsetof(BenchmarkRecord, npuUnits) == 96);
static_assert(offsetof(BenchmarkRecord, cpuUnits) == 104);
static_assert(offsetof(BenchmarkRecord, video) == 112);
static_assert(offsetof(BenchmarkRecord, drives) == 148);

static_assert(sizeof(UserInformationRecord) == 84);
static_assert(offsetof(UserInformationRecord, description) == 0);
static_assert(offsetof(UserInformationRecord, pictureIndex) == 80);
static_assert(offsetof(UserInformationRecord, platform) == 82);

static_assert(sizeof(IrqUsageRecord) == 3536);
static_assert(offsetof(IrqUsageRecord, entryCount) == 0);
static_assert(offsetof(IrqUsageRecord, entries) == 2);

static_assert(sizeof(CmosSettingsRecord) == 462);
static_assert(offsetof(CmosSettingsRecord, cmosTypeText) == 0);
static_assert(offsetof(CmosSettingsRecord, clockDate) == 80);
static_assert(offsetof(CmosSettingsRecord, clockTime) == 112);
static_assert(offsetof(CmosSettingsRecord, cmosBytes) == 144);
static_assert(offsetof(CmosSettingsRecord, cmosByteCount) == 272);
static_assert(offsetof(CmosSettingsRecord, floppyTypes) == 276);
static_assert(offsetof(CmosSettingsRecord, hardDiskTypes) == 280);
static_assert(offsetof(CmosSettingsRecord, baseMemoryK) == 444);
static_assert(offsetof(CmosSettingsRecord, extendedMemoryK) == 448);
static_assert(offsetof(CmosSettingsRecord, videoCode) == 452);
static_assert(offsetof(CmosSettingsRecord, batteryBad) == 456);
static_assert(offsetof(CmosSettingsRecord, checksum) == 458);
static_assert(offsetof(CmosSettingsRecord, checksumBad) == 460);

static_assert(sizeof(CdRomRecord) == 198);
static_assert(offsetof(CdRomRecord, interfaceText) == 0);
static_assert(offsetof(CdRomRecord, driverText) == 64);
static_assert(offsetof(CdRomRecord, versionText) == 128);
static_assert(offsetof(CdRomRecord, present) == 164);
static_assert(offsetof(CdRomRecord, dosNames) == 166);

static_assert(sizeof(FaxCardRecord) == 288);
static_assert(offsetof(FaxCardRecord, casMux) == 2);
static_assert(offsetof(FaxCardRecord, present) == 8);
static_assert(offsetof(FaxCardRecord, model) == 10);
static_assert(offsetof(FaxCardRecord, casRevision) == 51);
static_assert(offsetof(FaxCardRecord, software) == 62);
static_assert(offsetof(FaxCardRecord, casPath) == 138);
static_assert(offsetof(FaxCardRecord, phonebook) == 219);
static_assert(offsetof(FaxCardRecord, logo) == 233);
static_assert(offsetof(FaxCardRecord, sender) == 247);
static_assert(offsetof(FaxCardRecord, speedMask) == 284);

static_assert(sizeof(XmsMapInfoRecord) == 84);
static_assert(offsetof(XmsMapInfoRecord, totalK) == 0);
static_assert(offsetof(XmsMapInfoRecord, availableK) == 4);
static_assert(offsetof(XmsMapInfoRecord, handles) == 8);
static_assert(offsetof(XmsMapInfoRecord, handlesAvailable) == 10);
static_assert(offsetof(XmsMapInfoRecord, hmaText) == 12);
static_assert(offsetof(XmsMapInfoRecord, versionText) == 52);
static_assert(offsetof(XmsMapInfoRecord, driverRevisionText) == 68);

static_assert(sizeof(EmsMapInfoRecord) == 112);
static_assert(offsetof(EmsMapInfoRecord, totalK) == 0);
static_assert(offsetof(EmsMapInfoRecord, availableK) == 4);
static_assert(offsetof(EmsMapInfoRecord, handles) == 48);
static_assert(offsetof(EmsMapInfoRecord, handlesAvailable) == 50);
static_assert(offsetof(EmsMapInfoRecord, pageFrameText) == 52);
static_assert(offsetof(EmsMapInfoRecord, versionText) == 92);

static_assert(sizeof(Os2MiscRecord) == 4);
static_assert(offsetof(Os2MiscRecord, os2Major) == 0);
static_assert(offsetof(Os2MiscRecord, os2Minor) == 2);

} // namespace sysrec

#pragma pack(push, 1)
// The records follow each other without gaps, in the order of the data file's collector.
struct SystemRecord {
    uint8_t reservedLead[152];
    sysrec::CmosDriveTableRecord CmosDriveTableRecord;
    sysrec::NetworkInfoRecord NetworkInfoRecord;
    sysrec::MachineSummaryRecord MachineSummaryRecord;
    sysrec::DosMiscRecord DosMiscRecord;
    sysrec::SystemBoardRecord SystemBoardRecord;
    sysrec::VideoAdapterRecord VideoAdapterRecord[2];
    uint8_t reservedAfterVideo[8];
    sysrec::BaseMemoryRecord BaseMemoryRecord;
    sysrec::ExpandedMemoryRecord ExpandedMemoryRecord;
    sysrec::ExtendedMemoryRecord ExtendedMemoryRecord;
    sysrec::FloppyDriveRecord FloppyDriveRecord[4]; // slots 2 and 3 are never loaded
    uint8_t reservedAfterFloppies[4][16];
    int16_t reservedWordsAfterFloppies[2][4];
    sysrec::HardDiskRecord HardDiskRecord[2];
    sysrec::ComPortRecord ComPortRecord[4];
    uint8_t reservedBeforeLpt[32];
    sysrec::LptPortRecord LptPortRecord[3];
    uint8_t reservedAfterLpt[12];
    sysrec::SoundCardRecord SoundCardRecord;
    sysrec::KeyboardRecord KeyboardRecord;
    sysrec::MouseRecord MouseRecord;
    uint8_t reservedAfterMouse[248];
    sysrec::BenchmarkRecord BenchmarkRecord;
    sysrec::UserInformationRecord UserInformationRecord;
    sysrec::IrqUsageRecord IrqUsageRecord;
    uint8_t reservedBeforeCmos[20];
    sysrec::CmosSettingsRecord CmosSettingsRecord;
    sysrec::CdRomRecord CdRomRecord;
    sysrec::FaxCardRecord FaxCardRecord;
    sysrec::XmsMapInfoRecord XmsMapInfoRecord;
    sysrec::EmsMapInfoRecord EmsMapInfoRecord;
    sysrec::Os2MiscRecord Os2MiscRecord;
};
#pragma pack(pop)

static_assert(sizeof(SystemRecord) == 13846);
static_assert(offsetof(SystemRecord, CmosDriveTableRecord) == 152);
static_assert(offsetof(SystemRecord, NetworkInfoRecord) == 4234);
static_assert(offsetof(SystemRecord, VideoAdapterRecord) == 5352);
static_assert(offsetof(SystemRecord, FloppyDriveRecord) == 7310);
static_assert(offsetof(SystemRecord, HardDiskRecord) == 7562);
static_assert(offsetof(SystemRecord, MouseRecord) == 8600);
static_assert(offsetof(SystemRecord, IrqUsageRecord) == 9142);
static_assert(offsetof(SystemRecord, Os2MiscRecord) == 13842);

// One loaded system: its record, its list blocks and its Windows-side blocks. The blocks belong
// to it; a second instance (a compared file) can be loaded without touching the current one.
struct SystemData {
    SystemRecord record;
    SystemLists lists;
    WindowsBlocks windows;

    SystemData();  // holds the defaults
    ~SystemData(); // frees what is still loaded
    SystemData(const SystemData&) = delete;
    SystemData& operator=(const SystemData&) = delete;
};

// The program's current system.
extern SystemData CurrentSystem;

// The records of the current system by the names the program reads them with.
extern sysrec::CmosDriveTableRecord& CmosDriveTableRecord;
extern sysrec::NetworkInfoRecord& NetworkInfoRecord;
extern sysrec::MachineSummaryRecord& MachineSummaryRecord;
extern sysrec::DosMiscRecord& DosMiscRecord;
extern sysrec::SystemBoardRecord& SystemBoardRecord;
extern sysrec::VideoAdapterRecord (&VideoAdapterRecord)[2];
extern sysrec::BaseMemoryRecord& BaseMemoryRecord;
extern sysrec::ExpandedMemoryRecord& ExpandedMemoryRecord;
extern sysrec::ExtendedMemoryRecord& ExtendedMemoryRecord;
extern sysrec::FloppyDriveRecord (&FloppyDriveRecord)[4];
extern sysrec::HardDiskRecord (&HardDiskRecord)[2];
extern sysrec::ComPortRecord (&ComPortRecord)[4];
extern sysrec::LptPortRecord (&LptPortRecord)[3];
extern sysrec::SoundCardRecord& SoundCardRecord;
extern sysrec::KeyboardRecord& KeyboardRecord;
extern sysrec::MouseRecord& MouseRecord;
extern sysrec::BenchmarkRecord& BenchmarkRecord;
extern sysrec::UserInformationRecord& UserInformationRecord;
extern sysrec::IrqUsageRecord& IrqUsageRecord;
extern sysrec::CmosSettingsRecord& CmosSettingsRecord;
extern sysrec::CdRomRecord& CdRomRecord;
extern sysrec::FaxCardRecord& FaxCardRecord;
extern sysrec::XmsMapInfoRecord& XmsMapInfoRecord;
extern sysrec::EmsMapInfoRecord& EmsMapInfoRecord;
extern sysrec::Os2MiscRecord& Os2MiscRecord;
// The current system's list blocks and Windows-side blocks.
extern SystemLists& CurrentLists;
extern WindowsBlocks& CurrentWindowsBlocks;

// Frees every list block (in the order the program has always freed them) and nulls the anchors.
void FreeListBlocks(SystemLists& lists);
// Set by the Windows-side module: frees a system's Windows blocks when it is destroyed.
extern void (*ReleaseWindowsBlocksHook)(WindowsBlocks& blocks);

// Puts every record field back to its default and nulls every list anchor and count without
// freeing the blocks (FreeSystemData frees them first). The Windows-side blocks are not touched.
void ResetSystemData(SystemData& sys);
void ResetSystemData(); // the current system
