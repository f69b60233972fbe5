// Drives and directories, DOS style: drive 1 is A; each drive keeps its own current directory.
#pragma once

namespace crt {

int _chdir(const char* path);
char* _getcwd(char* buffer, int size);
char* _getdcwd(int drive, char* buffer, int size); // drive 0 is the current one
int _mkdir(const char* path);
int _rmdir(const char* path);
int _getdrive();
int _chdrive(int drive); // 0 on success, -1 when the drive does not exist

inline int chdir(const char* path) {
    return _chdir(path);
}
inline char* getcwd(char* buffer, int size) {
    return _getcwd(buffer, size);
}
inline int mkdir(const char* path) {
    return _mkdir(path);
}
inline int rmdir(const char* path) {
    return _rmdir(path);
}

} // namespace crt
