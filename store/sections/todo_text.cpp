/*
 * Reads item texts for listings and supplies the day-range and character helpers that the report
 * and the search share.
 */
#include "store/sections/todo_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/item_access.h"

std::int32_t StoredTodoTextLength(const TodoItem& item) {
  return ReadItemTextLength(item.recordPosition);
}

bool ReadListedTodoText(const TodoItem& item, std::string* text) {
  text->clear();
  std::int32_t length = StoredTodoTextLength(item);
  if (length < 0) return false;
  // A stored length of 2000 reads 1022 bytes and the text is cut to 1021 characters. A length of 9
  // gives 8, because the scan stops at the NUL.
  std::int32_t count = std::min<std::int32_t>(length, kTodoListedTextBuffer - 2);
  std::vector<char> buffer(static_cast<std::size_t>(count) + 1, '\0');
  if (count > 0 && ReadItemText(item.recordPosition, kTodoFixedSize, buffer.data(), count) != count)
    return false;
  text->assign(buffer.data(), strnlen(buffer.data(), kTodoListedTextChars));
  return true;
}

bool TodoOverlaps(const TodoItem& item, int from, int to) {
  // Both ends are inclusive: an item from 3 to 10 March overlaps a range starting on 10 March.
  return GetDayIndex(item.endYear, item.endMonth, item.endDay) >= from &&
         GetDayIndex(item.startYear, item.startMonth, item.startDay) <= to;
}

void LowerAscii(std::string* text) {
  for (char& c : *text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string LoweredAscii(std::string_view text) {
  std::string out(text);
  LowerAscii(&out);
  return out;
}

void BlankControls(std::string* text) {
  for (char& c : *text)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
}
