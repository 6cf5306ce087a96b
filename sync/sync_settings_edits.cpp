/*
 * Turns what is typed or clicked in the sync settings into stored values, and stored filters back
 * into display text. ParseRangeAmount and RangeAmountText are a pair around kNoRangeLimit. The
 * stamp edits change only the SyncStamp they are given, so writing it to a store is left to the
 * caller. SyncFilterSummary builds its line from the private text helpers, which bound their reads
 * of the fixed-size filter fields.
 */
#include "sync/sync_settings_edits.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/engine/section_codes.h"
#include "store/records/handheld_records.h"
#include "sync/handheld_files.h"

namespace {

constexpr int kMaxRangeAmount = 365;

std::string RangeText(const SyncFilterRecord& filter) {
  DateRecord from{}, to{};
  GetSyncDateRange(filter, &from, &to);
  // Six ints of at most 11 characters, four commas, " - " and the terminator need 74 bytes, so
  // snprintf cannot cut the range here.
  char text[96];
  std::snprintf(text, sizeof text, "%d,%d,%d - %d,%d,%d", from.month, from.day, from.year, to.month,
                to.day, to.year);
  return text;
}

std::string SearchText(const SyncFilterRecord& filter) {
  return filter.searchText[0] ? std::string(filter.searchText, strnlen(filter.searchText, 254))
                              : std::string("All");
}

std::string Cut(const char* text) {
  return std::string(text, strnlen(text, kSyncFilterTextSize - 1));
}

}  // namespace

int ParseRangeAmount(const std::string& text) {
  if (text == "All") return kNoRangeLimit;
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // From 366 a further digit gives 3660 or more and falls back to 366, so "99999" runs 9, 99,
    // 366, 366, 366 and comes out as 365.
    if (value > kMaxRangeAmount) value = kMaxRangeAmount + 1;  // no overflow on long digits
  }
  if (negative) return 0;
  return static_cast<int>(value > kMaxRangeAmount ? kMaxRangeAmount : value);
}

std::string RangeAmountText(int amount) {
  return amount == kNoRangeLimit ? std::string("All") : std::to_string(amount);
}

void ToggleInclusion(SyncStamp* stamp) {
  if (stamp->archived) return;
  // Any nonzero mark counts as in and becomes 0, so the result is always 0 or 1.
  stamp->created = static_cast<std::uint8_t>(1 - (stamp->created ? 1 : 0));
}

void IncludeRecord(SyncStamp* stamp) {
  stamp->created = 1;
  if (stamp->archived) {
    // Without these resets the record would keep its old pairing, and ToggleInclusion would go on
    // refusing it as archived.
    stamp->handheldId = 0;
    stamp->archived = 0;
    stamp->state = 0;
  }
}

void ExcludeRecord(SyncStamp* stamp) {
  stamp->created = 0;
}

int SettingsSectionOf(int sectionCode) {
  return HandheldSectionOf(sectionCode);
}

int SelectionKindOf(int sectionCode) {
  switch (sectionCode) {
    case kSectionAddressBook:
      return 1;
    case kSectionNotes:
      return 2;
    case kSectionCalendar:
      return 3;
    case kSectionTodo:
      return 4;
    default:
      return -1;
  }
}

std::string SyncFilterSummary(int sectionCode, const SyncFilterRecord& filter) {
  std::string line;
  switch (sectionCode) {
    case kSectionCalendar:
    case kSectionTodo:
    case kSectionNotes: {
      const char* name = sectionCode == kSectionCalendar ? "CALENDAR"
                         : sectionCode == kSectionTodo   ? "TO DO"
                                                         : "NOTES";
      line = std::string(name) + ": Date range:( " + RangeText(filter) + " ) Search for:( " +
             SearchText(filter) + " )";
      break;
    }
    // The address book wording also serves every section code not named above.
    default:
      line = "ADDRESS BOOK: ";
      line += filter.groupOnly == 1 ? "Group:( " + Cut(filter.groupName) + " ) " : "Group:( All ) ";
      // Both 0 and 2 in searchTaken show the field as "All".
      line += filter.searchTaken != 0 && filter.searchTaken != 2
                  ? "Field:( " + Cut(filter.searchField) + " ) "
                  : "Field:( All ) ";
      line +=
          filter.searchText[0] ? "Search for:( " + SearchText(filter) + " )" : "Search for:( All )";
      break;
  }
  return line +
         "\r\nSelect Options button in order to change synchronization parameters or click on "
         "items in the list box to enable/disable items for synchronization.";
}
