// Ids of the calendar window: its pane's controls (which double as the commands they send),
// its view commands and its texts. Macros, shared by calendar.rc and the C++.
#pragma once

// The side pane's controls.
#define IDC_CAL_REPEAT 1
#define IDC_CAL_ALARM 2
#define IDC_CAL_ALL_DAY 3
#define IDC_CAL_HOUR_LIST 4
#define IDC_CAL_TEXT 5
#define IDC_CAL_RESET 6   // also the command: the pane to a new appointment
#define IDC_CAL_SAVE 7    // "Apply"; its enabled state: the pane holds something to store
#define IDC_CAL_DELETE 8  // its enabled state: an appointment is selected
#define IDC_CAL_TIME_SLIDER 9
#define IDC_CAL_TIME 10
#define IDC_CAL_CALL 11
// 12, 13 and 14 stand for the side bar's IDC_SB_TODAY, IDC_SB_PREV_MONTH and IDC_SB_NEXT_MONTH
// (no control of the pane has them).
#define IDC_CAL_SIDEBAR_FIRST 12
#define IDC_CAL_SLOT_PANEL 61
// The time-slot panel's Fold button glyphs (white on magenta): pointing right while folded in,
// left while folded out. Its menu arrow is the scroll bar's down glyph, 8036.
#define IDB_SLOT_FOLD_OUT 8037
#define IDB_SLOT_FOLD_IN 8038
#define IDC_CAL_LIST_SCROLL 62

// Commands of the calendar window.
#define IDM_CAL_DAY_VIEW 57
#define IDM_CAL_WEEK_VIEW 58
#define IDM_CAL_MONTH_VIEW 59
#define IDM_CAL_PREVIEW_PANE 60
#define IDM_CAL_RELOAD 400
#define IDM_CAL_WEEK_RELOAD 7  // the week and month views' reload (their own command set)
// The week and month views' own commands and buttons.
#define IDC_VIEW_NEXT 93  // ">": the next month or week
#define IDC_VIEW_PREV 94  // "<"
#define IDM_VIEW_SETTINGS 95
#define IDM_VIEW_SUGGESTIONS 403
#define VIEW_DROP_ON_BASKET 8  // lParam of Delete: the item was dropped on the basket

// The markers of the views' item lines: the day holds more than its cell shows; the item has
// links.
#define IDB_CELL_MORE_MARKER 8048
#define IDB_CELL_LINK_MARKER 8049

// The "Settings" dialog of the week and month views.

// lParam of command 6 that resets the pane without repainting the clock.
#define CAL_RESET_KEEP_CLOCK (-256)
// IDM_CAL_RELOAD's lParam on a return to the day view: the day is read only if it changed.
#define CAL_RELOAD_IF_CHANGED (-257)

// Texts of the calendar's own blocks of the string table (its other texts share the blocks of
// shell/common/string_ids.h and shell/frame/frame_string_ids.h, whose resource scripts hold
// them: a block of sixteen texts lives in one script).
#define IDS_CAL_WEEKLY 2320
#define IDS_CAL_MONTHLY 2321

// The pane's store and delete: their questions and messages (the block 40960..40975 is this
// script's; the texts numbered 1174, 2425, 2430 and 7144 elsewhere share other scripts'
// blocks).
#define IDD_DELETE_RECURRING "dlg_DelRecurrAsk"  // "Delete Recurring"
#define IDC_DELETE_ALL 101
#define IDC_DELETE_FUTURE 102
#define IDC_DELETE_PAST 103
#define IDC_CAL_DIALOG_HELP 4321
#define IDS_CAL_DELETE_QUESTION 40961        // "Are you sure you want to delete this ..."
#define IDS_CAL_ALARM_PASSED 40962           // "An alarm cannot be set for this item ..."
#define IDS_CAL_NO_OCCURRENCE 40963          // "There is no occurrence within ..."
#define IDS_CAL_HELP_DELETE_RECURRING 40964  // "Delete Recurring"
#define IDS_CAL_HELP_ALARM 40965             // "Alarm"
#define IDS_CAL_ALARM_KIND_FIRST 40966       // "No sound", "Alarm1" .. "Alarm5": 40966..40971

// The pane's alarm settings.
#define IDD_PANE_ALARM "dlg_Alarm"
#define IDC_PANE_ALARM_KIND 281
#define IDC_PANE_ALARM_LEAD 282
#define IDC_PANE_ALARM_PLAY 283
#define IDC_PANE_ALARM_SOUNDS 125

// "Graphical Presentation of Time ".
#define IDD_TIME_PRESENTATION "DLG_PREGLED"
#define IDC_PRESENT_DATE 279
#define IDC_PRESENT_STEPS 500
#define IDC_PRESENT_FROM 501
#define IDC_PRESENT_TO 502
#define IDC_PRESENT_PICK_DATE 1002
#define IDC_PRESENT_EXPLAINED 2125

// "Holidays": the countries whose holidays the calendar holds, and the progress window of OK.
#define IDD_HOLIDAYS 4020
#define IDC_HOLIDAY_COUNTRIES 100
#define IDD_HOLIDAYS_PROGRESS 4021
#define IDC_HOLIDAY_PROGRESS_BAR 101
#define IDB_HOLIDAY_MARKED 8046
#define IDB_HOLIDAY_UNMARKED 8047
#define IDS_CAL_NO_HOLIDAY_FILE 40972     // "Cannot find holidays.dat file."
#define IDS_CAL_TOO_MANY_COUNTRIES 40973  // "The number of selected countries cannot be ..."
#define IDS_CAL_HOLIDAYS_CAPTION 40974    // "Holidays  [ %d - %d ]"

// The calendar's edit popup in the menu bar and its context menu (calendar_menus.cpp).
#define IDR_CALENDAR_EDIT_MENU 7100
#define IDR_CALENDAR_CONTEXT_MENU 7101
