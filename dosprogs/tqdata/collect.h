// Gathering the facts of the Linux machine into the data file's sections. Each function fills the
// records of one group from the host tree (/proc, /sys, /dev, /run under its root), the
// environment or the virtual drives. A device the machine does not have is recorded as absent;
// what Linux does not tell of a present one keeps the record's default.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "host_tree.h"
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

void CollectBoard(const HostTree& host, SystemData& sys); // 3, 7, 48 (always)
void CollectMemory(const HostTree& host, SystemData& sys);
void CollectDisks(const HostTree& host, SystemData& sys);
void CollectPorts(const HostTree& host, SystemData& sys);
void CollectVideo(const HostTree& host, SystemData& sys);
void CollectNetwork(const HostTree& host, SystemData& sys);
void CollectDevices(const HostTree& host, SystemData& sys);
void CollectIrqs(const HostTree& host, SystemData& sys);
void CollectBenchmark(SystemData& sys, const std::string& scratchDirectory);

// List and text sections go straight to the writer.
void WriteIoMap(const HostTree& host, TqdWriter& out);
void WriteDeviceDrivers(const HostTree& host, TqdWriter& out);
void WriteLogicalDrives(TqdWriter& out);
void WriteEnvironment(char** environment, TqdWriter& out);
void WriteStartupFiles(TqdWriter& out);

// The environment as stored: a variable whose name marks a credential keeps only its name, and
// the password of every "scheme://user:password@host" in the others is withheld.
bool NameMarksSecret(const std::string& name);
std::string WithholdUrlPasswords(const std::string& value);

// ---- Helpers of the collectors -----------------------------------------------------------------

template <size_t N> void CopyText(char (&field)[N], const std::string& text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    memcpy(field, text.data(), n);
    field[n] = 0;
}

// A value for a field of type T: one that does not fit stays at the field's largest (or smallest)
// value, and the collector says so when it names the value.
template <class T> T Saturated(long long value, const char* what) {
    if (value > static_cast<long long>(std::numeric_limits<T>::max())) {
        if (what)
            printf("%s is more than the data file can hold; %lld recorded\n", what,
                   static_cast<long long>(std::numeric_limits<T>::max()));
        return std::numeric_limits<T>::max();
    }
    if (value < static_cast<long long>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

} // namespace tqdata
