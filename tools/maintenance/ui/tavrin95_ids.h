// Resource ids of Tavrin95 (tavrin95.rc and the C++ share them).
#pragma once

// The dialog "Util" and its controls.
#define IDC_UTIL_BAR 12
#define IDC_UTIL_PASS 14
#define IDC_UTIL_DATABASE 15
// Posted by the start timer: the work runs in its handler.
#define IDM_UTIL_RUN 11

#define IDT_UTIL_MAIN_PROGRAM 100
#define IDT_UTIL_START 101

#define IDS_UTIL_CAPTION 1
#define IDS_UTIL_ALREADY_OPEN 2
#define IDS_UTIL_PASS_DUMP 3
#define IDS_UTIL_PASS_REBUILD 4
#define IDS_UTIL_STARTING 5
#define IDS_UTIL_RECORDS 6
#define IDS_UTIL_NOT_FOUND 7
#define IDS_UTIL_CANNOT_RUN 8
#define IDS_UTIL_DUMP_DAMAGED 9
