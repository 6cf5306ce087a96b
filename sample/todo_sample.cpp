/*
 * Creates a to-do item from each line, and an attached note when a seventh field is present. The
 * line is parsed into an empty item, ParseProgress sets either a percentage or a completion date,
 * and the item is stored before its note. A failure ends the call at that line, and whatever was
 * stored until then remains.
 */
#include "sample/todo_sample.h"

#include <cstdio>

#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/todo_global.h"

namespace {

// "N%" for an open item, or "done YYYY-MM-DD" for a completed one.
bool ParseProgress(const std::string& field, TodoItem* item) {
  int percent;
  char tail;
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  // The date begins after its 5 characters.
  if (field.rfind("done ", 0) == 0) {
    int year, month, day;
    if (!ParseSampleDate(field.substr(5), &year, &month, &day)) return false;
    item->percentComplete = kTodoComplete;
    item->completionYear = year;
    item->completionMonth = month;
    item->completionDay = day;
    return true;
  }
  // The limit is 99 because a finished item must be written as "done" with its date: "45%" is
  // stored as 45, while "100%" is refused.
  if (std::sscanf(field.c_str(), "%d%%%c", &percent, &tail) != 1 || percent < 0 || percent > 99)
    return false;
  item->percentComplete = static_cast<std::uint8_t>(percent);
  return true;
}

}  // namespace

bool AddTodoSample(const SampleSection& section, std::string* error) {
  TodoStore& store = TheTodoStore();
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 6 && line.fields.size() != 7)
      return fail("a to-do needs start | end | priority | category | progress | text [| note]");
    TodoItem item = MakeEmptyTodoItem();
    int start[3], end[3];
    if (!ParseSampleDate(line.fields[0], &start[0], &start[1], &start[2]) ||
        !ParseSampleDate(line.fields[1], &end[0], &end[1], &end[2]))
      return fail("not a date from 1994 to 2035");
    item.startYear = start[0], item.startMonth = start[1], item.startDay = start[2];
    item.endYear = end[0], item.endMonth = end[1], item.endDay = end[2];
    int priority;
    char tail;
    if (std::sscanf(line.fields[2].c_str(), "%d%c", &priority, &tail) != 1 || priority < 1 ||
        priority > 9)
      return fail("not a priority from 1 to 9");
    item.priority = static_cast<std::int8_t>(priority);
    // A lone "-" means no category.
    CopyFixedText(item.category, line.fields[3] == "-" ? "" : line.fields[3].c_str());
    if (!ParseProgress(line.fields[4], &item)) return fail("not a progress (N% or done DATE)");
    std::string text = SampleText(line.fields[5]);
    // The item carries a copy in its fixed-size text field, while the insert below also receives
    // the whole text, with a length that counts the terminator.
    CopyFixedText(item.text, text.c_str());
    InitSyncStamp(&item.stamp);
    if (store.InsertTodoRecord(&item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                               false) != 1)
      return fail("cannot be stored");
    if (line.fields.size() == 7) {
      std::string note = SampleText(line.fields[6]);
      // The note is tied to its item by the two parts of the record id in the item's stamp, so it
      // is added only once the item has been stored.
      if (AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(item.stamp.recordIdLow),
                          item.stamp.recordIdHigh, note.c_str()) != 1)
        return fail("its note cannot be stored");
    }
  }
  return true;
}
