// An expense: it pastes only into the expenses.
#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_text_format.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"
#include "store/sections/expense_store.h"

namespace {
namespace expense_kind {

// The cast is unchecked: the pointer must lead to a whole ExpenseRecord. The reference points into
// the caller's memory, so it lives no longer than that.
const ExpenseRecord& Of(const void* fixed) {
  return *static_cast<const ExpenseRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, r.year};
  return true;
}

// Each separator comes with its field: type "Food", currency "EUR", amount "12.50" and remark
// "lunch" give "Food, EUR12.50. lunch", and an empty type or amount takes its comma or full stop
// with it. The flag is ignored.
std::string OwnText(const void* fixed, bool) {
  const auto& r = Of(fixed);
  std::string text;
  std::string type = FixedText(r.typeName, sizeof r.typeName);
  if (!type.empty()) text += type + ", ";
  text += FixedText(r.currency, sizeof r.currency);
  std::string amount = FixedText(r.amount, sizeof r.amount);
  if (!amount.empty()) text += amount + ". ";
  text += FixedText(r.remark, sizeof r.remark);
  return text;
}

std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.day, r.month, r.year) + " - " + OwnText(fixed, false);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  ExpenseRecord r{};
  BinRecordTexts texts;
  // Returning before the assignments leaves both output strings as the caller had them.
  if (ParseBinExpense(record, &r, &texts) != 1) return false;
  *first = FixedText(r.typeName, sizeof r.typeName);
  *second = FixedText(r.currency, sizeof r.currency) + FixedText(r.amount, sizeof r.amount);
  return true;
}

// An expense lies at its byte position in the expenses' file.
bool BinForm(std::int32_t position, std::string* out) {
  ExpenseStore* store = TheExpenseStore();
  ExpenseRecord r{};
  return store && store->ReadExpenseAt(&r, position) == 1 && WriteBinExpense(r, out);
}

int RestoreFromBin(std::string_view record) {
  ExpenseRecord parsed{};
  BinRecordTexts texts;
  ExpenseStore* store = TheExpenseStore();
  // Both checks come before the add, so a missing store or a record that does not parse returns -1
  // with nothing added.
  if (!store || ParseBinExpense(record, &parsed, &texts) != 1) return -1;
  parsed.used = 1;
  if (store->AddExpense(parsed) != 1) return -1;
  ExpenseRecord added{};
  // The id reported is read back from the store's current record after the add, not taken from the
  // bin's record; the date still comes from the parsed one.
  store->GetCurrentExpense(&added);
  TellBinRestored(kSectionExpenses, added.id, parsed.day, parsed.month, parsed.year);
  return 1;
}

}  // namespace expense_kind
}  // namespace

// fixedSize must stay the size of the struct that Of casts to.
const RecordKind kExpenseKind = {
    .section = kSectionExpenses,
    .fixedSize = sizeof(ExpenseRecord),
    .date = expense_kind::Date,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = expense_kind::TextForm,
    .ownText = expense_kind::OwnText,
    .paste = nullptr,
    .binEntry = expense_kind::BinEntry,
    .binRecord = expense_kind::BinForm,
    .restoreFromBin = expense_kind::RestoreFromBin,
    .smallPicture = "SMALL_8.BMP",
    .searchHitKey = SearchHitKeyForm::kPositionColumn,
};
