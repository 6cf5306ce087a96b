// Numbers of the frame's string-table texts (app/frame/ui/frame_strings.rci): its messages and
// the titles of the section windows and of the caption strip. Macros, so that the resource
// script and the C++ share one definition.
#pragma once

// Some frame texts share a block of 16 with the shell's own and are numbered there.
#include "shell/common/string_ids.h"

#define IDS_CANNOT_START 1024         // "There is an error in starting\n%s\nprogram."
#define IDS_CALENDAR_STAYS_OPEN 1034  // closing the calendar window: "... when you quit ..."
#define IDS_VIEW_DAILY 2319           // hint of the calendar's day view button

// Texts that have no number of their own elsewhere, numbered from 40000 so that they never meet
// one that does.
#define IDS_REMINDER_MISSING 40000        // "Cannot find Reminder.exe"
#define IDS_BACKUP_MISSING 40001          // "Cannot find Backup.exe"
#define IDS_TOOL_MISSING 40002            // "Cannot find\n%s"
#define IDS_CLOSE_MAIL_MERGE_FIRST 40003  // mail merge still sending at exit
#define IDS_TOO_FEW_COLOURS 40004         // the display shows 256 colours or fewer (%d bits)
#define IDS_COLOUR_CHECK_CAPTION 40005    // "Orvane 5.0"

// Titles of the section windows.
#define IDS_TITLE_CALENDAR 2145
#define IDS_TITLE_TODO 2146
#define IDS_TITLE_ANNIVERSARY 2147
#define IDS_TITLE_PLANNER 2148
#define IDS_TITLE_ADDRESS 2149
#define IDS_TITLE_NOTES 2150
#define IDS_TITLE_REPORTS 2151
// The Reports view's print box and address report (exchange/ui): block 2144..2159 is this table's.
#define IDS_REPORT_PAGE 2152            // "Page  %d     "
#define IDS_REPORT_TOP_OF_LIST 2153     // "top of list"
#define IDS_REPORT_BOTTOM_OF_LIST 2154  // "bottom of list"
#define IDS_TITLE_HOME 2318
// The anniversary kinds 1001..1007: "Public\nHoliday" .. "Birthdays" (2300..2306).
#define IDS_ANNIVERSARY_KIND_FIRST 2300
// Titles of the caption strip (Expenses and Globe use theirs for both).
#define IDS_CAPTION_CALENDAR 2411
#define IDS_CAPTION_TODO 2412
#define IDS_CAPTION_PLANNER 2413
#define IDS_CAPTION_ADDRESS_BOOK 2414
#define IDS_CAPTION_NOTES 2415
#define IDS_CAPTION_LINKS 2416
#define IDS_CAPTION_ANNIVERSARY 2417
#define IDS_CAPTION_REPORTS 2418
#define IDS_CAPTION_HOME 2419
#define IDS_HOME_TODAY 2420  // the Home page's date line on today
#define IDS_TITLE_GLOBE 2470
#define IDS_TITLE_EXPENSES 3151
// What the last repair could not keep, told at the start after it (app/frame/ui): block
// 45296..45311 is this table's.
#define IDS_REPAIR_SUMMARY 45296         // "%s": the lines below
#define IDS_REPAIR_KIND_LINE 45297       // "%s" the section, "%ld" kept, "%ld" not saved
#define IDS_REPAIR_KIND_LINE_MORE 45298  // the same, when a broken chain may have hidden more
#define IDS_REPAIR_LOST_FILES 45299      // "%s": the files not read whole
#define IDS_REPAIR_BIN_EMPTIED 45300
#define IDS_REPAIR_CORRECTED 45301       // "%d": appointments kept with a field put right
#define IDS_REPAIR_LINKS_LEFT_OUT 45302  // "%ld": links not carried over
#define IDS_REPAIR_KIND_LINK_PROJECTS 45303
#define IDS_REPAIR_KIND_ATTACHED_NOTES 45304
#define IDS_REPAIR_KIND_LINK_ITEMS 45305
#define IDS_REPAIR_KIND_CONTACTS 45306
#define IDS_IMPORT_CUT_SHORT 45307       // "%s" the import file, "%ld" the records it stored
#define IDS_ID_COUNTER_REBUILT 45308     // "%s": the path of the id counter
#define IDS_REPAIR_FOLDERS_MENDED 45309  // "%d" damaged note folders, "%s" the names they got
#define IDS_REPAIR_SUMMARY_OTHER \
  45310  // "%s": as IDS_REPAIR_SUMMARY, for a repair not after a crash
#define IDS_REPAIR_INDEX_LOST 45311
