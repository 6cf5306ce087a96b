// The quick new-item commands (Shift+F1 to Shift+F11 in every section) and the string-table
// texts of their menu entries (quick_new_items.rc). Shared by the resource script and the code.
#pragma once

#define IDM_QUICK_NEW_APPOINTMENT 5600
#define IDM_QUICK_NEW_TODO 5601
#define IDM_QUICK_NEW_PLANNER 5602
#define IDM_QUICK_NEW_ADDRESS 5603
#define IDM_QUICK_NEW_NOTE 5604
#define IDM_QUICK_NEW_ANNIVERSARY 5605
#define IDM_QUICK_NEW_LINK 5606
#define IDM_QUICK_NEW_MESSAGE 5607
#define IDM_QUICK_NEW_EMAIL 5608
#define IDM_QUICK_NEW_EXPENSE 5609

#define IDS_QUICK_NEW_APPOINTMENT 2433
#define IDS_QUICK_NEW_TODO 2434
#define IDS_QUICK_NEW_PLANNER 2435
#define IDS_QUICK_NEW_ADDRESS 2436
#define IDS_QUICK_NEW_NOTE 2437
#define IDS_QUICK_NEW_ANNIVERSARY 2438
#define IDS_QUICK_NEW_LINK 2439
#define IDS_QUICK_NEW_MESSAGE 2460
#define IDS_QUICK_NEW_EMAIL 2461
#define IDS_QUICK_NEW_EXPENSE 2462
