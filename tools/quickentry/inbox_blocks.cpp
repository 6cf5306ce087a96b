/*
 * Builds the byte blocks that the inbox import reads. The two Make functions fill a section's
 * stored record and pass it to Block, which adds zeros and the text's length. The text itself is
 * not in the block: the caller appends InboxText of the same text right after it.
 */
#include "tools/quickentry/inbox_blocks.h"

#include <cstdio>
#include <cstring>

#include "exchange/inbox_import.h"
#include "store/engine/dates.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/planner_store.h"

static_assert(sizeof(AnniversaryRecord) + kInboxHead == kAnniversaryInboxSize);
static_assert(sizeof(PlannerProjectRecord) + kInboxHead == kPlannerInboxSize);

namespace {

template <typename Record>
std::vector<char> Block(const Record& record, int size, const std::string& text) {
  std::vector<char> block(static_cast<std::size_t>(size), '\0');
  std::memcpy(block.data(), &record, sizeof record);
  // Measured on InboxText, not on the raw text, so the number matches the bytes that follow the
  // block even when the text was cut.
  auto length = static_cast<std::int32_t>(InboxText(text).size());
  std::memcpy(block.data() + sizeof record + kInboxReserved, &length, sizeof length);
  return block;
}

}  // namespace

// Cuts at 1000 characters, then at the first NUL inside the text, and adds one NUL: "A" gives 2
// bytes, an empty text 1.
std::string InboxText(const std::string& text) {
  std::string written = text.substr(0, kQuickEntryTextMax);
  written.resize(strnlen(written.c_str(), written.size()));
  return written + '\0';
}

std::vector<char> MakeAnniversaryBlock(int month, int day, int icon, const std::string& text) {
  AnniversaryRecord record = {};
  record.position = 0;
  record.month = month;
  record.day = day;
  record.icon = icon;
  return Block(record, kAnniversaryInboxSize, text);
}

std::vector<char> MakePlannerBlock(const QuickDate& start, const QuickDate& end,
                                   const std::string& text) {
  PlannerProjectRecord record = {};
  record.key = 1;
  record.startDay = start.day, record.startMonth = start.month, record.startYear = start.year;
  record.endDay = end.day, record.endMonth = end.month, record.endYear = end.year;
  record.linkField = 0;
  record.row = 1;
  record.percentComplete = 0;
  return Block(record, kPlannerInboxSize, text);
}

// The same day passes. Dates outside the indexed years share the index -1 and so count as equal.
bool PlannerDatesInOrder(const QuickDate& start, const QuickDate& end) {
  return GetDayIndex(end.year, end.month, end.day) >=
         GetDayIndex(start.year, start.month, start.day);
}

std::string FormatQuickDate(const QuickDate& date, bool monthFirst) {
  // Three ints of at most 11 characters, two slashes and the NUL need 36 bytes.
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d", monthFirst ? date.month : date.day,
                monthFirst ? date.day : date.month, date.year);
  return text;
}
