/*
 * Turns an error number into the fatal message and back, both through one prefix.
 */
#include "store/engine/database_errors.h"

#include "platform/fatal.h"

namespace {
constexpr char kPrefix[] = "Error in creating a database. No.";
}

std::string DatabaseErrorText(int number) {
  return kPrefix + std::to_string(number);
}

int DatabaseErrorNumber(const std::string& text) {
  const std::string prefix = kPrefix;
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return 0;
  int number = 0;
  for (std::size_t i = prefix.size(); i < text.size(); ++i) {
    // The limit is tested before the multiplication, so a long run of digits cannot overflow: for
    // "170" the value is already 17 at the third digit and the answer is 0.
    if (text[i] < '0' || text[i] > '9' || number > kLastDatabaseError) return 0;
    number = number * 10 + (text[i] - '0');
  }
  return number >= kFirstDatabaseError && number <= kLastDatabaseError ? number : 0;
}

void ExitWithDatabaseError(int number) {
  ExitWithError(DatabaseErrorText(number));
}
