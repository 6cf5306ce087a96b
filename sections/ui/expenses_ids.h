// Dialog, control, command and string ids of the Expenses section, shared by expenses.rc and
// the code.
#pragma once

#include "sections/expense_text_ids.h"

// Dialogs.
#define IDD_EXPENSE 3037
#define IDD_PICK_LIST 3038
#define IDD_NEW_PICK_ITEM 3039
#define IDD_EXPENSES_OPTIONS 3040
#define IDD_NEW_EXPENSE_TYPE 3041

#define IDD_EXPENSE_REPORT 3042
#define IDD_EXPENSE_TOTALS 3043
#define IDD_EXPENSES_OF_TYPE 3044

// "Total & type" (3043) and the list of one type's expenses (3044).
#define IDC_TOTALS_LIST 100
#define IDC_TOTALS_ALL 101
#define IDC_TOTALS_SUM 102
#define IDC_TOTALS_FROM 103
#define IDC_TOTALS_FROM_TEXT 104
#define IDC_TOTALS_TO 105
#define IDC_TOTALS_TO_TEXT 106
#define IDC_TOTALS_TYPES 107
#define IDC_OF_TYPE_LIST 100
#define IDC_OF_TYPE_SUM 101
#define IDC_OF_TYPE_GO_TO 102
#define kExpenseChosenInList 100  // "Total & type" ends so after a "&Go To"

// "Expense Report" (3042).
#define IDC_EXPREP_FROM 101
#define IDC_EXPREP_FROM_TEXT 102
#define IDC_EXPREP_TO 103
#define IDC_EXPREP_TO_TEXT 104
#define IDC_EXPREP_ALL 105
#define IDC_EXPREP_TYPES 106
#define IDC_EXPREP_TODAY 107
#define IDC_EXPREP_MONTH 108
#define IDC_EXPREP_YEAR 109
#define IDC_EXPREP_MAKE 110

// "Expense" (3037).
#define IDC_EXPENSE_TYPE 100
#define IDC_EXPENSE_DATE_BUTTON 101
#define IDC_EXPENSE_DATE 102
#define IDC_EXPENSE_ACCOUNT 103
#define IDC_EXPENSE_COLOUR 104
#define IDC_EXPENSE_AMOUNT 105
#define IDC_EXPENSE_CITY 106
#define IDC_EXPENSE_REMARK 107
#define IDC_EXPENSE_EXTRA1 108
#define IDC_EXPENSE_EXTRA2 109
#define IDC_EXPENSE_EXTRA3 110
#define IDC_EXPENSE_EXTRA4 111
#define IDC_EXPENSE_RATE 112
#define IDC_EXPENSE_CURRENCY 114
#define IDC_EXPENSE_PICK_LIST 115
#define IDC_EXPENSE_LABEL1 200  // labels of 108..112
#define IDC_EXPENSE_LABEL5 204
#define IDC_EXPENSE_TOTAL 250
#define IDM_EXPENSE_CURRENCY_FIRST 500  // the currency pop-up's entries

// "Pick List" (3038), "New Item" (3039), "Expenses Options" (3040), "New Expense Type" (3041).
#define IDC_PICK_FIELD 100
#define IDC_PICK_ENTRIES 101
#define IDC_PICK_ADD 200
#define IDC_PICK_DELETE 201
#define IDC_EXPENSE_NEW_NAME 100
#define IDC_OPTIONS_TYPES 100
#define IDC_EXPENSE_OPTIONS_NEW 200
#define IDC_EXPENSE_OPTIONS_DELETE 201
#define IDC_OPTIONS_PICK_LIST 202

// The Expenses window's commands and its two lists.
#define IDM_EXPENSE_NEW 100
#define IDM_EXPENSE_EDIT 101
#define IDM_EXPENSE_DELETE 102
#define IDC_EXPENSE_SORT_LIST 104
#define IDC_EXPENSE_SCHEME_LIST 105
#define IDM_EXPENSES_TOTALS_REPORT 15  // lParam of the side bar's command 400
#define IDM_EXPENSES_TOTALS 16
#define IDC_EXPENSE_CARDS 106

// Texts of the window's lists: five orders, then seven schemes.
#define IDS_EXPENSE_SORT_FIRST 41200    // ..41204
#define IDS_EXPENSE_SCHEME_FIRST 41205  // ..41211
#define IDS_EXPENSE_TOTAL_LINE 41212    // "Total: %s"
#define IDS_EXPENSE_TYPE_LABEL 41213
#define IDS_EXPENSE_DATE_LABEL 41214
#define IDS_EXPENSE_CITY_LABEL 41215
#define IDS_EXPENSE_ACCOUNT_LABEL 41216
#define IDS_EXPENSE_REMARK_LABEL 41217

// The expenses' edit popup in the menu bar, also their context menu (the registry row in
// expenses_window.cpp sets their states).
#define IDR_EXPENSES_MENU 7190
