// DecodeNameTable: the names of every code of the collected records, run after run.
#include <array>
#include <cstddef>

#include "sysdata/name_tables.h"

namespace {

// Each literal decays to const char*, so sizeof...(T) counts the names and a run's length comes
// from its list. A comma lost between two literals would join them into one name and shorten the
// run by one, which the length checks below turn into a compile error.
template <class... T> constexpr std::array<const char*, sizeof...(T)> Names(T... names) {
    return {names...};
}

// This run starts at 0, so a section's position here is also its index in the whole table. Texts
// repeat: "Expanded Memory Info" is 5 and 41, "Extended Memory Info" is 6 and 39. A name therefore
// does not identify a section; only the position does.
constexpr auto SectionNames = Names(
    "Free Slot", "User Information", "System Summary", "General Machine Summary",
    "Base Memory Info", "Expanded Memory Info", "Extended Memory Info", "System Board Info",
    "Hard Disk 1 Info", "Hard Disk 2 Info", "Floppy Drive 1 Info", "Floppy Drive 2 Info",
    "COM1 Info", "COM2 Info", "COM3 Info", "COM4 Info", "LPT1 Info", "LPT2 Info", "LPT3 Info",
    "Primary Video Info", "Secondary Video Info", "Network Info", "CD-ROM Drive Info",
    "Sound Card Info", "Mouse Info", "Keyboard Info", "Joystick Info", "Printer Info",
    "FAX Card Info", "CMOS Settings", "IRQ Usage List", "Interrupt Vectors List",
    "Device Drivers List", "IO Address Map", "BIOS Parameters Table", "Benchmark Data",
    "Base Memory Map", "Base Memory Map Details", "Base Memory Map Notes", "Extended Memory Info",
    "Extended Memory Map", "Expanded Memory Info", "Expanded Memory Map",
    "Expanded Memory Mappings", "CMOS Hard Drive Table", "Logical Drive List",
    "Environment Variables", "TSR List", "DOS Miscellany", "OS/2 Miscellany", "Windows Miscellany",
    "Windows Summary Info", "Windows Enhanced Mode Info", "Windows Device Capabilities",
    "WIN.INI File", "SYSTEM.INI File", "AUTOEXEC.BAT File", "CONFIG.SYS File",
    "WIN Free Block List", "WIN Locked Block List", "End of List");

// In the two-state runs the negative word comes first, so a flag of 0 or 1 can be added to the
// start of the run: 61 + 0 is "No", 61 + 1 is "Yes".
constexpr auto NoYes = Names("No", "Yes");
constexpr auto OffOn = Names("Off", "On");
constexpr auto Presence = Names("Not Present", "Present");
constexpr auto NoneWord = Names("None");
// A run of one, at index 68. DecodeNameTable also receives this start as its third member, so the
// word needs a run of its own although many other runs contain it too.
constexpr auto UnknownWord = Names("Unknown");

// The position is the code, so the list must not be sorted: it is nearly alphabetical, but entry
// 32 stands out of order, and moving it would rename the codes around it. "Unknown" is entry 1
// here, not the last.
constexpr auto BiosMakers =
    Names("N/A", "Unknown", "Access Methods", "AMI", "Amstrad", "ATI", "Award", "C&T", "Cirrus",
          "Compaq", "Cordata", "Digital", "DTK", "DTK/ERSO", "Epson", "Excel", "Gemini", "Headland",
          "IBM", "Intel", "Mitsubishi", "NCR", "Oak Tech", "Olivetti", "Phoenix", "Quadtel",
          "Tandy", "Telex", "TIGA", "Toshiba", "Trident", "Tseng Labs", "SystemSoft",
          "Vano/Innovation", "Video Seven", "Western Digital", "Yangtech", "Zenith");

// Format texts: %s takes the maker name.
constexpr auto MachineModels = Names(
    "%s XT Compatible", "%s AT Compatible", "%s Micro Channel Compatible",
    "%s PS/2 Model 30 Compatible", "AST Bravo/286", "AST Premium 386", "AST Premium 286",
    "AT&T PC 6300", "AT&T PC 6300 Plus", "Epson Equity I+", "Epson Equity Ie",
    "HP Vectra (Older Model)", "HP Vectra (Newer Model)", "IBM PC", "IBM XT (Older Model)",
    "IBM XT (Newer Model)", "IBM XT-286", "IBM PCjr", "IBM PC/AT", "IBM AT 339", "IBM Convertible",
    "IBM PS/2 Model 25", "IBM PS/2 Model 30", "IBM PS/2 Model 30 286", "IBM PS/2 Model 35",
    "IBM PS/2 Model 45", "IBM PS/2 Model 50", "IBM PS/2 Model 55", "IBM PS/2 Model 60",
    "IBM PS/2 Model 65", "IBM PS/2 Model 70 (Type 1)", "IBM PS/2 Model 70 (Type 2)",
    "IBM PS/2 Model 70 (Type 3)", "IBM PS/2 Model 80", "Tandy 3000HL", "Toshiba T1000",
    "Toshiba T1000SE", "Toshiba T1000XE", "Toshiba T1100", "Toshiba T1200", "Toshiba T1600",
    "Toshiba T2000SX", "Toshiba T3100", "Toshiba T3100e", "Toshiba T3200", "Toshiba T3200SX",
    "Toshiba T5100", "Toshiba T5200", "Unknown Machine Type", "IBM PS/2 8570", "IBM PS/2 8573P70",
    "IBM PS/2 8573P70", "IBM PS/2 8573P75", "IBM PS/2 8580.1", "IBM PS/2 8580.2", "IBM PS/2 8580.3",
    "IBM PS/2 8590.1-0Gx", "IBM PS/2 8590.1-0Gx", "IBM PS/2 8590.2-0Hx", "IBM PS/2 8590.2-0Hx",
    "IBM PS/2 8590.1-0Jx", "IBM PS/2 8590.1-0Kx", "IBM PS/2 8590.2-0Lx", "IBM PS/2 8590.1-xxx",
    "IBM PS/2 8590.3-0Xx", "IBM PS/2 8595.2-0Gx", "IBM PS/2 8595.2-0Gx", "IBM PS/2 8595.2-0Hx",
    "IBM PS/2 8595.2-0Hx", "IBM PS/2 8595.1-0Jx", "IBM PS/2 8595.1-0Kx", "IBM PS/2 8595.2-0Lx",
    "IBM PS/2 8595.1-0Mx", "IBM PS/2 8595.3-0Mx", "IBM PS/2 955X", "IBM PS/2 957X-0xx",
    "IBM PS/2 8551-03X", "IBM PS/2 8555.12", "IBM PS/2 8557", "IBM PS/2 8557", "IBM PS/2 8570.1",
    "IBM PS/2 8570.2", "IBM PS/2 8570.3", "IBM PS/2 Advanced", "?", "XT Class", "AT Class", "?");

constexpr auto MachineMakers =
    Names("Generic", "Addonics", "Amstrad", "ALR", "AST", "Compaq", "Cordata", "Dell", "Digital",
          "DTK", "Epson", "Hewlett-Packard", "IBM", "Kaypro", "Mitsubishi", "NCR", "Olivetti/AT&T",
          "Sun Moon Star", "Tandy", "Telex", "Toshiba", "Wells American", "Zenith", "?");

// No common place is kept for "Unknown": it is entry 0 here, 3 in ConfigSources and the last one
// in ClockKinds. Code that wants it must know the run. The closing "?" is a separate entry with
// its own code, 4.
constexpr auto BusTypes = Names("Unknown", "ISA", "EISA", "MCA", "?");
constexpr auto ConfigSources = Names("None", "DIP Switches", "CMOS RAM", "Unknown", "?");

constexpr auto DosPublishers =
    Names("Unknown", "Microsoft", "IBM", "Compaq", "AT&T", "Toshiba", "Amstrad", "AST",
          "Hewlett-Packard", "Wang", "Zenith", "DEC", "Starlite", "Phoenix", "?");

constexpr auto CompressionKinds = Names("Unknown", "DoubleSpace", "Stacker", "SuperStor");

// Entries 0 and 9 count as places like the others. Dropping entry 9 would move "Unknown" from 10
// to 9 and every later run down by one.
constexpr auto Vendors =
    Names("", "Intel", "IBM", "C&T", "AMD", "Cyrix", "IIT", "Harris", "NEC", "", "Unknown");

// The last entry, "Unknown", is shared with the CPU modes that follow.
constexpr auto CpuTypes = Names("None", "8088", "8086", "V20", "V30", "V40", "V50", "80188",
                                "80186", "80286", "80386SX", "80386SL", "80386DX", "RapidCAD",
                                "386SLC", "486SLC", "486DLC", "80486SX", "80486DX2", "80486DX");

// Entry 0 serves two runs. CPU type 20 is index 259 + 20 = 279, which is the "Unknown" here, so
// this run must directly follow CpuTypes and keep that word first. A CPU name appended to CpuTypes
// would take code 20 and push "Unknown" to 21.
constexpr auto CpuModes = Names("Unknown", "Real", "Protected", "V8086");

// Not every entry is a coprocessor: 10 to 12 are data widths that share the numbering, and
// "Unknown" comes after them at 13. A new type placed before "Byte" would shift all four.
constexpr auto CoprocessorTypes =
    Names("None", "8087", "80287", "80C287", "80287XL", "80387SX", "80387", "80487",
          "Integrated NPU", "Weitek", "Byte", "Word", "DWord", "Unknown");

constexpr auto ClockKinds = Names("None", "AST", "Olivetti", "CMOS", "BIOS Compatible", "Unknown");

// The order is not that of the video bits in the PC equipment byte, where 0 stands for EGA/VGA and
// 3 for monochrome; here those are entries 3 and 0. The raw bits are thus not an index into this
// run.
constexpr auto CmosVideo =
    Names("MDA (80 Columns)", "CGA (40 Columns)", "CGA (80 Columns)", "EGA/VGA or beyond");

constexpr auto VideoAdapters = Names("None", "MDA", "HGA", "HGA+", "InColor", "CGA", "EGA", "MCGA",
                                     "VGA", "SVGA", "VESA", "XGA", "PGA", "Unknown");

// Entries 8 and 9 have the same text but are two codes. Merging them would shift the eight entries
// after them.
constexpr auto VideoChips =
    Names("Unknown", "Tseng Labs", "Trident", "Video Seven", "Paradise", "Chips & Technology",
          "ATI", "Everex", "Ahead", "Ahead", "Oak Tech", "Cirrus", "Genoa", "NCR", "Compaq",
          "Hercules", "IBM", "N/A");

constexpr auto Monitors =
    Names("None", "MDA Monochrome", "CGA Color", "EGA Color", "VGA Mono", "VGA Color", "Unknown");

// Entries 0 to 15 cover every value of a 4-bit drive type, and 1 to 4 agree with the types in the
// PC's CMOS RAM. "Unknown" at 16 lies outside those four bits, so it cannot be mistaken for a
// stored type.
constexpr auto FloppyTypes =
    Names("None", "360K(5 1/4\")", "1.2M(5 1/4\")", "720K(3 1/2\")", "1.44M(3 1/2\")", "Type 5",
          "2.88M(3 1/2\")", "Type 7", "Type 8", "Type 9", "Type 10", "Type 11", "Type 12",
          "Type 13", "Type 14", "Type 15", "Unknown");

constexpr auto HardDiskInterfaces = Names("None", "ST-506 MFM", "ST-506 RLL", "IDE", "ESDI",
                                          "IDE/ESDI", "SCSI", "Advanced", "Emulated", "Unknown");

constexpr auto HardDiskEncodings =
    Names("N/A", "MFM", "RLL", "ARLL", "Advanced", "RAM", "ROM", "RAM/ROM", "Unknown");

// Entries 1 to 6 agree with the type bytes of an MBR partition table, but later ones do not:
// "Xenix BBT" is type FFh on disk and entry 11 here. A type byte above 6 must be translated before
// it can select a name.
constexpr auto PartitionKinds =
    Names("Not Defined", "DOS (FAT-12)", "Xenix (Type 2)", "Xenix (Type 3)", "DOS (FAT-16)",
          "DOS Extended", "Big DOS", "Big DOS", "Microport", "SpeedStore", "Unknown", "Xenix BBT",
          "Novell", "PC/IX", "CP/M", "Unknown", "Unknown");

constexpr auto HardDiskBiosKinds =
    Names("No", "GBIOS", "WD100XAT", "ACB2322", "ACB2070", "W27X1002", "WD1002A", "?");

// Entries 0 to 9 follow the device types of the DOS drive parameter call; the rest continue the
// numbering for other kinds of drive. These codes do not match FloppyTypes: 1.44 MB is 7 here and
// 4 there.
constexpr auto LogicalDriveKinds =
    Names("360K", "1.2MB", "720K", "SD8", "DD8", "Fixed", "Tape", "1.44MB", "Optical", "2.88MB",
          "Unknown", "Unknown", "Network", "Subst", "Join", "Phantom", "RAMDisk", "Compressed",
          "CD-ROM", "Cartridge", "Assigned", "Device Driver");

constexpr auto UartTypes = Names("None", "8250", "16450", "16550A", "16550AFN", "Unknown");
// "None" is both entry 0 and entry 5. The second holds its code's place, so that "Unknown" stays
// at 6.
constexpr auto Parities = Names("None", "Space", "Mark", "Even", "Odd", "None", "Unknown");
constexpr auto KeyboardTypes = Names("None", "83-key", "84-key", "101-key Enhanced", "Unknown");
constexpr auto MouseTypes = Names("None", "Bus", "Serial", "InPort", "PS/2", "HP", "Logitech",
                                  "Windows Mouse Driver", "Unknown");
// There is no entry for an unknown controller, and nothing in the table separates the runs: code 3
// would give 456 + 3 = 459, already the first name of SoundDevices.
constexpr auto KeyboardControllers = Names("None", "Standard AT", "Standard PS/2");

constexpr auto SoundDevices =
    Names("None", "Internal Speaker", "Adlib", "Adlib Compatible", "Game Blaster", "Sound Blaster",
          "Sound Blaster Compatible", "ATI F/X", "MediaVision SB Compatible", "Pro Audio Spectrum",
          "Pro Audio Spectrum 16", "MediaVision AudioPort", "Covox Speech Thing",
          "Disney Sound Source", "Unknown");

constexpr auto SoundInterfaces = Names("N/A", "Parallel Port", "Internal Card");

constexpr auto NetworkSoftware =
    Names("No Network Driver Loaded", "Novell Netware", "Novell Netware Light", "TOPS Network",
          "NETBIOS Network", "Unknown Network");

// Each run's length, and that it begins where its first entry says.
static_assert(SectionNames.size() == 61 && RunSectionNames == 0);
// Each line ties a start to the start and length of the run before. Adding a name means changing
// the size in its line, the addend in the next line and the Run constants after it: with a third
// entry in NoYes, RunOffOn becomes RunNoYes + 3. Two names swapped inside a run pass all these
// checks.
static_assert(NoYes.size() == 2 && RunNoYes == RunSectionNames + 61);
static_assert(OffOn.size() == 2 && RunOffOn == RunNoYes + 2);
static_assert(Presence.size() == 2 && RunPresence == RunOffOn + 2);
static_assert(NoneWord.size() == 1 && RunNoneWord == RunPresence + 2);
static_assert(UnknownWord.size() == 1 && RunUnknownWord == RunNoneWord + 1);
static_assert(BiosMakers.size() == 38 && RunBiosMakers == RunUnknownWord + 1);
static_assert(MachineModels.size() == 88 && RunMachineModels == RunBiosMakers + 38);
static_assert(MachineMakers.size() == 24 && RunMachineMakers == RunMachineModels + 88);
static_assert(BusTypes.size() == 5 && RunBusTypes == RunMachineMakers + 24);
static_assert(ConfigSources.size() == 5 && RunConfigSources == RunBusTypes + 5);
static_assert(DosPublishers.size() == 15 && RunDosPublishers == RunConfigSources + 5);
static_assert(CompressionKinds.size() == 4 && RunCompressionKinds == RunDosPublishers + 15);
static_assert(Vendors.size() == 11 && RunVendors == RunCompressionKinds + 4);
// 21 entries with the shared "Unknown", which opens the CPU modes.
static_assert(CpuTypes.size() + 1 == 21 && RunCpuTypes == RunVendors + 11);
// The addend is 20, the names CpuTypes really holds, and not the 21 codes it answers to; the
// overlap of one is what makes the shared entry work.
static_assert(CpuModes.size() == 4 && RunCpuModes == RunCpuTypes + 20);
static_assert(CoprocessorTypes.size() == 14 && RunCoprocessorTypes == RunCpuModes + 4);
static_assert(ClockKinds.size() == 6 && RunClockKinds == RunCoprocessorTypes + 14);
static_assert(CmosVideo.size() == 4 && RunCmosVideo == RunClockKinds + 6);
static_assert(VideoAdapters.size() == 14 && RunVideoAdapters == RunCmosVideo + 4);
static_assert(VideoChips.size() == 18 && RunVideoChips == RunVideoAdapters + 14);
static_assert(Monitors.size() == 7 && RunMonitors == RunVideoChips + 18);
static_assert(FloppyTypes.size() == 17 && RunFloppyTypes == RunMonitors + 7);
static_assert(HardDiskInterfaces.size() == 10 && RunHardDiskInterfaces == RunFloppyTypes + 17);
static_assert(HardDiskEncodings.size() == 9 && RunHardDiskEncodings == RunHardDiskInterfaces + 10);
static_assert(PartitionKinds.size() == 17 && RunPartitionKinds == RunHardDiskEncodings + 9);
static_assert(HardDiskBiosKinds.size() == 8 && RunHardDiskBiosKinds == RunPartitionKinds + 17);
static_assert(LogicalDriveKinds.size() == 22 && RunLogicalDriveKinds == RunHardDiskBiosKinds + 8);
static_assert(UartTypes.size() == 6 && RunUartTypes == RunLogicalDriveKinds + 22);
static_assert(Parities.size() == 7 && RunParities == RunUartTypes + 6);
static_assert(KeyboardTypes.size() == 5 && RunKeyboardTypes == RunParities + 7);
static_assert(MouseTypes.size() == 9 && RunMouseTypes == RunKeyboardTypes + 5);
static_assert(KeyboardControllers.size() == 3 && RunKeyboardControllers == RunMouseTypes + 9);
static_assert(SoundDevices.size() == 15 && RunSoundDevices == RunKeyboardControllers + 3);
static_assert(SoundInterfaces.size() == 3 && RunSoundInterfaces == RunSoundDevices + 15);
static_assert(NetworkSoftware.size() == 6 && RunNetworkSoftware == RunSoundInterfaces + 3);
// Closes the chain: 477 + 6 = 483 names, so no index is left without a run at the end.
static_assert(RunNetworkSoftware + 6 == DecodeNameCount);

// The lengths are deduced from the arguments, and their sum is the length of the result. At least
// one run is needed, because a fold over + has no value for an empty pack.
template <std::size_t... N>
constexpr std::array<const char*, (N + ...)> Join(const std::array<const char*, N>&... runs) {
    // The slots start as null pointers. Since the length is exactly the sum of the runs, the loops
    // below fill every one and no null remains.
    std::array<const char*, (N + ...)> all{};
    std::size_t at = 0;
    (
        (void)[&] {
            // The fold over the comma operator calls one lambda per run, strictly from left to
            // right, and all share the index by reference. After the 61 section names it stands at
            // 61, so NoYes goes to 61 and 62. The loop sits in a lambda because a fold takes
            // expressions, not statements.
            for (const char* name : runs)
                all[at++] = name;
        }(),
        ...);
    return all;
}

// The argument order must be the order of the Run constants, since it alone decides where a run
// lands. The array needs static storage: DecodeNameTable keeps a pointer to its data and not a
// copy.
constexpr auto Decode =
    Join(SectionNames, NoYes, OffOn, Presence, NoneWord, UnknownWord, BiosMakers, MachineModels,
         MachineMakers, BusTypes, ConfigSources, DosPublishers, CompressionKinds, Vendors, CpuTypes,
         CpuModes, CoprocessorTypes, ClockKinds, CmosVideo, VideoAdapters, VideoChips, Monitors,
         FloppyTypes, HardDiskInterfaces, HardDiskEncodings, PartitionKinds, HardDiskBiosKinds,
         LogicalDriveKinds, UartTypes, Parities, KeyboardTypes, MouseTypes, KeyboardControllers,
         SoundDevices, SoundInterfaces, NetworkSoftware);
// Compares only the total, so a run left out or passed twice is caught, but two runs exchanged in
// the call above still compile and give wrong names. Check that order by eye when changing it.
static_assert(Decode.size() == DecodeNameCount);

} // namespace

// Constant-initialised: ready before any other file's static constructors run.
constinit const NameTable DecodeNameTable{Decode.data(), DecodeNameCount, RunUnknownWord};
