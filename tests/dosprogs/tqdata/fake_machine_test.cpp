// The collector against small fake /proc, /sys and /dev trees, read back through the data file
// and the pages a user sees.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <map>
#include <string>
#include <vector>

#include "collect_fixture.h"
#include "fake_host.h"
#include "temp_machine.h"

namespace {

const char* const kDataFile = "C:\\TQORVANE\\DATA\\FAKE.TQD";

const char* const kEsp = "c12a7328-f81f-11d2-ba4b-00a0c93ec93b";
const char* const kLinuxData = "0fc63daf-8483-4772-8e79-3d69d8477de4";
const char* const kLinuxSwap = "0657fd6d-a4ab-43c4-84e5-0933c84b4f4f";
const char* const kBiosBoot = "21686148-6449-6e6f-744e-656564454649";

class FakeMachine : public testing::Test {
protected:
    // A /sys/block partition of a disk.
    void Partition(const std::string& disk, const std::string& name, int number, uint64_t start,
                   uint64_t sectors) {
        std::string dir = "/sys/block/" + disk + "/" + name;
        host_.Write(dir + "/partition", std::to_string(number) + "\n");
        host_.Write(dir + "/start", std::to_string(start) + "\n");
        host_.Write(dir + "/size", std::to_string(sectors) + "\n");
    }

    // The drives on the device of C: ("C:", with Z: when the host's root lies there too).
    std::string DrivesWithC() {
        struct stat c {
        }, z{};
        stat(machine_.HostPath("C:\\").c_str(), &c);
        stat(machine_.HostPath("Z:\\").c_str(), &z);
        return c.st_dev == z.st_dev ? "C:, Z:" : "C:";
    }

    // The virtual drive C: lies on this partition (or whole disk).
    void DriveCOn(const std::string& sysBlockPath) {
        struct stat st {};
        ASSERT_EQ(stat(machine_.HostPath("C:\\").c_str(), &st), 0);
        host_.Link("/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                       std::to_string(minor(st.st_dev)),
                   "../../block/" + sysBlockPath);
    }

    // An IO-APIC desktop: two disks (MBR with an extended partition; GPT of 4 TiB), 3 TiB of
    // memory, VGA, PS/2 keyboard and mouse, COM1, DMI tables and loaded modules.
    void BuildDesktop() {
        host_.Write("/proc/cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
                                     "model\t\t: 85\ncpu MHz\t\t: 2400.000\nflags\t\t: fpu vme\n");
        host_.Write("/proc/meminfo", "MemTotal:       3221225472 kB\nMemFree:        1000 kB\n"
                                     "MemAvailable:   1000000 kB\n");
        host_.Write("/proc/interrupts",
                    "           CPU0       CPU1\n"
                    "  0:         20          0   IO-APIC   2-edge      timer\n"
                    "  1:          9          0   IO-APIC   1-edge      i8042\n"
                    "  8:          0          0   IO-APIC   8-edge      rtc0\n"
                    " 24:          0          0   IO-APIC   4-edge      ttyS0\n"
                    " 25:          0          0   IR-IO-APIC  12-edge   i8042\n"
                    " 27:          0          0   IO-APIC-edge          floppy\n"
                    " 28:          3          0   IO-APIC  14-edge      ata_piix\n"
                    " 29:          0          0   IO-APIC  14-edge      ide1\n"
                    " 30:          0          0   IO-APIC  19-fasteoi   ehci_hcd:usb1, snd\n"
                    " 31:        100          0   PCI-MSI 512000-edge   ahci[0000:00:17.0]\n"
                    " 32:          0          0   PCI-MSIX-0000:00:01.0   3-edge  virtio0\n"
                    "NMI:          0          0   Non-maskable interrupts\n"
                    "LOC:      38240      35983   Local timer interrupts\n");
        host_.Write("/sys/kernel/irq/27/hwirq", "6\n");
        host_.Write("/sys/kernel/irq/27/chip_name", "IO-APIC\n");
        host_.Write("/proc/ioports", "0000-0cf7 : PCI Bus 0000:00\n"
                                     "  0000-001f : dma1\n"
                                     "  03f8-03ff : serial\n"
                                     "0cf8-0cff : PCI conf1\n"
                                     "0d00-ffff : PCI Bus 0000:00\n"
                                     "  1000-8fff : PCI Bus 0000:01\n"
                                     "    1000-100f : 0000:01:00.0\n");
        host_.Write("/proc/sys/kernel/osrelease", "6.1.0-13-amd64\n");

        // sda: 64 MB with an MBR: FAT16 (06) at 1 MB, an extended partition holding NTFS (07).
        host_.Write("/sys/block/sda/size", "131072\n");
        host_.Link("/sys/block/sda/device/driver", "../../../bus/scsi/drivers/sd");
        Partition("sda", "sda1", 1, 2048, 20480);
        Partition("sda", "sda2", 2, 22528, 2);
        Partition("sda", "sda5", 5, 24576, 10240);
        std::vector<uint8_t> mbr(512, 0);
        mbr[446 + 4] = 0x06;
        Put32(mbr, 446 + 8, 2048);
        Put32(mbr, 446 + 12, 20480);
        mbr[462 + 4] = 0x05;
        Put32(mbr, 462 + 8, 22528);
        Put32(mbr, 462 + 12, 40960);
        mbr[510] = 0x55;
        mbr[511] = 0xAA;
        host_.WriteAt("/dev/sda", 0, mbr);
        std::vector<uint8_t> ebr(512, 0);
        ebr[446 + 4] = 0x07;
        Put32(ebr, 446 + 8, 2048);
        Put32(ebr, 446 + 12, 10240);
        ebr[510] = 0x55;
        ebr[511] = 0xAA;
        host_.WriteAt("/dev/sda", 22528 * 512ull, ebr);

        // sdb: 4 TiB with a GPT of five partitions.
        host_.Write("/sys/block/sdb/size", "8589934592\n");
        struct {
            const char* guid;
            uint64_t first, sectors;
        } gpt[] = {{kEsp, 2048, 65536},
                   {kLinuxData, 67584, 204800},
                   {kLinuxSwap, 272384, 8192},
                   {kBiosBoot, 280576, 2048},
                   {kLinuxData, 282624, 2048}};
        std::vector<uint8_t> protective(512, 0), header(512, 0), entries(128 * 128, 0);
        protective[446 + 4] = 0xEE;
        Put32(protective, 446 + 8, 1);
        Put32(protective, 446 + 12, 0xFFFFFFFF);
        protective[510] = 0x55;
        protective[511] = 0xAA;
        std::string signature = "EFI PART";
        std::copy(signature.begin(), signature.end(), header.begin());
        Put64(header, 72, 2);
        Put32(header, 80, 128);
        Put32(header, 84, 128);
        for (size_t i = 0; i < 5; ++i) {
            PutGuid(entries, i * 128, gpt[i].guid);
            Put64(entries, i * 128 + 32, gpt[i].first);
            Put64(entries, i * 128 + 40, gpt[i].first + gpt[i].sectors - 1);
            Partition("sdb", "sdb" + std::to_string(i + 1), int(i + 1), gpt[i].first,
                      gpt[i].sectors);
        }
        host_.WriteAt("/dev/sdb", 0, protective);
        host_.WriteAt("/dev/sdb", 512, header);
        host_.WriteAt("/dev/sdb", 1024, entries);
        std::vector<uint8_t> fat16(512, 0), ext4(2, 0);
        std::string fatWord = "FAT16   ";
        std::copy(fatWord.begin(), fatWord.end(), fat16.begin() + 54);
        host_.WriteAt("/dev/sdb", 2048 * 512ull, fat16);
        ext4[0] = 0x53;
        ext4[1] = 0xEF;
        host_.WriteAt("/dev/sdb", 67584 * 512ull + 0x438, ext4);
        host_.Write("/sys/block/loop0/size", "1000\n"); // not a disk
        DriveCOn("sda/sda1");

        host_.Write("/sys/bus/pci/devices/0000:00:02.0/class", "0x030000\n");
        host_.Write("/sys/class/tty/ttyS0/type", "4\n");
        host_.Write("/sys/class/tty/ttyS0/port", "0x3F8\n");
        host_.Write("/proc/bus/input/devices", "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\n"
                                               "N: Name=\"AT Translated Set 2 keyboard\"\n"
                                               "H: Handlers=sysrq kbd event0 leds\n"
                                               "B: EV=120013\n\n"
                                               "I: Bus=0011 Vendor=0002 Product=0001 Version=0000\n"
                                               "N: Name=\"PS/2 Generic Mouse\"\n"
                                               "H: Handlers=mouse0 event1\n"
                                               "B: EV=7\n"
                                               "B: KEY=70000 0 0 0 0\n\n");

        const std::string dmi = "/sys/class/dmi/id/";
        host_.Write(dmi + "bios_vendor", "American Megatrends Inc.\n");
        host_.Write(dmi + "bios_version", "1.4.2\n");
        host_.Write(dmi + "bios_date", "03/15/2021\n");
        host_.Write(dmi + "sys_vendor", "Dell Inc.\n");
        host_.Write(dmi + "product_name", "OptiPlex 7080\n");
        host_.Write(dmi + "board_vendor", "Dell Inc.\n");
        host_.Write(dmi + "board_name", "0J37VM\n");

        host_.Write("/proc/modules", "ahci 49152 2 - Live 0x0000000000000000\n"
                                     "snd 1000 1 snd_hda, Live 0x0000000000000000\n");
        host_.Write("/sys/bus/pci/drivers/ahci/bind", "");
        host_.Link("/sys/bus/pci/drivers/ahci/0000:00:17.0",
                   "../../../../devices/pci/0000:00:17.0");
        host_.Link("/sys/bus/pci/drivers/ahci/module", "../../../../module/ahci");
        host_.Write("/sys/bus/pci/drivers/xhci_hcd/uevent", "");
        host_.Link("/sys/bus/pci/drivers/xhci_hcd/0000:00:14.0", "../../../../devices/pci/14");
        host_.Write("/sys/bus/usb/drivers/usbhid/bind", ""); // bound to nothing
        host_.Link("/sys/bus/platform/drivers/serial8250/serial8250", "../../../devices/s");
    }

    // A small virtual machine: one disk that cannot be read (udev knows its partition), no
    // DMI tables, no video, mouse, keyboard, speaker or /proc/modules, an XT-PIC.
    void BuildBareMachine() {
        host_.Write("/proc/cpuinfo",
                    "processor\t: 0\nvendor_id\t: AuthenticAMD\ncpu family\t: 25\n");
        host_.Write("/proc/meminfo", "MemTotal:        524288 kB\nMemAvailable:     262144 kB\n");
        host_.Write("/proc/interrupts", "           CPU0\n"
                                        "  0:         10   XT-PIC-XT-PIC    timer\n"
                                        "  3:          0   XT-PIC  3-edge   ttyS1\n");
        host_.Write("/sys/block/vda/size", "2097152\n");
        Partition("vda", "vda1", 1, 2048, 2095104);
        host_.Write("/sys/block/vda/vda1/dev", "254:1\n");
        host_.Write("/run/udev/data/b254:1", "S:disk/by-uuid/x\nE:ID_FS_TYPE=vfat\n"
                                             "E:ID_PART_ENTRY_SCHEME=dos\n"
                                             "E:ID_PART_ENTRY_TYPE=0xc\n");
        DriveCOn("vda/vda1");
        // Buttons with kbd handlers are no keyboard.
        host_.Write("/proc/bus/input/devices", "N: Name=\"Power Button\"\n"
                                               "H: Handlers=kbd event0\nB: EV=3\n\n");
        host_.Link("/sys/bus/virtio/drivers/virtio_blk/virtio1", "../../../../devices/v/virtio1");
        host_.Write("/sys/bus/pci/devices/0000:00:01.0/class", "0x020000\n"); // network only
    }

    TempMachine machine_;
    FakeHost host_;
};

TEST_F(FakeMachine, IrqsFromTheChipsPins) {
    BuildDesktop();
    ASSERT_EQ(Collect("FAKE.TQD /X:BEN /N:fake"), 0);
    auto sys = LoadCollected(kDataFile);
    ASSERT_TRUE(sys);
    const sysrec::IrqUsageRecord& irq = sys->record.IrqUsageRecord;
    EXPECT_EQ(+irq.entryCount, 16);
    // ISA lines 0..15: the kernel's own numbers below 16, the pins of its numbers above.
    std::map<int, std::string> used = {{0, "timer"},          {1, "i8042"}, {4, "ttyS0"},
                                       {6, "floppy"},         {8, "rtc0"},  {12, "i8042"},
                                       {14, "ata_piix, ide1"}};
    for (int line = 0; line < 16; ++line) {
        SCOPED_TRACE(line);
        const sysrec::IrqUsageEntry& e = irq.entries[3 + line];
        auto it = used.find(line);
        EXPECT_EQ(+e.status, it == used.end() ? 2 : 4);
        EXPECT_STREQ(e.texts[0], it == used.end() ? "" : it->second.c_str());
        EXPECT_EQ(+e.deviceCount, it == used.end() ? 0 : line == 14 ? 2 : 1);
    }
    EXPECT_STREQ(irq.entries[3 + 4].texts[2], "COM1");
}

TEST_F(FakeMachine, PartitionsOfAnMbrAndAGptDisk) {
    BuildDesktop();
    ASSERT_EQ(Collect("FAKE.TQD /X:BEN /N:fake"), 0);
    auto sys = LoadCollected(kDataFile);
    ASSERT_TRUE(sys);
    const sysrec::HardDiskRecord& sda = sys->record.HardDiskRecord[0];
    const sysrec::HardDiskRecord& sdb = sys->record.HardDiskRecord[1];
    EXPECT_EQ(+sda.interfaceType, 6);
    EXPECT_EQ(+sda.sizeK[0], 65536);
    EXPECT_EQ(sda.dosNames, DrivesWithC());
    EXPECT_STREQ(sda.driverName, "sd");
    EXPECT_EQ(+sdb.sizeK[0], 2147483647); // 4 TiB saturates
    EXPECT_STREQ(sdb.dosNames, "");
    struct Want {
        int code;
        int32_t sizeK;
        const char* name;
    };
    // MBR: the type bytes, the extended partition at its full size, the logical one after it.
    const std::string first = "sda1 at 1024K " + DrivesWithC();
    const Want mbr[4] = {{0x06, 10240, first.c_str()},
                         {0x05, 20480, "sda2 at 11264K"},
                         {0x07, 5120, "sda5 at 12288K"},
                         {0, 0, ""}};
    // GPT: the DOS codes of the file systems, else of the partition types; four of five.
    const Want gpt[4] = {{0x06, 32768, "sdb1 at 1024K"},
                         {0x83, 102400, "sdb2 at 33792K"},
                         {0x82, 4096, "sdb3 at 136192K"},
                         {15, 1024, "sdb4 at 140288K"}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(+sda.partitions[p].systemCode, mbr[p].code);
        EXPECT_EQ(+sda.partitions[p].sizeK, mbr[p].sizeK);
        EXPECT_STREQ(sda.partitions[p].name, mbr[p].name);
        EXPECT_EQ(+sdb.partitions[p].systemCode, gpt[p].code);
        EXPECT_EQ(+sdb.partitions[p].sizeK, gpt[p].sizeK);
        EXPECT_STREQ(sdb.partitions[p].name, gpt[p].name);
    }

    std::string report = BasicReport(kDataFile);
    EXPECT_EQ(LineAfter(report, "HARD DRIVE 0", 3),
              "Partition 0: DOS 3.31+ Large File System  10Mb");
    EXPECT_EQ(LineAfter(report, "HARD DRIVE 0", 5),
              "Partition 2: OS/2 HPFS, QNX, or Adv. Unix  5Mb");
    EXPECT_EQ(LineAfter(report, "HARD DRIVE 1", 5),
              "Partition 2: Linux Swap Partition          4Mb");
    EXPECT_EQ(report.find("NON-DOS         0Mb"), std::string::npos);
}

TEST_F(FakeMachine, PresentAndBigValuesAsTheyAre) {
    BuildDesktop();
    ASSERT_EQ(Collect("FAKE.TQD /X:BEN /N:fake"), 0);
    auto sys = LoadCollected(kDataFile);
    ASSERT_TRUE(sys);
    const SystemRecord& r = sys->record;
    // 3 TiB of memory saturates rather than wrapping negative.
    EXPECT_EQ(+r.BaseMemoryRecord.extendedK[0], 2147483647);
    EXPECT_EQ(+r.BaseMemoryRecord.extendedK[1], 1000000);
    // I/O ranges: the top-level PCI Bus windows left out, sizes saturated.
    const auto& io = sys->lists.ioMap;
    ASSERT_EQ(io.count, 5);
    const struct {
        unsigned first, last;
        int size;
        const char* user;
    } ranges[5] = {{0, 0x1F, 32, "dma1"},
                   {0x3F8, 0x3FF, 8, "serial"},
                   {0xCF8, 0xCFF, 8, "PCI conf1"},
                   {0x1000, 0x8FFF, 32767, "PCI Bus 0000:01"},
                   {0x1000, 0x100F, 16, "0000:01:00.0"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(unsigned(uint16_t(io[i].firstPort)), ranges[i].first);
        EXPECT_EQ(unsigned(uint16_t(io[i].lastPort)), ranges[i].last);
        EXPECT_EQ(+io[i].size, ranges[i].size);
        EXPECT_STREQ(io[i].userName, ranges[i].user);
    }
    // The devices that are there.
    EXPECT_EQ(+r.VideoAdapterRecord[0].adapterType, 8);
    EXPECT_EQ(+r.VideoAdapterRecord[1].adapterType, 0);
    EXPECT_EQ(+r.KeyboardRecord.keyboardType, 3);
    EXPECT_EQ(+r.MouseRecord.mouseType, 4);
    EXPECT_EQ(+r.MouseRecord.buttons, 3);
    EXPECT_EQ(+r.MouseRecord.driverVersion[0], 6);
    EXPECT_EQ(+r.ComPortRecord[0].ioAddress, 0x3F8);
    // DMI: the makers the name tables know, and the BIOS date.
    EXPECT_EQ(+r.MachineSummaryRecord.biosMakerCode, 3); // AMI
    EXPECT_EQ(+r.MachineSummaryRecord.makerCode, 7);     // Dell
    EXPECT_EQ(+r.MachineSummaryRecord.modelCode, 1);
    EXPECT_EQ(+r.MachineSummaryRecord.biosDate.year, 2021);
    // Loaded modules first, then the bound drivers that no module stands for.
    const auto& drivers = sys->lists.deviceDrivers;
    ASSERT_EQ(drivers.count, 4);
    EXPECT_STREQ(drivers[0].deviceName, "ahci");
    EXPECT_STREQ(drivers[1].description2, "Used by snd_hda");
    EXPECT_STREQ(drivers[2].deviceName, "xhci_hcd");
    EXPECT_STREQ(drivers[2].description, "Driver on the pci bus, 1 device");
    EXPECT_STREQ(drivers[2].description2, "0000:00:14.0");
    EXPECT_STREQ(drivers[3].deviceName, "serial8250");

    std::string report = BasicReport(kDataFile);
    EXPECT_EQ(LineAfter(report, "COMPUTER"), "Computer Type: Dell AT Compatible");
    EXPECT_EQ(LineAfter(report, "BIOS/DOS"), "BIOS Mfr: AMI        BIOS Size: Unknown");
    EXPECT_EQ(LineAfter(report, "MOUSE"), "Mouse Type: PS/2 (3 button)");
    EXPECT_NE(report.find("2147483647K"), std::string::npos);
    EXPECT_EQ(report.find("-1073741"), std::string::npos);
}

TEST_F(FakeMachine, AbsentDevicesAreRecordedAsAbsent) {
    BuildBareMachine();
    ASSERT_EQ(Collect("FAKE.TQD /X:BEN /N:bare"), 0);
    auto sys = LoadCollected(kDataFile);
    ASSERT_TRUE(sys);
    const SystemRecord& r = sys->record;
    EXPECT_EQ(+r.HardDiskRecord[1].interfaceType, 0);
    EXPECT_STREQ(r.HardDiskRecord[1].dosNames, "");
    EXPECT_EQ(+r.VideoAdapterRecord[0].adapterType, 0);
    EXPECT_EQ(+r.VideoAdapterRecord[1].adapterType, 0);
    EXPECT_EQ(+r.VideoAdapterRecord[0].monitorType, 0);
    EXPECT_EQ(+r.MouseRecord.mouseType, 0);
    EXPECT_EQ(+r.MouseRecord.driverVersion[0], 0);
    EXPECT_EQ(+r.KeyboardRecord.keyboardType, 0);
    EXPECT_EQ(+r.SoundCardRecord.soundDevice, 0);
    EXPECT_EQ(+r.FloppyDriveRecord[0].driveType, 0);
    // No DMI tables: the makers stay Unknown.
    EXPECT_EQ(+r.MachineSummaryRecord.biosMakerCode, 1);
    EXPECT_EQ(+r.MachineSummaryRecord.makerCode, 0);
    // The partition as udev read it off a disk that cannot be read.
    EXPECT_EQ(+r.HardDiskRecord[0].partitions[0].systemCode, 0x0C);
    EXPECT_EQ(+r.HardDiskRecord[0].partitions[0].sizeK, 1047552);
    EXPECT_EQ(r.HardDiskRecord[0].partitions[0].name, "vda1 at 1024K " + DrivesWithC());
    EXPECT_EQ(+r.HardDiskRecord[0].partitions[1].systemCode, 0);
    // XT-PIC lines are the ISA lines; a kernel without /proc/modules still has bound drivers.
    EXPECT_EQ(+r.IrqUsageRecord.entries[3 + 0].status, 4);
    EXPECT_STREQ(r.IrqUsageRecord.entries[3 + 3].texts[0], "ttyS1");
    ASSERT_EQ(sys->lists.deviceDrivers.count, 1);
    EXPECT_STREQ(sys->lists.deviceDrivers[0].deviceName, "virtio_blk");

    std::string report = BasicReport(kDataFile);
    EXPECT_EQ(LineAfter(report, "VIDEO 0"), "No Adapter");
    EXPECT_EQ(LineAfter(report, "VIDEO 1"), "No Adapter");
    EXPECT_EQ(LineAfter(report, "HARD DRIVE 1"), "No Hard Drive");
    EXPECT_EQ(LineAfter(report, "KEYBOARD"), "None");
    EXPECT_EQ(LineAfter(report, "MOUSE"), "No Mouse");
    EXPECT_EQ(LineAfter(report, "SOUND"), "Sound Device: None");
    EXPECT_EQ(report.find("Driver Rev: -2.00"), std::string::npos);
    EXPECT_EQ(report.find("Unknown (0 button)"), std::string::npos);
}

} // namespace
