// The Expenses section's entry points for the search dialog: the search over the store (its hit
// lines go to the report line callback) and going to a listed expense.
#pragma once

#include <cstdint>

void SearchExpenses(const char* text);
// The expense at its position in the expense file: selected, and the view refreshed.
void GoToExpenseAt(std::int32_t filePosition);
