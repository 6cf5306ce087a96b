/*
 * Keeps the expenses of one file in memory, sorts them, and writes them back whole at close.
 * Opening reads the used records into a fixed array; a null array means that the store is closed
 * or could not be loaded, and then nothing is written. The functions at the end manage the one
 * shared store and remember the path of a file that closing it could not save. The sort order is
 * shared by the whole program and outlives a store.
 */
#include "sections/expense_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <new>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/open_or_create.h"
#include "store/engine/replace_file.h"

namespace {

constexpr std::int32_t kRecordSize = sizeof(ExpenseRecord);
constexpr int kRecordsPerRead = 64;
// The packed rewrite goes to this file first and replaces the store's file once complete.

int g_sortOrder = kExpenseByDate;
std::unique_ptr<ExpenseStore> g_store;
std::string g_notSaved;

// Compares instead of subtracting, so large values cannot overflow.
template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

template <std::size_t N>
int CompareText(const char (&a)[N], const char (&b)[N]) {
  int result = std::strncmp(a, b, N);
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CompareKeys(const ExpenseRecord& a, const ExpenseRecord& b, int order) {
  switch (order) {
    case kExpenseByDate:
      return Order(GetDayIndex(a.year, a.month, a.day), GetDayIndex(b.year, b.month, b.day));
    case kExpenseByTotal:
      return Order(ExpenseAmountValue(a.amount), ExpenseAmountValue(b.amount));
    case kExpenseByType:
      return CompareText(a.typeName, b.typeName);
    case kExpenseByAccount:
      return CompareText(a.account, b.account);
    case kExpenseByColour:
      // As unsigned, a negative colour sorts after all the others.
      return Order(static_cast<std::uint32_t>(a.colour), static_cast<std::uint32_t>(b.colour));
    default:
      return 0;
  }
}

void SortRecords(ExpenseRecord* records, int count, int order) {
  // std::sort does not keep equal elements in order; the comparison by id settles ties.
  std::sort(records, records + count, [order](const ExpenseRecord& a, const ExpenseRecord& b) {
    return CompareExpenses(a, b, order) < 0;
  });
}

}  // namespace

int GetExpenseSortOrder() {
  return g_sortOrder;
}

double ExpenseAmountValue(const char* amount) {
  const char* text = amount;
  while (*text == ' ' || *text == '\t') ++text;
  // The sign is taken off by hand because from_chars does not accept a leading plus.
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  // Only a number in plain decimal form counts; hexadecimal, "inf" and "nan" do not.
  bool digit = std::isdigit(static_cast<unsigned char>(text[0])) ||
               (text[0] == '.' && std::isdigit(static_cast<unsigned char>(text[1])));
  // "$5" also ends here as 0, so a currency sign must be removed beforehand.
  if (!digit) return 0;
  double value = 0;
  // Parsing ignores the locale and stops at the first character that does not fit: "12abc" is 12.
  // A number out of range leaves value at 0.
  std::from_chars(text, text + strnlen(text, sizeof(ExpenseRecord::amount)), value,
                  std::chars_format::general);
  return negative ? -value : value;
}

int CompareExpenses(const ExpenseRecord& a, const ExpenseRecord& b, int order) {
  int result = CompareKeys(a, b, order);
  return result != 0 ? result : Order(a.id, b.id);
}

ExpenseStore::~ExpenseStore() {
  CloseExpenseStore();
}

void ExpenseStore::OpenExpenseStore(const std::string& path) {
  path_ = path;
  currentIndex_ = -1;
  count_ = 0;
  // If memory runs out the array is null, which the other methods treat as a closed store.
  records_.reset(new (std::nothrow) ExpenseRecord[kExpenseCapacity]());
  LoadExpenses();
}

int ExpenseStore::LoadExpenses() {
  if (!records_) return 0;
  FileHandle file = kNoFile;
  OpenOrCreateResult opened = OpenOrCreateFile(path_, &file);
  if (opened != OpenOrCreateResult::kOpened && opened != OpenOrCreateResult::kCreated) {
    // Without its records the store must never overwrite the file at close.
    records_.reset();
    count_ = 0;
    return 0;
  }
  count_ = 0;
  std::unique_ptr<ExpenseRecord[]> block(new ExpenseRecord[kRecordsPerRead]);
  std::int32_t offset = 0;
  bool more = SeekFile(file, 0, kSeekStart) == 0;
  while (more && count_ < kExpenseCapacity) {
    std::int32_t got = ReadFileBytes(file, block.get(), kRecordSize * kRecordsPerRead);
    int whole = got > 0 ? got / kRecordSize : 0;
    // The offset moves on for unused records too. If the second of three is unused, the third gets
    // index 1 but position 2 * kRecordSize.
    for (int i = 0; i < whole && count_ < kExpenseCapacity; ++i, offset += kRecordSize) {
      if (block[i].used == 0) continue;
      records_[count_] = block[i];
      records_[count_].position = offset;
      ++count_;
    }
    // A block that is not full marks the end of the file; a partial record there is ignored.
    more = whole == kRecordsPerRead;
  }
  CloseFile(file);
  if (currentIndex_ >= count_) currentIndex_ = count_ - 1;
  return 1;
}

bool ExpenseStore::CloseExpenseStore() {
  if (!records_) return true;
  // A store last sorted by date is written in order of amount; other orders are written as they
  // stand.
  if (g_sortOrder == kExpenseByDate) SortRecords(records_.get(), count_, kExpenseByTotal);
  bool saved = ReplaceFileContents(path_, records_.get(), count_ * kRecordSize);
  // Released even when saving failed, so a second close, such as the destructor's, returns true
  // and writes nothing.
  records_.reset();
  count_ = 0;
  currentIndex_ = -1;
  return saved;
}

// The order is remembered even without records. Indexes taken before the sort may name other
// expenses afterwards.
int ExpenseStore::SortExpenses(int order) {
  g_sortOrder = order;
  if (records_) SortRecords(records_.get(), count_, order);
  return 1;
}

ExpenseStore* TheExpenseStore() {
  return g_store.get();
}

ExpenseStore& OpenTheExpenseStore(const std::string& path) {
  g_notSaved.clear();
  // Replacing the pointer destroys an open store, which saves its file before the new store reads,
  // even when both use the same path.
  g_store = std::make_unique<ExpenseStore>();
  g_store->OpenExpenseStore(path);
  return *g_store;
}

void CloseTheExpenseStore() {
  // Closed explicitly because the destructor would drop the result; the path must be copied before
  // the reset.
  if (g_store && !g_store->CloseExpenseStore()) g_notSaved = g_store->Path();
  g_store.reset();
}

const std::string& GetUnsavedExpenseFile() {
  return g_notSaved;
}
