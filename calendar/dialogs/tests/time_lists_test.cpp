/*
 * Checks how the dialogs' time lists and percent field turn values into text and back. The
 * recurring difficulty is noon, which can be stored as 12 with the AM flag or as 0 with the PM
 * flag: both are written as "12:00 pm", and reading gives the PM form.
 */
#include "calendar/dialogs/time_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "store/engine/time_slots.h"

namespace {

// The casts are needed because braces do not allow an int variable to narrow to int8_t.
ClockTime Time(int hour, int minute, int flag) {
  return ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(flag)};
}

// The count is twelve entries an hour plus one for the end: 10 hours give 121, and 2 hours give
// 25.
TEST(WorkingTimeList, HoldsTheWorkingDayWithItsEnd) {
  struct Case {
    CalendarOptions options;
    std::size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {{8, kAm, 6, kPm}, 121, "08:00 am", "06:00 pm"},
      {{11, kAm, 1, kPm}, 25, "11:00 am", "01:00 pm"},
      {{0, kAm, 1, kAm}, 13, "00:00 am", "01:00 am"},
      {{6, kPm, 8, kAm}, 0, "", ""},  // an end before the start gives no junk entries
      {{9, kAm, 9, kAm}, 0, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> entries = WorkingTimeListEntries(c.options);
    ASSERT_EQ(entries.size(), c.count) << c.first;
    // front() and back() must not be called on an empty vector.
    if (c.count == 0) continue;
    EXPECT_EQ(entries.front(), c.first);
    EXPECT_EQ(entries.back(), c.last);
  }
}

// Starting at 11:00, entry 12 is an hour later, so the change from am to pm falls between entries
// 11 and 12. The loop then takes nearly a whole day through parsing and writing.
TEST(WorkingTimeList, NoonIsPmAndEveryEntryReadsBackToItself) {
  std::vector<std::string> entries = WorkingTimeListEntries({11, kAm, 1, kPm});
  EXPECT_EQ(entries[11], "11:55 am");
  EXPECT_EQ(entries[12], "12:00 pm");
  EXPECT_EQ(entries[23], "12:55 pm");
  EXPECT_EQ(entries[24], "01:00 pm");
  for (const std::string& entry : WorkingTimeListEntries({0, kAm, 11, kPm})) {
    ClockTime time;
    ASSERT_TRUE(ParseTimeListText(entry.c_str(), &time)) << entry;
    EXPECT_EQ(TimeListText(time), entry);
    EXPECT_LE(time.hour, 11) << entry << ": dialogs keep the PM form of noon";
  }
}

// When reading, an "A" in either case after the time means morning, whatever follows it, and
// another letter such as "x" counts as afternoon. Text that is no time, or an hour of 25, returns
// false.
TEST(TimeConversions, ReadAndWriteTheTwoSpellingsOfNoon) {
  struct Case {
    const char* text;
    ClockTime time;
  } reads[] = {
      {"12:00 pm", Time(0, 0, kPm)},  {"11:55 am", Time(11, 55, kAm)},
      {"12:30 pm", Time(0, 30, kPm)}, {"01:05 pm", Time(1, 5, kPm)},
      {"07:40 A", Time(7, 40, kAm)},  {"07:40 aM", Time(7, 40, kAm)},
      {"07:40 x", Time(7, 40, kPm)},  {"00:10 am", Time(0, 10, kAm)},
  };
  for (const Case& c : reads) {
    ClockTime time{};
    ASSERT_TRUE(ParseTimeListText(c.text, &time)) << c.text;
    EXPECT_EQ(time, c.time) << c.text;
  }
  ClockTime time{};
  EXPECT_FALSE(ParseTimeListText("noon", &time));
  EXPECT_FALSE(ParseTimeListText("25:00 am", &time));

  EXPECT_EQ(TimeListText(Time(12, 0, kAm)), "12:00 pm");
  EXPECT_EQ(TimeListText(Time(0, 0, kPm)), "12:00 pm");
  EXPECT_EQ(TimeListText(Time(0, 5, kAm)), "00:05 am");
  // Hour 13 with the PM flag lies outside the day and gives an empty text.
  EXPECT_EQ(TimeListText(Time(13, 0, kPm)), "") << "no such slot";

  // The 24-hour reader also turns noon into hour 0 with the PM flag.
  ASSERT_TRUE(ParseTime24Text("12:05", &time));
  EXPECT_EQ(time, Time(0, 5, kPm));
  ASSERT_TRUE(ParseTime24Text("09:00", &time));
  EXPECT_EQ(time, Time(9, 0, kAm));
  EXPECT_EQ(MinutesOfDay(Time(12, 0, kAm)), MinutesOfDay(Time(0, 0, kPm)));
}

// Characters that are not digits are dropped before the number is formed, so "5a0%" is 50 and "-7"
// loses its sign. The 300 nines show that a number far too long for an int still ends at 100.
// Writing holds the value to 0 and 100 as well.
TEST(PercentField, KeepsDigitsAndHoldsTheValueTo100) {
  struct Case {
    std::string text;
    int value;
  } cases[] = {
      {"5a0%", 50},
      {"", 0},
      {"40%", 40},
      {"150", 100},
      {"-7", 7},
      {"abc", 0},
      {std::string(300, '9'), 100},
  };
  for (const Case& c : cases) EXPECT_EQ(ParsePercentText(c.text.c_str()), c.value) << c.text;
  EXPECT_EQ(PercentText(40), "40%");
  EXPECT_EQ(PercentText(-3), "0%");
  EXPECT_EQ(PercentText(140), "100%");
}

}  // namespace
