// SoftwareRecord: one software package and its system requirements, the record of a Software
// Shopper file (.sfw, a DBObject file of kind 100 and record size 243). Flags are bytes, 1 for
// required or checked; texts are NUL-terminated and zero-filled.
#pragma once

#include "sysdata/text_helpers.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint16_t SOFTWARE_FILE_KIND = 100;
constexpr int MAX_SHOPPER_TITLES = 3000;

#pragma pack(push, 1)
struct SoftwareRecord {
    char title[64]; // the key of DBObject::Find
    uint8_t cpu8086;
    uint8_t cpu286;
    uint8_t cpu386;
    uint8_t cpu486;
    uint8_t cpuPentium;
    uint8_t coprocessorRequired;
    uint8_t coprocessorOptional;
    uint8_t osDos;
    uint8_t osWindows;
    uint8_t osOs2;
    uint8_t graphicsRequired;
    int32_t memoryK; // 0 = not given
    uint8_t emsSupported;
    int32_t diskK; // 0 = not given
    uint8_t media525;
    uint8_t media35;
    uint8_t mediaCdRom;
    uint8_t netNetware;
    uint8_t netLanManager;
    uint8_t netNetBios;
    uint8_t netOther;
    uint8_t netWorkgroups;
    uint8_t deviceMouse;
    uint8_t deviceJoystick;
    uint8_t deviceSound;
    uint8_t deviceCdRom;
    uint8_t deviceModem;
    uint8_t deviceFax;
    char category[32];
    char retailPrice[8];
    char releaseDate[11];
    char company[64];
    char phone[15];
    char supportPhone[15];
};
#pragma pack(pop)
static_assert(sizeof(SoftwareRecord) == 243);
static_assert(offsetof(SoftwareRecord, title) == 0);
static_assert(offsetof(SoftwareRecord, cpu8086) == 64);
static_assert(offsetof(SoftwareRecord, cpuPentium) == 68);
static_assert(offsetof(SoftwareRecord, coprocessorRequired) == 69);
static_assert(offsetof(SoftwareRecord, coprocessorOptional) == 70);
static_assert(offsetof(SoftwareRecord, osDos) == 71);
static_assert(offsetof(SoftwareRecord, osOs2) == 73);
static_assert(offsetof(SoftwareRecord, graphicsRequired) == 74);
static_assert(offsetof(SoftwareRecord, memoryK) == 75);
static_assert(offsetof(SoftwareRecord, emsSupported) == 79);
static_assert(offsetof(SoftwareRecord, diskK) == 80);
static_assert(offsetof(SoftwareRecord, media525) == 84);
static_assert(offsetof(SoftwareRecord, mediaCdRom) == 86);
static_assert(offsetof(SoftwareRecord, netNetware) == 87);
static_assert(offsetof(SoftwareRecord, netWorkgroups) == 91);
static_assert(offsetof(SoftwareRecord, deviceMouse) == 92);
static_assert(offsetof(SoftwareRecord, deviceFax) == 97);
static_assert(offsetof(SoftwareRecord, category) == 98);
static_assert(offsetof(SoftwareRecord, retailPrice) == 130);
static_assert(offsetof(SoftwareRecord, releaseDate) == 138);
static_assert(offsetof(SoftwareRecord, company) == 149);
static_assert(offsetof(SoftwareRecord, phone) == 213);
static_assert(offsetof(SoftwareRecord, supportPhone) == 228);

// The 26 flags in record order: processors, coprocessor, systems, graphics, EMS, media,
// networks, devices.
constexpr int SOFTWARE_FLAG_COUNT = 26;
namespace software_flag {
enum Index : int {
    P8086,
    P286,
    P386,
    P486,
    PPentium,
    NpuRequired,
    NpuOptional,
    OsDos,
    OsWindows,
    OsOs2,
    Graphics,
    Ems,
    Media525,
    Media35,
    MediaCdRom,
    Netware,
    LanManager,
    NetBios,
    NetOther,
    Workgroups,
    Mouse,
    Joystick,
    Sound,
    CdRom,
    Modem,
    Fax,
};
}
uint8_t* SoftwareFlag(SoftwareRecord& record, int i); // null for i outside 0-25
uint8_t SoftwareFlagValue(const SoftwareRecord& record, int i);

// Copies text into a record field, cut to its size - 1 characters and zero-filled.
template <size_t N> void SetBoundedText(char (&field)[N], const std::string& text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (size_t i = 0; i < N; ++i)
        field[i] = i < n ? text[i] : '\0';
}

// Writes a Software Shopper file holding exactly record at path (a DOS path), beside an old file
// that it replaces only once every byte was written. 1 when written.
int WriteSoftwareFile(const char* path, const SoftwareRecord& record);
