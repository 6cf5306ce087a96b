// String-table numbers of the menu texts of the quick new-item commands (quick_new_items.rc);
// the commands themselves, IDM_KEY_NEW_APPOINTMENT to IDM_KEY_NEW_EXPENSE, are in
// shell/common/command_ids.h. Macros, so that the resource script and the C++ share them.
#pragma once

#define IDS_QUICK_NEW_APPOINTMENT 2433  // Shift+F1
#define IDS_QUICK_NEW_TODO 2434
#define IDS_QUICK_NEW_PLANNER 2435
#define IDS_QUICK_NEW_ADDRESS 2436
#define IDS_QUICK_NEW_NOTE 2437
#define IDS_QUICK_NEW_ANNIVERSARY 2438
#define IDS_QUICK_NEW_LINK 2439
#define IDS_QUICK_NEW_MESSAGE 2460  // Shift+F8
#define IDS_QUICK_NEW_EMAIL 2461    // Shift+F9
#define IDS_QUICK_NEW_EXPENSE 2462  // Shift+F11
