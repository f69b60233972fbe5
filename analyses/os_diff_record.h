// OsDiffRecord: the DOS, Windows and OS/2 set-up of one system as display texts and numbers,
// taken from its loaded record and from the WIN.INI, SYSTEM.INI and CONFIG.SYS copies stored in
// its data file, so that Win/OS Differences compares two systems of which only one is current.
#pragma once

#include <cstdint>

struct SystemData;

struct OsDiffRecord {
    char description[80];
    char platform[80];
    char collectionDate[80];
    uint8_t dosPresent;
    char dosVersion[24];
    char comspec[80];
    char comspecFile[80];
    char bootDrive[80];
    char dosPublisher[80];
    char dosLocation[80];
    char lastDrive[80];
    char files[80];
    char buffers[80];
    char print[24];
    char share[24];
    uint8_t windowsPresent;
    char windowsVersion[24];
    char loadString[80];
    char systemDriver[80];
    char networkDriver[80];
    char language[80];
    char diskAccess32[24];
    char shell[80];
    char keyboardType[80];
    int16_t keyboardSpeed;
    char displayDriver[80];
    int16_t cursorBlinkRate;
    int16_t screenSaveTimeout;
    char mouseDriver[80];
    int16_t doubleClickSpeed;
    char device[80];
    char spooler[24];
    int16_t deviceNotSelectedTimeout;
    int16_t transmissionRetryTimeout;
    int16_t fontCount;
    uint8_t os2Present;
    char os2Version[24];
    char autostart[80];
    int16_t os2Buffers;
    char os2Comspec[80];
    char os2Shell[80];
    char protShell[80];
    char dosSetting[80];
    char delDir[80];
    char devInfo[80];
    int16_t diskCache;
    char path[256];
    char libPath[256];
    char dPath[256];
    char ifs[80];
    char keys[24];
    int16_t maxWait;
    char memMan[80];
    char printMonBufSize[80];
    char protectOnly[24];
    char swapPath[256];
    int16_t threads;
};

// Zeros the record and sets "--" into every text but the description.
void ClearOsDiffRecord(OsDiffRecord& record);

// Fills a cleared record from system, loaded from the data file at path, and from the sections
// stored in that file: the DOS part, the Windows part, and for an OS/2 file (platform 3) the OS/2
// part. Every temporary file it makes is removed again.
void FillOsDiffRecord(OsDiffRecord& record, const SystemData& system, const char* path);
// The same for the program's current system.
void FillOsDiffRecord(OsDiffRecord& record, const char* path);

void FillOsDiffDosPart(OsDiffRecord& record, const SystemData& system, const char* path);
void FillOsDiffWindowsPart(OsDiffRecord& record, const SystemData& system, const char* path);
void FillOsDiffOs2Part(OsDiffRecord& record, const SystemData& system, const char* path);
