// DOS file handles (HFILE, io.h handles): small numbers from 5 up, lowest free first, as DOS
// hands them out, each over a host descriptor.
#pragma once

#include <string>

namespace tq::kernel {

int AddHandle(int hostDescriptor, bool text);
int HostDescriptor(int handle); // -1 when the handle is not open
bool IsTextHandle(int handle);
int CloseHandle(int handle); // 0, or -1 when it was not open
// The errno of the first write through the handle that failed (0: none failed).
void NoteWriteFailure(int handle, int error);
int WriteFailure(int handle);

// Opens a DOS path on the host (flags as for open(2)); -1 with errno set on failure.
int OpenHostFile(const char* dosPath, int hostFlags, int permission = 0666);

// Opens a host file for writing, emptied as O_TRUNC would, without O_TRUNC. Truncating a file
// that is already empty makes some file systems write its next data out at close, and removing
// it then waits for that disk write: the files just made by GetTempFileName are emptied so.
int OpenHostEmptied(const std::string& hostPath, int hostFlags, int permission = 0666);

// True for a regular file without write permission: DOS will not write, truncate or delete it.
bool IsReadOnlyFile(const std::string& hostPath);

// The DOS error for the errno of a failed call (2 file not found, 3 path not found, 5 access
// denied, 4 too many open files).
int DosErrorOfErrno(int error);

} // namespace tq::kernel
