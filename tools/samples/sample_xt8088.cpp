// An 8088 XT with CGA and two floppy drives only, DOS 3.30, configured by DIP switches.
#include "sample_systems.h"
#include <memory>

#include "sysdata/data_file_builder.h"
#include "sample_parts.h"

using namespace samples;
using tqdata::SetText;

// Fills one SystemData in memory, then writes its records, lists and texts as sections of the file
// at path. The same machine facts recur in several sections, so a changed value must be changed in
// all of them: COM1 at 0x3F8, for instance, stands in the port record, the I/O map and the BIOS
// table.
bool WriteXt8088(const char* path) {
    // make_unique value-initialises the object, and fields not assigned below keep what that gave
    // them; the expanded and extended memory records are written that way.
    auto sys = std::make_unique<SystemData>();
    SystemRecord& r = sys->record;

    SetText(r.UserInformationRecord.description, "Old XT - label printer station");
    r.UserInformationRecord.pictureIndex = 50;
    r.UserInformationRecord.platform = 0;

    auto& m = r.MachineSummaryRecord;
    m.machineClass = 0;
    m.modelCode = 15; // IBM XT (Newer Model)
    m.makerCode = 12; // IBM
    m.idBytes[0] = 0xFE;
    m.idBytes[1] = 0x00;
    m.biosMakerCode = 18; // IBM
    m.biosDate = {8, 11, 1982, 0};
    m.biosSizeK = 8;

    auto& dos = r.DosMiscRecord;
    dos.dosMajor = 3;
    dos.dosMinor = 30;
    dos.publisherCode = 2;
    dos.loadPlaceCode = 0;
    dos.bootDrive = 0;
    SetText(dos.comspec, "A:\\COMMAND.COM");
    SetText(dos.comspecDate, "03-17-87");
    SetText(dos.comspecTime, "12:00p");
    dos.comspecSize = 25307;
    dos.lastDrive = 5;
    // FILES and BUFFERS repeat the CONFIG.SYS text stored at the end.
    dos.files = 20;
    dos.buffers = 10;

    auto& b = r.SystemBoardRecord;
    b.cpuType = 1;
    b.cpuVendor = 1;
    b.cpuMhz = 4.77;
    b.cpuMode = 1;
    b.npuType = 0;
    b.busType = 1;
    b.busWidth = 8;
    b.clockType = 0;
    b.configSource = 1;

    auto& v = r.VideoAdapterRecord[0];
    v.adapterType = 5;
    v.chipSetCode = 16; // IBM
    v.biosMakerCode = 0;
    v.videoRamK = 16;
    SetText(v.modeTexts[1], "640 x 200");
    SetText(v.modeTexts[2], "80 x 25");
    SetText(v.modeTexts[3], "4");
    v.monitorType = 2;
    r.VideoAdapterRecord[1].adapterType = 0;
    r.VideoAdapterRecord[1].monitorType = 0;

    r.BaseMemoryRecord.baseK[0] = 640;
    r.BaseMemoryRecord.baseK[1] = 574;

    for (int i = 0; i < 2; ++i) {
        auto& fd = r.FloppyDriveRecord[i];
        fd.driveType = 1;
        SetText(fd.dosNames, i == 0 ? "A" : "B");
        // 40 tracks x 2 heads x 9 sectors of 512 bytes make 368,640 bytes, or 360K; the logical
        // drive list rounds this to 0.4 MB.
        fd.tracks = 40;
        fd.heads = 2;
        fd.sectors = 9;
    }
    // The first two of these records are still written as sections, so a machine without hard
    // disks shows as type 0 with an empty drive name.
    for (auto& d : r.HardDiskRecord) {
        d.interfaceType = 0;
        d.dosNames[0] = 0;
    }

    r.ComPortRecord[0].portNumber = 1;
    r.ComPortRecord[0].ioAddress = 0x3F8;
    r.ComPortRecord[0].uartType = 1;
    // Speed, stop bits and data bits agree with the MODE COM1:1200,N,8,1,P line of the
    // AUTOEXEC.BAT text.
    r.ComPortRecord[0].baudRate = 1200;
    r.ComPortRecord[0].stopBits = 1;
    r.ComPortRecord[0].dataBits = 8;
    r.LptPortRecord[0].portNumber = 1;
    r.LptPortRecord[0].ioAddress = 0x3BC;

    r.SoundCardRecord.soundDevice = 1;
    r.KeyboardRecord.keyboardType = 1;
    SetText(r.KeyboardRecord.scrollLockText, "Off");
    SetText(r.KeyboardRecord.numLockText, "Off");
    SetText(r.KeyboardRecord.capsLockText, "On");
    r.MouseRecord.mouseType = 0;
    r.MouseRecord.driverVersion[0] = 0;

    r.BenchmarkRecord.benchmarkValid = 1;
    r.BenchmarkRecord.cpuUnits = 1.0;
    r.BenchmarkRecord.video[0] = {1, 4100.0, 1200.0};

    auto& irq = r.IrqUsageRecord;
    irq.entryCount = 8;
    const char* const hardware[8] = {
        "Timer", "Keyboard", "", "", "COM1:", "Fixed Disk", "Floppy Disk", "LPT1:"};
    const int status[8] = {4, 4, 2, 2, 4, 2, 4, 4};
    // The index i is the IRQ number and its row goes to entries[3 + i], so IRQ 0 to 7 fill entries
    // 3 to 10. IRQ 4 repeats its hardware text COM1: as the standard use, IRQ 2 and 3 have no
    // hardware text and get "Unused", and IRQ 5 has a standard text of its own.
    for (int i = 0; i < 8; ++i)
        irq.entries[3 + i] = Irq(status[i], hardware[i], i < 2 || i == 6 ? "BIOS" : "",
                                 i == 5           ? "Hard Disk"
                                 : hardware[i][0] ? hardware[i]
                                                  : "Unused");

    tqdata::DataFileBuilder f(path);
    // An XT collector writes no CMOS, memory-map or benchmark drive sections of its own.
    const SystemRecord& rr = r;
    // Of the port arrays only element 0 is written, so values put in another element would not
    // reach the file.
    f.Record_(SECTION_USER_INFORMATION, rr.UserInformationRecord)
        .Record_(SECTION_MACHINE_SUMMARY, rr.MachineSummaryRecord)
        .Record_(SECTION_BASE_MEMORY, rr.BaseMemoryRecord)
        .Record_(SECTION_EXPANDED_MEMORY, rr.ExpandedMemoryRecord)
        .Record_(SECTION_EXTENDED_MEMORY, rr.ExtendedMemoryRecord)
        .Record_(SECTION_SYSTEM_BOARD, rr.SystemBoardRecord)
        .Record_(SECTION_HARD_DISK_1, rr.HardDiskRecord[0])
        .Record_(SECTION_HARD_DISK_2, rr.HardDiskRecord[1])
        .Record_(SECTION_FLOPPY_1, rr.FloppyDriveRecord[0])
        .Record_(SECTION_FLOPPY_2, rr.FloppyDriveRecord[1])
        .Record_(SECTION_COM1, rr.ComPortRecord[0])
        .Record_(SECTION_LPT1, rr.LptPortRecord[0])
        .Record_(SECTION_PRIMARY_VIDEO, rr.VideoAdapterRecord[0])
        .Record_(SECTION_SECONDARY_VIDEO, rr.VideoAdapterRecord[1])
        .Record_(SECTION_SOUND_CARD, rr.SoundCardRecord)
        .Record_(SECTION_MOUSE, rr.MouseRecord, 4) // a collector of this age wrote 4 bytes
        .Record_(SECTION_KEYBOARD, rr.KeyboardRecord)
        .Record_(SECTION_IRQ_USAGE, rr.IrqUsageRecord)
        .Record_(SECTION_BENCHMARK, rr.BenchmarkRecord)
        .Record_(SECTION_DOS_MISC, rr.DosMiscRecord);

    f.List(SECTION_IO_MAP,
           std::vector<sysrec::IoMapEntry>{
               IoRange(0x000, 0x00F, "DMA Controller"),
               IoRange(0x020, 0x021, "Interrupt Controller"), IoRange(0x040, 0x043, "Timer"),
               IoRange(0x060, 0x063, "PPI (Keyboard, Switches)"),
               IoRange(0x080, 0x083, "DMA Page Registers"), IoRange(0x0A0, 0x0A0, "NMI Mask"),
               IoRange(0x200, 0x20F, "<unknown>"), IoRange(0x3BC, 0x3BF, "LPT1:"),
               IoRange(0x3D0, 0x3DF, "CGA Registers"),
               IoRange(0x3F0, 0x3F7, "Floppy Disk Controller"), IoRange(0x3F8, 0x3FF, "COM1:")});
    // Each size follows from the addresses, whose end is the last byte: for COMMAND, 0xBC8 - 0xB20
    // is 168 paragraphs, and with the last one counted 169 x 16 = 2704 bytes. The memory map
    // repeats these starts and sizes, with 0B20:0000 as linear 0x0B200.
    f.List(SECTION_TSR_LIST,
           std::vector<sysrec::TsrEntry>{Tsr(1, "0B20:0000", "0BC8:000F", 2704, "COMMAND"),
                                         Tsr(1, "0BCA:0000", "0C4E:000F", 2128, "MODE"),
                                         Tsr(1, "0C50:0000", "0D9A:000F", 5296, "LABELTSR")});
    f.Text(SECTION_ENVIRONMENT, EnvironmentBlock({"COMSPEC=A:\\COMMAND.COM", "PATH=A:\\;B:\\",
                                                  "PROMPT=$N$G", "LABELS=B:\\LABELS"}));
    // A hook address has to lie inside the program named as its owner: 0BCA:0120 falls in MODE's
    // block and 0C50:0044 in LABELTSR's.
    f.List(SECTION_INTERRUPT_VECTORS,
           InterruptVectors({{0x14, "0BCA:0120", "MODE"}, {0x1C, "0C50:0044", "LABELTSR"}}, false));
    // A DOS driver header is 18 bytes long, so the offsets step by 0x12. Bit 15 of the attribute
    // marks a character device; 0840 has it clear because the floppy drives are a block device.
    f.List(SECTION_DEVICE_DRIVERS,
           std::vector<sysrec::DeviceDriverEntry>{
               Driver("0070:0160", "8013", 0, "CON", "Console (keyboard and screen)"),
               Driver("0070:0172", "8000", 0, "AUX", "First serial port"),
               Driver("0070:0184", "A0C0", 0, "PRN", "First parallel port"),
               Driver("0070:0196", "8008", 0, "CLOCK$", "System clock"),
               Driver("0070:01A8", "0840", 0, "A: - B:", "Floppy disks"),
               Driver("0070:01BA", "8000", 0, "COM1", "Serial port"),
               Driver("0070:01CC", "A0C0", 0, "LPT1", "Parallel port")});
    // The equipment word must agree with its text: in 426Dh bit 0 says floppies are present and
    // bits 6-7 hold 1, one less than their number; bits 4-5 hold 2 for 80x25 colour, bits 9-11
    // count one serial port and bits 14-15 one printer.
    f.List(SECTION_BIOS_TABLE,
           std::vector<sysrec::BiosTableEntry>{
               BiosValue(1, 0x0000, "03F8 0000 0000 0000"), BiosValue(2, 0x0008, "03BC 0000 0000"),
               BiosValue(5, 0x0010, "426Dh: 2 floppies, 80x25 color, 1 serial port, 1 printer"),
               BiosValue(6, 0x0013, "640"), BiosValue(17, 0x0049, "03h (80x25 16 colour text)"),
               BiosValue(18, 0x004A, "80"), BiosValue(24, 0x0063, "03D4h"),
               BiosValue(25, 0x0065, "29h"), BiosValue(26, 0x0066, "30h"),
               BiosValue(29, 0x006C, "00035A10h (03:17:01)")});
    // Starts are linear addresses and sizes are bytes. The free block ends at the 640K limit:
    // 0x0D9C0 is 55,744, and adding 599,616 gives 655,360. One 16-byte paragraph lies between the
    // resident programs, the room DOS takes for a memory block's header.
    f.List(SECTION_BASE_MEMORY_MAP,
           std::vector<sysrec::MemoryBlockEntry>{
               MemoryBlock(0x00000, 1280, 1, "Interrupt Vectors / BIOS Data", 0, 0, 0),
               MemoryBlock(0x00500, 44576, 1, "DOS System Area", 0, 0, 0),
               MemoryBlock(0x0B200, 2704, 1, "COMMAND", 0, 0, 0),
               MemoryBlock(0x0BCA0, 2128, 1, "MODE", 0, 0, 0),
               MemoryBlock(0x0C500, 5296, 1, "LABELTSR", 0, 0, 0),
               MemoryBlock(0x0D9C0, 599616, 0, "Free", 0, 0, 0),
               MemoryBlock(0xB8000, 16384, 1, "Video Memory (CGA)", 0, 0, 0),
               MemoryBlock(0xFE000, 8192, 1, "System BIOS", 0, 0, 0)});
    f.List(SECTION_LOGICAL_DRIVES, std::vector<sysrec::LogicalDriveEntry>{
                                       Drive(1, 0, 0.4, 0.1, "Floppy drive 0", "\\"),
                                       Drive(2, 0, 0.4, 0.2, "Floppy drive 1", "\\LABELS")});
    // MODE is started before LABELTSR, which fits its lower address in the TSR list.
    f.File(SECTION_AUTOEXEC_BAT,
           DosText({"ECHO OFF", "PATH A:\\;B:\\", "PROMPT $N$G", "MODE COM1:1200,N,8,1,P",
                    "LABELTSR", "SET LABELS=B:\\LABELS"}));
    f.File(SECTION_CONFIG_SYS, DosText({"FILES=20", "BUFFERS=10"}));
    // No call above is checked on its own; this is the one result the caller gets.
    return f.Ok();
}
