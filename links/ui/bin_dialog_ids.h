// Controls of the Undo Delete dialog "DLG_UNDOBIN" and its options dialog "DLG_OPTIUNDO",
// shared by links.rc and the C++.
#pragma once

#define IDC_BIN_LIST 100
#define IDC_BIN_UNDO 101
#define IDC_BIN_DELETE 102
#define IDC_BIN_OPTIONS 103
#define IDC_BIN_SELECT_ALL 121
#define IDC_BIN_COUNT 31
#define IDC_BIN_CAPACITY 32
#define IDC_BIN_OPTIONS_EDIT 100
