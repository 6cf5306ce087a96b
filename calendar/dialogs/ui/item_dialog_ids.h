// Resource ids of the item dialogs' shared dialogs: the suggestion picker and its "New" box,
// the time-clash dialog and the recurrence dialog (templates in item_dialogs.rc). The templates
// have names, written bare in the script and quoted in the code.
#pragma once

// "DLG_NOVITEKST" ("New"): one suggestion's text.
#define IDC_NEW_SUGGESTION_TEXT 287

// "DLG_PREDLOG_PODSETNIK" and "DLG_PREDLOG_PLANNER" ("Suggestions"), and the suggestion list
// of the section options dialogs.
#define IDC_SUGGESTION_LIST 1000
#define IDC_SUGGESTION_OPTIONS 285
#define IDC_SUGGESTION_HINT 122

// "CONFLICTING" ("Conflicting Appointment").
#define IDC_CLASH_SKIP 1011
#define IDC_CLASH_START_LIST 1056
#define IDC_CLASH_END 200
#define IDC_CLASH_DATE 1055
#define IDC_CLASH_STORED_START 1057
#define IDC_CLASH_STORED_TEXT 1089

// "DLG_RECURRING" and "DLG_RECURRING_FROM_EDIT_DLG" ("Recurring Appointment").
#define IDC_RECUR_DAILY 202
#define IDC_RECUR_WEEKLY 203
#define IDC_RECUR_MONTHLY_DATES 204
#define IDC_RECUR_MONTHLY_DAYS 205
#define IDC_RECUR_YEARLY 206
#define IDC_RECUR_EVERY 207
#define IDC_RECUR_UNIT_DAYS 209
#define IDC_RECUR_UNIT_WEEKS 210
#define IDC_RECUR_UNIT_MONTHS 211
#define IDC_RECUR_UNIT_YEARS 212
#define IDC_RECUR_MONDAY 213  // .. 219 Sunday
#define IDC_RECUR_SUNDAY 219
#define IDC_RECUR_WEEK1_CAPTION 220
#define IDC_RECUR_WEEK1_LIST 221
#define IDC_RECUR_WEEK2_CAPTION 222
#define IDC_RECUR_WEEK2_LIST 223
#define IDC_RECUR_WEEK3_CAPTION 224
#define IDC_RECUR_WEEK3_LIST 225
#define IDC_RECUR_WEEK4_CAPTION 226
#define IDC_RECUR_WEEK4_LIST 227
#define IDC_RECUR_LAST_WEEK_LIST 311
#define IDC_RECUR_DAY_GRID 228
#define IDC_RECUR_LAST_DAY 229
#define IDC_RECUR_DAY_FRAME 100
#define IDC_RECUR_WEEKENDS 302
#define IDC_RECUR_UNTIL 315
#define IDC_RECUR_FOR 316
#define IDC_RECUR_FOR_COUNT 317
#define IDC_RECUR_FOR_UNIT 318
#define IDC_RECUR_FROM 200
#define IDC_RECUR_TO 201
#define IDC_RECUR_FROM_DATE 300
#define IDC_RECUR_TO_DATE 301
#define IDC_RECUR_SET 1000
// The controls that "Set recurring" enables and disables: every id from 200 to 399.
#define IDC_RECUR_FIRST_RULE_CONTROL 200
#define IDC_RECUR_LAST_RULE_CONTROL 399

// The help command of the dialogs, and the help file with its keywords.
#define IDC_DIALOG_HELP 4321
#define IDS_HELP_CONFLICT 7142   // "Conflict"
#define IDS_HELP_RECURRING 7145  // "Recurring"

// Texts.
// "Starting date should be an earlier date than the end one.": the reports keep this text in
// their string block (exchange/ui/reports.rc, IDS_REPORT_DATE_ORDER).
#define IDS_START_NOT_BEFORE_END 1077
#define IDS_NO_WEEKDAY_CHOSEN 2423  // in the frame's block (recurrence_strings.rci)
#define IDS_NO_MONTH_DAY_CHOSEN 2424
#define IDS_NO_OCCURRENCE 2425   // "There is no occurrence within the selected date range."
#define IDS_FOR_UNIT_FIRST 2426  // "Day(s)", "Week(s)", "Month(s)", "Year(s)": 2426..2429
#define IDS_NO_FREE_START 40704  // an edit whose clash leaves no free start
