/*
 * Turns loaded to-do items into delimited lines and parsed import lines into stored items. Both
 * exports share Export, which writes the headings and then one line per item that overlaps the
 * chosen dates. An import builds a record field by field, with a fallback for each field that is
 * missing, and stores it only if its key is not in a cached set of the items already stored. That
 * set is read again whenever the file change count has moved for a reason other than the import's
 * own inserts. FindTodoDuplicate answers the same question by walking the chain, without the
 * cache.
 */
#include "store/sections/todo_exchange.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/file_changes.h"
#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/today.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"
#include "store/sections/print_job_header.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_text.h"

namespace {

constexpr char kFinished[] = "Finished";
// Stored when an import line brings no description, so that the item's text is not empty.
constexpr char kNoDescription[] = " ";

// The values are the target numbers that the field mapping refers to, so their order must not
// change.
enum TodoImportTarget {
  kTargetStart = 1,
  kTargetEnd,
  kTargetPercent,
  kTargetCompletion,
  kTargetPriority,
  kTargetCategory,
  kTargetDescription,
};

bool WriteAll(FileHandle file, const std::string& bytes) {
  auto size = static_cast<std::int32_t>(bytes.size());
  // A short write counts as a failure, just like an error.
  return WriteFileBytes(file, bytes.data(), size) == size;
}

// The export line of one item; false when no field is chosen or the line grows too long.
bool BuildLine(const ExchangeOptions& options, const TodoItem& item, const std::string& text,
               bool print, std::string* line) {
  line->clear();
  bool completed = IsTodoCompleted(item.percentComplete);
  std::string description = text;
  ReplaceCarriageReturns(&description);
  std::string note;
  // The note is looked up by both halves of the stamp's record id, and only when its column is
  // wanted, which spares a lookup per item.
  if (IsExportFieldChosen(options, kFieldTodoNotes)) {
    GetAttachedNote(static_cast<std::uint32_t>(item.stamp.recordIdLow), item.stamp.recordIdHigh,
                    &note);
    ReplaceCarriageReturns(&note);
  }
  // The order of this table is the order of the columns on the line.
  const std::pair<int, std::string> fields[] = {
      {kFieldTodoStartDate, FormatExportDate(item.startDay, item.startMonth, item.startYear)},
      {kFieldTodoEndDate, FormatExportDate(item.endDay, item.endMonth, item.endYear)},
      {kFieldTodoPercent, std::to_string(item.percentComplete)},
      {kFieldTodoCompletionDate,
       completed ? FormatExportDate(item.completionDay, item.completionMonth, item.completionYear)
                 : std::string()},
      {kFieldTodoPriority,
       print && completed ? std::string(kFinished) : std::to_string(item.priority)},
      {kFieldTodoCategory, std::string(FixedTextView(item.category))},
      {kFieldTodoDescription, description},
      {kFieldTodoNotes, note},
  };
  for (const auto& [id, value] : fields) {
    // Print data ignores the user's choice of fields and has five fixed columns: start, end,
    // completion date, priority and description.
    bool chosen = print
                      ? id != kFieldTodoPercent && id != kFieldTodoCategory && id != kFieldTodoNotes
                      : IsExportFieldChosen(options, id) == 1;
    if (chosen && AppendExportField(line, options, value) != 1) return false;
  }
  return EndExportLine(line) == 1;
}

int Export(TodoStore& store, const ExchangeOptions& options, bool print) {
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  std::string line;
  // The print header has to stand in front of the field-name line. If either cannot be written the
  // export reports 0 items.
  if ((print && WritePrintJobHeader(file, options) != 1) ||
      WriteExportHeaderLine(options, &line, print) < 0 || !WriteAll(file, line)) {
    CloseFile(file);
    return 0;
  }
  int from = GetDayIndex(options.fromYear, options.fromMonth, options.fromDay);
  int to = GetDayIndex(options.toYear, options.toMonth, options.toDay);
  int count = 0;
  TodoItem item;
  // Goes through the loaded list in its sorted order, until an index has no item.
  for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) {
    // Items outside the dates are passed over and do not add to the count.
    if (!TodoOverlaps(item, from, to)) continue;
    std::string text;
    // The first item that fails ends the export, so the count covers only lines written in full.
    if (!ReadListedTodoText(item, &text) || !BuildLine(options, item, text, print, &line) ||
        !WriteAll(file, line))
      break;
    ++count;
  }
  CloseFile(file);
  return count;
}

// The target's joined source fields, or false when none is mapped to it.
bool Date(const std::string& text, int dateOrder, int* day, int* month, int* year) {
  // On failure the callers overwrite day, month and year together, so nothing a failed parse left
  // behind is used.
  return ParseDateText(day, month, year, text.c_str(), dateOrder) == 1;
}

int NumberOr(const std::string& text, bool present, int missing, int low, int high) {
  if (!present) return missing;
  // Text without digits reads as 0 and is then clamped: for a priority of 1 to 9, "high" gives 1
  // and "12" gives 9. Clamping as a long comes before the narrowing to int.
  long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, low, high));
}

bool SameFields(const TodoRecord& a, const TodoRecord& b) {
  // The stamp and linkField take no part, so two items that differ only there count as equal.
  // DuplicateKey must cover the same fields as this comparison.
  return a.priority == b.priority && a.startYear == b.startYear && a.startMonth == b.startMonth &&
         a.startDay == b.startDay && a.endYear == b.endYear && a.endMonth == b.endMonth &&
         a.endDay == b.endDay && a.completionDay == b.completionDay &&
         a.completionMonth == b.completionMonth && a.completionYear == b.completionYear &&
         FixedTextView(a.category) == FixedTextView(b.category) &&
         a.percentComplete == b.percentComplete;
}

// What the duplicate test compares of an item: the fields SameFields compares and the text
// over its stored length, as one string.
std::string DuplicateKey(const TodoRecord& record, const char* text, std::int32_t textLength) {
  std::string key;
  // Appends the raw bytes. The number fields have fixed widths and therefore need no separators
  // between them.
  auto put = [&](const void* bytes, std::size_t size) {
    key.append(static_cast<const char*>(bytes), size);
  };
  put(&record.priority, sizeof record.priority);
  put(&record.startYear, sizeof record.startYear);
  put(&record.startMonth, sizeof record.startMonth);
  put(&record.startDay, sizeof record.startDay);
  put(&record.endYear, sizeof record.endYear);
  put(&record.endMonth, sizeof record.endMonth);
  put(&record.endDay, sizeof record.endDay);
  put(&record.completionYear, sizeof record.completionYear);
  put(&record.completionMonth, sizeof record.completionMonth);
  put(&record.completionDay, sizeof record.completionDay);
  put(&record.percentComplete, sizeof record.percentComplete);
  std::string_view category = FixedTextView(record.category);
  // The category varies in length, so its length goes first; otherwise category "ab" with text "c"
  // and category "a" with text "bc" would give the same key.
  std::uint32_t categoryLength = static_cast<std::uint32_t>(category.size());
  put(&categoryLength, sizeof categoryLength);
  key.append(category);
  put(text, static_cast<std::size_t>(textLength));
  return key;
}

// The stored items as the duplicate test sees them, read in one walk and kept while no file
// changed but through the import's own inserts: an import of many lines walks the chain once.
struct StoredTodoKeys {
  std::unordered_set<std::string> keys;
  bool ready = false;
  // The file change count at which the keys were last known to match the files.
  std::uint64_t changes = 0;
};

StoredTodoKeys& TheStoredTodoKeys() {
  // Import works one line per call, so the set has to outlive the call.
  static StoredTodoKeys stored;
  return stored;
}

// 1 with the keys read, -1 when the chain cannot be read through.
int ReadStoredTodoKeys(StoredTodoKeys* stored) {
  stored->keys.clear();
  // Stays false until the walk has ended properly, so a failed read cannot leave half a set in
  // use.
  stored->ready = false;
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, GetDayIndex(2002, 1, 1)) != 1) return -1;
  // A store of its own does the walking, which keeps the global store's reading position out of
  // it.
  TodoStore walker;
  walker.RecordSetInit(ItemFileHandle(), kTodoKeySize, kTodoFixedSize);
  TodoRecord record;
  std::vector<char> text(kDuplicateTextLimit + 1);
  int walked = 0;
  int r = walker.ReadFirst(entry.todoHead, &record, text.data(), kDuplicateTextLimit + 1);
  // The limit on steps also ends the walk if the chain's links should run in a circle.
  for (; r == 1 && walked < kTodoStoreCapacity;
       r = walker.ReadNext(&record, text.data(), kDuplicateTextLimit + 1), ++walked) {
    std::int32_t length = walker.CurrentTextLength();
    // Longer texts get no key, in line with FindTodoDuplicate, which passes over them too.
    if (length > kDuplicateTextLimit) continue;
    stored->keys.insert(DuplicateKey(record, text.data(), length));
  }
  // A result of 1 here means that the step limit ended the walk. Any other result is accepted only
  // at the true end of the chain, which tells the end apart from a read error.
  if (r != 1 && !walker.ReachedChainEnd()) return -1;
  stored->ready = true;
  stored->changes = FileChangeCount();
  return 1;
}

}  // namespace

int ExportTodoFile(TodoStore& store, const ExchangeOptions& options) {
  return Export(store, options, false);
}

int WriteTodoPrintFile(TodoStore& store, const ExchangeOptions& options) {
  return Export(store, options, true);
}

int ImportTodoRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                     int dateOrder) {
  TodoRecord todo;
  std::memset(&todo, 0, sizeof todo);
  InitSyncStamp(&todo.stamp);
  todo.linkField = -1;
  std::string field;
  int day, month, year;
  // A start date that is unmapped or unreadable becomes today. GetToday fills year, month, day,
  // while Date fills day, month, year.
  if (!JoinMappedField(record, line, lineLength, kTargetStart, &field) ||
      !Date(field, dateOrder, &day, &month, &year))
    GetToday(&year, &month, &day);
  todo.startDay = day, todo.startMonth = month, todo.startYear = year;
  // The end is the start unless a parsed end lies on or after it.
  if (!JoinMappedField(record, line, lineLength, kTargetEnd, &field) ||
      !Date(field, dateOrder, &day, &month, &year) ||
      GetDayIndex(year, month, day) < GetDayIndex(todo.startYear, todo.startMonth, todo.startDay))
    day = todo.startDay, month = todo.startMonth, year = todo.startYear;
  // With a start of 10 May, an end of 3 May is dropped and the item ends on 10 May.
  todo.endDay = day, todo.endMonth = month, todo.endYear = year;
  bool present = JoinMappedField(record, line, lineLength, kTargetPercent, &field);
  // A missing percentage means 0, and "150" is stored as 100.
  todo.percentComplete = static_cast<std::uint8_t>(NumberOr(field, present, 0, 0, 100));
  // The completion date falls back to the end date, even for an open item; BuildLine leaves the
  // column empty for those.
  if (!JoinMappedField(record, line, lineLength, kTargetCompletion, &field) ||
      !Date(field, dateOrder, &day, &month, &year))
    day = todo.endDay, month = todo.endMonth, year = todo.endYear;
  todo.completionDay = day, todo.completionMonth = month, todo.completionYear = year;
  present = JoinMappedField(record, line, lineLength, kTargetPriority, &field);
  todo.priority = static_cast<std::int8_t>(NumberOr(field, present, 1, 1, 9));
  CopyFixedText(todo.category, JoinMappedField(record, line, lineLength, kTargetCategory, &field)
                                   ? field.c_str()
                                   : "");
  std::string text;
  bool described =
      JoinMappedField(record, line, lineLength, kTargetDescription, &text) && !text.empty();
  text = described ? text.substr(0, kImportedTextChars) : std::string(kNoDescription);
  // The length counts the terminator, as stored lengths do, so the single blank has length 2. The
  // key needs the same count to match stored items.
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  StoredTodoKeys& stored = TheStoredTodoKeys();
  // Another writer may have added or removed items since the last line, so a moved change count
  // forces a new walk.
  if (!stored.ready || stored.changes != FileChangeCount()) {
    if (ReadStoredTodoKeys(&stored) != 1) return 0;
  }
  std::string key = DuplicateKey(todo, text.c_str(), length);
  if (stored.keys.count(key) != 0) return 0;
  if (AddImportedTodo(todo, text.c_str(), length) != 1) {
    // A failed insert may already have changed a file, so the next line has to read the keys
    // afresh.
    stored.ready = false;
    return 0;
  }
  stored.keys.insert(std::move(key));
  // Taken after the insert, whose own writes move the count. Without this, each imported line
  // would walk the chain again.
  stored.changes = FileChangeCount();
  return 1;
}

int FindTodoDuplicate(const TodoRecord& record, const char* text, std::int32_t textLength) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, GetDayIndex(2002, 1, 1)) != 1) return -1;
  TodoStore walker;
  walker.RecordSetInit(ItemFileHandle(), kTodoKeySize, kTodoFixedSize);
  TodoRecord stored;
  int walked = 0;
  std::vector<char> storedText(kDuplicateTextLimit + 1);
  // Reads the fixed parts only; a text is fetched just for a record whose fields already match.
  int r = walker.ReadFirst(entry.todoHead, &stored, nullptr, kReadNoText);
  for (; r == 1 && walked < kTodoStoreCapacity;
       r = walker.ReadNext(&stored, nullptr, kReadNoText), ++walked) {
    if (!SameFields(stored, record)) continue;
    std::int32_t length = walker.ReadCurrentTextLength();
    if (length < 0) return -1;
    // Equal lengths are required before the text is read, which also keeps the comparison below
    // inside both buffers.
    if (length != textLength || length > kDuplicateTextLimit) continue;
    if (walker.ReadCurrentText(storedText.data(), length) != length) return -1;
    if (std::memcmp(storedText.data(), text, static_cast<std::size_t>(length)) == 0) return 0;
  }
  // Reaching the step limit counts as a full walk; a walk that broke off before the chain's end
  // gives -1.
  return r == 1 || walker.ReachedChainEnd() ? 1 : -1;
}

int AddImportedTodo(const TodoRecord& record, const char* text, std::int32_t textLength) {
  TodoItem item = MakeEmptyTodoItem();
  UnpackTodoItem(record, &item, text);
  // Set after unpacking, so a link carried by the record is not taken over.
  item.linkField = -1;
  return TheTodoStore().InsertTodoRecord(&item, text, textLength, false) == 1 ? 1 : 0;
}
