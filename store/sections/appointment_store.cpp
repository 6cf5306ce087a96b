/*
 * Answers questions about stored appointments by walking day chains: a date becomes a day index,
 * and an AppointmentReader hands the records of that day to a callback that returns true to go on
 * and false to stop. The finders and duplicate tests wrap one such walk with different
 * comparisons, while SearchText repeats it over the days that have a chain. AddStored is the one
 * that writes, going through the list. No state is kept here between calls.
 */
#include "store/sections/appointment_store.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_text.h"

namespace CalendarStore {
namespace {

// The text bytes the duplicate tests and the selection read of each stored record.
constexpr std::int32_t kDuplicateTextSize = 1024;
// A std::string of this size keeps its own NUL behind the last byte, so text.c_str() ends even
// when a read fills all 1023 bytes.
constexpr std::int32_t kSearchTextSize = 1023;

// The record is written only on a match; with -1 it keeps what it held.
template <typename Matches>
std::int32_t FindInDay(CalendarDayList& list, int day, int month, int year,
                       AppointmentRecord* record, Matches&& matches) {
  int dayIndex = GetDayIndex(year, month, day);
  if (dayIndex < 0) return -1;
  AppointmentReader reader(list.ItemFile());
  std::int32_t found = -1;
  reader.WalkDay(dayIndex, nullptr, kReadNoText,
                 [&](const AppointmentRecord& stored, std::int32_t position, const char*) {
                   if (!matches(stored)) return true;
                   *record = stored;
                   found = position;
                   return false;
                 });
  return found;
}

bool SameStart(const AppointmentRecord& a, const AppointmentRecord& b) {
  return a.start == b.start;
}

bool SameDate(const AppointmentRecord& a, const AppointmentRecord& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

// Walks the record's day looking for a stored record that isDuplicate calls equal; 1 new, 0
// a duplicate or a bad date.
template <typename IsDuplicate>
int IsNewOnItsDay(CalendarDayList& list, const AppointmentRecord& record,
                  IsDuplicate&& isDuplicate) {
  int dayIndex = GetDayIndex(record.year, record.month, record.day);
  if (dayIndex < 0) return 0;
  AppointmentReader reader(list.ItemFile());
  std::string text(kDuplicateTextSize, '\0');
  bool duplicate = false;
  reader.WalkDay(dayIndex, text.data(), kDuplicateTextSize,
                 [&](const AppointmentRecord& stored, std::int32_t, const char* storedText) {
                   // Each record overwrites the flag, but a true one ends the walk and so is not
                   // lost.
                   duplicate = SameDate(stored, record) && isDuplicate(stored, storedText);
                   return !duplicate;
                 });
  return duplicate ? 0 : 1;
}

// Compares bytes, not strings. For "Lunch" with length 5 a stored "Lunch break" also matches; with
// length 6 the NUL is compared too and it does not. A length of 0 or less matches every text, and
// of a longer one only the first 1024 bytes count.
bool SameText(const char* stored, const char* text, std::int32_t textLength) {
  std::int32_t count = std::clamp(textLength, 0, kDuplicateTextSize);
  return count == 0 || std::memcmp(stored, text, static_cast<std::size_t>(count)) == 0;
}

std::uint64_t RecordIdOf(const SyncStamp& stamp) {
  return GetRecordId(stamp);
}

bool InRange(const SelectionQuery& selection, const AppointmentRecord& record) {
  DateRecord date{record.day, record.month, record.year};
  return IsDateBetween(selection.from, selection.to, date) == 1;
}

}  // namespace

std::int32_t FindInDayById(CalendarDayList& list, int day, int month, int year,
                           std::int32_t uniqueId, AppointmentRecord* record) {
  return FindInDay(list, day, month, year, record,
                   [&](const AppointmentRecord& stored) { return stored.uniqueId == uniqueId; });
}

std::int32_t FindInDayBySeries(CalendarDayList& list, int day, int month, int year,
                               std::int32_t seriesId, AppointmentRecord* record) {
  return FindInDay(list, day, month, year, record,
                   [&](const AppointmentRecord& stored) { return stored.seriesId == seriesId; });
}

std::int32_t FindPositionInDay(CalendarDayList& list, const AppointmentRecord& record) {
  AppointmentRecord first;
  return FindInDayBySeries(list, record.rule.firstDay, record.rule.firstMonth,
                           record.rule.firstYear, record.seriesId, &first);
}

int IsNewItem(CalendarDayList& list, const AppointmentRecord& record, const char* text,
              std::int32_t textLength) {
  // An all-day record is compared by text alone, so even a timed record with that text makes it a
  // duplicate. A timed "Lunch" at 12:00 is new beside a stored "Lunch" at 13:00.
  return IsNewOnItsDay(list, record, [&](const AppointmentRecord& stored, const char* stored_text) {
    return SameText(stored_text, text, textLength) &&
           (IsAllDay(record.allDayKind) || SameStart(stored, record));
  });
}

int IsNewImportedItem(CalendarDayList& list, const AppointmentRecord& record, const char* text,
                      std::int32_t textLength) {
  return IsNewOnItsDay(list, record, [&](const AppointmentRecord& stored, const char* stored_text) {
    // For a timed record the text plays no part: a stored record starting at 12:00 makes another
    // one at 12:00 a duplicate.
    return IsAllDay(record.allDayKind) ? SameText(stored_text, text, textLength)
                                       : SameStart(stored, record);
  });
}

int AddStored(CalendarDayList& list, const AppointmentRecord& record, const char* text,
              std::int32_t textLength) {
  AppointmentItem item = MakeEmptyItem(0);
  UnpackAppointment(record, &item);
  // Reset after unpacking, so that no id, links or series of the source record reach the store.
  item.uniqueId = kNoUniqueId;
  item.linkField = kNoLinks;
  item.seriesId = kNoSeries;
  // The list has to stand on the record's day before the add; a refused date ends here with
  // nothing stored.
  if (list.SetDate(record.year, record.month, record.day) != 1) return 0;
  return list.AddItem(&item, text, textLength);
}

int SearchText(CalendarDayList& list, SelectionQuery* selection, int capacity, bool holidays,
               int mode) {
  selection->items.clear();
  if (capacity <= 0) return 1;
  bool pendingOnly = mode == kSelectPendingOnly;
  const std::string& search = selection->searchText;
  std::set<std::uint64_t> seriesTaken;
  AppointmentReader reader(list.ItemFile());
  std::string text(kSearchTextSize, '\0');

  auto take = [&](const AppointmentRecord& stored, std::int32_t position) {
    bool recurring = stored.rule.kind != kRecurNone;
    if (pendingOnly) {
      if (!IsStampPendingSync(stored.stamp)) return;
      // A recurring record is not judged by its own date, but by its series' first occurrence,
      // looked up below. Outside pending-only mode the date range is not applied.
      if (!recurring && !InRange(*selection, stored)) return;
    }
    if (!holidays && stored.allDayKind >= kFirstHolidayKind) return;
    if (!ContainsIgnoringCase(text.c_str(), search)) return;
    SelectionItem item{1, position, stored.stamp};
    if (recurring) {
      // The record id stands for the whole series here, so further occurrences of one already
      // taken are skipped.
      if (seriesTaken.count(RecordIdOf(stored.stamp))) return;
      if (pendingOnly) {
        AppointmentRecord first;
        ChainRecordHeader header;
        // The entry now takes the position, and below the stamp, of the first occurrence,
        // whichever occurrence led here.
        item.recordPosition = FindPositionInDay(list, stored);
        if (item.recordPosition < 0 ||
            reader.ReadRecord(item.recordPosition, &header, &first, nullptr, kReadNoText) != 1 ||
            !InRange(*selection, first))
          return;
        item.stamp = first.stamp;
      }
      // Noted only once accepted: a series that failed above is tested again at its next
      // occurrence.
      seriesTaken.insert(RecordIdOf(stored.stamp));
    }
    selection->items.push_back(item);
  };

  for (int dayIndex = 0; dayIndex < kDayIndexEntryCount; ++dayIndex) {
    if (CalendarHeadOf(dayIndex) == kNoChain) continue;
    reader.WalkDay(dayIndex, text.data(), kSearchTextSize,
                   [&](const AppointmentRecord& stored, std::int32_t position, const char*) {
                     take(stored, position);
                     // Ends the walk on the record that fills the last place; the same test after
                     // the walk ends the loop over the days.
                     return static_cast<int>(selection->items.size()) < capacity;
                   });
    if (static_cast<int>(selection->items.size()) >= capacity) break;
  }
  return 1;
}

// Marks are only set, so the caller has to pass them cleared. Row 59 is 29 February in a leap year
// and 1 March in a common one, where row 365 stays untouched. A date that GetDayIndex or NextDay
// refuses ends the marking early.
int GetYearDayMarks(int year, PlannerDayMark marks[kPlannerYearRows]) {
  int month = 1, day = 1;
  int days = IsCommonYear(year) ? 365 : 366;
  for (int row = 0; row < days; ++row) {
    int dayIndex = GetDayIndex(year, month, day);
    if (dayIndex < 0) break;
    if (CalendarHeadOf(dayIndex) != kNoChain) marks[row].calendar = 1;
    if (NextDay(&year, &month, &day) < 0) break;
  }
  return 0;
}

}  // namespace CalendarStore
