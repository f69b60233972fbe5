// Presence tests of the data file's copies of the system files, and the file filter of the data
// file dialogs.
#pragma once

#include <windows.h>

// 1 when the data file holds the WIN.INI (54), SYSTEM.INI (55), AUTOEXEC.BAT (56) or CONFIG.SYS
// (57) section, else 0.
int HasWinIniSection(const char* path);
int HasSystemIniSection(const char* path);
int HasAutoexecSection(const char* path);
int HasConfigSysSection(const char* path);

extern const char DataFileFilter[];
