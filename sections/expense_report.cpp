/*
 * Adds up expenses by type and day, and writes the expense report. Both jobs read the store's
 * records without changing them and turn dates into day indexes, so that ranges compare as plain
 * integers. The report takes its type and dates from the header, fills in title, columns and row
 * count there, and hands the header to the report file last, when the count is known. A store
 * without records gives zero totals, or a report with only its total row.
 */
#include "sections/expense_report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/sections/report_file.h"

namespace {

// Equals what the stored selection "-1" parses to, so it needs no case of its own.
constexpr int kAllTypes = -1;
constexpr const char* kAmountPadding = "                                               ";  // 47

int DayOf(const ExpenseRecord& record) {
  return GetDayIndex(record.year, record.month, record.day);
}

// A stored value as one field: TAB, CR and LF would split the row, so they become blanks.
std::string Field(std::string_view value) {
  std::string text(value);
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

void SetColumn(ReportHeader* header, int column, const char* title, int width) {
  CopyFixedText(header->columnTitles[column], title);
  header->columnWidths[column] = width;
}

}  // namespace

int GetExpenseReportType(const ReportHeader& header) {
  // The copy gives strtol the terminating zero that a full selection field may lack.
  std::string text(
      FixedTextView(reinterpret_cast<const char*>(header.selection), sizeof header.selection));
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // Without a number strtol leaves end at the start, which selects every type; text after a number
  // is ignored, so "7x" reads as 7.
  return end == text.c_str() ? kAllTypes : static_cast<int>(value);
}

void SetExpenseReportType(ReportHeader* header, int typeIndex) {
  // The zeroed buffer is copied whole, so no digits of a longer earlier selection remain behind
  // the new number.
  char text[sizeof header->selection] = {};
  std::snprintf(text, sizeof text, "%d", typeIndex);
  std::memcpy(header->selection, text, sizeof text);
}

// Both ends count: with days 100 to 102, an expense of day 102 is held and one of day 103 is not.
// A range that is off holds everything.
bool ExpenseDayRange::Holds(const ExpenseRecord& record) const {
  if (!on) return true;
  int day = DayOf(record);
  return day >= fromDay && day <= toDay;
}

ExpenseTotals ComputeExpenseTotals(const ExpenseStore& store, const ExpenseDayRange& range) {
  ExpenseTotals totals;
  const ExpenseRecord* records = store.GetExpenseRecords();
  for (int i = 0; records && i < store.GetExpenseCount(); ++i) {
    const ExpenseRecord& record = records[i];
    // Guards the index into byType. Skipping the record here also keeps it out of the grand total,
    // so that total stays the sum of the types.
    if (record.typeIndex < 0 || record.typeIndex >= kExpenseTypeCapacity) continue;
    if (!range.Holds(record)) continue;
    double value = ExpenseAmountValue(record.amount);
    totals.byType[record.typeIndex] += value;
    totals.all += value;
  }
  return totals;
}

// Returns copies, which stay valid when the store is sorted or closed afterwards.
std::vector<ExpenseRecord> ExpensesOfType(const ExpenseStore& store, int typeIndex,
                                          const ExpenseDayRange& range) {
  std::vector<ExpenseRecord> found;
  const ExpenseRecord* records = store.GetExpenseRecords();
  for (int i = 0; records && i < store.GetExpenseCount(); ++i) {
    if (records[i].typeIndex == typeIndex && range.Holds(records[i])) found.push_back(records[i]);
  }
  return found;
}

int WriteExpenseReport(const ExpenseStore& store, const std::string& path, ReportHeader* header,
                       const std::vector<std::string>& typeNames, ExpenseShortDate shortDate) {
  int type = GetExpenseReportType(*header);
  char from[32], to[32];
  shortDate(from, sizeof from, header->fromDay, header->fromMonth, header->fromYear);
  shortDate(to, sizeof to, header->toDay, header->toMonth, header->toYear);
  char title[sizeof header->title + 64];
  if (type == kAllTypes) {
    std::snprintf(title, sizeof title, "All Expenses [%s-%s]", from, to);
  } else {
    // Rejected before the header is touched or a file created.
    if (type < 0 || type >= kExpenseTypeCapacity) return 0;
    // A valid index beyond the known names still gives a report, with an empty name in its title.
    std::string name = type < static_cast<int>(typeNames.size()) ? typeNames[type] : "";
    std::snprintf(title, sizeof title, "%s [%s-%s]", name.c_str(), from, to);
  }
  header->kind = kReportExpenses;
  CopyFixedText(header->title, title);
  // Clears what an earlier report left in the header, as only the first three columns are set
  // below.
  std::memset(header->columnTitles, 0, sizeof header->columnTitles);
  std::memset(header->columnWidths, 0, sizeof header->columnWidths);
  SetColumn(header, 0, "Date", 10);
  SetColumn(header, 1, "Type", 15);
  SetColumn(header, 2, "Amount", 15);
  header->columnCount = 3;
  header->rowCount = 0;

  // A sorted copy: the store keeps its order and its current expense.
  const ExpenseRecord* records = store.GetExpenseRecords();
  std::vector<ExpenseRecord> byDate;
  int first = GetDayIndex(header->fromYear, header->fromMonth, header->fromDay);
  int last = GetDayIndex(header->toYear, header->toMonth, header->toDay);
  for (int i = 0; records && i < store.GetExpenseCount(); ++i) {
    const ExpenseRecord& record = records[i];
    int day = DayOf(record);
    // Both days are included; a first day after the last one selects nothing.
    if ((type == kAllTypes || record.typeIndex == type) && day >= first && day <= last)
      byDate.push_back(record);
  }
  std::stable_sort(byDate.begin(), byDate.end(),
                   [](const ExpenseRecord& a, const ExpenseRecord& b) {
                     // Expenses of the same day follow by id. Sorting through CompareExpenses
                     // rather than SortExpenses leaves the remembered sort order alone.
                     return CompareExpenses(a, b, kExpenseByDate) < 0;
                   });

  ReportFile report;
  bool ok = report.Create(path);
  double total = 0;
  for (const ExpenseRecord& record : byDate) {
    if (!ok) break;
    char date[32];
    shortDate(date, sizeof date, record.day, record.month, record.year);
    // Only the values pass through Field; the tabs and line end added here are the real
    // separators.
    std::string row = Field(date) + '\t' + Field(FixedTextView(record.typeName)) + '\t' +
                      Field(FixedTextView(record.amount)) + kAmountPadding + "\r\n";
    ok = report.WriteRow(row);
    // Sums the parsed value while the row shows the stored text, so an amount that is not a number
    // is printed but adds 0.
    total += ExpenseAmountValue(record.amount);
    ++header->rowCount;
  }
  char totalText[64];
  // The two blank fields put the total under Amount. Amounts "10.50" and "-2.25" give "Total:
  // 8.25" and a rowCount of 3.
  std::snprintf(totalText, sizeof totalText, " \t \tTotal: %.2f\r\n", total);
  ok = ok && report.WriteRow(totalText);
  ++header->rowCount;
  // Finish runs only when every row was written.
  return ok ? report.Finish(*header) : kReportFailed;
}
