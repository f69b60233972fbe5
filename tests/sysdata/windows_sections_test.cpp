// The Windows-side sections: device records, the information record, the heap lists, the
// exclusion groups, and loading them back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "windows.h"
#include "crt/stdio.h"
#include "data_file_builder.h"
#include "temp_machine.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"

using tqtest::DataFileBuilder;
using tqtest::Val;

namespace {

// The store and load calls in the fixture's tests all name this one DOS path, so what a test
// stores is what it later loads or searches.
const char* kPath = "C:\\TQORVANE\\DATA\\WIN.TQD";

// Members are destroyed in reverse order, so sys goes before the machine whose files it was loaded
// from. SystemData is held by pointer and not inside the fixture object.
struct WindowsSectionsTest : ::testing::Test {
    TempMachine machine;
    std::unique_ptr<SystemData> sys = std::make_unique<SystemData>();

    // A negative result from FindSection means the section is absent. Index 0 is a valid hit,
    // hence the comparison with >= 0.
    bool Has(int id) { return FindSection(kPath, id, nullptr) >= 0; }
    // HeapLine can return null for an index past the last line, and building a std::string from
    // null is undefined. Pass the count that was loaded with the block, never a larger one.
    std::string Lines(const GlobalBlock& block, int count) {
        std::string all;
        for (int i = 0; i < count; ++i)
            all += std::string(HeapLine(block, count, i)) + "|";
        return all;
    }
};

// A heap of known blocks for the walker, with owner names by handle value.
struct FakeHeap {
    std::vector<GLOBALENTRY> entries;
    // Read position of the walk. It belongs to the heap and not to the source, so two walks over
    // one FakeHeap would disturb each other.
    size_t at = 0;

    // Entries are walked in the order they are added, so add them by rising address. In the data
    // used here odd handles stand for fixed blocks and even ones for moveable blocks.
    void Add(DWORD address, DWORD size, uint16_t handle, WORD type, uint16_t owner,
             WORD locks = 0) {
        GLOBALENTRY e{};
        e.dwAddress = address;
        e.dwBlockSize = size;
        e.hBlock = HandleFromValue<HGLOBAL>(handle);
        e.hOwner = HandleFromValue<HANDLE>(owner);
        e.wType = type;
        e.wcLock = locks;
        entries.push_back(e);
    }
    // The next callback captures this, so the FakeHeap must outlive the returned source and must
    // not be moved while the source is in use.
    GlobalHeapSource Source() {
        GlobalHeapSource s;
        s.next = [this](GLOBALENTRY* e, bool first) {
            // A first call rewinds, which lets the same heap be walked again from the start.
            if (first) at = 0;
            if (at >= entries.size()) return false;
            // The stored entries have dwSize 0 because Add never sets it. The caller's value is
            // saved across the copy, since TOOLHELP callers fill in dwSize before a call and
            // expect to find it unchanged.
            DWORD size = e->dwSize;
            *e = entries[at++];
            e->dwSize = size;
            return true;
        };
        // Owners other than 1 and 2 get an empty name, which lets a test check how a nameless
        // owner is printed.
        s.ownerName = [](HANDLE owner) {
            switch (HandleValue(owner)) {
            case 1:
                return "ALPHA";
            case 2:
                return "BETA";
            default:
                return "";
            }
        };
        return s;
    }
};

// Reads the packed form directly: a 16-bit count, then NUL-terminated lines back to back. The pos
// < size test ends the loop if the count promises more lines than the buffer has room for.
std::string ListLines(const uint8_t* buffer, uint32_t size) {
    uint16_t count;
    std::memcpy(&count, buffer, 2);
    std::string all;
    uint32_t pos = 2;
    for (int i = 0; i < count && pos < size; ++i) {
        std::string line(reinterpret_cast<const char*>(buffer + pos));
        all += line + "|";
        // The extra 1 steps over the line's NUL.
        pos += static_cast<uint32_t>(line.size()) + 1;
    }
    return all;
}

} // namespace

TEST_F(WindowsSectionsTest, DeviceRecordsFollowTheDevicesSection) {
    ASSERT_TRUE(machine.WriteDosFile("C:\\WINDOWS\\WIN.INI",
                                     "[windows]\r\ndevice=HP LaserJet III,HPPCL5A,LPT1:\r\n"
                                     "[devices]\r\nHP LaserJet III=HPPCL5A,LPT1:\r\n"
                                     "Apple LaserWriter=PSCRIPT,LPT2:\r\nLabel Printer=TTY\r\n"));
    // The display counts as a device, so three [devices] entries give 4. The device= line in
    // [windows] names a printer already listed and adds nothing.
    EXPECT_EQ(CountDevices(), 4);
    DataFileBuilder f(kPath);
    ASSERT_EQ(StoreDeviceCapsSection(kPath), 1);
    ASSERT_TRUE(Has(SECTION_DEVICE_CAPS));
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    const WindowsBlocks& w = sys->windows;
    ASSERT_EQ(w.deviceCapsCount, 4);
    // Each record takes 216 bytes in the file, so four make 864. A change to the record's size
    // breaks files already written.
    EXPECT_EQ(w.deviceCaps.size, 4u * 216);

    auto display = w.DeviceCaps(0);
    EXPECT_STREQ(display.deviceName, "Display");
    EXPECT_STREQ(display.driverName, "");
    // The expected figures come from a live display context, so the test holds for whatever
    // resolution the machine reports.
    HDC dc = CreateDC("display", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(Val(display.horzRes), GetDeviceCaps(dc, HORZRES));
    EXPECT_EQ(Val(display.bitsPixel), GetDeviceCaps(dc, BITSPIXEL));
    DeleteDC(dc);

    EXPECT_STREQ(w.DeviceCaps(1).deviceName, "HP LaserJet III");
    EXPECT_STREQ(w.DeviceCaps(1).driverName, "HPPCL5A");
    EXPECT_STREQ(w.DeviceCaps(2).driverName, "PSCRIPT");
    auto label = w.DeviceCaps(3); // no port: name and driver only
    EXPECT_STREQ(label.deviceName, "Label Printer");
    EXPECT_STREQ(label.driverName, "TTY");
    // With no port in its entry the device gets its names stored but its capability fields stay
    // zero.
    EXPECT_EQ(Val(label.horzRes), 0);
    EXPECT_EQ(Val(label.technology), 0);
    EXPECT_EQ(Val(label.textCaps), 0);
}

TEST_F(WindowsSectionsTest, SwapFileComesFromTheEnhancedModeKeys) {
    // A PermSwapSizeK with a value wins and gives type 1. Otherwise MaxPagingFileSize gives type
    // 2, and with neither key both fields are 0. The third case shows that an empty PermSwapSizeK
    // counts as absent: the result is 2048 with type 2.
    struct Case {
        const char* systemIni;
        int32_t wantK;
        int16_t wantType;
    } cases[] = {
        {"[386Enh]\r\nPermSwapSizeK=10240\r\nMaxPagingFileSize=4096\r\n", 10240, 1},
        {"[386Enh]\r\nMaxPagingFileSize=4096\r\n", 4096, 2},
        {"[386Enh]\r\nPermSwapSizeK=\r\nMaxPagingFileSize=2048\r\n", 2048, 2},
        {"[386Enh]\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemIni);
        ASSERT_TRUE(machine.WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", c.systemIni));
        DataFileBuilder f(kPath);
        StoreWindowsSections(*sys, kPath);
        // Loading into a new object for each case keeps one case's values from passing for the
        // next one's.
        auto loaded = std::make_unique<SystemData>();
        ASSERT_EQ(LoadSystemData(*loaded, kPath), 1);
        sysrec::WindowsInfoRecord info;
        ASSERT_TRUE(loaded->windows.GetWindowsInfo(&info));
        EXPECT_EQ(Val(info.swapFileK), c.wantK);
        EXPECT_EQ(Val(info.swapFileType), c.wantType);
    }
}

TEST_F(WindowsSectionsTest, WindowsInformationAndHeapListsRoundTrip) {
    DataFileBuilder f(kPath);
    ASSERT_EQ(StoreWindowsSections(*sys, kPath), 1);
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    sysrec::WindowsInfoRecord info;
    ASSERT_TRUE(sys->windows.GetWindowsInfo(&info));
    EXPECT_STREQ(info.windowsDirectory, "C:\\WINDOWS");
    EXPECT_STREQ(info.winComPath, "C:\\WINDOWS\\WIN.COM");
    // The low word of GetVersion has the major version in its low byte and the minor in its high
    // byte, so 0x0A03 reads as 3 and 10.
    DWORD version = GetVersion();
    EXPECT_EQ(Val(info.windowsMajor), LOBYTE(LOWORD(version)));
    EXPECT_EQ(Val(info.windowsMinor), HIBYTE(LOWORD(version)));
    ASSERT_TRUE(sys->windows.lockedList.Present());
    EXPECT_GT(sys->windows.lockedListCount, 0); // at least the closing sentinel line
    for (int i = 0; i < sys->windows.lockedListCount; ++i)
        EXPECT_NE(HeapLine(sys->windows.lockedList, sys->windows.lockedListCount, i), nullptr);
    // Freeing has to reset the counts as well as the blocks, or a later loop over the lines would
    // run on a block that is gone.
    FreeWindowsSections(*sys);
    EXPECT_FALSE(sys->windows.windowsInfo.Present());
    EXPECT_FALSE(sys->windows.lockedList.Present());
    EXPECT_EQ(sys->windows.freeListCount, 0);
}

TEST_F(WindowsSectionsTest, CorrectedMouseRecordKeepsTheDriverVersion) {
    if (GetSystemMetrics(SM_MOUSEPRESENT) <= 0) GTEST_SKIP() << "the display reports no mouse";
    // Type 0 is the value to be corrected. The two version bytes differ so that a swap or a wipe
    // of them would show.
    sys->record.MouseRecord.mouseType = 0;
    sys->record.MouseRecord.driverVersion[0] = 7;
    sys->record.MouseRecord.driverVersion[1] = 5;
    DataFileBuilder f(kPath);
    StoreWindowsSections(*sys, kPath);
    // The store call corrects the record in memory too, not just the copy written to the file,
    // which is why sys is checked before loading.
    EXPECT_EQ(Val(sys->record.MouseRecord.mouseType), 7);
    auto loaded = std::make_unique<SystemData>();
    ASSERT_EQ(LoadSystemData(*loaded, kPath), 1);
    EXPECT_EQ(Val(loaded->record.MouseRecord.mouseType), 7);
    EXPECT_EQ(Val(loaded->record.MouseRecord.buttons), 2);
    EXPECT_EQ(Val(loaded->record.MouseRecord.driverVersion[0]), 7);
    EXPECT_EQ(Val(loaded->record.MouseRecord.driverVersion[1]), 5);
}

TEST_F(WindowsSectionsTest, ExcludeGroupsSkipTheirSections) {
    // Groups are known by three letters in either case, separated by commas, by spaces or by
    // nothing. In "devices" the first three letters match and the rest is ignored.
    struct Case {
        const char* value;
        unsigned want;
    } cases[] = {
        {"", 0},
        {"dev,fil", EXCLUDE_DEVICE_CAPS | EXCLUDE_INI_FILES},
        {"GEN", EXCLUDE_GENERAL},
        {"Dev Gen", EXCLUDE_DEVICE_CAPS | EXCLUDE_GENERAL},
        {"DEVFILGEN", EXCLUDE_DEVICE_CAPS | EXCLUDE_INI_FILES | EXCLUDE_GENERAL},
        {"devices", EXCLUDE_DEVICE_CAPS},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWindowsExcludeGroups(c.value), c.want) << c.value;

    ASSERT_TRUE(machine.WriteDosFile("C:\\TQORVANE\\TQ.INI", "[Exclude]\r\nWin=dev,fil\r\n"));
    unsigned groups = WindowsExcludeGroups("C:\\TQORVANE\\TQ.INI");
    EXPECT_EQ(groups, EXCLUDE_DEVICE_CAPS | EXCLUDE_INI_FILES);
    DataFileBuilder f(kPath);
    // The dev group leaves out the device records and fil leaves out both INI copies. As gen is
    // not given, the information record and the two heap lists must still be written.
    StoreWindowsSideSections(kPath, groups);
    EXPECT_FALSE(Has(SECTION_DEVICE_CAPS));
    EXPECT_FALSE(Has(SECTION_WIN_INI));
    EXPECT_FALSE(Has(SECTION_SYSTEM_INI));
    EXPECT_TRUE(Has(SECTION_WINDOWS_MISC));
    EXPECT_TRUE(Has(SECTION_WIN_FREE_BLOCKS));
    EXPECT_TRUE(Has(SECTION_WIN_LOCKED_BLOCKS));
}

TEST_F(WindowsSectionsTest, IniCopiesFailWhenEitherStoreFails) {
    DataFileBuilder f(kPath);
    ASSERT_TRUE(machine.WriteDosFile("C:\\WINDOWS\\WIN.INI", "[windows]\r\n"));
    ASSERT_TRUE(machine.WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", "[boot]\r\n"));
    EXPECT_EQ(StoreIniFilesInDataFile(kPath), 1);
    // With one source file gone the call reports 0, yet the WIN.INI section can still be found in
    // the data file afterwards.
    crt::remove("C:\\WINDOWS\\SYSTEM.INI");
    EXPECT_EQ(StoreIniFilesInDataFile(kPath), 0);
    EXPECT_TRUE(Has(SECTION_WIN_INI));
}

TEST(GlobalHeapList, WalkOverKnownBlocks) {
    FakeHeap heap;
    heap.Add(0x1000, 0x100, 0x11, GT_CODE, 1);    // fixed: starts the walk, no gap before
    heap.Add(0x1100, 0x200, 0x12, GT_DATA, 1);    // moveable and unlocked: passed over
    heap.Add(0x1400, 0x100, 0x16, GT_DATA, 1, 1); // moveable but locked
    heap.Add(0x1500, 0x80, 0x21, GT_FREE, 0);     // free: passed over
    heap.Add(0x1600, 0x80, 0x00, GT_DGROUP, 2);   // no handle: passed over
    heap.Add(0x1800, 0x40, 0x23, GT_RESOURCE, 7); // owner without a name
    heap.Add(0x100000, 0x20, 0x25, GT_CODE, 2);   // stops the walk
    GlobalHeapLists lists;
    // Gaps are measured from the end of one listed block to the start of the next. The first ends
    // at 0x1100 and the locked one starts at 0x1400, which is 0x300 or 768 bytes. The next gap
    // runs from 0x1500 to 0x1800, also 768.
    ASSERT_TRUE(BuildGlobalHeapList(&lists, heap.Source()));
    EXPECT_EQ(ListLines(lists.freeList, lists.freeSize), "001100\t0768 bytes|001500\t0768 bytes|");
    // Addresses print as six hex digits and sizes as decimal. The last line takes its address from
    // the end of the block before it, 0x1800 + 0x40 = 0x1840, but its size and owner from the
    // entry at 0x100000.
    EXPECT_EQ(ListLines(lists.lockedList, lists.lockedSize),
              "001000\t0256 bytes\t(ALPHA CODE)|001400\t0256 bytes\t(ALPHA DATA)|"
              "001800\t0064 bytes\t( RESOURCE)|001840\t0032 bytes\t(BETA SENTINEL)|");
    EXPECT_EQ(lists.gapTotal, 768 + 768);
    EXPECT_EQ(lists.freeCount, 2);
    // The size is 60 bytes for each line, not the length of the packed text, which is shorter.
    EXPECT_EQ(lists.freeSize, 2u * 60);
    EXPECT_EQ(lists.lockedSize, 4u * 60);
    FreeGlobalHeapLists(&lists);
}

TEST(GlobalHeapList, CountsAreCappedAndAnEmptyHeapStillGivesAList) {
    FakeHeap empty;
    GlobalHeapLists lists;
    ASSERT_TRUE(BuildGlobalHeapList(&lists, empty.Source()));
    EXPECT_EQ(lists.freeCount, 0);
    // Three bytes hold the count word and one NUL, so even an empty list can be read as a list.
    ASSERT_GE(lists.freeSize, 3u);
    EXPECT_EQ(ListLines(lists.freeList, lists.freeSize), "");
    FreeGlobalHeapLists(&lists);

    FakeHeap big;
    // Blocks of 0x80 bytes every 0x100 leave a gap after each, so both lists pass the cap. The
    // last address is 0x7DF00, below the 0x100000 that ends the walk in the test above.
    for (int i = 0; i < 2000; ++i)
        big.Add(0x1000 + 0x100 * i, 0x80, 0x11, GT_CODE, 1);
    ASSERT_TRUE(BuildGlobalHeapList(&lists, big.Source()));
    // 1092 lines of 60 bytes make 65520, the most that stays under 64K; one more would need 65580.
    EXPECT_EQ(lists.lockedCount, 1092);
    EXPECT_EQ(lists.lockedSize, 1092u * 60);
    uint16_t word;
    std::memcpy(&word, lists.lockedList, 2);
    EXPECT_EQ(word, 1092);
    EXPECT_EQ(lists.freeCount, 1092);
    FreeGlobalHeapLists(&lists);
}

TEST_F(WindowsSectionsTest, ShortOrLyingSectionsLoadSafely) {
    // The one real line has 24 characters. With its NUL and the count word it fills bytes 0 to 26,
    // so the bad tail starts at 27.
    std::vector<uint8_t> locked = DataFileBuilder::HeapLineSection({"000600\t16 bytes\t(A CODE)"});
    uint16_t claim = 5; // more lines than the block holds
    std::memcpy(locked.data(), &claim, 2);
    locked.resize(40);
    for (size_t i = 27; i < locked.size(); ++i)
        locked[i] = 'x'; // an unterminated tail
    // The builder is a temporary that is gone before the load starts. The misc section is a 6-byte
    // path without a NUL, and the free list is one byte, too short for its count word.
    DataFileBuilder(kPath)
        .Add(SECTION_WINDOWS_MISC, "C:\\WIN", 6)
        .Add(SECTION_WIN_FREE_BLOCKS, "\x01", 1)
        .Add(SECTION_WIN_LOCKED_BLOCKS, locked);
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    const WindowsBlocks& w = sys->windows;
    sysrec::WindowsInfoRecord info;
    ASSERT_TRUE(w.GetWindowsInfo(&info));
    // The short section is loaded as a full 314-byte record with the rest zero, which ends the
    // path string and makes largestFreeK 0.
    EXPECT_EQ(w.windowsInfo.size, 314u);
    EXPECT_STREQ(info.windowsDirectory, "C:\\WIN");
    EXPECT_EQ(Val(info.largestFreeK), 0);
    EXPECT_TRUE(w.freeList.Present());
    EXPECT_EQ(w.freeListCount, 0);
    // The claimed 5 lines are cut to the 2 that are there: the real one and the 13-character tail
    // from bytes 27 to 39, which the loader has to terminate.
    EXPECT_EQ(w.lockedListCount, 2);
    EXPECT_EQ(Lines(w.lockedList, w.lockedListCount), "000600\t16 bytes\t(A CODE)|xxxxxxxxxxxxx|");
    EXPECT_EQ(HeapLine(w.lockedList, w.lockedListCount, 2), nullptr);
}

TEST_F(WindowsSectionsTest, WithoutTheInformationRecordNoHeapListsLoad) {
    // The free list here is well formed, so only the absence of the information record can keep it
    // from loading. The load as a whole still returns 1.
    DataFileBuilder(kPath).HeapLines(SECTION_WIN_FREE_BLOCKS, {"001000\t0016 bytes"});
    ASSERT_EQ(LoadSystemData(*sys, kPath), 1);
    EXPECT_FALSE(sys->windows.windowsInfo.Present());
    EXPECT_FALSE(sys->windows.freeList.Present());
}
