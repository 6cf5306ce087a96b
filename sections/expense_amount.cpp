#include "sections/expense_amount.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/sections/expense_store.h"

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The text from its first digit, with "-" in front when a minus came before it.
std::string WithoutSign(const std::string& text) {
  std::size_t first = 0;
  bool negative = false;
  while (first < text.size() && !IsDigit(text[first])) negative |= text[first++] == '-';
  // Two appends: GCC 12 -O3 warns falsely (-Wrestrict) on a literal + string here.
  std::string result(negative && first < text.size() ? 1 : 0, '-');
  result.append(text, first, std::string::npos);
  return result;
}

// Digits, point and at most two decimals of "%f" of the value: cut, not rounded.
std::string TwoDecimals(double value) {
  char formatted[400];
  std::snprintf(formatted, sizeof formatted, "%f", value);
  std::string text(formatted);
  std::size_t point = text.find('.');
  return point == std::string::npos ? text + ".00" : text.substr(0, point + 3);
}

}  // namespace

std::string NormalizeExpenseAmount(const std::string& currency, const std::string& text) {
  if (text.empty()) return currency + "0.00";
  std::string number = WithoutSign(text);
  return currency + TwoDecimals(ExpenseAmountValue(number.c_str()));
}

std::string ComputeMileageAmount(const std::string& currency, const char* miles, const char* rate) {
  char product[400];
  std::snprintf(product, sizeof product, "%f",
                ExpenseAmountValue(miles) * ExpenseAmountValue(rate));
  return NormalizeExpenseAmount(currency, product);
}

bool StoredExpenseAmount(const std::string& fieldText, char (&amount)[12]) {
  std::string number = WithoutSign(fieldText);
  std::size_t integerPart = number.find('.');
  if (integerPart == std::string::npos) integerPart = number.size();
  if (integerPart > sizeof amount - 1) return false;
  std::memset(amount, 0, sizeof amount);
  std::memcpy(amount, number.data(), std::min(number.size(), sizeof amount - 1));
  return true;
}
