/*
 * Checks the conversions behind the calendar's option lists, none of which needs a database: hour
 * entries to stored hours and back, the shortest working day allowed, and the list entry for a
 * stored duration.
 */
#include "calendar/dialogs/module_options.h"

#include <gtest/gtest.h>

#include "store/engine/time_slots.h"

namespace {

// Entries count the hours from 0 to 23, and the stored form is an hour with an AM or PM flag.
// Entry 12 is stored as 12 with the AM flag; from 13 on, 12 is taken off, so 18 becomes 6 PM.
TEST(HourListTest, EntriesReadBackAsStoredHours) {
  struct Case {
    int entry;
    std::int8_t hour, flag;
  } cases[] = {{0, 0, kAm}, {8, 8, kAm}, {12, 12, kAm}, {13, 1, kPm}, {18, 6, kPm}, {23, 11, kPm}};
  for (const Case& c : cases) {
    char text[8];
    FormatHourEntry(c.entry, text);
    // Starts at -1 so that a value the parser leaves unset shows up.
    std::int8_t hour = -1, flag = -1;
    ParseHourText(text, &hour, &flag);
    EXPECT_EQ(hour, c.hour) << text;
    EXPECT_EQ(flag, c.flag) << text;
    EXPECT_EQ(HourEntryOf(hour, flag), c.entry) << text;
  }
  char text[8];
  FormatHourEntry(8, text);
  EXPECT_STREQ(text, "08:00");
  // Noon in the PM form is 24:00, which the lists lack.
  EXPECT_EQ(HourEntryOf(12, kPm), -1);
}

// With an end of 13:00 and a start of 11:00 the gap is two hours, so the start moves to 10:00. An
// end before 3:00 leaves no room for that and is itself raised to 3:00, with the start at
// midnight.
TEST(WorkingDayRuleTest, StartMovesBackToThreeHoursBeforeTheEnd) {
  struct Case {
    CalendarOptions chosen, kept;
  } cases[] = {
      {{9, kAm, 10, kAm}, {7, kAm, 10, kAm}},  // "From" 09:00 with "To" 10:00
      {{8, kAm, 2, kAm}, {0, kAm, 3, kAm}},    // "To" 02:00
      {{8, kAm, 3, kAm}, {0, kAm, 3, kAm}},    // exactly three hours from midnight
      {{8, kAm, 6, kPm}, {8, kAm, 6, kPm}},    // long enough: unchanged
      {{11, kAm, 1, kPm}, {10, kAm, 1, kPm}},  // across noon
      {{12, kAm, 3, kPm}, {12, kAm, 3, kPm}},  // noon to 15:00
  };
  for (const Case& c : cases) {
    CalendarOptions got = KeepWorkingDayLong(c.chosen);
    EXPECT_EQ(got.startHour, c.kept.startHour)
        << int(c.chosen.startHour) << "-" << int(c.chosen.endHour);
    EXPECT_EQ(got.startFlag, c.kept.startFlag);
    EXPECT_EQ(got.endHour, c.kept.endHour);
    EXPECT_EQ(got.endFlag, c.kept.endFlag);
  }
}

TEST(DurationListTest, AStoredDurationOffTheListGetsItsOwnEntry) {
  EXPECT_EQ(DurationEntryOf(5), 0);
  EXPECT_EQ(DurationEntryOf(30), 4);
  EXPECT_EQ(DurationEntryOf(60), 5);
  // 45 lies between the entries for 30 and 60, so it gets the index just past the fixed choices.
  EXPECT_EQ(DurationEntryOf(45), kDurationChoiceCount);
}

}  // namespace
