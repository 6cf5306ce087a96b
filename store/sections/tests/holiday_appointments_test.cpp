/*
 * Applies a list of holidays to a calendar that already holds appointments and checks what is
 * stored afterwards. The fixture keeps one fixed holiday list; Apply pairs it with two countries,
 * marked or not, and a header for 2004, and Stored reads the calendar back as one line per
 * appointment. The first test applies the list repeatedly to the same calendar, so each step
 * builds on what the one before left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/sections/appointment_day_walk.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/holiday_appointments.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

HolidayCountry Country(std::int32_t code, bool marked) {
  HolidayCountry country{};
  country.marked = marked ? 1 : 0;
  country.country = code;
  std::snprintf(country.name, sizeof country.name, "Country %d", code);
  return country;
}

HolidayRecord Holiday(std::int32_t code, int day, int month, int year, const char* name) {
  HolidayRecord holiday{code, day, month, year, {}};
  std::snprintf(holiday.name, sizeof holiday.name, "%s", name);
  return holiday;
}

class HolidayAppointmentsTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    // The first four records fall in 2004 and belong to countries 2 and 3. The last two must not
    // be stored: one is dated 2005, after the header's last year, and the other names country 9,
    // which Apply does not list.
    holidays_ = {Holiday(2, 1, 1, 2004, "New Year's Day"),    Holiday(3, 1, 1, 2004, "Neujahr"),
                 Holiday(2, 29, 2, 2004, "Leap Day"),         Holiday(3, 31, 12, 2004, "Silvester"),
                 Holiday(2, 1, 1, 2005, "Outside the range"), Holiday(9, 2, 1, 2004, "Unlisted")};
  }
  // The header opens with the numbers of countries and holidays, so its 2 must match countries_. A
  // failed ASSERT leaves only this helper; the calling test runs on.
  void Apply(bool us, bool de) {
    countries_ = {Country(2, us), Country(3, de)};
    HolidayFileHeader header{2, static_cast<std::int32_t>(holidays_.size()), 2004, 2004};
    ASSERT_EQ(CalendarStore::ApplyHolidays(list_, nullptr, header, countries_, holidays_), 1);
  }
  // "day.month kind text" of every stored appointment of 2004 and 1 January 2005.
  std::vector<std::string> Stored() {
    std::vector<std::string> all;
    AppointmentReader reader;
    char text[64];
    // NextDay moves day on and returns the new index, so the two stay in step. The walk goes one
    // day past 2004 so that a holiday wrongly stored on 1 January 2005 would show up.
    DateRecord day{1, 1, 2004};
    for (int index = GetDateDayIndex(day); index <= GetDayIndex(2005, 1, 1);
         index = NextDay(&day.year, &day.month, &day.day)) {
      reader.WalkDay(index, text, sizeof text,
                     [&](const AppointmentRecord& record, std::int32_t, const char* t) {
                       all.push_back(std::to_string(day.day) + "." + std::to_string(day.month) +
                                     " " + std::to_string(record.allDayKind) + " " + t);
                       return true;
                     });
    }
    return all;
  }
  std::vector<HolidayCountry> countries_;
  std::vector<HolidayRecord> holidays_;
};

TEST_F(HolidayAppointmentsTest, SelectedCountriesAreAppliedOverTheYears) {
  list_.SetDate(2004, 1, 1);
  Added(Timed(9, 0, 10, 0, "Brunch"));
  Added(AllDay(1, "Holiday trip"));

  Apply(true, true);
  // All-day entries come before timed ones, so Brunch is last on 1 January although it was added
  // first. A holiday's kind is its country's code, here 2 or 3; the user's own entries have 1 for
  // all day and 0 for timed.
  std::vector<std::string> both = {"1.1 1 Holiday trip", "1.1 2 New Year's Day",
                                   "1.1 3 Neujahr",      "1.1 0 Brunch",
                                   "29.2 2 Leap Day",    "31.12 3 Silvester"};
  EXPECT_EQ(Stored(), both);
  Apply(true, true);
  EXPECT_EQ(Stored(), both) << "a second pass adds nothing";

  // Returning false ends the walk at the first record, the one entry of that day.
  std::int32_t position = -1;
  AppointmentReader reader;
  reader.WalkDay(GetDayIndex(2004, 12, 31), nullptr, kReadNoText,
                 [&](const AppointmentRecord&, std::int32_t at, const char*) {
                   position = at;
                   return false;
                 });
  AppointmentRecord silvester;
  ASSERT_EQ(ReadAppointmentAt(position, &silvester), 1);
  EXPECT_EQ(silvester.start, (ClockTime{8, 0, 1}));
  EXPECT_EQ(silvester.end, (ClockTime{8, 5, 1}));
  EXPECT_EQ(silvester.alarmKind, kNoAlarm);
  silvester.linkField = 2;
  ASSERT_EQ(WriteAppointmentAt(position, silvester), 1);
  std::vector<std::int32_t> unlinked;
  InstallHooks(ItemLinkHooks{[&](int section, std::int32_t, std::int32_t at) {
                               EXPECT_EQ(section, 150);
                               unlinked.push_back(at);
                             },
                             nullptr});

  // Unmarking country 3 removes Neujahr and Silvester and leaves the user's entries alone. Just
  // Silvester was given a link above, so one position is reported.
  Apply(true, false);
  // The installed lambda refers to the local vector, so it has to be replaced before the test
  // returns.
  InstallHooks(ItemLinkHooks{});
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1.1 1 Holiday trip", "1.1 2 New Year's Day",
                                                "1.1 0 Brunch", "29.2 2 Leap Day"}));
  EXPECT_EQ(unlinked, std::vector<std::int32_t>{position});
}

// 2004 is a leap year: one progress call per day makes 366, and in the last one done has reached
// the total.
TEST_F(HolidayAppointmentsTest, ProgressCountsEveryDayOfTheRange) {
  countries_ = {Country(2, true)};
  HolidayFileHeader header{1, static_cast<std::int32_t>(holidays_.size()), 2004, 2004};
  int calls = 0, total = 0, done = 0;
  CalendarStore::ApplyHolidays(
      list_,
      [&](int t, int d) {
        ++calls;
        total = t;
        done = d;
      },
      header, countries_, holidays_);
  EXPECT_EQ(calls, 366);
  EXPECT_EQ(total, 366);
  EXPECT_EQ(done, 366);
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 2, 29), 2), 1);
  EXPECT_EQ(CalendarStore::HasHoliday(GetDayIndex(2004, 2, 29), 3), 0);
}

}  // namespace
