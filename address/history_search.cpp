/*
 * Filters the loaded history by a piece of text and turns an entry into one display line. Both
 * sides of the comparison pass through Lowered, so only the letters A to Z lose their case, and
 * matches are copied out, leaving the loaded entries untouched.
 */
#include "address/history_search.h"

#include <cstdio>

#include "address/history_times.h"
#include "store/engine/date_texts.h"
#include "store/engine/fixed_text.h"

namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

}  // namespace

int SearchLoadedHistory(const char* text, HistoryRecord* found, int room) {
  int count = 0;
  HistoryRecord* records = GetLoadedHistory(&count);
  if (!records || !text) return 0;
  const std::string wanted = Lowered(text);
  int matches = 0;
  // An empty text is found in every entry, so it yields the first room entries; a room of 0 yields
  // none.
  for (int i = 0; i < count && matches < room; ++i) {
    const HistoryRecord& entry = records[i];
    if (Lowered(FixedTextView(entry.details)).find(wanted) != std::string::npos ||
        Lowered(FixedTextView(entry.type)).find(wanted) != std::string::npos)
      found[matches++] = entry;
  }
  return matches;
}

std::string FormatHistorySearchLine(const HistoryRecord& entry) {
  char date[32];
  FormatDate(entry.month, entry.day, entry.year, date, sizeof date, '/');
  const std::string time = HistoryTimeText({entry.hour, entry.minute, entry.halfOfDay});
  std::string line = "[" + std::string(date) + " - " + time + "]  ";
  line += FixedTextView(entry.type);
  if (entry.details[0] != '\0') {
    line += ", ";
    line += FixedTextView(entry.details);
  }
  return line;
}
