/*
 * Runs the search text over the expense store and turns a chosen hit into the current expense;
 * with no store open, both do nothing.
 */
#include <string>

#include "sections/ui/expense_search.h"

#include "sections/ui/expense_cards_pane.h"
#include "shell/common/regional_format.h"
#include "store/sections/expense_store.h"

void SearchExpenses(const char* text) {
  ExpenseStore* store = TheExpenseStore();
  if (!store) return;
  std::string lowered(text);  // the store lowers its copy in place
  store->SearchExpenses(lowered.data(), FormatPaddedDate);
}

void GoToExpenseAt(std::int32_t filePosition) {
  ExpenseStore* store = TheExpenseStore();
  ExpenseRecord record{};
  // A position that cannot be read leaves the selection as it was.
  if (!store || !store->ReadExpenseAt(&record, filePosition)) return;
  store->SelectExpenseById(record.id);
  RefreshExpensesView();
}
