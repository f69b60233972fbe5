/*
 * Holds the program's current system, sets a system's records to their defaults and frees its list
 * blocks. The namespace-level references are second names for parts of CurrentSystem, so a reset
 * or load of that object shows through them at once, while other SystemData instances stay
 * invisible to them. Resetting drops the list pointers without freeing them, so a system that
 * already has lists loaded needs FreeListBlocks first. Windows-side blocks are released through a
 * hook, and a reset leaves them as they are.
 */
#include "sysdata/system_record.h"

#include <cstdlib>
#include <cstring>

// The whole record is cleared first because ResetSystemData skips some ranges, which would
// otherwise start with indeterminate bytes.
SystemData::SystemData() {
    std::memset(&record, 0, sizeof record);
    ResetSystemData(*this);
}

// While this is null, the destructor leaves the Windows blocks of every instance alone.
void (*ReleaseWindowsBlocksHook)(WindowsBlocks& blocks) = nullptr;

SystemData::~SystemData() {
    FreeListBlocks(lists);
    // The shell frees the current system's Windows blocks on exit; during static destruction the
    // kernel's global memory may already be gone, so only other instances free theirs here.
    if (this != &CurrentSystem && ReleaseWindowsBlocksHook) ReleaseWindowsBlocksHook(windows);
}

// The data must come from the malloc family. Freeing null does nothing, so an absent block or a
// second call is harmless, and afterwards Present() is false and Text() gives an empty string.
static void FreeBlock(SectionBlock& block) {
    std::free(block.data);
    block.data = nullptr;
    block.size = 0;
}

// FreeBlock sees only the SectionBlock base, so the entry count has to be cleared here; otherwise
// loops up to count would still run and get zero entries from At().
template <class Entry> static void FreeList(EntryList<Entry>& list) {
    FreeBlock(list);
    list.count = 0;
}

// Names each member of SystemLists by hand: a list added there must be added here too, or its
// block leaks. The blocks are separate allocations, so the order is free.
void FreeListBlocks(SystemLists& l) {
    FreeList(l.deviceDrivers);
    FreeList(l.ioMap);
    FreeList(l.tsrList);
    FreeBlock(l.environment);
    FreeList(l.interruptVectors);
    FreeList(l.biosTable);
    FreeList(l.baseMemoryMap);
    FreeList(l.baseMemoryMapDetails);
    FreeBlock(l.baseMemoryMapNotes);
    FreeList(l.xmsMap);
    FreeList(l.emsMap);
    FreeList(l.emsMappings);
    FreeList(l.logicalDrives);
}

SystemData CurrentSystem;

sysrec::CmosDriveTableRecord& CmosDriveTableRecord = CurrentSystem.record.CmosDriveTableRecord;
sysrec::NetworkInfoRecord& NetworkInfoRecord = CurrentSystem.record.NetworkInfoRecord;
sysrec::MachineSummaryRecord& MachineSummaryRecord = CurrentSystem.record.MachineSummaryRecord;
sysrec::DosMiscRecord& DosMiscRecord = CurrentSystem.record.DosMiscRecord;
sysrec::SystemBoardRecord& SystemBoardRecord = CurrentSystem.record.SystemBoardRecord;
// A reference to the array, not a pointer, keeps the bound of 2 in the type for sizeof and
// range-based loops.
sysrec::VideoAdapterRecord (&VideoAdapterRecord)[2] = CurrentSystem.record.VideoAdapterRecord;
sysrec::BaseMemoryRecord& BaseMemoryRecord = CurrentSystem.record.BaseMemoryRecord;
sysrec::ExpandedMemoryRecord& ExpandedMemoryRecord = CurrentSystem.record.ExpandedMemoryRecord;
sysrec::ExtendedMemoryRecord& ExtendedMemoryRecord = CurrentSystem.record.ExtendedMemoryRecord;
sysrec::FloppyDriveRecord (&FloppyDriveRecord)[4] = CurrentSystem.record.FloppyDriveRecord;
sysrec::HardDiskRecord (&HardDiskRecord)[2] = CurrentSystem.record.HardDiskRecord;
sysrec::ComPortRecord (&ComPortRecord)[4] = CurrentSystem.record.ComPortRecord;
sysrec::LptPortRecord (&LptPortRecord)[3] = CurrentSystem.record.LptPortRecord;
sysrec::SoundCardRecord& SoundCardRecord = CurrentSystem.record.SoundCardRecord;
sysrec::KeyboardRecord& KeyboardRecord = CurrentSystem.record.KeyboardRecord;
sysrec::MouseRecord& MouseRecord = CurrentSystem.record.MouseRecord;
sysrec::BenchmarkRecord& BenchmarkRecord = CurrentSystem.record.BenchmarkRecord;
sysrec::UserInformationRecord& UserInformationRecord = CurrentSystem.record.UserInformationRecord;
sysrec::IrqUsageRecord& IrqUsageRecord = CurrentSystem.record.IrqUsageRecord;
sysrec::CmosSettingsRecord& CmosSettingsRecord = CurrentSystem.record.CmosSettingsRecord;
sysrec::CdRomRecord& CdRomRecord = CurrentSystem.record.CdRomRecord;
sysrec::FaxCardRecord& FaxCardRecord = CurrentSystem.record.FaxCardRecord;
sysrec::XmsMapInfoRecord& XmsMapInfoRecord = CurrentSystem.record.XmsMapInfoRecord;
sysrec::EmsMapInfoRecord& EmsMapInfoRecord = CurrentSystem.record.EmsMapInfoRecord;
sysrec::Os2MiscRecord& Os2MiscRecord = CurrentSystem.record.Os2MiscRecord;
SystemLists& CurrentLists = CurrentSystem.lists;
WindowsBlocks& CurrentWindowsBlocks = CurrentSystem.windows;

// T is deduced from the argument, so an array is cleared in full; a pointer passed here would only
// have itself zeroed.
template <class T> static void Zero(T& t) {
    std::memset(&t, 0, sizeof t);
}

void ResetSystemData(SystemData& sys) {
    SystemRecord& r = sys.record;
    // The leading reserved bytes, the network texts and numbers before networkKind, the upper part
    // of the system-board record and the reserved blocks around the video, LPT and mouse records
    // keep what the previous file put there.
    Zero(r.CmosDriveTableRecord);

    auto* net = reinterpret_cast<uint8_t*>(&r.NetworkInfoRecord);
    // Byte arithmetic clears from networkKind to the end of the record, leaving the fields ahead
    // of it intact.
    std::memset(net + offsetof(sysrec::NetworkInfoRecord, networkKind), 0,
                sizeof r.NetworkInfoRecord - offsetof(sysrec::NetworkInfoRecord, networkKind));

    Zero(r.MachineSummaryRecord);
    r.MachineSummaryRecord.machineClass = 2;
    r.MachineSummaryRecord.modelCode = 48; // Unknown Machine Type
    r.MachineSummaryRecord.biosMakerCode = 1;

    Zero(r.DosMiscRecord);

    // Stops just short of reserved48; that field and what follows it survive.
    std::memset(&r.SystemBoardRecord, 0, offsetof(sysrec::SystemBoardRecord, reserved48));
    r.SystemBoardRecord.clockType = 5;
    r.SystemBoardRecord.configSource = 3;

    for (auto& v : r.VideoAdapterRecord) {
        Zero(v);
        v.adapterType = 13;
        v.biosMakerCode = 1;
        v.monitorType = 6;
    }

    Zero(r.BaseMemoryRecord);
    Zero(r.ExpandedMemoryRecord);
    Zero(r.ExtendedMemoryRecord);

    for (int i = 0; i < 4; ++i) {
        auto& f = r.FloppyDriveRecord[i];
        Zero(f);
        f.driveType = 16;
        // Entries 0 to 3 get 'A' to 'D'; the bytes after the letter stay zero from the clearing
        // above.
        f.dosNames[0] = static_cast<char>('A' + i);
    }
    Zero(r.reservedAfterFloppies);
    for (auto& w : r.reservedWordsAfterFloppies) {
        w[0] = 0;
        w[1] = -1;
        w[2] = -1;
        w[3] = -2;
    }

    for (int i = 0; i < 2; ++i) {
        auto& d = r.HardDiskRecord[i];
        Zero(d);
        d.interfaceType = 9;
        d.encoding = 8;
        // Gives 'C' and 'D', the same letters as floppy entries 2 and 3, so a default letter alone
        // does not tell which table an entry belongs to.
        d.dosNames[0] = static_cast<char>('C' + i);
        // Must follow Zero(d), which covers the partitions as well.
        for (auto& p : d.partitions)
            p.systemCode = 15;
    }

    for (auto& c : r.ComPortRecord) {
        Zero(c);
        c.uartType = 5;
        c.reserved8 = -2;
    }
    for (auto& l : r.LptPortRecord) {
        Zero(l);
        l.reserved4 = 1;
        l.reserved8 = -2;
    }

    Zero(r.SoundCardRecord);
    r.SoundCardRecord.soundDevice = 1; // Internal Speaker
    r.SoundCardRecord.featureFlags = 8;
    r.SoundCardRecord.ioAddress = 96;

    Zero(r.KeyboardRecord);
    r.KeyboardRecord.keyboardType = 4;

    Zero(r.MouseRecord);
    r.MouseRecord.mouseType = 8;
    r.MouseRecord.driverVersion[0] = -2;

    Zero(r.BenchmarkRecord);
    Zero(r.UserInformationRecord);
    Zero(r.IrqUsageRecord);
    Zero(r.reservedBeforeCmos);
    Zero(r.CmosSettingsRecord);
    Zero(r.CdRomRecord);
    Zero(r.FaxCardRecord);
    Zero(r.XmsMapInfoRecord);
    Zero(r.EmsMapInfoRecord);
    Zero(r.Os2MiscRecord);

    // Also returns every count to 0. Any block still held here loses its last pointer in this
    // object, so free it beforehand.
    sys.lists = SystemLists{}; // nulled, not freed
}

void ResetSystemData() {
    ResetSystemData(CurrentSystem);
}
