// Every entry of the name tables against the names the program shows, written out in full.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sysdata/name_tables.h"

namespace {

// Every name of DecodeNameTable, by entry.
const char* const kDecodeNames[483] = {
    "Free Slot",                   // 0
    "User Information",            // 1
    "System Summary",              // 2
    "General Machine Summary",     // 3
    "Base Memory Info",            // 4
    "Expanded Memory Info",        // 5
    "Extended Memory Info",        // 6
    "System Board Info",           // 7
    "Hard Disk 1 Info",            // 8
    "Hard Disk 2 Info",            // 9
    "Floppy Drive 1 Info",         // 10
    "Floppy Drive 2 Info",         // 11
    "COM1 Info",                   // 12
    "COM2 Info",                   // 13
    "COM3 Info",                   // 14
    "COM4 Info",                   // 15
    "LPT1 Info",                   // 16
    "LPT2 Info",                   // 17
    "LPT3 Info",                   // 18
    "Primary Video Info",          // 19
    "Secondary Video Info",        // 20
    "Network Info",                // 21
    "CD-ROM Drive Info",           // 22
    "Sound Card Info",             // 23
    "Mouse Info",                  // 24
    "Keyboard Info",               // 25
    "Joystick Info",               // 26
    "Printer Info",                // 27
    "FAX Card Info",               // 28
    "CMOS Settings",               // 29
    "IRQ Usage List",              // 30
    "Interrupt Vectors List",      // 31
    "Device Drivers List",         // 32
    "IO Address Map",              // 33
    "BIOS Parameters Table",       // 34
    "Benchmark Data",              // 35
    "Base Memory Map",             // 36
    "Base Memory Map Details",     // 37
    "Base Memory Map Notes",       // 38
    "Extended Memory Info",        // 39
    "Extended Memory Map",         // 40
    "Expanded Memory Info",        // 41
    "Expanded Memory Map",         // 42
    "Expanded Memory Mappings",    // 43
    "CMOS Hard Drive Table",       // 44
    "Logical Drive List",          // 45
    "Environment Variables",       // 46
    "TSR List",                    // 47
    "DOS Miscellany",              // 48
    "OS/2 Miscellany",             // 49
    "Windows Miscellany",          // 50
    "Windows Summary Info",        // 51
    "Windows Enhanced Mode Info",  // 52
    "Windows Device Capabilities", // 53
    "WIN.INI File",                // 54
    "SYSTEM.INI File",             // 55
    "AUTOEXEC.BAT File",           // 56
    "CONFIG.SYS File",             // 57
    "WIN Free Block List",         // 58
    "WIN Locked Block List",       // 59
    "End of List",                 // 60
    "No",                          // 61
    "Yes",                         // 62
    "Off",                         // 63
    "On",                          // 64
    "Not Present",                 // 65
    "Present",                     // 66
    "None",                        // 67
    "Unknown",                     // 68
    "N/A",                         // 69
    "Unknown",                     // 70
    "Access Methods",              // 71
    "AMI",                         // 72
    "Amstrad",                     // 73
    "ATI",                         // 74
    "Award",                       // 75
    "C&T",                         // 76
    "Cirrus",                      // 77
    "Compaq",                      // 78
    "Cordata",                     // 79
    "Digital",                     // 80
    "DTK",                         // 81
    "DTK/ERSO",                    // 82
    "Epson",                       // 83
    "Excel",                       // 84
    "Gemini",                      // 85
    "Headland",                    // 86
    "IBM",                         // 87
    "Intel",                       // 88
    "Mitsubishi",                  // 89
    "NCR",                         // 90
    "Oak Tech",                    // 91
    "Olivetti",                    // 92
    "Phoenix",                     // 93
    "Quadtel",                     // 94
    "Tandy",                       // 95
    "Telex",                       // 96
    "TIGA",                        // 97
    "Toshiba",                     // 98
    "Trident",                     // 99
    "Tseng Labs",                  // 100
    "SystemSoft",                  // 101
    "Vano/Innovation",             // 102
    "Video Seven",                 // 103
    "Western Digital",             // 104
    "Yangtech",                    // 105
    "Zenith",                      // 106
    "%s XT Compatible",            // 107
    "%s AT Compatible",            // 108
    "%s Micro Channel Compatible", // 109
    "%s PS/2 Model 30 Compatible", // 110
    "AST Bravo/286",               // 111
    "AST Premium 386",             // 112
    "AST Premium 286",             // 113
    "AT&T PC 6300",                // 114
    "AT&T PC 6300 Plus",           // 115
    "Epson Equity I+",             // 116
    "Epson Equity Ie",             // 117
    "HP Vectra (Older Model)",     // 118
    "HP Vectra (Newer Model)",     // 119
    "IBM PC",                      // 120
    "IBM XT (Older Model)",        // 121
    "IBM XT (Newer Model)",        // 122
    "IBM XT-286",                  // 123
    "IBM PCjr",                    // 124
    "IBM PC/AT",                   // 125
    "IBM AT 339",                  // 126
    "IBM Convertible",             // 127
    "IBM PS/2 Model 25",           // 128
    "IBM PS/2 Model 30",           // 129
    "IBM PS/2 Model 30 286",       // 130
    "IBM PS/2 Model 35",           // 131
    "IBM PS/2 Model 45",           // 132
    "IBM PS/2 Model 50",           // 133
    "IBM PS/2 Model 55",           // 134
    "IBM PS/2 Model 60",           // 135
    "IBM PS/2 Model 65",           // 136
    "IBM PS/2 Model 70 (Type 1)",  // 137
    "IBM PS/2 Model 70 (Type 2)",  // 138
    "IBM PS/2 Model 70 (Type 3)",  // 139
    "IBM PS/2 Model 80",           // 140
    "Tandy 3000HL",                // 141
    "Toshiba T1000",               // 142
    "Toshiba T1000SE",             // 143
    "Toshiba T1000XE",             // 144
    "Toshiba T1100",               // 145
    "Toshiba T1200",               // 146
    "Toshiba T1600",               // 147
    "Toshiba T2000SX",             // 148
    "Toshiba T3100",               // 149
    "Toshiba T3100e",              // 150
    "Toshiba T3200",               // 151
    "Toshiba T3200SX",             // 152
    "Toshiba T5100",               // 153
    "Toshiba T5200",               // 154
    "Unknown Machine Type",        // 155
    "IBM PS/2 8570",               // 156
    "IBM PS/2 8573P70",            // 157
    "IBM PS/2 8573P70",            // 158
    "IBM PS/2 8573P75",            // 159
    "IBM PS/2 8580.1",             // 160
    "IBM PS/2 8580.2",             // 161
    "IBM PS/2 8580.3",             // 162
    "IBM PS/2 8590.1-0Gx",         // 163
    "IBM PS/2 8590.1-0Gx",         // 164
    "IBM PS/2 8590.2-0Hx",         // 165
    "IBM PS/2 8590.2-0Hx",         // 166
    "IBM PS/2 8590.1-0Jx",         // 167
    "IBM PS/2 8590.1-0Kx",         // 168
    "IBM PS/2 8590.2-0Lx",         // 169
    "IBM PS/2 8590.1-xxx",         // 170
    "IBM PS/2 8590.3-0Xx",         // 171
    "IBM PS/2 8595.2-0Gx",         // 172
    "IBM PS/2 8595.2-0Gx",         // 173
    "IBM PS/2 8595.2-0Hx",         // 174
    "IBM PS/2 8595.2-0Hx",         // 175
    "IBM PS/2 8595.1-0Jx",         // 176
    "IBM PS/2 8595.1-0Kx",         // 177
    "IBM PS/2 8595.2-0Lx",         // 178
    "IBM PS/2 8595.1-0Mx",         // 179
    "IBM PS/2 8595.3-0Mx",         // 180
    "IBM PS/2 955X",               // 181
    "IBM PS/2 957X-0xx",           // 182
    "IBM PS/2 8551-03X",           // 183
    "IBM PS/2 8555.12",            // 184
    "IBM PS/2 8557",               // 185
    "IBM PS/2 8557",               // 186
    "IBM PS/2 8570.1",             // 187
    "IBM PS/2 8570.2",             // 188
    "IBM PS/2 8570.3",             // 189
    "IBM PS/2 Advanced",           // 190
    "?",                           // 191
    "XT Class",                    // 192
    "AT Class",                    // 193
    "?",                           // 194
    "Generic",                     // 195
    "Addonics",                    // 196
    "Amstrad",                     // 197
    "ALR",                         // 198
    "AST",                         // 199
    "Compaq",                      // 200
    "Cordata",                     // 201
    "Dell",                        // 202
    "Digital",                     // 203
    "DTK",                         // 204
    "Epson",                       // 205
    "Hewlett-Packard",             // 206
    "IBM",                         // 207
    "Kaypro",                      // 208
    "Mitsubishi",                  // 209
    "NCR",                         // 210
    "Olivetti/AT&T",               // 211
    "Sun Moon Star",               // 212
    "Tandy",                       // 213
    "Telex",                       // 214
    "Toshiba",                     // 215
    "Wells American",              // 216
    "Zenith",                      // 217
    "?",                           // 218
    "Unknown",                     // 219
    "ISA",                         // 220
    "EISA",                        // 221
    "MCA",                         // 222
    "?",                           // 223
    "None",                        // 224
    "DIP Switches",                // 225
    "CMOS RAM",                    // 226
    "Unknown",                     // 227
    "?",                           // 228
    "Unknown",                     // 229
    "Microsoft",                   // 230
    "IBM",                         // 231
    "Compaq",                      // 232
    "AT&T",                        // 233
    "Toshiba",                     // 234
    "Amstrad",                     // 235
    "AST",                         // 236
    "Hewlett-Packard",             // 237
    "Wang",                        // 238
    "Zenith",                      // 239
    "DEC",                         // 240
    "Starlite",                    // 241
    "Phoenix",                     // 242
    "?",                           // 243
    "Unknown",                     // 244
    "DoubleSpace",                 // 245
    "Stacker",                     // 246
    "SuperStor",                   // 247
    "",                            // 248
    "Intel",                       // 249
    "IBM",                         // 250
    "C&T",                         // 251
    "AMD",                         // 252
    "Cyrix",                       // 253
    "IIT",                         // 254
    "Harris",                      // 255
    "NEC",                         // 256
    "",                            // 257
    "Unknown",                     // 258
    "None",                        // 259
    "8088",                        // 260
    "8086",                        // 261
    "V20",                         // 262
    "V30",                         // 263
    "V40",                         // 264
    "V50",                         // 265
    "80188",                       // 266
    "80186",                       // 267
    "80286",                       // 268
    "80386SX",                     // 269
    "80386SL",                     // 270
    "80386DX",                     // 271
    "RapidCAD",                    // 272
    "386SLC",                      // 273
    "486SLC",                      // 274
    "486DLC",                      // 275
    "80486SX",                     // 276
    "80486DX2",                    // 277
    "80486DX",                     // 278
    "Unknown",                     // 279
    "Real",                        // 280
    "Protected",                   // 281
    "V8086",                       // 282
    "None",                        // 283
    "8087",                        // 284
    "80287",                       // 285
    "80C287",                      // 286
    "80287XL",                     // 287
    "80387SX",                     // 288
    "80387",                       // 289
    "80487",                       // 290
    "Integrated NPU",              // 291
    "Weitek",                      // 292
    "Byte",                        // 293
    "Word",                        // 294
    "DWord",                       // 295
    "Unknown",                     // 296
    "None",                        // 297
    "AST",                         // 298
    "Olivetti",                    // 299
    "CMOS",                        // 300
    "BIOS Compatible",             // 301
    "Unknown",                     // 302
    "MDA (80 Columns)",            // 303
    "CGA (40 Columns)",            // 304
    "CGA (80 Columns)",            // 305
    "EGA/VGA or beyond",           // 306
    "None",                        // 307
    "MDA",                         // 308
    "HGA",                         // 309
    "HGA+",                        // 310
    "InColor",                     // 311
    "CGA",                         // 312
    "EGA",                         // 313
    "MCGA",                        // 314
    "VGA",                         // 315
    "SVGA",                        // 316
    "VESA",                        // 317
    "XGA",                         // 318
    "PGA",                         // 319
    "Unknown",                     // 320
    "Unknown",                     // 321
    "Tseng Labs",                  // 322
    "Trident",                     // 323
    "Video Seven",                 // 324
    "Paradise",                    // 325
    "Chips & Technology",          // 326
    "ATI",                         // 327
    "Everex",                      // 328
    "Ahead",                       // 329
    "Ahead",                       // 330
    "Oak Tech",                    // 331
    "Cirrus",                      // 332
    "Genoa",                       // 333
    "NCR",                         // 334
    "Compaq",                      // 335
    "Hercules",                    // 336
    "IBM",                         // 337
    "N/A",                         // 338
    "None",                        // 339
    "MDA Monochrome",              // 340
    "CGA Color",                   // 341
    "EGA Color",                   // 342
    "VGA Mono",                    // 343
    "VGA Color",                   // 344
    "Unknown",                     // 345
    "None",                        // 346
    "360K(5 1/4\")",               // 347
    "1.2M(5 1/4\")",               // 348
    "720K(3 1/2\")",               // 349
    "1.44M(3 1/2\")",              // 350
    "Type 5",                      // 351
    "2.88M(3 1/2\")",              // 352
    "Type 7",                      // 353
    "Type 8",                      // 354
    "Type 9",                      // 355
    "Type 10",                     // 356
    "Type 11",                     // 357
    "Type 12",                     // 358
    "Type 13",                     // 359
    "Type 14",                     // 360
    "Type 15",                     // 361
    "Unknown",                     // 362
    "None",                        // 363
    "ST-506 MFM",                  // 364
    "ST-506 RLL",                  // 365
    "IDE",                         // 366
    "ESDI",                        // 367
    "IDE/ESDI",                    // 368
    "SCSI",                        // 369
    "Advanced",                    // 370
    "Emulated",                    // 371
    "Unknown",                     // 372
    "N/A",                         // 373
    "MFM",                         // 374
    "RLL",                         // 375
    "ARLL",                        // 376
    "Advanced",                    // 377
    "RAM",                         // 378
    "ROM",                         // 379
    "RAM/ROM",                     // 380
    "Unknown",                     // 381
    "Not Defined",                 // 382
    "DOS (FAT-12)",                // 383
    "Xenix (Type 2)",              // 384
    "Xenix (Type 3)",              // 385
    "DOS (FAT-16)",                // 386
    "DOS Extended",                // 387
    "Big DOS",                     // 388
    "Big DOS",                     // 389
    "Microport",                   // 390
    "SpeedStore",                  // 391
    "Unknown",                     // 392
    "Xenix BBT",                   // 393
    "Novell",                      // 394
    "PC/IX",                       // 395
    "CP/M",                        // 396
    "Unknown",                     // 397
    "Unknown",                     // 398
    "No",                          // 399
    "GBIOS",                       // 400
    "WD100XAT",                    // 401
    "ACB2322",                     // 402
    "ACB2070",                     // 403
    "W27X1002",                    // 404
    "WD1002A",                     // 405
    "?",                           // 406
    "360K",                        // 407
    "1.2MB",                       // 408
    "720K",                        // 409
    "SD8",                         // 410
    "DD8",                         // 411
    "Fixed",                       // 412
    "Tape",                        // 413
    "1.44MB",                      // 414
    "Optical",                     // 415
    "2.88MB",                      // 416
    "Unknown",                     // 417
    "Unknown",                     // 418
    "Network",                     // 419
    "Subst",                       // 420
    "Join",                        // 421
    "Phantom",                     // 422
    "RAMDisk",                     // 423
    "Compressed",                  // 424
    "CD-ROM",                      // 425
    "Cartridge",                   // 426
    "Assigned",                    // 427
    "Device Driver",               // 428
    "None",                        // 429
    "8250",                        // 430
    "16450",                       // 431
    "16550A",                      // 432
    "16550AFN",                    // 433
    "Unknown",                     // 434
    "None",                        // 435
    "Space",                       // 436
    "Mark",                        // 437
    "Even",                        // 438
    "Odd",                         // 439
    "None",                        // 440
    "Unknown",                     // 441
    "None",                        // 442
    "83-key",                      // 443
    "84-key",                      // 444
    "101-key Enhanced",            // 445
    "Unknown",                     // 446
    "None",                        // 447
    "Bus",                         // 448
    "Serial",                      // 449
    "InPort",                      // 450
    "PS/2",                        // 451
    "HP",                          // 452
    "Logitech",                    // 453
    "Windows Mouse Driver",        // 454
    "Unknown",                     // 455
    "None",                        // 456
    "Standard AT",                 // 457
    "Standard PS/2",               // 458
    "None",                        // 459
    "Internal Speaker",            // 460
    "Adlib",                       // 461
    "Adlib Compatible",            // 462
    "Game Blaster",                // 463
    "Sound Blaster",               // 464
    "Sound Blaster Compatible",    // 465
    "ATI F/X",                     // 466
    "MediaVision SB Compatible",   // 467
    "Pro Audio Spectrum",          // 468
    "Pro Audio Spectrum 16",       // 469
    "MediaVision AudioPort",       // 470
    "Covox Speech Thing",          // 471
    "Disney Sound Source",         // 472
    "Unknown",                     // 473
    "N/A",                         // 474
    "Parallel Port",               // 475
    "Internal Card",               // 476
    "No Network Driver Loaded",    // 477
    "Novell Netware",              // 478
    "Novell Netware Light",        // 479
    "TOPS Network",                // 480
    "NETBIOS Network",             // 481
    "Unknown Network",             // 482
};
// Position is the index into ResourceStatusNames: 0 is "Unknown", 2 is "FREE" and 9 is "Reserved".
// Some neighbours differ by a single character, "Shared?" at 5 from "Shared" at 6 and "CONFLICT?"
// at 7 from "CONFLICT!" at 8, so a swap is easy to overlook when editing. The bound of 10 is
// written again in this table's row of views, and the two have to change together.
const char* const kResourceStatusNames[10] = {
    "Unknown", "N/A",    "FREE",      "FREE?",     "In-Use",
    "Shared?", "Shared", "CONFLICT?", "CONFLICT!", "Reserved",
};
// Entry n must read exactly like BiosDataFieldLabels[n], spacing and punctuation included. Several
// labels are near twins but separate entries: the LPT base addresses at 2 and 3, the LPT timeouts
// at 37 and 38, and the floppy media state at 53 and 54, the second with "(start)". Merging such a
// pair would move each later label down by one. If the bound were larger than the number of
// labels, the rest would be null pointers, which EXPECT_STREQ does not accept as equal to a text.
const char* const kBiosDataFieldLabels[66] = {
    "Reserved",
    "COM1: - COM4: Base Address",
    "LPT1: - LPT4: Base Address",
    "LPT1: - LPT3: Base Address",
    "EBIOS Data Area Segment",
    "Installed Hardware Flags",
    "Base Memory Size (in K)",
    "Keyboard Status Flags",
    "Alt-keypad Scratch Pad",
    "Keyboard Buffer Head",
    "Keyboard Buffer Tail",
    "Keyboard Buffer (Default)",
    "Floppy Drive Recal Status",
    "Floppy Drive Motor Status",
    "Floppy Drive Motor Timeout",
    "Floppy Drive Status",
    "Floppy Drive Command Bytes",
    "Video Current Mode",
    "Video Screen Columns",
    "Video Page Size (in Bytes)",
    "Video Current Page Address",
    "Cursor Column/Row (pages 1-8)",
    "Cursor Shape (start/stop scan)",
    "Video Current Page",
    "Video I/O Base Address",
    "Video Mode Select Register",
    "Video CGA Palette Register",
    "Real-Mode Re-Entry Address",
    "Last Unexpected Interrupt",
    "Timer Ticks Since Midnight",
    "Midnight Flag",
    "Control-Break Flag",
    "Reset Flag",
    "Hard Drive Status",
    "Hard Drive Count",
    "Hard Drive Control Byte",
    "Hard Drive I/O Address",
    "LPT1: - LPT4: Timeout",
    "LPT1: - LPT3: Timeout",
    "COM1: - COM4: Timeout",
    "Keyboard Buffer Start",
    "Keyboard Buffer End",
    "EGA Screen Rows (less 1)",
    "EGA Char Height (scan lines)",
    "EGA Control Byte",
    "EGA Switches",
    "VGA Mode Control Byte",
    "VGA Display Code Table Index",
    "Floppy Drive Media Control",
    "Hard Drive Controller Status",
    "Hard Drive Error Status",
    "Hard Drive Interrupt Control",
    "Floppy Drive Controller Info",
    "Floppy Drive Media State",
    "Floppy Drive Media State (start)",
    "Floppy Drive Current Cylinder",
    "Keyboard Status Bytes",
    "Timer2 Idle Pointer",
    "Timer2 Idle Count (microseconds)",
    "Timer2 Idle Flag",
    "Hard Drive Interrupt Vector",
    "EGA Parameters Table",
    "Days Since Last Boot",
    "Reserved for User",
    "Print Screen Status",
    "Reserved for Basic",
};
// Indexes 0 to 2 of DosLoadPlaceNames. The first text does double duty, as it is also what the
// trace prints to identify this table when a comparison fails.
const char* const kDosLoadPlaceNames[3] = {
    "Base Memory",
    "ROM-Based",
    "HMA",
};
// Index 0 holds "Unknown", so the named makers take 1 to 4. Putting a new maker anywhere but at
// the end would renumber those after it.
const char* const kDosMakerNames[5] = {
    "Unknown", "Microsoft", "IBM", "Digital Research", "Novell",
};
// Rows are keyed by the partition type byte and are looked up by it, so their order need not
// follow PartitionTypeTable. The ids have gaps, which is why position cannot stand in for the id:
// 0x0A is row 9, but the next row, 10, is id 0x10. Each id may stand here once, since two rows
// with different names for one id could not both match. With fewer than 40 rows the remaining ones
// would be zero-filled and looked up as id 0 with a null name.
const PartitionTypeEntry kPartitionTypes[40] = {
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
};
// Keyed by the index that GetDeviceCaps takes, whose Windows constant stands beside each row. The
// indexes are even and leave gaps, for example from 26 to 40 and from 44 to 88, so the row number
// says nothing about the index. The test searches for each index, and the rows may therefore stand
// in another order than in the program. The colon belongs to the label and is compared with it.
const DeviceCapsLabel kDeviceCaps[20] = {
    {4, "Width in millimeters:"},        // HORZSIZE
    {6, "Height in millimeters:"},       // VERTSIZE
    {8, "Width in pixels:"},             // HORZRES
    {10, "Height in raster lines:"},     // VERTRES
    {12, "Color bits per pixel:"},       // BITSPIXEL
    {14, "Number of color planes:"},     // PLANES
    {16, "Number of device brushes:"},   // NUMBRUSHES
    {18, "Number of device pens:"},      // NUMPENS
    {20, "Number of device markers:"},   // NUMMARKERS
    {22, "Number of device fonts:"},     // NUMFONTS
    {24, "Number of device colors:"},    // NUMCOLORS
    {26, "Size of device structure:"},   // PDEVICESIZE
    {40, "Relative width of pixel:"},    // ASPECTX
    {42, "Relative height of pixel:"},   // ASPECTY
    {44, "Relative diagonal of pixel:"}, // ASPECTXY
    {88, "Horizontal dots per inch:"},   // LOGPIXELSX
    {90, "Vertical dots per inch:"},     // LOGPIXELSY
    {104, "Number of palette entries:"}, // SIZEPALETTE
    {106, "Reserved palette entries:"},  // NUMRESERVED
    {108, "Actual color resolution:"},   // COLORRES
};
// Unlike the capability rows above, these are compared by position, so their order is part of what
// is tested. Each value is a single bit of the RASTERCAPS word, but the row number is not the bit
// number: after 0x0010 in row 4 comes 0x0080 in row 5, which is bit 7, and the last row, 11, holds
// 0x2000, bit 13. A new row in the middle has to go into both tables at the same place.
const RasterCapsLabel kRasterCaps[12] = {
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
};

// Compares by position because the entry number is what identifies a name. The same text occurs
// under several numbers, such as "Unknown" at 68 and 70 or "Expanded Memory Info" at 5 and 41, so
// a search by text could not tell which entry was meant, and folding equal names into one would
// renumber those that follow.
TEST(NameTableEntries, DecodeNameTableEntryByEntry) {
    // This has to be an ASSERT: on a mismatch it leaves the test before the loop, which would
    // otherwise read 483 entries from a table that may hold fewer. It also notices a name added
    // after the last one, which the loop by itself would not reach.
    ASSERT_EQ(DecodeNameCount, 483);
    // The limit repeats the bound of kDecodeNames, so the last index is 482, the number noted
    // beside the last name. When a name is added, the bound, the asserted count and this limit all
    // have to grow with it.
    for (int i = 0; i < 483; ++i) {
        // The failure message prints the two texts and the expressions, in which the index is just
        // the letter i. The trace supplies its value, to be looked up against the numbers beside
        // the expected names, and it ends with each pass of the loop.
        SCOPED_TRACE(i);
        // Compares characters, not addresses, as equal literals in two source files need not share
        // storage. Format markers are compared unexpanded, so entries 107 to 110 must still begin
        // with a literal %s. Being an EXPECT, it lets the loop go on, and the pattern of failures
        // helps: a misspelling fails at one index, whereas a name inserted at 100 shows as a run
        // of failures from 100 upwards.
        EXPECT_STREQ(DecodeNameTable[i], kDecodeNames[i]);
    }
}

// Pairs four smaller tables with their expected arrays and sends them through one loop. No table
// length is asked for here: the number of entries read comes from the row, so it must not exceed
// what either side holds.
TEST(NameTableEntries, StatusLabelPlaceAndMakerNames) {
    // The struct is local and unnamed because nothing outside this test needs the type. A further
    // table is covered by adding one row, without touching the loops.
    const struct {
        // A reference, so the row reads the program's own table and not a copy of it. It has to be
        // bound in the row's initializer, which is why the table comes first in each row and
        // cannot be left out.
        const NameTable& table;
        // Arrays of 10, 66, 3 and 5 names are four different types. Letting them decay to a
        // pointer to the first name allows one struct to hold any of them, at the price of losing
        // the length, which count then carries.
        const char* const* want;
        // Must equal the bound of the array that want points to. A larger number would read past
        // that array, and a smaller one would leave its last names uncompared without any failure
        // to show for it.
        int count;
    } views[] = {
        {ResourceStatusNames, kResourceStatusNames, 10},
        {BiosDataFieldLabels, kBiosDataFieldLabels, 66},
        {DosLoadPlaceNames, kDosLoadPlaceNames, 3},
        {DosMakerNames, kDosMakerNames, 5},
    };
    // The row type has no name to write, so auto is needed. Taking the row by reference avoids
    // copying it.
    for (const auto& v : views) {
        // The first expected text stands in for a table name. Two of the rows begin with
        // "Unknown", the status names and the maker names, so there the compared texts in the
        // failure message tell which table is meant.
        SCOPED_TRACE(v.want[0]);
        // The limit differs from row to row: 10, 66, 3 and 5 passes, 84 comparisons in all.
        for (int i = 0; i < v.count; ++i) {
            // Nested inside the table's trace, so a failure reports both the table's first text
            // and the index within it.
            SCOPED_TRACE(i);
            // The program's text is the first argument and the expected one the second, the same
            // order as in the other comparisons of these tables, so failure messages read alike
            // throughout.
            EXPECT_STREQ(v.table[i], v.want[i]);
        }
    }
}

// Goes from each expected row to the program's table and looks its id up there, so the two may be
// ordered differently. An id takes part once it has a row in kPartitionTypes; a type added to the
// program's table needs one here too in order to be compared.
TEST(NameTableEntries, PartitionTypesById) {
    // The outer loop runs over the expected rows, not over the program's, because that is what
    // makes a missing id visible: it leaves the counter below at 0.
    for (const PartitionTypeEntry& want : kPartitionTypes) {
        // The 40 expected names differ from one another, so the name is enough to identify the
        // row. It matters most for the count check after the inner loop, whose message would
        // otherwise show two numbers and no hint of the id.
        SCOPED_TRACE(want.name);
        // Declared inside the loop so that it starts at 0 again for each id; carried over, the
        // second id would already end at 2.
        int found = 0;
        // Runs through the whole table even after a hit. Stopping at the first one would hide a
        // second entry with the same id. The limit is the program's own count, so the scan follows
        // the table when it grows.
        for (int i = 0; i < PartitionTypeCount; ++i) {
            // Entries with another id are passed over before their name is looked at, as a
            // different name is correct for them.
            if (PartitionTypeTable[i].id != want.id) continue;
            ++found;
            // Runs for each entry that carries the id. If an id were listed twice, both names
            // would be compared, and the count would fail as well.
            EXPECT_STREQ(PartitionTypeTable[i].name, want.name);
        }
        // Demands exactly one hit. For id 0x10, a table without it gives 0 and one listing it
        // twice gives 2, and both fail. Without this check a missing id would pass unnoticed,
        // since no name comparison would have run for it.
        EXPECT_EQ(found, 1);
    }
}

// Checks two parts of the same DeviceCapsTable element in two ways: the capability labels by
// searching for their index, the raster rows by position. Reordering caps therefore leaves the
// test passing, while reordering raster makes it fail.
TEST(NameTableEntries, DeviceCapabilityLabels) {
    // Takes the expected rows one at a time, so each of the 20 indexes gets its own search and its
    // own verdict.
    for (const DeviceCapsLabel& want : kDeviceCaps) {
        // The labels are distinct, so the text identifies the row in a failure, including the one
        // where the index was not found and there is no program label to print.
        SCOPED_TRACE(want.label);
        // Counts the hits for this one index, and so has to begin at 0 in each pass.
        int found = 0;
        // Visits the whole of caps, however many rows it has, so no count has to be kept in step
        // here. The element is bound by reference and is not copied.
        for (const DeviceCapsLabel& got : DeviceCapsTable[1].caps) {
            // The index decides whether two rows belong together; comparing labels first would
            // report rows that were never meant to match.
            if (got.index != want.index) continue;
            ++found;
            // Reached for rows with the wanted index alone. For index 88, for instance, the
            // program's text has to be "Horizontal dots per inch:", wherever in caps the row
            // stands.
            EXPECT_STREQ(got.label, want.label);
        }
        // Zero hits means the capability is missing from caps, and two or more that it is listed
        // repeatedly; neither would be noticed by the label comparison alone.
        EXPECT_EQ(found, 1);
    }
    // The limit repeats the bound of kRasterCaps and has to follow it when a row is added. The
    // same i indexes both sides, so the program's raster must hold at least this many rows in the
    // same order.
    for (int i = 0; i < 12; ++i) {
        // Traces the constant's name from the expected side, so the message names the intended row
        // even where the program's row holds something else.
        SCOPED_TRACE(kRasterCaps[i].name);
        // The three fields are checked separately, and a failure in one does not stop the others.
        // A row out of place therefore fails in all three, whereas a wrong bit value fails here
        // and leaves the two texts matching.
        EXPECT_EQ(DeviceCapsTable[1].raster[i].bit, kRasterCaps[i].bit);
        // The constant's name is kept as text in the table, so the compiler does not tie it to the
        // bit beside it. Comparing both against the same expected row is what holds the pair
        // together.
        EXPECT_STREQ(DeviceCapsTable[1].raster[i].name, kRasterCaps[i].name);
        EXPECT_STREQ(DeviceCapsTable[1].raster[i].description, kRasterCaps[i].description);
    }
}

} // namespace
