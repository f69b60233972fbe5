// The smaller tables: resource states and BIOS data-area labels, heap block types, partition
// types and the device-capabilities labels, and the performance class of a machine.
#include <array>

#include "sysdata/name_tables.h"
#include "sysdata/record_windows.h"
#include "sysdata/text_helpers.h"

namespace {

// The array length is deduced from the number of arguments, so a missing or extra string shows as
// a different size() at compile time.
template <class... T> constexpr std::array<const char*, sizeof...(T)> Names(T... names) {
    return {names...};
}

// Four runs lie back to back, and the views further down reach each one by its start position. A
// string added or removed shifts the entries behind it, so the constants below must move with it.
// Two strings exchanged inside a run change neither size nor starts, and the compiler cannot
// notice that.
constexpr auto StatusNames = Names(
    // resource states 0..9; entry 9 is also BIOS label 0
    "Unknown", "N/A", "FREE", "FREE?", "In-Use", "Shared?", "Shared", "CONFLICT?", "CONFLICT!",
    "Reserved",
    // BIOS data-area labels 1..65
    "COM1: - COM4: Base Address", "LPT1: - LPT4: Base Address", "LPT1: - LPT3: Base Address",
    "EBIOS Data Area Segment", "Installed Hardware Flags", "Base Memory Size (in K)",
    "Keyboard Status Flags", "Alt-keypad Scratch Pad", "Keyboard Buffer Head",
    "Keyboard Buffer Tail", "Keyboard Buffer (Default)", "Floppy Drive Recal Status",
    "Floppy Drive Motor Status", "Floppy Drive Motor Timeout", "Floppy Drive Status",
    "Floppy Drive Command Bytes", "Video Current Mode", "Video Screen Columns",
    "Video Page Size (in Bytes)", "Video Current Page Address", "Cursor Column/Row (pages 1-8)",
    "Cursor Shape (start/stop scan)", "Video Current Page", "Video I/O Base Address",
    "Video Mode Select Register", "Video CGA Palette Register", "Real-Mode Re-Entry Address",
    "Last Unexpected Interrupt", "Timer Ticks Since Midnight", "Midnight Flag",
    "Control-Break Flag", "Reset Flag", "Hard Drive Status", "Hard Drive Count",
    "Hard Drive Control Byte", "Hard Drive I/O Address", "LPT1: - LPT4: Timeout",
    "LPT1: - LPT3: Timeout", "COM1: - COM4: Timeout", "Keyboard Buffer Start",
    "Keyboard Buffer End", "EGA Screen Rows (less 1)", "EGA Char Height (scan lines)",
    "EGA Control Byte", "EGA Switches", "VGA Mode Control Byte", "VGA Display Code Table Index",
    "Floppy Drive Media Control", "Hard Drive Controller Status", "Hard Drive Error Status",
    "Hard Drive Interrupt Control", "Floppy Drive Controller Info", "Floppy Drive Media State",
    "Floppy Drive Media State (start)", "Floppy Drive Current Cylinder", "Keyboard Status Bytes",
    "Timer2 Idle Pointer", "Timer2 Idle Count (microseconds)", "Timer2 Idle Flag",
    "Hard Drive Interrupt Vector", "EGA Parameters Table", "Days Since Last Boot",
    "Reserved for User", "Print Screen Status", "Reserved for Basic",
    // DOS load places 75..77
    "Base Memory", "ROM-Based", "HMA",
    // DOS makers 78..82
    "Unknown", "Microsoft", "IBM", "Digital Research", "Novell");
// The views below take their bound from this count; if it were larger than the list, a look-up
// could read past the array.
static_assert(StatusNames.size() == StatusNameCount);
// The BIOS labels start at 9 and not at 10 because label 0 shares the string "Reserved" with
// resource state 9.
constexpr int BiosLabelsFirst = 9, LoadPlacesFirst = 75, DosMakersFirst = 78;
// Labels 0 to 65 are 66 entries, so 9 + 66 = 75 is the first load place, and three places later 78
// is the first maker.
static_assert(BiosLabelsFirst + 66 == LoadPlacesFirst && LoadPlacesFirst + 3 == DosMakersFirst);

} // namespace

// The view covers all 83 entries, not just the ten states: code 4 gives "In-Use", code 10 already
// gives "COM1: - COM4: Base Address", and -1 or 83 falls back to entry 0, "Unknown".
constinit const NameTable ResourceStatusNames{StatusNames.data(), StatusNameCount, 0};
// This view has 83 - 9 = 74 entries, and its fallback of -9 counts back to array entry 0. Label 1
// reads array entry 10; label 74 is outside and reads entries[-9], "Unknown", which still lies
// inside StatusNames.
constinit const NameTable BiosDataFieldLabels{StatusNames.data() + BiosLabelsFirst,
                                              StatusNameCount - BiosLabelsFirst, -BiosLabelsFirst};
// Here 8 entries are in reach. Code 2 gives "HMA"; codes 3 to 7 run on into the makers, so 3 gives
// that run's "Unknown" and 4 gives "Microsoft".
constinit const NameTable DosLoadPlaceNames{StatusNames.data() + LoadPlacesFirst,
                                            StatusNameCount - LoadPlacesFirst, -LoadPlacesFirst};
// This run begins with an "Unknown" of its own, so the fallback is 0, array entry 78, without a
// step back to the states. Code 4 gives "Novell"; 5 is outside.
constinit const NameTable DosMakerNames{StatusNames.data() + DosMakersFirst,
                                        StatusNameCount - DosMakersFirst, 0};

// A plain array without the bounds check of a NameTable, so an index must be kept within 0 to 10
// before the look-up.
const char* const HeapBlockTypeNames[11] = {"ALLOC",    "DGROUP",   "DATA",        "CODE",
                                            "TDB",      "RESOURCE", "MODULE",      "FREE",
                                            "INTERNAL", "SENTINEL", "BURGERMASTER"};

// The ids have gaps, so a name is found by comparing ids, not by position. The last row has id 0,
// which no other row uses, and must stay last. A new row goes before it and needs
// PartitionTypeCount raised by one.
const PartitionTypeEntry PartitionTypeTable[PartitionTypeCount + 1] = {
    {0x01, "DOS 12-bit FAT"},
    {0x02, "XENIX Root File System"},
    {0x03, "XENIX /usr File System"},
    {0x04, "DOS 16-bit FAT"},
    {0x05, "DOS 3.3+ Extended Partition"},
    {0x06, "DOS 3.31+ Large File System"},
    {0x07, "OS/2 HPFS, QNX, or Adv. Unix"},
    {0x08, "AIX Bootable, SplitDrive"},
    {0x09, "Coherent or AIX Data"},
    {0x0A, "OS/2 Boot Manager or Coherent"},
    {0x10, "OPUS"},
    {0x24, "NEC MS-DOS 3.x"},
    {0x40, "VENIX 80286"},
    {0x50, "Disk Manager, Read-Only"},
    {0x51, "Disk Manager or Novell?"},
    {0x52, "Microport SysV/386 or CP/M"},
    {0x56, "GoldenBow VFeature"},
    {0x61, "SpeedStor"},
    {0x63, "Unix SysV/386, 386/ix"},
    {0x64, "Novell NetWare"},
    {0x65, "Novell NetWare 3.11"},
    {0x70, "DiskSecure Multi-Boot"},
    {0x75, "PC/IX"},
    {0x80, "Minix v1.1 - 1.4a"},
    {0x81, "Minix v1.4b+ or Linux"},
    {0x82, "Linux Swap Partition"},
    {0x84, "OS/2-Renumbered 16-bit FAT"},
    {0x93, "Amoeba File System"},
    {0x94, "Amoeba Bad Block Table"},
    {0xB7, "BSDI File System"},
    {0xB8, "BSDI Swap Partition"},
    {0xC1, "DR-DOS 6 Secured 12-bit FAT"},
    {0xC4, "DR-DOS 6 Secured 16-bit FAT"},
    {0xC6, "DR-DOS 6 Secured Huge"},
    {0xDB, "CP/M, Concurrent DOS or CP/M"},
    {0xE1, "SpeedStor 12-bit FAT Extended"},
    {0xE4, "SpeedStor 16-bit FAT Extended"},
    {0xF2, "DOS 3.3+ Secondary"},
    {0xFE, "LANstep"},
    {0xFF, "Xenix Bad Block Table"},
    {0x00, "undefined"},
};

// Both sets hold the same indexes and bits in the same order; change them together. The numbers
// have gaps, such as 26 to 40 and 0x0010 to 0x0080, so a row's position does not give its index or
// bit.
const DeviceCapsLabels DeviceCapsTable[2] = {
    {{
         {4, "HORZSIZE     Width in millimeters:"},
         {6, "VERTSIZE     Height in millimeters:"},
         {8, "HORZRES      Width in pixels:"},
         {10, "VERTRES      Height in raster lines:"},
         {12, "BITSPIXEL    Color bits per pixel:"},
         {14, "PLANES       Number of color planes:"},
         {16, "NUMBRUSHES   Number of device brushes:"},
         {18, "NUMPENS      Number of device pens:"},
         {20, "NUMMARKERS   Number of device markers:"},
         {22, "NUMFONTS     Number of device fonts:"},
         {24, "NUMCOLORS    Number of device colors:"},
         {26, "PDEVICESIZE  Size of device structure:"},
         {40, "ASPECTX      Relative width of pixel:"},
         {42, "ASPECTY      Relative height of pixel:"},
         {44, "ASPECTXY     Relative diagonal of pixel:"},
         {88, "LOGPIXELSX   Horizontal dots per inch:"},
         {90, "LOGPIXELSY   Vertical dots per inch:"},
         {104, "SIZEPALETTE  Number of palette entries:"},
         {106, "NUMRESERVED  Reserved palette entries:"},
         {108, "COLORRES     Actual color resolution:"},
     },
     {
         // names longer than the 13 columns keep one blank before the description
         {0x0001, "RC_BITBLT", "RC_BITBLT    Capable of simple BitBlt:"},
         {0x0002, "RC_BANDING", "RC_BANDING   Requires banding support:"},
         {0x0004, "RC_SCALING", "RC_SCALING   Requires scaling support:"},
         {0x0008, "RC_BITMAP64", "RC_BITMAP64  Supports bitmaps >64K:"},
         {0x0010, "RC_GDI20_OUTPUT", "RC_GDI20_OUTPUT Has 2.0 output calls:"},
         {0x0080, "RC_DI_BITMAP", "RC_DI_BITMAP Supports DIB to memory:"},
         {0x0100, "RC_PALETTE", "RC_PALETTE   Supports a palette:"},
         {0x0200, "RC_DIBTODEV", "RC_DIBTODEV  Supports bitmap conversion:"},
         {0x0400, "RC_BIGFONT", "RC_BIGFONT   Supports fonts >64K:"},
         {0x0800, "RC_STRETCHBLT", "RC_STRETCHBLT Supports StretchBlt:"},
         {0x1000, "RC_FLOODFILL", "RC_FLOODFILL Supports FloodFill:"},
         {0x2000, "RC_STRETCHDIB", "RC_STRETCHDIB Supports StretchDIBits:"},
     }},
    {{
         {4, "Width in millimeters:"},
         {6, "Height in millimeters:"},
         {8, "Width in pixels:"},
         {10, "Height in raster lines:"},
         {12, "Color bits per pixel:"},
         {14, "Number of color planes:"},
         {16, "Number of device brushes:"},
         {18, "Number of device pens:"},
         {20, "Number of device markers:"},
         {22, "Number of device fonts:"},
         {24, "Number of device colors:"},
         {26, "Size of device structure:"},
         {40, "Relative width of pixel:"},
         {42, "Relative height of pixel:"},
         {44, "Relative diagonal of pixel:"},
         {88, "Horizontal dots per inch:"},
         {90, "Vertical dots per inch:"},
         {104, "Number of palette entries:"},
         {106, "Reserved palette entries:"},
         {108, "Actual color resolution:"},
     },
     {
         {0x0001, "RC_BITBLT", "Capable of simple BitBlt:"},
         {0x0002, "RC_BANDING", "Requires banding support:"},
         {0x0004, "RC_SCALING", "Requires scaling support:"},
         {0x0008, "RC_BITMAP64", "Supports bitmaps >64K:"},
         {0x0010, "RC_GDI20_OUTPUT", "Has 2.0 output calls:"},
         {0x0080, "RC_DI_BITMAP", "Supports DIB to memory:"},
         {0x0100, "RC_PALETTE", "Supports a palette:"},
         {0x0200, "RC_DIBTODEV", "Supports bitmap conversion:"},
         {0x0400, "RC_BIGFONT", "Supports fonts >64K:"},
         {0x0800, "RC_STRETCHBLT", "Supports StretchBlt:"},
         {0x1000, "RC_FLOODFILL", "Supports FloodFill:"},
         {0x2000, "RC_STRETCHDIB", "Supports StretchDIBits:"},
     }},
};

// The clock counts just for processor codes from 17 up. No size is passed on to LoadStringFormat,
// so the caller must provide the full buffer named in the header.
char* MachineClassText(int16_t cpuType, double cpuMhz, char* buffer) {
    UINT id;
    // The ranges are tested from the top, as 17 would also pass the test for 10. Code 17 loads
    // 51909 at 33.0 MHz and 51910 at 25 MHz; code 12 loads 51910 at either clock; code 9 or a
    // negative code loads 51912.
    if (cpuType >= 17)
        id = cpuMhz >= 33.0 ? 51909 : 51910; // "Ultra-high Performance PC", "High Performance PC"
    else if (cpuType >= 10)
        id = 51910;
    else
        id = 51912; // "Generic AT Compatible"
    LoadStringFormat(buffer, id);
    return buffer;
}
