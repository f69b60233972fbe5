// DOS programs under the platform: the PIF record, the running-program table that the message
// pump polls, the hooks through which the window layer shows a DOS window, and what
// ExitWindowsExec does when there is no real session to leave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "win/types.h"

namespace tq {

// The Windows 3.x program information file: a standard section followed by three section
// headings (the extension marker, the 386 enhanced section and the 286 section).
#pragma pack(push, 1)
struct PifSectionHeading {
    char name[16];       // zero-padded, "MICROSOFT PIFEX", "WINDOWS 386 3.0" ...
    uint16_t nextOffset; // 0xFFFF ends the chain
    uint16_t dataOffset;
    uint16_t dataLength;
};
static_assert(sizeof(PifSectionHeading) == 22);

struct PifRecord {
    uint8_t reserved0;
    uint8_t checksum;     // sum of bytes 0x02..0x170
    char title[30];       // window title, blank-padded
    uint16_t maxMemory;   // KB
    uint16_t minMemory;   // KB
    char programFile[63]; // 0x24
    uint8_t flags1;
    uint8_t reserved1;
    char startupDirectory[64]; // 0x65
    char parameters[64];       // standard section's parameters
    uint8_t screenMode;
    uint8_t screenPages;
    uint8_t firstInterrupt;
    uint8_t lastInterrupt;
    uint8_t screenRows;
    uint8_t screenColumns;
    uint8_t windowRow;
    uint8_t windowColumn;
    uint16_t systemMemory;
    char sharedProgram[64];
    char sharedData[64];
    uint8_t flags2;
    uint8_t flags3;
    PifSectionHeading extensionHeading; // 0x171
    PifSectionHeading enhancedHeading;  // 0x187
    uint16_t enhancedMaxMemory;         // 0x19D
    uint16_t enhancedMinMemory;
    uint16_t foregroundPriority;
    uint16_t backgroundPriority;
    uint16_t maxEms;
    uint16_t minEms;
    uint16_t maxXms;
    uint16_t minXms;
    uint32_t enhancedFlags;
    uint32_t videoFlags;
    uint8_t reserved2[16];
    char enhancedParameters[64];       // 0x1C5: the parameters Windows uses in 386 mode
    PifSectionHeading standardHeading; // 0x205
    uint16_t standardMaxXms;           // 0x21B
    uint16_t standardMinXms;
    uint16_t standardFlags;
};
#pragma pack(pop)
static_assert(sizeof(PifRecord) == 545);
static_assert(offsetof(PifRecord, checksum) == 0x01);
static_assert(offsetof(PifRecord, title) == 0x02);
static_assert(offsetof(PifRecord, maxMemory) == 0x20);
static_assert(offsetof(PifRecord, minMemory) == 0x22);
static_assert(offsetof(PifRecord, programFile) == 0x24);
static_assert(offsetof(PifRecord, flags1) == 0x63);
static_assert(offsetof(PifRecord, startupDirectory) == 0x65);
static_assert(offsetof(PifRecord, parameters) == 0xA5);
static_assert(offsetof(PifRecord, screenMode) == 0xE5);
static_assert(offsetof(PifRecord, systemMemory) == 0xED);
static_assert(offsetof(PifRecord, sharedProgram) == 0xEF);
static_assert(offsetof(PifRecord, sharedData) == 0x12F);
static_assert(offsetof(PifRecord, flags2) == 0x16F);
static_assert(offsetof(PifRecord, extensionHeading) == 0x171);
static_assert(offsetof(PifRecord, enhancedHeading) == 0x187);
static_assert(offsetof(PifRecord, enhancedMaxMemory) == 0x19D);
static_assert(offsetof(PifRecord, enhancedFlags) == 0x1AD);
static_assert(offsetof(PifRecord, enhancedParameters) == 0x1C5);
static_assert(offsetof(PifRecord, standardHeading) == 0x205);
static_assert(offsetof(PifRecord, standardMaxXms) == 0x21B);

constexpr size_t kPifFileSize = sizeof(PifRecord);

// What a PIF file tells about the program it starts (fields up to their zero byte, trailing
// blanks removed; the 386 section's parameters when that section is present).
struct PifInfo {
    std::string title;
    std::string program;
    std::string startupDirectory;
    std::string parameters;
};

// A PIF as Windows' editor leaves it: the three section headings, blank fields, a valid checksum.
PifRecord MakePif(const char* title, const char* program, const char* startupDirectory,
                  const char* parameters);
void EncodePif(const PifRecord& pif, uint8_t out[kPifFileSize]);
// False when fewer than 545 bytes are given.
bool DecodePif(const uint8_t* bytes, size_t length, PifRecord& pif);
PifInfo ReadPifFields(const PifRecord& pif);

// A running (or just ended) DOS program, as the window layer and tests see it.
struct DosProgramInfo {
    uint16_t instance = 0;     // WinExec's result
    std::string title;         // the DOS window's title
    std::string program;       // DOS path of the program started
    std::string pifPath;       // DOS path of the PIF, empty when started directly
    bool hasPlacement = false; // DOSAPP.INI has a window rectangle for the PIF
    RECT placement{};
    bool running = false;
    int exitCode = 0; // DOS ERRORLEVEL once ended
};

// The window layer registers these so each DOS program gets a window; without them programs run
// with their output kept in memory only.
struct DosWindowHooks {
    // Returns a cookie handed back to output and close (the window's handle, for instance).
    std::function<uintptr_t(const DosProgramInfo&)> open;
    std::function<void(uintptr_t, const char* bytes, size_t count)> output;
    std::function<void(uintptr_t)> close;
};
void SetDosWindowHooks(DosWindowHooks hooks);

// The window layer's side: registers the DOS box window hooks and the poll of the message pump,
// so a DOS program shows in a top-level window of its title (FindWindow finds it while the
// program runs) and the program's wait loops see it go; a headless ExitWindowsExec then ends the
// message loops (SetEndRunHook). Called once at start-up by whoever brings up the window system;
// needs USER linked.
void InstallDosWindows();
// The text a DOS box shows, one line each (tests).
std::string DosWindowText(HWND hwnd);

// Reaps ended programs, moves their output on and steps batch files. The message pump calls it
// each time round; returns how many DOS programs are still running.
int PollDosPrograms();
// Polls until every DOS program has ended (scripts and tests); false when timeoutMs ran out.
bool WaitForDosPrograms(int timeoutMs);

// Ends a program at once (its window closes as if it had ended); false when it is not running.
bool TerminateDosProgram(uint16_t instance);

std::vector<DosProgramInfo> RunningDosPrograms();
bool IsDosProgramRunning(const char* title); // title compared ignoring case
// Running or recently ended program by instance; false when unknown.
bool FindDosProgram(uint16_t instance, DosProgramInfo& info);
// Everything the program wrote (the last 64 KB of it).
std::string DosProgramOutput(uint16_t instance);

// ExitWindowsExec. Headless runs (TQ_DISPLAY=headless) record the call, leave nothing and call
// the end-of-run hook instead of leaving; a handler set here replaces both.
struct ExitWindowsExecCall {
    std::string program;
    std::string parameters;
};
bool LastExitWindowsExec(ExitWindowsExecCall& call); // false when it was never called
void ClearExitWindowsExecRecord();
void SetEndRunHook(std::function<void()> hook);
void SetExitWindowsExecHandler(std::function<BOOL(const ExitWindowsExecCall&)> handler);

// "Windows comes back" after an ExitWindowsExec: runs call's program to its end, then starts
// what WIN.INI [windows] load= names. Entries that map to the running program itself are not
// started but returned in relaunchSelf (the caller replaces its process with it). Returns the
// DOS program's exit code, or -1 when it could not be started.
struct ComeBackResult {
    int exitCode = -1;
    std::vector<std::string> started; // DOS paths of the load= programs started
    bool relaunchSelf = false;
};
ComeBackResult RunExitWindowsProgram(const ExitWindowsExecCall& call, bool inheritTerminal);

// Host side of a DOS program path: the marker file the set-up writes under the DOS name names
// a host program in the stand-in directory ($TQ_DOSPROGS, else the running executable's
// directory). Returns false (and an errno-like WinExec error in error) when it does not map.
bool MapDosProgram(const char* hostPath, std::string& hostProgram, UINT& error);
// The marker written for a stand-in named hostName ("tqcom").
std::string DosProgramMarker(const char* hostName);
std::string DosProgramDirectory();

// Adds the DOS programs' step to the first-run set-up: the stand-ins under their DOS names in the
// program directory, their PIF files in the PIF directory and their DOSAPP.INI entries. Linking
// WinExec registers it; calling it again changes nothing.
void RegisterDosProgramSetup();

} // namespace tq
