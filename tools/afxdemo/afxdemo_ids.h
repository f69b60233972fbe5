// Resource and command ids of tqafxdemo, shared by the script and the code.
#pragma once

#define IDR_MAINFRAME 128

#define IDD_OPTIONS 200
#define IDC_OPTIONS_NAME 201
#define IDC_OPTIONS_LOUD 202

#define IDS_GREETING 300
#define IDS_SETTINGS 301

#define ID_DEMO_OPTIONS 32771
#define ID_DEMO_MESSAGE 32772
#define ID_DEMO_NEVER 32773
#define ID_VIEW_TOOLBAR_DEMO 32774
#define ID_VIEW_STATUS_DEMO 32775
