// Ids of the compiler's sample script.
#pragma once

#define IDS_HELLO 100
#define IDS_QUOTED (IDS_HELLO + 1)
#define IDM_SAMPLE 10
#define IDD_SAMPLE 20
#define IDC_NAME 1001
#define IDB_TINY 30
#define ID_OPEN 40001
#define ID_EXIT 40002

// Declarations a C++ file would want; the compiler reads only the directives of a header.
int SampleFunction(int x);
