// Control ids of the database dialogs (templates in database_dialogs.rc).
#pragma once

// "Upis", the database chooser.
#define IDC_CHOOSER_LIST 101
#define IDC_CHOOSER_NEW 102
#define IDC_CHOOSER_DELETE 103
#define IDC_CHOOSER_PASSWORD 105
#define IDC_CHOOSER_DEFAULT 110
#define IDC_CHOOSER_OPENGL 111
#define IDC_CHOOSER_BACKGROUND 120
#define IDC_CHOOSER_COMPACT 130

// "IME", a new database.
#define IDC_NEW_PASSWORD 101
#define IDC_NEW_CONFIRMATION 102
#define IDC_NEW_NAME 103
#define IDC_NOTE 2125

// "DLG_LOZ2", the default database's password at start-up.
#define IDC_START_PASSWORD 100
#define IDC_START_CHOOSE 101

// "LOZINKA", a password.
#define IDC_PASSWORD 101

// "IZMENALOZINKE", changing the password.
#define IDC_CHANGE_OLD 101
#define IDC_CHANGE_NEW 102
#define IDC_CHANGE_OLD_LABEL 103
#define IDC_CHANGE_CONFIRMATION 104
#define IDC_CHANGE_DELETE 106

// "DLG_INPUTUSER", the number of users.
#define IDC_ONE_USER 101
#define IDC_MORE_USERS 102

// 3081 "Convert data".
#define IDD_CONVERT_DATA 3081
#define IDC_CONVERT_BACKUP 100
#define IDC_CONVERT_CONVERT 101
