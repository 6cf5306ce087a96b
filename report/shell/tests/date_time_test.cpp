/*
 * Exercises CDateTime: lenient parsing, comparing, stepping by days and months, and formatting by
 * pictures. Most tests run a table of cases, build the value with At and compare it as the plain
 * text that Ymd and Hm make of it, without leading zeros. Two things are shared between values:
 * the buffer that holds a formatted text, and the date locale that supplies names and pictures. A
 * formatted text therefore has to be checked before the next one is made, and a test that changes
 * the locale has to put the English one back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "report/shell/date_locale.h"
#include "report/shell/date_time.h"
#include "report/shell/tests/test_date.h"

namespace {

std::string Ymd(const CDateTime& value) {
  return std::to_string(value.Year()) + "-" + std::to_string(value.Month()) + "-" +
         std::to_string(value.Day());
}

std::string Hm(const CDateTime& value) {
  return std::to_string(value.Hour()) + ":" + std::to_string(value.Minute());
}

TEST(DateTime, ParsesDatesLenientlyInThePrintDataPicture) {
  struct Case {
    const char* text;
    int result;
    const char* date;  // from 2000-6-15
  } cases[] = {
      {"12/25/2003", 0, "2003-12-25"},
      {"1/ 5/1999", 0, "1999-1-5"},
      {"12-25-2003", 0, "2000-12-15"},  // the month only: the separator ends the parse
      {"12/25/99", 0, "99-12-25"},      // the year as written
      {"2147483648/1/2003", 1, "2000-6-15"},
      {"1/2147483648/2003", 1, "2000-6-15"},
      {"abc", 0, "2000-0-15"},  // no digit: 0 and the text stays
      {"", 0, "2000-0-15"},
      {"13/0/0", 0, "0-13-0"},
      {"-1/5/2003", 0, "2003-65535-5"},  // the low 16 bits of every number
      {"70000/1/2000", 0, "2000-4464-1"},
      {"2147483647/1/1", 0, "1-65535-1"},
  };
  for (const Case& c : cases) {
    // Starts from a full date and time, so a case shows which fields the parse left alone. A
    // number beyond 32 bits returns 1 and changes nothing, while a parse that merely stops early
    // returns 0 and keeps what it has read: "12-25-2003" sets month 12 only. Large numbers lose
    // their upper bits, 70000 - 65536 = 4464.
    CDateTime value = At(2000, 6, 15, 10, 30);
    EXPECT_EQ(value.ParseDate(c.text), c.result) << c.text;
    EXPECT_EQ(Ymd(value), c.date) << c.text;
    EXPECT_EQ(Hm(value), "10:30") << c.text;
  }
  CDateTime value;
  EXPECT_EQ(value.ParseDate(nullptr), 0);
}

TEST(DateTime, ParsesTimesWithTheirMarker) {
  struct Case {
    const char* text;
    int result;
    const char* time;
  } cases[] = {
      {"09:05am", 0, "9:5"},   {"02:30pm", 0, "14:30"},
      {"12:30pm", 0, "12:30"}, {"12:30am", 0, "12:30"},  // hours 0 and 12 stay as written
      {"00:15pm", 0, "0:15"},  {"00:05am", 0, "0:5"},    // midnight as the main program writes it
      {"9:5 P", 0, "21:5"},    {"14:30", 1, "0:0"},      // no marker: fails and leaves midnight
      {"10:00x", 1, "0:0"},    {"99999999999:00am", 1, "0:0"},
  };
  for (const Case& c : cases) {
    CDateTime value = At(2003, 12, 5, 17, 45);
    // Set to a value other than 0 so that the check below proves the seconds are cleared, by a
    // parse that fails as well as by one that succeeds.
    value.Fields().second = 12;
    EXPECT_EQ(value.ParseTime(c.text), c.result) << c.text;
    EXPECT_EQ(Hm(value), c.time) << c.text;
    EXPECT_EQ(value.Second(), 0) << c.text;
    EXPECT_EQ(Ymd(value), "2003-12-5") << c.text;
  }
}

TEST(DateTime, ComparesEveryFieldButTheWeekday) {
  CDateTime a = At(2003, 12, 5, 10, 0);
  CDateTime b = a;
  b.Fields().dayOfWeek = 3;
  EXPECT_EQ(a.Compare(b), 0);
  b.Fields().millisecond = 1;
  // The weekday still differs here, so the single millisecond alone decides the order.
  EXPECT_EQ(a.Compare(b), -1);
  EXPECT_EQ(b.Compare(a), 1);
  EXPECT_TRUE(a.IsBefore(b));
  EXPECT_TRUE(b.IsAfter(a));
  // The year outweighs the fields after it, although month, day and time are all larger on the
  // other side.
  EXPECT_EQ(At(2004, 1, 1).Compare(At(2003, 12, 31, 23, 59)), 1);

  CDateTime low = At(2003, 1, 1), high = At(2003, 12, 31);
  // The last two arguments say whether the low and the high bound themselves count as inside.
  EXPECT_TRUE(low.IsBetween(low, high, 1, 0));
  EXPECT_FALSE(low.IsBetween(low, high, 0, 1));
  EXPECT_TRUE(high.IsBetween(low, high, 0, 1));
  EXPECT_FALSE(high.IsBetween(low, high, 1, 0));
  EXPECT_TRUE(At(2003, 6, 1).IsBetween(low, high, 0, 0));
  EXPECT_FALSE(At(2003, 6, 1).IsBetween(high, low, 1, 1)) << "low later than high";
}

TEST(DateTime, StepsByDaysAndMonths) {
  struct Case {
    CDateTime from;
    int days;
    int months;
    const char* date;
  } cases[] = {
      {At(2003, 2, 28), 1, 0, "2003-3-1"},
      {At(2004, 2, 28), 1, 0, "2004-2-29"},
      {At(2004, 1, 1), -1, 0, "2003-12-31"},
      {At(2003, 12, 31), 366, 0, "2004-12-31"},
      {At(2003, 5, 17), 0, 0, "2003-5-17"},
      {At(2003, 1, 31), 0, 1, "2003-2-1"},  // a day past the month's end becomes 1
      {At(2004, 1, 15), 0, -1, "2003-12-15"},
      {At(2004, 2, 29), 0, 12, "2005-2-1"},
      {At(2003, 11, 30), 0, 14, "2005-1-30"},
  };
  for (const Case& c : cases) {
    CDateTime value = c.from;
    value.Fields().hour = 9;
    // No case has both a day and a month step, so the order of these two calls does not matter to
    // the table. In the month cases a day the target month lacks becomes the 1st of that month:
    // 1/31 plus one month is 2/1, neither 2/28 nor a day in March.
    value.AddDays(c.days);
    value.AddMonths(c.months);
    EXPECT_EQ(Ymd(value), c.date) << Ymd(c.from) << " " << c.days << " " << c.months;
    EXPECT_EQ(value.Hour(), 9);
  }
}

TEST(DateTime, MonthStartCarriesMonthsIntoYears) {
  struct Case {
    int month;
    const char* date;
  } cases[] = {
      {13, "2004-1-1"}, {0, "2002-12-1"}, {65535, "2002-11-1"}, {7, "2003-7-1"}, {25, "2005-1-1"}};
  for (const Case& c : cases) {
    // The month is read as a signed 16-bit number: 0 is December of the year before, and 65535
    // stands for -1, November of that year. The day 20 always becomes 1.
    CDateTime value = At(2003, c.month, 20, 8, 15);
    value.SetMonthStart();
    EXPECT_EQ(Ymd(value), c.date) << c.month;
    EXPECT_EQ(Hm(value), "8:15");
  }
}

TEST(DateTime, WeekdaysRunFromSunday) {
  // 1 is Sunday and 7 is Saturday, so the 6 below is a Friday.
  EXPECT_EQ(At(2004, 2, 29).GetDayOfWeek(), 1);
  EXPECT_EQ(At(2003, 12, 5).GetDayOfWeek(), 6);
  EXPECT_EQ(At(1950, 1, 1).GetDayOfWeek(), 1);
  EXPECT_EQ(At(1, 1, 1).GetDayOfWeek(), 2);
  EXPECT_EQ(At(2026, 12, 15).GetDayOfWeek(), 3);
}

// Dates the lenient parse lets through: every step and weekday stays in its tables and ranges,
// and nothing wraps or loops (the host build runs this under the sanitizers).
TEST(DateTime, InvalidFieldsAreSafeToStepAndFormat) {
  const int months[] = {0, 1, 12, 13, 14, 255, 32767, 32768, 65535};
  const int days[] = {0, 1, 28, 31, 32, 65535};
  const int years[] = {0, 1, 2003, 65535};
  // INT_MIN has no positive counterpart in an int, so stepping code that simply turned the sign
  // round would overflow.
  const int steps[] = {1, -1, 400, -400, INT_MAX, INT_MIN};
  for (int year : years) {
    for (int month : months) {
      for (int day : days) {
        CDateTime value = At(year, month, day);
        int weekday = value.GetDayOfWeek();
        EXPECT_GE(weekday, 1);
        EXPECT_LE(weekday, 7);
        (void)value.FormatDate("dddd MMMM d yyyy");
        for (int step : steps) {
          CDateTime days = value;
          days.AddDays(step);
          CDateTime monthsLater = value;
          monthsLater.AddMonths(step);
          for (const CDateTime& stepped : {days, monthsLater}) {
            // Year 0 is let through because stepping back stops there, but its month still has to
            // lie in 1 to 12, as the next two checks ask.
            EXPECT_TRUE(stepped.HasValidDate() || stepped.Year() == 0)
                << year << "-" << month << "-" << day << " by " << step << ": " << Ymd(stepped);
            EXPECT_GE(stepped.Month(), 1);
            EXPECT_LE(stepped.Month(), 12);
          }
        }
      }
    }
  }
  CDateTime last = At(65535, 12, 31);
  last.AddDays(1);
  EXPECT_EQ(Ymd(last), "65535-12-31") << "years stay in range instead of wrapping";
  CDateTime first = At(0, 1, 1);
  first.AddDays(-1);
  EXPECT_EQ(Ymd(first), "0-1-1");
  // Day 0 counts as March 1 before the step, so one day back is February 28 and not the 27th.
  CDateTime dayZero = At(2003, 3, 0);
  dayZero.AddDays(-1);
  EXPECT_EQ(Ymd(dayZero), "2003-2-28") << "day 0 steps from the 1st";
}

TEST(DateTime, FormatsPictures) {
  CDateTime date = At(2003, 12, 5, 14, 5);
  date.Fields().second = 9;
  struct Case {
    const char* picture;
    const char* text;
  } dates[] = {
      {"dddd MM.dd.yyyy", "Friday 12.05.2003"},
      {"MMMM yyyy", "December 2003"},
      {"MMM yyyy", "Dec 2003"},
      {"ddd. dd", "Fri. 05"},
      {"MM-dd-yyyy", "12-05-2003"},
      {"MM.dd.yy", "12.05.03"},
      {"dd-MMM-yyyy", "05-Dec-2003"},
      {"yyyy", "2003"},
      {"M/d/y", "12/5/3"},
      {"ToDo :: MMMM yyyy", "ToDo :: December 2003"},
      {"'dd' d 'of' MMMM", "dd 5 of December"},
      {"h:mm", "h:mm"},  // time letters are plain text in a date picture
  };
  for (const Case& c : dates) EXPECT_STREQ(date.FormatDate(c.picture), c.text) << c.picture;
  Case times[] = {
      {"hh:mm t", "02:05 P"}, {"h:mm:ss tt", "2:05:09 PM"},
      {"HH:mm", "14:05"},     {"H 'h' m", "14 h 5"},
      {"yyyy", "yyyy"},
  };
  for (const Case& c : times) EXPECT_STREQ(date.FormatTime(c.picture), c.text) << c.picture;
  // On the 12-hour clock both hour 0 and hour 12 show as 12; the marker alone tells them apart.
  EXPECT_STREQ(At(2003, 1, 1, 0, 7).FormatTime("hh:mm tt"), "12:07 AM");
  EXPECT_STREQ(At(2003, 1, 1, 12, 7).FormatTime("hh:mm tt"), "12:07 PM");
  EXPECT_STREQ(At(1999, 1, 5).FormatShortDate(), "1/5/1999");
  EXPECT_STREQ(At(2003, 12, 5).FormatLocaleDate(1), "Friday, December 05, 2003");
}

TEST(DateTime, InvalidValuesAndLongResultsFormatAsEmptyText) {
  EXPECT_STREQ(CDateTime().FormatDate("dd.MM.yyyy"), "");
  EXPECT_STREQ(At(2003, 13, 1).FormatDate("d"), "");
  EXPECT_STREQ(At(2003, 0, 1).FormatDate("d"), "");
  EXPECT_STREQ(At(2003, 12, 32).FormatDate("d"), "");
  EXPECT_STREQ(At(2003, 2, 29).FormatDate("d"), "");
  EXPECT_STREQ(At(2003, 12, 5, 24, 0).FormatTime("HH:mm"), "");
  EXPECT_STREQ(At(2003, 12, 5, 23, 60).FormatTime("HH:mm"), "");
  EXPECT_STREQ(At(0, 0, 0, 23, 59).FormatTime("HH:mm"), "23:59") << "time fields only";

  CDateTime date = At(2003, 12, 5);
  // Together with the four digits of the year this fills the limit exactly; one more dash goes
  // over it, and the result is then empty instead of cut.
  std::string longest(kDateTextMaxLength - 4, '-');
  EXPECT_EQ(std::string(date.FormatDate((longest + "yyyy").c_str())), longest + "2003");
  EXPECT_STREQ(date.FormatDate((longest + "-yyyy").c_str()), "") << "179 characters";
  std::string names;
  // "dddd " has 5 characters and "Friday " 7, so 30 of them pass the limit only once formatted: it
  // holds for the result and not just for the picture.
  for (int i = 0; i < 30; ++i) names += "dddd ";  // 150 characters of picture, 210 of text
  EXPECT_STREQ(date.FormatDate(names.c_str()), "");
}

TEST(DateTime, FormattingReusesOneSharedBuffer) {
  const char* first = At(2003, 12, 5).FormatDate("yyyy");
  const char* second = At(1999, 1, 1).FormatDate("yyyy");
  // Equal addresses mean that the second call has overwritten the first text, so a caller who
  // needs both has to copy the first.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "1999");
}

TEST(DateTime, NamesComeFromTheDateLocale) {
  DateLocale other = EnglishDateLocale();
  // Names are indexed from 0, so 5 is Friday, counted from Sunday, and 11 is December.
  other.dayNames[5] = "Vendredi";
  other.abbreviatedMonthNames[11] = "dec.";
  other.pm = "nachm.";
  other.shortDatePicture = "dd.MM.yyyy";
  SetDateLocale(other);
  CDateTime date = At(2003, 12, 5, 15, 0);
  EXPECT_STREQ(date.FormatDate("dddd d MMM"), "Vendredi 5 dec.");
  EXPECT_STREQ(date.FormatTime("h tt"), "3 nachm.");
  EXPECT_STREQ(date.FormatShortDate(), "05.12.2003");
  // The locale is global to the process, so later tests would see the foreign names without this.
  // The checks above use EXPECT, which carries on after a failure and so still reaches this line.
  // The same date then formats in English, as names are looked up at formatting time.
  SetDateLocale(EnglishDateLocale());
  EXPECT_STREQ(date.FormatDate("dddd"), "Friday");
}

}  // namespace
