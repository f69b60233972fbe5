// Field formatters: each reads a field or two of the current SystemRecord and writes its display
// text into the caller's buffer (FormatBufferSize bytes), which it returns. None fails.
//
// A selector (adapter, drive, disk, port, memory kind) outside the records writes "Unknown".
#pragma once

#include <cstdint>

constexpr int FormatBufferSize = 256;

// Machine and BIOS
char* FormatMachineModel(char* buffer);
char* FormatBiosMaker(char* buffer);
char* FormatBiosSize(char* buffer);
char* FormatBiosDate(char* buffer);

// System board
char* FormatProcessor(bool withVendor, char* buffer);
char* FormatCoprocessor(bool withVendor, char* buffer);
char* FormatCpuState(char* buffer);
char* FormatBusType(bool withWidth, char* buffer);
char* FormatSetupType(char* buffer);
char* FormatClockType(char* buffer);
char* FormatDosVersion(char* buffer);

// Video, adapter 0 or 1
char* FormatVideoAdapter(int adapter, char* buffer);
char* FormatVideoMemory(int adapter, char* buffer);
char* FormatMonitor(int adapter, char* buffer);
char* FormatVideoBiosMaker(int adapter, char* buffer);
char* FormatVideoChipSet(int adapter, char* buffer);
char* FormatVideoSummary(char* buffer);

// Memory: n selects 0 total, 1 available (3 largest block for upper memory)
char* FormatBaseMemory(int n, char* buffer);
char* FormatUpperMemory(int n, char* buffer);
char* FormatExtendedMemory(int n, char* buffer);
char* FormatExpandedMemory(int n, char* buffer);
char* FormatXmsMemory(int n, char* buffer);
char* FormatEmsBackfill(char* buffer);
char* FormatEmsPageFrame(char* buffer);
char* FormatEmsVersion(char* buffer);
char* FormatXmsVersion(char* buffer);
char* FormatXmsDriverRevision(char* buffer);
char* FormatHmaState(char* buffer);

// Floppy drives 0/1 and hard disks 0/1
char* FormatFloppyType(int drive, char* buffer);
char* FormatFloppyDriveLetters(int drive, char* buffer);
char* FormatFloppyGeometry(int drive, char* buffer);
char* FormatHardDiskSize(int disk, int n, char* buffer); // n: 0 total, 1 DOS
char* FormatHardDiskGeometry(int disk, int set, char* buffer);
char* FormatHardDiskLetters(int disk, char* buffer);

// Ports: COM 0..3, LPT 0..2; -1 counts the ports present
char* FormatComPort(int port, bool withAddress, char* buffer);
char* FormatLptPort(int port, char* buffer);
char* FormatComAddress(int port, char* buffer);
char* FormatUartType(int port, char* buffer);
char* FormatComFifo(int port, char* buffer);
char* FormatComSettings(int port, char* buffer);
char* FormatLptAddress(int port, char* buffer);
char* FormatLptBidirectional(int port, char* buffer);

// Keyboard and mouse
char* FormatKeyboardType(char* buffer);
char* FormatMouse(char* buffer);
char* FormatMouseDriverVersion(char* buffer);
