// Ids of the notes window's controls and dialogs (shared by notes.rc and the C++).
#pragma once

#define IDC_NOTE_NEW 1000
#define IDC_NOTE_CHANGE 1001
#define IDC_NOTE_DELETE 1002
#define IDC_NOTE_EDIT_TEXT 1003
#define IDC_NOTE_NEW_FOLDER 1004
#define IDC_NOTE_EDIT_FOLDER 1005
#define IDC_NOTE_DELETE_FOLDER 1006
#define IDC_NOTE_TITLE 1007
#define IDC_NOTE_TEXT 1008
#define IDC_NOTE_SORT 1009
#define IDC_NOTE_APPLY 1010
#define IDC_NOTE_PRINT 1011
#define IDC_NOTE_EXPORT 1013
#define IDC_NOTE_IMPORT 1014
#define IDC_NOTE_DATE 1015
#define IDC_NOTE_COLOUR 1016
#define IDC_NOTE_SCROLL 1017

// "DLG_IZMENA_TM", the Edit Folder dialog.
#define IDC_FOLDER_NAME_LABEL 99
#define IDC_FOLDER_NAME 100
#define IDC_FOLDER_COLOUR 103
// "Print note" (template 3116).
#define IDD_PRINT_NOTE 3116
#define IDC_PRINT_NOTE_TEXT 100

// Strings of the notes window (their block 4160..4175 lives in notes.rc only).

// The notes' edit popup in the menu bar, also their context menu and that of the folder tabs
// (notes_menus.cpp).
#define IDR_NOTES_MENU 7150
