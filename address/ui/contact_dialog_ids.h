// The ids of the dialogs that find and reach contacts: the address search, the internet book,
// the phone call and the call notes. Shared by contact_dialogs.rc and the C++.
#pragma once

// "Search - [ Address ]".
#define IDD_ADDRESS_SEARCH 3105
#define IDC_ADDRESS_FIND_TEXT 100
#define IDC_ADDRESS_FIND_DONE 102
#define IDC_ADDRESS_FIND_LIST 103
#define IDC_ADDRESS_FIND_GO_TO 104
#define IDC_ADDRESS_FIND_EDIT 105
#define IDC_ADDRESS_FIND_NOTES 201

// "Internet Book"; the dialog ends with IDOK, 0 or IDC_INTERNET_NEW.
#define IDD_INTERNET_BOOK 3080
#define IDC_INTERNET_LIST 100
#define IDC_INTERNET_TYPED 101
#define IDC_INTERNET_EMAIL 200
#define IDC_INTERNET_WEB 201
#define IDC_INTERNET_PHONE 202
#define IDC_INTERNET_ALL 203
#define IDC_INTERNET_NEW 250
// The item pictures, 16 x 16 on magenta.
#define IDB_INTERNET_EMAIL 7060
#define IDB_INTERNET_WEB 7061
#define IDB_INTERNET_PHONE 7063

// "Phone Call" and "Call - Notes".
#define IDD_PHONE_CALL "dlg_TelCall"
#define IDD_CALL_NOTES "dlg_TelNotes"
#define IDC_PHONE_NUMBER 101
#define IDC_CALL_PROJECT 200
#define IDC_CALL_CONTACT 500
#define IDC_CALL_NOTES 501
#define IDC_CALL_START 502
#define IDC_CALL_ADD 503
#define IDC_CALL_LINK 504
#define IDC_CALL_PROJECT_LABEL 505
#define IDM_CALL_REQUEST 600  // posted to "Call - Notes" once it shows: the call is requested

// Texts (block 41856..41871 belongs to contact_dialogs.rc): button 1 of the internet book.
#define IDS_INTERNET_SELECT 41856
#define IDS_INTERNET_GO 41857
#define IDS_INTERNET_CALL 41858
#define IDS_INTERNET_SEND 41859
