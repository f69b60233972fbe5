// Resource ids of the program: string-table texts, menus, dialogs, bitmaps and icons.
#pragma once

#define IDR_MAINFRAME 2
