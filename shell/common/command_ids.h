// Command ids of the menus, accelerator tables and tool bars, and the commands the frame and the
// section windows send each other. Macros, so that the resource scripts (.rc, .rci) and the C++
// name the same numbers; the View menu's commands are the section codes (section_codes.h).
#pragma once

// File menu.
#define IDM_NEW_DATABASE 167
#define IDM_OPEN_DATABASE 121
#define IDM_EXPORT 1056
#define IDM_IMPORT_TEXT 1055
#define IDM_IMPORT_MAIL_CLIENT 5055
#define IDM_IMPORT_ADDRESS_BOOK 5056
#define IDM_BACKUP 1180
#define IDM_PRINT 1057
#define IDM_PRINT_KEY 174
#define IDM_WEB_PUBLISHING 190
#define IDM_PALM_INSTALL 195
#define IDM_PALM_FILTERS 196
#define IDM_PALM_USERS 199
#define IDM_POCKET_PC_INSTALL 197
#define IDM_POCKET_PC_FILTERS 198
#define IDM_POCKET_PC_USERS 1201
#define IDM_POCKET_PC_SYNC 1202
#define IDM_START_BACKGROUND 137
#define IDM_EXIT 105

// The frame's own Edit popup (replaced by the section's as soon as one opens).
#define IDM_RECYCLE_BIN 1175
#define IDM_FRAME_CUT_COPY 158
#define IDM_FRAME_PASTE 159

// Options menu.
#define IDM_HOME_OPTIONS 170
#define IDM_CALENDAR_OPTIONS 109
#define IDM_TODO_OPTIONS 110
#define IDM_PLANNER_OPTIONS 111
#define IDM_ADDRESS_GROUPS_AND_FIELDS 112
#define IDM_EXPENSES_OPTIONS 1165
#define IDM_GENERAL_OPTIONS 117

// Help menu and F1.
#define IDM_HELP_CONTENTS 108
#define IDM_HELP_KEY 161
#define IDM_GETTING_STARTED 8571
#define IDM_PRODUCT_WEB_PAGE 1192
#define IDM_ABOUT 118

// Other frame commands (tool bar, side bar, big icon bar).
#define IDM_ARRANGE_ICONS 102
#define IDM_CLOSE_SECTIONS 103
#define IDM_NUMBER_OF_USERS 119
#define IDM_SAVED_MESSAGES 132
#define IDM_MESSAGE_OPTIONS 133
#define IDM_LINK_POPUP 156
#define IDM_HOLIDAYS 168
#define IDM_PHONE_CALL 171
#define IDM_INTERNET_BOOK 1159

// New items: from the menus and tool bar, and from Shift+F1..F11.
#define IDM_NEW_APPOINTMENT 200
#define IDM_NEW_TASK 201
#define IDM_NEW_PLANNER_EVENT 202
#define IDM_NEW_ADDRESS 203
#define IDM_NEW_NOTE 204
#define IDM_NEW_ANNIVERSARY 205
#define IDM_NEW_LINK 206
#define IDM_NEW_EXPENSE 209
#define IDM_KEY_NEW_APPOINTMENT 5600
#define IDM_KEY_NEW_TASK 5601
#define IDM_KEY_NEW_PLANNER_EVENT 5602
#define IDM_KEY_NEW_ADDRESS 5603
#define IDM_KEY_NEW_NOTE 5604
#define IDM_KEY_NEW_ANNIVERSARY 5605
#define IDM_KEY_NEW_LINK 5606
#define IDM_KEY_SHIFT_F8 5607
#define IDM_KEY_SHIFT_F9 5608
#define IDM_KEY_NEW_EXPENSE 5609

// Create Link popup.
#define IDM_LINK_TWO_RECORDS 250
#define IDM_LINK_FILE 251
#define IDM_LINK_URL 252
#define IDM_LINK_KIND_4 253
#define IDM_LINK_KIND_5 254
#define IDM_LINK_KIND_6 255
#define IDM_LINK_COMMENT 256

// Keys of the section windows' accelerator tables.
#define IDM_KEY_TAB 500
#define IDM_KEY_SHIFT_TAB 501
#define IDM_KEY_UP 502
#define IDM_KEY_DOWN 503
#define IDM_KEY_LEFT 504
#define IDM_KEY_RIGHT 505
#define IDM_KEY_NEXT_PAGE 506
#define IDM_KEY_PREVIOUS_PAGE 507
#define IDM_KEY_PAGE_DOWN 5086
#define IDM_KEY_PAGE_UP 5087
#define IDM_KEY_DELETE 5800
#define IDM_KEY_ENTER 5801
#define IDM_UNDO_DELETE 5802
#define IDM_KEY_COPY 5803
#define IDM_KEY_PASTE 5804
#define IDM_KEY_ESCAPE 5805
#define IDM_KEY_CUT 5806
#define IDM_KEY_NEW_ADDRESS_RECORD 5807
#define IDM_KEY_PLANNER_ESCAPE 5900
#define IDM_KEY_LINK_DELETE 3000
#define IDM_KEY_CELL_ENTER 16
#define IDM_SEARCH_KEY 173

// Commands of a section's own, numbered from its first (reports, links, expenses, globe).
#define IDM_SECTION_COMMAND(n) (1000 + (n))
#define IDM_LINK_JUMP 1020

// The entries of a section's Edit popup, in the section's order of slots from 13280. A slot's
// meaning depends on the section, so each section's entries have names of their own.
#define IDM_EDIT_SLOT(n) (13280 + (n))
// Calendar, To Do, Notes, Planner, Anniversary and Expenses.
#define IDM_EDIT_NEW IDM_EDIT_SLOT(0)
#define IDM_EDIT_EDIT IDM_EDIT_SLOT(1)
#define IDM_EDIT_DELETE IDM_EDIT_SLOT(2)
#define IDM_EDIT_SEARCH IDM_EDIT_SLOT(3)
#define IDM_EDIT_LINKS IDM_EDIT_SLOT(4)     // Calendar, To Do, Notes, Planner
#define IDM_EDIT_OPTIONS IDM_EDIT_SLOT(5)   // Calendar, To Do: the section's options
#define IDM_EDIT_HOLIDAYS IDM_EDIT_SLOT(6)  // Calendar
#define IDM_TODO_COMPLETED IDM_EDIT_SLOT(6)
// Planner.
#define IDM_EDIT_SHOW_COMPLETE_LINES IDM_EDIT_SLOT(5)
#define IDM_EDIT_PLANNER_KEY IDM_EDIT_SLOT(6)
#define IDM_EDIT_PLANNER_OPTIONS IDM_EDIT_SLOT(7)
#define IDM_EDIT_SHOW_KEY IDM_EDIT_SLOT(8)
// Notes.
#define IDM_EDIT_NOTES_FOLDER IDM_EDIT_SLOT(11)
#define IDM_EDIT_DELETE_ALL_TEXTS IDM_EDIT_SLOT(12)
// Address.
#define IDM_EDIT_PHONE_CALL IDM_EDIT_SLOT(3)
#define IDM_EDIT_SEND_E_MAIL IDM_EDIT_SLOT(4)
#define IDM_EDIT_GO_TO_WEB IDM_EDIT_SLOT(5)
#define IDM_EDIT_ATTACH_PHOTO IDM_EDIT_SLOT(6)
#define IDM_EDIT_ADDRESS_SEARCH IDM_EDIT_SLOT(7)
#define IDM_EDIT_GROUPS_AND_FIELDS IDM_EDIT_SLOT(8)
#define IDM_EDIT_ADDRESS_LINKS IDM_EDIT_SLOT(9)
// Links.
#define IDM_EDIT_NEW_LINK IDM_EDIT_SLOT(0)
#define IDM_EDIT_DELETE_LINK IDM_EDIT_SLOT(1)
#define IDM_EDIT_DELETE_ALL_LINKS IDM_EDIT_SLOT(2)
#define IDM_EDIT_PROJECTS IDM_EDIT_SLOT(3)
#define IDM_EDIT_SEARCH_LINKS IDM_EDIT_SLOT(4)
#define IDM_EDIT_LINK_ITEM IDM_EDIT_SLOT(5)
// Reports.
#define IDM_EDIT_REPORT IDM_EDIT_SLOT(0)
#define IDM_EDIT_REPORT_FONT IDM_EDIT_SLOT(1)
#define IDM_EDIT_REPORT_EXPORT IDM_EDIT_SLOT(2)
#define IDM_EDIT_REPORT_PRINT IDM_EDIT_SLOT(3)
#define IDM_PLANNER_SHOW_THROUGH(n) (13290 + (n))  // Calendar, To Do, Notes, Expenses, Anniversary
#define IDM_PLANNER_SHOW_ALL 13295
#define IDM_PLANNER_HIDE_ALL 13296
#define IDM_CUT 13300
#define IDM_COPY 13301
#define IDM_PASTE 13302
#define IDM_CUT_SPECIAL 23300
#define IDM_COPY_SPECIAL 23301
#define IDM_ATTACHED_NOTES 3555
#define IDM_MAIL_MERGE 7164

// Commands the frame sends to section windows and bars.
#define IDM_HOME_SECTION_OPENED 7000
#define IDM_VIEW_UPDATE \
  7001  // Home: a new appointment; the week and month views: brought up to date
#define IDM_GLOBE_ANIMATION 134
#define IDM_SIDE_BAR_SWITCH 402  // lParam: the section to show
// The side bar's month buttons and Today button (control ids of the bar), which the calendar's
// day view also sends the bar.
#define IDC_SB_NEXT_MONTH 3
#define IDC_SB_PREV_MONTH 4
#define IDC_SB_TODAY 5

// The side bar's commands: to the frame (passed on to the active section) and its own.
#define IDM_VIEW_DATE_CHANGED 400  // the side bar changed the view's date (lParam: what)
#define IDM_TODO_DATE_FILTER 401   // apply the to-do date filter of TodoDate
#define IDM_TODO_PRIORITY_FILTER 7154
#define IDM_TODO_CATEGORY_FILTER 7155
#define IDM_TODO_STATUS_FILTER 7156
#define IDM_NOTES_MONTH_FILTER 7160
#define IDM_NOTES_COLOR_FILTER 7161
#define IDM_NOTES_LETTER_FILTER 7162
#define IDM_BASKET_UNDO_DELETE 2345
