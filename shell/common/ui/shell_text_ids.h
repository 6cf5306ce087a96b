// Ids of string-table texts of the shell's windows (the texts are in shell_common.rc). Texts
// whose numbers fall into one block of 16 must be in one resource script: the linker cannot
// merge a block that two scripts define. Plain defines, so that the resource compiler reads them.
#pragma once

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
