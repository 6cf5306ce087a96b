// The expense store: every expense of "expenses.fl" (a plain sequence of 321-byte records)
// held in memory for the whole run, at most 2000. One store exists, made by OpenAllData and
// destroyed by CloseAllData, which writes the file back packed in the store's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct PlannerDayMark;

#pragma pack(push, 1)
struct ExpenseRecord {
  std::uint8_t used;       // 1 live, 0 deleted (skipped when loading)
  std::int32_t id;         // unique id
  std::int32_t position;   // the record's byte offset in the file, set when loaded or appended
  std::int32_t typeIndex;  // index of the expense type, 0..49
  std::int32_t colour;     // 0..4
  std::int32_t year;
  std::int32_t month;
  std::int32_t day;
  char amount[12];  // decimal text without currency sign, e.g. "12.50"
  char typeName[15];
  char account[30];
  char city[30];
  char currency[5];
  char remark[70];
  char extra1[30];
  char extra2[30];
  char rate[10];
  char extra3[30];
  char extra4[30];
};
#pragma pack(pop)
static_assert(sizeof(ExpenseRecord) == 321);
static_assert(offsetof(ExpenseRecord, id) == 1);
static_assert(offsetof(ExpenseRecord, position) == 5);
static_assert(offsetof(ExpenseRecord, typeIndex) == 9);
static_assert(offsetof(ExpenseRecord, colour) == 13);
static_assert(offsetof(ExpenseRecord, year) == 17);
static_assert(offsetof(ExpenseRecord, month) == 21);
static_assert(offsetof(ExpenseRecord, day) == 25);
static_assert(offsetof(ExpenseRecord, amount) == 29);
static_assert(offsetof(ExpenseRecord, typeName) == 41);
static_assert(offsetof(ExpenseRecord, account) == 56);
static_assert(offsetof(ExpenseRecord, city) == 86);
static_assert(offsetof(ExpenseRecord, currency) == 116);
static_assert(offsetof(ExpenseRecord, remark) == 121);
static_assert(offsetof(ExpenseRecord, extra1) == 191);
static_assert(offsetof(ExpenseRecord, extra2) == 221);
static_assert(offsetof(ExpenseRecord, rate) == 251);
static_assert(offsetof(ExpenseRecord, extra3) == 261);
static_assert(offsetof(ExpenseRecord, extra4) == 291);

constexpr int kExpenseCapacity = 2000;

// The orders of the store: 0 Date, 1 Total, 2 Type, 3 Account, 4 Color. One value for the
// whole program, 0 at start.
enum ExpenseOrder : int {
  kExpenseByDate = 0,
  kExpenseByTotal = 1,
  kExpenseByType = 2,
  kExpenseByAccount = 3,
  kExpenseByColour = 4,
};
int GetExpenseSortOrder();

// The number an amount text stands for: the decimal number at its start (after blanks: a sign,
// digits, a point and fraction digits, an exponent); 0 when it does not start with one.
double ExpenseAmountValue(const char* amount);
// -1, 0 or 1 by the order's key (any other order has no key), equal keys by ascending id.
int CompareExpenses(const ExpenseRecord& a, const ExpenseRecord& b, int order);

class ExpenseStore {
 public:
  ExpenseStore() = default;
  ExpenseStore(const ExpenseStore&) = delete;
  ExpenseStore& operator=(const ExpenseStore&) = delete;
  // Runs CloseExpenseStore.
  ~ExpenseStore();

  // Keeps the path, makes room for 2000 records and loads the file (created empty when it is
  // missing). A file that cannot be opened leaves the store without records: it then refuses
  // additions and writes nothing at close.
  void OpenExpenseStore(const std::string& path);
  // Writes the records back packed (sorted by total first while the order is by date), through
  // a new file that replaces the old one only once it is complete; then frees them. False when
  // the file could not be written: the old file then stays as it was.
  bool CloseExpenseStore();
  // Reloads from the file; 1, or 0 when there is no record array or the file cannot be opened.
  int LoadExpenses();

  // Sets the program's order and sorts the records by it. 1.
  int SortExpenses(int order);

  // Copies the current record; 1, or 0 without records or a current expense.
  int GetCurrentExpense(ExpenseRecord* record) const;
  // Makes the first record with the id current; without one the current expense stays.
  void SelectExpenseById(std::int32_t id);
  // Appends a copy with a fresh id, makes it current and sorts. 1, or 0 when 2000 are held, the
  // store holds no records or no id can be had.
  int AddExpense(const ExpenseRecord& record);
  // Replaces the record with the id (all 321 bytes), rewrites it in place, sorts and selects
  // it; 1, or 0 when no record has the id.
  int UpdateExpense(std::int32_t id, const ExpenseRecord& record);
  // Clears the used byte of the record in the file, gives its id back, reloads and selects its
  // predecessor in the shown order (the new first one when it was first, none when the store
  // is empty). 1, 0 when no record has the id, or -1 when the file could not be written (the
  // expense and its id stay).
  int DeleteExpense(std::int32_t id);
  // The 321 bytes at a byte position of the file, deleted records included; 1, or 0.
  int ReadExpenseAt(ExpenseRecord* record, std::int32_t position) const;
  // Writes one record to the file and flushes it; an index equal to the count appends after the
  // last whole record and sets the record's position. 1, or 0 when the file cannot be opened or
  // written.
  int WriteExpenseAt(int index);

  // Hands every record holding the text (without case) in one of its texts to the search's
  // line collector (store/engine/report_line_callback.h). The text is lowered in place.
  // paddedDate writes the shell's padded short date. 1.
  using PaddedDateFormat = void (*)(char* buffer, std::size_t size, int day, int month, int year);
  int SearchExpenses(char* text, PaddedDateFormat paddedDate) const;
  // Sets the expenses flag of every day of the year that has an expense in marks (366 rows,
  // store/records/planner_day_marks.h); the number of days flagged.
  int MarkExpenseDays(int year, PlannerDayMark* marks) const;

  // True when the file held more than 2000 live records, or ends in a partial record: the store
  // then holds the first 2000 (the whole records) and never rewrites the file, which would lose
  // the rest.
  bool IsCut() const { return cut_; }

  const ExpenseRecord* GetExpenseRecords() const { return records_.get(); }
  int GetExpenseCount() const { return count_; }
  int GetCurrentExpenseIndex() const { return currentIndex_; }
  void SetCurrentExpenseIndex(int index) { currentIndex_ = index; }
  const std::string& Path() const { return path_; }

 private:
  int currentIndex_ = -1;
  int count_ = 0;
  bool cut_ = false;
  std::unique_ptr<ExpenseRecord[]> records_;
  std::string path_;
};

// The expense store of the open database, or null.
ExpenseStore* TheExpenseStore();
// Makes the store of the open database on that file (a store held before is closed first).
ExpenseStore& OpenTheExpenseStore(const std::string& path);
// Closes and destroys the store of the open database.
void CloseTheExpenseStore();

// One search hit: "%s %s%s %s" of the padded date (its tabs and line ends as blanks), currency,
// amount and type name, padded with blanks to 98 characters, with the record's position as
// decimal text from column 85, where the search's go-to reads it. buffer holds 100 bytes.
constexpr int kExpenseSearchPositionColumn = 85;
constexpr int kExpenseSearchLineWidth = 98;
void FormatExpenseSearchLine(char (&buffer)[100], const ExpenseRecord& record,
                             ExpenseStore::PaddedDateFormat paddedDate);

// The expense file that its last close could not write (the user is to be told), or empty.
const std::string& GetUnsavedExpenseFile();
