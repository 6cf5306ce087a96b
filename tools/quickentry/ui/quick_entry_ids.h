// The ids of the quick-entry tools' resources, shared by their .rc files and their code.
#pragma once

#define IDD_QUICK_ENTRY 1000
#define IDI_QUICK_ENTRY 1000

// Both windows.
#define IDC_QUICK_TEXT 100
// The anniversary window.
#define IDC_ANNIV_DATE 102
#define IDC_ANNIV_ICON_FIRST 200  // 200..206: icons 1001..1007
#define IDC_ANNIV_ICON_LAST 206
// The planner window.
#define IDC_PLAN_FROM 101
#define IDC_PLAN_TO 102
#define IDC_PLAN_FROM_TEXT 103
#define IDC_PLAN_TO_TEXT 104

// Texts.
#define IDS_QUICK_CONFIRM 100      // "Confirm"
#define IDS_QUICK_DATE_ORDER 1077  // "Starting date should be an earlier date than the end one."
#define IDS_QUICK_NO_USER 3000     // "No default Orvane user"
#define IDS_QUICK_NOT_STORED 3001  // the inbox could not be written
