// The expenses' totals and report: "Total & type" with its list of one type's expenses, and the
// "Expense Report" of the Reports view, reached from the Expenses side bar or the view itself.
#pragma once

#include <windows.h>

#include "store/records/report_header.h"

// "Total & type"; after a "&Go To" in the list of a type the chosen expense becomes current in
// the Expenses view (1). Otherwise the dialog's result.
int ShowExpenseTotals(HWND parent);
// Without a header (from the Expenses section): opens the Reports view on the expense report,
// whose parameters command comes back here with the view's parameter block as header. With it:
// the report dialog; 1 when a report was made. Cancelled after coming from the Expenses
// section, the user goes back there.
int ShowExpenseReport(HWND parent, ReportHeader* header);
