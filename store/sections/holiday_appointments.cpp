/*
 * Brings the holidays stored in the calendar into line with the chosen countries. ApplyHolidays
 * walks the years day by day and runs RemoveHolidays and then AddHolidays on each day, handing
 * AddHolidays that day's part of a copy of the holidays sorted by day. Both steps decide through
 * IsSelected, and HasHoliday keeps a stored holiday from being added again. A holiday's unique id
 * is taken before the insert and released when the insert fails or the holiday is later removed.
 */
#include "store/sections/holiday_appointments.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/time_slots.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/calendar_item_services.h"

namespace CalendarStore {

namespace {

// Gives two answers, because a country missing from the list must be told apart from one listed
// without a mark: RemoveHolidays deletes for the second and leaves the first alone. When a country
// is listed twice, one marked entry is enough.
bool IsSelected(std::span<const HolidayCountry> countries, std::int32_t code, bool* listed) {
  *listed = false;
  for (const HolidayCountry& country : countries) {
    if (country.country != code) continue;
    *listed = true;
    if (country.marked == 1) return true;
  }
  return false;
}

// The holiday becomes an all-day entry through allDayKind, which carries the country number that
// later passes recognize it by. The unique id is left zero here, so the caller has to set it
// before storing the record.
AppointmentRecord HolidayAppointment(const HolidayRecord& holiday) {
  AppointmentRecord record{};
  record.start = ClockTime{8, 0, kAm};
  record.end = ClockTime{8, 5, kAm};
  record.allDayKind = holiday.country;
  record.alarmKind = kNoAlarm;
  record.alarmLead = kDefaultAlarmLead;
  record.day = holiday.day;
  record.month = holiday.month;
  record.year = holiday.year;
  record.seriesId = kNoSeries;
  record.rule = kNoRecurrence;
  record.linkField = kNoLinks;
  InitSyncStamp(&record.stamp);
  return record;
}

void PauseAfterPass() {
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

}  // namespace

void RemoveHolidays(CalendarDayList&, int dayIndex, std::span<const HolidayCountry> countries) {
  struct Found {
    AppointmentRecord record;
    std::int32_t position;
  };
  // The matches are collected during the walk and removed after it, so the day's chain does not
  // change under the reader.
  std::vector<Found> unselected;
  AppointmentReader reader;
  reader.WalkDay(dayIndex, nullptr, kReadNoText,
                 [&](const AppointmentRecord& record, std::int32_t position, const char*) {
                   bool listed = false;
                   // IsSelected has to run before listed is read, as it sets it. With country 2
                   // listed unmarked and 3 marked, a record of kind 2 is collected, while kind 3
                   // (selected) and kind 5 (not listed) stay.
                   if (record.allDayKind >= kFirstHolidayKind &&
                       !IsSelected(countries, record.allDayKind, &listed) && listed)
                     unselected.push_back({record, position});
                   return true;
                 });
  for (const Found& found : unselected) {
    // When the removal fails the appointment is still stored, so its id, note and links must be
    // kept as well.
    if (RemoveAppointmentById(dayIndex, found.record) != 1) continue;
    ReleaseUniqueId(found.record.uniqueId);
    LogDeletedSyncRecord(kSectionCalendar, found.record.stamp);
    DeleteAppointmentNote(found.record.stamp);
    RemoveAppointmentLinks(found.record, found.position);
  }
}

int HasHoliday(int dayIndex, std::int32_t country) {
  bool found = false;
  AppointmentReader reader;
  reader.WalkDay(dayIndex, nullptr, kReadNoText,
                 [&](const AppointmentRecord& record, std::int32_t, const char*) {
                   // Each record overwrites found, so the answer depends on the walk ending as
                   // soon as the callback returns false.
                   found = record.allDayKind == country;
                   return !found;
                 });
  return found ? 1 : 0;
}

void AddHolidays(CalendarDayList& list, int dayIndex, std::span<const HolidayCountry> countries,
                 std::span<const HolidayRecord> holidays) {
  for (const HolidayRecord& holiday : holidays) {
    bool listed = false;
    // HasHoliday compares the country and not the name, so a day takes one holiday per country: a
    // second one of the same country on that day is passed over.
    if (GetDayIndex(holiday.year, holiday.month, holiday.day) != dayIndex ||
        holiday.country < kFirstHolidayKind || !IsSelected(countries, holiday.country, &listed) ||
        HasHoliday(dayIndex, holiday.country))
      continue;
    AppointmentRecord record = HolidayAppointment(holiday);
    record.uniqueId = AllocateUniqueId();
    // Without an id nothing more can be stored, so the rest of the day's holidays are given up
    // too.
    if (record.uniqueId < 0) return;
    std::int32_t length = static_cast<std::int32_t>(FixedTextView(holiday.name).size());
    std::vector<char> text(holiday.name, holiday.name + length);
    text.push_back('\0');
    // The stored length counts the closing NUL: a name of 8 characters is stored as 9 bytes.
    if (list.InsertIntoDaySlot(dayIndex, DayField::Calendar, &record, text.data(), length + 1,
                               kChainRefuseEqual) != 1)
      ReleaseUniqueId(record.uniqueId);
    else
      AnnounceStoreChange(ItemChange(kSectionCalendar, list.CurrentRecordOffset(), dayIndex));
  }
}

int ApplyHolidays(CalendarDayList& list, const HolidayProgress& progress,
                  const HolidayFileHeader& header, std::span<const HolidayCountry> countries,
                  std::span<const HolidayRecord> holidays) {
  StoreChangeBatch batch;  // the views redraw once, after every year
  int firstYear = std::max<int>(header.firstYear, kFirstIndexedYear);
  int lastYear = std::min<int>(header.lastYear, kLastIndexedYear);
  // No year of the data lies in the calendar's range: this counts as done, with no progress call
  // and no pause.
  if (firstYear > lastYear) return 1;

  // The holidays by day, so that each day looks at its own only.
  std::vector<HolidayRecord> byDay(holidays.begin(), holidays.end());
  auto indexOf = [](const HolidayRecord& h) { return GetDayIndex(h.year, h.month, h.day); };
  // The stable sort keeps holidays of one day in their given order. Dates with a negative day
  // index gather at the front, where no day of the loop looks.
  std::stable_sort(byDay.begin(), byDay.end(), [&](const HolidayRecord& a, const HolidayRecord& b) {
    return indexOf(a) < indexOf(b);
  });

  DateRecord day{1, 1, firstYear};
  int first = GetDateDayIndex(day);
  int last = GetDayIndex(lastYear, 12, 31);
  int total = 0;
  // The total is known before the first progress call: 2004 to 2005 gives 366 + 365 = 731 days.
  for (int y = firstYear; y <= lastYear; ++y) total += IsCommonYear(y) ? 365 : 366;
  int done = 0;
  // NextDay advances the date in place and returns its index, and a negative index ends the loop
  // as well.
  for (int index = first; index >= 0 && index <= last;
       index = NextDay(&day.year, &day.month, &day.day)) {
    RemoveHolidays(list, index, countries);
    auto from = std::lower_bound(byDay.begin(), byDay.end(), index,
                                 [&](const HolidayRecord& h, int i) { return indexOf(h) < i; });
    auto to = from;
    while (to != byDay.end() && indexOf(*to) == index) ++to;
    AddHolidays(list, index, countries, std::span<const HolidayRecord>(from, to));
    if (progress) progress(total, ++done);
  }
  FlushItemFile();
  if (progress) PauseAfterPass();
  return 1;
}

}  // namespace CalendarStore
