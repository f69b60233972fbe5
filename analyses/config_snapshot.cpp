/*
 * Turns the records of the current system into the display texts and benchmark numbers that make
 * up a snapshot. ClearConfigSnapshot first gives the fields their presets; FillConfigSnapshot then
 * overwrites what the records can supply, so anything absent keeps its preset. The formatters read
 * global records, which is why the overload taking a system makes that system current while it
 * fills. One scratch buffer serves all formatters, so each text is stored in its field before the
 * next one is made.
 */
#include "analyses/config_snapshot.h"

#include "analyses/current_system_swap.h"
#include "render/globals.h"
#include "resources/resource.h"
#include "sysdata/datafile.h"
#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The array reference lets the field's size travel with it. If the string cannot be loaded, the
// field keeps the text it had.
template <size_t N> void SetString(char (&field)[N], UINT id) {
    char text[StringBufferSize];
    if (LoadString(ResourceHandle, id, text, sizeof text) > 0) SetFieldText(field, text);
}

// Gives a port's three texts the same preset, so a missing port reads the same in each row when
// compared with an existing one.
void PresetPort(PortSnapshot& port, const char* text) {
    SetFieldText(port.name, text);
    SetFieldText(port.address, text);
    SetFieldText(port.detail, text);
}

UINT NetworkTypeId(int16_t code) {
    switch (code) {
    case 1:
        return IDS_NET_NOVELL_NETWARE;
    case 2:
        return IDS_SHOP_NETWARE_LITE;
    case 3:
        return IDS_SHOP_TOPWARE;
    case 4:
        return IDS_SHOP_NETBIOS;
    default:
        return IDS_HW_UNKNOWN; // 5, and codes no text was defined for
    }
}

// The formatters' part; runs with the system to read as the current one.
void FillFromCurrent(ConfigSnapshot& s, char* text) {
    const auto& user = UserInformationRecord;
    SetFieldFromStored(s.description, user.description);
    SetFieldText(s.platform, PlatformName(user.platform));

    const auto& board = SystemBoardRecord;
    if (MachineSummaryRecord.makerCode != 0)
        SetFieldText(s.machine, FormatMachineModel(text));
    else
        SetFieldText(s.machine, MachineClassText(board.cpuType, board.cpuMhz, text));

    char clock[32];
    // Slow clocks keep one decimal, faster ones are rounded to whole numbers: 4.77 becomes ", 4.8
    // MHz", while 33.3 becomes 33, padded to three places.
    std::snprintf(clock, sizeof clock, board.cpuMhz >= 6.0 ? ", %3.0f MHz" : ", %3.1f MHz",
                  board.cpuMhz);
    FormatProcessor(true, text);
    // The formatter has left the processor name in text, and the clock is added behind it. The
    // limit is the room left after the name, less one byte, because strncat writes its terminator
    // on top of the count.
    std::strncat(text, clock, FormatBufferSize - 1 - std::strlen(text));
    SetFieldText(s.processor, text);
    SetFieldText(s.coprocessor, FormatCoprocessor(true, text));
    SetFieldText(s.bus, FormatBusType(true, text));
    SetFieldText(s.biosMaker, FormatBiosMaker(text));

    const auto& memory = BaseMemoryRecord;
    // Adding 512 rounds to the nearest megabyte. With 640 K base and 7424 K extended the sum is
    // 8064; 8576 / 1024 gives 8, where plain division would give 7.
    long totalK = long(memory.baseK[0]) + long(memory.extendedK[0]) + 512;
    std::snprintf(s.totalMemory, sizeof s.totalMemory, "%ld MB", totalK / 1024);
    SetFieldText(s.baseMemory, FormatBaseMemory(0, text));
    SetFieldText(s.upperMemory, FormatUpperMemory(0, text));
    SetFieldText(s.extendedMemory, FormatExtendedMemory(0, text));
    // The flag and texts are set together; without XMS the flag stays 0 and the comparison may
    // leave the group out.
    if (memory.hasXms) {
        s.xmsPresent = 1;
        SetFieldText(s.xmsMemory, FormatXmsMemory(0, text));
        SetFieldText(s.xmsVersion, FormatXmsVersion(text));
        SetFieldText(s.xmsDriverRevision, FormatXmsDriverRevision(text));
    }
    if (memory.hasEms) {
        s.emsPresent = 1;
        SetFieldText(s.emsMemory, FormatExpandedMemory(0, text));
        SetFieldText(s.emsPageFrame, FormatEmsPageFrame(text));
        SetFieldText(s.emsVersion, FormatEmsVersion(text));
    }

    for (int i = 0; i < 2; ++i) {
        // A type of 0 marks an empty slot. It keeps present at 0 and its preset texts, and the
        // index does not shift, so slot 1 stays slot 1. The drive and port loops below work the
        // same way.
        if (VideoAdapterRecord[i].adapterType == 0) continue;
        VideoSnapshot& v = s.video[i];
        v.present = 1;
        SetFieldText(v.adapter, FormatVideoAdapter(i, text));
        SetFieldText(v.chipSet, FormatVideoChipSet(i, text));
        SetFieldText(v.videoMemory, FormatVideoMemory(i, text));
        SetFieldText(v.monitor, FormatMonitor(i, text));
    }
    for (int i = 0; i < 2; ++i) {
        if (HardDiskRecord[i].interfaceType == 0) continue;
        HardDiskSnapshot& d = s.hardDisk[i];
        d.present = 1;
        SetFieldText(d.size, FormatHardDiskSize(i, 0, text));
        SetFieldText(d.geometry, FormatHardDiskGeometry(i, 0, text));
        // The text is stored only if the format could be loaded; otherwise the preset remains.
        if (LoadStringFormatInt(text, IDS_CMOS_TYPE_NUMBER, CmosSettingsRecord.hardDiskTypes[i]))
            SetFieldText(d.cmosType, text);
    }
    for (int i = 0; i < 2; ++i) {
        if (FloppyDriveRecord[i].driveType == 0) continue;
        FloppySnapshot& f = s.floppy[i];
        SetFieldText(f.type, FormatFloppyType(i, text));
        SetFieldText(f.driveLetters, FormatFloppyDriveLetters(i, text));
        SetFieldText(f.geometry, FormatFloppyGeometry(i, text));
        f.present = 1;
    }
    for (int i = 0; i < 4; ++i) {
        if (ComPortRecord[i].ioAddress == 0) continue;
        PortSnapshot& p = s.serialPort[i];
        p.present = 1;
        SetFieldText(p.name, FormatComPort(i, false, text));
        SetFieldText(p.address, FormatComAddress(i, text));
        SetFieldText(p.detail, FormatUartType(i, text));
    }
    for (int i = 0; i < 3; ++i) {
        if (LptPortRecord[i].ioAddress == 0) continue;
        PortSnapshot& p = s.parallelPort[i];
        p.present = 1;
        SetFieldText(p.name, FormatLptPort(i, text));
        SetFieldText(p.address, FormatLptAddress(i, text));
        SetFieldText(p.detail, FormatLptBidirectional(i, text));
    }

    char none[StringBufferSize] = "None";
    LoadString(ResourceHandle, IDS_WIN_NONE, none, sizeof none);
    SetFieldText(s.keyboard, KeyboardRecord.keyboardType ? FormatKeyboardType(text) : none);
    SetFieldText(s.mouse, MouseRecord.mouseType ? FormatMouse(text) : none);
    if (FaxCardRecord.present)
        SetFieldFromStored(s.fax, FaxCardRecord.model);
    else
        SetFieldText(s.fax, none);
    if (CdRomRecord.present)
        SetFieldFromStored(s.cdRom, CdRomRecord.interfaceText);
    else
        SetFieldText(s.cdRom, none);
    int16_t sound = SoundCardRecord.soundDevice;
    // Codes 0 and 1 both give the "none" text; the name table is consulted from 2 upwards.
    SetFieldText(s.sound, sound > 1 ? DecodeNameTable.Run(RunSoundDevices, sound) : none);

    const auto& net = NetworkInfoRecord;
    if (net.networkKind != 0) {
        s.networkPresent = 1;
        SetString(s.networkType, NetworkTypeId(net.networkKind));
        if (net.hasServerInfo) {
            char format[StringBufferSize];
            // The loaded string is used as a printf format, so it must take exactly the four int
            // arguments passed below, in that order.
            if (LoadString(ResourceHandle, IDS_NET_VERSION_FORMAT, format, sizeof format) > 0) {
                const uint8_t* server = net.serverInfo;
                // The user count is stored high byte first: bytes 1 and 244 give 256 + 244 = 500.
                int users = (server[15] << 8) | server[16];
                std::snprintf(s.networkVersion, sizeof s.networkVersion, format, int(server[13]),
                              int(server[14]), int(server[21]), users);
            }
        }
        if (net.hasLoginInfo) SetFieldFromStored(s.networkUser, net.userName);
        if (net.hasConnectionInfo) {
            char format[StringBufferSize];
            // This format has to take the six address bytes, each promoted to int.
            if (LoadString(ResourceHandle, IDS_NET_NODE_ADDRESS_FORMAT, format, sizeof format) >
                0) {
                const uint8_t* a = net.nodeAddress;
                std::snprintf(s.nodeAddress, sizeof s.nodeAddress, format, a[0], a[1], a[2], a[3],
                              a[4], a[5]);
            }
        }
    }

    // Entries 0-2 precede the sixteen IRQ entries; a count from the file is held to them.
    int16_t count = IrqUsageRecord.entryCount;
    s.irqLineCount = count < 0 ? 0 : count > 16 ? 16 : count;
    // IRQ i is found at entry 3 + i, so IRQ 0 is entry 3 and IRQ 15 is entry 18. Lines beyond the
    // count keep their preset.
    for (int i = 0; i < s.irqLineCount; ++i) {
        const sysrec::IrqUsageEntry& e = IrqUsageRecord.entries[3 + i];
        // One byte larger than the stored text, which leaves room for a terminator even when the
        // text fills its whole field.
        char device[sizeof e.texts[0] + 1];
        SetFieldFromStored(device, e.texts[0]);
        std::snprintf(s.irqLines[i], sizeof s.irqLines[i], "%s %s", ResourceStatusNames[e.status],
                      device);
    }

    const auto& bench = BenchmarkRecord;
    // Values without a valid measurement stay at the 0 set by the clearing, which the performance
    // comparison reads as "not measured".
    if (bench.benchmarkValid) {
        s.cpuUnits = bench.cpuUnits;
        s.npuUnits = bench.npuUnits;
    }
    if (bench.drives[0].measured) {
        s.drive0Throughput = bench.drives[0].throughput;
        s.drive0AverageSeek = bench.drives[0].averageSeek;
        s.drive0TrackSeek = bench.drives[0].trackSeek;
    }
    if (bench.drives[1].measured) {
        s.drive1Throughput = bench.drives[1].throughput;
        s.drive1AverageSeek = bench.drives[1].averageSeek;
        s.drive1TrackSeek = bench.drives[1].trackSeek;
    }
    if (bench.video[0].measured) {
        s.videoBiosCps = bench.video[0].biosSpeed;
        s.videoDirectCps = bench.video[0].directSpeed;
    }
}

} // namespace

// Call this before filling: FillConfigSnapshot does not clear, and it sets present flags to 1 but
// never back to 0, so a reused snapshot would keep devices of the previous system.
void ClearConfigSnapshot(ConfigSnapshot& s) {
    // Zeroes flags, counts, benchmark values and the description in one go. This holds only while
    // the snapshot is plain data; a member with a constructor would be damaged by it.
    std::memset(&s, 0, sizeof s);
    for (char* field :
         {s.platform, s.collectionDate, s.machine, s.processor, s.coprocessor, s.bus, s.biosMaker})
        std::strcpy(field, "--");
    for (char* field :
         {s.totalMemory, s.baseMemory, s.upperMemory, s.extendedMemory, s.xmsMemory, s.xmsVersion,
          s.xmsDriverRevision, s.emsMemory, s.emsPageFrame, s.emsVersion})
        std::strcpy(field, "--");
    for (VideoSnapshot& v : s.video) {
        SetFieldText(v.adapter, "--");
        SetFieldText(v.chipSet, "--");
        SetFieldText(v.videoMemory, "--");
        SetFieldText(v.monitor, "--");
    }
    for (HardDiskSnapshot& d : s.hardDisk) {
        SetFieldText(d.size, "--");
        SetFieldText(d.geometry, "--");
        SetFieldText(d.cmosType, "--");
    }
    for (FloppySnapshot& f : s.floppy) {
        SetFieldText(f.type, "--");
        SetFieldText(f.driveLetters, "--");
        SetFieldText(f.geometry, "--");
    }

    char noPort[StringBufferSize] = "";
    LoadString(ResourceHandle, IDS_HW_NO_PORT, noPort, sizeof noPort);
    for (PortSnapshot& p : s.serialPort)
        PresetPort(p, noPort);
    for (PortSnapshot& p : s.parallelPort)
        PresetPort(p, noPort);
    for (auto& line : s.irqLines)
        SetFieldText(line, noPort);
    // Listing the arrays as char pointers loses their sizes, so the limit is given by hand. A
    // field added here must hold at least 80 characters.
    for (char* field : {s.keyboard, s.mouse, s.fax, s.cdRom, s.sound, s.networkType,
                        s.networkVersion, s.networkUser, s.nodeAddress})
        CopyString(field, noPort, 80);
}

// If the file's information cannot be read, the result is "--". Otherwise month, day, hour and
// minute are padded to two digits, so five past nine reads 09:05.
void FormatCollectionDate(const char* path, char* buffer, int size) {
    DataFileInfo info{};
    if (!ReadDataFileInfo(path, &info)) {
        CopyString(buffer, "--", size_t(size));
        return;
    }
    std::snprintf(buffer, size_t(size), "%02d-%02d-%04d %02d:%02d", int(info.collectionDate.month),
                  int(info.collectionDate.day), int(info.collectionDate.year),
                  int(info.collectionTime.hour), int(info.collectionTime.minute));
}

void FillConfigSnapshot(ConfigSnapshot& s, const char* path) {
    // The nothrow form returns null instead of throwing. In that case the function leaves the
    // snapshot untouched, presets included, and reports nothing to the caller.
    std::unique_ptr<char[]> text(new (std::nothrow) char[FormatBufferSize]());
    if (!text) return;
    FormatCollectionDate(path, s.collectionDate, sizeof s.collectionDate);
    FillFromCurrent(s, text.get());
}

void FillConfigSnapshot(ConfigSnapshot& s, SystemData& system, const char* path) {
    // Must be a named object: it has to live until the fill below has returned, since the
    // formatters read whichever system is current at that moment.
    ScopedCurrentSystem current(system);
    FillConfigSnapshot(s, path);
}
