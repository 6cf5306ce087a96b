// Ids of the To Do window: its child controls and commands, and its pictures.
#pragma once

#define IDC_TODO_APPLY 11
#define IDC_TODO_DELETE 12
#define IDC_TODO_RESET 13
#define IDC_TODO_TEXT 14
#define IDC_TODO_TAB_ALL 21
#define IDC_TODO_TAB_DATE 22
#define IDC_TODO_TAB_CATEGORY 23
#define IDC_TODO_TAB_STATUS 24
#define IDC_TODO_TAB_PRIORITY 25
#define IDC_TODO_SCROLL_BAR 28
#define IDC_TODO_TAB_CUSTOM 90
#define IDC_TODO_PERCENTAGE 170
#define IDC_TODO_COMPLETION_DATE 180
#define IDC_TODO_CATEGORY 190
#define IDC_TODO_CATEGORY_LIST 200

#define IDM_TODO_KEY_DELETE 5800
#define IDM_TODO_KEY_ENTER 5801
#define IDM_TODO_KEY_ESCAPE 5805
#define IDM_TODO_KEY_PAGE_DOWN 5086
#define IDM_TODO_KEY_PAGE_UP 5087
#define IDM_TODO_SUGGESTION 403

#define IDR_TODO_BALL "IDR_TODO"
#define IDR_TODO_BALL_END "IDR_TODO_END"
#define IDR_TODO_CAPTION "TODO_PAL.BMP"
#define IDB_TODO_COMPLETED_TICK 8039
// The filter tabs' pictures: "_todo%d.bmp", "_todo%d_b.bmp" while pressed (1 All, 2 Status,
// 3 Date, 4 Priority, 5 Category, 6 Custom).
#define IDR_TODO_TAB_FORMAT "_todo%d.bmp"
#define IDR_TODO_TAB_PRESSED_FORMAT "_todo%d_b.bmp"
// The date buttons above the start and due dates, raised and pressed.
#define IDB_TODO_START_BUTTON "bmp_SDATE_A1"
#define IDB_TODO_START_BUTTON_PRESSED "bmp_SDATE_A2"
#define IDB_TODO_DUE_BUTTON "bmp_SDATE_B1"
#define IDB_TODO_DUE_BUTTON_PRESSED "bmp_SDATE_B2"

// The 25 default category names, in slot order.
#define IDS_TODO_DEFAULT_CATEGORY_FIRST 6150

// The Custom View dialog.
#define IDD_TODO_CUSTOM_VIEW 4066
#define IDC_CUSTOM_SORT_1 100
#define IDC_CUSTOM_SORT_2 101
#define IDC_CUSTOM_SORT_3 102
#define IDC_CUSTOM_TEXT 103
#define IDC_CUSTOM_FROM 104
#define IDC_CUSTOM_TO 105
#define IDC_CUSTOM_PRIORITY_1 200  // 200..208 priorities 1..9
#define IDC_CUSTOM_COMPLETED 209
#define IDC_CUSTOM_DATE_ALL 300  // 300..304 All, Today, Next seven days, Current month, Range
#define IDC_CUSTOM_DATE_RANGE 304
#define IDC_CUSTOM_CATEGORIES 400
#define IDC_CUSTOM_ALL_CATEGORIES 401
#define IDC_CUSTOM_RESET 500

// The category dialogs.
#define IDD_TODO_CATEGORIES 3113
#define IDD_TODO_EDIT_CATEGORY 3114
#define IDD_TODO_NEW_CATEGORY 3115
#define IDC_CATEGORY_LIST 100
#define IDC_CATEGORY_NAME 100
#define IDC_CATEGORY_NEW 200
#define IDC_CATEGORY_EDIT 201
#define IDC_CATEGORY_DELETE 202

#define IDS_DELETE_TODO_CATEGORY 6200  // "Are you sure you want to\ndelete this ToDo Category ?"
#define IDS_TODO_CATEGORY_EXISTS 6201  // "This category already exists."

// The To Do edit popup in the menu bar and its context menu (todo_menus.cpp).
#define IDR_TODO_EDIT_MENU 7110
#define IDR_TODO_CONTEXT_MENU 7111
