// The ids of the contact action dialogs ("Phone Call", "Send E-mail", "Go to Web") and of
// "History Report". Shared by contact_actions.rc and the C++.
#pragma once

#define IDD_CONTACT_CALL 3102
#define IDD_CONTACT_MAIL 3103
#define IDD_CONTACT_WEB 3104
// The controls the three share.
#define IDC_CONTACT_CHOICES 100
#define IDC_CONTACT_TARGET 101
#define IDC_CONTACT_ADD_TO_HISTORY 102

#define IDD_HISTORY_REPORT 3106
#define IDC_HISTORY_REPORT_TEXT 100
#define IDC_HISTORY_REPORT_PRINT 101
#define IDC_HISTORY_REPORT_EXPORT 102
#define IDC_HISTORY_REPORT_DONE 103

// Texts (block 41952..41967 belongs to contact_actions.rc): the history types an action is
// logged as, and the name the report is printed under.
#define IDS_CONTACT_LOGGED_CALL 41952
#define IDS_CONTACT_LOGGED_MAIL 41953
#define IDS_CONTACT_LOGGED_WEB 41954
#define IDS_HISTORY_REPORT_DOCUMENT 41955
