// The ids of the contact history pane ("HistoryProcClass"): its commands (the buttons send their
// own ids; the menus the others), its pictures, menus and texts. Shared by history_pane.rc and
// the C++.
#pragma once

#define IDC_HISTORY_NEW 100
#define IDC_HISTORY_EDIT 101
#define IDC_HISTORY_DELETE 102
#define IDC_HISTORY_SORT 103
#define IDC_HISTORY_SEARCH 104
#define IDC_HISTORY_LIST 105
#define IDM_HISTORY_OPEN 106
#define IDM_HISTORY_COPY 107
#define IDM_HISTORY_CUT 108
#define IDM_HISTORY_PASTE 109
#define IDM_HISTORY_SORT_DATE 110
#define IDM_HISTORY_SORT_TYPE 111
#define IDM_HISTORY_SORT_DETAILS 112
#define IDC_HISTORY_REPORT 113
#define IDM_HISTORY_LOG_ACTION 1005  // posted by a contact action dialog to log its action

#define IDB_HISTORY_ATTACHMENT 8034  // 9 x 9 on magenta
#define IDB_HISTORY_REPORT 8035      // 12 x 11 on magenta

#define IDR_HISTORY_CONTEXT_MENU "HISTORY_CONTEXT"
#define IDR_HISTORY_SORT_MENU "HISTORY_SORT"

// Block 4144..4159 belongs to address.rc.
#define IDS_HISTORY_DELETE_QUESTION 4158
// Block 41872..41887 belongs to history_pane.rc.
#define IDS_HISTORY_CAPTION 41872
#define IDS_HISTORY_BUTTON_FIRST 41873  // "New", "Edit", "Delete", "Search", "Sort"
