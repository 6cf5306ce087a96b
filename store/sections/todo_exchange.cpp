#include "store/sections/todo_exchange.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
constexpr char kNoDescription[] = " ";
constexpr std::size_t kImportedTextChars = 1022;
// A stored text longer than this is no imported one: the duplicate test passes it by.
constexpr std::int32_t kDuplicateTextLimit = 1024;

enum ImportTarget {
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
  if (IsExportFieldChosen(options, kFieldTodoNotes)) {
    GetAttachedNote(static_cast<std::uint32_t>(item.stamp.recordIdLow), item.stamp.recordIdHigh,
                    &note);
    ReplaceCarriageReturns(&note);
  }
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
  if ((print && WritePrintJobHeader(file, options) != 1) ||
      WriteExportHeaderLine(options, &line, print) < 0 || !WriteAll(file, line)) {
    CloseFile(file);
    return 0;
  }
  int from = GetDayIndex(options.fromYear, options.fromMonth, options.fromDay);
  int to = GetDayIndex(options.toYear, options.toMonth, options.toDay);
  int count = 0;
  TodoItem item;
  for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) {
    if (!TodoOverlaps(item, from, to)) continue;
    std::string text;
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
  return ParseDateText(day, month, year, text.c_str(), dateOrder) == 1;
}

int NumberOr(const std::string& text, bool present, int missing, int low, int high) {
  if (!present) return missing;
  long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, low, high));
}

bool SameFields(const TodoRecord& a, const TodoRecord& b) {
  return a.priority == b.priority && a.startYear == b.startYear && a.startMonth == b.startMonth &&
         a.startDay == b.startDay && a.endYear == b.endYear && a.endMonth == b.endMonth &&
         a.endDay == b.endDay && a.completionDay == b.completionDay &&
         a.completionMonth == b.completionMonth && a.completionYear == b.completionYear &&
         FixedTextView(a.category) == FixedTextView(b.category) &&
         a.percentComplete == b.percentComplete;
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
  if (!JoinMappedField(record, line, lineLength, kTargetStart, &field) ||
      !Date(field, dateOrder, &day, &month, &year))
    GetToday(&year, &month, &day);
  todo.startDay = day, todo.startMonth = month, todo.startYear = year;
  // The end is the start unless a parsed end lies on or after it.
  if (!JoinMappedField(record, line, lineLength, kTargetEnd, &field) ||
      !Date(field, dateOrder, &day, &month, &year) ||
      GetDayIndex(year, month, day) < GetDayIndex(todo.startYear, todo.startMonth, todo.startDay))
    day = todo.startDay, month = todo.startMonth, year = todo.startYear;
  todo.endDay = day, todo.endMonth = month, todo.endYear = year;
  bool present = JoinMappedField(record, line, lineLength, kTargetPercent, &field);
  todo.percentComplete = static_cast<std::uint8_t>(NumberOr(field, present, 0, 0, 100));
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
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (FindTodoDuplicate(todo, text.c_str(), length) != 1) return 0;
  return AddImportedTodo(todo, text.c_str(), length);
}

int FindTodoDuplicate(const TodoRecord& record, const char* text, std::int32_t textLength) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, GetDayIndex(2002, 1, 1)) != 1) return -1;
  TodoStore walker;
  walker.RecordSetInit(ItemFileHandle(), kTodoKeySize, kTodoFixedSize);
  TodoRecord stored;
  int walked = 0;
  std::vector<char> storedText(kDuplicateTextLimit + 1);
  int r = walker.ReadFirst(entry.todoHead, &stored, nullptr, kReadNoText);
  for (; r == 1 && walked < kTodoStoreCapacity;
       r = walker.ReadNext(&stored, nullptr, kReadNoText), ++walked) {
    if (!SameFields(stored, record)) continue;
    std::int32_t length = walker.ReadCurrentTextLength();
    if (length < 0) return -1;
    if (length != textLength || length > kDuplicateTextLimit) continue;
    if (walker.ReadCurrentText(storedText.data(), length) != length) return -1;
    if (std::memcmp(storedText.data(), text, static_cast<std::size_t>(length)) == 0) return 0;
  }
  return r == 1 || walker.ReachedChainEnd() ? 1 : -1;
}

int AddImportedTodo(const TodoRecord& record, const char* text, std::int32_t textLength) {
  TodoItem item = MakeEmptyTodoItem();
  UnpackTodoItem(record, &item, text);
  item.linkField = -1;
  return TheTodoStore().InsertTodoRecord(&item, text, textLength, false) == 1 ? 1 : 0;
}
