// Gathering the facts of the Linux machine into the data file's sections. Each function fills the
// records of one group from /proc, /sys, the environment or the virtual drives; whatever Linux
// does not tell keeps the record's default.
#pragma once

#include <string>

#include "sysdata/system_record.h"
#include "tqd_writer.h"

namespace tqdata {

// Groups that /X: can skip (see the README).
enum Group : unsigned {
    kMemory = 1u << 0,       // MEM: sections 4, 5, 6
    kDisks = 1u << 1,        // DSK: 8..11 and the drive list 45
    kPorts = 1u << 2,        // PRT: 12..18
    kVideo = 1u << 3,        // VID: 19, 20
    kNetwork = 1u << 4,      // NET: 21
    kDevices = 1u << 5,      // DEV: CD-ROM 22, sound 23, mouse 24, keyboard 25
    kIrq = 1u << 6,          // IRQ: IRQ usage 30 and the I/O address map 33
    kDrivers = 1u << 7,      // DRV: device drivers 32
    kEnvironment = 1u << 8,  // ENV: 46
    kStartupFiles = 1u << 9, // CFG: AUTOEXEC.BAT 56 and CONFIG.SYS 57
    kBenchmark = 1u << 10,   // BEN: 35
};

// The group bits named by a /X: value ("NET,BEN" or "NET+BEN"); unknown words are ignored.
unsigned ParseExclusions(const std::string& value);

void CollectBoard(SystemData& sys); // 3, 7, 48 (always)
void CollectMemory(SystemData& sys);
void CollectDisks(SystemData& sys);
void CollectPorts(SystemData& sys);
void CollectVideo(SystemData& sys);
void CollectNetwork(SystemData& sys);
void CollectDevices(SystemData& sys);
void CollectIrqs(SystemData& sys);
void CollectBenchmark(SystemData& sys, const std::string& scratchDirectory);

// List and text sections go straight to the writer.
void WriteIoMap(TqdWriter& out);
void WriteDeviceDrivers(TqdWriter& out);
void WriteLogicalDrives(TqdWriter& out);
void WriteEnvironment(TqdWriter& out);
void WriteStartupFiles(TqdWriter& out);

} // namespace tqdata
