// The ids of the contact history's dialogs: "Search History", "History Record", "History Types"
// with "New Type" and "Edit Type", and the compaction's progress window. Shared by
// history_dialogs.rc, address.rc (its string block) and the C++.
#pragma once

// "Search History".
#define IDD_HISTORY_SEARCH 3096
#define IDC_HISTORY_FIND_TEXT 100
#define IDC_HISTORY_FIND_LIST 102
#define IDC_HISTORY_FIND_EDIT 103
#define IDC_HISTORY_FIND_DONE 200

// "History Record".
#define IDD_HISTORY_RECORD 3097
#define IDC_HISTORY_RECORD_TYPE 100
#define IDC_HISTORY_RECORD_TIME 101
#define IDC_HISTORY_RECORD_DATE 102
#define IDC_HISTORY_RECORD_DETAILS 103
#define IDC_HISTORY_RECORD_ATTACHMENT 104
#define IDC_HISTORY_RECORD_SELECT 105
#define IDC_HISTORY_RECORD_OPEN 106
#define IDC_HISTORY_RECORD_EDIT_TYPES 107

// "History Types", "Edit Type" and "New Type".
#define IDD_HISTORY_TYPES 3098
#define IDC_HISTORY_TYPES_LIST 100
#define IDC_HISTORY_TYPES_NEW 101
#define IDC_HISTORY_TYPES_EDIT 102
#define IDC_HISTORY_TYPES_DELETE 103
#define IDD_HISTORY_TYPE_EDIT 3099
#define IDD_HISTORY_TYPE_NEW 3100
#define IDC_HISTORY_TYPE_NAME 100

// "Compact History file..." with its bar.
#define IDD_HISTORY_COMPACT 3101
#define IDC_HISTORY_COMPACT_BAR 101

// Block 4144..4159 belongs to address.rc.
#define IDS_HISTORY_TYPE_DELETE_QUESTION 4157
#define IDS_HISTORY_SEARCH_EMPTY 4159
// Block 41920..41935 belongs to history_dialogs.rc.
#define IDS_HISTORY_TYPES_MAXIMUM 41920
#define IDS_HISTORY_OPEN_PROGRAM_QUESTION 41921
#define IDS_HISTORY_ATTACHMENT_TYPE 41922
