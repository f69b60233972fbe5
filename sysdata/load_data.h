// Loading a data file into a SystemData and freeing it again.
//
// Every loader has two forms: one on a given system (a compared file) and one on the program's
// current system. Each returns 1 when all of its sections were read, else 0.
#pragma once

#include "sysdata/system_record.h"

class DataFileReader;

// The section ids of the data file.
enum SectionId : int {
    SECTION_USER_INFORMATION = 1,
    SECTION_SYSTEM_SUMMARY = 2,
    SECTION_MACHINE_SUMMARY = 3,
    SECTION_BASE_MEMORY = 4,
    SECTION_EXPANDED_MEMORY = 5,
    SECTION_EXTENDED_MEMORY = 6,
    SECTION_SYSTEM_BOARD = 7,
    SECTION_HARD_DISK_1 = 8,
    SECTION_HARD_DISK_2 = 9,
    SECTION_FLOPPY_1 = 10,
    SECTION_FLOPPY_2 = 11,
    SECTION_COM1 = 12,
    SECTION_LPT1 = 16,
    SECTION_PRIMARY_VIDEO = 19,
    SECTION_SECONDARY_VIDEO = 20,
    SECTION_NETWORK = 21,
    SECTION_CDROM = 22,
    SECTION_SOUND_CARD = 23,
    SECTION_MOUSE = 24,
    SECTION_KEYBOARD = 25,
    SECTION_JOYSTICK = 26,
    SECTION_PRINTER = 27,
    SECTION_FAX_CARD = 28,
    SECTION_CMOS_SETTINGS = 29,
    SECTION_IRQ_USAGE = 30,
    SECTION_INTERRUPT_VECTORS = 31,
    SECTION_DEVICE_DRIVERS = 32,
    SECTION_IO_MAP = 33,
    SECTION_BIOS_TABLE = 34,
    SECTION_BENCHMARK = 35,
    SECTION_BASE_MEMORY_MAP = 36,
    SECTION_BASE_MEMORY_MAP_DETAILS = 37,
    SECTION_BASE_MEMORY_MAP_NOTES = 38,
    SECTION_XMS_MAP_INFO = 39,
    SECTION_XMS_MAP = 40,
    SECTION_EMS_MAP_INFO = 41,
    SECTION_EMS_MAP = 42,
    SECTION_EMS_MAPPINGS = 43,
    SECTION_CMOS_DRIVE_TABLE = 44,
    SECTION_LOGICAL_DRIVES = 45,
    SECTION_ENVIRONMENT = 46,
    SECTION_TSR_LIST = 47,
    SECTION_DOS_MISC = 48,
    SECTION_OS2_MISC = 49,
    SECTION_WINDOWS_MISC = 50,
    SECTION_WINDOWS_SUMMARY = 51,
    SECTION_WINDOWS_ENHANCED = 52,
    SECTION_DEVICE_CAPS = 53,
    SECTION_WIN_INI = 54,
    SECTION_SYSTEM_INI = 55,
    SECTION_AUTOEXEC_BAT = 56,
    SECTION_CONFIG_SYS = 57,
    SECTION_WIN_FREE_BLOCKS = 58,
    SECTION_WIN_LOCKED_BLOCKS = 59,
};

// The largest list block taken from a file; a section claiming more is treated as absent.
constexpr uint32_t MAX_LIST_SECTION_SIZE = 65535;

// Resets the system and reads every section of the file. 1 when the file's header could be
// read; 0 when the file is missing, unreadable or shorter than its header (the system then holds
// its defaults). Blocks a previous load left behind are freed first.
int LoadSystemData(SystemData& sys, const char* path);
int LoadSystemData(const char* path);

// Frees every list block, then resets the record (the Windows-side blocks are freed separately).
void FreeSystemData(SystemData& sys);
void FreeSystemData();

// Stores the 84-byte user information record as section 1.
int StoreUserInformation(const SystemData& sys, const char* path);
int StoreUserInformation(const char* path);

// The loaders of one load share a DataFileReader; with a path, a loader reads the file itself.
#define TQ_DECLARE_LOADER(name)                                                                    \
    int name(SystemData& sys, const DataFileReader& file);                                         \
    int name(SystemData& sys, const char* path);                                                   \
    int name(const char* path);
TQ_DECLARE_LOADER(LoadUserInformation)
TQ_DECLARE_LOADER(LoadMiscellany)
TQ_DECLARE_LOADER(LoadMachineSummary)
TQ_DECLARE_LOADER(LoadMemoryInfo)
TQ_DECLARE_LOADER(LoadComPorts)
TQ_DECLARE_LOADER(LoadLptPorts)
TQ_DECLARE_LOADER(LoadVideoAdapters)
TQ_DECLARE_LOADER(LoadHardDisks)
TQ_DECLARE_LOADER(LoadFloppyDrives)
TQ_DECLARE_LOADER(LoadBenchmarkData)
TQ_DECLARE_LOADER(LoadIrqUsage)
TQ_DECLARE_LOADER(LoadCmosSettings)
TQ_DECLARE_LOADER(LoadCmosDriveTable)
TQ_DECLARE_LOADER(LoadSoundCard)
TQ_DECLARE_LOADER(LoadCdRomDrive)
TQ_DECLARE_LOADER(LoadKeyboard)
TQ_DECLARE_LOADER(LoadMouse)
TQ_DECLARE_LOADER(LoadFaxCard)
TQ_DECLARE_LOADER(LoadNetworkInfo)
TQ_DECLARE_LOADER(LoadIoAddressMap)
TQ_DECLARE_LOADER(LoadTsrList)
TQ_DECLARE_LOADER(LoadEnvironment)
TQ_DECLARE_LOADER(LoadInterruptVectors)
TQ_DECLARE_LOADER(LoadDeviceDrivers)
TQ_DECLARE_LOADER(LoadBiosDataTable)
TQ_DECLARE_LOADER(LoadBaseMemoryMap)
TQ_DECLARE_LOADER(LoadExtendedMemoryMap)
TQ_DECLARE_LOADER(LoadExpandedMemoryMap)
TQ_DECLARE_LOADER(LoadDriveList)
#undef TQ_DECLARE_LOADER
