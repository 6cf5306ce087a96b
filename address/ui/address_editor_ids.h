// The contact editor, dialog "Address Book" (3088): its controls, shared by address.rc and the
// C++. Edit 300 + k holds field 2 + k, edit 500 + k field 12 + k; label 200 + k belongs to edit
// 300 + k, 400 + k to 500 + k and 600 + k to 700 + k.
#pragma once

#define IDD_ADDRESS_EDITOR 3088
#define IDC_EDITOR_GROUP 100
#define IDC_EDITOR_TITLE 101
#define IDC_EDITOR_NAME 102
#define IDC_EDITOR_HOME_PAGE 103
#define IDC_EDITOR_WORK_PAGE 104
#define IDC_EDITOR_USER_PAGE 105
#define IDC_EDITOR_PAGE_BOX 106
#define IDC_EDITOR_HOME_LABEL 200
#define IDC_EDITOR_HOME_EDIT 300
#define IDC_EDITOR_WORK_LABEL 400
#define IDC_EDITOR_WORK_EDIT 500
#define IDC_EDITOR_USER_LABEL 600
#define IDC_EDITOR_USER_EDIT 700
#define IDC_EDITOR_NOTES 900
#define IDC_EDITOR_OK 90
#define IDC_EDITOR_CANCEL 91

#define IDC_EDITOR_HOME_COUNT 10
#define IDC_EDITOR_WORK_COUNT 12
#define IDC_EDITOR_USER_COUNT 16
