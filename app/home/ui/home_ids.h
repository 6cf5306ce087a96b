// Ids of the Home page's dialogs, controls and texts, shared by home.rc and the C++.
#pragma once

// "Home Options".
#define IDD_HOME_OPTIONS 4023
#define IDC_HOME_STYLE_LIST 500
#define IDC_HOME_NEW_CALENDAR 200
#define IDC_HOME_NEW_PLANNER 201
#define IDC_HOME_NEW_TODO 202
#define IDC_HOME_NEW_ANNIVERSARY 203
#define IDC_HOME_NEW_SELECT 204
#define IDC_HOME_FONT_SIZE_1 101
#define IDC_HOME_FONT_SIZE_2 102
#define IDC_HOME_FONT_SIZE_3 103

// "Select Section": a click on a radio button ends the dialog with its choice.
#define IDD_SELECT_SECTION 4068
#define IDC_SELECT_CALENDAR 100
#define IDC_SELECT_PLANNER 101
#define IDC_SELECT_TODO 102
#define IDC_SELECT_ANNIVERSARY 103

// Texts. Their string-table block (16 ids from 3088) is held by home.rc alone: a block that two
// resource scripts fill breaks the mingw link, so later texts of the block join this script.
#define IDS_HOME_LINK_CENTRAL 3090
#define IDS_HOME_LINK_SUPPORT 3091
#define IDS_HOME_LINK_PUBLISHER 3092
#define IDS_HOME_LINK_DEVELOPER 3093
#define IDS_HOME_ALL_DAY_EVENT 3094
#define IDS_HOME_HOLIDAY 3095
#define IDS_PREVIEW_TODO 3096
#define IDS_PREVIEW_ANNIVERSARY 3097
#define IDS_PREVIEW_PLANNER 3098
#define IDS_PREVIEW_EXPENSES 3099
#define IDS_HOME_BOTTOM_BAR 3168    // "Other PIMs are used. Orvane is loved."
#define IDS_HOME_STYLE_NUMBER 3169  // "Style %d"

// The anniversary icons of the Home page's rows (the anniversary view's list pictures), as
// HomeAnniversaryIconResource (app/home/home_day_rows.h) numbers them: icon 1007 -> 3000 ...
// icon 1001 -> 3006. The other pictures (art/make_day_list_art.py) go by their names.
#define IDR_ANNIVERSARY_ICON_1007 3000
#define IDR_ANNIVERSARY_ICON_1006 3001
#define IDR_ANNIVERSARY_ICON_1005 3002
#define IDR_ANNIVERSARY_ICON_1004 3003
#define IDR_ANNIVERSARY_ICON_1003 3004
#define IDR_ANNIVERSARY_ICON_1002 3005
#define IDR_ANNIVERSARY_ICON_1001 3006

// The Home page's edit popup in the menu bar and its context menu; the quick new-item entries
// go in after the separator (home_window.cpp).
#define IDR_HOME_EDIT_MENU 7180
#define IDR_HOME_CONTEXT_MENU 7181
