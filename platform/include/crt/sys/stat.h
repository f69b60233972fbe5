// File status over DOS paths.
#pragma once

#include <ctime>

#define _S_IFMT 0xF000
#define _S_IFDIR 0x4000
#define _S_IFREG 0x8000
#define _S_IREAD 0x0100
#define _S_IWRITE 0x0080
#define _S_IEXEC 0x0040

namespace crt {

struct timespec_t {
    time_t tv_sec;
    long tv_nsec;
};

// Times are local times counted as seconds since 1 January 1970, as DOS keeps them.
struct stat {
    short st_dev; // drive number, 0 is A
    short st_ino;
    unsigned short st_mode; // _S_IFDIR or _S_IFREG with _S_IREAD, _S_IWRITE
    short st_nlink;
    short st_uid;
    short st_gid;
    short st_rdev;
    long st_size;
    // Named as the host's headers expect, so their st_mtime macros and ours agree.
    timespec_t st_atim;
    timespec_t st_mtim;
    timespec_t st_ctim;
};
#ifndef st_atime
#define st_atime st_atim.tv_sec
#endif
#ifndef st_mtime
#define st_mtime st_mtim.tv_sec
#endif
#ifndef st_ctime
#define st_ctime st_ctim.tv_sec
#endif

int stat(const char* path, struct stat* result);
int fstat(int handle, struct stat* result);

} // namespace crt
