// Resources of a module: the string table and accelerator tables. The other templates are
// reached through tq/resources.h.
#pragma once

#include "win/types.h"

// Resource types, for code that names them.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)

// Copies string id into buffer: at most size - 1 characters and a NUL. Returns the number of
// characters copied; 0 when the module has no such string or size is 0 (buffer untouched then).
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

// The accelerator table name of instance's module (MAKEINTRESOURCE or a name); NULL when there
// is none. Loading the same table again gives the same handle; tables are never freed.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
