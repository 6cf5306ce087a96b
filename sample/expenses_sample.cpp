#include "sample/expenses_sample.h"

#include <cstdio>

#include "sections/expense_store.h"
#include "store/engine/fixed_text.h"

namespace {

// "-" stands for an empty field.
const char* Field(const std::string& text) {
  return text == "-" ? "" : text.c_str();
}

}  // namespace

bool AddExpensesSample(const SampleSection& section, std::string* error) {
  ExpenseStore* store = TheExpenseStore();
  if (!store) {
    *error = "no expense store is open";
    return false;
  }
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    const auto& f = line.fields;
    if (f.size() != 14) return fail("an expense needs 14 fields");
    ExpenseRecord r{};
    int year, month, day, type, colour;
    char tail;
    if (std::sscanf(f[0].c_str(), "%d-%d-%d%c", &year, &month, &day, &tail) != 3)
      return fail("not a date (YYYY-MM-DD)");
    if (std::sscanf(f[1].c_str(), "%d%c", &type, &tail) != 1 || type < 0 || type > 49)
      return fail("the type is an index 0..49");
    if (std::sscanf(f[7].c_str(), "%d%c", &colour, &tail) != 1 || colour < 0 || colour > 4)
      return fail("the colour is 0..4");
    r.year = year;
    r.month = month;
    r.day = day;
    r.typeIndex = type;
    r.colour = colour;
    CopyFixedText(r.typeName, Field(f[2]));
    CopyFixedText(r.currency, Field(f[3]));
    CopyFixedText(r.amount, Field(f[4]));
    CopyFixedText(r.account, Field(f[5]));
    CopyFixedText(r.city, Field(f[6]));
    CopyFixedText(r.extra1, Field(f[8]));
    CopyFixedText(r.extra2, Field(f[9]));
    CopyFixedText(r.extra3, Field(f[10]));
    CopyFixedText(r.extra4, Field(f[11]));
    CopyFixedText(r.rate, Field(f[12]));
    CopyFixedText(r.remark, Field(f[13]));
    if (store->AddExpense(r) != 1) return fail("the expense cannot be stored");
  }
  store->SetCurrentExpenseIndex(-1);
  return true;
}
