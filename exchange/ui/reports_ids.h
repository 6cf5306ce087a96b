// Control, dialog and string ids of the Reports view, its parameter dialogs and its printing,
// shared by reports.rc and the code. This script owns the string blocks 1072..1087 and
// 2080..2095.
#pragma once

// The view's buttons and kind list.
#define IDC_REPORT_BUTTON 1000
#define IDC_REPORT_FONT 1001
#define IDC_REPORT_EXPORT 1002
#define IDC_REPORT_PRINT 1003
#define IDC_REPORT_KIND 1004

// Messages.
#define IDS_REPORT_ERROR 1072         // "Error in the chosen report!"
#define IDS_REPORT_NO_MEMORY 1073     // "Not enough memory."
#define IDS_REPORT_NO_ADDRESS 1074    // "No Address Book exists!"
#define IDS_REPORT_FILE_ERROR 1075    // "Error in creating a file."
#define IDS_REPORT_CANCELLED 1076     // "Printing cancelled."
#define IDS_REPORT_DATE_ORDER 1077    // "Starting date should be an earlier date than the end one."
#define IDS_REPORT_MONTH_ORDER 1078   // the same, for the anniversary months
#define IDS_REPORT_FIELD_CHOSEN 1079  // "This Field has already been added."
#define IDS_REPORT_FIELD_KEPT 1080    // "The first and second Fields cannot be removed."
#define IDS_REPORT_KEYS_MISSING 1081  // "Enter text at which you want search to start and end!"
#define IDS_REPORT_KEYS_SWAPPED 1082  // "Text at which ... need to switch positions."
#define IDS_NOTE_TITLE_EXISTS 1087    // "This Text Title already exists !" (an inbox's note)
#define IDS_REPORT_CAPTION 2084       // "Report: %s - %ld lines"
#define IDS_REPORT_ADDRESS_ALL 2085   // "Address Book [%s]"
#define IDS_REPORT_ADDRESS_RANGE 2086  // "Address Book [%s From %s To %s]"
#define IDS_REPORT_PRINTING 2087       // "Printing the chosen data ..."
#define IDS_REPORT_ERROR_CAPTION 2088  // "Error"
#define IDS_REPORT_BUTTON_TEXT 2089    // "&Report", "Fon&t", "E&xport", "&Print" (2089..2092)
#define IDS_REPORT_KIND_FIRST 2093     // "Calendar", "To Do", "Anniversary" (2093..2095)

// "Calendar Report" (DLG_IROK).
#define IDC_IROK_FROM 1010
#define IDC_IROK_TO 1011
#define IDC_IROK_FROM_TEXT 10
#define IDC_IROK_TO_TEXT 20
#define IDC_IROK_TODAY 1012
#define IDC_IROK_DATE 1020  // 1020..1022: Date, From (time), To (time)
#define IDC_IROK_FIND 1023

// "To Do Report" (DLG_IPOSL).
#define IDC_IPOSL_FROM_YEAR 1001
#define IDC_IPOSL_FROM_MONTH 1002
#define IDC_IPOSL_TO_YEAR 1003
#define IDC_IPOSL_TO_MONTH 1004
#define IDC_IPOSL_CURRENT 1005
#define IDC_IPOSL_PRIORITY_FIRST 1015  // 1015..1023: priorities 1..9
#define IDC_IPOSL_PRIORITY 1030
#define IDC_IPOSL_START 1031
#define IDC_IPOSL_END 1032
#define IDC_IPOSL_FIND 1013

// "Anniversary Report" (DLG_IGOD).
#define IDC_IGOD_FROM_MONTH 1002
#define IDC_IGOD_TO_MONTH 1004
#define IDC_IGOD_CURRENT 1005
#define IDC_IGOD_FIND 1023

// "Address Book Report" (DLG_IADR).
#define IDC_IADR_GROUP 1003
#define IDC_IADR_AVAILABLE 1004
#define IDC_IADR_CHOSEN 1005
#define IDC_IADR_ADD 1006
#define IDC_IADR_REMOVE 1007
#define IDC_IADR_DEFAULT 1009
#define IDC_IADR_ALL 1010
#define IDC_IADR_FROM 1001
#define IDC_IADR_TO 1002

// The print boxes: "DLG_PRINT" of the report, "PrintDlgBox" of edit texts.
#define IDC_PRINT_PAGE 100
#define IDM_PRINT_SET_PAGE 1001

// The Reports view's edit popup in the menu bar and its context menu.
#define IDR_REPORTS_EDIT_MENU 7160
#define IDR_REPORTS_CONTEXT_MENU 7161
