// What the expenses add up to: the totals per expense type (optionally over a range of days)
// and the expense report of the Reports view, written as a report file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sections/expense_lists.h"
#include "store/records/report_header.h"
#include "store/sections/expense_store.h"

// The totals per type index and in all. With a range only the expenses from the first to the
// last day index (both counted) are summed; expenses of a type outside 0..49 are left out.
struct ExpenseTotals {
  double byType[kExpenseTypeCapacity] = {};
  double all = 0;
};
struct ExpenseDayRange {
  bool on = false;
  int fromDay = 0;  // day indexes (GetDayIndex)
  int toDay = 0;
  bool Holds(const ExpenseRecord& record) const;
};
ExpenseTotals ComputeExpenseTotals(const ExpenseStore& store, const ExpenseDayRange& range);
// The records of one type (in the range) in the store's order, as shown by the drill-down.
std::vector<ExpenseRecord> ExpensesOfType(const ExpenseStore& store, int typeIndex,
                                          const ExpenseDayRange& range);

// The expense type index in the report's selection ("-1" for every type); an empty or
// unreadable selection reads as every type.
int GetExpenseReportType(const ReportHeader& header);
void SetExpenseReportType(ReportHeader* header, int typeIndex);

// Writes the expense report of the header's dates and type selection (Reports view kind 5238):
// the expenses in date order, one row each ("date TAB type TAB amount" and 47 blanks), then the
// total row, all counted in rowCount. The store's own order and selection stay as they were.
// 1 when written; 0 (kReportFailed) when the file cannot be created or written, and for a type
// index that is neither -1 nor 0..49 (nothing is written).
using ExpenseShortDate = void (*)(char* buffer, std::size_t size, int day, int month, int year);
int WriteExpenseReport(const ExpenseStore& store, const std::string& path, ReportHeader* header,
                       const std::vector<std::string>& typeNames, ExpenseShortDate shortDate);
