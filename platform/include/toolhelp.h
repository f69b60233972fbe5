// TOOLHELP: walking the global heap and naming modules and tasks.
#pragma once

#include "win/types.h"

#define MAX_MODULE_NAME 9
#ifndef MAX_PATH
#define MAX_PATH 255
#endif

// GlobalFirst flags
#define GLOBAL_ALL 0
#define GLOBAL_LRU 1
#define GLOBAL_FREE 2

// GLOBALENTRY.wType
#define GT_UNKNOWN 0
#define GT_DGROUP 1
#define GT_DATA 2
#define GT_CODE 3
#define GT_TASK 4
#define GT_RESOURCE 5
#define GT_MODULE 6
#define GT_FREE 7
#define GT_INTERNAL 8
#define GT_SENTINEL 9
#define GT_BURGERMASTER 10

// GLOBALENTRY.wFlags
#define GF_PDB_OWNER 0x0100

// The 16-bit layout is 36 bytes; callers may set dwSize to 36 or to sizeof(GLOBALENTRY).
struct GLOBALENTRY {
    DWORD dwSize;
    DWORD dwAddress;   // linear address of the block
    DWORD dwBlockSize; // bytes
    HGLOBAL hBlock;
    WORD wcLock;
    WORD wcPageLock;
    WORD wFlags;
    BOOL wHeapPresent;
    HANDLE hOwner; // a module or task handle
    WORD wType;    // GT_*
    WORD wData;
    DWORD dwNext;
    DWORD dwNextAlt;
};
typedef GLOBALENTRY* LPGLOBALENTRY;
#define TOOLHELP_GLOBALENTRY_SIZE16 36

struct MODULEENTRY {
    DWORD dwSize;
    char szModule[MAX_MODULE_NAME + 1];
    HMODULE hModule;
    WORD wcUsage;
    char szExePath[MAX_PATH + 1];
    WORD wNext;
};
typedef MODULEENTRY* LPMODULEENTRY;

struct TASKENTRY {
    DWORD dwSize;
    HTASK hTask;
    HTASK hTaskParent;
    HINSTANCE hInst;
    HMODULE hModule;
    WORD wSS;
    WORD wSP;
    WORD wStackTop;
    WORD wStackMinimum;
    WORD wStackBottom;
    WORD wcEvents;
    HGLOBAL hQueue;
    char szModule[MAX_MODULE_NAME + 1];
    WORD wPSPOffset;
    HANDLE hNext;
};
typedef TASKENTRY* LPTASKENTRY;

BOOL GlobalFirst(GLOBALENTRY* entry, WORD flags);
BOOL GlobalNext(GLOBALENTRY* entry, WORD flags);
HMODULE ModuleFindHandle(MODULEENTRY* entry, HMODULE module);
HMODULE ModuleFindName(MODULEENTRY* entry, LPCSTR name);
BOOL ModuleFirst(MODULEENTRY* entry);
BOOL ModuleNext(MODULEENTRY* entry);
BOOL TaskFindHandle(TASKENTRY* entry, HTASK task);
