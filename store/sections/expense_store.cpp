/*
 * Holds the expense records in one fixed array, loaded from the file in blocks with deleted ones
 * left out. A record's byte offset ties its slot to its place in the file, so the array can be
 * sorted freely while single edits are still written in place. Add, update and delete write to the
 * file first, then sort by the shared order, settle the current expense again and announce a copy
 * of the record. Close rewrites the whole file in array order unless the load was cut short. The
 * functions at the end manage the one store of the open database and remember a save that failed.
 */
#include "store/sections/expense_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/open_or_create.h"
#include "store/engine/replace_file.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/unique_ids.h"
#include "store/records/planner_day_marks.h"

namespace {

constexpr std::int32_t kRecordSize = sizeof(ExpenseRecord);
// One read takes 64 * 321 = 20544 bytes.
constexpr int kRecordsPerRead = 64;

// Kept outside the store, so the chosen order outlives closing one database and opening the next.
int g_sortOrder = kExpenseByDate;
std::unique_ptr<ExpenseStore> g_store;
// Also outside the store, because it is read after the store that failed to save has been
// destroyed.
std::string g_notSaved;

template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// strncmp stops at N, so a field filled to its last byte without a NUL compares correctly. The
// comparison is by byte and respects case.
template <std::size_t N>
int CompareFixedText(const char (&a)[N], const char (&b)[N]) {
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
      return CompareFixedText(a.typeName, b.typeName);
    case kExpenseByAccount:
      return CompareFixedText(a.account, b.account);
    case kExpenseByColour:
      // Compared as unsigned, a negative colour sorts after all the valid ones: -1 becomes
      // 4294967295.
      return Order(static_cast<std::uint32_t>(a.colour), static_cast<std::uint32_t>(b.colour));
    default:
      return 0;
  }
}

// std::sort does not keep equal elements in place, but CompareExpenses settles equal keys by id,
// so records with distinct ids come out in the same sequence each time.
void SortRecords(ExpenseRecord* records, int count, int order) {
  std::sort(records, records + count, [order](const ExpenseRecord& a, const ExpenseRecord& b) {
    return CompareExpenses(a, b, order) < 0;
  });
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // tolower is undefined for negative values, which a plain char above 127 may be; hence the cast.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The text must already be lowercase, since only the fields are lowered here. Each field is
// searched by itself, so a match cannot run from one into the next, and an empty text matches
// every record.
bool RecordHolds(const ExpenseRecord& r, const std::string& text) {
  for (std::string_view field :
       {FixedTextView(r.amount), FixedTextView(r.typeName), FixedTextView(r.account),
        FixedTextView(r.city), FixedTextView(r.currency), FixedTextView(r.remark),
        FixedTextView(r.extra1), FixedTextView(r.extra2), FixedTextView(r.rate),
        FixedTextView(r.extra3), FixedTextView(r.extra4)}) {
    if (Lowered(field).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

int GetExpenseSortOrder() {
  return g_sortOrder;
}

double ExpenseAmountValue(const char* amount) {
  // The field may fill its whole width without a NUL: nothing past it is read.
  const char* end = amount + strnlen(amount, sizeof(ExpenseRecord::amount));
  const char* text = amount;
  while (text < end && (*text == ' ' || *text == '\t')) ++text;
  // The sign is taken off by hand because from_chars accepts no leading plus. "-12.50" is parsed
  // as 12.50 and negated at the end.
  bool negative = text < end && *text == '-';
  if (text < end && (*text == '-' || *text == '+')) ++text;
  // Only a number in plain decimal form counts; hexadecimal, "inf" and "nan" do not.
  auto isDigit = [end](const char* at) {
    return at < end && std::isdigit(static_cast<unsigned char>(*at));
  };
  // This also turns away a second sign, as in "+-5", which from_chars would otherwise read as -5.
  bool digit = isDigit(text) || (text < end && *text == '.' && isDigit(text + 1));
  if (!digit) return 0;
  double value = 0;
  // Parsing ignores the locale and stops at the first character that does not belong to the
  // number, so "12,50" gives 12.
  std::from_chars(text, end, value, std::chars_format::general);
  return negative ? -value : value;
}

int CompareExpenses(const ExpenseRecord& a, const ExpenseRecord& b, int order) {
  int result = CompareKeys(a, b, order);
  return result != 0 ? result : Order(a.id, b.id);
}

ExpenseStore::~ExpenseStore() {
  CloseExpenseStore();
}

// Call this on a new or closed store: records still held are dropped here without being written.
// When the memory cannot be had, records_ stays null and the other methods treat the store as
// having no records.
void ExpenseStore::OpenExpenseStore(const std::string& path) {
  path_ = path;
  currentIndex_ = -1;
  count_ = 0;
  // Not cleared: only the slots below count_ are ever read, and the 640 KB block's pages then
  // cost nothing until records reach them.
  records_.reset(new (std::nothrow) ExpenseRecord[kExpenseCapacity]);
  LoadExpenses();
}

// Packs the live records to the front of the array in file order, not in the shown order, so a
// caller that displays them must sort afterwards.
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
  cut_ = false;
  std::unique_ptr<ExpenseRecord[]> block(new ExpenseRecord[kRecordsPerRead]);
  std::int32_t offset = 0;
  bool more = SeekFile(file, 0, kSeekStart) == 0;
  while (more && !cut_) {
    std::int32_t got = ReadFileBytes(file, block.get(), kRecordSize * kRecordsPerRead);
    // The division drops a partial record: 1000 bytes give 3 records and leave 37 bytes over.
    int whole = got > 0 ? got / kRecordSize : 0;
    // The offset advances in the loop header so that deleted records, skipped by continue, are
    // still counted.
    for (int i = 0; i < whole && !cut_; ++i, offset += kRecordSize) {
      if (block[i].used == 0) continue;
      // A live record beyond the 2000th: the store holds a part of the file only.
      if (count_ == kExpenseCapacity) {
        cut_ = true;
        break;
      }
      records_[count_] = block[i];
      // The offset found by this walk replaces the one stored in the record, which goes stale
      // whenever close packs the file in a new order.
      records_[count_].position = offset;
      ++count_;
    }
    more = whole == kRecordsPerRead;
  }
  // A partial record at the end is damage the store cannot mend: the file is left as it is.
  std::int32_t length = GetFileLength(file);
  if (length < 0 || length % kRecordSize != 0) cut_ = true;
  CloseFile(file);
  // After a reload with fewer records the index falls back to the last one, or to -1 when none are
  // left.
  if (currentIndex_ >= count_) currentIndex_ = count_ - 1;
  return 1;
}

// Without records this does nothing and reports success, so the destructor can run it again after
// an explicit close.
bool ExpenseStore::CloseExpenseStore() {
  if (!records_) return true;
  if (g_sortOrder == kExpenseByDate) SortRecords(records_.get(), count_, kExpenseByTotal);
  // A partly loaded file keeps its deleted records rather than lose the live ones not held.
  bool saved = cut_ || ReplaceFileContents(path_, records_.get(), count_ * kRecordSize);
  // The records are freed even when saving failed; path_ is kept, so the caller can still name the
  // file.
  records_.reset();
  count_ = 0;
  currentIndex_ = -1;
  return saved;
}

// Sorting moves records but leaves currentIndex_ alone. To keep the same expense current, call
// SelectExpenseById with its id afterwards.
int ExpenseStore::SortExpenses(int order) {
  g_sortOrder = order;
  if (records_) SortRecords(records_.get(), count_, order);
  return 1;
}

int ExpenseStore::GetCurrentExpense(ExpenseRecord* record) const {
  // The index is checked at each use because SetCurrentExpenseIndex accepts any value.
  if (!records_ || currentIndex_ < 0 || currentIndex_ >= count_) return 0;
  *record = records_[currentIndex_];
  return 1;
}

void ExpenseStore::SelectExpenseById(std::int32_t id) {
  for (int i = 0; records_ && i < count_; ++i) {
    if (records_[i].id == id) {
      currentIndex_ = i;
      return;
    }
  }
}

namespace {

void AnnounceExpense(const ExpenseRecord& record) {
  AnnounceStoreChange(ItemChange(kSectionExpenses, record.position,
                                 GetDayIndex(record.year, record.month, record.day)));
}

}  // namespace

int ExpenseStore::AddExpense(const ExpenseRecord& record) {
  // Capacity is tested before an id is allocated, so a full store uses none up.
  if (!records_ || count_ >= kExpenseCapacity) return 0;
  std::int32_t id = AllocateUniqueId();
  if (id < 0) return 0;
  ExpenseRecord& slot = records_[count_];
  slot = record;
  slot.id = id;
  slot.used = 1;
  // A failed write leaves the record in memory; the rewrite at close stores it.
  WriteExpenseAt(count_);
  currentIndex_ = count_;
  // slot refers to a place in the array, and the sort may put another expense there; the
  // announcement needs this copy, taken after the write has set the position.
  const ExpenseRecord stored = slot;
  ++count_;
  SortExpenses(g_sortOrder);
  SelectExpenseById(id);
  AnnounceExpense(stored);
  return 1;
}

// The caller's record must carry the stored id, position and used byte. It is copied whole,
// WriteExpenseAt seeks to the position it brings, and the selection looks for the id.
int ExpenseStore::UpdateExpense(std::int32_t id, const ExpenseRecord& record) {
  for (int i = 0; records_ && i < count_; ++i) {
    if (records_[i].id != id) continue;
    records_[i] = record;
    WriteExpenseAt(i);
    const ExpenseRecord stored = records_[i];
    SortExpenses(g_sortOrder);
    SelectExpenseById(id);
    AnnounceExpense(stored);
    return 1;
  }
  return 0;
}

int ExpenseStore::DeleteExpense(std::int32_t id) {
  int index = 0;
  while (records_ && index < count_ && records_[index].id != id) ++index;
  if (!records_ || index == count_) return 0;
  // Marked in memory first because WriteExpenseAt writes the slot as it stands.
  records_[index].used = 0;
  if (WriteExpenseAt(index) != 1) {
    // The file still holds the expense: it stays, and so does its id.
    records_[index].used = 1;
    return -1;
  }
  // The predecessor is noted by id before the reload, which refills the array. With A, B, C shown,
  // deleting B selects A; deleting A leaves index 0, which is B after the sort.
  bool hasPredecessor = index > 0;
  std::int32_t predecessor = hasPredecessor ? records_[index - 1].id : 0;
  if (!hasPredecessor) currentIndex_ = 0;
  const ExpenseRecord removed = records_[index];
  ReleaseUniqueId(id);
  // Reloading closes the gap in the array, and in a file with more than 2000 live records it also
  // brings in one that did not fit before.
  LoadExpenses();
  SortExpenses(g_sortOrder);
  // This also covers a reload that could not open the file, which leaves count_ at 0.
  if (count_ == 0) {
    currentIndex_ = -1;
  } else if (hasPredecessor) {
    SelectExpenseById(predecessor);
  }
  AnnounceExpense(removed);
  return 1;
}

// The position is not required to be a multiple of 321. When 0 is returned after a short read, the
// record may already be partly overwritten.
int ExpenseStore::ReadExpenseAt(ExpenseRecord* record, std::int32_t position) const {
  FileHandle file = OpenExistingFile(path_, kAccessRead, kShareNone);
  if (file == kNoFile) return 0;
  bool read = position >= 0 && SeekFile(file, position, kSeekStart) == position &&
              ReadFileBytes(file, record, kRecordSize) == kRecordSize;
  CloseFile(file);
  return read ? 1 : 0;
}

// An index below count_ rewrites that record at its own offset; an index equal to count_ appends,
// which is why AddExpense calls this before raising count_.
int ExpenseStore::WriteExpenseAt(int index) {
  if (!records_ || index < 0 || index > count_ || index >= kExpenseCapacity) return 0;
  FileHandle file = OpenExistingFile(path_, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return 0;
  ExpenseRecord& record = records_[index];
  // An add lands after the last whole record: a part of one that a crash left at the end is
  // written over, so that every record after it stays where a load reads records.
  std::int32_t at = -1;
  if (index < count_) {
    at = SeekFile(file, record.position, kSeekStart);
  } else if (std::int32_t length = GetFileLength(file); length >= 0) {
    // With a length of 1000 the new record goes to 963, over the 37 stray bytes.
    const std::int32_t end = length - length % kRecordSize;
    at = SeekFile(file, end, kSeekStart) == end ? end : -1;
    // Set before the write, because the position is part of the bytes written and later updates
    // seek to it.
    record.position = at;
  }
  bool written = at >= 0 && WriteFileBytes(file, &record, kRecordSize) == kRecordSize;
  FlushIfSafe(file, 1);
  CloseFile(file);
  return written ? 1 : 0;
}

// Hits arrive in the store's current order. The date appears in the reported line but is not
// itself searched.
int ExpenseStore::SearchExpenses(char* text, PaddedDateFormat paddedDate) const {
  for (char* c = text; *c; ++c)
    *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  ReportLineCallback collect = InstalledHooks<ReportLineHooks>().collectLine;
  const std::string wanted(text);
  for (int i = 0; records_ && i < count_; ++i) {
    if (!RecordHolds(records_[i], wanted)) continue;
    // The line lives for one pass of the loop, so a collector must copy what it wants to keep.
    char line[100];
    FormatExpenseSearchLine(line, records_[i], paddedDate);
    if (collect) collect(line);
  }
  return 1;
}

// Row n stands for the nth day after 1 January, so 1 February is row 31. Rows without an expense
// are left as they were, not cleared.
int ExpenseStore::MarkExpenseDays(int year, PlannerDayMark* marks) const {
  int flagged = 0;
  int y = year, m = 1, d = 1;
  for (int n = 0; n < kPlannerYearRows && y == year; ++n) {
    bool found = false;
    for (int i = 0; records_ && i < count_ && !found; ++i) {
      found = records_[i].year == y && records_[i].month == m && records_[i].day == d;
    }
    if (found) {
      marks[n].expenses = 1;
      ++flagged;
    }
    if (!NextDay(&y, &m, &d)) break;
  }
  return flagged;
}

void FormatExpenseSearchLine(char (&buffer)[100], const ExpenseRecord& record,
                             ExpenseStore::PaddedDateFormat paddedDate) {
  char date[40] = "";
  paddedDate(date, sizeof date, record.day, record.month, record.year);
  for (char& c : date) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  // Copied into strings because the fields may lack the NUL that %s needs.
  std::string currency(FixedTextView(record.currency)), amount(FixedTextView(record.amount)),
      type(FixedTextView(record.typeName));
  // The longest text is 39 + 1 + 5 + 12 + 1 + 15 = 73 characters, which stays clear of the
  // position at column 85.
  std::snprintf(buffer, sizeof buffer, "%s %s%s %s", date, currency.c_str(), amount.c_str(),
                type.c_str());
  std::size_t length = std::strlen(buffer);
  std::memset(buffer + length, ' ', sizeof buffer - 1 - length);
  buffer[kExpenseSearchLineWidth] = '\0';
  // The NUL written after the digits ends the string: position 642 gives a line of 88 characters.
  std::snprintf(buffer + kExpenseSearchPositionColumn, sizeof buffer - kExpenseSearchPositionColumn,
                "%ld", static_cast<long>(record.position));
}

ExpenseStore* TheExpenseStore() {
  return g_store.get();
}

ExpenseStore& OpenTheExpenseStore(const std::string& path) {
  g_notSaved.clear();
  // The assignment destroys any earlier store, which writes its file back before the new one is
  // loaded. That close has no result to pass on; only CloseTheExpenseStore records a failed save.
  g_store = std::make_unique<ExpenseStore>();
  g_store->OpenExpenseStore(path);
  return *g_store;
}

void CloseTheExpenseStore() {
  if (g_store && !g_store->CloseExpenseStore()) g_notSaved = g_store->Path();
  g_store.reset();
}

const std::string& GetUnsavedExpenseFile() {
  return g_notSaved;
}
