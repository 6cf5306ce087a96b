// Ids of the Planner section's windows, pictures and texts, shared by planner.rc and the C++.
#pragma once

// The tool bar's Settings button.
#define IDC_PLANNER_SETTINGS 103

// Commands that the grid, its menus and the Settings menu send to the tool bar.
#define IDM_PLANNER_NEW 100
#define IDM_PLANNER_EDIT 101
#define IDM_PLANNER_DELETE 102
#define IDM_PLANNER_SETTINGS_MENU 103
#define IDM_PLANNER_SCHEME(n) (104 + (n))  // Orange, Green, Blue, None
#define IDM_PLANNER_OPTIONS_DIALOG 109
#define IDM_PLANNER_KEY_DIALOG 110

// Pictures: the Settings button's arrow and the bars' link icons (big and small).
#define IDB_PLANNER_SETTINGS_ARROW 8040
#define IDB_PLANNER_LINK_BIG 8044
#define IDB_PLANNER_LINK_SMALL 8045

// The question before a delete (its string block, 1168..1183, is the expenses script's).
#define IDS_PLANNER_DELETE_QUESTION 1178

// Texts (two string blocks of their own: 40848..40879).
#define IDS_PLANNER_TITLE 40848            // "Planner %d"
#define IDS_PLANNER_MARK_NAME_FIRST 40849  // Calendar, To Do, Notes, Expenses, Anniversary
#define IDS_PLANNER_MARK_NAME_TODO 40850
#define IDS_PLANNER_MARK_NAME_NOTES 40851
#define IDS_PLANNER_MARK_NAME_EXPENSES 40852
#define IDS_PLANNER_MARK_NAME_ANNIVERSARY 40853
#define IDS_PLANNER_ADD 40854
#define IDS_PLANNER_SETTINGS 40855
#define IDS_PLANNER_SCHEME_FIRST 40856  // "Color: &Orange" .. "Color: &None"
#define IDS_PLANNER_SCHEME_GREEN 40857
#define IDS_PLANNER_SCHEME_BLUE 40858
#define IDS_PLANNER_SCHEME_NONE 40859
#define IDS_PLANNER_OPTIONS_ITEM 40860  // "Planner &Options..."
// The option entries of the tool bar's settings menu (the same texts as in the edit popup).
#define IDS_PLANNER_SHOW_COMPLETE_LINES 40861
#define IDS_PLANNER_SHOW_KEY 40862
#define IDS_PLANNER_SHOW_THROUGH 40863
#define IDS_PLANNER_TIP_DAY 40864
#define IDS_PLANNER_TIP_BAR_DAY 40865
#define IDS_PLANNER_TIP_BAR_DAY_PERCENT 40866
#define IDS_PLANNER_TIP_BAR_SPAN 40867
#define IDS_PLANNER_TIP_BAR_SPAN_PERCENT 40868
#define IDS_PLANNER_TIP_RANGE 40869
#define IDS_PLANNER_TIP_KEY_DAY 40870
#define IDS_PLANNER_TIP_KEY_DAYS 40871
#define IDS_PLANNER_EDIT_KEY 40872

// The planner's edit popup in the menu bar, also its context menu, and the Show through popup
// of the tool bar's settings menu (planner_menus.cpp).
#define IDR_PLANNER_MENU 7130
#define IDR_PLANNER_SHOW_THROUGH_MENU 7131
