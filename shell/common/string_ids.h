// Numbers of the shell's string-table texts (shell/common/ui/shell_common.rc). Macros, so that
// the resource script and the C++ share one definition; the texts the portable core names are
// in platform/message_ids.h.
#pragma once

#include "platform/message_ids.h"

#define IDS_ONLY_ONE_USER_NOTE 500
#define IDS_MORE_USERS_NOTE 501
#define IDS_INCORRECT_PASSWORD 1050         // "Incorrect Password."
#define IDS_USERS_FILE_MISSING 1051         // "\"Ini\" file does not exist."
#define IDS_DATABASE_IN_USE 1052            // "This Database has already been opened."
#define IDS_DATABASE_IN_USE_NO_DELETE 1054  // "... It is not possible to delete it."
#define IDS_NAME_TOO_SHORT 1056             // "A name must consist of at least one character."
#define IDS_NAME_EXISTS 1057                // "Database with this name already exists. ..."
#define IDS_CONFIRMATION_DIFFERS 1058       // "Incorrect Password."
#define IDS_CANNOT_CREATE_FOLDER 1059       // "Error in creating a new directory!"
#define IDS_PASSWORD_TOO_SHORT 1060         // "A Password must consist of at least one character."
#define IDS_NEW_PASSWORD_DIFFERS 1061       // "New Password has been entered incorrectly."
#define IDS_OLD_PASSWORD_WRONG 1062         // "Old Password has been entered incorrectly."
#define IDS_NAME_NOT_USABLE 1063            // a name that cannot be a database folder
#define IDS_UNCLEAN_EXIT 1099  // "Your last exit from Orvane was carried out incorrectly..."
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
#define IDS_QUESTION 2173
#define IDS_NO_OLD_PASSWORD 2176      // "Database has no Old Password"
#define IDS_DATABASE_TITLE 2177       // "Database - %s - "
#define IDS_SEARCH_NOTES_LABEL 2186   // "Search for text Title:"
#define IDS_NOTHING_FOUND 2187        // "No matching data has been found!"
#define IDS_FRAGMENTED 2191           // "File is fragmented. Would you like to compact it?"
#define IDS_REPAIR_TOOL_MISSING 2199  // "Cannot find file. ( util.exe )"
#define IDS_AM 2213
#define IDS_PM 2214
#define IDS_CALL_PREFIX 2215  // "[ Call ] - ", the start of appointments made from a phone call
#define IDS_EXAMPLE_DATABASE 2217  // "Example"
// Texts of the section views' side panes, in the blocks of this table.
#define IDS_DELETE_BUTTON 2040    // "&Delete"
#define IDS_RESET_BUTTON 2041     // "&Reset"
#define IDS_TIME_BUTTON 2127      // "Time"
#define IDS_CALL_PREFIX 2215      // "[ Call ] - ", which starts the text of a phone call note
#define IDS_RECURRING_NO_DRAG 6114  // a recurring appointment cannot be moved by drag & drop
#define IDS_FILTER_ALL_FILES 6000
#define IDS_FILTER_TEXT_TO_OPEN 6002
#define IDS_FILTER_TEXT_TO_SAVE 6003
#define IDS_FILTER_CSV 6005
#define IDS_FILTER_WAVE 6014
#define IDS_FILTER_WORD_TEMPLATE 6115
#define IDS_FILTER_WORD_PERFECT_TEMPLATE 6116
#define IDS_FILTER_MAIL_TEMPLATE 6117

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
#define IDS_TODAY_BUTTON 2070           // "Tod&ay"
#define IDS_MONTH_SHORT_BASE 2100       // + month: "Jan" .. "Dec" (2101..2112)
#define IDS_WEEKDAY_INITIAL_FIRST 2178  // "S", "M", "T", "W", "T", "F", "S" (2178..2184)
