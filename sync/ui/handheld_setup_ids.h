// Ids of the handheld setup's dialogs (templates in handheld_setup.rc): "IDD_CONDUITS" (Palm
// conduits), "IDD_CONDUITS1" (Pocket PC sections) and the notice 4055 after the latter.
#pragma once

// The check boxes of both dialogs: section 0..3 is box 1001..1004.
#define IDC_SETUP_SECTION_FIRST 1001
#define IDC_SETUP_ADDRESS 1001
#define IDC_SETUP_CALENDAR 1002
#define IDC_SETUP_NOTES 1003
#define IDC_SETUP_TODO 1004

#define IDD_POCKET_NOTICE 4055
#define IDC_NOTICE_TEXT 100
#define IDC_NOTICE_PICTURE 500
