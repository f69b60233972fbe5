// ConfigSnapshot: the display texts and benchmark values of one system's hardware, taken while
// its data is current, so that Config Differences compares two systems of which only one is
// loaded.
#pragma once

#include <cstdint>

struct SystemData;

struct VideoSnapshot {
    uint8_t present;
    char adapter[80];
    char chipSet[80];
    char videoMemory[24];
    char monitor[80];
};

struct HardDiskSnapshot {
    uint8_t present;
    char size[24];
    char geometry[80];
    char cmosType[24];
};

struct FloppySnapshot {
    uint8_t present;
    char type[24];
    char driveLetters[24];
    char geometry[80];
};

struct PortSnapshot {
    uint8_t present;
    char name[24];
    char address[24];
    char detail[24]; // the UART of a serial port, "bidirectional" of a parallel one
};

struct ConfigSnapshot {
    char description[80];
    char platform[80];
    char collectionDate[80];
    char machine[81];
    char processor[80];
    char coprocessor[80];
    char bus[80];
    char biosMaker[81];
    char totalMemory[24];
    char baseMemory[24];
    char upperMemory[24];
    char extendedMemory[24];
    uint8_t xmsPresent;
    char xmsMemory[24];
    char xmsVersion[24];
    char xmsDriverRevision[24];
    uint8_t emsPresent;
    char emsMemory[24];
    char emsPageFrame[24];
    char emsVersion[24];
    VideoSnapshot video[2];
    HardDiskSnapshot hardDisk[2];
    FloppySnapshot floppy[2];
    PortSnapshot serialPort[4];
    PortSnapshot parallelPort[4]; // the fourth slot is only preset
    char keyboard[80];
    char mouse[80];
    char fax[80];
    char cdRom[80];
    char sound[80];
    uint8_t networkPresent;
    char networkType[80];
    char networkVersion[80];
    char networkUser[80];
    char nodeAddress[80];
    int16_t irqLineCount;
    char irqLines[16][80];
    double cpuUnits, npuUnits;
    double drive0Throughput, drive0AverageSeek, drive0TrackSeek;
    double drive1Throughput, drive1AverageSeek, drive1TrackSeek;
    double videoBiosCps, videoDirectCps;
};

// Zeros the snapshot and presets its texts: "--" for the system, memory, video, disk and floppy
// texts, "No Port" for the ports, IRQ lines, other devices and network.
void ClearConfigSnapshot(ConfigSnapshot& snapshot);

// Fills a cleared snapshot from the current system; path is the file it was loaded from and
// gives only the collection date.
void FillConfigSnapshot(ConfigSnapshot& snapshot, const char* path);
// The same from a system loaded beside the current one (a compared file).
void FillConfigSnapshot(ConfigSnapshot& snapshot, SystemData& system, const char* path);

// "MM-DD-YYYY HH:MM" of the file's collection; an unreadable file gives "--".
void FormatCollectionDate(const char* path, char* buffer, int size);
