// The search dialog's controls, shared by search_dialog.rc and the C++. The template and its
// picture go by their names, "DLG_SEARCH" and "BMP_SEARCHITEM".
#pragma once

#define IDC_SEARCH_TEXT 100
#define IDC_SEARCH_RESULTS 101
#define IDC_SEARCH_COUNT 104
#define IDC_SEARCH_RUN 105
#define IDC_SEARCH_PROGRESS_COUNT 107
#define IDC_SEARCH_PROGRESS_PICTURE 108
#define IDC_SEARCH_LABEL 110
#define IDC_SEARCH_CALL 200
#define IDC_SEARCH_NOTES 201
