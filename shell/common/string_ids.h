// Numbers of the shell's string-table texts (shell/common/ui/shell_common.rc). Macros, so that
// the resource script and the C++ share one definition; the texts the portable core names are
// in platform/message_ids.h.
#pragma once

#include "platform/message_ids.h"

#define IDS_ONLY_ONE_USER_NOTE 500
#define IDS_MORE_USERS_NOTE 501
// The to-do pane's messages (1005 and 1006 sit in the address table's string block,
// app/frame/ui/address_table_ui.rc; 1008, 1009 and 1130 in shell_common.rc).
#define IDS_TODO_DATE_LOCKED 1005      // "You cannot change the date for a To Do activity ..."
#define IDS_TODO_PRIORITY_LOCKED 1006  // "You cannot change the priority level ..."
#define IDS_TODO_TOO_LONG 1008         // "The maximum duration of a To Do activity is six months."
#define IDS_DELETE_TODO 1130           // "Are you sure you want to delete this To Do activity ?..."
#define IDS_INCORRECT_PASSWORD 1050    // "Incorrect Password."
#define IDS_USERS_FILE_MISSING 1051    // "\"Ini\" file does not exist."
#define IDS_DATABASE_IN_USE 1052       // "This Database has already been opened."
#define IDS_DATABASE_IN_USE_NO_DELETE 1054   // "... It is not possible to delete it."
#define IDS_NAME_TOO_SHORT 1056              // "A name must consist of at least one character."
#define IDS_NAME_EXISTS 1057                 // "Database with this name already exists. ..."
#define IDS_CONFIRMATION_DIFFERS 1058        // "Incorrect Password."
#define IDS_CANNOT_CREATE_FOLDER 1059        // "Error in creating a new directory!"
#define IDS_PASSWORD_TOO_SHORT 1060          // "A Password must consist of at least one character."
#define IDS_NEW_PASSWORD_DIFFERS 1061        // "New Password has been entered incorrectly."
#define IDS_OLD_PASSWORD_WRONG 1062          // "Old Password has been entered incorrectly."
#define IDS_NAME_NOT_USABLE 1063             // a name that cannot be a database folder
#define IDS_ADDRESS_DELETE_NEEDS_GROUP 1067  // a basket drop while no contact is selected
#define IDS_ADDRESS_NOT_FOUND 1068           // the quick search found nothing
#define IDS_ADDRESS_SEARCH_EMPTY 1069        // the quick search without a text
#define IDS_UNCLEAN_EXIT 1099      // "Your last exit from Orvane was carried out incorrectly..."
#define IDS_DATABASE_DAMAGED 1104  // damaged data files: the repair tool takes over
#define IDS_DATABASE_FILE_DENIED 1105       // "%s": a data file that cannot be written
#define IDS_PASSWORD_FILE_DAMAGED 1106      // "org.fl" unreadable or of no known form
#define IDS_DATA_FILE_NOT_SAVED 1107        // "%s": a data file could not be written at close
#define IDS_DATA_FILE_DAMAGED 1108          // "%s": a data file that is not whole; Yes repairs
#define IDS_USERS_FILE_DAMAGED 1109         // "%s": "orgusers.ini" unreadable; folders listed
#define IDS_CANNOT_READ_PASSWORD 1116       // "org.fl" cannot be read
#define IDS_CANNOT_WRITE_FILE 1117          // the users file or "org.fl" cannot be written
#define IDS_CANNOT_DELETE_PASSWORD 1118     // "org.fl" cannot be deleted
#define IDS_NO_ROOT_FOLDER 1119             // "Error in reading the ROOT directory."
#define IDS_CANNOT_CREATE_BACKUP_FILE 1127  // "Error in creating a BACKUP file"
#define IDS_DELETE_DATABASE 1143     // "All the data concerning this Database will be destroyed..."
#define IDS_DELETE_THIS 1144         // "Are you sure you want to delete this ?"
#define IDS_TOO_MANY_DATABASES 1165  // "Maximum number of Databases is %d"
#define IDS_DATABASE_PASSWORD_NOTE 2125  // the note of the new-database dialog
#define IDS_PROGRAM_TITLE 2138
#define IDS_CONFIRM 2172
// Messages of the sections' windows.
#define IDS_LINKING_REFUSES_DATA 1009  // no data changes while linking (every section)
#define IDS_NO_DATE_SET 1010           // "You have not set the date !"
#define IDS_FILE_OPEN_ERROR 1091       // "Error in opening a file."
#define IDS_FILE_TOO_BIG 1092          // a text too big for the notes editor
#define IDS_FILE_CREATE_ERROR 1093     // "Error in creating a file."
#define IDS_DELETE_ALL_NOTES 1146      // every text of the folder, no undo
#define IDS_DELETE_NOTE 1147           // the selected note
#define IDS_ANNIVERSARY_DELETE 1133    // the selected anniversary
#define IDS_NOTE_FOLDER_TITLE 2168     // "Folder: %s"
#define IDS_QUESTION 2173
#define IDS_NO_OLD_PASSWORD 2176      // "Database has no Old Password"
#define IDS_DATABASE_TITLE 2177       // "Database - %s - "
#define IDS_SEARCH_NOTES_LABEL 2186   // "Search for text Title:"
#define IDS_NOTHING_FOUND 2187        // "No matching data has been found!"
#define IDS_FRAGMENTED 2191           // "File is fragmented. Would you like to compact it?"
#define IDS_REPAIR_TOOL_MISSING 2199  // "%s" the repair tool, "%s" the folder it was looked for in
// The link table's and the recycle bin's messages.
#define IDS_LINK_INSERT_FAILED 1016     // a link record could not be stored
#define IDS_LINK_KEY_EXISTS 1017        // a link record's key was refused
#define IDS_LINK_TO_ITSELF 1019         // "An element cannot be linked to itself!"
#define IDS_LINK_EXISTS 1020            // "This link already exists !"
#define IDS_LINK_DELETE_FAILED 1022     // "Error while deleting."
#define IDS_BREAK_LINK_ASK 1138         // "Are you sure you want to delete this ?"
#define IDS_LINK_ACHIEVED 2047          // "Link has been achieved !"
#define IDS_LINK_CHOOSE_FIRST 2048      // "Choose the first link element"
#define IDS_LINK_CHOOSE_SECOND 2049     // "Choose the second link element"
#define IDS_LINK_EXIT 2050              // "&Exit"
#define IDS_DELETE_PROJECT_ASK 2206     // deleting a project deletes its links
#define IDS_DEFAULT_PROJECT_FIXED 2207  // "Daily Project is set by default ..."
#define IDS_PROJECTS_FULL 2208          // "The maximum number of link projects has been exceeded !"
#define IDS_BIN_EMPTY 2192              // "   Bin is empty !          "
#define IDS_BIN_NO_FOLDER 2193          // "Notes Folder does not exist. Can't undo."
#define IDS_BIN_NO_GROUP 2194           // "Address Book Type does not exist !"
#define IDS_BIN_CAPACITY_RANGE 2195     // "... between 1 and %d."
#define IDS_BIN_DELETE_ASK 2196         // "Are you sure you want to delete this ?"
#define IDS_BIN_WRITE_FAILED 2197       // a deleted item that could not be put into the bin
#define IDS_BIN_RESTORE_FAILED 2198     // an entry that could not be restored stays in the bin
#define IDS_AM 2213
#define IDS_PM 2214
#define IDS_CALL_PREFIX 2215  // "[ Call ] - ", the start of appointments made from a phone call
#define IDS_EXAMPLE_DATABASE 2217  // "Example"
// Texts of the section views' side panes, in the blocks of this table.
#define IDS_DELETE_BUTTON 2040  // "&Delete"
#define IDS_RESET_BUTTON 2041   // "&Reset"
#define IDS_TIME_BUTTON 2127    // "Time"
// IDS_CALL_PREFIX (with the texts above) also starts the text of a phone call note.
#define IDS_RECURRING_NO_DRAG 6114  // a recurring appointment cannot be moved by drag & drop
#define IDS_FILTER_ALL_FILES 6000
#define IDS_FILTER_TEXT_TO_OPEN 6002
#define IDS_FILTER_TEXT_TO_SAVE 6003
#define IDS_FILTER_CSV 6005
#define IDS_FILTER_WAVE 6014
#define IDS_FILTER_WORD_TEMPLATE 6115
#define IDS_FILTER_WORD_PERFECT_TEMPLATE 6116
#define IDS_FILTER_MAIL_TEMPLATE 6117
// Mail merge (exchange/ui): the changed e-mail template's question; 1179 is expenses.rc's block.
#define IDS_MAIL_TEMPLATE_CHANGED 6118
#define IDS_ENTER_SEARCH_DATA 1179
// Export, print and web publishing (exchange/ui) in the blocks of this table.
#define IDS_RECORDS_EXPORTED 6004  // "%d records exported."
#define IDS_RECORDS_IMPORTED 6006  // "%d records imported."
#define IDS_RECORD_EXPORTED 6007   // "%d record exported." (a count of 1)
#define IDS_RECORD_IMPORTED 6008   // "%d record imported."
// Block 3056..3071, shown by the export and import wizards and the appointment dialog.
#define IDS_EXPORT_FILE_EXISTS 3060    // "%s\nThis file already exists.\n\nReplace existing file ?"
#define IDS_IMPORT_CANNOT_READ 3062    // "The file you selected cannot be imported as text. ..."
#define IDS_EXPORT_BAD_FILE_NAME 3063  // "The filename or path you selected is not valid. ..."
#define IDS_END_BEFORE_START 3064  // "Starting time should be an earlier time than the end one."

// The frame's own windows: general options, date picker, messages between users.
#define IDS_SPEED_OUT_OF_RANGE 1049
#define IDS_TIMER_FAILED 1103
#define IDS_NO_SAVED_MESSAGES 1155
#define IDS_MAILBOX_FULL 1158
#define IDS_MESSAGE_JUST_IN 1159
#define IDS_LAST_MESSAGE 1160
#define IDS_FIRST_MESSAGE 1161
#define IDS_MESSAGE_SAVED 1162
#define IDS_MESSAGES_REJECTED 1164
// The calendar's week and month views: suggestions go only into the day view.
#define IDS_SUGGESTIONS_DAY_VIEW_ONLY 1167
// "Su" .. "Sa": IDS_WEEKDAY_SHORT + weekday (0 = Sunday).
#define IDS_WEEKDAY_SHORT 2030
// The default-view list's section names, "Calendar" .. "Globe".
#define IDS_VIEW_CALENDAR 2441
#define IDS_VIEW_TODO 2442
#define IDS_VIEW_PLANNER 2443
#define IDS_VIEW_ADDRESS 2444
#define IDS_VIEW_NOTES 2445
#define IDS_VIEW_LINKS 2446
#define IDS_VIEW_ANNIVERSARY 2447
#define IDS_VIEW_REPORTS 2448
#define IDS_VIEW_EXPENSES 2449
#define IDS_VIEW_GLOBE 2450

// Calendar names and the side bar's texts.
#define IDS_MONTH_NAME_FIRST 2010       // "January" .. "December" (2010..2021)
#define IDS_WEEKDAY_NAME_FIRST 2022     // "Sunday" .. "Saturday" (2022..2028)
#define IDS_TODAY_BUTTON 2070           // "Tod&ay"
#define IDS_ADDRESS_TAB_ALL 2077        // the address book's first group tab
#define IDS_REPORT_KIND_ADDRESS 2096    // "Address Book", in the Reports view's kind list
#define IDS_MONTH_SHORT_BASE 2100       // + month: "Jan" .. "Dec" (2101..2112)
#define IDS_WEEKDAY_INITIAL_FIRST 2178  // "S", "M", "T", "W", "T", "F", "S" (2178..2184)
// The address book's picture window.
#define IDS_PICTURE_NONE 2044             // "There is no picture corresponding to ..."
#define IDS_PICTURE_HINT 2045             // "Click on an Address Book item in order to see ..."
#define IDS_PICTURE_OPEN_ERROR 2046       // "Error in opening a file."
#define IDS_PICTURE_REMOVE_QUESTION 1134  // "Do you wish to remove this attachment ?"
// The address book's groups and fields dialog.
#define IDS_GROUP_EXISTS 1011
#define IDS_NO_MORE_GROUPS 1012
#define IDS_NO_MORE_FIELDS 1013
#define IDS_FIELD_EXISTS 1014

// The tool bar's button labels ("New" .. "Help") and tooltips.
#define IDS_TOOL_LABEL_NEW 1387
#define IDS_TOOL_LABEL_EDIT 1388
#define IDS_TOOL_LABEL_DELETE 1389
#define IDS_TOOL_LABEL_SEARCH 1390
#define IDS_TOOL_LABEL_LINK 1391
#define IDS_TOOL_LABEL_PUBLISH 1392
#define IDS_TOOL_LABEL_PRINT 1393
#define IDS_TOOL_LABEL_HELP 1394
#define IDS_TIP_NEW_APPOINTMENT 700
#define IDS_TIP_NEW_TODO 701
#define IDS_TIP_NEW_ADDRESS 702
#define IDS_TIP_NEW_PLANNER 703
#define IDS_TIP_NEW_NOTE 704
#define IDS_TIP_NEW_ANNIVERSARY 705
#define IDS_TIP_NEW_EXPENSES 706
#define IDS_TIP_NEW_LINK 707
#define IDS_TIP_EDIT_APPOINTMENT 709
#define IDS_TIP_EDIT_TODO 710
#define IDS_TIP_EDIT_ADDRESS 711
#define IDS_TIP_EDIT_PLANNER 712
#define IDS_TIP_EDIT_NOTE 713
#define IDS_TIP_EDIT_ANNIVERSARY 714
#define IDS_TIP_EDIT_EXPENSES 715
#define IDS_TIP_DELETE_APPOINTMENT 716
#define IDS_TIP_DELETE_TODO 717
#define IDS_TIP_DELETE_ADDRESS 718
#define IDS_TIP_DELETE_PLANNER 719
#define IDS_TIP_DELETE_NOTE 720
#define IDS_TIP_DELETE_ANNIVERSARY 721
#define IDS_TIP_DELETE_EXPENSES 722
#define IDS_TIP_DELETE_LINK 723
#define IDS_TIP_CREATE_LINK 724
#define IDS_TIP_WEB_PUBLISHING 725
#define IDS_TIP_PRINT 726
#define IDS_TIP_HELP_CONTENTS 727
#define IDS_TIP_SEARCH_APPOINTMENT 728
#define IDS_TIP_SEARCH_TODO 729
#define IDS_TIP_SEARCH_ADDRESS 730
#define IDS_TIP_SEARCH_PLANNER 731
#define IDS_TIP_SEARCH_NOTE 732
#define IDS_TIP_SEARCH_ANNIVERSARY 733
#define IDS_TIP_SEARCH_EXPENSES 734
#define IDS_TIP_EDIT 736
#define IDS_TIP_DELETE 737
#define IDS_TIP_SEARCH 738
#define IDS_TIP_NEW_REPORT 739
#define IDS_TIP_NEW_RECORD 741

// Link projects and link items. Numbered from 40600, apart from the given numbers: a string
// block (16 ids) shared by two resource scripts loses one script's texts when they are linked.
#define IDS_MONTH_MAXIMUM_EXCEEDED 40617  // "The maximum number has been exceeded for this month."
#define IDS_DAILY_PROJECT 40618
#define IDS_DAILY_PROJECT_TEXT 40619
#define IDS_BUSINESS_PROJECT 40620
#define IDS_BUSINESS_PROJECT_TEXT 40621
// "File Link" .. "Comment Link": IDS_LINK_CAPTION + kind.
#define IDS_LINK_CAPTION 40600
#define IDS_LINK_CAPTION_URL 40601
#define IDS_LINK_CAPTION_MAIL 40602
#define IDS_LINK_CAPTION_FAX 40603
#define IDS_LINK_CAPTION_LETTER 40604
#define IDS_LINK_CAPTION_COMMENT 40605
#define IDS_LINK_MENU_TWO_RECORDS 40610  // "Create Link between two records..."
#define IDS_LINK_MENU_FILE 40611
#define IDS_LINK_MENU_URL 40612
#define IDS_LINK_MENU_COMMENT 40613
#define IDS_LINK_PATH_URL 40614     // the path label of a URL item
#define IDS_LINK_URL_START 40615    // "http://"
#define IDS_CANNOT_OPEN_LINK 40616  // "Cannot open file: %s"
// The record clipboard's refusals (links/ui/links.rc).
#define IDS_CLIPBOARD_CANNOT_OPEN 40624   // "Cannot open the Clipboard"
#define IDS_CLIPBOARD_CANNOT_EMPTY 40625  // "Cannot empty the Clipboard"
#define IDS_CLIPBOARD_CANNOT_SET 40626    // "Unable to set Clipboard data"
// Texts of the frame and the side bar that share a block of 16 with the texts above: a block
// must come from one resource script, or the linker keeps one script's half only.
#define IDS_CLOSE_BEFORE_SESSION_END 1088  // "Close Orvane before ending Windows session."
#define IDS_SAMPLE_NOTICE 2218             // the notice shown while the sample database is open
#define IDS_TITLE_LINK_MANAGER 2200
#define IDS_DRAG_THE_NUMBER 2216
// The block of 4160..4175 is one resource script's (shell_common.rc): the notes and the calendar
// both show a text of it.
#define IDS_PRINT_NOTE_EXPLAINED 4163
// The planner key dialogs' questions: reset every key's colours, or one key's.
#define IDS_RESET_KEY_COLORS 4162
#define IDS_RESET_KEY_COLOR 4164
#define IDS_CAL_HOLIDAY_TO_EVENT 4168
// The Links window: its search bar's ends, its deletions and the explanation of its delete mode
// (4166 and 4167 in the block above, 2209..2212 in the block of the link projects' texts).
#define IDS_SEARCH_LINK_NO_NEXT 2209   // "Cannot find any more!" (Next)
#define IDS_SEARCH_LINK_NO_PREV 2210   // "Cannot find any more!" (Prev)
#define IDS_DELETE_ALL_LINKS_ASK 2211  // every link of the shown project
#define IDS_DELETE_ONE_LINK_ASK 2212   // the link clicked in the map's delete mode
#define IDS_DELETE_LINK_HELP 4166
#define IDS_DELETE_LINK_HELP_END 4167
#define IDS_RESTART_FOR_OPTION \
  4165  // "In order to apply the selected option, you must restart ..."
// The to-do options' question; its block of 1168..1183 is the expenses script's.
#define IDS_DELETE_COMPLETED_TODOS 1177
