// Resource ids of the maintenance tools (their .rc files and the C++ share them).
#pragma once

// The dialog "Util" and its controls (util_dialog.rci).
#define IDC_UTIL_BAR 12
#define IDC_UTIL_PASS 14
#define IDC_UTIL_DATABASE 15
// Posted by the start timer: the work runs in its handler.
#define IDM_UTIL_RUN 11

#define IDT_UTIL_MAIN_PROGRAM 100
#define IDT_UTIL_START 101

// Texts of every tool (util_dialog.rci).
#define IDS_UTIL_PASS_DUMP 3
#define IDS_UTIL_PASS_REBUILD 4
#define IDS_UTIL_STARTING 5
#define IDS_UTIL_RECORDS 6
#define IDS_UTIL_CANNOT_RUN 8
#define IDS_UTIL_STARTING_REPAIR 10

// Texts of Tavrin95 (tavrin95.rc).
#define IDS_UTIL_CAPTION 1
#define IDS_UTIL_ALREADY_OPEN 2
#define IDS_UTIL_NOT_FOUND 7
#define IDS_UTIL_DUMP_DAMAGED 9
#define IDS_UTIL_STILL_DAMAGED 12
#define IDS_UTIL_STATE_UNWRITTEN 18
#define IDS_UTIL_FILE_REFUSED 48         // "%s": a file of the database that refuses writing
#define IDS_UTIL_REBUILD_STOPPED 49      // "%s": the file at fault, or the database folder
#define IDS_UTIL_NOTHING_DONE 50         // "%s": the database folder
#define IDS_UTIL_FATAL 51                // "%s" the storage error, "%s" the database folder
#define IDS_UTIL_NO_PASS_STATE 52        // "%s": the path of "bck.fl"
#define IDS_UTIL_NO_DATABASE 53          // "%s": the users file
#define IDS_UTIL_DATABASE_NOT_LISTED 54  // "%s" the name asked for, "%s" the users file
#define IDS_UTIL_DATABASE_MISSING 55     // "%s" the database, "%s" the path of "bck.fl"

// Texts of the converters (velmor.rc).
#define IDS_CONVERT_CAPTION 20
#define IDS_CONVERT_ALREADY_OPEN 21
#define IDS_CONVERT_NOT_FOUND 22
#define IDS_CONVERT_NO_MARKER 23

// "MapAddressFields" and "NEWFIELD" (mapping_dialog.rci).
#define IDC_MAP_BANNER 1000
#define IDC_MAP_OLD_FIELDS 1001
#define IDC_MAP_TO 1002
#define IDC_MAP_TARGET_FIELDS 1003
#define IDC_MAP_ROWS 1004
#define IDC_MAP_NEW_FIELD 1005
#define IDC_MAP_IGNORE_GROUP 1006
#define IDC_NEW_FIELD_NAME 100

#define IDS_MAP_GROUP 30
#define IDS_MAP_IGNORE_FIELD 31
#define IDS_MAP_MAPPED 32
#define IDS_MAP_FIELD_EXISTS 33
#define IDS_MAP_TOO_MANY_FIELDS 34
