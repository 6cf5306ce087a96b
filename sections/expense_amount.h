// The amount of the Expense dialog: a currency sign followed by the amount with two decimals,
// cut (not rounded), its sign kept.
#pragma once

#include <string>

// "12" -> "$12.00", "$12.349" -> "$12.34", "-5" -> "$-5.00", "" or text without digits ->
// "$0.00": the leading characters that are not digits (a currency sign) are skipped, except
// that a minus sign among them is kept.
std::string NormalizeExpenseAmount(const std::string& currency, const std::string& text);
// The amount of a mileage expense: miles times rate, normalised.
std::string ComputeMileageAmount(const std::string& currency, const char* miles, const char* rate);
// The amount text as stored (the field text without its currency sign, at most 11
// characters); false when its integer part would not fit, so nothing of it may be cut.
bool StoredExpenseAmount(const std::string& fieldText, char (&amount)[12]);
