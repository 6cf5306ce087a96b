// The ids of the report program's resources, shared by folimo.rc and its code.
#pragma once

#define IDR_MAINFRAME 128        // the document template: accelerators and document strings
#define IDR_TOOLBAR 129          // the toolbar's four pictures, 80 x 15 each, side by side
#define IDD_REPORT_PRINTING 130  // the progress window of a print job

// Commands.
#define ID_REPORT_PRINT 57606   // the Print button and Alt+S
#define ID_REPORT_UNUSED 57607  // Alt+P: nothing handles it
#define ID_REPORT_EXIT 57665
#define ID_REPORT_HELP 57670
#define ID_REPORT_CONTEXT_HELP 57669
#define ID_PREV_PAGE 32783
#define ID_NEXT_PAGE 32784

// Texts.
#define IDS_REPORT_APP_TITLE 57344
#define IDS_REPORT_NO_DATA 200        // named files, none readable
#define IDS_REPORT_PRINT_FAILED 201   // a page could not be sent to the printer
#define IDS_REPORT_EMPTY_NOTICE 203   // "Empty templates without data."
#define IDS_REPORT_PAGE_COUNTER 204   // " Page %d from %d   "
#define IDS_REPORT_CAPTION 205        // "Print"
#define IDS_REPORT_CAPTION_NAMED 206  // "%s - Print"
#define IDS_REPORT_NOTHING_TO_PRINT 207
#define IDS_REPORT_PAGE_COUNTER_SO_FAR 208  // " Page %d from %d+   ", while counting
#define IDS_REPORT_DATA_CUT 211             // a print-data file that ends inside a record
#define IDS_REPORT_DATA_DAMAGED 212         // one with a record that does not read
#define IDS_REPORT_PAGES_SENT 213           // "%d pages sent ...", the progress of a print job
#define IDS_REPORT_RANGE_PAST_END 214       // a chosen page range that holds no page

// The thumbnail bar's child id.
#define IDC_REPORT_BAR 11
// The progress window's count of the pages sent.
#define IDC_REPORT_PAGES_SENT 1001
