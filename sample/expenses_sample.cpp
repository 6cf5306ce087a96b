/*
 * Fills an expense record from the 14 fields of each line and adds it to the open expense store.
 * The date, type and colour are parsed as numbers before the texts are copied, and each text
 * passes through Field, which converts it to the stored code page. A refused line ends the run
 * before the current index is reset.
 */
#include "sample/expenses_sample.h"

#include <cstdio>

#include "store/engine/fixed_text.h"
#include "store/sections/expense_store.h"

namespace {

// "-" stands for an empty field. The description is UTF-8; the stores hold the program's
// Western code page, which agrees with Latin-1 from U+00A0 to U+00FF ("£" is one byte there).
std::string Field(const std::string& text) {
  if (text == "-") return "";
  std::string stored;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Lead bytes C2 and C3 cover U+0080 to U+00FF: the lead gives the top two bits, the next byte
    // the lower six. "£" is C2 A3, so 0x80 | 0x23 gives 0xA3. Other bytes are copied unchanged.
    if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
      stored +=
          static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      stored += text[i];
    }
  }
  return stored;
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
    // The %c makes the count 2 when something follows the number, so "7a" is refused.
    if (std::sscanf(f[1].c_str(), "%d%c", &type, &tail) != 1 || type < 0 || type > 49)
      return fail("the type is an index 0..49");
    if (std::sscanf(f[7].c_str(), "%d%c", &colour, &tail) != 1 || colour < 0 || colour > 4)
      return fail("the colour is 0..4");
    r.year = year;
    r.month = month;
    r.day = day;
    r.typeIndex = type;
    r.colour = colour;
    // Fields 2 to 6 and 8 to 13 are texts; field 7, the colour, sits between them and was read
    // above.
    CopyFixedText(r.typeName, Field(f[2]).c_str());
    CopyFixedText(r.currency, Field(f[3]).c_str());
    CopyFixedText(r.amount, Field(f[4]).c_str());
    CopyFixedText(r.account, Field(f[5]).c_str());
    CopyFixedText(r.city, Field(f[6]).c_str());
    CopyFixedText(r.extra1, Field(f[8]).c_str());
    CopyFixedText(r.extra2, Field(f[9]).c_str());
    CopyFixedText(r.extra3, Field(f[10]).c_str());
    CopyFixedText(r.extra4, Field(f[11]).c_str());
    CopyFixedText(r.rate, Field(f[12]).c_str());
    CopyFixedText(r.remark, Field(f[13]).c_str());
    if (store->AddExpense(r) != 1) return fail("the expense cannot be stored");
  }
  store->SetCurrentExpenseIndex(-1);
  return true;
}
