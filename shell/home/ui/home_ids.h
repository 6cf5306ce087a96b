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
#define IDS_HOME_BOTTOM_BAR 3168    // "Other PIMs are used. Orvane is loved."
#define IDS_HOME_STYLE_NUMBER 3169  // "Style %d"
