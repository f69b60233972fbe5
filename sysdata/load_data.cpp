/*
 * Fills a SystemData from the sections of one data file. Fixed records are read over their current
 * values through RecordChain, while variable lists go into heap blocks through ListChain, and both
 * chains stop at the first absent section. LoadSystemData frees the previous contents, opens one
 * DataFileReader and passes it to each loader in turn, so they share a single read of the file.
 * The blocks belong to the SystemData until FreeSystemData releases them. The overloads at the end
 * run the same loaders from a path, or on CurrentSystem.
 */
#include "sysdata/load_data.h"

#include <cstdlib>
#include <cstring>

#include "sysdata/datafile.h"
#include "sysdata/datafile_reader.h"
#include "sysdata/windows_sections.h"

namespace {

// A record section: absent stops the loader (-1); present gives the read's result.
template <class Record> int ReadRecordSection(const DataFileReader& file, int id, Record& record) {
    // Passing no entry asks only whether the section exists, which keeps an absent section (-1)
    // apart from a failed read (0).
    if (file.FindSection(uint16_t(id), nullptr) < 0) return -1;
    // Read over a copy of the record so that a short section leaves the rest at its defaults.
    uint8_t buffer[sizeof(Record)];
    std::memcpy(buffer, &record, sizeof buffer);
    // The capacity is the record's own size, so a longer section is cut to fit. If a section holds
    // 40 bytes and the record 64, the last 24 keep the values copied in above.
    int ok = file.ReadSection(uint16_t(id), buffer, sizeof buffer);
    std::memcpy(&record, buffer, sizeof buffer);
    return ok ? 1 : 0;
}

// Reads record sections in order until the first absent one; 1 when all were read.
struct RecordChain {
    // Only a reference is kept, so the reader must outlive the chain; the loaders use a chain
    // within one call.
    const DataFileReader& file;
    int result = 1;
    bool stopped = false;

    // After a stop, later calls do nothing and their records keep their values. A failed read of a
    // present section also makes the result 0, but the chain goes on to the next section. Nothing
    // sets the result back to 1, so one failure decides it.
    template <class Record> RecordChain& Read(int id, Record& record) {
        if (stopped) return *this;
        int r = ReadRecordSection(file, id, record);
        if (r < 0) {
            stopped = true;
            result = 0;
        } else if (r == 0) {
            result = 0;
        }
        return *this;
    }
};

// A list section into its own heap block, one zero byte past its end. -1 when absent or when the
// block cannot be had (the loader stops), else the read's result.
int ReadListSection(const DataFileReader& file, int id, SectionBlock& block) {
    uint32_t size = 0;
    // The size comes from the file, so it is held to MAX_LIST_SECTION_SIZE, and the stored bytes
    // are checked to lie inside the file, before anything is allocated.
    if (!file.FindBoundedSection(uint16_t(id), MAX_LIST_SECTION_SIZE, &size)) return -1;
    // Zeroed memory means that the byte past the end terminates a text section, and that whatever
    // the expansion does not fill reads as zeros. An empty section still gets a block of one byte.
    auto* data = static_cast<uint8_t*>(std::calloc(size + 1, 1));
    if (!data) return -1;
    // The block is handed over before the read, so even after a failed read it is owned by the
    // list and freed with the others.
    block.data = data;
    block.size = size;
    return file.ReadSection(uint16_t(id), data, size) ? 1 : 0;
}

// The count takes whole entries only: 100 bytes of 24-byte entries give 4, and the last 4 bytes
// are not counted. When no block was obtained for an empty list, the count stays as it was.
template <class Entry>
int ReadEntryList(const DataFileReader& file, int id, EntryList<Entry>& list) {
    int r = ReadListSection(file, id, list);
    if (list.data) list.count = static_cast<int>(list.size / sizeof(Entry));
    return r;
}

// The stop and result rules are those of RecordChain, but one chain can mix lists, texts and
// records. Here a failed allocation also stops the chain, because ReadListSection reports it as
// -1.
struct ListChain {
    const DataFileReader& file;
    int result = 1;
    bool stopped = false;

    // Takes the three-way result of the read functions: negative stops the chain, zero only marks
    // it as failed, and 1 changes nothing.
    void Step(int r) {
        if (r < 0) {
            stopped = true;
            result = 0;
        } else if (r == 0) {
            result = 0;
        }
    }
    template <class Entry> ListChain& List(int id, EntryList<Entry>& list) {
        if (!stopped) Step(ReadEntryList(file, id, list));
        return *this;
    }
    // For sections without a fixed entry size: the block gets its data and size but no count.
    ListChain& Text(int id, SectionBlock& block) {
        if (!stopped) Step(ReadListSection(file, id, block));
        return *this;
    }
    template <class Record> ListChain& Record_(int id, Record& record) {
        if (!stopped) Step(ReadRecordSection(file, id, record));
        return *this;
    }
};

} // namespace

// The chain is a temporary that lives until the end of the return statement, so taking its result
// there is valid.
int LoadUserInformation(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_USER_INFORMATION, sys.record.UserInformationRecord)
        .result;
}

int StoreUserInformation(const SystemData& sys, const char* path) {
    uint8_t buffer[sizeof(sysrec::UserInformationRecord)];
    // The section is the record's plain bytes, the same layout that ReadRecordSection copies back,
    // so a change to the structure changes what is stored in the file.
    std::memcpy(buffer, &sys.record.UserInformationRecord, sizeof buffer);
    return StoreBufferAsSection(path, SECTION_USER_INFORMATION, buffer, sizeof buffer);
}

// The order matters, here as in the other chained loaders: without the DOS section the OS/2 one is
// not read, even if the file has it.
int LoadMiscellany(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_DOS_MISC, sys.record.DosMiscRecord)
        .Read(SECTION_OS2_MISC, sys.record.Os2MiscRecord)
        .result;
}

int LoadMachineSummary(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_SYSTEM_BOARD, sys.record.SystemBoardRecord)
        .Read(SECTION_MACHINE_SUMMARY, sys.record.MachineSummaryRecord)
        .result;
}

int LoadMemoryInfo(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_BASE_MEMORY, sys.record.BaseMemoryRecord)
        .Read(SECTION_EXPANDED_MEMORY, sys.record.ExpandedMemoryRecord)
        .Read(SECTION_EXTENDED_MEMORY, sys.record.ExtendedMemoryRecord)
        .result;
}

int LoadComPorts(SystemData& sys, const DataFileReader& file) {
    // The four section ids must follow one another from SECTION_COM1, as i is added to both the id
    // and the index. The loop runs on after a gap, but the stopped chain ignores it: with COM2
    // absent, COM3 and COM4 keep their defaults.
    RecordChain chain{file};
    for (int i = 0; i < 4; ++i)
        chain.Read(SECTION_COM1 + i, sys.record.ComPortRecord[i]);
    return chain.result;
}

int LoadLptPorts(SystemData& sys, const DataFileReader& file) {
    RecordChain chain{file};
    for (int i = 0; i < 3; ++i)
        chain.Read(SECTION_LPT1 + i, sys.record.LptPortRecord[i]);
    return chain.result;
}

// A file with only the primary section fills record 0 and still returns 0, so a zero result does
// not mean that nothing was loaded.
int LoadVideoAdapters(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_PRIMARY_VIDEO, sys.record.VideoAdapterRecord[0])
        .Read(SECTION_SECONDARY_VIDEO, sys.record.VideoAdapterRecord[1])
        .result;
}

int LoadHardDisks(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_HARD_DISK_1, sys.record.HardDiskRecord[0])
        .Read(SECTION_HARD_DISK_2, sys.record.HardDiskRecord[1])
        .result;
}

int LoadFloppyDrives(SystemData& sys, const DataFileReader& file) {
    return RecordChain{file}
        .Read(SECTION_FLOPPY_1, sys.record.FloppyDriveRecord[0])
        .Read(SECTION_FLOPPY_2, sys.record.FloppyDriveRecord[1])
        .result;
}

// Makes a loader for one record section; it returns 1 only when the section was present and read.
#define TQ_RECORD_LOADER(name, id, field)                                                          \
    int name(SystemData& sys, const DataFileReader& file) {                                        \
        return RecordChain{file}.Read(id, sys.record.field).result;                                \
    }
TQ_RECORD_LOADER(LoadBenchmarkData, SECTION_BENCHMARK, BenchmarkRecord)
TQ_RECORD_LOADER(LoadIrqUsage, SECTION_IRQ_USAGE, IrqUsageRecord)
TQ_RECORD_LOADER(LoadCmosSettings, SECTION_CMOS_SETTINGS, CmosSettingsRecord)
TQ_RECORD_LOADER(LoadCmosDriveTable, SECTION_CMOS_DRIVE_TABLE, CmosDriveTableRecord)
TQ_RECORD_LOADER(LoadSoundCard, SECTION_SOUND_CARD, SoundCardRecord)
TQ_RECORD_LOADER(LoadCdRomDrive, SECTION_CDROM, CdRomRecord)
TQ_RECORD_LOADER(LoadKeyboard, SECTION_KEYBOARD, KeyboardRecord)
TQ_RECORD_LOADER(LoadMouse, SECTION_MOUSE, MouseRecord)
TQ_RECORD_LOADER(LoadFaxCard, SECTION_FAX_CARD, FaxCardRecord)
TQ_RECORD_LOADER(LoadNetworkInfo, SECTION_NETWORK, NetworkInfoRecord)
#undef TQ_RECORD_LOADER

#define TQ_LIST_LOADER(name, id, list)                                                             \
    int name(SystemData& sys, const DataFileReader& file) {                                        \
        return ListChain{file}.List(id, sys.lists.list).result;                                    \
    }
TQ_LIST_LOADER(LoadIoAddressMap, SECTION_IO_MAP, ioMap)
TQ_LIST_LOADER(LoadTsrList, SECTION_TSR_LIST, tsrList)
TQ_LIST_LOADER(LoadInterruptVectors, SECTION_INTERRUPT_VECTORS, interruptVectors)
TQ_LIST_LOADER(LoadDeviceDrivers, SECTION_DEVICE_DRIVERS, deviceDrivers)
TQ_LIST_LOADER(LoadBiosDataTable, SECTION_BIOS_TABLE, biosTable)
TQ_LIST_LOADER(LoadDriveList, SECTION_LOGICAL_DRIVES, logicalDrives)
#undef TQ_LIST_LOADER

int LoadEnvironment(SystemData& sys, const DataFileReader& file) {
    return ListChain{file}.Text(SECTION_ENVIRONMENT, sys.lists.environment).result;
}

// The map comes first, so without it neither the details nor the notes are loaded. If only the
// notes are missing, the two lists are kept and the result is 0.
int LoadBaseMemoryMap(SystemData& sys, const DataFileReader& file) {
    return ListChain{file}
        .List(SECTION_BASE_MEMORY_MAP, sys.lists.baseMemoryMap)
        .List(SECTION_BASE_MEMORY_MAP_DETAILS, sys.lists.baseMemoryMapDetails)
        .Text(SECTION_BASE_MEMORY_MAP_NOTES, sys.lists.baseMemoryMapNotes)
        .result;
}

// The info record leads the chain: when it is absent, the map list is not loaded either.
int LoadExtendedMemoryMap(SystemData& sys, const DataFileReader& file) {
    return ListChain{file}
        .Record_(SECTION_XMS_MAP_INFO, sys.record.XmsMapInfoRecord)
        .List(SECTION_XMS_MAP, sys.lists.xmsMap)
        .result;
}

int LoadExpandedMemoryMap(SystemData& sys, const DataFileReader& file) {
    return ListChain{file}
        .Record_(SECTION_EMS_MAP_INFO, sys.record.EmsMapInfoRecord)
        .List(SECTION_EMS_MAP, sys.lists.emsMap)
        .List(SECTION_EMS_MAPPINGS, sys.lists.emsMappings)
        .result;
}

// The blocks have to go first, since the reset clears the only pointers to them.
void FreeSystemData(SystemData& sys) {
    FreeListBlocks(sys.lists);
    ResetSystemData(sys);
}

int LoadSystemData(SystemData& sys, const char* path) {
    // Reset clears the anchors without freeing; release whatever a previous load left first.
    FreeSystemData(sys);
    FreeWindowsSections(sys);
    // A path that cannot be opened still gives a usable reader: its lookups find nothing, so the
    // loaders below that go through them leave the fresh defaults in place.
    const DataFileReader file(path);
    // The loaders' results are dropped on purpose of the return value: a file may lack sections,
    // and one missing group does not keep the next from loading.
    LoadUserInformation(sys, file);
    LoadMiscellany(sys, file);
    LoadMachineSummary(sys, file);
    LoadMemoryInfo(sys, file);
    LoadComPorts(sys, file);
    LoadLptPorts(sys, file);
    LoadVideoAdapters(sys, file);
    LoadHardDisks(sys, file);
    LoadFloppyDrives(sys, file);
    LoadBenchmarkData(sys, file);
    LoadIrqUsage(sys, file);
    LoadCmosSettings(sys, file);
    LoadCmosDriveTable(sys, file);
    LoadSoundCard(sys, file);
    LoadCdRomDrive(sys, file);
    LoadKeyboard(sys, file);
    LoadMouse(sys, file);
    LoadFaxCard(sys, file);
    LoadNetworkInfo(sys, file);
    LoadIoAddressMap(sys, file);
    LoadTsrList(sys, file);
    LoadEnvironment(sys, file);
    LoadInterruptVectors(sys, file);
    LoadDeviceDrivers(sys, file);
    LoadBiosDataTable(sys, file);
    LoadBaseMemoryMap(sys, file);
    LoadExtendedMemoryMap(sys, file);
    LoadExpandedMemoryMap(sys, file);
    LoadDriveList(sys, file);
    LoadDeviceCapsSection(sys, file);
    LoadWindowsSections(sys, file);
    // Success means only that the header was read in full, not that any section was found.
    return file.HeaderReadable() ? 1 : 0;
}

// The same operations on the program's current system.
int LoadSystemData(const char* path) {
    return LoadSystemData(CurrentSystem, path);
}
void FreeSystemData() {
    FreeSystemData(CurrentSystem);
}
int StoreUserInformation(const char* path) {
    return StoreUserInformation(CurrentSystem, path);
}
// A loader on its own reads the file for itself.
#define TQ_CURRENT(name)                                                                           \
    int name(SystemData& sys, const char* path) {                                                  \
        return name(sys, DataFileReader(path));                                                    \
    }                                                                                              \
    int name(const char* path) {                                                                   \
        return name(CurrentSystem, path);                                                          \
    }
// Each name gains two overloads that take a path. The reader is a temporary that lasts for the one
// call, so calling several of these reads the file anew each time, while LoadSystemData reads it
// once. The reader's constructor is explicit, so a path argument cannot turn into a reader by
// itself and the overloads stay distinct.
TQ_CURRENT(LoadUserInformation)
TQ_CURRENT(LoadMiscellany)
TQ_CURRENT(LoadMachineSummary)
TQ_CURRENT(LoadMemoryInfo)
TQ_CURRENT(LoadComPorts)
TQ_CURRENT(LoadLptPorts)
TQ_CURRENT(LoadVideoAdapters)
TQ_CURRENT(LoadHardDisks)
TQ_CURRENT(LoadFloppyDrives)
TQ_CURRENT(LoadBenchmarkData)
TQ_CURRENT(LoadIrqUsage)
TQ_CURRENT(LoadCmosSettings)
TQ_CURRENT(LoadCmosDriveTable)
TQ_CURRENT(LoadSoundCard)
TQ_CURRENT(LoadCdRomDrive)
TQ_CURRENT(LoadKeyboard)
TQ_CURRENT(LoadMouse)
TQ_CURRENT(LoadFaxCard)
TQ_CURRENT(LoadNetworkInfo)
TQ_CURRENT(LoadIoAddressMap)
TQ_CURRENT(LoadTsrList)
TQ_CURRENT(LoadEnvironment)
TQ_CURRENT(LoadInterruptVectors)
TQ_CURRENT(LoadDeviceDrivers)
TQ_CURRENT(LoadBiosDataTable)
TQ_CURRENT(LoadBaseMemoryMap)
TQ_CURRENT(LoadExtendedMemoryMap)
TQ_CURRENT(LoadExpandedMemoryMap)
TQ_CURRENT(LoadDriveList)
#undef TQ_CURRENT
