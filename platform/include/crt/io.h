// Low-level file functions over DOS paths. Handles are shared with _lopen and friends.
// Files are binary unless opened with _O_TEXT.
#pragma once

#include "crt/fcntl.h"

namespace crt {

int _access(const char* path, int mode); // mode 0 exists, 2 writable, 4 readable, 6 both
int _unlink(const char* path);
inline int unlink(const char* path) {
    return _unlink(path);
}
int _open(const char* path, int flags, int permission = 0);
int _creat(const char* path, int permission);
int _close(int handle);
int _read(int handle, void* buffer, unsigned count);
int _write(int handle, const void* buffer, unsigned count);
long _lseek(int handle, long offset, int origin);
long _tell(int handle);
long _filelength(int handle);
int _eof(int handle);
int _chsize(int handle, long size);

} // namespace crt
