// DOS services: find-first/next, date and time, drives, disk space and INT 21h.
#pragma once

#include <cstddef>
#include <cstdint>

#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20

namespace crt {

#pragma pack(push, 1)
struct find_t {
    char reserved[21]; // the search's state
    char attrib;
    uint16_t wr_time; // DOS packed time: hours << 11 | minutes << 5 | seconds / 2
    uint16_t wr_date; // DOS packed date: (year - 1980) << 9 | month << 5 | day
    uint32_t size;
    char name[13]; // 8.3 name as DOS shows it
};
#pragma pack(pop)
static_assert(sizeof(find_t) == 43);
static_assert(offsetof(find_t, attrib) == 21);
static_assert(offsetof(find_t, wr_time) == 22);
static_assert(offsetof(find_t, wr_date) == 24);
static_assert(offsetof(find_t, size) == 26);
static_assert(offsetof(find_t, name) == 30);

// 0 when a file was found, else the DOS error (2 file not found, 3 path not found,
// 18 no more files).
unsigned _dos_findfirst(const char* pattern, unsigned attributes, find_t* result);
unsigned _dos_findnext(find_t* result);

struct _dosdate_t {
    unsigned char day;       // 1-31
    unsigned char month;     // 1-12
    unsigned int year;       // 1980-2099
    unsigned char dayofweek; // 0 = Sunday
};
struct _dostime_t {
    unsigned char hour;    // 0-23
    unsigned char minute;  // 0-59
    unsigned char second;  // 0-59
    unsigned char hsecond; // 0-99
};
void _dos_getdate(_dosdate_t* date);
void _dos_gettime(_dostime_t* time);
inline void GetDosDate(_dosdate_t* date) {
    _dos_getdate(date);
}
inline void GetDosTime(_dostime_t* time) {
    _dos_gettime(time);
}

void _dos_getdrive(unsigned* drive); // 1 is A
void _dos_setdrive(unsigned drive, unsigned* driveCount);

struct _diskfree_t {
    unsigned total_clusters;
    unsigned avail_clusters;
    unsigned sectors_per_cluster;
    unsigned bytes_per_sector;
};
unsigned _dos_getdiskfree(unsigned drive, _diskfree_t* result); // drive 0 is the current one

struct WORDREGS {
    uint16_t ax, bx, cx, dx, si, di, cflag;
};
struct BYTEREGS {
    uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    WORDREGS x;
    BYTEREGS h;
};

// INT 21h. Answered: AX=3305h (boot drive in DL, 1 is A), AH=30h (DOS version),
// AH=19h (current drive, 0 is A), AH=0Eh (select drive), AH=2Ah and 2Ch (date and time).
// Anything else sets the carry flag.
int intdos(const REGS* in, REGS* out);
int int86(int interrupt, const REGS* in, REGS* out);

} // namespace crt
