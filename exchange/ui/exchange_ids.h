// Ids of the export wizard, the print dialog and the web publishing wizard (shared by
// exchange.rc and the C++).
#pragma once

// Export wizard pages "Text Export Wizard" and its side picture.
#define IDD_EXPORT_SECTION 3000
#define IDD_EXPORT_RANGE 3001
#define IDD_EXPORT_DELIMITER 3002
#define IDD_EXPORT_HEADER 3003
#define IDD_EXPORT_FIELDS 3004
#define IDD_EXPORT_FILE 3005
#define IDB_EXPORT_WIZARD 2006
#define IDC_EXPORT_PICTURE 90
// Page 3000: "Calendar" .. "Address Book".
#define IDC_EXPORT_CALENDAR 100
#define IDC_EXPORT_TODO 101
#define IDC_EXPORT_PLANNER 102
#define IDC_EXPORT_NOTES 103
#define IDC_EXPORT_ANNIVERSARY 104
#define IDC_EXPORT_ADDRESS 105
// Page 3001.
#define IDC_RANGE_BOX 99
#define IDC_RANGE_FROM 100
#define IDC_RANGE_TO 101
#define IDC_RANGE_FROM_TEXT 102
#define IDC_RANGE_TO_TEXT 103
#define IDC_RANGE_GROUP_LABEL 104
#define IDC_RANGE_GROUP 105
#define IDC_RANGE_FOLDER_LABEL 106
#define IDC_RANGE_FOLDER 107
#define IDC_RANGE_FROM_YEAR 108
#define IDC_RANGE_FROM_YEAR_LABEL 109
#define IDC_RANGE_TO_YEAR 110
#define IDC_RANGE_TO_YEAR_LABEL 111
// Page 3002, and the separator pages 3012 and 4063 of the import.
#define IDC_DELIM_COMMA 101
#define IDC_DELIM_SPACE 102
#define IDC_DELIM_SEMICOLON 103
#define IDC_DELIM_TAB 104
#define IDC_DELIM_QUALIFIER 105
// Page 3003.
#define IDC_HEADER_YES 100
#define IDC_HEADER_NO 101
// Page 3004.
#define IDC_FIELDS_AVAILABLE 100
#define IDC_FIELDS_EXPORT 101
#define IDC_FIELDS_ADD_ALL 102
#define IDC_FIELDS_ADD 103
#define IDC_FIELDS_REMOVE 104
#define IDC_FIELDS_REMOVE_ALL 105
// Page 3005.
#define IDC_FILE_NAME 100
#define IDC_FILE_BROWSE 101

// Web publishing wizard "Orvane WebPublish" and its top picture.
#define IDD_WEB_SECTION 3020
#define IDD_WEB_RANGE 3021
#define IDD_WEB_SUMMARY 3023
#define IDB_WEB_WIZARD 8011
#define IDC_WEB_PICTURE 90
#define IDC_WEB_CALENDAR 100
#define IDC_WEB_ADDRESS 101
#define IDC_WEB_TODO 102
#define IDC_WEB_PLANNER 103
// Page 3021.
#define IDC_WEB_DATE_PROMPT 80
#define IDC_WEB_GROUP_PROMPT 81
#define IDC_WEB_GROUP_LABEL 82
#define IDC_WEB_FROM_BOX 92
#define IDC_WEB_TO_BOX 93
#define IDC_WEB_FROM 100
#define IDC_WEB_FROM_TEXT 101
#define IDC_WEB_TO 102
#define IDC_WEB_TO_TEXT 103
#define IDC_WEB_HEADING_CALENDAR 110
#define IDC_WEB_HEADING_ADDRESS 111
#define IDC_WEB_HEADING_TODO 112
#define IDC_WEB_HEADING_PLANNER 113
#define IDC_WEB_HEADING_LABEL 114
#define IDC_WEB_GROUP 300
// Page 3023.
#define IDC_WEB_SUMMARY_SECTION 120
#define IDC_WEB_SUMMARY_FROM_LABEL 121
#define IDC_WEB_SUMMARY_FROM 122
#define IDC_WEB_SUMMARY_TO_LABEL 123
#define IDC_WEB_SUMMARY_TO 124
#define IDC_WEB_SUMMARY_HEADING 125
#define IDC_WEB_FOLDER 104

// The print dialog "DLG_PREVIEW".
#define IDC_PRINT_CALENDAR 100
#define IDC_PRINT_PLANNER 102
#define IDC_PRINT_ANNIVERSARY 103
#define IDC_PRINT_ADDRESS 104
#define IDC_PRINT_SETTINGS_BOX 110
#define IDC_PRINT_FROM 111
#define IDC_PRINT_TO 112
#define IDC_PRINT_FROM_TEXT 113
#define IDC_PRINT_TO_TEXT 114
#define IDC_PRINT_GROUP_LABEL 115
#define IDC_PRINT_GROUP 116
#define IDC_PRINT_YEAR_LABEL 117
#define IDC_PRINT_YEAR 118
#define IDC_PRINT_DAY 119
#define IDC_PRINT_MONTH 120
#define IDC_PRINT_YEAR_PERIOD 121
#define IDC_PRINT_WEEK 122
#define IDC_PRINT_CURRENT 123
#define IDC_PRINT_ALL 124
#define IDC_PRINT_KEY_RANGE 125
#define IDC_PRINT_FROM_KEY_LABEL 126
#define IDC_PRINT_FROM_KEY 127
#define IDC_PRINT_TO_KEY_LABEL 128
#define IDC_PRINT_TO_KEY 129
#define IDC_PRINT_SORT_LABEL 130
#define IDC_PRINT_SORT 131
#define IDC_PRINT_EMPTY 500
#define IDC_PRINT_PICTURE 501
#define IDC_PRINT_NOTE 600
#define IDC_PRINT_NOTE_LABEL 601

// Text import wizard pages "Text Import Wizard" (the export wizard's side picture).
#define IDD_IMPORT_FILE 3010
#define IDD_IMPORT_FIRST_LINE 3011
#define IDD_IMPORT_SEPARATOR 3012
#define IDD_IMPORT_SECTION 3013
#define IDD_IMPORT_MAP 3014
// Page 3013: the section radios as on page 3000, the group and folder lists.
#define IDC_IMPORT_GROUP_LABEL 106
#define IDC_IMPORT_GROUP 107
#define IDC_IMPORT_FOLDER_LABEL 108
#define IDC_IMPORT_FOLDER 109
// Pages 3011 and 3012.
#define IDC_IMPORT_PREVIEW 100
#define IDC_IMPORT_HEADER_YES 101
#define IDC_IMPORT_HEADER_NO 102
#define IDC_IMPORT_QUALIFIER 105
#define IDT_IMPORT_PREVIEW 500
// Page 3014.
#define IDC_MAP_TARGETS 100
#define IDC_MAP_SOURCE 101
#define IDC_MAP_FIELDS 102
#define IDC_MAP_CLEAR 200
#define IDC_MAP_DEFAULT 201
#define IDC_MAP_NEEDS 202  // what the map must hold before Finish
// The address-book variant "Windows Address Book import ": page 4061 (instructions, group and
// file), then 4062..4064 as 3011, 3012 and 3014.
#define IDD_IMPORT_WAB_FILE 4061
#define IDD_IMPORT_WAB_FIRST_LINE 4062
#define IDD_IMPORT_WAB_SEPARATOR 4063
#define IDD_IMPORT_WAB_MAP 4064
#define IDC_IMPORT_WAB_STEPS 200
// The progress box of an import.
#define IDC_IMPORT_PROGRESS_TEXT 100

// The mail-client import dialog "MS Outlook import" and its progress window.
#define IDD_MAIL_IMPORT 4058
#define IDD_MAIL_PROGRESS 4059
#define IDC_MAIL_CALENDAR 100
#define IDC_MAIL_TASKS 101
#define IDC_MAIL_CONTACTS 102
#define IDC_MAIL_NOTES 103
#define IDC_MAIL_GROUP 200
#define IDC_MAIL_FOLDER 201
#define IDC_MAIL_NO_DUPLICATES 300
#define IDC_MAIL_PICTURE 500
#define IDC_MAIL_PROGRESS_TEXT 100

// Strings of block 40720..40735 (this script's only; the given numbers 3060, 3062 and 3063 are
// in the shell's table, shell/common/string_ids.h).
#define IDS_MAIL_NO_LIBRARY 40720        // "Could not load Quillet.dll"
#define IDS_MAIL_NO_SET_TYPE 40721       // "Could not load SetItemType() from Quillet.dll."
#define IDS_MAIL_NO_GET_ITEM 40722       // "Could not load GetItem() from Quillet.dll."
#define IDS_MAIL_PROGRESS 40723          // "%s: record = %d : success = %d"
#define IDS_MAIL_KIND_NAMES 40724        // "Contacts|Calendar|Tasks|Notes"
#define IDS_IMPORT_IGNORE_FIELD 40725    // "*** IGNORE THIS FIELD ***"
#define IDS_IMPORT_PROGRESS 40726        // "Line %d, Success %d"
#define IDS_EMPTY_ADDRESS_TYPE 40727     // "Empty Address Book Type"
#define IDS_PRINT_FILES_FAILED 40728     // the print data could not be written
#define IDS_PRINT_PATH_HAS_BLANK 40729   // a temporary path with a blank
#define IDS_PRINT_PROGRAM_MISSING 40730  // the report program could not be started
#define IDS_EXPORT_FOLDER_MISSING 40733  // "%s\nThe folder of this file does not exist. ..."
#define IDS_EXPORT_NOT_WRITABLE 40734    // "%s\nThis file cannot be written. ..."
// Block 40736..40751 (this script's only): what an import passed over, and why a wizard page
// refuses to go on.
#define IDS_IMPORT_LONGER_LINE 40736      // one line with more fields than the first
#define IDS_IMPORT_LONGER_LINES 40737     // n lines with more fields than the first
#define IDS_IMPORT_FILE_CUT 40738         // the file ends inside a record
#define IDS_IMPORT_RECORD_TOO_LONG 40739  // a record that does not end within the window
#define IDS_IMPORT_READ_FAILED 40740      // the file could not be read on
#define IDS_IMPORT_LINE_LOST 40741        // "Line %d was not imported."
#define IDS_IMPORT_LINES_LOST 40742       // "Lines %d to %d were not imported."
#define IDS_IMPORT_FIELD_COUNTS 40743     // a line whose field count differs from the first's
#define IDS_IMPORT_MAP_NEEDS 40744        // the targets the map still needs to finish
#define IDS_IMPORT_MAP_NEEDS_ANY 40745    // the address book: any one target
#define IDS_EXPORT_CHOOSE_FOLDER 40746    // no notes folder chosen
#define IDS_EXPORT_CHOOSE_GROUP 40747     // no address group chosen
#define IDS_EXPORT_NO_FOLDER 40748        // no notes folder in use
#define IDS_MAIL_IMPORT_DONE 40749        // the head of the mail-client import's summary
#define IDS_MAIL_IMPORT_KIND 40750        // "%s: %d read, %d imported"
#define IDS_MAIL_IMPORT_NOT_READ 40751    // "%s: not read"
