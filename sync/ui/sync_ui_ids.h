// Ids of the handheld synchronisation's windows: the sync console, the conflict dialog, the
// device binding dialogs and the sync settings dialogs (templates in sync_dialogs.rc), and the
// texts of its string table.
#pragma once

// The two forms of the sync console (Palm, Pocket PC).
#define IDD_SYNC_CONSOLE_PALM 4051
#define IDD_SYNC_CONSOLE_POCKET 4054
#define IDC_CONSOLE_EDIT 100
#define IDC_CONSOLE_FOLD 200
#define IDC_SYNC_PICTURE 500

// 4049 "Conflict".
#define IDD_SYNC_CONFLICT 4049
#define IDC_CONFLICT_DEVICE_TEXT 100
#define IDC_CONFLICT_DESKTOP_TEXT 101
#define IDC_CONFLICT_TAKE_DEVICE 200
#define IDC_CONFLICT_TAKE_DESKTOP 201

// 4056 "Database Configuration", 4052 "Users/Databases", 4053 "Assign".
#define IDD_SYNC_DATABASE_CONFIG 4056
#define IDC_CONFIG_DEVICE 100
#define IDC_CONFIG_DATABASES 101
#define IDD_SYNC_USER_DATABASES 4052
#define IDC_BINDINGS_LIST 100
#define IDC_BINDINGS_ASSIGN 200
#define IDC_BINDINGS_REMOVE 201
#define IDD_SYNC_ASSIGN 4053
#define IDC_ASSIGN_DEVICE 100
#define IDC_ASSIGN_DATABASE 101

// 4045 "PDA Settings".
#define IDD_SYNC_SETTINGS 4045
#define IDC_SETTINGS_SECTIONS 100
#define IDC_SETTINGS_SUMMARY 101
#define IDC_SETTINGS_PREVIEW 102
#define IDC_SETTINGS_OPTIONS 103
#define IDC_SETTINGS_SELECT_ALL 104
#define IDC_SETTINGS_DESELECT_ALL 105

// 4046 "Date Range".
#define IDD_SYNC_DATE_RANGE 4046
#define IDC_RANGE_PAST 100
#define IDC_RANGE_PAST_UNIT 101
#define IDC_RANGE_FUTURE 102
#define IDC_RANGE_FUTURE_UNIT 103
#define IDC_RANGE_SEARCH_ON 104
#define IDC_RANGE_SEARCH 105
#define IDC_RANGE_HOLIDAYS 200
#define IDC_NEW_DATA_FOLDER_LABEL 300  // "Save new PDA data in folder:" (Notes)
#define IDC_NEW_DATA_FOLDER 301

// 4047 "Address Options".
#define IDD_SYNC_ADDRESS_OPTIONS 4047
#define IDC_ADDRESS_WORK 100
#define IDC_ADDRESS_HOME 101
#define IDC_ADDRESS_ALL 300
#define IDC_ADDRESS_FROM_GROUP 301
#define IDC_ADDRESS_GROUP 302
#define IDC_ADDRESS_SEARCH_ON 400
#define IDC_ADDRESS_FIELD 401
#define IDC_ADDRESS_SEARCH 402
#define IDC_ADDRESS_NEW_GROUP 500

// Texts (one string block of their own, 45200..45215).
#define IDS_SYNC_REMOVE_BINDING 45200      // the question before a binding is removed
#define IDS_SYNC_TITLE_PALM 45201          // " [ Palm ]"
#define IDS_SYNC_TITLE_POCKET 45202        // " [ PocketPC ]"
#define IDS_SYNC_SETTINGS_PALM 45203       // " - [ Palm ]"
#define IDS_SYNC_SETTINGS_POCKET 45204     // " - [ Pocket PC ]"
#define IDS_SYNC_BINDING_LINE 45205        // "PDA [ %s ] - DESKTOP [ %s ]"
#define IDS_SYNC_NO_POCKET_SOFTWARE 45206  // a library of the sync manager is missing (%s)
