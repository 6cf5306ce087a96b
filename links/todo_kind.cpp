// A to-do of the To Do list.
#include <iterator>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_label.h"
#include "links/item_link_field.h"
#include "links/item_text_format.h"
#include "links/link_map_text.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"

namespace {
namespace todo_kind {

// The string ids of the fields it prints.
constexpr int kPrintFields[] = {3020, 3021, 3023, 3024, 3026};

const TodoRecord& Of(const void* fixed) {
  return *static_cast<const TodoRecord*>(fixed);
}

// A completed to-do is dated by its completion.
bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = IsTodoCompleted(r.percentComplete)
              ? KindDate{r.completionDay, r.completionMonth, r.completionYear}
              : KindDate{r.startDay, r.startMonth, r.startYear};
  // One of the two dates is always filled in, so a to-do never reports that it has none.
  return true;
}

// Unlike Date, this ignores completion: the span stays from start to end, with the percentage
// beside it.
void Range(const void* fixed, KindRange* range) {
  const auto& r = Of(fixed);
  *range = {{r.startDay, r.startMonth, r.startYear},
            {r.endDay, r.endMonth, r.endYear},
            r.percentComplete};
}

// Ends in " - " so that the to-do's text can follow directly. Priority 2 gives "Priority 2 - ",
// then the start and the end; a completed to-do begins with "Completed - " and its priority is
// left out.
std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  std::string form = IsTodoCompleted(r.percentComplete)
                         ? std::string("Completed - ")
                         : "Priority " + std::to_string(r.priority) + " - ";
  return form + FormatWeekdayDateText(r.startDay, r.startMonth, r.startYear) + " - " +
         FormatWeekdayDateText(r.endDay, r.endMonth, r.endYear) + " - ";
}

// Over the record's span (a project's keeps its share done), else today.
void Paste(void* out) {
  auto* todo = static_cast<TodoRecord*>(out);
  *todo = TodoRecord{};
  todo->priority = 1;
  const KindDate today = TodayDate();
  // Today at 0 percent is the default that stays when the clipboard's record gives no range.
  KindRange range{today, today, 0};
  ClipboardRecordRange(&range);
  todo->startDay = range.start.day;
  todo->startMonth = range.start.month;
  todo->startYear = range.start.year;
  todo->endDay = range.end.day;
  todo->endMonth = range.end.month;
  todo->endYear = range.end.year;
  // The field is one byte wide, so a percentage outside 0 to 255 would wrap.
  todo->percentComplete = static_cast<std::uint8_t>(range.percent);
  // Filled whatever the percentage is; Date reads it only for a completed to-do.
  todo->completionDay = today.day;
  todo->completionMonth = today.month;
  todo->completionYear = today.year;
  ClipboardTextForPaste(false);
}

// Makes the two texts of an entry in the bin's list: the span and the to-do's text. Neither is
// written when the record does not parse, so the result has to be checked first.
bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  TodoRecord r{};
  BinRecordTexts texts;
  if (ParseBinTodo(record, &r, &texts, false) != 1) return false;
  *first = RegionalShortDate(r.startDay, r.startMonth, r.startYear) + " - " +
           RegionalShortDate(r.endDay, r.endMonth, r.endYear);
  *second = BinListText(texts.text);
  return true;
}

// Two lines, the span and then the text, which lies behind the fixed part; that is why the size of
// the record goes along. An unreadable record gives an empty label.
std::string LinkLabel(std::int32_t position) {
  TodoRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return FormatShortDateText(r.startDay, r.startMonth, r.startYear) + " - " +
         FormatShortDateText(r.endDay, r.endMonth, r.endYear) + "\n" +
         ItemLabelText(position, sizeof r);
}

MapBoxText MapBox(std::int32_t position) {
  TodoRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return {FormatShortDateText(r.startDay, r.startMonth, r.startYear),
          ItemLabelText(position, sizeof r)};
}

std::vector<std::string> MapSearchTexts(std::int32_t position) {
  return {ItemStoredText(position, sizeof(TodoRecord))};
}

// The id its links name it by.
std::int32_t LinkedId(const TodoRecord& r) {
  return r.id;
}

// The counterpart of RestoreFromBin. The attached note is looked up by the to-do's sync stamp and
// packed into the same bin record.
bool BinForm(std::int32_t position, std::string* out) {
  TodoRecord r{};
  std::string text;
  if (!ReadBinItem(position, &r, sizeof r, &text)) return false;
  return WriteBinTodo(r, text, BinAttachedNote(r.stamp), out);
}

int RestoreFromBin(std::string_view record) {
  TodoRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinTodo(record, &parsed, &texts, true) != 1) return -1;
  // The restored to-do is a new item without links, whatever the bin record held.
  parsed.linkField = -1;
  // The new stamp has to be set before the to-do is unpacked and its note stored, as both take it
  // from parsed.
  InitSyncStamp(&parsed.stamp);
  if (parsed.completionDay == 0 && parsed.completionMonth == 0 && parsed.completionYear == 0)
    parsed.completionDay = parsed.completionMonth = parsed.completionYear = -1;  // not completed
  TodoItem item = MakeEmptyTodoItem();
  std::string text(texts.text);
  UnpackTodoItem(parsed, &item, text.c_str());
  if (TheTodoStore().InsertTodoRecord(&item, text.c_str(), StoredTextLength(text), true) != 1) {
    return -1;
  }
  // The note is stored only after the insert has succeeded, so a failed restore leaves no note
  // without its to-do.
  StoreRestoredNote(kSectionTodo, parsed.stamp, texts.note);
  TellBinRestored(kSectionTodo, item.id, parsed.startDay, parsed.startMonth, parsed.startYear);
  return 1;
}

}  // namespace todo_kind
}  // namespace

// A null member marks something this kind does not offer, so it has to be tested before a call.
// The initialisers must keep the order in which RecordKind declares its members.
const RecordKind kTodoKind = {
    .section = kSectionTodo,
    .fixedSize = sizeof(TodoRecord),
    .date = todo_kind::Date,
    .range = todo_kind::Range,
    .startTime = nullptr,
    .textForm = todo_kind::TextForm,
    .ownText = nullptr,
    .paste = todo_kind::Paste,
    .binEntry = todo_kind::BinEntry,
    .binRecord = todo_kind::BinForm,
    .restoreFromBin = todo_kind::RestoreFromBin,
    .smallPicture = "SMALL_4.BMP",
    .printName = "ToDo",
    .printFields = todo_kind::kPrintFields,
    .printFieldCount = static_cast<int>(std::size(todo_kind::kPrintFields)),
    .searchHitKey = SearchHitKeyForm::kNumber,
    .searchHitShownAfter = 1,
    .linkLabel = todo_kind::LinkLabel,
    .mapBox = todo_kind::MapBox,
    .mapSearchTexts = todo_kind::MapSearchTexts,
    .readLinkField = ReadItemLinkField<TodoRecord, todo_kind::LinkedId>,
    .writeLinkField = WriteItemLinkField<TodoRecord, todo_kind::LinkedId, kSectionTodo>,
};
