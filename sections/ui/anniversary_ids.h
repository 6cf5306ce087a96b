// Ids of the anniversary window's controls (shared by anniversary.rc and the C++).
#pragma once

#define IDC_ANNIVERSARY_LIST_FIRST 1  // the quarter's three month lists: 1, 2, 3
#define IDC_ANNIVERSARY_TEXT 4
#define IDC_ANNIVERSARY_APPLY 5
#define IDC_ANNIVERSARY_RESET 6
#define IDC_ANNIVERSARY_DELETE 7
#define IDC_ANNIVERSARY_DATE 8
#define IDC_ANNIVERSARY_APPOINTMENT 10
// The icon kinds' commands are their kinds, 1001..1007 (help texts IDS_ANNIVERSARY_KIND_FIRST).

// The anniversaries' edit popup in the menu bar, also their context menu (the registry row in
// anniversary_window.cpp sets their states).
#define IDR_ANNIVERSARY_MENU 7120
