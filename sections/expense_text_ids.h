// String-table ids of the expense texts, shared by sections/ui/expenses.rc and the code. The
// core takes the texts through an ExpenseTextLoader so that it stays free of resources.
#pragma once

#define IDS_EXPENSE_LIST_NAME_FIRST 1201  // 1201..1212: the twelve pick-list names
#define IDS_EXPENSE_PICK_ACCOUNT 1301
#define IDS_EXPENSE_PICK_AIRLINE_FIRST 1302  // ..1312
#define IDS_EXPENSE_PICK_CARRIER_FIRST 1313  // ..1322
#define IDS_EXPENSE_PICK_CITY_FIRST 1323     // ..1337
#define IDS_EXPENSE_PICK_GAS_FIRST 1338      // ..1345
#define IDS_EXPENSE_PICK_HOTEL_FIRST 1346    // ..1352
#define IDS_EXPENSE_PICK_PAYMENT_FIRST 1353  // ..1358; 1353 is the charge card
#define IDS_EXPENSE_PICK_RENTAL_FIRST 1359   // ..1363
#define IDS_EXPENSE_PICK_VENDOR 1364
#define IDS_EXPENSE_PICK_CURRENCY_FIRST 1365  // ..1369
#define IDS_EXPENSE_TYPE_FIRST 1371           // ..1385: the fifteen default types
#define IDS_EXPENSE_DELETE_QUESTION 1172
#define IDS_EXPENSES_PARTLY_LOADED 1174
// Block 1168..1183 comes from expenses.rc: the address report's field limit lives there too.
#define IDS_REPORT_FIELD_LIMIT 1173  // "Maximum number of Fields in Report is limited to %d."

// The labels of the type-dependent fields (2500..2513).
#define IDS_EXPENSE_LABEL_ORIGIN 2500
#define IDS_EXPENSE_LABEL_AIRLINE 2501
#define IDS_EXPENSE_LABEL_PAYMENT 2502
#define IDS_EXPENSE_LABEL_DESCRIPTION 2503
#define IDS_EXPENSE_LABEL_ATTENDEES 2504
#define IDS_EXPENSE_LABEL_LOCATION 2505
#define IDS_EXPENSE_LABEL_RENTAL 2506
#define IDS_EXPENSE_LABEL_RESTAURANT 2507
#define IDS_EXPENSE_LABEL_VENDOR 2508
#define IDS_EXPENSE_LABEL_GAS_STATION 2509
#define IDS_EXPENSE_LABEL_HOTEL 2510
#define IDS_EXPENSE_LABEL_MILES 2511
#define IDS_EXPENSE_LABEL_RATE 2512
#define IDS_EXPENSE_LABEL_CARRIER 2513
