// The Win16 API of the platform: KERNEL, GDI and USER, as the program calls them.
#pragma once

#include "win/types.h"
#if __has_include("win/kernel.h")
#include "win/kernel.h"
#endif
#if __has_include("win/exec.h")
#include "win/exec.h"
#endif
#if __has_include("win/gdi.h")
#include "win/gdi.h"
#endif
#if __has_include("win/resources.h")
#include "win/resources.h"
#endif
#if __has_include("win/user.h")
#include "win/user.h"
#endif
#if __has_include("win/winhelp.h")
#include "win/winhelp.h"
#endif
