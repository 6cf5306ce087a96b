// Ids of the side bar's controls and resources, shared by sidebar.rc and the C++. Several
// controls share an id: no page shows two of them at once.
#pragma once

#include "shell/common/command_ids.h"

// Controls.
#define IDC_SB_YEAR 1   // the year box; the planner year list
#define IDC_SB_MONTH 2  // the month box; the to-do month list
// IDC_SB_NEXT_MONTH, IDC_SB_PREV_MONTH and IDC_SB_TODAY (3, 4, 5): shell/common/command_ids.h.
#define IDC_SB_QUARTER_FIRST 7  // 7 .. 10
#define IDC_SB_LETTERS 11
#define IDC_SB_DIGITS 12
#define IDC_SB_CARDS 15  // the cards box; the first expense button
#define IDC_SB_EXPENSE_REPORT 15
#define IDC_SB_EXPENSE_TOTALS 16
#define IDC_SB_STATUS 17
#define IDC_SB_TODO_PICTURE 18
#define IDC_SB_CATEGORY 19
#define IDC_SB_PRIORITY 20
#define IDC_SB_COLORS 21
#define IDC_SB_NOTES_MONTH 22
#define IDC_SB_NOTES_YEAR 23
#define IDC_SB_HOME_STYLE 24
#define IDC_SB_HOME_OPTIONS 25
#define IDC_SB_MAIL_MERGE 160

// Pictures.
#define IDB_QUARTER_1 116
#define IDB_QUARTER_2 117
#define IDB_QUARTER_3 118
#define IDB_QUARTER_4 119
#define IDB_EXPENSE_REPORT 7065
#define IDB_EXPENSE_TOTALS 7067
#define IDR_MAIL_MERGE_PICTURE "mmerge1.bmp"
// Not "_TODOCUSTOM.BMP": the resource compiler sorts a leading "_" before the letters and
// the loader then cannot find the name.
#define IDR_TODO_CUSTOM_PICTURE "TODOCUSTOM.BMP"
#define IDR_TODO_ALL_PICTURE "IDR_TODOALL"
#define IDR_REPORTS_PICTURE "IDR_REPORTS"
#define IDR_LINKS_PICTURE "IDR_LINKS"
#define IDR_PHONE_PICTURE "BMP_TEL"
#define IDR_BASKET_FRAME_FORMAT "bmp_Korpa%d"  // 0 .. 16
#define IDR_BASKET_MENU "menu_basket"
